// The ships of the guild battle scene's inner map: the own ship drawn by side, the nearby roles
// (at most ten, the own role among the shuffled first ten left out, an empty list clearing
// them), a chosen prop's targets and taps (the own ship's tip, the use sent past the attack
// cool-down, a prop used at once lighting only the own ship), the floating numbers of a role's
// change, none on the outer map, and the scene going while a number rises.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "com/norrik/utils/MyRandom.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/OpenerFakes.h"
#include "game/common/SceneName.h"
#include "game/events/corps/CorpsAttackRoleEvent.h"
#include "game/events/corps/CorpsUsePropsEvent.h"
#include "game/model/CorpsModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/corps/Corps.h"
#include "game/module/corps/CorpsInfo.h"
#include "game/module/corps/CorpsPropsInfo.h"
#include "game/module/fight/AttackNumberText.h"
#include "game/module/fight/FightNumberText.h"
#include "game/module/gameUI/result/ResultItem.h"
#include "game/module/mainHarbor/ShipSprite.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/utils/HashMap.h"
#include "game/vo/corps/CorpsBossInfoVO.h"
#include "game/vo/corps/CorpsFortVO.h"
#include "game/vo/corps/CorpsInfoVO.h"
#include "game/vo/corps/CorpsVO.h"
#include "game/vo/corps/ItemCorpsVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/net/ResultString.h"
#include "rt/Array.h"
#include "rt/Connections.h"
#include "rt/GlowFilter.h"
#include "rt/MouseEvent.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "rt/tween/TweenMax.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "support/UiFixture.h"

