#pragma once
// The ship upgrade cool-down: its time from the record "upgrade", its token counts from the
// record "ship"; announces its seconds ("upgradeCDUpdate"). Its token button (addTokenBtn)
// stays hidden; its handler buys one "ship" token at once under the auto-buy setting ("ship",
// "token") and through the token dialog otherwise.
#include "game/module/gameUI/cdList/CDWidget.h"

namespace game::module::gameUI::cdList {

class UpgradeCD : public CDWidget {
    RT_CLASS(UpgradeCD, CDWidget)
public:
    UpgradeCD();
    static std::int32_t& LEFT_TIME() { return leftTimeOf<UpgradeCD>(); }
    void update(const rt::Value& value) override;
    void updateEnhance(const rt::Value& value);
    rt::Ref<vo::main::CoolDownSimpleVO> _coolDownSimpleShipVO;

protected:
    std::int32_t* leftTimeSlot() override { return &LEFT_TIME(); }
    void openWindow() override;
    void onTick() override;
    rt::Ref<vo::main::CoolDownSimpleVO> countsRecord() const override { return _coolDownSimpleShipVO; }
    void addTokenHandler(rt::MouseEvent& e);
};

}  // namespace game::module::gameUI::cdList
