/*
 * Draws the login gifts from the item model and sends the request to take today's. onCreated
 * builds the cells and the two reward lists once; startup asks for fresh days. initGiftDataHandler
 * does the drawing: it sorts the days, marks each cell, picks today, the seventh day and the next
 * day, and fills the lists from them. setValue runs it too, so an opening panel shows what the
 * model already holds. todayVO carries the choice over to the take button's click.
 */
#include "game/module/gameUI/worldActivity/activity/GiftPanel.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/effects/ASStyle.h"
#include "game/events/item/gift/ItemsGetDaysPacksEvent.h"
#include "game/events/item/gift/ItemsTakeDaysPacksEvent.h"
#include "game/model/ItemModelLocator.h"
#include "game/module/gameUI/RewardTipPanel.h"
#include "game/module/inn/RewardSprite.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/HashMap.h"
#include "game/utils/StringUtil.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/item/GiftDaySimpleVO.h"
#include "game/vo/item/GiftListVO.h"
#include "rt/Array.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/XML.h"

namespace game::module::gameUI::worldActivity::activity {

RT_DEFINE_CLASS(GiftDayItem, "game.module.gameUI.worldActivity.activity.GiftDayItem") {
    c.var(u"gift", &GiftDayItem::gift).var(u"titleText", &GiftDayItem::titleText);
}

RT_DEFINE_CLASS(GiftPanel, "game.module.gameUI.worldActivity.activity.GiftPanel") {
    using P = GiftPanel;
    c.var(u"takeBtn", &P::takeBtn)
        .var(u"takeBtn2", &P::takeBtn2)
        .var(u"cancelBtn", &P::cancelBtn)
        .var(u"titleText", &P::titleText)
        .var(u"titleText2", &P::titleText2);
}

using common::lang;
using vo::item::GiftDaySimpleVO;

namespace {

constexpr std::uint32_t kOrange = 0xFF9600;
constexpr std::uint32_t kGreen = 0x29AA09;

ui::Layout panelLayout() { return ui::Layout::of(common::Constants::UIC_GAME_UI(), u"GiftPanel"); }

double configSize(const char16_t* name, double fallback) {
    // A size that is not positive gives way to the fallback, so a width of 0 becomes 520.
    const std::int32_t v = panelLayout().entry(u"config").integer(name);
    return v > 0 ? v : fallback;
}

// A day's marks are children of its gift art, which may lack them.
void showPart(const rt::Ref<rt::DisplayObject>& d, bool visible) {
    if (d) d->setVisible(visible);
}

}  // namespace

// ---- GiftDayItem ----

GiftDayItem::GiftDayItem(std::uint32_t i) {
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"GiftPanel/GiftDayItem");
    // The build has to come first: it fills gift and titleText, which the lines below dereference.
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text});
    showPart(mark(u"ship"), false);
    showPart(mark(u"flag"), false);
    setName(u"item" + rt::String::fromUtf8(std::to_string(i)));
    // The index counts from 0 but the caption from 1: i = 0 names the cell "item0" and captions it
    // as day 1.
    titleText->setText(utils::StringUtil::substitute(lang(u"2700411"), utils::GameFormat::getBigChineseByNumber(i + 1)));
    _listeners.on(*this, rt::MouseEvent::MOUSE_OVER, this, &GiftDayItem::mouseOverHandler);
    _listeners.on(*this, rt::MouseEvent::MOUSE_OUT, this, &GiftDayItem::mouseOutHandler);
}

rt::Ref<rt::DisplayObject> GiftDayItem::mark(const rt::String& name) const {
    return gift->getChildByName(name);
}

void GiftDayItem::mouseOverHandler(rt::MouseEvent&) {
    // A day without data, or with an empty reward list, opens no tip.
    if (!data || !data->rewards) return;
    const auto& changes = data->rewards->changes;
    if (!changes || changes->length() == 0) return;
    RewardTipPanel::getInstance()->setData2(data->rewards, data->role_days);
}

void GiftDayItem::mouseOutHandler(rt::MouseEvent&) {
    // Asks for an existing tip only, so leaving a cell that never showed one does nothing.
    if (auto tip = RewardTipPanel::existing()) tip->removeEvent();
}

// ---- GiftPanel ----

void GiftPanel::showPanel(const rt::Value& value) { open<GiftPanel>(value); }

// The sizes go to the base constructor, before the panel's own members exist, so they are read
// through free functions.
GiftPanel::GiftPanel(Token)
    : SinglePanel1(lang(u"2700403"), common::WindowName::GOVERNOR_CERTAIN_WINDOW, configSize(u"width", 520),
                   configSize(u"height", 400), u"singlePanel2") {}

void GiftPanel::onCreated(Token) {
    using Kind = ui::Layout::Kind;
    const auto layout = panelLayout();
    // Fills the buttons and texts that the following lines use. takeBtn alone gets a click
    // listener; takeBtn2 is the disabled button shown in its place when no day can be taken.
    layout.build(*this, *this, {Kind::DisplayObject, Kind::StaticText, Kind::Text, Kind::Button});
    cancelBtn->setEnabled(false);
    takeBtn2->setEnabled(false);
    initGiftHandler();
    todayReward = layout.place(rt::make<inn::RewardSprite>(), u"todayReward", *this);
    todayReward->setLineNum(3);
    lastDayReward = layout.place(rt::make<inn::RewardSprite>(), u"lastDayReward", *this);
    lastDayReward->setLineNum(3);
    _clicks.on(*takeBtn, rt::MouseEvent::CLICK, this, &GiftPanel::takeBtnClickHandler);
}

