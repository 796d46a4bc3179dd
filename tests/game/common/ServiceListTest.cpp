// The action table: its size, labels, shared labels and module ids.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/common/ServiceList.h"

using game::common::ServiceList;

namespace {

// The last two checks compare whole maps, so a record that gains or loses a shared label or a
// module id fails here by its action. A new record changes the counts too: four labels serve two
// actions apiece, which is why 300 records give 300 - 4 = 296 labels.
TEST(ServiceListTest, CountsLabelsSharedPairsAndModuleIds) {
    const auto& all = ServiceList::all();
    ASSERT_EQ(all.size(), 300u);
    std::set<std::u16string> names, actions;
    std::map<std::u16string, std::vector<std::u16string>> byLabel;
    std::map<std::u16string, std::uint32_t> modules;
    for (const auto* r : all) {
        names.insert(r->name);
        actions.insert(r->action);
        // Actions gather under their label in table order, so the pairs expected below must stand
        // in declaration order.
        byLabel[r->channel].push_back(r->action);
        // The flag decides, not the id: a record without one answers 0 from moduleID() and stays
        // out of the map.
        if (r->hasModuleID) modules[r->action] = r->moduleID();
    }
    EXPECT_EQ(names.size(), 300u);
    EXPECT_EQ(byLabel.size(), 296u);
    std::map<std::u16string, std::vector<std::u16string>> shared;
    for (const auto& [label, list] : byLabel)
        if (list.size() > 1) shared[label] = list;
    std::map<std::u16string, std::vector<std::u16string>> expectedShared{
        {u"fleet23", {u"fleet/get_golden_equip", u"fleet/take_off_partner"}},
        {u"item21", {u"items/get_days_packs", u"items/take_days_pack"}},
        {u"role8", {u"role/cd", u"role/purchase_star"}},
        {u"war6", {u"war/change_target", u"war/dispatch"}},
    };
    EXPECT_EQ(shared, expectedShared);
    std::map<std::u16string, std::uint32_t> expectedModules{
        {u"exchange/trade", 2},      {u"exchange/auto_sell", 3},     {u"exchange/auto_purchase", 4},
        {u"exchange/auto_trade", 5}, {u"exchange/get_info", 6},      {u"exchange/get_populars", 7},
        {u"discover/get_scope", 8},  {u"discover/sail", 9},
    };
    EXPECT_EQ(modules, expectedModules);
}

TEST(ServiceListTest, RecordsByName) {
    EXPECT_FALSE(ServiceList::EXCHANGE_GET_SHOP.hasModuleID);
    EXPECT_EQ(ServiceList::EXCHANGE_GET_SHOP.moduleID(), 0u);
    EXPECT_EQ(ServiceList::EXCHANGE_TRADE.moduleID(), 2u);
    EXPECT_EQ(ServiceList::DISCOVER_SAIL.moduleID(), 9u);
    EXPECT_EQ(ServiceList::GET_MAIN_TASK_LIST.channelText(), u"tasks");
    EXPECT_EQ(ServiceList::FIGHT_GET_REPORT.channelText(), u"main3");
    EXPECT_EQ(ServiceList::FIGHT_GET_REPORT.actionText(), u"battle/show");
    EXPECT_EQ(ServiceList::STRENGTHEN_CONFIM.actionText(), u"items/strengthen_confim");
    EXPECT_EQ(ServiceList::all().front(), &ServiceList::LOGIN_SIGNIN);
    EXPECT_EQ(ServiceList::all().back(), &ServiceList::KUAFU_GET_HISTORY);
}

TEST(ServiceListTest, TheWholeTableIsUnchanged) {
    // FNV-1a over every name, action and label in declaration order.
    std::uint64_t h = 1469598103934665603ull;
    // Each UTF-16 unit is mixed in whole, not byte by byte.
    auto mix = [&](std::u16string_view s) {
        for (char16_t c : s) {
            h ^= c;
            h *= 1099511628211ull;
        }
        // This marks the end of the string. Without it "ab" then "c" would hash like "a" then
        // "bc", and text moved between neighbouring fields would go unseen.
        h ^= 0xff;
        h *= 1099511628211ull;
    };
    for (const auto* r : ServiceList::all()) {
        mix(r->name);
        mix(r->action);
        mix(r->channel);
        // A record without a module id adds 0, which leaves h as it was.
        h ^= r->moduleID();
    }
    // A deliberate change to the table, reordering included, needs the new sum here.
    EXPECT_EQ(h, 7643949234026175000ull);
}

}  // namespace
