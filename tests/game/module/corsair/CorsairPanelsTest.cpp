// The corsair side panel and its parts: the cool-down and buff sprite on the shared one-second
// timer (tokens, time left, styles, the token and clear buttons, the buff lines, tips and the
// gold confirmation), the side panel's feature switches, toggles and app pop-up, the wanted list
// (rows, tips, attack, the guide's point) and the introduction panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CorsairFixture.h"
#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/UIManager.h"
#include "game/components/Button.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/events/role/PurchaseTokenEvent.h"
#include "game/model/FeatureModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/corsair/ArrestWarrantRecordInfo.h"
#include "game/module/corsair/ArrestWarrantRecordItem.h"
#include "game/module/corsair/CorsairCDSprite.h"
#include "game/module/corsair/CorsairIntroPanel.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/utils/GameFormat.h"
#include "game/utils/MyTimerManager.h"
#include "game/vo/corsair/CorsairSingleVO.h"
#include "rt/Array.h"
#include "support/GuideWatch.h"
#include "support/SeenViews.h"
#include "game/module/WindowSkins.h"

namespace {

using namespace testsupport::corsair;
using game::module::corsair::ArrestWarrantRecordItem;
using game::module::corsair::CorsairCDSprite;
using game::module::corsair::CorsairInfoSprite;
using game::module::corsair::CorsairIntroPanel;
using game::utils::GameFormat;
using game::utils::MyTimerManager;

// Builds one entry for each level from 0 to 5, with gold 10 * (level + 1) and bonus 5 * level.
// Level 3 thus costs 40 and adds 15, numbers different enough to show which entry was read.
std::string effects() {
    std::string list = "[";
    for (int i = 0; i <= 5; ++i)
        list += (i ? "," : "") + std::string(R"({"buff_level":)") + std::to_string(i) + R"(,"buff_gold":)" +
                std::to_string(10 * (i + 1)) + R"(,"buff_add":)" + std::to_string(5 * i) + "}";
    return list + "]";
}

class CorsairPanelsTest : public CorsairFixture {
protected:
    void SetUp() override {
        CorsairFixture::SetUp();
        for (const char* id : {"2300000", "2300001", "2300002", "2300003", "2300019", "2300020", "2300022", "2300024", "2300026",
                               "2300027", "2300028", "2300029", "2300030", "2300031", "2300032", "2300033", "2300034", "2300035",
                               "2300036", "2300037", "2300042", "2300043", "2300044", "200913", "110604", "040139", "040265"})
            setText(id, std::string("[") + id + "]");
        // These are the parts of the live scene and not fresh ones, so replies reach them through
        // the model as they do in the game.
        info = scene->info();
        cd = info->coolDown();
    }
    // Plays the server's buff reply. It takes whatever JSON it is given, which the bad-data test
    // uses to pass a bare number.
    void buff(const std::string& object) { vo()->corsairUpGradeBuff(testsupport::json(object)); }
    // Reads the tip registered for the object, without moving a mouse over it; an empty result
    // means there is no tip text.
    static std::string tipOf(const rt::Ref<rt::DisplayObject>& d) {
        return game::utils::ToolTipUtil::getInstance(d)->toolTip().toUtf8();
    }
    static void click(const rt::Ref<rt::DisplayObject>& d) {
        ASSERT_TRUE(d);
        d->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    }
    // Replaces the list of switched-on features. The tests call show() afterwards to bring the
    // panel in line with it.
    void features(std::vector<int> shows) {
        auto list = rt::make<rt::Array>();
        for (int f : shows) list->push(rt::Value(f));
        game::model::FeatureModelLocator::getInstance()->shows = list;
    }
    // The shared timer knows its listeners by key: CorsairCDSprite is the cool-down's count-down
    // and CorsairCDSpriteupGrade the buff's, so the two can start and stop apart.
    bool ticking(const char* key) { return MyTimerManager::getInstance()->hasEventListenerByKey(rt::String::fromUtf8(key)); }

