// The fourteen partner requests against the scripted game server: the action, the requester's
// label and the exact parameters of each, what each reply writes into the partners model (with
// its keys, without them, after a failure), the list orders, the post changes, firing, another
// player's posts, and replies the builders refuse.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/commands/partners/AutoSetPartnersCommand.h"
#include "game/commands/partners/CancelCultivateCommand.h"
#include "game/commands/partners/FirePartnersCommand.h"
#include "game/commands/partners/GetCultivateCommand.h"
#include "game/commands/partners/GetCultivateConfirmCommand.h"
#include "game/commands/partners/GetCultivateReviewCommand.h"
#include "game/commands/partners/GetOtherRolePartnersCommand.h"
#include "game/commands/partners/GetPartnerInfoCommand.h"
#include "game/commands/partners/GetPartnersCommand.h"
#include "game/commands/partners/PartnerDismissCommand.h"
#include "game/commands/partners/PartnerPotentialIncreaseCommand.h"
#include "game/commands/partners/PartnerSupermanCommand.h"
#include "game/commands/partners/SetJobCommand.h"
#include "game/commands/partners/addPartnersMaxCommands.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/common/UIManager.h"
#include "game/controls/PartnersController.h"
#include "game/model/MainModelLocator.h"
#include "game/model/PartnersModelLocator.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/partners/IPartners.h"
#include "game/mvc/control/FrontController.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/partners/CultivateSimpleVO.h"
#include "game/vo/partners/JobSimpleVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "rt/Array.h"
#include "rt/JSON.h"
#include "support/GameServerFixture.h"
#include "../RefusedRecords.h"
#include "support/Json.h"
#include "support/JsonResource.h"

namespace {

using game::common::Constants;
using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;
using game::utils::HashMap;
using game::vo::partners::JobSimpleVO;
using game::vo::partners::PartnerSimpleVO;
using testsupport::GameReply;
namespace ev = game::events::partners;
namespace cmd = game::commands::partners;

// The partners window as the training replies reach it: what it was handed.
class RecordingPartners : public rt::Object, public game::module::partners::IPartners {
    RT_CLASS(RecordingPartners, rt::Object)
public:
    // One text per call, in call order, so a test can check both which setter ran and in what
    // sequence. seed empties it.
    std::vector<std::string> handed;
    void setPotentialsData(const rt::Ref<HashMap>& m) override {
        // A null map is written as -1, which keeps it apart from an empty map's 0.
        handed.push_back("potentials:" + std::to_string(m ? m->length() : -1));
    }
    void setBooksData(const rt::Ref<HashMap>& m) override { handed.push_back("books:" + std::to_string(m ? m->length() : -1)); }
};

RT_DEFINE_CLASS(RecordingPartners, "partnerstest.RecordingPartners") {
    c.implements<game::module::partners::IPartners>();
}

// p1 on post 3 (rarity 2), p2 free (rarity 5), p3 on post 6 (rarity 1); posts 3, 6 and a vacant 1.
const char* kPartners = R"([{"role_partner_id":"p1","job_id":3,"rare":2,"role_ship_id":"0"},
                           {"role_partner_id":"p2","job_id":0,"rare":5,"role_ship_id":"0"},
                           {"role_partner_id":"p3","job_id":6,"rare":1,"role_ship_id":"0"}])";
// The last entry has no partner key, which makes post 1 the vacant one.
const char* kJobs = R"([{"job_id":3,"partner":{"role_partner_id":"p1","job_id":3}},
                       {"job_id":6,"partner":{"role_partner_id":"p3","job_id":6}},{"job_id":1}])";
// What state() prints straight after seed() with the default lists. It must be changed together
// with kPartners and kJobs, since many cases use it to mean that nothing changed.
const char* kSeeded = "P[p1:3,p2:0,p3:6] J[3:p1,6:p3,1:-] S[-] C[-] A[-] V[0] O[-]";

