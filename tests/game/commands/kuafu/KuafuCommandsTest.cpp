// The cross-server contest's requests against the scripted game server: what each of the twelve
// sends (and on which controller), the sign-up state and its two modes, the bracket and result
// replies, the champion points, the two histories and their isxin, the result texts, and the
// report replay by the "_kuafu" id.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "game/GameWiring.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/controls/KuafuShopController.h"
#include "game/events/kuafu/KuafuBillboardEvent.h"
#include "game/events/kuafu/KuafuExchangeEvent.h"
#include "game/events/kuafu/KuafuGetHistoryEvent.h"
#include "game/events/kuafu/KuafuGetReportEvent.h"
#include "game/events/kuafu/KuafuGetShopEvent.h"
#include "game/events/kuafu/KuafuGloryHistoryEvent.h"
#include "game/events/kuafu/KuafuResignEvent.h"
#include "game/events/kuafu/KuafuResultEvent.h"
#include "game/events/kuafu/KuafuSignUpInfoEvent.h"
#include "game/events/kuafu/KuafuSignUpSendEvent.h"
#include "game/events/kuafu/KuafuVoteEvent.h"
#include "game/events/kuafu/KuafuVoteHistoryEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/Module.h"
#include "game/module/gameUI/worldActivity/interservice/KuaFuSignUpPanel.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuBillboardPanel.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuViewMatchPanel.h"
#include "game/module/kuafushop/IKuafuShop.h"
#include "game/module/shipyard/ShipDetail.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/battle/BattleReportVO.h"
#include "game/vo/kuafu/KuaFuGetSignupVo.h"
#include "game/vo/kuafu/KuafuRankVo.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "rt/Point.h"
#include "rt/Sprite.h"
#include "rt/XML.h"
#include "../../module/WindowSkins.h"
#include "assets/SymbolRegistry.h"
#include "support/GameServerFixture.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SymbolFixture.h"
#include "support/UiFixture.h"
#include "support/SeenViews.h"