    rt::Ref<CorsairInfoSprite> info;
    rt::Ref<CorsairCDSprite> cd;
};

TEST_F(CorsairPanelsTest, TheCoolDownCountsDownWithItsClearPriceAndReachingZeroStops) {
    corsairCD(R"({"tokens":3,"token_total":10,"token_price":10,"left_time":125,"bound_time":600,"second_price":1,
                  "queues":[{"ordinal":0,"left_time":125}]})");
    EXPECT_EQ(cd->frushCDValue->text().toUtf8(), "3 / 10 [2300027]");
    EXPECT_EQ(cd->frushCDValue2->text(), u"[2300028]" + GameFormat::getTimeStringBySecond(125));
    EXPECT_TRUE(cd->clearCDBtn2->visible());
    EXPECT_FALSE(cd->clearToken->visible());
    const auto& cooldown = game::model::MainModelLocator::getInstance();
    // The expected tip comes from the same locator method for a given number of seconds. The test
    // thus checks which time the button's tip uses and not how the price is worded.
    const auto price = [&](int s) { return cooldown->getClearCDTip(u"[2300025]", cooldown->coolDown->corsair(), s, u"").toUtf8(); };
    EXPECT_EQ(tipOf(cd->clearCDBtn2), price(125));
    EXPECT_EQ(info->leftTime2(), 125);
    // One tick takes the time from 125 to 124, and the text, the tip and leftTime2() must all
    // follow.
    advance(1000);
    EXPECT_EQ(cd->frushCDValue2->text(), u"[2300028]" + GameFormat::getTimeStringBySecond(124));
    EXPECT_EQ(tipOf(cd->clearCDBtn2), price(124));
    EXPECT_EQ(cd->leftTime2(), 124);
    // A new reply replaces the running count-down: it goes on from 2 and not from 124, so two
    // seconds bring it to 0.
    corsairCD(R"({"tokens":3,"token_total":10,"left_time":2,"bound_time":600,"queues":[]})");
    advance(2000);
    EXPECT_EQ(cd->leftTime2(), 0);
    EXPECT_FALSE(cd->frushCDValue2->visible());
    EXPECT_FALSE(cd->clearCDBtn2->visible());
    EXPECT_FALSE(ticking("CorsairCDSprite")) << "a count-down at 0 removes its own listener";
    // Three more seconds must leave the value at 0; a listener still running would take it below.
    advance(3000);
    EXPECT_EQ(cd->leftTime2(), 0);
}

// The time style is 3 with 900 s of a 600 s bound and 2 with 599 s. The token style is 3 when no
// token is left although a maximum and a price are set. In that case the buy button replaces the
// clear button, even with 30 s still to run.
TEST_F(CorsairPanelsTest, TheStylesAndTheTokenButtonFollowTheCoolDown) {
    struct Case {
        const char* what;
        const char* cd;
        int timeStyle, tokenStyle;
        bool clear, token;
    };
    const std::vector<Case> table = {
        {"900 s of a 600 s bound", R"({"tokens":3,"token_total":10,"token_price":10,"left_time":900,"bound_time":600})", 3, 2, true, false},
        {"599 s of a 600 s bound", R"({"tokens":3,"token_total":10,"token_price":10,"left_time":599,"bound_time":600})", 2, 2, true, false},
        {"no token left while the cool-down runs", R"({"tokens":0,"token_total":10,"token_price":10,"left_time":30,"bound_time":600})",
         2, 3, false, true},
        {"no token left", R"({"tokens":0,"token_total":10,"token_price":10,"left_time":0})", 2, 3, false, true},
        {"no token maximum", R"({"tokens":0,"token_total":0,"token_price":10,"left_time":0})", 2, 2, false, false},
        {"no token price", R"({"tokens":0,"token_total":10,"token_price":0,"left_time":0})", 2, 2, false, false},
        {"no queues at all", R"({"tokens":1,"token_total":10,"token_price":10,"left_time":40,"bound_time":600})", 2, 2, true, false},
    };
    // The rows run one after another on the same sprite, so a row also checks that the state of
    // the one before is undone: the time style 3 of the first must go back to 2 in the second.
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        corsairCD(c.cd);
        // The time style is compared just where the clear button is expected; in the other rows
        // its number in the table isn't tested.
        if (c.clear) {
            EXPECT_EQ(cd->timeStyle(), c.timeStyle);
        }
        EXPECT_EQ(cd->tokenStyle(), c.tokenStyle);
        EXPECT_EQ(cd->clearCDBtn2->visible(), c.clear);
        EXPECT_EQ(cd->clearToken->visible(), c.token);
    }
}

