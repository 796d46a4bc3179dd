// The assistant's requests against the scripted game server: their action, channel and exact
// parameters, the model after a reply with their keys, without them and after a failure, the
// daily and weekly split of the calendar, the taken online chest, the confirmation of an
// exceeded acquire, and a calendar request served before the window ever opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/common/Constants.h"
#include "game/events/assistent/AssistentAcquireEvent.h"
#include "game/events/assistent/AssistentGetDataEvent.h"
#include "game/events/assistent/AssistentGetGameListEvent.h"
#include "game/events/assistent/AssistentGetGiftCardEvent.h"
#include "game/events/assistent/AssistentRedeemEvent.h"
#include "game/events/assistent/AssistentTakeInviteRewardsEvent.h"
#include "game/events/assistent/AssistentTakeOnLineRewardsEvent.h"
#include "game/model/AssistentModelLocator.h"
#include "game/module/assistent/Assistent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/assistent/AssistentOnlineRewardSimpleVO.h"
#include "game/vo/assistent/AssistentRedeemVO.h"
#include "game/vo/assistent/AssistentRoleActivityVO.h"
#include "game/vo/assistent/AssistentTaskVO.h"
#include "game/vo/assistent/AssistentVO.h"
#include "game/module/information/ServerPanelConfig.h"
#include "support/GameServerFixture.h"
#include "support/Json.h"
#include "support/UiFixture.h"

namespace {

using game::common::Constants;
using game::vo::assistent::AssistentVO;
using testsupport::GameReply;
using Event = rt::Ref<game::mvc::control::MvcEvent>;
namespace ev = game::events::assistent;

// The window as the commands reach it: the categories it is handed, in order.
class RecordingAssistent : public game::module::assistent::IAssistent {
public:
    std::vector<std::string> categories;
    // The prefix records which of the two entry points was used, so a test can tell initCategory
    // from category when the name is the same.
    void initCategory(const rt::String& c) override { categories.push_back("week:" + c.toUtf8()); }
    void category(const rt::String& c) override { categories.push_back("day:" + c.toUtf8()); }
    void setDebug(std::uint32_t) override {}
};

// Fixture for the assistant tests. It installs no controller of its own, so the requests are
// served by what wireClient() sets up. exchange() runs one request to its end, list() seeds the
// model through the locator's builders, and model() and keys() turn the result into short text for
// the tables.
class AssistentCommandsTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        vo = game::model::AssistentModelLocator::getInstance()->assistentVO;
    }
    // Scripts the reply, dispatches the event and waits until one more reply has been handled. The
    // channel must be the one the command listens on: the gift card uses MAIN, the others the
    // default.
    void exchange(const std::string& action, const GameReply& reply, const Event& event,
                  const char16_t* channel = Constants::MN_ASSISTENT) {
        replyTo(action, reply);
        // Counted just before the dispatch and not from the start of the test, so earlier traffic
        // or a clearCalls() does not upset the wait.
        const std::size_t handled = callsNamed("reply").size();
        game::mvc::control::MvcEventDispatcher::dispatchEvent(channel, event);
        ASSERT_TRUE(waitForCalls("reply", handled + 1)) << action;
        // Runs after the wait so that work following the reply is done before the caller looks at
        // the model.
        settle();
    }
    // Builds a map from JSON rows with the given member function of the model locator, so the
    // seeded maps hold the same kind of entries as that builder makes elsewhere.
    static rt::Ref<game::utils::HashMap> list(const char* rows, rt::Ref<game::utils::HashMap> (
                                                                    game::model::AssistentModelLocator::*build)(
                                                                    const rt::Value&) const) {
        return ((*game::model::AssistentModelLocator::getInstance()).*build)(testsupport::json(rows));
    }
    // The keys of a map in order ("" for none).
    static std::string keys(const rt::Ref<game::utils::HashMap>& map) {
        // A missing map reads "none" and an empty one "". The tables depend on the difference, as
        // in "none||none|none", where only the offers are an empty map.
        if (!map) return "none";
        std::string out;
        for (int i = 0; i < map->length(); ++i) {
            auto o = map->getValueByIndex(i).as<rt::Object>();
            // Takes the key from the entry's own hashMapKey property and not from the map.
            out += (i ? "," : "") + rt::toString(rt::getProperty(rt::Value(o), u"hashMapKey")).toUtf8();
        }
        return out;
    }
    // The model in one line: tasks|offers|points|calendar.
    std::string model() const {
        // Points are tested for null first, so that an activity of 0 reads "0" and is not taken
        // for missing points.
        const auto points = vo->roleActivityVO();
        return keys(vo->assistentTaskHashMap()) + "|" + keys(vo->assistentRedeemHashMap()) + "|" +
               (points ? std::to_string(points->today_activity) : "none") + "|" + keys(vo->assistentGameList());
    }
    // Brings model() back to "none|none|none|none", so whatever a table row then shows was put
    // there by its own reply. The online rewards are cleared too, although model() does not print
    // them.
    void clearModel() {
        vo->assistentTaskHashMap(nullptr);
        vo->assistentRedeemHashMap(nullptr);
        vo->roleActivityVO(nullptr);
        vo->assistentGameList(nullptr);
        vo->onlineRewards(nullptr);
    }

    // The shared model object, fetched once in SetUp; the tests both seed it and read it.
    rt::Ref<AssistentVO> vo;
};

