#pragma once
// The boot loader's tests: a copy of the bundled content as the application folder on the
// manual clock, the app build with the launcher's stored choice (a server of language "en") and
// account "captain", the symbol registry installed; start() puts a boot loader on the stage and
// starts it, recording its steps (and the loading screen's text at each) and every item the
// resource queue starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Main.h"
#include "assets/SymbolRegistry.h"
#include "game/app/AppLauncherAlert.h"
#include "game/app/AppSelectSevicePanel.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/Resource.h"
#include "game/events/core/LoadResEvent.h"
#include "game/ui/main/Loading.h"
#include "rt/Connections.h"
#include "rt/Event.h"
#include "rt/MovieClip.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "support/Json.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

class BootLoaderFixture : public StorageFixture {
protected:
    void SetUp() override {
        StorageFixture::SetUp();
        std::filesystem::remove_all(appRoot());
        std::filesystem::copy(testsupport::bundledContent(), appRoot(), std::filesystem::copy_options::recursive);
        assets::SymbolRegistry::install();
        game::common::AppConfig::isApp() = true;
        // The launcher's stored choice: a server of language "en".
        game::app::AppSelectSevicePanel::sharedObjectWhrite(
            u"selectedBigArea", testsupport::json(R"({"RegionalSimpleVO":{"regionalID":1},"ServerSimpleVO":{"serverID":7,"language":"en"}})"));
        game::common::AppConfig::appUserName() = u"captain";
        game::common::AppConfig::appServerURL() = u"http://127.0.0.1:1/";  // nothing answers there
        stage()->setStageSize(1136, 640);
    }

    static rt::Ref<rt::Stage> stage() { return rt::Stage::getInstance(); }

    // A boot loader on the stage; the launcher's call of startGame in the app build.
    rt::Ref<Main> start(bool callStartGame = true) {
        main = rt::make<Main>();
        main->onStep = [this](const char* step) {
            steps.push_back(step);
            texts.push_back(loadingText());
        };
        stage()->addChild(main);
        // Every item the queue starts, in order.
        queued.clear();
        queueListeners.add(*game::common::Resource::getInstance(), game::events::core::LoadResEvent::PROGRESS, [this](rt::Event& e) {
            const rt::String& name = static_cast<game::events::core::LoadResEvent&>(e).name;
            if (queued.empty() || queued.back() != name.toUtf8()) queued.push_back(name.toUtf8());
        });
        if (callStartGame) main->startGame();
        return main;
    }

    // Runs the chain until the step is reached (or the manual clock's minute is up).
    bool runTo(const std::string& step, int seconds = 60) {
        for (int i = 0; i < seconds * 10 && !reached(step); ++i) advance(100);
        return reached(step);
    }
    bool reached(const std::string& step) const { return std::find(steps.begin(), steps.end(), step) != steps.end(); }

    rt::Ref<game::app::AppLauncherAlert> alert() const {
        return rt::as<game::app::AppLauncherAlert>(stage()->getChildByName(game::app::AppLauncherAlert::NAME));
    }
    bool waitForAlert(int seconds = 60) {
        for (int i = 0; i < seconds * 10 && !(alert() && alert()->parent()); ++i) advance(100);
        return alert() && alert()->parent();
    }

    static std::string loadingText() {
        const auto& bar = game::common::CommonNew::loadBar();
        auto field = bar ? rt::as<rt::TextField>(bar->view()->getChildByName(u"progressText")) : nullptr;
        return field ? field->text().toUtf8() : std::string("(no loading screen)");
    }

    rt::Ref<Main> main;
    std::vector<std::string> steps;
    std::vector<std::string> texts;  // the loading screen's text at each step
    std::vector<std::string> queued;
    rt::Connections queueListeners;
};