namespace {

using game::module::corps::Corps;
using game::module::corps::CorpsInfo;
using game::module::mainHarbor::ShipSprite;
using game::vo::main::RoleVO;
using namespace game::vo::corps;

// Each test begins with the scene already on the inner map, over a fort whose boss lives, and with
// the own ship drawn. From there a test changes the shared model (nearby roles, chosen prop,
// changed role) or fires mouse events at a ship's hit area, then counts ships, glows and floating
// numbers. nearby() must come before others() is of use, since it both sets the list and finishes
// the queue `res2`. Requests to use a prop or attack a role end up as short texts in `sent`, while
// refusals appear in tips().
class CorpsShipsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        defineSwf("CorpsView.swf");
        defineContentLibrary("assets/img/ships/M_0001.swf", "M_0001");
        defineSymbols(R"([{"name": "fight.view.TailingRight", "kind": "MovieClip", "frames": 12}])");
        loadContentStyles();
        for (const char* id : {"3000129", "3000132", "3000114"}) setText(id, std::string("tip ") + id);
        game::common::Constants::UIC_CORPS() = rt::XML::parseUtf8(
            testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Corps.xml"));
        // A layout of one entry, naming the symbol defined above, which gives the own ship its
        // tailing.
        game::common::Constants::UIC_FIGHT() =
            rt::XML::parseUtf8(R"(<Fight><rightTailing view="fight.view.TailingRight" property='{"x": 0}'/></Fight>)");
        res = rt::make<testsupport::QueueRecorder>();
        // Ship 1 names the library loaded above; role() in these tests and nearby() both use that
        // id.
        res->json[u"ShipsStaticData"] = testsupport::json(R"([{"ship_id": 1, "name": "M_0001"}, {"ship_id": 2, "name": "M_0404"}])");
        res2 = rt::make<testsupport::QueueRecorder>();
        // Both queues are replaced before Corps::instance(), so whatever the scene requests during
        // its entry reaches these recorders.
        game::common::CommonNew::res() = res;
        game::common::CommonNew::res2() = res2;
        // The same uid as the main role's below. In lists, notices and changed roles, "me" is
        // therefore the own role.
        game::common::Common::uid() = u"me";
        main()->role(role("me", 1));
        main()->nowScene(game::common::SceneName::CORPS);
        // These are static and would carry a value from one test into the next. NaN marks a time
        // that has not arrived yet: a comparison such as greater than zero is false for it, so no
        // wait applies.
        CorpsInfo::ATTACK_TIME_LEFT = CorpsInfo::NO_CLEAR_TIME_LEFT = std::numeric_limits<double>::quiet_NaN();
        auto info = rt::make<CorpsInfoVO>();
        info->corps_type = u"ATTACK";
        info->fort_id = 3;
        info->left_sailors = 500;
        vo()->corpsInfoVO(info);
        auto f = rt::make<CorpsFortVO>();
        f->fort_id = 3;
        f->category = CorpsFortVO::FORT_OUTER_DEFENCE;
        // The boss needs an id other than 0, or the entry would fall back to the outer map and
        // setInner(true) below would have no effect.
        f->boss = rt::make<CorpsBossInfoVO>();
        f->boss->boss_id = 101;
        f->boss->life = 100;
        auto forts = rt::make<game::utils::HashMap>();
        forts->add(rt::Value(f));
        vo()->fortsHashMap(forts);
        // The model is shared, so a prop chosen by an earlier test is dropped here.
        vo()->selectCorpsPropVO(nullptr);
        scene = Corps::instance();
        // A second way to reach the scene, which has to be emptied before the scene can go;
        // TearDown and the last test both do so.
        ui->corps = scene;
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN);
        listeners.add(*channel, game::events::corps::CorpsUsePropsEvent::EVENT_ID, [this](rt::Event& e) {
            // The cast holds because the listener is registered under this class's own event id.
            auto& use = static_cast<game::events::corps::CorpsUsePropsEvent&>(e);
            // Gives for example "use:r9:p1": first the item, then the role it is used on.
            sent.push_back("use:" + use.role_item_id.toUtf8() + ":" + use.role_id.toUtf8());
        });
        listeners.add(*channel, game::events::corps::CorpsAttackRoleEvent::EVENT_ID, [this](rt::Event& e) {
            sent.push_back("attack:" + static_cast<game::events::corps::CorpsAttackRoleEvent&>(e).role_id.toUtf8());
        });
        // Set before show(), since the entry decides from this flag and the fort's boss which map
        // appears.
        scene->setInner(true);
        ui->sceneLayer->addChild(scene);
        scene->show();
        advance(1000);
        // Comes after the entry, so that the loads requested for the own ship are complete before
        // a test looks at it.
        res->finish();
    }
    void TearDown() override {
        listeners.clear();
        ui->corps = nullptr;
        scene = nullptr;
        UiFixture::TearDown();
    }
    static rt::Ref<game::vo::main::MainVO> main() { return game::model::MainModelLocator::getInstance()->main; }
    static rt::Ref<CorpsVO> vo() { return game::model::CorpsModelLocator::getInstance()->corpsVO; }
    // The default of 300 sailors equals what nearby() gives each role, so role(uid, 1, 250) reads
    // as a loss of 50.
    static rt::Ref<RoleVO> role(const std::string& uid, std::uint32_t ship, double sailors = 300) {
        auto r = rt::make<RoleVO>();
        r->uid = rt::String::fromUtf8(uid);
        r->nickname = rt::String::fromUtf8("N" + uid);
        r->flagship_id = ship;
        r->left_sailors = sailors;
        return r;
    }
    // n nearby roles p0, p1, ... (the first the own role when own is set), drawn.
    void nearby(int n, bool own = false) {
        // The entries are plain objects keyed by field name; the scene makes from them the roles
        // that the ships carry.
        auto list = rt::make<rt::Array>();
        for (int i = 0; i < n; ++i) {
            auto r = rt::make<rt::DynObject>();
            // The own role takes the place of p0 and is not added to the count: nearby(10, true)
            // holds "me" and p1 to p9.
            r->set(u"uid", rt::String::fromUtf8(own && i == 0 ? "me" : "p" + std::to_string(i)));
            r->set(u"flagship_id", 1);
            r->set(u"left_sailors", 300);
            list->push(rt::Value(r));
        }
        main()->setGuildBattleNearbyHashMap(rt::Value(list));
        res2->finish();
    }
    // The order is that of the display list. The scene shuffles the roles, so others()[0] need not
    // be p0, and tests read the uid from the ship they picked.
    std::vector<rt::Ref<ShipSprite>> others() const {
        std::vector<rt::Ref<ShipSprite>> out;
        for (int i = 0; i < scene->otherShipLayer->numChildren(); ++i)
            if (auto s = rt::as<ShipSprite>(scene->otherShipLayer->getChildAt(i))) out.push_back(s);
        return out;
    }
    static rt::Ref<rt::DisplayObject> hit(const rt::Ref<ShipSprite>& ship) { return ship->getChildByName(u"hit"); }
    static void fire(const rt::Ref<rt::DisplayObject>& d, const rt::String& type) {
        ASSERT_TRUE(d);
        d->dispatchEvent(rt::make<rt::MouseEvent>(type));
    }
    // The alpha of the first glow filter on the ship's picture, or 0 without one, so 0 reads as
    // not lit.
    static double glow(const rt::Ref<ShipSprite>& ship) {
        for (const auto& f : ship->shipLayer->filterList())
            if (auto g = rt::as<rt::GlowFilter>(f)) return g->alpha;
        return 0;
    }
    // Loss numbers are direct children of the scene and not of a ship, so one level is searched.
    // The rolling AttackNumberText is of another type and is checked by its position instead.
    int floatingNumbers() const {
        int n = 0;
        for (int i = 0; i < scene->numChildren(); ++i) n += rt::is<game::module::fight::FightNumberText>(scene->getChildAt(i));
        return n;
    }
    // With direct_use false the prop waits for a tap on a target; with true only the own ship
    // lights up.
    static rt::Ref<ItemCorpsVO> prop(bool directUse) {
        auto p = rt::make<ItemCorpsVO>();
        p->role_item_id = u"r9";
        p->name = u"P_0001";
        p->direct_use = directUse;
        return p;
    }

    rt::Ref<testsupport::QueueRecorder> res, res2;
    rt::Ref<Corps> scene;
    rt::Connections listeners;
    std::vector<std::string> sent;
};

