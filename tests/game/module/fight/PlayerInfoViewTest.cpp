// The battle header: names, titles and peerages (with the "none" text), the ship links only for
// sides with ships, head pictures placed and mirrored by kind and reset on the next report,
// partner icons 25 px apart (hover in the web build, taps in the app), and the odd inputs: a
// missing side, a null partner, a link before any data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/module/fight/PlayerInfoView.h"
#include "game/module/partners/PatnerTipPanel.h"
#include "game/utils/HashMap.h"
#include "game/vo/battle/BattleOriginalVO.h"
#include "game/vo/battle/BattlePlayerVO.h"
#include "game/vo/inn/RecruitPartnerSimpleVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"
#include "rt/Event.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/XML.h"
#include "support/HttpTestServer.h"
#include "support/LoadedPictures.h"
#include "support/PngFile.h"
#include "support/UiFixture.h"
#include "support/SeenViews.h"
#include "game/module/WindowSkins.h"
#include "game/common/CommonNew.h"

namespace {

using game::common::Constants;
using game::module::fight::PlayerInfoView;
using game::module::partners::PatnerTipPanel;
using game::vo::battle::BattleOriginalVO;
using game::vo::battle::BattlePlayerVO;

// Each test fills a fresh header through setData and looks at its fields, or reaches its parts by
// their display path with the input driver. The helpers build reports in which either side, the
// formation or the peerage may be missing.
class PlayerInfoViewTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The head symbol nests headLayer inside headMask, and the picture test checks that the
        // loader ends up in that inner layer.
        defineSymbols(R"([
          {"name": "test.Vs", "kind": "MovieClip", "children": [{"name": "fire", "type": "MovieClip", "frames": 12}]},
          {"name": "test.Head", "kind": "MovieClip", "bounds": [0, 0, 80, 80],
           "children": [{"name": "headMask", "type": "MovieClip", "children": [{"name": "headLayer", "type": "Sprite", "art": true}]}]}
        ])");
        // Only the left head has a partnerSp entry here. The right row has no place of its own,
        // which is what the partner test relies on.
        Constants::UIC_FIGHT() = rt::XML::parseUtf8(R"(<Fight><playerInfoView property='{"x": 340}'>
            <vsimg view="test.Vs" property='{"x": 240}'/>
            <headIconL><background view="test.Head" property='{"x": 0}'/><lftatt/><lftdef/><lftinf/><infoTxt property='{"y": 82}'/>
              <partnerSp property='{"x": 90, "y": 70}'/></headIconL>
            <headIconR><background view="test.Head" property='{"x": 360}'/><ritatt/><ritdef/><ritinf/><infoTxt property='{"y": 82}'/></headIconR>
          </playerInfoView></Fight>)");
        // This is the text shown in place of a missing peerage.
        setText("201329", "None");
        setText("050425", "<u>Fleet</u>");
        testsupport::defineWindowSkins(*config);  // the ship detail panel the links open
        // The build kind is set before the view is made, because the icons' way of reacting is
        // tested per view. The partner test switches to the app build and then makes a new view
        // for the same reason.
        web();
        make();
    }
    // Replaces the view under test. The old one leaves the layer first, so that a path such as
    // ui.sceneLayer.playerInfoView cannot meet two views of the same name.
    void make() {
        if (view) ui->sceneLayer->removeChild(view);
        view = rt::make<PlayerInfoView>();
        ui->sceneLayer->addChild(view);
    }
    // Builds one side. A negative ship count leaves the formation unset, 0 gives an empty one, and
    // 2 gives ships "s0" and "s1". The peerage is an rt::String so that a case can pass a null
    // string as well as an empty one.
    static rt::Ref<BattlePlayerVO> player(const char16_t* nickname, const rt::String& peerage, int ships,
                                          const char16_t* header = u"portraits/55/ch_anna") {
        auto p = rt::make<BattlePlayerVO>();
        p->nickname = nickname;
        p->title = u"Admiral";
        p->peerage = peerage;
        p->header = header;
        if (ships >= 0) {
            p->formation = rt::make<game::utils::HashMap>();
            for (int i = 0; i < ships; ++i) {
                auto s = rt::make<game::vo::shipyard::ShipSimpleVO>();
                // The ids follow the loop, so the ship list can later be compared by name and
                // order.
                s->role_ship_id = u"s" + rt::numberToString(i);
                p->formation->add(rt::Value(s));
            }
        }
        return p;
    }
    // Either side may be null; that is how the tests make a report with a missing player.
    static rt::Ref<BattleOriginalVO> original(rt::Ref<BattlePlayerVO> left, rt::Ref<BattlePlayerVO> right) {
        auto o = rt::make<BattleOriginalVO>();
        o->leftPlayer = std::move(left);
        o->rightPlayer = std::move(right);
        return o;
    }
    // The title also names the picture: "P1" gets the header portraits/55/P1.
    static rt::Ref<game::vo::partners::PartnerSimpleVO> partner(const char16_t* title) {
        auto p = rt::make<game::vo::partners::PartnerSimpleVO>();
        p->title = title;
        p->header = u"portraits/55/" + rt::String(title);
        return p;
    }
    rt::Ref<PlayerInfoView> view;
};

