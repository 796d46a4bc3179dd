/*
 * Shows the drawn blessings and the priests held by the shared BlessManageVO, and turns button
 * clicks into events for the church module. Data comes back through the model: its flags call the
 * bound setters, which hand the model's maps to the two lists. A pick-up first compares the rows
 * still on screen with what is left, sends copies of the missing ones flying, and then replaces
 * the blessings and bumps the flag that redraws them. Bindings and listeners come in two groups,
 * one for the tab's life and one from startup to reset.
 */
#include "game/module/church/BlessTab.h"

#include <algorithm>
#include <cmath>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IConfig.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/events/church/GetBlessUiEvent.h"
#include "game/events/church/OneKeyDonateBlessEvent.h"
#include "game/events/church/PickUpAllBlessEvent.h"
#include "game/events/church/SellAllBlessEvent.h"
#include "game/model/ChurchModelLocator.h"
#include "game/module/achievement/AchievementOpener.h"
#include "game/module/church/BlessListItem.h"
#include "game/module/church/PriestListItem.h"
#include "game/module/gameUI/BlessChangeTipPanel.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/guide/GuideManager.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/SharedObjectManager.h"
#include "game/vo/church/BlessBasicVO.h"
#include "game/vo/church/BlessItemVO.h"
#include "game/vo/church/BlessManageVO.h"
#include "game/vo/church/BlessVO.h"
#include "game/vo/church/PriestsVO.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/MouseEvent.h"
#include "rt/Object.h"
#include "rt/Point.h"
#include "rt/Singletons.h"
#include "rt/kit/ObjectPool.h"
#include "rt/tween/Ease.h"
#include "rt/tween/TweenMax.h"

namespace game::module::church {

using T = BlessTab;
RT_DEFINE_CLASS(BlessTab, "game.module.church.BlessTab") {
    c.var(u"allBlessBtn", &T::allBlessBtn)
        .var(u"goldBlessBtn", &T::goldBlessBtn)
        .var(u"oneBlessBtn", &T::oneBlessBtn)
        .var(u"onePickBtn", &T::onePickBtn)
        .var(u"oneSellBtn", &T::oneSellBtn)
        .var(u"backBtn", &T::backBtn);
}

using common::Constants;
using common::lang;
using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;
using vo::church::BlessBasicVO;
using vo::church::BlessItemVO;
using vo::church::BlessManageVO;
using vo::item::ItemBasicVO;

namespace {

const rt::Ref<BlessManageVO>& bless() { return model::ChurchModelLocator::getInstance()->bless; }

void dispatch(const rt::Ref<rt::Event>& e) { mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MN_CHURCH, e); }

// Finds the static record of a blessing kind through a throwaway BlessVO that carries just the id.
// The result can be null, so callers test it before reading type, title or price.
rt::Ref<BlessBasicVO> kindOf(std::uint32_t item_id) {
    auto probe = rt::make<vo::church::BlessVO>();
    probe->item_id = item_id;
    return probe->basic();
}

// The point a picked-up row flies to, in the tab.
constexpr double kFlyX = 180, kFlyY = 0;

struct BlessTabState : rt::Object {
    bool isSikpChurchMc = false;
};

}  // namespace

// The reference points into the registry's current state object, so fetch it anew for each use
// instead of keeping it across a registry reset.
bool& BlessTab::isSikpChurchMc() {
    return rt::Singletons::instance<BlessTabState>([] { return rt::make<BlessTabState>(); })->isSikpChurchMc;
}

