/*
 * Shows the selected ship's spirit and lets the player feed it, raise its level with an item, or
 * refresh its effects with some of them locked. The ship list, the selection, the role and the
 * refresh tokens come from the main model through bindings that run from startup to reset; a click
 * on a ship only changes the model, and selectChange then repaints. Button handlers check what
 * they can locally and dispatch events to the fleet module. The ticks in the effect cells are the
 * source for the lock list and the price, so getGold must run after the cells are filled and
 * before either is used.
 */
#include "game/module/fleet/spirit/SpiritTab.h"

#include <algorithm>
#include <limits>

#include "com/norrik/utils/MyString.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/effects/ASStyle.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/core/PageEvent.h"
#include "game/events/fleet/spirit/SpiritFeedShipEvent.h"
#include "game/events/fleet/spirit/SpiritGetDataEvent.h"
#include "game/events/fleet/spirit/SpiritRefreshShipEvent.h"
#include "game/events/fleet/spirit/SpiritUpgradeEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/fleet/spirit/DivinationPanel.h"
#include "game/module/fleet/spirit/SpiritItem.h"
#include "game/module/fleet/spirit/SpiritItem1.h"
#include "game/module/fleet/spirit/SpiritLockVO.h"
#include "game/module/gameUI/ShipInfoToolTip.h"
#include "game/module/gameUI/StartNumberScript.h"
#include "game/module/gameUI/bg/TitleBg.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/item/ItemList.h"
#include "game/module/shipyard/ShipDetail.h"
#include "game/module/shipyard/ShipItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Page1.h"
#include "game/utils/GameFormat.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Log.h"
#include "game/utils/PagesUtil.h"
#include "game/utils/SharedObjectManager.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/item/ItemSpiritVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipSpiritEffectVO.h"
#include "game/vo/shipyard/ShipSpiritInfoVO.h"
#include "rt/Array.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/MouseEvent.h"
#include "rt/Point.h"
#include "rt/Sprite.h"
#include "rt/Weakly.h"
#include "rt/tween/TweenMax.h"

namespace game::module::fleet::spirit {

using T = SpiritTab;
// These are the parts that the constructor does not make itself but uses after _config.build, such
// as titleText and coinImg. A member renamed here has to keep matching the name that the layout
// uses.
RT_DEFINE_CLASS(SpiritTab, "game.module.fleet.spirit.SpiritTab") {
    c.var(u"titleText", &T::titleText)
        .var(u"spiritValueText", &T::spiritValueText)
        .var(u"spiritLevelText", &T::spiritLevelText)
        .var(u"shipSpiritValueText", &T::shipSpiritValueText)
        .var(u"addValueText", &T::addValueText)
        .var(u"addValueLinkText", &T::addValueLinkText)
        .var(u"coinText", &T::coinText)
        .var(u"normalText", &T::normalText)
        .var(u"normalTitleText", &T::normalTitleText)
        .var(u"cancelBtn", &T::cancelBtn)
        .var(u"freshBtn", &T::freshBtn)
        .var(u"allFreshBtn", &T::allFreshBtn)
        .var(u"divinationBtn", &T::divinationBtn)
        .var(u"updateBtn", &T::updateBtn)
        .var(u"addBtn", &T::addBtn)
        .var(u"coinImg", &T::coinImg)
        .var(u"nameTitleBg", &T::nameTitleBg);
}

using common::lang;
using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;
using vo::common::ResourceResultVO;
using vo::item::ItemBasicVO;
using vo::item::ItemSpiritVO;
using vo::shipyard::ShipSimpleVO;
using vo::shipyard::ShipSpiritEffectVO;

namespace {

// The tints for the flashing spirit value: roleDataChange picks green for a gain and red for a
// loss.
constexpr std::uint32_t GREEN = 0x33CC00;
constexpr std::uint32_t RED = 0xFF1E00;

void tip(const char16_t* id) { net::ResultManager::getInstance()->addSingleData(rt::Value(lang(id)), u""); }

void shown(const rt::Ref<rt::DisplayObject>& d, bool v) { d->setVisible(v); }

void setText(const rt::Ref<display::GameTextField>& field, const rt::String& text) { field->setHtmlText(text); }

void send(const rt::Ref<mvc::control::MvcEvent>& e) {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_FLEET, e);
}

void checkGuide() { guide::GuideManager::getInstance()->checkData(); }

// List events may carry either the cell or the ship itself, so both forms are tried. The result is
// null when the data is neither, and callers test for that.
rt::Ref<ShipSimpleVO> shipOf(const rt::Value& cell) {
    auto item = cell.as<shipyard::ShipItem>();
    return item ? item->data().as<ShipSimpleVO>() : cell.as<ShipSimpleVO>();
}

// Checks the whole chain, so callers may pass a null ship or one without spirit_info; an empty
// effect list counts as having none.
bool hasEffects(const rt::Ref<ShipSimpleVO>& ship) {
    return ship && ship->spirit_info && ship->spirit_info->effects && ship->spirit_info->effects->length() > 0;
}

rt::String coloured(const rt::String& title, std::uint32_t rare) {
    return ItemBasicVO::getColor(title, ItemBasicVO::rareColorString(SpiritItem::colorIndex(rare)), false);
}

rt::String decimal(double v) { return rt::numberToString(v); }

// A typed amount: a run of decimal digits and nothing else (no sign, no spaces), held without
// wrapping; more than any 64-bit number saturates. None for anything else.
std::optional<std::uint64_t> wholeNumber(const rt::String& text) {
    const std::string s = text.toUtf8();
    if (s.empty()) return std::nullopt;
    std::uint64_t n = 0;
    for (char ch : s) {
        if (ch < '0' || ch > '9') return std::nullopt;
        const std::uint64_t digit = static_cast<std::uint64_t>(ch - '0');
        // The limit is tested before multiplying, so the sum cannot wrap. With n at
        // 1844674407370955161, a next digit of 5 still fits and gives exactly the maximum, while a
        // 6 saturates. Once saturated, n stays at the maximum through further digits, but the loop
        // goes on so that a later non-digit still gives none.
        if (n > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) n = std::numeric_limits<std::uint64_t>::max();
        else n = n * 10 + digit;
    }
    return n;
}

rt::String lockKey(const rt::Ref<ShipSimpleVO>& ship) { return ship ? ship->role_ship_id : rt::String(); }

}  // namespace

