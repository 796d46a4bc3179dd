#pragma once
// The partners window as the UI manager keeps it (its opener fills the field on first opening).
// The training replies hand it the potential items and the books they bring; the new-player
// guide reads the stage points of three of its buttons (null while there is none to point at).
#include "game/Forward.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::module::partners {

class IPartners {
    RT_INTERFACE(IPartners)
public:
    virtual ~IPartners() = default;
    // The potential items (ItemPotentialVO) and the books (ItemBookVO) of the last training
    // reply that brought them.
    virtual void setPotentialsData(const rt::Ref<utils::HashMap>& potentials) = 0;
    virtual void setBooksData(const rt::Ref<utils::HashMap>& books) = 0;
    // The post tab's automatic posting button (top centre), the training tab's train and
    // potential buttons, in stage coordinates.
    virtual rt::Ref<rt::Point> getDistributionBtn() { return nullptr; }
    virtual rt::Ref<rt::Point> getTrainBtnPoint() { return nullptr; }
    virtual rt::Ref<rt::Point> getPotentialBtnPoint() { return nullptr; }
};

}  // namespace game::module::partners
