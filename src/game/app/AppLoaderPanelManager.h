#pragma once
// The resource downloader: fetches a list of download entries (url, size, type; it adds
// allUrl) one after the other with one binary loader, from AppConfig::cdn + url or, for a url
// beginning with "http://" or "https://", from the url itself, stores each through
// AppFileManager under its url, and posts "updateCdnOver" on "AppMain" once every file of the
// list is stored. The download panel (AppDownProgressBar) shows the progress against the
// listed sizes and goes once the list is done.
//
// A failed try (an I/O error, or a body whose byte count differs from the entry's `size` when
// that is a whole number) is retried RETRY_MS later, RETRIES times; the failure count of a url
// starts again on its success and with every new list. A file given up, a file that cannot be
// stored, or a url the storage folder cannot take stops the list: the panel goes and the
// launcher alert offers "Retry" (the resource file check again) and "Quit". Nothing is half
// written, and no download is held in memory: each try writes the body to a temporary file as
// it arrives (rt::File::createTempFile, URLLoader::bodyFile), which the file bridge then moves
// into storage under the entry's url; the temporary file goes with a failed list, cancel() and
// the destructor.
//
// The package download (startUpdateAPK) is not offered on this platform: a downloaded package
// would be installed unchecked. It downloads nothing.
//
// cancel() (the launcher leaving the file check) and the destructor stop the loader, the
// retry timer and a pending write answer.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/EventDispatcher.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"
#include "rt/Value.h"

namespace game::app {

class AppDownProgressBar;
class AppLauncherAlert;

class AppLoaderPanelManager : public rt::EventDispatcher, public rt::Singleton<AppLoaderPanelManager> {
    RT_CLASS(AppLoaderPanelManager, rt::EventDispatcher)
public:
    static constexpr const char16_t* UPDATE_CDN_OVER = u"updateCdnOver";
    static constexpr double RETRY_MS = 5000;
    static constexpr int RETRIES = 2;  // tries after the first: three in all
    // The panel's design size.
    static constexpr double PANEL_WIDTH = 680;
    static constexpr double PANEL_HEIGHT = 278;

    explicit AppLoaderPanelManager(Token);
    ~AppLoaderPanelManager() override;

    // Shows a new panel on stage and downloads the entries of `list`, which is emptied from the
    // front as they are taken.
    void loaderFileWithArray(const rt::Ref<rt::Array>& list, const rt::Ref<rt::Stage>& stage);
    // Not offered on this platform: writes what it would fetch to the trace output, posts a
    // debug line and downloads nothing.
    void startUpdateAPK(const rt::Ref<rt::Stage>& stage);
    // The system notification that the new version has been downloaded.
    void sendMassage();
    // Stops the list: the loader, the retry timer, a pending write answer, the panel and the
    // alert.
    void cancel();

    // The key of a url's failure count: its storage name ("" for an empty url).
    static rt::String replacStr(const rt::String& str);
    // A `size` as a whole number of bytes: a value that is not a number counts as 0.
    static double sizeOf(const rt::Value& size);

    // The state of the current list.
    const rt::Ref<rt::Array>& loadList() const { return loadList_; }
    const rt::Ref<rt::DynObject>& nowLoadObj() const { return nowLoadObj_; }
    double totleLoadSize() const { return totleLoadSize_; }
    double loadedSize() const { return loadedSize_; }
    int failures(const rt::String& url) const;
    const rt::Ref<AppDownProgressBar>& appdownBar() const { return _appdownBar; }
    const rt::Ref<AppLauncherAlert>& alert() const { return alert_; }
    bool retryPending() const { return retryTimer_ != 0; }

private:
    void initBar(const rt::Ref<rt::Stage>& stage);
    void doDown(const rt::Ref<rt::Array>& list);
    void doLoadList(const rt::Ref<game::vo::AppReadFileVO>& readFile = nullptr);
    void onloadComplete(rt::Event& e);
    void progressHandler(rt::Event& e);
    void onloadError(rt::Event& e);
    void failedTry(const rt::String& why);
    void ErrorLoadlist();
    void wrightFile(const rt::Ref<rt::File>& file);
    bool loadNow(const rt::String& allUrl);
    void stopLoading();
    void dropPart();
    void removeBar();
    void failed(const rt::String& message);

    rt::Ref<rt::Stage> _stage;
    rt::Ref<AppDownProgressBar> _appdownBar;
    rt::Ref<rt::Array> loadList_;
    rt::Ref<rt::URLLoader> _urlLoader;
    rt::Ref<rt::DynObject> nowLoadObj_;
    double totleLoadSize_ = 0;
    double loadedSize_ = 0;
    std::unordered_map<std::string, int> _errorDict;
    unsigned retryTimer_ = 0;
    std::uint64_t writeGen_ = 0;  // the write whose answer may go on with the list
    rt::Ref<AppLauncherAlert> alert_;
    rt::Ref<rt::File> part_;  // the current entry's temporary file
    rt::Connections loaderListeners_;  // the last member: it goes first
};

}  // namespace game::app
