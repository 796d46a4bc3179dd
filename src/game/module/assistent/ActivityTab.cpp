/*
 * Runs one calendar tab, from the request for the list to the display of the selected entry.
 * startup binds setList to the model and sends the request; setList copies the entries, adds the
 * reward entries and hands one page of them to the list. The list's ITEM_SELECTED event leads
 * through itemSelectedHandler to setSelectChange, which clears the display area and fills it for
 * that kind of entry. _activityData holds all pages and is what paging and the category search
 * work on. reset undoes startup, so the two have to come in pairs.
 */
#include "game/module/assistent/ActivityTab.h"

#include <cmath>

#include "com/norrik/utils/MyAction.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/components/MyScrollBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/assistent/AssistentGetGameListEvent.h"
#include "game/events/core/PageEvent.h"
#include "game/model/AssistentModelLocator.h"
#include "game/module/assistent/ActivityDetail.h"
#include "game/module/assistent/ActivityGameItem.h"
#include "game/module/assistent/ActivityInviteItem.h"
#include "game/module/assistent/ActivityOnlineItem.h"
#include "game/module/information/InformationOpener.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/JSManager.h"
#include "game/utils/Log.h"
#include "game/utils/PagesUtil.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/assistent/AssistentVO.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"

namespace game::module::assistent {

using P = ActivityTab;
RT_DEFINE_CLASS(ActivityTab, "game.module.assistent.ActivityTab") {
    c.var(u"backBtn", &P::backBtn).var(u"inviteBtn", &P::inviteBtn).var(u"friendBtn", &P::friendBtn).var(u"timeText", &P::timeText);
}

using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;
using events::core::PageEvent;
using utils::HashMap;
using vo::assistent::AssistentGameSimpleVO;

namespace {

// The remaining children move down one index with each removal, so index 0 is taken until none is
// left.
void emptyOut(rt::DisplayObjectContainer& c) {
    while (c.numChildren() > 0) c.removeChildAt(0);
}

// A missing map counts as an empty one.
bool hasEntries(const rt::Ref<HashMap>& map) { return map && map->length() > 0; }

}  // namespace

ActivityTab::ActivityTab(bool isWeek) : _isWeek(isWeek) {
    setName(isWeek ? common::WindowName::ASSISTENT_ACTIVITY_WEEK_TAB : common::WindowName::ASSISTENT_ACTIVITY_TAB);
    _activityData = rt::make<HashMap>();
    config = ui::Layout::of(common::Constants::UIC_ASSISTENT(), u"activityTab");
    using Kind = ui::Layout::Kind;
    config.build(*this, *this, {Kind::DisplayObject, Kind::Button, Kind::StaticText});
    // Fetched once and kept: the binding below watches this object, and setList reads the reward
    // maps from it.
    _vo = model::AssistentModelLocator::getInstance()->assistentVO;
    _list = config.place(rt::make<List>(eachNum, 1, &ActivityGameItem::staticClassInfo(), 0, 0, u"", false), u"list",
                         *this, u"list");
    _page = config.place(rt::make<ui::Page1>(u"page1", 0), u"page", *this, u"page");
    _icon = config.place(rt::make<rt::Sprite>(), u"icon", *this, u"icon");
    // Without its skin the detail shows unscrolled.
    scrollBar = config.place(components::MyScrollBar::create(), u"scrollBar", *this, u"scrollBar");
    _bindings.setter(_vo, u"assistentGameList", this, &P::setList);
    // The binding is only registered here and stays off until startup, so a hidden tab does not
    // follow the model.
    _bindings.unbind();
    scrollBar->setHeight(config.entry(u"scrollBar").integer(u"scrollHeight"), 20);
    _scrollList = config.place(rt::make<ActivityDetail>(), u"activityDetail", *this, u"activityDetail");
    _icon->setButtonMode(true);
    // Goes into _listeners, which lasts as long as the tab, because the icon does too; the
    // handlers of a shown tab are in _shownListeners and those of the invite section in
    // _sectionListeners.
    _listeners.on(*_icon, rt::MouseEvent::CLICK, this, &P::iconClickHandler);
    _onlineIcon = config.place(rt::make<rt::Sprite>(), u"onlineIcon", *this, u"onlineIcon");
    // Comes last because clear uses the icon, the detail, the scroll bar and the online section,
    // which must all exist by then.
    clear();
}

// Accepts ASCII only: "spring_2" passes, while an empty name, "a/b" and "a.b" fail, which keeps
// separators and dots out of the picture's path.
bool ActivityTab::safeName(const rt::String& name) {
    if (name.isEmpty()) return false;
    for (const char16_t c : name.view())
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_')) return false;
    return true;
}

void ActivityTab::startup() {
    GameSprite::startup();
    _bindings.bind();
    // Clearing first keeps a second startup without a reset from adding each handler twice.
    _shownListeners.clear();
    _shownListeners.on(*backBtn, rt::MouseEvent::CLICK, this, &P::backBtnClickHandler);
    _shownListeners.on(*_list, ListEvent::ITEM_SELECTED, this, &P::itemSelectedHandler);
    _shownListeners.on(*_page, PageEvent::FLIP, this, &P::pageChangeHandler);
    // The request goes last, when the binding and the listeners are in place for the new list.
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_ASSISTENT,
                                                    rt::make<events::assistent::AssistentGetGameListEvent>(_isWeek));
}

