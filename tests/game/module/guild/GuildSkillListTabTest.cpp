// The guild skills tab and the chairman's donation panel: the typed amount's checks and the bar's
// frames as tables, the grid's order, level filter and pages, the details and the buttons by the
// role, the fill links, the personal donation through the pay panel, the selection kept over a
// donation reply, and the chairman's panel against the guild's coins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/guild/ChairmanDonateGuildEvent.h"
#include "game/events/guild/DonateGuildEvent.h"
#include "game/events/guild/GetGuildSkillsEvent.h"
#include "game/model/GuildModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/BuyPanelFixture.h"
#include "game/module/guild/GuildSkins.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/guild/Guild.h"
#include "game/module/guild/GuildDonatePanel.h"
#include "game/module/guild/GuildSkillItem.h"
#include "game/module/guild/GuildSkillListTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/guild/GuildRoleInfoVO.h"
#include "game/vo/guild/GuildSkillListVO.h"
#include "game/vo/guild/GuildSkillSimpleVO.h"
#include "game/vo/guild/GuildVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/GlowFilter.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/SimpleButton.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"
#include "rt/XML.h"

namespace {

using game::common::Constants;
using game::common::WindowName;
using game::module::guild::GuildDonatePanel;
using game::module::guild::GuildSkillItem;
using game::module::guild::GuildSkillListTab;
using game::vo::guild::GuildSkillSimpleVO;
namespace guild_events = game::events::guild;

// One row for skills(). The last three fields have defaults, so {1, 1} is a level 1 skill with
// nothing donated towards 1000 and no guild level required. Rows are filled by position, so a new
// field belongs at the end.
struct Skill {
    std::uint32_t id;
    std::uint32_t level;
    double donations = 0;
    std::uint32_t require = 1000;
    std::uint32_t requireLevel = 0;
};

// checkAmount is called as a static function, so the table needs no window. Each row gives the
// typed text, what was already donated today, the daily limit, the expected text id of the refusal
// (empty when accepted) and the amount read.
TEST(GuildSkillAmountTest, TheTypedAmountIsReadAndCheckedInOrder) {
    struct Case {
        const char16_t* text;
        double current, limit;
        const char* refusal;
        std::uint32_t amount;
    };
    // The number is read from the start of the text: "12abc" gives 12 and "0x10" gives 16, while a
    // fraction or a word is refused with 200076 and an empty field with 200075. The limit is
    // compared with the sum: 100 + 49901 = 50001 is one over 50000 and gives 200085, while exactly
    // 50000 passes.
    for (const Case& c : std::vector<Case>{
             {u"\uFF11\uFF12", 0, 50000, "", 12},  // full-width digits
             {u"12abc", 0, 50000, "", 12},
             {u" 7", 0, 50000, "", 7},
             {u"0x10", 0, 50000, "", 16},
             {u"1.5", 0, 50000, "200076", 0},
             {u"abc", 0, 50000, "200076", 0},
             {u"", 0, 50000, "200075", 0},
             {u"0", 0, 50000, "200870", 0},
             {u"-3", 0, 50000, "200870", 0},
             {u"50000", 0, 50000, "", 50000},
             {u"49901", 100, 50000, "200085", 0},
             // Over the limit is told before "0 or less": the day's donations are already past it.
             {u"0", 60000, 50000, "200085", 0},
         }) {
        SCOPED_TRACE(rt::String(c.text).toUtf8());
        // Starts at a value that no row expects. A refused row therefore passes only if
        // checkAmount itself writes 0, and not if it leaves the caller's variable as it was.
        std::uint32_t amount = 99;
        EXPECT_EQ(GuildSkillListTab::checkAmount(c.text, c.current, c.limit, amount).toUtf8(), c.refusal);
        EXPECT_EQ(amount, c.amount);
    }
}

TEST(GuildSkillAmountTest, TheBarFrameStaysWithinItsClip) {
    struct Case {
        double donations, require;
        std::int32_t frame;
    };
    // The frame is the whole percentage, held between 1 and 100. 5 of 1000 is half a percent and
    // still gives frame 1, 999 of 1000 is 99.9 and is cut to 99, and 3000 of 1000 stops at 100. A
    // requirement of 0 gives frame 1 instead of a division by zero.
    for (const Case& c : std::vector<Case>{{0, 1000, 1}, {5, 1000, 1}, {500, 1000, 50}, {999, 1000, 99},
                                           {1000, 1000, 100}, {3000, 1000, 100}, {10, 0, 1}, {0, 0, 1}}) {
        SCOPED_TRACE(std::to_string(c.donations) + "/" + std::to_string(c.require));
        EXPECT_EQ(GuildSkillListTab::barFrame(c.donations, c.require), c.frame);
    }
}

class GuildSkillListTabTest : public BuyPanelFixture {
protected:
    // The skins, the layout, the texts and the player's role are all put in place here, before a
    // test first calls shown(), because the window builds its tabs from them when it is made.
    void SetUp() override {
        BuyPanelFixture::SetUp();
        testsupport::defineGuildScrollBar();
        // The bar has 100 frames, as many as barFrame can return, so a test can read the
        // percentage back from currentFrame(). The search box skin carries its own nameText field
        // and is used twice in the layout below, by the tab and by the donation panel.
        defineSymbols(R"([
          {"name": "guild.SearchBox", "kind": "MovieClip", "bounds": [0, 0, 100, 24], "children": [
            {"name": "nameText", "type": "TextField", "bounds": [4, 2, 90, 20]}]},
          {"name": "guild.Bar", "kind": "MovieClip", "frames": 100, "bounds": [0, 0, 200, 12]},
          {"name": "guild.Coin", "kind": "MovieClip", "bounds": [0, 0, 16, 16]}])");
        // The controls that the tests click have coordinates of their own, so that they don't lie
        // on top of each other. Texts that are only read have no position. A button or link added
        // here for a click test needs a free place too.
        Constants::UIC_GUILD() = rt::XML::parse(
            u"<Guild><npc name='npc_guild'/><guildSkillList>"
            u"<expBar view='guild.Bar' property='{\"x\":440,\"y\":90}'/>"
            u"<displayObject view='guild.SearchBox' name='serachName' property='{\"x\":440,\"y\":230}'/>"
            u"<displayObject view='guild.Coin' name='coinImg'/>"
            u"<text style='gameTextField' name='guildSkillNameText'/><text style='gameTextField' name='guildSkillLevelText'/>"
            u"<text style='gameTextField' name='guildSkillExpText'/><text style='gameTextField' name='guildSkillIntroText'/>"
            u"<text style='gameTextField' name='guildMaxDonationsText'/>"
            u"<button style='button1' name='personBtn' property='{\"x\":20,\"y\":400}'/><button style='button1' name='guildBtn' property='{\"x\":90,\"y\":400}'/>"
            u"<button style='button1' name='receiveBtn' property='{\"x\":160,\"y\":400}'/><button style='button1' name='cancelGuildBtn' property='{\"x\":230,\"y\":400}'/>"
            u"<button style='button1' name='backBtn' property='{\"x\":300,\"y\":400}'/>"
            u"<list property='{\"x\":20,\"y\":20}'/><page property='{\"x\":100,\"y\":300}'/>"
            u"<fullLink property='{\"x\":550,\"y\":232}'/><skillIcon property='{\"x\":440,\"y\":20}'/>"
            u"<guildDonatePanel>"
            u"<displayObject view='guild.SearchBox' name='serachName' property='{\"x\":150,\"y\":150}'/>"
            u"<text style='gameTextField' name='titleText'/><text style='gameTextField' name='titleText1'/>"
            u"<text style='gameTextField' name='numText'/><text style='gameTextField' name='numText1'/>"
            u"<button style='button1' name='okBtn' property='{\"x\":370,\"y\":400}'/><button style='button1' name='cancelBtn' property='{\"x\":440,\"y\":400}'/>"
            u"<fullLink property='{\"x\":280,\"y\":152}'/></guildDonatePanel></guildSkillList>"
            u"<guildSkillItem><text style='gameTextField' name='titleText'/><text style='gameTextField' name='levelText'/>"
            u"<guildSkillIcon property='{\"x\":9,\"y\":2}'/></guildSkillItem></Guild>");
        // The {0} in 3000154 is where the chairman's panel puts the coloured skill title: "Skill
        // {0}" becomes "Skill <font color='#0b7200'>S3</font>" for skill 3.
        for (const auto& [id, text] : std::vector<std::pair<std::string, std::string>>{
                 {"200065", "Guild"}, {"200913", "Max"}, {"3000154", "Skill {0}"}, {"3000032", "Donate?"}})
            setText(id, text);
        namespace FN = game::module::feature;
        open({FN::FeatureName::GUILD_GUILDS, FN::FeatureName::GUILD_INFO, FN::FeatureName::GUILD_MEMBERS,
              FN::FeatureName::GUILD_SKILLS},
             {});
        // The title must not be empty: the guild window hides the button of the skills tab, along
        // with the other member tabs, for a player without a guild title.
        const auto& main = game::model::MainModelLocator::getInstance()->main;
        if (!main->role()) main->role(rt::make<game::vo::main::RoleVO>());
        main->role()->guild_title = u"Wind";
        // Three kinds of event are written into the one list, so a single comparison checks what
        // was sent, how often and in which order. The pair of this and u"sent" is the key by which
        // TearDown removes the listeners again.
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_GUILD);
        channel->addEventListener(guild_events::GetGuildSkillsEvent::EVENT_ID, this, u"sent",
                                  [this](rt::Event&) { sent.push_back("skills"); });
        // The entry reads "donate", then the skill id, then the coins: 12 coins for skill 2 become
        // "donate 2 12". The chairman's event below is written the same way with "guild" in front,
        // so the two kinds of donation can't be confused.
        channel->addEventListener(guild_events::DonateGuildEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            auto& ev = static_cast<guild_events::DonateGuildEvent&>(e);
            sent.push_back("donate " + std::to_string(ev.guild_skill_id) + " " + std::to_string(ev.coins));
        });
        channel->addEventListener(guild_events::ChairmanDonateGuildEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            auto& ev = static_cast<guild_events::ChairmanDonateGuildEvent&>(e);
            sent.push_back("guild " + std::to_string(ev.guild_skill_id) + " " + std::to_string(ev.coins));
        });
        // The starting point is a plain member without rewards. A test about another office calls
        // member() again before shown(), so that the tab opens with that role.
        member("MEMBER", false);
        // The personal and the guild donations have separate limits and counters. All four are set
        // for each test, so a test changes only the figure it is about and the full allowance is
        // 50000 otherwise.
        auto& page = game::model::GuildModelLocator::getInstance()->guildSkillListVO;
        page->daily_donate_limit = 50000;
        page->current_donates = 0;
        page->daily_guild_donate_limit = 50000;
        page->current_guild_donates = 0;
    }
    // The listeners capture this, and the channel outlives the fixture object. They have to go
    // before the fixture does, or an event sent by a later test would call into a destroyed
    // object. A listener added in SetUp needs its id in this list.
    void TearDown() override {
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_GUILD);
        for (const char16_t* id : {guild_events::GetGuildSkillsEvent::EVENT_ID, guild_events::DonateGuildEvent::EVENT_ID,
                                   guild_events::ChairmanDonateGuildEvent::EVENT_ID})
            channel->removeEventListener(id, this, u"sent");
        BuyPanelFixture::TearDown();
    }
    // Puts a whole new role record into the model through the role_guild setter instead of
    // changing fields of the old one. The office is passed as its text, such as "CHAIRMAN".
    static void member(const char* office, bool rewards) {
        auto role = rt::make<game::vo::guild::GuildRoleInfoVO>();
        role->guild_id = u"g1";
        role->office = rt::String::fromUtf8(office);
        role->is_has_rewards = rewards;
        game::model::GuildModelLocator::getInstance()->guildVO->role_guild(role);
    }
    // Opens the guild window on the skills tab and lets time pass so that the opening is over
    // before the test clicks or reads. The result is the window's current panel, so it is the
    // skills tab only while that tab is the open one.
    rt::Ref<GuildSkillListTab> shown() {
        auto w = game::module::guild::Guild::instance();
        ui->openWindow(w, WindowName::GUILD_SKILL_TAB);
        advance(1000);
        return rt::as<GuildSkillListTab>(w->panel());
    }
    // A new skill list in the model, as the skills reply leaves it.
    static void skills(const std::vector<Skill>& rows) {
        // The map and its rows are new objects on each call, so nothing that a tab kept from an
        // earlier list can match by pointer. Titles are derived from the id: skill 4 is called
        // "S4".
        auto map = rt::make<game::utils::HashMap>();
        for (const auto& s : rows) {
            auto vo = rt::make<GuildSkillSimpleVO>();
            vo->guild_skill_id = s.id;
            vo->title = rt::String(u"S") + rt::numberToString(s.id);
            vo->level = s.level;
            vo->donations = s.donations;
            vo->require_coins = s.require;
            vo->require_guild_level = s.requireLevel;
            map->add(rt::Value(vo));
        }
        // Assigned last, when the map is complete: the open tab redraws itself on this assignment,
        // and the tests read its cells straight after skills() returns. Other model figures that a
        // test wants to see on the tab have to be set before this call.
        game::model::GuildModelLocator::getInstance()->guildSkillListVO->dataList(map);
    }
    // Reads the ids from the cells on display and not from the model, so it shows the tab's own
    // sorting and filtering. Only the current page is covered: with 17 skills it returns 16 ids,
    // and after the flip just one.
    static std::vector<std::uint32_t> ids(const rt::Ref<GuildSkillListTab>& tab) {
        std::vector<std::uint32_t> out;
        for (std::int32_t i = 0; i < tab->list()->numChildren(); ++i)
            if (auto cell = rt::as<GuildSkillItem>(tab->list()->getChildAt(i)))
                out.push_back(cell->data().as<GuildSkillSimpleVO>()->guild_skill_id);
        return out;
    }
    // The index is the place in the grid, not the skill id. With skills 1, 2 and 4 on display,
    // cell(tab, 2) is skill 4.
    static rt::Ref<GuildSkillItem> cell(const rt::Ref<GuildSkillListTab>& tab, std::int32_t i) {
        return rt::as<GuildSkillItem>(tab->list()->getChildAt(i));
    }
    // Returns -1 if the icon has no filter or its first filter is not a glow, which keeps that
    // case apart from a glow with alpha 0. Unselected cells are expected to give 0, so their
    // filter stays on the icon and is only made transparent.
    static double glowAlpha(const rt::Ref<GuildSkillItem>& c) {
        const auto filters = c->guildSkillIcon->filters();
        const auto glow = filters && filters->length() ? filters->get(0).as<rt::GlowFilter>() : nullptr;
        return glow ? glow->alpha : -1;
    }
    std::vector<std::string> sent;
};

