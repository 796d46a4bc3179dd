// The resource tips of a reward change.
#include <gtest/gtest.h>

#include "game/vo/common/ResourceResultVO.h"
#include "support/GameServerFixture.h"

using game::vo::common::ResourceResultVO;

namespace {

// Checks reward tip texts against two language entries: GOLD, which has them, gets its text, while
// SHIP gets only the bare number or an empty icon tip.
class ResourceTipsTest : public testsupport::GameServerFixture {};

TEST_F(ResourceTipsTest, ValueAndIconTips) {
    // The entry itself ends in a space; "Gold 150" has just that one.
    language["040114"] = "Gold ";
    language["810407"] = "gold icon";
    EXPECT_EQ(ResourceResultVO::getValueTip(u"GOLD", 150), u"Gold 150");
    EXPECT_EQ(ResourceResultVO::getValueTip(u"SHIP", 2), u"2");
    EXPECT_EQ(ResourceResultVO::getIconTip(u"GOLD"), u"gold icon");
    EXPECT_EQ(ResourceResultVO::getIconTip(u"SHIP"), u"");
}

}  // namespace
