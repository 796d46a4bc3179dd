// The arena ladder rows and fight-log lines on the manual clock: which links and backgrounds a
// row shows, the chest symbol and its look, the chest timer and the protection counting down on
// the shared timer, the fight link's cool-down check, and the log line's parts and links; a row
// taken away or destroyed leaves the shared timer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BuyPanelFixture.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/components/TextLink.h"
#include "game/display/GameTextField.h"
#include "game/events/arena/FightArenaEvent.h"
#include "game/events/arena/GetArenaRewardEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/arena/ArenaItem.h"
#include "game/module/arena/ArenaTab.h"
#include "game/module/arena/LogListItem.h"
#include "game/events/role/GetCDInfoEvent.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/GameFormat.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/arena/ArenaLogoVO.h"
#include "game/vo/arena/ArenaRankVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "rt/Array.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/GlowFilter.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/SeenViews.h"

namespace {

using game::common::Constants;
using game::module::arena::ArenaItem;
using game::module::arena::LogListItem;
using game::vo::arena::ArenaLogoVO;
using game::vo::arena::ArenaRankVO;

// Three horizontal box-drawing strokes (U+2500) with colons between them, the text a row shows
// when there is no time to count down.
const std::u16string kNoTime = u"\u2500:\u2500:\u2500";

// Rows and log lines are made directly, without the arena tab or its lists, and are fed JSON
// entries as the server would send them. Time passes only through advance(), which drives the
// shared timer. Fight and reward requests are collected in sent, and opened profiles in profiles.
class ArenaRowsTest : public BuyPanelFixture {
protected:
    void SetUp() override {
        BuyPanelFixture::SetUp();
        // The brace list covers the four chest symbols in one entry. A reward kind outside it,
        // like the PEARLS of the first test, has no symbol to show.
        defineSymbols(R"([{"name": "arena.{Coins,Gold,Reputation,Military}Chest", "kind": "Sprite", "bounds": [0, 0, 30, 30]},
                          {"name": "arena.Fight", "kind": "Sprite", "bounds": [0, 0, 20, 20]},
                          {"name": "arena.RowBg", "kind": "Sprite", "bounds": [0, 0, 500, 30]}])");
        // The log line's fields size themselves to their text, which the check of the rival's
        // place after the outcome relies on. There is no line element here; the wrapping test
        // brings its own layout with one.
        Constants::UIC_ARENA() = rt::XML::parse(uR"(<Arena><arenaItem>
            <displayObject view="arena.RowBg" name="bg1"/><displayObject view="arena.RowBg" name="bg2"/>
            <displayObject view="arena.RowBg" name="bg3"/>
            <text name="rankNumText"/><text name="levelText"/><text name="waitText"/>
            <userName property='{"x": 60}'/><getChestText property='{"x": 400}'/><toFightText property='{"x": 440}'/>
            <chest property='{"x": 300}'/><fight view="arena.Fight" property='{"x": 420}'/></arenaItem>
            <logListItem><text name="challengerText" property='{"autoSize": "left"}'/><text name="extentText" property='{"autoSize": "left"}'/>
            <text name="rivalText" property='{"autoSize": "left"}'/><text name="winsText" property='{"autoSize": "left"}'/></logListItem></Arena>)");
        // The "<u>{0}</u>" text is what wraps both names of a log line, so the expected names
        // below carry the same tags.
        for (const auto& [id, text] : std::vector<std::pair<std::string, std::string>>{
                 {"200211", "Fight"}, {"200212", "Collect"}, {"200215", "({0} wins)"}, {"200218", "You"},
                 {"200219", "drew"}, {"200222", "beat"}, {"200223", "lost to"}, {"200232", "<u>{0}</u>"},
                 {"040145", "Force: "}, {"110606", "Not now"}, {"201012", "Arena fight"}})
            setText(id, text);
        // The player's own id. Entries with user_id "me" are own rows, and log lines use it to
        // recognise the player.
        game::common::Common::uid() = u"me";
        game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_ARENA)
            ->addEventListener(game::events::arena::FightArenaEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
                // The cast is unchecked, which holds because this listener is registered for the
                // fight event alone. A fight is noted as rank and then id, for example "fight 4
                // u1", with " cd" added when auto_cd is set.
                auto& f = static_cast<game::events::arena::FightArenaEvent&>(e);
                sent.push_back("fight " + f.rival_rank.toUtf8() + " " + f.rival_id.toUtf8() + (f.auto_cd ? " cd" : ""));
            });
        game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_ARENA)
            ->addEventListener(game::events::arena::GetArenaRewardEvent::EVENT_ID, this, u"sent",
                               [this](rt::Event&) { sent.push_back("reward"); });
    }
    // Both lambdas hold this fixture's address, so they have to leave the channel before it goes.
    // Owner and key must be the same as at registration.
    void TearDown() override {
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_ARENA);
        channel->removeEventListener(game::events::arena::FightArenaEvent::EVENT_ID, this, u"sent");
        channel->removeEventListener(game::events::arena::GetArenaRewardEvent::EVENT_ID, this, u"sent");
        BuyPanelFixture::TearDown();
    }
    // Goes straight to the target, without pointer position or hit test, so a click also reaches a
    // link that is hidden or covered.
    static void click(rt::EventDispatcher& target) { target.dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK)); }
    // The index is set before the data because setData() depends on it: the background follows it,
    // and so does the row's key on the shared timer. The stage keeps a reference of its own, so
    // dropping the returned one does not destroy the row.
    rt::Ref<ArenaItem> row(const std::string& json, int index = 0) {
        auto r = rt::make<ArenaItem>();
        r->index = index;
        r->setData(rt::Value(ArenaRankVO::getInstanceByObject(testsupport::json(json))));
        stage()->addChild(r);
        return r;
    }
    // Grey means exactly one filter, a colour matrix, on the chest's container. The glow sits on
    // the symbol inside it, so the two looks can be checked apart.
    static bool grey(const rt::Ref<ArenaItem>& r) {
        const auto f = r->_chest->filters();
        return f->length() == 1 && f->get(0).as<rt::ColorMatrixFilter>();
    }
    // Reads the tip registered for this object, with no need to hover over it.
    static std::string tip(const rt::Ref<rt::DisplayObject>& d) {
        return game::utils::ToolTipUtil::getInstance(d)->toolTip().toUtf8();
    }
    static std::string art(const rt::Ref<ArenaItem>& r) {
        if (r->_chest->numChildren() == 0) return "none";
        return rt::toString(rt::Value(r->_chest->getChildAt(0))).toUtf8();
    }
    std::vector<std::string> sent;
    testsupport::ProfileWatch profiles;
};

