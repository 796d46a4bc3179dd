// The gambling hall on the manual clock with a seeded random source: the host's idle bursts,
// the stage and its reward and take button, the host's line and its links, the log lines'
// colours and player links, an empty and a missing log, the take confirmation, bad stages, and
// a hall dropped with its idle timer and play pending.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "com/norrik/utils/MyRandom.h"
#include "game/common/Constants.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/inn/InnGambleEvent.h"
#include "game/events/inn/InnGambleTakeEvent.h"
#include "game/model/InnModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/inn/ChangeGambleSprite.h"
#include "game/module/inn/GambleSprite.h"
#include "game/module/inn/RewardSprite.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/IHashMap.h"
#include "game/vo/discover/DiscoverHarborsVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/inn/InnGambleRewardVO.h"
#include "game/vo/inn/InnGambleVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/TextEvent.h"
#include "rt/XML.h"
#include "support/FeedbackLog.h"
#include "support/Json.h"
#include "support/SeenViews.h"

namespace {

using game::common::Constants;
using game::module::inn::GambleEventItem;
using game::module::inn::GambleSprite;

// The hall is run on a clock the tests move by hand and with a fixed random seed, so the host's
// idle plays come out the same in each run. A state is put into the inn model with gamble() and
// reaches the hall when setGambleVO() is called, so the two go in pairs. Requests are collected in
// sent; voyages and discovery are read from the recorded ui calls. SetUp makes the hall without
// showing it, and each test calls show() itself, which sends the first request.
class GambleHallTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        setText("810413", "Not discovered");
        setText("810451", "Take it?");
        setText("810433", "Throw");
        // The confirmation needs a style with its buttons' styles and places, as the take button
        // opens a real alert.
        setStyle("alert3", R"({"text": {"x": 20, "y": 40, "width": 300, "height": 100}, "okBtnStyle": "button1",
            "defaultBtnStyle": "button1", "btnSpacing": 10, "flagY": 180})");
        // The host has ten frames, so a play lasts a while and the pauses can be measured from it.
        // The throwing spot carries the text field its symbol is expected to contain.
        defineSymbols(R"([{"name": "test.Host", "kind": "MovieClip", "frames": 10, "bounds": [0, 0, 80, 120]},
                          {"name": "test.Throw", "kind": "MovieClip", "bounds": [0, 0, 60, 60],
                           "children": [{"name": "titletxt", "type": "TextField"}]}])");
        // The layout of the log rows is nested inside the hall's own element, so the rows and the
        // hall are set up together.
        Constants::UIC_INN() = rt::XML::parse(
            u"<Inn><gambleTab><gambleSprite><displayObject view='test.Host' name='npc'/>"
            u"<displayObject view='test.Throw' name='throwMc'/><button style='button1' name='takeBtn'/>"
            u"<button style='button1' name='girlBtn'/><text style='gameTextField' name='gambleText'/>"
            u"<text style='gameTextField' name='gambleReverseText'/><talkText property='{\"x\":10}'/>"
            u"<reward property='{\"x\":100}'/><eventList property='{\"x\":300}'/>"
            u"<gambleEventItem><text style='gameTextField' name='eventText'/></gambleEventItem>"
            u"</gambleSprite></gambleTab></Inn>");
        main = game::model::MainModelLocator::getInstance()->main;
        // The hall is the gambling harbour, number 6. The tests use that number again as the link
        // to the place where the player already is.
        stand(6);
        // Seeded before the hall is made, so no random number is drawn from an unknown state.
        com::norrik::utils::MyRandom::seed(7);
        auto& inn = *game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_INN);
        inn.addEventListener(game::events::inn::InnGambleEvent::EVENT_ID, this, u"g", [this](rt::Event&) { sent.push_back("gamble"); });
        inn.addEventListener(game::events::inn::InnGambleTakeEvent::EVENT_ID, this, u"t",
                             [this](rt::Event&) { sent.push_back("gamble_take"); });
        // Put on the stage but not shown, so a test can count the request that show sends.
        hall = rt::make<GambleSprite>();
        stage()->addChild(hall);
    }
    // The listeners capture this and have to go before the fixture does; the hall is released
    // while the stage still exists.
    void TearDown() override {
        auto& inn = *game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_INN);
        inn.removeEventListener(game::events::inn::InnGambleEvent::EVENT_ID, this, u"g");
        inn.removeEventListener(game::events::inn::InnGambleTakeEvent::EVENT_ID, this, u"t");
        hall = nullptr;
        WindowFixture::TearDown();
    }
    void stand(std::uint32_t id) {
        auto h = rt::make<game::vo::harbor::HarborSimpleVO>();
        h->harbor_id = id;
        main->harbor(h);
    }
    // Replaces the record in the model and nothing more. The hall takes it over at setGambleVO(),
    // except where a handler reads the model for itself, as the take confirmation does.
    static void gamble(const std::string& json) {
        game::model::InnModelLocator::getInstance()->innGambleVO = game::vo::inn::InnGambleVO::getInstance(testsupport::json(json));
    }
    void link(const char* text) {
        hall->talkText()->dispatchEvent(rt::make<rt::TextEvent>(rt::TextEvent::LINK, false, false, rt::String::fromUtf8(text)));
    }
    // Searches from the top of the layer down, so the newest alert is found first. The result is
    // null when there is none.
    rt::Ref<game::components::Alert> alert() const {
        for (int i = ui->topLayer->numChildren() - 1; i >= 0; --i)
            if (auto a = rt::as<game::components::Alert>(ui->topLayer->getChildAt(i))) return a;
        return nullptr;
    }
    rt::Ref<game::vo::main::MainVO> main;
    rt::Ref<GambleSprite> hall;
    std::vector<std::string> sent;
};

