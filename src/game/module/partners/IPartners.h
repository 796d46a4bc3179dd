#pragma once
// The partners window as the UI manager keeps it (its opener fills the field on first opening).
// The training replies hand it the potential items and the books they bring.
#include "rt/Reflection.h"

namespace game::utils {
class HashMap;
}

namespace game::module::partners {

class IPartners {
    RT_INTERFACE(IPartners)
public:
    virtual ~IPartners() = default;
    // The potential items (ItemPotentialVO) and the books (ItemBookVO) of the last training
    // reply that brought them.
    virtual void setPotentialsData(const rt::Ref<utils::HashMap>& potentials) = 0;
    virtual void setBooksData(const rt::Ref<utils::HashMap>& books) = 0;
};

}  // namespace game::module::partners
