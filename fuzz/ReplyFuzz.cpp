// Reply handling through the request layer, in-process: the input is the body of a game
// server reply to an action the first two bytes choose (little-endian, modulo the number of
// actions, so every action is reachable); it is decoded as the requester decodes it and handed
// to the reply handling with the whole client wired (common update, errors, rewards) and, as the
// result function, the reply handling of a command registered for that action: the client is
// wired as the game's start wires it (a resource queue, the front controllers and the UI manager on the stage as
// Common::ui), the controllers the windows install are installed too, and the discovery scene is
// built, so its bindings hear the harbour and scope lists a reply sets. The rest of the two bytes' value (divided by the number of actions)
// chooses among the commands of the action, in event type order. An action no command sends
// gets a result function that does nothing.
//
// A command's result that throws leaves its reply half-applied (what it had assigned stays, the
// rest is never read); the response layer only logs it, so the target treats any exception out
// of a command's result, an rt::Error included, as a fault and aborts, naming the action and the
// error. A reply that is no JSON object is the decoder's refusal, as before. The static tables
// are not loaded here (the resource queue is empty), so the actions of kNeedTables, whose
// results read a table and throw a null-object TypeError without one, have their throw written
// to stderr instead: loading the bundled tables would let them abort as well.
#include <cstdio>
#include <exception>
#include <set>
#include <string>
#include <vector>

#include "fuzz/FakeResource.h"
#include "fuzz/FuzzSupport.h"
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
#include "rt/JSON.h"
#include "rt/Stage.h"

namespace {

using game::mvc::commands::CommandBase;
using game::mvc::control::FrontController;

const std::set<std::string> kNeedTables = {"corsair/getdata", "spirit/feed_ship", "spirit/refresh", "spirit/upgrade"};

// The controllers the windows install when they first open (game::wireClient installs the rest,
// the discovery scene its own).
void installWindowControllers() {
    namespace c = game::controls;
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

// The commands registered for the record's action, in event type order.
std::vector<rt::Ref<CommandBase>> commandsOf(const game::common::ServiceList::Record& record) {
    std::vector<rt::Ref<CommandBase>> out;
    for (const auto& controller : FrontController::installed())
        for (const rt::String& type : controller->commandTypes()) {
            const auto command = controller->getCommand(type)();
            auto* base = dynamic_cast<CommandBase*>(command.get());
            if (base && &base->action() == &record) out.push_back(base->self<CommandBase>());
        }
    return out;
}

// The client as the game's start leaves it (a resource queue, here an empty one: no static
// table holds a record), with the controllers of the windows and the discovery scene.
void wire() {
    game::common::CommonNew::res() = rt::make<fuzzsupport::FakeResource>();
    game::wireClient();
    const auto& ui = game::common::UIManager::getInstance();
    game::common::Common::ui(ui);
    rt::Stage::getInstance()->addChild(ui);
    installWindowControllers();
    game::module::discover::Discover::getInstance();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rt::EventLoop& loop = fuzzsupport::freshClient();
    wire();
    fuzzsupport::Reader r{fuzzsupport::bytes(data, size)};
    const auto& records = game::common::ServiceList::all();
    const std::uint16_t choice = r.word();
    const auto& record = *records[choice % records.size()];
    const auto answering = commandsOf(record);
    const rt::Ref<CommandBase> command =
        answering.empty() ? nullptr : answering[(choice / records.size()) % answering.size()];
    std::string escaped;
    fuzzsupport::refusalsAllowed([&] {
        rt::Ref<rt::DynObject> reply = rt::JSON::parse(r.rest).as<rt::DynObject>();
        if (!reply) return;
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
    });
    if (!escaped.empty()) {
        const std::string action = record.actionText().toUtf8();
        std::fprintf(stderr, "the result of a command for \"%s\" threw: %s\n", action.c_str(), escaped.c_str());
        if (!kNeedTables.count(action)) std::abort();
    }
    rt::Singletons::reset();
    return 0;
}
