// The inn's partner tab in the inn window on the manual clock: the refresh cool-down's count-down,
// styles and buttons (also in the Japanese edition), the refresh and gold refresh questions with
// and without a star partner, recruiting for coins or gold, the candidate rows' texts, the
// catalogue's pages on a sorted copy of the static table, hiding and showing, the guide points
// and hooks, and a tab dropped with its count-down registered. Then the gold refresh panel: the
// options the VIP level and the prices list, the option OK sends and the one it falls back to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BuyPanelFixture.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/RadioButton.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/core/PageEvent.h"
#include "game/events/inn/GetInnPartnerEvent.h"
#include "game/events/inn/RecruitInnPartnerEvent.h"
#include "game/events/inn/RefreshInnPartnerEvent.h"
#include "game/model/InnModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/guide/GuideInnManager.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/inn/GoldRefreshPartnerPanel.h"
#include "game/module/inn/Inn.h"
#include "game/module/inn/MustGetRaido.h"
#include "game/module/inn/PartnerTab.h"
#include "game/module/inn/RecruitPartnerItem.h"
#include "game/module/inn/StarPartnerItem.h"
#include "game/module/partners/PatnerTipPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/MyTimerManager.h"
#include "game/vo/inn/InnInfoVO.h"
#include "game/vo/inn/RecruitPartnerSimpleVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "rt/Array.h"
#include "rt/InputDriver.h"
#include "rt/Point.h"
#include "rt/Singletons.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SeenViews.h"
#include "support/GuideWatch.h"
#include "support/LoadedPictures.h"

