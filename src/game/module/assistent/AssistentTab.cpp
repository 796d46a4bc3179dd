/*
 * Draws the task list and the day's points from two bindings on the model's assistentVO: a new
 * task map goes to setList(), new points to setRoleActivity(). startup() switches the bindings on
 * and asks for the data; reset() empties the display and switches them off. Neither setter updates
 * in place: the list is replaced as a whole and the chests are made anew in itemLayer. A hover on
 * a row's redeem icon comes back through the list's events and drives the one shared tip.
 */
#include "game/module/assistent/AssistentTab.h"

#include <cmath>

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/MyScrollBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/assistent/AssistentGetDataEvent.h"
#include "game/model/AssistentModelLocator.h"
#include "game/module/assistent/AssistentActivityItem.h"
#include "game/module/assistent/AssistentItem.h"
#include "game/module/assistent/AssistentRedeemToolTip.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/utils/MyDebug.h"
#include "game/utils/StringUtil.h"
#include "game/vo/assistent/AssistentRewardVO.h"
#include "game/vo/assistent/AssistentRoleActivityVO.h"
#include "game/vo/assistent/AssistentTaskVO.h"
#include "game/vo/assistent/AssistentVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Stage.h"

namespace game::module::assistent {

using P = AssistentTab;
RT_DEFINE_CLASS(AssistentTab, "game.module.assistent.AssistentTab") {
    c.var(u"titleText", &P::titleText).var(u"activityText", &P::activityText).var(u"backBtn", &P::backBtn);
}

using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;

AssistentTab::AssistentTab() : _list(rt::make<List>()) {  // empty, on no layer, until the first task list
    setName(common::WindowName::ASSISTENT_ASSISTENT_TAB);
    using Kind = ui::Layout::Kind;
    config = ui::Layout::of(common::Constants::UIC_ASSISTENT(), u"assistentTab");
    config.build(*this, *this, {Kind::DisplayObject, Kind::StaticText, Kind::Text, Kind::Button});
    config.viewInto(activityProcessBG, u"activityProcessBG", *this, u"activityProcessBG");
    // Fetched only here, and used by both bindings and by setDebug(), so the model must hold its
    // assistentVO before the tab is made.
    _vo = model::AssistentModelLocator::getInstance()->assistentVO;
    // Without its skin the list shows unscrolled.
    scrollBar = config.place(components::MyScrollBar::create(), u"scrollBar", *this, u"scrollBar");
    _bindings.setter(_vo, u"assistentTaskHashMap", this, &P::setList);
    _bindings.setter(_vo, u"roleActivityVO", this, &P::setRoleActivity);
    itemLayer = rt::make<rt::Sprite>();
    itemLayer->setName(u"itemLayer");
    addChild(itemLayer);
    // The bindings are declared here but switched off until startup(), so model changes do not
    // draw on a tab that has not been shown.
    _bindings.unbind();
    scrollBar->setHeight(config.entry(u"scrollBar").integer(u"scrollHeight"),
                         static_cast<std::uint32_t>(config.entry(u"list").integer(u"lineHeight", 20)));
}

void AssistentTab::startup() {
    GameSprite::startup();
    // Bound before the request goes out, so that no reply can change the model while the tab is
    // not yet watching.
    _bindings.bind();
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_ASSISTENT,
                                                    rt::make<events::assistent::AssistentGetDataEvent>());
    // Cleared first so that a second startup() without a reset() between does not attach
    // backHandler() twice.
    _listeners.clear();
    _listeners.on(*backBtn, rt::MouseEvent::CLICK, this, &P::backHandler);
    if (const auto stage = common::Common::ui()->stage()) stage->setFocus(self<AssistentTab>());
}

void AssistentTab::reset() {
    GameSprite::reset();
    titleText->setText(u"");
    activityText->setText(u"");
    _listListeners.clear();
    // The list object itself stays, only emptied: _list is never null, which lets setList() ask
    // for its parent without a test.
    _list->setData(nullptr);
    clearChests();
    activityProcessBG->gotoAndStop(1);
    _bindings.unbind();
    _listeners.clear();
}

// Whole per cent, rounded down: 45 points of 200 are 22.5 per cent and give frame 22, while 1 of
// 50 is 2 per cent and falls under the minimum, giving frame 2. A top of 0 also gives 2, which
// avoids the division.
std::int32_t AssistentTab::barFrame(std::uint32_t points, std::uint32_t top) {
    if (top == 0) return 2;
    const double percent = std::floor(static_cast<double>(points) / top * 100);
    return percent < 3 ? 2 : static_cast<std::int32_t>(percent);
}