// A piece of JSON without outer braces, to be joined with other members. The quantities 0 to 3 are
// the steps of the ladder, each with a different amount of coins.
const char* kStages = R"("stages": [{"quantity": 0, "rewards": {"changes": [{"type": "COINS", "amount": 10}]}},
                                    {"quantity": 1, "rewards": {"changes": [{"type": "COINS", "amount": 100}]}},
                                    {"quantity": 2, "rewards": {"changes": [{"type": "COINS", "amount": 300}]}},
                                    {"quantity": 3, "rewards": {"changes": [{"type": "COINS", "amount": 800}]}}])";

// Records when each play starts over two minutes, then checks the pauses between them. The steps
// of a tenth of a second make each measured time up to one step late, which the limits allow for.
TEST_F(GambleHallTest, TheHostPlaysInBurstsOfOneOrTwo) {
    hall->show();
    EXPECT_EQ(sent, (std::vector<std::string>{"gamble"}));
    // The start of every play, in whole tenths of a second.
    std::vector<int> starts;
    std::uint32_t seen = 0;
    // 1200 steps of 100 ms are 120 seconds. Even with the longest pause, about 10.6 seconds from
    // start to start, that is enough for more than the eight plays asked for below.
    for (int t = 1; t <= 1200; ++t) {
        advance(100);
        // Watches the hall's counter of plays. Two plays are half a second apart at the closest,
        // so one step can't hide one.
        if (hall->plays() != seen) {
            seen = hall->plays();
            starts.push_back(t);
        }
    }
    ASSERT_GE(starts.size(), 8u);
    // Within a burst the next play starts half a second later; bursts are 5 to 10 s apart after
    // the last play ended; a burst has one or two plays.
    std::size_t burst = 1;
    // A burst is filed under one or two plays when the next one begins, so the last burst of the
    // run is not counted.
    bool sawTwo = false, sawOne = false;
    for (std::size_t i = 1; i < starts.size(); ++i) {
        const int gap = starts[i] - starts[i - 1];
        // Half a second is 5 steps; 6 leaves room for the rounding to whole steps.
        if (gap <= 6) {
            ++burst;
            EXPECT_LE(burst, 2u) << "at " << starts[i];
            continue;
        }
        // A play of 5 steps and a rest of 50 to 100 give a gap of 55 to 105, and one more step is
        // allowed above. Starts at 60 and 65 belong to one burst; the next start at 120 has a gap
        // of 55 and opens a new one.
        EXPECT_GE(gap, 5 + 50) << "at " << starts[i];
        EXPECT_LE(gap, 5 + 101) << "at " << starts[i];
        (burst == 2 ? sawTwo : sawOne) = true;
        burst = 1;
    }
    EXPECT_TRUE(sawOne && sawTwo) << "seeded: both kinds of burst";
    // A new show restarts the cycle: one idle timer, not two.
    const auto before = hall->plays();
    hall->show();
    hall->show();
    // Just short of the shortest rest of 5 seconds, so neither of the two shows may have started a
    // play yet.
    advance(4900);
    EXPECT_EQ(hall->plays(), before);
    // Together 10.1 seconds, past the longest rest of 10, so one burst must have begun. It has two
    // plays at most; a second timer could bring more.
    advance(5200);
    EXPECT_GE(hall->plays(), before + 1);
    EXPECT_LE(hall->plays(), before + 2);
}