BlessTab::BlessTab() {
    using ui::Layout;
    setName(common::WindowName::CHURCH_BLESS_TAB);
    const auto config = Layout::of(Constants::UIC_CHURCH(), u"blessTab");
    // This has to run before the listeners below are added: they dereference the button fields,
    // which nothing else in the constructor fills.
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text, Layout::Kind::Button});
    _blessList = config.place(rt::make<List>(2, 10, &BlessListItem::staticClassInfo(), 10, 10), u"blessList", *this, u"blessList");
    _priestList =
        config.place(rt::make<List>(1, 5, &PriestListItem::staticClassInfo(), -20, 20), u"priestList", *this, u"priestList");
    const auto& style = common::CommonNew::config();
    _checkBox = config.place(rt::make<components::CheckBox>(style ? style->getStyle(u"checkBox1") : rt::null), u"checkBox1",
                             *this, u"checkBox1");
    _checkBox->setLabel(lang(u"200340"));

    const auto& model = bless();
    _bindings.setter(model, u"deletFlag", this, &T::deleteBless);
    // The handle is kept because this binding, unlike its neighbours, is switched off and on with
    // the tab's visibility.
    _setBlessesBind = _bindings.setter(model, u"blessesFlag", this, &T::setBlesses);
    _bindings.setter(model, u"blessesPickFlag", [this](const rt::Value&) { PickUpMoveClip(); });
    _bindings.setter(model, u"isShowOneKeyBlessBtn", [this](const rt::Value& v) { ShowOneKeyBlessBtnChange(rt::toBoolean(v)); });
    const auto on = [this](const auto& target, auto handler) { _listeners.on(*target, rt::MouseEvent::CLICK, this, handler); };
    on(_checkBox, &T::onClickCheckBox);
    on(oneBlessBtn, &T::OneKeyBlessHandle);
    on(onePickBtn, &T::PickUpBlessHandle);
    on(oneSellBtn, &T::SellBlessHandle);
    on(allBlessBtn, &T::allBlessHandle);
    oneBlessBtn->setVisible(false);
    // The tab starts hidden, so the lists must not redraw yet; startup binds the setter again.
    _setBlessesBind->unbind();
}

BlessTab::~BlessTab() {
    for (const auto& copy : _pickUpArray) rt::tween::TweenMax::killTweensOf(copy);
    ClearPickUpArray();
}

void BlessTab::lockView() { setMouseChildren(false); }
void BlessTab::unlockView() { setMouseChildren(true); }

void BlessTab::startup() {
    GameSprite::startup();
    // Bound before the request goes out, so that a reply bumping blessesFlag finds setBlesses
    // listening, however soon it comes.
    _setBlessesBind->bind();
    dispatch(rt::make<events::church::GetBlessUiEvent>());
    // Clearing first keeps a second startup without a reset in between from adding each handler
    // twice, which would close the window or open a tip twice.
    _shownListeners.clear();
    _shownListeners.on(*backBtn, rt::MouseEvent::CLICK, this, &T::onBackBtn);
    _shownListeners.on(*_blessList, ListEvent::ITEM_ROLL_OUT, this, &T::BlessOutHandle);
    _shownListeners.on(*_blessList, ListEvent::ITEM_ROLL_OVER, this, &T::BlessOverHandle);
    _shownListeners.on(*_priestList, ListEvent::ITEM_ROLL_OUT, this, &T::PriestOutHandle);
    _shownListeners.on(*_priestList, ListEvent::ITEM_ROLL_OVER, this, &T::PriestOverHandle);
    // A stored value that is not a boolean counts as false, and false leaves the box as it stands
    // instead of clearing it.
    const rt::Value stored = utils::SharedObjectManager::read(common::Common::sharedObjectKey(), common::Common::uid(),
                                                              u"church", u"skip", 2000);
    if (stored.isBoolean() ? stored.asBoolean() : false) _checkBox->setSelected(true);
    // The flag is taken from the box and not from the stored value, so what the player sees and
    // what the rounds and the pick-up obey agree.
    isSikpChurchMc() = _checkBox->selected();
}

// Undoes startup. The one-key rounds must be told to stop here because they could otherwise go on
// donating for a tab that no longer shows.
void BlessTab::reset() {
    GameSprite::reset();
    _setBlessesBind->unbind();
    bless()->stopAutoBless = true;
    // The exists() test keeps hiding the tab from creating a tip panel just to close it.
    if (gameUI::ItemTipPanel::exists()) gameUI::ItemTipPanel::getInstance()->removeEvent(rt::null);
    _shownListeners.clear();
}

