#pragma once
// The home harbour's manager. So far its busy flag: IS_DOING, true while the manager is in the
// middle of its own work (the HUD is then not faded in on a scene change); false at start.
#include "rt/Reflection.h"

namespace game::module::mainHarbor {

class MainHarborManager : public rt::Object {
    RT_CLASS(MainHarborManager, rt::Object)
public:
    static bool& IS_DOING();
};

}  // namespace game::module::mainHarbor
