/*
 * Asks the player to confirm a voyage with a treasure map, with a check box for paying to make the
 * result certain. setValue stores the map and gives the base a purchase request that calls back
 * request; request passes through the cool-down check, and requestFun sends the voyage and closes
 * the dialog. The box controls the price lines and the percentage on display, and it is read once
 * more when the voyage is sent. startup and reset bracket each showing, so a tick does not carry
 * over to the next map.
 */
#include "game/module/gameUI/TreasureMapCertainPanel.h"

#include "game/common/CDRequestManager.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/QQManager.h"
#include "game/common/SceneName.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IConfig.h"
#include "game/components/CheckBox.h"
#include "game/display/GameTextField.h"
#include "game/events/discover/DiscoverSailEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/feature/FeatureViewKey.h"
#include "game/module/gameUI/cdList/DiscoverCD.h"
#include "game/module/guide/GuideManager.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/GoogleGuideManager.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/vo/item/ItemMapVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Function.h"
#include "rt/MouseEvent.h"
#include "rt/Weakly.h"
#include "rt/kit/GBox.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(TreasureMapCertainPanel, "game.module.gameUI.TreasureMapCertainPanel") {
    c.var(u"ratioText", &TreasureMapCertainPanel::ratioText);
}

using common::lang;
using vo::main::CoolDownSimpleVO;

namespace {

// Turns 45 into "45%".
rt::String percent(std::uint32_t value) { return rt::toString(rt::Value(value)) + u"%"; }

}  // namespace

void TreasureMapCertainPanel::showPanel(const rt::Value& value) {
    if (auto panel = open<TreasureMapCertainPanel>(value)) panel->setSize(400, 227);
}

TreasureMapCertainPanel::TreasureMapCertainPanel(Token)
    : BuyBasicSinglePanel(lang(u"040132"), common::WindowName::DISCOVER_TREASUREMAPCERTAIN_PANEL, u"010301",
                          u"010605") {}

void TreasureMapCertainPanel::onCreated(Token) {
    using ui::Layout;
    _obj = rt::make<rt::DynObject>();
    const auto layout = Layout::of(common::Constants::UIC_DISCOVER(), u"treasureMapMustPanel");
    // Only the text parts are built from the layout here; the check box is made by hand below
    // because its constructor needs the style object looked up from the configuration.
    layout.build(*body, *this, {Layout::Kind::StaticText, Layout::Kind::Text});
    const auto style = common::CommonNew::config()->getStyle(layout.entry(u"checkBox").key(u"style"));
    _checkBox = layout.place(rt::make<components::CheckBox>(style), u"checkBox", *body, u"checkBox");
    _checkBox->setSelected(false);
    _checkBox->setLabel(lang(u"110524"));
    review();
}

// A value of another type casts to null, and the dialog then shows 0% and asks a price of 0.
void TreasureMapCertainPanel::setValue(const rt::Value& value) {
    _initData = value.as<vo::item::ItemMapVO>();
    ratioText->setText(percent(_initData ? _initData->probability : 0));
    // keepOpen leaves the closing to requestFun, so the dialog is still there if the cool-down
    // check does not go through.
    _obj = purchaseRequest(this, &TreasureMapCertainPanel::request, _initData ? _initData->certain_price : 0u,
                           {.keepOpen = true});
    BuyBasicSinglePanel::setValue(rt::Value(_obj));
}

// The base runs first, so the three price lines end up hidden whatever it did with them, matching
// the unticked box.
void TreasureMapCertainPanel::startup() {
    BuyBasicSinglePanel::startup();
    for (const auto& line : {line11HBox, line12HBox, line13HBox}) line->setVisible(false);
    // Cleared before adding, so a second startup without a reset between does not handle each
    // click twice.
    _shownListeners.clear();
    _shownListeners.on(*_checkBox, rt::MouseEvent::CLICK, this, &TreasureMapCertainPanel::checkBoxClick);
}

// Unticks the box and its copy in _isceten together, so the next opening starts from the map's own
// chance.
void TreasureMapCertainPanel::reset() {
    BuyBasicSinglePanel::reset();
    _shownListeners.clear();
    _checkBox->setSelected(false);
    _isceten = false;
}

// Ticked, the panel shows 100% and one price line: useQD, asked with the price, picks line12HBox
// if true and line11HBox if not. Unticked, it hides the lines and returns to the map's
// probability, or 0% without a map.
void TreasureMapCertainPanel::checkBoxClick(rt::MouseEvent&) {
    _isceten = _checkBox->selected();
    if (_isceten) {
        const bool qd = common::QQManager::getInstance()->useQD(
            static_cast<std::int32_t>(_initData ? _initData->certain_price : 0));
        line11HBox->setVisible(!qd);
        line12HBox->setVisible(qd);
        line13HBox->setVisible(false);
        ratioText->setText(percent(100));
    } else {
        for (const auto& line : {line11HBox, line12HBox, line13HBox}) line->setVisible(false);
        ratioText->setText(percent(_initData ? _initData->probability : 0));
    }
    // Runs after the visibility changes, so the row is arranged for the lines now showing.
    line1HBox->layout();
}

// Makes sure the model holds a discovery cool-down, creating an empty one if needed, because both
// the check and firstQueueOrdinal are given that object. The callback is weakly bound, so a check
// still waiting does not keep the panel alive.
void TreasureMapCertainPanel::request() {
    const auto& coolDowns = model::MainModelLocator::getInstance()->coolDown;
    if (!coolDowns->discover()) coolDowns->discover(rt::make<CoolDownSimpleVO>());
    const auto coolDown = coolDowns->discover();
    common::CDRequestManager::getInstance()->checkCDDO(lang(u"110505"), coolDown, cdList::DiscoverCD::LEFT_TIME(),
                                                       CoolDownSimpleVO::DISCOVER_TYPE, vo::main::firstQueueOrdinal(coolDown),
                                                       rt::weakly(this, &TreasureMapCertainPanel::requestFun), true);
}

// Runs once the check lets the voyage go; autoCD is the check's answer and travels on in the
// event.
void TreasureMapCertainPanel::requestFun(bool autoCD) {
    // Holds a reference for the whole method, so neither the dispatch nor the close can destroy
    // the panel while it is still running.
    auto keep = self<TreasureMapCertainPanel>();
    _isceten = _checkBox->selected();
    auto guides = utils::GoogleGuideManager::getInstance();
    guides->roleOperateInDiscoverTask(feature::FeatureViewKey::DISCOVER_CLICK_BUTTON);
    // Without a map the event carries just the scope and autoCD, with no item id or certainty
    // flag.
    const auto voyage = _initData ? rt::make<events::discover::DiscoverSailEvent>(slectScope, autoCD,
                                                                                  _initData->role_item_id, _isceten)
                                  : rt::make<events::discover::DiscoverSailEvent>(slectScope, autoCD);
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_DISCOVER, voyage);
    // Looked up after the dispatch, so it reflects any guide step the voyage's handlers have moved
    // to. The scene is compared as text, hence the conversion of the scene number.
    const auto& target = guide::GuideManager::getInstance()->currentGuideTarget();
    if (target && target->id == static_cast<std::int32_t>(utils::GoogleGuideManager::DISCOVER_TASK_ID) &&
        target->scene == rt::toString(rt::Value(common::SceneName::DISCOVER)))
        guides->setDiscoverTask(true);
    // Comes last because closing can lead to reset, which clears the box; the voyage has been
    // built and sent by then.
    click_closeBtn();
}

}  // namespace game::module::gameUI