TEST_F(CorpsShipsTest, TheOwnShipStandsOnItsSidesPlaceWithItsTexts) {
    const auto& own = scene->roleShipSprite();
    ASSERT_TRUE(own->hasShip());
    EXPECT_EQ(own->role, main()->role());
    ASSERT_TRUE(own->shipTailing);
    EXPECT_FALSE(own->shipTailing->visible());
    EXPECT_TRUE(hit(own));
    // role() puts an "N" before the uid, hence "Nme".
    EXPECT_EQ(rt::as<rt::TextField>(own->textSprit->getChildByName(u"name"))->text(), u"Nme");
    EXPECT_EQ(scene->roleShipSpritePoint().x, own->x());
    advance(100);
    EXPECT_FALSE(scene->shipTween()->killed());
    EXPECT_TRUE(scene->shipTween()->active()) << "the own ship bobs again on each entry";
}

TEST_F(CorpsShipsTest, AtMostTenNearbyShipsAndNotTheOwnRole) {
    nearby(15);
    EXPECT_EQ(others().size(), 10u);
    // The list is cut to ten before the own role is left out, and nobody moves up to fill the gap.
    nearby(10, true);
    EXPECT_EQ(others().size(), 9u) << "the own role is always among the first ten of ten";
    // Fifteen with the own role: 9 when the shuffle puts it among the first ten, else 10.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        // A rehearsal of the shuffle: fifteen numbers stand for the fifteen roles, with 0 in the
        // place nearby() gives to the own role. The same seed and length lead to the same order.
        auto order = rt::make<rt::Array>();
        for (int i = 0; i < 15; ++i) order->push(rt::Value(i));
        com::norrik::utils::MyRandom::seed(seed);
        const auto shuffled = com::norrik::utils::MyRandom::randomArray(order);
        bool ownFirst = false;
        // Notes whether the own role lands among the ten that are kept, in which case one ship
        // fewer is drawn.
        for (int i = 0; i < 10; ++i) ownFirst = ownFirst || rt::toInt32(shuffled->get(i)) == 0;
        // The rehearsal used up random draws, so the seed is set again; without it the scene's
        // shuffle would start from another state and the prediction would not apply.
        com::norrik::utils::MyRandom::seed(seed);
        nearby(15, true);
        EXPECT_EQ(others().size(), ownFirst ? 9u : 10u);
        for (const auto& s : others()) EXPECT_NE(s->role->uid, u"me");
    }
    nearby(0);
    EXPECT_TRUE(others().empty()) << "an empty list removes every ship";
}