SpiritTab::SpiritTab() {
    setName(u"spiritTab");
    using gameUI::bg::TitleBg;
    using ui::Layout;
    // 1-2: the layout, the picture holder and the two titled frames.
    _config = Layout::of(common::Constants::UIC_FLEET(), u"spiritTab");
    shipImg = _config.place(rt::make<rt::Sprite>(), u"shipImg", *this, u"shipImg");
    const auto frame = [this](const char16_t* name, const char16_t* title) {
        const auto entry = _config.entry(name);
        auto bg = _config.place(rt::make<TitleBg>(lang(title)), name, *this, name);
        // A negative size from the layout is raised to 0 first; cast directly, -1 would become
        // 4294967295.
        bg->setBgSize(static_cast<std::uint32_t>(std::max(0, entry.integer(u"width"))),
                      static_cast<std::uint32_t>(std::max(0, entry.integer(u"height"))));
        return bg;
    };
    enhanceSoul = frame(u"enhanceSoul", u"1400351");
    if (enhanceSoul->bg && !_config.entry(u"enhanceSoul").key(u"alpha").isEmpty())
        enhanceSoul->bg->setAlpha(rt::toNumber(rt::Value(_config.entry(u"enhanceSoul").key(u"alpha"))));
    enhanceSoulFresh = frame(u"enhanceSoulFresh", u"1400352");
    // 3: the named parts.
    _config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::Text, Layout::Kind::StaticText, Layout::Kind::Button});
    // The ship's name is a part of its plate, where the layout puts it: a tap on it is the
    // plate's, and it keeps the mouse for the tip of a cut name.
    if (auto plate = rt::as<rt::DisplayObjectContainer>(nameTitleBg); plate && titleText) {
        // The position is read while the title still sits in the tab, then converted to the
        // plate's own coordinates, so the title does not move on screen when its parent changes.
        // If the conversion fails, it stays where it was.
        double x = titleText->x(), y = titleText->y();
        if (plate->parentToContent(x, y)) {
            plate->addChild(titleText);
            titleText->setX(x);
            titleText->setY(y);
        }
    }
    // 4: stars, lists and pager.
    star = _config.place(rt::make<gameUI::StartNumberScript>(), u"star", *this, u"star");
    // Three by two makes six ships to a page, which is what the index limits in guideFresh (5, 6,
    // 11 and 12) count on.
    _list = _config.place(rt::make<List>(3, 2, &shipyard::ShipItem::staticClassInfo(), 0, 0), u"list", *this, u"list");
    _spiritList = _config.place(rt::make<List>(8, 1, &SpiritItem::staticClassInfo(), 0, 0), u"spiritList", *this, u"spiritList");
    _warningList =
        _config.place(rt::make<List>(8, 1, &SpiritItem1::staticClassInfo(), 0, 0), u"warningList", *this, u"warningList");
    _page = _config.place(rt::make<ui::Page1>(u"page1", 0), u"page", *this, u"page");
    // 5-6: the bindings, made and stopped at once.
    _main = model::MainModelLocator::getInstance()->main;
    // This binding and the next are kept in members because shipDetailHandler hands them to the
    // ship detail and the destructor has to find the same two there.
    _setListBind = _bindings.setter(_main, u"ships", [this](const rt::Value& v) { setList(v.as<utils::HashMap>()); });
    _selectChangeBind =
        _bindings.setter(_main, u"selectShip", [this](const rt::Value& v) { selectChange(v.as<ShipSimpleVO>()); });
    _bindings.setter(_main, u"role", [this](const rt::Value& v) { roleDataChange(v.as<vo::main::RoleVO>()); });
    _coolDown = model::MainModelLocator::getInstance()->coolDown;
    _bindings.setter(_coolDown, u"spirit_refresh",
                     [this](const rt::Value& v) { coolDownChange(v.as<vo::main::CoolDownSimpleVO>()); });
    // Nothing is to be followed until the tab opens: startup binds the whole set again and reset
    // unbinds it.
    _bindings.unbind();
    // 7: tips, the feed link, the item cell and the icons.
    utils::ToolTipUtil::getInstance(coinImg)->setToolTip(lang(u"200368"));
    setText(addValueLinkText, com::norrik::utils::MyString::getEventHtmlString(lang(u"1400354"), u"#"));
    _item = _config.place(rt::make<item::ItemList>(), u"itemList", *this, u"item");
    const auto icon = [this](const char16_t* type, const char16_t* entry, const char16_t* name) {
        auto loader = _config.place(rt::make<components::GameLoader>(utils::ImgUrlUtil::getIcon(type), 0, 0, true, false), entry,
                                    *this, name);
        utils::ToolTipUtil::getInstance(loader)->setToolTip(ResourceResultVO::getIconTip(type));
        return loader;
    };
    spiritIcon = icon(ResourceResultVO::SPIRIT, u"spiritIcon", u"spiritIcon");
    normalIcon = icon(ResourceResultVO::SPIRIT, u"normalIcon", u"normalIcon");
    // Takes the same layout entry as normalIcon, so the two icons lie on one spot. Whoever shows
    // one has to hide the other, as getNormailString does.
    goldIcon = icon(ResourceResultVO::GOLD, u"normalIcon", u"goldIcon");
    shown(goldIcon, false);
    shown(allFreshBtn, false);
    // 8.
    setWarningData();
    // Comes last because it touches the star, the texts, the picture holder and the warning rows,
    // which must exist by now. It leaves the rows that setWarningData supplied hidden until a ship
    // is painted.
    clear();
}