// Drives whole requests: an event goes out through the controller, the scripted server answers,
// and the tests read the result from the partners model. The model is a singleton's, so each case
// starts with seed() to wipe what the case before wrote.
class PartnersCommandsTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        // Installs the partners controller, so that events dispatched by exchange() have something
        // to take them up.
        game::mvc::control::FrontController::install<game::controls::PartnersController>();
        window = rt::make<RecordingPartners>();
        // The window has to be registered before a training reply arrives, as the potentials and
        // books are handed to it through the manager.
        ui->manager->modules().partners = window;
        locator = game::model::PartnersModelLocator::getInstance();
        // The tests hold this one object for their whole run and read the replies' effects from
        // it.
        m = locator->partnersVO;
        // The static items the training replies' potential items and books are completed from.
        auto res = testsupport::JsonResource::install();
        // The JSON must be in place before initStaticData reads it. Only items 701 and 801 are
        // filled in, the ids that the potentials and books in the replies below refer to.
        res->json[u"ItemStaticData"] = testsupport::json(R"({"chests": [], "props": [], "fragments": [], "maps": [],
            "stuffs": [], "designs": [], "spirits": [], "potentials": [{"item_id": 701, "title": "Pearl", "rare": 2}],
            "books": [{"item_id": 801, "title": "Tides", "rare": 3}], "exps": [], "corps": [], "equipments": [],
            "blessings": []})");
        game::common::StaticData::getInstance()->initStaticData();
    }
    void TearDown() override {
        // Taken out of the manager before the base class tears the interface down, so no module
        // entry points at the test's window afterwards.
        ui->manager->modules().partners = nullptr;
        GameServerFixture::TearDown();
    }
    // Builds both maps with the locator's own list builders and resets every other value that
    // state() prints. Calling it again within a test gives the same start, but with new map
    // objects.
    void seed(const char* partners = kPartners, const char* jobs = kJobs) {
        m->partnersHashMap(locator->getPartnersList(rt::JSON::parse(std::string_view(partners))));
        m->jobsHashMap(locator->getJobList(rt::JSON::parse(std::string_view(jobs))));
        m->seletePartner(nullptr);
        m->cultivateArray(nullptr);
        m->addPantners(nullptr);
        m->capacity_vip_requried(0);
        m->otherJobsHashMap(nullptr);
        window->handed.clear();
    }
    // One full round trip. The reply is scripted before the event is sent, and the wait then lasts
    // until one more reply has been counted than before. A failed ASSERT leaves only this helper,
    // not the test that called it, so the checks after it still run.
    void exchange(const std::string& action, const GameReply& r, const rt::Ref<MvcEvent>& event,
                  const char16_t* channel = Constants::MN_PARTNERS) {
        replyTo(action, r);
        MvcEventDispatcher::dispatchEvent(channel, event);
        // The counter runs on across the exchanges of a test: the third exchange waits for the
        // third reply. Sending a request without this helper would put the count out of step.
        ASSERT_TRUE(waitForCalls("reply", ++handled)) << action;
    }
    // The model in one line: partners (id:post) in order, posts (post:partner) in order, the
    // selection, the training options, the capacity record's token price, the VIP level, and
    // another player's posts.
    std::string state() const {
        std::string s = "P[";
        if (auto map = m->partnersHashMap()) {
            // Goes by index, so the text shows the order of the map and not just its content. An
            // empty map prints P[] while no map at all prints P[-], and several tests depend on
            // that difference.
            for (int i = 0; i < map->length(); ++i) {
                auto p = map->getValueByIndex(i).as<PartnerSimpleVO>();
                s += (i ? "," : "") + p->role_partner_id.toUtf8() + ":" + std::to_string(p->job_id);
            }
        } else {
            s += "-";
        }
        // The selection is printed by id only. Whether it is the same object as the list entry has
        // to be compared by reference, as the publishing test does.
        s += "] J[" + posts(m->jobsHashMap()) + "] S[" + (m->seletePartner() ? m->seletePartner()->role_partner_id.toUtf8() : "-");
        s += "] C[";
        if (auto c = m->cultivateArray()) {
            for (int i = 0; i < c->length(); ++i)
                s += (i ? "," : "") + c->getValueByIndex(i).as<game::vo::partners::CultivateSimpleVO>()->name.toUtf8();
        } else {
            s += "-";
        }
        s += "] A[" + (m->addPantners() ? std::to_string(m->addPantners()->token_price) : std::string("-"));
        s += "] V[" + std::to_string(m->capacity_vip_requried()) + "] O[" +
             (m->otherJobsHashMap() ? posts(m->otherJobsHashMap()) : std::string("-")) + "]";
        return s;
    }
    static std::string posts(const rt::Ref<HashMap>& jobs) {
        // No map gives "-" and an empty map gives an empty text. A post without a partner prints
        // as its number and a dash, such as 1:-.
        if (!jobs) return "-";
        std::string s;
        for (int i = 0; i < jobs->length(); ++i) {
            auto post = jobs->getValueByIndex(i).as<JobSimpleVO>();
            s += (i ? "," : "") + std::to_string(post->job_id) + ":" +
                 (post->partner ? post->partner->role_partner_id.toUtf8() : std::string("-"));
        }
        return s;
    }
    // Needs a list in the model, as the map is not checked for null.
    std::vector<std::string> order() const {
        std::vector<std::string> ids;
        for (const auto& v : m->partnersHashMap()->arr()->items()) ids.push_back(v.as<PartnerSimpleVO>()->role_partner_id.toUtf8());
        return ids;
    }

    rt::Ref<RecordingPartners> window;
    rt::Ref<game::model::PartnersModelLocator> locator;
    rt::Ref<game::vo::partners::PartnersVO> m;
    // GoogleTest makes a new fixture object for every test, so the count starts at 0 each time.
    std::size_t handled = 0;
};

// One request: how it is sent and which record its command sends.
struct Request {
    // Also the key by which the other tests find a row, so renaming one means changing their cases
    // too.
    const char* name;
    // A factory and not a ready event, so that every sending gets an event of its own.
    std::function<rt::Ref<MvcEvent>()> event;
    // The channel must be the one on which the controller listens for this event: info, dismiss
    // and other go over MAIN, the remaining rows over MN_PARTNERS.
    const char16_t* channel;
    const game::common::ServiceList::Record& record;
    // Written without the leading slash; the test adds it when it compares the path.
    const char* action;
    const char* label;
    // Compared as text, so the order of the keys counts as well as their values.
    const char* params;
};