namespace {

using game::common::Constants;
using game::module::inn::GoldRefreshPartnerPanel;
using game::module::inn::Inn;
using game::module::inn::PartnerTab;
using game::module::inn::RecruitPartnerItem;
using game::vo::main::CoolDownSimpleVO;
namespace FN = game::module::feature;
namespace inn_events = game::events::inn;

// A candidate of the inn's replies.
std::string candidate(const std::string& id, int rare, int coins, int golds, const std::string& base = "") {
    // Builds one JSON object: candidate("a", 0, 100, 1) gives the id "a", title "Ta", header "Ha",
    // rarity 0, 100 coins and 1 gold. The base argument is raw JSON for the attributes; when it is
    // empty the member is left out instead of being sent as null.
    return R"({"candidate_id": ")" + id + R"(", "title": "T)" + id + R"(", "header": "H)" + id + R"(", "rare": )" +
           std::to_string(rare) + R"(, "coins": )" + std::to_string(coins) + R"(, "golds": )" + std::to_string(golds) +
           (base.empty() ? "" : R"(, "base": )" + base) + "}";
}

// Records the requests the inn sends as short strings in sent, such as "get", "refresh 0 free" or
// "recruit c-1 coins". Tests compare the whole list, so a missing, extra or misordered request
// fails. The server's side is played by candidates() and refreshCD(), which write to the models
// the tab follows.
class PartnerTabTest : public BuyPanelFixture {
protected:
    void SetUp() override {
        BuyPanelFixture::SetUp();
        for (const auto& [id, text] : std::vector<std::pair<std::string, std::string>>{
                 {"810317", "Refresh in "}, {"810321", "A star partner is offered. Refresh?"}, {"110425", "Refresh"},
                 {"110206", "Keep"}, {"810322", "Star: refresh for {0} gold?"}, {"810314", "Refresh for {0} gold?"},
                 {"810316", "Not enough coins: recruit for gold?"}, {"810311", "{0} coins"}, {"810309", "Jobs: {0}"},
                 {"810310", "Best: {0}"}, {"810302", "Guaranteed refresh"}, {"610120", "One"}, {"610121", "Two"},
                 {"610122", "Three"}, {"610123", "Four"}, {"610124", "Five"}})
            setText(id, text);
        for (const char* name : {"alert3"})
            setStyle(name, R"({"text": {"x": 20, "y": 40, "width": 300, "height": 100}, "okBtnStyle": "button1",
                "defaultBtnStyle": "button1", "btnSpacing": 10, "flagY": 180})");
        // The free and the gold refresh button share one position, (100, 300), so they would cover
        // each other if both were visible. The positions of the recruit list and of buyBtn also
        // enter the guide point that a later test works out.
        Constants::UIC_INN() = rt::XML::parse(
            u"<Inn><npc name='npc_innkeeper'/><partner>"
            u"<text style='gameTextField' name='coolDown' property='{\"x\":300,\"y\":10,\"width\":200,\"height\":20}'/>"
            u"<button style='button1' name='refreshBtn' property='{\"x\":100,\"y\":300}'/>"
            u"<button style='button1' name='goldRefreshBtn' property='{\"x\":100,\"y\":300}'/>"
            u"<button style='button1' name='mustBtn' property='{\"x\":200,\"y\":300}'/>"
            u"<button style='button1' name='cancelBtn' property='{\"x\":300,\"y\":300}'/>"
            u"<recruitList property='{\"x\":20,\"y\":40}'/><starList property='{\"x\":480,\"y\":40}'/>"
            u"<page property='{\"x\":480,\"y\":260}'/></partner>"
            u"<partnerItem width='220' height='70'><text style='gameTextField' name='nameText'/>"
            u"<text style='gameTextField' name='coinsText' property='{\"y\":20}'/>"
            u"<text style='gameTextField' name='fitText' property='{\"y\":40}'/>"
            u"<text style='gameTextField' name='abilityText' property='{\"x\":100}'/>"
            u"<button style='button1' name='buyBtn' property='{\"x\":150,\"y\":30}'/><imgIcon property='{\"x\":0,\"y\":0}'/>"
            u"</partnerItem><starPartnerItem width='56' height='56'><posticon property='{\"x\":3,\"y\":3}'/></starPartnerItem>"
            u"<goldrefreshpanel><button style='button1' name='okBtn' property='{\"x\":100,\"y\":220}'/>"
            u"<button style='button1' name='cancelBtn' property='{\"x\":200,\"y\":220}'/>"
            u"<goldrefresh property='{\"x\":20,\"y\":40}'>"
            u"<text style='gameTextField' name='coinText' property='{\"x\":50,\"y\":4,\"width\":50,\"height\":20}'/>"
            u"<text style='gameTextField' name='tipText' property='{\"x\":100,\"y\":4,\"width\":140,\"height\":20}'/>"
            u"<goldlist property='{\"x\":0,\"y\":4}'/>"
            u"</goldrefresh></goldrefreshpanel></Inn>");
        // The three count-down styles differ only in size. The tests read the number of the style
        // in use and not the font.
        Constants::UIC_GAME_UI()->appendChild(rt::XML::parse(
            u"<cdList><normal style1='{\"size\":11}' style2='{\"size\":12}' style3='{\"size\":13}'/></cdList>"));
        res = testsupport::JsonResource::install();
        std::string rows = "[";
        // Thirteen partners; their rarities out of order.
        for (int i = 1; i <= 13; ++i)
            rows += std::string(i > 1 ? "," : "") + R"({"candidate_id": )" + std::to_string(i) + R"(, "header": "S)" +
                    std::to_string(i) + R"(", "rare": )" + std::to_string((i * 7) % 5) + "}";
        // The rarity (i * 7) % 5 runs 2, 4, 1, 3, 0 and then repeats, so the table is neither
        // sorted nor reversed. Over thirteen rows that makes three each of 4, 2 and 1, and two
        // each of 3 and 0.
        res->json[u"PartnersStaticData"] = testsupport::json(rows + "]");
        // certain_partner_rare limits the options of the gold refresh panel. Level 3 has 7, more
        // than the five prices the panel tests supply, so that there the price list sets the
        // limit.
        res->json[u"VipStaticData"] = testsupport::json(
            R"([{"vip": 0, "certain_partner_rare": 0}, {"vip": 1, "certain_partner_rare": 1}, {"vip": 2, "certain_partner_rare": 2},
                {"vip": 3, "certain_partner_rare": 7}])");
        open({FN::FeatureName::INN_PARTNERS, FN::FeatureName::INN_SAILORS}, {});
        // The language is global state and one test changes it, so the value found here is put
        // back in TearDown().
        language = game::common::CommonNew::language();
        sent.clear();
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_INN);
        // The owner and the key "sent" given here are what TearDown() needs to take the listener
        // off again.
        channel->addEventListener(inn_events::GetInnPartnerEvent::EVENT_ID, this, u"sent", [this](rt::Event&) {
            sent.push_back("get");
        });
        channel->addEventListener(inn_events::RefreshInnPartnerEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            // The cast holds because this listener is registered only under the refresh event's
            // own id. The recruit listener below relies on the same rule.
            auto& ev = static_cast<inn_events::RefreshInnPartnerEvent&>(e);
            // The number is 0 for an ordinary refresh and the option's number, counted from 1, for
            // a guaranteed one. "force" marks the refresh paid for during the cool-down; the
            // guaranteed one is sent without it.
            sent.push_back("refresh " + std::to_string(ev.certain) + (ev.force ? " force" : " free"));
        });
        channel->addEventListener(inn_events::RecruitInnPartnerEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            auto& ev = static_cast<inn_events::RecruitInnPartnerEvent&>(e);
            sent.push_back("recruit " + ev.candidate_id.toUtf8() + (ev.use_gold ? " gold" : " coins"));
        });
    }
    // The listeners capture this fixture, and the channel is fetched by name rather than owned
    // here. They must come off before the fixture goes, or a later event would call into a
    // destroyed object.
    void TearDown() override {
        game::common::CommonNew::setLanguage(language);
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_INN);
        for (const char16_t* id : {inn_events::GetInnPartnerEvent::EVENT_ID, inn_events::RefreshInnPartnerEvent::EVENT_ID,
                                   inn_events::RecruitInnPartnerEvent::EVENT_ID})
            channel->removeEventListener(id, this, u"sent");
        BuyPanelFixture::TearDown();
    }
    // Opens the tab through the window, as a player would, which also sends "get". Tests that
    // check later requests therefore clear sent after calling this. Further calls return the same
    // tab, since the window is a single instance.
    rt::Ref<PartnerTab> shown() {
        auto inn = Inn::instance();
        ui->openWindow(inn, game::common::WindowName::INN_PARTNER_TAB);
        advance(1000);
        return inn->partnerTab();
    }
    // The flag is set before the list because assigning the list is what makes the tab update. Set
    // afterwards, the guaranteed refresh button would still show the earlier state when a test
    // looks at it.
    static void candidates(const std::string& list, bool showCertain = false) {
        auto locator = game::model::InnModelLocator::getInstance();
        locator->is_show_certain = showCertain;
        locator->innInfo->recruitPartnerHashMap(locator->innInfo->getRecruitPartnerHashMap(testsupport::json(list)));
    }
    // Makes a new record each time and passes it through the setter, which the tab follows at
    // once; tests check the result without moving the clock. left is in seconds: 5 reads as 00:05.
    static void refreshCD(std::int32_t left, std::uint32_t bound) {
        auto cd = rt::make<CoolDownSimpleVO>();
        cd->left_time = left;
        cd->bound_time = bound;
        game::model::MainModelLocator::getInstance()->coolDown->partnerRefresh(cd);
    }
    // The rows belong to the current list only. A new call of candidates() replaces them, so tests
    // fetch them again after each list.
    static std::vector<rt::Ref<RecruitPartnerItem>> rows(const rt::Ref<PartnerTab>& tab) {
        std::vector<rt::Ref<RecruitPartnerItem>> out;
        for (std::int32_t i = 0; i < tab->partnerlist()->numChildren(); ++i)
            if (auto row = rt::as<RecruitPartnerItem>(tab->partnerlist()->getChildAt(i))) out.push_back(row);
        return out;
    }
    // Searches from the top of the layer downwards, so the alert in front is found first. Returns
    // null when none is up, which tests use to show that no question was asked.
    rt::Ref<game::components::Alert> alert() const {
        for (int i = ui->topLayer->numChildren() - 1; i >= 0; --i)
            if (auto a = rt::as<game::components::Alert>(ui->topLayer->getChildAt(i))) return a;
        return nullptr;
    }
    // Keeps the buttons' order in the container, so a comparison also fixes which answer comes
    // first.
    static std::vector<std::string> labels(const rt::Ref<game::components::Alert>& a) {
        std::vector<std::string> out;
        for (std::int32_t i = 0; i < a->flagCont()->numChildren(); ++i)
            out.push_back(rt::as<game::components::Button>(a->flagCont()->getChildAt(i))->label().toUtf8());
        return out;
    }
    static std::string text(const rt::Ref<game::display::GameTextField>& t) { return t ? t->text().toUtf8() : "<none>"; }
    rt::Ref<testsupport::JsonResource> res;
    rt::String language;
    std::vector<std::string> sent;
};

