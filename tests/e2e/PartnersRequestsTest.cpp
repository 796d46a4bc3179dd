// The fourteen partner requests end to end: the bundled client reaches the main city against the
// bundled servers, the partners controller is made (as the partners window makes it), each
// request goes out on its channel (the info, the dismissal and another player's posts on "main")
// and each scripted reply lands in the partners model.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/controls/PartnersController.h"
#include "game/events/partners/AutoSetPartnersEvent.h"
#include "game/events/partners/CancelCultivateEvent.h"
#include "game/events/partners/FirePartnersEvent.h"
#include "game/events/partners/GetCultivateConfirmEvent.h"
#include "game/events/partners/GetCultivateEvent.h"
#include "game/events/partners/GetCultivateReviewEvent.h"
#include "game/events/partners/GetOtherRolePartnersEvent.h"
#include "game/events/partners/GetPartnerInfoEvent.h"
#include "game/events/partners/GetPartnersEvent.h"
#include "game/events/partners/PartnerDismissEvent.h"
#include "game/events/partners/PartnersCapacityIncreaseEvent.h"
#include "game/events/partners/PartnersPotentialIncreaseEvent.h"
#include "game/events/partners/PartnersSupermanEvent.h"
#include "game/events/partners/SetJobEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/PartnersModelLocator.h"
#include "game/mvc/control/FrontController.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/partners/JobSimpleVO.h"
#include "game/vo/partners/PartnerAttributesVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "main/Launch.h"
#include "main/Settings.h"
#include "e2e/BundledClient.h"
#include "support/LocalServer.h"
#include "support/ManualClockFixture.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "rt/Array.h"

namespace {

using client::Launch;
using client::Settings;
using game::common::Constants;
using game::mvc::control::MvcEventDispatcher;
using game::vo::partners::JobSimpleVO;
using game::vo::partners::PartnerSimpleVO;
using testsupport::LocalServer;
namespace ev = game::events::partners;

// Drives the requests by dispatching events directly, with no window open, and reads the results
// from the shared partners model. The two helpers flatten the model's maps into plain text, so
// that one comparison covers both the contents and their order.
class PartnersRequestsTest : public BundledClientFixture {
protected:
    // Gives one "id:post" entry for each partner in the map's own order, e.g. "p103:6"; post 0
    // means he holds none. A null map gives an empty list, so it can be called before the first
    // reply.
    static std::vector<std::string> ids(const rt::Ref<game::utils::HashMap>& map) {
        std::vector<std::string> out;
        if (map)
            for (const auto& v : map->arr()->items())
                if (auto p = v.as<PartnerSimpleVO>()) out.push_back(p->role_partner_id.toUtf8() + ":" + std::to_string(p->job_id));
        return out;
    }
    // Joins the posts in map order as "post:partner", with "-" for a vacant one, e.g.
    // "1:-,2:p102". The order is part of the result, which is how a post moved to the end shows
    // up.
    static std::string posts(const rt::Ref<game::utils::HashMap>& map) {
        std::string out;
        if (map)
            for (const auto& v : map->arr()->items())
                if (auto j = v.as<JobSimpleVO>())
                    out += (out.empty() ? "" : ",") + std::to_string(j->job_id) + ":" +
                           (j->partner ? j->partner->role_partner_id.toUtf8() : std::string("-"));
        return out;
    }
};

// One long scenario on one client: the steps share the model, so each wait relies on the state the
// step before it left. Moving or removing a step can make a later wait pass on old data or never
// pass.
TEST_F(PartnersRequestsTest, EachRequestsReplyLandsInThePartnersModel) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    game::mvc::control::FrontController::install<game::controls::PartnersController>();
    const auto& m = game::model::PartnersModelLocator::getInstance()->partnersVO;
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    // Requests go out on the partners channel unless the caller names another; the ones for "main"
    // must pass it explicitly.
    auto send = [](const rt::Ref<game::mvc::control::MvcEvent>& e, const char16_t* channel = Constants::MN_PARTNERS) {
        MvcEventDispatcher::dispatchEvent(channel, e);
    };
    // An empty string stands for no selection, so the waits below can compare ids without a null
    // check.
    auto selected = [&] { return m->seletePartner() ? m->seletePartner()->role_partner_id.toUtf8() : std::string(); };

    // The list: free partners first, then those without a ship, then by route, then the rarest.
    send(rt::make<ev::GetPartnersEvent>(0));
    // All three parts are awaited because the checks below dereference each of them.
    ASSERT_TRUE(settle([&] { return m->partnersHashMap() && m->jobsHashMap() && m->addPantners(); }));
    EXPECT_EQ(ids(m->partnersHashMap()),
              (std::vector<std::string>{"p104:0", "p106:0", "p101:0", "p105:0", "p103:6", "p102:2"}));
    EXPECT_EQ(posts(m->jobsHashMap()), "1:-,2:p102,3:-,4:-,5:-,6:p103,7:-,8:-");
    EXPECT_EQ(m->addPantners()->token_price, 50u);
    EXPECT_EQ(m->capacity_vip_requried(), 1);

    // Onto post 1, then off it again: the vacated post goes to the end.
    send(rt::make<ev::SetJobEvent>(u"p101", 1));
    // A prefix match: post 1 read "1:-" before the request, so this cannot hold until the reply
    // has put p101 there.
    ASSERT_TRUE(settle([&] { return posts(m->jobsHashMap()).rfind("1:p101", 0) == 0; }));
    // Index 2 is where p101 stood in the first list: taking a post changes his number but does not
    // sort the list again.
    EXPECT_EQ(ids(m->partnersHashMap())[2], "p101:1");
    // The same request as before, partner and post alike; sent while he holds the post, it takes
    // him off.
    send(rt::make<ev::SetJobEvent>(u"p101", 1));
    ASSERT_TRUE(settle([&] { return posts(m->jobsHashMap()) == "2:p102,3:-,4:-,5:-,6:p103,7:-,8:-,1:-"; }));
    EXPECT_EQ(ids(m->partnersHashMap())[2], "p101:0");

