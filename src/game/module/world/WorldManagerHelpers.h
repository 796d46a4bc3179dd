#pragma once
// The small helpers the world map's files share (WorldManager.cpp defines them).
#include <cstdint>

#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Object.h"

namespace game::module::world::worldmanagerhelpers {

rt::Ref<rt::Stage> uiStage();
const rt::Ref<vo::main::MainVO>& mainVO();
// The id of the harbour the fleet is in (0 without one).
std::uint32_t fleetHarborId();

}  // namespace game::module::world::worldmanagerhelpers
