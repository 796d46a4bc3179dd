// The role requests through the main controller against the scripted game server: what each
// sends on which requester, and what its result stores (after the common update) on success
// with and without the key it reads and on failure; then the role refresh and its callback.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/events/role/ClearCDEvent.h"
#include "game/events/role/CoinsPurchaseEvent.h"
#include "game/events/role/CoinsStarEvent.h"
#include "game/events/role/GetCDListEvent.h"
#include "game/events/role/GetCoinsInfoEvent.h"
#include "game/events/role/GetOtherRoleInfoEvent.h"
#include "game/events/role/GetTokenInfoEvent.h"
#include "game/events/role/PurchaseCDQueueEvent.h"
#include "game/events/role/PurchaseTokenEvent.h"
#include "game/events/role/RoleChangeNameEvent.h"
#include "game/events/role/RoleGetFormationEvent.h"
#include "game/events/role/RoleGetInfoEvent.h"
#include "game/events/role/RolePurchaseVipDialogEvent.h"
#include "game/events/role/RolePurchaseVipEvent.h"
#include "game/model/FakeShipSource.h"
#include "game/model/MainModelLocator.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/Service.h"
#include "game/utils/HashMap.h"
#include "game/utils/bind/BindUtils.h"
#include "game/utils/bind/DataChangeEvent.h"
#include "game/vo/main/CartsSimpleVO.h"
#include "game/vo/main/CartsVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/monitor/MonitorNetVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "support/GameServerFixture.h"

namespace {

using namespace game::events::role;
using game::model::MainModelLocator;
using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;
using testsupport::GameReply;

using Journal = std::vector<std::string>;

// A null string prints as "null", so a name that was never set stays distinct from an empty one in
// the compared text.
std::string u8(const rt::String& s) { return s.isNull() ? "null" : s.toUtf8(); }

// The state keys of the replies below.
const char* kCarts = R"([{"n":1,"golds":2,"coins":100},{"n":2,"golds":4,"coins":200}])";
// The nickname differs from the "Ann" of kRole, so the expected text shows which of the two was
// stored.
const char* kRoleInfo = R"({"uid":"u7","nickname":"Other"})";
// observed() prints only the role_ship_id values, in stored order, so this list is expected back
// as "s1,s2".
const char* kFormation = R"([{"role_ship_id":"s1","ship_id":3},{"role_ship_id":"s2","ship_id":4}])";
const char* kRole = R"({"uid":"u42","nickname":"Ann","vip":4})";
// Compared as text after JSON stringification, so a change of keys, key order or values here must
// be repeated in the expected string of the VIP dialog row.
const char* kVipInfo = R"({"level":4,"gold":100})";

// A reply with the purchase counts and, when given, one more key.
GameReply reply(const std::string& key = "", const char* value = nullptr) {
    // These two counts are the "3/5" in the expected cartsVO texts.
    GameReply r;
    r.raw("left", "3").raw("total", "5");
    if (!key.empty()) r.raw(key, value);
    return r;
}
GameReply failure(const std::string& key = "", const char* value = nullptr) {
    // Builds on reply(), so a failed reply can still carry the key. That lets the table check
    // whether data arriving with an error is stored or ignored.
    return reply(key, value).error("ERROR_TEST", "TIP", "no");
}

// The cool-down handed to the token purchase event. Neither number appears in the expected
// request, which asks for n=1 under the name "trade".
rt::Ref<game::vo::main::CoolDownSimpleVO> tradeCoolDown() {
    auto cd = rt::make<game::vo::main::CoolDownSimpleVO>();
    cd->tokens = 0;
    cd->token_total = 5;
    return cd;
}

// Drives one request at a time through exchange() and describes its effect with observed(). The
// change listener decides which fields are reported, while their values are read from the model
// afterwards.
class RoleCommandsTest : public testsupport::GameServerFixture {
protected:
    // The base fixture is set up first, and main is fetched before the listener is attached to it.
    // Both exchange() and observed() rely on that listener and on main.
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        modeltest::FakeShipSource::install();
        main = MainModelLocator::getInstance()->main;
        // The pair of this and u"count" identifies the listener, and TearDown() must pass the same
        // pair to remove it.
        main->addEventListener(game::utils::bind::DataChangeEvent::CHANGE, this, u"count", [this](rt::Event& e) {
            // A field seen for the first time starts from zero, so a missing entry means that no
            // change was announced.
            ++changes[u8(static_cast<game::utils::bind::DataChangeEvent&>(e).valueName)];
        });
    }
    void TearDown() override {
        // The handler captures this, and main is obtained from a shared locator, so the listener
        // must be gone before the fixture is destroyed.
        main->removeEventListener(game::utils::bind::DataChangeEvent::CHANGE, this, u"count");
        GameServerFixture::TearDown();
    }