// The left side changes from row to row while the right side stays the same, so a mix-up of the
// two sides would show.
TEST_F(PlayerInfoViewTest, TextsPeeragesAndShipLinks) {
    struct Case {
        rt::String peerage;
        const char* shown;
        int ships;  // -1: no formation
        bool link;
    };
    // A null and an empty peerage both read "None", and an unset and an empty formation both hide
    // the link. Two ships show it.
    for (const Case& c : std::vector<Case>{{rt::String(), "None", -1, false},
                                           {u"", "None", 0, false},
                                           {u"Baron", "Baron", 2, true}}) {
        view->setData(original(player(u"Anna", c.peerage, c.ships), player(u"Bo", u"Earl", 1)));
        EXPECT_EQ(view->_lftattText->text(), u"Anna");
        EXPECT_EQ(view->_lftinfText->text(), u"Admiral");
        EXPECT_EQ(view->_lftdefText->text().toUtf8(), c.shown);
        EXPECT_EQ(view->leftInfoTxt->visible(), c.link) << c.ships;
        EXPECT_TRUE(view->rightInfoTxt->visible()) << "the other side is not affected";
        EXPECT_EQ(view->_ritdefText->text(), u"Earl");
    }
    EXPECT_EQ(view->leftInfoTxt->htmlText(), u"<u>Fleet</u>");
    // Each text has to sit inside its own side's head.
    EXPECT_EQ(view->_lftattText->parent(), view->_lfthead);
    EXPECT_EQ(view->_ritattText->parent(), view->_rithead);
}

