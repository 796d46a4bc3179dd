// The ship spirit content as the client bundles it: the static spirit table read through the
// real parsers (every card keyed and named, every group's cards known to the card table) and
// the bundled spirit replies read as the spirit tab will read them.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "game/common/StaticData.h"
#include "game/model/ItemModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/item/ItemSpiritVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipSpiritInfoVO.h"
#include "game/vo/shipyard/SpiritCardVO.h"
#include "game/vo/shipyard/SpiritGroupVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "support/JsonResource.h"
#include "support/SourceDir.h"
#include "support/UiFixture.h"

namespace {

using game::vo::shipyard::SpiritCardVO;
using game::vo::shipyard::SpiritGroupVO;

// Puts the three bundled static tables into StaticData before each test, so the card, group and
// ship objects the tests build rest on the shipped files. The replies are read straight from disk
// by read and reply, with no server or client between.
class SpiritContentTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The tables are set under their resource names before initStaticData is called, since
        // that call fills the card and group tables the tests ask for. The clock is then moved on
        // before a test body starts.
        auto res = testsupport::JsonResource::install();
        res->json[u"ItemStaticData"] = read("static/items.json");
        res->json[u"SpiritsStaticData"] = read("static/spirit.json");
        res->json[u"ShipsStaticData"] = read("static/ships.json");
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
    }
    // The view of the file's bytes is passed to parse within one expression, so bytes returned by
    // value live until parsing ends. Keeping the view in a variable of its own would leave it
    // dangling.
    static rt::Value read(const std::string& file) {
        return rt::JSON::parse(std::string_view(testsupport::readFileBytes(testsupport::bundledContent() / file)));
    }
    // The action is the file name without its extension: "feed_ship" reads
    // server/replies/spirit/feed_ship.json.
    static rt::Ref<rt::DynObject> reply(const char* action) {
        return read(std::string("server/replies/spirit/") + action + ".json").as<rt::DynObject>();
    }
};

TEST_F(SpiritContentTest, EveryCardIsNamedAndEveryGroupHoldsKnownCards) {
    const auto& data = game::common::StaticData::getInstance();
    const auto cards = data->spiritCardsStaticData();
    const auto groups = data->spiritGroupsStaticData();
    // The counts here and for the groups are exact, so adding or removing a row in spirit.json
    // means changing them too.
    ASSERT_EQ(cards->length(), 10);
    for (int i = 0; i < cards->length(); ++i) {
        auto c = cards->getValueByIndex(i).as<SpiritCardVO>();
        ASSERT_TRUE(c);
        SCOPED_TRACE(c->card_id);
        // Compared by address: looking up the card's own id must lead to this very object, not to
        // another card that happens to have equal fields.
        EXPECT_EQ(cards->getValueByKey(rt::Value(c->card_id)).as<SpiritCardVO>().get(), c.get());
        EXPECT_FALSE(c->name.isEmpty());
        EXPECT_FALSE(c->title.isEmpty());
        EXPECT_GT(c->spirit, 0u);
    }
    ASSERT_EQ(groups->length(), 6);
    for (int i = 0; i < groups->length(); ++i) {
        auto g = groups->getValueByIndex(i).as<SpiritGroupVO>();
        ASSERT_TRUE(g && g->cards);
        SCOPED_TRACE(g->id);
        // Both bounds are inclusive, so a group of two or three cards passes and one of one or
        // four fails.
        EXPECT_GE(g->cards->length(), 2);
        EXPECT_LE(g->cards->length(), 3);
        EXPECT_GT(g->spirit, 0u);
    }
}