// The table pins down who gets which link: the own row offers the chest and never the fight, even
// when the entry allows one, and a rival's row offers the fight only when allowed. Even indexes
// show bg2 and odd ones bg1; the own row shows bg3 as well.
TEST_F(ArenaRowsTest, ARowShowsItsLinksBackgroundAndChestByItsEntry) {
    struct Case {
        const char* name;
        std::string entry;
        int index;
        bool fightLink, chestLink, own, bg1, bg2;
        bool hasArt;
    };
    const std::vector<Case> cases = {
        {"own row allowed to fight", R"({"user_id": "me", "is_allow_fight": true, "chest_reward": "COINS"})", 0, false,
         true, true, false, true, true},
        {"rival to challenge", R"({"user_id": "u1", "is_allow_fight": true, "chest_reward": "GOLD"})", 1, true, false,
         false, true, false, true},
        {"rival not to challenge", R"({"user_id": "u2", "chest_reward": ""})", 2, false, false, false, false, true,
         true},
        {"unknown chest kind", R"({"user_id": "u3", "chest_reward": "PEARLS"})", 3, false, false, false, true, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = row(c.entry, c.index);
        EXPECT_EQ(r->toFightText->visible(), c.fightLink);
        EXPECT_EQ(r->fight->visible(), c.fightLink);
        EXPECT_EQ(r->getChestText->visible(), c.chestLink);
        EXPECT_EQ(r->bg3->visible(), c.own);
        EXPECT_EQ(r->bg1->visible(), c.bg1);
        EXPECT_EQ(r->bg2->visible(), c.bg2);
        // A chest without a symbol has to be hidden too, not merely left empty.
        EXPECT_EQ(r->_chest->numChildren() == 1, c.hasArt);
        EXPECT_EQ(r->_chest->visible(), c.hasArt);
    }
}

// The nickname carries markup on purpose. If it reached htmlText unescaped, a player could format
// the ladder through a name.
TEST_F(ArenaRowsTest, TheNameIsEscapedAndTheForceWrittenInMyriads) {
    const auto r = row(R"({"user_id": "u1", "nickname": "<b>Bo</b>", "force": 123456789, "rank": "7"})");
    EXPECT_EQ(r->userName->htmlText().indexOf(u"<b>"), -1) << r->userName->htmlText().toUtf8();
    EXPECT_EQ(r->rankNumText->text(), u"7");
    // The field holds the shortened number, and the exact force is only in its tip.
    EXPECT_EQ(r->levelText->text(), game::utils::GameFormat::getMyriadNumber(123456789));
    EXPECT_EQ(tip(r->levelText), "Force: 123456789");
    click(*r->userName);
    EXPECT_EQ(profiles.asked(), std::vector<std::string>{"u1"});
}

// The chest belongs to a rival and has an item (id 5001) with two seconds left, so it takes two
// ticks to run out. At that point the time, the look and the tip must all change together.
TEST_F(ArenaRowsTest, TheChestTimerCountsDownToTheDashesAndStays) {
    const auto r = row(R"({"user_id": "u1", "chest_id": 5001, "chest_intro": "Coins", "chest_time_remaining": 2})");
    EXPECT_EQ(r->waitText->text(), game::utils::GameFormat::getTimeStringBySecond(2));
    EXPECT_FALSE(grey(r));
    EXPECT_EQ(tip(r->_chest), "Coins");
    ASSERT_EQ(r->_chest->numChildren(), 1);
    EXPECT_TRUE(r->_chest->getChildAt(0)->filters()->get(0).as<rt::GlowFilter>()) << "a chest item glows";
    advance(1000);
    EXPECT_EQ(r->waitText->text(), game::utils::GameFormat::getTimeStringBySecond(1));
    advance(1000);
    EXPECT_EQ(r->waitText->text(), kNoTime);
    EXPECT_TRUE(grey(r)) << "a rival's chest out of time";
    EXPECT_EQ(tip(r->_chest), "Not now");
    // Three more ticks after the end: the count must stop at the dashes and not run below zero.
    advance(3000);
    EXPECT_EQ(r->waitText->text(), kNoTime);
}

// Without a chest item (id 0) it makes no difference whose row it is: both are grey with the "Not
// now" tip.
TEST_F(ArenaRowsTest, AChestWithoutItemIsGreyOnceOutOfTimeAndAnOwnChestCanBeCollected) {
    for (const char* who : {"me", "u1"}) {
        SCOPED_TRACE(who);
        const auto r = row(std::string(R"({"user_id": ")") + who + R"(", "chest_id": 0, "chest_reward": "GOLD"})");
        EXPECT_TRUE(grey(r));
        EXPECT_EQ(tip(r->_chest), "Not now");
        EXPECT_EQ(r->_chest->getChildAt(0)->filters()->length(), 0) << "no glow without a chest item";
    }
    // No time is left on this chest either, but it has an item and is the player's own. It stays
    // coloured, where the rival's chest in the test before turned grey at zero.
    const auto own = row(R"({"user_id": "me", "chest_id": 5001, "chest_intro": "Ready"})");
    EXPECT_FALSE(grey(own));
    EXPECT_EQ(tip(own->_chest), "Ready");
    click(*own->getChestText);
    EXPECT_EQ(sent, std::vector<std::string>{"reward"}) << "sent without a check";
}

// Both times run down together. While protection lasts the row shows dashes although the chest has
// time left; after three ticks it shows 10 - 3 = 7 seconds, not 10.
TEST_F(ArenaRowsTest, AProtectedRivalChestStaysGreyUntilItsProtectionEnds) {
    const auto r = row(R"({"user_id": "u1", "chest_id": 5001, "chest_intro": "Gold", "chest_time_remaining": 10,
                           "chest_protect_time_remaining": 3})");
    // The state is checked before each tick, so with 3, 2 and 1 seconds of protection left.
    for (int tick = 0; tick < 3; ++tick) {
        SCOPED_TRACE(tick);
        EXPECT_TRUE(grey(r));
        EXPECT_EQ(r->waitText->text(), kNoTime);
        advance(1000);
    }
    EXPECT_FALSE(grey(r));
    EXPECT_EQ(r->waitText->text(), game::utils::GameFormat::getTimeStringBySecond(7));
}

TEST_F(ArenaRowsTest, TheFightLinkChecksTheArenaCoolDownFirst) {
    const auto r = row(R"({"user_id": "u1", "rank": "4", "is_allow_fight": true})");
    auto& cd = game::model::MainModelLocator::getInstance()->coolDown;
    // No cool-down record at all, as before the first answer about it. The click has to get past
    // this and leave a record behind, which the assertion below looks for.
    cd->arena(nullptr);
    game::module::arena::ArenaTab::LEFT_TIME() = 0;
    click(*r->toFightText);
    EXPECT_EQ(sent, std::vector<std::string>{"fight 4 u1"}) << "no record: an empty one, nothing blocks";
    ASSERT_TRUE(cd->arena());

    // Blocking: the clear-cool-down dialog instead of the request.
    sent.clear();
    // 700 left against a bound of 600 is the blocking case. The tab's static LEFT_TIME is set to
    // the same value so that the record and the running count agree.
    cd->arena(game::vo::main::CoolDownSimpleVO::getInstanceByObject(
        testsupport::json(R"({"left_time": 700, "bound_time": 600, "queues": [{"ordinal": 2}]})")));
    game::module::arena::ArenaTab::LEFT_TIME() = 700;
    click(*r->toFightText);
    EXPECT_TRUE(sent.empty());
    const auto dialog = game::module::gameUI::BuyCDPanel::existing();
    ASSERT_TRUE(dialog && dialog->value);
    EXPECT_EQ(dialog->value->cd_name.toUtf8(), "arena");
    // The dialog must clear the queue named in the record, so the ordinal 2 has to travel from
    // queues into its value.
    EXPECT_EQ(dialog->value->ordinal, 2u);
}

// Each row listens under "getChest" plus its index, here getChest4. A listener left behind would
// go on being called for a row no longer in use, so both ways of losing a row are tried.
TEST_F(ArenaRowsTest, ARowLeavesTheSharedTimerWhenTakenAwayOrDestroyed) {
    auto timers = game::utils::MyTimerManager::getInstance();
    auto r = row(R"({"user_id": "u1", "chest_time_remaining": 5})", 4);
    EXPECT_TRUE(timers->hasEventListenerByKey(u"getChest4"));
    r->reset();
    EXPECT_FALSE(timers->hasEventListenerByKey(u"getChest4")) << "taken away by its list";

    r = row(R"({"user_id": "u1", "chest_time_remaining": 5})", 4);
    // The stage and r hold the row; once both let go it is destroyed, this time without reset()
    // being called.
    stage()->removeChild(r);
    r = nullptr;
    EXPECT_FALSE(timers->hasEventListenerByKey(u"getChest4")) << "destroyed";
    advance(2000);  // a tick after the row is gone is harmless
}

// The outcome is told from the challenger's side: extent 4 reads "beat" when the challenger won
// and "lost to" when the rival did. Extent 0 is a draw, and 3 has no text here.
TEST_F(ArenaRowsTest, ALogLineNamesBothSidesTheOutcomeAndTheWins) {
    struct Case {
        const char* name;
        std::string entry;
        int index;
        std::string challenger, extent, rival, wins;
        bool winsVisible;
    };
    const std::vector<Case> cases = {
        {"own attack won", R"({"challenger_id": "me", "challenger_nickname": "Me", "rival_id": "u2",
          "rival_nickname": "<i>Ann</i>", "winner_id": "me", "extent": "4", "winner_wins": 3})", 0, "You", "beat",
         "&lt;i&gt;Ann&lt;/i&gt;", "(3 wins)", true},
        {"rival's attack lost", R"({"challenger_id": "u2", "challenger_nickname": "Ann", "rival_id": "me",
          "rival_nickname": "Me", "winner_id": "me", "extent": "4", "winner_wins": 2})", 0, "Ann", "lost to", "Me", "",
         true},
        {"a band without text", R"({"challenger_id": "u2", "challenger_nickname": "Ann", "extent": "3"})", 1, "Ann",
         "", "", "", true},
        {"a later line without wins", R"({"challenger_id": "u2", "challenger_nickname": "Ann", "extent": "0"})", 3,
         "Ann", "drew", "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto line = rt::make<LogListItem>();
        line->index = c.index;
        // The line at index 3 starts with its wins field hidden, so the check below shows that
        // setData() makes it visible again, even with no text in it.
        line->winsText->setVisible(c.index >= 2 ? false : true);
        line->setData(rt::Value(ArenaLogoVO::getInstanceByObject(testsupport::json(c.entry))));
        // A missing rival still leaves the empty pair of tags.
        EXPECT_EQ(line->challengerText->htmlText().toUtf8(), "<u>" + c.challenger + "</u>");
        EXPECT_EQ(line->extentText->text().toUtf8(), c.extent);
        EXPECT_EQ(line->rivalText->htmlText().toUtf8(), "<u>" + c.rival + "</u>");
        EXPECT_EQ(line->winsText->text().toUtf8(), c.wins);
        EXPECT_EQ(line->winsText->visible(), c.winsVisible);
        EXPECT_GT(line->rivalText->x(), line->extentText->x());
    }
}

