// The feature views: every review empties both feature layers (markers back to the pool) and
// announces itself on "main"; hide finds a key's marker in the layer of its kind.
#include "game/module/feature/FeatureViewManager.h"

#include <gtest/gtest.h>

#include "FeatureFixture.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "rt/Event.h"
#include "rt/kit/GBitmapMovieClip.h"
#include "rt/kit/ObjectPool.h"
#include "support/SingletonChecks.h"

namespace {

using game::module::feature::FeatureViewManager;
using rt::kit::GBitmapMovieClip;
using rt::kit::ObjectPool;

static_assert(ClosedSingleton<FeatureViewManager>);

class FeatureViewManagerTest : public FeatureFixture {
protected:
    void SetUp() override {
        FeatureFixture::SetUp();
        listeners.add(*game::mvc::control::MvcEventDispatcher::getInstance(u"main"), u"REVIEW_FEATURE_VIEW",
                      [this](rt::Event&) { ++reviews; });
    }
    static rt::Ref<GBitmapMovieClip> marker(const rt::Ref<rt::Sprite>& layer, const char16_t* name) {
        auto clip = rt::make<GBitmapMovieClip>();
        clip->setName(name);
        layer->addChild(clip);
        return clip;
    }
    static std::size_t pooled() { return ObjectPool::pooled(rt::getQualifiedClassName(rt::make<GBitmapMovieClip>())); }

    int reviews = 0;
    rt::Connections listeners;
};

TEST_F(FeatureViewManagerTest, AReviewEmptiesBothLayersAndAnnouncesItself) {
    marker(ui->tabFeatureLayer(), u"blessTab");
    marker(ui->uiFeatureLayer(), u"bottom_icon_church");
    ui->uiFeatureLayer()->addChild(rt::make<rt::Sprite>());  // not a marker: only removed
    open({2}, {});  // every open key SHOW
    EXPECT_EQ(reviews, 1);
    EXPECT_EQ(ui->tabFeatureLayer()->numChildren(), 0);
    EXPECT_EQ(ui->uiFeatureLayer()->numChildren(), 0);
    EXPECT_EQ(pooled(), 2u);
    open({}, {61});
    EXPECT_EQ(reviews, 2);
    EXPECT_EQ(ui->uiFeatureLayer()->numChildren(), 0) << "markers are not drawn";
}

TEST_F(FeatureViewManagerTest, HideLooksInTheLayerOfTheKeysKind) {
    auto tab = marker(ui->tabFeatureLayer(), u"blessTab");
    auto icon = marker(ui->uiFeatureLayer(), u"bottom_icon_church");
    auto misplaced = marker(ui->uiFeatureLayer(), u"fragmentTab");
    const auto& views = FeatureViewManager::getInstance();
    views->hide(u"building_church");  // no marker
    views->hide(u"fragmentTab");       // a tab: looked for in the tab layer only
    EXPECT_EQ(misplaced->parent().get(), ui->uiFeatureLayer().get());
    views->hide(u"blessTab");
    views->hide(u"bottom_icon_church");
    EXPECT_FALSE(tab->parent());
    EXPECT_FALSE(icon->parent());
    EXPECT_EQ(pooled(), 2u);
    EXPECT_EQ(reviews, 0);
}

}  // namespace
