// The church requests against the scripted game server: each event heard on the church channel
// from the start (before the church window exists), with its action, requester and parameters
// (the merge ids crossed); what each reply writes to the church model and which flag it bumps;
// the warehouse padding; the lock change in place; failures changing nothing; and the one-key
// rounds replayed on the manual clock.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "game/GameWiring.h"
#include "game/common/Constants.h"
#include "game/events/church/ComposeBlessEvent.h"
#include "game/events/church/DonateBlessEvent.h"
#include "game/events/church/FragmentComposeEvent.h"
#include "game/events/church/GetBlessUiEvent.h"
#include "game/events/church/GetReliefDataEvent.h"
#include "game/events/church/IntegrateAllPreviewEvent.h"
#include "game/events/church/IntegratePreviewEvent.h"
#include "game/events/church/ItemBlessChangeLockEvent.h"
#include "game/events/church/ItemBlessEvent.h"
#include "game/events/church/OneKeyComposeBlessEvent.h"
#include "game/events/church/OneKeyDonateBlessEvent.h"
#include "game/events/church/PickUpAllBlessEvent.h"
#include "game/events/church/PickUpBlessEvent.h"
#include "game/events/church/PurchaseBlessingLatticeEvent.h"
#include "game/events/church/PutOnBlessEvent.h"
#include "game/events/church/ReliefEvent.h"
#include "game/events/church/SellAllBlessEvent.h"
#include "game/events/church/SellBlessEvent.h"
#include "game/events/church/TakeOffBlessEvent.h"
#include "game/events/church/BuyBlessWearHouseEvent.h"
#include "game/model/ChurchModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/church/AddtionTab.h"
#include "game/module/church/BlessTab.h"
#include "game/module/church/Church.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/Service.h"
#include "game/utils/HashMap.h"
#include "game/vo/church/BlessItemVO.h"
#include "game/vo/church/BlessManageVO.h"
#include "game/vo/church/BlessVO.h"
#include "game/vo/church/ChurchVO.h"
#include "game/vo/church/PriestsVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/monitor/MonitorNetVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "game/model/ModelStaticSource.h"
#include "../../module/WindowSkins.h"
#include "support/GameServerFixture.h"
#include "../RefusedRecords.h"

namespace {

using namespace game::events::church;
using game::common::Constants;
using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;
using game::vo::church::BlessManageVO;
using game::vo::church::BlessVO;
using testsupport::GameReply;

// Shared fixture for the church command tests, and the base of the one-key and scripted-reply
// fixtures further down. A test scripts a reply, dispatches an event on the church channel, waits
// until the reply is handled, then reads the church model through bless.
class ChurchCommandsTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        modeltest::ModelStaticSource::install();
        // The client is wired here without making the church window, so the requests sent by the
        // tests are heard by listeners that exist before that window does.
        game::wireClient();
        bless = game::model::ChurchModelLocator::getInstance()->bless;
    }
    // Sends one request and blocks until its reply has been handled, so the caller can check the
    // model on the next line. It takes the action to answer, the reply and the event. An ASSERT
    // inside a helper leaves just the helper: after a timeout the calling test runs on and its own
    // checks fail too.
    void exchange(const std::string& action, const GameReply& r, const rt::Ref<MvcEvent>& e) {
        // The reply has to be in place before the dispatch, because the dispatch is what sends the
        // request.
        replyTo(action, r);
        MvcEventDispatcher::dispatchEvent(Constants::MN_CHURCH, e);
        // The wait is for a running total, not for one more call: the third exchange of a test
        // waits for three handled replies. A request sent past this helper would put handled
        // behind, and a later wait could then end on the wrong reply.
        ASSERT_TRUE(waitForCalls("reply", ++handled)) << action;
    }
    // The warehouse rows that are real blessings and those that are placeholders.
    std::pair<int, int> warehouseCounts() const {
        // Both counts stay 0 when no warehouse has been loaded, so a null map and an empty one
        // read the same here.
        int real = 0, empty = 0;
        if (bless->itemBlesses)
            for (const rt::Value& v : bless->itemBlesses->arr()->items()) (v.as<BlessVO>()->showFlag ? real : empty)++;
        return {real, empty};
    }
    // JSON list of n blessings with ids b1 to bn and the same item id. blessings(2) gives b1 and
    // b2 with one comma between them; blessings(0) gives an empty list, which is still a list and
    // so replaces the held rows.
    static std::string blessings(int n) {
        std::string s = "[";
        for (int i = 1; i <= n; ++i) s += std::string(i > 1 ? "," : "") + R"({"role_item_id":"b)" + std::to_string(i) + R"(","item_id":5})";
        return s + "]";
    }
    // The model singleton's blessing part, fetched once in SetUp. Replies swap the maps inside it,
    // so a test that keeps one of those maps may hold an outdated one.
    rt::Ref<BlessManageVO> bless;
    // Replies handled so far in this test. It starts at 0 for each test, since gtest builds a new
    // fixture object per test.
    std::size_t handled = 0;
};

