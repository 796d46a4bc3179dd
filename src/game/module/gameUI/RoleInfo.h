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
    // Leaves the game. In the app "AppLoginOut" goes to "AppMain" (the launcher logs out and
    // quits); in the web build the page is replaced by a POST to the service's "logout" with the
    // account key in its body. The key is never put in an address or a log line.
    static void quitBtnClick();

    void showTaskTarget(const rt::String& src);
    void hideTaskTarget(const rt::String& src);
    const std::vector<std::string>& taskTargetCalls() const { return _taskTargetCalls; }

private:
    std::vector<std::string> _taskTargetCalls;
};

}  // namespace game::module::gameUI
