#pragma once
// The fleet window: five tabs in the fixed order equipment, enhancement, formation, captains
// and spirit (each button gated by its feature through its tab name), titled "1400000", with
// the npc of the fleet layout. Made once, on the first instance(); building it makes the fleet
// channel's controller (kept for the run) and the five panels. Its IFleet calls go to the tab
// that owns the matter.
//
//   auto w = Fleet::instance();   // made on first access, kept for the run
#include "game/module/TabWindow.h"
#include "game/module/fleet/IFleet.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace game::module::fleet {
namespace formation {
class FormationTab;
}
namespace enhance {
class EnhanceTab;
}
namespace equipment {
class EquipmentTab;
}
namespace captain {
class CaptainTab;
}
namespace spirit {
class SpiritTab;
}

class Fleet : public TabWindow, public IFleet, public rt::Singleton<Fleet> {
    RT_CLASS(Fleet, TabWindow)
public:
    explicit Fleet(Token);
    void onCreated(Token);
    static rt::Ref<Fleet> instance() { return getInstance(); }

    rt::Ref<rt::Point> getAcceptBtnPoint() override;
    rt::Ref<rt::Point> getTransformBtnPoint() override;
    rt::Ref<rt::Point> getEquipmentPoint() override;
    rt::Ref<rt::Point> getFirstShipPoint() override;
    rt::Ref<rt::Point> getFormationAcceptBtnPoint() override;
    rt::Ref<rt::Point> getBestEquipBtn() override;
    rt::Ref<rt::Point> getLastShipPoint() override;
    rt::Ref<rt::Point> getFirstCaptainPoint() override;
    void setLockArray(const rt::Ref<rt::Array>& arr) override;
    void setLockGolds(const rt::Ref<rt::Array>& arr) override;
    void setStrengBooks(const rt::Ref<rt::Array>& arr) override;
    void setCdExps(const rt::Value& v) override;
    void initFreshBtnTip() override;
    void setSpiritData(const rt::Ref<utils::HashMap>& value) override;
    void refreshSpiritData(const rt::String& id = u"") override;
    void guideFresh() override;
    void guideDivination() override;
    void gold_refresh_vip(std::uint32_t value) override;

    const rt::Ref<formation::FormationTab>& formationTab() const { return _formationTab; }
    const rt::Ref<enhance::EnhanceTab>& enhanceTab() const { return _enhanceTab; }
    const rt::Ref<equipment::EquipmentTab>& equipmentTab() const { return _equipmentTab; }
    const rt::Ref<captain::CaptainTab>& captainTab() const { return _captainTab; }
    const rt::Ref<spirit::SpiritTab>& spiritTab() const { return _spiritTab; }

protected:
    void startup() override;
    void reset() override;

private:
    void init();

    rt::Ref<formation::FormationTab> _formationTab;
    rt::Ref<enhance::EnhanceTab> _enhanceTab;
    rt::Ref<equipment::EquipmentTab> _equipmentTab;
    rt::Ref<captain::CaptainTab> _captainTab;
    rt::Ref<spirit::SpiritTab> _spiritTab;
    rt::Ref<rt::XML> _config;
};

}  // namespace game::module::fleet
