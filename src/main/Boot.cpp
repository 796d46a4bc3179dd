/*
 * Runs the client's start-up as a chain of asynchronous steps, from the optional region list
 * through configuration, resources, libraries and static data to server time, sign-in and login
 * information. A step calls begin, starts its load or request, and its callback records a
 * milestone through reached before it starts the next step. The state lives in Impl, which the
 * callbacks hold weakly through guarded, so an exception or a time-out ends the boot through fail.
 * Both fail and succeed go through finish, which detaches the listeners and then tells the owner.
 */
#include "main/Boot.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <algorithm>

#include "app/AneManager.h"
#include "app/ReadFileManager.h"
#include "app/WriteFileManager.h"
#include "assets/SymbolRegistry.h"
#include "game/GameWiring.h"
#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Config.h"
#include "game/common/Constants.h"
#include "game/common/LocalSharedStaticDate.h"
#include "game/common/Resource.h"
#include "game/common/ServiceList.h"
#include "game/common/StaticData.h"
#include "game/common/TimeManager.h"
#include "game/common/Version.h"
#include "game/events/common/UpdateEvent.h"
#include "game/events/login/LoginGetLoginInfoEvent.h"
#include "game/events/login/LoginSigninEvent.h"
#include "game/events/core/LoadResEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/Service.h"
#include "game/utils/Log.h"
#include "game/utils/GoogleManager.h"
#include "game/utils/HashMap.h"
#include "game/utils/ServerTimeManager.h"
#include "game/utils/debug/Debug.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/monitor/MonitorNetVO.h"
#include "game/utils/zip/ZipReader.h"
#include "rt/Array.h"
#include "rt/Date.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/ErrorEvent.h"
#include "rt/EventLoop.h"
#include "rt/HTTPStatusEvent.h"
#include "rt/IOErrorEvent.h"
#include "rt/JSON.h"
#include "rt/RuntimeSettings.h"
#include "rt/SecurityErrorEvent.h"
#include "rt/Stage.h"
#include "rt/String.h"
#include "rt/Timing.h"
#include "rt/URLLoader.h"
#include "rt/URLRequest.h"
#include "rt/XML.h"

namespace client {

namespace fs = std::filesystem;
using game::common::AppConfig;
using game::common::Common;
using game::common::CommonNew;
using game::common::Config;
using game::common::LocalSharedStaticDate;
using game::common::Resource;
using game::common::ServiceList;
using game::common::StaticData;
using game::common::Version;
using game::events::core::LoadResEvent;
using game::model::MainModelLocator;

namespace {

constexpr const char16_t* kConfig = u"config";
constexpr const char16_t* kResConfig = u"resConfig";
constexpr const char16_t* kLanguage = u"language";
constexpr const char16_t* kStaticVer = u"static_ver";
constexpr const char16_t* kLogo = u"assets/language/{language}/swf/Logo.swf";
constexpr const char16_t* kSecuritySuffix = u"_SecurityErrorHandler!";
// Compared with the length of the UTF-8 text, so the limit is in bytes, not characters.
constexpr std::size_t kMaxVersionLength = 128;
// Small texts get small bounds: the region list, the static-data version, the channel file.
constexpr std::uint64_t kMaxRegionListBytes = std::uint64_t(1) << 20;
constexpr std::uint64_t kMaxVersionBytes = std::uint64_t(64) << 10;
constexpr std::size_t kMaxChannelFileBytes = 4096;

// The account key of the sign-in: NAVAL_PASSKEY, "test" when unset or empty.
std::string accountKey() {
    const char* key = std::getenv("NAVAL_PASSKEY");
    return key && *key ? std::string(key) : std::string("test");
}

// The web-analytics property id: NAVAL_GOOGLE_ID, empty when unset.
std::string analyticsId() {
    const char* id = std::getenv("NAVAL_GOOGLE_ID");
    return id ? std::string(id) : std::string();
}

// A null string becomes an empty one here, so a caller that must tell null from empty has to test
// before converting.
std::string utf8(const rt::String& s) { return s.isNull() ? std::string() : s.toUtf8(); }
rt::String text(const std::string& s) { return rt::String::fromUtf8(s); }

bool isHttpUrl(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }

// Paths are appended to these URLs directly, as in the service URL plus "staticver", so the
// closing slash is needed. An empty URL stays empty, because emptiness means "not given" in the
// tests of start and chooseServer.
std::string withSlash(std::string url) {
    if (!url.empty() && url.back() != '/') url += '/';
    return url;
}

// For text of blanks alone the first erase gets npos and removes everything; the second search
// then finds nothing and erase(0) acts on an empty string. The result is empty, which start
// reports as an empty channel file.
std::string trimmed(std::string s) {
    const char* ws = " \t\r\n";
    s.erase(0, s.find_first_not_of(ws));
    const auto end = s.find_last_not_of(ws);
    s.erase(end == std::string::npos ? 0 : end + 1);
    return s;
}

// Outside text quoted in a message: one line, its first 200 characters, escaped.
std::string quoted(const rt::String& s) { return "\"" + utf8(game::utils::Log::excerpt(s.isNull() ? rt::String(u"") : s)) + "\""; }
std::string quoted(const std::string& s) { return quoted(text(s)); }

std::string msText(double ms) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f ms", ms);
    return buf;
}

// Fills up but does not cut: "staticVersion" has 13 characters and gets one blank at width 14,
// while a name of 14 or more would touch the text after it.
std::string pad(std::string s, std::size_t n) {
    if (s.size() < n) s.resize(n, ' ');
    return s;
}

// Taken from the steady clock, so a change of the system time during the boot does not distort the
// elapsed times. The value has no meaning as a date; only differences count.
double steadyMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// Returns -1 for a milestone that was not reached. A reached one has a time of 0 or more, so
// describe can use "at(...) >= 0" as its test for whether a step was completed.
double BootSummary::at(const std::string& milestone) const {
    for (const auto& [name, ms] : milestones)
        if (name == milestone) return ms;
    return -1;
}

std::string BootSummary::reached() const { return milestones.empty() ? std::string() : milestones.back().first; }

// ---- the boot ---------------------------------------------------------------------------

struct Boot::Impl : std::enable_shared_from_this<Impl> {
    Settings settings;
    Output output;
    BootSummary sum;
    // Points at the owning Boot's public member instead of copying it, so a callback assigned
    // after construction is still found. The destructor of Boot sets it to null.
    std::function<void()>* onFinished = nullptr;

    double t0 = 0;
    // The index of the milestone to stop after; -1 means the boot runs to its end.
    int untilIndex = -1;
    std::string step;        // the step running now
    std::string waitingFor;  // what it waits for, for the time-out message
    // The id of the running time-out, with 0 for none. rearm relies on this to tell a running step
    // from a boot that has no timer.
    unsigned watchdog = 0;

    fs::path contentDir;
    // An empty text means the value was not given. The URLs are stored with their closing slash,
    // by start from the settings or by chooseServer from the region list.
    std::string platformUrl, gameUrl, resUrl, language;

