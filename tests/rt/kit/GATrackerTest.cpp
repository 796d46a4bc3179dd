// The analytics tracker kit: page views are recorded in order, nothing is sent.
#include <gtest/gtest.h>

#include <vector>

#include "rt/Error.h"
#include "rt/Sprite.h"
#include "rt/kit/GATracker.h"

namespace {

// Builds a tracker held through its AnalyticsTracker base, records two page views and reads them
// back in call order. A call without a path is kept as an empty string, and an empty account makes
// the constructor throw ArgumentError.
TEST(GATrackerTest, RecordsPageViewsInOrderAndRefusesAnEmptyAccount) {
    rt::Ref<rt::kit::AnalyticsTracker> t =
        rt::make<rt::kit::GATracker>(rt::make<rt::Sprite>(), u"UA-1", rt::kit::GATracker::AS3_MODE, false);
    t->trackPageview(u"/a/b");
    t->trackPageview();
    auto ga = rt::as<rt::kit::GATracker>(t);
    EXPECT_EQ(ga->pageviews(), (std::vector<rt::String>{u"/a/b", u""}));
    EXPECT_EQ(ga->account(), u"UA-1");
    EXPECT_EQ(ga->mode(), u"AS3");
    EXPECT_THROW(rt::make<rt::kit::GATracker>(rt::make<rt::Sprite>(), u""), rt::ArgumentError);
}

}  // namespace