SpiritTab::~SpiritTab() {
    // An open ship detail gives back no binding of a tab that is gone.
    if (auto detail = shipyard::ShipDetail::existing()) {
        auto& held = detail->parentBindArray;
        // The array is held by reference, so the bindings are erased from the detail's own list,
        // including repeats left by opening the detail more than once.
        for (const auto& b : {_setListBind, _selectChangeBind}) std::erase(held, b);
    }
}

// ---- lifecycle ----

void SpiritTab::startup() {
    GameSprite::startup();
    _bindings.bind();
    // Dropping earlier listeners first keeps a second startup without a reset between from
    // registering the handlers twice, which would send a feed request twice for one click.
    _listeners.clear();
    _listeners.on(*_page, events::core::PageEvent::FLIP, this, &T::pageChange);
    _listeners.on(*_list, ListEvent::ITEM_SELECTED, this, &T::shipItemSelectedHandler);
    _listeners.on(*_list, ListEvent::ITEM_ROLL_OVER, this, &T::shipItemMouseOverHandler);
    _listeners.on(*_list, ListEvent::ITEM_ROLL_OUT, this, &T::shipItemMouseOutHandler);
    if (auto bg = rt::as<rt::EventDispatcher>(nameTitleBg)) _listeners.on(*bg, rt::MouseEvent::CLICK, this, &T::shipDetailHandler);
    _listeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &T::cancelClickHandler);
    send(rt::make<events::fleet::spirit::SpiritGetDataEvent>());
    initData();
    _listeners.on(*divinationBtn, rt::MouseEvent::CLICK, this, &T::divinationBtnClickHandler);
    _listeners.on(*addBtn, rt::MouseEvent::CLICK, this, &T::addBtnClickHandler);
    _listeners.on(*addValueLinkText, rt::MouseEvent::CLICK, this, &T::addBtnClickHandler);
    _listeners.on(*freshBtn, rt::MouseEvent::CLICK, this, &T::freshBtnClickHandler);
    _listeners.on(*updateBtn, rt::MouseEvent::CLICK, this, &T::updateBtnClickHandler);
    _listeners.on(*allFreshBtn, rt::MouseEvent::CLICK, this, &T::allFreshBtnClickHandler);
}

// Undoes startup: bindings and listeners stop, the ship list and pager are emptied, and a running
// flash is ended. The parts themselves stay, so the tab can be started again.
void SpiritTab::reset() {
    GameSprite::reset();
    _list->setData(nullptr);
    _page->clear();
    _gold_refresh = false;
    _bindings.unbind();
    _stepTweenMx.kill();  // the spirit value's flashing
    _stepTweenMx = nullptr;
    _listeners.clear();
}

// Writes the role's spirit straight into the text, with no flash. That text doubles as the
// previous value for roleDataChange, so it must stay a plain number without separators or units.
void SpiritTab::initData() {
    const auto& role = _main->role();
    if (!role) return;
    spiritValueText->setHtmlText(decimal(role->spirit));
    spiritValueText->setToolTip(ResourceResultVO::getValueTip(ResourceResultVO::SPIRIT, role->spirit));
}

// The selection lives in the main model and no copy is kept here, so handlers ask again whenever
// they need it and must expect null.
rt::Ref<ShipSimpleVO> SpiritTab::selectedShip() const { return _main->selectShip(); }

// ---- the fleet window's members ----

void SpiritTab::gold_refresh_vip(std::uint32_t value) {
    // Stored without repainting; the gold offer takes the new limit into account the next time
    // getNormailString runs.
    _gold_refresh_vip = value;
}

// Keeps the map it is given rather than a copy, and refreshSpiritData later changes that map in
// place. The upgrade item and button depend on it, so they are redone at once.
void SpiritTab::setSpiritData(const rt::Ref<utils::HashMap>& value) {
    _spiritData = value;
    setCurrentUpdateSpritItem();
}

void SpiritTab::setLockGolds(const rt::Ref<rt::Array>& arr) {
    // An empty or null list leaves the prices already held in use. Otherwise a fresh table is
    // built, so no row of the old one survives.
    if (!arr || arr->length() == 0) return;
    _lockGoldHashData = rt::make<utils::HashMap>();
    for (std::size_t i = 0; i < arr->length(); ++i) {
        if (auto row = SpiritLockVO::getInstanceByObject(arr->get(i))) _lockGoldHashData->add(rt::Value(row));
        else utils::Log::print(this, u"a refresh price that is not an object is left out");
    }
    refreshLocks();
}

// Locks are stored per user and per ship, under the ship selected at the time of the call, so call
// this before the selection moves on. A null array is stored as an empty one, which clears the
// ship's locks. The slice keeps later changes to the caller's array out of the store.
void SpiritTab::setLockArray(const rt::Ref<rt::Array>& arr) {
    const auto ship = selectedShip();
    if (!ship) return;
    try {
        utils::SharedObjectManager::write(common::Common::sharedObjectKey(), common::Common::uid(), LOCK_MODULE, lockKey(ship),
                                          arr ? rt::Value(arr->slice()) : rt::Value(rt::make<rt::Array>()));
    } catch (const std::exception&) {
        utils::Log::print(this, u"the locks could not be stored");
    }
}

