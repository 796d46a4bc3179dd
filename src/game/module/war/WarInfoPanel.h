#pragma once
// The harbour war's description panel, as its callers reach it so far (the declaration phase's
// icon of the HUD's activity column). Its view comes with the war scene's bars.
#include "rt/Value.h"

namespace game::module::war {

class WarInfoPanel {
public:
    static void show(const rt::Value& value = rt::null);
};

}  // namespace game::module::war