    // Dispatches the event on "main" with the reply queued for action and waits until the
    // reply has been handled (the common update, the command's result, the monitor's record).
    void exchange(const std::string& action, const GameReply& r, const rt::Ref<MvcEvent>& event) {
        // Queued before the dispatch, so that the reply is ready when the request reaches the
        // server.
        replyTo(action, r);
        // Cleared just before the dispatch, so that changes from set-up or from an earlier
        // exchange are not credited to this one.
        changes.clear();
        journal.clear();
        MvcEventDispatcher::dispatchEvent(u"main", event);
        // handled is the running total for the whole test, so the third exchange waits for three
        // "reply" calls. A dispatch made outside this method would put the total out of step. A
        // failed assertion here leaves only this method; the calling test carries on.
        ASSERT_TRUE(waitForCalls("reply", ++handled)) << action;
    }

    // What the last exchange changed in the main model and which callbacks ran, one entry each
    // ("field=value", "×n" when it was replaced n > 1 times).
    std::string observed() const {
        // The order is fixed: cartsVO, otherRole, formation, role, vipInfo, then the journal
        // entries. Expected strings must follow it. Changes to other fields are counted but not
        // printed, and the first four are also left out when their value is null.
        std::string out;
        // Skips a field without an announced change, so a value still in the model from an earlier
        // exchange is not reported again.
        auto add = [&](const std::string& field, const std::string& value) {
            auto it = changes.find(field);
            if (it == changes.end()) return;
            out += (out.empty() ? "" : " ") + field + "=" + value;
            // The count follows the value directly: a role replaced twice would read "role=Annx2"
            // and fail a comparison with "role=Ann".
            if (it->second > 1) out += "x" + std::to_string(it->second);
        };
        // With left 3, total 5 and steps 1 and 2 this gives "3/5:1,2"; an empty map leaves "3/5:"
        // with nothing after the colon.
        if (auto carts = main->cartsVO()) {
            std::string steps;
            for (int i = 0; i < carts->cartsHashMap->length(); ++i)
                steps += (i ? "," : "") +
                         std::to_string(carts->cartsHashMap->getValueByIndex(i).as<game::vo::main::CartsSimpleVO>()->n);
            add("cartsVO", std::to_string(carts->left) + "/" + std::to_string(carts->total) + ":" + steps);
        }
        if (auto other = main->otherRole()) add("otherRole", u8(other->nickname));
        if (auto formation = main->formation()) {
            std::string ships;
            for (int i = 0; i < formation->length(); ++i) {
                auto ship = formation->getValueByIndex(i).as<game::vo::shipyard::ShipSimpleVO>();
                // The cast yields null for an element of another type, so a formation left as
                // plain objects shows up in the text instead of being dereferenced.
                ships += (i ? "," : "") + (ship ? u8(ship->role_ship_id) : std::string("not a ship"));
            }
            add("formation", ships);
        }
        if (auto role = main->role()) add("role", u8(role->nickname));
        rt::Value vip = main->vipInfo();
        // Built even when vipInfo did not change; add() then drops it.
        add("vipInfo", vip.as<rt::DynObject>() ? rt::JSON::stringifyUtf8(vip) : "not an object");
        for (const auto& j : journal) out += (out.empty() ? "" : " ") + j;
        return out;
    }