    rt::Ref<Resource> res;
    rt::Ref<Config> config;
    rt::Ref<StaticData> staticData;
    // The ids are kept because detach needs them to remove exactly the listeners this boot added
    // to objects that outlive it.
    rt::ListenerId resError, resProgress, resFinish, languageDone, staticDone, staticError, timeReply;
    rt::Ref<rt::EventDispatcher> mainChannel;
    rt::Ref<rt::URLLoader> regions;
    // Null until the first game server request. ownService dereferences it without a test, so it
    // must be set before anything that calls ownService.
    const ServiceList::Record* request = nullptr;  // the game server request of the running step
    // Stays 0 when the loader reports no HTTP status; the COMPLETE listener then accepts the reply
    // on its content alone.
    int regionsStatus = 0;
    // Counts over the whole boot and is not reset between steps, so a step that wants its own
    // number takes a difference, as loadLayouts does.
    std::size_t finishedItems = 0;

    // ---- plumbing ----

    void progress(const std::string& line) const {
        if (output.progress) output.progress(line);
    }

    double elapsed() const { return steadyMs() - t0; }

    // Wraps a callback so that it does nothing once the boot is gone or finished, and turns an
    // exception into the failure of the running step.
    template <class F>
    auto guarded(F f) {
        // The reference is weak so that pending timers and listeners do not keep the boot alive
        // after its owner dropped it. Locking it inside the callback then keeps Impl alive until
        // the call returns. This needs Impl to be owned by a shared_ptr, which the constructor of
        // Boot provides.
        std::weak_ptr<Impl> weak = weak_from_this();
        return [weak, f](auto&&... args) {
            auto self = weak.lock();
            // Replies and events that arrive after the result is fixed are dropped here, so a
            // finished boot cannot start another step or change its summary.
            if (!self || self->sum.finished) return;
            try {
                // The callback gets Impl as its first argument and must use that instead of
                // capturing this, which would not be protected by the lock.
                f(*self, args...);
            } catch (const std::exception& e) {
                self->fail(e.what());
            } catch (...) {
                self->fail("unknown error");
            }
        };
    }

    // The name is stored before the timer starts, because fail copies step into the summary and
    // the error line.
    void begin(const std::string& name, const std::string& what) {
        step = name;
        arm(what);
    }

    // (Re)starts the no-progress time-out of the running step.
    void arm(const std::string& what) {
        // rearm passes waitingFor itself as the argument, so this can be an assignment of the
        // string to itself, which std::string allows.
        waitingFor = what;
        if (watchdog) rt::clearTimeout(watchdog);
        // The limit is on silence, not on the total duration of a step: progress restarts it
        // through rearm. With timeoutSeconds at 30 the timer gets 30000 ms and the message says
        // "no progress for 30 s". The text of waitingFor is read when the timer fires, so a later
        // change of it shows in the message.
        watchdog = rt::setTimeout(guarded([](Impl& self) {
                                      // The timer has just fired, so its id is spent; clearing it
                                      // first keeps finish from cancelling an id that no longer
                                      // belongs to this boot.
                                      self.watchdog = 0;
                                      char secs[32];
                                      std::snprintf(secs, sizeof secs, "%g", self.settings.timeoutSeconds);
                                      self.fail(std::string("no progress for ") + secs + " s while waiting for " +
                                                self.waitingFor);
                                  }),
                                  settings.timeoutSeconds * 1000);
    }

    void rearm() {
        // Without the two tests a progress event with no step waiting would start a new time-out,
        // and after the end one that nobody would clear.
        if (!sum.finished && watchdog) arm(waitingFor);
    }

    // Records a milestone; false when the boot ends there (--until).
    bool reached(const std::string& name, const std::string& detail) {
        // The milestone is recorded before the --until test, so the summary of a stopped boot ends
        // with the milestone it stopped at. On false the boot has already finished, and the caller
        // must return without starting the next step. A line looks like "[  1234 ms] regions
        // server ...", with the time right-aligned in six places and the name filled to 14.
        const double ms = elapsed();
        sum.milestones.emplace_back(name, ms);
        char at[32];
        std::snprintf(at, sizeof at, "[%6.0f ms] ", ms);
        progress(std::string(at) + pad(name, 14) + detail);
        if (untilIndex >= 0 && milestoneIndex(name) == untilIndex) {
            succeed();
            return false;
        }
        return true;
    }

    void fail(const std::string& why) {
        // The first result stands: a second failure, or one after success, changes nothing and
        // reports nothing.
        if (sum.finished) return;
        sum.ok = false;
        // The summary is filled before finish, because finish calls the owner, who may read it at
        // once.
        sum.failedStep = step;
        sum.error = why;
        if (output.error) output.error("start-up failed at " + (step.empty() ? std::string("start") : step) + ": " + why);
        finish();
    }

    void succeed() {
        // Can be called again without harm to the result, since reached may already have ended the
        // boot.
        if (sum.finished) return;
        sum.ok = true;
        finish();
    }

    void finish() {
        // Set before anything else, so that an event raised while detaching meets the test in
        // guarded and does nothing. The owner's callback comes last, when the time is taken, the
        // timer stopped and the listeners removed.
        sum.finished = true;
        sum.elapsedMs = elapsed();
        if (watchdog) rt::clearTimeout(watchdog);
        watchdog = 0;
        detach();
        if (onFinished && *onFinished) (*onFinished)();
    }

    // Used by finish and by the destructor of Boot, so it can run after any step. The null tests
    // cover the objects that later steps would have created, such as staticData when the
    // configuration failed.
    void detach() {
        if (res) {
            res->removeEventListener(LoadResEvent::ERROR, resError);
            res->removeEventListener(LoadResEvent::PROGRESS, resProgress);
            res->removeEventListener(LoadResEvent::FINISH, resFinish);
        }
        if (config) config->removeEventListener(Config::INIT_LANGUAGE_COMPLETE, languageDone);
        if (staticData) {
            staticData->removeEventListener(StaticData::INIT_STATIC_DATA_COMPLETE, staticDone);
            staticData->removeEventListener(StaticData::INIT_STATIC_DATA_ERROR, staticError);
        }
        // A region request still under way is aborted; one that has completed needs no closing.
        if (regions && regions->loading()) regions->close();
        if (mainChannel) mainChannel->removeEventListener(game::events::common::UpdateEvent::EVENT_ID, timeReply);
        // Closes the requester of the most recent game server request, so a sign-in that timed out
        // does not go on after the boot has ended.
        if (request) game::net::Service::getInstance(request->channelText())->close();
    }

    bool isOwnRequest(const rt::String& action) const { return request && action == rt::String(request->action); }
    // The requester of the boot's own request (its channel's).
    rt::Ref<game::net::Service> ownService() const { return game::net::Service::getInstance(request->channelText()); }