TEST_F(CorsairPanelsTest, TheTokenButtonBuysAtOnceWithTheAutoBuySettingOn) {
    // The purchase goes out on the main channel, which the fixture doesn't record, so the test
    // listens there itself and stops the event.
    std::vector<std::string> purchases;
    game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN)
        ->addEventListener(game::events::role::PurchaseTokenEvent::EVENT_ID, [&](rt::Event& e) {
            const auto& p = dynamic_cast<game::events::role::PurchaseTokenEvent&>(e);
            purchases.push_back(p.cd_name.toUtf8() + " " + std::to_string(p.n));
            e.stopImmediatePropagation();
        });
    // With no token left the buy button is the one that shows.
    corsairCD(R"({"tokens":0,"token_total":10,"token_price":10,"left_time":0})");
    using game::module::gameUI::setting::AutoBuySettingManager;
    // The setting is stored under the name corsair and the kind TOKEN. With it on, one click sends
    // the purchase of 1 token without asking first.
    AutoBuySettingManager::getInstance()->setAutoSetting(u"corsair", AutoBuySettingManager::TOKEN, true);
    click(cd->clearToken);
    EXPECT_EQ(purchases, (std::vector<std::string>{"corsair 1"}));
}

TEST_F(CorsairPanelsTest, TheBuffShowsItsLevelBonusAndTimeAndAsksTheGoldOfItsLevel) {
    // Level 3 gives a bonus of 5 * 3 = 15 and a price of 10 * (3 + 1) = 40. The price is that of
    // the current level's entry, not the 50 of the next one.
    buff(R"({"buff_level":3,"buff_max_level":5,"buff_left_time":3600,"buff_effects":)" + effects() + "}");
    EXPECT_EQ(cd->operateTimes->htmlText().toUtf8(),
              "<font color='#ffffff'>[2300030]</font> <font color='#6dabeb'>[2300036]3/[200913]5</font>");
    EXPECT_EQ(cd->inspireValue->htmlText().toUtf8(),
              "<font color='#ffffff'>[2300031]</font> <font color='#6dabeb'>[110604][2300032]15%</font>");
    EXPECT_EQ(cd->inspireCD->htmlText(), u"<font color='#ffffff'>[2300033]</font> <font color='#6dabeb'>" +
                                             GameFormat::getTimeStringBySecond(3600) + u"</font>");
    EXPECT_EQ(tipOf(cd->inspireBtn), "[2300034]40[2300042][2300035]");
    advance(1000);
    EXPECT_EQ(cd->leftTime(), 3599);
    // Without a stored setting the click opens the confirmation and sends nothing yet. The second
    // click, with the setting on, sends the request directly.
    click(cd->inspireBtn);
    ASSERT_TRUE(game::module::PayPanel::existing()) << "the gold confirmation";
    EXPECT_TRUE(sent.empty());
    using game::module::gameUI::setting::AutoBuySettingManager;
    // The buff has a setting of its own, with another name and the kind FUNCTION, apart from the
    // token purchase's.
    AutoBuySettingManager::getInstance()->setAutoSetting(u"corsair_add_magic", AutoBuySettingManager::FUNCTION, true);
    click(cd->inspireBtn);
    EXPECT_EQ(sent, (std::vector<std::string>{"upgrade_buff"})) << "confirmed at once by the stored setting";

    sent.clear();
    // At the highest level the tip names no price. The auto-buy setting is still on here, so what
    // holds the request back is the level and not a missing confirmation.
    buff(R"({"buff_level":5,"buff_max_level":5,"buff_left_time":3600,"buff_effects":)" + effects() + "}");
    EXPECT_EQ(tipOf(cd->inspireBtn), "[2300037]");
    EXPECT_FALSE(cd->inspireFlag());
    click(cd->inspireBtn);
    EXPECT_TRUE(sent.empty()) << "the top level takes no upgrade";
}

