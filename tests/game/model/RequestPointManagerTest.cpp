/*
 * Checks how long the point recorded for a request action is kept. The tests move a manual clock
 * and compare the returned objects: the same object means that the entry was still held, another
 * one that it was gone. The fixture also collects the log lines, by which dropped entries are
 * counted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/model/RequestPointManager.h"
#include "game/utils/Log.h"
#include "rt/Point.h"
#include "support/ManualClockFixture.h"

using game::model::RequestPointManager;

namespace {

class RequestPointManagerTest : public ManualClockFixture {
protected:
    void SetUp() override {
        ManualClockFixture::SetUp();
        game::utils::Log::setTraceSink([this](const rt::String& line) { lines.push_back(line.toUtf8()); });
    }
    std::vector<std::string> lines;
};

TEST_F(RequestPointManagerTest, AnEntryStaysUntilItIsMoreThanThirtySecondsOld) {
    // Each action is recorded so that all of them are asked for at one moment, at their age.
    struct Case { const char16_t* action; double age; bool stays; };
    // The ages must fall from row to row, because the recording loop advances the clock by the
    // difference between neighbours.
    const std::vector<Case> cases = {{u"a/31000", 31000, false}, {u"a/30001", 30001, false},
                                     {u"a/30000", 30000, true},  {u"a/29999", 29999, true},
                                     {u"a/10000", 10000, true}};
    const auto& points = RequestPointManager::getInstance();
    std::vector<rt::Ref<rt::Point>> recorded;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The steps are 999, 1, 1 and 19999, and the final advance adds 10000. The first action is
        // then 31000 old and the last 10000.
        if (i > 0) advance(cases[i - 1].age - cases[i].age);
        points->setPointByAction(cases[i].action);
        recorded.push_back(points->getPointByAction(cases[i].action));
    }
    advance(cases.back().age);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // An expired action still gets a point at the origin, so only the object's identity shows
        // the expiry.
        auto after = points->getPointByAction(cases[i].action);
        EXPECT_EQ(after == recorded[i], cases[i].stays) << cases[i].age;
        EXPECT_EQ(after->x, 0);
        EXPECT_EQ(after->y, 0);
    }
    // The entries of 31000 and 30001 are dropped; the one of exactly 30000 stays, as the limit
    // itself is not yet too old.
    EXPECT_EQ(lines.size(), 2u) << "one log line per expired entry, dropped once";
}

TEST_F(RequestPointManagerTest, ALaterSendOfTheSameActionRestartsItsAge) {
    const auto& points = RequestPointManager::getInstance();
    points->setPointByAction(u"role/cd");
    advance(20000);
    points->setPointByAction(u"role/cd");
    auto second = points->getPointByAction(u"role/cd");
    // Now 40000 have passed since the first send but only 20000 since the second, so the entry
    // survives only if the second send restarted its age.
    advance(20000);
    EXPECT_EQ(points->getPointByAction(u"role/cd"), second);
}

TEST_F(RequestPointManagerTest, UnrecordedActionsGetANewOriginAndTheEmptyActionTheSharedOne) {
    const auto& points = RequestPointManager::getInstance();
    auto a = points->getPointByAction(u"x/y");
    auto b = points->getPointByAction(u"x/y");
    // Asking does not record anything, otherwise the second call would return the first point
    // again.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->x, 0);
    EXPECT_EQ(points->getPointByAction(u""), points->getPointByAction(u""));
}

}  // namespace
