#pragma once
// The main city scene module as the UI manager hands it out (IUIManager::iMainCity): a scene
// module and the stage point of its buildings, which the new-player guide's arrow aims at.
#include <cstdint>

#include "game/module/IModule.h"
#include "rt/Forward.h"

namespace game::module::mainCity {

class IMainCity : public virtual IModule {
    RT_INTERFACE(IMainCity, IModule)
public:
    // The stage position of the building with that id; null when the city has none.
    virtual rt::Ref<rt::Point> getBuildingPointById(std::uint32_t id) = 0;
};

}  // namespace game::module::mainCity
