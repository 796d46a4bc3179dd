/*
 * Runs the enhancement tab: a paged ship list, the chosen ship's details, and either its options
 * or the run under way. The flow goes through the model: a click on a ship sets selectShip there,
 * and the binding calls selectChange, which redraws everything for that ship. startup turns
 * bindings and listeners on and reset takes them off, so neither works without the other. Starting
 * a run goes from acceptHandler through the pay panel, if gold is due, and the cool-down check to
 * confirmFunction. Radio group, chosen option and spark flag are shared with the option rows.
 */
#include "game/module/fleet/enhance/EnhanceTab.h"

#include <cmath>

#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/common/CDRequestManager.h"
#include "game/components/Alert.h"
#include "game/events/fleet/enhance/EnhanceCancelEvent.h"
#include "game/events/fleet/enhance/EnhanceUpgradeEvent.h"
#include "game/module/PayPanel.h"
#include "game/module/SinglePanel1.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/net/ResultManager.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/RadioButtonGroup.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/fleet/enhance/EnhanceExpEvent.h"
#include "game/utils/StringUtil.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/events/fleet/enhance/GetEnhanceEvent.h"
#include "game/events/fleet/enhance/GetEnhanceInfoEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/fleet/enhance/AdvanceEnhance.h"
#include "game/module/fleet/enhance/EffectsWindow.h"
#include "game/module/fleet/enhance/EnhanceExpBuyPanel.h"
#include "game/module/fleet/enhance/EnhanceRaido.h"
#include "game/module/item/ItemList.h"
#include "game/module/gameUI/ItemBlessTipPanel.h"
#include "game/components/GameLoader.h"
#include "game/common/StaticData.h"
#include "game/effects/ASStyle.h"
#include "rt/ColorMatrixFilter.h"
#include "game/model/ItemModelLocator.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/vo/item/ItemExpsVo.h"
#include "rt/TextEvent.h"
#include "game/utils/MyTimerManager.h"
#include "rt/TimerEvent.h"
#include "game/module/gameUI/ShipInfoToolTip.h"
#include "game/module/gameUI/StartNumberScript.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/shipyard/ShipDetail.h"
#include "game/module/shipyard/ShipItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/PagesUtil.h"
#include "game/utils/SharedObjectManager.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/fleet/EnhanceSimpleVO.h"
#include "game/vo/fleet/EnhanceVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/Shape.h"
#include "rt/Singletons.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/Timing.h"