// In a line's room of 160 (parts 5 apart from x 5), a part that does not fit what is left of its
// line starts the next line, 20 below, so two names of 12 letters show whole; only a part wider
// than a whole line is cut, its tip holding it whole.
TEST_F(ArenaRowsTest, ALogLineWrapsAPartThatDoesNotFitItsLineAndCutsOnlyOneWiderThanALine) {
    // Replaces the fixture's layout for this test; SetUp puts the plain one back for the next. The
    // line element supplies the width of 160 and the step of 20.
    Constants::UIC_ARENA() = rt::XML::parse(uR"(<Arena><logListItem><line width="160" height="20"/>
        <text name="challengerText" property='{"x": 5, "y": 2, "autoSize": "left"}'/><text name="extentText" property='{"y": 2, "autoSize": "left"}'/>
        <text name="rivalText" property='{"y": 2, "autoSize": "left"}'/><text name="winsText" property='{"y": 2, "autoSize": "left"}'/>
        </logListItem></Arena>)");
    using Field = rt::Ref<game::display::GameTextField> LogListItem::*;
    // Pointers to members let one loop walk the four parts in reading order, and let a case name
    // the part it expects to be cut.
    const Field parts[] = {&LogListItem::challengerText, &LogListItem::extentText, &LogListItem::rivalText,
                           &LogListItem::winsText};
    struct Case {
        const char* name;
        std::string challenger, rival;
        std::vector<double> y;  // of the four parts
        Field cut;              // the part cut with "..." (null: none)
    };
    const std::string wide(30, 'W');
    // In the last case the 30 letters fill the second line alone, so the wins drop to a third: 2,
    // then 2 + 20 = 22, then 42.
    const std::vector<Case> cases = {
        {"short names keep one line", "Ann", "Bo", {2, 2, 2, 2}, nullptr},
        {"two names of 12 letters", "Abcdefghijkl", "Mnopqrstuvwx", {2, 2, 22, 22}, nullptr},
        {"a name wider than a line takes a line of its own", "Ann", wide, {2, 2, 22, 42}, &LogListItem::rivalText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto line = rt::make<LogListItem>();
        line->index = 2;
        line->setData(rt::Value(ArenaLogoVO::getInstanceByObject(testsupport::json(
            R"({"challenger_id": "u2", "challenger_nickname": ")" + c.challenger + R"(", "rival_id": "u3", "rival_nickname": ")" +
            c.rival + R"(", "winner_id": "u2", "extent": "4", "winner_wins": 3})"))));
        double right = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const auto& f = (*line).*parts[k];
            SCOPED_TRACE(f->name().toUtf8());
            EXPECT_EQ(f->y(), c.y[k]);
            // A change of y marks a new line. Only then is the left edge expected; otherwise the
            // part must stand at least 5 to the right of the one before.
            if (k == 0 || c.y[k] != c.y[k - 1]) {
                EXPECT_EQ(f->x(), 5) << "a line's first part at its left";
            } else {
                EXPECT_GE(f->x(), right + 5) << "after the part before it";
            }
            EXPECT_LE(f->x() + f->width(), 160) << "within the line's room";
            right = f->x() + f->width();
            // The qualified call asks rt::TextField itself for the characters on show, past
            // anything GameTextField may answer instead.
            const std::string shown = f->rt::TextField::text().toUtf8();
            // The length test comes first because size() - 3 would wrap around on a shorter text.
            // The comparison works both ways: the named part must end in dots, and no other part
            // may.
            EXPECT_EQ(shown.size() >= 3 && shown.compare(shown.size() - 3, 3, "...") == 0, parts[k] == c.cut) << shown;
        }
        if (c.cut) {
            EXPECT_EQ(((*line).*c.cut)->toolTip().toUtf8(), wide);
        }
    }
}

// The two names are not treated alike: the challenger's link is silent for the player, while the
// rival's link opens the profile whoever it is. The list of asked profiles grows through the test
// and is not cleared between the lines.
TEST_F(ArenaRowsTest, ALogLineOpensTheProfileOfAnotherPlayerOnly) {
    auto line = rt::make<LogListItem>();
    line->setData(rt::Value(ArenaLogoVO::getInstanceByObject(
        testsupport::json(R"({"challenger_id": "me", "rival_id": "u2"})"))));
    click(*line->challengerText);
    EXPECT_TRUE(profiles.asked().empty()) << "the player's own attack opens nothing";
    click(*line->rivalText);
    EXPECT_EQ(profiles.asked(), std::vector<std::string>{"u2"});
    line->setData(rt::Value(ArenaLogoVO::getInstanceByObject(
        testsupport::json(R"({"challenger_id": "u3", "rival_id": "me"})"))));
    click(*line->challengerText);
    click(*line->rivalText);
    EXPECT_EQ(profiles.asked(), (std::vector<std::string>{"u2", "u3", "me"})) << "the defender also when it is the player";
}

}  // namespace