TEST_F(PartnerTabTest, TheRefreshCoolDownCountsDownWithItsStylesAndButtons) {
    struct Case {
        std::int32_t left;
        std::uint32_t bound;
        const char* text;
        std::int32_t style;
        bool cooling;
    };
    auto tab = shown();
    ASSERT_TRUE(tab && tab->coolDown && tab->refreshBtn && tab->goldRefreshBtn);
    auto timers = game::utils::MyTimerManager::getInstance();
    // The style follows from the seconds left and the bound: 5 left with a bound of 10 gives style
    // 2, 5 left with a bound of 3 gives style 3. Zero and negative times both count as no
    // cool-down, with an empty text and the free button back.
    for (const Case& c : {Case{5, 10, "Refresh in 00:05", 2, true}, Case{5, 3, "Refresh in 00:05", 3, true},
                          Case{0, 10, "", 2, false}, Case{-3, 10, "", 2, false}}) {
        SCOPED_TRACE(std::to_string(c.left) + "/" + std::to_string(c.bound));
        refreshCD(c.left, c.bound);
        EXPECT_EQ(text(tab->coolDown), c.text);
        EXPECT_EQ(tab->coolDownStyle(), c.style);
        EXPECT_EQ(tab->refreshBtn->visible(), !c.cooling);
        EXPECT_EQ(tab->goldRefreshBtn->visible(), c.cooling);
        // The tab is on the timer only while there is something to count, so a record of zero or
        // less must also take it off.
        EXPECT_EQ(timers->hasEventListenerByKey(tab->getPartnerTabKey()), c.cooling);
    }
    // Four ticks leave one second; the fifth empties the text, the buttons wait for the next record.
    refreshCD(5, 3);
    // Starts above the bound and ends below it, so the style must change from 3 to 2 through the
    // ticks alone, without a new record.
    for (int i = 0; i < 4; ++i) advance(1000);
    EXPECT_EQ(text(tab->coolDown), "Refresh in 00:01");
    EXPECT_EQ(tab->coolDownStyle(), 2) << "one second is below the bound of 3";
    advance(1000);
    EXPECT_EQ(text(tab->coolDown), "");
    EXPECT_TRUE(tab->goldRefreshBtn->visible());
    EXPECT_FALSE(tab->refreshBtn->visible());
    // Reaching zero by ticking leaves the gold button in place; it takes this record to end the
    // cool-down. By then the timer entry must be gone too.
    refreshCD(0, 3);
    EXPECT_FALSE(timers->hasEventListenerByKey(tab->getPartnerTabKey()));
}


