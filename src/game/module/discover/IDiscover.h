#pragma once
// The discovery scene as the UI manager keeps it (its opener fills the field on first opening).
#include <cstddef>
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
};

}  // namespace game::module::discover