    rt::Ref<game::vo::main::MainVO> main;
    std::map<std::string, int> changes;
    // Callbacks hold a reference to this member, so it is cleared in place and must outlive the
    // events that write to it.
    Journal journal;
    std::size_t handled = 0;
};

TEST_F(RoleCommandsTest, EachRequestSendsItsParametersAndStoresWhatItsResultReads) {
    // One row describes a request and its three outcomes. make is a factory because every run
    // dispatches an event of its own, and it receives the journal so that a row's callback can
    // leave a trace there.
    struct Case {
        const char* name;
        std::function<rt::Ref<MvcEvent>(Journal&)> make;
        const char* action;
        // The requester whose monitor record must name the action. The cool-down list and the star
        // purchase both use u"role8", so there the recorded action tells them apart.
        const char16_t* channel;
        const char* parameters;
        GameReply withKey, withoutKey, failed;
        const char* afterWithKey;
        const char* afterWithoutKey;
        const char* afterFailure;
    };
    // An empty expected text means that no printed field changed and no callback ran. Without
    // "carts", the two dialogs still store the counts as "3/5:", whereas the purchases store
    // nothing.
    const std::vector<Case> cases = {
        {"other role", [](Journal&) { return rt::make<GetOtherRoleInfoEvent>(u"u7"); }, "role/get_other", u"role2",
         R"({"uid":"u7"})", reply("role_info", kRoleInfo), reply(), failure("role_info", kRoleInfo),
         "otherRole=Other", "", ""},
        {"clear cool-down", [](Journal&) { return rt::make<ClearCDEvent>(u"sailor", 2); }, "role/clear_cd", u"role3",
         R"({"cd_name":"sailor","ordinal":2})", reply("carts", kCarts), reply(), failure("carts", kCarts), "", "", ""},
        // A token purchase made without a count asks for one token; a failed reply rebuilds the
        // dialog data whatever it holds.
        {"token purchase", [](Journal&) { return rt::make<PurchaseTokenEvent>(u"Trade", u"trade", tradeCoolDown()); },
         "role/purchase_token", u"role4", R"({"n":1,"cd_name":"trade"})", reply("carts", kCarts), reply(), failure(),
         "cartsVO=3/5:1,2", "", "cartsVO=3/5:"},
        {"coins dialog", [](Journal&) { return rt::make<GetCoinsInfoEvent>(); }, "role/coins_dialog", u"role5", "{}",
         reply("carts", kCarts), reply(), failure("carts", kCarts), "cartsVO=3/5:1,2", "cartsVO=3/5:", ""},
        {"coins purchase", [](Journal&) { return rt::make<CoinsPurchaseEvent>(3); }, "role/coins_purchase", u"role6",
         R"({"n":3})", reply("carts", kCarts), reply(), failure("carts", kCarts), "cartsVO=3/5:1,2", "", ""},
        {"cool-down queue", [](Journal&) { return rt::make<PurchaseCDQueueEvent>(u"upgrade"); },
         "role/purchase_cd_queue", u"role7", R"({"cd_name":"upgrade"})", reply("carts", kCarts), reply(),
         failure("carts", kCarts), "", "", ""},
        {"cool-down list", [](Journal&) { return rt::make<GetCDListEvent>(); }, "role/cd", u"role8", "{}",
         reply("carts", kCarts), reply(), failure("carts", kCarts), "", "", ""},
        {"star purchase", [](Journal&) { return rt::make<CoinsStarEvent>(2); }, "role/purchase_star", u"role8",
         R"({"star":2})", reply("carts", kCarts), reply(), failure("carts", kCarts), "cartsVO=3/5:1,2", "", ""},
        {"rename", [](Journal& j) { return rt::make<RoleChangeNameEvent>(u"Bob", [&j] { j.push_back("renamed"); }); },
         "role/change_nickname", u"role9", R"({"nickname":"Bob"})", reply("carts", kCarts), reply(),
         failure("carts", kCarts), "renamed", "renamed", ""},
        {"rename without a function", [](Journal&) { return rt::make<RoleChangeNameEvent>(u"Bob"); },
         "role/change_nickname", u"role9", R"({"nickname":"Bob"})", reply("carts", kCarts), reply(),
         failure("carts", kCarts), "", "", ""},
        {"token dialog", [](Journal&) { return rt::make<GetTokenInfoEvent>(u"trade"); }, "role/purchase_token_dialog",
         u"role10", R"({"cd_name":"trade"})", reply("carts", kCarts), reply(), failure("carts", kCarts),
         "cartsVO=3/5:1,2", "cartsVO=3/5:", ""},
        {"formation", [](Journal&) { return rt::make<RoleGetFormationEvent>(u"u7"); }, "role/get_formation", u"role11",
         R"({"uid":"u7"})", reply("formation", kFormation), reply(), failure("formation", kFormation),
         "formation=s1,s2", "", ""},
        // The common update applies "role", on failure too; the command does not set it again.
        {"VIP purchase", [](Journal&) { return rt::make<RolePurchaseVipEvent>(4); }, "role/purchase_vip", u"role12",
         R"({"vip":4})", reply("role", kRole), reply(), failure("role", kRole), "role=Ann", "", "role=Ann"},
        {"VIP dialog", [](Journal&) { return rt::make<RolePurchaseVipDialogEvent>(); }, "role/purchase_vip_dialog",
         u"role13", "{}", reply("vipinfo", kVipInfo), reply(), failure("vipinfo", kVipInfo),
         R"(vipInfo={"level":4,"gold":100})", "", ""},
    };
    // All rows share one fixture, so the model keeps what earlier rows stored. The comparison
    // still works because observed() reports only what changed in the latest exchange.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Points into the row instead of copying it; cases outlives the loop, so the pointers stay
        // valid.
        const std::pair<const GameReply*, const char*> runs[] = {
            {&c.withKey, c.afterWithKey}, {&c.withoutKey, c.afterWithoutKey}, {&c.failed, c.afterFailure}};
        for (const auto& [r, expected] : runs) {
            exchange(c.action, *r, c.make(journal));
            // The recorded path has a leading slash, which the action names in the table lack.
            EXPECT_EQ(server.requests().back().path, std::string("/") + c.action);
            // An exact text comparison, so the order of the parameters counts as well: "n" comes
            // before "cd_name" for the token purchase.
            EXPECT_EQ(sentParameters(), c.parameters);
            EXPECT_EQ(u8(game::net::Service::getInstance(c.channel)->monitorNetVO()->action), c.action);
            // The reply's text is printed on a mismatch, since the trace names only the row and
            // not which of its three replies was used.
            EXPECT_EQ(observed(), expected) << r->text();
        }
    }
}

