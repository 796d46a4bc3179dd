// The fleets' opening: the right side glides in from the lower right, then the left side's
// slots 1, 2, 3, 5 and 8 from the upper left; each ship fades in over 0.5 s and glides over
// 1.5 s; one callback after both sides; an empty side is over at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/module/fight/FightManager.h"
#include "rt/Sprite.h"
#include "support/ManualClockFixture.h"
#include "support/SingletonChecks.h"

namespace {

using game::module::fight::FightManager;

// Hands a layer of named ships to the fight manager and samples their position, alpha and
// visibility while a hand-moved clock advances. The fixture puts ships on a layer, start() passes
// that layer over with a counting callback, and advance() then plays the glides. A ship's place at
// the call of start() is the place it has to come back to, so ships are added and placed first.
static_assert(ClosedSingleton<FightManager>);

class FightManagerTest : public ManualClockFixture {
protected:
    rt::Ref<rt::Sprite> layer = rt::make<rt::Sprite>();
    int callbacks = 0;

    rt::Ref<rt::Sprite> ship(int slot, double x, double y) {
        auto s = rt::make<rt::Sprite>();
        s->setName(u"ship" + rt::numberToString(slot));
        s->setX(x);
        s->setY(y);
        layer->addChild(s);
        return s;
    }
    // Hides the layer first, so that a visible layer afterwards is the work of setShip. It uses
    // the layer held at the time of the call, which lets a test swap in a new one beforehand.
    void start() {
        layer->setVisible(false);
        FightManager::getInstance()->setShip(layer, [this] { ++callbacks; });
    }
};

TEST_F(FightManagerTest, RightSideThenLeftSideThenOneCallback) {
    auto r1 = ship(101, 600, 300);
    auto r2 = ship(105, 700, 350);
    auto l1 = ship(1, 100, 200);
    auto l4 = ship(4, 150, 250);
    auto l8 = ship(8, 200, 300);
    l4->setAlpha(0.7);
    start();

    EXPECT_TRUE(layer->visible());
    EXPECT_FALSE(l1->visible()) << "a left ship waits hidden";
    EXPECT_DOUBLE_EQ(r1->x(), 725);
    EXPECT_DOUBLE_EQ(r1->y(), 377);
    EXPECT_DOUBLE_EQ(r2->x(), 825);
    EXPECT_DOUBLE_EQ(r1->alpha(), 0);
    // The recorded place is the ship's own 700, the end of its glide, and not the 825 it was just
    // moved to.
    EXPECT_EQ(FightManager::getInstance()->shipDcthion.at(u"ship105").x, 700);

    advance(500);
    EXPECT_DOUBLE_EQ(r1->alpha(), 1) << "the fade is over after 0.5 s";
    EXPECT_TRUE(r1->visible());
    EXPECT_GT(r1->x(), 600) << "while the glide goes on";
    EXPECT_FALSE(l1->visible());

    // At 1500 ms in all the right side has arrived and the left side stands at its start: 100 -
    // 125 = -25 and 200 - 77 = 123.
    advance(1000);
    EXPECT_DOUBLE_EQ(r1->x(), 600);
    EXPECT_DOUBLE_EQ(r1->y(), 300);
    EXPECT_DOUBLE_EQ(r2->y(), 350);
    EXPECT_DOUBLE_EQ(l1->x(), -25) << "the left side starts 125 px left";
    EXPECT_DOUBLE_EQ(l1->y(), 123) << "and 77 px above";
    EXPECT_DOUBLE_EQ(l8->x(), 75);
    EXPECT_EQ(callbacks, 0);

    advance(1500);
    EXPECT_DOUBLE_EQ(l1->x(), 100);
    EXPECT_DOUBLE_EQ(l1->y(), 200);
    EXPECT_DOUBLE_EQ(l8->alpha(), 1);
    EXPECT_EQ(callbacks, 1);
    advance(3000);
    EXPECT_EQ(callbacks, 1);

    EXPECT_TRUE(l4->visible()) << "slot 4 is not brought in";
    EXPECT_DOUBLE_EQ(l4->alpha(), 0.7);
    EXPECT_DOUBLE_EQ(l4->x(), 150);
    EXPECT_DOUBLE_EQ(l4->y(), 250);
}

TEST_F(FightManagerTest, AnEmptySideIsOverAtOnce) {
    struct Case {
        std::vector<int> slots;
        double callbackAfter;
    };
    // Slots 4 and 6 count as an empty side. Ships of one side share one 1500 ms glide, so only {3,
    // 109}, with a ship on both sides, takes 3000.
    for (const auto& c : std::vector<Case>{{{}, 0}, {{4, 6}, 0}, {{2}, 1500}, {{102, 103}, 1500}, {{3, 109}, 3000}}) {
        layer = rt::make<rt::Sprite>();
        callbacks = 0;
        for (int slot : c.slots) ship(slot, 10, 10);
        start();
        // With 0 the callback must already have come inside start(), before the clock moves.
        if (c.callbackAfter > 0) {
            EXPECT_EQ(callbacks, 0) << c.slots.size();
            advance(c.callbackAfter - 50);
            EXPECT_EQ(callbacks, 0) << c.callbackAfter;
            advance(50);
        }
        EXPECT_EQ(callbacks, 1) << c.callbackAfter;
        advance(4000);
        EXPECT_EQ(callbacks, 1) << c.callbackAfter;
    }
}

TEST_F(FightManagerTest, ASecondOpeningStartsItsListsAfreshAndTheFirstCallsNothing) {
    auto r = ship(101, 600, 300);
    auto l = ship(2, 100, 100);
    start();
    // This stops 1000 ms into the right side's 1500 ms glide, so the second opening records ship
    // 101 on its way and brings it back to there, not to 600.
    advance(1000);
    int second = 0;
    FightManager::getInstance()->setShip(layer, [&] { ++second; });
    advance(3000);
    EXPECT_EQ(callbacks, 0) << "the first opening's glide was taken over";
    EXPECT_EQ(second, 1);
    const auto& places = FightManager::getInstance()->shipDcthion;
    EXPECT_DOUBLE_EQ(r->x(), places.at(u"ship101").x) << "where the second opening found it";
    EXPECT_DOUBLE_EQ(l->x(), places.at(u"ship2").x);
}

// Without a number after "ship", slotOf gives 0, which is not a slot that is brought in.
TEST_F(FightManagerTest, SlotsFromNames) {
    for (auto [name, slot] : std::vector<std::pair<const char16_t*, int>>{
             {u"ship1", 1}, {u"ship105", 105}, {u"ship", 0}, {u"boat", 0}, {u"shipx", 0}}) {
        EXPECT_EQ(FightManager::slotOf(name), slot);
    }
}

}  // namespace