namespace game::module::fleet::enhance {

using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;
using shipyard::ShipItem;
using vo::fleet::EnhanceSimpleVO;
using vo::shipyard::ShipSimpleVO;

namespace {
// State that the option rows and sparkNextShownShip reach without a tab object. It lives in the
// singleton registry, so the chosen option and a spark flag set before the tab exists are kept.
struct Shared : rt::Object {
    RT_CLASS(Shared, rt::Object)
public:
    rt::Ref<components::RadioButtonGroup> group = rt::make<components::RadioButtonGroup>();
    rt::Ref<EnhanceSimpleVO> selectEhanceRadio;
    bool isShowSparkBox = false;
};
RT_DEFINE_CLASS(Shared, "game.module.fleet.enhance.EnhanceTabShared") {}
Shared& shared() {
    return *rt::Singletons::instance<Shared>([] { return rt::make<Shared>(); });
}

const char16_t* const STORE_MODULE = u"enhance";
const char16_t* const STORE_KEY = u"enhanceRadio";

rt::Value readStored() {
    try {
        return utils::SharedObjectManager::read(common::Common::sharedObjectKey(), common::Common::uid(), STORE_MODULE,
                                                STORE_KEY);
    } catch (const std::exception&) {
        return rt::null;  // no usable store: nothing remembered
    }
}

// The id is stored as a double, which holds every 32-bit id exactly.
void writeStored(std::uint32_t id) {
    try {
        utils::SharedObjectManager::write(common::Common::sharedObjectKey(), common::Common::uid(), STORE_MODULE,
                                          STORE_KEY, rt::Value(double(id)));
    } catch (const std::exception&) {
        // no usable store: the choice holds for this run only
    }
}

// An unknown role counts as level 0, so a ship is then at or above the role's level and only its
// experience decides the limit in selectChange.
std::int32_t roleLevelOf(const vo::main::MainVO& m) { return m.role() ? static_cast<std::int32_t>(m.role()->level) : 0; }

gameUI::chatnew::ChatUserOptionTipPanel& options() { return *gameUI::chatnew::ChatUserOptionTipPanel::getInstance(); }

void closeShipTip() {
    if (auto tip = gameUI::ShipInfoToolTip::existing()) tip->removeEvent();
}

void showPart(const rt::Ref<rt::DisplayObject>& d, bool visible) { d->setVisible(visible); }

// Compares ids, not objects, so two records of one ship count as the same. A null on either side
// is never a match, not even with another null.
bool sameShip(const rt::Ref<ShipSimpleVO>& a, const rt::Ref<ShipSimpleVO>& b) {
    return a && b && a->role_ship_id == b->role_ship_id;
}

// List events carry the cell; this gets the ship out of it, or null if the cell is something else
// or has no ship.
rt::Ref<ShipSimpleVO> shipOf(const rt::Value& cell) {
    auto item = cell.as<ShipItem>();
    return item ? item->data().as<ShipSimpleVO>() : nullptr;
}
}  // namespace

RT_DEFINE_CLASS(EnhanceTab, "game.module.fleet.enhance.EnhanceTab") {
    c.var(u"acceptBtn", &EnhanceTab::acceptBtn)
        .var(u"cancelBtn", &EnhanceTab::cancelBtn)
        .var(u"gainBtn", &EnhanceTab::gainBtn)
        .var(u"focusBtn", &EnhanceTab::focusBtn)
        .var(u"skillIcon", &EnhanceTab::skillIcon)
        .var(u"nameTitleBg", &EnhanceTab::nameTitleBg)
        .var(u"enhanceBg", &EnhanceTab::enhanceBg)
        .var(u"enhanceTitleBg", &EnhanceTab::enhanceTitleBg)
        .var(u"transformBg", &EnhanceTab::transformBg)
        .var(u"transformTitleBg", &EnhanceTab::transformTitleBg)
        .var(u"nameText", &EnhanceTab::nameText)
        .var(u"tejiText", &EnhanceTab::tejiText)
        .var(u"enhanceText", &EnhanceTab::enhanceText)
        .var(u"teamText", &EnhanceTab::teamText)
        .var(u"shipInfoText", &EnhanceTab::shipInfoText)
        .var(u"shipLevelText", &EnhanceTab::shipLevelText)
        .var(u"enhanceTitleText", &EnhanceTab::enhanceTitleText)
        .var(u"transformTitleText", &EnhanceTab::transformTitleText)
        .var(u"freeText", &EnhanceTab::freeText)
        .var(u"progressbar", &EnhanceTab::progressbar)
        .var(u"sparkBox", &EnhanceTab::sparkBox);
}

rt::Ref<components::RadioButtonGroup>& EnhanceTab::group() { return shared().group; }
rt::Ref<EnhanceSimpleVO>& EnhanceTab::selectEhanceRadio() { return shared().selectEhanceRadio; }
bool& EnhanceTab::isShowSparkBox() { return shared().isShowSparkBox; }

// Rounds up: 2 * shipEachNum ships make 2 pages, one more ship makes 3. Zero or fewer give 0.
std::int32_t EnhanceTab::pageCount(std::int32_t n) {
    return n <= 0 ? 0 : n / shipEachNum + (n % shipEachNum ? 1 : 0);
}

// Turns the gain into a frame from 1 to 100: 50 of 200 gives 25, 1 of 200 gives 1, 250 of 200
// gives 100. The tests are written as negations so that NaN, which fails every comparison, also
// ends at frame 1, as do a needed of zero and a negative gain.
std::int32_t EnhanceTab::progressFrame(double gained, double needed) {
    if (!(needed > 0) || !std::isfinite(gained)) return 1;
    const double pct = std::floor(gained / needed * 100);
    if (!(pct >= 1)) return 1;
    return pct > 100 ? 100 : static_cast<std::int32_t>(pct);
}

EnhanceTab::EnhanceTab() {
    setName(u"enhanceTab");
    group() = rt::make<components::RadioButtonGroup>();
    _layout = ui::Layout::of(common::Constants::UIC_FLEET(), u"enhance");
    _layout.build(*this, *this);
    if (ui::Layout::missing(progressbar)) {  // a layout without the bar: a plain clip of 100 frames
        rt::Timeline frames;
        frames.totalFrames = 100;
        progressbar = rt::make<rt::MovieClip>(frames);
        progressbar->setName(u"progressbar");
        addChild(progressbar);
    }
    // An empty clip stands in for a missing one, so the later calls on sparkBox need no null test.
    if (ui::Layout::missing(sparkBox)) {
        sparkBox = rt::make<rt::MovieClip>();
        sparkBox->setName(u"sparkBox");
        addChild(sparkBox);
    }
    // The picture lies below the tab's frames, plates, texts and buttons, and takes no tap.
    shipImg = _layout.place(rt::make<rt::Sprite>(), u"shipImg", *this, u"shipImg");
    setChildIndex(shipImg, 0);
    shipImg->setMouseEnabled(false);
    shipImg->setMouseChildren(false);
    secondForm = _layout.place(rt::make<rt::Sprite>(), u"tableTip", *this, u"secondForm");
    _advaceEnhance = rt::make<AdvanceEnhance>();
    _main = model::MainModelLocator::getInstance()->main;
    _list = _layout.place(rt::make<List>(3, 2, &ShipItem::staticClassInfo(), 0, 0), u"list", *this, u"list");
    _enhancesList =
        _layout.place(rt::make<List>(6, 1, &EnhanceRaido::staticClassInfo()), u"enhanceTime", *this, u"enhancesList");
    progressbar->gotoAndStop(rt::Value(100));
    _page = _layout.place(rt::make<ui::Page1>(u"page1"), u"page", *this, u"page");
    star = _layout.place(rt::make<gameUI::StartNumberScript>(), u"star", *this, u"star");

    _setListBind = _bindings.setter(_main, u"ships", [this](const rt::Value& v) { setList(v.as<utils::HashMap>()); });
    _selectChangeBind =
        _bindings.setter(_main, u"selectShip", [this](const rt::Value& v) { selectChange(v.as<ShipSimpleVO>()); });
    _coolDown = model::MainModelLocator::getInstance()->coolDown;
    _onCoolDownChangeShipBind = _bindings.setter(
        _coolDown, u"ship", [this](const rt::Value& v) { onCoolDownChangeShip(v.as<vo::main::CoolDownSimpleVO>()); });
    // The three bindings that drive the view rest until startup. The "exp" binding below is not
    // among them, so startup and reset leave it alone.
    for (const auto& b : {_setListBind, _selectChangeBind, _onCoolDownChangeShipBind}) b->unbind();
    setFocusBtn();
    _item = _layout.place(rt::make<item::ItemList>(), u"itemList", *this, u"item");
    _listenersForLife.on(*focusBtn, rt::MouseEvent::MOUSE_OVER, this, &EnhanceTab::focusBtnOverHandler);
    _listenersForLife.on(*focusBtn, rt::MouseEvent::MOUSE_OUT, this, &EnhanceTab::focusBtnOutHandler);
    _listenersForLife.on(*focusBtn, rt::MouseEvent::CLICK, this, &EnhanceTab::focusBtnClickHandler);
    _bindings.setter(_coolDown, u"exp", [this](const rt::Value& v) { setCdExps(v); });
    // The ship detail's link, from the first visit on.
    _listenersForLife.add(*shipInfoText, rt::TextEvent::LINK, this, u"showShip", [this](rt::Event&) {
        rt::MouseEvent click(rt::MouseEvent::CLICK);
        getShipDetailHandler(click);
    });
    _checkBox = _layout.place(rt::make<components::CheckBox>(common::style(u"checkBox1"), common::lang(u"420131")),
                              u"checkBox1", *this, u"checkBox");
    _checkBox->setSelected(true);

    using common::lang;
    utils::ToolTipUtil::getInstance(skillIcon)->setToolTip(lang(u"1400319"));
    enhanceTitleText->setHtmlText(lang(u"420123"));
    transformTitleText->setHtmlText(lang(u"420003"));
    freeText->setHtmlText(lang(u"1400424"));
    utils::ToolTipUtil::getInstance(progressbar)->setToolTip(lang(u"1400347"));
    sparkBox->setVisible(false);
    // Comes last because it touches star, shipImg, both forms and the texts, which all have to
    // exist by now.
    clear();
}

// ---- lifecycle ----

void EnhanceTab::startup() {
    GameSprite::startup();
    // A binding the registry let go (BindUtils::allUnbind) is not bound again.
    for (const auto& b : {_setListBind, _selectChangeBind, _onCoolDownChangeShipBind})
        if (!b->cleared()) b->bind();
    showIdle(true);
    _page->setCurrentPage(1);
    // Sent after the bindings are on, so that ships arriving in the model reach setList.
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_FLEET,
                                                    rt::make<events::fleet::enhance::GetEnhanceEvent>());
    _listeners.on(*_list, ListEvent::ITEM_SELECTED, this, &EnhanceTab::shipItemSelectedHandler);
    initListEvent();
    _listeners.on(*_enhancesList, ListEvent::ITEM_SELECTED, this, &EnhanceTab::enhancesItemClick);
    _listeners.on(*_page, events::core::PageEvent::FLIP, this, &EnhanceTab::pageChange);
    _listeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &EnhanceTab::cancelHandler);
    _listeners.on(*acceptBtn, rt::MouseEvent::CLICK, this, &EnhanceTab::acceptHandler);
    // The two buttons belong to _advaceEnhance and may be absent; the tab then works without them.
    if (const auto& b = _advaceEnhance->cancelEnhanceBtn)
        _listeners.add(*b, rt::MouseEvent::CLICK, this, u"cancelEnhance", [this](rt::Event&) { cancelEnhanceHandler(); });
    if (const auto& b = _advaceEnhance->enhanceBtn)
        _listeners.add(*b, rt::MouseEvent::CLICK, this, u"upenhance", [this](rt::Event&) { upenhanceHandler(); });
    if (auto bg = rt::as<rt::EventDispatcher>(nameTitleBg))
        _listeners.on(*bg, rt::MouseEvent::CLICK, this, &EnhanceTab::getShipDetailHandler);
    // Listens on the whole stage, because a click anywhere outside a ship cell closes the option
    // panel.
    if (auto stage = common::Common::ui()->stage())
        _listeners.on(*stage, rt::MouseEvent::CLICK, this, &EnhanceTab::removeChatUserOptionHandler);
}