namespace {

using namespace game::events::kuafu;
using game::common::Constants;
using game::vo::kuafu::KuaFuGetSignupVo;
using testsupport::GameReply;
namespace interservice = game::module::gameUI::worldActivity::interservice;

// The champion window as the UI manager holds it: the points it was handed.
class RecordingShop : public game::module::Module, public virtual game::module::kuafushop::IKuafuShop {
    // Declares the runtime class with Module as its parent; the shop interface is added where the
    // class is defined below.
    RT_CLASS(RecordingShop, game::module::Module)
public:
    // Values are kept in the order they arrive, so a test can check how often the window was told
    // as well as what it was told.
    std::vector<std::int32_t> points;
    void setChampionPoint(std::int32_t value) override { points.push_back(value); }
    // The remaining members exist to complete the interface and hold no state.
    void panelName(const rt::String&) override {}
    rt::String panelName() const override { return {}; }
    rt::Ref<rt::Point> closeBtnPoint() const override { return nullptr; }
    rt::Ref<rt::Point> getTabBtnPointByName(const rt::String&) const override { return nullptr; }
    rt::String getIndexZeroTabName() const override { return {}; }
};
// The C++ base alone doesn't put the interface into the runtime's description of the class, so it
// is named here as well.
RT_DEFINE_CLASS(RecordingShop, "test.kuafu.RecordingShop") { c.implements<game::module::kuafushop::IKuafuShop>(); }

// Gathers what the replies need to open real panels, and a helper that carries one event through
// to its handled reply.
class KuafuCommandsTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        // The shop's channel has no listener until this controller exists, so the fixture makes it
        // in place of the window.
        shopController = rt::make<game::controls::KuafuShopController>();
        // The panels the replies open: the window skins, the sign-up dialog's layout and texts.
        assets::SymbolRegistry::install();
        auto config = rt::make<testsupport::FixtureConfig>();
        // From here on the global config is this one, so the styles and texts added below are what
        // the panels and the feedback read.
        game::common::CommonNew::config() = config;
        testsupport::defineWindowSkins(*config);
        // Borrows a style that defineWindowSkins has just set, so it has to come after that call.
        config->styles[u"singlePanel3"] = config->styles[u"singlePanel2"];
        // The styles that follow refer to these symbols by their single states, such as t.Btn$up.
        testsupport::defineSymbols(R"([{"name": "t.Btn${up,over,down}", "kind": "MovieClip", "bounds": [0, 0, 60, 24]},
            {"name": "t.Box${up,icon}", "kind": "MovieClip", "bounds": [0, 0, 16, 16]}])");
        config->styles[u"tBtn"] = rt::JSON::parse(u"{\"upSkin\": \"t.Btn$up\", \"overSkin\": \"t.Btn$over\"}");
        config->styles[u"checkBox1"] = rt::JSON::parse(u"{\"iconSkin\": \"t.Box$icon\", \"upSkin\": \"t.Box$up\"}");
        // A cut-down layout with the named texts, buttons and check box of the two dialogs; its
        // style names must match those set in the config above.
        Constants::UIC_GAME_UI() = rt::XML::parse(uR"(<GameUI><buyPanel>
            <line1><line11><text name="goldText1"/></line11><line12/><line13/></line1>
            <line2><isShowCheckBox><style>checkBox1</style></isShowCheckBox><text name="tipTextField"/>
              <button style="tBtn" name="okBtn"/><button style="tBtn" name="cancelBtn"/></line2></buyPanel>
            <interServiceSignUp><text name="introText"/><text name="updatetimeTxt"/></interServiceSignUp></GameUI>)");
        testsupport::JsonResource::install()->json[u"ShipsStaticData"] = testsupport::json("[]");
        // Each text is its own id in brackets, so 3400030 reads "[3400030]" and a feedback line
        // shows which text was chosen whatever its wording.
        for (const char* id : {"3400030", "3400031", "3400038", "3400039"})
            config->texts[rt::String::fromUtf8(id)] = rt::String::fromUtf8(std::string("[") + id + "]");
    }
    static const rt::Ref<game::vo::main::MainVO>& main() { return game::model::MainModelLocator::getInstance()->main; }

    // Sends event on channel with reply queued for action and waits until it has been handled.
    void exchange(const char16_t* channel, const rt::Ref<game::mvc::control::MvcEvent>& event, const std::string& action,
                  const GameReply& reply) {
        // The reply is queued before the dispatch that sends the request. The count of handled
        // replies runs on through the test, so code that triggers a request by other means has to
        // raise it too.
        replyTo(action, reply);
        game::mvc::control::MvcEventDispatcher::dispatchEvent(channel, event);
        ASSERT_TRUE(waitForCalls("reply", ++handled)) << action;
        settle();
        advance(1000);  // a result text shows before the next one starts
    }
    void onMain(const rt::Ref<game::mvc::control::MvcEvent>& event, const std::string& action, const GameReply& reply) {
        exchange(Constants::MAIN, event, action, reply);
    }
    // A refusal with a plain error; tests add members to it to show that a failed reply's data is
    // ignored.
    static GameReply failed() { return GameReply().error("ERROR_TEST", "TIP", "no"); }
    // A reply of the members of a JSON object.
    static GameReply reply(const std::string& members) {
        GameReply r;
        // Takes the object apart and adds each member as raw JSON. An explicit null stays a member
        // with the value null, which the tests tell apart from a missing key. The text must be a
        // JSON object, since its keys are read at once.
        auto o = testsupport::json(members).as<rt::DynObject>();
        for (const rt::String& k : o->keys()) r.raw(k.toUtf8(), rt::JSON::stringifyUtf8(o->get(k)));
        return r;
    }
    // The feedback lines so far, oldest first, returned as a fresh vector by each call.
    std::vector<std::string> texts() const { return callsNamed("feedback"); }

    // Held for the life of the fixture so that the shop's channel is answered; one test lets go of
    // it to show the opposite.
    rt::Ref<game::controls::KuafuShopController> shopController;
    std::size_t handled = 0;
};

