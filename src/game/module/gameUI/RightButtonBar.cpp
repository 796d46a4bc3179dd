/*
 * Builds five HUD buttons from the layout, gives each a tip, a click listener and a feature gate,
 * and opens the matching window on a click. All the wiring happens in the constructor, which
 * relies on entryButton to return a button even when the layout or the skin lacks one. Clicks
 * arrive at one handler that finds the window by comparing the event's target with the stored
 * buttons. The point getters share pointOf, which turns a button's place on the bar into stage
 * coordinates.
 */
#include "game/module/gameUI/RightButtonBar.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/module/feature/FeatureBasic.h"
#include "game/module/feature/FeatureViewKey.h"
#include "game/ui/Layout.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/utils/ToolTipUtil.h"
#include "game/module/arena/ArenaOpener.h"
#include "game/module/fleet/FleetOpener.h"
#include "game/module/item/ItemOpener.h"
#include "game/module/partners/PartnersOpener.h"
#include "game/module/skills/SkillsOpener.h"
#include "rt/MouseEvent.h"
#include "rt/Point.h"
#include "rt/SimpleButton.h"

namespace game::module::gameUI {

using common::lang;
using feature::FeatureBasic;
using feature::FeatureViewKey;

RT_DEFINE_CLASS(RightButtonBar, "game.module.gameUI.RightButtonBar") { c.constructible(); }

namespace {

// The button of one entry: the class of its view, dressed by its property; an empty button
// under the entry's name when the entry or its class is missing.
rt::Ref<rt::SimpleButton> entryButton(const ui::Layout& layout, const char16_t* entry, rt::DisplayObjectContainer& bar) {
    // An absent entry is not asked for its view. A class that is not a simple button fails the
    // cast and ends in the same fallback.
    const auto at = layout.entry(entry);
    auto btn = at.empty() ? nullptr : rt::as<rt::SimpleButton>(utils::Initialization::getInstance(at.key(u"view")));
    if (!btn) {
        utils::Log::print(u"RightButtonBar", u"missing part", entry);
        btn = rt::make<rt::SimpleButton>();
    }
    return layout.place(btn, entry, bar);
}

}  // namespace

RightButtonBar::RightButtonBar() {
    setName(u"rightButtonBar");
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"rightButtonBar");
    _abilityBtn = entryButton(layout, u"ability", *this);
    _fleetBtn = entryButton(layout, u"fleet", *this);
    _goodsBtn = entryButton(layout, u"goods", *this);
    _partnerBtn = entryButton(layout, u"partner", *this);
    _dockyardBtn = entryButton(layout, u"dockyard", *this);

    utils::ToolTipUtil::bind(_fleetBtn, lang(u"040104"));
    utils::ToolTipUtil::bind(_abilityBtn, lang(u"040105"));
    utils::ToolTipUtil::bind(_partnerBtn, lang(u"040106"));
    utils::ToolTipUtil::bind(_goodsBtn, lang(u"040107"));
    utils::ToolTipUtil::bind(_dockyardBtn, lang(u"200200"));

    // One handler serves all five; a button added here also needs its own branch in onClick.
    for (const auto& b : {_dockyardBtn, _fleetBtn, _abilityBtn, _partnerBtn, _goodsBtn})
        _listeners.on(*b, rt::MouseEvent::CLICK, this, &RightButtonBar::onClick);

    // The features are held in members, so they live as long as the bar does. The dockyard button
    // opens the arena and is therefore gated by the arena's key.
    _dockyardGate = FeatureBasic::creatFeature(_dockyardBtn, FeatureViewKey::RIGHT_ICON_ARENA);
    _fleetGate = FeatureBasic::creatFeature(_fleetBtn, FeatureViewKey::RIGHT_ICON_FLEET);
    _abilityGate = FeatureBasic::creatFeature(_abilityBtn, FeatureViewKey::RIGHT_ICON_SKILL);
    _partnerGate = FeatureBasic::creatFeature(_partnerBtn, FeatureViewKey::RIGHT_ICON_PARTNEAR);
    _goodsGate = FeatureBasic::creatFeature(_goodsBtn, FeatureViewKey::RIGHT_ICON_ITEM);
}

void RightButtonBar::onClick(rt::MouseEvent& e) {
    // currentTarget is the object the listener was put on, so the comparison holds even if the
    // click landed on something inside the button.
    const auto* target = e.currentTarget();
    if (target == _dockyardBtn.get()) module::arena::showArena();
    else if (target == _fleetBtn.get()) module::fleet::showFleet();
    else if (target == _abilityBtn.get()) module::skills::showSkills();
    else if (target == _partnerBtn.get()) module::partners::showPartners();
    else if (target == _goodsBtn.get()) module::item::showItem();
}

// A button at (5, 200) and 40 high gives (-5, 220) for the guide and (5, 200) otherwise, both
// still in the bar's coordinates. The bar's own localToGlobal is the right conversion because the
// buttons are its direct children.
rt::Ref<rt::Point> RightButtonBar::pointOf(const rt::Ref<rt::SimpleButton>& btn, bool isGuide) {
    const rt::Point local = isGuide ? rt::Point(btn->x() - 10, btn->y() + btn->height() / 2) : rt::Point(btn->x(), btn->y());
    const rt::Point g = localToGlobal(local);
    return rt::make<rt::Point>(g.x, g.y);
}

// The getters go by the window and not by the button's name: skills answers with the ability
// button and arena with the dockyard button.
rt::Ref<rt::Point> RightButtonBar::getGoodsBtnPoint(bool isGuide) { return pointOf(_goodsBtn, isGuide); }
rt::Ref<rt::Point> RightButtonBar::getSkillsBtnPoint(bool isGuide) { return pointOf(_abilityBtn, isGuide); }
rt::Ref<rt::Point> RightButtonBar::getFleetBtnPoint(bool isGuide) { return pointOf(_fleetBtn, isGuide); }
rt::Ref<rt::Point> RightButtonBar::getPartnerBtnPoint(bool isGuide) { return pointOf(_partnerBtn, isGuide); }
rt::Ref<rt::Point> RightButtonBar::getArenaBtnPoint(bool isGuide) { return pointOf(_dockyardBtn, isGuide); }

}  // namespace game::module::gameUI