// Each reply is empty, as only the request matters here.
TEST_F(AssistentCommandsTest, EachRequestSendsItsActionOnItsChannelWithItsParameters) {
    struct Case {
        const char* action;
        Event event;
        const char16_t* channel;
        const char* parameters;
    };
    // Parameters are exact text. The flag given to the game list event is not sent, as its "{}"
    // shows, and the trailing space of the card id goes out untouched.
    const std::vector<Case> table = {
        {"assistant/get_data", rt::make<ev::AssistentGetDataEvent>(), Constants::MN_ASSISTENT, "{}"},
        {"assistant/acquire", rt::make<ev::AssistentAcquireEvent>(50), Constants::MN_ASSISTENT,
         R"({"activity":50,"ignore_acquire_warn":false})"},
        {"assistant/games", rt::make<ev::AssistentGetGameListEvent>(true), Constants::MN_ASSISTENT, "{}"},
        {"assistant/redeem", rt::make<ev::AssistentRedeemEvent>(u"daily_3"), Constants::MN_ASSISTENT,
         R"({"category":"daily_3"})"},
        {"role/take_card", rt::make<ev::AssistentGetGiftCardEvent>(u"AB C "), Constants::MAIN, R"({"cardid":"AB C "})"},
        {"assistant/take_online_rewards", rt::make<ev::AssistentTakeOnLineRewardsEvent>(4), Constants::MN_ASSISTENT,
         R"({"chest_id":4})"},
        {"assistant/take_invite_rewards", rt::make<ev::AssistentTakeInviteRewardsEvent>(2), Constants::MN_ASSISTENT,
         R"({"level":2})"},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.action);
        // Passing the row's channel makes it part of the check: on a channel without a listener no
        // reply would come and the wait would fail.
        exchange(c.action, GameReply(), c.event, c.channel);
        EXPECT_EQ(server.requests().back().path, std::string("/") + c.action);
        EXPECT_EQ(sentParameters(), c.parameters);
    }
}

