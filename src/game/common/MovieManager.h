#pragma once
// The opening cinematic of a new role. So far its flag: isGameFirst, true while the opening
// phase runs (false until the cinematic exists, which comes with the scene layout and cinematic).
#include "rt/Reflection.h"

namespace game::common {

class MovieManager : public rt::Object {
    RT_CLASS(MovieManager, rt::Object)
public:
    static bool& isGameFirst();
};

}  // namespace game::common