// Answers from the stored locks of the selected ship, not from the ticks on screen. A failed read,
// an absent entry or an empty list means not locked.
bool SpiritTab::isInLockArray(const rt::String& id) const {
    rt::Value stored;
    try {
        stored = utils::SharedObjectManager::read(common::Common::sharedObjectKey(), common::Common::uid(), LOCK_MODULE,
                                                  lockKey(selectedShip()), LOCK_CACHE_TIME);
    } catch (const std::exception&) {
        return false;
    }
    const auto locks = stored.as<rt::Array>();
    if (!locks || locks->length() == 0) return false;
    bool found = false;
    for (std::size_t i = 0; i < locks->length(); ++i) {
        const rt::Value v = locks->get(i);
        if (!v.isString()) return false;  // not a list of texts: an old or damaged store, no locks
        // The loop does not stop at a match, because one entry that is not text voids the whole
        // list: for a text "7" followed by the number 12, asking for "7" gives false.
        if (rt::toString(v) == id) found = true;
    }
    return found;
}

// Takes one piece of an item off the local stock: an amount of 3 becomes 2, and an amount of 1
// removes the row. It returns right after the first match, so the shifted indexes after a removal
// do no harm. The upgrade button is not redone here; setCurrentUpdateSpritItem does that.
void SpiritTab::refreshSpiritData(const rt::String& id) {
    if (!_spiritData) return;
    for (int i = 0; i < _spiritData->length(); ++i) {
        auto item = _spiritData->getValueByIndex(i).as<ItemSpiritVO>();
        if (!item || item->role_item_id != id) continue;
        if (item->amount > 1) --item->amount;
        else _spiritData->removeByIndex(i);
        return;
    }
}

void SpiritTab::initFreshBtnTip() {
    refreshLocks();
}

// The first getGold call is made for its side effects, not its price: it rebuilds _lockArray, the
// lock icons and the check boxes even when no ship is selected, a case in which getNormailString
// does not call it.
void SpiritTab::refreshLocks() {
    getGold(true);
    getNormailString();
}

void SpiritTab::guideDivination() {
    guideAt(divinationBtn, 0, 0, u"040284");
}

// Zero for both dx and dy means the middle of the top edge of d, 4 to the left: at x 100 with
// width 60 the pointer goes to 126. Any other pair is taken as a point in the tab's own
// coordinates. Either way the point is made global before the guide gets it.
void SpiritTab::guideAt(const rt::Ref<rt::DisplayObject>& d, double dx, double dy, const rt::String& text) {
    if (!d) return;
    const double x = dx == 0 && dy == 0 ? d->x() + d->width() / 2 - 4 : dx;
    const double y = dx == 0 && dy == 0 ? d->y() : dy;
    guide::GuideManager::getInstance()->guideOperate(rt::make<rt::Point>(localToGlobal(rt::Point(x, y))), text, 3, 2);
}

// Finds the next thing to point at on the way to a refresh. The target is the first ship in the
// full list with effects. A selected ship that has effects and is on the shown page leads to the
// refresh button; failing that the target's cell is pointed at, and if it is on another page, the
// pager.
void SpiritTab::guideFresh() {
    const auto ships = _main->ships();
    rt::Ref<ShipSimpleVO> target;
    for (int i = 0; ships && i < ships->length() && !target; ++i)
        if (auto s = ships->getValueByIndex(i).as<ShipSimpleVO>(); hasEffects(s)) target = s;
    if (!target) {
        if (checkHasSpirit()) guideAt(updateBtn, 0, 0, u"520009");
        // No ship with an effect and no item to raise one: nothing to point at.
        return;
    }
    const auto selected = selectedShip();
    rt::Ref<shipyard::ShipItem> selectedCell, targetCell;
    for (std::int32_t i = 0; i < _list->numChildren(); ++i) {
        auto cell = rt::as<shipyard::ShipItem>(_list->getChildAt(i));
        auto s = cell ? cell->data().as<ShipSimpleVO>() : nullptr;
        if (!s) continue;
        if (selected && s->role_ship_id == selected->role_ship_id) selectedCell = cell;
        if (s->role_ship_id == target->role_ship_id) targetCell = cell;
    }
    if (selectedCell && hasEffects(selected)) return guideAt(freshBtn, 0, 0, u"040282");
    if (targetCell) {
        if (selected && selected->role_ship_id == target->role_ship_id) return guideAt(freshBtn, 0, 0, u"040282");
        return guideAt(_list, _list->x() + targetCell->x() + 30, _list->y() + targetCell->y() - 5, u"040267");
    }
    int index = -1;
    for (int i = 0; ships && i < ships->length(); ++i)
        if (auto s = ships->getValueByIndex(i).as<ShipSimpleVO>(); s && s->role_ship_id == target->role_ship_id) index = i;
    if (_page->pageNum() <= 1 || index < 0) return;
    const std::int32_t page = _page->currentPage();
    // With six ships to a page, index 7 seen from page 1 is past 5 and points near the pager's
    // right end. The check below is the way back: index 8 seen from page 3 is under 12 and points
    // near its left end.
    if ((page == 1 && index > 5) || (page == 2 && index > 11))
        return guideAt(_page, _page->x() + _page->width() - 30, _page->y(), u"040202");
    if ((page == 2 && index < 6) || (page == 3 && index < 12))
        guideAt(_page, _page->x() + 21, _page->y(), u"040202");
}