// Undoes startup and empties the view. The order counts: the bindings go off before the model's
// selection is cleared, and the waiting tip timer is cancelled before the listeners are dropped.
void EnhanceTab::reset() {
    GameSprite::reset();
    // A spark that was not played is dropped with the closing, so it doesn't show up at a later
    // visit.
    isShowSparkBox() = false;
    sparkBox->setVisible(false);
    options().removeEvent();
    closeShipTip();
    clear();
    teamText->setText(u"");
    for (const auto& b : {_setListBind, _selectChangeBind, _onCoolDownChangeShipBind})
        if (!b->cleared()) b->unbind();
    showIdle(true);
    _list->setData(nullptr);
    _enhancesList->setData(nullptr);
    // The bindings are already off, so clearing the model's selection does not run selectChange on
    // a tab that is closing.
    _main->selectShip(nullptr);
    selectShip = nullptr;
    _advaceEnhance->clearTimer();
    // Left running, the timer would call initListEvent after the closing and hang the tip
    // listeners on again.
    cancelTipCall();
    _tipListeners.clear();
    _tipsOn = false;
    _listeners.clear();
}

// ---- the ship list ----

void EnhanceTab::setList(const rt::Ref<utils::HashMap>& value) {
    _shipData = value;
    if (!value || value->length() == 0) return;
    if (_page->currentPage() == 0) _page->setCurrentPage(1);
    const std::int32_t pages = pageCount(value->length());
    _page->setPageNum(pages);
    if (const auto& selected = _main->selectShip()) {
        for (int i = 0; i < value->length(); ++i)
            if (sameShip(value->getValueByIndex(i).as<ShipSimpleVO>(), selected)) {
                // Pages count from 1 and the index from 0: index shipEachNum - 1 is still on page
                // 1, index shipEachNum is the first on page 2.
                _page->setCurrentPage(i / shipEachNum + 1);
                break;
            }
    }
    // Brings the page back into range when there are fewer ships than before: page 4 of a list
    // that now has 3 becomes 3.
    if (_page->currentPage() >= pages) _page->setCurrentPage(pages);
    showPage();
}

