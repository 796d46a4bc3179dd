// The home harbour screen: the flag ship and its labels, the banner, the nearby ships in their
// slots and the boss click area, shown and hidden as the scene manager does, with the resource
// queues as recorders (a queue's completion runs when the test finishes it).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../WindowSkins.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/model/BossModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/worldActivity/boss/BossBattleArena.h"
#include "game/module/mainHarbor/MainHarbor.h"
#include "game/module/mainHarbor/ShipSprite.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossSimpleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/common/OpenerFakes.h"
#include "rt/Array.h"
#include "rt/MovieClip.h"
#include "rt/TextField.h"
#include "rt/XML.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/tween/TweenMax.h"
#include "game/model/FeatureModelLocator.h"
#include "game/module/gameUI/worldActivity/boss/IBossInfo.h"
#include "game/common/Common.h"
#include "support/FakeGameUI.h"
#include "support/Json.h"
#include "support/FeedbackLog.h"
#include "support/TapPoint.h"
#include "support/UiFixture.h"
#include "support/SeenViews.h"

namespace {

using game::common::CommonNew;
using game::common::Constants;
using game::model::MainModelLocator;
using game::module::mainHarbor::MainHarbor;
using game::module::mainHarbor::ShipSprite;
using game::vo::main::RoleVO;

// Three slots for the home list and fifteen for a boss harbour, which the slot counts below rest
// on. Only the first boss slot has a scale, so a sprite of 0.5 must have been dressed by that
// slot.
const char* kLayout = R"(<MainHarbor>
  <mainCity4 view="test.Harbour"/>
  <roleShip><name property='{"x": 1}'/><peerage property='{"x": 2}'/></roleShip>
  <otherShip><name property='{"x": 3}'/><peerage property='{"x": 4}'/></otherShip>
  <shipsLayer><ship0 property='{"x": 10}'/><ship1 property='{"x": 20}'/><ship2 property='{"x": 30}'/></shipsLayer>
  <bossshipsLayer><ship0 property='{"x": 1, "scaleX": 0.5}'/><ship1 property='{"x": 2}'/><ship2 property='{"x": 3}'/>
    <ship3 property='{"x": 4}'/><ship4 property='{"x": 5}'/><ship5 property='{"x": 6}'/><ship6 property='{"x": 7}'/>
    <ship7 property='{"x": 8}'/><ship8 property='{"x": 9}'/><ship9 property='{"x": 10}'/><ship10 property='{"x": 11}'/>
    <ship11 property='{"x": 12}'/><ship12 property='{"x": 13}'/><ship13 property='{"x": 14}'/><ship14 property='{"x": 15}'/>
  </bossshipsLayer>
  <bossImg bossY="60" bossY2="20"/>
</MainHarbor>)";