TEST_F(KuafuCommandsTest, EachRequestSendsItsActionWithItsOwnParameters) {
    // The vote case's lambda takes this by reference, so it has to outlive the table of cases.
    auto votes = testsupport::json(R"([{"round": 0, "sid": 3}])").as<rt::Array>();
    // Events are given as factories, so each is made when its case runs.
    struct Case {
        const char16_t* channel;
        std::function<rt::Ref<game::mvc::control::MvcEvent>()> event;
        std::string action;
        std::string params;
    };
    // The values that stay on the client are as telling as those sent: "see", the "7" given to
    // several events and the isxin of the glory history are missing from the expected parameters.
    const Case cases[] = {
        {Constants::MAIN, [] { return rt::make<KuafuSignUpInfoEvent>(u"see"); }, "kuafu/get", "{}"},
        {Constants::MAIN, [] { return rt::make<KuafuSignUpSendEvent>(u"7"); }, "kuafu/signup", "{}"},
        // Whatever the caller, the re-registration spends a token or pays the cool-down.
        {Constants::MAIN, [] { return rt::make<KuafuResignEvent>(u"7"); }, "kuafu/resign",
         R"({"auto_token":true,"auto_cd":true})"},
        {Constants::MAIN, [] { return rt::make<KuafuBillboardEvent>(); }, "kuafu/billboard", "{}"},
        {Constants::MAIN, [] { return rt::make<KuafuResultEvent>(); }, "kuafu/result", "{}"},
        {Constants::MAIN, [&] { return rt::make<KuafuVoteEvent>(votes); }, "kuafu/vote", R"({"votes":[{"round":0,"sid":3}]})"},
        {Constants::MAIN, [] { return rt::make<KuafuGetReportEvent>(u"b77"); }, "kuafu/get_report", R"({"battle_id":"b77"})"},
        {Constants::MAIN, [] { return rt::make<KuafuGetHistoryEvent>(5); }, "kuafu/get_history", R"({"gid":5})"},
        {Constants::MN_KUAFUSHOP, [] { return rt::make<KuafuGetShopEvent>(u"7"); }, "kuafu/get_shops", "{}"},
        {Constants::MN_KUAFUSHOP, [] { return rt::make<KuafuExchangeEvent>(9u); }, "kuafu/exchange", R"({"item_id":9})"},
        {Constants::MN_KUAFUSHOP, [] { return rt::make<KuafuGloryHistoryEvent>(3, false); }, "kuafu/glory_history",
         R"({"gid":3})"},
        {Constants::MN_KUAFUSHOP, [] { return rt::make<KuafuVoteHistoryEvent>(4); }, "kuafu/vote_history", R"({"gid":4})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // The reply has no members, so this looks at the request alone and leaves the handling of
        // data to the other tests.
        exchange(c.channel, c.event(), c.action, GameReply());
        EXPECT_EQ(server.requests().back().path, "/" + c.action);
        EXPECT_EQ(sentParameters(), c.params);
    }
}

TEST_F(KuafuCommandsTest, TheShopRequestsAreTheChampionWindowsControllersOnly) {
    // Two ways to go unanswered follow: a shop event on the main channel, whose controllers are
    // present, and one on the shop's own channel with its controller gone.
    shopController.reset();
    game::mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MAIN, rt::make<KuafuGetShopEvent>());
    game::mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MN_KUAFUSHOP, rt::make<KuafuExchangeEvent>(1u));
    // A request would have time to reach the server here; a count of 0 read straight after the
    // dispatch would say little.
    settle();
    EXPECT_EQ(server.requestCount(), 0u) << "nothing answers the shop's channel before its window makes the controller";
}