// ---- the lists --------------------------------------------------------------------------------

void BlessTab::setBlesses() {
    _blessList->setData(bless()->blesses);
    setPriests();
}

void BlessTab::setPriests() {
    // The sort reorders the model's own array, which the list then reads. NUMERIC matters:
    // compared as text, id 10 would come before id 2.
    const auto& priests = bless()->priests;
    // A reply may come without priests.
    if (priests) priests->arr()->sortOn(rt::Value(u"id"), rt::Value(static_cast<double>(rt::Array::NUMERIC)));
    _priestList->setData(priests);
    guide::GuideManager::getInstance()->checkData();
}

rt::Ref<rt::Point> BlessTab::getBlessPoint() {
    if (_priestList->numChildren() == 0) return nullptr;
    const auto first = _priestList->getChildAt(0);
    // The row's position is relative to the list, so the list's own offset is added before the
    // change to stage coordinates. With the list at (100, 50) and the row at (0, 0), the point in
    // the tab is (125, 50).
    return rt::make<rt::Point>(localToGlobal(rt::Point(_priestList->x() + first->x() + 25, _priestList->y() + first->y())));
}

void BlessTab::ShowOneKeyBlessBtnChange(bool bol) {
    oneBlessBtn->setVisible(bol);
}

// Removes one type-0 blessing per call, the last in the list, and leaves isSellOut set if another
// remains. With types 0, 5, 0 the first call removes index 2, meets index 0 and sets the flag
// again; the second call removes index 0 and leaves the flag false. Entries whose kind is unknown
// are skipped and stay.
void BlessTab::deleteBless() {
    const auto& model = bless();
    const auto& blesses = model->blesses;
    if (!blesses || !model->isSellOut) return;
    model->isSellOut = false;
    bool removed = false;
    // Walking from the back keeps the lower indexes valid after the removal, so the same loop can
    // go on looking for a second type-0 entry.
    for (int i = blesses->length() - 1; i >= 0; --i) {
        const auto item = blesses->getValueByIndex(i).as<BlessItemVO>();
        const auto kind = item ? kindOf(item->item_id) : nullptr;
        if (!kind || kind->type != 0) continue;
        if (removed) {
            model->isSellOut = true;  // the next deletFlag removes this one
            break;
        }
        // Exactly this entry: drawn blessings of one kind share a key, and a removal by key
        // would take the first of them instead.
        std::vector<rt::Value> rest = blesses->arr()->items();
        // The erase works on a copy of the entries, because clear() empties the map before they
        // are added back in their old order.
        rest.erase(rest.begin() + i);
        blesses->clear();
        for (const rt::Value& v : rest) blesses->add(v);
        removed = true;
    }
    _blessList->setData(blesses);
}

// ---- the pick-up flight ------------------------------------------------------------------------

double BlessTab::flightSeconds(double x, double y) {
    // Distance to the target at 200 units a second, held within the limits below. From (180, 300)
    // it is 300 / 200 = 1.5 s; from (180, 40) the 0.2 s becomes 0.5, and from (180, 600) the 3 s
    // becomes 2.
    const double d = std::hypot(x - kFlyX, y - kFlyY) / 200;
    return std::clamp(d, 0.5, 2.0);
}

