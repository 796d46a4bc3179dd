// The corsair sea map: the route ends and sailing legs of a route item, a ship's speed, colours
// and labels, the route order and which routes are drawn, the flagship libraries and the loading
// bar, the cool-down check before a plunder, and the plunder scene on the manual clock (also
// when the scene is left while the ships sail).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CorsairFixture.h"
#include "game/utils/MyTimerManager.h"
#include "rt/Weakly.h"

namespace {

using namespace testsupport::corsair;

class CorsairTest : public CorsairFixture {};

// Checked while compiling: the scene must meet the shared rule for singletons, which is why the
// fixture gets it through instance().
static_assert(ClosedSingleton<Corsair>);

// The 50 units are counted along x, and y follows the slope. From (100, 300) to (300, 200) the
// slope is -0.5, so the start goes to x 50 and y 325 and the end to x 350 and y 175. Swapping the
// ends swaps the results.
TEST(CorsairRouteItemTest, EachEndIsPushedFiftyUnitsAwayFromTheOtherAlongTheLine) {
    struct Case {
        Point start, end, pushedStart, pushedEnd;
    };
    const std::vector<Case> table = {
        {{100, 300}, {300, 200}, {50, 325}, {350, 175}},
        {{300, 200}, {100, 300}, {350, 175}, {50, 325}},
        {{100, 200}, {300, 300}, {50, 175}, {350, 325}},
        {{300, 300}, {100, 200}, {350, 325}, {50, 175}},
        {{100, 200}, {300, 200}, {50, 200}, {350, 200}},
        // Upright routes: along y instead (no slope to follow).
        {{450, 100}, {450, 500}, {450, 50}, {450, 550}},
        {{450, 500}, {450, 100}, {450, 550}, {450, 50}},
        {{450, 100}, {450, 100}, {450, 50}, {450, 150}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.start.toString().toUtf8() + " to " + c.end.toString().toUtf8());
        const auto [s, e] = CorsairRouteItem::pushedEnds(c.start, c.end);
        // On an upright route the difference in x is 0, and a slope made from it would be infinite
        // or not a number. The last row, with equal ends, is treated as an upright route running
        // down.
        EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(e.x) && std::isfinite(e.y));
        EXPECT_DOUBLE_EQ(s.x, c.pushedStart.x);
        EXPECT_DOUBLE_EQ(s.y, c.pushedStart.y);
        EXPECT_DOUBLE_EQ(e.x, c.pushedEnd.x);
        EXPECT_DOUBLE_EQ(e.y, c.pushedEnd.y);
    }
}

// A speed moves to a multiple of 0.5, and one already there, such as 37.5, stays as it is.
TEST(CorsairShipTest, SpeedsAreHalfStepsAndRaritiesHaveTheirColours) {
    EXPECT_EQ(CorsairShip::halfStep(37.7), 37.5);
    EXPECT_EQ(CorsairShip::halfStep(37.2), 37);
    EXPECT_EQ(CorsairShip::halfStep(37.5), 37.5);
    for (int i = 0; i < 50; ++i) {
        const double s = CorsairShip::randomSpeed(20, 60);
        // The range leaves out its upper limit, so the highest step from 20 to 60 is 59.5.
        // Comparing the remainder with 0 is exact, since halves have an exact binary form.
        EXPECT_TRUE(s >= 20 && s <= 59.5 && std::fmod(s, 0.5) == 0) << s;
    }
    // Rarities 0 and 6 have no colour of their own and come out white like 1, while 10 does have
    // one.
    const std::vector<std::pair<int, const char*>> colours = {{1, "#FFFFFF"}, {2, "#36c411"}, {3, "#00a2ff"}, {4, "#cd91ff"},
                                                              {5, "#f01f73"}, {6, "#FFFFFF"}, {10, "#d2ba6b"}, {0, "#FFFFFF"}};
    for (const auto& [rare, colour] : colours) EXPECT_EQ(CorsairShip::rareColor(rare).toUtf8(), colour) << rare;
}

// The ids are out of order so that the sorting shows. Route 5 names no geometry and route 6 an
// unknown one, route 7 has no owner and shares the line of route 1, and the owner of route 2 has
// markup in the name.
const char* kRoutes = R"([
    {"id":2,"ship_route_id":2,"loot":70,"role":{"uid":"r2","nickname":"Ann <b>","level":5,"flagship_id":1}},
    {"id":5,"ship_route_id":0,"role":{"uid":"r5","flagship_id":1}},
    {"id":6,"ship_route_id":9,"role":{"uid":"r6","flagship_id":1}},
    {"id":4,"ship_route_id":4,"role":{"uid":"r4","flagship_id":1}},
    {"id":1,"ship_route_id":1,"is_allow_plunder":true,"role":{"uid":"r1","nickname":"Bo","flagship_id":1}},
    {"id":7,"ship_route_id":1}])";