// The star question's buttons of the bundled tables: the first confirms (it reads so and
// refreshes), the second reads Cancel.
TEST_F(PartnerTabTest, TheStarQuestionsButtonsReadConfirmAndCancelInBothLanguages) {
    struct Case {
        const char *language, *ok, *cancel;
    };
    for (const auto& [language, ok, cancel] : {Case{"en", "Confirm", "Cancel"}, Case{"zh_cn", "确认", "取消"}}) {
        SCOPED_TRACE(language);
        // Replaces the fixture's short texts with the bundled ones before the question is raised.
        for (const char* id : {"110425", "110206", "810321"}) setText(id, testsupport::bundledText(language, id));
        auto tab = shown();
        // The second candidate has rarity 2, which makes him a star partner; without one the click
        // would refresh at once and no question would appear.
        candidates("[" + candidate("a", 0, 100, 1) + "," + candidate("b", 2, 100, 1) + "]");
        // With no time left the free refresh button is the visible one, so it can be clicked.
        refreshCD(0, 0);
        sent.clear();
        input().clickOn(*tab->refreshBtn);
        advance(1000);
        const auto buttons = alertButtons();
        ASSERT_EQ(buttons.size(), 2u);
        EXPECT_EQ(buttons[0]->label().toUtf8(), ok);
        EXPECT_EQ(buttons[1]->label().toUtf8(), cancel);
        input().clickOn(*buttons[0]);
        advance(1000);
        EXPECT_EQ(sent, std::vector<std::string>{"refresh 0 free"});
    }
}

// While the cool-down runs, the other editions swap the free button for the gold one. Here neither
// shows and only the count-down remains. The language is set before the tab is opened.
TEST_F(PartnerTabTest, TheJapaneseEditionNeverShowsTheGoldRefresh) {
    game::common::CommonNew::setLanguage(game::common::CommonNew::JP);
    auto tab = shown();
    refreshCD(30, 10);
    EXPECT_FALSE(tab->goldRefreshBtn->visible());
    EXPECT_FALSE(tab->refreshBtn->visible()) << "the free refresh is hidden all the same";
    EXPECT_EQ(text(tab->coolDown), "Refresh in 00:30");
}

TEST_F(PartnerTabTest, AStarPartnerMakesTheRefreshAskAndTheGoldRefreshNameNoSetting) {
    struct Case {
        std::string list;
        bool star;
        const char* goldQuestion;
        bool settingBox;
    };
    // The two lists differ only in the rarity of candidate b, 0 or 2, so every difference in what
    // follows comes from the star partner.
    for (const Case& c : {Case{"[" + candidate("a", 0, 100, 1) + "," + candidate("b", 0, 100, 1) + "]", false,
                               "Refresh for 7 gold?", true},
                          Case{"[" + candidate("a", 0, 100, 1) + "," + candidate("b", 2, 100, 1) + "]", true,
                               "Star: refresh for 7 gold?", false}}) {
        SCOPED_TRACE(c.goldQuestion);
        auto tab = shown();
        // The price goes into the {0} of either gold question, which gives "7 gold" in both texts.
        game::model::InnModelLocator::getInstance()->force_price = 7;
        candidates(c.list);
        EXPECT_EQ(tab->isHaveStartPartner(), c.star);
        sent.clear();
        // The free refresh is tried first, then the gold one under a running cool-down. Each needs
        // its own record because the two buttons are never visible together.
        refreshCD(0, 0);
        input().clickOn(*tab->refreshBtn);
        advance(1000);
        if (!c.star) {
            EXPECT_EQ(sent, std::vector<std::string>{"refresh 0 free"});
            EXPECT_FALSE(alert());
        } else {
            EXPECT_TRUE(sent.empty()) << "the question comes first";
            auto a = alert();
            ASSERT_TRUE(a);
            EXPECT_EQ(a->message().toUtf8(), "A star partner is offered. Refresh?");
            EXPECT_EQ(labels(a), (std::vector<std::string>{"Refresh", "Keep"}));
            EXPECT_NE(game::components::Alert::OK().toUtf8(), "Refresh") << "the standard labels are back while it shows";
            // The handler tells the answers apart by the button's label, not by its position. The
            // event must therefore carry the very text shown: "Keep" sends nothing and "Refresh"
            // sends the request.
            game::events::core::CloseEvent keep(u"close", rt::Value(rt::String(u"Keep")));
            a->closeHandler(keep);
            EXPECT_TRUE(sent.empty());
            game::events::core::CloseEvent go(u"close", rt::Value(rt::String(u"Refresh")));
            a->closeHandler(go);
            EXPECT_EQ(sent, std::vector<std::string>{"refresh 0 free"});
            // The handler was called directly, so the alert is removed by hand before the gold
            // refresh button is clicked.
            a->clear();
            advance(1000);
        }
        sent.clear();
        // 60 seconds left brings the gold button in place of the free one.
        refreshCD(60, 10);
        input().clickOn(*tab->goldRefreshBtn);
        advance(1000);
        auto pay = game::module::PayPanel::existing();
        ASSERT_TRUE(pay && pay->isShow());
        EXPECT_EQ(pay->infoText->text().toUtf8(), c.goldQuestion);
        // The box for not being asked again is offered only without a star partner. With one on
        // offer it stays hidden, so this question cannot be switched off from here.
        EXPECT_EQ(pay->isShowCheckBox->visible(), c.settingBox) << "the auto-buy setting inn_partner_goldrefresh";
        input().clickOn(*pay->okBtn);
        advance(1000);
        EXPECT_EQ(sent, std::vector<std::string>{"refresh 0 force"});
        // Closes the window so that the next case opens the tab again from a hidden state.
        ui->closeWindow(Inn::instance());
        advance(1000);
    }
}