void EnhanceTab::showPage() {
    _list->setData(utils::PagesUtil::getCurrentPageData(_shipData, shipEachNum, _page->currentPage()));
}

void EnhanceTab::pageChange(events::core::PageEvent& e) {
    _page->setCurrentPage(e.currentPage);
    if (!_shipData) return;
    showPage();
    // After a turn the first cell of the new page is selected, so the selection doesn't stay on a
    // ship out of sight.
    _list->setSelectedIndex(0);
}

void EnhanceTab::shipItemSelectedHandler(ListEvent& e) {
    auto ship = shipOf(e.data);
    if (!ship) return;
    selectShip = ship;
    // Has to be worked out before the next line writes the clicked ship into the model; afterwards
    // the two would always be equal.
    const bool same = sameShip(_main->selectShip(), ship);
    _main->selectShip(ship);
    // A click on the ship already selected opens its option panel and asks for nothing new.
    if (same) {
        options().initDisplayShipOptionTipPanel(rt::Value(ship));
        return;
    }
    options().removeEvent();
    // Hover tips go off while another ship is loading; the timer in selectChange hangs them on
    // again.
    _tipListeners.clear();
    _tipsOn = false;
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_FLEET, rt::make<events::fleet::enhance::GetEnhanceInfoEvent>(ship->role_ship_id));
}

// Closes the option panel on a click elsewhere. A click on a ship cell or on a direct child of one
// is left to shipItemSelectedHandler, which may just have opened the panel.
void EnhanceTab::removeChatUserOptionHandler(rt::MouseEvent& e) {
    auto* target = dynamic_cast<rt::DisplayObject*>(e.target());
    if (target && (dynamic_cast<ShipItem*>(target) || rt::as<ShipItem>(target->parent()))) return;
    options().removeEvent();
}

// Turns the hover tips on, directly from startup or from the timer in selectChange. The id goes to
// 0 because the timer has fired, and clearing first keeps repeated calls from doubling the
// listeners.
void EnhanceTab::initListEvent() {
    _timeOutId = 0;
    _tipListeners.clear();
    _tipListeners.on(*_list, ListEvent::ITEM_ROLL_OVER, this, &EnhanceTab::shipItemMouseOverHandler);
    _tipListeners.on(*_list, ListEvent::ITEM_ROLL_OUT, this, &EnhanceTab::shipItemMouseOutHandler);
    _tipsOn = true;
}

// An id of 0 means that no timer is waiting, so this can be called at any time.
void EnhanceTab::cancelTipCall() {
    if (_timeOutId) rt::clearTimeout(_timeOutId);
    _timeOutId = 0;
}

void EnhanceTab::shipItemMouseOverHandler(ListEvent& e) {
    if (auto ship = shipOf(e.data)) gameUI::ShipInfoToolTip::getInstance()->setData(ship);
}

void EnhanceTab::shipItemMouseOutHandler(ListEvent&) { closeShipTip(); }

void EnhanceTab::cancelHandler(rt::MouseEvent&) {
    common::Common::ui()->closeAllWindow();
}

// ---- the selected ship ----

