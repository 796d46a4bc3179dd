// The corps scene's opener, registered with the UI manager's opener table.
#include "game/module/corps/CorpsOpener.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/common/UIManager.h"
#include "game/model/FightModelLocator.h"
#include "game/module/IModule.h"
#include "game/module/corps/ICorps.h"
#include "rt/DynObject.h"
#include "game/common/OpenerCall.h"

namespace game::module::corps {

namespace {

using common::UIManager;

// The row is built during static initialisation, so its functions look up models and modules when
// they are called, not here.
const UIManager::Opener corpsOpener{UIManager::OpenerRow{
    .key = u"corps",
    .libraries = {{u"corpsView", u"0020168"}, {u"corps", u"0020169"}},
    .className = common::Constants::MN_CORPS,
    .kind = UIManager::OpenerKind::Scene,
    .scene = common::SceneName::CORPS,
    .slot = UIManager::slot(&UIManager::Modules::corps),
    .skip = UIManager::skipInScene(common::SceneName::CORPS),
    // The battle resources load with the scene.
    .beforeLoad = [](UIManager&) { model::FightModelLocator::getInstance()->analysisNormalFight(); },
    .show =
        [](UIManager& m, const rt::Ref<rt::Object>& module, const rt::Value& args) {
            // The map is chosen before the scene switch, so the scene already knows it when shown.
            // A missing isInner converts to false.
            rt::as<module::corps::ICorps>(module)->setInner(rt::toBoolean(rt::getProperty(args, u"isInner")));
            m.switchScene(rt::as<module::IModule>(module), common::SceneName::CORPS);
        },
}};

}  // namespace

// The flag travels as the isInner field, which the row's show function reads back; the field name
// and the "corps" key must match the row.
void showCorps(bool isInner) {
    common::opener::show("showCorps", u"corps", common::opener::field(u"isInner", isInner));
}

// Without a scene to ask, isInner is false.
void showCorpsAgain(const rt::Ref<ICorps>& corps) { showCorps(corps ? corps->getInner() : false); }

}  // namespace game::module::corps
