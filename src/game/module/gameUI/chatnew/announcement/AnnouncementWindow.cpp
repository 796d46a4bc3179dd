/*
 * Shows a map of bulletins page by page in one shared window. show hands the map to setValue,
 * which stores it, works out the page count and fills the list; a page flip then cuts another page
 * out of the same stored map. Closing through cancelButton takes the panel's ordinary close path,
 * and reset empties the rows.
 */
#include "game/module/gameUI/chatnew/announcement/AnnouncementWindow.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/events/core/PageEvent.h"
#include "game/module/gameUI/chatnew/announcement/AnnouncementItem.h"
#include "game/ui/Layout.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/utils/PagesUtil.h"
#include "rt/MouseEvent.h"

namespace game::module::gameUI::chatnew::announcement {

RT_DEFINE_CLASS(AnnouncementWindow, "game.module.gameUI.chatnew.announcement.AnnouncementWindow") {
    c.var(u"cancelButton", &AnnouncementWindow::cancelButton);
}

namespace {

ui::Layout layout() { return ui::Layout::of(common::Constants::UIC_GAME_UI(), u"chatNew/announcement/announcementWindow"); }

// A missing, non-numeric, zero or negative entry gives the fallback, because a NaN also fails the
// v > 0 test.
double size(const char16_t* key, double fallback) {
    const double v = rt::toNumber(rt::Value(layout().entry(u"config").key(key)));
    return v > 0 ? v : fallback;
}

}  // namespace

// The sizes come from free functions because the base class needs them before this object's own
// members exist.
AnnouncementWindow::AnnouncementWindow(Token)
    : SinglePanel1(common::lang(u"380016"), common::WindowName::CHAT_ANNOUNCEMENT_WINDOW, size(u"width", 400),
                   size(u"height", 227), u"singlePanel2") {}

void AnnouncementWindow::onCreated(Token) {
    setName(u"announcementWindow");
    const auto l = layout();
    l.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text, ui::Layout::Kind::Button});
    _list = l.place(rt::make<components::velmarComponents::List>(eachNum, 1, &AnnouncementItem::staticClassInfo(), 0,
                                                                  0, u"", false),
                    u"list", *this, u"list");
    _page = l.place(rt::make<ui::Page1>(u"page1", 0), u"page", *this, u"page");
    // A layout without the button is logged and the window still works, only without that way to
    // close it.
    if (cancelButton)
        _listeners.on(*cancelButton, rt::MouseEvent::CLICK, this, &AnnouncementWindow::cancelHandler);
    else
        utils::Log::print(u"AnnouncementWindow", u"missing part", u"cancelButton");
    _listeners.on(*_page, events::core::PageEvent::FLIP, this, &AnnouncementWindow::pageChangeHandler);
}

void AnnouncementWindow::show(const rt::Value& value) { open<AnnouncementWindow>(value); }

void AnnouncementWindow::setValue(const rt::Value& value) {
    SinglePanel1::setValue(value);
    // The old map is replaced even when the new value is no map; page flips then leave the rows
    // alone.
    _hashData = value.as<utils::HashMap>();
    if (!_hashData || _hashData->length() == 0) return;
    // Pages count from 1, so a pager still at 0 is moved to the first page before its number is
    // used to pick rows.
    if (_page->currentPage() == 0) _page->setCurrentPage(1);
    const std::int32_t length = _hashData->length();
    // Rounds up so that a partly filled last page counts: 17 bulletins give 17 / 8 = 2 plus 1, so
    // 3 pages, while 16 give exactly 2.
    _page->setPageNum(length / eachNum + (length % eachNum != 0 ? 1 : 0));
    _list->setData(utils::PagesUtil::getCurrentPageData(_hashData, eachNum, _page->currentPage()));
}

void AnnouncementWindow::reset() {
    SinglePanel1::reset();
    _list->setData(nullptr);
}

void AnnouncementWindow::cancelHandler(rt::MouseEvent&) { click_closeBtn(); }

void AnnouncementWindow::pageChangeHandler(events::core::PageEvent& e) {
    _page->setCurrentPage(e.currentPage);
    if (_hashData) _list->setData(utils::PagesUtil::getCurrentPageData(_hashData, eachNum, e.currentPage));
}

}  // namespace game::module::gameUI::chatnew::announcement