void ActivityTab::reset() {
    GameSprite::reset();
    _list->setData(nullptr);
    _bindings.unbind();
    clear();
    // The category lasts for one showing. Its setter only stores the value, so it has to be set
    // before the list arrives to have an effect in setList.
    _category = u"";
    _shownListeners.clear();
}

void ActivityTab::setList(const rt::Value& value) {
    // Back to a single first page before anything else, so an empty list does not keep the paging
    // of the previous one.
    _page->setCurrentPage(1);
    _page->setPageNum(1);
    // The tab's own copy: the reward entries never reach the model's map.
    _activityData = rt::make<HashMap>();
    if (const auto map = value.as<HashMap>()) {
        for (int i = 0; i < map->length(); ++i) {
            const rt::Value v = map->getValueByIndex(i);
            const auto entry = v.as<AssistentGameSimpleVO>();
            // Entries that already bear one of the two reserved names are dropped, so the only
            // ones with these names are those built below. Values of another type are kept as they
            // are.
            if (entry && (entry->name == AssistentGameSimpleVO::ACTIVITY_ON_LINE ||
                          entry->name == AssistentGameSimpleVO::ACTIVITY_INVITE))
                continue;
            _activityData->add(v);
        }
    }
    // Added after the copied entries, online before invite, so they close the last page. The daily
    // tab gets neither.
    if (_isWeek && _vo) {
        if (hasEntries(_vo->onlineRewards())) {
            auto online = rt::make<AssistentGameSimpleVO>();
            online->name = AssistentGameSimpleVO::ACTIVITY_ON_LINE;
            online->onlineRewards = _vo->onlineRewards();
            _activityData->add(rt::Value(online));
        }
        if (common::CommonNew::isInvite() && hasEntries(_vo->inviteRewards())) {
            auto invite = rt::make<AssistentGameSimpleVO>();
            invite->name = AssistentGameSimpleVO::ACTIVITY_INVITE;
            invite->inviteRewards = _vo->inviteRewards();
            _activityData->add(rt::Value(invite));
        }
    }
    // With nothing to select, the display area has to be emptied here.
    if (_activityData->length() == 0) {
        _list->setData(nullptr);
        clear();
        return;
    }
    const std::int32_t f = getIndexByCategory(_category);
    // The check for an empty category matters: getIndexByCategory would otherwise match an entry
    // whose own name or category is empty.
    const bool chosen = !_category.isEmpty() && f != -1;
    // Turns an index over all pages into a page number from 1: with eight a page, index 7 gives 15
    // / 8 = 1 and index 8 gives 16 / 8 = 2.
    if (chosen) _page->setCurrentPage((f + eachNum) / eachNum);
    _page->setPageNum(utils::PagesUtil::pageCount(_activityData->length(), eachNum));
    _list->setData(utils::PagesUtil::getCurrentPageData(_activityData, eachNum, _page->currentPage()));
    // f counts over all pages but the list holds just one, so the entry is selected as an item and
    // not by index.
    if (chosen)
        _list->setSelectedItem(_activityData->getValueByIndex(f));
    else
        _list->setSelectedIndex(0);
}

