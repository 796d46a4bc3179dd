// The channel table agrees with the configuration's own channel switches, and unknown channels
// take the default row.
#include <gtest/gtest.h>

#include "game/app/ChannelProfile.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "support/ManualClockFixture.h"

namespace {

using game::app::BridgeKind;
using game::app::ChannelProfile;
using game::common::AppConfig;
using game::common::CommonNew;

// Collects the ids of the table's rows, adds five more by hand, makes each the current channel and
// compares the row found for it with the configuration's answers. The configuration's switches
// take no id, so the channel has to be written to CommonNew::FUID() before they are asked.
class ChannelProfileTest : public ManualClockFixture {};

TEST_F(ChannelProfileTest, AgreesWithTheConfigurationsChannelSwitches) {
    std::vector<rt::String> ids;
    for (const auto& p : ChannelProfile::table()) ids.push_back(p.fuid);
    // Near misses count as other channels: "GP_EN" differs from the row "GP_en" by case alone, and
    // " mm" from "mm" by a leading blank.
    for (const char16_t* other : {u"", u"anzhi", u"zanver_tw", u"GP_EN", u" mm"}) ids.push_back(other);
    for (const rt::String& id : ids) {
        SCOPED_TRACE("channel \"" + id.toUtf8() + "\"");
        CommonNew::FUID() = id;
        const ChannelProfile& p = ChannelProfile::of(id);
        EXPECT_EQ(p.zanverPassport, AppConfig::isZanverPassport());
        EXPECT_EQ(p.zanverPassportIOS, AppConfig::isZanverPassportIOS());
        // The iOS flag is tested first, so a row with both flags set is held to ZanverIOS and not
        // to Zanver.
        if (p.zanverPassportIOS) EXPECT_EQ(p.bridge, BridgeKind::ZanverIOS);
        else if (p.zanverPassport) { EXPECT_EQ(p.bridge, BridgeKind::Zanver); }
        EXPECT_EQ(ChannelProfile::bridgeExtensionId(p.bridge).isEmpty(), p.bridge == BridgeKind::None);
    }
    // The resource file check runs on these channels only.
    std::vector<std::string> checked;
    for (const auto& p : ChannelProfile::table())
        if (p.fileCheck) checked.push_back(p.fuid.toUtf8());
    // Comparing vectors pins the order of the rows as well as their set.
    EXPECT_EQ(checked, (std::vector<std::string>{"mobage", "GP_en", "GP_tw", "GP_online_tw", "test"}));
    EXPECT_EQ(ChannelProfile::of(u"unknown").bridge, BridgeKind::None);
    EXPECT_FALSE(ChannelProfile::of(u"unknown").fileCheck);
    EXPECT_EQ(ChannelProfile::of(u"mm").bridgeDelayMs(), 100);
    EXPECT_EQ(ChannelProfile::of(u"91new").bridgeDelayMs(), 0);
}

}  // namespace