// ---- the ship list ----

void SpiritTab::setList(const rt::Ref<utils::HashMap>& value) {
    // Repaints for a new set of ships. The old ship's details go first, so that an empty or null
    // set leaves none of them on screen.
    clear();
    _page->clear();
    _shipData = value;
    if (!_shipData || _shipData->length() == 0) {
        _list->setData(nullptr);
        return;
    }
    _page->setPageNum(static_cast<std::uint32_t>(_shipData->length()), static_cast<std::uint32_t>(shipEachNum));
    // The pager was just cleared, so its page number is held to at least 1 before it is used to
    // cut out the ships to show.
    _list->setData(utils::PagesUtil::getCurrentPageData(_shipData, shipEachNum, std::max(1, _page->currentPage())));
    const auto selected = selectedShip();
    // The selection is kept when its id is still in the new set; otherwise the first ship is
    // selected. In both cases selectChange is called directly, so the painting does not depend on
    // the model reporting a change. Running it twice is harmless, since it starts from clear.
    if (selected && !_shipData->getValueByKey(rt::Value(selected->role_ship_id)).isNullish()) {
        selectChange(selected);
    } else {
        auto first = _shipData->getValueByIndex(0).as<ShipSimpleVO>();
        _main->selectShip(first);
        selectChange(first);
    }
    checkGuide();
}

void SpiritTab::showPage(std::int32_t page) {
    _page->setCurrentPage(page);
    _list->setData(utils::PagesUtil::getCurrentPageData(_shipData, shipEachNum, page));
}

void SpiritTab::pageChange(events::core::PageEvent& e) {
    if (!_shipData) return;
    showPage(e.currentPage);
    _list->setSelectedIndex(0);
    checkGuide();
}

// Changes the model and nothing else; the selectShip binding brings the choice back to
// selectChange, the same path as a selection made elsewhere.
void SpiritTab::shipItemSelectedHandler(ListEvent& e) {
    if (auto ship = shipOf(e.data)) _main->selectShip(ship);
}

void SpiritTab::shipItemMouseOverHandler(ListEvent& e) {
    if (auto ship = shipOf(e.data)) gameUI::ShipInfoToolTip::getInstance()->setData(ship);
}

void SpiritTab::shipItemMouseOutHandler(ListEvent&) {
    if (auto t = gameUI::ShipInfoToolTip::existing()) t->removeEvent();
}

// ---- the selected ship ----

void SpiritTab::clear() {
    star->setData(0, true);
    for (const auto& t : {titleText, shipSpiritValueText, spiritLevelText}) setText(t, u"");
    shipImg->removeChildren();
    // Zero is an amount that addBtnClickHandler ignores, so a number typed for one ship cannot be
    // fed to the next by a stray click.
    addValueText->setText(u"0");
    clearWarningData();
}

// Paints one ship, or just the cleared state for null. The order matters: the effect cells are
// filled, stored locks are ticked on them, and only then are lock state and price worked out from
// the ticks.
void SpiritTab::selectChange(const rt::Ref<ShipSimpleVO>& value) {
    clear();
    utils::ToolTipUtil::clear(freshBtn);
    if (!value) return;
    shipImg->addChild(rt::make<components::GameLoader>(utils::ImgUrlUtil::getShipImg(value->name), 200, 200, true, false));
    if (!_config.entry(u"shipImg").key(u"alpha").isEmpty())
        shipImg->setAlpha(rt::toNumber(rt::Value(_config.entry(u"shipImg").key(u"alpha"))));
    star->setData(value->rare, true);
    setText(titleText, value->title);
    if (const auto& info = value->spirit_info) {
        setText(shipSpiritValueText, decimal(info->spirit) + u"/" + decimal(info->upgrade_spirit));
        setText(spiritLevelText, decimal(info->spirit_level));
        _spiritList->setData(info->effects);
        getNormailString();
        setText(coinText, utils::GameFormat::getMyriadNumber2(info->refresh_effect_coins));
        coinText->setToolTip(lang(u"040111") + decimal(info->refresh_effect_coins));
    } else {
        setText(shipSpiritValueText, u"0");
        setText(spiritLevelText, u"0");
        // No effects to show: the previous ship's go.
        _spiritList->setData(nullptr);
        setText(coinText, u"");
        coinText->setToolTip(u"");
    }
    // Marks the selected ship in the list by comparing ids, not objects, and takes the mark off
    // the other cells. If the ship is on another page, no cell is marked.
    for (std::int32_t i = 0; i < _list->numChildren(); ++i) {
        auto cell = rt::as<shipyard::ShipItem>(_list->getChildAt(i));
        auto s = cell ? cell->data().as<ShipSimpleVO>() : nullptr;
        if (cell && cell->bg2) cell->bg2->setVisible(s && s->role_ship_id == value->role_ship_id);
    }
    // Puts the stored locks back as ticks on the newly filled cells.
    for (const auto& cell : spiritCells())
        if (auto effect = cell->data().as<ShipSpiritEffectVO>(); effect && isInLockArray(effect->id)) cell->checkSelected(true);
    // Has to follow the ticking, because the price depends on how many cells are ticked: with two
    // stored locks restored it is looked up for 2, whereas the earlier getNormailString call could
    // not yet count them.
    refreshLocks();
    showWarningData();
    setCurrentUpdateSpritItem();
    checkGuide();
}