TEST_F(KuafuCommandsTest, TheSignUpStateIsStoredAndTheModeChoosesTheView) {
    using interservice::KuaFuSignUpPanel;
    const std::string ships = R"([{"role_ship_id": "s1", "ship_id": 1}, {"role_ship_id": "s2", "ship_id": 2}])";
    // The figures expected in the stored state. In the last case cd names a price and no tokens,
    // so tokens is 0 even though the reply's own member says 4; the price arrives as the string
    // "15" and is stored as 15.
    struct Case {
        std::string reply;
        std::int32_t tokens, token_price, ships;
    };
    const Case cases[] = {
        {R"({"is_signup": true, "signup_golds": 50, "require_level": 20, "formation_id": 3, "formation_ships": )" + ships +
             R"(, "cd": {"kuafu_resign": {"token_price": 20, "tokens": 1}}})",
         1, 20, 2},
        // Without cd the copy by name stands; without formation_ships the list stays empty.
        {R"({"is_signup": false, "tokens": 4})", 4, 0, 0},
        {R"({"cd": null, "formation_ships": null})", 0, 0, 0},
        {R"({"cd": {"kuafu_resign": {"token_price": "15"}}, "tokens": 4})", 0, 15, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // Closes the panel left by the case before, so that a panel showing later was opened by
        // this reply.
        if (const auto p = KuaFuSignUpPanel::existing()) p->closePanel();
        advance(1000);
        // Something has to be open, or the check that every window was closed would pass by
        // itself.
        auto window = rt::make<rt::Sprite>();
        ui->openWindow(window);
        onMain(rt::make<KuafuSignUpInfoEvent>(), "kuafu/get", reply(c.reply));
        auto state = main()->interServerSignUpSimpleVO;
        ASSERT_TRUE(state);
        EXPECT_EQ(state->tokens, c.tokens);
        EXPECT_EQ(state->token_price, c.token_price);
        // The list must exist even when the reply gives null for it or leaves it out, so its
        // length can be read without a null check.
        ASSERT_TRUE(state->formation_ships);
        EXPECT_EQ(state->formation_ships->length(), static_cast<std::size_t>(c.ships));
        EXPECT_TRUE(ui->openWindows.empty()) << "an empty mode closes every window";
        const auto panel = KuaFuSignUpPanel::existing();
        ASSERT_TRUE(panel);
        EXPECT_TRUE(panel->isShow()) << "the sign-up panel opens on the stored state";
        // Compared with the stored state and not with the case, which ties the panel to the model
        // it is opened on.
        EXPECT_EQ(panel->is_signup, state->is_signup);
        EXPECT_EQ(panel->tokens, state->tokens);
    }
}

TEST_F(KuafuCommandsTest, SeeingTheLineUpShowsTheShipsAndLeavesTheWindowsAndTheSignUpPanelAlone) {
    using interservice::KuaFuSignUpPanel;
    auto window = rt::make<rt::Sprite>();
    // The same start as in the other mode, but here the window has to survive the reply.
    ui->openWindow(window);
    onMain(rt::make<KuafuSignUpInfoEvent>(u"see"), "kuafu/get",
           reply(R"({"is_signup": true, "formation_id": "4", "formation_ships": [{"role_ship_id": "s1", "ship_id": 1},
                   {"role_ship_id": "s2", "ship_id": 2}]})"));
    ASSERT_TRUE(main()->interServerSignUpSimpleVO) << "the state is stored in both modes";
    EXPECT_TRUE(main()->interServerSignUpSimpleVO->is_signup);
    EXPECT_EQ(ui->openWindows.size(), 1u);
    // Either no panel at all or a hidden one will do, and existing() is not followed unless
    // exists() has said yes.
    EXPECT_FALSE(KuaFuSignUpPanel::exists() && KuaFuSignUpPanel::existing()->isShow());
    EXPECT_TRUE(testsupport::shipDetailOpen());
    // The ids come in the order of the reply's formation_ships.
    EXPECT_EQ(testsupport::shipDetailList(), (std::vector<std::string>{"s1", "s2"}));

    // A reply without ships shows an empty line-up.
    onMain(rt::make<KuafuSignUpInfoEvent>(u"see"), "kuafu/get", reply(R"({"is_signup": true})"));
    EXPECT_TRUE(testsupport::shipDetailOpen());
    EXPECT_TRUE(testsupport::shipDetailList().empty());

    // A failed reply keeps the state held.
    const auto held = main()->interServerSignUpSimpleVO;
    onMain(rt::make<KuafuSignUpInfoEvent>(), "kuafu/get", failed());
    EXPECT_EQ(main()->interServerSignUpSimpleVO.get(), held.get());
    // This request used the mode that closes windows on success, so the window still open shows
    // that a failure leaves the view alone too.
    EXPECT_EQ(ui->openWindows.size(), 1u);
}

