// The arena tab on the manual clock: the arena cool-down line (its token part, the count-down,
// the free and blocked styles, the clear and token buttons), the tick registered once, the
// ladder request when shown and the top-view toggle, and the lists filled on "arenaUpdate".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/arena/GetArenaDataEvent.h"
#include "game/model/ArenaModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/arena/ArenaTab.h"
#include "game/module/arena/RankRewardInfoPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/MyTimerManager.h"
#include "game/vo/arena/ArenaVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "rt/MouseEvent.h"
#include "rt/XML.h"
#include "support/Json.h"

namespace {

using game::common::Constants;
using game::module::arena::ArenaTab;

// Each test drives an ArenaTab through shared state instead of calling its display code. A
// cool-down record goes in through MainModelLocator and a ladder reply through ArenaModelLocator;
// the tab reacts, and the checks read its public fields. Requests leave by the MN_ARENA
// dispatcher, where the fixture notes each one in sent. The layouts, texts and listener must be in
// place before the tab is made. The two colours repeat style2 and style3 of the cdList in the test
// layout, so both places must change together.
constexpr std::uint32_t kFree = 0xffff99, kBlocked = 0xff6600;

class ArenaTabTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // The arena layout below names this symbol as the view of clearCDBtn, so it is defined
        // before the tab is built.
        defineSymbols(R"([{"name": "arena.Clear", "kind": "Sprite", "bounds": [0, 0, 16, 16]}])");
        Constants::UIC_ARENA() = rt::XML::parse(uR"(<Arena><arenaTab>
            <text name="nowRank"/><text name="hightRank"/><text name="fightTimes"/><text name="waitTimes"/>
            <button style="button1" name="searchBtn"/><button style="button1" name="backBtn"/>
            <button style="button1" name="clearToken"/><displayObject view="arena.Clear" name="clearCDBtn"/>
            <list property='{"x": 0}'/><seltLogList/><logList/><cdText property='{"x": 10, "y": 300}'/></arenaTab></Arena>)");
        Constants::UIC_GAME_UI() = rt::XML::parse(uR"(<GameUI><cdList><normal style1='{"color":"0x33ff33"}'
            style2='{"color":"0xffff99"}' style3='{"color":"0xff6600"}'/></cdList>
            <arankRewardInfoPanel><text name="leve1"/><text name="leve2"/><text name="leve3"/><text name="leve4"/>
            <text name="leve5"/><button style="button1" name="cancelBtn"/></arankRewardInfoPanel></GameUI>)");
        for (const auto& [id, text] : std::vector<std::pair<std::string, std::string>>{
                 {"200400", "CD "}, {"200401", "Ready"}, {"200214", "Top"}, {"200216", "Mine"}, {"200203", "Rewards"},
                 {"2900214", "Line 2"}, {"2900211", "Line 5"}})
            setText(id, text);
        // The listener is registered under this fixture and the key "sent"; the removal in
        // TearDown has to name the same event, owner and key. It only takes notes and does not
        // stop the event.
        game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_ARENA)
            ->addEventListener(game::events::arena::GetArenaDataEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
                sent.push_back(static_cast<game::events::arena::GetArenaDataEvent&>(e).is_top ? "top" : "own");
            });
        tab = rt::make<ArenaTab>();
        stage()->addChild(tab);
    }
    // The dispatcher is fetched by getInstance and is not owned by the fixture, while the lambda
    // captures this. The listener therefore goes first, then the tab, and the base fixture is
    // taken down last.
    void TearDown() override {
        game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_ARENA)
            ->removeEventListener(game::events::arena::GetArenaDataEvent::EVENT_ID, this, u"sent");
        tab = nullptr;
        WindowFixture::TearDown();
    }
    // Setting the arena record on the shared cool-down model is what makes the tab redraw. Keys
    // may be left out of the JSON, as the cases without tokens or bound_time do.
    static void arenaRecord(const std::string& json) {
        game::model::MainModelLocator::getInstance()->coolDown->arena(
            game::vo::main::CoolDownSimpleVO::getInstanceByObject(testsupport::json(json)));
    }
    // The line without its link markup.
    std::string line() const {
        // The text is compared without its anchor, so the expected lines hold just the token part,
        // the "CD " or "Ready" text and the time.
        return tab->cdText->text().replaceAll(u"<a href='event:#'>", u"").replaceAll(u"</a>", u"").toUtf8();
    }
    static void click(rt::EventDispatcher& target) { target.dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK)); }
    rt::Ref<ArenaTab> tab;
    std::vector<std::string> sent;
};

