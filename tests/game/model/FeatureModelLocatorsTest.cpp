/*
 * Feeds small JSON replies to the list builder and to three model locators, then checks what the
 * resulting maps and answers hold. The builder tests fix how missing lists, null rows and repeated
 * keys are treated. The locator tests work on shared instances, so values set on a model stay
 * there for the calls that follow within a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/model/CreateRoleModelLocator.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/model/ModelLists.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/WorldGameRoleSimpleVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"
#include "rt/JSON.h"
#include "FakeShipSource.h"
#include "support/Json.h"
#include "support/SingletonChecks.h"

using game::model::ModelLists;
using game::vo::main::WorldGameRoleSimpleVO;
using game::vo::main::WorldGameVO;

namespace {

using testsupport::json;

// Two independent choices are tested: what a missing list becomes (no map, or an empty one) and
// whether a null row keeps its place. With [{},null,{}], Append gives 3 entries and Skip gives 2.
TEST(ModelListsTest, MissingListsAndNullValueObjectsFollowEachBuildersPolicy) {
    using M = ModelLists::Missing;
    using N = ModelLists::NullVO;
    struct Case { const char* list; M missing; N nullVO; int length; bool isNull; };
    const std::vector<Case> cases = {
        {"null", M::Null, N::Append, 0, true},          // getAssistentTaskHashMap
        {"null", M::Empty, N::Append, 0, false},        // getAssistentRedeemHashMap, required lists
        {"{\"a\":1}", M::Null, N::Append, 0, true},     // not a list counts as missing
        {"[]", M::Empty, N::Append, 0, false},          // getWorShipHashMap, getEffects
        {"[{},null,{}]", M::Empty, N::Append, 3, false},  // FleetModelLocator.getShowList
        {"[{},null,{}]", M::Empty, N::Skip, 2, false},    // CorpsModelLocator.getFortsList
    };
    for (const auto& c : cases) {
        auto map = ModelLists::build<WorldGameRoleSimpleVO>(json(c.list), c.missing, c.nullVO);
        EXPECT_EQ(!map, c.isNull) << c.list;
        // A null map has no length to ask for, so the 0 in the isNull rows is never compared.
        if (map) {
            EXPECT_EQ(map->length(), c.length) << c.list;
        }
    }
}

// The map keeps both rows with game_id 4, so its length is 3. Index 0 still reaches the first with
// level 1, while key 4 reaches the last with level 2; code that walks by index and code that looks
// up by key can therefore see different objects.
TEST(ModelListsTest, DuplicateKeysStayInOrderAndTheKeyFindsTheLater) {
    auto map = ModelLists::build<WorldGameVO>(json(R"([{"game_id":4,"level":1},{"game_id":5},{"game_id":4,"level":2}])"));
    ASSERT_EQ(map->length(), 3);
    EXPECT_EQ(map->getValueByKey(rt::Value(4)).as<WorldGameVO>()->level, 2u);
    EXPECT_EQ(map->getValueByIndex(0).as<WorldGameVO>()->level, 1u);
}

TEST(FeatureModelLocatorTest, EitherListShowsAFeatureButOnlyShowsCountForTheInvestButton) {
    auto f = game::model::FeatureModelLocator::getInstance();
    EXPECT_EQ(f.get(), game::model::FeatureModelLocator::getInstance().get());
    f->activations = json("[34, \"7\"]").as<rt::Array>();
    EXPECT_TRUE(f->isShowFeature(7));
    EXPECT_TRUE(f->isShowFeature(34));
    // Feature 34 is already active here, yet the button stays hidden until shows holds 34 as well.
    EXPECT_FALSE(f->isMainUIShowInvest());
    f->shows = json("[34]").as<rt::Array>();
    EXPECT_TRUE(f->isMainUIShowInvest());
    EXPECT_FALSE(f->isShowFeature(8));
    static_assert(ClosedSingleton<game::model::FeatureModelLocator>);
}

TEST(CreateRoleModelLocatorTest, CheckOK) {
    struct Case { std::u16string name; std::string expected; };
    const std::vector<Case> cases = {
        {u"   ", "200700"},
        {u"abc", "200701"},
        {u"\u6d77\u738b", ""},  // two characters above code 255 count 4
        {u"abcdefghijklm", "200702"},
        {u"ab12345", "200703"},
        {u"ab1234", ""},
        {u" abcd", ""},
        {u"abc ", "200701"},
        {u" abc ", "200701"},  // white space at both ends is not counted
    };
    // One locator serves the whole table, as checkOK is asked about the passed name and no case
    // prepares anything on the model.
    const auto& locator = game::model::CreateRoleModelLocator::getInstance();
    for (const auto& c : cases)
        EXPECT_EQ(locator->checkOK(rt::String(c.name.c_str())).toUtf8(), c.expected) << rt::String(c.name.c_str()).toUtf8();
}

TEST(MainModelLocatorTest, UpdataShipReplacesTheListEntryAndTheKeyIndexAndSelectsTheShip) {
    // Must come before the first ship is built, since building one looks it up in the static
    // table.
    modeltest::FakeShipSource::install();
    const auto& locator = game::model::MainModelLocator::getInstance();
    auto main = locator->main;
    main->ships(main->getShipsHashMap(json(R"([{"role_ship_id":"a","name":"old"},{"role_ship_id":"b"}])")));
    locator->updataShip(json(R"({"role_ship_id":"a","name":"new"})"));
    auto ships = main->ships();
    ASSERT_EQ(ships->length(), 2);
    // List position and key have to lead to the very object that is now selected. If one of them
    // kept the old ship, the two ways of reading the map would disagree after an update.
    EXPECT_EQ(ships->getValueByIndex(0).as<game::vo::shipyard::ShipSimpleVO>(), main->selectShip());
    EXPECT_EQ(ships->getValueByKey(rt::Value(u"a")).as<game::vo::shipyard::ShipSimpleVO>(), main->selectShip());
    // An unknown id is not added to the list or to the key index, but a ship is still selected
    // afterwards.
    locator->updataShip(json(R"({"role_ship_id":"z"})"));
    EXPECT_EQ(ships->length(), 2);
    EXPECT_TRUE(ships->getValueByKey(rt::Value(u"z")).isNull());
    EXPECT_TRUE(main->selectShip());
}

}  // namespace