// Gathered anew on each call, so no cell from an earlier fill is held. Children of another type
// are left out, which lets getGold use the size as the number of effect cells.
std::vector<rt::Ref<SpiritItem>> SpiritTab::spiritCells() const {
    std::vector<rt::Ref<SpiritItem>> cells;
    for (std::int32_t i = 0; i < _spiritList->numChildren(); ++i)
        if (auto cell = rt::as<SpiritItem>(_spiritList->getChildAt(i))) cells.push_back(cell);
    return cells;
}

// ---- spirit points ----

void SpiritTab::roleDataChange(const rt::Ref<vo::main::RoleVO>& role) {
    if (!role) return;
    // The number on screen serves as the old value, so this comparison must come before initData
    // overwrites it. With 500 shown, a new value of 650 flashes green, 300 flashes red and 500
    // does nothing. Text that is not a whole number, such as a field not yet filled, gives no
    // flash.
    if (const auto shown = wholeNumber(spiritValueText->text())) {
        if (role->spirit > *shown) doSteps(GREEN);
        else if (role->spirit < *shown) doSteps(RED);
    }
    initData();
}

void SpiritTab::doSteps(std::uint32_t colour) {
    _stepTweenMx.resume();  // the last flashing, if one ran
    using rt::tween::props;
    // Five repeats after the first run make six passes of 0.6 seconds, 3.6 in all. As yoyo turns
    // the direction each time, an even number of passes ends on the untinted text.
    _stepTweenMx = rt::tween::TweenMax::fromTo(
        spiritValueText, 0.6, {{u"colorTransform", rt::Value(props({{u"tint", 0xFFFFFF}, {u"tintAmount", 0}}))}},
        {{u"colorTransform", rt::Value(props({{u"tint", colour}, {u"tintAmount", 0.6}}))}, {u"yoyo", true}, {u"repeat", 5}});
}

// ---- feeding and upgrading ----

void SpiritTab::addBtnClickHandler(rt::MouseEvent&) {
    const auto ship = selectedShip();
    if (!ship || !addValueText) return;
    const auto amount = wholeNumber(addValueText->text());
    if (!amount || *amount == 0) return;
    const auto& role = _main->role();
    // Oversized amounts, including one that wholeNumber saturated, stop here, ahead of the cast to
    // 32 bits, which would turn 4294967297 into 1. A missing role is treated like too little
    // spirit.
    if (!role || *amount > role->spirit) return tip(u"1400383");
    send(rt::make<events::fleet::spirit::SpiritFeedShipEvent>(ship->role_ship_id, static_cast<std::uint32_t>(*amount)));
}

bool SpiritTab::checkHasSpirit() const { return getCurrentSpirit() != nullptr; }

// Searches the items held for the one exactly a level above the ship: a ship at spirit level 3
// needs an item of level 4, and a level 5 item does not match. Null means there is no upgrade now,
// which is how checkHasSpirit uses it.
rt::Ref<ItemSpiritVO> SpiritTab::getCurrentSpirit() const {
    const auto ship = selectedShip();
    if (!_spiritData || _spiritData->length() == 0 || !ship || !ship->spirit_info) return nullptr;
    for (int i = 0; i < _spiritData->length(); ++i)
        if (auto item = _spiritData->getValueByIndex(i).as<ItemSpiritVO>();
            item && item->spirit_level == ship->spirit_info->spirit_level + 1)
            return item;
    return nullptr;
}

// Applies the same next-level rule to the static table, whether or not the player holds the item.
// It supplies the picture that setCurrentUpdateSpritItem greys out when nothing suitable is held.
rt::Ref<ItemSpiritVO> SpiritTab::getSpirit() const {
    const auto ship = selectedShip();
    if (!ship || !ship->spirit_info) return nullptr;
    rt::Ref<utils::HashMap> table;
    try {
        table = common::StaticData::getInstance()->spiritsStaticData();
    } catch (const std::exception&) {
        return nullptr;  // the static tables are not read yet
    }
    for (int i = 0; table && i < table->length(); ++i)
        if (auto item = table->getValueByIndex(i).as<ItemSpiritVO>(); item && item->spirit_level == ship->spirit_info->spirit_level + 1)
            return item;
    return nullptr;
}

// Keeps the item cell, the upgrade button and its tip in step. With a fitting item held, the item
// is shown in colour and the button works; without one, the static item is shown grey and the
// disabled button's tip gives the reason. Run it after a change of stock or of ship.
void SpiritTab::setCurrentUpdateSpritItem() {
    _item->setData(rt::null);
    _item->setFilterList({});
    auto button = rt::as<components::Button>(updateBtn);
    if (checkHasSpirit()) {
        _item->setData(rt::Value(getCurrentSpirit()));
        if (button) button->setEnabled(true);  // a plain part has no enabled state
        utils::ToolTipUtil::clear(updateBtn);
        checkGuide();
    } else {
        _item->setData(rt::Value(getSpirit()));
        _item->setFilterList({rt::Ref<rt::BitmapFilter>(effects::ASStyle::GRAY_FILTER())});
        if (button) button->setEnabled(false);
        utils::ToolTipUtil::getInstance(updateBtn)->setToolTip(lang(u"1400397"));
    }
}

void SpiritTab::updateBtnClickHandler(rt::MouseEvent&) {
    if (!checkHasSpirit()) return tip(u"1400387");
    const auto item = getCurrentSpirit();
    const auto ship = selectedShip();
    if (!item || !ship) return;
    using components::Alert;
    // Nothing is sent yet; the request waits for confirmFun. The callback is bound weakly because
    // the alert may still be open when the tab is gone.
    Alert::show(utils::StringUtil::substitute(lang(u"1400389"), coloured(ship->title, ship->rare),
                                              coloured(item->title, static_cast<std::uint32_t>(std::max(0, item->rare)))),
                Alert::Flags{{Alert::OK(), Alert::CANCEL()}}, rt::weakly(this, &T::confirmFun), true, 0, u"alert3", u"");
}

