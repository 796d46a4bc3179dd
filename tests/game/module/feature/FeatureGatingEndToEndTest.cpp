// The feature gating from a server reply to the screen: a reply's "uiconfig" goes through the
// request layer, the common update (registered by the main controller) and the feature
// manager; gated elements on the stage follow, the review is announced on "main", and a click
// on a newly opened element is still acknowledged after a restart.
#include <gtest/gtest.h>

#include <vector>

#include "game/GameWiring.h"
#include "game/common/Common.h"
#include "game/module/feature/FeatureBasic.h"
#include "game/module/feature/FeatureManager.h"
#include "game/module/feature/FeatureViewKey.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/Service.h"
#include "rt/Connections.h"
#include "rt/Event.h"
#include "rt/Graphics.h"
#include "rt/InputDriver.h"
#include "rt/RuntimeSettings.h"
#include "rt/Singletons.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "support/GameServerFixture.h"
#include "support/TempDir.h"
#include "support/UiFixture.h"

namespace {

using game::module::feature::FeatureBasic;
using game::module::feature::FeatureManager;
using game::module::feature::FeatureViewKey;
using testsupport::GameReply;

class FeatureGatingEndToEndTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        rt::RuntimeSettings::setApplicationRoot(storage.path() / "app");
        rt::RuntimeSettings::setStorageRoot(storage.path() / "data");
        game::wireClient();
        testsupport::TestUI::install();
        listeners.add(*game::mvc::control::MvcEventDispatcher::getInstance(u"main"), u"REVIEW_FEATURE_VIEW",
                      [this](rt::Event&) { ++reviews; });
        screen = rt::make<rt::Sprite>();
        screen->setName(u"screen");
        rt::Stage::getInstance()->addChild(screen);
        placed = 0;
        exchangeIcon = gate(FeatureViewKey::BOTTOM_ICON_EXCHANGE);
        churchIcon = gate(FeatureViewKey::BOTTOM_ICON_CHURCH);
        innIcon = gate(FeatureViewKey::BOTTOM_ICON_INN);
    }
    void restart() {
        listeners.clear();
        rt::Singletons::reset();
        SetUp();
    }
    rt::Ref<FeatureBasic> gate(const char16_t* key) {
        auto icon = rt::make<rt::Sprite>();
        icon->setName(key);
        icon->graphics()->beginFill(0);
        icon->graphics()->drawRect(0, 0, 60, 60);
        icon->graphics()->endFill();
        icon->setX(70.0 * placed++);  // side by side, whether the gate keeps the icon on the screen or not
        screen->addChild(icon);
        icons.push_back(icon);  // the screen's view holds its icons
        return FeatureBasic::creatFeature(icon, key);
    }
    // One request whose reply carries the lists; the update applies them 10 ms after the reply.
    void reply(const std::string& uiconfig) {
        replyTo("city/enter", GameReply().result().raw("uiconfig", uiconfig));
        auto service = game::net::Service::getInstance(u"city1");
        bool done = false;
        service->resultFun([&](bool, const rt::Ref<rt::DynObject>&, const rt::String&) { done = true; });
        service->send(u"city/enter");
        ASSERT_TRUE(runUntil([&] { return done; }));
        advance(10);
    }

    testsupport::TempDir storage{"naval-feature"};
    rt::Connections listeners;
    int reviews = 0;
    int placed = 0;  // icons placed on the screen
    rt::Ref<rt::Sprite> screen;
    std::vector<rt::Ref<rt::Sprite>> icons;
    rt::Ref<FeatureBasic> exchangeIcon, churchIcon, innIcon;
};

TEST_F(FeatureGatingEndToEndTest, AReplyOpensElementsAndAClickIsRememberedAcrossARestart) {
    EXPECT_FALSE(exchangeIcon->visible());
    EXPECT_FALSE(churchIcon->target()->parent());
    reply(R"({"shows":[2],"activations":[61]})");
    EXPECT_TRUE(exchangeIcon->visible());
    EXPECT_TRUE(churchIcon->visible());
    EXPECT_EQ(churchIcon->target()->parent().get(), screen.get());
    EXPECT_FALSE(innIcon->visible());
    EXPECT_EQ(FeatureManager::getInstance()->getStateByKey(u"bottom_icon_church"), FeatureManager::FEATURE);
    EXPECT_EQ(reviews, 1);

    rt::Stage::getInstance()->input().clickOn(u"screen.bottom_icon_church");
    EXPECT_EQ(FeatureManager::getInstance()->getStateByKey(u"bottom_icon_church"), FeatureManager::SHOW);
    advance(11000);  // the store's timed write

    restart();
    reply(R"({"shows":[2],"activations":[61]})");
    EXPECT_EQ(FeatureManager::getInstance()->getStateByKey(u"bottom_icon_church"), FeatureManager::SHOW);
    EXPECT_EQ(FeatureManager::getInstance()->getStateByKey(u"blessTab"), FeatureManager::FEATURE);
    EXPECT_TRUE(churchIcon->visible());
}

}  // namespace
