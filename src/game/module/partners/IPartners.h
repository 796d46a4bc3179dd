#pragma once
// The partners window as the UI manager keeps it (its opener fills the field on first opening).
#include "rt/Reflection.h"

namespace game::module::partners {

class IPartners {
    RT_INTERFACE(IPartners)
public:
    virtual ~IPartners() = default;
};

}  // namespace game::module::partners
