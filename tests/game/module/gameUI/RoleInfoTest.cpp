// The HUD's role panel: the log-out of both builds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/Version.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/Log.h"
#include "rt/DynObject.h"
#include "rt/Navigate.h"
#include "support/UiFixture.h"

using game::module::gameUI::RoleInfo;

namespace {

class RoleInfoQuitTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        game::common::CommonNew::service() = u"https://game.example.test/api/";
        auto init = rt::make<rt::DynObject>();
        init->set(u"passkey", rt::String(u"PK-secret&7"));
        game::common::Version::initData() = init;
        game::mvc::control::MvcEventDispatcher::getInstance(u"AppMain")->addEventListener(
            u"AppLoginOut", [this](rt::Event&) { ++logouts; });
        game::utils::Log::setTraceSink([this](const rt::String& line) { logged.push_back(line.toUtf8()); });
        rt::Navigation::clearRecords();
    }
    void TearDown() override {
        game::utils::Log::setTraceSink(nullptr);
        UiFixture::TearDown();
    }
    void expectKeyInNoLogLine() const {
        for (const auto& l : logged) EXPECT_EQ(l.find("PK-secret"), std::string::npos) << l;
    }
    int logouts = 0;
    std::vector<std::string> logged;
};

TEST_F(RoleInfoQuitTest, TheAppAsksTheLauncherToLogOutAndOpensNothing) {
    app();
    RoleInfo::quitBtnClick();
    EXPECT_EQ(logouts, 1);
    EXPECT_TRUE(rt::Navigation::records().empty());
    expectKeyInNoLogLine();
}

TEST_F(RoleInfoQuitTest, TheWebBuildPostsTheKeyInTheBodyOnly) {
    web();
    RoleInfo::quitBtnClick();
    EXPECT_EQ(logouts, 0);
    const auto& rec = rt::Navigation::records();
    ASSERT_EQ(rec.size(), 1u);
    EXPECT_EQ(rec[0].url.toUtf8(), "https://game.example.test/api/logout");
    EXPECT_EQ(rec[0].method.toUtf8(), "POST");
    EXPECT_EQ(rec[0].window.toUtf8(), "_self");
    EXPECT_EQ(rec[0].body, "passkey=PK-secret%267");
    expectKeyInNoLogLine();
}

}  // namespace