// Drives the real MainHarbor while the test decides when each resource queue completes. The usual
// order is to show the screen, finish the queues, write the nearby list, then finish res2 so that
// the ships are drawn.
class MainHarborTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The ship S_0001 has its picture here but S_0404 has none, and of the bosses just B_0001
        // has a figure. Tests of a missing class rely on those gaps, so adding such a symbol would
        // change what they check.
        defineSymbols(R"([
          {"name": "test.Harbour", "kind": "MovieClip"},
          {"name": "battle.ships.S_0001_R", "kind": "MovieClip", "bounds": [0, 0, 220, 200],
           "children": [{"name": "tailing", "type": "MovieClip", "at": [100, 120]}]},
          {"name": "fight.view.TailingRight", "kind": "MovieClip", "frames": 12},
          {"name": "font.harborBigName", "kind": "MovieClip", "frames": 60,
           "children": [{"name": "namemc", "type": "MovieClip", "children": [{"name": "harborTxt", "type": "TextField"}]}]},
          {"name": "boss.B_0001", "kind": "MovieClip", "bounds": [0, 0, 300, 200]}
        ])");
        // The layouts are set before MainHarbor::instance() is called at the end of SetUp, so the
        // screen finds them when it is built.
        Constants::UIC_MAIN_HARBOR() = rt::XML::parseUtf8(kLayout);
        Constants::UIC_FIGHT() =
            rt::XML::parseUtf8(R"(<Fight><rightTailing view="fight.view.TailingRight" property='{"x": 0}'/></Fight>)");
        setText("201329", "None");
        res = rt::make<testsupport::QueueRecorder>();
        // Ship 2 is a known record whose class is not defined above. It stands for a picture that
        // did not load, which is a different case from an unknown ship id.
        res->json[u"ShipsStaticData"] =
            testsupport::json(R"([{"ship_id": 1, "name": "S_0001"}, {"ship_id": 2, "name": "S_0404"}])");
        res->json[u"TaskStaticData"] = testsupport::json(
            R"([{"task_id": 77, "subclass_id": 1, "title": "Admiral", "achieve_rare": 10}])");
        // The flag ship and the boss complete through res, the nearby ships through res2. With
        // separate recorders a test can finish one and leave the other waiting.
        res2 = rt::make<testsupport::QueueRecorder>();
        CommonNew::res() = res;
        CommonNew::res2() = res2;
        main = MainModelLocator::getInstance()->main;
        // The uid "me" marks the player's own role; the nearby list must leave it out. Ship 1 has
        // a picture, and level 12 shows up in the label as Lv12.
        main->role(role("me", "Captain", 1, 12));
        main->harbor(harbour(5, "Lisbon"));
        main->ships(rt::make<game::utils::HashMap>());
        main->nowScene(game::common::SceneName::MAIN_HARBOR);
        // Both listeners capture this fixture and are held in channelListeners, so that TearDown
        // can drop them before the base goes.
        channelListeners.add(*game::mvc::control::MvcEventDispatcher::getInstance(Constants::MAIN), u"MainHarborShowComplete",
                             [this](rt::Event&) { ++showCompletes; });
        channelListeners.add(*game::mvc::control::MvcEventDispatcher::getInstance(Constants::MAIN), u"HarborGetNearbyEvent",
                             [this](rt::Event&) { ++nearbyRequests; });
        harbor = MainHarbor::instance();
        // The screen is only put on the layer here. Each test calls show itself, so it can change
        // the role, the harbour or the banner first.
        ui->sceneLayer->addChild(harbor);
    }
    void TearDown() override {
        channelListeners.clear();
        UiFixture::TearDown();
    }

    // Gives a new role each time. Writing one to main->role again makes the shown screen draw its
    // flag ship anew.
    static rt::Ref<RoleVO> role(const std::string& uid, const std::string& nickname, std::uint32_t ship,
                                std::uint32_t level = 1) {
        auto r = rt::make<RoleVO>();
        r->uid = rt::String::fromUtf8(uid);
        r->nickname = rt::String::fromUtf8(nickname);
        r->flagship_id = ship;
        r->level = level;
        return r;
    }
    static rt::Ref<game::vo::harbor::HarborSimpleVO> harbour(std::uint32_t id, const std::string& title) {
        auto h = rt::make<game::vo::harbor::HarborSimpleVO>();
        h->harbor_id = id;
        h->title = rt::String::fromUtf8(title);
        return h;
    }
    // Shows the screen and lets both queues finish.
    void showAndLoad() {
        // The clock runs before the queues are finished, so what show starts has time to take
        // place. A recorder's completion does not run until finish is called, and without it no
        // ship is drawn.
        harbor->show();
        advance(500);
        res->finish();
        res2->finish();
    }
    void hideNow() {
        // Hiding is given the same half second, so the checks that follow see the screen at rest.
        harbor->hide();
        advance(500);
    }
    std::string text(const rt::Ref<ShipSprite>& ship, const char16_t* field) const {
        // A missing label reads "none" in lower case, which cannot be mistaken for the no-title
        // text "None".
        auto t = rt::as<rt::TextField>(ship->textSprit->getChildByName(field));
        return t ? t->text().toUtf8() : "none";
    }
    // The nearby ships drawn, by their slot names, and the nicknames in them.
    std::vector<std::string> ships() const {
        // Follows the child order of the layer. A ship in the first slot with the nickname Q reads
        // "ship0:Q"; a sprite without a role gets a question mark.
        std::vector<std::string> out;
        const auto& layer = harbor->otherShipLayer;
        for (std::int32_t i = 0; i < layer->numChildren(); ++i) {
            auto ship = rt::as<ShipSprite>(layer->getChildAt(i));
            out.push_back(ship->name().toUtf8() + ":" + (ship->role ? ship->role->nickname.toUtf8() : "?"));
        }
        return out;
    }
    // A nearby list of n roles with ship 1 (the first of them the player's own when own is set).
    static rt::Value roles(int n, bool own = false, int withoutShip = 0) {
        // With own set, the first role has the player's uid but keeps the nickname P0, so a test
        // can look for that name. Levels are left out of the data.
        std::string list = "[";
        for (int i = 0; i < n; ++i) {
            // The roles without a picture are the last ones. For roles(3, false, 1) the limit is 3
            // - 1 = 2, so roles 0 and 1 get ship 1 and role 2 gets ship 2, whose class is not
            // defined.
            const bool missing = i >= n - withoutShip;
            list += (i ? "," : "") + std::string(R"({"uid":")") + (own && i == 0 ? "me" : "p" + std::to_string(i)) +
                    R"(","nickname":"P)" + std::to_string(i) + R"(","flagship_id":)" + (missing ? "2" : "1") + "}";
        }
        return testsupport::json(list + "]");
    }

    rt::Ref<testsupport::QueueRecorder> res, res2;
    rt::Ref<game::vo::main::MainVO> main;
    rt::Ref<MainHarbor> harbor;
    int showCompletes = 0;
    int nearbyRequests = 0;
    rt::Connections channelListeners;
};