TEST_F(CorpsShipsTest, AChosenPropLightsItsTargetsAndATapUsesIt) {
    nearby(3);
    // A cool-down is running from here on, so the tap on another ship below shows that using a
    // prop does not wait for it.
    CorpsInfo::ATTACK_TIME_LEFT = 100;
    vo()->selectCorpsPropVO(prop(false));
    // The props panel's status is false while a prop is chosen and true again once it is dropped,
    // as the end of this test checks.
    EXPECT_FALSE(scene->corpsProps()->status());
    EXPECT_TRUE(scene->propsImg()->visible());
    for (const auto& s : others()) EXPECT_EQ(glow(s), 1);

    const auto& own = scene->roleShipSprite();
    fire(hit(own), rt::MouseEvent::MOUSE_OVER);
    EXPECT_EQ(glow(own), 0) << "the own ship shows its tip, no highlight";
    // This must not pass for a tap elsewhere, which would drop the prop as the stage tap further
    // down does.
    hit(own)->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(tips(), std::vector<std::string>{"tip 3000129"});
    EXPECT_TRUE(vo()->selectCorpsPropVO()) << "a tap on the own ship keeps the prop";

    fire(hit(others()[1]), rt::MouseEvent::CLICK);
    EXPECT_EQ(sent, std::vector<std::string>{"use:r9:" + others()[1]->role->uid.toUtf8()})
        << "sent even while the attack cool-down runs";

    // Dispatched on the stage itself, so no ship is the target.
    scene->stage()->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_FALSE(vo()->selectCorpsPropVO()) << "a tap elsewhere drops the prop";
    EXPECT_FALSE(scene->propsImg()->visible());
    EXPECT_TRUE(scene->corpsProps()->status());
    for (const auto& s : others()) EXPECT_EQ(glow(s), 0);
}

TEST_F(CorpsShipsTest, APropUsedAtOnceLightsOnlyTheOwnShip) {
    nearby(3);
    vo()->selectCorpsPropVO(prop(true));
    EXPECT_EQ(glow(scene->roleShipSprite()), 1);
    for (const auto& s : others()) EXPECT_EQ(glow(s), 0);
    EXPECT_EQ(scene->propsImg()->numChildren(), 0) << "no picture at the pointer";
}

TEST_F(CorpsShipsTest, ATapOnAnotherShipAttacksAfterTheChecks) {
    nearby(2);
    // others() builds a new vector on each call; the copied reference keeps the same ship for both
    // taps.
    const auto target = others()[0];
    CorpsInfo::NO_CLEAR_TIME_LEFT = 3;
    // No prop is chosen, so the tap means an attack. With three seconds left it only brings a tip,
    // and the comparison below proves that nothing was sent: the whole vector holds just the
    // second tap's event.
    fire(hit(target), rt::MouseEvent::CLICK);
    EXPECT_EQ(tips(), std::vector<std::string>{"tip 3000132"});
    CorpsInfo::NO_CLEAR_TIME_LEFT = std::numeric_limits<double>::quiet_NaN();
    fire(hit(target), rt::MouseEvent::CLICK);
    EXPECT_EQ(sent, std::vector<std::string>{"attack:" + target->role->uid.toUtf8()}) << "not yet a number: no wait";
}

TEST_F(CorpsShipsTest, TheOwnRolesSailorsShowWhatWasLost) {
    using game::module::fight::AttackNumberText;
    struct Case {
        double sailors;
        int floating;
        bool rolling;
    };
    // Measured from 500: 450 is a loss of 50, which floats and rolls; 600 is a gain, which only
    // rolls; 500 is no change and shows nothing.
    for (const Case& c : {Case{450, 1, true}, Case{600, 0, true}, Case{500, 0, false}}) {
        SCOPED_TRACE(c.sailors);
        // The round before has moved the count, so each one starts from 500 again.
        vo()->corpsInfoVO()->left_sailors = 500;
        // One shared object that keeps its position between rounds. The x of -1 is a marker: if it
        // is still there after the change, nothing was placed.
        const auto rolling = AttackNumberText::getInstance();
        rolling->setX(-1);
        auto changed = role("me", 1, c.sailors);
        vo()->effectRoleVO(changed);
        EXPECT_EQ(floatingNumbers(), c.floating);
        // Placed by the layout's offset from the own ship when it rolls.
        EXPECT_EQ(rolling->x() != -1, c.rolling);
        // The ship's x is cut to a whole number before the layout's 60 is added.
        if (c.rolling) { EXPECT_EQ(rolling->x(), static_cast<std::int32_t>(scene->roleShipSprite()->x()) + 60); }
        advance(2000);
        EXPECT_EQ(floatingNumbers(), 0) << "gone once risen";
        // Returns the property to null, so that the next round's role arrives as a change.
        vo()->effectRoleVO(nullptr);
    }
}

