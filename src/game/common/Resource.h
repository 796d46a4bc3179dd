#pragma once
// The resource loader queue: loads named resources one after the other and keeps each result
// in a cache by name until its user takes it out (the getters with isDelete). Two queue objects
// exist (getInstance, getInstance2), each with its own list and loaders; they share the cache.
//
//   res->addRes(u"language", u"assets/language/{language}/xml/Language.xml", u"xml", u"3");
//   res->load([&] { auto doc = res->getXML(u"language"); ... });
//
// Each item's URL gets the language code for "{language}" (pathLanguage()), the resource server's address when
// it is relative, and (outside the app build) a version suffix: "version=" + Version::VER +
// "_" + version for a positive number, "version=" + version for any other non-empty text,
// after "?", or after "&" when the URL already has a query. Items the file check has stored
// on the device are read through the local file bridge (AppFileManager) (a stored file that
// does not read or build is forgotten at its first failure, AppConfig::forgetLocalFile, and its
// later tries fetch it from the content server, AppConfig::cdn); http and https URLs
// are fetched from the network; any other URL ("app:/…" or a path relative to the client) is
// read from the application folder.
//
// Events on the queue object (LoadResEvent): PROGRESS when an item starts and while it
// downloads (at most every 40 ms), FINISH when it is in the cache, COMPLETE when no item is
// left, ERROR when the queue is given up. PROGRESS and FINISH carry the item's caption (the
// fifth argument of addRes; its name when none was given) beside its name; items are held
// and skipped by name only, so two items of the same caption are both loaded.
//
// Failures. A failed fetch, a failed local read, a payload that does not build (a malformed
// XML or JSON text, a ZIP of fewer than 1000 bytes or not readable, an image of no known
// format) and a stall (no progress for MAX_TIMES + 2 ticks of the one-second check) are load
// errors of the item: its URL is fetched again 2000 ms later, and the third failure in a row
// gives the queue up. A security error and an unknown type give the queue up at once. While
// CommonNew::stepTimeoutMs() is set (the run's --timeout), it replaces the tick check: an item
// without progress for that long gives the queue up at once, lastError "no progress for N s",
// so a silent peer holds the queue no longer than the run allows. Giving
// up empties the waiting list, stops the check and sends one ERROR (the item's name; with the
// suffix "_SecurityErrorHandler!" for a security error); the completion functions are dropped
// and never called: a caller that must go on listens for ERROR (the UI manager asks for its
// waiting scene or window again, UIManager.h). A success clears the failure count of its URL.
//
// Documents (xml, json, text) fetched over the network are fetched ahead: when an item starts,
// up to kFetchAhead of the documents waiting after it are requested at once, each on a loader of
// its own. Everything else stays in queue order: an item's events, its decoding, its failures
// and retries happen when its turn comes (a document that arrived early is taken on the turn
// after its PROGRESS; one that failed early is fetched again then, as the item's first fetch).
// A fetch ahead still in flight when its item's turn comes is taken over, and its answer counts
// as if it had come before the turn: its document is taken, and its failure is an early one,
// followed by the item's first own fetch (with the stall watch started again).
//
// load() while an item is in flight neither cancels it nor drops earlier completion
// functions: every completion function given since the queue was last idle is called once,
// after the current event handling, when the queue has no item left.
//
// Fetched bodies are bounded: a ZIP archive (the static game data) up to kMaxArchiveBytes,
// any other item up to the runtime's default (64 MiB), or what setMaxBytes gave the item. A
// larger reply is a failed fetch of the item.
//
// Libraries ("class", "swf") are data: their bytes go to the library definer, which defines
// their symbols (the asset registry installs itself with setLibraryDefiner) and, for "swf",
// gives the display object to keep. Until one is installed, the default definer records each
// load (loadedLibraries) and gives an empty MovieClip for "swf". Images (PNG, JPEG) are kept
// as their own bitmap data, decoded by the picture decoder (rt/ImageDecoder.h) with their
// pixels and transparency; a picture that does not decode is a load error of its item.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "game/common/interfaces/IResource.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace game::common {

class Resource : public interfaces::IResource, public rt::Singleton<Resource> {
    RT_CLASS(Resource, interfaces::IResource)
public:
    // A loaded library handed to the library definer.
    struct LibraryLoad {
        rt::String name;
        rt::String url;   // the URL fetched
        rt::String type;  // "class" or "swf"
        rt::Ref<rt::ByteArray> bytes;
    };
    // Defines the library's symbols; for "swf" returns the display object to keep (null keeps
    // nothing). An exception is a load error of the item.
    using LibraryDefiner = std::function<rt::Ref<rt::DisplayObject>(const LibraryLoad&)>;

    // The second queue (getInstance() is the first), made and reset like it.
    static const rt::Ref<Resource>& getInstance2();
    explicit Resource(Token);
    ~Resource() override;

