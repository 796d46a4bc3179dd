#include "main/Launch.h"

#include <chrono>
#include <filesystem>

#include "app/AirDeviceId.h"
#include "app/AneManager.h"
#include "assets/SymbolRegistry.h"
#include "game/app/AppLauncherAlert.h"
#include "game/app/AppMain.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Error.h"
#include "rt/Event.h"
#include "rt/InputDriver.h"
#include "rt/NativeApplication.h"
#include "rt/RuntimeSettings.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "rt/Connections.h"

namespace client {

namespace fs = std::filesystem;
using game::app::AppMain;

bool LaunchSummary::reached(const std::string& milestone) const {
    for (const auto& m : milestones)
        if (m.first == milestone) return true;
    return false;
}

const std::vector<std::string>& Launch::milestoneNames() {
    static const std::vector<std::string> names = {"channel", "sdk", "initLoading"};
    return names;
}

struct Launch::Impl {
    Settings settings;
    Output output;
    LaunchSummary sum;
    std::shared_ptr<AppMain> appMain;
    std::function<void()>* onFinished = nullptr;
    double t0 = 0;
    std::string lastAlert;
    int sameAlerts = 0;
    rt::Connections listeners;

    static double steadyMs() {
        using namespace std::chrono;
        return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
    }

    void progress(const std::string& line) {
        if (output.progress) output.progress(line);
    }

    void milestone(const std::string& name) {
        sum.milestones.emplace_back(name, steadyMs() - t0);
        progress("milestone " + name);
    }

    void finish(bool ok, const std::string& error) {
        if (sum.finished) return;
        sum.finished = true;
        sum.ok = ok;
        sum.error = error;
        sum.state = appMain ? AppMain::stateName(appMain->state()) : "";
        listeners.clear();
        if (!ok && output.error) output.error(error);
        if (onFinished && *onFinished) (*onFinished)();
    }

    void stateChanged(AppMain::State from, AppMain::State to) {
        if (from == AppMain::State::ReadingChannel) milestone("channel");
        if (from == AppMain::State::WaitingSdk) milestone("sdk");
        if (to == AppMain::State::EnterMovie) {
            milestone("initLoading");
            finish(true, "");
        }
    }

    // The headless player: answers a launcher alert on the stage by pressing one of its buttons.
    void onFrame() {
        if (sum.finished) return;
        const auto& stage = rt::Stage::getInstance();
        auto panel = rt::as<rt::DisplayObjectContainer>(stage->getChildByName(game::app::AppLauncherAlert::NAME));
        if (!panel || !panel->visible()) return;
        auto field = rt::as<rt::TextField>(panel->getChildByName(u"message"));
        const std::string message = field ? field->text().toUtf8() : "";
        sameAlerts = message == lastAlert ? sameAlerts + 1 : 1;
        lastAlert = message;
        ++sum.alerts;
        const bool quit = settings.alert != "retry" || sameAlerts >= 3;
        progress(std::string("alert: ") + message + (quit ? " (quit)" : " (retry)"));
        try {
            stage->input().clickOn(quit ? u"launcherAlert.button2" : u"launcherAlert.button1");
        } catch (const std::exception& e) {
            finish(false, std::string("the launcher alert cannot be answered: ") + e.what());
            return;
        }
        const auto& app = rt::NativeApplication::getInstance();
        if (app->exitRequested()) finish(app->exitCode() == 0, appMain ? appMain->failure().toUtf8() : message);
    }
};

Launch::Launch(Settings settings, Output output) : impl_(std::make_shared<Impl>()) {
    impl_->settings = std::move(settings);
    impl_->output = std::move(output);
    impl_->onFinished = &onFinished;
}

Launch::~Launch() {
    impl_->onFinished = nullptr;
    impl_->listeners.clear();
    if (impl_->appMain) {
        impl_->appMain->stateChanged = nullptr;
        if (auto p = impl_->appMain->parent()) p->removeChild(rt::Ref<rt::DisplayObject>(impl_->appMain));
    }
}

void Launch::start() {
    Impl& s = *impl_;
    s.t0 = Impl::steadyMs();
    std::error_code ec;
    const fs::path contentDir = fs::absolute(s.settings.contentDir, ec);
    rt::RuntimeSettings::setApplicationRoot(contentDir);
    if (!s.settings.storageDir.empty()) rt::RuntimeSettings::setStorageRoot(fs::absolute(s.settings.storageDir, ec));
    s.progress("content folder " + contentDir.string());

    const auto& stage = rt::Stage::getInstance();
    stage->setFullScreenSize(s.settings.screenWidth, s.settings.screenHeight);
    stage->setStageSize(s.settings.screenWidth, s.settings.screenHeight);
    assets::SymbolRegistry::install();
    ::app::AirDeviceId::installStandIn(rt::String::fromUtf8(s.settings.deviceId));
    ::app::AneManager::settings() = ::app::AneManager::Settings::fromEnvironment();

    s.listeners.add(*stage, rt::Event::ENTER_FRAME, [&s](rt::Event&) { s.onFrame(); });
    s.appMain = rt::make<AppMain>().shared();
    s.appMain->stateChanged = [&s](AppMain::State from, AppMain::State to) { s.stateChanged(from, to); };
    stage->addChild(rt::Ref<rt::DisplayObject>(s.appMain));
}

bool Launch::finished() const { return impl_->sum.finished; }
const LaunchSummary& Launch::summary() const { return impl_->sum; }
int Launch::exitCode() const { return impl_->sum.finished && impl_->sum.ok ? 0 : 1; }
const std::shared_ptr<AppMain>& Launch::appMain() const { return impl_->appMain; }

}  // namespace client