TEST_F(MainHarborTest, RarityColoursAndTitles) {
    struct Case {
        int rare;
        const char* colour;
    };
    // The ranks 7 and 0 have no colour of their own and fall back to white, while 10 has one
    // although it lies beyond 7. The colour therefore cannot come from a plain upper limit.
    for (const Case& c : std::vector<Case>{{1, "#FFFFFF"}, {2, "#36c411"}, {3, "#00a2ff"}, {4, "#cd91ff"},
                                           {5, "#f01f73"}, {7, "#FFFFFF"}, {10, "#d2ba6b"}, {0, "#FFFFFF"}})
        EXPECT_EQ(MainHarbor::rareColor(c.rare).toUtf8(), c.colour) << c.rare;
    // No title and an id the achievement table does not hold both read the no-title text in white.
    EXPECT_EQ(MainHarbor::getTitleStr(0).toUtf8(), "<font color='#FFFFFF'>None</font>");
    EXPECT_EQ(MainHarbor::getTitleStr(987).toUtf8(), "<font color='#FFFFFF'>None</font>");
    // Task 77 has an achieve_rare of 10, so its title takes the last colour of the table above.
    EXPECT_EQ(MainHarbor::getTitleStr(77).toUtf8(), "<font color='#d2ba6b'>Admiral</font>");
}

TEST_F(MainHarborTest, EachShowingDrawsTheFlagShipAfreshWithOneTweenAndAnnouncesIt) {
    // Taken before the first showing and compared in both rounds: the screen must pause and resume
    // this one tween and not make another for each showing.
    const auto tween = harbor->shipTween();
    ASSERT_TRUE(tween);
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        showAndLoad();
        const auto ship = harbor->roleShipSprite();
        ASSERT_TRUE(ship->hasShip());
        // A second showing that did not clear the first would leave two pictures here and four
        // labels in the next check.
        EXPECT_EQ(ship->shipLayer->numChildren(), 1);
        EXPECT_EQ(ship->textSprit->numChildren(), 2);
        EXPECT_EQ(text(ship, u"name"), "Captain");
        EXPECT_EQ(text(ship, u"peerage"), "None Lv12");
        // Under the wake marker, which holds the (hidden) wake.
        EXPECT_EQ(ship->textSprit->getChildByName(u"name")->y(), 180);
        ASSERT_TRUE(ship->shipTailing);
        EXPECT_FALSE(ship->shipTailing->visible());
        EXPECT_EQ(harbor->shipTween(), tween);
        EXPECT_FALSE(tween->paused());
        // At least one announcement for each showing; the check leaves room for more.
        EXPECT_GE(showCompletes, showing);
        hideNow();
        EXPECT_TRUE(tween->paused());
    }
    // Ship id 1 was turned into the name S_0001 through the static data, and the flag ship was the
    // first thing asked of this queue.
    EXPECT_EQ(res->queued.front(), "S_0001||assets/img/ships/S_0001.swf|class|");
}

TEST_F(MainHarborTest, AFlagShipWithoutItsClassIsLoggedAndNotAnnounced) {
    // The role is replaced before the screen is shown, so no earlier picture of ship 1 can hide
    // the failure.
    main->role(role("me", "Captain", 2));
    showAndLoad();
    EXPECT_FALSE(harbor->roleShipSprite()->hasShip());
    EXPECT_EQ(logsContaining("没有自己的船"), 1u);
    // The departure scene waits for this event, so it must not be sent for a harbour without its
    // ship.
    EXPECT_EQ(showCompletes, 0);
}

