// The resource tips of a reward change.
#include <gtest/gtest.h>

#include "game/common/CommonNew.h"
#include "game/module/monitor/MonitorManager.h"
#include "game/utils/HashMap.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/common/TipResultVO.h"
#include "game/vo/monitor/MonitorNetVO.h"
#include "game/vo/monitor/MonitorSocketVO.h"
#include "game/vo/monitor/MonitorVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "support/GameServerFixture.h"

using game::module::monitor::MonitorManager;
using game::vo::common::ResourceResultVO;
using game::vo::common::ResultVO;
using game::vo::common::TipResultVO;
using game::vo::monitor::MonitorNetVO;
using game::vo::monitor::MonitorSocketVO;

namespace {

class ResourceTipsTest : public testsupport::GameServerFixture {};

TEST_F(ResourceTipsTest, ValueAndIconTips) {
    language["040114"] = "Gold ";
    language["810407"] = "gold icon";
    EXPECT_EQ(ResourceResultVO::getValueTip(u"GOLD", 150), u"Gold 150");
    EXPECT_EQ(ResourceResultVO::getValueTip(u"SHIP", 2), u"2");
    EXPECT_EQ(ResourceResultVO::getIconTip(u"GOLD"), u"gold icon");
    EXPECT_EQ(ResourceResultVO::getIconTip(u"SHIP"), u"");
}

}  // namespace
