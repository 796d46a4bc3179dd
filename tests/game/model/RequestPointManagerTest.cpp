#include <gtest/gtest.h>

#include "game/model/RequestPointManager.h"
#include "rt/Point.h"
#include "support/ManualClockFixture.h"

using game::model::RequestPointManager;

namespace {

class RequestPointManagerTest : public ManualClockFixture {};

TEST_F(RequestPointManagerTest, AnEntryLivesUntilItIsThirtySecondsOld) {
    auto& points = RequestPointManager::getInstance();
    points.setPointByAction(u"guilds/get_info");
    auto recorded = points.getPointByAction(u"guilds/get_info");
    advance(29999);
    EXPECT_EQ(points.getPointByAction(u"guilds/get_info"), recorded);
    advance(1);
    auto after = points.getPointByAction(u"guilds/get_info");
    EXPECT_NE(after, recorded);
    EXPECT_EQ(after->x, 0);
    EXPECT_EQ(after->y, 0);
}

TEST_F(RequestPointManagerTest, ALaterSendOfTheSameActionRestartsItsAge) {
    auto& points = RequestPointManager::getInstance();
    points.setPointByAction(u"role/cd");
    advance(20000);
    points.setPointByAction(u"role/cd");
    auto second = points.getPointByAction(u"role/cd");
    advance(20000);
    EXPECT_EQ(points.getPointByAction(u"role/cd"), second);
}

TEST_F(RequestPointManagerTest, UnrecordedActionsGetANewOriginAndTheEmptyActionTheSharedOne) {
    auto& points = RequestPointManager::getInstance();
    auto a = points.getPointByAction(u"x/y");
    auto b = points.getPointByAction(u"x/y");
    EXPECT_NE(a, b);
    EXPECT_EQ(a->x, 0);
    EXPECT_EQ(points.getPointByAction(u""), points.getPointByAction(u""));
}

}  // namespace