TEST_F(KuafuCommandsTest, TheBracketOpensOnlyWithMatchesAndTheResultWithAnyMatchKey) {
    using interservice::KuafuBillboardPanel;
    using interservice::KuafuViewMatchPanel;
    // The bracket reads the contest's step (the results step counts nothing down).
    auto record = rt::make<game::vo::main::WorldGameVO>();
    record->level = 11;
    main()->interServerGameSimpleVO(record);
    // Whether the panel shows since the last look; it is closed again.
    const auto opened = [this](auto* panel) {
        const bool shown = panel && panel->isShow();
        if (shown) {
            panel->closePanel();
            advance(400);
        }
        return shown;
    };
    // Gives null until the panel has been made, which the check above accepts. The bare pointer is
    // for use at once and owns nothing.
    const auto board = [] { return KuafuBillboardPanel::exists() ? KuafuBillboardPanel::existing().get() : nullptr; };
    const auto view = [] { return KuafuViewMatchPanel::exists() ? KuafuViewMatchPanel::existing().get() : nullptr; };
    const std::string two = R"([{"round": 0, "role": {"sid": 1}}, {"round": 0, "role": {"sid": 2}}])";
    onMain(rt::make<KuafuBillboardEvent>(), "kuafu/billboard", reply(R"({"match": )" + two + "}"));
    ASSERT_TRUE(board());
    // Held through the rest of the test as the mark of an untouched model: later checks compare
    // against this very array.
    auto guess = main()->kuafuGuessVo.as<rt::Array>();
    ASSERT_TRUE(guess);
    EXPECT_EQ(guess->length(), 2u);
    // Both matches are of round 0, so that round's data holds the two of them.
    ASSERT_EQ(board()->teamData(0).size(), 2u);
    // Strict equality on objects is identity, so a copy with the same contents would not pass.
    EXPECT_TRUE(rt::strictEquals(board()->teamData(0)[1], guess->get(1))) << "the panel draws the model's matches";
    ASSERT_TRUE(opened(board()));

    struct Case {
        std::string reply;
        bool tells;  // "3400030"
    };
    // What decides the text is whether the key is there: an empty list, null and the number 3 all
    // count as no matches and are told, while a reply without the key passes in silence.
    const Case nothing[] = {{R"({"match": []})", true}, {R"({"match": null})", true}, {R"({"match": 3})", true},
                            {R"({"score": 1})", false}};
    for (const Case& c : nothing) {
        SCOPED_TRACE(c.reply);
        const auto told = texts().size();
        onMain(rt::make<KuafuBillboardEvent>(), "kuafu/billboard", reply(c.reply));
        EXPECT_FALSE(opened(board()));
        EXPECT_EQ(main()->kuafuGuessVo.as<rt::Array>().get(), guess.get()) << "the model is unchanged";
        // The total must grow by exactly 1 or stay as it was, which also catches a text in the
        // silent case.
        ASSERT_EQ(texts().size(), told + (c.tells ? 1 : 0));
        if (c.tells) {
            EXPECT_EQ(texts().back(), "feedback:[3400030]|");
        }
    }
    // Carries the two valid matches, so it is the failure and not a lack of data that keeps the
    // bracket shut.
    onMain(rt::make<KuafuBillboardEvent>(), "kuafu/billboard", failed().raw("match", two));
    EXPECT_FALSE(opened(board()));

    // The result opens with an empty match too, and never touches the model.
    onMain(rt::make<KuafuResultEvent>(), "kuafu/result", reply(R"({"match": []})"));
    EXPECT_TRUE(opened(board()));
    onMain(rt::make<KuafuResultEvent>(), "kuafu/result", reply(R"({"match": )" + two + "}"));
    EXPECT_TRUE(opened(board()));
    onMain(rt::make<KuafuResultEvent>(), "kuafu/result", reply(R"({"score": 1})"));
    EXPECT_FALSE(opened(board()));
    // Two result replies opened the panel in between, one of them with matches, yet the array is
    // still the one from the first bracket.
    EXPECT_EQ(main()->kuafuGuessVo.as<rt::Array>().get(), guess.get());

    // A past contest's bracket goes to the match view.
    onMain(rt::make<KuafuGetHistoryEvent>(2), "kuafu/get_history", reply(R"({"match": []})"));
    EXPECT_TRUE(opened(view()));
    onMain(rt::make<KuafuGetHistoryEvent>(2), "kuafu/get_history", reply(R"({"score": 1})"));
    EXPECT_FALSE(opened(view()));
    // The board was closed by the earlier looks, so this shows that the history replies didn't
    // open it in place of the match view.
    EXPECT_FALSE(opened(board()));
}

