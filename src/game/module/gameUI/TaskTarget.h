#pragma once
// The HUD line of the current task target. So far it records its showing and hiding (calls():
// "show" / "hide", in order); the line comes with the tasks.
#include <string>
#include <vector>

#include "rt/Sprite.h"

namespace game::module::gameUI {

class TaskTarget : public rt::Sprite {
    RT_CLASS(TaskTarget, rt::Sprite)
public:
    void show() { _calls.push_back("show"); }
    void hide() { _calls.push_back("hide"); }
    const std::vector<std::string>& calls() const { return _calls; }

private:
    std::vector<std::string> _calls;
};

}  // namespace game::module::gameUI