    bool addRes(const rt::String& name, const rt::String& url, const rt::String& type,
                const rt::String& varsion = u"", const rt::String& caption = u"") override;
    bool load(std::function<void()> completeFun = nullptr, bool background = false) override;
    // The largest body fetched for the queued item of that name (no effect when none waits).
    void setMaxBytes(const rt::String& name, std::uint64_t bytes);
    // The cause of the latest load error (a fetch's error text, a document's decoding error
    // with its position); null before the first.
    const rt::String& lastError() const { return _lastError; }
    static constexpr std::uint64_t kMaxArchiveBytes = std::uint64_t(256) << 20;
    bool hasRes(const rt::String& name) override;
    rt::Ref<rt::DisplayObject> getSWF(const rt::String& name, bool isDelete = true) override;
    rt::Ref<rt::XML> getXML(const rt::String& name, bool isDelete = true) override;
    rt::Value getJson(const rt::String& name, bool isDelete = true) override;
    // The kept value as text: "undefined" without a value, "null" for a null value.
    rt::String getText(const rt::String& name, bool isDelete = true) override;
    rt::Ref<game::utils::zip::ZipReader> getZIP(const rt::String& name, bool isDelete = true) override;
    // A new Bitmap (pixel snapping "auto", no smoothing) over the kept bitmap data on every call.
    rt::Ref<rt::Bitmap> getImage(const rt::String& name, bool isDelete = false) override;
    void clearRes(const rt::String& name) override;

    // The code "{language}" stands for in paths: the current language when it is a known code
    // (zh_cn, zh_tw, kr, jp, en), else the device's default language, logged (the current one
    // can come from a server's list, and only known codes may build a path).
    static rt::String pathLanguage();

    // Installs the library definer for the rest of the run (null: the default again).
    static void setLibraryDefiner(LibraryDefiner definer);
    // The libraries the default definer has seen, in load order.
    static const std::vector<LibraryLoad>& loadedLibraries();

    // Check ticks without progress after which an item fails (5; 30 once an item has started
    // in the app build).
    std::uint32_t MAX_TIMES = 5;

private:
    struct Item {
        rt::String name;
        rt::String url;
        rt::String type;
        rt::String version;
        rt::String newUrl;
        std::uint64_t maxBytes = 0;  // 0: by type
        rt::String caption;          // the loading bar's text for it (empty: the name)
        rt::String localUrl;         // the stored file the running try reads ("": none)
    };
    struct Cache;

    // A document fetched ahead of its turn (by its URL).
    struct Ahead {
        rt::Ref<rt::URLLoader> loader;
        bool ended = false;  // complete or failed
        bool ok = false;
    };
    static constexpr std::size_t kFetchAhead = 8;

    void startNext();
    void resolveUrl(Item& item);
    void fetchAhead();
    bool takeAhead(const rt::String& url);
    bool refetchTakenOver(rt::URLLoader* loader);
    bool itemFetchFailed(rt::Event& e);
    void noteAhead(rt::URLLoader* loader, bool ok);
    void listen(rt::URLLoader& loader);
    void unlisten(rt::URLLoader& loader);
    void dropAhead();
    void fetch(const rt::String& type, const rt::String& url);
    void fetchNetwork(const rt::String& type, const rt::String& url);
    void readAppFile(const rt::String& url);
    void onLocalReply(std::uint64_t gen, const rt::Ref<game::vo::AppReadFileVO>& reply);
    void completeItem(rt::Value payload);
    rt::Value buildValue(const rt::Value& payload);
    void finishQueue();
    void loadError(const rt::String& why);
    void giveUp(rt::String errorName);
    void abortFetch();
    void sendProgress(double done, std::int32_t speed);

    void onLoaderComplete(rt::Event& e);
    void onLoaderProgress(rt::ProgressEvent& e);
    void onLoaderIOError(rt::IOErrorEvent& e);
    void onLoaderSecurityError(rt::SecurityErrorEvent& e);

    void startCheck();
    void stopCheck();
    void onCheckTick(rt::TimerEvent& e);
    void armStall(double ms);
    void onStall();

    rt::Value take(const rt::String& name, bool isDelete);

    // The completion functions of the current run.
    std::vector<std::function<void()>> _callFun;
    std::deque<Item> _loadList;
    double _nowTime = 0;
    std::uint32_t _sum = 0;
    bool _background = false;
    std::shared_ptr<Item> _nowLoad;
    rt::String _lastError;
    rt::Ref<rt::URLLoader> _urlLoader;  // xml, json, text, zip
    rt::Ref<rt::URLLoader> _loader;     // class, swf, image (always binary)
    double _nowSize = 0;
    std::unordered_map<rt::String, std::uint32_t> _errorDict;
    rt::Ref<rt::Timer> _checkTimer;
    std::uint32_t _checkTimes = 0;
    unsigned _stallId = 0;       // the step time-out's one-shot check
    double _lastProgressAt = 0;  // rt::getTimer() of the item's start or its last progress

    rt::URLLoader* _fetching = nullptr;  // the loader of the running network fetch
    std::unordered_map<rt::String, Ahead> _ahead;  // documents fetched ahead, by URL
    rt::Ref<rt::URLLoader> _aheadLoader;           // the one of them the current item took over
    std::uint64_t _gen = 0;              // bumped by every fetch and abort: stale replies compare it
    unsigned _retryId = 0;
    std::shared_ptr<Cache> _resList;     // shared by both queue objects
    rt::Connections _loaderListeners;    // on _urlLoader, _loader and the loaders fetching ahead
};

}  // namespace game::common