void EnhanceTab::selectChange(const rt::Ref<ShipSimpleVO>& value) {
    clear();
    selectShip = value;
    if (!value) return;
    closeShipTip();
    star->setData(value->rare);
    nameText->setText(value->title);
    nameText->setTextColor(vo::item::ItemBasicVO::rareColor(static_cast<std::int32_t>(value->rare)));
    shipLevelText->setText(rt::numberToString(value->level));
    tejiText->setText(value->magic);
    tejiText->setToolTip(value->magic + u"\n" + value->magic_intro);
    // Experience is a running total, so the part before this level is taken off both numbers. With
    // 1500 in all, 1000 before and 2000 for the next level, the text reads 500 / 1000 and the bar
    // stands at frame 50.
    const double gained = value->experience - value->prev_exp, needed = value->upgrade_exp - value->prev_exp;
    enhanceText->setText(rt::numberToString(gained) + u" / " + rt::numberToString(needed));
    progressbar->gotoAndStop(rt::Value(progressFrame(gained, needed)));
    shipInfoText->setHtmlText(u"<a href='event:showShip'>" + common::lang(u"380016") + u"</a>");
    showShipPicture(value->name);

    _shipEnhance = value->shipEnhance;
    if (_shipEnhance && _shipEnhance->enhances) {
        const auto& enhances = _shipEnhance->enhances;
        // With nothing stored the shared choice stays as it is; if that is null, the first option
        // row to get data becomes the choice.
        const rt::Value stored = readStored();
        if (!stored.isNullish()) {
            // Holds only the id. The row with the same id puts its full option in this place
            // during setData below.
            auto chosen = rt::make<EnhanceSimpleVO>();
            const double id = rt::toNumber(stored);
            // A stored value that is negative, infinite or no number becomes id 0.
            chosen->enhance_id = std::isfinite(id) && id >= 0 ? static_cast<std::uint32_t>(id) : 0;
            selectEhanceRadio() = chosen;
            bool offered = false;
            for (int i = 0; i < enhances->length(); ++i)
                if (auto o = enhances->getValueByIndex(i).as<EnhanceSimpleVO>(); o && o->enhance_id == chosen->enhance_id)
                    offered = true;
            // If the remembered option isn't offered for this ship, the last one is taken: id 7
            // remembered with 1, 2 and 3 on offer selects 3. The stored id is not changed by this.
            if (!offered && enhances->length() > 0)
                selectEhanceRadio() = enhances->getValueByIndex(enhances->length() - 1).as<EnhanceSimpleVO>();
        }
        // Group and choice must both be ready before setData, because the rows join the one and
        // compare themselves with the other while they are filled.
        group() = rt::make<components::RadioButtonGroup>();
        _enhancesList->setData(enhances);
        // The rows normally settle the choice themselves; this is for a list in which none did.
        if (!selectEhanceRadio() && enhances->length() > 0) _enhancesList->setSelectedIndex(0);
        _advaceEnhance->upgradeTime = 0;
        const bool idle = _shipEnhance->time_left == 0;
        // No run to count (a cancelled or finished one): the count stops now rather than on
        // its next tick with a needless refresh.
        if (idle) _advaceEnhance->clearTimer();
        if (!idle) {
            _advaceEnhance->upgradeTime = static_cast<std::int32_t>(_shipEnhance->time_left);
            // The same test with which acceptHandler refuses a start: a ship at the role's level,
            // say 40 and 40, with its experience full. Its count is not restarted.
            const bool limit = value->experience >= value->upgrade_exp &&
                               static_cast<std::int32_t>(value->level) >= roleLevelOf(*_main);
            // The count starts again from this ship's own values.
            if (!limit) _advaceEnhance->clearTimer();
        }
        showIdle(idle);
        if (idle) {
            // The frame grows with the number of options. Its height is set first because the
            // button's place is measured from its lower edge: y 100, height 180 and
            // enhanceBtnHeight 30 put the button at 250.
            enhanceBg->setHeight(_enhancesList->height() + _layout.integer(u"enhanceStopHeightDistance"));
            acceptBtn->setY(enhanceBg->y() + enhanceBg->height() - _layout.integer(u"enhanceBtnHeight"));
        } else {
            secondForm->addChild(_advaceEnhance);
            _advaceEnhance->data(_shipEnhance);
            enhanceBg->setHeight(_layout.integer(u"enhanceHeight"));
        }
        // The argument means "hide": the run's frame is hidden when idle, and the enhancement
        // frame, which clear() hid, comes back in both cases.
        clearTransformInfo(idle);
        if (!idle) _advaceEnhance->setSkill();
        clearEnhanceInfo(false);
        // Only one tip timer may wait, so quick changes of ship each start the delay afresh. The
        // weak reference lets the timer end quietly if the tab is gone by then.
        cancelTipCall();
        rt::Weak<EnhanceTab> weak(this);
        _timeOutId = rt::setTimeout(
            [weak] {
                if (auto tab = weak.lock()) tab->initListEvent();
            },
            TIP_DELAY_MS);
    }

    // Marks the cell of this ship and unmarks the others. matched stays null when the ship is not
    // on the page shown.
    rt::Ref<ShipItem> matched;
    for (std::int32_t i = 0; i < _list->numChildren(); ++i) {
        auto cell = rt::as<ShipItem>(_list->getChildAt(i));
        if (!cell) continue;
        const bool mine = sameShip(cell->data().as<ShipSimpleVO>(), value);
        if (cell->bg2) cell->bg2->setVisible(mine);
        if (mine) matched = cell;
    }
    // Without a matching cell the flag stays set, so the spark waits for a later selection that
    // has one. Once played, the flag is cleared and the spark doesn't repeat.
    if (isShowSparkBox() && matched) {
        // The cell's place counts within the list while sparkBox lies in the tab, so the list's
        // own place is added.
        sparkBox->setX(_list->x() + matched->x() + _layout.integer(u"sparkBoxX"));
        sparkBox->setY(_list->y() + matched->y() + _layout.integer(u"sparkBoxY"));
        // Moved to the top, or other children of the tab could cover the spark.
        setChildIndex(sparkBox, numChildren() - 1);
        sparkBox->setVisible(true);
        sparkBox->gotoAndPlay(rt::Value(1));
        isShowSparkBox() = false;
    } else {
        sparkBox->setVisible(false);
    }
    guide::GuideManager::getInstance()->checkData();
}