TEST_F(GuildSkillListTabTest, SkillsGoByIdWithoutThoseAboveTheFirstSkillsLevel) {
    auto tab = shown();
    // Opening the tab asks for the skills once, and the grid stays empty until a list is put into
    // the model.
    EXPECT_EQ(sent, std::vector<std::string>{"skills"});
    EXPECT_EQ(tab->list()->numChildren(), 0);
    // The rows come out of order to show that the tab sorts them. The skill with the lowest id is
    // at level 2 and sets the bound: skill 3 requires level 3 and is left out, while skill 4
    // requires exactly 2 and stays.
    skills({{4, 0, 0, 1000, 2}, {2, 1}, {1, 2, 0, 1000, 2}, {3, 0, 0, 1000, 3}});
    EXPECT_EQ(ids(tab), (std::vector<std::uint32_t>{1, 2, 4}));
    // Nothing was selected: the first cell is.
    ASSERT_TRUE(tab->selectGuildSkill());
    EXPECT_EQ(tab->selectGuildSkill()->guild_skill_id, 1u);
    // The tab and the guild model must hold the same selected object. The chairman's donation
    // panel takes its skill from the model, so a selection kept only in the tab would not reach
    // it.
    EXPECT_EQ(game::model::GuildModelLocator::getInstance()->guildVO->selectGuildSkill(), tab->selectGuildSkill());
    EXPECT_EQ(tab->guildSkillNameText->text(), u"S1");
    EXPECT_EQ(tab->guildSkillLevelText->text(), u"Lv.2");
    EXPECT_EQ(tab->guildSkillExpText->text(), u"0/1000");
    EXPECT_EQ(tab->expBar()->currentFrame(), 1);
    EXPECT_EQ(glowAlpha(cell(tab, 0)), 1);
    EXPECT_EQ(glowAlpha(cell(tab, 1)), 0);
    EXPECT_EQ(cell(tab, 1)->levelText->text(), u"Lv.1");
    EXPECT_EQ(tab->guildMaxDonationsText->text(), u"/50000");

    // A click selects another cell with its figures.
    input().clickOn(*cell(tab, 2));
    EXPECT_EQ(tab->selectGuildSkill()->guild_skill_id, 4u);
    EXPECT_EQ(glowAlpha(cell(tab, 0)), 0);
    EXPECT_EQ(glowAlpha(cell(tab, 2)), 1);
}

