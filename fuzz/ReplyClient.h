#pragma once
// The client as the reply fuzz target runs it, for the programs that hand it a reply in-process
// (the target, the content test of the bundled replies): wireReplyClient leaves it as the game's
// start does (the bundled layouts and static tables of contentDir, a resource queue over them,
// the front controllers and the UI manager on the stage as Common::ui), with the controllers the
// windows install and the discovery scene built, so its bindings hear the harbour and scope
// lists a reply sets. serviceRecordOf finds an action's record, commandsOf gives the commands
// registered for it, in event type order; answerReply hands a reply to the reply handling (the
// common update, errors, rewards) with a command's own handling as its result, and lets the
// delayed part of the common update run.
//
//   fuzzsupport::wireReplyClient(loop, NAVAL_FUZZ_CONTENT_DIR);
//   for (const auto& command : fuzzsupport::commandsOf(record)) ...
//   const std::string threw = fuzzsupport::answerReply(loop, record, reply, command);
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/BundledClient.h"
#include "game/GameWiring.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/UIManager.h"
#include "game/common/ServiceList.h"
#include "game/controls/AchievementController.h"
#include "game/controls/ArenaController.h"
#include "game/controls/AutoTradeController.h"
#include "game/controls/CorsairController.h"
#include "game/controls/CreateRoleController.h"
#include "game/controls/DockController.h"
#include "game/controls/ExchangeController.h"
#include "game/controls/FleetController.h"
#include "game/controls/GovernorController.h"
#include "game/controls/InnController.h"
#include "game/controls/KuafuShopController.h"
#include "game/controls/MainCityController.h"
#include "game/controls/MainHarborController.h"
#include "game/controls/NavigateController.h"
#include "game/controls/PartnersController.h"
#include "game/controls/SkillsController.h"
#include "game/controls/UnchartedController.h"
#include "game/controls/WarController.h"
#include "game/module/discover/Discover.h"
#include "game/mvc/commands/CommandBase.h"
#include "game/mvc/control/FrontController.h"
#include "game/net/ResponseManager.h"
#include "game/vo/monitor/MonitorNetVO.h"
#include "rt/DynObject.h"
#include "rt/Stage.h"

namespace fuzzsupport {

// The controllers the windows install when they first open (game::wireClient installs the rest,
// the discovery scene its own).
inline void installWindowControllers() {
    namespace c = game::controls;
    using game::mvc::control::FrontController;
    FrontController::install<c::AchievementController>();
    FrontController::install<c::ArenaController>();
    FrontController::install<c::AutoTradeController>();
    FrontController::install<c::CorsairController>();
    FrontController::install<c::CreateRoleController>();
    FrontController::install<c::DockController>();
    FrontController::install<c::ExchangeController>();
    FrontController::install<c::FleetController>();
    FrontController::install<c::GovernorController>();
    FrontController::install<c::InnController>();
    FrontController::install<c::KuafuShopController>();
    FrontController::install<c::MainCityController>();
    FrontController::install<c::MainHarborController>();
    FrontController::install<c::NavigateController>();
    FrontController::install<c::PartnersController>();
    FrontController::install<c::SkillsController>();
    FrontController::install<c::UnchartedController>();
    FrontController::install<c::WarController>();
}

// The record of an action ("fleet/enhance"); null for one the client never sends.
inline const game::common::ServiceList::Record* serviceRecordOf(const std::string& action) {
    for (const auto* record : game::common::ServiceList::all())
        if (record->actionText().toUtf8() == action) return record;
    return nullptr;
}

// The commands registered for the record's action, in event type order.
inline std::vector<rt::Ref<game::mvc::commands::CommandBase>> commandsOf(const game::common::ServiceList::Record& record) {
    using game::mvc::commands::CommandBase;
    using game::mvc::control::FrontController;
    std::vector<rt::Ref<CommandBase>> out;
    for (const auto& controller : FrontController::installed())
        for (const rt::String& type : controller->commandTypes()) {
            const auto command = controller->getCommand(type)();
            auto* base = dynamic_cast<CommandBase*>(command.get());
            if (base && &base->action() == &record) out.push_back(base->self<CommandBase>());
        }
    return out;
}

// The client as the game's start leaves it, with the controllers of the windows and the
// discovery scene.
inline void wireReplyClient(rt::EventLoop& loop, const std::filesystem::path& contentDir) {
    loadBundledLayoutsAndTables(loop, contentDir);
    game::wireClient();
    const auto& ui = game::common::UIManager::getInstance();
    game::common::Common::ui(ui);
    rt::Stage::getInstance()->addChild(ui);
    installWindowControllers();
    game::module::discover::Discover::getInstance();
}

// The reply handed to the reply handling as the answer to record's action, with command's own
// handling (none: a result that does nothing) as its result; then 20 ms of the loop. The response
// layer only logs a throw out of the result: what it was comes back (empty when none).
inline std::string answerReply(rt::EventLoop& loop, const game::common::ServiceList::Record& record,
                               const rt::Ref<rt::DynObject>& reply,
                               const rt::Ref<game::mvc::commands::CommandBase>& command) {
    std::string escaped;
    auto monitor = rt::make<game::vo::monitor::MonitorNetVO>();
    monitor->action = record.actionText();
    const bool isSuccess = !(reply->hasOwn(u"error") && !reply->hasOwn(u"result"));
    game::net::ResponseManager::getInstance()->onResponse(
        isSuccess, reply,
        [&](bool ok, const rt::Ref<rt::DynObject>& answer, const rt::String& text) {
            if (!command) return;
            try {
                command->answer(ok, answer, text);
            } catch (const std::exception& e) {
                escaped = e.what();
                throw;
            }
        },
        monitor);
    loop.advance(20);  // the delayed part of the common update
    return escaped;
}

}  // namespace fuzzsupport