    // Where a queued resource comes from, for messages.
    std::string whereIs(const std::string& url) const {
        // Mirrors three cases in this order: a full URL is shown as it is, a relative path is put
        // behind the content server, and without such a server it is looked up in the content
        // folder. The result is for messages and is not used for loading.
        if (isHttpUrl(url)) return url;
        if (!sum.resServer.empty()) return sum.resServer + url;
        return (contentDir / url).string();
    }

    std::string describeResource(const rt::String& errorName) const {
        // A security error arrives under the resource name with a suffix, so "config" followed by
        // that suffix is cut back to "config" and matches the same tests as an ordinary load
        // error.
        rt::String name = errorName;
        if (name.endsWith(kSecuritySuffix)) name = name.substring(0, name.length() - rt::String(kSecuritySuffix).length());
        const std::string n = utf8(name);
        if (n == "config") return "the configuration object (" + (contentDir / "asconfig").string() + ")";
        if (n == "resConfig") return "the resource table (" + whereIs("assets/xml/ResConfig.xml") + ")";
        if (n == "language")
            return "the language table (" + whereIs("assets/language/" + sum.language + "/xml/Language.xml") + ")";
        if (n == "static_ver") return "the static-data version (" + sum.service + "staticver)";
        if (n == utf8(StaticData::ALL_STATIC_DATA)) return "the static game data (" + sum.service + "static/data.gz)";
        // Layouts and libraries have no fixed names to compare with, so the running step tells
        // what kind of resource failed. These tests come after the fixed names, and the last line
        // catches everything else.
        if (step == "layouts")
            return "the layout document " + n + " (" + whereIs("assets/xml/UIConfigs/" + n + ".xml") + ")";
        if (step == "libraries") return describeLibrary(n);
        return "the resource " + n;
    }

    // ---- start ----

    void start() {
        t0 = steadyMs();
        // An unknown name also gives a negative index. The test further down tells it apart from
        // an empty setting; otherwise a mistyped milestone would silently run the whole boot.
        untilIndex = settings.until.empty() ? -1 : milestoneIndex(settings.until);
        step = "start";
        game::wireClient();
        // Diagnostics traced from here on show on the stage's debug console.
        game::utils::debug::Debug::disStage(rt::Stage::getInstance());

        // The overloads with an error code do not throw for a path that cannot be made absolute;
        // what comes out is judged by the directory test below.
        std::error_code ec;
        contentDir = fs::absolute(settings.contentDir, ec);
        rt::RuntimeSettings::setApplicationRoot(contentDir);
        if (!settings.storageDir.empty()) rt::RuntimeSettings::setStorageRoot(fs::absolute(settings.storageDir, ec));
        progress("content folder " + contentDir.string());
        progress("local state    " + rt::RuntimeSettings::storageRoot().string());

        if (!settings.until.empty() && untilIndex < 0) return fail("unknown milestone: " + settings.until);
        if (!fs::is_directory(contentDir)) return fail("content folder not found: " + contentDir.string());

        sum.channel = settings.channel;
        // The channel file is read only when no channel was given, so a content folder without
        // that file still works with --channel.
        if (sum.channel.empty()) {
            const fs::path channelFile = contentDir / "asfuid";
            std::ifstream in(channelFile, std::ios::binary);
            if (!in) return fail("channel file not found: " + channelFile.string() + " (or give --channel)");
            // One byte more than the limit is requested: 4097 bytes read prove that the file is
            // too large without measuring it first, and a file of exactly 4096 bytes passes.
            std::string bytes(kMaxChannelFileBytes + 1, '\0');
            in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            bytes.resize(static_cast<std::size_t>(in.gcount()));
            if (bytes.size() > kMaxChannelFileBytes)
                return fail("channel file is larger than " + std::to_string(kMaxChannelFileBytes) +
                            " bytes: " + channelFile.string());
            // A line end after the channel name is usual in a text file; left in, it would become
            // part of the channel sent with the region request.
            sum.channel = trimmed(bytes);
            if (sum.channel.empty()) return fail("channel file is empty: " + channelFile.string());
        }

        struct UrlSetting {
            const char* flag;
            std::string* into;
            const std::string& value;
        };
        // The table ties each flag to its target, so that the check and the message are written
        // once. A setting that is not given leaves its target empty, and the region list may fill
        // it later.
        const UrlSetting urls[] = {{"--platform", &platformUrl, settings.platformUrl},
                                   {"--game", &gameUrl, settings.gameUrl},
                                   {"--res", &resUrl, settings.resUrl}};
        for (const auto& u : urls) {
            if (u.value.empty()) continue;
            if (!isHttpUrl(u.value)) return fail(std::string(u.flag) + " is not an http or https URL: " + u.value);
            *u.into = withSlash(u.value);
        }
        language = settings.language;
        // A boot that stops before staticVersion does not talk to the game server, so it may run
        // without a URL. Stopping at "libraries" is accepted; stopping at "staticVersion", or
        // having no --until, needs a platform or game URL.
        const int needsGame = milestoneIndex("staticVersion");
        if (platformUrl.empty() && gameUrl.empty() && (untilIndex < 0 || untilIndex >= needsGame))
            return fail("no game server: give --platform URL or --game URL");

        // The static-data cache registers its record types before any store is opened.
        LocalSharedStaticDate::getInstance();
        // The local file bridges serve AppFileManager's requests from the first load on.
        app::ReadFileManager::getInstance();
        app::WriteFileManager::getInstance();
        // loadLibraries reads this flag later to decide whether the appView library is queued.
        AppConfig::isApp() = true;
        CommonNew::FUID() = text(sum.channel);
        // Then the native bridge base, started as the launcher starts it.
        app::AneManager::settings() = app::AneManager::Settings::fromEnvironment();
        const auto& ane = app::AneManager::getInstance();
        if (!AppConfig::isWindows()) ane->startUmeng();
        if (AppConfig::system() == rt::String(AppConfig::ANDROID)) ane->startGA();
        // The web-analytics property id, for when the game initialisation starts the tracker.
        game::utils::GoogleManager::getInstance()->GOOGLE_ID = text(analyticsId());
        auto initData = rt::make<rt::DynObject>();
        // Starts empty and is replaced in configLoaded, once the content URL is settled by the
        // settings or the region list.
        initData->set(u"resurl", rt::String(u""));
        initData->set(u"is_qq", false);
        Version::initData() = initData;

        config = Config::getInstance();
        res = Resource::getInstance();
        CommonNew::config() = config;
        CommonNew::res() = res;
        CommonNew::res2() = Resource::getInstance2();
        // One listener serves the loads of all steps. It has no step of its own, so fail reports
        // whichever step is running and describeResource uses that step to word the message; the
        // loader's last error is added when there is one.
        resError = res->addEventListener(LoadResEvent::ERROR, guarded([](Impl& self, rt::Event& e) {
                                             auto& ev = static_cast<LoadResEvent&>(e);
                                             const rt::String& cause = self.res->lastError();
                                             self.fail("could not load " + self.describeResource(ev.name) +
                                                       (cause.isNull() ? std::string() : ": " + utf8(cause)));
                                         }));
        resProgress = res->addEventListener(LoadResEvent::PROGRESS, guarded([](Impl& self, rt::Event&) { self.rearm(); }));
        // A finished item counts as progress just as partial data does, so a step with many small
        // files does not time out while they keep coming.
        resFinish = res->addEventListener(LoadResEvent::FINISH, guarded([](Impl& self, rt::Event&) {
                                              ++self.finishedItems;
                                              self.rearm();
                                          }));

        progress("channel        " + sum.channel);
        // The first step runs from the event loop after start has returned, and guarded turns an
        // exception in it into a failed step. Without a platform URL there is no region list to
        // ask, so the chain begins at config and the summary has no "regions" milestone.
        rt::EventLoop::current().post(guarded([](Impl& self) {
            if (self.platformUrl.empty())
                self.loadConfig();
            else
                self.loadRegions();
        }));
    }

