#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/model/CreateRoleModelLocator.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/model/ModelLists.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/WorldGameRoleSimpleVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"
#include "rt/JSON.h"
#include "FakeShipSource.h"
#include "support/Json.h"
#include "support/SingletonChecks.h"

using game::model::ModelLists;
using game::vo::main::WorldGameRoleSimpleVO;
using game::vo::main::WorldGameVO;

namespace {

using testsupport::json;

TEST(FeatureModelLocatorTest, EitherListShowsAFeatureButOnlyShowsCountForTheInvestButton) {
    auto f = game::model::FeatureModelLocator::getInstance();
    EXPECT_EQ(f.get(), game::model::FeatureModelLocator::getInstance().get());
    f->activations = json("[34, \"7\"]").as<rt::Array>();
    EXPECT_TRUE(f->isShowFeature(7));
    EXPECT_TRUE(f->isShowFeature(34));
    EXPECT_FALSE(f->isMainUIShowInvest());
    f->shows = json("[34]").as<rt::Array>();
    EXPECT_TRUE(f->isMainUIShowInvest());
    EXPECT_FALSE(f->isShowFeature(8));
    static_assert(ClosedSingleton<game::model::FeatureModelLocator>);
}

}  // namespace
