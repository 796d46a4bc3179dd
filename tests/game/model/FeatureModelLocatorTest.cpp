/*
 * Fills the shared feature model with small JSON lists and asks which features show. A list may
 * mix numbers and strings: "7" matches 7. The invest button follows shows alone, so its first
 * check needs that list still without 34.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/model/FeatureModelLocator.h"
#include "rt/Array.h"
#include "FakeShipSource.h"
#include "support/Json.h"
#include "support/SingletonChecks.h"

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
