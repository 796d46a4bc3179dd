// The HUD's role panel on the bundled skin, layout and texts: the redraw table, the VIP link by
// platform, build and language, the collapse in the app, the clicks through the input driver,
// the anchors in stage coordinates, the log-out of both builds and a panel gone while bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "rt/Stage.h"
#include "../BundledUiFixture.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/Config.h"
#include "game/common/Constants.h"
#include "game/common/GameUpdateManager.h"
#include "game/common/Lang.h"
#include "game/common/Version.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/components/TextLink.h"
#include "game/display/GameTextField.h"
#include "game/events/role/RoleGetInfoEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/dock/DockSupplyPanel.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/gameUI/ChangeNamePanel.h"
#include "game/module/gameUI/QQDailyGiftPanel.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/module/gameUI/SupplementCoinsPanel.h"
#include "game/module/gameUI/AutoSettingPanel.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/module/vip/VipPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/Log.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/QQVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/qq/QQInfoVO.h"
#include "rt/DynObject.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Navigate.h"
#include "rt/Point.h"
#include "rt/TextField.h"
#include "support/FakeGameUI.h"
#include "support/GuideWatch.h"
#include "support/SeenViews.h"
#include "support/TapPoint.h"

using game::common::CommonNew;
using game::common::lang;
using game::module::gameUI::RoleInfo;

namespace {

// The fixture keeps one reference, panel, while the screen holds the panels themselves. A test
// that calls make() again points panel at the newest one, and the earlier panel stays a child of
// the screen. Roles reach the panel through the shared main model, not through a call on the
// panel.
class RoleInfoTest : public BundledUiFixture {
protected:
    // The base fixture is set up first. The features are opened here, ahead of any make(), so each
    // panel of these tests is built with them already open.
    void SetUp() override {
        BundledUiFixture::SetUp();
        using game::module::feature::FeatureName;
        open({FeatureName::HARBOR_SUPPLY, FeatureName::INN_SAILORS, FeatureName::MAIL_REPORTS,
              FeatureName::MAIN_PURCHASE_COINS, FeatureName::EQUIP_ACHIEVE},
             {});
    }

    // Building and adding are two steps. Neither draws a role that is already in the model, so a
    // test calls show() after make() to see values on the panel.
    rt::Ref<RoleInfo> make() {
        panel = rt::make<RoleInfo>();
        screen->addChild(panel);
        return panel;
    }

    // Each call returns a new object, which matters because the panel redraws when the model's
    // role is replaced. The values are chosen to be told apart: 30 of 200 supplies is 15 percent,
    // 2 of 3 sailors rounds to 67, and the nickname carries markup characters so that a missing
    // escape shows.
    static rt::Ref<game::vo::main::RoleVO> role(std::uint32_t vip = 3) {
        auto r = rt::make<game::vo::main::RoleVO>();
        r->uid = u"u42";
        r->nickname = u"Ann <b>&";
        r->vip = vip;
        r->level = 12;
        r->gold = 500;
        r->coins = 12000;
        r->max_coins = 50000;
        r->supplies = 30;
        r->max_supplies = 200;
        r->sailors = 2;
        r->max_sailors = 3;
        return r;
    }
    // The model is a singleton, so the role stays in it for panels made later in the same test.
    static void show(const rt::Ref<game::vo::main::RoleVO>& r) { game::model::MainModelLocator::getInstance()->main->role(r); }

    static std::string tipOf(const rt::Ref<rt::DisplayObject>& d) {
        return game::utils::ToolTipUtil::getInstance(d)->toolTip().toUtf8();
    }
    static std::string text(const char16_t* id) { return lang(id).toUtf8(); }
    // The VIP link's text without its markup.
    std::string link() const { return std::regex_replace(panel->VIPTextLink->text().toUtf8(), std::regex("<[^>]*>"), ""); }

    // ASSERT_TRUE returns from this helper alone, so after a null target the calling test goes on
    // with its next line. The clock moves on by 100 after the click, so what the click started can
    // run before the test looks at the result.
    void click(const rt::Ref<rt::DisplayObject>& target) {
        ASSERT_TRUE(target);
        input().clickOn(*target);
        advance(100);
    }