TEST_F(CorsairPanelsTest, ABuffThatRunsOutEmptiesItsLinesAndStopsItsCountDown) {
    buff(R"({"buff_level":2,"buff_max_level":5,"buff_left_time":2,"buff_effects":)" + effects() + "}");
    EXPECT_TRUE(ticking("CorsairCDSpriteupGrade"));
    // Two ticks use up the 2 s. The level then counts as 0, so the tip asks 10 * (0 + 1) = 10 gold
    // and not the 30 of level 2.
    advance(2000);
    EXPECT_EQ(cd->operateTimes->htmlText(), u"");
    EXPECT_EQ(cd->inspireValue->htmlText(), u"");
    EXPECT_EQ(cd->inspireCD->htmlText(), u"");
    EXPECT_EQ(tipOf(cd->inspireBtn), "[2300034]10[2300042][2300035]") << "the price of the level-0 entry";
    EXPECT_FALSE(ticking("CorsairCDSpriteupGrade"));
    // A reply with no time left must not start a count-down, although it still carries a level of
    // 2.
    buff(R"({"buff_level":2,"buff_max_level":5,"buff_left_time":0,"buff_effects":)" + effects() + "}");
    EXPECT_EQ(cd->leftTime(), 0);
    EXPECT_FALSE(ticking("CorsairCDSpriteupGrade"));
}

TEST_F(CorsairPanelsTest, BadBuffsAndCoolDownsDrawWhatTheyCan) {
    // This reply has no list of effects: the bonus line and the tip stay empty, and a click on the
    // button does nothing.
    EXPECT_NO_THROW(buff(R"({"buff_level":3,"buff_max_level":5,"buff_left_time":60})"));
    EXPECT_EQ(cd->inspireValue->htmlText(), u"") << "no entry for the level: no bonus line";
    EXPECT_EQ(tipOf(cd->inspireBtn), "");
    EXPECT_NO_THROW(click(cd->inspireBtn));
    // The list holds a null, a number and an entry without a level, so none of them can be matched
    // to level 3.
    EXPECT_NO_THROW(buff(R"({"buff_level":3,"buff_left_time":60,"buff_effects":[null,7,{"buff_gold":1}]})"));
    // Here the reply isn't an object at all.
    EXPECT_NO_THROW(buff("7"));
    // The queues are a text instead of a list, which the click on the clear button below must
    // survive as well.
    EXPECT_NO_THROW(corsairCD(R"({"tokens":1,"token_total":2,"left_time":9,"queues":"none"})"));
    EXPECT_NO_THROW(click(cd->clearCDBtn2));
    EXPECT_TRUE(sent.empty());
}

// Feature 68 shows the cool-down; feature 70 shows the wanted list with its button and title. The
// panel itself stays visible even when neither is on.
TEST_F(CorsairPanelsTest, TheFeaturesDecideWhichPartsShowAndTheButtonTogglesBoth) {
    web();
    struct Case {
        std::vector<int> shows;
        bool coolDown, wanted;
    };
    // Both single features, both together and none are tried on one panel, so parts shown for one
    // row must be hidden again for the next.
    for (const Case& c : std::vector<Case>{{{68}, true, false}, {{70}, false, true}, {{68, 70}, true, true}, {{}, false, false}}) {
        SCOPED_TRACE(c.shows.size());
        features(c.shows);
        info->show();
        EXPECT_TRUE(info->visible());
        EXPECT_EQ(cd->visible(), c.coolDown);
        EXPECT_EQ(info->wanted()->visible(), c.wanted);
        EXPECT_EQ(info->arrestWarrantBtn->visible(), c.wanted);
        EXPECT_EQ(info->titleText->visible(), c.wanted);
    }
    features({68, 70});
    info->show();
    // The button switches the two parts together: the first click hides both and the second brings
    // both back, which leaves them visible for the title's click below.
    click(info->arrestWarrantBtn);
    EXPECT_FALSE(cd->visible() || info->wanted()->visible());
    click(info->arrestWarrantBtn);
    EXPECT_TRUE(cd->visible() && info->wanted()->visible());
    // The check is armed just before the click, so the guide request seen afterwards is the
    // title's.
    testsupport::armGuideCheck();
    click(info->titleText);
    EXPECT_FALSE(cd->visible() || info->wanted()->visible()) << "outside the app the title toggles too";
    EXPECT_TRUE(testsupport::guideAsked());
}

