// The application build's window and panel fitting over stage sizes, and the operations that do
// nothing in the web build.
#include <gtest/gtest.h>

#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/Common.h"
#include "game/common/SceneName.h"
#include "game/display/GameSprite.h"
#include "game/model/MainModelLocator.h"
#include "game/module/navigate/INavigate.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/main/MainVO.h"
#include "game/mvc/control/MvcEvent.h"
#include "rt/Connections.h"
#include "rt/DynObject.h"
#include "rt/Function.h"
#include "support/UiFixture.h"

using game::common::AppConfig;
using game::common::AppManager;

namespace {

class Nori : public game::display::GameSprite {
    RT_CLASS(Nori, game::display::GameSprite)
public:
    void show() override { calls.push_back("show"); }
    void hide() override { calls.push_back("hide"); }
    std::vector<std::string> calls;
};
RT_DEFINE_CLASS(Nori, "apptest.Nori") {}

class FakeNavigate : public rt::Object, public game::module::navigate::INavigate {
    RT_CLASS(FakeNavigate, rt::Object)
public:
    rt::Ref<game::display::IGameSprite> nori() const override { return panel; }
    void setBossDisappear() override {}
    void appZoomInHandler() override {}
    void appZoomOutHandler() override {}
    rt::Ref<Nori> panel;
};
RT_DEFINE_CLASS(FakeNavigate, "apptest.FakeNavigate") { c.implements<game::module::navigate::INavigate>(); }

class AppManagerTest : public UiFixture {
protected:
    const rt::Ref<AppManager>& manager() { return AppManager::getInstance(); }
    static void expectPlaced(const rt::DisplayObject& obj, double s, double x, double y) {
        EXPECT_NEAR(obj.scaleX(), s, 1e-4);
        EXPECT_NEAR(obj.scaleY(), s, 1e-4);
        EXPECT_NEAR(obj.x(), x, 1e-3);
        EXPECT_NEAR(obj.y(), y, 1e-3);
    }
};

TEST_F(AppManagerTest, ASingleWindowFitsItsDesignSizeIntoTheStage) {
    struct Case {
        bool app;
        double w, h;
        double s, x, y;
    } cases[] = {
        {true, 1354, 784, 2, 0, 0},
        {true, 960, 640, 960.0 / 677, 0, 42.06795},
        {true, 1136, 640, 640.0 / 392, 15.34694, 0},
        {false, 960, 640, 1, 7, 9},  // the web build leaves it alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.app ? "app " : "web ") << c.w << " x " << c.h);
        if (c.app) app(); else web();
        setStageSize(c.w, c.h);
        auto window = rt::make<rt::Sprite>();
        window->setX(7);
        window->setY(9);
        manager()->initSingleWindow(window);
        expectPlaced(*window, c.s, c.x, c.y);
    }
}

TEST_F(AppManagerTest, APanelFitsTheScreenNeverAboveTheLargestScale) {
    struct Case {
        const char* what;
        bool app;
        std::uint32_t w, h;
        bool full;
        double result, x, y;
    } cases[] = {
        {"small panel: the largest scale", true, 400, 300, false, 1.5, 180, 95},
        {"large panel: 90 % of the screen", true, 800, 600, false, 0.96, 96, 32},
        {"large panel, full screen", true, 800, 600, true, 640.0 / 600, 53.33333, 0},
        {"zero size: scale 1, left alone", true, 0, 300, false, 1, 7, 9},
        {"web build: 1, left alone", false, 400, 300, false, 1, 7, 9},
    };
    AppConfig::panelMaxScale() = 1.5;
    setStageSize(960, 640);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.app) app(); else web();
        setStageSize(960, 640);
        auto panel = rt::make<rt::Sprite>();
        panel->setX(7);
        panel->setY(9);
        EXPECT_NEAR(manager()->initAppSinglePanel(panel, c.w, c.h, c.full), c.result, 1e-6);
        expectPlaced(*panel, c.result, c.x, c.y);
    }
}