// Two reports go through the same loaders: portraits first, then ships. The second must undo the
// place, size and mirroring that the first one left.
TEST_F(PlayerInfoViewTest, HeadPicturesByKindAndTheMirrorReset) {
    testsupport::HttpTestServer server;
    // The server's address has to be in place before setData, since that call starts the loading.
    game::common::CommonNew::resServer() = rt::String::fromUtf8(server.baseUrl());
    // Three paths serve four pictures, because both players have the same portrait in the first
    // report.
    for (const char* path : {"/assets/img/portraits/55/ch_anna.png", "/assets/img/ships/s_0001_wn.png",
                             "/assets/img/ships/s_0002_wn.png"})
        server.enqueue(path, testsupport::HttpReply::bytes(testsupport::solidPng(40, 40, 0xFF2040C0), "image/png"));
    // The counter runs on over both reports, so 2 marks the first pair as loaded and 4 the second.
    int completes = 0;
    for (const auto& loader : {view->leftHeadLoader, view->rightHeadLoader})
        loader->addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { ++completes; });

    view->setData(original(player(u"Anna", u"", 0), player(u"Bo", u"", 0)));
    ASSERT_TRUE(runUntil([&] { return completes == 2; }));
    EXPECT_EQ(view->leftHeadLoader->parent()->name(), u"headLayer");
    EXPECT_NE(view->leftHeadLoader->url().indexOf(u"portraits/55/ch_anna.png"), -1);
    // The left picture is mirrored, so it extends leftwards from its x: 55 px wide at 65, it
    // covers 10 to 65. The right one is not mirrored and covers 6 to 61.
    EXPECT_EQ(view->leftHeadLoader->x(), 65);
    EXPECT_EQ(view->leftHeadLoader->y(), 10);
    EXPECT_LT(view->leftHeadLoader->scaleX(), 0) << "the left player faces the middle";
    EXPECT_EQ(view->rightHeadLoader->x(), 6);
    EXPECT_GT(view->rightHeadLoader->scaleX(), 0);

    // The picture served is 40 px square, so a portrait is scaled up to 55 by its loaded size, a
    // factor of 1.375.
    EXPECT_NEAR(view->leftHeadLoader->width(), 55, 0.01);
    EXPECT_NEAR(view->rightHeadLoader->height(), 55, 0.01);

    // A ship key is turned into a file name: "ships/S_0001" is put in lower case and gets "_wn",
    // giving ships/s_0001_wn.png.
    view->setData(original(player(u"Anna", u"", 0, u"ships/S_0001"), player(u"Bo", u"", 0, u"ships/S_0002")));
    EXPECT_NE(view->leftHeadLoader->url().indexOf(u"ships/s_0001_wn.png"), -1) << view->leftHeadLoader->url().toUtf8();
    ASSERT_TRUE(runUntil([&] { return completes == 4; }));
    for (const auto& loader : {view->leftHeadLoader, view->rightHeadLoader}) {
        // Ships get a larger frame of 270 px and a negative place, the same on both sides, unlike
        // the portraits.
        EXPECT_EQ(loader->x(), -100);
        EXPECT_EQ(loader->y(), -90);
        EXPECT_GT(loader->scaleX(), 0) << "a ship is never mirrored, on the left neither";
        EXPECT_NEAR(loader->width(), 270, 0.01);
        EXPECT_NEAR(loader->height(), 270, 0.01);
    }
    server.stop();
}

