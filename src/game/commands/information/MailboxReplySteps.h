#pragma once
// The reply steps the mailbox commands share. A list command's reply is one server page: it is
// parsed into a fresh page of the list's class and copied into the model's page record in the
// order currentPage, pageNum, selectedIndex (-1: every reload clears the selection), total, the
// variant's extras, dataList last (the tabs redraw on dataList and read the paging numbers
// then; every reply announces it, an empty page after an empty page too, so the pager is redrawn). With the page fix, a current page or page count of 0 is stored as 1, also after total
// has recomputed the count; without it both are stored as the reply gives them.
//
//   if (steps::has(data, u"mails")) steps::reload(data, *mails, steps::PageFix::Raise);
#include <functional>
#include <type_traits>

#include "rt/DynObject.h"

namespace game::commands::information::steps {

enum class PageFix { Raise, Keep };

// Whether the reply holds key as its own member.
inline bool has(const rt::Ref<rt::DynObject>& data, const char16_t* key) { return data && data->hasOwn(key); }

template <class Page>
rt::Ref<Page> reload(const rt::Ref<rt::DynObject>& data, Page& target, PageFix fix,
                     const std::type_identity_t<std::function<void(Page& page)>>& extras = nullptr) {
    auto page = Page::getInstanceByObject(rt::Value(data));
    const bool raise = fix == PageFix::Raise;
    if (raise && page->currentPage() == 0) page->currentPage(1);
    if (raise && page->pageNum() == 0) page->pageNum(1);
    target.currentPage(page->currentPage());
    target.pageNum(page->pageNum());
    target.selectedIndex(-1);
    target.total(page->total());
    if (raise && target.pageNum() == 0) target.pageNum(1);
    if (extras) extras(*page);
    target.replaceDataList(page->dataList());
    return page;
}

// The one-line result text of that id.
void resultText(const char16_t* id);

// The mail list of the model's current page and filter asked again on the mailbox channel.
void reloadMails();

// A reply holding "blacklist" (the list's own, an addition's and a removal's): the model's black
// list page reloaded with the page fix, its search the reply's; any other reply changes nothing.
void reloadBlackList(const rt::Ref<rt::DynObject>& data);

}  // namespace game::commands::information::steps
