// The achievements window's opener, registered with the UI manager's opener table.
#include "game/module/achievement/AchievementOpener.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/module/achievement/IAchievement.h"
#include "rt/DynObject.h"
#include "game/common/OpenerCall.h"

namespace game::module::achievement {

namespace {

using common::UIManager;

// The lambda runs once, while this constant is initialised. It exists so that the before hook can
// be set on the row before the Opener takes it.
const UIManager::Opener achievementOpener{[] {
    UIManager::OpenerRow achievement =
        UIManager::windowRow(u"achievement", u"achievementView", u"0020157", u"achievement", u"0020158",
                             common::Constants::MN_ACHIEVEMENT, UIManager::slot(&UIManager::Modules::achievement));
    achievement.before = [](UIManager&, const rt::Ref<rt::Object>& module, const rt::Value& args) {
        rt::as<module::achievement::IAchievement>(module)->miracle_id(
            rt::toUint32(rt::getProperty(args, u"miracle_id")));
    };
    return achievement;
}()};

}  // namespace

// Both fields travel by name. The before hook above reads miracle_id out of the arguments under
// the same spelling, so the two must change together; panelName is not read by that hook.
void showAchievement(const rt::String& panelName, std::uint32_t miracle_id) {
    common::opener::show("showAchievement", u"achievement", common::opener::field(u"panelName", panelName),
                         common::opener::field(u"miracle_id", miracle_id));
}

}  // namespace game::module::achievement