    rt::Ref<RoleInfo> panel;
};

TEST_F(RoleInfoTest, TheRoleIsDrawnWhenItIsReplacedNotBefore) {
    // This role is in the model before the panel exists, and the empty level label below shows
    // that construction does not pick it up.
    show(role());
    make();
    EXPECT_EQ(panel->levelText->text().toUtf8(), "") << "nothing at construction";
    // The second role has the same values as the first but is another object. The replacement is
    // what draws it, not a difference in some field.
    auto r = role();
    show(r);
    EXPECT_EQ(panel->levelText->text().toUtf8(), "12");
    // The name goes into an HTML text, so a raw < or & from a player would be read as markup. "Ann
    // <b>&" has to arrive with all three characters written as entities.
    EXPECT_NE(panel->userName->htmlText().indexOf(u"Ann &lt;b&gt;&amp;"), -1) << "the nickname escaped";
    const std::string summary = tipOf(panel->userName);
    EXPECT_NE(summary.find("Ann &lt;b&gt;&amp;"), std::string::npos) << summary;
    // The expected line is put together from the bundled texts and a full-width colon, so it
    // follows the text table instead of repeating its wording. role() leaves the tag unset.
    EXPECT_NE(summary.find(text(u"190204") + "：" + text(u"201329")), std::string::npos) << "tag 0: no title";
    EXPECT_EQ(tipOf(panel->headLoader), summary);
    EXPECT_EQ(panel->suppliestext->text().toUtf8(), "30/200");
    EXPECT_EQ(panel->gold->text().toUtf8(), "500");
}

// A skin without the level label (and nearly every other part): the panel still draws the role,
// and each part it lacks is an unshown stand-in that says so in the log once.
class RoleInfoWithoutLevelTest : public RoleInfoTest {
protected:
    // The symbol keeps the name the panel's view goes by, so the panel is built from this skin
    // with goldText as its one part. Everything else the panel looks up is missing.
    void defineFirst() override {
        defineSymbols(R"([{"name": "gameUI.view.RoleInfoView", "kind": "MovieClip",
                           "children": [{"name": "goldText", "type": "TextField"}]}])");
    }
};

TEST_F(RoleInfoWithoutLevelTest, TheRoleIsDrawnAndTheLevelShowsNowhere) {
    std::vector<std::string> logged;
    // The sink goes in before make(), so that lines written while the panel is built are caught as
    // well as those written while it draws.
    game::utils::Log::setTraceSink([&](const rt::String& l) { logged.push_back(l.toUtf8()); });
    make();
    show(role());
    EXPECT_EQ(panel->gold->text().toUtf8(), "500");
    // The missing label is still an object, so drawing code can set its text without a null check.
    // Having no stage is what tells it apart from a real part.
    ASSERT_TRUE(panel->levelText);
    EXPECT_FALSE(panel->levelText->stage()) << "the stand-in is not shown";
    EXPECT_FALSE(panel->suppliestext->stage());
    EXPECT_EQ(panel->suppliestext->text().toUtf8(), "30/200") << "drawn where nobody sees it";
    // The count runs over construction and drawing together, so a message repeated at the redraw
    // would make it 2.
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const std::string& l) { return l.find("no part \"level\"") != std::string::npos; }),
              1);
    game::utils::Log::setTraceSink(nullptr);
}

// The portrait by its name; a role without one shows no picture and asks for no address, and
// says so once.
TEST_F(RoleInfoTest, ThePortraitByItsNameAndNoneWithoutOne) {
    std::vector<std::string> logged;
    game::utils::Log::setTraceSink([&](const rt::String& line) { logged.push_back(line.toUtf8()); });
    make();
    auto named = role();
    // The name is given in mixed case while the expected file name is all lower case. The check
    // looks at the end of the address, so whatever prefix comes before the assets path does not
    // matter.
    named->header = u"ch_majorMale1";
    show(named);
    EXPECT_TRUE(panel->headLoader->url().endsWith(u"assets/img/portraits/55/ch_majormale1.png"))
        << panel->headLoader->url().toUtf8();
    // Two separate roles without a portrait force two redraws, and the count below still expects a
    // single message. The first pass also shows that the earlier picture's address is cleared, not
    // left standing.
    for (int i = 0; i < 2; ++i) {
        auto unnamed = role();
        unnamed->header = u"";
        show(unnamed);
        EXPECT_EQ(panel->headLoader->url().toUtf8(), "");
    }
    // The sink refers to the local vector, so it is taken off before that vector goes out of
    // scope.
    game::utils::Log::setTraceSink(nullptr);
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const std::string& l) { return l.find("no portrait") != std::string::npos; }),
              1);
    // An empty name joined into the path would give a file called just ".png". No logged line may
    // mention such an address.
    for (const auto& l : logged) EXPECT_EQ(l.find("portraits/55/.png"), std::string::npos) << l;
}