TEST_F(MainHarborTest, TheBannerShowsOnlyWhenAskedAndGoesWithTheScreen) {
    showAndLoad();
    EXPECT_FALSE(harbor->nameMc);
    hideNow();
    // Asked while the screen is hidden; the banner then comes with the next showing.
    harbor->isShowName(true);
    showAndLoad();
    ASSERT_TRUE(harbor->nameMc);
    EXPECT_TRUE(harbor->nameMc->parent());
    // The text lies two levels down, in the namemc clip inside the banner, so it cannot be found
    // by name on the banner itself.
    auto namemc = rt::as<rt::MovieClip>(harbor->nameMc->getChildByName(u"namemc"));
    EXPECT_EQ(rt::as<rt::TextField>(namemc->getChildByName(u"harborTxt"))->text(), u"Lisbon");
    hideNow();
    // The clip is still held after hiding, so its parent is what tells whether it is on screen.
    EXPECT_FALSE(harbor->nameMc->parent());
}

TEST_F(MainHarborTest, NearbyShipsTakeTheirSlots) {
    struct Case {
        const char* name;
        std::uint32_t harbour;
        rt::Value roles;
        std::size_t ships;
        bool pictureVisible;
    };
    // The home layout has three slots, so twelve roles give 3 ships. One of three roles is lost
    // when it is the player's own or has no picture, which leaves 2. In harbour 28 fifteen slots
    // are there but ten ships are drawn, and the harbour's picture is hidden.
    const std::vector<Case> cases = {
        {"two others", 5, roles(2), 2, true},
        {"the own role is skipped", 5, roles(3, true), 2, true},
        {"more roles than slots stop at the last slot", 5, roles(12), 3, true},
        {"a ship class missing skips its role", 5, roles(3, false, 1), 2, true},
        {"a boss harbour shows ten of fifteen", 28, roles(15), 10, false},
        {"an empty list", 5, roles(0), 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        main->harbor(harbour(c.harbour, "H"));
        // The boss harbour case hides the picture and the case after it expects it shown, so each
        // case starts from a visible one.
        harbor->display()->setVisible(true);
        showAndLoad();
        // The list is written after the showing, since one that lands while the screen is hidden
        // is not drawn. Finishing res2 then lets the ships appear.
        main->setNearbyHashMap(c.roles);
        res2->finish();
        EXPECT_EQ(ships().size(), c.ships);
        EXPECT_EQ(harbor->display()->visible(), c.pictureVisible);
        // The name is made a std::string because comparing two char pointers would compare
        // addresses and not the text.
        if (c.name == std::string("the own role is skipped")) {
            for (const auto& s : ships()) EXPECT_EQ(s.find(":P0"), std::string::npos) << s;
        }
        hideNow();
    }
}

TEST_F(MainHarborTest, TheListIsAskedForOncePerHarbourAndResumedInTheSameOne) {
    web();
    showAndLoad();
    // The request belongs to the showing; the rest of this test follows the same counter through
    // redraws, hidings and changes of harbour.
    EXPECT_EQ(nearbyRequests, 1);
    EXPECT_TRUE(harbor->isRequest());
    // A second drawing in the same showing asks no more.
    main->role(role("me", "Captain", 1));
    res->finish();
    EXPECT_EQ(nearbyRequests, 1);
    main->setNearbyHashMap(roles(2));
    res2->finish();
    ASSERT_EQ(ships().size(), 2u);
    // Kept across the hiding and the next showing, so the pause and the resume are seen on the
    // same sprite and not on a new one in its place.
    auto first = rt::as<ShipSprite>(harbor->otherShipLayer->getChildAt(0));
    ASSERT_TRUE(first->tweenMax);
    hideNow();
    EXPECT_TRUE(first->tweenMax->paused());
    // The same harbour again: no request, the drawn ships resume.
    showAndLoad();
    // The harbour is still number 5, whose list has been asked for already, so the counter stays
    // at 1.
    EXPECT_EQ(nearbyRequests, 1);
    EXPECT_FALSE(first->tweenMax->paused());
    hideNow();
    // A reply that lands while hidden is not drawn; another harbour asks again at its showing.
    main->setNearbyHashMap(roles(3));
    res2->finish();
    // Two ships from the earlier list and not three: the late reply changed nothing on the layer.
    EXPECT_EQ(ships().size(), 2u);
    main->harbor(harbour(6, "Porto"));
    showAndLoad();
    // The change from harbour 5 to 6 is what allows the second request.
    EXPECT_EQ(nearbyRequests, 2);
    // The boss category asks for nothing.
    hideNow();
    // A harbour not asked for before would normally raise the counter to 3. It stays at 2, so it
    // is the category that stops the request.
    main->harbor(harbour(7, "Genoa"));
    harbor->initCategory(game::vo::harbor::HarborSimpleVO::BOSS_CATEGORY);
    showAndLoad();
    EXPECT_EQ(nearbyRequests, 2);
}

TEST_F(MainHarborTest, ClickingAShipOpensThatPlayersInformation) {
    // A click opens the real profile window, which needs its skins defined before it is built.
    testsupport::defineWindowSkins(*config);  // the profile window's
    testsupport::ProfileWatch profiles;
    showAndLoad();
    main->setNearbyHashMap(roles(1));
    res2->finish();
    ASSERT_EQ(ships().size(), 1u);
    input().clickOn(*harbor->otherShipLayer->getChildAt(0));
    input().clickOn(*harbor->roleShipSprite());
    // The order follows the two clicks: the nearby ship asks for its own role p0, then the flag
    // ship for the player.
    EXPECT_EQ(profiles.asked(), (std::vector<std::string>{"p0", "me"}));
    // Cleared ships keep no tween and no listener.
    auto ship = rt::as<ShipSprite>(harbor->otherShipLayer->getChildAt(0));
    harbor->clearNearbyShips();
    EXPECT_EQ(harbor->otherShipLayer->numChildren(), 0);
    EXPECT_FALSE(ship->tweenMax);
    EXPECT_FALSE(ship->hasEventListener(rt::MouseEvent::CLICK));
}

// A drawing takes back the sprites the last one cleared: each comes back with only what the new
// drawing gives it (its role, labels, picture place, one tween, one set of listeners), and only
// for a slot of the same dressing.
TEST_F(MainHarborTest, ARedrawnShipCarriesNothingOfItsLastDrawing) {
    testsupport::defineWindowSkins(*config);  // the profile window's
    testsupport::ProfileWatch profiles;
    web();
    showAndLoad();
    main->setNearbyHashMap(roles(1));
    res2->finish();
    ASSERT_EQ(ships().size(), 1u);
    const auto first = rt::as<ShipSprite>(harbor->otherShipLayer->getChildAt(0));
    const auto oldTween = first->tweenMax.get();
    ASSERT_TRUE(oldTween);
    // Hovered and bobbing when the next list lands.
    first->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER));
    advance(100);
    // These two checks make sure that the sprite really has a glow and an offset now. Without them
    // the empty and zero values below would prove nothing.
    ASSERT_FALSE(first->filterList().empty());
    ASSERT_NE(first->shipLayer->x(), 0);

    // The new player differs in uid, name and level, so anything left of p0 would show in a label
    // or in the click.
    main->setNearbyHashMap(testsupport::json(R"([{"uid": "q", "nickname": "Q", "level": 7, "flagship_id": 1}])"));
    res2->finish();
    ASSERT_EQ(ships(), std::vector<std::string>{"ship0:Q"});
    const auto again = rt::as<ShipSprite>(harbor->otherShipLayer->getChildAt(0));
    // The very same sprite is in use again. The checks after this one therefore test that it was
    // reset, which a newly made ship would pass anyway.
    EXPECT_EQ(again, first);
    // Stopping the old tween matters on a reused sprite: left running, it would go on moving
    // shipLayer beside the new one.
    EXPECT_TRUE(oldTween->killed());
    ASSERT_TRUE(again->tweenMax);
    EXPECT_NE(again->tweenMax.get(), oldTween);
    EXPECT_EQ(again->shipLayer->x(), 0);
    EXPECT_EQ(again->shipLayer->y(), 0);
    EXPECT_TRUE(again->filterList().empty());
    // A glow tween still running from the hover would have put its filter back within this time,
    // although the list was empty right after the drawing.
    advance(300);  // the old hover glow does not come back
    EXPECT_TRUE(again->filterList().empty());
    EXPECT_EQ(again->textSprit->numChildren(), 2);
    EXPECT_EQ(again->shipLayer->numChildren(), 1);
    EXPECT_EQ(text(again, u"name"), "Q");
    EXPECT_EQ(text(again, u"peerage"), "None Lv7");
    // One click opens the new player's information once.
    input().clickOn(*again);
    // Exactly one entry. A click listener left from the first drawing would ask a second time, or
    // for p0.
    EXPECT_EQ(profiles.asked(), std::vector<std::string>{"q"});

    // A boss harbour's first slot is dressed otherwise (scaled): its ship is not the one the
    // home list's first slot wore, and back in that list the first ship is not scaled.
    hideNow();
    main->harbor(harbour(28, "H"));
    showAndLoad();
    main->setNearbyHashMap(roles(1));
    res2->finish();
    ASSERT_EQ(ships().size(), 1u);
    // The scale comes from the first slot of the boss layout; had the home sprite been reused
    // here, it would keep that 0.5 on its way back.
    EXPECT_EQ(harbor->otherShipLayer->getChildAt(0)->scaleX(), 0.5);
    hideNow();
    main->harbor(harbour(5, "H"));
    showAndLoad();
    main->setNearbyHashMap(roles(1));
    res2->finish();
    ASSERT_EQ(ships().size(), 1u);
    EXPECT_EQ(harbor->otherShipLayer->getChildAt(0)->scaleX(), 1);
    // The home sprite was put aside during the visit to the boss harbour and taken up again, so
    // sprites are kept for each dressing.
    EXPECT_EQ(harbor->otherShipLayer->getChildAt(0), first);
}