TEST_F(CorsairPanelsTest, InTheAppThePanelPopsUpAndReturnsToItsPlace) {
    app();
    // The scales are set before the panel is built, and 1.2 for the pop-up differs from the
    // resting 1.5, so the scale tells which state the panel is in.
    game::common::AppConfig::APP_GOLBA_SCALE() = 1.5;
    game::common::CommonNew::gameStageY() = 0;
    game::common::AppConfig::panelMaxScale() = 1.2;  // the pop-up's scale: neither 1 nor 1.5
    defineSymbols(R"([{"name": "skin.btn.closeBtn1", "kind": "MovieClip", "bounds": [0, 0, 20, 20]}])");
    // The scene's own panel was made in SetUp, before the app mode was switched on, so the test
    // builds a new one that starts in it.
    auto panel = rt::make<CorsairInfoSprite>();
    stage()->addChild(panel);
    panel->initCloseHandler();  // a panel of scale 1 goes to its place
    features({68, 70});
    panel->show();
    // Both parts are used below without a further check, so the test stops here if one is missing.
    ASSERT_TRUE(panel->closeBtn() && panel->touchArea());
    const double width = game::common::CommonNew::gameStageWidth();
    // The resting place is 435 units from the right edge of the stage, and the panel must return
    // to the same x after the pop-up closes.
    EXPECT_EQ(panel->x(), width - 435);
    EXPECT_TRUE(panel->touchArea()->visible());
    // The touch area and the close button take turns: tapping the area pops the panel up and shows
    // the button, and closing puts the area back.
    click(panel->touchArea());
    EXPECT_TRUE(panel->closeBtn()->visible()) << "popped up";
    EXPECT_FALSE(panel->touchArea()->visible());
    EXPECT_NE(panel->scaleX(), 1.5);
    click(panel->closeBtn());
    EXPECT_EQ(panel->x(), width - 435);
    EXPECT_EQ(panel->y(), 15);
    EXPECT_EQ(panel->scaleX(), 1.5);
    EXPECT_FALSE(panel->closeBtn()->visible());
    EXPECT_TRUE(panel->touchArea()->visible());
    // Hiding the wanted list must also hide the touch area, or a tap on the empty place could
    // still pop the panel up.
    click(panel->arrestWarrantBtn);
    EXPECT_FALSE(panel->touchArea()->visible()) << "hidden while the wanted list is";
}

TEST_F(CorsairPanelsTest, TheWantedListShowsItsRowsInOrderWithTheirTipsAndAttacksAtOnce) {
    // The rows go from rank 7 down to rank 1, so the check on the titles proves that the list
    // keeps the reply's order and doesn't sort by rank. Names and guild contain <, > and & to test
    // the escaping.
    std::string rows = "[";
    for (int r = 7; r >= 1; --r)
        rows += (r < 7 ? "," : "") + std::string(R"({"rank":)") + std::to_string(r) + R"(,"title":"T)" + std::to_string(r) +
                R"(","role":{"uid":"w)" + std::to_string(r) + R"(","nickname":"N<)" + std::to_string(r) +
                R"(>","level":3,"notoriety":40,"guild_title":"G&"},"rewards":{"changes":[{"type":"GOLD","amount":12000,"title":"g"}]}})";
    rows += "]";
    vo()->setCorsairs(game::model::ModelLists::build<game::vo::corsair::CorsairSingleVO>(testsupport::json(rows)));
    const auto& list = info->wanted()->list();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->numChildren(), 7);
    std::vector<std::string> titles;
    for (int i = 0; i < 7; ++i) titles.push_back(rt::as<ArrestWarrantRecordItem>(list->getChildAt(i))->arrestWarrantTitleText->text().toUtf8());
    // The reply's own title T1 for rank 1 gives way to Pest from the static table, where rank 1 is
    // the single row; the other ranks keep the title sent with them.
    EXPECT_EQ(titles, (std::vector<std::string>{"T7", "T6", "T5", "T4", "T3", "T2", "Pest"})) << "rank 1 has a static title";
    const auto first = rt::as<ArrestWarrantRecordItem>(list->getChildAt(0));
    // The tip is markup, so N<7> and G& must appear escaped, while the reward is the amount
    // followed by its title.
    EXPECT_EQ(tipOf(first), "[2300002]：T7\n[2300003]：N&lt;7&gt;\n[2300021]：3\n[2300019]：40\n[2300038]：G&amp;\n[2300020]：12000g");
    EXPECT_EQ(first->arrestWarrantNameText->htmlText().toUtf8(), "<a href='event:#'>N&lt;7&gt;</a>") << "escaped in the link";
    // One click on the row's link sends the attack at once, with the row's user id and the auto_cd
    // flag set.
    click(first->arrestWarrantAttackText);
    EXPECT_EQ(sent, (std::vector<std::string>{"attack w7 auto_cd"}));
    // The skins must be there before the click on the name, which opens the profile window.
    testsupport::defineWindowSkins(*config);  // the profile window's
    click(first->arrestWarrantNameText);
    advance(1000);
    EXPECT_TRUE(testsupport::profileOpen()) << "the player's information window";
    EXPECT_EQ(testsupport::profileNickname(), "N<7>") << "the row's whole role, at once";
    // The reference in first keeps the old row alive after the list drops it, so its tip can still
    // be asked for.
    vo()->setCorsairs(game::model::ModelLists::build<game::vo::corsair::CorsairSingleVO>(testsupport::json("[]")));
    EXPECT_EQ(info->wanted()->list()->numChildren(), 0) << "a second reply replaces the list";
    EXPECT_EQ(tipOf(first), "") << "the old rows lose their tips";
}