// A view bound to the role (as the HUD's role panel binds it) redraws once for a reply that
// carries "role", whichever role command sent the request.
TEST_F(RoleCommandsTest, AReplyWithTheRoleRedrawsARoleBoundViewOnce) {
    int redraws = 0;
    // The setter only counts its calls and ignores the value, so two updates with identical role
    // data would still count as two.
    auto binding = game::utils::bind::BindUtils::bindSetter([&](const rt::Value&) { ++redraws; }, main, u"role");
    struct Case {
        const char* action;
        std::function<rt::Ref<MvcEvent>()> make;
    };
    const std::vector<Case> cases = {
        {"role/get", [] { return rt::make<RoleGetInfoEvent>(); }},
        {"role/purchase_vip", [] { return rt::make<RolePurchaseVipEvent>(4); }},
        {"role/purchase_vip_dialog", [] { return rt::make<RolePurchaseVipDialogEvent>(); }},
        {"role/coins_purchase", [] { return rt::make<CoinsPurchaseEvent>(3); }},
        {"role/purchase_star", [] { return rt::make<CoinsStarEvent>(2); }},
        {"role/clear_cd", [] { return rt::make<ClearCDEvent>(u"sailor", 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Starts each case from zero, so neither an earlier case nor a call made while binding is
        // counted.
        redraws = 0;
        exchange(c.action, reply("role", kRole), c.make());
        EXPECT_EQ(redraws, 1);
    }
    // The setter refers to the local counter, so the binding has to be released before this
    // function returns.
    binding->clear();
}

TEST_F(RoleCommandsTest, ARoleRefreshWithoutACallbackSendsTheUserIdAndTheRoleLands) {
    exchange("role/get", reply("role", kRole), rt::make<RoleGetInfoEvent>());
    // Checked on a fresh fixture, so it also shows that neither set-up nor the handled reply led
    // to a further request.
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests().back().path, "/role/get");
    // The event is made without an id and the parameters go out before the reply arrives, so "u42"
    // cannot have come from kRole.
    EXPECT_EQ(sentParameters(), R"({"uid":"u42"})");
    EXPECT_EQ(u8(game::net::Service::getInstance(u"role1")->monitorNetVO()->action), "role/get");
    EXPECT_EQ(observed(), "role=Ann");
}

TEST_F(RoleCommandsTest, TheRefreshCallbackRunsOnSuccessAndOnFailureAfterTheRoleLanded) {
    auto refresh = [this] {
        return rt::make<RoleGetInfoEvent>([this](bool ok, const rt::Ref<rt::DynObject>& data) {
            // Read at the moment the callback runs, not after the exchange, so the entry proves
            // that the role was already in the model by then.
            auto role = main->role();
            // An entry has three parts: the outcome, whether the data has an "error" key, and the
            // nickname. A successful refresh gives "ok:-:Ann".
            journal.push_back(std::string(ok ? "ok" : "failed") + ":" + (data && data->hasOwn(u"error") ? "error" : "-") +
                              ":" + (role ? u8(role->nickname) : "no role"));
        });
    };
    exchange("role/get", reply("role", kRole), refresh());
    EXPECT_EQ(journal, Journal{"ok:-:Ann"});
    // This reply carries no "role", so the "Ann" in the entry is the one stored by the first
    // exchange: a failed refresh leaves the role in place.
    exchange("role/get", failure(), refresh());
    EXPECT_EQ(journal, Journal{"failed:error:Ann"});
}

TEST_F(RoleCommandsTest, OfTwoRefreshesBackToBackOnlyTheSecondCallbackRuns) {
    // Each reply is held at a named gate until the test releases it, which fixes the order in
    // which the two requests overlap.
    replyTo("role/get", reply("role", kRole).http().gated("first"));
    replyTo("role/get", reply("role", kRole).http().gated("second"));
    auto refresh = [this](const char* name) {
        return rt::make<RoleGetInfoEvent>([this, name](bool, const rt::Ref<rt::DynObject>&) { journal.push_back(name); });
    };
    MvcEventDispatcher::dispatchEvent(u"main", refresh("first"));
    // The second refresh must wait until the first request is held at its gate; otherwise the two
    // might not overlap and there would be nothing to abort.
    ASSERT_TRUE(runUntil([&] { return server.waitingAt("first") == 1; }));
    MvcEventDispatcher::dispatchEvent(u"main", refresh("second"));
    // Dispatching the second refresh aborts the first request. Waiting for that before opening the
    // gates keeps the first reply from getting through in time.
    ASSERT_TRUE(server.waitForAborts(1));
    // The first gate is opened first, giving a late first reply every chance to be handled and so
    // to show up in the journal.
    server.releaseGate("first");
    server.releaseGate("second");
    ASSERT_TRUE(waitForCalls("reply"));
    // Lets any remaining work finish after the one expected reply, so that a stray second callback
    // would be seen by the checks below.
    settle();
    EXPECT_EQ(journal, Journal{"second"});
    // The journal alone would miss a reply that was handled without its callback; this count shows
    // that the aborted request's reply was not handled at all.
    EXPECT_EQ(callsNamed("reply").size(), 1u);
}

}  // namespace