TEST_F(MainHarborTest, BadNearbyDataIsSkipped) {
    showAndLoad();
    // Three shapes of data: an object where an array is expected; an array with a role without a
    // ship, a number, a null and a ship id that has no record; and an empty array.
    for (const char* list : {R"({"uid": "x"})", R"([{"uid": "a"}, 4, null, {"uid": "b", "flagship_id": 99}])", "[]"}) {
        SCOPED_TRACE(list);
        // Finishing the queue is inside the check as well, because the drawing may run there and
        // not when the list is written.
        EXPECT_NO_THROW({
            main->setNearbyHashMap(testsupport::json(list));
            res2->finish();
        });
        EXPECT_TRUE(ships().empty());
    }
}

TEST_F(MainHarborTest, ABossInAnotherHarbourLeavesAClickableAreaAndNoFigure) {
    auto boss = rt::make<game::vo::boss::BossVO>();
    // The shown harbour is number 5. The boss has a name whose figure is defined, so its absence
    // below comes from the harbour and not from a missing class.
    boss->harbor_id = 9;
    boss->life = 100;
    boss->bossSimpleVO(rt::make<game::vo::boss::BossSimpleVO>());
    boss->bossSimpleVO()->name = u"B_0001";
    showAndLoad();
    // The screen is not called directly: writing the boss to the battle object is enough to reach
    // it.
    game::model::BossModelLocator::getInstance()->bossBattleVO->bossVO(boss);
    res->finish();
    ASSERT_TRUE(harbor->bossBg());
    EXPECT_TRUE(harbor->bossBg()->visible());
    EXPECT_FALSE(harbor->getBossImg());
    // A resize outside the harbour scene re-centres the area only.
    main->nowScene(game::common::SceneName::MAIN_CITY);
    setStageSize(1000, 640);
    // The area is centred as a box 350 wide. With a game width of 1000 its left edge lies at (1000
    // - 350) / 2 = 325.
    EXPECT_DOUBLE_EQ(harbor->bossBg()->x(), (CommonNew::gameStageWidth() - 350) / 2);
    // Hiding the boss also hides the click area, even when there is no figure to hide.
    harbor->setBossImgVisible(false);
    EXPECT_FALSE(harbor->bossBg()->visible());
}