void EnhanceTab::enhancesItemClick(ListEvent& e) {
    auto item = e.data.as<EnhanceRaido>();
    auto option = item ? item->data().as<EnhanceSimpleVO>() : nullptr;
    if (!option) return;
    _selectEnhance = option;
    selectEhanceRadio() = option;
    // Stored at once, so that selectChange finds this option again for the next ship.
    writeStored(option->enhance_id);
}

// Switches between the two states of the tab: options with the accept button, or the form of a run
// under way. They are never both shown.
void EnhanceTab::showIdle(bool idle) {
    showPart(_enhancesList, idle);
    showPart(acceptBtn, idle);
    showPart(secondForm, !idle);
}

void EnhanceTab::clearEnhanceInfo(bool hide) {
    for (const auto& d : {enhanceBg, enhanceTitleBg, rt::Ref<rt::DisplayObject>(enhanceTitleText)}) showPart(d, !hide);
}

void EnhanceTab::clearTransformInfo(bool hide) {
    for (const auto& d : {transformBg, transformTitleBg, rt::Ref<rt::DisplayObject>(transformTitleText)}) showPart(d, !hide);
}

// Empties what belongs to a single ship. teamText is left out because it comes from the cool-down,
// not from the ship; reset() empties it separately.
void EnhanceTab::clear() {
    for (const auto& t : {nameText, tejiText, enhanceText, shipInfoText, shipLevelText}) t->setText(u"");
    showIdle(true);
    progressbar->gotoAndStop(rt::Value(100));
    star->setData(0);
    // Takes the former picture away; showShipPicture only adds, so without this the pictures would
    // pile up.
    shipImg->removeChildren();
    clearTransformInfo(true);
    clearEnhanceInfo(true);
}

// ---- guide hooks ----

rt::Ref<rt::Point> EnhanceTab::getAcceptBtnPoint() {
    if (!acceptBtn->visible()) return nullptr;
    return rt::make<rt::Point>(localToGlobal(rt::Point(acceptBtn->x() + acceptBtn->width() / 2 - 4, acceptBtn->y())));
}

// Calls the guide itself and returns null on every path, so the result is no sign of whether
// something was pointed at. A run under way gets the rapid button, an idle ship the accept button.
rt::Ref<rt::Point> EnhanceTab::getTransformBtnPoint() {
    if (_list->numChildren() == 0) return nullptr;
    const auto& guide = guide::GuideManager::getInstance();
    if (secondForm->visible()) {
        // A run under way: its rapid enhancement, pointed at from above.
        if (const auto& rapid = _advaceEnhance->transformBtn)
            guide->guideOperate(rt::make<rt::Point>(localToGlobal(rt::Point(
                                    secondForm->x() + rapid->x() + rapid->width() / 2 - 4, rapid->y() + secondForm->y()))),
                                u"040238", 3, 2);
    } else if (auto p = getAcceptBtnPoint()) {
        guide->guideOperate(p, u"040237", 3, 2);
    }
    return nullptr;
}

// Looks for the lowest-level ship on the current page and points at its cell. There is no point
// when that ship is already selected.
rt::Ref<rt::Point> EnhanceTab::getLastShipPoint() {
    if (_list->numChildren() == 0 || !_shipData || _shipData->length() == 0) return nullptr;
    auto pageShips = utils::PagesUtil::getCurrentPageData(_shipData, shipEachNum, _page->currentPage());
    if (!pageShips || pageShips->length() == 0) return nullptr;
    // Sorts by number, lowest first: 12, 5 and 30 give 5. Sorted as text, "12" would come before
    // "5".
    pageShips->sortOn(rt::Value(u"level"), rt::Value(double(rt::Array::NUMERIC)));
    auto lowest = pageShips->getValueByIndex(0).as<ShipSimpleVO>();
    if (!lowest || sameShip(lowest, selectShip)) return nullptr;
    for (std::int32_t i = 0; i < _list->numChildren(); ++i) {
        auto cell = rt::as<ShipItem>(_list->getChildAt(i));
        if (cell && sameShip(cell->data().as<ShipSimpleVO>(), lowest))
            _p = rt::make<rt::Point>(localToGlobal(rt::Point(_list->x() + cell->x() + 30, _list->y() - 5 + cell->y())));
    }
    return _p;
}

void EnhanceTab::showShipPicture(const rt::String& name) {
    shipImg->addChild(rt::make<components::GameLoader>(utils::ImgUrlUtil::getShipImg(name), 200, 200, true, false));
}

