/*
 * Runs the client's start-up without a person and records how far it got. The launch puts the
 * application object on the stage and then reacts: state changes, boot loader steps, events on
 * "main" and a short poll become named milestones, while a frame handler presses the buttons a
 * player would press. They share one summary and one finished flag. Every end goes through
 * finish(), which releases listeners, timers and the watched request before it calls the owner
 * back. The settings have to be in the process-wide objects before the application object is
 * created.
 */
#include "main/Launch.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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
#include "GameMain.h"
#include "Main.h"
#include "game/GameWiring.h"
#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Config.h"
#include "game/common/Constants.h"
#include "game/common/GameSoundManager.h"
#include "game/common/SceneName.h"
#include "game/common/SoundManagerExtends.h"
#include "game/common/UIManager.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/common/LocalSharedStaticDate.h"
#include "game/common/Resource.h"
#include "game/common/ServiceList.h"
#include "game/common/StaticData.h"
#include "game/common/Version.h"
#include "game/common/interfaces/ITimeManager.h"
#include "game/events/common/UpdateEvent.h"
#include "game/events/core/LoadResEvent.h"
#include "game/events/login/LoginGetLoginInfoEvent.h"
#include "game/events/login/LoginSigninEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/IModule.h"
#include "game/module/uncharted/IUncharted.h"
#include "game/module/mainCity/IMainCity.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/Service.h"
#include "game/utils/GoogleManager.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/utils/ServerTimeManager.h"
#include "game/utils/debug/Debug.h"
#include "game/utils/zip/ZipReader.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/monitor/MonitorNetVO.h"
#include "rt/Array.h"
#include "rt/DataEvent.h"
#include "rt/SoundChannel.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "rt/Timing.h"
#include "rt/Weakly.h"
#include "rt/XML.h"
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
using game::common::CommonNew;
using game::common::ServiceList;

namespace {

// The account key of the environment (NAVAL_PASSKEY), "" when unset or empty.
std::string accountKey() {
    const char* key = std::getenv("NAVAL_PASSKEY");
    // getenv gives null for an unset variable, and a string must not be built from null, so the
    // pointer is tested before its first character.
    return key && *key ? std::string(key) : std::string();
}

// The web-analytics property id: NAVAL_GOOGLE_ID, empty when unset.
std::string analyticsId() {
    const char* id = std::getenv("NAVAL_GOOGLE_ID");
    return id ? std::string(id) : std::string();
}

// A null string becomes an empty one, so the summary's fields need only one emptiness test.
std::string utf8(const rt::String& s) { return s.isNull() ? std::string() : s.toUtf8(); }
rt::String text(const std::string& s) { return rt::String::fromUtf8(s); }

// Outside text quoted in a message: one line, its first 200 characters, escaped.
std::string quoted(const std::string& s) { return "\"" + utf8(game::utils::Log::excerpt(text(s))) + "\""; }

std::string msText(double ms) {
    char buf[32];
    // Rounded to whole milliseconds: 1234.6 gives "1235 ms".
    std::snprintf(buf, sizeof buf, "%.0f ms", ms);
    return buf;
}

// Fills with blanks and never cuts: "sdk" padded to 14 gets eleven blanks, and a longer text comes
// back as it was.
std::string pad(std::string s, std::size_t n) {
    if (s.size() < n) s.resize(n, ' ');
    return s;
}

bool isHttpUrl(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }

// An empty URL stays empty, so that "not given" does not turn into "/".
std::string withSlash(std::string url) {
    if (!url.empty() && url.back() != '/') url += '/';
    return url;
}

}  // namespace

// Times are counted from start() on a steady clock and are not negative, which leaves -1 free to
// mean "not reached".
bool LaunchSummary::reached(const std::string& milestone) const { return at(milestone) >= 0; }

double LaunchSummary::at(const std::string& milestone) const {
    for (const auto& [name, ms] : milestones)
        if (name == milestone) return ms;
    return -1;
}

std::string LaunchSummary::last() const { return milestones.empty() ? std::string() : milestones.back().first; }

const std::vector<std::string>& Launch::milestoneNames() {
    // Built on the first call and kept for the rest of the process, so the returned reference
    // stays valid.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& m : milestones()) out.push_back(m.name);
        return out;
    }();
    return names;
}

// The launch's working state. It is held by a shared pointer so that guarded() can hand out
// callbacks that do not keep it alive.
struct Launch::Impl : std::enable_shared_from_this<Impl> {
    Settings settings;
    Output output;
    LaunchSummary sum;
    std::shared_ptr<AppMain> appMain;
    // Points at the owner's public member and is read at the end, so a handler assigned after
    // construction is still found. Null once the owner is being destroyed.
    std::function<void()>* onFinished = nullptr;
    double t0 = 0;
    // Index in the milestone table at which the run stops; -1 for a run to the end.
    int untilIndex = -1;
    // The text of the last alert and how often it came in a row; onFrame() uses the count to give
    // up retrying.
    std::string lastAlert;
    int sameAlerts = 0;
    // Both the frame handler and the change to ServerSelection can notice the end of the movie;
    // the flag lets "enterMovie" be recorded once.
    bool movieEnded = false;
    static constexpr int kLoginTries = 3;
    // Counted in frames, so the wait depends on the frame rate: at 25 fps it is four seconds.
    static constexpr int kFramesBetweenLogins = 100;
    int loginPresses = 0;
    int framesSincePress = 0;
    std::vector<std::uint32_t> regionsTried;  // regions whose servers were looked through for --server
    std::unique_ptr<CreateRoleDriver> createRole;  // --create-role
    // Libraries present before the boot loader's steps are heard; the summary reports what was
    // added to them.
    std::size_t librariesBefore = 0;
    // Queue items finished so far, and that count as it stood at the "logo" step.
    std::size_t finishedItems = 0, itemsAtLogo = 0;
    // Not owned; it points at a record of ServiceList. Null while no request is being watched.
    const ServiceList::Record* request = nullptr;  // the sign-in step's request
    // Timer ids; 0 means that none is running.
    unsigned watchdog = 0;
    unsigned entryPoll = 0;  // the game entry's look at the scene and the sound player
    rt::Connections listeners;
    rt::Connections bootListeners;  // the resource queue and "main", from the boot loader on