    // ---- regions ----

    void loadRegions() {
        // The timer value makes the URL differ from request to request, so a cached reply does not
        // match it. Channel and language are percent-encoded, because a character such as "&" in
        // them would otherwise start a new parameter.
        const std::string url = platformUrl + "site/regionals?tmp=" + std::to_string(static_cast<long long>(rt::getTimer())) +
                                "&fuid=" + utf8(rt::encodeURIComponent(text(sum.channel))) +
                                "&language=" + utf8(rt::encodeURIComponent(text(language)));
        begin("regions", "the region list (" + url + ")");
        regions = rt::make<rt::URLLoader>();
        regions->dataFormat = u"text";
        regions->maxBodyBytes = kMaxRegionListBytes;
        // The status is only stored here; it is judged in the COMPLETE listener, when the reply is
        // there as well.
        regions->addEventListener(rt::HTTPStatusEvent::HTTP_STATUS, guarded([](Impl& self, rt::Event& e) {
                                      self.regionsStatus = static_cast<rt::HTTPStatusEvent&>(e).status();
                                  }));
        regions->addEventListener(rt::IOErrorEvent::IO_ERROR, guarded([url](Impl& self, rt::Event& e) {
                                      self.fail("the platform service did not answer: " + url + " (" +
                                                utf8(static_cast<rt::ErrorEvent&>(e).text) + ")");
                                  }));
        regions->addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR, guarded([url](Impl& self, rt::Event&) {
                                      self.fail("the platform service cannot be reached: " + url);
                                  }));
        regions->addEventListener(rt::Event::COMPLETE, guarded([url](Impl& self, rt::Event&) {
                                      // COMPLETE alone is not taken as success: a status outside
                                      // 200 to 299 ends the step, so 404 fails before its body is
                                      // parsed. A status of 0 means none was reported and is let
                                      // through.
                                      if (self.regionsStatus != 0 && (self.regionsStatus < 200 || self.regionsStatus > 299))
                                          return self.fail("the platform service answered HTTP " +
                                                           std::to_string(self.regionsStatus) + " for " + url);
                                      self.chooseServer(utf8(rt::toString(self.regions->data)), url);
                                  }));
        regions->load(rt::make<rt::URLRequest>(text(url)));
    }

    // Gives undefined when the value is no object, so lookups in a reply of unknown shape can be
    // chained without a test at each level.
    static rt::Value member(const rt::Value& v, const char16_t* name) {
        auto o = v.as<rt::DynObject>();
        return o ? o->get(name) : rt::Value();
    }

    // The recommended server of the region list, else the first server listed.
    void chooseServer(const std::string& body, const std::string& url) {
        rt::Value list;
        try {
            list = rt::JSON::parse(text(body));
        } catch (const rt::Error& e) {
            return fail("the platform service answered " + url + " but the reply is not valid JSON (" + e.what() +
                        "): " + quoted(body));
        }
        // Stays undefined until a server is found, and both searches below use that as their stop
        // condition. Without a match for the recommendation the second search takes over.
        rt::Value chosen;
        auto areas = member(list, u"areas").as<rt::Array>();
        auto recommended = member(list, u"recommendList").as<rt::Array>();
        if (areas && recommended && recommended->length() > 0) {
            // Only the first recommendation counts. With regionalID 2 and serverID 7 in it, the
            // loop looks for areas with regionalID 2 and takes the server with serverID 7 from
            // their lists; an area that lacks this server does not end the search.
            const rt::Value pick = recommended->get(0);
            for (std::size_t i = 0; i < areas->length() && chosen.isUndefined(); ++i) {
                const rt::Value area = areas->get(i);
                // The ids are compared loosely, because one part of the list may write an id as a
                // number and another as text.
                if (!rt::looseEquals(member(area, u"regionalID"), member(pick, u"regionalID"))) continue;
                auto servers = member(area, u"serviceList").as<rt::Array>();
                for (std::size_t j = 0; servers && j < servers->length(); ++j)
                    if (rt::looseEquals(member(servers->get(j), u"serverID"), member(pick, u"serverID"))) {
                        chosen = servers->get(j);
                        break;
                    }
            }
        }
        // Areas with a missing or empty serviceList are passed over, so the result comes from the
        // first area that lists a server.
        for (std::size_t i = 0; areas && i < areas->length() && chosen.isUndefined(); ++i) {
            auto servers = member(areas->get(i), u"serviceList").as<rt::Array>();
            if (servers && servers->length() > 0) chosen = servers->get(0);
        }
        // Covers both a search that found nothing and a list element that is not an object.
        if (!chosen.is<rt::DynObject>()) return fail("the region list from " + url + " names no server");

        const std::string serverURL = utf8(rt::toString(member(chosen, u"serverURL")));
        const std::string serverCDN = utf8(rt::toString(member(chosen, u"serverCDN")));
        // A URL from the settings wins, and the list's own value is then not even checked, so
        // --game works with a list whose server URL is unusable. The content URL and the language
        // below follow the same rule.
        if (gameUrl.empty()) {
            if (!isHttpUrl(serverURL)) return fail("the region list's server URL is not an http or https URL: " + quoted(serverURL));
            gameUrl = withSlash(serverURL);
        }
        if (resUrl.empty() && !serverCDN.empty()) {
            if (!isHttpUrl(serverCDN)) return fail("the region list's content URL is not an http or https URL: " + quoted(serverCDN));
            resUrl = withSlash(serverCDN);
        }
        const rt::Value serverLanguage = member(chosen, u"language");
        if (language.empty() && serverLanguage.isString()) language = utf8(serverLanguage.asString());
        const std::string name = utf8(rt::toString(member(chosen, u"serverName")));
        if (!reached("regions", "server " + quoted(name) + " at " + gameUrl)) return;
        loadConfig();
    }

    // ---- config ----