// Searches all pages and returns the first match, or -1 if there is none.
std::int32_t ActivityTab::getIndexByCategory(const rt::String& category) const {
    for (int i = 0; i < _activityData->length(); ++i) {
        const auto entry = _activityData->getValueByIndex(i).as<AssistentGameSimpleVO>();
        if (entry && (entry->name == category || entry->category == category)) return i;
    }
    return -1;
}

// Paging reuses _activityData without a new request and moves the selection to the first row of
// the new page.
void ActivityTab::pageChangeHandler(PageEvent& e) {
    _page->setCurrentPage(e.currentPage);
    _list->setData(utils::PagesUtil::getCurrentPageData(_activityData, eachNum, _page->currentPage()));
    _list->setSelectedIndex(0);
}

void ActivityTab::itemSelectedHandler(ListEvent& e) {
    const auto row = e.data.as<ActivityGameItem>();
    // An event without a row, or a row without an entry, leaves the display as it is.
    if (const auto entry = row ? row->entry() : nullptr) setSelectChange(entry);
}

void ActivityTab::setSelectChange(const rt::Ref<AssistentGameSimpleVO>& value) {
    // Everything is emptied and hidden first, so each branch below turns on only what it needs; a
    // null entry leaves the area blank.
    clear();
    if (!value) return;
    using Kind = ui::Layout::Kind;
    const auto section = config.entry(u"onlineIcon");
    // A negative height in the layout counts as no gap.
    const double gap = static_cast<std::uint32_t>(std::max(0, section.integer(u"height")));
    // Stacks the rows of a section one under another.
    auto stack = [gap](rt::DisplayObjectContainer& into, const rt::Ref<rt::DisplayObject>& row, double& y, bool first) {
        // Moves y on by the gap and the height of the row being added, rounded down: with gap 5
        // and rows 40.5 high the rows stand at 0, 45 and 90. The first row stays at the given y.
        if (!first) y = std::floor(y + gap + row->height());
        row->setY(y);
        into.addChild(row);
    };
    if (hasEntries(value->onlineRewards)) {
        _onlineIcon->setVisible(true);
        const auto label = section.entry(u"label");
        // The parts go into the section sprite, but their members, such as timeText, are those of
        // the tab; clear has to null them again.
        label.build(*_onlineIcon, *this, {Kind::StaticText});
        label.build(*_onlineIcon, *this, {Kind::Text});
        double y = 0;
        for (int i = 0; i < value->onlineRewards->length(); ++i) {
            auto row = rt::make<ActivityOnlineItem>();
            row->index = i;
            // Data comes before stacking, so the row has its contents when its height is read and
            // its flag is set for the check below.
            row->setData(value->onlineRewards->getValueByIndex(i));
            stack(*_onlineIcon, row, y, i == 0);
            // Each reached chest overwrites the text, so the last one stays: with the first two of
            // three reached it gets 2. With none reached the layout's text remains.
            if (row->flag) timeText->setHtmlText(utils::StringUtil::substitute(common::lang(u"2700029"), i + 1));
        }
        return;
    }
    if (hasEntries(value->inviteRewards)) {
        _onlineIcon->setVisible(true);
        const auto label = section.entry(u"inviteLabel");
        label.build(*_onlineIcon, *this, {Kind::StaticText, Kind::Text, Kind::Button});
        // The buttons are new for each selection, so their listeners go into _sectionListeners,
        // which clear empties along with the section.
        _sectionListeners.on(*inviteBtn, rt::MouseEvent::CLICK, this, &P::inviteBtnClickHandler);
        _sectionListeners.on(*friendBtn, rt::MouseEvent::CLICK, this, &P::friendBtnClickHandler);
        // The rows get a sprite of their own so that the bar scrolls them alone and the labels and
        // buttons stay in place.
        _listSprite = rt::make<rt::Sprite>();
        _listSprite->setName(u"listSprite");
        _onlineIcon->addChild(_listSprite);
        double y = 0;
        for (int i = 0; i < value->inviteRewards->length(); ++i) {
            auto row = rt::make<ActivityInviteItem>();
            row->index = i;
            row->setData(value->inviteRewards->getValueByIndex(i));
            stack(*_listSprite, row, y, i == 0);
        }
        // The bar is set up after the rows are in, so it is given the complete list.
        bar = label.place(components::MyScrollBar::create(), u"scrollBar", *_onlineIcon, u"bar");
        bar->setHeight(label.entry(u"scrollBar").integer(u"height"), 20);
        bar->source(_listSprite);
        return;
    }
    // A rejected name costs only the picture: the log notes it, and the detail below is still
    // shown.
    if (safeName(value->name)) {
        _icon->addChild(rt::make<components::GameLoader>(utils::ImgUrlUtil::getAdImgByLanguage(value->name), 400, 80, true, false));
    } else {
        utils::Log::print(this, u"no ad picture for the entry name", value->name);
    }
    // The icon outlives the selection, so the tip of the previous entry has to be taken off when
    // this one has no url.
    if (value->url.isEmpty())
        utils::ToolTipUtil::clear(_icon);
    else
        utils::ToolTipUtil::getInstance(_icon)->setToolTip(common::lang(u"2700016"));
    // The detail gets its data before the scroll bar takes it as its source.
    _scrollList->setData(value);
    scrollBar->source(_scrollList);
    _icon->setVisible(true);
    _scrollList->setVisible(true);
    _onlineIcon->setVisible(false);
}

