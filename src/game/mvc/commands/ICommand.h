#pragma once
// The interface of every command: one object per event, made by a front controller, whose
// execute does the event's work (as a rule: sends its request through its Service).
#include "game/Forward.h"
#include "rt/Reflection.h"

namespace game::mvc::commands {

class ICommand {
    RT_INTERFACE(ICommand)
public:
    virtual ~ICommand() = default;
    virtual void execute(control::MvcEvent& event) = 0;
};

}  // namespace game::mvc::commands