    // A steady clock, because a change of the system time must not disturb the measured durations.
    static double steadyMs() {
        using namespace std::chrono;
        return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
    }

    void progress(const std::string& line) {
        if (output.progress) output.progress(line);
    }

    // Records a milestone; false when the launch ends there (Settings::until).
    bool milestone(const std::string& name, const std::string& detail = "") {
        if (sum.finished) return false;
        const double ms = steadyMs() - t0;
        // Entered before the comparison with the stop index, so that the milestone a run stops at
        // is in the summary too.
        sum.milestones.emplace_back(name, ms);
        char at[32];
        std::snprintf(at, sizeof at, "[%6.0f ms] ", ms);
        progress(std::string(at) + pad(name, 14) + detail);
        // On false the caller has to leave: finish() has already dropped the listeners and called
        // the owner.
        if (untilIndex >= 0 && milestoneIndex(name) == untilIndex) {
            finish(true, "");
            return false;
        }
        return true;
    }

    void finish(bool ok, const std::string& error) {
        // The first end wins. The flag is set before anything else runs, so an end reported from
        // inside detach() or the owner's handler changes nothing.
        if (sum.finished) return;
        sum.finished = true;
        sum.ok = ok;
        sum.error = error;
        sum.elapsedMs = steadyMs() - t0;
        if (!ok) {
            // The step that failed: the one after the last milestone reached.
            const int next = sum.milestones.empty() ? 0 : milestoneIndex(sum.last()) + 1;
            // With no milestone yet the table's first entry is named, otherwise the entry after
            // the last one reached. Past the end of the table, or for a name not in it, an index
            // outside the range or 0 decides, and "start" serves when nothing fits.
            sum.failedStep = next >= 0 && next < static_cast<int>(milestones().size()) ? milestones()[next].name : "start";
        }
        sum.state = appMain ? AppMain::stateName(appMain->state()) : "";
        // Released before the owner hears of the end, so that a loop the owner keeps running does
        // not call this launch's listeners and timers again.
        detach();
        if (!ok && output.error) output.error("start-up failed at " + sum.failedStep + ": " + error);
        // Last, so that the owner can read the complete summary from inside its handler.
        if (onFinished && *onFinished) (*onFinished)();
    }

    // Ids go back to 0 and the request to null, so a second call, from the destructor after
    // finish(), finds nothing left to release.
    void detach() {
        listeners.clear();
        bootListeners.clear();
        if (watchdog) rt::clearTimeout(watchdog);
        watchdog = 0;
        stopEntryPoll();
        if (request) game::net::Service::getInstance(request->channelText())->close();
        request = nullptr;
    }

    // Wraps a callback so that it does nothing once the launch is gone or finished, and turns
    // an exception into the failure of the running step.
    template <class F>
    auto guarded(F f) {
        // The functor receives the launch as its first argument and need not capture it. A
        // captured shared pointer would keep the launch alive for as long as the callback stays
        // registered.
        return rt::weakly(this, [this, f](auto&&... args) {
            if (sum.finished) return;
            try {
                f(*this, args...);
            } catch (const std::exception& e) {
                // This lets the steps report a failure by throwing, as loginInfoAnswered() and
                // checkMusic() do: the exception's text becomes the cause in the summary.
                finish(false, e.what());
            }
        });
    }

    // Some milestones belong to leaving a state and others to entering one, and a single change
    // can record two, as the entry into ServerSelection does with "enterMovie" and "regions". The
    // results are tested because Settings::until may end the launch between them.
    void stateChanged(AppMain::State from, AppMain::State to) {
        if (sum.finished) return;
        if (from == AppMain::State::ReadingChannel) {
            // The language the channel file and the stored choice gave, unless the run names one.
            if (!settings.language.empty()) CommonNew::setLanguage(text(settings.language));
            // The channel of the command line replaces the one just read, and the summary takes
            // the value after that.
            if (!settings.channel.empty()) CommonNew::FUID() = text(settings.channel);
            sum.channel = utf8(CommonNew::FUID());
            if (!milestone("channel", sum.channel)) return;
        }
        if (from == AppMain::State::WaitingSdk && !milestone("sdk")) return;
        if (to == AppMain::State::EnterMovie && !milestone("initLoading")) return;
        if (to == AppMain::State::ServerSelection) {
            if (!movieEnded) {
                movieEnded = true;
                if (!milestone("enterMovie")) return;
            }
            if (!milestone("regions")) return;
        }
        if (to == AppMain::State::VersionCheck && !milestone("login")) return;
        if (to == AppMain::State::FileCheck && !milestone("versionCheck")) return;
        if (to == AppMain::State::BootLoader) {
            // A --game URL takes effect here, after the server selection and before
            // watchBootLoader() hooks the boot loader. start() has already made it end in a slash.
            if (!settings.gameUrl.empty()) game::common::AppConfig::appServerURL() = text(settings.gameUrl);
            milestone("fileCheck");
        }
        if (to == AppMain::State::Game) watchBootLoader();
    }