// The HUD's boss information with the seconds left of the boss event.
class StandInBossInfo : public rt::Object, public game::module::gameUI::worldActivity::boss::IBossInfo {
    RT_CLASS(StandInBossInfo, rt::Object)
public:
    // The setter further down ignores its value, so the time left stays at 600 during a test and
    // the boss event counts as running.
    std::int32_t left = 600;
    std::int32_t bossLeftTime() const override { return left; }
    void addLifeText(const rt::String&) override {}
    void bossLeftTime(std::int32_t) override {}
    rt::String getNumLife() const override { return rt::String::empty(); }
    void showStageReward() override {}
    void showBossStageBtn(const rt::Ref<game::vo::boss::BossVO>&) override {}
    void show() override {}
    void hide() override {}
};
RT_DEFINE_CLASS(StandInBossInfo, "tests.mainHarbor.StandInBossInfo") {
    c.implements<game::module::gameUI::worldActivity::boss::IBossInfo>();
}

// Adds to the harbour fixture what a click on the boss depends on: a HUD with its boss parts, the
// feedback texts, the feature list and a harbour in which the boss lies.
class MainHarborBossTest : public MainHarborTest {
protected:
    void SetUp() override {
        MainHarborTest::SetUp();
        // B_0009 has a figure but no place known to the harbour. That makes it a case of its own,
        // between B_0001, which has both, and B_0404, which has no figure.
        defineSymbols(R"([{"name": "boss.B_0009", "kind": "MovieClip", "bounds": [0, 0, 100, 100]}])");
        hud = rt::make<testsupport::FakeGameUI>();
        hud->bossInfoPart = info;
        hud->bossBattleArenaPart = arena;
        ui->gameUI = hud;
        // Feedback lines are collected as text, for example "feedback:defeated|", so a test can
        // compare both the message and how many there were.
        testsupport::watchFeedback([this](const std::string& line) { tips.push_back(line); });
        setText("2501016", "cooling");
        setText("2501018", "defeated");
        // A click that is let through ends in this event; it is counted here and no battle starts.
        channelListeners.add(*game::mvc::control::MvcEventDispatcher::getInstance(Constants::MAIN),
                             u"HarborAttackBossEvent", [this](rt::Event&) { ++attacks; });
        auto shows = rt::make<rt::Array>();
        shows->push(rt::Value(50));
        // With 50 in the list the figure may show; the figure test later swaps in an empty list to
        // take the feature away.
        game::model::FeatureModelLocator::getInstance()->shows = shows;
        main->harbor(harbour(28, "Boss harbour"));
    }
    // A boss of name in the shown harbour, with life, handled as the boss update does.
    void bossArrives(const char16_t* name, double life = 100) {
        // A new object for each arrival, since writing the boss already held has no effect. The
        // record and its name are filled in before the write, because the harbour reacts to it at
        // once.
        boss = rt::make<game::vo::boss::BossVO>();
        boss->harbor_id = 28;
        boss->life = life;
        boss->bossSimpleVO(rt::make<game::vo::boss::BossSimpleVO>());
        boss->bossSimpleVO()->name = name;
        game::model::BossModelLocator::getInstance()->bossBattleVO->bossVO(boss);  // reaches the harbour
        // Completes the figure's loading, so the click area and the figure can be checked right
        // after this call.
        res->finish();
    }