void GiftPanel::initGiftHandler() {
    const auto layout = panelLayout();
    for (std::uint32_t i = 0; i < items.size(); ++i) {
        const rt::String name = u"item" + rt::String::fromUtf8(std::to_string(i));
        // The array position ties cell and day together: items[0] sits on the node "GiftDayItem0"
        // and later shows day 1.
        items[i] = layout.place(rt::make<GiftDayItem>(i), u"GiftDayItem" + rt::String::fromUtf8(std::to_string(i)), *this, name);
    }
}

void GiftPanel::setValue(const rt::Value& value) {
    initGiftDataHandler();
    SinglePanel1::setValue(value);
}

void GiftPanel::startup() {
    SinglePanel1::startup();
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                    rt::make<events::item::gift::ItemsGetDaysPacksEvent>());
}

void GiftPanel::reset() {
    SinglePanel1::reset();
    titleText->setText(u"");
}

void GiftPanel::initGiftDataHandler() {
    // Counted before the checks, so a call that finds no days counts as well.
    ++_redraws;
    const auto& gifts = model::ItemModelLocator::getInstance()->giftListVO;
    giftHashMap = gifts ? gifts->giftDayHashMap() : nullptr;
    if (!giftHashMap || giftHashMap->length() == 0) return;
    auto fields = rt::make<rt::Array>();
    fields->push(rt::Value(rt::String(u"role_days")));
    // Both searches below stop at their first match, so the ascending numeric order is what makes
    // them find the lowest day.
    giftHashMap->sortOn(rt::Value(fields), rt::Value(static_cast<double>(rt::Array::NUMERIC)));

    std::vector<rt::Ref<GiftDaySimpleVO>> days;
    for (const rt::Value& v : giftHashMap->arr()->items())
        if (auto day = v.as<GiftDaySimpleVO>()) days.push_back(day);

    bool todayFound = false;
    for (const auto& day : days) {
        const std::uint32_t n = day->role_days;
        // Day 7 goes to items[6], while 0 or 8 gives no cell and is skipped before any drawing.
        const rt::Ref<GiftDayItem> cell = n >= 1 && n <= items.size() ? items[n - 1] : nullptr;
        if (n == 7) lastVO = day;
        if (!cell) continue;
        cell->setData(day);
        showPart(cell->mark(u"flag"), day->is_taken);
        // Taken days show in full colour and the others grey; today's cell loses the grey again
        // further down.
        if (day->is_taken) {
            cell->setFilters(nullptr);
        } else {
            auto grey = rt::make<rt::Array>();
            grey->push(rt::Value(effects::ASStyle::GRAY_FILTER()));
            cell->setFilters(grey);
        }
        if (!day->is_allow_take) {
            showPart(cell->mark(u"ship"), false);
            // Only the first takeable day becomes today. Its empty filter list replaces the grey
            // set above, so this step must stay after that one.
            if (cell->titleText) cell->titleText->setTextColor(kGreen);
        } else if (!todayFound) {
            showPart(cell->mark(u"ship"), true);
            if (cell->titleText) cell->titleText->setTextColor(kOrange);
            cell->setFilters(rt::make<rt::Array>());
            todayVO = day;
            todayFound = true;
        }
    }
    // The next day is the first one neither taken nor takeable. With days 1 and 2 taken, 3
    // takeable and 4 still closed, today is 3 and this finds 4.
    for (const auto& day : days)
        if (!day->is_allow_take && !day->is_taken) {
            tomorrowVO = day;
            break;
        }

    showPart(takeBtn, todayFound);
    showPart(takeBtn2, !todayFound);
    // todayVO may stem from an earlier redraw, so the caption below it also asks todayFound.
    if (todayVO) {
        todayReward->setList(todayVO->rewards);
        titleText->setText(todayVO->title);
        if (todayFound && titleText2) titleText2->setText(lang(u"2700415"));
    } else {
        todayReward->clear();
    }
    if (lastVO)
        lastDayReward->setList(lastVO->rewards);
    else
        lastDayReward->clear();
    // Comes last so that it overrides the list filled from a kept todayVO: once day 3 is taken,
    // the rewards of day 4 stand here.
    if (tomorrowVO && !todayFound) {
        todayReward->setList(tomorrowVO->rewards);
        titleText2->setText(lang(u"2700417"));
    }
}

void GiftPanel::takeBtnClickHandler(rt::MouseEvent&) {
    // Null until some redraw has found a takeable day. The click only sends the pack's id; the
    // cells change with the next redraw.
    if (!todayVO) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                    rt::make<events::item::gift::ItemsTakeDaysPacksEvent>(todayVO->pack_id));
}

}  // namespace game::module::gameUI::worldActivity::activity
