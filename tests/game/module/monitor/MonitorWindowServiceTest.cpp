// The request monitor window end to end: requests sent through Service to the scripted game
// server become rows of the open window's tabs (answered ones on the request tab, failed ones on
// the error tab) with the bundled layout, styles and skins.
#include <gtest/gtest.h>

#include "assets/SymbolRegistry.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/WindowName.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/module/feature/FeatureManager.h"
#include "game/module/monitor/MonitorItems.h"
#include "game/module/monitor/MonitorTabs.h"
#include "game/module/monitor/MonitorWindow.h"
#include "game/net/Service.h"
#include "rt/Dictionary.h"
#include "rt/RuntimeSettings.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/GameServerFixture.h"
#include "support/SourceDir.h"
#include "support/SymbolFixture.h"
#include "support/TempDir.h"
#include "support/UiFixture.h"

namespace {

using game::common::WindowName;
using game::module::monitor::MonitorTab;
using game::module::monitor::MonitorWindow;
using game::module::monitor::NetItem;
using testsupport::GameReply;
using testsupport::HttpReply;

// Runs the window against the bundled content instead of a small layout written for the test, so a
// mismatch between the window's code and its shipped XML, styles or skins shows up here.
class MonitorWindowServiceTest : public testsupport::GameServerFixture {
protected:
    // The base set-up comes first because the steps below build on it, such as the language table
    // copied into the new configuration. The libraries, styles and layouts must all be in place
    // before the test opens the window.
    void SetUp() override {
        GameServerFixture::SetUp();
        // What the client has after start-up: the start-up libraries, the component styles and
        // the game-UI and guide layouts (the fixture's language table stays the texts).
        rt::RuntimeSettings::setApplicationRoot(storage.path() / "app");
        rt::RuntimeSettings::setStorageRoot(storage.path() / "data");
        const auto content = testsupport::bundledContent();
        assets::SymbolRegistry::install();
        // Each library is registered under its own file name, with the bytes read from the bundled
        // content.
        for (const std::string& file : testsupport::startUpLibraryFiles())
            assets::SymbolRegistry::getInstance()->defineLibrary(rt::String::fromUtf8(file), rt::String::fromUtf8(file),
                                                                 testsupport::readFileBytes(content / file));
        // The whole configuration object is replaced, so the texts have to be copied over from the
        // fixture's table as well as the styles being set.
        auto config = rt::make<testsupport::FixtureConfig>();
        config->styles = testsupport::contentStyles();
        for (const auto& [id, text] : language) config->texts[rt::String::fromUtf8(id)] = rt::String::fromUtf8(text);
        game::common::CommonNew::config() = config;
        game::common::Constants::UIC_GAME_UI() =
            rt::XML::parseUtf8(testsupport::readFileBytes(content / "assets/xml/UIConfigs/GameUI.xml"));
        game::common::Constants::UIC_GUIDE() =
            rt::XML::parseUtf8(testsupport::readFileBytes(content / "assets/xml/UIConfigs/Guide.xml"));
        // A feature layout with no features in it and an unscaled tab is enough for this window.
        game::common::Constants::UIC_FEATURE() =
            rt::XML::parse(u"<Feature><features/><tab scaleX=\"1\" scaleY=\"1\"/></Feature>");
        // The size is set before the resize handler is called by hand, so that the handler works
        // with 1000 by 600.
        rt::Stage::getInstance()->setStageSize(1000, 600);
        game::common::CommonNew::onStageResize(rt::Stage::getInstance());
        using game::module::feature::FeatureManager;
        for (const char16_t* tab : {WindowName::NET_TAB, WindowName::ERROR_TAB})
            FeatureManager::getInstance()->stateDict->set(rt::Value(rt::String(tab)), rt::Value(FeatureManager::SHOW));
    }
    // The action cells of the tab's rows, in order.
    static std::vector<std::string> actions(const MonitorTab& tab) {
        // Rows are collected at whatever depth the list holds them: a container that is not a row
        // is searched in turn, while a NetItem is read and not entered. Children are visited by
        // index, which gives the order of the result.
        std::vector<std::string> out;
        if (!tab.list()) return out;
        // A std::function, since the lambda has to call itself by name. It captures by reference
        // and is used only within this call.
        std::function<void(const rt::Ref<rt::DisplayObjectContainer>&)> walk =
            [&](const rt::Ref<rt::DisplayObjectContainer>& node) {
                for (std::int32_t i = 0; i < node->numChildren(); ++i) {
                    auto child = rt::as<rt::DisplayObjectContainer>(node->getChildAt(i));
                    if (!child) continue;
                    if (rt::as<NetItem>(child)) {
                        auto cells = rt::as<rt::DisplayObjectContainer>(child->getChildByName(u"cells"));
                        auto f = cells ? rt::as<game::display::GameTextField>(cells->getChildByName(u"action")) : nullptr;
                        // A row without its action field still adds an entry, so the comparison
                        // fails with a readable text instead of the row going unnoticed.
                        out.push_back(f ? f->text().toUtf8() : "no action cell");
                    } else {
                        walk(child);
                    }
                }
            };
        walk(tab.list());
        return out;
    }
    testsupport::TempDir storage{"naval-monitor"};
};

TEST_F(MonitorWindowServiceTest, RequestsThroughServiceBecomeRowsOfTheOpenWindow) {
    // Counted before the window opens, so that lines logged during set-up do not weigh on the
    // check below.
    const std::size_t setUpLogs = logLines().size();
    auto window = MonitorWindow::getInstance();
    ui->openWindow(window, WindowName::NET_TAB);
    advance(1000);
    // Beside the manager's line of the tab asked for, nothing.
    EXPECT_EQ(logLines().size(), setUpLogs + 1) << "the bundled layout builds cleanly: " << logLines().back();
    // One case for each outcome of a request: the reply to script, the tab to open and how to
    // reach that tab in the window. The lambdas capture nothing, which lets them convert to the
    // plain function pointer.
    struct Case {
        const char16_t* tab;
        const char* action;
        HttpReply reply;
        MonitorTab& (*shown)(MonitorWindow&);
    };
    std::vector<Case> cases;
    cases.push_back({WindowName::NET_TAB, "role/get", GameReply().result().http(),
                     [](MonitorWindow& w) -> MonitorTab& { return *w.netTab(); }});
    cases.push_back({WindowName::ERROR_TAB, "login/keep_alive", HttpReply::error(500, "server broke"), [](MonitorWindow& w) -> MonitorTab& { return *w.errorTab(); }});
    // Taken by non-const reference because the reply is moved out of the case, which can therefore
    // be used only once.
    for (auto& c : cases) {
        SCOPED_TRACE(c.action);
        ui->openWindow(window, c.tab);  // the open window moves to the tab
        advance(1000);
        // The reply is scripted before the request is sent, so that it is waiting when the server
        // is asked.
        replyTo(c.action, std::move(c.reply));
        auto s = game::net::Service::getInstance(u"monitor1");
        s->isAlertError = false;
        s->send(rt::String::fromUtf8(c.action));
        settle();
        // The whole list is compared, so the error tab must hold the failed request alone, without
        // the role/get row that the first case left on the request tab.
        EXPECT_EQ(actions(c.shown(*window)), std::vector<std::string>{c.action});
    }
}

}  // namespace