// The order matters: the flights are started from the rows on screen, so they must come before the
// model is changed and the bump redraws the list. With the skip box set, only the model change and
// the redraw happen.
void BlessTab::PickUpMoveClip(std::uint32_t) {
    // Runs even when the movie is skipped, so copies of an earlier pick-up do not stay on the tab.
    ClearPickUpArray();
    const auto& model = bless();
    if (!isSikpChurchMc()) {
        const auto& remaining = model->blessesPick;
        // A null or empty blessesPick means nothing is left, so each row that holds a blessing
        // flies.
        const bool some = remaining && remaining->length() > 0;
        for (std::int32_t i = 0; i < _blessList->numChildren(); ++i) {
            const auto row = rt::as<BlessListItem>(_blessList->getChildAt(i));
            if (!row || !row->vo()) continue;
            // Rows are matched by blessing_id, which tells single blessings apart; item_id names
            // the kind and can occur in several rows.
            bool kept = false;
            if (some)
                for (const rt::Value& v : remaining->arr()->items())
                    if (auto left = v.as<BlessItemVO>(); left && left->blessing_id == row->vo()->blessing_id) kept = true;
            if (!kept) TweenMaxFromTo(row);
        }
    }
    // The remaining blessings become the current ones. If the tab is hidden, blessesFlag is
    // unbound and this bump redraws nothing here.
    model->blesses = model->blessesPick;
    model->bump(BlessManageVO::Flag::blesses);
}

// Flies a copy and not the row itself, because the list is redrawn right after the flights start
// and its rows then show other blessings.
void BlessTab::TweenMaxFromTo(const rt::Ref<BlessListItem>& row) {
    auto copy = rt::as<BlessListItem>(rt::kit::ObjectPool::getObject(BlessListItem::staticClassInfo().name()));
    // The pool may give nothing, or an object of another type that the cast turns into null; a new
    // row is made then.
    if (!copy) copy = rt::make<BlessListItem>();
    copy->setData(rt::Value(row->vo()));
    // Row coordinates are relative to the list, but the copy is a child of the tab and the target
    // is a tab point, so the list's offset is added.
    const double x = row->x() + _blessList->x(), y = row->y() + _blessList->y();
    copy->setX(x);
    copy->setY(y);
    if (copy->pickTxt) copy->pickTxt->setVisible(false);
    if (copy->sellTxt) copy->sellTxt->setVisible(false);
    // A copy in flight passes over the live controls, so it must not catch their clicks or
    // roll-overs.
    copy->setMouseEnabled(false);
    copy->setMouseChildren(false);
    addChild(copy);
    _pickUpArray.push_back(copy);
    using rt::tween::TweenMax;
    // The start values are all given because a pooled copy can still be shrunk to half size and
    // invisible from its last flight.
    TweenMax::fromTo(copy, flightSeconds(x, y),
                     {{u"x", x}, {u"y", y}, {u"scaleX", 1}, {u"scaleY", 1}, {u"autoAlpha", 1}, {u"ease", rt::tween::Sine::easeIn}},
                     {{u"x", kFlyX}, {u"y", kFlyY}, {u"scaleX", 0.5}, {u"scaleY", 0.5}, {u"autoAlpha", 0},
                      {u"ease", rt::tween::Sine::easeIn}});
}

// Each tween is killed before its copy goes back to the pool; otherwise it would go on moving and
// fading a row that has been handed out again.
void BlessTab::ClearPickUpArray() {
    for (const auto& copy : _pickUpArray) {
        rt::tween::TweenMax::killTweensOf(copy);
        if (auto parent = copy->parent()) parent->removeChild(copy);
        rt::kit::ObjectPool::disposeObject(copy);
    }
    _pickUpArray.clear();
}

// ---- the controls ------------------------------------------------------------------------------

void BlessTab::onClickCheckBox(rt::MouseEvent&) {
    // The choice is saved under the player's uid at each click, for startup to restore, and the
    // shared flag follows at once, so the next pick-up already obeys it.
    utils::SharedObjectManager::write(common::Common::sharedObjectKey(), common::Common::uid(), u"church", u"skip",
                                      rt::Value(_checkBox->selected()));
    isSikpChurchMc() = _checkBox->selected();
}