void AssistentTab::setList(const rt::Value& value) {
    // The old list is unhooked and taken off the display before the new map is looked at, so an
    // empty or missing map leaves no outdated rows showing.
    _listListeners.clear();
    if (const auto p = _list->parent()) p->removeChild(_list);
    const auto map = value.as<utils::HashMap>();
    if (!map || map->length() == 0) return;
    std::int32_t unfinished = 0;
    for (int i = 0; i < map->length(); ++i)
        if (const auto t = map->getValueByIndex(i).as<vo::assistent::AssistentTaskVO>(); t && t->completes < t->total)
            ++unfinished;
    // More steps done before fewer, as numbers (10 before 9), finished tasks (-1) last.
    auto names = rt::make<rt::Array>();
    names->push(rt::Value(rt::String(u"sort_complete")));
    // Sorts the received map itself, not a copy, so the rows filled from it by setData() come out
    // in this order.
    map->sortOn(rt::Value(names), rt::Value(static_cast<double>(rt::Array::NUMERIC | rt::Array::DESCENDING)));
    titleText->setHtmlText(utils::StringUtil::substitute(common::lang(u"2700004"), unfinished));
    // Rounded up so that an odd last task gets a row: 7 tasks make 4 rows of 2, and 6 make 3.
    const std::int32_t rows = (map->length() + 1) / 2;
    // The number of rows is given to the constructor, which is why each new map gets a new List.
    _list = config.place(rt::make<List>(rows, 2, &AssistentItem::staticClassInfo(), 0, 0, u"", false), u"list", *this,
                         u"list");
    // The two time marks enclose setData() alone, so the logged difference is the time taken to
    // fill the rows.
    utils::MyDebug::addTime(u"assistent");
    _list->setData(map);
    utils::MyDebug::addTime(u"assistent1");
    utils::Log::print(this, utils::MyDebug::getDifferenceList({u"assistent", u"assistent1"}));
    // The scroll bar has to be pointed at the new list, or it would go on serving the one just
    // removed.
    scrollBar->source(_list);
    _listListeners.on(*_list, ListEvent::ITEM_ROLL_OVER, this, &P::rollOver);
    _listListeners.on(*_list, ListEvent::ITEM_ROLL_OUT, this, &P::rollOut);
}

void AssistentTab::clearChests() {
    while (itemLayer->numChildren() > 0) itemLayer->removeChildAt(0);
}

std::vector<rt::Ref<AssistentActivityItem>> AssistentTab::chests() const {
    std::vector<rt::Ref<AssistentActivityItem>> out;
    for (std::int32_t i = 0; i < itemLayer->numChildren(); ++i)
        if (auto c = rt::as<AssistentActivityItem>(itemLayer->getChildAt(i))) out.push_back(c);
    return out;
}

void AssistentTab::setRoleActivity(const rt::Value& value) {
    // Done before the checks, so null points or an empty reward list leave no chests of the former
    // state behind.
    clearChests();
    const auto points = value.as<vo::assistent::AssistentRoleActivityVO>();
    if (!points) return;
    activityText->setText(rt::toString(rt::Value(points->today_activity)));
    const auto rewards = points->rewards;
    if (!rewards || rewards->length() == 0) return;
    const auto item = config.entry(u"assistentActivityItem");
    const double totalWidth = item.integer(u"totalWidth");
    const double initX = item.integer(u"initX");
    const double initY = item.integer(u"initY");
    // Both the bar's frame and the chests' places are shares of this one value, which keeps a
    // chest level with the bar's end when its threshold is reached.
    const std::uint32_t max = points->max_activity();
    activityProcessBG->gotoAndStop(barFrame(points->today_activity, max));
    for (int i = 0; i < rewards->length(); ++i) {
        const rt::Value threshold = rewards->getValueByIndex(i);
        const auto r = threshold.as<vo::assistent::AssistentRewardVO>();
        if (!r) continue;
        // The constructor reads the points from the model, not from the value passed in here, so
        // the model must already hold the new points when this setter is called. Setting the data
        // then works out the chest's state from them.
        auto chest = rt::make<AssistentActivityItem>();
        chest->setData(threshold);
        chest->setY(initY);
        const double share = max == 0 ? 0 : static_cast<double>(r->activity) / max;
        // Inner chests sit at whole per cents of the width: with initX 10, totalWidth 300 and a
        // top of 120, a threshold of 50 is 41 per cent and lands at 133. The last one by index
        // uses the exact share, rounded down to a whole pixel, and is pulled 10 to the left: a
        // share of 1 gives 310 - 10 = 300.
        if (i < rewards->length() - 1)
            chest->setX(initX + std::floor(share * 100) / 100 * totalWidth);
        else
            chest->setX(std::floor(initX + share * totalWidth) - 10);
        itemLayer->addChild(chest);
    }
}

// Touches only the display, never the model. Without points, or with a top threshold of 0, the
// number changes but the bar keeps its frame.
void AssistentTab::setDebug(std::uint32_t debugActivity) {
    activityText->setText(rt::toString(rt::Value(debugActivity)));
    const auto points = _vo->roleActivityVO();
    if (activityProcessBG && points && points->max_activity() > 0)
        activityProcessBG->gotoAndStop(barFrame(debugActivity, points->max_activity()));
}

void AssistentTab::rollOver(ListEvent& e) {
    // The event's data is the row itself, so its offer is read at the moment of the hover; a row
    // without one shows no tip.
    const auto row = e.data.as<AssistentItem>();
    if (row && row->redeem) AssistentRedeemToolTip::getInstance()->setData(row->redeem);
}

void AssistentTab::rollOut(ListEvent&) {
    // Asking exists() first keeps a roll-out from making the tip only to take it away again.
    if (AssistentRedeemToolTip::exists()) AssistentRedeemToolTip::getInstance()->removeEvent();
}

void AssistentTab::backHandler(rt::MouseEvent&) {
    common::Common::ui()->closeAllWindow();
}

}  // namespace game::module::assistent