TEST_F(CorpsShipsTest, AnotherRolesLossFloatsOverItsShipOnlyOnTheInnerMap) {
    nearby(2);
    const auto target = others()[0];
    // The ship's role had 300 sailors, so 250 is a loss of 50 and gives one number.
    vo()->effectRoleVO(role(target->role->uid.toUtf8(), 1, 250));
    EXPECT_EQ(floatingNumbers(), 1);
    EXPECT_EQ(target->role->left_sailors, 250);
    // Without this wait the first number would still be counted in the check for the outer map.
    advance(2000);
    scene->setInner(false);
    vo()->effectRoleVO(role(target->role->uid.toUtf8(), 1, 100));
    EXPECT_EQ(floatingNumbers(), 0) << "no number on the outer map";
    EXPECT_EQ(target->role->left_sailors, 100);
    // Back on the inner map first, so that the unknown uid alone explains why nothing floats.
    scene->setInner(true);
    vo()->effectRoleVO(role("stranger", 1, 10));
    EXPECT_EQ(floatingNumbers(), 0) << "no ship shows that role";
}

TEST_F(CorpsShipsTest, ANoticeFloatsTheLossesAndTakesASunkShipAway) {
    nearby(3);
    // Copied as text now, because the sunk ship leaves the layer and the positions in others()
    // shift.
    const auto p0 = others()[0]->role->uid.toUtf8(), p1 = others()[1]->role->uid.toUtf8();
    // Each side gives its uid, two texts, the sailors lost and those left. From 300 each, p0 loses
    // 40 and keeps 260; p1 loses all 300, and the 0 left takes its ship away.
    scene->addCorpsText(rt::String::fromUtf8("ROLE|" + p0 + "|A|M|40|260|" + p1 + "|B|M|300|0|b1"));
    EXPECT_EQ(floatingNumbers(), 2) << "both sides lost sailors";
    EXPECT_FALSE(scene->getOtherShipById(rt::String::fromUtf8(p1))) << "sunk";
    EXPECT_EQ(scene->getOtherShipById(rt::String::fromUtf8(p0))->role->left_sailors, 260);
    EXPECT_EQ(others().size(), 2u);
}

TEST_F(CorpsShipsTest, ALossThatIsNoNumberFloatsNothing) {
    nearby(3);
    const auto p0 = others()[0]->role->uid.toUtf8(), p1 = others()[1]->role->uid.toUtf8();
    // The loss field is empty, "x" or "nan" in turn, and each such side is passed over by itself:
    // in the third notice p0 floats nothing while the 40 of p1 still does.
    const struct {
        std::string notice;
        int floating;
    } cases[] = {
        {"ROLE|me|||", 0},
        {"ROLE|" + p0 + "|A|M||260|" + p1 + "|B|M|x|260|", 0},
        {"ROLE|" + p0 + "|A|M|nan|260|" + p1 + "|B|M|40|260|", 1},
    };
    for (const auto& c : cases) {
        scene->addCorpsText(rt::String::fromUtf8(c.notice));
        EXPECT_EQ(floatingNumbers(), c.floating) << c.notice;
        // The number of one notice must be gone before the next is counted.
        advance(2000);
    }
}

TEST_F(CorpsShipsTest, TheSceneGoesWhileANumberRisesAndItsShipsBob) {
    nearby(3);
    vo()->effectRoleVO(role(others()[0]->role->uid.toUtf8(), 1, 10));
    // Makes sure a number is really on its way up, or the rest would show nothing about destroying
    // the scene in the middle of it.
    ASSERT_EQ(floatingNumbers(), 1);
    ui->corps = nullptr;
    scene->parent()->removeChild(scene);
    scene = nullptr;
    rt::Singletons::drop<Corps>();
    // Longer than the two seconds after which the other tests find the numbers gone, so each step
    // of the rise would have come due.
    advance(3000);
    main()->setGuildBattleNearbyHashMap(rt::Value(rt::make<rt::Array>()));
    vo()->selectCorpsPropVO(prop(false));
    // Ends the loads of the ships after their scene is gone; a callback still tied to it would run
    // here.
    res2->finish();
}

}  // namespace
