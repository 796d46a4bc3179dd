#pragma once
// The HUD's column of five buttons on the right that open the player's own windows: skills
// (ability), fleet, items (goods), partners and the arena (the button named after the
// dockyard). Each button is gated by its feature and shows only once the feature is open; the
// guide asks the bar for the stage point of a button (anchors 23 to 27 of the HUD).
//
// Built from the element "rightButtonBar" of the HUD layout document: each button from its
// child entry (the class named by its "view", placed by the JSON of its "property").
#include "game/module/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::gameUI {

class RightButtonBar : public rt::Sprite {
    RT_CLASS(RightButtonBar, rt::Sprite)
public:
    RightButtonBar();

    // With isGuide: 10 left of the button's left edge at half its height; without: its
    // top-left corner; in stage coordinates.
    rt::Ref<rt::Point> getGoodsBtnPoint(bool isGuide = true);
    rt::Ref<rt::Point> getSkillsBtnPoint(bool isGuide = true);
    rt::Ref<rt::Point> getFleetBtnPoint(bool isGuide = true);
    rt::Ref<rt::Point> getPartnerBtnPoint(bool isGuide = true);
    rt::Ref<rt::Point> getArenaBtnPoint(bool isGuide = true);

    const rt::Ref<rt::SimpleButton>& abilityBtn() const { return _abilityBtn; }
    const rt::Ref<rt::SimpleButton>& fleetBtn() const { return _fleetBtn; }
    const rt::Ref<rt::SimpleButton>& goodsBtn() const { return _goodsBtn; }
    const rt::Ref<rt::SimpleButton>& partnerBtn() const { return _partnerBtn; }
    const rt::Ref<rt::SimpleButton>& dockyardBtn() const { return _dockyardBtn; }

private:
    void onClick(rt::MouseEvent& e);
    rt::Ref<rt::Point> pointOf(const rt::Ref<rt::SimpleButton>& btn, bool isGuide);

    rt::Ref<rt::SimpleButton> _abilityBtn, _fleetBtn, _goodsBtn, _partnerBtn, _dockyardBtn;
    rt::Ref<feature::FeatureBasic> _dockyardGate, _fleetGate, _abilityGate, _partnerGate, _goodsGate;
    rt::Connections _listeners;
};

}  // namespace game::module::gameUI