TEST_F(RoleInfoTest, CoinsGaugesAndTheirPlaces) {
    make();
    struct Case {
        double coins;
        std::int32_t supplies, maxSupplies, sailors, maxSailors;
        std::string shown;
        std::int32_t suppliesFrame, sailorsFrame;
    };
    // The rows run in order on one panel, and the second depends on the first. 120000 coins is
    // shown as 12 with the unit text, while 99999 is written out in full. The frames are rounded
    // percentages: 30/200 gives 15, 2/3 gives 67, 1/3 gives 33. With maxima of 0 there is no ratio
    // to take, so the second row expects 15 and 67 left over from the first.
    const std::vector<Case> cases = {
        {120000, 30, 200, 2, 3, "12" + text(u"010308"), 15, 67},
        {99999, 0, 0, 0, 0, "99999", 15, 67},  // zero maxima: the gauges stay
        {5, 200, 200, 1, 3, "5", 100, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        auto r = role();
        r->coins = c.coins;
        r->supplies = c.supplies;
        r->max_supplies = c.maxSupplies;
        r->sailors = c.sailors;
        r->max_sailors = c.maxSailors;
        show(r);
        EXPECT_EQ(panel->coins->text().toUtf8(), c.shown);
        // The texts form a chain: each starts 3 to the right of the measured end of the one
        // before. A shorter coin figure therefore pulls the separator and the maximum to the left,
        // and the order in which they are placed matters.
        EXPECT_DOUBLE_EQ(panel->cutText1->x(), panel->coins->x() + panel->coins->textWidth() + 3);
        EXPECT_DOUBLE_EQ(panel->maxCoinsText->x(), panel->cutText1->x() + panel->cutText1->textWidth() + 3);
        EXPECT_DOUBLE_EQ(panel->maxMilitaryText->x(), panel->cutText2->x() + panel->cutText2->textWidth() + 3);
        EXPECT_EQ(panel->supplies->currentFrame(), c.suppliesFrame);
        EXPECT_EQ(panel->sailors->currentFrame(), c.sailorsFrame);
    }
}

TEST_F(RoleInfoTest, TheVipLinkByPlatformBuildAndLanguage) {
    struct Case {
        const char* name;
        bool qq, app;
        const char* language;
        std::string expected;
    };
    // The role has VIP level 3 in each row. QQ without membership shows 0 whatever the role says.
    // The app shows a fixed text, one for zh_tw and another for other languages, except that
    // English keeps the level form.
    const std::vector<Case> cases = {
        {"web", false, false, "zh_cn", "VIP 3"},
        {"QQ without membership", true, false, "zh_cn", "VIP 0"},
        {"app zh_tw", false, true, "zh_tw", text(u"2201016")},
        {"app other", false, true, "zh_cn", text(u"2201003")},
        {"app en", false, true, "en", "VIP 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommonNew::setIs_QQ(c.qq);
        game::common::AppConfig::isApp() = c.app;
        CommonNew::setLanguage(rt::String::fromUtf8(c.language));
        // Fresh membership information for each row keeps one row's QQ state out of the next.
        game::model::MainModelLocator::getInstance()->qq->info(rt::make<game::vo::qq::QQInfoVO>());
        // The flags and the language are set before the panel is made, so each row tests a panel
        // that knew no other setting.
        make();
        show(role());
        EXPECT_EQ(link(), c.expected);
        // This looks at the raw text, since link() strips the very markup that holds the event
        // address.
        EXPECT_EQ(panel->VIPTextLink->text().indexOf(u"event:#") != -1, !c.app || std::string(c.language) == "en")
            << "a link but in the app";
    }
    // New QQ membership information: the level form again.
    CommonNew::setIs_QQ(true);
    game::common::AppConfig::isApp() = false;
    CommonNew::setLanguage(u"zh_cn");
    make();
    // Level 5 differs from the table's 3, so the last check cannot pass on a value left from an
    // earlier panel.
    show(role(5));
    EXPECT_EQ(link(), "VIP 0");
    auto blue = rt::make<game::vo::qq::QQInfoVO>();
    blue->is_blue_vip = 1;
    // No role is shown after this, so the change from "VIP 0" to "VIP 5" comes from the membership
    // information alone. The link has to follow both models.
    game::model::MainModelLocator::getInstance()->qq->info(blue);
    EXPECT_EQ(link(), "VIP 5");
}

TEST_F(RoleInfoTest, ThePortraitCollapsesAndExpandsInTheApp) {
    app();
    make();
    testsupport::armGuideCheck();
    EXPECT_FALSE(panel->isShow());
    // The mask follows the state: the small one while collapsed, the full one while expanded. In
    // the app the panel starts collapsed, so the first click expands it.
    EXPECT_EQ(panel->mask(), panel->maskeLittle);
    click(panel->roleHead);
    EXPECT_TRUE(panel->isShow());
    EXPECT_EQ(panel->mask(), panel->maskeAll);
    EXPECT_TRUE(testsupport::guideAsked());
    click(panel->roleHead);
    EXPECT_FALSE(panel->isShow());
    EXPECT_EQ(panel->mask(), panel->maskeLittle);
    EXPECT_TRUE(testsupport::guideAsked()) << "again at the collapse";
}

TEST_F(RoleInfoTest, EachButtonOpensItsWindow) {
    show(role());
    make();
    // The role set above came before the panel and is not drawn, so another is shown now that the
    // panel exists.
    show(role(4));
    // Remembering the length lets the check below compare just the windows these four clicks
    // opened, in click order.
    const auto before = ui->opened.size();
    click(panel->sailorBtn);
    click(panel->achieveBtn);
    click(panel->inforBtn);
    click(panel->pointBtn);
    EXPECT_EQ(std::vector<std::string>(ui->opened.begin() + before, ui->opened.end()),
              (std::vector<std::string>{"showInn:sailorsTab", "showAchievement:titleAchievementTab|0",
                                        "showInformation:reportTab|", "showKuafuShop:kuafuChampionShopTab"}));
    click(panel->userName);
    ASSERT_TRUE(game::module::gameUI::ChangeNamePanel::existing());
    EXPECT_TRUE(game::module::gameUI::ChangeNamePanel::existing()->parent());
    // Each window is closed and the clock moved on before the next click. Clicks pass through the
    // input driver, so a window still lying over the panel could take them.
    game::module::gameUI::ChangeNamePanel::existing()->closePanel();
    advance(1000);
    // The watch is created ahead of the click it has to record. The id it reports is the uid from
    // role().
    testsupport::ProfileWatch profiles;
    click(panel->roleInfoBtn);
    EXPECT_EQ(profiles.asked(), std::vector<std::string>{"u42"});
    // The level badge lies over the portrait, its label lets the tap through to it.
    testsupport::tapAt(input(), *panel->roleInfoBtn);
    advance(100);
    // The list adds up over both actions, so the second entry is the one that proves the tap on
    // the badge got through.
    EXPECT_EQ(profiles.asked(), (std::vector<std::string>{"u42", "u42"})) << "a tap at the level badge";
    EXPECT_TRUE(testsupport::profileOpen());
    click(panel->addCoinsBtn);
    ASSERT_TRUE(game::module::gameUI::SupplementCoinsPanel::existing());
    EXPECT_TRUE(game::module::gameUI::SupplementCoinsPanel::existing()->parent());
    game::module::gameUI::SupplementCoinsPanel::existing()->closePanel();
    advance(1000);
    click(panel->supplBtn);
    ASSERT_TRUE(game::module::dock::DockSupplyPanel::existing());
    EXPECT_TRUE(game::module::dock::DockSupplyPanel::existing()->isShow());
    game::module::dock::DockSupplyPanel::existing()->closePanel();
    advance(1000);
    click(panel->addGoldBtn);
    ASSERT_TRUE(game::module::vip::VipPanel::existing());
    EXPECT_TRUE(game::module::vip::VipPanel::existing()->isShow());
    // The VIP window is hidden before the VIP link is tried. Both buttons lead to the same window,
    // and one still open would make the second check pass by itself.
    game::module::vip::VipPanel::hidePanel();
    advance(1000);
    click(panel->VIPTextLink);
    EXPECT_TRUE(game::module::vip::VipPanel::existing()->isShow());
    game::module::vip::VipPanel::hidePanel();
    advance(1000);
    // The diamond holder shows a QQ player's diamond level: a tap on it opens the daily gift panel.
    // On a phone the task target line beside it stays hidden from the first scene change on.
    panel->hideTaskTarget(u"scene change");
    CommonNew::setIs_QQ(true);
    // The panel is put into a HUD and the HUD into ui->gameUI before the update is sent, so code
    // that looks for the role panel through the HUD finds this one.
    auto hud = rt::make<testsupport::FakeGameUI>();
    hud->roleInfo = panel;
    ui->gameUI = hud;
    EXPECT_FALSE(panel->yellowSprit->visible()) << "the empty holder shows and takes taps";
    auto info = rt::make<game::vo::qq::QQInfoVO>();
    info->yellow_vip_level = 2;
    game::common::GameUpdateManager::getInstance()->onQQInfoUpdate(info);
    // The holder has to contain the diamond before it is clicked. It was hidden while empty, so a
    // tap then would have had nothing to hit.
    ASSERT_EQ(panel->yellowSprit->numChildren(), 1);
    click(panel->yellowSprit);
    EXPECT_TRUE(game::module::gameUI::QQDailyGiftPanel::existing());
}

TEST_F(RoleInfoTest, TheUnwiredClickOperations) {
    make();
    game::common::Config::getInstance()->forumUrl = u"https://forum.example.test/";
    int roleRequests = 0;
    game::mvc::control::MvcEventDispatcher::getInstance(u"main")->addEventListener(
        game::events::role::RoleGetInfoEvent::EVENT_ID, [&](rt::Event&) { ++roleRequests; });
    // Earlier page openings are dropped, so the two records checked below belong to the handlers
    // called here.
    rt::Navigation::clearRecords();
    const auto before = ui->opened.size();
    // The handlers are called directly with one shared event, because no button on the panel leads
    // to them.
    rt::MouseEvent e(rt::MouseEvent::CLICK);
    panel->activityBtnClick(e);
    panel->giftBtnClick(e);
    panel->forumBtnClick(e);
    panel->bugBtnClick(e);
    panel->onClick(e);
    // None of the five handlers may create the settings window, so finding it after the next call
    // shows that settingBtnClick() opened it.
    EXPECT_FALSE(game::module::gameUI::AutoSettingPanel::existing());
    game::module::gameUI::RoleInfo::settingBtnClick();
    ASSERT_TRUE(game::module::gameUI::AutoSettingPanel::existing());
    EXPECT_TRUE(game::module::gameUI::AutoSettingPanel::existing()->isShow());
    EXPECT_EQ(std::vector<std::string>(ui->opened.begin() + before, ui->opened.end()),
              (std::vector<std::string>{"showAssistent:activityTab|", "showAssistent:giftTab|"}));
    const auto& pages = rt::Navigation::records();
    // The size is asserted because the lines below index the records. They stand in call order,
    // the forum before the bug report.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].url.toUtf8(), "https://forum.example.test/");
    EXPECT_EQ(pages[1].url, CommonNew::service() + u"bug_report");
    EXPECT_EQ(pages[1].window.toUtf8(), "_blank");
    EXPECT_EQ(roleRequests, 1);
}

TEST_F(RoleInfoTest, LanguageRulesOfTheNameAndTheChampionShop) {
    CommonNew::setLanguage(u"jp");
    make();
    show(role());
    click(panel->userName);
    EXPECT_FALSE(game::module::gameUI::ChangeNamePanel::exists()) << "no renaming in Japanese";
    EXPECT_TRUE(panel->pointBtn->visible());
    CommonNew::setLanguage(u"en");
    // The champion shop button is checked on a panel made after the change of language, and no
    // role is shown on it. Its visibility is settled without a redraw.
    make();
    EXPECT_FALSE(panel->pointBtn->visible());
}

TEST_F(RoleInfoTest, AnchorsAreStagePoints) {
    make();
    // The panel is moved and scaled so that local and stage coordinates differ. At 0, 0 and scale
    // 1 a method that forgot the panel's own transform could still pass.
    panel->setX(100);
    panel->setY(50);
    panel->setScaleX(2);
    panel->setScaleY(2);
    const auto expect = [](const rt::Ref<rt::Point>& p, double x, double y) {
        ASSERT_TRUE(p);
        EXPECT_DOUBLE_EQ(p->x, x);
        EXPECT_DOUBLE_EQ(p->y, y);
    };
    const double sx = screen->x(), sy = screen->y();
    // A local offset is scaled by 2 before the positions of the panel and the screen are added;
    // those two are not scaled.
    expect(panel->getGoldIconPoint(), sx + 100 + 2 * panel->goldIcon->x(), sy + 50 + 2 * panel->goldIcon->y());
    // This anchor lies 10 right and 7 down inside the button. The inset is scaled too, so on the
    // stage it is 20 and 14.
    expect(panel->getAddCoinsPoint(), sx + 100 + 2 * (panel->addCoinsBtn->x() + 10), sy + 50 + 2 * (panel->addCoinsBtn->y() + 7));
    // The bar sits inside _roleInfoView, so both local offsets are summed before scaling.
    expect(panel->getSuppliesPoint(), sx + 100 + 2 * (panel->_roleInfoView->x() + panel->suppliesBar->x()),
           sy + 50 + 2 * (panel->_roleInfoView->y() + panel->suppliesBar->y()));
}

TEST_F(RoleInfoTest, APanelGoneWhileBoundIsHarmless) {
    make();
    screen->removeChild(panel);
    // Taking the panel off the stage and putting it back must leave it following the model. No
    // role was shown before this point, so the "12" below can only come from the renewed binding.
    screen->addChild(panel);
    show(role());
    EXPECT_EQ(panel->levelText->text().toUtf8(), "12") << "bound again on the stage";
    screen->removeChild(panel);
    show(role(7));
    EXPECT_EQ(panel->levelText->text().toUtf8(), "12") << "off the stage it follows nothing";
    // The fixture's reference is dropped, then both models the panel draws from change and the
    // clock runs on. There is no value left to check; the test passes if no callback reaches a
    // panel that is gone.
    panel = nullptr;
    show(role(8));
    game::model::MainModelLocator::getInstance()->qq->info(rt::make<game::vo::qq::QQInfoVO>());
    advance(1000);
}

// The log-out is a static call, so these tests need no panel and no bundled skin. They watch the
// three places it can leave a trace: the launcher's event, the page records and the log.
class RoleInfoQuitTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        CommonNew::service() = u"https://game.example.test/api/";
        auto init = rt::make<rt::DynObject>();
        // The key contains an & on purpose, because that character would split a form body if it
        // were sent unescaped.
        init->set(u"passkey", rt::String(u"PK-secret&7"));
        game::common::Version::initData() = init;
        game::mvc::control::MvcEventDispatcher::getInstance(u"AppMain")->addEventListener(
            u"AppLoginOut", [this](rt::Event&) { ++logouts; });
        game::utils::Log::setTraceSink([this](const rt::String& line) { logged.push_back(line.toUtf8()); });
        rt::Navigation::clearRecords();
    }
    // The sink captures this fixture, so it is removed before the fixture goes away. Doing it here
    // covers tests that end early at a failed ASSERT too.
    void TearDown() override {
        game::utils::Log::setTraceSink(nullptr);
        UiFixture::TearDown();
    }
    // The search uses the part of the key before the &, so it finds the key in a log line whether
    // or not it was escaped there.
    void expectKeyInNoLogLine() const {
        for (const auto& l : logged) EXPECT_EQ(l.find("PK-secret"), std::string::npos) << l;
    }
    int logouts = 0;
    std::vector<std::string> logged;
};

