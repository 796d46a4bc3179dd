// The QQ diamond gift panels and their rows from the QQ login information (support/QQFixture):
// row grids, the level icon, the yearly button and note, take links by level, the new-player
// button, reward tiles, take clicks, the membership pages, redraws through the bindings and a
// panel destroyed while bound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/events/item/gift/TakeGiftEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/Pic50.h"
#include "game/module/gameUI/QQDailyGiftPanel.h"
#include "game/module/gameUI/QQGiftItem.h"
#include "game/module/gameUI/QQNewGiftPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/compass/QQCompassBasicVO.h"
#include "game/vo/main/QQVO.h"
#include "game/vo/qq/QQInfoVO.h"
#include "game/vo/qq/QQPacksVO.h"
#include "game/vo/qq/QQYellowVO.h"
#include "rt/Array.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/Navigate.h"
#include "rt/Singletons.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/QQFixture.h"
#include "support/SingletonChecks.h"
#include "support/SourceDir.h"
#include "support/TapPoint.h"
#include "support/TempDir.h"

namespace {

// Shows the daily and new-player gift panels over a small layout and checks what they draw and
// what their buttons and links do. The fixture installs symbols, texts, platform flags and the QQ
// information first, because the panels are built from them; tests then change that information
// and show the panel again or let its bindings redraw it. Take clicks end as events on the MAIN
// dispatcher, which the fixture collects by pack id, and page clicks end in the navigation
// records. Both panels are singletons, so a test that needs a newly built daily panel drops the
// old one first.
static_assert(ClosedSingleton<game::module::gameUI::QQDailyGiftPanel> && ClosedSingleton<game::module::gameUI::QQNewGiftPanel>);

using game::module::gameUI::QQDailyGiftPanel;
using game::module::gameUI::QQGiftItem;
using game::module::gameUI::QQNewGiftPanel;
using game::vo::compass::QQCompassBasicVO;

// A cut-down layout with the element names the panels look up. Buttons that exclude each other may
// share a place, as UpYellowBtn and OpenYellowBtn do at 60,300 in the new-player panel, since one
// of the two is visible at a time. The row's numtxt at y 34 is checked by the reward tile test,
// and the whole qqGiftItem element is swapped for the bundled one in the tap test, which finds it
// by its literal tags.
constexpr const char16_t* kLayout = uR"(<GameUI>
  <qqDailyGifPanel>
    <displayObject view="qq.YellowBg" name="yellowBg" property='{"x": 10, "y": 40}'/>
    <displayObject view="qq.BlueBg" name="blueBg" property='{"x": 10, "y": 40}'/>
    <displayObject view="qq.YellowBox" name="yellowBox" property='{"x": 20, "y": 100}'/>
    <displayObject view="qq.BlueBox" name="blueBox" property='{"x": 20, "y": 100}'/>
    <button style="qqButton" name="takeBtn" property='{"x": 500, "y": 380}'/>
    <text name="titleTxt" property='{"x": 30, "y": 50, "width": 500}'/>
    <text name="titleTxt2" property='{"x": 30, "y": 70, "width": 500}'/>
    <text name="takeGift" property='{"x": 500, "y": 380}'/>
    <staticText textID="010621" property='{"x": 420, "y": 90}'/>
    <dalyBox property='{"x": 60, "y": 120}'/>
    <yearBox property='{"x": 420, "y": 120}'/>
    <yellowSprit property='{"x": 30, "y": 45}'/>
    <UpYellowBtn view="qq.Btn" property='{"x": 100, "y": 395}'/>
    <OpenYearYellowBtn view="qq.Btn" property='{"x": 200, "y": 395}'/>
    <upYearYellowBtn view="qq.Btn" property='{"x": 300, "y": 395}'/>
    <UpBlueBtn view="qq.Btn" property='{"x": 100, "y": 395}'/>
    <OpenYearBlueBtn view="qq.Btn" property='{"x": 200, "y": 395}'/>
    <upYearBlueBtn view="qq.Btn" property='{"x": 300, "y": 395}'/>
  </qqDailyGifPanel>
  <qqNewGifPanel>
    <displayObject view="qq.YellowBox" name="yellowBox" property='{"x": 20, "y": 80}'/>
    <displayObject view="qq.BlueBox" name="blueBox" property='{"x": 20, "y": 80}'/>
    <button style="qqButton" name="cancelBtn" property='{"x": 210, "y": 300}'/>
    <text name="titleTxt" property='{"x": 30, "y": 50, "width": 440}'/>
    <text name="infoTxt" property='{"x": 30, "y": 250, "width": 440}'/>
    <giftSprit property='{"x": 100, "y": 150}'/>
    <UpYellowBtn view="qq.Btn" property='{"x": 60, "y": 300}'/>
    <OpenYellowBtn view="qq.Btn" property='{"x": 60, "y": 300}'/>
    <UpBlueBtn view="qq.Btn" property='{"x": 60, "y": 300}'/>
    <OpenBlueBtn view="qq.Btn" property='{"x": 60, "y": 300}'/>
  </qqNewGifPanel>
  <qqGiftItem>
    <text name="takeGift" property='{"x": -40, "y": 38, "width": 40, "height": 20}'/>
    <numtxt property='{"y": 34}'/>
  </qqGiftItem>
</GameUI>)";