// Routes by where they cross the map's diagonal (x 200, then x 700; the one crossing nowhere
// last); a ship_route_id of 0 or one without geometry is not drawn.
TEST_F(CorsairTest, RoutesAreDrawnInTheOrderOfTheirCrossingAndOnlyWithAGeometry) {
    routes(kRoutes);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"route1", "route7", "route2", "route4"}));
    const auto& ordered = vo()->corsairRoute;
    // Route 1 runs on y = 320 - x and meets the diagonal y = 0.6x at x 200. Route 2 runs on y =
    // 980 - 0.8x and meets it at x 700. The map is 1000 by 600, which gives the 0.6.
    EXPECT_DOUBLE_EQ(ordered->getValueByKey(rt::Value(1u)).as<CorsairRouteVO>()->route_index, 200);
    EXPECT_DOUBLE_EQ(ordered->getValueByKey(rt::Value(2u)).as<CorsairRouteVO>()->route_index, 700);
    // Route 6 stays in the model although it isn't drawn; its index is not a number because it has
    // no line to cross with.
    EXPECT_TRUE(std::isnan(ordered->getValueByKey(rt::Value(6u)).as<CorsairRouteVO>()->route_index));
    EXPECT_TRUE(ui->loading) << "the loading bar shows until the ship libraries are in";
    EXPECT_EQ(res->queued.front(), "M_0001||assets/img/ships/M_0001.swf|class|");
    res->finish();
    EXPECT_FALSE(ui->loading);
    for (const auto& item : scene->routeItems()) {
        SCOPED_TRACE(item->name().toUtf8());
        // Route 7 has no owner and so no hull pictures from a flagship, yet it must still have
        // both of its ship bitmaps and sail.
        const bool owned = item->corsairRouteVO()->role != nullptr;
        EXPECT_EQ(item->corsairShip()->bitmapL() && item->corsairShip()->bitmapR(), owned) << "the owner's hull pictures";
        EXPECT_TRUE(item->_shipBitmap_L->bitmapData() && item->_shipBitmap_R->bitmapData());
        EXPECT_TRUE(item->tween()) << "every ship sails";
    }
    // The third item is route 2. Its owner's name appears escaped, and the guild line stays blank
    // because the reply names no guild.
    const auto tip = game::utils::ToolTipUtil::getInstance(scene->routeItems()[2])->toolTip().toUtf8();
    EXPECT_EQ(tip, "[2300014]Ann &lt;b&gt;\n[2300021]：5\n[2300038]：\n[2300015]70\n[2300016][2300018]");
    routes("[]");
    EXPECT_TRUE(drawn().empty());
    EXPECT_TRUE(ui->loading) << "an empty reply still queues the player's ship and shows the bar";
    res->finish();
    EXPECT_FALSE(ui->loading);
}

// A ship at container (0, 0) heading right on a route whose pushed end of larger x is
// (450, 550): the container's target is (300, 400), 500 units away, 10 s at speed 50.
TEST_F(CorsairTest, AShipSailsItsLegAtItsSpeedAndTurnsAtTheEnd) {
    auto item = rt::make<CorsairRouteItem>();
    // The ends are pushed to (200, 550) and (450, 550), so the long side is 250.
    item->SetRoutePoint(Point(250, 550), Point(400, 550));
    EXPECT_DOUBLE_EQ(item->longSide(), 250);
    // The position is set before the tween starts, since the time of the first leg comes from the
    // real distance of 500 and not from the long side.
    item->containerSprite->setX(0);
    item->containerSprite->setY(0);
    item->corsairShip()->shipSpeed = 50;
    item->shipDirect(CorsairShip::RIGHT);
    item->tweenMaxStart();
    ASSERT_TRUE(item->tween());
    // Half of the 10 s gives half of the way: (150, 200).
    advance(5000);
    EXPECT_NEAR(item->containerSprite->x(), 150, 2);
    EXPECT_NEAR(item->containerSprite->y(), 200, 2);
    // The ship still heads right at 9.9 s and must have turned by 10.1 s, which pins the leg to 10
    // s.
    advance(4900);
    EXPECT_EQ(item->shipDirect().toUtf8(), "RIGHT");
    advance(200);
    EXPECT_EQ(item->shipDirect().toUtf8(), "LEFT") << "it turns at the end";
    EXPECT_NEAR(item->containerSprite->x(), 300, 6);
    EXPECT_TRUE(item->_shipBitmap_L->visible());
    EXPECT_FALSE(item->_shipBitmap_R->visible());
    advance(5000);  // the whole route back (250 units) at 50
    EXPECT_EQ(item->shipDirect().toUtf8(), "RIGHT");
    // The way back ends at x 50, which is 200 - 150. The check comes about 0.1 s after the turn,
    // when the ship has moved some 5 units on, hence the tolerance of 6.
    EXPECT_NEAR(item->containerSprite->x(), 50, 6);
}