// Shows the experience book and keeps the number the focus button can use. With books, the last
// one of the list is shown in normal colours; with an empty array, the last book of the static
// table is shown in grey and the number is 0. Null changes nothing.
void EnhanceTab::setStrengBooks(const rt::Ref<rt::Array>& arr) {
    if (!arr) return;
    // The books are items of the static item table: without it (not read yet) the cell stays.
    try {
        if (arr->length() > 0) {
            const auto books = model::ItemModelLocator::getInstance()->getExpsList(rt::Value(arr));
            const auto last = books && books->length() > 0
                                  ? books->getValueByIndex(books->length() - 1).as<vo::item::ItemExpsVo>()
                                  : nullptr;
            _item->setData(rt::Value(last));
            _item->setFilterList({});
            booknum = last ? static_cast<std::int32_t>(last->amount) : 0;
            return;
        }
        rt::Value book = rt::null;
        if (const auto table = common::StaticData::getInstance()->expsStaticData(); table && table->length() > 0)
            book = table->getValueByIndex(table->length() - 1);
        _item->setData(book);
    } catch (const std::exception&) {
        // Reached when an item lookup has thrown. Books that can't be looked up leave cell and
        // number as they were; an empty array still goes on to 0 and grey.
        if (arr->length() > 0) return;
    }
    booknum = 0;
    _item->setFilterList({rt::Ref<rt::BitmapFilter>(effects::ASStyle::GRAY_FILTER())});
}

namespace {
std::int32_t roleLevel(const vo::main::MainVO& m) { return m.role() ? static_cast<std::int32_t>(m.role()->level) : 0; }
void enableButton(const rt::Ref<rt::InteractiveObject>& b, bool on) {
    if (auto button = rt::as<components::Button>(b)) button->setEnabled(on);
}
// A layout part that is not a Button counts as disabled, so definiteHandler sends nothing for it.
bool buttonEnabled(const rt::Ref<rt::InteractiveObject>& b) {
    auto button = rt::as<components::Button>(b);
    return button && button->enabled();
}
rt::String red(std::int32_t n) { return u"<font color='#fa222c'>" + rt::numberToString(n) + u"</font>"; }
}  // namespace

// Only ever disables: at role level 69 the button goes off, while from 70 on setCdExps is the one
// that enables it.
void EnhanceTab::setFocusBtn() {
    if (roleLevel(*_main) < 70) enableButton(focusBtn, false);
}

// Takes the free uses from the model's record or from the "exp" object of a reply. The button is
// enabled before the null test, so level 70 is enough even when no record has arrived.
void EnhanceTab::setCdExps(const rt::Value& v) {
    if (roleLevel(*_main) < 70) return;
    enableButton(focusBtn, true);
    if (v.isNullish()) return;
    double tokens;
    if (auto record = v.as<vo::main::CoolDownSimpleVO>())  // the model's record (the binding)
        tokens = record->tokens;
    else if (auto cd = v.as<rt::DynObject>())  // a reply's "exp"
        tokens = rt::toNumber(cd->get(u"tokens"));
    else
        return;
    // A count that is infinite or no number becomes 0. The text below uses the raw value, but NaN
    // fails its test too and gives the text for no free use.
    tokensnum = std::isfinite(tokens) ? static_cast<std::int32_t>(tokens) : 0;
    freeText->setHtmlText(common::lang(tokens >= 1 ? u"1400424" : u"420126"));
}

// Shows the ship tokens and locks the accept button when none can be had. At 0 of 6 it is locked
// for everyone; at 0 of 5 it is locked up to vip 7 and stays open from vip 8. An unknown role
// counts as vip 0.
void EnhanceTab::onCoolDownChangeShip(const rt::Ref<vo::main::CoolDownSimpleVO>& value) {
    _coolDownSimpleShipVO = value;
    if (!value) return;
    teamText->setText(rt::numberToString(value->tokens) + u" / " + rt::numberToString(value->token_total));
    const std::uint32_t vip = _main->role() ? _main->role()->vip : 0;
    const bool blocked = value->tokens == 0 && (value->token_total == 6 || (value->token_total == 5 && vip <= 7));
    enableButton(acceptBtn, !blocked);
    if (blocked)
        utils::ToolTipUtil::getInstance(acceptBtn)->setToolTip(common::lang(u"1400416"));
    else
        utils::ToolTipUtil::clear(acceptBtn);
}

// The tip explains why the button is off, so it appears only while it is disabled.
void EnhanceTab::focusBtnOverHandler(rt::MouseEvent&) {
    if (!buttonEnabled(focusBtn)) gameUI::ItemBlessTipPanel::getInstance()->setString(common::lang(u"420127"));
}

void EnhanceTab::focusBtnOutHandler(rt::MouseEvent&) {
    if (buttonEnabled(focusBtn)) return;
    if (auto tip = gameUI::ItemBlessTipPanel::existing()) tip->removeEvent();
}

// Free uses come before books and books before buying: with 3 free uses and 2 books the alert
// speaks of the free uses. definiteHandler has to follow the same order, or the alert would
// announce something other than what is sent.
void EnhanceTab::focusBtnClickHandler(rt::MouseEvent&) {
    rt::String second;
    if (tokensnum >= 1)
        second = utils::StringUtil::substitute(common::lang(u"420128"), rt::Value(red(tokensnum)));
    else if (booknum >= 1)
        second = utils::StringUtil::substitute(common::lang(u"420129"), rt::Value(red(booknum)));
    else
        return EnhanceExpBuyPanel::showPanel(false, !_checkBox->selected());
    rt::Weak<EnhanceTab> weak(this);
    components::Alert::show(
        utils::StringUtil::substitute(common::lang(u"420125"), rt::Value(red(2))) + u"\n\n" + second,
        components::Alert::Flags{{components::Alert::OK()}},
        [weak](events::core::CloseEvent&) {
            if (auto tab = weak.lock()) tab->definiteHandler();
        },
        true, 0, u"alert4");
}