const std::vector<Request>& requests() {
    // Built on the first call and shared from then on; the loops over it read the rows and do not
    // change them.
    static const std::vector<Request> all = {
        {"list", [] { return rt::make<ev::GetPartnersEvent>(0); }, Constants::MN_PARTNERS, cmd::GetPartnersCommand::RECORD,
         "partners/getdata", "partners1", "{}"},
        {"set job", [] { return rt::make<ev::SetJobEvent>(u"p2", 1); }, Constants::MN_PARTNERS,
         cmd::SetJobCommand::RECORD, "partners/set_job", "partners2", R"({"role_partner_id":"p2","job_id":1})"},
        {"training", [] { return rt::make<ev::GetCultivateEvent>(u"p1"); }, Constants::MN_PARTNERS,
         cmd::GetCultivateCommand::RECORD, "partners/enhance", "partners3", R"({"role_partner_id":"p1"})"},
        {"preview", [] { return rt::make<ev::GetCultivateReviewEvent>(u"p1", u"PE02"); }, Constants::MN_PARTNERS,
         cmd::GetCultivateReviewCommand::RECORD, "partners/enhance_preview", "partners4",
         R"({"role_partner_id":"p1","enhance_name":"PE02"})"},
        {"save", [] { return rt::make<ev::GetCultivateConfirmEvent>(u"p1"); }, Constants::MN_PARTNERS,
         cmd::GetCultivateConfirmCommand::RECORD, "partners/enhance_confirm", "partners5", R"({"role_partner_id":"p1"})"},
        {"distribute", [] { return rt::make<ev::AutoSetPartnersEvent>(); }, Constants::MN_PARTNERS,
         cmd::AutoSetPartnersCommand::RECORD, "partners/auto_set_job", "partners6", "{}"},
        {"discard", [] { return rt::make<ev::CancelCultivateEvent>(u"p1"); }, Constants::MN_PARTNERS,
         cmd::CancelCultivateCommand::RECORD, "partners/enhance_cancel", "partners7", R"({"role_partner_id":"p1"})"},
        {"fire", [] { return rt::make<ev::FirePartnersEvent>(u"p2"); }, Constants::MN_PARTNERS,
         cmd::FirePartnersCommand::RECORD, "partners/fire", "partners8", R"({"role_partner_id":"p2"})"},
        {"info", [] { return rt::make<ev::GetPartnerInfoEvent>(u"p3"); }, Constants::MAIN,
         cmd::GetPartnerInfoCommand::RECORD, "partners/info", "partners9", R"({"role_partner_id":"p3"})"},
        {"dismiss", [] { return rt::make<ev::PartnerDismissEvent>(u"p1"); }, Constants::MAIN,
         cmd::PartnerDismissCommand::RECORD, "partners/dismiss", "partners10", R"({"role_partner_id":"p1"})"},
        {"other", [] { return rt::make<ev::GetOtherRolePartnersEvent>(u"u77"); }, Constants::MAIN,
         cmd::GetOtherRolePartnersCommand::RECORD, "partners/get_other", "partners11", R"({"uid":"u77"})"},
        {"superman", [] { return rt::make<ev::PartnersSupermanEvent>(u"p1"); }, Constants::MN_PARTNERS,
         cmd::PartnerSupermanCommand::RECORD, "partners/superman", "partners12", R"({"role_partner_id":"p1"})"},
        {"potential", [] { return rt::make<ev::PartnersPotentialIncreaseEvent>(u"p1"); }, Constants::MN_PARTNERS,
         cmd::PartnerPotentialIncreaseCommand::RECORD, "partners/potential_increase", "partners13",
         R"({"role_partner_id":"p1"})"},
        {"capacity", [] { return rt::make<ev::PartnersCapacityIncreaseEvent>(); }, Constants::MN_PARTNERS,
         cmd::addPartnersMaxCommands::RECORD, "partners/capacity_increase", "partners14", "{}"},
    };
    return all;
}

TEST_F(PartnersCommandsTest, EachRequestSendsItsActionOnItsLabelWithItsExactParameters) {
    for (const Request& r : requests()) {
        SCOPED_TRACE(r.name);
        seed();
        // The reply is empty, because this test looks only at what was sent. What replies do to
        // the model is covered by the tests that follow.
        exchange(r.action, GameReply(), r.event(), r.channel);
        EXPECT_EQ(server.requests().back().path, std::string("/") + r.action);
        // The command's own record is compared with the same texts as the request that went out,
        // so record and traffic cannot drift apart unnoticed.
        EXPECT_EQ(r.record.actionText().toUtf8(), r.action);
        EXPECT_EQ(r.record.channelText().toUtf8(), r.label);
        EXPECT_EQ(sentParameters(), r.params);
    }
}

TEST_F(PartnersCommandsTest, AReplyWithoutItsKeysOrAFailureLeavesTheModel) {
    for (const Request& r : requests()) {
        for (bool failure : {false, true}) {
            SCOPED_TRACE(std::string(r.name) + (failure ? " failed" : " without keys"));
            seed();
            // The references are kept because state() cannot tell a map from a copy with equal
            // content.
            auto partners = m->partnersHashMap();
            auto jobs = m->jobsHashMap();
            GameReply reply;
            // The failed reply carries keys that would do visible damage if they were read: empty
            // lists, p1 without a post, a fired p1. An unchanged state therefore shows that the
            // failure stopped the step and not a lack of data.
            if (failure)
                reply.raw("partners", "[]").raw("jobs", "[]").raw("partner", R"({"role_partner_id":"p1","job_id":0})")
                    .raw("role_partner_id", R"("p1")").raw("enhances", "[]").error("ERROR_TEST", "TIP", "no");
            exchange(r.action, reply, r.event(), r.channel);
            EXPECT_EQ(state(), kSeeded);
            // Only a failed set-job request publishes copies of both maps (a reply without a
            // partner publishes nothing).
            const bool copies = failure && std::string(r.name) == "set job";
            EXPECT_EQ(m->partnersHashMap() != partners, copies);
            EXPECT_EQ(m->jobsHashMap() != jobs, copies);
        }
    }
}