    void sumitClicked() {
        // The login button may be pressed several times; only the first press counts as the
        // choice.
        if (!sum.reached("serverChosen")) milestone("serverChosen");
    }

    // ---- the boot loader and the game initialiser ----

    void watchBootLoader() {
        const auto& main = appMain->bootLoader();
        if (!main) return;
        if (!settings.resUrl.empty()) main->parameters->set(u"resurl", text(settings.resUrl));
        // Taken before the steps are heard, so libraries already there are left out: 2 before and
        // 14 after give 12.
        librariesBefore = assets::SymbolRegistry::getInstance()->loadedLibraries().size();
        // From here on the boot loader's step names are used as milestone names, so they have to
        // match the table for Settings::until and the failed step to work.
        main->onStep = guarded([](Impl& self, const char* step) { self.bootStep(step); });
    }

    // Counts the resource queue's items and keeps what the summary reads of the ones that go.
    void watchQueue() {
        bootListeners.add(*game::common::Resource::getInstance(), game::events::core::LoadResEvent::FINISH,
                          guarded([](Impl& self, rt::Event& e) {
                              // Each finished item counts, whatever it is; bootStep() later takes
                              // a difference of two readings.
                              ++self.finishedItems;
                              // The cast relies on the queue sending LoadResEvent objects under
                              // this event name.
                              const auto& name = static_cast<game::events::core::LoadResEvent&>(e).name;
                              const auto& res = game::common::Resource::getInstance();
                              // The figures are taken while the item is being reported. If the
                              // document cannot be had, the count keeps its 0.
                              if (name == u"resConfig")
                                  if (auto table = res->getXML(name, false)) self.sum.resources = table->elements()->length();
                              if (name == game::common::StaticData::ALL_STATIC_DATA)
                                  if (auto zip = res->getZIP(name, false)) self.sum.staticSources = zip->names()->length();
                          }));
    }

    // Each branch fills the summary and the detail text of one step; a step without a branch still
    // becomes a milestone, only without detail. The milestone is recorded after the branches, so a
    // run that stops there already has the step's figures.
    void bootStep(const std::string& step) {
        using game::common::Config;
        std::string detail;
        // Counting has to begin with this step, since the figures of "resources", "layouts" and
        // "staticData" come from the queue's events.
        if (step == "bootLoader") watchQueue();
        // The run's overrides are applied first and the summary reads the values after them, so it
        // shows what the run really uses.
        if (step == "config") {
            // The boot loader has set the chosen server's language again; the run's wins.
            if (!settings.language.empty()) CommonNew::setLanguage(text(settings.language));
            // So does a debug run over the configuration's "debug" (the shipped one is off).
            if (settings.debug) CommonNew::debug() = true;
            // The account key of the environment, when one is given, signs in.
            if (const std::string key = accountKey(); !key.empty())
                game::common::Version::initData()->set(u"passkey", text(key));
            // Read back from the init data, so a key that was already there counts as well as one
            // from the environment. Only the fact that there is one goes into the summary, not the
            // key.
            const rt::Value passkey = game::common::Version::initData()->get(u"passkey");
            sum.accountKeySet = !game::common::AppConfig::appSid().isEmpty() ||
                                (!passkey.isNullish() && !rt::toString(passkey).isEmpty());
            // Kept for the failure texts too, which put it in front of the request's action.
            sum.service = utf8(CommonNew::service());
            sum.resServer = utf8(CommonNew::resServer());
            sum.language = utf8(CommonNew::language());
            detail = "language " + sum.language + ", content " +
                     (sum.resServer.empty() ? std::string("(the application folder)") : sum.resServer) +
                     (sum.service.empty() ? std::string() : ", game server " + sum.service);
        }
        if (step == "resources") detail = std::to_string(sum.resources) + " entries";
        if (step == "language") {
            const auto& table = Config::getInstance()->getLanguageXml();
            // Counts the "item" children of the table; no table gives 0.
            sum.texts = table ? table->child(u"item")->length() : 0;
            detail = std::to_string(sum.texts) + " texts";
        }
        if (step == "logo") itemsAtLogo = finishedItems;
        if (step == "layouts") {
            // With 5 items finished at "logo" and 47 now, 42 are documents. The figure rests on
            // the queue finishing nothing but layout documents between the two steps.
            sum.documents = finishedItems - itemsAtLogo;
            detail = std::to_string(sum.documents) + " documents";
        }
        if (step == "libraries") {
            const auto& reg = assets::SymbolRegistry::getInstance();
            sum.libraries = reg->loadedLibraries().size() - librariesBefore;
            sum.symbols = reg->symbolCount();
            detail = std::to_string(sum.libraries) + " loaded, " + std::to_string(sum.symbols) + " symbols defined";
        }
        if (step == "staticVersion") {
            sum.staticVersion = utf8(CommonNew::static_ver());
            detail = "version " + sum.staticVersion;
        }
        if (step == "staticData") {
            countStaticTables();
            detail = std::to_string(sum.staticSources) + " tables in the archive, " + std::to_string(sum.staticTables) +
                     " built (" + std::to_string(sum.staticRows) + " rows)";
            // The listener has to be in place before the first server time arrives, because only
            // that reply gives the offset.
            watchServerTime();
        }
        if (step == "serverTime") {
            // Without a role in the model the field stays empty; loginInfoAnswered() fills it
            // again later.
            if (const auto& role = game::model::MainModelLocator::getInstance()->main->role()) sum.role = utf8(role->nickname);
            const auto& clock = game::utils::ServerTimeManager::getInstance();
            sum.serverZone = utf8(clock->timeZone());
            sum.serverGapMs = clock->getGap();
            char buf[96];
            // The sign is printed in either case: "+250 ms" means that the server is ahead of the
            // client clock.
            std::snprintf(buf, sizeof buf, "offset %+.0f ms, zone %s, gap %.0f ms", sum.serverOffsetMs,
                          sum.serverZone.c_str(), sum.serverGapMs);
            detail = buf;
        }
        if (!milestone(step, detail)) return;
        // Only after the milestone: a run that stops at "serverTime" must not start the entry poll
        // and the watchdog.
        if (step == "serverTime") watchGameEntry();
    }

