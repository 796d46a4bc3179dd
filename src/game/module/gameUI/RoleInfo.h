#pragma once
// The HUD's role panel. So far the showing and hiding of its task target, each logged with the
// caller's text ("showTaskTarget,src=" / "hideTaskTarget,src=") and kept in taskTargetCalls in
// order as "show:src" / "hide:src"; the panel comes with the HUD.
#include <string>
#include <vector>

#include "rt/Sprite.h"

namespace game::module::gameUI {

class RoleInfo : public rt::Sprite {
    RT_CLASS(RoleInfo, rt::Sprite)
public:
    void showTaskTarget(const rt::String& src);
    void hideTaskTarget(const rt::String& src);
    const std::vector<std::string>& taskTargetCalls() const { return _taskTargetCalls; }

private:
    std::vector<std::string> _taskTargetCalls;
};

}  // namespace game::module::gameUI