    rt::Ref<testsupport::FakeGameUI> hud;
    rt::Ref<StandInBossInfo> info = rt::make<StandInBossInfo>();
    rt::Ref<game::module::gameUI::worldActivity::boss::BossBattleArena> arena =
        rt::make<game::module::gameUI::worldActivity::boss::BossBattleArena>();
    rt::Ref<game::vo::boss::BossVO> boss;
    std::vector<std::string> tips;
    int attacks = 0;
};

TEST_F(MainHarborBossTest, AClickOnTheBossAttacksOrTellsWhyNot) {
    struct Case {
        const char* name;
        double life;
        std::int32_t fixLeft;
        const char* tip;  // "" : the attack goes out
    };
    // In the last row both reasons hold, with no life left and 30 s of cool-down. The cooling tip
    // is expected, so the cool-down must be asked about before the life.
    const std::vector<Case> cases = {
        {"a living boss", 100, 0, ""},
        {"a defeated boss", 0, 0, "feedback:defeated|"},
        {"the fixed cool-down first", 0, 30, "feedback:cooling|"},
    };
    showAndLoad();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tips.clear();
        attacks = 0;
        auto fixed = rt::make<game::vo::main::CoolDownSimpleVO>();
        fixed->left_time = c.fixLeft;  // the fixed cool-down the panel's stage controls count
        // The cool-down is written before the boss arrives and the tap follows both, so the click
        // meets the complete state of its row.
        game::model::MainModelLocator::getInstance()->coolDown->boss2(fixed);
        bossArrives(u"B_0001", c.life);
        ASSERT_TRUE(harbor->bossBg());
        // A tap in the boss's region: the figure, where it lies over the click area, attacks the same.
        testsupport::tapAt(input(), *harbor->bossBg());
        // An empty tip is told by its first character being the terminator. Such a row expects no
        // line and one attack; the others expect one line and no attack.
        EXPECT_EQ(tips, *c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
        EXPECT_EQ(attacks, *c.tip ? 0 : 1);
        advance(600);  // the queue's pace, before the next case's tip
    }
}