TEST_F(CorsairTest, AShipWithoutATitleShowsTheNoTitleTextInWhiteBeforeItsLevel) {
    auto ship = rt::make<CorsairShip>();
    ship->SetShipData(game::vo::main::RoleVO::getInstanceByObject(testsupport::json(R"({"nickname":"Ann","level":12})")));
    EXPECT_EQ(ship->nameText->text().toUtf8(), "Ann");
    EXPECT_EQ(ship->professionText->htmlText().toUtf8(), "<font color='#FFFFFF'>[201329]</font> <font color='#FFFFFF'>Lv12</font>");
    ship->setEnemiesColor();
    EXPECT_EQ(ship->nameText->textColor(), 0xFF0000u);
    EXPECT_FALSE(ship->bitmapL()) << "no flagship, no hull";
    // The load callback may come for a ship without a flagship; it must leave the hull unset.
    ship->ShipImageLoadComplate();
    EXPECT_FALSE(ship->bitmapL());
}

TEST_F(CorsairTest, EnemiesSailUnderRedNames) {
    routes(kRoutes);
    // The enemies arrive after the ships are drawn, so ships already on the map must change their
    // colour. The loop checks both sides: route2 is red and the others are not.
    vo()->setRoles(game::model::ModelLists::build<game::vo::main::RoleVO>(testsupport::json(R"([{"uid":"r2"}])")));
    for (const auto& item : scene->routeItems())
        EXPECT_EQ(item->corsairShip()->nameText->textColor() == 0xFF0000u, item->name() == u"route2") << item->name().toUtf8();
}

