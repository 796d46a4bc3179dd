#include "game/module/gameUI/RoleInfo.h"

#include "game/utils/Log.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(RoleInfo, "game.module.gameUI.RoleInfo") {}

void RoleInfo::showTaskTarget(const rt::String& src) {
    utils::Log::print(this, rt::String(u"showTaskTarget,src=") + src);
    _taskTargetCalls.push_back("show:" + src.toUtf8());
}

void RoleInfo::hideTaskTarget(const rt::String& src) {
    utils::Log::print(this, rt::String(u"hideTaskTarget,src=") + src);
    _taskTargetCalls.push_back("hide:" + src.toUtf8());
}

}  // namespace game::module::gameUI