void SpiritTab::confirmFun(events::core::CloseEvent& e) {
    // A close without a detail, or with one other than OK, counts as a refusal.
    if (e.detail.isNullish() || rt::toString(e.detail) != components::Alert::OK()) return;
    // Both are looked up again, because ship or stock may have changed while the alert was open;
    // if either is missing now, no request goes out.
    const auto ship = selectedShip();
    const auto item = getCurrentSpirit();
    if (ship && item) send(rt::make<events::fleet::spirit::SpiritUpgradeEvent>(ship->role_ship_id, item->role_item_id));
}

// ---- warning rows ----

void SpiritTab::setWarningData() {
    // Supplies eight blank effects, one for each place in the warning list. The rows are made once
    // and afterwards only shown or hidden.
    auto rows = rt::make<utils::HashMap>();
    for (int i = 0; i < 8; ++i) rows->add(rt::Value(rt::make<ShipSpiritEffectVO>()));
    _warningList->setData(rows);
}

// Shows the warning rows for places without an effect: with 3 effects, those whose index is 3 or
// more. It never hides a row, so clearWarningData must have run first, as it does through clear in
// selectChange.
void SpiritTab::showWarningData() {
    const auto ship = selectedShip();
    if (!ship || !ship->spirit_info) return;
    const auto& effects = ship->spirit_info->effects;
    const std::int32_t n = effects ? effects->length() : 0;
    for (std::int32_t i = 0; i < _warningList->numChildren(); ++i)
        if (auto cell = rt::as<SpiritItem1>(_warningList->getChildAt(i)); cell && cell->index >= n) cell->setVisible(true);
}

void SpiritTab::clearWarningData() {
    for (std::int32_t i = 0; i < _warningList->numChildren(); ++i) _warningList->getChildAt(i)->setVisible(false);
}

// ---- other buttons ----

void SpiritTab::shipDetailHandler(rt::MouseEvent&) {
    const auto ship = selectedShip();
    // The detail opens only for a ship that is still in the current list, since the selection may
    // outlast the list it came from.
    if (!ship || !_shipData || _shipData->getValueByKey(rt::Value(ship->role_ship_id)).isNullish()) return;
    shipyard::ShipDetail::show(rt::Value(ship));
    auto detail = shipyard::ShipDetail::instance();
    // Hands over the list and selection bindings; both are in the array before setParentBind is
    // called. The destructor takes the same two out again.
    for (const auto& b : {_setListBind, _selectChangeBind}) detail->parentBindArray.push_back(b);
    detail->setParentBind(false);
}

void SpiritTab::divinationBtnClickHandler(rt::MouseEvent&) { DivinationPanel::show(); }

void SpiritTab::cancelClickHandler(rt::MouseEvent&) {
    common::Common::ui()->closeAllWindow();
}

// ---- refresh ----

bool SpiritTab::hasToken() const {
    // A token replaces the price: while one is left, freshBtnClickHandler skips the spirit check
    // and getNormailString makes no gold offer.
    const auto& cd = _coolDown->spirit_refresh();
    return cd && cd->tokens > 0;
}

// Returns the refresh price for the number of ticked cells, in spirit when flag is true and in
// gold when it is false. It also rebuilds _lockArray and redraws lock icons and check boxes from
// the ticks, so callers use it to bring the lock state up to date. A price of 0 can also mean that
// the table or its row is absent.
std::int32_t SpiritTab::getGold(bool flag) {
    _lockArray = rt::make<rt::Array>();
    const auto cells = spiritCells();
    std::size_t n = 0;
    for (const auto& cell : cells) {
        const bool locked = cell->selected();
        shown(cell->lockIcon, locked);
        if (!locked) continue;
        if (auto effect = cell->data().as<ShipSpiritEffectVO>()) _lockArray->push(rt::Value(effect->id));
        ++n;
    }
    // Keeps one effect unlocked: with 4 cells and 3 ticked, the check box of the fourth is hidden
    // so it cannot be ticked too. A lone effect never gets a check box, since 0 + 1 already equals
    // 1. Unticking a cell brings the box back on the next call.
    for (const auto& cell : cells) cell->checkBox->setVisible(!(n + 1 == cells.size() && !cell->selected()));
    if (!_lockGoldHashData || _lockGoldHashData->length() == 0) return 0;
    // Rows are found by the number of locks, not by position, and the key is an unsigned 32-bit
    // number to fit.
    const auto row = _lockGoldHashData->getValueByKey(rt::Value(static_cast<std::uint32_t>(n))).as<SpiritLockVO>();
    if (!row) return 0;
    // Capped before the cast, so a price of 3000000000 becomes 2147483647 instead of a negative
    // number that would pass as affordable.
    return static_cast<std::int32_t>(std::min<std::uint32_t>(flag ? row->require_spirit : row->require_gold,
                                                             std::numeric_limits<std::int32_t>::max()));
}