// A reply of many routes: the map holds at most its items (the first in drawing order) and
// ships that look alike share their two pictures; an enemy's red name is a look of its own.
TEST_F(CorsairTest, TheMapHoldsAtMostItsItemsAndShipsThatLookAlikeSharePictures) {
    std::string list = "[";
    for (int i = 1; i <= 250; ++i)
        list += (i > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(i) + R"(,"ship_route_id":)" + (i % 2 ? "1" : "2") +
                R"(,"role":{"uid":"r)" + std::to_string(i % 3) + R"(","nickname":"Owner )" + std::to_string(i % 3) + R"(","level":7,"flagship_id":1}})";
    routes(list + "]");
    // Owner r2 is made an enemy before the files are in, so the red name is already part of that
    // look when the pictures are checked.
    vo()->setRoles(game::model::ModelLists::build<game::vo::main::RoleVO>(testsupport::json(R"([{"uid":"r2"}])")));
    res->finish();
    const auto items = scene->routeItems();
    ASSERT_EQ(items.size(), Corsair::MAX_ROUTE_ITEMS);
    EXPECT_EQ(items.front()->name(), u"route1") << "route 1 crosses the diagonal first";
    // Pictures are compared by address, because the point is that ships share one object and not
    // that the pictures look the same.
    std::map<std::string, std::pair<const rt::BitmapData*, const rt::BitmapData*>> looks;
    for (const auto& item : items) {
        const rt::BitmapData* l = item->_shipBitmap_L->bitmapData().get();
        const rt::BitmapData* r = item->_shipBitmap_R->bitmapData().get();
        ASSERT_TRUE(l && r);
        EXPECT_NE(l, r) << "each heading has its picture";
        // The first ship of an owner stores its pair of pictures, and the later ones must match
        // it.
        const auto [seen, fresh] = looks.try_emplace(item->corsairRouteVO()->role->uid.toUtf8(), l, r);
        if (!fresh) {
            EXPECT_EQ(seen->second, std::make_pair(l, r)) << item->name().toUtf8() << " shares its owner's pictures";
        }
    }
    ASSERT_EQ(looks.size(), 3u);
    std::set<const rt::BitmapData*> distinct;
    for (const auto& [uid, pair] : looks) distinct.insert({pair.first, pair.second});
    // Three owners with a left and a right picture each make 6; a smaller number would mean that
    // two looks share one.
    EXPECT_EQ(distinct.size(), 6u) << "other owners (and the red-named enemy) have pictures of their own";
}

// A tap always runs the cool-down check first: with tokens and no time left it plunders at once;
// without tokens the token purchase comes first and nothing is sent.
TEST_F(CorsairTest, ATapRunsTheCoolDownCheckBeforeThePlunder) {
    routes(kRoutes);
    res->finish();
    struct Case {
        const char* what;
        const char* cd;  // null: none yet
        std::vector<std::string> sent;
    };
    const std::vector<Case> table = {
        {"tokens left", R"({"tokens":3,"token_total":10,"token_price":10,"queues":[{"ordinal":0}]})", {"plunder 1"}},
        {"no queue entry", R"({"tokens":3,"token_total":10,"token_price":10,"queues":[]})", {"plunder 1"}},
        {"no cool-down yet", nullptr, {"plunder 1"}},
        {"no token left", R"({"tokens":0,"token_total":10,"token_price":10,"queues":[{"ordinal":0}]})", {}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        // The null row clears the cool-down in the model itself; otherwise the one from the row
        // before would still be there.
        if (c.cd) corsairCD(c.cd);
        else game::model::MainModelLocator::getInstance()->coolDown->corsair(nullptr);
        sent.clear();
        tap("route1");
        EXPECT_EQ(sent, c.sent);
        // The tapped route is remembered in the last row as well, where nothing was sent because
        // no token is left.
        EXPECT_EQ(scene->battleRouteItem()->name().toUtf8(), "route1");
    }
}

TEST_F(CorsairTest, ThePlunderScenePlaysThenTheReportFollowsEvenWhenTheSceneIsLeft) {
    // This sets the length of the effect: time505 + 1 s, here 2 s.
    game::model::FightModelLocator::getInstance()->time505 = 1;
    defineSymbols(R"([{"name": "fight.skill.skill1", "kind": "BitmapData", "size": [500, 80]}])");
    // The effect A_001 takes its picture from skill1, the symbol defined just above, so the two
    // names must agree.
    game::model::FightModelLocator::getInstance()->setFightSkillDict(rt::XML::parse(
        uR"(<skills><skillsSource name="skill1" w="100" h="80"/><skill name="A_001" source="skill1"/></skills>)"));
    scene->show();
    advance(500);
    // Showing the scene has already sent a data request, which is removed so that the plunder
    // stands alone.
    sent.clear();
    routes(kRoutes);
    res->finish();
    corsairCD(R"({"tokens":3,"token_total":10,"token_price":10,"queues":[{"ordinal":0}]})");
    tap("route1");
    ASSERT_EQ(sent, (std::vector<std::string>{"plunder 1"}));
    // Plays the server's answer with the report's id, b77, which starts the scene for the route
    // tapped before.
    vo()->corsairBattle(u"b77");
    EXPECT_TRUE(ui->locked);
    EXPECT_EQ(scene->battleLayer()->numChildren(), 2);
    const auto attacker = scene->battleLayer()->getChildByName(u"attacker");
    const auto victim = scene->battleLayer()->getChildByName(u"victim");
    ASSERT_TRUE(attacker && victim);
    // The attacker starts from the route's start at x 100 and the victim from its end at x 300,
    // both moved left by 150, and they face each other.
    EXPECT_EQ(attacker->x(), 100 - 150);
    EXPECT_EQ(victim->x(), 300 - 150);
    EXPECT_EQ(rt::as<CorsairShip>(attacker)->direct().toUtf8(), "RIGHT");
    EXPECT_EQ(rt::as<CorsairShip>(victim)->direct().toUtf8(), "LEFT");
    EXPECT_FALSE(scene->battleRouteItem()) << "the tapped route is used up";
    for (const auto& item : scene->routeItems()) EXPECT_TRUE(item->tween()) << "the route ships fade";
    advance(1000);
    // The scene is left 1 s into the sailing. The ships go and the lock is released, but the
    // timing of the report goes on.
    scene->hide();
    advance(500);
    EXPECT_EQ(scene->battleLayer()->numChildren(), 0) << "leaving removes the ships";
    EXPECT_EQ(scene->routeLayer()->numChildren(), 0);
    EXPECT_FALSE(ui->locked) << "and releases the lock";
    EXPECT_TRUE(ui->calls("showFight").empty());
    // The time is now 1 + 0.5 + 3.4 = 4.9 s, just short of the 3 s of sailing plus the 2 s of the
    // effect. The 0.2 s further below pass the 5 s, and the report opens.
    advance(3400);  // the victim's 3 s have run, then the effect's time505 + 1 s (2 s) almost
    EXPECT_TRUE(ui->calls("showFight").empty());
    const auto effect = scene->battleLayer()->getChildByName(u"effect");
    ASSERT_TRUE(effect) << "the A_001 effect after the sailing";
    EXPECT_EQ(effect->x(), 450);
    EXPECT_EQ(effect->y(), 200);
    advance(200);
    EXPECT_EQ(ui->calls("showFight"), (std::vector<std::string>{"null|b77"}));
    EXPECT_FALSE(ui->locked);
    // The first plunder used up the tapped route, so a second answer finds none to play.
    vo()->corsairBattle(u"b78");
    EXPECT_EQ(scene->battleLayer()->numChildren(), 0) << "without a tapped route no scene starts";
}

TEST_F(CorsairTest, EachShowAsksForTheDataAndLeavingUnlocks) {
    sent.clear();
    scene->show();
    advance(500);
    EXPECT_EQ(sent, (std::vector<std::string>{"getdata"}));
    // The lock is set by hand here, so hiding must release it even when no plunder took it.
    ui->lock(true);
    scene->hide();
    advance(500);
    EXPECT_FALSE(ui->locked);
    EXPECT_FALSE(scene->info()->visible());
}

TEST_F(CorsairTest, BadRoutesDrawNothingAndThrowNothing) {
    // The rows are an object instead of a list, a list mixed with values that aren't routes, and a
    // route without an owner.
    for (const char* list : {R"({"id":1})", R"([null, 3, "x", {"id":1,"ship_route_id":1,"role":"nobody"}])",
                             R"([{"id":1,"ship_route_id":1}])"}) {
        SCOPED_TRACE(list);
        EXPECT_NO_THROW(routes(list));
        EXPECT_NO_THROW(res->finish());
    }
    // A reply replaces the one before, so what stays on the map is the single route of the last
    // row.
    EXPECT_EQ(drawn(), (std::vector<std::string>{"route1"})) << "an ownerless route sails without labels";
}

// The module destroyed mid-plunder (ships sailing, the effect's timeout pending, both count-downs
// on the shared timer) leaves nothing behind that runs later.
TEST_F(CorsairTest, TheModuleDestroyedMidPlunderLeavesNothingBehind) {
    routes(kRoutes);
    res->finish();
    // Time left on both the cool-down and the buff starts the two count-downs; an empty list of
    // effects doesn't stop the second.
    corsairCD(R"({"tokens":3,"token_total":10,"token_price":10,"left_time":30,"bound_time":600,"queues":[{"ordinal":0}]})");
    vo()->corsairUpGradeBuff(testsupport::json(R"({"buff_level":1,"buff_max_level":5,"buff_left_time":60,"buff_effects":[]})"));
    auto timers = game::utils::MyTimerManager::getInstance();
    EXPECT_TRUE(timers->hasEventListenerByKey(u"CorsairCDSprite"));
    EXPECT_TRUE(timers->hasEventListenerByKey(u"CorsairCDSpriteupGrade"));
    // With the time back at 0 the tap can plunder at once. The next reply then starts the
    // count-down again, so it runs when the module is destroyed.
    corsairCD(R"({"tokens":3,"token_total":10,"token_price":10,"left_time":0,"queues":[{"ordinal":0}]})");
    tap("route1");
    corsairCD(R"({"tokens":3,"token_total":10,"token_price":10,"left_time":30,"bound_time":600,"queues":[{"ordinal":0}]})");
    vo()->corsairBattle(u"b90");
    advance(3100);  // the effect's timeout is pending
    // The weak reference doesn't keep the scene alive. The parent, the fixture and the singleton
    // store must all let go before it can turn empty.
    rt::Weak<Corsair> weak(scene);
    if (const auto p = scene->parent()) p->removeChild(scene);
    scene = nullptr;
    rt::Singletons::drop<Corsair>();
    EXPECT_FALSE(weak.lock()) << "the module is gone";
    EXPECT_FALSE(timers->hasEventListenerByKey(u"CorsairCDSprite"));
    EXPECT_FALSE(timers->hasEventListenerByKey(u"CorsairCDSpriteupGrade"));
    // Five seconds are enough for the pending timeout to fire if it were still there.
    advance(5000);
    EXPECT_TRUE(ui->calls("showFight").empty()) << "no report from a module that is gone";
    // The model outlives the scene, so replies may still arrive; they must not reach listeners of
    // the destroyed module, and a null list must be accepted too.
    vo()->corsairBattle(u"b91");
    vo()->setRoutes(nullptr);
    advance(1000);
}

}  // namespace
