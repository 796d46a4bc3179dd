#pragma once
// The fleet window as the UI manager keeps it (its opener fills the field on first opening):
// the guide's points on its tabs, and the enhancement and spirit data pushes. Each call goes
// to the tab that owns the matter.
#include <cstdint>

#include "game/Forward.h"
#include "game/module/IWindow.h"
#include "rt/Forward.h"

namespace game::module::fleet {

class IFleet : public virtual IWindow {
    RT_INTERFACE(IFleet, IWindow)
public:
    virtual rt::Ref<rt::Point> getAcceptBtnPoint() = 0;
    virtual rt::Ref<rt::Point> getTransformBtnPoint() = 0;
    virtual rt::Ref<rt::Point> getEquipmentPoint() = 0;
    virtual rt::Ref<rt::Point> getFirstShipPoint() = 0;
    virtual rt::Ref<rt::Point> getFormationAcceptBtnPoint() = 0;
    virtual rt::Ref<rt::Point> getBestEquipBtn() = 0;
    virtual rt::Ref<rt::Point> getLastShipPoint() = 0;
    virtual rt::Ref<rt::Point> getFirstCaptainPoint() = 0;
    virtual void setLockArray(const rt::Ref<rt::Array>& arr) = 0;
    virtual void setLockGolds(const rt::Ref<rt::Array>& arr) = 0;
    virtual void setStrengBooks(const rt::Ref<rt::Array>& arr) = 0;
    virtual void setCdExps(const rt::Value& v) = 0;
    virtual void initFreshBtnTip() = 0;
    virtual void setSpiritData(const rt::Ref<utils::HashMap>& value) = 0;
    virtual void refreshSpiritData(const rt::String& id = u"") = 0;
    virtual void guideFresh() = 0;
    virtual void guideDivination() = 0;
    // Write-only.
    virtual void gold_refresh_vip(std::uint32_t value) = 0;
};

}  // namespace game::module::fleet