    void loadConfig() {
        begin("config", describeResource(kConfig));
        res->addRes(kConfig, CommonNew::getRootUrl() + u"asconfig", u"json", Version::random());
        res->load(guarded([](Impl& self) { self.configLoaded(); }));
    }

    // Runs inside the guarded load callback, so the exceptions thrown here end the config step
    // with their text as the reason.
    void configLoaded() {
        // The reading below fails on a missing "config" object without saying so: name it.
        const rt::Value document = res->getJson(kConfig, false);
        if (!member(document, u"config").as<rt::DynObject>())
            throw rt::Error(text(describeResource(kConfig) + " has no \"config\" object: " +
                                 quoted(rt::JSON::stringify(document))));
        CommonNew::initConfig();
        // The app's own settings over the configuration object: the chosen server, the language.
        CommonNew::coreVer() = u"";
        // This is also what keeps the qqView library out of the queue in loadLibraries.
        CommonNew::setIs_QQ(false);
        Version::initData()->set(u"passkey", text(accountKey()));
        sum.accountKeySet = true;
        AppConfig::appServerURL() = text(gameUrl);
        CommonNew::service() = AppConfig::appServerURL();
        AppConfig::setAppLanguage(text(language));
        Version::initData()->set(u"resurl", text(resUrl));
        CommonNew::resServer() = rt::toString(Version::initData()->get(u"resurl"));

        // Copied from the common state and not from the settings, so the report shows what the
        // client really uses. describeResource and whereIs build their messages from these copies,
        // which is why they are filled before the next load starts.
        sum.service = utf8(CommonNew::service());
        sum.resServer = utf8(CommonNew::resServer());
        sum.language = utf8(CommonNew::language());
        // The language is part of the paths loaded next, such as the language table's folder, so
        // an empty one is stopped here and not at a confusing load error later.
        if (sum.language.empty()) throw rt::Error(u"no language chosen (give --language)");
        if (!reached("config", "language " + sum.language + ", content " +
                                   (sum.resServer.empty() ? contentDir.string() + " (local)" : sum.resServer) +
                                   (sum.service.empty() ? std::string() : ", game server " + sum.service)))
            return;
        loadResources();
    }

    // ---- resources, language, layouts ----

    void loadResources() {
        begin("resources", describeResource(kResConfig));
        res->addRes(kResConfig, u"assets/xml/ResConfig.xml", u"xml", CommonNew::coreVer());
        res->load(guarded([](Impl& self) {
            const rt::Ref<rt::XML> table = self.res->getXML(kResConfig, false);
            if (!table) throw rt::Error(u"the resource table is missing after its load");
            self.sum.resources = table->elements()->length();
            // Comes before the next steps because loadLibraries looks up its entries through the
            // configuration's getResConfig.
            self.config->initResConfig();
            if (!self.reached("resources", std::to_string(self.sum.resources) + " entries")) return;
            self.loadLanguage();
        }));
    }

    void loadLanguage() {
        begin("language", describeResource(kLanguage));
        res->addRes(kLanguage, u"assets/language/{language}/xml/Language.xml", u"xml", CommonNew::coreVer());
        res->load(guarded([](Impl& self) {
            // The listener is added before initLanguage is called, so a completion announced
            // during that call is not missed.
            self.languageDone = self.config->addEventListener(
                Config::INIT_LANGUAGE_COMPLETE, self.guarded([](Impl& me, rt::Event&) {
                    // The listener is for one event: if the language were initialised again later,
                    // the layouts would otherwise be loaded a second time.
                    me.config->removeEventListener(Config::INIT_LANGUAGE_COMPLETE, me.languageDone);
                    const rt::Ref<rt::XML>& table = me.config->getLanguageXml();
                    me.sum.texts = table ? table->child(u"item")->length() : 0;
                    if (!me.reached("language", std::to_string(me.sum.texts) + " texts")) return;
                    me.loadLayouts();
                }));
            self.config->initLanguage();
        }));
    }

    void loadLayouts() {
        begin("layouts", "the layout documents");
        // Taken before the documents are queued and captured by value. If 3 items had finished by
        // now and 43 at the end, the step reports 40 documents.
        const std::size_t before = finishedItems;
        config->loadXmlUIConfig();
        res->load(guarded([before](Impl& self) {
            self.sum.documents = self.finishedItems - before;
            self.config->initUIConfig();
            if (!self.reached("layouts", std::to_string(self.sum.documents) + " documents")) return;
            self.loadLibraries();
        }));
    }

    // ---- start-up libraries ----

    // The boot loader's start-up libraries, in its order, each queued under its caption.
    struct StartUpLibrary {
        std::string key, caption, url;
    };
    // Filled by loadLibraries and read by describeLibrary. A load error names the caption, which
    // may be a translated text, so this list is the way back to the resource key and its path.
    std::vector<StartUpLibrary> startUpLibraries;

    std::string describeLibrary(const std::string& caption) const {
        std::string what = "the library " + caption;
        for (const auto& lib : startUpLibraries)
            if (lib.caption == caption) what = "the library " + lib.key + " (" + whereIs(lib.url) + ")";
        // The registry's reason is added because a library can arrive complete and still fail to
        // open, which a path alone would not explain.
        const std::string why = utf8(assets::SymbolRegistry::getInstance()->lastFailure());
        return why.empty() ? what : what + ": " + why;
    }