TEST_F(PartnerTabTest, TooFewCoinsTurnTheRecruitIntoTheGoldOffer) {
    struct Case {
        double coins;
        std::vector<std::string> atOnce;
        bool offer;
    };
    auto tab = shown();
    // The price is 1000 coins. Exactly 1000 is enough and recruits at once; 999.5 is not, so the
    // balance must not be rounded up before the comparison.
    for (const Case& c : {Case{1000, {"recruit c-1 coins"}, false}, Case{999.5, {}, true}, Case{0, {}, true}}) {
        SCOPED_TRACE(c.coins);
        candidates("[" + candidate("c-1", 0, 1000, 15) + "]");
        role()->coins = c.coins;
        sent.clear();
        // The list was just replaced, so the row has to be fetched again in each case.
        auto r = rows(tab);
        ASSERT_EQ(r.size(), 1u);
        input().clickOn(*r[0]->buyBtn);
        advance(1000);
        EXPECT_EQ(sent, c.atOnce);
        // The panel may not have been made yet in the first case, so the null check comes before
        // isShow().
        auto pay = game::module::PayPanel::existing();
        EXPECT_EQ(pay && pay->isShow(), c.offer);
        if (!c.offer) continue;
        EXPECT_EQ(pay->infoText->text().toUtf8(), "Not enough coins: recruit for gold?");
        EXPECT_EQ(pay->goldText1->text().toUtf8(), "15");
        input().clickOn(*pay->okBtn);
        advance(1000);
        // The offer recruits the same candidate, now with gold; the earlier click sent nothing, so
        // this is the only request.
        EXPECT_EQ(sent, std::vector<std::string>{"recruit c-1 gold"});
    }
}

TEST_F(PartnerTabTest, ACandidateRowShowsItsPricesJobsAndStrongestAttribute) {
    auto tab = shown();
    // The six attributes have their maximum, 40, in second place, so taking the first or the last
    // one would show 10 or 12 instead. Candidate y has no attributes at all and must give 0.
    candidates("[" + candidate("x", 2, 150, 3, R"({"drive": 10, "leadership": 40, "knowledge": 25, "insight": 5, "fencing": 30, "arithmetic": 12})") +
               "," + candidate("y", 0, 20, 1) + "]");
    auto r = rows(tab);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(text(r[0]->nameText), "Tx");
    // The name's colour comes from the same rarity table the partners use, so it is compared with
    // that function and not with a fixed colour.
    EXPECT_EQ(r[0]->nameText->textColor(), game::vo::partners::PartnerSimpleVO::rareColor(2));
    EXPECT_EQ(text(r[0]->coinsText), "150 coins");
    EXPECT_EQ(text(r[0]->abilityText), "Best: 40");
    EXPECT_EQ(text(r[1]->abilityText), "Best: 0") << "a candidate without base attributes";
    // The header is "Hx" but the picture's file name is in lower case.
    EXPECT_NE(r[0]->gameLoader()->url().indexOf(u"hx.png"), -1) << r[0]->gameLoader()->url().toUtf8();
    EXPECT_EQ(r[0]->candidateId().toUtf8(), "x");
    EXPECT_GT(r[1]->x(), r[0]->x()) << "two a row";
}

// A candidate whose portrait's name the reply leaves out (or gives as null or empty) is listed in
// its place with an empty portrait, and so is his tip; the other rows and the star among them are
// as without him, so the refresh still asks first.
TEST_F(PartnerTabTest, ACandidateWithoutAPortraitNameCostsOnlyHisPortrait) {
    struct Case {
        const char* name;
        const char* header;  // the member that stands for "header": "Hc"
    };
    auto tab = shown();
    for (const Case& c :
         {Case{"left out", ""}, Case{"null", R"("header": null, )"}, Case{"empty", R"("header": "", )"}}) {
        SCOPED_TRACE(c.name);
        std::string nameless = candidate("c", 0, 100, 1);
        // The text cut out includes the comma after the member, so the JSON stays valid when the
        // replacement is empty; the other two replacements bring their own comma.
        nameless.replace(nameless.find(R"("header": "Hc", )"), std::string(R"("header": "Hc", )").size(), c.header);
        // The nameless candidate stands third of six, with rows before and after him and the star
        // partner, e, behind him. A list that stopped or shifted at him would fail on the later
        // rows.
        candidates("[" + candidate("a", 0, 100, 1) + "," + candidate("b", 0, 100, 1) + "," + nameless + "," +
                   candidate("d", 0, 100, 1) + "," + candidate("e", 2, 100, 1) + "," + candidate("f", 0, 100, 1) + "]");
        const auto r = rows(tab);
        ASSERT_EQ(r.size(), 6u) << "every candidate";
        for (std::size_t i = 0; i < r.size(); ++i) {
            // The row's index gives the expected id: 0 is "a", 2 is "c", 5 is "f".
            const std::string id(1, static_cast<char>('a' + i));
            EXPECT_EQ(r[i]->candidateId().toUtf8(), id);
            EXPECT_EQ(text(r[i]->nameText), "T" + id);
            EXPECT_EQ(text(r[i]->coinsText), "100 coins");
            const std::string url = r[i]->gameLoader()->url().toUtf8();
            if (id == "c") EXPECT_EQ(url, "") << "no portrait is asked for";
            else EXPECT_NE(url.find("h" + id + ".png"), std::string::npos) << url;
        }
        // The star partner comes after the nameless one, so this holds only if the whole list was
        // read.
        EXPECT_TRUE(tab->isHaveStartPartner());
        // His tip names him and shows no portrait either.
        const rt::Point over = r[2]->localToGlobal(rt::Point(5, 5));
        input().move(over.x, over.y);
        advance(100);
        const auto card = testsupport::officerCard();
        EXPECT_TRUE(card.shown);
        EXPECT_EQ(card.title, "Tc");
        EXPECT_EQ(card.portrait, "") << "no portrait is asked for";
        // Moves the pointer off the row so that the tip is out of the way before the refresh
        // button is clicked.
        input().move(990, 590);
        advance(100);
        refreshCD(0, 0);
        sent.clear();
        input().clickOn(*tab->refreshBtn);
        advance(1000);
        const auto a = alert();
        ASSERT_TRUE(a) << "the star question";
        EXPECT_EQ(a->message().toUtf8(), "A star partner is offered. Refresh?");
        EXPECT_TRUE(sent.empty());
        a->clear();
        advance(1000);
    }
}

