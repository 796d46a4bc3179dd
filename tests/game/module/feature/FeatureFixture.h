#pragma once
// The feature gating's tests: the UI fixture (stand-in UI manager on the stage, a storage
// folder for the local store) with a signed-in user on a server that never answers (what the
// views send stays pending), a feature layout document, a screen on the stage to put gated
// elements on, and the server's lists applied through the feature manager.
//
//   class MyTest : public FeatureFixture {};
//   TEST_F(MyTest, X) {
//       auto gate = gateOn(u"icon", u"bottom_icon_church");
//       open({}, {61});
//       EXPECT_EQ(state(u"bottom_icon_church"), FeatureManager::FEATURE);
//   }
#include <string>
#include <vector>

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/model/FeatureModelLocator.h"
#include "game/module/feature/FeatureBasic.h"
#include "game/module/feature/FeatureManager.h"
#include "game/module/feature/FeatureStore.h"
#include "rt/Array.h"
#include "rt/Graphics.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/SilentServer.h"
#include "support/UiFixture.h"

class FeatureFixture : public UiFixture {
protected:
    // A layout document without view settings: no element waits for a movie.
    static constexpr const char* kNoSettings = "<Feature><features/><tab scaleX=\"1\" scaleY=\"1\"/></Feature>";

    void SetUp() override {
        UiFixture::SetUp();
        signIn();
        layout(kNoSettings);
        screen = rt::make<rt::Sprite>();
        screen->setName(u"screen");
        stage()->addChild(screen);
    }

    // The user and server the local store is kept under (also after a simulated restart). The
    // server takes the requests the views send and never answers them (support/SilentServer.h).
    void signIn() {
        game::common::CommonNew::service() = rt::String::fromUtf8(silent_.url("/game/"));
        game::common::Common::uid() = u"u42";
    }
    // Installs the feature layout document (read by the managers when they are made).
    static void layout(const std::string& document) {
        game::common::Constants::UIC_FEATURE() = rt::XML::parse(rt::String::fromUtf8(document));
    }
    // A 100 x 40 element named name on the screen, held by the screen's view (as a screen holds
    // the elements it gates, also while a gate has one out of sight).
    rt::Ref<rt::Sprite> element(const char16_t* name, double x = 10, double y = 10) {
        auto e = rt::make<rt::Sprite>();
        e->setName(name);
        e->graphics()->beginFill(0x336699);
        e->graphics()->drawRect(0, 0, 100, 40);
        e->graphics()->endFill();
        e->setX(x);
        e->setY(y);
        screen->addChild(e);
        elements.push_back(e);
        return e;
    }
    rt::Ref<game::module::feature::FeatureBasic> gateOn(const char16_t* name, const char16_t* key, bool isRemove = true) {
        return game::module::feature::FeatureBasic::creatFeature(element(name), key, isRemove);
    }
    static rt::Ref<rt::Array> ids(const std::vector<int>& list) {
        auto a = rt::make<rt::Array>();
        for (int id : list) a->push(id);
        return a;
    }
    // The server's lists, applied as the common update applies them.
    static void open(const std::vector<int>& shows, const std::vector<int>& activations) {
        const auto& model = game::model::FeatureModelLocator::getInstance();
        model->shows = ids(shows);
        model->activations = ids(activations);
        game::module::feature::FeatureManager::getInstance()->updateStateDict();
    }
    static std::uint32_t state(const rt::String& key) {
        return game::module::feature::FeatureManager::getInstance()->getStateByKey(key);
    }
    static bool acknowledged(const rt::String& key) {
        return game::module::feature::FeatureStore::isMarked(game::module::feature::FeatureStore::FEATURE, key);
    }

    rt::Ref<rt::Sprite> screen;
    std::vector<rt::Ref<rt::Sprite>> elements;

private:
    testsupport::SilentServer silent_;
};