TEST_F(GuildSkillListTabTest, SeventeenSkillsGiveTwoPagesThatFlip) {
    auto tab = shown();
    // A page holds 16 cells, so 17 is the smallest number that needs a second page. After the flip
    // the grid must hold the last skill alone, with no cells left over from the first page.
    std::vector<Skill> rows;
    for (std::uint32_t id = 1; id <= 17; ++id) rows.push_back({id, 5});
    skills(rows);
    EXPECT_EQ(tab->page()->pageNum(), 2);
    EXPECT_EQ(ids(tab).size(), 16u);
    ASSERT_TRUE(tab->page()->nextBtn());
    input().clickOn(*tab->page()->nextBtn());
    EXPECT_EQ(tab->page()->currentPage(), 2);
    EXPECT_EQ(ids(tab), std::vector<std::uint32_t>{17});
}

TEST_F(GuildSkillListTabTest, TheButtonsFollowTheOfficeAndTheRewards) {
    struct Case {
        const char* office;
        bool rewards;
        bool guildBtn, receiveBtn;
    };
    // The guild donation button goes with the chairman's office and the receive button with the
    // rewards flag. The secretary without rewards gets neither, while the personal donation button
    // is there in all three rows.
    for (const Case& c : std::vector<Case>{{"CHAIRMAN", false, true, false},
                                           {"MEMBER", true, false, true},
                                           {"SECRETARY", false, false, false}}) {
        SCOPED_TRACE(c.office);
        member(c.office, c.rewards);
        auto tab = shown();
        skills({{1, 1}});
        EXPECT_EQ(tab->guildBtn->visible(), c.guildBtn);
        EXPECT_EQ(tab->receiveBtn->visible(), c.receiveBtn);
        EXPECT_TRUE(tab->personBtn->visible());
        // The window is closed between the rows so that the next one opens with its own role. The
        // tab is still held here, which lets the test read the receive button after the closing.
        ui->closeAllWindow();
        advance(1000);
        EXPECT_FALSE(tab->receiveBtn->visible()) << "hidden with the tab";
    }
}