void EnhanceTab::definiteHandler() {
    // Tested again because the button may have been disabled while the alert was open.
    if (!buttonEnabled(focusBtn)) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MAIN, rt::make<events::fleet::enhance::EnhanceExpEvent>(tokensnum <= 0 && booknum > 0,
                                                                                  !_checkBox->selected()));
}

}  // namespace game::module::fleet::enhance

namespace game::module::fleet::enhance {

// Checks in turn that there is a ship, an option and room to grow, and shows one message for the
// first that fails. An option that costs less than 1 gold skips the pay panel.
void EnhanceTab::acceptHandler(rt::MouseEvent&) {
    auto tip = [](const char16_t* id) { net::ResultManager::getInstance()->addSingleData(rt::Value(common::lang(id))); };
    const auto& option = selectEhanceRadio();
    if (!selectShip) return tip(u"420012");
    if (!option) return tip(u"420013");
    if (static_cast<std::int32_t>(selectShip->level) >= roleLevel(*_main) && selectShip->experience >= selectShip->upgrade_exp)
        return tip(u"420014");
    if (option->golds < 1) return onPayPanelReset();
    rt::Weak<EnhanceTab> weak(this);
    using gameUI::setting::AutoBuySettingManager;
    PayPanel::showPayPanel(
        com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(option->title), static_cast<std::int32_t>(option->golds),
        [weak] {
            auto tab = weak.lock();
            if (!tab) return;
            // The run goes on once the pay panel has finished closing.
            tab->_payListeners.clear();
            // Only one listener may wait for the panel to close; the clear before it removes one
            // left from an earlier payment.
            tab->_payListeners.on(*PayPanel::getInstance(), SinglePanel1::RESET, tab.get(), &EnhanceTab::payPanelReset);
        },
        AutoBuySettingManager::FLEET_ENHANCE, AutoBuySettingManager::FUNCTION, 1);
}

void EnhanceTab::payPanelReset(rt::Event&) { onPayPanelReset(); }

void EnhanceTab::onPayPanelReset() {
    // The pay panel is reused, so without this its next closing, even one for another purchase,
    // would start a run here.
    _payListeners.clear();
    if (!_coolDown->ship()) return;  // no "ship" cool-down known yet: nothing to check against
    rt::Weak<EnhanceTab> weak(this);
    // The check answers through the callback, possibly later, hence the weak reference. Its
    // autoToken goes unchanged into the upgrade event.
    common::CDRequestManager::getInstance()->checkCDDO(
        common::lang(u"200436"), _coolDown->ship(), 0, vo::main::CoolDownSimpleVO::SHIP_TYPE, 0, [weak](bool autoToken) {
            if (auto tab = weak.lock()) tab->confirmFunction(autoToken);
        });
}

void EnhanceTab::confirmFunction(bool autoToken) {
    const auto& option = selectEhanceRadio();
    // Tested again because ship and option are read now and may have changed since acceptHandler.
    if (!selectShip || !option) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_FLEET,
        rt::make<events::fleet::enhance::EnhanceUpgradeEvent>(selectShip->role_ship_id, option->enhance_id, autoToken));
}

void EnhanceTab::cancelEnhanceHandler() {
    using components::Alert;
    rt::Weak<EnhanceTab> weak(this);
    Alert::show(common::lang(u"420122"), Alert::Flags{{Alert::OK(), Alert::CANCEL()}},
                [weak](events::core::CloseEvent& e) {
                    auto tab = weak.lock();
                    // Closing the alert without a button gives no detail, and that counts as
                    // "don't cancel", as does any answer other than OK.
                    if (!tab || e.detail.isNullish() || rt::toString(e.detail) != Alert::OK()) return;
                    const auto ship = tab->selectShip;
                    tab->clear();
                    mvc::control::MvcEventDispatcher::dispatchEvent(
                        common::Constants::MN_FLEET,
                        rt::make<events::fleet::enhance::EnhanceCancelEvent>(ship ? ship->role_ship_id : rt::String()));
                },
                true, 0, u"alert3");
}

// Opens the effects window only for a ship that has advanced effects; otherwise the player gets a
// message.
void EnhanceTab::upenhanceHandler() {
    if (!selectShip) return;
    const auto& state = selectShip->shipEnhance;
    if (state && state->advances && state->advances->length() > 0)
        EffectsWindow::show(selectShip);
    else
        net::ResultManager::getInstance()->addSingleData(rt::Value(common::lang(u"420118")));
}

void EnhanceTab::getShipDetailHandler(rt::MouseEvent&) {
    if (!selectShip) return;
    shipyard::ShipDetail::show(rt::Value(selectShip));
    auto detail = shipyard::ShipDetail::instance();
    // The detail window gets the same binding objects that startup and reset switch. They have to
    // be handed over before setParentBind, which is given no list of its own.
    for (const auto& b : {_setListBind, _selectChangeBind, _onCoolDownChangeShipBind}) detail->parentBindArray.push_back(b);
    detail->setParentBind(false);
}

}  // namespace game::module::fleet::enhance