// The current stage is looked up by quantity, and both the take button and the reward picture
// depend on finding it.
TEST_F(GambleHallTest, StageRewardAndTakeButton) {
    struct Case {
        const char* name;
        std::string state;
        int stage;  // -1: none
    };
    // A quantity of 5 falls back to the last step, 3. A quantity of 0 has a stage only when a
    // reverse is allowed. Stages that are missing, of the wrong type or without the number asked
    // for count as none.
    const Case cases[] = {
        {"quantity above the ladder: its last stage", R"({"quantity": 5, )" + std::string(kStages) + "}", 3},
        {"quantity 2", R"({"quantity": 2, )" + std::string(kStages) + "}", 2},
        {"quantity 0, no reverse", R"({"quantity": 0, "is_allow_change": false, )" + std::string(kStages) + "}", -1},
        {"quantity 0 with a reverse allowed", R"({"quantity": 0, "is_allow_change": true, )" + std::string(kStages) + "}", 0},
        {"no stages", R"({"quantity": 2})", -1},
        {"stages not a list", R"({"quantity": 2, "stages": "bad"})", -1},
        {"no stage of that number", R"({"quantity": 1, "stages": [{"quantity": 2, "rewards": {"coins": 3}}]})", -1},
    };
    hall->show();
    for (const Case& c : cases) {
        gamble(c.state);
        hall->setGambleVO();
        EXPECT_EQ(hall->takeBtn->visible(), c.stage >= 0) << c.name;
        // The same hall goes through all cases, so a case without a stage also proves that the
        // previous reward was taken away.
        EXPECT_EQ(hall->reward()->rewardIcon()->numChildren() > 0, c.stage >= 0) << c.name;
    }
    // The token counts: records the server has not sent are made empty.
    EXPECT_EQ(hall->gambleText->text().toUtf8(), "0");
    auto cd = rt::make<game::vo::main::CoolDownSimpleVO>();
    cd->tokens = 4;
    game::model::MainModelLocator::getInstance()->coolDown->gamble(cd);
    // Called directly and without an event: the handler reads the new token count from the model
    // and needs nothing from its argument.
    hall->flipHandler(nullptr);
    EXPECT_EQ(hall->gambleText->text().toUtf8(), "4");
}

// The request depends on the answer to the alert and on the state at that moment, not on the state
// when the button was clicked.
TEST_F(GambleHallTest, TakeAsksFirst) {
    hall->show();
    gamble(R"({"quantity": 2, )" + std::string(kStages) + "}");
    hall->setGambleVO();
    // Three answers: cancelled, closed without a choice, and agreed. The last one alone sends the
    // request.
    for (const auto& [detail, sends] : {std::pair{rt::Value(game::components::Alert::CANCEL()), false},
                                        {rt::null, false}, {rt::Value(game::components::Alert::OK()), true}}) {
        sent.clear();
        hall->takeBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        auto a = alert();
        ASSERT_TRUE(a);
        EXPECT_TRUE(sent.empty()) << "only asked";
        game::events::core::CloseEvent close(u"close", detail);
        // Hands the answer straight to the alert's handler, so no button has to be found and
        // clicked.
        a->closeHandler(close);
        EXPECT_EQ(sent, sends ? std::vector<std::string>{"gamble_take"} : std::vector<std::string>{});
        // Takes the answered alert away, so the next round finds its own.
        a->clear();
    }
    // No current stage by the time of the answer: nothing is sent.
    sent.clear();
    hall->takeBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    // The state changes while the question is still open: without stages there is nothing to take
    // any more.
    gamble(R"({"quantity": 2})");
    game::events::core::CloseEvent ok(u"close", rt::Value(game::components::Alert::OK()));
    alert()->closeHandler(ok);
    EXPECT_TRUE(sent.empty());
}

