// The window and tab names: their values, and the tab-to-window lookup.
#include "game/common/WindowName.h"

#include <gtest/gtest.h>

#include <set>

#include "support/SingletonChecks.h"

namespace {

using game::common::WindowName;

static_assert(ClosedSingleton<WindowName>);

TEST(WindowNameTest, LooksUpTheWindowOfATab) {
    // Tabs are looked up by exact name. Some names map to themselves, such as dockSupplyPanel, but
    // a window's name is not a key just because tabs lead to it: fleetWindow finds nothing.
    struct Case {
        rt::String tab;
        rt::String window;  // null: no window
    };
    const Case cases[] = {
        {u"formationTab", u"fleetWindow"},
        {u"roleRankTab", u"arenaWindow"},
        {u"netTab", u"monitorWindow"},
        {u"BargirlTab", u"innWindow"},
        {u"dockSupplyPanel", u"dockSupplyPanel"},
        {u"supplyCoinsWindow", u"supplyCoinsWindow"},
        {u"kuafuChampionShopTab", nullptr},
        {u"giftTab", nullptr},
        {u"guildRequestMemberListTab", nullptr},
        {u"unchartedTab", nullptr},
        {u"fleetWindow", nullptr},
        {u"bargirlTab", nullptr},  // case counts
        {u"", nullptr},
        {nullptr, nullptr},
    };
    const auto& names = WindowName::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab.isNull() ? "null" : c.tab.toUtf8());
        const rt::String window = names->getWindowNameByTabName(c.tab);
        // Null is compared apart from the text, so an empty name returned for an unknown tab would
        // fail here.
        EXPECT_EQ(window.isNull(), c.window.isNull());
        if (!c.window.isNull()) {
            EXPECT_EQ(window, c.window);
        }
    }
}

TEST(WindowNameTest, HasDistinctNamesAndMapsSeventyTwoOfThem) {
    std::set<rt::String> values;
    std::size_t mapped = 0;
    for (const char16_t* name : WindowName::all()) {
        // The set drops repeats, so two names sharing one value would bring its size below 131.
        values.insert(name);
        // A name counts as mapped when its lookup is not null; the bool adds 0 or 1.
        mapped += !WindowName::getInstance()->getWindowNameByTabName(name).isNull();
    }
    EXPECT_EQ(values.size(), 131u);
    EXPECT_EQ(mapped, 72u);
    // Both calls must hand out the same object, not merely equal ones.
    EXPECT_EQ(WindowName::getInstance().get(), WindowName::getInstance().get());
}

}  // namespace
