#pragma once
// The HUD's role panel. So far the showing and hiding of its task target, each logged with the
// caller's text ("showTaskTarget,src=" / "hideTaskTarget,src=") and kept in taskTargetCalls in
// order as "show:src" / "hide:src", whether it is shown in full (isShow) and the stage point of
// the role's head (headPoint, null until set); the panel comes with the HUD.
#include <string>
#include <vector>

#include "rt/Point.h"
#include "rt/Sprite.h"

namespace rt {
class Point;
}

namespace game::module::gameUI {

class RoleInfo : public rt::Sprite {
    RT_CLASS(RoleInfo, rt::Sprite)
public:
    void showTaskTarget(const rt::String& src);
    void hideTaskTarget(const rt::String& src);
    const std::vector<std::string>& taskTargetCalls() const { return _taskTargetCalls; }
    // Shown in full (false: its small form).
    bool isShow = true;
    rt::Ref<rt::Point> headPoint;
    rt::Ref<rt::Point> getRoleHeadPoint() const { return headPoint; }

    // The guide anchors of the supplies and sailors bars, the achievement and the coins (so
    // far the panel's own stage origin, each call kept in anchorCalls by its name).
    rt::Ref<rt::Point> getSuppliesPoint();
    rt::Ref<rt::Point> getSailorsPoint();
    rt::Ref<rt::Point> getAchievementPoint();
    rt::Ref<rt::Point> getCoinsPoint();
    const std::vector<std::string>& anchorCalls() const { return _anchorCalls; }

private:
    std::vector<std::string> _taskTargetCalls;
    std::vector<std::string> _anchorCalls;
    rt::Ref<rt::Point> anchor(const char* name);
};

}  // namespace game::module::gameUI