    void loadLibraries() {
        begin("libraries", "the start-up asset libraries");
        assets::SymbolRegistry::install();
        const auto& registry = assets::SymbolRegistry::getInstance();
        // The number of libraries known before the load, so that the milestone reports the ones
        // added by this step. The symbol count has no such base and is the registry's total.
        const std::size_t before = registry->loadedLibraries().size();
        struct Key {
            const char16_t* key;
            const char16_t* caption;  // a text id; null: the key itself
            bool wanted;
        };
        // The loading screen library (resource "loading") and the set's logo, which has a fixed
        // path and no row, come before the game libraries.
        const rt::Ref<rt::XMLList> loading = config->getResConfig(u"loading");
        if (loading->attribute(u"url").isEmpty()) throw rt::Error(u"the resource table has no entry loading");
        startUpLibraries.push_back({"loading", "loading", utf8(loading->attribute(u"url"))});
        res->addRes(u"loading", loading->attribute(u"url"), game::common::Constants::RES_TYPE_CLA,
                    loading->attribute(u"version"));
        // The list for messages gets the path with the language filled in, while the queue gets
        // the path with its placeholder. The loop below makes the same distinction.
        startUpLibraries.push_back({"logo", "logo", utf8(rt::String(kLogo).replaceAll(u"{language}", CommonNew::language()))});
        res->addRes(u"logo", kLogo, game::common::Constants::RES_TYPE_CLA, u"1");
        // The third column selects the rows. With is_QQ false and isApp true, as this boot sets
        // them, nine of the ten rows are queued, which makes eleven libraries together with
        // loading and logo.
        const Key keys[] = {{u"qqView", u"0020507", CommonNew::is_QQ()},     {u"appView", nullptr, AppConfig::isApp()},
                            {u"ui", u"0020501", true},                       {u"mainUI", u"0020502", true},
                            {u"mainUI1", u"0020506", true},                  {u"LanguageImage", u"0020153", true},
                            {u"LanguageFont", u"0020167", true},             {u"gameUIView", u"0020503", true},
                            {u"gameMain", u"0020505", true},                 {u"gameUI", u"0020504", true}};
        for (const Key& k : keys) {
            if (!k.wanted) continue;
            const rt::Ref<rt::XMLList> entry = config->getResConfig(k.key);
            // The captions come from the language table, so the language step must be done by now.
            // A row without a text id is queued under the fixed caption "app".
            const rt::String caption = k.caption ? config->getLanguage(k.caption) : rt::String(u"app");
            const rt::String url = entry->attribute(u"url").replaceAll(u"{language}", CommonNew::language());
            startUpLibraries.push_back({utf8(k.key), utf8(caption), utf8(url)});
            // An empty URL means the table has no usable row. The exception stops the step before
            // load is called, so the libraries already queued are not fetched without the missing
            // one.
            if (url.isEmpty()) throw rt::Error(u"the resource table has no entry " + rt::String(k.key));
            res->addRes(caption, entry->attribute(u"url"), game::common::Constants::RES_TYPE_CLA,
                        entry->attribute(u"version"));
        }
        res->load(guarded([before](Impl& self) {
            const auto& reg = assets::SymbolRegistry::getInstance();
            self.sum.libraries = reg->loadedLibraries().size() - before;
            self.sum.symbols = reg->symbolCount();
            if (!self.reached("libraries", std::to_string(self.sum.libraries) + " loaded, " +
                                               std::to_string(self.sum.symbols) + " symbols defined"))
                return;
            self.loadStaticVersion();
        }));
    }

    // ---- game server ----

    void loadStaticVersion() {
        begin("staticVersion", describeResource(kStaticVer));
        res->addRes(kStaticVer, CommonNew::service() + u"staticver", u"text",
                    rt::numberToString(std::floor(rt::Date::now())));
        // The limit belongs to the resource just queued, so it is set after addRes and before
        // load.
        res->setMaxBytes(kStaticVer, kMaxVersionBytes);
        res->load(guarded([](Impl& self) {
            const std::string version = utf8(self.res->getText(kStaticVer));
            // Accepts 1 to 128 bytes without control characters. A reply with a line break is
            // refused, since "\n" is 0x0A and below 0x20, which also catches a web page sent in
            // place of the version.
            bool plain = !version.empty() && version.size() <= kMaxVersionLength;
            // The cast matters where char is signed: bytes of 0x80 and above, as in UTF-8 text,
            // would be negative and count as control characters.
            for (char c : version) plain = plain && static_cast<unsigned char>(c) >= 0x20;
            if (!plain)
                throw rt::Error(text("the static-data version from " + self.sum.service + "staticver is not a version text: " +
                                     quoted(version)));
            self.sum.staticVersion = version;
            CommonNew::static_ver() = text(version);
            if (!self.reached("staticVersion", "version " + version)) return;
            self.loadStaticData();
        }));
    }

    void loadStaticData() {
        begin("staticData", describeResource(StaticData::ALL_STATIC_DATA));
        staticData = StaticData::getInstance();
        Common::staticData() = staticData;
        // Needs the version stored by the step before, and comes ahead of loadStaticData so that
        // the cache knows the version before the data is requested.
        LocalSharedStaticDate::getInstance()->syncVersion(CommonNew::static_ver());
        staticData->loadStaticData();
        res->load(guarded([](Impl& self) {
            // The count is for the report; without an archive it stays as it was, and a real
            // problem shows through the error event below.
            if (auto zip = self.res->getZIP(StaticData::ALL_STATIC_DATA, false)) self.sum.staticSources = zip->names()->length();
            // Both listeners are in place before initStaticData, because the result may be
            // announced while that call is still running.
            self.staticDone = self.staticData->addEventListener(
                StaticData::INIT_STATIC_DATA_COMPLETE, self.guarded([](Impl& me, rt::Event&) { me.staticDataReady(); }));
            self.staticError = self.staticData->addEventListener(
                StaticData::INIT_STATIC_DATA_ERROR, self.guarded([](Impl& me, rt::Event& e) {
                    me.fail("the static game data from " + me.sum.service + "static/data.gz does not read: " +
                            utf8(static_cast<rt::ErrorEvent&>(e).text));
                }));
            // Changes the wording of a time-out without restarting the timer, so building the
            // tables shares the time left since the last progress.
            self.waitingFor = "the static tables to be built";
            self.staticData->initStaticData();
        }));
    }

    void staticDataReady() {
        // Both are removed whichever of them fired, since the static data object stays in use
        // after the boot.
        staticData->removeEventListener(StaticData::INIT_STATIC_DATA_COMPLETE, staticDone);
        staticData->removeEventListener(StaticData::INIT_STATIC_DATA_ERROR, staticError);
        // The tables the app's start-up builds; every other one is built on its first read.
        const std::vector<rt::Ref<game::utils::HashMap>> maps = {
            staticData->harborsStaticData(),     staticData->peeragesStaticData(),    staticData->professionStaticData(),
            staticData->shipsStaticData(),       staticData->tasksStaticData(),       staticData->achievementStaticData(),
            staticData->dictStaticData(),        staticData->skillsStaticData(),      staticData->chestsStaticData(),
            staticData->storyTargetStaticData(), staticData->storyFortStaticData(),   staticData->movieStaticData()};
        // The extra one is gameTargets, which is not in the list of maps: 12 maps and gameTargets
        // make 13 tables.
        sum.staticTables = maps.size() + 1;
        sum.staticRows = staticData->gameTargets() ? staticData->gameTargets()->length() : 0;
        // A missing map adds nothing. The length is a signed number, and raising it to at least 0
        // keeps a negative one from becoming a huge unsigned count.
        for (const auto& m : maps) sum.staticRows += m ? static_cast<std::size_t>(std::max(0, m->length())) : 0;
        if (!reached("staticData", std::to_string(sum.staticSources) + " tables in the archive, " +
                                       std::to_string(sum.staticTables) + " built (" + std::to_string(sum.staticRows) +
                                       " rows)"))
            return;
        requestServerTime();
    }

    // ": " and the start of what arrived of the own request's reply; nothing when nothing was kept.
    std::string whatCame() const {
        const rt::String& body = ownService()->monitorNetVO()->respone;
        return body.isNull() || body.isEmpty() ? std::string() : ": " + quoted(body);
    }