TEST_F(PartnersCommandsTest, EachReplyWritesItsKeysIntoTheModel) {
    struct Case {
        const char* request;
        GameReply reply;
        const char* expected;
        std::vector<std::string> handed;
    };
    const std::string p1Trained = R"({"role_partner_id":"p1","job_id":3,"train":{"leadership":4}})";
    // Some rows hold a rule that is easy to overlook. The list puts the free a before b on post 2,
    // while training puts y, on a post, before x and selects it as the first entry. Distribute
    // also brings a capacity record, yet A stays empty. Training with an empty list changes
    // nothing. Dismissing the unknown p9 selects it without adding it to the list, and dismissing
    // p1 clears its post in the list while the posts still name it.
    const std::vector<Case> cases = {
        {"list",
         GameReply()
             .raw("partners", R"([{"role_partner_id":"a","rare":1},{"role_partner_id":"b","job_id":2,"rare":3}])")
             .raw("jobs", R"([{"job_id":2,"partner":{"role_partner_id":"b"}}])")
             .raw("cd", R"({"partner_capacity":{"token_price":50,"tokens":1}})")
             .raw("capacity_vip_requried", R"("1")"),
         "P[a:0,b:2] J[2:b] S[-] C[-] A[50] V[1] O[-]", {}},
        {"distribute",
         GameReply()
             .raw("partners", R"([{"role_partner_id":"b","job_id":2},{"role_partner_id":"a","rare":5}])")
             .raw("jobs", R"([{"job_id":2,"partner":{"role_partner_id":"b"}}])")
             .raw("cd", R"({"partner_capacity":{"token_price":50}})"),
         "P[b:2,a:0] J[2:b] S[-] C[-] A[-] V[0] O[-]", {}},
        {"training",
         GameReply()
             .raw("partners", R"([{"role_partner_id":"x"},{"role_partner_id":"y","job_id":2}])")
             .raw("enhances", R"([{"name":"PE01","coins":100},{"name":"PE02","golds":5}])")
             .raw("potentials", R"([{"role_item_id":"i1","item_id":701,"amount":2}])")
             .raw("books", R"([{"role_item_id":"b1","item_id":801},{"role_item_id":"b2","item_id":801}])"),
         "P[y:2,x:0] J[3:p1,6:p3,1:-] S[y] C[PE01,PE02] A[-] V[0] O[-]", {"potentials:1", "books:2"}},
        {"training", GameReply().raw("partners", "[]"), kSeeded, {}},
        {"preview", GameReply().raw("partner", p1Trained), "P[p1:3,p2:0,p3:6] J[3:p1,6:p3,1:-] S[p1] C[-] A[-] V[0] O[-]",
         {}},
        {"save", GameReply().raw("partner", R"({"role_partner_id":"p1","job_id":5})"),
         "P[p1:5,p2:0,p3:6] J[3:p1,6:p3,1:-] S[p1] C[-] A[-] V[0] O[-]", {}},
        {"discard", GameReply().raw("partner", R"({"role_partner_id":"p3","job_id":6})"),
         "P[p1:3,p2:0,p3:6] J[3:p1,6:p3,1:-] S[p3] C[-] A[-] V[0] O[-]", {}},
        {"dismiss", GameReply().raw("partner", R"({"role_partner_id":"p1","job_id":0})"),
         "P[p1:0,p2:0,p3:6] J[3:p1,6:p3,1:-] S[p1] C[-] A[-] V[0] O[-]", {}},
        {"dismiss", GameReply().raw("partner", R"({"role_partner_id":"p9","job_id":0})"),
         "P[p1:3,p2:0,p3:6] J[3:p1,6:p3,1:-] S[p9] C[-] A[-] V[0] O[-]", {}},
        {"superman",
         GameReply().raw("books", "[]").raw("partner", R"({"role_partner_id":"p2","is_superman":true})"),
         "P[p1:3,p2:0,p3:6] J[3:p1,6:p3,1:-] S[p2] C[-] A[-] V[0] O[-]", {"books:0"}},
        {"potential", GameReply().raw("potentials", R"([{"role_item_id":"i1","item_id":701}])").raw("partner", p1Trained),
         "P[p1:3,p2:0,p3:6] J[3:p1,6:p3,1:-] S[p1] C[-] A[-] V[0] O[-]", {"potentials:1"}},
        {"fire", GameReply().raw("role_partner_id", R"("p2")"), "P[p1:3,p3:6] J[3:p1,6:p3,1:-] S[-] C[-] A[-] V[0] O[-]",
         {}},
        {"fire", GameReply().raw("role_partner_id", R"("p9")"), kSeeded, {}},
        {"info", GameReply().raw("partner", R"({"role_partner_id":"p3","job_id":6})"),
         "P[p1:3,p2:0,p3:6] J[3:p1,6:p3,1:-] S[p3] C[-] A[-] V[0] O[-]", {}},
        {"other", GameReply().raw("jobs", R"([{"job_id":1,"partner":{"role_partner_id":"o1"}},{"job_id":2}])"),
         "P[p1:3,p2:0,p3:6] J[3:p1,6:p3,1:-] S[-] C[-] A[-] V[0] O[1:o1,2:-]", {}},
        {"capacity", GameReply().raw("cd", R"({"partner_capacity":{"token_price":80}})"),
         "P[p1:3,p2:0,p3:6] J[3:p1,6:p3,1:-] S[-] C[-] A[80] V[0] O[-]", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.request) + " " + c.expected);
        seed();
        const Request* r = nullptr;
        // Looks the request up by name; an unknown name leaves r null and the ASSERT below ends
        // the test before it is used.
        for (const Request& each : requests())
            if (std::string(each.name) == c.request) r = &each;
        ASSERT_TRUE(r);
        exchange(r->action, c.reply, r->event(), r->channel);
        EXPECT_EQ(state(), c.expected);
        // Compared as a whole list, so potentials must come before books, and rows that expect
        // nothing fail if the window was called at all.
        EXPECT_EQ(window->handed, c.handed);
    }
}