TEST_F(CorsairPanelsTest, WhileHiddenTheWantedListPointsTheGuideAtItsButton) {
    ui->manager->modules().corsair = scene;
    testsupport::GuideWatch watch(*ui);
    vo()->setCorsairs(game::model::ModelLists::build<game::vo::corsair::CorsairSingleVO>(
        testsupport::json(R"([{"rank":1,"role":{"uid":"w1"}}])")));
    // While the list is visible, its first row gives the guide something to point at; hiding the
    // list below takes that point away.
    EXPECT_TRUE(scene->getAttackPoint()) << "visible: the first attack link";
    info->wanted()->setVisible(false);
    EXPECT_FALSE(scene->getAttackPoint());
    // The arrow then goes to the button that brings the list back. The watch reports the text's
    // id, 040265, and not the bracketed text.
    advance(200);
    EXPECT_EQ(watch.arrow(), "040265|3|2");
}

TEST_F(CorsairPanelsTest, TheIntroductionIsAsHighAsItsTextAndBuiltAnewForEachOpening) {
    // A small layout with round sizes replaces the bundled one before the panel is opened, so the
    // heights below can be worked out by hand.
    game::common::Constants::UIC_CORSAIR() = rt::XML::parse(uR"(<Corsair><Corsair><corsairIntroPanel>
        <text style="gameTextField" name="introductionText" property='{"x":30,"y":45,"width":510,"height":200}'/>
        <button style="button1" name="cancelBtn" property='{"x":245,"y":0,"height":40}'/></corsairIntroPanel></Corsair></Corsair>)");
    CorsairIntroPanel::show();
    const auto first = CorsairIntroPanel::existing();
    ASSERT_TRUE(first);
    // With the text at y 45 and 200 high, its lower edge is at 245. The button follows 15 below,
    // at 260, and ends at 300, and the panel adds 35 under it to reach 335. The layout's y of 0
    // for the button is replaced.
    EXPECT_EQ(first->introductionText->height(), 200);
    EXPECT_EQ(first->cancelBtn->height(), 40);
    EXPECT_EQ(first->panelHeight(), 335);
    EXPECT_EQ(first->cancelBtn->y(), 260);
    CorsairIntroPanel::show();
    EXPECT_EQ(CorsairIntroPanel::existing(), first) << "one panel while it is open";
    // The wait lets the opening finish before the click, and the one after it lets the closing
    // finish before the next opening.
    advance(500);
    click(first->cancelBtn);
    advance(500);
    CorsairIntroPanel::show();
    const auto second = CorsairIntroPanel::existing();
    ASSERT_TRUE(second);
    // The old panel is still held by first, so the new one can't happen to get the same address
    // and make this comparison meaningless.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->introductionText->htmlText().toUtf8().empty(), false) << "the new panel shows the text again";
}

}  // namespace