TEST_F(KuafuCommandsTest, TheHistoriesReplaceTheirListOfContestsOnlyWhenAsked) {
    const std::string glory = R"({"glory": [{"user_id": "u1", "rank": 1, "nickname": "Ann"}, {"user_id": "u2", "rank": 2}],
                                  "history": [{"gid": 1}, {"gid": 2}]})";
    // Both histories follow the same rules, and the vote history too reads its ranking from the
    // glory member, so one script runs twice with the accessors switched.
    for (bool vote : {false, true}) {
        SCOPED_TRACE(vote ? "votes" : "glory");
        // A call reads the model anew, because a reply may replace the map; a reference taken once
        // would go on showing the old one.
        const auto map = [&] { return vote ? main()->kuafuVoteHashMap() : main()->kuafuRankHashMap(); };
        const auto list = [&] { return vote ? main()->historyVoteList() : main()->historyKempList(); };
        const auto ask = [&](bool isxin, const std::string& r) {
            if (vote) exchange(Constants::MN_KUAFUSHOP, rt::make<KuafuVoteHistoryEvent>(1, isxin), "kuafu/vote_history", reply(r));
            else exchange(Constants::MN_KUAFUSHOP, rt::make<KuafuGloryHistoryEvent>(1, isxin), "kuafu/glory_history", reply(r));
        };
        ask(true, glory);
        ASSERT_TRUE(map());
        ASSERT_EQ(map()->length(), 2);
        auto first = map()->getValueByKey(rt::Value(u"u1")).as<game::vo::kuafu::KuafuRankVo>();
        ASSERT_TRUE(first);
        EXPECT_EQ(first->nickname, u"Ann");
        ASSERT_TRUE(list());
        EXPECT_EQ(list()->length(), 2u);
        // Kept to prove by identity that the next reply leaves the list in place.
        const auto heldList = list();

        // The reply does bring a history of one contest, which has to be ignored. The ranking is
        // replaced and not added to: its length goes from 2 to 1.
        ask(false, R"({"glory": [{"user_id": "u9"}], "history": [{"gid": 9}]})");
        ASSERT_EQ(map()->length(), 1);
        EXPECT_TRUE(map()->getValueByKey(rt::Value(u"u9")).as<game::vo::kuafu::KuafuRankVo>());
        EXPECT_EQ(list().get(), heldList.get()) << "isxin false keeps the list of past contests";

        const auto heldMap = map();
        // With isxin true an empty history still counts and empties the list, whereas the absent
        // glory leaves the ranking's map untouched.
        ask(true, R"({"history": []})");
        EXPECT_EQ(map().get(), heldMap.get()) << "no glory keeps the ranking";
        EXPECT_EQ(list()->length(), 0u);
    }
}