TEST_F(RoleInfoQuitTest, TheAppAsksTheLauncherToLogOutAndOpensNothing) {
    app();
    RoleInfo::quitBtnClick();
    EXPECT_EQ(logouts, 1);
    // The app leaves the session to the launcher, so a page opened as well would be a second
    // log-out path.
    EXPECT_TRUE(rt::Navigation::records().empty());
    expectKeyInNoLogLine();
}

TEST_F(RoleInfoQuitTest, TheWebBuildPostsTheKeyInTheBodyOnly) {
    web();
    RoleInfo::quitBtnClick();
    EXPECT_EQ(logouts, 0);
    const auto& rec = rt::Navigation::records();
    // Exactly one request is expected, and rec[0] is read below.
    ASSERT_EQ(rec.size(), 1u);
    // The whole address is compared, so a key added as a query would fail here.
    EXPECT_EQ(rec[0].url.toUtf8(), "https://game.example.test/api/logout");
    EXPECT_EQ(rec[0].method.toUtf8(), "POST");
    EXPECT_EQ(rec[0].window.toUtf8(), "_self");
    // The & in the key becomes %26, which keeps the key a single field of the form.
    EXPECT_EQ(rec[0].body, "passkey=PK-secret%267");
    expectKeyInNoLogLine();
}

}  // namespace