void BlessTab::allBlessHandle(rt::MouseEvent&) { achievement::showAchievement(common::WindowName::ACHIEVEMENT_OTHER_TAB); }
void BlessTab::OneKeyBlessHandle(rt::MouseEvent&) { dispatch(rt::make<events::church::OneKeyDonateBlessEvent>(true)); }
void BlessTab::PickUpBlessHandle(rt::MouseEvent&) { dispatch(rt::make<events::church::PickUpAllBlessEvent>()); }
void BlessTab::SellBlessHandle(rt::MouseEvent&) { dispatch(rt::make<events::church::SellAllBlessEvent>()); }
// The tab does not close the window itself: Church listens for this event on each of its tabs.
void BlessTab::onBackBtn(rt::MouseEvent&) { dispatchEvent(rt::make<rt::Event>(u"close")); }

// ---- the tips ----------------------------------------------------------------------------------

namespace {

// Packs the fields that BlessChangeTipPanel::setData receives. colourOf picks the title's colour
// on the rarity scale, and the type is always coins because both callers show a coin amount.
rt::Value tipOf(const rt::String& title, std::int32_t colourOf, const rt::String& label, const rt::String& introduction) {
    auto o = rt::make<rt::DynObject>();
    o->set(u"title", rt::Value(ItemBasicVO::getColor(title, ItemBasicVO::rareColorString(colourOf), true)));
    o->set(u"label", rt::Value(label));
    o->set(u"introduction", rt::Value(introduction));
    o->set(u"type", rt::Value(vo::common::ResourceResultVO::COINS));
    return rt::Value(o);
}

}  // namespace

// The row's eventFlag tells which part the pointer entered: "img" opens the item tip, "txt" the
// sale price tip, and other values open nothing.
void BlessTab::BlessOverHandle(ListEvent& e) {
    const auto row = rt::as<BlessListItem>(e.data.as<rt::Object>());
    if (!row || !row->vo()) return;
    if (row->eventFlag == u"img") {
        // The application build has no roll-over tip for the picture; there a cell's enlarge
        // button opens the touch tip.
        if (common::AppConfig::isApp()) return;
        auto probe = rt::make<vo::church::BlessVO>();
        probe->item_id = row->vo()->item_id;
        gameUI::ItemTipPanel::getInstance()->initBlessData(probe);
    } else if (row->eventFlag == u"txt") {
        const auto kind = kindOf(row->vo()->item_id);
        if (!kind) return;
        gameUI::BlessChangeTipPanel::getInstance()->setData(
            tipOf(kind->title, static_cast<std::int32_t>(kind->rare), lang(u"200382"),
                  lang(u"200383") + rt::toString(rt::Value(kind->sell_price))));
    }
}

// Mirrors BlessOverHandle, except that each flag other than "img" closes the price tip. Neither
// panel is created just to be closed.
void BlessTab::BlessOutHandle(ListEvent& e) {
    const auto row = rt::as<BlessListItem>(e.data.as<rt::Object>());
    if (!row) return;
    if (row->eventFlag == u"img") {
        if (!common::AppConfig::isApp() && gameUI::ItemTipPanel::exists())
            gameUI::ItemTipPanel::getInstance()->removeEvent(rt::null);
    } else if (gameUI::BlessChangeTipPanel::exists()) {
        gameUI::BlessChangeTipPanel::getInstance()->removeEvent(rt::null);
    }
}

// Only priests that accept coins get a tip, since it states their price. The priest's id stands in
// for a rarity when the title's colour is chosen.
void BlessTab::PriestOverHandle(ListEvent& e) {
    const auto row = rt::as<PriestListItem>(e.data.as<rt::Object>());
    const auto priest = row ? row->vo() : nullptr;
    if (!priest || !priest->is_allow_coins) return;
    gameUI::BlessChangeTipPanel::getInstance()->setData(tipOf(priest->title, static_cast<std::int32_t>(priest->id),
                                                              lang(u"200367") + u":",
                                                              lang(u"200368") + rt::toString(rt::Value(priest->require_coins))));
}

void BlessTab::PriestOutHandle(ListEvent&) {
    if (gameUI::BlessChangeTipPanel::exists()) gameUI::BlessChangeTipPanel::getInstance()->removeEvent(rt::null);
}

}  // namespace game::module::church