TEST_F(SpiritContentTest, TheBundledRepliesReadAsTheTabReadsThem) {
    const auto data = reply("get_data");
    ASSERT_TRUE(data);
    EXPECT_EQ(rt::toUint32(data->get(u"gold_refresh_vip")), 2u);
    // From here on the raw list is checked through the same model call that turns reply rows into
    // spirit items.
    auto spirits = game::model::ItemModelLocator::getInstance()->getSpiritList(data->get(u"spirits"));
    ASSERT_EQ(spirits->length(), 2);
    // The order of the rows counts: index 0 must be at level 2 and index 1 at level 3.
    for (int i = 0; i < spirits->length(); ++i)
        EXPECT_EQ(spirits->getValueByIndex(i).as<game::vo::item::ItemSpiritVO>()->spirit_level, static_cast<unsigned>(i + 2));
    ASSERT_TRUE(data->get(u"refresh_require").is<rt::Array>());
    EXPECT_EQ(data->get(u"refresh_require").as<rt::Array>()->length(), 4u);

    // Each reply answers for the ship asked ("role_ship_id"): the flagship's spirit fed 50 above
    // the upgrade's base, its level raised, its four effects rolled; the third ship (a spirit
    // state without effects) fed from its own 40 and raised, with nothing to roll; the second
    // (no spirit state) fed its first points, with no level to raise.
    auto answer = [](const char* action, const char16_t* id) {
        // A wrong byParameter is reported but does not end the lookup, because the ASSERT macros
        // cannot be used in a lambda that returns a value. If "replies" is not an object the
        // result is null, which callers must check.
        const auto by = reply(action);
        EXPECT_EQ(rt::toString(by->get(u"byParameter")), u"role_ship_id") << action;
        const auto replies = by->get(u"replies").as<rt::DynObject>();
        return replies ? replies->get(id).as<rt::DynObject>() : nullptr;
    };
    auto ship = [&](const char* action, const char16_t* id) {
        const auto r = answer(action, id);
        // Null stands both for a ship with no answer and for an answer without a "ship" entry,
        // such as a refusal. Callers that need to tell the two apart ask answer as well.
        return r && r->hasOwn(u"ship") ? game::vo::shipyard::ShipSimpleVO::getInstanceByObject(r->get(u"ship")) : nullptr;
    };
    const auto fed = ship("feed_ship", u"rs1");
    const auto upgraded = ship("upgrade", u"rs1");
    const auto refreshed = ship("refresh", u"rs1");
    ASSERT_TRUE(fed && upgraded && refreshed);
    ASSERT_TRUE(fed->spirit_info && upgraded->spirit_info && refreshed->spirit_info);
    EXPECT_EQ(fed->role_ship_id.toUtf8(), "rs1");
    // The two replies are separate files, so this ties them together: changing the spirit points
    // in one means changing the other by the same amount.
    EXPECT_EQ(fed->spirit_info->spirit, upgraded->spirit_info->spirit + 50);
    EXPECT_EQ(upgraded->spirit_info->spirit_level, 2u);
    ASSERT_TRUE(refreshed->spirit_info->effects);
    EXPECT_EQ(refreshed->spirit_info->effects->length(), 4);

    struct Case {
        const char16_t* id;
        std::uint32_t fedSpirit;
        bool raised;
    };
    // Feeding gives 50 points: rs3 goes from 40 to 90, while rs2 starts with none and ends at 50.
    for (const Case& c : {Case{u"rs3", 90, true}, Case{u"rs2", 50, false}}) {
        SCOPED_TRACE(rt::String(c.id).toUtf8());
        const auto own = ship("feed_ship", c.id);
        ASSERT_TRUE(own && own->spirit_info);
        EXPECT_EQ(own->role_ship_id, c.id);
        EXPECT_EQ(own->spirit_info->spirit, c.fedSpirit);
        const auto up = ship("upgrade", c.id);
        // ship gives null for a refused upgrade, so its mere presence is compared with what the
        // case expects.
        EXPECT_EQ(static_cast<bool>(up), c.raised);
        if (up) {
            EXPECT_EQ(up->role_ship_id, c.id);
            ASSERT_TRUE(up->spirit_info);
            EXPECT_EQ(up->spirit_info->spirit_level, 2u);
        } else {
            // Null alone could also mean that the file has no entry for this ship, so the refusal
            // is proved by an answer that exists and carries an error.
            ASSERT_TRUE(answer("upgrade", c.id));
            EXPECT_TRUE(answer("upgrade", c.id)->hasOwn(u"error"));
        }
        ASSERT_TRUE(answer("refresh", c.id));
        EXPECT_TRUE(answer("refresh", c.id)->hasOwn(u"error")) << "no effects to roll";
    }
}

TEST_F(SpiritContentTest, TheFleetScreenReplyCarriesTheSpiritStateOfTheShipsThatHaveOne) {
    // The ships of the spirit data and of the enhancement screen, by id.
    auto briefs = [](const std::string& file) {
        // Keyed by role_ship_id so that the two files may list their ships in different orders. If
        // an id came twice, the later row would replace the earlier one.
        std::map<std::string, rt::Value> out;
        const auto list = read(file).as<rt::DynObject>()->get(u"ship_briefs").as<rt::Array>();
        for (const rt::Value& row : list->items())
            out[rt::toString(row.as<rt::DynObject>()->get(u"role_ship_id")).toUtf8()] = row;
        return out;
    };
    const auto spirit = briefs("server/replies/spirit/get_data.json");
    const auto screen = briefs("server/replies/fleet/enhance.json");
    int compared = 0;
    for (const auto& [id, row] : screen) {
        SCOPED_TRACE(id);
        const auto known = spirit.find(id);
        ASSERT_NE(known, spirit.end()) << "a ship of the spirit data";
        const auto state = known->second.as<rt::DynObject>();
        // A ship without spirit state in the spirit data is passed over, and its fleet row is not
        // looked at further.
        if (!state->hasOwn(u"spirit_info")) continue;
        const auto own = row.as<rt::DynObject>();
        ASSERT_TRUE(own->hasOwn(u"spirit_info"));
        // Both states are written out as JSON text, which compares the nested objects by content
        // in one step.
        EXPECT_EQ(rt::JSON::stringifyUtf8(own->get(u"spirit_info")), rt::JSON::stringifyUtf8(state->get(u"spirit_info")));
        ++compared;
    }
    // Without this count the test would pass with nothing compared if no ship had a spirit state.
    EXPECT_GT(compared, 0);
}

}  // namespace