TEST_F(PartnersCommandsTest, PublishingReplacesTheEntryAndAlwaysPublishesACopy) {
    seed();
    // The old map and its first entry are held on purpose: a new object could otherwise be given
    // the address of a freed one, and the inequality checks would prove nothing.
    auto before = m->partnersHashMap();
    auto old = before->getValueByIndex(0).as<PartnerSimpleVO>();
    exchange("partners/dismiss", GameReply().raw("partner", R"({"role_partner_id":"p1","job_id":0})"),
             rt::make<ev::PartnerDismissEvent>(u"p1"), Constants::MAIN);
    auto published = m->partnersHashMap();
    // A new map object is expected even though only one entry differs.
    EXPECT_NE(published, before);
    auto fresh = published->getValueByIndex(0).as<PartnerSimpleVO>();
    EXPECT_NE(fresh, old);
    // The list entry and the selection must be one object, so that a change made through one is
    // seen through the other.
    EXPECT_EQ(fresh, m->seletePartner());
    EXPECT_EQ(published->getValueByKey(rt::Value(u"p1")).as<PartnerSimpleVO>(), fresh);  // the copy's index is rebuilt
    // An empty list becomes none; no list stays none and the record is still selected.
    for (const char* list : {"[]", "none"}) {
        SCOPED_TRACE(list);
        // The comparison goes through std::string because comparing two char pointers would
        // compare addresses, not texts.
        seed();
        if (std::string(list) == "[]") m->partnersHashMap(rt::make<HashMap>());
        else m->partnersHashMap(nullptr);
        m->jobsHashMap(nullptr);
        // p5 is in neither list, so the reply can only select it.
        exchange("partners/enhance_cancel", GameReply().raw("partner", R"({"role_partner_id":"p5"})"),
                 rt::make<ev::CancelCultivateEvent>(u"p5"));
        EXPECT_FALSE(m->partnersHashMap());
        ASSERT_TRUE(m->seletePartner());
        EXPECT_EQ(m->seletePartner()->role_partner_id, u"p5");
    }
    // The training save queues its tip after publishing.
    seed();
    exchange("partners/enhance_confirm", GameReply().raw("partner", R"({"role_partner_id":"p1"})"),
             rt::make<ev::GetCultivateConfirmEvent>(u"p1"));
    // The tip is waited for separately: the reply is counted as handled before the queued feedback
    // has necessarily been shown.
    EXPECT_TRUE(waitForCalls("feedback", 1));
    EXPECT_EQ(callsNamed("feedback").back(), "feedback:[610202]|");
}

TEST_F(PartnersCommandsTest, TheListOrdersByTypeFlagComparingNumbers) {
    // Each entry differs from its neighbours in one sorting field: a has a post, d a ship, e a
    // route, and b, c and f only their rarity. The rarities 10 and 5 check the number comparison,
    // since as texts "10" would sort below "5" and c would come before f.
    const char* partners = R"([{"role_partner_id":"a","job_id":2,"role_ship_id":"0","route_id":0,"rare":1},
        {"role_partner_id":"b","job_id":0,"role_ship_id":"0","route_id":0,"rare":1},
        {"role_partner_id":"c","job_id":0,"role_ship_id":"0","route_id":0,"rare":5},
        {"role_partner_id":"d","job_id":0,"role_ship_id":"s1","route_id":0,"rare":3},
        {"role_partner_id":"e","job_id":0,"role_ship_id":"0","route_id":4,"rare":10},
        {"role_partner_id":"f","job_id":0,"role_ship_id":"0","route_id":0,"rare":10}])";
    struct Case {
        std::uint32_t typeFlag;
        std::vector<std::string> order;
    };
    // With flag 0 the free b, c, d, e and f come before a. Of these d drops back for its ship and
    // e for its route, and the rest run by rarity 10, 5, 1. With flag 1 the posted a leads, then d
    // with its ship, then the same f, c, b and e.
    const Case cases[] = {
        {0, {"f", "c", "b", "e", "d", "a"}},  // free, then without ship, then by route, then the rarest
        {1, {"a", "d", "f", "c", "b", "e"}},  // posts, then captains first
        {2, {"a", "b", "c", "d", "e", "f"}},  // the server's order
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeFlag);
        seed();
        // The flag travels in the event and not in the request, whose parameters are empty; the
        // sorting is done on this side when the reply comes in.
        exchange("partners/getdata", GameReply().raw("partners", partners), rt::make<ev::GetPartnersEvent>(c.typeFlag));
        EXPECT_EQ(order(), c.order);
    }
}