// Each row starts from an empty model and compares the whole of it, so it shows what a reply fills
// and also what it leaves alone.
TEST_F(AssistentCommandsTest, EachReplyFillsTheModelWithItsKeysOnlyAndAFailureChangesNothing) {
    const std::string missions = R"([{"task_id":1,"completes":0,"total":3},{"task_id":2,"completes":2,"total":3}])";
    const std::string offers = R"([{"task_id":2,"golds":5,"category":"c2"}])";
    const std::string points = R"({"today_activity":45,"rewards":[{"activity":20,"chest_id":4}]})";
    struct Case {
        const char* name;
        std::string action;
        GameReply reply;
        // A factory, so each row dispatches a newly made event.
        std::function<Event()> event;
        std::string model;  // tasks|offers|points|calendar, starting from an empty model
    };
    const auto data = [] { return Event(rt::make<ev::AssistentGetDataEvent>()); };
    const auto redeem = [] { return Event(rt::make<ev::AssistentRedeemEvent>(u"c2")); };
    const auto acquire = [] { return Event(rt::make<ev::AssistentAcquireEvent>(20)); };
    // For lists the rows separate three outcomes: a missing key leaves "none", null or [] gives an
    // empty map, and unusable data is refused and leaves "none" as well. An offer without task_id
    // is refused as a whole list, hence "none" and not "".
    const std::vector<Case> table = {
        {"data", "assistant/get_data", GameReply().raw("missions", missions).raw("redeem_list", offers), data,
         "1,2|2|none|none"},
        {"data without offers", "assistant/get_data", GameReply().raw("missions", missions), data, "1,2|none|none|none"},
        {"data with a null offer list", "assistant/get_data", GameReply().raw("redeem_list", "null"), data,
         "none||none|none"},
        {"data whose missions are no list", "assistant/get_data", GameReply().raw("missions", R"({"a":1})"), data,
         "none|none|none|none"},
        {"data failed", "assistant/get_data", GameReply().raw("missions", missions).error("ERROR", "TIP"), data,
         "none|none|none|none"},
        {"redeem", "assistant/redeem",
         GameReply().raw("missions", missions).raw("redeem_list", "[]").raw("role_activity", points), redeem,
         "1,2||45|none"},
        {"redeem with an offer without task_id (refused)", "assistant/redeem", GameReply().raw("redeem_list", R"([{"golds":3}])"),
         redeem, "none|none|none|none"},
        {"redeem failed", "assistant/redeem",
         GameReply().raw("missions", missions).raw("redeem_list", offers).error("ERROR", "TIP"), redeem,
         "none|none|none|none"},
        {"acquire", "assistant/acquire", GameReply().raw("role_activity", points), acquire, "none|none|45|none"},
        {"acquire of points without rewards", "assistant/acquire", GameReply().raw("role_activity", R"({"today_activity":0})"), acquire,
         "none|none|0|none"},
        {"acquire without points", "assistant/acquire", GameReply(), acquire, "none|none|none|none"},
        // The points of any reply reach the model through the common update, a failed one's too.
        {"acquire failed", "assistant/acquire", GameReply().raw("role_activity", points).error("ERROR", "TIP"), acquire,
         "none|none|45|none"},
        {"games without a list", "assistant/games", GameReply(),
         [] { return Event(rt::make<ev::AssistentGetGameListEvent>()); }, "none|none|none|none"},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        // Without this the values of one row would show up in the next, and the failure rows would
        // prove nothing.
        clearModel();
        exchange(c.action, c.reply, c.event());
        EXPECT_EQ(model(), c.model);
    }
}

// The reply brings offers but no missions, so the tasks already held must survive it.
TEST_F(AssistentCommandsTest, ARedeemReplyRedrawsTheKeptTasksThroughACopy) {
    vo->assistentTaskHashMap(list(R"([{"task_id":1,"completes":1,"total":3}])",
                                  &game::model::AssistentModelLocator::getAssistentTaskHashMap));
    // Holding the old map keeps it alive, so the comparison below cannot be fooled by a new map at
    // the same address.
    const auto before = vo->assistentTaskHashMap();
    exchange("assistant/redeem", GameReply().raw("redeem_list", R"([{"task_id":1,"golds":5}])"),
             rt::make<ev::AssistentRedeemEvent>(u"c1"));
    ASSERT_TRUE(vo->assistentTaskHashMap());
    EXPECT_NE(vo->assistentTaskHashMap(), before) << "a new object, so the list redraws";
    EXPECT_EQ(keys(vo->assistentTaskHashMap()), "1");
    // Only the map is new; the task inside is the same object, so the copy is shallow.
    EXPECT_EQ(vo->assistentTaskHashMap()->getValueByIndex(0).as<rt::Object>(), before->getValueByIndex(0).as<rt::Object>());
    EXPECT_EQ(keys(vo->assistentRedeemHashMap()), "1");
}

// One list of five games is sent each time, and the event's flag picks the part that is stored:
// false keeps chest, new and arena, true keeps A_ON_LINE and carrier. Each part stays in the
// reply's order and no game falls into both.
TEST_F(AssistentCommandsTest, TheCalendarSplitsIntoTheDailyWorldActivitiesAndTheWeeklyRest) {
    const std::string games = R"([{"name":"A_ON_LINE","category":"A_ON_LINE"},{"name":"chest","category":"GAME_CATEGORY_CHEST"},
        {"name":"new","category":"GAME_CATEGORY_NORMAL"},{"name":"carrier","category":"GAME_CATEGORY_CARRIER"},
        {"name":"arena","category":"GAME_CATEGORY_ARENA"}])";
    exchange("assistant/games", GameReply().raw("game_list", games), rt::make<ev::AssistentGetGameListEvent>(false));
    EXPECT_EQ(keys(vo->assistentGameList()), "chest,new,arena");
    exchange("assistant/games", GameReply().raw("game_list", games), rt::make<ev::AssistentGetGameListEvent>(true));
    EXPECT_EQ(keys(vo->assistentGameList()), "A_ON_LINE,carrier");
    // Asks for the other part than the one held. Had the failed reply been stored, the model would
    // read "chest,new,arena".
    exchange("assistant/games", GameReply().raw("game_list", games).error("ERROR", "TIP"),
             rt::make<ev::AssistentGetGameListEvent>(false));
    EXPECT_EQ(keys(vo->assistentGameList()), "A_ON_LINE,carrier") << "a failure keeps the list";
}