TEST_F(PartnerTabTest, TheCatalogueSortsACopyOfTheStaticTableIntoPagesOfSix) {
    auto tab = shown();
    const auto table = game::common::StaticData::getInstance()->partnersStaticData();
    ASSERT_EQ(table->length(), 13);
    std::vector<std::string> order;
    for (int i = 0; i < 13; ++i)
        order.push_back(table->getValueByIndex(i).as<game::vo::inn::RecruitPartnerSimpleVO>()->header.toUtf8());
    EXPECT_EQ(order.front(), "S1") << "the static table keeps its order";
    EXPECT_EQ(order.back(), "S13");
    // Thirteen entries at six a page make three pages of 6, 6 and 1.
    EXPECT_EQ(tab->page()->pageNum(), 3);
    // Starts above the highest rarity in the table, 4, so the first entry passes. The expected run
    // is 4, 4, 4, 3, 3, 2, 2, 2, 1, 1, 1, 0, 0.
    std::uint32_t last = 99;
    for (int i = 0; i < tab->statData()->length(); ++i) {
        const auto rare = tab->statData()->getValueByIndex(i).as<game::vo::inn::RecruitPartnerSimpleVO>()->rare;
        EXPECT_LE(rare, last) << "by rarity, highest first, at " << i;
        last = rare;
    }
    struct Case {
        std::int32_t page, entries;
    };
    // Goes from the first page to the last and back to the middle. Six entries after the page with
    // one show that the list is rebuilt at each flip and not added to.
    for (const Case& c : {Case{1, 6}, Case{3, 1}, Case{2, 6}}) {
        game::events::core::PageEvent flip(game::events::core::PageEvent::FLIP, c.page);
        // The event is sent on the page control itself, which must both turn its own number and
        // make the tab list the page.
        tab->page()->dispatchEvent(flip);
        EXPECT_EQ(tab->starPartnerlist()->numChildren(), c.entries) << "page " << c.page;
        EXPECT_EQ(tab->page()->currentPage(), c.page);
    }
    // An entry shows no selection.
    auto entry = rt::as<game::module::inn::StarPartnerItem>(tab->starPartnerlist()->getChildAt(0));
    ASSERT_TRUE(entry);
    testsupport::showPictures(*entry);  // its portrait is in
    input().clickOn(*entry);
    EXPECT_FALSE(entry->selected());
}

TEST_F(PartnerTabTest, HidingEmptiesTheListAndShowingAsksAgain) {
    auto tab = shown();
    EXPECT_EQ(sent, std::vector<std::string>{"get"});
    // A guide target on the partner tab: offered partners move its arrow to the recruit button.
    using game::module::guide::GuideManager;
    testsupport::GuideWatch guide(*ui);
    testsupport::installGuideTarget(7, "2", "partnerTab");
    // The guide first waits to check its target and then to act on it, so both delays must pass.
    // take() then drops what it has shown so far, and the checks below see only new arrows.
    advance(GuideManager::CHECK_DELAY_MS + GuideManager::OPERATE_DELAY_MS);
    guide.take();
    // An empty list with the flag set: the guaranteed refresh button follows the flag alone, while
    // the guide point needs a row and stays null.
    candidates("[]", true);
    advance(GuideManager::OPERATE_DELAY_MS);
    EXPECT_EQ(guide.arrow().rfind("040250", 0), std::string::npos) << "no candidate: the guide stays";
    EXPECT_TRUE(tab->mustBtn->visible());
    EXPECT_FALSE(tab->getBuyBtnPoint());
    candidates("[" + candidate("a", 1, 1, 1) + "]", true);
    advance(GuideManager::OPERATE_DELAY_MS);
    EXPECT_EQ(guide.arrow(), "040250|4|1") << "the recruit button";
    auto point = tab->getBuyBtnPoint();
    ASSERT_TRUE(point);
    const auto row = rows(tab)[0];
    // The point is worked out from the first row's button and the list's own position, then moved
    // 10 left and 10 down. With this layout that is 150 + 20 - 10 = 160 and 30 + 40 + 10 = 80 in
    // the tab's coordinates.
    const rt::Point expected = tab->localToGlobal(
        rt::Point(row->buyBtn->x() + tab->partnerlist()->x() - 10, row->buyBtn->y() + tab->partnerlist()->y() + 10));
    EXPECT_EQ(point->x, expected.x);
    EXPECT_EQ(point->y, expected.y);
    ASSERT_TRUE(tab->getRefreshBtnPoint());
    // The window passes the tab's point on unchanged; the guide can ask either of them.
    EXPECT_EQ(Inn::instance()->getBuyBtnPoint()->x, point->x);

    // Changing to another tab hides this one without closing the window, and hiding alone must
    // empty the list and take the guaranteed refresh button away.
    ui->openWindow(Inn::instance(), game::common::WindowName::INN_SAILORS_TAB);
    advance(1000);
    EXPECT_EQ(tab->partnerlist()->numChildren(), 0);
    EXPECT_FALSE(tab->mustBtn->visible());
    EXPECT_FALSE(tab->isHaveStartPartner());
    sent.clear();
    ui->openWindow(Inn::instance(), game::common::WindowName::INN_PARTNER_TAB);
    advance(1000);
    // The list was emptied on hiding, so the tab has to request it again each time it is shown.
    EXPECT_EQ(sent, std::vector<std::string>{"get"});
    candidates("[" + candidate("b", 0, 1, 1) + "," + candidate("c", 0, 1, 1) + "]");
    EXPECT_EQ(rows(tab).size(), 2u);
    EXPECT_FALSE(tab->mustBtn->visible()) << "the server no longer offers it";
}