TEST_F(PartnersCommandsTest, ASetJobReplyMovesPartnersBetweenPostsInOrder) {
    struct Case {
        const char* name;
        GameReply reply;
        const char* expected;
    };
    // add_partner_id names the partner who loses the post, and del_partner_id the one whose post
    // is rewritten from the new record. In the first row p1 falls to 0, p3 takes post 3 and post 6
    // becomes vacant. In the numeric 0 row only the second step runs, so p1 still says post 3
    // although the post itself now names p2.
    const std::vector<Case> cases = {
        {"p3 from post 6 onto p1's post 3",
         GameReply().raw("partner", R"({"role_partner_id":"p3","job_id":3})").raw("add_partner_id", R"("p1")")
             .raw("del_partner_id", R"("p3")"),
         "P[p1:0,p2:0,p3:3] J[3:p3,6:-,1:-] S[-] C[-] A[-] V[0] O[-]"},
        {"p1 taken off post 3: the post moves to the end",
         GameReply().raw("partner", R"({"role_partner_id":"p1","job_id":0})").raw("del_partner_id", R"("p1")"),
         "P[p1:0,p2:0,p3:6] J[6:p3,1:-,3:-] S[-] C[-] A[-] V[0] O[-]"},
        {"an add_partner_id of \"0\" skips its step",
         GameReply().raw("partner", R"({"role_partner_id":"p2","job_id":1})").raw("add_partner_id", R"("0")")
             .raw("del_partner_id", R"("")"),
         kSeeded},
        {"an empty add_partner_id skips its step",
         GameReply().raw("partner", R"({"role_partner_id":"p2","job_id":1})").raw("add_partner_id", R"("")"), kSeeded},
        {"a numeric 0 add_partner_id skips its step; del_partner_id puts the record on the post",
         GameReply().raw("partner", R"({"role_partner_id":"p2","job_id":3})").raw("add_partner_id", "0")
             .raw("del_partner_id", R"("p2")"),
         "P[p1:3,p2:3,p3:6] J[3:p2,6:p3,1:-] S[-] C[-] A[-] V[0] O[-]"},
        {"no partner: nothing published",
         GameReply().raw("add_partner_id", R"("p1")"), kSeeded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seed();
        auto old = m->partnersHashMap();
        auto oldP1 = old->getValueByIndex(0).as<PartnerSimpleVO>();
        // The event names a partner "p" that does not exist, which shows that the model follows
        // the reply alone and not what was asked for.
        exchange("partners/set_job", c.reply, rt::make<ev::SetJobEvent>(u"p", 3));
        EXPECT_EQ(state(), c.expected);
        // The extra checks are chosen by the beginning of the case's name. Rewording the name
        // would drop the check without a failure, so both must be changed together.
        if (std::string(c.name).rfind("p1 taken off", 0) == 0) {  // the entry is edited, not replaced
            EXPECT_EQ(m->partnersHashMap()->getValueByIndex(0).as<PartnerSimpleVO>(), oldP1);
        }
        if (std::string(c.name).rfind("p3 from", 0) == 0) {  // the new record in the list and on the post
            // Index 2 is p3: the swap changes posts but keeps the order of the list.
            auto listed = m->partnersHashMap()->getValueByIndex(2).as<PartnerSimpleVO>();
            EXPECT_EQ(m->jobsHashMap()->getValueByIndex(0).as<JobSimpleVO>()->partner, listed);
        }
        // Rows that skip both steps still publish a copy, though their state equals the seed. Only
        // a reply without a partner leaves the old map in place.
        EXPECT_EQ(m->partnersHashMap() != old, std::string(c.name) != "no partner: nothing published");
    }
}

// The three commands that edit an existing map meet none here. They must not create one, while the
// selection still changes as it would with a list.
TEST_F(PartnersCommandsTest, RepliesMeetingNoMapsPublishNothingAndKeepTheSelectionRule) {
    for (const Request& r : requests()) {
        const std::string name = r.name;
        if (name != "set job" && name != "fire" && name != "dismiss") continue;
        SCOPED_TRACE(name);
        seed();
        m->partnersHashMap(nullptr);
        m->jobsHashMap(nullptr);
        // A blank record is selected first, so that a cleared or replaced selection can be told
        // from one that was never there.
        m->seletePartner(rt::make<PartnerSimpleVO>());
        // One reply holds the keys for all three requests, and each command takes the ones it
        // knows.
        exchange(r.action,
                 GameReply().raw("partner", R"({"role_partner_id":"p1","job_id":3})").raw("role_partner_id", R"("p1")")
                     .raw("del_partner_id", R"("p1")").raw("add_partner_id", R"("p2")"),
                 r.event(), r.channel);
        EXPECT_FALSE(m->partnersHashMap());
        EXPECT_FALSE(m->jobsHashMap());
        // Firing drops the selection even when there is no list to remove the partner from.
        if (name == "fire") {
            EXPECT_FALSE(m->seletePartner());
        }
        // Dismissing selects the partner from the reply although there is no entry to replace.
        if (name == "dismiss") {
            EXPECT_EQ(m->seletePartner()->role_partner_id, u"p1");
        }
    }
}

TEST_F(PartnersCommandsTest, TheInfoReplyHandsTheChatItsOwnRecord) {
    seed();
    exchange("partners/info", GameReply().raw("partner", R"({"role_partner_id":"p3","title":"Anna"})"),
             rt::make<ev::GetPartnerInfoEvent>(u"p3"), Constants::MAIN);
    auto chat = game::module::gameUI::chatnew::ChatNew::getInstance()->chatItemData().as<PartnerSimpleVO>();
    // The cast gives null when the chat holds nothing or something else, so this stops the test
    // before the title is read.
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->title, u"Anna");
    // Two objects built from one reply: a later change to the selected partner does not reach the
    // record shown in the chat.
    EXPECT_NE(chat, m->seletePartner());
}

TEST_F(PartnersCommandsTest, AnotherPlayersPostsLeaveTheOwnPostsAlone) {
    seed();
    auto own = m->jobsHashMap();
    exchange("partners/get_other", GameReply().raw("jobs", R"([{"job_id":1,"partner":{"role_partner_id":"o1"}}])"),
             rt::make<ev::GetOtherRolePartnersEvent>(u"u77"), Constants::MAIN);
    // Compared by reference, so even a republished copy of the own posts would fail here.
    EXPECT_EQ(m->jobsHashMap(), own);
    EXPECT_EQ(posts(m->otherJobsHashMap()), "1:o1");
    // The next list reply brings the own posts; another player's stay until asked again.
    exchange("partners/getdata", GameReply().raw("jobs", R"([{"job_id":2}])"), rt::make<ev::GetPartnersEvent>(0));
    EXPECT_EQ(posts(m->jobsHashMap()), "2:-");
    EXPECT_EQ(posts(m->otherJobsHashMap()), "1:o1");
}

TEST_F(PartnersCommandsTest, TheCapacityPurchaseRaisesTheRoleThroughTheCommonUpdate) {
    seed();
    auto main = game::model::MainModelLocator::getInstance()->main;
    // The role key belongs to no partner command in particular; it is applied by the update common
    // to replies, while the token price comes from the cd key. The test checks that both arrive
    // from one reply.
    exchange("partners/capacity_increase",
             GameReply().raw("role", R"({"uid":"r1","max_partners":15})").raw("cd", R"({"partner_capacity":{"token_price":90}})"),
             rt::make<ev::PartnersCapacityIncreaseEvent>());
    ASSERT_TRUE(main->role());
    EXPECT_EQ(main->role()->max_partners, 15);
    EXPECT_EQ(m->addPantners()->token_price, 90u);
    // Without "cd" the record stays.
    auto record = m->addPantners();
    exchange("partners/capacity_increase", GameReply().raw("role", R"({"uid":"r1","max_partners":20})"),
             rt::make<ev::PartnersCapacityIncreaseEvent>());
    // The same object is expected, not an equal one: without cd the record is not rebuilt, while
    // the role in the same reply is still raised to 20.
    EXPECT_EQ(m->addPantners(), record);
    EXPECT_EQ(main->role()->max_partners, 20);
}