// Goes through the links in the host's line one after another. The recorded calls pile up, so each
// expected list contains the earlier steps too.
TEST_F(GambleHallTest, TheHostsLineAndItsLinks) {
    hall->show();
    testsupport::FeedbackLog feedback;
    gamble(R"({"talk": "Find <b>it</b><img src='x'/>", "target": {"harbor_id": 12, "category": "HARBOR"}})");
    hall->setGambleVO();
    EXPECT_EQ(hall->talkText()->currentText().toUtf8(), "<a href='event:12'>Find <b>it</b></a>");
    link("12");
    // Nothing is known about any harbour yet, so the hall stays silent instead of calling harbour
    // 12 undiscovered.
    EXPECT_TRUE(feedback.lines.empty()) << "without the discovered harbours nothing is known";
    auto discovered = rt::make<game::vo::discover::DiscoverHarborsVO>();
    // An empty list, unlike the missing record before, means that the harbours are known and 12 is
    // not among them.
    discovered->harbors = rt::make<rt::Array>();
    main->discoverHarborsVO(discovered);
    link("12");
    EXPECT_EQ(feedback.lines, (std::vector<std::string>{"feedback:Not discovered|"}));
    EXPECT_EQ(ui->count("showDiscover"), 0);
    // A discovered harbour sails; the current harbour opens discovery only.
    discovered->harbors = testsupport::json(R"([{"harbor_id": 12, "name": "Tunis"}])").as<rt::Array>();
    main->discoverHarborsVO(discovered);
    link("12");
    EXPECT_EQ(ui->calls("showNavigate").size(), 1u);
    // Harbour 6 is not in the discovered list, which holds 12, but it is where the player stands,
    // and that is enough to open discovery.
    link("6");
    EXPECT_EQ(ui->calls("showDiscover"), (std::vector<std::string>{"false"}));
    // A discovery item missing from the discovered harbours: no tip, discovery with its map.
    feedback.lines.clear();
    // The harbour id is present this time, but the category is not HARBOR, so the missing harbour
    // 30 brings no message.
    gamble(R"({"talk": "A relic", "target": {"harbor_id": 30, "category": "STUFF"}})");
    hall->setGambleVO();
    link("30");
    EXPECT_TRUE(feedback.lines.empty());
    // "true" asks for the map, as opposed to the "false" recorded for the current harbour.
    EXPECT_EQ(ui->calls("showDiscover"), (std::vector<std::string>{"false", "true"}));
    // Without a target the key is "#" and a click does nothing.
    gamble(R"({"talk": "Hello"})");
    hall->setGambleVO();
    EXPECT_EQ(hall->talkText()->currentText().toUtf8(), "<a href='event:#'>Hello</a>");
    // With no target there is nothing to look up, and both counts below must stay as they were.
    link("#");
    EXPECT_EQ(ui->calls("showDiscover").size(), 2u);
    EXPECT_EQ(ui->calls("showNavigate").size(), 1u);
    // Player links: exactly two parts, another player.
    {
        testsupport::ProfileWatch profiles;
        // In order: the player himself, no user, three parts, and a kind that merely contains the
        // right word.
        for (const char* l : {"showRole@u42|Me", "showRole@0|X", "showRole@3|a|b", "xshowRole@3|Bo"}) link(l);
        EXPECT_TRUE(profiles.asked().empty());
        link("showRole@3|Bo");
        EXPECT_EQ(profiles.asked(), std::vector<std::string>{"3"});
    }
    // The bar girl button sails for her harbour.
    hall->girlBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    ASSERT_EQ(ui->calls("showNavigate").size(), 2u);
    // The recorded call has to begin with harbour 3, where the bar girl is.
    EXPECT_EQ(ui->calls("showNavigate")[1].rfind("3|", 0), 0u) << ui->calls("showNavigate")[1];
    // The throwing spot opens the throw panel while shown, not while hidden.
    const auto& panel = hall->changeGambleSprite();
    EXPECT_FALSE(panel->visible());
    hall->throwMc->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_TRUE(panel->visible() && panel->stage());
    // Closed first, so that the panel being invisible after the next click says something about
    // that click.
    panel->hide();
    hall->hide();
    hall->throwMc->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_FALSE(panel->visible());
}