// Partner icons are checked for their places first, then for the tip they open, once in the web
// build and once in the app build.
TEST_F(PlayerInfoViewTest, PartnerIconsAndTheirTips) {
    auto left = player(u"Anna", u"", 0);
    for (const char16_t* t : {u"P0", u"P1", u"P2", u"P3", u"P4"}) left->partnersDataList->push(rt::Value(partner(t)));
    auto right = player(u"Bo", u"", 0);
    // The right row mixes two types: a recruit, which is not a PartnerSimpleVO, and a normal
    // partner, with a null between them. The recruit has no title here, so its tip is recognised
    // by its portrait.
    auto recruit = rt::make<game::vo::inn::RecruitPartnerSimpleVO>();
    recruit->header = u"portraits/55/r1";
    right->partnersDataList->push(rt::Value(recruit));
    right->partnersDataList->push(rt::null);
    right->partnersDataList->push(rt::Value(partner(u"Q2")));
    view->setData(original(left, right));

    ASSERT_EQ(view->leftPartnerSp->numChildren(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(view->leftPartnerSp->getChildAt(i)->x(), i * 25);
    EXPECT_EQ(view->rightPartnerSp->x(), view->leftPartnerSp->x()) << "the same place within its head";
    EXPECT_EQ(view->rightPartnerSp->y(), 70);
    ASSERT_EQ(view->rightPartnerSp->numChildren(), 2) << "the null entry has no icon";
    // The place follows the index in the list and not the number of icons made: index 2 stands at
    // 2 * 25 = 50, and the gap at 25 stays.
    EXPECT_EQ(view->rightPartnerSp->getChildAt(1)->x(), 50) << "the others keep their places";

    // The heads' pictures are in: a tap lands on a picture.
    EXPECT_EQ(testsupport::showPictures(*view->leftPartnerSp) + testsupport::showPictures(*view->rightPartnerSp), 7);
    auto tip = PatnerTipPanel::getInstance();
    using testsupport::officerCard;
    input().moveOn(u"ui.sceneLayer.playerInfoView.lfthead.leftPartnerSp.partner1");
    EXPECT_TRUE(officerCard().shown);
    EXPECT_EQ(officerCard().title, "P1");
    EXPECT_TRUE(officerCard().battleForm);
    input().moveOn(u"ui.sceneLayer.playerInfoView.rithead.rightPartnerSp.partner0");
    EXPECT_TRUE(officerCard().shown);
    EXPECT_NE(officerCard().portrait.find("portraits/55/r1"), std::string::npos) << officerCard().portrait;
    EXPECT_TRUE(officerCard().battleForm);
    // The point (1, 1) lies away from the icons. Leaving them hides the card and also clears
    // isFight, so the shared tip does not keep its battle form for other users.
    input().move(1, 1);
    EXPECT_FALSE(officerCard().shown);
    EXPECT_FALSE(tip->isFight);

    app();
    // A new view is needed here: the one above was made for the web build and reacts to hovering.
    make();
    view->setData(original(left, right));
    testsupport::showPictures(*view->leftPartnerSp);
    testsupport::showPictures(*view->rightPartnerSp);
    input().moveOn(u"ui.sceneLayer.playerInfoView.lfthead.leftPartnerSp.partner3");
    EXPECT_FALSE(officerCard().shown) << "taps only in the app build";
    input().clickOn(u"ui.sceneLayer.playerInfoView.lfthead.leftPartnerSp.partner3");
    EXPECT_TRUE(officerCard().shown);
    EXPECT_EQ(officerCard().title, "P3");
    EXPECT_TRUE(officerCard().battleForm);
    input().clickOn(u"ui.sceneLayer.playerInfoView.rithead.rightPartnerSp.partner0");
    EXPECT_TRUE(officerCard().shown);
    EXPECT_NE(officerCard().portrait.find("portraits/55/r1"), std::string::npos) << officerCard().portrait;
    EXPECT_TRUE(officerCard().battleForm);

    // The new left player has no partners, so a row that merely added icons would still show the
    // five old ones.
    view->setData(original(player(u"Anna", u"", 0), nullptr));
    EXPECT_EQ(view->leftPartnerSp->numChildren(), 0) << "rows are emptied first";
}

TEST_F(PlayerInfoViewTest, ShipLinksMissingSidesAndLinksBeforeData) {
    // The view exists but has had no report, so the click finds no formation to show and must do
    // nothing.
    input().clickOn(u"ui.sceneLayer.playerInfoView.lfthead.leftInfoTxt");
    EXPECT_FALSE(testsupport::shipDetailOpen()) << "no data yet";

    view->setData(original(nullptr, player(u"Bo", u"Earl", 2)));
    EXPECT_EQ(view->_lftattText->text(), u"");
    // A missing player leaves the peerage blank; "None" is for a player who is there without one.
    EXPECT_EQ(view->_lftdefText->text(), u"");
    EXPECT_EQ(view->leftHeadLoader->url(), u"");
    EXPECT_FALSE(view->leftInfoTxt->visible());
    EXPECT_EQ(view->_ritattText->text(), u"Bo");

    input().clickOn(u"ui.sceneLayer.playerInfoView.rithead.rightInfoTxt");
    EXPECT_TRUE(testsupport::shipDetailOpen());
    // The panel gets the formation of the side that was clicked, in its order.
    EXPECT_EQ(testsupport::shipDetailList(), (std::vector<std::string>{"s0", "s1"})) << "Bo's formation";

    // A null report counts as two missing sides, so the link that was just visible goes too.
    view->setData(nullptr);
    EXPECT_FALSE(view->rightInfoTxt->visible());
    // The left key climbs out of the picture folder and the right one is empty. Neither gives the
    // loader a URL, so no request is made for them.
    view->setData(original(player(u"Anna", u"", 0, u"../../x"), player(u"Bo", u"", 0, u"")));
    EXPECT_EQ(view->leftHeadLoader->url(), u"") << "not a plain picture key";
    EXPECT_EQ(view->rightHeadLoader->url(), u"");
}

}  // namespace
