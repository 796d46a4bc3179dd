// The bindable paged list and the core events.
#include <gtest/gtest.h>

#include "game/events/core/CloseEvent.h"
#include "game/events/core/ItemEvent.h"
#include "game/events/core/PageEvent.h"
#include "game/utils/HashMap.h"
#include "game/utils/bind/DataChangeEvent.h"
#include "game/vo/PageData.h"

using game::utils::bind::DataChangeEvent;
using game::vo::PageData;

namespace {

// Records each "change" event of a page as name:old>new, in order of arrival. The listener keeps a
// pointer to this object, so the object must stay in place as long as the page may send events.
struct Changes {
    std::vector<std::string> seen;
    void watch(PageData& p) {
        p.addEventListener(u"change", [this](rt::Event& e) {
            auto& c = dynamic_cast<DataChangeEvent&>(e);
            seen.push_back(c.valueName.toUtf8() + ":" + rt::toString(c.oldValue).toUtf8() + ">" +
                           rt::toString(c.newValue).toUtf8());
        });
    }
};

TEST(PageDataTest, NotificationRules) {
    auto p = rt::make<PageData>();
    EXPECT_EQ(p->currentPage(), 1);
    EXPECT_EQ(p->selectedIndex(), -1);
    EXPECT_EQ(p->pageNum(), 0);
    EXPECT_FALSE(p->dataList());
    EXPECT_FALSE(p->showList());
    Changes c;
    c.watch(*p);
    p->currentPage(1);   // same page: notifies all the same
    p->currentPage(-1);  // -1 passes silently
    p->selectedIndex(-1);
    p->selectedIndex(2);
    p->pageNum(0);
    p->pageNum(8);
    auto map = rt::make<game::utils::HashMap>();
    p->showList(map);
    p->showList(map);
    p->dataList(map);
    p->dataList(nullptr);
    // The first event reports an old page of -1 although the page was 1. Setting the index or the
    // count to its current value, or the same map twice, adds nothing; going back from a map to
    // null does count as a change.
    EXPECT_EQ(c.seen, (std::vector<std::string>{"currentPage:-1>1", "selectedIndex:-1>2", "pageNum:0>8",
                                                "showList:null>[object HashMap]", "dataList:null>[object HashMap]",
                                                "dataList:[object HashMap]>null"}));
}

TEST(CoreEventsTest, Defaults) {
    game::events::core::ItemEvent item(game::events::core::ItemEvent::SELECTED);
    EXPECT_TRUE(item.item.isNull());
    EXPECT_EQ(item.index, -1);
    EXPECT_TRUE(item.bubbles());
    game::events::core::CloseEvent close(game::events::core::CloseEvent::CLOSE);
    EXPECT_TRUE(close.detail.isNull());
    EXPECT_FALSE(close.bubbles());
    // The cast succeeds only if clone() makes a PageEvent and not a plain event, which would lose
    // the page number.
    auto flip = rt::as<game::events::core::PageEvent>(game::events::core::PageEvent(u"flip", 3).clone());
    ASSERT_TRUE(flip);
    EXPECT_EQ(flip->currentPage, 3);
}

}  // namespace
