#pragma once
// The headless player on the role-creation screen (--create-role NAME): once the screen is
// shown on the stage and its name draw has ended, it types NAME into its name field and presses
// its submit button, through the stage's input driver by name paths, once.
//
//   client::CreateRoleDriver driver(u"Tester");   // watches every frame until it has submitted
#include <string>

#include "rt/Connections.h"
#include "rt/String.h"

namespace client {

class CreateRoleDriver {
public:
    explicit CreateRoleDriver(rt::String name);
    ~CreateRoleDriver();
    CreateRoleDriver(const CreateRoleDriver&) = delete;
    CreateRoleDriver& operator=(const CreateRoleDriver&) = delete;

    bool submitted() const { return submitted_; }
    // Looks at the screen now (every frame does it too).
    void step();

private:
    rt::String name_;
    bool submitted_ = false;
    rt::Connections listeners_;
};

}  // namespace client