    void countStaticTables() {
        const auto& data = game::common::StaticData::getInstance();
        // The tables the app's start-up builds; every other one is built on its first read.
        const std::vector<rt::Ref<game::utils::HashMap>> maps = {
            data->harborsStaticData(),     data->peeragesStaticData(),  data->professionStaticData(),
            data->shipsStaticData(),       data->tasksStaticData(),     data->achievementStaticData(),
            data->dictStaticData(),        data->skillsStaticData(),    data->chestsStaticData(),
            data->storyTargetStaticData(), data->storyFortStaticData(), data->movieStaticData()};
        // The one added is gameTargets, which is counted separately from the maps: 12 + 1 = 13.
        sum.staticTables = maps.size() + 1;
        sum.staticRows = data->gameTargets() ? data->gameTargets()->length() : 0;
        // A map's length is signed; a negative one counts as 0, where a plain conversion would
        // wrap to a huge number. A null map adds nothing.
        for (const auto& m : maps) sum.staticRows += m ? static_cast<std::size_t>(std::max(0, m->length())) : 0;
    }

    // The first reply of "login/time" as the common update sees it: the server's time.
    void watchServerTime() {
        bootListeners.add(*game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN),
                          game::events::common::UpdateEvent::EVENT_ID, guarded([](Impl& self, rt::Event& e) {
                              const auto data = static_cast<game::mvc::control::MvcEvent&>(e).data.as<rt::DynObject>();
                              // The event also comes for other replies, so the action is compared,
                              // and its type is tested before it is read as a string. Once a time
                              // is stored, later replies are ignored and the offset stays that of
                              // the first.
                              if (!data || self.sum.serverTime > 0 ||
                                  !(data->get(u"action").isString() &&
                                    data->get(u"action").asString() == ServiceList::LOGIN_TIME.action))
                                  return;
                              const double time = rt::toNumber(data->get(u"time"));
                              // Something that is not a finite number above 0 is no time. The
                              // field then keeps its 0, so the next reply is looked at.
                              if (!std::isfinite(time) || time <= 0) return;
                              self.sum.serverTime = time;
                              // Taken on arrival: a server time of 10000 against a client clock of
                              // 9750 gives +250. The time the reply travelled is contained in it
                              // and makes it smaller.
                              self.sum.serverOffsetMs = time - game::common::Common::time()->time();
                          }));
    }

    // ---- the sign-in's requests ----

    bool isOwnRequest(const rt::String& action) const { return request && action == rt::String(request->action); }
    // Reads request without a test, so it may be called only while one is being watched.
    rt::Ref<game::net::Service> ownService() const { return game::net::Service::getInstance(request->channelText()); }

    // ": " and the start of what arrived of the own request's reply; nothing when nothing was kept.
    std::string whatCame() const {
        const rt::String& body = ownService()->monitorNetVO()->respone;
        return body.isNull() || body.isEmpty() ? std::string() : ": " + quoted(utf8(body));
    }

    // The request layer tells a requester of each failed request once it is reported; the
    // step ends on its own request's failure.
    void watchOwnFailures() {
        ownService()->failureFun(guarded([](Impl& self, const rt::Ref<game::vo::monitor::MonitorNetVO>& m,
                                            const rt::String& errorType) {
            // A failure of some other request does not end the launch. The test for null in
            // isOwnRequest() also covers a report that comes when nothing is being watched.
            if (!m || !self.isOwnRequest(m->action)) return;
            // Three cases follow, in an order that matters: a reply that is not a JSON object, a
            // 2xx status with a body that could not be used, and the rest, such as HTTP 500. The
            // JSON case comes first because such a reply can carry a 2xx status as well.
            const auto& failure = self.ownService()->lastFailure();
            const std::string where = self.sum.service + utf8(m->action);
            if (errorType == game::net::Service::JSON_ERROR)
                return self.finish(false, "the game server answered " + where + " but the reply is not " +
                                              (failure.cause == u"not a JSON object" ? std::string("a JSON object")
                                                                                     : "valid JSON (" + utf8(failure.cause) + ")") +
                                              ": " + quoted(utf8(m->respone)));
            if (failure.status >= 200 && failure.status <= 299)
                // The reply came but broke off or does not decode.
                return self.finish(false, "the game server answered " + where + " (HTTP " + std::to_string(failure.status) +
                                              ") but the reply is not valid JSON (" + utf8(failure.cause) + ")" +
                                              self.whatCame());
            // The status is named only when there is one, and the cause only when it is not null.
            self.finish(false, "the game server did not answer " + where + " (" + utf8(errorType) +
                                   (failure.status > 0 ? ", HTTP " + std::to_string(failure.status) : "") +
                                   (failure.cause.isNull() ? std::string() : ": " + utf8(failure.cause)) + ")");
        }));
    }

    // ---- the game entry: the UI manager's sign-in chain ----

    // The UI manager signs in once the first server time has come (GameMain calls initGame):
    // "signin" when its sign-in has posted "getUID", "loginInfo" when the login information has
    // cleared the loading screen with a role in the model (an account without one takes the
    // role creation, which --create-role plays; without it the run ends there), "homeScene" when
    // the main city (or, for a player inside an exploration, the uncharted waters) is the
    // current scene and its show effect has finished, then "music". A
    // failed step shows the launcher alert, which the headless player answers.
    void watchGameEntry() {
        const auto& ui = game::common::UIManager::getInstance();
        bootListeners.add(*game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN), u"getUID",
                          guarded([](Impl& self, rt::Event&) {
                              self.sum.uid = utf8(game::common::Common::uid());
                              // The next request has to be set before watchOwnFailures(), which
                              // asks it for its channel, and from here on a failure of the sign-in
                              // request no longer counts as the launch's own.
                              self.request = &ServiceList::LOGIN_GET_LOGIN_INFO;
                              self.watchOwnFailures();
                              self.arm("loginInfo");
                              self.milestone("signin", "uid " + self.sum.uid);
                          }));
        bootListeners.add(*ui, rt::DataEvent::DATA, guarded([](Impl& self, rt::Event& e) {
                              if (static_cast<rt::DataEvent&>(e).data() != u"clear") return;
                              // What the answer opens is known once its handler has run.
                              rt::setTimeout(self.guarded([](Impl& me) { me.loginInfoAnswered(); }), 0);
                          }));
        // A second call replaces the poll; otherwise the id of the first would be lost and it
        // could not be cleared.
        if (entryPoll) rt::clearInterval(entryPoll);
        // Runs every 20 ms, but checkEntry() does nothing until "loginInfo" is reached.
        entryPoll = rt::setInterval(guarded([](Impl& self) { self.checkEntry(); }), 20);
        request = &ServiceList::LOGIN_SIGNIN;
        watchOwnFailures();
        arm("signin");
    }

    // The step that has to come next fails when nothing has moved for Settings::timeoutSeconds.
    void arm(const std::string& next) {
        // Each call replaces the timer, so the limit applies to one step and not to the whole
        // start-up. The event handlers arm before they record a milestone: milestone() may finish
        // the launch, and a timer set after that would be missed by detach().
        if (watchdog) rt::clearTimeout(watchdog);
        watchdog = rt::setTimeout(guarded([next](Impl& self) {
                                      // The timer has fired, so its id is forgotten before
                                      // finish() gets to detach(), which would clear it.
                                      self.watchdog = 0;
                                      char secs[32];
                                      std::snprintf(secs, sizeof secs, "%g", self.settings.timeoutSeconds);
                                      self.finish(false, std::string("no progress for ") + secs + " s while waiting for " +
                                                             next + " (game server " + self.sum.service + ")");
                                  }),
                                  settings.timeoutSeconds * 1000);
    }

    void loginInfoAnswered() {
        // The loading screen can be cleared more than once; after the milestone further calls have
        // nothing to do.
        if (sum.reached("loginInfo")) return;
        const auto& ui = game::common::UIManager::getInstance();
        if (!ui->loginInfoOk()) {
            if (ui->openerArgs(u"createRole").isUndefined()) return;  // another failure: the launcher alert shows
            // The driver exists only with --create-role. Without it the exception becomes the
            // failure of this step through guarded().
            if (!createRole) throw rt::Error(u"the account has no role yet (role creation)");
            progress("role creation: " + settings.createRole);
            // The wait for "loginInfo" starts again with a full limit, as the role has to be
            // created first. The milestone follows when a later call finds the login information
            // in order.
            arm("loginInfo");
            return;
        }
        if (const auto& role = game::model::MainModelLocator::getInstance()->main->role()) {
            sum.role = utf8(role->nickname);
            sum.roleLevel = role->level;
        }
        const auto& config = game::common::Config::getInstance();
        if (!config->chatServerAddr.isEmpty())
            sum.chatServer = utf8(config->chatServerAddr) + ":" + std::to_string(config->chatServerPort);
        arm("homeScene");
        milestone("loginInfo", (sum.role.empty() ? std::string("no role") : "role \"" + sum.role + "\"") +
                                   (sum.chatServer.empty() ? std::string() : ", chat " + sum.chatServer));
    }

    // Keeps no progress of its own beyond the milestones: while a condition is not met it returns,
    // and the next poll reads everything anew.
    void checkEntry() {
        const auto& ui = game::common::UIManager::getInstance();
        if (!sum.reached("loginInfo")) return;
        if (!sum.reached("homeScene")) {
            // The main city, or the uncharted waters for a player inside an exploration.
            const auto& main = game::model::MainModelLocator::getInstance()->main;
            const bool uncharted = main->nowScene() == static_cast<std::int32_t>(game::common::SceneName::UNCHARTED);
            // Both scenes are handled through their common interface, so one set of tests serves
            // for either.
            auto home = uncharted ? rt::as<game::module::IModule>(ui->getUncharted())
                                  : rt::as<game::module::IModule>(ui->iMainCity());
            // The scene object has to exist, be the UI manager's current scene and accept the
            // mouse, which it does once its show effect is over. For the main city the model has
            // to name it too; for the uncharted waters that was tested above.
            if (!home || ui->scene().get() != home.get() || !home->mouseEnabled() ||
                (!uncharted && main->nowScene() != static_cast<std::int32_t>(game::common::SceneName::MAIN_CITY)))
                return;
            sum.scene = uncharted ? "uncharted waters" : "main city";
            // Without a HUD container the list stays empty and the summary has no line for it.
            if (auto hud = rt::as<rt::DisplayObjectContainer>(ui->iGameUI()))
                for (std::int32_t i = 0; i < hud->numChildren(); ++i)
                    sum.hudParts.push_back(utf8(hud->getChildAt(i)->name()));
            arm("music");
            if (!milestone("homeScene", uncharted ? "the uncharted waters" : "the main city")) return;
        }
        // Also reached directly after "homeScene", so music that already plays is noticed in the
        // same poll.
        checkMusic();
    }

    // The main city's music starts with the scene (with the player's music setting on; a player
    // who turned it off gets none).
    void checkMusic() {
        if (!game::common::GameSoundManager::getInstance()->isDefaultPlaySound()) {
            // Stopped before the milestone, so that no later poll can record it a second time.
            stopEntryPoll();
            if (!milestone("music", "music off")) return;
            // The end of the road. With Settings::until at "music" the launch has already finished
            // inside milestone(); otherwise it finishes here.
            return finish(true, "");
        }
        const auto& player = game::common::SoundManagerExtends::instance();
        // A current sound alone is not enough: it also has to be playing.
        if (player->currentSound() && player->currentSound()->playing()) {
            stopEntryPoll();
            sum.music = utf8(player->soundName());
            if (!milestone("music", sum.music)) return;
            return finish(true, "");
        }
        // One or two failed tracks are let pass, and the poll waits on with the watchdog as its
        // limit; the third ends the step through guarded().
        if (player->errorTimes > 2)
            throw rt::Error(text("three music tracks in a row did not load, the last " + utf8(player->soundName())));
    }

    void stopEntryPoll() {
        if (entryPoll) rt::clearInterval(entryPoll);
        entryPoll = 0;
    }

    // The update notice: the headless player presses OK (the update page opens and the client
    // quits once it is sent to the background); the launch ends there.
    bool playUpdateNotice() {
        auto notice = game::app::AppAlertCopyInfoPanel::existing();
        if (!notice || !notice->parent() || !notice->okBtn()) return false;
        const std::string version = game::common::AppConfig::APP_NEW_VERSION_NUMBER().toUtf8();
        progress("update notice: version " + version + " (ok)");
        rt::Stage::getInstance()->input().clickOn(*notice->okBtn());
        // Pressing OK does not make the launch a success: it ends as a failure that names the
        // version wanted.
        finish(false, "a new client version is required: " + version);
        return true;
    }

    // The headless player on the server selection: picks --server through the list box (the
    // servers of the shown region, then every region in turn), types --user into the user-name
    // field when it shows, then presses the login button. One action per frame.
    void playServerSelection() {
        // Called on every frame, this finds its place from what the panel shows, not from a stored
        // step number. Each action returns at once, so that the panel can respond before the next
        // look.
        auto panel = appMain ? appMain->selectPanel() : nullptr;
        if (!panel) return;
        auto& in = rt::Stage::getInstance()->input();
        const rt::String path = u"appMain.appSelectSevicePanel.";
        auto click = [&](const rt::String& rest) { in.clickOn(path + rest); };
        const auto target = static_cast<std::uint32_t>(settings.server);
        // The number 0 means that no server was asked for, and the panel's own choice stands.
        if (target != 0 && panel->selectSevicID != target) {
            if (!panel->seviceAraSp()->visible()) {
                progress("server: the list box");
                return click(u"loginSp.seviceinfo");
            }
            const auto& values = panel->entryValues();
            if (panel->entriesAreServers()) {
                // Values and entries run in parallel: the value at index i belongs to the button
                // at index i.
                for (std::size_t i = 0; i < values.size(); ++i)
                    if (auto server = values[i].as<game::vo::ServerSimpleVO>(); server && server->serverID == target) {
                        progress("server: picks " + std::to_string(target));
                        return in.clickOn(*panel->entries()[i]);
                    }
                // The region shown first was not opened by this code, so it is noted here, once
                // its servers turn out not to include the target. The list is then switched back
                // to the regions.
                regionsTried.push_back(panel->selectregionalID);
                return click(u"seviceAraSp.showAll");
            }
            for (std::size_t i = 0; i < values.size(); ++i) {
                auto region = values[i].as<game::vo::RegionalSimpleVO>();
                if (!region || std::find(regionsTried.begin(), regionsTried.end(), region->regionalID) != regionsTried.end())
                    continue;
                // Noted before the click, so no region is opened twice and the search ends. With
                // regions 1, 2 and 3 and region 1 shown first, it opens 2, then 3, and then fails.
                regionsTried.push_back(region->regionalID);
                return in.clickOn(*panel->entries()[i]);
            }
            return finish(false, "the server " + std::to_string(target) + " is not listed");
        }
        if (!settings.user.empty() && panel->userNameInput() && panel->userNameInput()->visible()) {
            auto field = rt::as<rt::TextField>(in.find(path + u"loginSp.userNameInput.username"));
            // Once the text matches, a later frame passes this block and goes on to the login.
            if (field && field->text().toUtf8() != settings.user) {
                click(u"loginSp.userNameInput.username");
                // Emptied so that the typed name replaces a name already in the field.
                field->setText(u"");
                in.type(rt::String::fromUtf8(settings.user));
                return;
            }
        }
        if (!panel->canSubmit()) return finish(false, "the server selection holds no listed server");
        // A login under way is waited for; one that ended without completing (its page failed,
        // an SDK never answered) is tried again after a while, at most kLoginTries times.
        if (game::app::AppLoginManager::getInstance()->running()) return;
        // The first press does not wait. After it, only frames without a running login count, and
        // the next press comes on the hundredth of them. The limit is tested after this wait, so
        // the last try gets as much time as the others.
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
        // A first request of the movie manager counts as the end of the movie, even before the
        // application changes its state.
        if (!movieEnded && game::app::AppEnterMovieManager::exists() &&
            game::app::AppEnterMovieManager::getInstance()->requests() > 0) {
            movieEnded = true;
            milestone("enterMovie");
        }
        const auto& stage = rt::Stage::getInstance();
        auto panel = rt::as<rt::DisplayObjectContainer>(stage->getChildByName(game::app::AppLauncherAlert::NAME));
        // An alert on the stage goes first: the notice and the server selection are played only
        // when none is visible.
        if (!panel || !panel->visible()) {
            if (appMain && appMain->state() == AppMain::State::VersionCheck && playUpdateNotice()) return;
            if (appMain && appMain->state() == AppMain::State::ServerSelection) {
                // The frame listener is not wrapped by guarded(), so exceptions from finding or
                // clicking a control are caught here.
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
        // A different text starts the count again at 1.
        sameAlerts = message == lastAlert ? sameAlerts + 1 : 1;
        lastAlert = message;
        ++sum.alerts;
        // With the setting "retry" the same message is answered by retry twice and by quit the
        // third time. With another setting the first alert already quits.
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
        // Looked at after the click, as the button may have made the application ask to exit.
        // Without such a request the launch goes on.
        if (app->exitRequested()) {
            const std::string failure = appMain ? appMain->failure().toUtf8() : std::string();
            // The application's exit code decides between success and failure. Its own failure
            // text is preferred as the cause, and the alert's message serves when it has none.
            finish(app->exitCode() == 0, failure.empty() ? message : failure);
        }
    }
};

Launch::Launch(Settings settings, Output output) : impl_(std::make_shared<Impl>()) {
    impl_->settings = std::move(settings);
    impl_->output = std::move(output);
    impl_->onFinished = &onFinished;
}

Launch::~Launch() {
    // Cut off first, so that an end reported while detach() runs does not call the owner's handler
    // during destruction.
    impl_->onFinished = nullptr;
    impl_->detach();
    if (impl_->appMain) {
        // These callbacks hold a plain reference to Impl, and the application object can outlive
        // the launch if something else still holds it. They are cleared before it leaves the
        // stage.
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
    s.progress("local state    " + rt::RuntimeSettings::storageRoot().string());
    // An unknown name gives a negative index just as no name does; the next line tells them apart
    // by the text.
    s.untilIndex = s.settings.until.empty() ? -1 : milestoneIndex(s.settings.until);
    // finish() can call onFinished while start() is still running, so the owner has to test
    // finished() before it runs the loop.
    if (!s.settings.until.empty() && s.untilIndex < 0) return s.finish(false, "unknown milestone: " + s.settings.until);
    // Checked and completed in place, so that later code can append paths: a URL ending in "/a"
    // becomes one ending in "/a/".
    for (auto [flag, url] : {std::pair<const char*, std::string*>{"--game", &s.settings.gameUrl}, {"--res", &s.settings.resUrl}}) {
        if (url->empty()) continue;
        if (!isHttpUrl(*url)) return s.finish(false, std::string(flag) + " is not an http or https URL: " + *url);
        *url = withSlash(*url);
    }
    // Every reply of the road updates the models from the first request on (the wiring is
    // harmless to repeat: the game initialisation does it again).
    game::wireClient();
    // The static-data cache registers its record types before any store is opened.
    game::common::LocalSharedStaticDate::getInstance();
    // The web-analytics property id, for when the game initialisation starts the tracker.
    game::utils::GoogleManager::getInstance()->GOOGLE_ID = text(analyticsId());

    const auto& stage = rt::Stage::getInstance();
    // Diagnostics traced from here on show on the stage's debug console.
    game::utils::debug::Debug::disStage(stage);
    // The sizes are set before the application object exists, so it finds the stage at its final
    // size.
    stage->setFullScreenSize(s.settings.screenWidth, s.settings.screenHeight);
    stage->setStageSize(s.settings.screenWidth, s.settings.screenHeight);
    assets::SymbolRegistry::install();
    ::app::AirDeviceId::installStandIn(rt::String::fromUtf8(s.settings.deviceId));
    ::app::AneManager::settings() = ::app::AneManager::Settings::fromEnvironment();
    std::string platform = s.settings.platformUrl;
    // An empty platform URL stays empty and does not become "/".
    if (!platform.empty() && platform.back() != '/') platform += '/';
    game::app::AppEnterMovieManager::platformURL() = rt::String::fromUtf8(platform);
    game::common::CommonNew::debug() = s.settings.debug;
    // Every wait of the start-up (a load of the resource queue, the first server time, the
    // sign-in's steps) gives up after --timeout without progress.
    game::common::CommonNew::stepTimeoutMs() = s.settings.timeoutSeconds * 1000;
    game::app::AppLoginManager::signKey() = rt::String::fromUtf8(s.settings.loginSignKey);
    game::app::AppPayManager::settings() = game::app::AppPayManager::Settings::fromEnvironment();

    // A plain reference is enough here: Impl owns the connection and detach() drops it.
    s.listeners.add(*stage, rt::Event::ENTER_FRAME, [&s](rt::Event&) { s.onFrame(); });
    // The driver watches the frames on its own and waits until the role-creation screen is shown.
    if (!s.settings.createRole.empty())
        s.createRole = std::make_unique<CreateRoleDriver>(rt::String::fromUtf8(s.settings.createRole));
    s.appMain = rt::make<AppMain>().shared();
    // Both callbacks are set before the object goes on the stage, since it may change its state
    // from then on and a change without a listener would be a lost milestone.
    s.appMain->stateChanged = [&s](AppMain::State from, AppMain::State to) { s.stateChanged(from, to); };
    s.appMain->sumitClicked = [&s] { s.sumitClicked(); };
    stage->addChild(rt::Ref<rt::DisplayObject>(s.appMain));
}

bool Launch::finished() const { return impl_->sum.finished; }
const LaunchSummary& Launch::summary() const { return impl_->sum; }
// A launch that has not finished counts as failed.
int Launch::exitCode() const { return impl_->sum.finished && impl_->sum.ok ? 0 : 1; }

// Works from the summary alone. Values that may rightly be 0 or empty are shown when their
// milestone was reached, the others when they are set, so a launch that ended early prints only
// the lines it has data for.
std::string Launch::describe(const LaunchSummary& s) {
    std::string out;
    auto line = [&](const std::string& label, const std::string& value) { out += "  " + pad(label, 14) + value + "\n"; };
    // A success at the table's last milestone reads "complete"; one that ended earlier, as with
    // Settings::until, reads "stopped after" and the milestone's name.
    if (s.ok)
        out += "start-up " + std::string(s.last() == milestones().back().name ? "complete" : "stopped after " + s.last()) +
               " in " + msText(s.elapsedMs) + "\n";
    else
        out += "start-up failed at " + s.failedStep + " after " + msText(s.elapsedMs) + ": " + s.error + "\n";
    if (!s.channel.empty()) line("channel", s.channel);
    if (!s.language.empty()) line("language", s.language);
    if (!s.service.empty()) line("game server", s.service);
    // An empty content server is a valid result after "config", so the milestone is tested and not
    // the text.
    if (s.at("config") >= 0) line("content", s.resServer.empty() ? "(the application folder)" : s.resServer);
    if (s.at("resources") >= 0) line("resources", std::to_string(s.resources) + " entries");
    if (s.at("language") >= 0) line("texts", std::to_string(s.texts));
    if (s.at("layouts") >= 0) line("documents", std::to_string(s.documents));
    if (s.at("libraries") >= 0)
        line("libraries", std::to_string(s.libraries) + " loaded, " + std::to_string(s.symbols) + " symbols defined");
    if (s.at("staticVersion") >= 0) line("static data", "version " + s.staticVersion);
    if (s.at("staticData") >= 0) {
        line("tables", std::to_string(s.staticSources) + " in the archive, " + std::to_string(s.staticTables) + " built, " +
                           std::to_string(s.staticRows) + " rows");
        line("static ready", msText(s.at("staticData")) + " after start");
    }
    if (s.at("serverTime") >= 0) {
        char offset[48];
        std::snprintf(offset, sizeof offset, "%+.0f ms from the client clock", s.serverOffsetMs);
        line("server time", offset);
        line("server zone", s.serverZone + ", gap " + msText(s.serverGapMs));
    }
    if (s.accountKeySet) line("account key", "set");
    if (!s.uid.empty()) line("uid", s.uid);
    // The nickname can be known from "serverTime" on, but the level is read with the login
    // information. Before that its 0 would look like a real level.
    if (!s.role.empty()) line("role", s.role + (s.at("loginInfo") >= 0 ? ", level " + std::to_string(s.roleLevel) : ""));
    if (!s.chatServer.empty()) line("chat server", s.chatServer);
    if (!s.scene.empty()) line("scene", s.scene);
    if (!s.hudParts.empty()) {
        std::string parts;
        for (const auto& p : s.hudParts) parts += (parts.empty() ? "" : ", ") + p;
        line("HUD", std::to_string(s.hudParts.size()) + " parts: " + parts);
    }
    if (!s.music.empty()) line("music", s.music);
    if (s.alerts > 0) line("alerts", std::to_string(s.alerts));
    line("elapsed", msText(s.elapsedMs));
    return out;
}
// Null until start() has created the application object, and it stays null when start() ends early
// on a bad setting.
const std::shared_ptr<AppMain>& Launch::appMain() const { return impl_->appMain; }

}  // namespace client
