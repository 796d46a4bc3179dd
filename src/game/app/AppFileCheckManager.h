#pragma once
// The resource file check of the channels that keep part of their resources in local storage
// (ChannelProfile::fileCheck). startCheck reads the application's own "Version.xml", keeps the
// entries of the kept kinds (creatNewVersion) and publishes them as AppConfig::localVersion,
// reads the copy of the list kept in storage from the last finished update, and hands every
// kept entry whose revision the local copy does not hold exactly (isUpToDate) to the
// downloader. Once the downloader posts "updateCdnOver" the new list replaces the local copy;
// CHECK_COMPLETE follows (also when that write fails: the next start fetches again). Nothing
// to fetch completes at once without rewriting the list; other channels complete at once.
//
// An application list that cannot be read or parsed, or that names a file by an absolute
// path, a path with "..", a backslash or NUL, shows the launcher alert with "Retry" (the check
// again) and "Quit" instead of completing.
#include <cstdint>
#include <vector>

#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/EventDispatcher.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace game::app {

class AppLauncherAlert;

class AppFileCheckManager : public rt::EventDispatcher, public rt::Singleton<AppFileCheckManager> {
    RT_CLASS(AppFileCheckManager, rt::EventDispatcher)
public:
    static constexpr const char16_t* CHECK_COMPLETE = u"check_complete";
    static constexpr const char16_t* VERSION_FILE = u"Version.xml";

    explicit AppFileCheckManager(Token);
    ~AppFileCheckManager() override;

    static bool needLoadRes();
    void startCheck(const rt::Ref<rt::Stage>& stage);

    // The kept kinds of the current language, in order.
    static std::vector<rt::String> keptKinds();
    // A new <update> list of the elements of xml whose url holds one of the kept kinds.
    static rt::Ref<rt::XML> creatNewVersion(const rt::Ref<rt::XML>& xml);
    // Whether an entry's url may name a file: not absolute ("/…", "X:"), no "..", no
    // backslash, no NUL. "http://" and "https://" addresses are taken as they are.
    static bool isSafeUrl(const rt::String& url);
    // The download entries of newVersion against localVersion (null: no local list).
    static rt::Ref<rt::Array> changedEntries(const rt::Ref<rt::XML>& newVersion, const rt::Ref<rt::XML>& localVersion);
    // The download entry of an item: url, size and type (the second "."-piece of the url;
    // absent without a ".").
    static rt::Ref<rt::DynObject> downloadEntry(const rt::Ref<rt::XML>& item);

    const rt::Ref<rt::XML>& newVersion() const { return _newVersion; }
    const rt::Ref<rt::XML>& localVersion() const { return _localVersion; }
    const rt::Ref<AppLauncherAlert>& alert() const { return alert_; }
    // The entries of the last check, as handed to the downloader.
    const rt::Ref<rt::Array>& updateArr() const { return _updateArr; }

private:
    void getNewVersion(const rt::String& url);
    void onNewVersionComplete(bool read, const rt::String& text);
    void getLocalVersion(const rt::String& url);
    void readComplete(const rt::Ref<game::vo::AppReadFileVO>& readFile);
    void checkVersion();
    void wrightNewCdnList(rt::Event& e);
    void updateOK(const rt::Ref<game::vo::AppReadFileVO>& readFile);
    void failed(const rt::String& message);

    rt::Ref<rt::Stage> _stage;
    rt::Ref<rt::XML> _newVersion;
    rt::Ref<rt::XML> _localVersion;
    rt::Ref<rt::Array> _updateArr;
    rt::Ref<AppLauncherAlert> alert_;
    std::uint64_t gen_ = 0;  // the application list read that may still answer
    rt::Connections listeners_;  // the last member: it goes first
};

}  // namespace game::app