TEST_F(AppManagerTest, TheGlobalScaleOnlyOnLargeScreensOfTheApplicationAndTipsWithoutFades) {
    AppConfig::APP_GOLBA_SCALE() = 1.5;
    struct Case {
        bool app, hd;
        double scale, tipShow, tipHide;
    } cases[] = {{true, true, 1.5, 0, 0}, {true, false, 1, 0, 0}, {false, true, 1, 0.3, 0.2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "app " << c.app << " hd " << c.hd);
        AppConfig::isApp() = c.app;
        AppConfig::is_hd() = c.hd;
        game::utils::ToolTipUtil::showEffDuration() = 0.3;
        game::utils::ToolTipUtil::hideEffDuration() = 0.2;
        auto obj = rt::make<rt::Sprite>();
        manager()->initIncreaseUIByGolbaHandler(obj);
        EXPECT_EQ(obj->scaleX(), c.scale);
        EXPECT_EQ(obj->scaleY(), c.scale);
        manager()->initToolTipEffectTimeHandler();
        EXPECT_EQ(game::utils::ToolTipUtil::showEffDuration(), c.tipShow);
        EXPECT_EQ(game::utils::ToolTipUtil::hideEffDuration(), c.tipHide);
    }
}

TEST_F(AppManagerTest, TheOperationRecordsPanelShowsOnlyInTheNavigationScene) {
    app();
    auto& main = game::model::MainModelLocator::getInstance()->main;
    auto ui0 = game::common::Common::ui();
    game::common::Common::ui() = nullptr;
    manager()->initNavigateOperationHandler();  // no UI manager: nothing
    game::common::Common::ui() = ui0;
    manager()->initNavigateOperationHandler();  // no sea chart: nothing

    auto navigate = rt::make<FakeNavigate>();
    ui->navigate = navigate;
    manager()->initNavigateOperationHandler();  // no panel: nothing
    navigate->panel = rt::make<Nori>();
    main->nowScene(static_cast<std::int32_t>(game::common::SceneName::NAVIGATE));
    manager()->initNavigateOperationHandler();
    main->nowScene(static_cast<std::int32_t>(game::common::SceneName::MAIN_CITY));
    manager()->initNavigateOperationHandler();
    web();
    manager()->initNavigateOperationHandler();
    EXPECT_EQ(navigate->panel->calls, (std::vector<std::string>{"show", "hide"}));
}

TEST_F(AppManagerTest, EachNativeRequestReachesItsHandlerWithItsData) {
    using Add = void (AppManager::*)(rt::Connections&, AppManager::Handler);
    struct Row {
        const char16_t* type;
        Add add;
        std::function<void(AppManager&)> dispatch;
        std::vector<std::pair<const char16_t*, rt::String>> data;
    } rows[] = {
        {u"mm_order", &AppManager::addMMOrderEvent, [](AppManager& m) { m.dispatchMMOrderEvent(u"300008"); },
         {{u"payCode", u"300008"}}},
        {u"install_apk", &AppManager::addInstallApkEvent, [](AppManager& m) { m.dispatchInstallApkEvent(u"a/b.apk"); },
         {{u"url", u"a/b.apk"}}},
        {u"send_alert", &AppManager::addSendAlertEvent, [](AppManager& m) { m.dispatchSendAlertEvent(u"T", u"M"); },
         {{u"title", u"T"}, {u"message", u"M"}, {u"button1", u"OK"}}},
        {u"send_notification", &AppManager::addSendNotificationEvent,
         [](AppManager& m) { m.dispatchSendNotificationEvent(u"tick", u"Title", u"Body"); },
         {{u"tickerText", u"tick"}, {u"title", u"Title"}, {u"body", u"Body"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(rt::String(row.type).toUtf8());
        rt::Connections listeners;
        std::vector<std::pair<rt::String, rt::Value>> got;
        ((*manager()).*row.add)(listeners, [&](rt::Event& e) {
            got.emplace_back(e.type(), static_cast<game::mvc::control::MvcEvent&>(e).data);
        });
        for (const Row& other : rows) other.dispatch(*manager());
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].first, rt::String(row.type));
        auto data = got[0].second.as<rt::DynObject>();
        ASSERT_TRUE(data);
        for (const auto& [key, value] : row.data) EXPECT_EQ(rt::toString(data->get(key)), value) << rt::String(key).toUtf8();
        listeners.clear();
        row.dispatch(*manager());  // gone with its owner's Connections; without a handler: dropped
        EXPECT_EQ(got.size(), 1u);
    }
}

}  // namespace