// Table test of the sending side: one row per event, run through one client in sequence. The
// replies carry nothing the test looks at; what counts is the path, the parameters and the
// requester.
TEST_F(ChurchCommandsTest, EachEventIsHeardOnTheChurchChannelAndSendsItsParameters) {
    struct Case {
        const char* name;
        std::function<rt::Ref<MvcEvent>()> make;
        std::string action;
        // Name under which the service instance that must send the request is looked up. The names
        // are not in step with the events: the one-key donation uses church9, while the later
        // pick-up row uses church5.
        const char16_t* requester;
        // Compared as exact text, so key order matters. The rows list their keys alphabetically,
        // whatever the order of the event's arguments: put on takes ship, item, slot but is sent
        // as lattice, role_item_id, role_ship_id.
        std::string parameters;
    };
    // In the two crossed rows the event's first argument goes out as the second id: (x, y) is sent
    // with role_item_id_1 = y and role_item_id_2 = x. Swapping them back in the command would
    // break both rows.
    const std::vector<Case> cases = {
        {"reliefs", [] { return rt::make<GetReliefDataEvent>(); }, "church/getreliefs", u"church1", "{}"},
        {"relief", [] { return rt::make<ReliefEvent>(); }, "church/relief", u"church2", "{}"},
        {"get", [] { return rt::make<GetBlessUiEvent>(); }, "church/get_bless", u"church3", "{}"},
        {"donate", [] { return rt::make<DonateBlessEvent>(3, true); }, "church/donate_bless", u"church4",
         R"({"id":3,"is_use_gold":true})"},
        {"one key", [] { return rt::make<OneKeyDonateBlessEvent>(true); }, "church/onekey_donate", u"church9",
         R"({"is_auto_sell":true})"},
        {"pick up", [] { return rt::make<PickUpBlessEvent>(8); }, "church/pickup", u"church5", R"({"blessing_id":8})"},
        {"pick up all", [] { return rt::make<PickUpAllBlessEvent>(); }, "church/pickup_all", u"church6", "{}"},
        {"sell", [] { return rt::make<SellBlessEvent>(9); }, "church/sell", u"church7", R"({"blessing_id":9})"},
        {"sell all", [] { return rt::make<SellAllBlessEvent>(); }, "church/sellout", u"church8", "{}"},
        {"warehouse", [] { return rt::make<ItemBlessEvent>(); }, "fleet/blessings", u"fleet15", "{}"},
        {"merge crossed", [] { return rt::make<ComposeBlessEvent>(u"x", u"y"); }, "items/integrateblessing", u"item10",
         R"({"role_item_id_1":"y","role_item_id_2":"x"})"},
        {"merge all", [] { return rt::make<OneKeyComposeBlessEvent>(); }, "items/integrate_all_blessings", u"item11",
         "{}"},
        {"preview crossed", [] { return rt::make<IntegratePreviewEvent>(u"x", u"y"); },
         "items/integrate_blessing_preview", u"item15", R"({"role_item_id_1":"y","role_item_id_2":"x"})"},
        {"preview all", [] { return rt::make<IntegrateAllPreviewEvent>(); }, "items/integrate_all_preview", u"item12",
         "{}"},
        {"page", [] { return rt::make<BuyBlessWearHouseEvent>(); }, "items/purchase_blessings_page", u"item13", "{}"},
        {"fragments", [] { return rt::make<FragmentComposeEvent>(41); }, "items/integrate_blessing_fragments", u"item14",
         R"({"item_id":41})"},
        {"put on", [] { return rt::make<PutOnBlessEvent>(u"s1", u"b1", 2); }, "fleet/put_on_blessing", u"fleet16",
         R"({"lattice":2,"role_item_id":"b1","role_ship_id":"s1"})"},
        {"take off", [] { return rt::make<TakeOffBlessEvent>(u"s1", u"b1"); }, "fleet/take_off_blessing", u"fleet17",
         R"({"role_item_id":"b1","role_ship_id":"s1"})"},
        {"lattice", [] { return rt::make<PurchaseBlessingLatticeEvent>(u"s1"); }, "fleet/purchase_blessing_lattice",
         u"fleet19", R"({"role_ship_id":"s1"})"},
        {"lock", [] { return rt::make<ItemBlessChangeLockEvent>(u"b1", true); }, "items/change_lock", u"church10",
         R"({"lock":true,"role_item_id":"b1"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exchange(c.action, GameReply().result(), c.make());
        // The last request recorded is this row's, because exchange returns after its reply was
        // handled and the rows run one at a time.
        EXPECT_EQ(server.requests().back().path, "/" + c.action);
        EXPECT_EQ(sentParameters(), c.parameters);
        // Looking the action up on the named service instance proves who sent it: had another
        // requester been used, this instance would not show the row's action.
        EXPECT_EQ(game::net::Service::getInstance(c.requester)->monitorNetVO()->action.toUtf8(), c.action);
    }
}

// The reply's page count sets how many places the warehouse has, and places without a blessing are
// filled with placeholder rows. Two pages make 24 places, so a page holds 12.
TEST_F(ChurchCommandsTest, TheWarehouseIsPaddedToWholePagesAndNeverCut) {
    struct Case {
        const char* name;
        int entries;
        int pages;
        int real, empty;
    };
    // With 5 entries on 2 pages, 24 - 5 = 19 placeholders are added. With 30 entries on the same
    // 24 places nothing is added and the 6 surplus rows are kept. Zero pages and zero entries
    // leave an empty map, although the row before left 30 entries in it.
    const std::vector<Case> cases = {
        {"5 entries, 2 pages", 5, 2, 5, 19},
        {"more entries than places", 30, 2, 30, 0},
        {"no pages, no entries", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each row, as the flag is a change mark whose value means nothing by
        // itself; the checks ask just whether it moved.
        const auto before = bless->itemBlessesFlag();
        exchange("fleet/blessings",
                 GameReply().raw("blessings", blessings(c.entries)).raw("max_blessing_pages", std::to_string(c.pages)),
                 rt::make<ItemBlessEvent>());
        EXPECT_EQ(bless->blessWearHousePages(), std::uint32_t(c.pages));
        EXPECT_EQ(warehouseCounts(), std::make_pair(c.real, c.empty));
        EXPECT_NE(bless->itemBlessesFlag(), before);
        // Placeholders come last.
        auto arr = bless->itemBlesses->arr();
        // Together with the counts above this fixes the whole order: if the first c.real rows are
        // real and there are exactly c.real of them, the rest must be placeholders.
        for (int i = 0; i < c.real; ++i) EXPECT_TRUE(arr->get(i).as<BlessVO>()->showFlag);
    }
}

// One test on purpose runs several replies over the same model, so every step also shows that the
// earlier lists survive. The flags tell views what to redraw; a flag bumped for a list that did
// not come would cause a needless redraw.
TEST_F(ChurchCommandsTest, RepliesWriteTheirListAndBumpOnlyTheFlagOfWhatCame) {
    // Baseline for the first two steps: the priests-only reply must leave it equal, the reply with
    // blessings must move it.
    const auto blesses0 = bless->blessesFlag();
    // Priests without blessings: the priests change, the drawn list's flag does not.
    exchange("church/donate_bless", GameReply().raw("priests", R"([{"id":1},{"id":2}])"),
             rt::make<DonateBlessEvent>(1, false));
    ASSERT_TRUE(bless->priests);
    EXPECT_EQ(bless->priests->length(), 2);
    EXPECT_EQ(bless->blessesFlag(), blesses0);
    // With blessings the list is replaced and the flag bumped; the one-key offer is set.
    exchange("church/get_bless",
             GameReply().raw("blessings", R"([{"blessing_id":1,"item_id":5},{"blessing_id":2,"item_id":5}])").raw("is_allow_onekey_donate", "true"),
             rt::make<GetBlessUiEvent>());
    ASSERT_TRUE(bless->blesses);
    EXPECT_EQ(bless->blesses->length(), 2);
    EXPECT_NE(bless->blessesFlag(), blesses0);
    EXPECT_TRUE(bless->isShowOneKeyBlessBtn());
    // A pick-up goes to blessesPick, leaving blesses to the tab.
    const auto pick0 = bless->blessesPickFlag();
    // The reply holds one blessing and the tab still holds two. If the pick-up wrote to blesses,
    // its length would drop to 1 and the check two lines down would fail.
    exchange("church/pickup", GameReply().raw("blessings", R"([{"blessing_id":2,"item_id":5}])"), rt::make<PickUpBlessEvent>(1));
    EXPECT_EQ(bless->blessesPick->length(), 1);
    EXPECT_EQ(bless->blesses->length(), 2);
    EXPECT_NE(bless->blessesPickFlag(), pick0);
    // Blessings that are no list change nothing.
    const auto blesses1 = bless->blessesFlag();
    // The key is present but holds a text. It must be treated like a missing list, neither
    // emptying the two held blessings nor bumping their flag.
    exchange("church/sell", GameReply().raw("blessings", R"("junk")"), rt::make<SellBlessEvent>(1));
    EXPECT_EQ(bless->blesses->length(), 2);
    EXPECT_EQ(bless->blessesFlag(), blesses1);
    // A failure changes nothing.
    exchange("church/sellout", GameReply().error("ERROR", "church/sellout"), rt::make<SellAllBlessEvent>());
    EXPECT_EQ(bless->blesses->length(), 2);
    EXPECT_EQ(bless->blessesFlag(), blesses1);
}

// The lock change edits the rows of the held map instead of building a new one. Rows are matched
// by role_item_id, and a second row of the same id must not be passed over.
TEST_F(ChurchCommandsTest, ALockChangeSetsEveryEntryOfThatIdInPlaceAndNoPlaceholder) {
    // Three entries on one page give 12 places: rows 0 to 2 are real, with b1 at 0 and 2, and rows
    // 3 to 11 are placeholders.
    exchange("fleet/blessings",
             GameReply().raw("blessings", R"([{"role_item_id":"b1"},{"role_item_id":"b2"},{"role_item_id":"b1"}])")
                 .raw("max_blessing_pages", "1"),
             rt::make<ItemBlessEvent>());
    // Kept to prove that the same map object is still held after each reply, and used to read the
    // rows afterwards.
    auto map = bless->itemBlesses;
    struct Case {
        const char* name;
        std::string reply;
        std::vector<bool> locks;  // of the three real entries
    };
    // The rows build on each other: the first locks both b1 entries, the next two must leave that
    // as it is, and the last unlocks them. Reordering them changes the expected locks.
    const std::vector<Case> cases = {
        {"two entries of b1", R"({"lock":true,"role_item_id":"b1"})", {true, false, true}},
        {"no blessing in the reply", "", {true, false, true}},
        {"a blessing without id matches no placeholder", R"({"lock":true})", {true, false, true}},
        {"b1 unlocked", R"({"role_item_id":"b1","lock":false})", {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = bless->itemBlessesFlag();
        GameReply r;
        // An empty text here means that the reply has no blessing key at all, which is not the
        // same as an empty blessing object.
        if (!c.reply.empty()) r.raw("blessing", c.reply);
        // The event asks for lock = true in every row, even the one that ends unlocked, so the
        // result must come from the reply and not from what was requested.
        exchange("items/change_lock", r, rt::make<ItemBlessChangeLockEvent>(u"b1", true));
        EXPECT_EQ(bless->itemBlesses.get(), map.get());
        // The flag moves in each row, also where no lock changed: a handled reply bumps it without
        // comparing old and new locks.
        EXPECT_NE(bless->itemBlessesFlag(), before);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(map->arr()->get(i).as<BlessVO>()->lock, c.locks[i]) << i;
        // Placeholders must stay unlocked, above all for the reply with a lock but no id, which a
        // loose match could apply to rows that have no blessing.
        for (int i = 3; i < map->length(); ++i) EXPECT_FALSE(map->arr()->get(i).as<BlessVO>()->lock) << i;
    }
}

// A place a church reply reads a record at: the request answered, the held value seeded before
// each form, and what is held after, in a line.
struct RecordPlace {
    const char* name;
    // The request to answer; together with event it makes one exchange. The same action may serve
    // several places, such as the priests and the drawn blessings of church/get_bless.
    std::string action;
    std::function<rt::Ref<MvcEvent>()> event;
    // The reply key, a valid record, a record lacking its id, and a record with one field holding
    // an object. An empty unnamed means the place has no such refused form, since there a record
    // without its id is still read.
    std::string key, good, unnamed, fieldAsObject;
    // Used where the reply needs a second value to be complete: the merged blessing beside the
    // eaten one, or the page count beside the warehouse rows.
    std::string otherKey, otherJson;  // a key the reply holds beside it, if any
    // Run before every form, so a form that wrongly got through cannot colour the next one.
    std::function<void()> seed;
    // Describes the held value as text, so that one comparison serves all places. It may move the
    // clock: for one-key rounds it plays a tick first, because the reply alone has not yet changed
    // the model.
    std::function<std::string()> held;
    // Either may be empty. An empty seeded skips the check of the seed, and an empty applied asks
    // only for a change. The previews with a flag in their text need this, as the flag's value
    // depends on how many forms ran before.
    std::string seeded, applied;  // held() after the seed, after the good record
    // Where the reply holds the value, when not at key: the reply's text of key and value.
    std::function<std::pair<std::string, std::string>(const std::string& value)> within = nullptr;
    // The forms read though no good record's (a blessing of an empty object), and each form read
    // with what is held after it ("": other than seeded).
    refusedrecords::Reads reads = {};
    std::vector<std::pair<std::string, std::string>> alsoRead = {};
};

// A one-key reply of one round holding value at key ("priests" or "blessing"), the other a good one.
std::pair<std::string, std::string> inARound(const std::string& key, const std::string& value) {
    // The half of the round that is not under test is valid, so a failure in the log can only come
    // from the value passed in.
    const std::string priests = key == "priests" ? value : R"([{"id":1}])";
    const std::string blessing = key == "blessing" ? value : R"({"blessing_id":9,"item_id":6002})";
    // The pair is what the reply is given: the key donations and a list of one round. For key
    // "blessing" and value null it holds round 1 with priest 1 and a null blessing.
    return {"donations", R"([{"round":1,"is_sellout":false,"priests":)" + priests + R"(,"blessing":)" + blessing + "}]"};
}

// Each form of junk where a blessing preview, a lock change or a list of the church's rows (the
// priests, the drawn blessings, the warehouse; a one-key round's priests and drawn blessing)
// belongs is refused with one failure logged: the preview shown, the lock and the rows held stay
// (a lock that is an object does not lock); the good record, as the bundled replies write it, is
// applied. A blessing of an empty object or without its id is one of its defaults; a priest is
// named by its id, and a round's empty priest entries are skipped.
TEST_F(ChurchCommandsTest, ARecordThatIsNoneIsRefusedAndTheHeldOneKept) {
    // Makes a blessing known by its id, used as the held value that must survive a refused reply.
    const auto blessing = [](const char16_t* id) {
        auto vo = rt::make<BlessVO>();
        vo->role_item_id = id;
        return vo;
    };
    // A dash stands for no blessing, so a preview wrongly set to null shows up as a difference
    // instead of crashing the test.
    const auto idOf = [](const rt::Ref<BlessVO>& vo) { return vo ? vo->role_item_id.toUtf8() : std::string("-"); };
    const auto rows = [](const rt::Ref<game::utils::HashMap>& map) { return map ? std::to_string(map->length()) : std::string("-"); };
    const std::string rb2 = R"({"role_item_id":"rb2","item_id":6002,"amount":1,"level":3,"experience":30,"lock":false})";
    const std::string rb1 = R"({"role_item_id":"rb1","item_id":6001,"amount":1,"level":1,"experience":0,"lock":false})";
    const auto preview = [] { return rt::make<IntegratePreviewEvent>(u"rb1", u"rb2"); };
    // Places where the reply holds a single blessing. They leave unnamed empty and set .empty,
    // because an empty object or a blessing without an id is read as one of its defaults; those
    // forms are listed in alsoRead with what they must lead to.
    const std::vector<RecordPlace> objects = {
        {"the merged preview", "items/integrate_blessing_preview", preview, "blessing", rb2,
         "", R"({"role_item_id":"rb2","level":{}})", "", "",
         [&] { bless->integratePreview = blessing(u"held"); },
         [&] { return idOf(bless->integratePreview) + " " + std::to_string(bless->integratePreviewFlag()); }, "", "", nullptr,
         {.empty = true}, {{"{}", ""}, {"[]", ""}, {R"({"item_id":6002,"level":3})", ""}}},
        {"the eaten preview", "items/integrate_blessing_preview", preview, "eat_blessing", rb1,
         "", R"({"role_item_id":"rb1","experience":{}})", "blessing", rb2,
         [&] { bless->integratePreview2 = blessing(u"held"); }, [&] { return idOf(bless->integratePreview2); }, "held", "rb1", nullptr,
         {.empty = true}, {{"{}", ""}, {R"({"item_id":6001})", ""}}},
        {"the whole merge's preview", "items/integrate_all_preview", [] { return rt::make<IntegrateAllPreviewEvent>(); },
         "blessing", rb2, "", R"({"role_item_id":"rb2","amount":{}})", "", "",
         [&] { bless->integrateAllPreview = blessing(u"held"); },
         [&] { return idOf(bless->integrateAllPreview) + " " + std::to_string(bless->integrateAllPreviewFlag()); }, "", "", nullptr,
         {.empty = true}, {{"{}", ""}, {R"({"item_id":6002})", ""}}},
        // A blessing without its id changes no lock.
        {"a lock change", "items/change_lock", [] { return rt::make<ItemBlessChangeLockEvent>(u"b1", true); }, "blessing",
         R"({"role_item_id":"b1","lock":"true"})", "", R"({"role_item_id":"b1","lock":{}})", "", "",
         [&] {
             // Reloading the warehouse puts b1 back unlocked before each form, since the good
             // record or a wrongly read one would leave it locked.
             exchange("fleet/blessings", GameReply().raw("blessings", R"([{"role_item_id":"b1"}])").raw("max_blessing_pages", "1"),
                      rt::make<ItemBlessEvent>());
         },
         [&] { return std::string(bless->itemBlesses->arr()->get(0).as<BlessVO>()->lock ? "locked" : "open"); }, "open", "locked",
         nullptr, {.empty = true}, {{"{}", "open"}, {R"({"lock":true})", "open"}}},
        // A one-key round's drawn blessing, added to those drawn when its tick plays it.
        {"a round's drawn blessing", "church/onekey_donate", [] { return rt::make<OneKeyDonateBlessEvent>(true); }, "blessing",
         R"({"blessing_id":1,"item_id":6002})", R"({"blessing_id":1})", R"({"blessing_id":1,"item_id":{}})", "", "",
         [&] {
             // Three default entries stand for blessings drawn earlier; one more must be added by
             // a good round and none by a refused one.
             bless->blesses = rt::make<game::utils::HashMap>();
             for (int i = 0; i < 3; ++i) bless->blesses->add(rt::Value(rt::make<game::vo::church::BlessItemVO>()));
         },
         [&] {
             // One 40 ms tick plays the round just received. At the first call, right after the
             // seed, no round is waiting and the count stays 3; after a good reply it becomes 4. A
             // refused blessing does not stop the round, it just adds nothing.
             advance(40);
             return std::to_string(bless->blesses->length());
         },
         "3", "4", [](const std::string& v) { return inARound("blessing", v); }},
    };
    // Places where the reply holds a list. Three rows are seeded and the good reply has one, so 3
    // means kept and 1 means replaced; an emptied list would give 0 and match neither. Not const,
    // as the drawn-blessing places are added below.
    std::vector<RecordPlace> lists = {
        {"the priests", "church/get_bless", [] { return rt::make<GetBlessUiEvent>(); }, "priests",
         R"({"id":1,"require_coins":1000,"require_golds":10,"is_allow_coins":true})", R"({"require_coins":1000})",
         R"({"id":1,"require_coins":{}})", "", "",
         [&] { exchange("church/get_bless", GameReply().raw("priests", R"([{"id":1},{"id":2},{"id":3}])"), rt::make<GetBlessUiEvent>()); },
         [&] { return rows(bless->priests); }, "3", "1"},
        // A one-key round's priests, which its tick puts in place of those held.
        {"a round's priests", "church/onekey_donate", [] { return rt::make<OneKeyDonateBlessEvent>(true); }, "priests",
         R"({"id":1,"require_coins":1000,"require_golds":10,"is_allow_coins":true})", R"({"require_coins":1000})",
         R"({"id":1,"require_coins":{}})", "", "",
         [&] { exchange("church/get_bless", GameReply().raw("priests", R"([{"id":1},{"id":2},{"id":3}])"), rt::make<GetBlessUiEvent>()); },
         [&] {
             // The priests of a round reach the model with its tick, not with the reply. Without
             // this step every form would read 3 and a refused list would look right for the wrong
             // reason.
             advance(40);
             return rows(bless->priests);
         },
         "3", "1", [](const std::string& v) { return inARound("priests", v); }, {.emptyRows = true},
         {{R"([null,{"id":1},{},[],{"id":2}])", "2"}}},
        {"the warehouse", "fleet/blessings", [] { return rt::make<ItemBlessEvent>(); }, "blessings",
         R"({"role_item_id":"b1","item_id":6002,"level":2})", "", R"({"role_item_id":"b1","level":{}})",
         "max_blessing_pages", "1",
         [&] { exchange("fleet/blessings", GameReply().raw("blessings", blessings(3)).raw("max_blessing_pages", "1"), rt::make<ItemBlessEvent>()); },
         [&] { return std::to_string(warehouseCounts().first); }, "3", "1", nullptr, {.empty = true},
         {{R"([{"role_item_id":"b1"},{}])", "2"}, {R"([{"item_id":6002,"level":2}])", "1"}}},
    };
    const std::string drawn = R"({"blessing_id":1,"item_id":6002})";
    // Four actions answer with drawn blessings and share one set of forms. The pick-up differs in
    // its target, blessesPick, so each row names the map that its reply must replace.
    for (const auto& [action, event, list] :
         std::vector<std::tuple<std::string, std::function<rt::Ref<MvcEvent>()>, rt::Ref<game::utils::HashMap>*>>{
             {"church/get_bless", [] { return rt::make<GetBlessUiEvent>(); }, &bless->blesses},
             {"church/donate_bless", [] { return rt::make<DonateBlessEvent>(1, false); }, &bless->blesses},
             {"church/pickup", [] { return rt::make<PickUpBlessEvent>(2); }, &bless->blessesPick},
             {"church/sell", [] { return rt::make<SellBlessEvent>(2); }, &bless->blesses}}) {
        // The lambdas below are stored in lists and run after this loop has ended, so they take a
        // copy of the pointer. It points at the model's reference, not at the map, because seeds
        // and replies put new maps there.
        auto* held = list;
        lists.push_back(
            {"the drawn blessings", action, event, "blessings", drawn, R"({"blessing_id":1})", R"({"blessing_id":1,"item_id":{}})", "", "",
             [held] {
                 *held = rt::make<game::utils::HashMap>();
                 // Default entries are enough here, since held() counts rows and does not read
                 // them.
                 for (int i = 0; i < 3; ++i) (*held)->add(rt::Value(rt::make<game::vo::church::BlessItemVO>()));
             },
             [held, rows] { return rows(*held); }, "3", "1"});
    }
    // The place's request answered with value where the place reads it.
    const auto answer = [&](const RecordPlace& place, const std::string& value) {
        GameReply reply;
        if (place.within) {
            // For a one-key place the value sits inside a round, so both the key and the text come
            // from within; place.key then only names the value in messages and in the failure
            // check.
            const auto [key, at] = place.within(value);
            reply.raw(key, at);
        } else {
            reply.raw(place.key, value);
        }
        // The companion value is added to refused and good replies alike, so the form under test
        // is the sole difference between them.
        if (!place.otherKey.empty()) reply.raw(place.otherKey, place.otherJson);
        exchange(place.action, reply, place.event());
    };
    // Runs one form: seed, note what is held, answer, compare, then count the failures logged. A
    // refused form must leave the held text as it was; the good one must give applied, or at least
    // something other than the seed.
    const auto run = [&](const RecordPlace& place, const refusedrecords::Form& form, bool good) {
        SCOPED_TRACE(place.action + " " + place.key + " (" + place.name + "): " + form.name);
        place.seed();
        // For the flagged previews this is the only usable baseline, because it includes the
        // flag's value just before the reply.
        const std::string seeded = place.held();
        if (!place.seeded.empty()) {
            EXPECT_EQ(seeded, place.seeded);
        }
        // Taken after the seed, so lines logged by the seed's own exchange do not count towards
        // this form.
        const std::size_t from = logLines().size();
        answer(place, form.json);
        if (!good) {
            EXPECT_EQ(place.held(), seeded);
        } else if (!place.applied.empty()) {
            EXPECT_EQ(place.held(), place.applied);
        } else {
            EXPECT_NE(place.held(), seeded);
        }
        // Comes after held() on purpose: for one-key rounds that call plays the tick, and a
        // failure logged during the tick must be counted as well.
        refusedrecords::expectFailures(refusedrecords::failuresSince(logLines(), from), good, place.key);
    };
    // The same steps for forms that are odd but valid. Each has its own expected text, and the log
    // is checked as for a good record.
    const auto runRead = [&](const RecordPlace& place) {
        for (const auto& [json, after] : place.alsoRead) {
            SCOPED_TRACE(place.action + " " + place.key + " (" + place.name + ") read: " + json);
            place.seed();
            const std::string seeded = place.held();
            const std::size_t from = logLines().size();
            answer(place, json);
            if (after.empty()) {
                EXPECT_NE(place.held(), seeded);
            } else {
                // This may equal the seed: a lock change without an id is read without a failure
                // and still leaves the row "open".
                EXPECT_EQ(place.held(), after);
            }
            refusedrecords::expectFailures(refusedrecords::failuresSince(logLines(), from), true, place.key);
        }
    };
    for (const RecordPlace& place : objects) {
        for (const auto& form : refusedrecords::objectForms(place.unnamed, place.fieldAsObject, place.reads)) run(place, form, false);
        run(place, {"good", place.good}, true);
        runRead(place);
    }
    for (const RecordPlace& place : lists) {
        for (const auto& form : refusedrecords::listForms(place.good, place.unnamed, place.fieldAsObject, place.reads))
            run(place, form, false);
        // The good record is wrapped into a list of one, which is why the list places expect "1"
        // after it.
        run(place, {"good", "[" + place.good + "]"}, true);
        runRead(place);
    }
}

// The reply's ship does two things: it replaces the list entry with the same id, if there is one,
// and it becomes the selected ship either way.
TEST_F(ChurchCommandsTest, APutOnShipReplacesItsEntryOrStillBecomesTheSelectedShip) {
    auto main = game::model::MainModelLocator::getInstance()->main;
    auto ships = rt::make<game::utils::HashMap>();
    ships->add(rt::Value(game::vo::shipyard::ShipSimpleVO::getInstanceByObject(rt::Value(rt::JSON::parse(std::string_view(R"({"role_ship_id":"s1"})")))) ));
    main->ships(ships);
    struct Case {
        const char* name;
        std::string ship;
        int length;
    };
    // Both rows expect length 1. In the first the entry of s1 is swapped, not added beside the old
    // one; in the second s9 is selected but must not slip into the list.
    const std::vector<Case> cases = {
        {"the shown ship", R"({"role_ship_id":"s1","lattice_golds":3})", 1},
        {"a ship not in the list", R"({"role_ship_id":"s9"})", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto before = main->ships();
        exchange("fleet/put_on_blessing", GameReply().raw("ship", c.ship), rt::make<PutOnBlessEvent>(u"s1", u"", 0));
        // A new map is set even when no entry matched, so code that compares the map by reference
        // sees a change after each put-on.
        EXPECT_NE(main->ships().get(), before.get());
        EXPECT_EQ(main->ships()->length(), c.length);
        ASSERT_TRUE(main->selectShip());
        // The map key of the selected ship must be the id in the reply. In the second row that is
        // s9, although the request named s1.
        EXPECT_EQ(rt::toString(main->selectShip()->hashMapKey()),
                  rt::JSON::parse(std::string_view(c.ship)).as<rt::DynObject>()->getString(u"role_ship_id"));
    }
    // The shown ship's entry is the reply's ship.
    EXPECT_EQ(main->ships()->arr()->get(0).as<game::vo::shipyard::ShipSimpleVO>()->lattice_golds, 3u);
}

// A put-on reply takes the blessing out of the shown slot tab's warehouse (a reply never makes the
// window).
TEST_F(ChurchCommandsTest, APutOnTakesTheBlessingOutOfTheShownWarehouse) {
    // First without a window: the handler has to cope with there being no tab to update, and must
    // not create the church window just to reach it.
    exchange("fleet/put_on_blessing", GameReply(), rt::make<PutOnBlessEvent>(u"s1", u"b1", 1));
    EXPECT_FALSE(game::module::church::Church::exists());
    rt::Ref<game::module::church::AddtionTab> tab;
    // From here on the window and its slot tab exist. Both are made inside the helper that
    // supplies window skins.
    testsupport::makeWithWindowSkins([&] { tab = game::module::church::Church::instance()->getAddtionTab(); });
    ASSERT_TRUE(tab);
    // Loaded after the tab was made, so that the tab takes the two blessings as its own shown
    // data.
    exchange("fleet/blessings", GameReply().raw("blessings", blessings(2)).raw("max_blessing_pages", "1"),
             rt::make<ItemBlessEvent>());
    // False both when the tab has no data and when the id is not in it; the ASSERT that b1 is
    // shown rules out the first before the removal is checked.
    const auto shown = [&](const char16_t* id) {
        return tab->blessData() && tab->blessData()->getValueByKey(rt::Value(rt::String(id))).as<BlessVO>() != nullptr;
    };
    ASSERT_TRUE(shown(u"b1"));
    // The reply is given neither a ship nor a blessing, so the id to take out has to come from the
    // request.
    exchange("fleet/put_on_blessing", GameReply(), rt::make<PutOnBlessEvent>(u"s1", u"b1", 1));
    EXPECT_FALSE(shown(u"b1"));
    EXPECT_TRUE(shown(u"b2"));
}

TEST_F(ChurchCommandsTest, TheReliefStateIsStored) {
    exchange("church/getreliefs", GameReply().raw("coins", "500").raw("is_allow_relief", "true"),
             rt::make<GetReliefDataEvent>());
    // The relief state is kept on the main model, not on the church model that the other tests
    // read.
    auto church = game::model::MainModelLocator::getInstance()->main->churchVO();
    ASSERT_TRUE(church);
    EXPECT_TRUE(church->is_allow_relief);
}

}  // namespace

namespace {

// The one-key rounds on the manual clock: what each 40 ms tick applies.
class OneKeyRoundsTest : public ChurchCommandsTest {
protected:
    // JSON of one round. Its number is also its priest's id, so the priest left in the model tells
    // which round was applied last. round(2) has priest 2 and blessing 102.
    static std::string round(int n, bool sellout = false) {
        return R"({"round":)" + std::to_string(n) + R"(,"is_sellout":)" + (sellout ? "true" : "false") +
               R"(,"priests":[{"id":)" + std::to_string(n) + R"(}],"blessing":{"blessing_id":)" + std::to_string(100 + n) +
               R"(,"item_id":5}})";
    }
    // Sends the rounds as one one-key reply. When it returns the reply is handled but the manual
    // clock has not moved, so a first run has played nothing yet.
    void run(const std::vector<std::string>& rounds) {
        std::string list = "[";
        for (std::size_t i = 0; i < rounds.size(); ++i) list += std::string(i ? "," : "") + rounds[i];
        exchange("church/onekey_donate", GameReply().raw("donations", list + "]"), rt::make<OneKeyDonateBlessEvent>(true));
    }
    // A null list counts as 0, which lets tests reset the count by setting blesses to null.
    int drawn() const { return bless->blesses ? bless->blesses->length() : 0; }
    // The id of the one priest the last applied round left.
    int priest() const {
        // -1 means that no priest is held, a value no round here uses as an id.
        return bless->priests && bless->priests->length() ? int(bless->priests->arr()->get(0).as<game::vo::church::PriestsVO>()->id) : -1;
    }
};

TEST_F(OneKeyRoundsTest, EachTickPlaysOneRoundUntilTheLastThenStops) {
    run({round(1), round(2), round(3)});
    // The reply only queues the rounds; the first is due after one tick, not at once.
    EXPECT_EQ(drawn(), 0);
    for (int tick = 1; tick <= 3; ++tick) {
        SCOPED_TRACE(tick);
        const auto before = bless->blessesFlag();
        advance(40);
        EXPECT_EQ(drawn(), tick);
        EXPECT_EQ(priest(), tick);
        EXPECT_NE(bless->blessesFlag(), before);
    }
    const auto after = bless->blessesFlag();
    // Ten tick lengths past the end: neither the count nor the flag may move, so the ticking has
    // really stopped and is not merely running with nothing to do.
    advance(400);
    EXPECT_EQ(drawn(), 3);
    EXPECT_EQ(bless->blessesFlag(), after);
}

// The blessing tab takes no clicks while the rounds play (a reply never makes the window).
TEST_F(OneKeyRoundsTest, TheBlessingTabTakesNoClicksWhileTheRoundsPlay) {
    // A complete run with no window first, to show that the lock on clicks does not create the
    // window to reach its tab.
    run({round(1)});
    advance(40);
    EXPECT_FALSE(game::module::church::Church::exists());
    rt::Ref<game::module::church::BlessTab> tab;
    testsupport::makeWithWindowSkins([&] { tab = game::module::church::Church::instance()->getBlessTab(); });
    ASSERT_TRUE(tab);
    run({round(1), round(2)});
    // Clicks are already off when the reply has been handled, before the first tick, so there is
    // no gap in which a click could interfere.
    EXPECT_FALSE(tab->mouseChildren());
    advance(40);
    EXPECT_FALSE(tab->mouseChildren()) << "one round left";
    advance(40);
    // The tick that plays the last round also gives the clicks back; no extra tick is needed.
    EXPECT_TRUE(tab->mouseChildren());
}

// A selling round is applied like any other, but then holds back the next one until isSellOut is
// cleared from outside.
TEST_F(OneKeyRoundsTest, ASellingRoundWaitsWhileTheRemovalIsPending) {
    run({round(1, true), round(2)});
    advance(40);
    EXPECT_EQ(drawn(), 1);
    EXPECT_TRUE(bless->isSellOut);
    // While waiting, each tick bumps deletFlag to ask again for the removal and plays no round.
    // With no tab in this test nobody answers, so the wait would go on.
    for (int tick = 0; tick < 2; ++tick) {
        const auto del = bless->deletFlag();
        advance(40);
        EXPECT_NE(bless->deletFlag(), del);
        EXPECT_EQ(drawn(), 1);
    }
    bless->isSellOut = false;  // what the blessing tab does when nothing sold is left
    advance(40);
    EXPECT_EQ(drawn(), 2);
    EXPECT_EQ(priest(), 2);
}

// Ending a run early does not play the rounds in between: it jumps to the last one, whose priests
// are the final state. The blessings of the skipped rounds are not added.
TEST_F(OneKeyRoundsTest, AStopOrASecondRunAppliesTheLastRoundAndEndsTheTicks) {
    struct Case {
        const char* name;
        bool secondRun;
        int drawnAtEnd;
        int priestAtEnd;
    };
    // A stop after round 1 of 3: round 3 applied (2 drawn). A second run of 2 rounds after round 1:
    // the first run's round 3 applied, then the second run's two (4 drawn, its last priest).
    const std::vector<Case> cases = {{"stop", false, 2, 3}, {"second run", true, 4, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one model. Without this the second case would start with the first one's
        // 2 drawn blessings, and the count of 1 after its first tick would fail.
        bless->blesses = nullptr;
        bless->isSellOut = false;
        run({round(1), round(2), round(3)});
        advance(40);
        ASSERT_EQ(drawn(), 1);
        if (c.secondRun) {
            run({round(4), round(5)});
            // Checked before the clock moves: round 3 of the first run is applied while the second
            // reply is handled, not by a tick. Otherwise its older priests could land on top of
            // the new run's.
            EXPECT_EQ(drawn(), 2);
            EXPECT_EQ(priest(), 3);
            // Two ticks for rounds 4 and 5, taking the count from 2 to 4.
            advance(80);
        } else {
            // Only a request to stop: the next tick acts on it, applies round 3 and clears it.
            // Left set, it would cut the following run short as well.
            bless->stopAutoBless = true;
            advance(40);
            EXPECT_FALSE(bless->stopAutoBless);
        }
        EXPECT_EQ(drawn(), c.drawnAtEnd);
        EXPECT_EQ(priest(), c.priestAtEnd);
        advance(400);
        // Had the old run's ticks survived, the skipped round 2 would be added during these ten
        // tick lengths and raise the count.
        EXPECT_EQ(drawn(), c.drawnAtEnd);
    }
}

TEST_F(OneKeyRoundsTest, BadRoundsAreSkippedAndHugeRepliesDoNotCrash) {
    // Leaves priest 3 in the model, an id that the bad reply does not contain, so it can be told
    // apart later.
    run({round(3)});
    advance(40);
    ASSERT_EQ(priest(), 3);
    bless->blesses = nullptr;
    // No round of a text; the one round's refused priests leave those held, its null blessing is none drawn.
    const std::size_t from = logLines().size();
    exchange("church/onekey_donate", GameReply().raw("donations", R"([null,0,"",false,"x",{"round":1,"priests":"x","blessing":null}])"),
             rt::make<OneKeyDonateBlessEvent>(true));
    advance(40);
    EXPECT_EQ(drawn(), 0);
    EXPECT_EQ(priest(), 3);
    // One failure for the refused priests alone: the five entries that are no rounds and the null
    // blessing are passed over without a log line.
    EXPECT_EQ(refusedrecords::failuresSince(logLines(), from).size(), 1u) << "the priests";
    std::string many = "[";
    // Ten thousand rounds with neither priests nor blessing. At one round per 40 ms tick they
    // would take 400 seconds, so the stop below has to end them in one tick.
    for (int i = 0; i < 10000; ++i) many += std::string(i ? "," : "") + R"({"round":1})";
    exchange("church/onekey_donate", GameReply().raw("donations", many + "]"), rt::make<OneKeyDonateBlessEvent>(true));
    bless->stopAutoBless = true;
    advance(40);
    advance(400);
    // The last round is applied by the stop but has no blessing, so nothing is drawn.
    EXPECT_EQ(drawn(), 0);
}

}  // namespace

#include <fstream>
#include <sstream>

#include "support/LocalServer.h"
#include "support/SourceDir.h"

namespace {

// The bundled server's scripted church replies, read by the commands as they are served (the first
// reply of a sequence).
class ChurchScriptedRepliesTest : public OneKeyRoundsTest {
protected:
    // The reply at index of a sequence (the last one past its end), with the parameters of body
    // echoed as the local server echoes them; a reply by parameter chosen by body's values, as the
    // local server chooses it.
    static GameReply script(const std::string& action, const std::string& body = "{}", std::size_t index = 0) {
        // The action's slash becomes a folder: church/get_bless is read from church/get_bless.json
        // under the replies folder.
        std::ifstream in(testsupport::bundledContent() / "server" / "replies" / (action + ".json"));
        std::stringstream text;
        text << in.rdbuf();
        // The echo works on the text and so comes before parsing; it fills in the parameters of
        // body wherever the script refers to them.
        auto value = rt::JSON::parse(std::string_view(testsupport::echoParams(text.str(), body)));
        const rt::Value request = rt::JSON::parse(std::string_view(body));
        // A script may choose by one parameter and, inside the chosen reply, by another, so this
        // repeats until no byParameter is left. A text value is the key as it stands; others use
        // their JSON text, so a parameter of false picks the reply under "false".
        for (auto o = value.as<rt::DynObject>(); o && o->hasOwn(u"byParameter"); o = value.as<rt::DynObject>()) {
            const rt::Value asked = rt::getProperty(request, rt::toString(o->get(u"byParameter")));
            value = rt::getProperty(o->get(u"replies"), asked.isString() ? rt::toString(asked) : rt::String::fromUtf8(rt::JSON::stringifyUtf8(asked)));
        }
        // Done after the choice by parameter, so a chosen reply can itself be a sequence. With two
        // entries, index 0 gives the first, and 1 or more gives the second.
        if (auto o = value.as<rt::DynObject>(); o && o->hasOwn(u"sequence")) {
            auto list = o->get(u"sequence").as<rt::Array>();
            value = list->get(std::min(index, list->length() - 1));
        }
        GameReply reply;
        // Each top-level key is copied as raw JSON, so the command reads the script's own values.
        // A script that is no object gives a reply without keys.
        if (auto o = value.as<rt::DynObject>())
            for (const rt::String& key : o->keys()) reply.raw(key.toUtf8(), rt::JSON::stringifyUtf8(o->get(key)));
        return reply;
    }
};

// The counts follow the scripts from one reply to the next: 4 blessings drawn at the start, 5
// after the donation, 8 after the three one-key rounds.
TEST_F(ChurchScriptedRepliesTest, TheScriptsFillTheChurchModel) {
    exchange("church/get_bless", (script("church/get_bless")), rt::make<GetBlessUiEvent>());
    EXPECT_EQ(bless->priests->length(), 5);
    EXPECT_EQ(drawn(), 4);
    EXPECT_TRUE(bless->isShowOneKeyBlessBtn());
    exchange("church/donate_bless", (script("church/donate_bless")), rt::make<DonateBlessEvent>(1, false));
    EXPECT_EQ(drawn(), 5);
    // Three rounds, the second selling: it waits for the removal before the third.
    exchange("church/onekey_donate", (script("church/onekey_donate")), rt::make<OneKeyDonateBlessEvent>(true));
    // Two ticks play the first two rounds, 5 + 2 = 7. The second one sells, so the third stays
    // back until isSellOut is cleared below.
    advance(80);
    EXPECT_EQ(drawn(), 7);
    EXPECT_TRUE(bless->isSellOut);
    bless->isSellOut = false;
    advance(40);
    EXPECT_EQ(drawn(), 8);
    exchange("church/getreliefs", (script("church/getreliefs")), rt::make<GetReliefDataEvent>());
    EXPECT_EQ(game::model::MainModelLocator::getInstance()->main->churchVO()->coins, 5000u);
}

// Walks through the warehouse and slot scripts in one go. Later steps rely on earlier ones, such
// as the changed amount of rb1 and the ship selected by the put-on, so the order matters.
TEST_F(ChurchScriptedRepliesTest, TheWarehouseAndSlotScriptsFillTheModel) {
    using game::vo::shipyard::ShipSimpleVO;
    exchange("fleet/blessings", script("fleet/blessings"), rt::make<ItemBlessEvent>());
    EXPECT_EQ(bless->blessWearHousePages(), 2u);
    // 14 + 10 = 24 places, which is two pages of 12. The merges below keep that sum: 13 + 11 and 3
    // + 21.
    EXPECT_EQ(warehouseCounts(), (std::pair<int, int>(14, 10)));
    // Looks the id up in the map held at the time of the call. A row or map saved earlier could be
    // stale, as several of these replies bring a new warehouse.
    auto entry = [&](const char16_t* id) { return bless->itemBlesses->getValueByKey(rt::Value(rt::String(id))).as<BlessVO>(); };
    ASSERT_TRUE(entry(u"rb1"));
    EXPECT_EQ(entry(u"rb1")->amount, 25u);
    EXPECT_EQ(entry(u"rb1")->item_id, 6001u);  // the fragment kind of the bundled table

    // The lock echoed back as text: "false" unlocks, "true" locks.
    ASSERT_TRUE(entry(u"rb5")->lock);
    // The text "false" is not empty, so a plain truth test would take it as true and keep rb5
    // locked; the value of the text has to be read.
    exchange("items/change_lock", script("items/change_lock", R"({"role_item_id":"rb5","lock":false})"),
             rt::make<ItemBlessChangeLockEvent>(u"rb5", false));
    EXPECT_FALSE(entry(u"rb5")->lock);
    exchange("items/change_lock", script("items/change_lock", R"({"role_item_id":"rb5","lock":true})"),
             rt::make<ItemBlessChangeLockEvent>(u"rb5", true));
    EXPECT_TRUE(entry(u"rb5")->lock);

    // The body is written as the command sends it, with the ids crossed: the event (rb3, rb2) goes
    // out as id_1 = rb2 and id_2 = rb3. The results below are uncrossed again, rb3 as the merged
    // blessing and rb2 as the eaten one.
    exchange("items/integrate_blessing_preview",
             script("items/integrate_blessing_preview", R"({"role_item_id_1":"rb2","role_item_id_2":"rb3"})"),
             rt::make<IntegratePreviewEvent>(u"rb3", u"rb2"));
    ASSERT_TRUE(bless->integratePreview && bless->integratePreview2);
    EXPECT_EQ(bless->integratePreview->role_item_id, u"rb3");
    EXPECT_EQ(bless->integratePreview2->role_item_id, u"rb2");
    exchange("items/integrateblessing", script("items/integrateblessing"), rt::make<ComposeBlessEvent>(u"rb3", u"rb2"));
    EXPECT_EQ(warehouseCounts(), (std::pair<int, int>(13, 11)));
    exchange("items/integrate_all_preview", script("items/integrate_all_preview"), rt::make<IntegrateAllPreviewEvent>());
    ASSERT_TRUE(bless->integrateAllPreview);
    exchange("items/integrate_all_blessings", script("items/integrate_all_blessings"), rt::make<OneKeyComposeBlessEvent>());
    EXPECT_EQ(warehouseCounts(), (std::pair<int, int>(3, 21)));
    exchange("items/purchase_blessings_page", script("items/purchase_blessings_page"), rt::make<BuyBlessWearHouseEvent>());
    EXPECT_EQ(bless->blessWearHousePages(), 3u);
    exchange("items/integrate_blessing_fragments", script("items/integrate_blessing_fragments", R"({"item_id":6003})"),
             rt::make<FragmentComposeEvent>(6003));
    ASSERT_TRUE(entry(u"rb15"));
    EXPECT_EQ(entry(u"rb15")->item_id, 6003u);
    // The fragments are used up, from 25 at the start to 0, but the row of rb1 is still found in
    // the warehouse.
    EXPECT_EQ(entry(u"rb1")->amount, 0u);

    // The slot replies: the put-on moves the blessing onto the shown ship at its slot; the second
    // put-on is refused; the take-off empties the slots; a bought slot raises the lattice.
    auto main = game::model::MainModelLocator::getInstance()->main;
    auto ships = rt::make<game::utils::HashMap>();
    ships->add(rt::Value(ShipSimpleVO::getInstanceByObject(rt::JSON::parse(std::string_view(R"({"role_ship_id":"rs1"})")))));
    main->ships(ships);
    // Body for both put-on scripts. In the second call it serves just to fill the script, since
    // index 1 picks the refusal whatever ids are echoed.
    const std::string putOn = R"({"role_ship_id":"rs1","role_item_id":"rb3","lattice":2})";
    exchange("fleet/put_on_blessing", script("fleet/put_on_blessing", putOn), rt::make<PutOnBlessEvent>(u"rs1", u"rb3", 2));
    ASSERT_TRUE(main->selectShip());
    auto worn = main->selectShip()->blessings->getValueByKey(rt::Value(rt::String(u"rb3"))).as<BlessVO>();
    ASSERT_TRUE(worn);
    EXPECT_EQ(worn->lattice, 2u);
    EXPECT_EQ(worn->role_ship_id, u"rs1");
    // Kept to compare by identity: after the refusal the very same ship object must be selected,
    // not an equal copy built from the reply.
    auto shown = main->selectShip();
    exchange("fleet/put_on_blessing", script("fleet/put_on_blessing", putOn, 1), rt::make<PutOnBlessEvent>(u"rs1", u"rb4", 1));
    EXPECT_EQ(main->selectShip().get(), shown.get());
    exchange("fleet/take_off_blessing", script("fleet/take_off_blessing", R"({"role_ship_id":"rs1","role_item_id":"rb3"})"),
             rt::make<TakeOffBlessEvent>(u"rs1", u"rb3"));
    EXPECT_EQ(main->selectShip()->blessings->length(), 0);
    // The take-off reply empties the worn blessings but leaves the ship with 3 slots, the starting
    // point for the purchase below, which makes it 4.
    EXPECT_EQ(main->selectShip()->blessing_lattice, 3u);
    exchange("fleet/purchase_blessing_lattice", script("fleet/purchase_blessing_lattice", R"({"role_ship_id":"rs1"})"),
             rt::make<PurchaseBlessingLatticeEvent>(u"rs1"));
    EXPECT_EQ(main->selectShip()->blessing_lattice, 4u);
}

}  // namespace