// Shared ground for both panels: a yellow-platform player by default, with the take events
// recorded. Tests for the blue platform or for other memberships override the flags or the
// information before they show a panel.
class QQGiftPanelsTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // A name with braces stands for several symbols: "qq.Yellow{1..8}" gives one icon class
        // for each level from 1 to 8, so a level within that range finds its picture.
        defineSymbols(R"([
            {"name": "qq.{YellowBg,BlueBg,YellowBox,BlueBox}", "kind": "Sprite", "bounds": [0, 0, 600, 300]},
            {"name": "qq.Btn", "kind": "SimpleButton", "bounds": [0, 0, 80, 24]},
            {"name": "qq.Yellow{1..8}", "kind": "MovieClip", "bounds": [0, 0, 24, 24]},
            {"name": "qq.Blue{1..8}", "kind": "MovieClip", "bounds": [0, 0, 24, 24]},
            {"name": "skin.bg.Bg50X50_2", "kind": "MovieClip", "bounds": [0, 0, 52, 52]},
            {"name": "qqBtn${up,over,down,disabled}", "kind": "MovieClip", "bounds": [0, 0, 60, 24]}])");
        setStyle("qqButton", R"({"upSkin": "qqBtn$up", "overSkin": "qqBtn$over", "downSkin": "qqBtn$down"})");
        // Two of these texts are class names rather than wording: "010607" and "010616" take the
        // level, so level 3 on yellow gives "qq.Yellow3". The others keep their placeholders
        // visible in the result, which lets a test see which value went into which place.
        for (const auto& [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"010601", "{0} new-player packs"}, {"010602", "{0} packs for new {1} members"}, {"010603", "info"},
                 {"010606", "{0} daily packs"}, {"010607", "qq.Yellow{0}"}, {"010608", "{0} yearly"},
                 {"010609", "Taken"}, {"010610", "{0} level {1}"}, {"010621", "Yearly packs"},
                 {"010614", "{0} members, {1} packs"}, {"010616", "qq.Blue{0}"}, {"010617", "yellow"},
                 {"010618", "blue"}, {"200232", "<u>{0}</u>"}, {"1300001", "Take"}, {"1300004", "Close"}})
            setText(id, text);
        // The layout has to be in place before the first panel or row is made, as they read it
        // while being built.
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(kLayout);
        game::common::CommonNew::setIs_QQ(true);
        // These flags are static and outlive a test, and some tests turn them round, so they are
        // set again for each one.
        QQCompassBasicVO::isYellow() = true;
        QQCompassBasicVO::isBule() = false;
        qq = testsupport::installQQ();
        takes.clear();
        // Records the pack id of each take event instead of sending anything, so the tests can
        // check which pack a click asked for and that a click without a pack asks for none.
        _listeners.add(*game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN),
                       game::events::item::gift::TakeGiftEvent::EVENT_ID, [this](rt::Event& e) {
                           takes.push_back(dynamic_cast<game::events::item::gift::TakeGiftEvent&>(e).pack_id.toUtf8());
                       });
        // The navigation records are static, so entries of an earlier test would spoil the counts.
        rt::Navigation::clearRecords();
    }
    void TearDown() override {
        // The listener holds this fixture's pointer and must be gone from the dispatcher before
        // the fixture is torn down.
        _listeners.clear();
        WindowFixture::TearDown();
    }

    // Calling this again without dropping the singleton gives the same panel, shown once more;
    // tests use that to see whether old content is replaced. After a drop it gives a new one.
    static rt::Ref<QQDailyGiftPanel> daily() {
        QQDailyGiftPanel::showPanel();
        return QQDailyGiftPanel::existing();
    }
    // Assumes that a box holds nothing but gift rows; another kind of child would not convert to a
    // row.
    static std::vector<rt::Ref<QQGiftItem>> rows(const rt::Ref<rt::Sprite>& box) {
        std::vector<rt::Ref<QQGiftItem>> out;
        for (int i = 0; i < box->numChildren(); ++i) out.push_back(rt::as<QQGiftItem>(box->getChildAt(i)));
        return out;
    }
    // Positions as "x,y" in child order, cut to whole numbers, so a failed comparison prints the
    // whole grid at once.
    static std::vector<std::string> places(const rt::Ref<rt::Sprite>& box) {
        std::vector<std::string> out;
        for (const auto& r : rows(box)) out.push_back(std::to_string(int(r->x())) + "," + std::to_string(int(r->y())));
        return out;
    }
    // A button may be absent altogether or just hidden; for the player both are the same, and so
    // they are here.
    static bool shown(const rt::Ref<rt::DisplayObject>& d) { return d && d->visible(); }
    // The row of a pack in a box.
    static rt::Ref<QQGiftItem> rowOf(const rt::Ref<rt::Sprite>& box, const char* pack) {
        // Looks the row up by pack and not by index, so the tests do not depend on the order of
        // the list. Gives null if the pack has no row.
        for (const auto& r : rows(box))
            if (r->getData()->pack_id.toUtf8() == pack) return r;
        return nullptr;
    }

    // The information now installed. Tests that install another one store it here, so later
    // changes go to the object the panels are using.
    rt::Ref<game::vo::main::QQVO> qq;
    std::vector<std::string> takes;
    rt::Connections _listeners;
};

