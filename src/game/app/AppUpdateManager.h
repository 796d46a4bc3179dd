#pragma once
// The client version check after the launcher login. startUpdate fetches the version file of
// the client's language and channel (versionFileName) from AppConfig::cdn as text:
// "<newest version>|<flag>[|…]" after trimming the whole text. A flag other than "1", or a
// version equal to AppConfig::APP_INSIDE_VERSION_NUMBER as text, passes (UPDATE_COMPLETE on the
// manager); any other version with flag "1" (an older one too: plain equality) shows the update
// notice (AppAlertCopyInfoPanel) and the start-up stops there. The notice's OK opens the
// channel's update page and quits at the next deactivation; the in-app package download is not
// offered (a package would run unchecked). A test server skips the check.
//
// A failed or malformed fetch shows the launcher alert with "Retry" (the check again) and
// "Quit" (exit code 1), besides its debug line.
#include "rt/Connections.h"
#include "rt/EventDispatcher.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace game::app {

class AppLauncherAlert;

class AppUpdateManager : public rt::EventDispatcher, public rt::Singleton<AppUpdateManager> {
    RT_CLASS(AppUpdateManager, rt::EventDispatcher)
public:
    static constexpr const char16_t* UPDATE_COMPLETE = u"update_complete";

    explicit AppUpdateManager(Token);
    ~AppUpdateManager() override;

    void startUpdate(const rt::Ref<rt::Stage>& stage);

    // "app/ver1.txt", replaced by the language's file, replaced by the channel's.
    static rt::String versionFileName(const rt::String& language, const rt::String& fuid);
    // What a version text asks: Malformed (fewer than two fields), Pass or Update; newVer gets
    // field 0 of a well-formed text.
    enum class Verdict { Malformed, Pass, Update };
    static Verdict judge(const rt::String& text, const rt::String& installed, rt::String& newVer);
    // The notice's red link to the region's home page, its text escaped.
    static rt::String homeLink(const rt::String& homeURL);

    const rt::String& url() const { return _url; }
    const rt::Ref<AppLauncherAlert>& alert() const { return alert_; }

private:
    void completeHandler(rt::Event& e);
    void errorHandler(rt::Event& e);
    void showAlert(const rt::String& nowVer, const rt::String& newVer, const rt::String& fullName);
    void failed(const rt::String& message);

    rt::Ref<rt::Stage> _stage;
    rt::String _url = u"";
    rt::Ref<rt::URLLoader> loader_;
    rt::Ref<AppLauncherAlert> alert_;
    rt::Connections loaderListeners_;
};

}  // namespace game::app