// The server's reply is empty, so the changed flags come from the chest id of the request and the
// rewards already held.
TEST_F(AssistentCommandsTest, TakingAnOnlineChestMarksItAndRedrawsTheCalendarOnTheOnlineEntry) {
    auto window = rt::make<RecordingAssistent>();
    // Puts the recorder where the commands look for the window, so their redraw calls land in its
    // list.
    ui->assistent = window;
    struct Case {
        const char* name;
        const char* rewards;  // null: none held
        // Whether a calendar is held before the request.
        bool calendar;
        std::uint32_t chest;
        const char* flags;  // each chest's allow/taken after the reply
        bool redrawn;
    };
    // Flags read as id, then allow and taken: "3:10,4:01" means chest 3 can still be taken and
    // chest 4 now is. A redraw needs both a calendar and at least one held reward, but not the
    // requested chest, as the second row shows.
    const std::vector<Case> table = {
        {"the chest held", R"([{"chest_id":3,"is_allow_take":true},{"chest_id":4,"is_allow_take":true}])", true, 4,
         "3:10,4:01", true},
        {"a chest not held", R"([{"chest_id":3,"is_allow_take":true}])", true, 9, "3:10", true},
        {"without a calendar", R"([{"chest_id":3,"is_allow_take":true}])", false, 3, "3:01", false},
        {"empty rewards", "[]", true, 3, "", false},
        {"no rewards", nullptr, true, 3, "none", false},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        window->categories.clear();
        vo->onlineRewards(c.rewards ? list(c.rewards, &game::model::AssistentModelLocator::getAssistentOnlineListHashMap)
                                    : nullptr);
        vo->assistentGameList(c.calendar ? list(R"([{"name":"A_ON_LINE"}])",
                                                &game::model::AssistentModelLocator::getAssistentGameListHashMap)
                                         : nullptr);
        // Kept to compare identities after the reply: a redraw puts a new map in the model,
        // otherwise the same one stays.
        const auto calendar = vo->assistentGameList();
        exchange("assistant/take_online_rewards", GameReply(), rt::make<ev::AssistentTakeOnLineRewardsEvent>(c.chest));
        // Missing rewards read "none" and an empty list "", as in keys().
        std::string flags = vo->onlineRewards() ? "" : "none";
        for (int i = 0; vo->onlineRewards() && i < vo->onlineRewards()->length(); ++i) {
            auto r = vo->onlineRewards()->getValueByIndex(i).as<game::vo::assistent::AssistentOnlineRewardSimpleVO>();
            flags += (i ? "," : "") + std::to_string(r->chest_id) + ":" + (r->is_allow_take ? "1" : "0") +
                     (r->is_taken ? "1" : "0");
        }
        EXPECT_EQ(flags, c.flags);
        EXPECT_EQ(window->categories, c.redrawn ? std::vector<std::string>{"week:A_ON_LINE"} : std::vector<std::string>{});
        EXPECT_EQ(vo->assistentGameList() != calendar, c.redrawn);
    }
    // The invitation reward: the invitation entry, with a calendar only.
    window->categories.clear();
    // Relies on the last table row, which left a calendar in place and no online rewards; so this
    // redraw does not depend on the rewards.
    exchange("assistant/take_invite_rewards", GameReply(), rt::make<ev::AssistentTakeInviteRewardsEvent>(0));
    EXPECT_EQ(window->categories, std::vector<std::string>{"week:A_INVITE"});
    vo->assistentGameList(nullptr);
    exchange("assistant/take_invite_rewards", GameReply(), rt::make<ev::AssistentTakeInviteRewardsEvent>(0));
    // The list was not cleared after the first request, so a single entry means the second one,
    // without a calendar, added nothing.
    EXPECT_EQ(window->categories, std::vector<std::string>{"week:A_INVITE"});
    // Takes the recorder out of the ui again before the test ends.
    ui->assistent = nullptr;
}

