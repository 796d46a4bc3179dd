#include "game/module/gameUI/RoleInfo.h"

#include "game/utils/Log.h"
#include "rt/Point.h"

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

rt::Ref<rt::Point> RoleInfo::anchor(const char* name) {
    _anchorCalls.push_back(name);
    const rt::Point p = localToGlobal(rt::Point(0, 0));
    return rt::make<rt::Point>(p.x, p.y);
}

rt::Ref<rt::Point> RoleInfo::getSuppliesPoint() { return anchor("getSuppliesPoint"); }
rt::Ref<rt::Point> RoleInfo::getSailorsPoint() { return anchor("getSailorsPoint"); }
rt::Ref<rt::Point> RoleInfo::getAchievementPoint() { return anchor("getAchievementPoint"); }
rt::Ref<rt::Point> RoleInfo::getCoinsPoint() { return anchor("getCoinsPoint"); }

}  // namespace game::module::gameUI
