/*
 * Checks the list builders of the shared ItemModelLocator: JSON text goes in, and the returned map
 * is read back by index, key or class name. Two pieces of state outlive a single test, the
 * locator's own giftListVO and the static ItemsTab::itemData, from which getOtherList takes its
 * rows. The fixture clears the second before a test, and the tests that fill it set it back to
 * null at their end. The gift test replaces the old selection itself before each case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ModelStaticSource.h"
#include "game/module/item/ItemsTab.h"
#include "game/common/CommonNew.h"
#include "game/common/StaticData.h"
#include "game/model/ItemModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/PageData.h"
#include "game/vo/item/GiftListVO.h"
#include "game/vo/item/GiftSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/item/ItemListVO.h"
#include "game/vo/VOUtil.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "support/Json.h"
#include "support/ManualClockFixture.h"
#include "support/TraceRecorder.h"

using game::model::ItemModelLocator;
using game::vo::item::GiftSimpleVO;

namespace {

using testsupport::json;

class ItemModelLocatorTest : public ManualClockFixture {
protected:
    void SetUp() override {
        ManualClockFixture::SetUp();
        modeltest::ModelStaticSource::install();
        // The inventory tab keeps its last reply for the whole run; a test before may have left one.
        game::module::item::ItemsTab::itemData = nullptr;
    }
    // The locator is a singleton, so what one case leaves in its value objects is still there for
    // the next.
    const rt::Ref<ItemModelLocator>& items() { return ItemModelLocator::getInstance(); }
    // Reads the times in array order and through rt::toNumber, so a time sent as the text "100"
    // compares with the number 100. It does no sorting of its own, which is why it can show that
    // getGiftList sorted the array.
    static std::vector<double> times(const rt::Value& gifts) {
        std::vector<double> t;
        for (const rt::Value& g : gifts.as<rt::Array>()->items()) t.push_back(rt::toNumber(g.as<rt::DynObject>()->get(u"next_take_time")));
        return t;
    }
    static const char* kGifts;
};
// The rows are not in time order: sorted, they run pack 2, 3, 1 with times 10, 20, 30. Pack 2 has
// 0 seconds left and comes first, so the list ends there and just {2} is shown.
const char* ItemModelLocatorTest::kGifts = R"([{"pack_id":1,"next_take_time":30,"online_seconds":5},
                                              {"pack_id":2,"next_take_time":10,"online_seconds":0},
                                              {"pack_id":3,"next_take_time":20,"online_seconds":8}])";

TEST_F(ItemModelLocatorTest, TheGiftListStopsAtTheFirstGiftReadyToTakeAndSelectsIt) {
    // sorted holds the times after the call, shown the pack ids in the returned map, and selected
    // the chosen pack id, with -1 standing for no selection.
    struct Case { const char* gifts; std::vector<double> sorted; std::vector<std::uint32_t> shown; int selected; };
    const std::vector<Case> cases = {
        {kGifts, {10, 20, 30}, {2}, 2},
        {R"([{"pack_id":7,"next_take_time":"100","online_seconds":3},{"pack_id":8,"next_take_time":"9","online_seconds":0.5}])",
         {9, 100}, {8}, 8},  // numeric order, and 0.5 seconds left is below 1
        {R"([{"pack_id":5,"next_take_time":2,"online_seconds":4},{"pack_id":6,"next_take_time":1,"online_seconds":9}])",
         {1, 2}, {6, 5}, -1},  // every gift still has time left: all shown, none selected
        {"[]", {}, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gifts);
        // Plants a selection before the call. The cases with -1 pass only if getGiftList clears
        // it, so an earlier choice must not survive a list that is empty or has no gift ready.
        items()->giftListVO->selestGiftSimpleVO(rt::make<GiftSimpleVO>());
        rt::Value gifts = json(c.gifts);
        // The same Value has to be read again below, because the sort changes the caller's array.
        auto map = items()->getGiftList(gifts);
        EXPECT_EQ(times(gifts), c.sorted) << "sorted in place";
        std::vector<std::uint32_t> shown;
        // pack_id is a number in the JSON but a string in GiftSimpleVO, hence the conversion back.
        for (const rt::Value& g : map->arr()->items()) shown.push_back(std::stoul(g.as<GiftSimpleVO>()->pack_id.toUtf8()));
        EXPECT_EQ(shown, c.shown);
        auto selected = items()->giftListVO->selestGiftSimpleVO();
        if (c.selected < 0) {
            EXPECT_FALSE(selected);
        } else {
            // Ends the test on a null selection, before the next lines dereference it.
            ASSERT_TRUE(selected);
            EXPECT_EQ(selected->pack_id.toUtf8(), std::to_string(c.selected));
            // The map is keyed by the pack id as a string, and the selected gift must be the very
            // entry the map holds, not a second object made from the same row.
            EXPECT_EQ(map->getValueByKey(rt::Value(rt::String::fromUtf8(std::to_string(c.selected)))).as<GiftSimpleVO>(), selected);
        }
    }
}

// The next online-time gift handed to the HUD's column: OnlineGiftTest (it needs a HUD).

TEST_F(ItemModelLocatorTest, CombinedListsKeepTheirKindOrderAndSkipAbsentLists) {
    auto kinds = [](const rt::Ref<game::utils::HashMap>& map) {
        std::vector<std::string> k;
        for (const rt::Value& v : map->arr()->items()) k.push_back(v.as<rt::Object>()->classInfo().shortName().toUtf8());
        return k;
    };
    // The null first list adds nothing and does not stop the others: two rows of the second list
    // come out as ItemStuffVO, then the one row of the third as ItemExpsVo.
    auto both = items()->getDesignAndStuffList(rt::null, json(R"([{"item_id":1},{"item_id":2}])"), json(R"([{"item_id":3}])"));
    EXPECT_EQ(kinds(both), (std::vector<std::string>{"ItemStuffVO", "ItemStuffVO", "ItemExpsVo"}));

    EXPECT_EQ(items()->getOtherList(rt::null)->length(), 0) << "no kept item-list reply";
    // The members stand in another order here than in the expected result, so the order of kinds
    // has to come from getOtherList and not from the reply. The empty potentials list adds no
    // entry.
    rt::Value kept = json(R"({"potentials":[],"books":[{"item_id":5}],"maps":[{"item_id":1}],
                              "props":[{"item_id":2}],"spirits":[{"item_id":4}]})");
    game::module::item::ItemsTab::itemData = kept.as<rt::DynObject>();
    // The row in the argument has no item_id, so it is skipped and the four entries come from the
    // kept reply alone.
    EXPECT_EQ(kinds(items()->getOtherList(json("[{}]"))),
              (std::vector<std::string>{"ItemMapVO", "ItemPropVO", "ItemSpiritVO", "ItemBookVO"}));
    game::module::item::ItemsTab::itemData = nullptr;
}

// A bag list of the kept inventory reply gives the rows of its array whichever way the server
// writes it, in index order, nothing logged; {} and [] give none.
TEST_F(ItemModelLocatorTest, TheBagsListsAreReadAsWritten) {
    const std::vector<std::string> rows{"a", "b"};
    // One way of writing the list and the role_item_id values expected from it. In the third form
    // key "1" is written before "0", yet a still comes first; in the fourth the gap between 0 and
    // 5 yields no entries.
    struct Form {
        const char* list;
        std::vector<std::string> ids;
    } forms[] = {
        {R"([{"item_id":1,"role_item_id":"a"},{"item_id":2,"role_item_id":"b"}])", rows},
        {R"({"0":{"item_id":1,"role_item_id":"a"},"1":{"item_id":2,"role_item_id":"b"}})", rows},
        {R"({"1":{"item_id":2,"role_item_id":"b"},"0":{"item_id":1,"role_item_id":"a"}})", rows},
        {R"({"0":{"item_id":1,"role_item_id":"a"},"5":{"item_id":2,"role_item_id":"b"}})", rows},
        {"{}", {}},
        {"[]", {}},
    };
    using Reader = std::function<ItemModelLocator::Map(const rt::Value& kept)>;
    // The two readers get their list by different routes: getEquipList is handed the member of the
    // reply, while getOtherList finds the maps in ItemsTab::itemData.
    const struct {
        const char* member;
        Reader read;
    } readers[] = {
        {"equipments", [this](const rt::Value& kept) { return items()->getEquipList(game::vo::VOUtil::member(kept, u"equipments")); }},
        {"maps", [this](const rt::Value&) { return items()->getOtherList(rt::null); }},
    };
    for (const auto& r : readers) {
        for (const Form& f : forms) {
            SCOPED_TRACE(std::string(r.member) + " " + f.list);
            // A new recorder for each pair of reader and form, made before the read, ties a logged
            // message to the form that caused it.
            testsupport::TraceRecorder trace;
            // Wraps the list under the reader's member name, for example {"maps":[]}.
            const rt::Value kept = json(std::string(R"({")") + r.member + R"(":)" + f.list + "}");
            game::module::item::ItemsTab::itemData = kept.as<rt::DynObject>();
            const auto list = r.read(kept);
            std::vector<std::string> ids;
            for (const rt::Value& v : list->arr()->items())
                ids.push_back(v.as<game::vo::item::ItemBasicVO>()->role_item_id.toUtf8());
            EXPECT_EQ(ids, f.ids);
            EXPECT_TRUE(trace.tagged("ItemModelLocator").empty());
        }
    }
    game::module::item::ItemsTab::itemData = nullptr;
}

}  // namespace