TEST_F(PartnerTabTest, ARowShowsThePartnerTipInTheWebBuild) {
    auto tab = shown();
    candidates("[" + candidate("a", 1, 1, 1) + "]");
    auto r = rows(tab);
    ASSERT_EQ(r.size(), 1u);
    // The row's point is turned into stage coordinates because the pointer moves on the stage.
    // Leaving the row for a far corner must close the tip again.
    const rt::Point over = r[0]->localToGlobal(rt::Point(5, 5));
    input().move(over.x, over.y);
    advance(100);
    EXPECT_TRUE(testsupport::officerCard().shown);
    EXPECT_NE(testsupport::officerCard().portrait.find("ha.png"), std::string::npos) << testsupport::officerCard().portrait;
    input().move(990, 590);
    advance(100);
    EXPECT_FALSE(testsupport::officerCard().shown);
}

TEST_F(PartnerTabTest, TheApplicationBuildOpensTheTipFromThePlusButtonsOnly) {
    // The plus button's symbol and the build have to be set before the tab is opened, because the
    // rows take their form from them when they are made.
    defineSymbols(R"([{"name": "gameUI.button.increaseBtn", "kind": "MovieClip", "bounds": [0, 0, 16, 16]}])");
    app();
    auto tab = shown();
    candidates("[" + candidate("a", 1, 1, 1) + "]");
    auto r = rows(tab);
    ASSERT_EQ(r.size(), 1u);
    ASSERT_TRUE(r[0]->increaseBtn);
    EXPECT_EQ(r[0]->increaseBtn->x(), 36);
    // The pointer is on the row but clear of the plus button, which starts at x 36 and is 16 wide,
    // so it ends at 52.
    const rt::Point over = r[0]->localToGlobal(rt::Point(100, 5));
    input().move(over.x, over.y);
    advance(100);
    EXPECT_FALSE(game::module::partners::PatnerTipPanel::exists()) << "no roll-over tip on the device";
    input().clickOn(*r[0]->increaseBtn);
    auto card = testsupport::officerCard();
    EXPECT_TRUE(card.shown);
    EXPECT_TRUE(card.closeButton) << "the tap form";
    EXPECT_NE(card.portrait.find("ha.png"), std::string::npos) << card.portrait;
    auto entry = rt::as<game::module::inn::StarPartnerItem>(tab->starPartnerlist()->getChildAt(0));
    ASSERT_TRUE(entry && entry->increaseBtn);
    // The candidate's card is still up here. The entry's click must replace its content, which the
    // different portrait shows.
    input().clickOn(*entry->increaseBtn);
    card = testsupport::officerCard();
    EXPECT_TRUE(card.shown);
    EXPECT_TRUE(card.closeButton);
    EXPECT_EQ(card.portrait.find("ha.png"), std::string::npos) << "the star partner's card: " << card.portrait;
}

TEST_F(PartnerTabTest, ATabDroppedWithItsCountDownLeavesNothingOnTheTimer) {
    auto tab = shown();
    refreshCD(30, 10);
    auto timers = game::utils::MyTimerManager::getInstance();
    ASSERT_TRUE(timers->hasEventListenerByKey(tab->getPartnerTabKey()));
    // The test's own reference has to go first. Otherwise it would keep the tab alive after the
    // window is dropped, and nothing would be shown about its destruction.
    tab.reset();
    ui->closeWindow(Inn::instance());
    advance(1000);
    rt::Singletons::drop<Inn>();
    // The key is written out because there is no tab left to ask for it.
    EXPECT_FALSE(timers->hasEventListenerByKey(u"partnerTab"));
    // These last steps have no check of their own. They run the timer and change both models the
    // tab followed; a listener left behind would now be called for a tab that is gone.
    advance(2000);
    refreshCD(20, 10);
    candidates("[" + candidate("a", 1, 1, 1) + "]");
}

// ---- the gold refresh panel -----------------------------------------------------------------