TEST_F(QQGiftPanelsTest, RowsStandInTheirGrids) {
    auto panel = daily();
    EXPECT_EQ(places(panel->dalyBox), (std::vector<std::string>{"0,0", "165,0", "0,60", "165,60", "0,120"}));
    EXPECT_EQ(places(panel->yearBox), (std::vector<std::string>{"0,0", "0,25", "0,50"}));
    // The yearly button works on this pack, the first of the yearly list.
    EXPECT_EQ(panel->yearGift->pack_id.toUtf8(), "y1");
    EXPECT_EQ(panel->titleTxt->text().toUtf8(), "yellow members, yellow packs");
    EXPECT_EQ(panel->titleTxt2->text().toUtf8(), "yellow yearly");
    EXPECT_TRUE(ui->view3Layer->contains(panel.get()));
    QQNewGiftPanel::showPanel();
    auto fresh = QQNewGiftPanel::existing();
    // Four rewards in a single line, 50 apart, without a second row.
    EXPECT_EQ(places(fresh->giftSprit()), (std::vector<std::string>{"0,0", "50,0", "100,0", "150,0"}));
    EXPECT_EQ(fresh->titleTxt->text().toUtf8(), "yellow packs for new yellow members");
    EXPECT_FALSE(fresh->infoTxt->visible());
}

