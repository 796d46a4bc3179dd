// The achievements window's opener, registered with the UI manager's opener table.
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/module/achievement/IAchievement.h"
#include "rt/DynObject.h"

namespace game::module::achievement {

namespace {

using common::UIManager;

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

}  // namespace game::module::achievement