TEST_F(PartnersCommandsTest, ARefusedReplyIsLoggedAndKeepsWhatEarlierStepsWrote) {
    struct Case {
        const char* name;
        const char* action;
        GameReply reply;
        std::function<rt::Ref<MvcEvent>()> event;
        const char* expected;
    };
    // The rows show how far a reply gets. With the partners refused the posts are still read, so J
    // becomes empty. With a null partner in a post the list is already replaced by x, the old
    // posts stay, and the VIP level 2 sent with them is not taken, so V stays 0.
    const std::vector<Case> cases = {
        // The officers refused, the posts after them still read.
        {"partners not a list", "partners/getdata",
         GameReply().raw("partners", R"({"role_partner_id":"x"})").raw("jobs", "[]"),
         [] { return rt::make<ev::GetPartnersEvent>(0); }, "P[p1:3,p2:0,p3:6] J[] S[-] C[-] A[-] V[0] O[-]"},
        {"a post with a null partner", "partners/getdata",
         GameReply().raw("partners", R"([{"role_partner_id":"x"}])").raw("jobs", R"([{"job_id":1,"partner":null}])")
             .raw("capacity_vip_requried", "2"),
         [] { return rt::make<ev::GetPartnersEvent>(0); }, "P[x:0] J[3:p1,6:p3,1:-] S[-] C[-] A[-] V[0] O[-]"},
        {"a null partner", "partners/enhance_cancel", GameReply().raw("partner", "null"),
         [] { return rt::make<ev::CancelCultivateEvent>(u"p1"); }, kSeeded},
        {"a null suitable part", "partners/enhance_preview",
         GameReply().raw("partner", R"({"role_partner_id":"p1","suitable":null})"),
         [] { return rt::make<ev::GetCultivateReviewEvent>(u"p1", u"PE01"); }, kSeeded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seed();
        // The log runs on through the whole test, so its length is noted here and only newer lines
        // are searched.
        const std::size_t logged = logLines().size();
        exchange(c.action, c.reply, c.event());
        EXPECT_EQ(state(), c.expected);
        std::vector<std::string> refusals;
        const auto lines = logLines();
        for (std::size_t i = logged; i < lines.size(); ++i)
            if (lines[i].find("reply refused") != std::string::npos || lines[i].find("step failed") != std::string::npos)
                refusals.push_back(lines[i]);
        // Exactly one refusal: none would mean the bad record was dropped silently, two that a
        // single failure was reported again further up. The line must also name the action, so the
        // log tells which request was hit.
        ASSERT_EQ(refusals.size(), 1u);
        EXPECT_NE(refusals[0].find(c.action), std::string::npos) << refusals[0];
    }
    // A partner whose base is null is kept, without a base.
    seed();
    // In contrast to the null suitable part above, a null base does not cause the record to be
    // refused.
    exchange("partners/enhance_preview", GameReply().raw("partner", R"({"role_partner_id":"p1","base":null})"),
             rt::make<ev::GetCultivateReviewEvent>(u"p1", u"PE01"));
    ASSERT_TRUE(m->seletePartner());
    EXPECT_FALSE(m->seletePartner()->base);
}

}  // namespace