// Chooses between three views of the refresh cost: spirit price, gold price or tokens left. The
// spirit view is set first, and the later blocks overwrite it when their conditions hold, so their
// order decides which one wins.
void SpiritTab::getNormailString() {
    const auto& role = _main->role();
    const double distance = std::max(0, _config.entry(u"normalIcon").integer(u"distance"));
    // Sets the number 5 past the end of its title, plus room for an icon: a title at x 10 with
    // width 80 and a distance of 20 puts it at 115. The title text must be set beforehand, because
    // its width is measured here.
    const auto placeNumber = [this](double extra) {
        if (normalText && normalTitleText) normalText->setX(normalTitleText->x() + normalTitleText->width() + 5 + extra);
    };
    if (selectedShip()) {
        const std::int32_t price = getGold(true);
        setText(normalTitleText, lang(u"1400378"));
        setText(normalText, decimal(price));
        normalText->setToolTip(ResourceResultVO::getValueTip(ResourceResultVO::SPIRIT, price));
        placeNumber(distance);
        shown(normalIcon, true);
        shown(freshBtn, true);
        shown(allFreshBtn, false);
        shown(goldIcon, false);
        const std::int32_t gold = getGold(false);
        // Gold is offered when spirit falls short, the vip level suffices, a gold price exists and
        // no token is left. With a price of 50, a spirit of 30 and a gold price of 10, a role at
        // exactly the vip limit sees 10 in gold, and allFreshBtn takes the place of freshBtn.
        if (role && role->spirit < static_cast<std::uint32_t>(price) && role->vip >= _gold_refresh_vip && gold > 0 && !hasToken()) {
            shown(normalIcon, false);
            setText(normalTitleText, lang(u"1400399"));
            setText(normalText, decimal(gold));
            normalText->setToolTip(ResourceResultVO::getValueTip(ResourceResultVO::GOLD, gold));
            placeNumber(distance);
            shown(goldIcon, true);
            shown(allFreshBtn, true);
            shown(freshBtn, false);
        }
    }
    // Tokens take over the number and title, and the number moves up close since no icon is shown.
    // The gold block was skipped in this case, so with a ship selected freshBtn is the visible
    // button.
    if (const auto& cd = _coolDown->spirit_refresh(); cd && cd->tokens > 0) {
        setText(normalText, decimal(cd->tokens));
        normalText->setToolTip(u"");
        setText(normalTitleText, lang(u"1400401"));
        placeNumber(0);
        shown(normalIcon, false);
    }
}

void SpiritTab::coolDownChange(const rt::Ref<vo::main::CoolDownSimpleVO>& value) {
    if (value && value->tokens > 0) getNormailString();
}

void SpiritTab::freshBtnClickHandler(rt::MouseEvent&) {
    // Besides giving the price, this brings _lockArray up to date with the ticks, and that is the
    // list sendRefresh sends.
    const std::int32_t price = getGold(true);
    const auto& role = _main->role();
    // Compared as 64-bit signed values, so the signed price and the role's spirit are not mixed up
    // by conversion. A missing role counts as having 0. Falling short opens the divination panel
    // right after the message.
    if (!hasToken() && price > static_cast<std::int64_t>(role ? role->spirit : 0)) {
        tip(u"1400383");
        return DivinationPanel::show();
    }
    if (hasEffects(selectedShip())) {
        _gold_refresh = false;
        confirmRefreshFunction();
    } else {
        tip(u"1400375");
    }
}

void SpiritTab::allFreshBtnClickHandler(rt::MouseEvent&) {
    const std::int32_t gold = getGold(false);
    const auto ship = selectedShip();
    if (!ship || !ship->spirit_info) return;
    if (!hasEffects(ship)) return tip(u"1400375");
    const auto title = coloured(ship->title, ship->rare);
    // Remembered in a member because the request is sent later, after the pay panel and perhaps an
    // alert; sendRefresh reads it then. The plain refresh button sets it back to false.
    _gold_refresh = true;
    if (gold < 1) return;
    using gameUI::setting::AutoBuySettingManager;
    rt::Weak<SpiritTab> weak(this);
    PayPanel::showPayPanel(
        utils::StringUtil::substitute(lang(u"1400419"), title), gold,
        [weak] {
            // The panel may outlast the tab, so the callback holds it weakly and does nothing once
            // it is gone.
            if (auto tab = weak.lock()) tab->confirmRefreshFunction();
        },
        AutoBuySettingManager::SPIRIT_REFRESH, AutoBuySettingManager::FUNCTION, 1);
}

void SpiritTab::confirmRefreshFunction() {
    if (!_lockArray || _lockArray->length() == 0) _lockArray = rt::make<rt::Array>();
    for (const auto& cell : spiritCells()) {
        auto effect = cell->data().as<ShipSpiritEffectVO>();
        // Only an unlocked effect with a rare of 5 or more needs a question, since the refresh may
        // replace it. One of rare 5 that is ticked passes silently. The first hit opens the alert
        // and returns, so several such effects still ask once.
        if (!effect || effect->rare <= 4 || cell->selected()) continue;
        using components::Alert;
        Alert::show(lang(u"1400417"), Alert::Flags{{lang(u"1400418"), Alert::CANCEL()}}, rt::weakly(this, &T::closeHandler), true,
                    0, u"alert3", u"");
        return;
    }
    sendRefresh();
}

void SpiritTab::closeHandler(events::core::CloseEvent& e) {
    // The alert reports the label of the button pressed, so this must compare with the same text
    // that confirmRefreshFunction gave it. Cancel or a close without detail sends nothing.
    if (!e.detail.isNullish() && rt::toString(e.detail) == lang(u"1400418")) sendRefresh();
}

// The last step of both the spirit and the gold refresh. The event gets its own copy of the locked
// ids, and the ship is the one selected at this moment; without a ship nothing is sent.
void SpiritTab::sendRefresh() {
    const auto ship = selectedShip();
    if (!ship) return;
    send(rt::make<events::fleet::spirit::SpiritRefreshShipEvent>(_lockArray ? _lockArray->slice() : rt::make<rt::Array>(),
                                                                 ship->role_ship_id, _gold_refresh));
}

}  // namespace game::module::fleet::spirit
