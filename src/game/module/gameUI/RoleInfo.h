#pragma once
// The HUD's role panel. So far the showing and hiding of its task target, each logged with the
// caller's text ("showTaskTarget,src=" / "hideTaskTarget,src=") and kept in taskTargetCalls in
// order as "show:src" / "hide:src", whether it is shown in full (isShow) and the stage point of
// the role's head (headPoint, null until set); the panel comes with the HUD.
#include <string>
#include <vector>

#include "rt/Point.h"
#include "rt/Sprite.h"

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

private:
    std::vector<std::string> _taskTargetCalls;
};

}  // namespace game::module::gameUI