namespace {

// Each form of junk where an officer, a post, the capacity record or a list of them belongs is
// refused with one failure logged and the model keeps what it held: no officer of no id selected,
// no list entry rewritten, no officer taken off a post; the good record is applied as before.
TEST_F(PartnersCommandsTest, ARecordThatIsNoneIsRefusedAndTheModelKept) {
    // One spot in a reply where a record belongs. good is the valid record, unnamed the same kind
    // without its identifying field, and fieldAsObject one with a field of the wrong kind. applied
    // is the state expected after the good one.
    struct Place {
        const char* request;
        std::string key, good, unnamed, fieldAsObject;
        GameReply others;  // the reply's other keys
        const char* applied;
    };
    // The good officer carries post 0 while the seeded p1 sits on post 3. That makes it visible
    // which requests rewrite the list (p1:0 for dismiss, save and set job) and which only select
    // (p1:3 for preview and info).
    const std::string officer = R"({"role_partner_id":"p1","job_id":0,"rare":1,"role_ship_id":"0"})";
    const std::string unnamed = R"({"job_id":0,"rare":1,"role_ship_id":"0"})";
    const std::string fieldAsObject = R"({"role_partner_id":"p1","job_id":{},"rare":1})";
    // The order matters in one place: the loop over training options further down takes
    // objects[1], which must remain the info row.
    const std::vector<Place> objects = {
        {"preview", "partner", officer, unnamed, fieldAsObject, GameReply(), "P[p1:3,p2:0,p3:6] J[3:p1,6:p3,1:-] S[p1] C[-] A[-] V[0] O[-]"},
        {"info", "partner", officer, unnamed, fieldAsObject, GameReply(), "P[p1:3,p2:0,p3:6] J[3:p1,6:p3,1:-] S[p1] C[-] A[-] V[0] O[-]"},
        // Training options that are no list.
        {"info", "partner", officer, unnamed, R"({"role_partner_id":"p1","enhances":"x"})", GameReply(),
         "P[p1:3,p2:0,p3:6] J[3:p1,6:p3,1:-] S[p1] C[-] A[-] V[0] O[-]"},
        {"dismiss", "partner", officer, unnamed, fieldAsObject, GameReply(), "P[p1:0,p2:0,p3:6] J[3:p1,6:p3,1:-] S[p1] C[-] A[-] V[0] O[-]"},
        {"save", "partner", officer, unnamed, fieldAsObject, GameReply(), "P[p1:0,p2:0,p3:6] J[3:p1,6:p3,1:-] S[p1] C[-] A[-] V[0] O[-]"},
        // p1 taken off its post 3.
        {"set job", "partner", officer, unnamed, fieldAsObject, GameReply().raw("del_partner_id", R"("p1")"),
         "P[p1:0,p2:0,p3:6] J[6:p3,1:-,3:-] S[-] C[-] A[-] V[0] O[-]"},
    };
    // Here the record sits inside a list, so good is a single element and gets its brackets when
    // it is sent. For the two jobs rows the identifying field is job_id, and their unnamed form
    // therefore leaves that out.
    const std::vector<Place> lists = {
        {"list", "partners", R"({"role_partner_id":"a","rare":1})", R"({"rare":1})", R"({"role_partner_id":"a","rare":{}})", GameReply(),
         "P[a:0] J[3:p1,6:p3,1:-] S[-] C[-] A[-] V[0] O[-]"},
        {"training", "partners", R"({"role_partner_id":"a","rare":1})", R"({"rare":1})", R"({"role_partner_id":"a","route_id":{}})",
         GameReply(), "P[a:0] J[3:p1,6:p3,1:-] S[a] C[-] A[-] V[0] O[-]"},
        {"distribute", "jobs", R"({"job_id":2,"partner":{"role_partner_id":"b"}})", R"({"partner":{"role_partner_id":"b"}})",
         R"({"job_id":{},"partner":{"role_partner_id":"b"}})", GameReply(), "P[p1:3,p2:0,p3:6] J[2:b] S[-] C[-] A[-] V[0] O[-]"},
        // The post's officer with a field of another kind.
        {"other", "jobs", R"({"job_id":2,"partner":{"role_partner_id":"b"}})", R"({"partner":{"role_partner_id":"b"}})",
         R"({"job_id":2,"partner":{"role_partner_id":"b","job_id":{}}})", GameReply(), "P[p1:3,p2:0,p3:6] J[3:p1,6:p3,1:-] S[-] C[-] A[-] V[0] O[2:b]"},
    };
    // Sends one form from a new seed. Bad forms must leave the seeded state, and the good one must
    // give the place's applied state, so a test that refused everything would fail as well.
    const auto run = [&](const Place& place, const refusedrecords::Form& form, bool good) {
        SCOPED_TRACE(std::string(place.request) + " " + place.key + ": " + form.name);
        seed();
        const Request* r = nullptr;
        for (const Request& each : requests())
            if (std::string(each.name) == place.request) r = &each;
        ASSERT_TRUE(r);
        // A copy, since the next line adds the form under test and the place is used again for the
        // other forms.
        GameReply reply = place.others;
        reply.raw(place.key, form.json);
        // Taken just before the exchange, so that failures logged for earlier forms are not
        // counted again.
        const std::size_t from = logLines().size();
        exchange(r->action, reply, r->event(), r->channel);
        EXPECT_EQ(state(), good ? place.applied : kSeeded);
        refusedrecords::expectFailures(refusedrecords::failuresSince(logLines(), from), good, place.key);
    };
    for (const Place& place : objects) {
        // The bad forms are derived from the place's own records, and the good record follows as
        // the counter-check on the same request.
        for (const auto& form : refusedrecords::objectForms(place.unnamed, place.fieldAsObject)) run(place, form, false);
        run(place, {"good", place.good}, true);
    }
    // Training options as a server writes a list: none as {}, keyed by index.
    for (const char* enhances : {"{}", R"({"0":{"name":"PE01","coins":100}})"})
        run(objects[1], {std::string("enhances as ") + enhances, R"({"role_partner_id":"p1","job_id":0,"rare":1,"role_ship_id":"0","enhances":)" +
                                                                       std::string(enhances) + "}"},
            true);
    for (const Place& place : lists) {
        // The list forms also receive the good element, which the object forms do not need.
        for (const auto& form : refusedrecords::listForms(place.good, place.unnamed, place.fieldAsObject)) run(place, form, false);
        run(place, {"good", "[" + place.good + "]"}, true);
    }
    // The capacity is a kind of the cool-downs, named by no field: sent empty ({}, []) it is a
    // cool-down of defaults; of other words, with a field of another kind, a text or a number it
    // is none.
    const Place capacity{"capacity", "partner_capacity", R"({"token_price":80,"tokens":1})", "", R"({"token_price":{}})", GameReply(),
                         "P[p1:3,p2:0,p3:6] J[3:p1,6:p3,1:-] S[-] C[-] A[80] V[0] O[-]"};
    // Written out instead of using run, because the record lies one level deeper, inside cd. The
    // unnamed form is passed empty, as this record has no field that names it.
    for (const auto& form : refusedrecords::objectForms("", capacity.fieldAsObject)) {
        // These two are valid here and give a record of defaults, so expecting the seeded state
        // from them would be wrong.
        if (form.name == "{}" || form.name == "[]") continue;
        SCOPED_TRACE(std::string("capacity: ") + form.name);
        seed();
        const std::size_t from = logLines().size();
        exchange("partners/capacity_increase", GameReply().raw("cd", R"({"partner_capacity":)" + form.json + "}"),
                 rt::make<ev::PartnersCapacityIncreaseEvent>());
        EXPECT_EQ(state(), kSeeded);
        // The failure is looked for under the inner key partner_capacity, not under the cd that
        // encloses it.
        refusedrecords::expectFailures(refusedrecords::failuresSince(logLines(), from), false, "partner_capacity");
    }
    // A new seed, so that the token price 80 can only come from this last, valid reply.
    seed();
    exchange("partners/capacity_increase", GameReply().raw("cd", R"({"partner_capacity":)" + capacity.good + "}"),
             rt::make<ev::PartnersCapacityIncreaseEvent>());
    EXPECT_EQ(state(), capacity.applied);
}

}  // namespace