// The harbour follows the boss battle's boss for the whole run: a boss written while another
// scene is shown is queued and gets its click area; the same boss again, or none, adds nothing.
TEST_F(MainHarborBossTest, TheBossBindingHoldsWhileTheHarbourIsHidden) {
    showAndLoad();
    hideNow();
    main->nowScene(game::common::SceneName::MAIN_CITY);
    // The number before the boss arrives; the checks use the difference, since the earlier showing
    // has already queued entries.
    const auto before = res->queued.size();
    bossArrives(u"B_0001");
    EXPECT_EQ(res->queued.size(), before + 1);
    ASSERT_TRUE(harbor->bossBg());
    const auto& battle = game::model::BossModelLocator::getInstance()->bossBattleVO;
    // The object held already is written again, then none at all. Neither may add an entry to the
    // queue.
    battle->bossVO(boss);
    battle->bossVO(nullptr);
    EXPECT_EQ(res->queued.size(), before + 1);
}

TEST_F(MainHarborBossTest, TheFigureShowsFadesAndIsQueuedOnce) {
    showAndLoad();
    bossArrives(u"B_0001");
    ASSERT_TRUE(harbor->getBossImg());
    // The figure fades in, so its full alpha is checked after 2.1 s and not at once.
    advance(2100);
    EXPECT_EQ(harbor->getBossImg()->alpha(), 1);
    EXPECT_TRUE(harbor->getBossImg()->hasEventListener(rt::MouseEvent::CLICK));
    const auto queued = res->queued.size();
    // This is another boss object with the same name, so the queue entry is saved by the name and
    // not by the identity of the object.
    bossArrives(u"B_0001");
    EXPECT_EQ(res->queued.size(), queued) << "bossRes: not queued again";
    // The sailing movie hides the figure at once.
    game::common::Common::IS_SHOW_SAIL_MOVIE() = true;
    harbor->setBossImgVisible(true);
    // 20 ms is far less than the fade checked above, so an alpha of 0 here means that the figure
    // was hidden without a fade.
    advance(20);
    EXPECT_EQ(harbor->getBossImg()->alpha(), 0);
    // The flag is shared by the whole process. It is put back at once, as the fades below and
    // later tests need it off.
    game::common::Common::IS_SHOW_SAIL_MOVIE() = false;
    // Without the harbour-boss feature it fades out although the boss lies here.
    harbor->setBossImgVisible(true);
    advance(2100);
    // Makes sure the figure is fully visible again; otherwise the 0 below could be left over from
    // the sailing movie.
    EXPECT_EQ(harbor->getBossImg()->alpha(), 1);
    game::model::FeatureModelLocator::getInstance()->shows = rt::make<rt::Array>();
    harbor->setBossImgVisible(true);
    advance(2100);
    EXPECT_EQ(harbor->getBossImg()->alpha(), 0);
    EXPECT_TRUE(harbor->bossBg()->visible()) << "the click area stays";
    // Hiding drops the figure's listeners.
    hideNow();
    // The figure itself is kept after hiding, so a listener left on it would stay with it until
    // the next showing.
    EXPECT_FALSE(harbor->getBossImg()->hasEventListener(rt::MouseEvent::CLICK));
}

TEST_F(MainHarborBossTest, AnUnknownBossGetsNoPlaceAndNoListenersAndAMissingOneNoFigure) {
    showAndLoad();
    bossArrives(u"B_0009");
    ASSERT_TRUE(harbor->getBossImg());
    // The figure is made, but as the harbour has no place for this name it gets no click listener.
    EXPECT_FALSE(harbor->getBossImg()->hasEventListener(rt::MouseEvent::CLICK));
    bossArrives(u"B_0404");
    // The figure of the boss before it must go too, or the old one would stand for a boss that
    // could not be drawn.
    EXPECT_FALSE(harbor->getBossImg());
    // A second name without a figure, so the single log line below covers both failures and not
    // just a repeat of one name.
    bossArrives(u"B_0405");
    EXPECT_EQ(logsContaining("no boss figure"), 1u) << "logged once";
    // A boss without its record is skipped.
    auto bare = rt::make<game::vo::boss::BossVO>();
    EXPECT_NO_THROW(game::model::BossModelLocator::getInstance()->bossBattleVO->bossVO(bare));
    // The handler is also called directly, as the departure scene does at its end, while the boss
    // without a record is the current one.
    EXPECT_NO_THROW(harbor->bossHarborHandler());
}

}  // namespace
