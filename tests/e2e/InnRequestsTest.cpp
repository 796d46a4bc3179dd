// The inn's requests end to end: the bundled client reaches the main city against the bundled
// servers, the inn controller is made (as the inn window makes it), and the scripted sailor,
// partner, bar girl and gamble replies land in the inn state, the gamble state and the
// cool-downs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/controls/InnController.h"
#include "game/events/inn/EnlistSailorEvent.h"
#include "game/events/inn/GetBargirlEvent.h"
#include "game/events/inn/GetInnPartnerEvent.h"
#include "game/events/inn/GetInnSailorEvent.h"
#include "game/events/inn/InnGambleEvent.h"
#include "game/events/inn/InnGambleFlipEvent.h"
#include "game/events/inn/RecruitInnPartnerEvent.h"
#include "game/events/inn/RefreshInnPartnerEvent.h"
#include "game/model/InnModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/mvc/control/FrontController.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/inn/BargirlVO.h"
#include "game/vo/inn/InnGambleVO.h"
#include "game/vo/inn/InnInfoVO.h"
#include "game/vo/inn/RecruitPartnerSimpleVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "main/Launch.h"
#include "main/Settings.h"
#include "rt/Array.h"
#include "e2e/BundledClient.h"
#include "support/LocalServer.h"
#include "support/ManualClockFixture.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace {

using client::Launch;
using client::Settings;
using game::common::Constants;
using game::mvc::control::MvcEventDispatcher;
using game::vo::inn::RecruitPartnerSimpleVO;
using testsupport::LocalServer;
namespace ev = game::events::inn;

// Builds on the bundled-client fixture, adding one helper that reduces a partner map to plain ids,
// so list contents and order can be compared directly.
class InnRequestsTest : public BundledClientFixture {
protected:
    // Keeps the order of the map's own array. A null map gives an empty list, so a wait condition
    // can call this before any partner reply has arrived; entries of another type are skipped and
    // don't count towards the size.
    static std::vector<std::string> ids(const rt::Ref<game::utils::HashMap>& map) {
        std::vector<std::string> out;
        if (map)
            for (const auto& v : map->arr()->items())
                if (auto c = v.as<RecruitPartnerSimpleVO>()) out.push_back(c->candidate_id.toUtf8());
        return out;
    }
};

// One continuous session: each step starts from the state the previous one left, so the steps
// can't be reordered without changing the expected numbers. Each wait looks for a value the
// preceding step did not leave behind, and ASSERT ends the test there because later steps build on
// it.
TEST_F(InnRequestsTest, TheBundledRepliesLandInTheInnState) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    // Must come before the first send, since the inn events are dispatched for this controller to
    // handle.
    game::mvc::control::FrontController::install<game::controls::InnController>();
    const auto inn = game::model::InnModelLocator::getInstance();
    // Bound by reference, as is the cool-down below, so the wait conditions read the model's
    // current state on each check instead of a copy taken before the replies.
    const auto& info = inn->innInfo;
    const auto& cd = game::model::MainModelLocator::getInstance()->coolDown;
    auto send = [](const rt::Ref<game::mvc::control::MvcEvent>& e) {
        MvcEventDispatcher::dispatchEvent(Constants::MN_INN, e);
    };

    send(rt::make<ev::GetInnSailorEvent>());
    ASSERT_TRUE(settle([&] { return info->sailors() == 120u; }));
    EXPECT_TRUE(info->is_allow_free);
    EXPECT_EQ(info->skill_id, 26u);
    EXPECT_EQ(info->coins(), 1500u);
    // Both cool-downs must exist before the next line dereferences one. The zero read there is the
    // baseline that lets the check after the free enlist show a cool-down has started.
    ASSERT_TRUE(cd->sailor() && cd->volunteers());
    EXPECT_EQ(cd->volunteers()->left_time, 0);

    // A free enlist adds sailors and starts the volunteers' cool-down; one for coins raises the price.
    send(rt::make<ev::EnlistSailorEvent>(game::vo::inn::InnInfoVO::ENLIST_MODE_FREE, false));
    // The free enlist adds 100 to the 120 sailors loaded first; the paid one below adds another
    // 100, giving 320, and moves the price from 1500 to 1800.
    ASSERT_TRUE(settle([&] { return info->sailors() == 220u; }));
    EXPECT_GT(cd->volunteers()->left_time, 0);
    send(rt::make<ev::EnlistSailorEvent>(game::vo::inn::InnInfoVO::ENLIST_MODE_COINS, false));
    ASSERT_TRUE(settle([&] { return info->sailors() == 320u; }));
    EXPECT_EQ(info->coins(), 1800u);

    send(rt::make<ev::GetInnPartnerEvent>());
    ASSERT_TRUE(settle([&] { return ids(info->recruitPartnerHashMap()).size() == 6; }));
    EXPECT_TRUE(inn->is_show_certain);
    // Stops on a null price list before its length is read.
    ASSERT_TRUE(inn->icertain_price);
    EXPECT_EQ(inn->icertain_price->length(), 5u);
    EXPECT_EQ(info->recruitPartnerHashMap()->getValueByIndex(1).as<RecruitPartnerSimpleVO>()->rare, 2u);

    send(rt::make<ev::RecruitInnPartnerEvent>(u"cand-1", false));
    ASSERT_TRUE(settle([&] { return ids(info->recruitPartnerHashMap()).size() == 5; }));
    // Only the recruited cand-1 has gone and the rest keep their places. The comparison is
    // order-sensitive: cand-10 stays last, where sorting the ids as text would put it first.
    EXPECT_EQ(ids(info->recruitPartnerHashMap()), (std::vector<std::string>{"cand-2", "cand-3", "cand-4", "cand-9", "cand-10"}));

    send(rt::make<ev::RefreshInnPartnerEvent>());
    // The list starts with cand-2 after the recruit, so a new first id marks the arrival of the
    // refreshed list.
    ASSERT_TRUE(settle([&] { return ids(info->recruitPartnerHashMap()).front() == "cand-5"; }));
    ASSERT_TRUE(cd->partnerRefresh());
    EXPECT_GT(cd->partnerRefresh()->left_time, 0);

    send(rt::make<ev::GetBargirlEvent>());
    // The explicit cast makes the lambda return a bool, not the reference itself; passing also
    // guarantees a bar girl to dereference on the next line.
    ASSERT_TRUE(settle([&] { return static_cast<bool>(info->bargirl()); }));
    EXPECT_EQ(info->bargirl()->name, u"Ana");

    send(rt::make<ev::InnGambleEvent>());
    // The gamble state has to be loaded before the flip is sent, as the flip's reply is then seen
    // through the gold requirement changing to 10.
    ASSERT_TRUE(settle([&] { return inn->innGambleVO->max_quantity() == 5u; }));
    send(rt::make<ev::InnGambleFlipEvent>());
    ASSERT_TRUE(settle([&] { return inn->innGambleVO->change_require_gold == 10; }));
}

}  // namespace