// Plays the question twice, first refused and then accepted, and follows the number of requests to
// see which answer sends again.
TEST_F(AssistentCommandsTest, AnExceededAcquireAsksAndOnlyOkSendsTheSameThresholdAgainWithTheWarningIgnored) {
    // This text is put after the server's own message, giving "Bag full. Take it anyway?" in the
    // alert.
    language["190546"] = " Take it anyway?";
    // Three replies are queued for one action and used in order: for the attempt that is
    // cancelled, for the second attempt, and for the repeat after OK.
    replyTo("assistant/acquire", GameReply().error("ERROR_ACQUIRE_EXCEED", "TIP", "Bag full."));
    replyTo("assistant/acquire", GameReply().error("ERROR_ACQUIRE_EXCEED", "TIP", "Bag full."));
    replyTo("assistant/acquire", GameReply().raw("role_activity", R"({"today_activity":60})"));
    const std::size_t before = server.requestCount();
    game::mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MN_ASSISTENT, rt::make<ev::AssistentAcquireEvent>(50));
    ASSERT_TRUE(waitForCalls("alert.show"));
    EXPECT_EQ(callsNamed("alert.show")[0], "alert.show:Bag full. Take it anyway?|OK,Cancel|true|alert3");
    EXPECT_TRUE(callsNamed("feedback").empty()) << "the confirmation is the only notice";
    pressAlertButton("Cancel");
    settle();
    // Lets time pass after Cancel, so that a repeat sent late would still be counted below.
    advance(300);
    EXPECT_EQ(server.requestCount(), before + 1);

    game::mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MN_ASSISTENT, rt::make<ev::AssistentAcquireEvent>(50));
    ASSERT_TRUE(waitForCalls("alert.show", 2));
    pressAlertButton("OK");
    // One request from the cancelled attempt, one from the second attempt and one sent again by
    // OK.
    ASSERT_TRUE(runUntil([&] { return server.requestCount() == before + 3; }));
    settle();
    EXPECT_EQ(sentParameters(), R"({"activity":50,"ignore_acquire_warn":true})");
    // The request count rises when the repeat reaches the server, which can be before its reply is
    // stored, so the model needs a wait of its own.
    ASSERT_TRUE(runUntil([&] { return vo->roleActivityVO() != nullptr; }));
    EXPECT_EQ(vo->roleActivityVO()->today_activity, 60u);
}

TEST_F(AssistentCommandsTest, ANoticesCalendarRequestBeforeTheWindowEverOpenedIsSentAndStored) {
    // The precondition of the whole test: it would show nothing if the window had already been
    // made.
    ASSERT_FALSE(game::module::assistent::Assistent::exists());
    exchange("assistant/games", GameReply().raw("game_list", R"([{"name":"kuafu","category":"GAME_CATEGORY_KUAFU"}])"),
             rt::make<ev::AssistentGetGameListEvent>());
    EXPECT_EQ(keys(vo->assistentGameList()), "kuafu");
    // Serving the request must not create the window as a side effect either.
    EXPECT_FALSE(game::module::assistent::Assistent::exists());
}

// Opens the real window and counts how often one event is sent: a second controller on the channel
// would send it twice.
TEST_F(AssistentCommandsTest, TheWindowMakesNoControllerOfItsOwn) {
    // Comes before the window is first asked for, so the configuration is in place when it is
    // built.
    testsupport::installServerPanelConfig(language);
    auto window = game::module::assistent::Assistent::instance();
    EXPECT_EQ(game::module::assistent::Assistent::instance(), window) << "one window";
    // Drops what making the window recorded, so that only the calls of the request below are
    // compared.
    clearCalls();
    exchange("assistant/get_data", GameReply(), rt::make<ev::AssistentGetDataEvent>());
    // Gives a second sending time to appear before the calls are compared.
    advance(100);
    settle();
    // The whole list is compared, so a second "overlay.show" for the same action would fail here
    // as surely as none.
    EXPECT_EQ(callsNamed("overlay.show"), std::vector<std::string>{"overlay.show:assistant/get_data"})
        << "the start-up's controller alone sends it";
}

TEST_F(AssistentCommandsTest, ARefusedGiftCardIsToldByTheCommonErrorHandlingAndChangesNothing) {
    vo->assistentTaskHashMap(nullptr);
    exchange("role/take_card", GameReply().error("ERROR_CARD_INVALID", "TIP", "No such card."),
             rt::make<ev::AssistentGetGiftCardEvent>(u"WRONG"), Constants::MAIN);
    EXPECT_EQ(sentParameters(), R"({"cardid":"WRONG"})");
    const auto feedback = callsNamed("feedback");
    // Looks for the server's message inside the lines, so the test does not depend on how the rest
    // of the notice is laid out.
    EXPECT_TRUE(std::any_of(feedback.begin(), feedback.end(),
                            [](const std::string& line) { return line.find("No such card.") != std::string::npos; }))
        << (feedback.empty() ? "no feedback" : feedback[0]);
    EXPECT_EQ(model(), "none|none|none|none");
}

}  // namespace