TEST_F(KuafuCommandsTest, ChampionPointsReachTheModelAndTheChampionWindow) {
    auto shop = rt::make<RecordingShop>();
    struct Case {
        std::function<rt::Ref<game::mvc::control::MvcEvent>()> event;
        std::string action;
    };
    const Case cases[] = {{[] { return rt::make<KuafuGetShopEvent>(); }, "kuafu/get_shops"},
                          {[] { return rt::make<KuafuExchangeEvent>(3u); }, "kuafu/exchange"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // The first reply of each case finds no window, which also undoes the slot set by the case
        // before.
        ui->manager->modules().kuafu = nullptr;
        exchange(Constants::MN_KUAFUSHOP, c.event(), c.action, reply(R"({"points": 120})"));
        EXPECT_EQ(main()->championPoint, 120) << "without the window the model still takes the points";
        ui->manager->modules().kuafu = shop;
        // One shop serves both cases, so the values from the first have to go before the second is
        // counted.
        shop->points.clear();
        // A value other than the 120 before it, so the model and the window can be seen to take
        // this reply.
        exchange(Constants::MN_KUAFUSHOP, c.event(), c.action, reply(R"({"points": 75})"));
        EXPECT_EQ(main()->championPoint, 75);
        EXPECT_EQ(shop->points, (std::vector<std::int32_t>{75}));
        exchange(Constants::MN_KUAFUSHOP, c.event(), c.action, reply(R"({"score": 1})"));
        // The 9 would show in both places if a failed reply's points were used; the model stays at
        // 75 and the window has been told once.
        exchange(Constants::MN_KUAFUSHOP, c.event(), c.action, failed().raw("points", "9"));
        EXPECT_EQ(main()->championPoint, 75);
        EXPECT_EQ(shop->points.size(), 1u);
    }
    // The slot is emptied so that the recording shop isn't left with the manager when the fixture
    // is taken down.
    ui->manager->modules().kuafu = nullptr;
}

TEST_F(KuafuCommandsTest, SignUpResignAndVoteTellTheirSuccessOnly) {
    struct Case {
        std::function<rt::Ref<game::mvc::control::MvcEvent>()> event;
        std::string action, text;
    };
    // Each success has a text of its own, so a mix-up between the three requests would show in the
    // comparison.
    const Case cases[] = {
        {[] { return rt::make<KuafuSignUpSendEvent>(); }, "kuafu/signup", "feedback:[3400038]|"},
        {[] { return rt::make<KuafuResignEvent>(); }, "kuafu/resign", "feedback:[3400039]|"},
        {[] { return rt::make<KuafuVoteEvent>(); }, "kuafu/vote", "feedback:[3400031]|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // May well be null here; what matters is that the pointer is the same after the reply.
        const auto held = main()->interServerSignUpSimpleVO;
        auto told = texts().size();
        onMain(c.event(), c.action, GameReply());
        ASSERT_EQ(texts().size(), told + 1);
        EXPECT_EQ(texts().back(), c.text);
        EXPECT_EQ(main()->interServerSignUpSimpleVO.get(), held.get()) << "the sign-up state is not read again";
        told = texts().size();
        onMain(c.event(), c.action, failed());
        // Both ends of the range must come from one vector, and texts() returns a new one at each
        // call, hence the local copy.
        const auto after = texts();
        // Looks from the old length on, so the success line of the first exchange isn't counted.
        // The server's error may add a line of its own.
        EXPECT_EQ(std::count(after.begin() + static_cast<std::ptrdiff_t>(told), after.end(), c.text), 0)
            << "a refusal shows only the server's error";
    }
}

TEST_F(KuafuCommandsTest, AContestReportPlaysUnderItsKuafuIdAndItsReplayAsksAgainWithTheBareId) {
    const std::string battle = R"({"type": "ARENA", "battles": [{"round": 1, "backs": []}], "dialogs": []})";
    // Set beforehand, so that finding it cleared further down is the reply's doing.
    ui->locked = true;
    onMain(rt::make<KuafuGetReportEvent>(u"77"), "kuafu/get_report", GameReply().raw("battle", battle));
    ASSERT_EQ(ui->calls("showFight").size(), 1u);
    // The report is read from the arguments the fight was opened with, which is what the scene
    // would receive.
    auto report = rt::getProperty(ui->manager->openerArgs(u"fight"), u"report").as<game::vo::battle::BattleReportVO>();
    ASSERT_TRUE(report);
    // The request carried 77, and the suffix is put on when the reply is handled; it is what later
    // marks the report as one of this contest.
    EXPECT_EQ(report->reportFID, u"77_kuafu");
    EXPECT_FALSE(ui->locked) << "the input lock is cleared";
    EXPECT_TRUE(rt::toBoolean(rt::getProperty(ui->manager->openerArgs(u"fight"), u"isTipResult")));
    EXPECT_FALSE(rt::toBoolean(rt::getProperty(ui->manager->openerArgs(u"fight"), u"update")));

    // The fight scene's replay of that id fetches the report again by the bare id.
    replyTo("kuafu/get_report", GameReply().raw("battle", battle));
    // Given an id and no report, so it has to ask the server: 77_kuafu loses its suffix and 77 is
    // sent.
    ui->manager->showFight(rt::null, report->reportFID);
    // The request comes from showFight and not from exchange, so the count is raised by hand to
    // keep the later waits in step.
    ASSERT_TRUE(waitForCalls("reply", ++handled));
    settle();
    EXPECT_EQ(sentParameters("kuafu/get_report"), R"({"battle_id":"77"})");

    // Without a battle, or with one that is no report, nothing plays.
    const auto plays = ui->calls("showFight").size();
    onMain(rt::make<KuafuGetReportEvent>(u"78"), "kuafu/get_report", reply(R"({"score": 1})"));
    onMain(rt::make<KuafuGetReportEvent>(u"79"), "kuafu/get_report", GameReply().raw("battle", "[1, 2]"));
    // The battle is the valid one used above, so the failure alone is what stops it from playing.
    onMain(rt::make<KuafuGetReportEvent>(u"80"), "kuafu/get_report", failed().raw("battle", battle));
    EXPECT_EQ(ui->calls("showFight").size(), plays);
}

}  // namespace