TEST_F(QQGiftPanelsTest, TheLevelIconIsTheYellowOneBeforeTheBlue) {
    struct Case {
        std::uint32_t yellow, blue;
        const char* icon;  // class, "" for none
        const char* tip;
    };
    // With levels 3 and 2 the yellow icon wins; the blue one appears when the yellow level is 0;
    // with both at 0 there is no icon at all.
    const Case cases[] = {{3, 2, "qq::Yellow3", "yellow level 3"}, {0, 2, "qq::Blue2", "blue level 2"}, {0, 0, "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        auto info = rt::make<game::vo::qq::QQInfoVO>();
        info->yellow_vip_level = c.yellow;
        info->blue_vip_level = c.blue;
        // The panel is not dropped between the rounds, so each change must also clear away the
        // icon of the round before. That is why the count below has to be exactly one, and zero in
        // the last case.
        qq->info(info);
        auto panel = daily();
        if (!*c.icon) {
            EXPECT_EQ(panel->yellowSprit->numChildren(), 0);
            continue;
        }
        ASSERT_EQ(panel->yellowSprit->numChildren(), 1);
        auto icon = panel->yellowSprit->getChildAt(0);
        // The qualified name puts "::" between package and class, so the symbol "qq.Yellow3" reads
        // "qq::Yellow3".
        EXPECT_EQ(rt::getQualifiedClassName(rt::Value(icon)).toUtf8(), c.icon);
        EXPECT_EQ(game::utils::ToolTipUtil::getInstance(icon)->toolTip().toUtf8(), c.tip);
    }
}

TEST_F(QQGiftPanelsTest, TheYearlyButtonOrNoteFollowsTheYellowYearlyMembership) {
    struct Case {
        const char* name;
        std::uint32_t yearMember;
        const char* yearly;  // the yearly list
        bool button, note;
    };
    // The first yearly pack alone decides between button and note. In the second case y2 could be
    // taken, yet y1 is already taken and the note shows. Without membership or without any yearly
    // pack neither of them appears.
    const Case cases[] = {
        {"member, first pack takeable", 1, R"([{"pack_id":"y1","is_allow_take":true}])", true, false},
        {"member, first pack taken", 1, R"([{"pack_id":"y1","is_allow_take":false},{"pack_id":"y2","is_allow_take":true}])",
         false, true},
        {"not a member", 0, R"([{"pack_id":"y1","is_allow_take":true}])", false, false},
        {"member without a yearly pack", 1, "[]", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The callback edits the plain object the information is made from, so each case changes
        // just its two fields and keeps the fixture's values for the rest.
        qq = testsupport::installQQ([&](rt::DynObject& o) {
            o.get(u"info").as<rt::DynObject>()->set(u"is_yellow_year_vip", c.yearMember);
            o.set(u"yellow_year_daily_packs", testsupport::json(c.yearly));
        });
        // Another information object was installed, so the panel is built anew rather than shown
        // again with what it took from the old one.
        rt::Singletons::drop<QQDailyGiftPanel>();
        auto panel = daily();
        EXPECT_EQ(shown(panel->takeBtn), c.button);
        EXPECT_EQ(shown(panel->takeGift), c.note);
        // Exactly one of the two yearly buttons is up: the one for members or the one for those
        // who are not, whatever the packs are.
        EXPECT_EQ(shown(panel->upYearYellowBtn), c.yearMember == 1);
        EXPECT_EQ(shown(panel->openYearYellowBtn), c.yearMember != 1);
        if (c.button) {
            advance(1000);  // the click handlers come with the showing
            input().clickOn(*panel->takeBtn);
            // One case alone has the button, so nothing was recorded before this click and the
            // list needs no clearing in the loop.
            EXPECT_EQ(takes, std::vector<std::string>{"y1"});
        }
    }
}

TEST_F(QQGiftPanelsTest, TheTakeLinkShowsForThePlayersOwnLevel) {
    struct Case {
        const char* platform;
        const char* pack;
        bool link;
        const char* text;
        bool clicks;
    };
    // The player is level 3 on yellow and level 2 on blue. The same pack d2 therefore has no link
    // in the third case and has one in the fourth, where the flags make the blue level count.
    const Case cases[] = {
        {"yellow", "d3", true, "<u>Take</u>", true},  // level 3, takeable
        {"yellow", "d1", false, "", false},           // another level
        {"yellow", "d2", false, "", false},
        {"blue", "d2", true, "<u>Take</u>", true},    // the blue level is 2
        {"blue", "d3", false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " " + c.pack);
        const bool blue = std::string(c.platform) == "blue";
        // The two flags are turned together, so that exactly one platform is on while the panel is
        // built.
        QQCompassBasicVO::isYellow() = !blue;
        QQCompassBasicVO::isBule() = blue;
        // The rows settle their link and icon for the platform when they are drawn, so a panel
        // left from the last case would show the wrong one.
        rt::Singletons::drop<QQDailyGiftPanel>();
        auto row = rowOf(daily()->dalyBox, c.pack);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->takeGift->visible(), c.link);
        if (c.link) {
            // The text field may wrap the link in markup of its own, so the check looks for the
            // text inside it and not for an exact match.
            EXPECT_TRUE(row->takeGift->htmlText().contains(rt::String::fromUtf8(c.text)));
            EXPECT_EQ(row->takeGift->mouseEnabled(), c.clicks);
        }
        ASSERT_TRUE(row->levelIcon());
        // The icon shows the level of the pack, not that of the player. It is read from
        // yellow_vip_level on both platforms; just the class prefix changes, so d2 on blue gives
        // "qq::Blue2" if its level is 2.
        EXPECT_EQ(rt::getQualifiedClassName(rt::Value(row->levelIcon())).toUtf8(),
                  (blue ? "qq::Blue" : "qq::Yellow") + std::to_string(row->getData()->yellow_vip_level));
        EXPECT_EQ(row->levelIcon()->x(), -30);
        EXPECT_EQ(row->levelIcon()->y(), 15);
    }
    // A pack of the player's level that cannot be taken reads "Taken" and takes no clicks.
    qq = testsupport::installQQ([](rt::DynObject& o) {
        o.set(u"yellow_daily_packs", testsupport::json(R"([{"pack_id":"d3","yellow_vip_level":3,"is_allow_take":false}])"));
    });
    QQCompassBasicVO::isYellow() = true;
    QQCompassBasicVO::isBule() = false;
    rt::Singletons::drop<QQDailyGiftPanel>();
    auto row = rowOf(daily()->dalyBox, "d3");
    EXPECT_TRUE(row->takeGift->visible());
    EXPECT_TRUE(row->takeGift->htmlText().contains(u"Taken"));
    EXPECT_FALSE(row->takeGift->mouseEnabled());
}

TEST_F(QQGiftPanelsTest, TakingADailyPackDispatchesItsId) {
    auto row = rowOf(daily()->dalyBox, "d3");
    // Lets the showing finish, because the panel takes clicks only after it.
    advance(1000);
    input().clickOn(*row->takeGift);
    EXPECT_EQ(takes, std::vector<std::string>{"d3"});
}

// The row of the bundled layout: its take link lies clear of the reward tiles, so a tap at its
// point takes the pack.
TEST_F(QQGiftPanelsTest, OnTheBundledRowATapOnTheTakeLinkTakesThePack) {
    const std::string bundled =
        testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/GameUI.xml");
    // Both cuts run from the opening tag up to, but not including, the closing one. The test
    // layout's own closing tag thus stays and ends the bundled row, and the result is still
    // well-formed.
    const auto from = bundled.find("<qqGiftItem>"), to = bundled.find("</qqGiftItem>");
    ASSERT_TRUE(from != std::string::npos && to != std::string::npos);
    std::string layout = rt::String(kLayout).toUtf8();
    const auto at = layout.find("<qqGiftItem>"), end = layout.find("</qqGiftItem>");
    layout.replace(at, end - at, bundled.substr(from, to - from));
    // Set before the panel is first shown, so that its rows are built from the spliced layout.
    game::common::Constants::UIC_GAME_UI() = rt::XML::parse(rt::String::fromUtf8(layout));
    auto row = rowOf(daily()->dalyBox, "d3");
    ASSERT_TRUE(row);
    advance(1000);
    testsupport::tapAt(input(), *row->takeGift);
    EXPECT_EQ(takes, std::vector<std::string>{"d3"});
}

TEST_F(QQGiftPanelsTest, TheNewPlayerButtonTakesForMembersAndAlwaysCloses) {
    struct Case {
        const char* name;
        std::uint32_t yellowMember;
        // Null keeps the new-player packs that installQQ provides, while "[]" empties the list.
        const char* packs;
        const char* label;
        std::vector<std::string> taken;
    };
    // The label follows the membership and the event needs a pack as well: a member with an empty
    // list still reads "Take", but the click records nothing and just closes the panel.
    const Case cases[] = {
        {"member", 1, nullptr, "Take", {"n1"}},
        {"not a member", 0, nullptr, "Close", {}},
        {"member without new-player packs", 1, "[]", "Take", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case leaves "n1" behind, which would make the next comparisons fail.
        takes.clear();
        qq = testsupport::installQQ([&](rt::DynObject& o) {
            o.get(u"info").as<rt::DynObject>()->set(u"is_yellow_vip", c.yellowMember);
            if (c.packs) o.set(u"yellow_packs", testsupport::json(c.packs));
        });
        // This panel is not dropped between the rounds: each round ends with it closed, and
        // showing it again has to pick up the newly installed membership.
        QQNewGiftPanel::showPanel();
        auto panel = QQNewGiftPanel::existing();
        advance(1000);
        ASSERT_TRUE(panel->isShow());
        EXPECT_EQ(panel->cancelBtn->label().toUtf8(), c.label);
        EXPECT_EQ(shown(panel->upYellowBtn), c.yellowMember == 1);
        EXPECT_EQ(shown(panel->openYellowBtn), c.yellowMember != 1);
        // The platform is yellow here, so neither blue button may appear, whatever the membership.
        EXPECT_FALSE(shown(panel->upBlueBtn) || shown(panel->openBlueBtn));
        input().clickOn(*panel->cancelBtn);
        // Closing takes time too, so the state is read after it has run; the panel must be gone in
        // all three cases.
        advance(1000);
        EXPECT_EQ(takes, c.taken);
        EXPECT_FALSE(panel->isShow());
    }
}

TEST_F(QQGiftPanelsTest, RewardTilesOfResourcesAndItems) {
    using game::module::gameUI::Pic50;
    auto row = rowOf(daily()->dalyBox, "d3");
    auto layer = row->spritLayer;
    // Gold: frame, number, icon in the frame; coins after it; the chest's picture cell last.
    std::vector<std::string> tiles;
    // Each child becomes "class@x". A resource adds two children at the same x, its frame and its
    // number, while an item adds one cell; tiles stand 62 apart, so the third starts at 124.
    for (int i = 0; i < layer->numChildren(); ++i) {
        auto c = layer->getChildAt(i);
        tiles.push_back(rt::getQualifiedClassName(rt::Value(c)).toUtf8() + "@" + std::to_string(int(c->x())));
    }
    EXPECT_EQ(tiles, (std::vector<std::string>{"skin.bg::Bg50X50_2@0", "game.display::GameTextField@0",
                                               "skin.bg::Bg50X50_2@62", "game.display::GameTextField@62",
                                               "game.module.gameUI::Pic50@124"}));
    auto gold = rt::as<game::display::GameTextField>(layer->getChildAt(1));
    EXPECT_EQ(gold->text().toUtf8(), "500");
    EXPECT_EQ(gold->y(), 34) << "placed by qqGiftItem.numtxt";
    // The icon is a child of the frame and not of the layer, so it does not show up in the list
    // above and is looked up by name.
    auto frame = rt::as<rt::DisplayObjectContainer>(layer->getChildAt(0));
    auto icon = frame->getChildByName(u"icon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(game::utils::ToolTipUtil::getInstance(icon)->toolTip().toUtf8(), "Gold：500");
    // The item's cell opens the item tip on hover and takes it away after.
    auto pic = rt::as<Pic50>(layer->getChildAt(4));
    const auto& tip = game::module::gameUI::ItemTipPanel::getInstance();
    pic->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER));
    // Gives the tip time to come up, so that its absence is not merely a matter of checking too
    // early.
    advance(700);
    EXPECT_FALSE(tip->isShow()) << "no static chest 7 here: nothing to show";
    pic->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OUT));
    EXPECT_FALSE(tip->isShow());

    // No rewards: no tiles; level 0: no level icon; another type: no tile, logged.
    auto plain = rt::make<QQGiftItem>();
    plain->setData(game::vo::qq::QQPacksVO::getInstanceByObject(testsupport::json(R"({"pack_id":"p"})")), true);
    EXPECT_EQ(plain->spritLayer->numChildren(), 0);
    EXPECT_FALSE(plain->levelIcon());
    // Log lines may exist already, so the check is for exactly one more and not for a total.
    const std::size_t logged = logs().size();
    auto odd = rt::make<QQGiftItem>();
    odd->setData(game::vo::qq::QQPacksVO::getInstanceByObject(
                     testsupport::json(R"({"pack_id":"p","rewards":{"changes":[{"type":"WHATEVER","amount":1}]}})")),
                 true);
    EXPECT_EQ(odd->spritLayer->numChildren(), 0);
    EXPECT_EQ(logs().size(), logged + 1);
}