TEST_F(GuildSkillListTabTest, TheFillLinkWritesTheSmallerOfAllowanceAndCoins) {
    struct Case {
        std::uint32_t current;
        double coins;
        const char* written;
    };
    // The allowance is 50000 less the day's donations. At 49000 it is 1000 and the 300 coins are
    // smaller; at 49700 it is 300 and smaller than the 5000 coins. At 50000 nothing is left, and
    // the link doesn't touch the field.
    for (const Case& c : std::vector<Case>{{49000, 300, "300"}, {49700, 5000, "300"}, {50000, 5000, "kept"}}) {
        SCOPED_TRACE(c.written);
        game::model::GuildModelLocator::getInstance()->guildSkillListVO->current_donates = c.current;
        game::model::MainModelLocator::getInstance()->main->role()->coins = c.coins;
        auto tab = shown();
        skills({{1, 1}});
        // A word the link can't produce, so the last row can tell a field left alone from one that
        // was overwritten with 0 or emptied.
        tab->amountField()->setText(u"kept");
        input().clickOn(*tab->fullLink());
        EXPECT_EQ(tab->amountField()->text().toUtf8(), c.written);
        ui->closeAllWindow();
        advance(1000);
    }
}

TEST_F(GuildSkillListTabTest, APersonalDonationIsConfirmedAndKeepsTheSkillSelected) {
    auto tab = shown();
    skills({{1, 1}, {2, 1, 100, 2000}});
    input().clickOn(*cell(tab, 1));
    // One text for each kind of refusal in checkAmount: empty, not a whole number, zero, and over
    // the limit of 50000. Each must stop before the question about paying. exists() is asked first
    // because the pay panel may not have been made yet.
    for (const char16_t* refused : {u"", u"1.5", u"0", u"60000"}) {
        tab->amountField()->setText(refused);
        input().clickOn(*tab->personBtn);
        advance(1000);
        EXPECT_FALSE(game::module::PayPanel::exists() && game::module::PayPanel::existing()->isShow())
            << rt::String(refused).toUtf8();
    }
    tab->amountField()->setText(u"\uFF11\uFF12");
    input().clickOn(*tab->personBtn);
    advance(1000);
    auto pay = game::module::PayPanel::existing();
    ASSERT_TRUE(pay && pay->isShow());
    // The donation is sent only after this confirmation. The event carries the id of the clicked
    // cell, 2, and the full-width digits as the number 12.
    input().clickOn(*pay->okBtn);
    advance(1000);
    EXPECT_EQ(sent, (std::vector<std::string>{"skills", "donate 2 12"}));

    // The reply puts the donated skill in place and assigns the list again.
    auto& page = game::model::GuildModelLocator::getInstance()->guildSkillListVO;
    // Set before the list, because the list assignment redraws the tab. The remaining allowance is
    // then 50000 - 12 = 49988.
    page->current_donates = 12;
    // The list holds new objects, so the tab has to find its selected skill again by the id. The
    // level, the figures and the bar must come from the new object: 1000 of 4000 is frame 25.
    skills({{1, 1}, {2, 2, 1000, 4000}});
    ASSERT_TRUE(tab->selectGuildSkill());
    EXPECT_EQ(tab->selectGuildSkill()->guild_skill_id, 2u);
    EXPECT_EQ(tab->guildSkillLevelText->text(), u"Lv.2");
    EXPECT_EQ(tab->guildSkillExpText->text(), u"1000/4000");
    EXPECT_EQ(tab->expBar()->currentFrame(), 25);
    EXPECT_EQ(tab->guildMaxDonationsText->text(), u"/49988");
    EXPECT_EQ(glowAlpha(cell(tab, 1)), 1);

    // A list without the selected skill shows no details but keeps the choice.
    skills({{1, 1}});
    EXPECT_EQ(tab->guildSkillNameText->text(), u"");
    EXPECT_EQ(tab->selectGuildSkill()->guild_skill_id, 2u);
}