// Brings the display area back to blank, between selections as well as on hiding. It leaves the
// list, the page and _activityData alone.
void ActivityTab::clear() {
    _sectionListeners.clear();
    emptyOut(*_icon);
    emptyOut(*_onlineIcon);
    // These belong to the section just removed; the references are dropped so that no later code
    // works on parts that are no longer shown.
    _listSprite = nullptr;
    bar = nullptr;
    timeText = nullptr;
    inviteBtn = nullptr;
    friendBtn = nullptr;
    _icon->setVisible(false);
    _scrollList->setVisible(false);
    scrollBar->clear();
    _onlineIcon->setVisible(false);
    _scrollList->clear();
}

void ActivityTab::iconClickHandler(rt::MouseEvent&) {
    // The url comes from the list's current selection at the click, so the listener set in the
    // constructor serves every entry; without a url the click does nothing.
    const auto entry = _list->selectedItem().as<AssistentGameSimpleVO>();
    if (entry && !entry->url.isEmpty()) com::norrik::utils::MyAction::gotoWebPage(entry->url, u"_blank");
}

void ActivityTab::backBtnClickHandler(rt::MouseEvent&) {
    common::Common::ui()->closeAllWindow();
}

void ActivityTab::friendBtnClickHandler(rt::MouseEvent&) {
    information::showInformation(common::WindowName::INFORMATION_FRIEND_TAB);
}

void ActivityTab::inviteBtnClickHandler(rt::MouseEvent&) { utils::JSManager::getInstance()->invite(); }

}  // namespace game::module::assistent
