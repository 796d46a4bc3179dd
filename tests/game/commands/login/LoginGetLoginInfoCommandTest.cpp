// The login information reader against the scripted game server: every key of a full reply,
// each key left out (the earlier value stays), the conversions, the lists, the QQ state, a
// failed reply, the compass login report, and keys of the wrong kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/common/CommonNew.h"
#include "game/common/Config.h"
#include "game/common/QQCompassManager.h"
#include "game/events/login/LoginGetLoginInfoEvent.h"
#include "game/model/FakeShipSource.h"
#include "game/model/InformationModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/GameTargetManager.h"
#include "game/utils/HashMap.h"
#include "game/utils/bind/DataChangeEvent.h"
#include "game/vo/information/finding/FindingLoginVO.h"
#include "game/vo/information/finding/FindingVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/QQVO.h"
#include "game/vo/qq/QQInfoVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"
#include "rt/Dictionary.h"
#include "rt/DynObject.h"
#include "support/FakeGameUI.h"
#include "rt/JSON.h"
#include "support/GameServerFixture.h"

namespace {

using game::common::CommonNew;
using game::common::Config;
using game::events::login::LoginGetLoginInfoEvent;
using game::model::MainModelLocator;
using State = std::map<std::string, std::string>;

// A null string turns into the text "null", so that states can be compared and printed as plain
// text. In a State a stored null therefore looks the same as a string spelling the word, which the
// chat_host case with JSON null relies on.
std::string u8(const rt::String& s) { return s.isNull() ? "null" : s.toUtf8(); }

// Every key the reader takes, with a value of its kind.
const std::vector<std::pair<std::string, std::string>> kFull = {
    {"username", R"("captain@example")"},
    {"email", R"("c@example.org")"},
    {"is_goldship_exists", "true"},
    {"is_goldequip_exists", "1"},
    {"finding_categories", R"([{"title":"Ruins","total":4},{"title":"Beasts","total":2}])"},
    {"chatkey", R"("K-1")"},
    {"chat_host", R"("chat.example")"},
    {"chat_port", "9300"},
    {"vip_url", R"("https://vip.example")"},
    {"forum_url", R"("https://forum.example")"},
    {"recharge_url", R"("https://pay.example")"},
    {"gm_qq", R"("55555")"},
    {"home_url", R"("https://home.example")"},
    {"real_name_url", R"("https://realname.example")"},
    {"ships", R"([{"role_ship_id":"s1","ship_id":3},{"role_ship_id":"s2","ship_id":4}])"},
    {"keep_alive_seconds", "60"},
    {"change_nickname_price", "-20"},
    {"qq", R"({"info":{"nickname":"Q"},"yellow_packs":[{"id":1}]})"},
    {"task_closed", "[3,7]"},
};

// The values the reader writes, one text per key.
State observed() {
    State s;
    const auto& config = Config::getInstance();
    const auto& models = MainModelLocator::getInstance();
    s["username"] = u8(CommonNew::username());
    s["email"] = u8(CommonNew::email());
    s["is_goldship_exists"] = models->is_goldship_exists ? "true" : "false";
    s["is_goldequip_exists"] = models->is_goldequip_exists ? "true" : "false";
    std::string categories;
    // The categories are joined in list order, such as "Ruins:4,Beasts:2". An element that is no
    // FindingLoginVO shows as "?", so a wrong type fails the comparison instead of being
    // dereferenced.
    for (const rt::Value& v : game::model::InformationModelLocator::getInstance()->findingVO->categories->items()) {
        auto c = v.as<game::vo::information::finding::FindingLoginVO>();
        categories += (categories.empty() ? "" : ",") + (c ? u8(c->title) + ":" + std::to_string(c->total) : "?");
    }
    s["finding_categories"] = categories;
    s["chatkey"] = u8(config->chatServerKey);
    s["chat_host"] = u8(config->chatServerAddr);
    s["chat_port"] = std::to_string(config->chatServerPort);
    s["vip_url"] = u8(config->vip_url);
    s["forum_url"] = u8(config->forumUrl);
    s["recharge_url"] = u8(config->rechargeUrl);
    s["gm_qq"] = u8(config->gm_qq);
    s["home_url"] = u8(config->homeUrl);
    s["real_name_url"] = u8(config->realNameUrl);
    std::string ships;
    // A null fleet gives the same empty text as a fleet without ships. The ids come in index
    // order, so the expected texts also check the order of the fleet.
    if (const auto& map = models->main->ships())
        for (int i = 0; i < map->length(); ++i) {
            auto ship = map->getValueByIndex(i).as<game::vo::shipyard::ShipSimpleVO>();
            ships += (i ? "," : "") + (ship ? u8(ship->role_ship_id) : std::string("?"));
        }
    s["ships"] = ships;
    s["keep_alive_seconds"] = std::to_string(config->keep_alive_seconds);
    s["change_nickname_price"] = std::to_string(config->change_nickname_price);
    const auto& qq = models->qq;
    // Two facts in one text: the nickname, or "-" without an info object, then the number from
    // showPack(). The full reply, with one yellow pack, gives "Q/1"; a state with info only gives
    // "R/0".
    s["qq"] = (qq->info() ? u8(qq->info()->nickname) : std::string("-")) + "/" + std::to_string(qq->showPack());
    std::string closed;
    // Task 0 counts as closed from the start.
    for (const rt::Value& k : game::utils::GameTargetManager::getInstance()->dict()->keys())
        if (rt::toString(k) != u"0") closed += (closed.empty() ? "" : ",") + u8(rt::toString(k));
    s["task_closed"] = closed;
    return s;
}

// Each test queues a scripted reply, sends the login information event through exchange() and then
// compares observed() with the expected texts. The models and the configuration are shared
// singletons, so within a test the values of one reply stay in place for the next; several tests
// build on that and others have to clear it.
class LoginGetLoginInfoCommandTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        modeltest::FakeShipSource::install();
    }

    // A reply of the keys given (key -> JSON text).
    static testsupport::GameReply reply(const std::vector<std::pair<std::string, std::string>>& keys) {
        // The values go in as raw JSON text, so a string must bring its own quotes: "9301" is a
        // number in the reply, while R"("9301")" is a string.
        testsupport::GameReply r;
        for (const auto& [k, v] : keys) r.raw(k, v);
        return r;
    }
    // Changes one value in a copy of the full list and leaves kFull alone. The key has to be one
    // of kFull's; an unknown one is not added, and the plain full list comes back.
    static std::vector<std::pair<std::string, std::string>> fullWith(const std::string& key, const std::string& value) {
        auto keys = kFull;
        for (auto& [k, v] : keys)
            if (k == key) v = value;
        return keys;
    }

    // Sends the login information request with the reply queued; returns the callback's flag.
    std::string exchange(const testsupport::GameReply& r) {
        // The reply has to be queued before the event is dispatched, since the dispatch sends the
        // request that takes it.
        replyTo("login/getlogininfo", r);
        // This text stays if the callback never runs, so a missing callback can be told from one
        // that reports a failure.
        std::string got = "no callback";
        // The callback writes to the local through a reference, so the wait below must come before
        // the return; it also keeps the result from being read too early.
        MvcEventDispatcher::dispatchEvent(u"main", rt::make<LoginGetLoginInfoEvent>(
                                                       [&got](bool ok, const rt::Ref<rt::DynObject>&) { got = ok ? "ok" : "failed"; }));
        // The count is the total for the test, not for this call: the first exchange waits for one
        // reply, the second for two. It is an EXPECT because a gtest ASSERT cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(waitForCalls("reply", ++handled));
        return got;
    }
    using MvcEventDispatcher = game::mvc::control::MvcEventDispatcher;

    // The replies waited for so far. Googletest builds a new fixture object for each test, so the
    // count starts at zero every time.
    std::size_t handled = 0;
};

// What observed() must give after the kFull reply, for instance "true" for is_goldequip_exists
// sent as 1. The maps are compared whole, so a key added to observed() needs an entry here and in
// otherState.
const State kFullState = {
    {"username", "captain@example"}, {"email", "c@example.org"},
    {"is_goldship_exists", "true"},   {"is_goldequip_exists", "true"},
    {"finding_categories", "Ruins:4,Beasts:2"},
    {"chatkey", "K-1"},                {"chat_host", "chat.example"},
    {"chat_port", "9300"},             {"vip_url", "https://vip.example"},
    {"forum_url", "https://forum.example"}, {"recharge_url", "https://pay.example"},
    {"gm_qq", "55555"},                {"home_url", "https://home.example"},
    {"real_name_url", "https://realname.example"},
    {"ships", "s1,s2"},                {"keep_alive_seconds", "60"},
    {"change_nickname_price", "-20"},  {"qq", "Q/1"},
    {"task_closed", "3,7"},
};

TEST_F(LoginGetLoginInfoCommandTest, AFullReplyStoresEveryKey) {
    EXPECT_EQ(exchange(reply(kFull)), "ok");
    EXPECT_EQ(observed(), kFullState);
}

TEST_F(LoginGetLoginInfoCommandTest, AKeyLeftOutKeepsTheEarlierValue) {
    // A second full reply with other values, less one key each time.
    const std::vector<std::pair<std::string, std::string>> other = {
        {"username", R"("mate")"}, {"email", R"("m@example.org")"}, {"is_goldship_exists", "false"},
        {"is_goldequip_exists", "0"}, {"finding_categories", R"([{"title":"Wrecks","total":1}])"},
        {"chatkey", R"("K-2")"}, {"chat_host", R"("chat2.example")"}, {"chat_port", "9400"},
        {"vip_url", R"("v2")"}, {"forum_url", R"("f2")"}, {"recharge_url", R"("r2")"}, {"gm_qq", R"("6")"},
        {"home_url", R"("h2")"}, {"real_name_url", R"("n2")"}, {"ships", R"([{"role_ship_id":"s9","ship_id":5}])"}, {"keep_alive_seconds", "0"},
        {"change_nickname_price", "30"}, {"qq", R"({"info":{"nickname":"R"}})"}, {"task_closed", "[9]"}};
    // Most values are simply the new ones, but two keys behave differently. The closed tasks 3 and
    // 7 of the full reply stay beside 9, while the QQ state is replaced as a whole: the second
    // reply has no yellow packs, and the count falls from 1 to 0.
    const State otherState = {
        {"username", "mate"}, {"email", "m@example.org"}, {"is_goldship_exists", "false"},
        {"is_goldequip_exists", "false"}, {"finding_categories", "Wrecks:1"}, {"chatkey", "K-2"},
        {"chat_host", "chat2.example"}, {"chat_port", "9400"}, {"vip_url", "v2"}, {"forum_url", "f2"},
        {"recharge_url", "r2"}, {"gm_qq", "6"}, {"home_url", "h2"}, {"real_name_url", "n2"}, {"ships", "s9"}, {"keep_alive_seconds", "0"},
        {"change_nickname_price", "30"}, {"qq", "R/0"}, {"task_closed", "3,7,9"}};  // closed targets add up
    // Each pass stores the full reply first and then the other one without a single key. A reader
    // that reset a missing key to a default, or tied it to another key, would fail on exactly that
    // key, which the trace names.
    for (const auto& [left, unused] : other) {
        SCOPED_TRACE("without " + left);
        // Closed tasks only add up, so the 9 of an earlier pass would still be there. The pass
        // without task_closed expects "3,7" and would find "3,7,9".
        game::utils::GameTargetManager::getInstance()->dict()->clear();
        ASSERT_EQ(exchange(reply(kFull)), "ok");
        auto keys = other;
        std::erase_if(keys, [&](const auto& kv) { return kv.first == left; });
        ASSERT_EQ(exchange(reply(keys)), "ok");
        State expected = otherState;
        // Only the key left out goes back to the first reply's value. Without chat_port, for
        // example, the port must be 9300 while the host is already chat2.example.
        expected[left] = kFullState.at(left);
        EXPECT_EQ(observed(), expected);
    }
}

TEST_F(LoginGetLoginInfoCommandTest, ValuesConvertAsTheirFieldsDo) {
    struct Case {
        const char* key;
        const char* value;
        const char* stored;
    };
    // The port is stored as an unsigned 32-bit number, so -1 wraps to 4294967295, and text that is
    // no number gives 0. Fractions are cut, not rounded: "12.7" becomes 12 and 6.9 becomes 6. The
    // order of the rows matters for the categories: the list with null and 3 is refused and leaves
    // what was held, which is empty because the row before it stored an empty list.
    const Case cases[] = {
        {"keep_alive_seconds", "0", "0"},
        {"chat_port", R"("abc")", "0"},
        {"chat_port", R"("9301")", "9301"},
        {"chat_port", "null", "0"},
        {"chat_port", "-1", "4294967295"},
        {"change_nickname_price", R"("12.7")", "12"},
        {"chat_host", "null", "null"},
        {"chat_host", "42", "42"},
        {"is_goldship_exists", "0", "false"},
        {"is_goldship_exists", R"("")", "false"},
        {"task_closed", "[]", ""},
        {"task_closed", R"(["5",6.9])", "5,6"},
        {"finding_categories", "[]", ""},
        // Elements of another kind inside the lists: categories that are none keep those held.
        {"finding_categories", R"([null,3,{"title":"T","total":"x"}])", ""},
        // The fleet as a list keyed by index, an id written as a number.
        {"ships", R"({"1":{"role_ship_id":"s2"},"0":{"role_ship_id":7,"ship_id":"3"}})", "7,s2"},
        {"task_closed", R"([null,"a",{}])", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        // Without this the 5 and 6 closed by one row would still show in the last row, which
        // expects no closed task.
        game::utils::GameTargetManager::getInstance()->dict()->clear();
        ASSERT_EQ(exchange(reply({{c.key, c.value}})), "ok");
        // Only the key of the row is compared, because the other values are left over from earlier
        // rows.
        EXPECT_EQ(observed().at(c.key), c.stored);
    }
}

TEST_F(LoginGetLoginInfoCommandTest, TheGoldShipFlagUpdatesTheModelAndThenShowsTheGiftButton) {
    // Without a HUD the flag is stored all the same.
    exchange(reply({{"is_goldship_exists", "true"}}));
    EXPECT_TRUE(MainModelLocator::getInstance()->is_goldship_exists);

    auto hud = rt::make<testsupport::FakeGameUI>();
    hud->makeParts();
    ui->gameUI = hud;
    // Counts over the whole life of this HUD, so the numbers expected below grow from one reply to
    // the next.
    auto shown = [&] { return std::count(hud->calls.begin(), hud->calls.end(), "showGiftBtn"); };
    // The reader's own request comes before the reply handling's one.
    exchange(reply({{"is_goldship_exists", "false"}}));
    EXPECT_FALSE(MainModelLocator::getInstance()->is_goldship_exists);
    // One call comes from the reader because the reply has the flag, even though its value is
    // false, and one from the general handling of the reply.
    EXPECT_EQ(shown(), 2);
    exchange(reply({{"username", R"("x")"}}));
    // A reply without the flag adds only the call of the general handling, which takes the count
    // from 2 to 3.
    EXPECT_EQ(shown(), 3);
    ui->gameUI = nullptr;
}

TEST_F(LoginGetLoginInfoCommandTest, TheQQStateReplacesTheContentsOfTheModelsOwnObject) {
    // Kept to show that the reader fills this object and does not put a new one in its place. A
    // listener on the object would otherwise stay behind on one the model no longer uses.
    const rt::Ref<game::vo::main::QQVO> held = MainModelLocator::getInstance()->qq;
    std::vector<std::string> changed;
    // The listener is registered under the fixture and the name "watch", and the same pair is
    // needed to remove it. It has to go before the test ends, since it writes to a local vector by
    // reference.
    held->addEventListener(game::utils::bind::DataChangeEvent::CHANGE, this, u"watch", [&changed](rt::Event& e) {
        changed.push_back(u8(static_cast<game::utils::bind::DataChangeEvent&>(e).valueName));
    });
    exchange(reply({{"qq", R"({"info":{"nickname":"Q"},"yellow_packs":[{"id":1}],"yellow_daily_packs":[]})"}}));
    EXPECT_EQ(MainModelLocator::getInstance()->qq, held);
    EXPECT_EQ(observed().at("qq"), "Q/1");
    ASSERT_TRUE(held->yellow_packs());
    EXPECT_EQ(held->yellow_packs()->length(), 1u);
    held->removeEventListener(game::utils::bind::DataChangeEvent::CHANGE, this, u"watch");
    // In the order of the copy.
    ASSERT_FALSE(changed.empty());
    // Only the first change is fixed by this test; the order of the later ones is left open.
    EXPECT_EQ(changed.front(), "info");
}

TEST_F(LoginGetLoginInfoCommandTest, AFailedReplyStoresNothingAndCallsBackWithFalse) {
    // The failed reply carries the full set of keys, so a reader that ignored the error would
    // visibly change the state.
    auto failed = reply(kFull).error("ERROR_USER_NOT_EXISTS", "");
    const State before = observed();
    EXPECT_EQ(exchange(failed), "failed");
    EXPECT_EQ(observed(), before);
}

TEST_F(LoginGetLoginInfoCommandTest, OnTheQQPlatformEverySuccessfulReplyReportsTheLogin) {
    using game::common::QQCompassManager;
    // The order counts: a success after another run shows that the report is not made once only,
    // and that a failure does not block the next one. The last run also leaves the QQ flag off.
    const std::pair<bool, bool> runs[] = {{true, true}, {true, false}, {true, true}, {false, true}};  // (QQ, success)
    for (const auto& [qq, success] : runs) {
        SCOPED_TRACE(std::string(qq ? "QQ" : "not QQ") + (success ? " ok" : " failed"));
        CommonNew::setIs_QQ(qq);
        // Emptied before each run, because a report left from the run before would pass for a new
        // one.
        QQCompassManager::REPORT_LOGIN() = u"";
        auto r = reply({{"username", R"("x")"}});
        if (!success) r.error("ERROR_X", "");
        exchange(r);
        EXPECT_EQ(QQCompassManager::REPORT_LOGIN().isEmpty(), !(qq && success));
    }
}

// The fleet and the finding categories are lists of records: one with a row that is none (of
// other words, or no object) is refused whole, logged as the step's failure, and the list held
// stays.
TEST_F(LoginGetLoginInfoCommandTest, AListOrObjectKeyOfAnotherKindIsLoggedAndSkippedKeyByKey) {
    // Fills every value first, so that a skipped key has something to keep and a wrongly cleared
    // one shows.
    ASSERT_EQ(exchange(reply(kFull)), "ok");
    for (const char* key : {"ships", "finding_categories", "task_closed", "qq"}) {
        SCOPED_TRACE(key);
        std::vector<std::string> values = {R"("text")", "12", R"({"a":1})", "null"};
        // Picks the wording to look for in the log: the record lists are reported with the action
        // and the quoted key, the other two keys with "is not".
        const bool records = std::string(key) == "ships" || std::string(key) == "finding_categories";
        if (std::string(key) == "ships")
            values.insert(values.end(), {R"([null,7,{"role_ship_id":"s1","ship_id":"x"}])", R"([{"ship_id":0}])", R"([{"role_ship_id":""}])",
                                         R"([{"role_ship_id":"s1","level":[]}])"});
        if (std::string(key) == "finding_categories")
            values.insert(values.end(), {R"([{"title":"Ruins"},7])", R"([{"total":4}])", R"([{"title":"Ruins","total":[]}])"});
        for (const std::string& wrong : values) {
            if (std::string(key) == "qq" && wrong == R"({"a":1})") continue;  // an object is its kind
            // For qq the number gives way to a list, so that JSON that is structured but no object
            // is tried as well.
            const std::string value = std::string(key) == "qq" && wrong == "12" ? "[1]" : wrong;
            auto keys = fullWith(key, value);
            // The port differs from the 9300 of the first reply. With the same port, a reply
            // dropped whole would look just like one with a single key skipped.
            for (auto& [k, v] : keys)
                if (k == "chat_port") v = "9555";
            ASSERT_EQ(exchange(reply(keys)), "ok") << value;
            // The closed tasks need no clearing here: each reply either closes 3 and 7 again or
            // has its task list skipped, and both leave "3,7".
            State expected = kFullState;
            expected["chat_port"] = "9555";  // the keys after it are still read
            EXPECT_EQ(observed(), expected) << value;
            const std::string said = records ? "login/getlogininfo \"" + std::string(key) + "\": " : std::string(key) + " is not";
            bool logged = false;
            for (const std::string& line : logLines()) logged = logged || line.find(said) != std::string::npos;
            EXPECT_TRUE(logged) << value;
        }
    }
}

}  // namespace