    send(rt::make<ev::AutoSetPartnersEvent>());
    // p102 and p103 keep posts 2 and 6 while the four free partners fill 1, 3, 4 and 5. Six
    // partners leave 7 and 8 vacant, and post 1 is back at the front.
    ASSERT_TRUE(settle([&] { return posts(m->jobsHashMap()) == "1:p101,2:p102,3:p106,4:p104,5:p105,6:p103,7:-,8:-"; }));

    // Training: the options, the training order's first partner selected, the preview, save, discard.
    send(rt::make<ev::GetCultivateEvent>(u"p101"));
    ASSERT_TRUE(settle([&] { return m->cultivateArray() && m->cultivateArray()->length() == 5; }));
    // The training reply brings its own list: p103 now leads, and the post numbers are those of
    // the first list, not of the automatic assignment above.
    EXPECT_EQ(ids(m->partnersHashMap()),
              (std::vector<std::string>{"p103:6", "p102:2", "p104:0", "p106:0", "p101:0", "p105:0"}));
    // The request named p101, yet the selection is the head of the new list.
    EXPECT_EQ(selected(), "p103");
    send(rt::make<ev::GetCultivateReviewEvent>(u"p101", u"PE01"));
    // Both conditions matter: p103 was selected until now, and the next line reads the preview
    // through `train`.
    ASSERT_TRUE(settle([&] { return selected() == "p101" && m->seletePartner()->train; }));
    EXPECT_EQ(m->seletePartner()->train->leadership, 7u);
    send(rt::make<ev::GetCultivateConfirmEvent>(u"p101"));
    // p101 is already selected from the preview, so the cleared `train` is what shows that the
    // save has landed.
    ASSERT_TRUE(settle([&] { return selected() == "p101" && !m->seletePartner()->train; }));
    // The saved partner must be one and the same in the map and in the selection, or the list and
    // the training view would drift apart.
    EXPECT_EQ(m->partnersHashMap()->getValueByKey(rt::Value(u"p101")).as<PartnerSimpleVO>(), m->seletePartner());
    send(rt::make<ev::CancelCultivateEvent>(u"p105"));
    ASSERT_TRUE(settle([&] { return selected() == "p105"; }));

    // Firing removes the partner the reply names and clears the selection.
    send(rt::make<ev::FirePartnersEvent>(u"p106"));
    // Six partners become five. The cleared selection also gives the next step a clean start,
    // since only its own reply can select p102.
    ASSERT_TRUE(settle([&] { return m->partnersHashMap()->length() == 5 && !m->seletePartner(); }));
    EXPECT_FALSE(m->partnersHashMap()->getValueByKey(rt::Value(u"p106")).as<PartnerSimpleVO>());

    // The three of "main".
    send(rt::make<ev::GetPartnerInfoEvent>(u"p102"), Constants::MAIN);
    ASSERT_TRUE(settle([&] { return selected() == "p102"; }));
    send(rt::make<ev::PartnerDismissEvent>(u"p104"), Constants::MAIN);
    ASSERT_TRUE(settle([&] { return selected() == "p104"; }));
    EXPECT_EQ(m->seletePartner()->role_ship_id, u"0");
    // Held by value, so the comparison further down can tell whether another captain's posts
    // replaced the player's own map.
    auto own = m->jobsHashMap();
    // Another captain's posts are his: a company member's, then an arena rival's.
    send(rt::make<ev::GetOtherRolePartnersEvent>(u"u201"), Constants::MAIN);
    // Nothing has filled this map yet, so its presence is enough here; the second request has to
    // wait for the contents, because the map then already exists.
    ASSERT_TRUE(settle([&] { return static_cast<bool>(m->otherJobsHashMap()); }));
    EXPECT_EQ(posts(m->otherJobsHashMap()), "1:-,2:-,3:-,4:u201-o1,5:-,6:-,7:-,8:-");
    send(rt::make<ev::GetOtherRolePartnersEvent>(u"arena-1"), Constants::MAIN);
    ASSERT_TRUE(settle([&] { return posts(m->otherJobsHashMap()) == "1:arena-1-o1,2:-,3:-,4:-,5:-,6:-,7:-,8:-"; }))
        << posts(m->otherJobsHashMap());
    EXPECT_EQ(m->jobsHashMap(), own) << "the own posts stay";

    send(rt::make<ev::PartnersSupermanEvent>(u"p104"));
    ASSERT_TRUE(settle([&] { return m->seletePartner() && m->seletePartner()->is_superman; }));
    send(rt::make<ev::PartnersPotentialIncreaseEvent>(u"p101"));
    // p104 was selected by the step before, so the id cannot match until this reply has landed.
    ASSERT_TRUE(settle([&] { return selected() == "p101" && m->seletePartner()->max_attributes_add == 35u; }));

    ASSERT_TRUE(main->role());
    ASSERT_TRUE(settleRoleRefresh(server)) << "the chat's role refresh lands before the request that changes the role";
    // Copied as a number before the request, because the reply changes the role itself.
    const std::int32_t before = main->role()->max_partners;
    send(rt::make<ev::PartnersCapacityIncreaseEvent>());
    // The price of the next increase rises from the 50 of the first list to 80, which marks the
    // reply as landed; the role's limit is then read without a further wait.
    ASSERT_TRUE(settle([&] { return m->addPantners()->token_price == 80u; }));
    EXPECT_EQ(main->role()->max_partners, before + 5);
}

}  // namespace
