// The battle's opener (UIManager::showFight queues it itself), registered with the UI manager's opener table.
#include "game/module/fight/FightOpener.h"

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/common/UIManager.h"
#include "game/module/IModule.h"
#include "game/module/fight/IFight.h"
#include "game/module/gameUI/result/ResultItemNotifyTipPanel.h"
#include "rt/DynObject.h"
#include "rt/Function.h"

namespace game::module::fight {

namespace {

using common::UIManager;

// The row pairs the fight's libraries, class name and module slot with a show step, which
// configures the module from the loose argument object and then switches the scene to it.
const UIManager::Opener fightOpener{UIManager::OpenerRow{
    .key = u"fight",
    .libraries = {{u"fightLanguage", u"0020152"}, {u"fightView", u"0020128"}, {u"fight", u"0020127"}},
    .className = common::Constants::MN_FIGHT,
    .kind = UIManager::OpenerKind::Scene,
    .scene = common::SceneName::FIGHT,
    .slot = UIManager::slot(&UIManager::Modules::fight),
    .show =
        [](UIManager& m, const rt::Ref<rt::Object>& module, const rt::Value& args) {
            m.background(nullptr);
            auto fight = rt::as<module::fight::IFight>(module);
            const auto callFun = rt::getProperty(args, u"callFun").as<rt::Function>();
            // An argument that is no Function becomes an empty std::function; otherwise the lambda
            // holds its own reference, so the function outlives this call.
            fight->callFun(callFun ? std::function<void()>([callFun] { callFun->call(); }) : std::function<void()>());
            fight->update(rt::toBoolean(rt::getProperty(args, u"update")));
            // The callback and the update flag are handed over before the report, and the scene is
            // switched only after all four settings are in.
            fight->setReport(rt::getProperty(args, u"report"));
            fight->isTipResult(rt::toBoolean(rt::getProperty(args, u"isTipResult")));
            m.switchScene(rt::as<module::IModule>(module), common::SceneName::FIGHT);
            module::gameUI::result::ResultItemNotifyTipPanel::getInstance()->removeEvent();
        },
}};

}  // namespace

void showFight(const rt::Value& battleReport, const rt::String& fid, const std::function<void()>& callFun, bool update,
               bool isTipResult, const rt::String& reportUrl, const rt::String& pageUrl, bool is_chest_protected) {
    // The cast result is used directly, so Common::ui() must already hold the UIManager when a
    // battle is requested.
    rt::as<UIManager>(common::Common::ui())->showFight(battleReport, fid, callFun, update, isTipResult, reportUrl, pageUrl, is_chest_protected);
}

// dynamic_cast turns a null pointer into null, so a null object gives false.
bool isFight(const rt::Object* object) { return dynamic_cast<const IFight*>(object) != nullptr; }

}  // namespace game::module::fight
