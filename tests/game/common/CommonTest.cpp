// The local-store server keys, window placement on the game area, story background keys and the
// scene and window manager before the game has set its own.
#include <gtest/gtest.h>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/UIManager.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/module/church/ChurchOpener.h"
#include "rt/Sprite.h"
#include "support/OpenerRecorder.h"
#include "support/UiFixture.h"

namespace {

using game::common::AppConfig;
using game::common::Common;
using game::common::CommonNew;

TEST(CommonTest, StoreKeysAreTheServiceHost) {
    struct Row {
        const char16_t* service;
        const char16_t* host;
    } rows[] = {
        {u"http://s1.example.com:8080/game/api/", u"s1.example.com:8080"},
        {u"https://s2.example.com/api/", u"s2.example.com"},
        {u"http://s3.example.com", u"s3.example.com"},
        {u"http://", u""},
        {u"ftp://s4.example.com/", u""},
        {u"", u""},
    };
    for (const Row& r : rows) {
        CommonNew::service() = r.service;
        EXPECT_EQ(Common::shareObjectKeyWithoutUID(), rt::String(r.host)) << rt::String(r.service);
    }
}

TEST(CommonTest, UserStoreKeyWaitsForTheUserAndThenStaysFixed) {
    CommonNew::service() = u"http://s1.example.com:8080/api/";
    // The service address is already usable, so the missing user alone keeps the key empty, and
    // that empty result isn't kept.
    EXPECT_EQ(Common::sharedObjectKey(), rt::String(u""));
    CommonNew::service() = u"http://s2.example.com/api/";
    Common::uid() = u"1001";
    EXPECT_EQ(Common::sharedObjectKey(), rt::String(u"s2.example.com"));
    CommonNew::service() = u"http://s3.example.com/api/";
    // The first key found for the user is kept, so it doesn't move when the service address
    // changes; the key without a uid follows the address.
    EXPECT_EQ(Common::sharedObjectKey(), rt::String(u"s2.example.com"));
    EXPECT_EQ(Common::shareObjectKeyWithoutUID(), rt::String(u"s3.example.com"));
}

TEST(CommonTest, UserStoreKeyOfAnAddressWithoutSchemeIsRetriedLater) {
    Common::uid() = u"1001";
    CommonNew::service() = u"s1.example.com/api/";
    // An address without a scheme yields no host, and only a non-empty key is held on to.
    EXPECT_EQ(Common::sharedObjectKey(), rt::String(u""));
    CommonNew::service() = u"http://s1.example.com/api/";
    EXPECT_EQ(Common::sharedObjectKey(), rt::String(u"s1.example.com"));
}

TEST(CommonTest, WindowPlacement) {
    auto obj = rt::make<rt::Sprite>();
    // The game area is set directly, without a stage. The first expected position equals half of
    // 1136 - 1280 and half of 640 - 800, that is -72 and -80: a negative start, so the object
    // begins outside the area.
    CommonNew::gameStageWidth() = 1136;
    CommonNew::gameStageHeight() = 640;
    Common::initPosition(obj, true);
    EXPECT_EQ(obj->x(), -72);
    EXPECT_EQ(obj->y(), -80);
    // Moves the object away from the first result, so the app call below has something to change.
    Common::initPosition(obj);
    EXPECT_EQ(obj->x(), 140);
    EXPECT_EQ(obj->y(), 100);

    Common::initAppPosition(obj);  // web build: nothing
    EXPECT_EQ(obj->x(), 140);
    AppConfig::isApp() = true;
    Common::initAppPosition(obj);
    EXPECT_EQ(obj->x(), -72);
    EXPECT_EQ(obj->y(), -80);
    EXPECT_THROW(Common::initPosition(nullptr), rt::TypeError);
}

// A language table with one text.
class OneTextConfig : public game::common::interfaces::IConfig {
public:
    void initUIConfig() override {}
    void loadXmlUIConfig() override {}
    void initLanguage() override {}
    rt::Ref<rt::XMLList> getResConfig(const rt::String&) override { return nullptr; }
    // Any other id gives an error text, so a wrong id shows up in the result. The text has {0}
    // twice to check that both places are filled.
    rt::String getLanguage(const rt::String& textID) override {
        return textID == u"0270002" ? rt::String(u"storyBg{0}_{0}") : u"error id_" + textID;
    }
    void initResConfig() override {}
    rt::Value getStyle(const rt::String&) override { return rt::null; }
};

TEST(CommonTest, StoryBackgroundKeyFromTheLanguageTable) {
    // Must come before the table is set, as a missing table is what raises the error.
    EXPECT_THROW(Common::getStoryBgKey(7), rt::TypeError);
    CommonNew::config() = rt::make<OneTextConfig>();
    EXPECT_EQ(Common::getStoryBgKey(7), rt::String(u"storyBg7_7"));
    // The largest unsigned value would come out as -1 if the index were treated as signed.
    EXPECT_EQ(Common::getStoryBgKey(4294967295u), rt::String(u"storyBg4294967295_4294967295"));
}

// Without the game's manager (before it sets one, or once it is unset) a view calls a quiet one:
// nothing it is handed shows or moves, no opener records or opens, and it holds no layer, module
// or stage. Setting the game's own replaces it at once.
class CommonManagerTest : public UiFixture {};

TEST_F(CommonManagerTest, TheManagerIsAQuietOneUntilTheGameSetsItsOwn) {
    // Holds the fixture's manager while it is unset, so that it can be put back and compared at
    // the end.
    const auto own = Common::ui();
    ASSERT_TRUE(Common::hasUi());
    Common::ui(nullptr);
    const auto quiet = Common::ui();
    ASSERT_TRUE(quiet) << "never null";
    EXPECT_FALSE(Common::hasUi());
    EXPECT_NE(quiet.get(), own.get());

    auto panel = rt::make<rt::Sprite>();
    // A position off the origin and a hidden state make any placing, centring or showing visible
    // in the checks below.
    panel->setX(3);
    panel->setY(4);
    panel->setVisible(false);
    quiet->addToTopLayer(panel);
    quiet->addToView3Layer(panel);
    quiet->addToView3LayerAt(panel, 0);
    quiet->addToRimLayer(panel);
    quiet->openWindow(panel);
    quiet->centerToStage(panel, 100, 100);
    quiet->startMapDrag(panel);
    quiet->lock(true);
    quiet->showLoadBar();
    EXPECT_FALSE(panel->parent());
    EXPECT_FALSE(panel->visible());
    EXPECT_EQ(panel->x(), 3);
    EXPECT_EQ(panel->y(), 4);
    EXPECT_FALSE(quiet->closeWindow(panel));
    EXPECT_FALSE(quiet->stage());
    EXPECT_FALSE(quiet->panelModalTransparency());
    EXPECT_FALSE(quiet->uiFeatureLayer());
    EXPECT_FALSE(quiet->iGameUI());
    EXPECT_FALSE(quiet->iFleet());
    EXPECT_FALSE(quiet->isLoading());
    EXPECT_EQ(ui->topLayer->numChildren() + ui->view3Layer->numChildren() + ui->windowLayer->numChildren(), 0)
        << "nothing reached the game's own layers";
    // lock(true) went to the quiet manager, so the game's own stays unlocked.
    EXPECT_FALSE(ui->locked.get());

    testsupport::openerCalls().clear();
    game::module::church::showChurch();
    EXPECT_TRUE(testsupport::openerCalls().empty()) << "an opener records and opens nothing";

    Common::ui(own);
    EXPECT_TRUE(Common::hasUi());
    EXPECT_EQ(Common::ui().get(), own.get());
    // The same opener as before now records, which shows that its silence came from the quiet
    // manager and not from the opener itself.
    game::module::church::showChurch();
    EXPECT_EQ(testsupport::openerCalls(), (std::vector<std::string>{"showChurch:reliefTab"}));
}

}  // namespace
