#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/model/MainModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "FakeShipSource.h"
#include "support/Json.h"
#include "support/SingletonChecks.h"

namespace {

using testsupport::json;

TEST(MainModelLocatorTest, UpdataShipReplacesTheListEntryAndTheKeyIndexAndSelectsTheShip) {
    modeltest::FakeShipSource::install();
    const auto& locator = game::model::MainModelLocator::getInstance();
    auto main = locator->main;
    main->ships(main->getShipsHashMap(json(R"([{"role_ship_id":"a","name":"old"},{"role_ship_id":"b"}])")));
    locator->updataShip(json(R"({"role_ship_id":"a","name":"new"})"));
    auto ships = main->ships();
    ASSERT_EQ(ships->length(), 2);
    EXPECT_EQ(ships->getValueByIndex(0).as<game::vo::shipyard::ShipSimpleVO>(), main->selectShip());
    EXPECT_EQ(ships->getValueByKey(rt::Value(u"a")).as<game::vo::shipyard::ShipSimpleVO>(), main->selectShip());
    locator->updataShip(json(R"({"role_ship_id":"z"})"));
    EXPECT_EQ(ships->length(), 2);
    EXPECT_TRUE(ships->getValueByKey(rt::Value(u"z")).isNull());
    EXPECT_TRUE(main->selectShip());
}

}  // namespace