TEST_F(GuildSkillListTabTest, TheChairmansPanelChecksTheGuildsCoins) {
    member("CHAIRMAN", false);
    auto info = rt::make<game::vo::guild::GuildInfoVO>();
    // The guild has 800 coins, but only 50000 - 49500 = 500 may still be donated today. The panel
    // shows both figures, and its fill link must write the smaller one, 500.
    info->coins = 800;
    game::model::GuildModelLocator::getInstance()->guildVO->selectGuildInfo(info);
    auto& page = game::model::GuildModelLocator::getInstance()->guildSkillListVO;
    page->current_guild_donates = 49500;
    auto tab = shown();
    skills({{3, 1}});
    input().clickOn(*tab->guildBtn);
    advance(1000);
    auto panel = GuildDonatePanel::existing();
    ASSERT_TRUE(panel && panel->isShow());
    EXPECT_EQ(panel->titleText1->htmlText(), u"Skill <font color='#0b7200'>S3</font>");
    EXPECT_EQ(panel->numText->text(), u"800");
    EXPECT_EQ(panel->numText1->text(), u"500");
    input().clickOn(*panel->fullLink());
    EXPECT_EQ(panel->amountField()->text(), u"500");
    // With the counter back at 0 the daily limit no longer interferes, so 801 can be refused only
    // because of the guild's 800 coins. The panel is already open at this point, so its check has
    // to read the model at the click and not keep the 500 from the opening.
    page->current_guild_donates = 0;
    panel->amountField()->setText(u"801");
    input().clickOn(*panel->okBtn);
    EXPECT_TRUE(panel->isShow()) << "more than the guild's coins";
    panel->amountField()->setText(u"800");
    // Exactly the guild's coins are accepted. The donation goes out from this button and closes
    // the panel.
    input().clickOn(*panel->okBtn);
    advance(1000);
    EXPECT_FALSE(panel->isShow());
    EXPECT_EQ(sent, (std::vector<std::string>{"skills", "guild 3 800"}));

    // Opened without a selected skill: no skill line, nothing sent.
    game::model::GuildModelLocator::getInstance()->guildVO->selectGuildSkill(nullptr);
    // The same panel object is shown again, so the line about skill 3 has to be cleared and not
    // just left unwritten. The count below stays at 2, the request and the donation from before.
    GuildDonatePanel::showPanel();
    advance(1000);
    EXPECT_EQ(panel->titleText1->htmlText(), u"");
    input().clickOn(*panel->okBtn);
    advance(1000);
    EXPECT_EQ(sent.size(), 2u);
}

}  // namespace
