#pragma once
// The discovery scene as the UI manager keeps it (its opener fills the field on first opening).
#include <cstddef>
#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::module::discover {

class IDiscover {
    RT_INTERFACE(IDiscover)
public:
    virtual ~IDiscover() = default;

    // Refreshes its panel.
    virtual void setPanelShow() = 0;
    // Opens the treasure-map window on entry.
    virtual void initShowMapWindow(bool value) = 0;
    // Points the guide's arrow at the control the player should use next; always null.
    virtual rt::Ref<rt::Point> getDiscoverBtnPoint() = 0;
};

}  // namespace game::module::discover
