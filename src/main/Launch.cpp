#include "main/Launch.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "app/AirDeviceId.h"
#include "app/AneManager.h"
#include "assets/SymbolRegistry.h"
#include "game/app/AppAlertCopyInfoPanel.h"
#include "game/app/AppEnterMovieManager.h"
#include "game/app/AppLauncherAlert.h"
#include "game/app/AppLoginManager.h"
#include "game/app/AppPayManager.h"
#include "game/app/AppMain.h"
#include "game/app/AppSelectSevicePanel.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/vo/RegionalSimpleVO.h"
#include "game/vo/ServerSimpleVO.h"
#include "main/CreateRoleDriver.h"
#include "rt/MovieClip.h"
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
    static const std::vector<std::string> names = {"channel", "sdk", "initLoading", "enterMovie", "regions", "serverChosen",
                                                   "login", "versionCheck", "fileCheck"};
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
    bool movieEnded = false;
    static constexpr int kLoginTries = 3;
    static constexpr int kFramesBetweenLogins = 100;
    int loginPresses = 0;
    int framesSincePress = 0;
    std::vector<std::uint32_t> regionsTried;  // regions whose servers were looked through for --server
    std::unique_ptr<CreateRoleDriver> createRole;  // --create-role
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
        if (from == AppMain::State::ReadingChannel) {
            // The language the channel file and the stored choice gave, unless the run names one.
            if (!settings.language.empty()) game::common::CommonNew::setLanguage(rt::String::fromUtf8(settings.language));
            milestone("channel");
        }
        if (from == AppMain::State::WaitingSdk) milestone("sdk");
        if (to == AppMain::State::EnterMovie) milestone("initLoading");
        if (to == AppMain::State::ServerSelection) milestone("regions");
        if (to == AppMain::State::VersionCheck) milestone("login");
        if (to == AppMain::State::FileCheck) milestone("versionCheck");
        if (to == AppMain::State::BootLoader) {
            milestone("fileCheck");
            finish(true, "");
        }
    }

    void sumitClicked() {
        if (!sum.reached("serverChosen")) milestone("serverChosen");
    }

    // The update notice: the headless player presses OK (the update page opens and the client
    // quits once it is sent to the background); the launch ends there.
    bool playUpdateNotice() {
        auto notice = game::app::AppAlertCopyInfoPanel::instance();
        if (!notice || !notice->parent() || !notice->okBtn()) return false;
        const std::string version = game::common::AppConfig::APP_NEW_VERSION_NUMBER().toUtf8();
        progress("update notice: version " + version + " (ok)");
        rt::Stage::getInstance()->input().clickOn(*notice->okBtn());
        finish(false, "a new client version is required: " + version);
        return true;
    }

    // The headless player on the server selection: picks --server through the list box (the
    // servers of the shown region, then every region in turn), types --user into the user-name
    // field when it shows, then presses the login button. One action per frame.
    void playServerSelection() {
        auto panel = appMain ? appMain->selectPanel() : nullptr;
        if (!panel) return;
        auto& in = rt::Stage::getInstance()->input();
        const rt::String path = u"appMain.appSelectSevicePanel.";
        auto click = [&](const rt::String& rest) { in.clickOn(path + rest); };
        const auto target = static_cast<std::uint32_t>(settings.server);
        if (target != 0 && panel->selectSevicID != target) {
            if (!panel->seviceAraSp()->visible()) {
                progress("server: the list box");
                return click(u"loginSp.seviceinfo");
            }
            const auto& values = panel->entryValues();
            if (panel->entriesAreServers()) {
                for (std::size_t i = 0; i < values.size(); ++i)
                    if (auto server = values[i].as<game::vo::ServerSimpleVO>(); server && server->serverID == target) {
                        progress("server: picks " + std::to_string(target));
                        return in.clickOn(*panel->entries()[i]);
                    }
                regionsTried.push_back(panel->selectregionalID);
                return click(u"seviceAraSp.showAll");
            }
            for (std::size_t i = 0; i < values.size(); ++i) {
                auto region = values[i].as<game::vo::RegionalSimpleVO>();
                if (!region || std::find(regionsTried.begin(), regionsTried.end(), region->regionalID) != regionsTried.end())
                    continue;
                regionsTried.push_back(region->regionalID);
                return in.clickOn(*panel->entries()[i]);
            }
            return finish(false, "the server " + std::to_string(target) + " is not listed");
        }
        if (!settings.user.empty() && panel->userNameInput() && panel->userNameInput()->visible()) {
            auto field = rt::as<rt::TextField>(in.find(path + u"loginSp.userNameInput.username"));
            if (field && field->text().toUtf8() != settings.user) {
                click(u"loginSp.userNameInput.username");
                field->setText(u"");
                in.type(rt::String::fromUtf8(settings.user));
                return;
            }
        }
        if (!panel->canSubmit()) return finish(false, "the server selection holds no listed server");
        // A login under way is waited for; one that ended without completing (its page failed,
        // an SDK never answered) is tried again after a while, at most kLoginTries times.
        if (game::app::AppLoginManager::getInstance()->running()) return;
        if (loginPresses > 0 && ++framesSincePress < kFramesBetweenLogins) return;
        if (loginPresses >= kLoginTries) return finish(false, "the launcher login did not complete");
        ++loginPresses;
        framesSincePress = 0;
        progress("server: login with " + panel->seviceText().toUtf8());
        click(u"loginSp." + panel->loginBtn()->name());
    }

    // The headless player: answers a launcher alert on the stage by pressing one of its buttons.
    void onFrame() {
        if (sum.finished) return;
        if (!movieEnded && game::app::AppEnterMovieManager::exists() &&
            game::app::AppEnterMovieManager::getInstance()->requests() > 0) {
            movieEnded = true;
            milestone("enterMovie");
        }
        const auto& stage = rt::Stage::getInstance();
        auto panel = rt::as<rt::DisplayObjectContainer>(stage->getChildByName(game::app::AppLauncherAlert::NAME));
        if (!panel || !panel->visible()) {
            if (appMain && appMain->state() == AppMain::State::VersionCheck && playUpdateNotice()) return;
            if (appMain && appMain->state() == AppMain::State::ServerSelection) {
                try {
                    playServerSelection();
                } catch (const std::exception& e) {
                    finish(false, std::string("the server selection cannot be answered: ") + e.what());
                }
            }
            return;
        }
        auto field = rt::as<rt::TextField>(panel->getChildByName(u"message"));
        const std::string message = field ? field->text().toUtf8() : "";
        sameAlerts = message == lastAlert ? sameAlerts + 1 : 1;
        lastAlert = message;
        ++sum.alerts;
        const bool quit = settings.alert != "retry" || sameAlerts >= 3;
        progress(std::string("alert: ") + message + (quit ? " (quit)" : " (retry)"));
        auto quitButton = panel->getChildByName(u"button2");
        if (quit && !(quitButton && quitButton->visible() && quitButton->parent())) {
            // An alert with one button (a native alert request): quitting is leaving it unanswered.
            return finish(false, message);
        }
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
        impl_->appMain->sumitClicked = nullptr;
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
    std::string platform = s.settings.platformUrl;
    if (!platform.empty() && platform.back() != '/') platform += '/';
    game::app::AppEnterMovieManager::platformURL() = rt::String::fromUtf8(platform);
    game::common::CommonNew::debug() = s.settings.debug;
    game::app::AppLoginManager::signKey() = rt::String::fromUtf8(s.settings.loginSignKey);
    game::app::AppPayManager::settings() = game::app::AppPayManager::Settings::fromEnvironment();

    s.listeners.add(*stage, rt::Event::ENTER_FRAME, [&s](rt::Event&) { s.onFrame(); });
    if (!s.settings.createRole.empty())
        s.createRole = std::make_unique<CreateRoleDriver>(rt::String::fromUtf8(s.settings.createRole));
    s.appMain = rt::make<AppMain>().shared();
    s.appMain->stateChanged = [&s](AppMain::State from, AppMain::State to) { s.stateChanged(from, to); };
    s.appMain->sumitClicked = [&s] { s.sumitClicked(); };
    stage->addChild(rt::Ref<rt::DisplayObject>(s.appMain));
}

bool Launch::finished() const { return impl_->sum.finished; }
const LaunchSummary& Launch::summary() const { return impl_->sum; }
int Launch::exitCode() const { return impl_->sum.finished && impl_->sum.ok ? 0 : 1; }
const std::shared_ptr<AppMain>& Launch::appMain() const { return impl_->appMain; }

}  // namespace client