// The log lines come with colours meant for another background, and two of them are exchanged for
// darker ones. The match is exact to the letter case.
TEST_F(GambleHallTest, LogLines) {
    struct Case {
        const char* log;
        const char* shown;
    };
    // Each colour appears in both spellings: #00FF00 and #66ffff are exchanged, while #00ff00 and
    // #66FFFF pass through unchanged.
    const Case cases[] = {
        {"<font color='#00FF00'>Ann</font> won", "<font color='#0b7200'>Ann</font> won"},
        {"<font color='#00ff00'>Ann</font> won", "<font color='#00ff00'>Ann</font> won"},
        {"<font color='#66ffff'>Bo</font> lost", "<font color='#437897'>Bo</font> lost"},
        {"<font color='#66FFFF'>Bo</font> lost", "<font color='#66FFFF'>Bo</font> lost"},
    };
    hall->show();
    std::string logs;
    // Joins the lines into one JSON list, with a comma before every line but the first. The lines
    // contain single quotes, so they need no escaping.
    for (const Case& c : cases) logs += std::string(logs.empty() ? "" : ",") + "\"" + c.log + "\"";
    gamble(R"({"logs": [)" + logs + "]}");
    hall->setGambleVO();
    ASSERT_TRUE(hall->eventList() && hall->eventList()->parent());
    std::vector<rt::Ref<GambleEventItem>> rows;
    for (int i = 0; i < hall->eventList()->numChildren(); ++i)
        if (auto r = rt::as<GambleEventItem>(hall->eventList()->getChildAt(i))) rows.push_back(r);
    // The number is checked before the loop, which reads rows by the cases' index.
    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(rows[i]->eventText->currentText().toUtf8(), cases[i].shown) << i;
    // A player link in a line opens the profile; its own kind exactly.
    testsupport::ProfileWatch profiles;
    rows[0]->eventText->dispatchEvent(rt::make<rt::TextEvent>(rt::TextEvent::LINK, false, false, u"showRole@9|Cy"));
    // A plain harbour key has no meaning in a log line, so the list of profiles must hold nothing
    // but the 9.
    rows[0]->eventText->dispatchEvent(rt::make<rt::TextEvent>(rt::TextEvent::LINK, false, false, u"12"));
    EXPECT_EQ(profiles.asked(), std::vector<std::string>{"9"});

    // An empty log keeps an empty list; a missing one takes the list off the hall.
    gamble(R"({"logs": []})");
    hall->setGambleVO();
    ASSERT_TRUE(hall->eventList() && hall->eventList()->parent());
    EXPECT_EQ(hall->eventList()->data()->length(), 0);
    gamble(R"({"quantity": 0})");
    hall->setGambleVO();
    // The list itself is kept by the hall and can still be asked for its parent; it has just left
    // the display.
    EXPECT_FALSE(hall->eventList()->parent());
}

// The hall is released in the middle of its idle cycle. A timer or play that still pointed to it
// would run into the released object during the wait, so getting to the end is the result.
TEST_F(GambleHallTest, DroppedWithItsTimerAndPlayPending) {
    hall->show();
    // Longer than the longest first rest of 10 seconds, so the cycle has started by now.
    advance(10500);  // a play is under way or the next rest is pending
    hall->hide();
    stage()->removeChild(hall);
    hall = nullptr;
    // Long enough for several rests, so anything left pending would have come due.
    advance(30000);
    SUCCEED();
}

}  // namespace