    // The request layer tells a requester of each failed request once it is reported; the
    // boot ends the step on its own request's failure.
    void watchOwnFailures() {
        // The requester comes from the current request, so request must be set before this is
        // called; requestServerTime and requestOnMain both do so.
        ownService()->failureFun(guarded([](Impl& self, const rt::Ref<game::vo::monitor::MonitorNetVO>& m,
                                            const rt::String& errorType) {
            // The requester may carry other requests of the same channel, and their failures must
            // not end the step.
            if (!m || !self.isOwnRequest(m->action)) return;
            const auto& failure = self.ownService()->lastFailure();
            const std::string where = self.sum.service + utf8(m->action);
            // The cases go from specific to general: a complete reply that does not parse, then a
            // 2xx status whose reply could not be used, then everything else. A status of 200 with
            // a broken body lands in the second case, 502 in the last with ", HTTP 502" added, and
            // a failed connection there without a status.
            if (errorType == game::net::Service::JSON_ERROR)
                return self.fail("the game server answered " + where + " but the reply is not " +
                                 (failure.cause == u"not a JSON object" ? std::string("a JSON object")
                                                                        : "valid JSON (" + utf8(failure.cause) + ")") +
                                 ": " + quoted(utf8(m->respone)));
            if (failure.status >= 200 && failure.status <= 299)
                // The reply came but broke off or does not decode.
                return self.fail("the game server answered " + where + " (HTTP " + std::to_string(failure.status) +
                                 ") but the reply is not valid JSON (" + utf8(failure.cause) + ")" + self.whatCame());
            self.fail("the game server did not answer " + where + " (" + utf8(errorType) +
                      (failure.status > 0 ? ", HTTP " + std::to_string(failure.status) : "") +
                      (failure.cause.isNull() ? std::string() : ": " + utf8(failure.cause)) + ")");
        }));
    }

    void requestServerTime() {
        // Set first, because watchOwnFailures and the reply filter depend on it.
        request = &ServiceList::LOGIN_TIME;
        const rt::String action = ServiceList::LOGIN_TIME.actionText();
        begin("serverTime", "the server time (" + sum.service + utf8(action) + ")");
        // The clock object must exist before the reply arrives, since the listener below reads it
        // to work out the offset.
        Common::time() = game::common::TimeManager::getInstance();

        watchOwnFailures();

        // The reply reaches the common update before the clock takes it: a refusal or a reply
        // without a time ends the step here.
        mainChannel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN);
        timeReply = mainChannel->addEventListener(
            game::events::common::UpdateEvent::EVENT_ID, guarded([](Impl& self, rt::Event& e) {
                const auto data = static_cast<game::mvc::control::MvcEvent&>(e).data.as<rt::DynObject>();
                // This event carries the updates of other replies too, so anything whose action is
                // not the server time request is left alone.
                if (!data || !(data->get(u"action").isString() &&
                               data->get(u"action").asString() == ServiceList::LOGIN_TIME.action))
                    return;
                const std::string reply = utf8(rt::JSON::stringify(rt::Value(data)));
                // An error next to a result is not taken as a refusal; the reply then goes on to
                // the check of its time.
                if (data->hasOwn(u"error") && !data->hasOwn(u"result")) {
                    const rt::Value message = member(data->get(u"error"), u"message");
                    throw rt::Error(text("the game server refused login/time: " +
                                         (message.isString() ? utf8(message.asString()) : quoted(reply))));
                }
                // A missing or unreadable time becomes NaN and a null becomes 0, and the test
                // below refuses both.
                const double time = rt::toNumber(data->get(u"time"));
                if (!std::isfinite(time) || time <= 0)
                    throw rt::Error(text("the game server's reply to login/time has no time: " + quoted(reply)));
                self.sum.serverTime = time;
                // Positive when the server is ahead: a server time of 1000500 against a client
                // time of 1000000 gives +500 ms. It has to be taken here, before the correction
                // changes the client clock.
                self.sum.serverOffsetMs = time - Common::time()->time();
            }));
        // As the game initialisation does it: the server clock starts with its first check, and
        // its first correction goes on with the start-up.
        game::utils::ServerTimeManager::getInstance()->start(guarded([](Impl& self) { self.serverTimeCorrected(); }));
    }

    // Called after the first correction of the clock. If the listener in requestServerTime has
    // already failed the boot, guarded drops this call, so a refused reply cannot lead to a
    // sign-in.
    void serverTimeCorrected() {
        // The reply's common state has been applied by now (the role, when it has one).
        if (const auto& role = MainModelLocator::getInstance()->main->role()) sum.role = utf8(role->nickname);
        const auto& clock = game::utils::ServerTimeManager::getInstance();
        sum.serverZone = utf8(clock->timeZone());
        sum.serverGapMs = clock->getGap();
        char detail[96];
        // The zone is text from outside; snprintf cuts the line at 95 characters, so a long zone
        // shortens the message and does not overrun the buffer.
        std::snprintf(detail, sizeof detail, "offset %+.0f ms, zone %s, gap %.0f ms", sum.serverOffsetMs,
                      sum.serverZone.c_str(), sum.serverGapMs);
        if (!reached("serverTime", detail)) return;
        signin();
    }

    // ---- sign-in and login information ----

    // The server's error of a failed reply, "TYPE: message" (either part when the other is missing).
    static std::string serverError(const rt::Ref<rt::DynObject>& data) {
        // A type "ERROR_X" with the message "no" gives "ERROR_X: no", and a message alone gives
        // "no". With neither, the start of the whole reply is quoted, so the message is not left
        // without a reason.
        const rt::Value error = data ? data->get(u"error") : rt::Value();
        const rt::Value type = member(error, u"type"), message = member(error, u"message");
        std::string out = type.isString() ? utf8(type.asString()) : std::string();
        if (message.isString() && !message.asString().isEmpty()) out += (out.empty() ? "" : ": ") + utf8(message.asString());
        return out.empty() ? quoted(data ? utf8(rt::JSON::stringify(rt::Value(data))) : std::string()) : out;
    }

    // Starts the step `name` with the request of record: the event E on "main", its reply to
    // the member `then` (while the boot runs).
    template <class E>
    void requestOnMain(const std::string& name, const ServiceList::Record& record,
                       void (Impl::*then)(bool, const rt::Ref<rt::DynObject>&)) {
        // The order matters: the failure watch needs request, and begin must name the step before
        // the dispatch, in case the request fails during that call. The record's address is kept
        // after the call returns, so the record must outlive the boot.
        request = &record;
        watchOwnFailures();
        begin(name, "the game server's " + utf8(record.actionText()) + " (" + sum.service + utf8(record.actionText()) + ")");
        game::mvc::control::MvcEventDispatcher::dispatchEvent(
            game::common::Constants::MAIN,
            rt::make<E>(guarded([then](Impl& self, bool ok, const rt::Ref<rt::DynObject>& data) { (self.*then)(ok, data); })));
    }

    // As the UI manager will do it: the sign-in, then the uid and server version into Common,
    // "getUID" on "main", then the login information.
    void signin() { requestOnMain<game::events::login::LoginSigninEvent>("signin", ServiceList::LOGIN_SIGNIN, &Impl::signedIn); }

    void signedIn(bool ok, const rt::Ref<rt::DynObject>& data) {
        if (!ok) throw rt::Error(text("the game server refused login/signin: " + serverError(data)));
        // A successful reply may still come without data; that gives an undefined uid, which the
        // next test refuses.
        const rt::Value uid = data ? data->get(u"uid") : rt::Value();
        if (uid.isNullish() || rt::toString(uid).isEmpty())
            throw rt::Error(text("the sign-in reply has no uid: " + quoted(utf8(rt::JSON::stringify(rt::Value(data))))));
        Common::uid() = rt::toString(uid);
        // data cannot be null here, because a null one was refused above for its missing uid.
        const rt::Value sver = data->get(u"s_ver");
        Common::s_ver() = sver.isNullish() ? rt::String(u"") : rt::toString(sver);
        sum.uid = utf8(Common::uid());
        // Sent after the uid and the server version are stored, so that listeners on "main" can
        // read both.
        game::mvc::control::MvcEventDispatcher::dispatchEvent(game::common::Constants::MAIN,
                                                              rt::make<game::mvc::control::MvcEvent>(u"getUID"));
        if (!reached("signin", "uid " + sum.uid)) return;
        loginInfo();
    }

    void loginInfo() {
        requestOnMain<game::events::login::LoginGetLoginInfoEvent>("loginInfo", ServiceList::LOGIN_GET_LOGIN_INFO,
                                                                   &Impl::loginInfoStored);
    }

    void loginInfoStored(bool ok, const rt::Ref<rt::DynObject>& data) {
        if (!ok) {
            // This error is told apart because the sign-in itself worked: the account just has no
            // role, which is a different matter for the user than a refusal.
            const rt::Value type = member(data ? data->get(u"error") : rt::Value(), u"type");
            if (type.isString() && type.asString() == u"ERROR_USER_NOT_EXISTS")
                throw rt::Error(u"the account has no role yet (role creation)");
            throw rt::Error(text("the game server refused login/getlogininfo: " + serverError(data)));
        }
        // Having no role is not an error here. If there is one, its name replaces the one noted at
        // the server time step, and its level is noted for the first time.
        if (const auto& role = MainModelLocator::getInstance()->main->role()) {
            sum.role = utf8(role->nickname);
            sum.roleLevel = role->level;
        }
        if (!config->chatServerAddr.isEmpty())
            sum.chatServer = utf8(config->chatServerAddr) + ":" + std::to_string(config->chatServerPort);
        if (!reached("loginInfo", (sum.role.empty() ? std::string("no role") : "role \"" + sum.role + "\"") +
                                      (sum.chatServer.empty() ? std::string() : ", chat " + sum.chatServer)))
            return;
        // The normal end of a full boot. With --until loginInfo, reached has already finished it
        // and this line is not run.
        succeed();
    }
};