TEST_F(QQGiftPanelsTest, MembershipButtonsOpenOnlyWebPages) {
    auto panel = daily();
    advance(1000);
    input().clickOn(*panel->upYellowBtn);
    input().clickOn(*panel->upYearYellowBtn);
    // The records keep clicks in order, one for each button, with the page each of them asked for.
    ASSERT_EQ(rt::Navigation::records().size(), 2u);
    EXPECT_EQ(rt::Navigation::records()[0].url.toUtf8(), "http://pay.example.com/yellow");
    EXPECT_EQ(rt::Navigation::records()[1].url.toUtf8(), "http://pay.example.com/year");
    EXPECT_TRUE(rt::Navigation::records()[0].opened);
    // Changed while the panel stands open: the address is read at the click and not when the panel
    // is drawn.
    qq->yellow()->url = u"javascript:alert(1)";
    input().clickOn(*panel->upYellowBtn);
    // A refused page is recorded all the same, with opened false, so the count grows to 3 and the
    // last entry tells the outcome.
    ASSERT_EQ(rt::Navigation::records().size(), 3u);
    EXPECT_FALSE(rt::Navigation::records().back().opened) << "a page that is not http(s) is not opened";
}

TEST_F(QQGiftPanelsTest, ANewDailyListRedrawsThePanelAndADestroyedPanelIsHarmless) {
    auto panel = daily();
    ASSERT_EQ(panel->dalyBox->numChildren(), 5);
    auto list = rt::make<rt::Array>();
    // The list holds finished pack objects, not raw JSON, since the setter is given what the rows
    // will read.
    list->push(rt::Value(game::vo::qq::QQPacksVO::getInstanceByObject(testsupport::json(R"({"pack_id":"d9"})"))));
    // Nothing shows the panel again here: the setter alone has to bring the redraw through the
    // binding, and the five old rows must make way for one.
    qq->yellow_daily_packs(list);
    EXPECT_EQ(panel->dalyBox->numChildren(), 1);
    qq->yellow_year_daily_packs(rt::make<rt::Array>());
    EXPECT_EQ(panel->yearBox->numChildren(), 0);
    // With the yearly list empty the panel must also let go of its first yearly pack, or the
    // yearly button would still have one to take.
    EXPECT_FALSE(panel->yearGift);

    panel->closePanel();
    advance(1000);
    // A weak pointer watches the panel without keeping it alive. The local reference and the
    // singleton's own both have to go before it can expire, so the check comes after the two
    // releases.
    std::weak_ptr<rt::Object> gone = panel.shared();
    panel = nullptr;
    rt::Singletons::drop<QQDailyGiftPanel>();
    EXPECT_TRUE(gone.expired());
    // The information outlives the panel. If a binding were still registered, these setters would
    // call into the destroyed object, so getting through them is the check.
    qq->yellow_daily_packs(rt::make<rt::Array>());
    qq->info(rt::make<game::vo::qq::QQInfoVO>());
}

}  // namespace