class GoldRefreshPanelTest : public PartnerTabTest {
protected:
    // Five prices, as many as there are option texts from "One" to "Five". Tests that need a
    // shorter list replace it before opening the panel.
    void SetUp() override {
        PartnerTabTest::SetUp();
        prices("[{\"gold\": 10}, {\"gold\": 20}, {\"gold\": 30}, {\"gold\": 40}, {\"gold\": 50}]");
    }
    static void prices(const std::string& list) {
        game::model::InnModelLocator::getInstance()->icertain_price = testsupport::json(list).as<rt::Array>();
    }
    // The VIP level is set before the panel is shown because the options are listed on showing.
    rt::Ref<GoldRefreshPartnerPanel> opened(std::uint32_t vip) {
        role()->vip = vip;
        GoldRefreshPartnerPanel::showPanel();
        advance(1000);
        return GoldRefreshPartnerPanel::existing();
    }
    static std::vector<rt::Ref<game::module::inn::MustGetRaido>> options(const rt::Ref<GoldRefreshPartnerPanel>& p) {
        std::vector<rt::Ref<game::module::inn::MustGetRaido>> out;
        for (std::int32_t i = 0; i < p->goldList->numChildren(); ++i)
            out.push_back(rt::as<game::module::inn::MustGetRaido>(p->goldList->getChildAt(i)));
        return out;
    }
    // Writes each option as price:text with a star after the selected one, for instance "10:One*
    // 20:Two". No options give an empty string, so one comparison covers the number, order, texts
    // and selection.
    static std::string shownOptions(const rt::Ref<GoldRefreshPartnerPanel>& p) {
        std::string out;
        for (const auto& o : options(p))
            out += (out.empty() ? "" : " ") + text(o->coinText) + ":" + text(o->tipText) + (o->radio()->selected() ? "*" : "");
        return out;
    }
};

TEST_F(GoldRefreshPanelTest, TheVipLevelAndThePricesListTheOptions) {
    struct Case {
        std::uint32_t vip;
        std::string prices;
        const char* shown;
    };
    const std::string five = "[{\"gold\": 10}, {\"gold\": 20}, {\"gold\": 30}, {\"gold\": 40}, {\"gold\": 50}]";
    // The options number one more than certain_partner_rare, but no more than the prices. Level 2
    // has 2 and lists three; level 3 has 7 and lists all five, or two when there are only two
    // prices. Level 9 has no row in the table and lists none.
    for (const Case& c : {Case{0, five, "10:One*"}, Case{2, five, "10:One* 20:Two 30:Three"},
                          Case{3, five, "10:One* 20:Two 30:Three 40:Four 50:Five"},
                          Case{3, "[{\"gold\": 10}, {\"gold\": 20}]", "10:One* 20:Two"}, Case{9, five, ""},
                          Case{3, "[]", ""}}) {
        SCOPED_TRACE(std::to_string(c.vip) + " " + c.prices);
        prices(c.prices);
        auto p = opened(c.vip);
        ASSERT_TRUE(p && p->isShow());
        EXPECT_EQ(shownOptions(p), c.shown);
        sent.clear();
        input().clickOn(*p->okBtn);
        advance(1000);
        // An empty expected list means no request at all. The panel closes on OK in either case.
        EXPECT_EQ(sent, *c.shown ? std::vector<std::string>{"refresh 1 free"} : std::vector<std::string>{})
            << "nothing is sent while no option is listed";
        EXPECT_FALSE(p->isShow());
    }
}

TEST_F(GoldRefreshPanelTest, TheChosenOptionIsKeptAndFallsBackToTheFirstListed) {
    auto p = opened(3);
    input().clickOn(*options(p)[2]);
    // The choice counts from 1: the option at index 2 is number 3, the same number the request
    // carries.
    EXPECT_EQ(GoldRefreshPartnerPanel::isCetern(), 3u);
    EXPECT_EQ(shownOptions(p), "10:One 20:Two 30:Three* 40:Four 50:Five");
    input().clickOn(*p->okBtn);
    advance(1000);
    EXPECT_EQ(sent, std::vector<std::string>{"refresh 3 free"});
    // The choice is held by the class and not by one showing, so the panel opens with the third
    // option still selected.
    p = opened(3);
    EXPECT_EQ(shownOptions(p), "10:One 20:Two 30:Three* 40:Four 50:Five") << "kept across showings";
    sent.clear();
    input().clickOn(*p->cancelBtn);
    advance(1000);
    EXPECT_TRUE(sent.empty());
    // Level 1 lists two options, so the kept choice of 3 is out of range and the selection returns
    // to 1. OK must then send 1 and not the old number.
    p = opened(1);
    EXPECT_EQ(shownOptions(p), "10:One* 20:Two") << "option 3 is not open to VIP 1";
    input().clickOn(*p->okBtn);
    advance(1000);
    EXPECT_EQ(sent, std::vector<std::string>{"refresh 1 free"});
}

// Reaches the panel through the tab's button, which needs the flag passed with the candidates. No
// VIP level is set here, and the list is the single option of level 0.
TEST_F(GoldRefreshPanelTest, TheGuaranteedRefreshButtonOpensThePanel) {
    auto tab = shown();
    candidates("[" + candidate("a", 0, 1, 1) + "]", true);
    ASSERT_TRUE(tab->mustBtn->visible());
    input().clickOn(*tab->mustBtn);
    advance(1000);
    auto p = GoldRefreshPartnerPanel::existing();
    ASSERT_TRUE(p && p->isShow());
    EXPECT_EQ(shownOptions(p), "10:One*");
}

}  // namespace