TEST_F(ArenaTabTest, TheCoolDownLineShowsTokensTimeStyleAndButtons) {
    struct Case {
        const char* name;
        std::string record;
        std::string line;
        std::uint32_t colour;
        bool clearCD, clearToken;
    };
    // One tab takes all the records in turn, so each case also shows that the one before left
    // nothing behind: "at the bound" has no token part although 2/5 came just before. 600 seconds
    // with a bound of 600 is already blocked, 30 is not. With no time left, 0 of 5 tokens blocks
    // only when the price is above zero.
    const std::vector<Case> cases = {
        {"no cool-down, no token total", R"({"left_time": 0, "tokens": 0, "token_total": 0, "token_price": 3})", "Ready",
         kFree, false, false},
        {"running below the bound", R"({"left_time": 30, "bound_time": 600, "tokens": 2, "token_total": 5})",
         " 2/5 CD 00:30", kFree, true, false},
        {"at the bound", R"({"left_time": 600, "bound_time": 600})", "CD 10:00", kBlocked, true, false},
        {"tokens spent, buyable", R"({"left_time": 0, "tokens": 0, "token_total": 5, "token_price": 2})", " 0/5 Ready",
         kBlocked, false, true},
        {"tokens spent, not buyable", R"({"left_time": 0, "tokens": 0, "token_total": 5, "token_price": 0})",
         " 0/5 Ready", kFree, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        arenaRecord(c.record);
        EXPECT_EQ(line(), c.line);
        EXPECT_EQ(tab->cdText->color(), c.colour);
        EXPECT_EQ(tab->clearCDBtn->visible(), c.clearCD);
        EXPECT_EQ(tab->clearToken->visible(), c.clearToken);
    }
}

TEST_F(ArenaTabTest, TheCountDownTicksOnceASecondAndStopsWithTheCoolDown) {
    auto timers = game::utils::MyTimerManager::getInstance();
    arenaRecord(R"({"left_time": 0})");
    EXPECT_FALSE(timers->hasEventListenerByKey(u"ArenaTab"));
    EXPECT_EQ(ArenaTab::LEFT_TIME(), 0);

    arenaRecord(R"({"left_time": 601, "bound_time": 600})");
    // The same record comes twice on purpose. Were a second tick listener added, the first second
    // would take 601 down to 599 and the check for 600 would fail.
    arenaRecord(R"({"left_time": 601, "bound_time": 600})");
    EXPECT_TRUE(timers->hasEventListenerByKey(u"ArenaTab"));
    EXPECT_EQ(tab->cdText->color(), kBlocked);
    advance(1000);
    EXPECT_EQ(ArenaTab::LEFT_TIME(), 600) << "one listener: one second a tick";
    EXPECT_EQ(tab->cdText->color(), kBlocked) << "at the bound";
    // The bound itself still counts as blocked: 600 keeps the blocked colour and 599 is the first
    // free second.
    advance(1000);
    EXPECT_EQ(ArenaTab::LEFT_TIME(), 599);
    EXPECT_EQ(tab->cdText->color(), kFree) << "below the bound";

    arenaRecord(R"({"left_time": 0})");
    EXPECT_FALSE(timers->hasEventListenerByKey(u"ArenaTab"));
    EXPECT_EQ(ArenaTab::LEFT_TIME(), 0);
    // A tab that goes with a running count-down leaves the timer.
    arenaRecord(R"({"left_time": 50})");
    // The parent holds a reference as well, so the tab has to leave it before the fixture's own
    // reference is dropped; otherwise the tab would live on and keep its timer.
    if (tab->parent()) tab->parent()->removeChild(tab);
    tab = nullptr;
    EXPECT_FALSE(timers->hasEventListenerByKey(u"ArenaTab"));
    // Two more seconds run with the tab gone, so that a tick still bound to it would show up here.
    advance(2000);
}

TEST_F(ArenaTabTest, ShownItAsksForTheLadderAndTheSearchButtonTogglesTheView) {
    tab->startup();
    EXPECT_EQ(sent, std::vector<std::string>{"own"});
    // The label names the view the next click leads to: after asking for the top ladder it reads
    // "Mine", after asking for the own one "Top".
    click(*tab->searchBtn);
    EXPECT_EQ(tab->searchBtn->label(), u"Mine");
    click(*tab->searchBtn);
    EXPECT_EQ(tab->searchBtn->label(), u"Top");
    EXPECT_EQ(sent, (std::vector<std::string>{"own", "top", "own"}));
    // This third click asks for the top ladder, the fourth request. The reset then has to bring
    // back both the label and _isMyTop, and the click after it must leave the count at four.
    click(*tab->searchBtn);
    tab->reset();
    EXPECT_EQ(tab->searchBtn->label(), u"Top");
    EXPECT_TRUE(ArenaTab::_isMyTop());
    click(*tab->searchBtn);
    EXPECT_EQ(sent.size(), 4u) << "hidden, the button hears no more";

    // The reply arrives after the reset, so the rank and the lists are filled even while the tab
    // is not started.
    game::vo::arena::ArenaVO::updataByInstance(game::model::ArenaModelLocator::getInstance()->arenaVO,
                                               testsupport::json(R"({"rank": 6, "ranks": [{"user_id": "u1"}]})"));
    EXPECT_EQ(tab->nowRank->text(), u"6");
    EXPECT_EQ(tab->_list->numChildren() > 0, true);
    EXPECT_DOUBLE_EQ(tab->_logList->alpha(), 0.8);
}

TEST_F(ArenaTabTest, TheBestRankLabelOpensTheRewardPanelWhichItsCancelButtonCloses) {
    using game::module::arena::RankRewardInfoPanel;
    tab->startup();
    click(*tab->hightRank);
    ASSERT_TRUE(RankRewardInfoPanel::exists());
    const auto panel = RankRewardInfoPanel::existing();
    EXPECT_TRUE(panel->stage());
    EXPECT_EQ(panel->leve2->text(), u"Line 2");
    EXPECT_EQ(panel->leve5->text(), u"Line 5");
    click(*panel->cancelBtn);
    // The panel is checked off the stage only after two seconds on the manual clock, which leaves
    // time for the close to run.
    advance(2000);
    EXPECT_FALSE(panel->stage());
    click(*tab->hightRank);
    // Comparing the pointers shows that the second click brings the closed panel back and does not
    // build another.
    EXPECT_EQ(RankRewardInfoPanel::existing().get(), panel.get()) << "one panel for the run";
    EXPECT_TRUE(panel->stage());
}

}  // namespace