// ---- Boot ---------------------------------------------------------------------------------

Boot::Boot(Settings settings, Output output) : impl_(std::make_shared<Impl>()) {
    // The settings are moved into Impl, so the constructor starts nothing and reads nothing from
    // them; start does that.
    impl_->settings = std::move(settings);
    impl_->output = std::move(output);
    // The address of a member of this object, so a Boot must stay where it was constructed until
    // its destructor clears the pointer.
    impl_->onFinished = &onFinished;
}

Boot::~Boot() {
    // Cleared first, so that the owner is not called back while the object is going away. A boot
    // still running is stopped without a result: its timer and listeners are removed, and
    // callbacks still pending find the weak reference expired.
    impl_->onFinished = nullptr;
    if (!impl_->sum.finished) {
        if (impl_->watchdog) rt::clearTimeout(impl_->watchdog);
        impl_->watchdog = 0;
        impl_->detach();
    }
}

void Boot::start() { impl_->start(); }
bool Boot::finished() const { return impl_->sum.finished; }
const BootSummary& Boot::summary() const { return impl_->sum; }
// Gives 1 for a boot that is still running as well as for a failed one; 0 needs a finished and
// successful boot, which includes one stopped by --until.
int Boot::exitCode() const { return impl_->sum.finished && impl_->sum.ok ? 0 : 1; }

// Builds the report from the summary alone, and prints a line once its value is known, so a failed
// boot shows how far it came.
std::string Boot::describe(const BootSummary& s) {
    std::string out;
    auto line = [&](const std::string& label, const std::string& value) { out += "  " + pad(label, 14) + value + "\n"; };
    // The boot is complete when the last milestone it reached is the last of the list; otherwise
    // --until ended it, giving for example "stopped after libraries".
    if (s.ok)
        out += "start-up " + std::string(s.reached() == milestones().back().name ? "complete" : "stopped after " + s.reached()) +
               " in " + msText(s.elapsedMs) + "\n";
    else
        out += "start-up failed at " + s.failedStep + " after " + msText(s.elapsedMs) + ": " + s.error + "\n";
    if (!s.channel.empty()) line("channel", s.channel);
    if (!s.language.empty()) line("language", s.language);
    if (!s.service.empty()) line("game server", s.service);
    // The milestone is tested, not the text, because an empty content server means the local
    // folder only after the config step has settled it.
    if (s.at("config") >= 0) line("content", s.resServer.empty() ? "(the content folder)" : s.resServer);
    if (s.at("resources") >= 0) line("resources", std::to_string(s.resources) + " entries");
    if (s.at("language") >= 0) line("texts", std::to_string(s.texts));
    if (s.at("layouts") >= 0) line("documents", std::to_string(s.documents));
    if (s.at("libraries") >= 0)
        line("libraries", std::to_string(s.libraries) + " loaded, " + std::to_string(s.symbols) + " symbols defined");
    if (s.at("staticVersion") >= 0) line("static data", "version " + s.staticVersion);
    if (s.at("staticData") >= 0) {
        line("tables", std::to_string(s.staticSources) + " in the archive, " + std::to_string(s.staticTables) +
                           " built, " + std::to_string(s.staticRows) + " rows");
        line("static ready", msText(s.at("staticData")) + " after start");
    }
    if (s.at("serverTime") >= 0) {
        char offset[48];
        std::snprintf(offset, sizeof offset, "%+.0f ms from the client clock", s.serverOffsetMs);
        line("server time", offset);
        line("server zone", s.serverZone + ", gap " + msText(s.serverGapMs));
    }
    // The report says that a key is in use but not which one, so the key does not end up in a log.
    if (s.accountKeySet) line("account key", "set");
    if (!s.uid.empty()) line("uid", s.uid);
    // The role may be known from the server time step already, but the level is filled in at
    // loginInfo; before that a printed level would be a mere default.
    if (!s.role.empty()) line("role", s.role + (s.at("loginInfo") >= 0 ? ", level " + std::to_string(s.roleLevel) : ""));
    if (!s.chatServer.empty()) line("chat server", s.chatServer);
    line("elapsed", msText(s.elapsedMs));
    return out;
}

}  // namespace client
