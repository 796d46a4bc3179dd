/*
 * Loads a queue of resources one after the other, builds each reply into a typed value and keeps
 * it by name in a cache that the living queues share. addRes fills the waiting list, load starts
 * it, and startNext, fetch and completeItem pass control on until finishQueue. A failure goes to
 * loadError, which tries again, or to giveUp, which ends the whole queue. The current item is
 * _nowLoad, null while the queue is idle. _gen numbers the attempts: file replies and queued
 * completions carry the number they started with and are dropped when it has moved on.
 */
#include "game/common/Resource.h"

#include <cmath>
#include <exception>

#include "com/norrik/utils/MyString.h"
#include "game/common/AppConfig.h"
#include "game/common/AppFileManager.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Version.h"
#include "game/events/core/LoadResEvent.h"
#include "game/utils/Log.h"
#include "game/utils/MyJson.h"
#include "game/utils/zip/ZipReader.h"
#include "game/vo/AppReadFileVO.h"
#include "rt/Array.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/ByteArray.h"
#include "rt/Error.h"
#include "rt/File.h"
#include "rt/IOErrorEvent.h"
#include "rt/ImageDecoder.h"
#include "rt/MovieClip.h"
#include "rt/ProgressEvent.h"
#include "rt/SecurityErrorEvent.h"
#include "rt/Singletons.h"
#include "rt/Timer.h"
#include "rt/TimerEvent.h"
#include "rt/Timing.h"
#include "rt/URLLoader.h"
#include "rt/URLRequest.h"
#include "rt/XML.h"

namespace game::common {

using game::events::core::LoadResEvent;
using game::utils::Log;
using game::vo::AppReadFileVO;

struct Resource::Cache {
    std::unordered_map<rt::String, rt::Value> values;
};

RT_DEFINE_CLASS(Resource, "game.common.Resource") {}

namespace {

constexpr std::uint32_t kMinZipBytes = 1000;
constexpr double kRetryDelayMs = 2000;
constexpr double kCheckDelayMs = 1000;

// Class-wide state that starts fresh after every registry reset.
struct Libraries {
    Resource::LibraryDefiner definer;
    std::vector<Resource::LibraryLoad> loaded;
};
Libraries& libraries() {
    return *rt::Singletons::instance<Libraries>([] { return rt::Ref<Libraries>(std::make_shared<Libraries>()); });
}

// The second queue's registry slot (the first is Resource's own).
struct Queue2 {
    rt::Ref<Resource> res;
};

// With a definer set, it alone decides what the library yields. Without one the load is recorded
// for loadedLibraries, and a "swf" gets an empty movie clip so that the cache has an object to
// hand out under its name.
rt::Ref<rt::DisplayObject> defineLibrary(const Resource::LibraryLoad& lib) {
    Libraries& l = libraries();
    if (l.definer) return l.definer(lib);
    l.loaded.push_back(lib);
    if (lib.type == rt::String(Constants::RES_TYPE_SWF)) return rt::make<rt::MovieClip>();
    return nullptr;
}

bool isHttp(const rt::String& url) { return url.startsWith(u"http://") || url.startsWith(u"https://"); }

bool is(const rt::String& type, const char16_t* constant) { return type == rt::String(constant); }

bool isKnownType(const rt::String& t) {
    for (const char16_t* k : {Constants::RES_TYPE_SWF, Constants::RES_TYPE_XML, Constants::RES_TYPE_CLA,
                              Constants::RES_TYPE_IMG, Constants::RES_TYPE_ZIP, Constants::RES_TYPE_JSON,
                              Constants::RES_TYPE_TEXT})
        if (is(t, k)) return true;
    return false;
}

}  // namespace

// A queue of its own, with separate loaders, waiting list and callbacks. Its values go into the
// same cache as the first queue's, so what one loads the other finds.
const rt::Ref<Resource>& Resource::getInstance2() {
    return rt::Singletons::instance<Queue2>([] { return rt::make<Queue2>(Queue2{makeInstance()}); })->res;
}

Resource::Resource(Token) {
    // The weak pointer lets instances alive at the same time share one cache without keeping it
    // alive: it goes with the last of them, and the next instance starts with an empty one.
    static std::weak_ptr<Cache> shared;
    _resList = shared.lock();
    if (!_resList) {
        _resList = std::make_shared<Cache>();
        shared = _resList;
    }
    _urlLoader = rt::make<rt::URLLoader>();
    _loader = rt::make<rt::URLLoader>();
    _loader->dataFormat = u"binary";
    for (rt::URLLoader* l : {_urlLoader.get(), _loader.get()}) listen(*l);
}

Resource::~Resource() {
    // The pending timeouts call back into this object, so they are cancelled before its members
    // go.
    if (_retryId) rt::clearTimeout(_retryId);
    if (_stallId) rt::clearTimeout(_stallId);
    for (rt::URLLoader* l : {_urlLoader.get(), _loader.get()}) unlisten(*l);
    dropAhead();
    if (_aheadLoader) unlisten(*_aheadLoader);
    _loaderListeners.clear();
    if (_checkTimer) {
        _checkTimer->off(rt::TimerEvent::TIMER, this, &Resource::onCheckTick);
        _checkTimer->stop();
    }
}

void Resource::setLibraryDefiner(LibraryDefiner definer) { libraries().definer = std::move(definer); }

const std::vector<Resource::LibraryLoad>& Resource::loadedLibraries() { return libraries().loaded; }

// ---- the cache ---------------------------------------------------------------------------

bool Resource::hasRes(const rt::String& name) {
    auto it = _resList->values.find(name);
    // A name stored with a value that converts to false, such as a JSON null, counts as absent, so
    // addRes queues it again.
    return it != _resList->values.end() && rt::toBoolean(it->second);
}

rt::Value Resource::take(const rt::String& name, bool isDelete) {
    auto it = _resList->values.find(name);
    if (it == _resList->values.end()) return rt::Value();
    if (!isDelete) return it->second;
    // Moved out before the erase, which destroys the map's own value. With isDelete the caller may
    // get the last reference, and a later call finds nothing.
    rt::Value v = std::move(it->second);
    _resList->values.erase(it);
    return v;
}

rt::Ref<rt::DisplayObject> Resource::getSWF(const rt::String& name, bool isDelete) {
    return take(name, isDelete).as<rt::DisplayObject>();
}

rt::Ref<rt::XML> Resource::getXML(const rt::String& name, bool isDelete) {
    return take(name, isDelete).as<rt::XML>();
}

rt::Value Resource::getJson(const rt::String& name, bool isDelete) {
    rt::Value v = take(name, isDelete);
    return v.isUndefined() ? rt::Value(rt::null) : v;
}

rt::String Resource::getText(const rt::String& name, bool isDelete) { return rt::toString(take(name, isDelete)); }

rt::Ref<game::utils::zip::ZipReader> Resource::getZIP(const rt::String& name, bool isDelete) {
    return take(name, isDelete).as<game::utils::zip::ZipReader>();
}

rt::Ref<rt::Bitmap> Resource::getImage(const rt::String& name, bool isDelete) {
    return rt::make<rt::Bitmap>(take(name, isDelete).as<rt::BitmapData>(), u"auto", false);
}

void Resource::clearRes(const rt::String& name) { _resList->values.erase(name); }

// ---- queueing ----------------------------------------------------------------------------

bool Resource::addRes(const rt::String& name, const rt::String& url, const rt::String& type,
                      const rt::String& varsion, const rt::String& caption) {
    // True tells the caller that there is nothing to wait for; false means that the URL is in the
    // waiting list, newly or from before.
    if (hasRes(name)) return true;
    if (AppConfig::isApp()) {
        auto masks = rt::make<rt::Array>();
        masks->push(rt::Value(u"GameMain.swf"));
        masks->push(rt::Value(u"game/module/"));
        if (com::norrik::utils::MyString::hasMaskStringInList(url, masks)) return true;
    }
    // A background queue gives way to the first resource added after it: its waiting items and
    // early fetches are dropped, while an item in flight goes on. The flag is cleared here, so the
    // adds that follow pile up as usual.
    if (_background) {
        _background = false;
        _loadList.clear();
        dropAhead();
    } else {
        for (const Item& it : _loadList) {
            if (it.url == url) {
                if (CommonNew::debug() && it.name != name)
                    Log::print(this, u"addRes", u"same url queued under another name:", name, it.name, url);
                return false;
            }
        }
    }
    _loadList.push_back(Item{name, url, type, varsion, rt::String(), 0, caption, rt::String()});
    return false;
}

// Reaches only the items still waiting, so it has to come after addRes and before the item's turn.
// A limit of 0 leaves the default in force.
void Resource::setMaxBytes(const rt::String& name, std::uint64_t bytes) {
    for (Item& it : _loadList)
        if (it.name == name) it.maxBytes = bytes;
}

// True while something loads. False means that the queue was empty; the COMPLETE event and
// completeFun still come, through finishQueue.
bool Resource::load(std::function<void()> completeFun, bool background) {
    _background = background;
    if (_nowLoad) {
        // An item is in flight: it goes on, and this call joins the running queue.
        if (completeFun) _callFun.push_back(std::move(completeFun));
        // The 1 stands for the item in flight, which has left the list: with 3 waiting the total
        // becomes 4.
        _sum = static_cast<std::uint32_t>(_loadList.size()) + 1;
        return true;
    }
    _callFun.clear();
    if (completeFun) _callFun.push_back(std::move(completeFun));
    if (_loadList.empty()) {
        finishQueue();
        return false;
    }
    _sum = static_cast<std::uint32_t>(_loadList.size());
    startNext();
    return true;
}

rt::String Resource::pathLanguage() {
    const rt::String& language = CommonNew::language();
    for (const char16_t* known : {CommonNew::ZH_CN, CommonNew::ZH_TW, CommonNew::KR, CommonNew::JP, CommonNew::EN})
        if (language == known) return language;
    const rt::String fallback = AppConfig::deviceLanguage();
    Log::print(u"Resource", u"the language", Log::excerpt(language), u"is no known code: paths use", fallback);
    return fallback;
}

void Resource::resolveUrl(Item& item) {
    // A URL is resolved once, by fetchAhead or startNext, whichever comes first. Both then see the
    // same string, which is the key in _ahead and _errorDict.
    if (!item.newUrl.isNull()) return;
    if (item.url.contains(u"{language}")) item.url = item.url.replaceAll(u"{language}", pathLanguage());
    rt::String url = CommonNew::getHttpUrl(item.url);
    if (!AppConfig::isApp() && !item.version.isEmpty()) {
        const rt::String sep = url.contains(u"?") ? u"&" : u"?";
        // A numeric version above 0 is joined to Version::VER: "12" gives version=VER_12, with
        // VER's value in place. A version like "0", "abc" or "12a" fails one of the two tests and
        // is put in as it stands.
        const double head = rt::parseInt(item.version);
        if (!(head == 0) && rt::toNumber(item.version) > 0)
            url = url + sep + u"version=" + Version::VER + u"_" + item.version;
        else
            url = url + sep + u"version=" + item.version;
    }
    item.newUrl = url;
}

void Resource::startNext() {
    if (_loadList.empty()) {
        finishQueue();
        return;
    }
    _nowTime = rt::getTimer();
    _nowSize = 0;
    _nowLoad = std::make_shared<Item>(std::move(_loadList.front()));
    _loadList.pop_front();
    Item& item = *_nowLoad;
    // Resolved before fetchAhead, which compares the waiting URLs with this item's to avoid a
    // second request for it.
    resolveUrl(item);
    fetchAhead();
    fetch(item.type, item.newUrl);
}

// ---- fetching ahead ----------------------------------------------------------------------

void Resource::listen(rt::URLLoader& l) {
    _loaderListeners.on(l, rt::Event::COMPLETE, this, &Resource::onLoaderComplete);
    _loaderListeners.on(l, rt::ProgressEvent::PROGRESS, this, &Resource::onLoaderProgress);
    _loaderListeners.on(l, rt::IOErrorEvent::IO_ERROR, this, &Resource::onLoaderIOError);
    _loaderListeners.on(l, rt::SecurityErrorEvent::SECURITY_ERROR, this, &Resource::onLoaderSecurityError);
}

void Resource::unlisten(rt::URLLoader& l) {
    _loaderListeners.off(l, rt::Event::COMPLETE, this, &Resource::onLoaderComplete);
    _loaderListeners.off(l, rt::ProgressEvent::PROGRESS, this, &Resource::onLoaderProgress);
    _loaderListeners.off(l, rt::IOErrorEvent::IO_ERROR, this, &Resource::onLoaderIOError);
    _loaderListeners.off(l, rt::SecurityErrorEvent::SECURITY_ERROR, this, &Resource::onLoaderSecurityError);
    // Closed after the listeners are off, so nothing that the close may set off reaches the
    // handlers.
    if (l.loading()) l.close();
}

void Resource::dropAhead() {
    for (auto& [url, ahead] : _ahead) unlisten(*ahead.loader);
    _ahead.clear();
}

// The documents waiting next that come from the network, requested now (each URL once).
void Resource::fetchAhead() {
    std::size_t seen = 0;
    for (Item& next : _loadList) {
        // Counts each waiting item, document or not, so the window is the first kFetchAhead places
        // of the list, and an image among them uses up a place.
        if (seen++ >= kFetchAhead) break;
        const rt::String& type = next.type;
        if (!is(type, Constants::RES_TYPE_XML) && !is(type, Constants::RES_TYPE_JSON) && !is(type, Constants::RES_TYPE_TEXT))
            continue;
        resolveUrl(next);
        const rt::String& url = next.newUrl;
        if (!isHttp(url) || url == _nowLoad->newUrl || _ahead.contains(url)) continue;
        Ahead ahead{rt::make<rt::URLLoader>()};
        ahead.loader->dataFormat = u"text";
        ahead.loader->maxBodyBytes = next.maxBytes ? next.maxBytes : rt::HttpRequest::kDefaultMaxBodyBytes;
        listen(*ahead.loader);
        ahead.loader->load(rt::make<rt::URLRequest>(url));
        _ahead.emplace(url, std::move(ahead));
    }
}

// The current item's document when it was fetched ahead: taken over while it loads, or taken on
// the next turn when it has arrived. False when it was not, or failed (it is fetched anew).
bool Resource::takeAhead(const rt::String& url) {
    auto it = _ahead.find(url);
    if (it == _ahead.end()) return false;
    Ahead ahead = std::move(it->second);
    // Out of the map from here on: a retry of the same URL finds no entry and goes to the item's
    // own loader.
    _ahead.erase(it);
    if (ahead.ended && !ahead.ok) {
        unlisten(*ahead.loader);
        return false;
    }
    if (_aheadLoader) unlisten(*_aheadLoader);
    _aheadLoader = ahead.loader;
    if (!ahead.ended) {
        _fetching = _aheadLoader.get();
        return true;
    }
    // The document is already here, but completing it at once would nest startNext inside this
    // fetch, one level deeper for each document that has arrived. The number and the payload are
    // copied for the later turn.
    const std::uint64_t gen = _gen;
    rt::Value payload = ahead.loader->data;
    rt::callLater([this, gen, payload] {
        if (gen != _gen || !_nowLoad) return;
        completeItem(payload);
    });
    return true;
}

// The item's fetch taken over from the ones ahead failed: that is the early failure, however late
// it arrived, so the answer's timing decides nothing. The item's document is fetched again on
// its own loader as its first fetch (the failure counts nothing), watched for stalls afresh.
bool Resource::refetchTakenOver(rt::URLLoader* loader) {
    if (!_aheadLoader || loader != _aheadLoader.get()) return false;
    ++_gen;
    _nowTime = rt::getTimer();
    _nowSize = 0;
    startCheck();
    fetchNetwork(_nowLoad->type, _nowLoad->newUrl);
    return true;
}

// The map is keyed by URL, so the entry is searched for by its loader. A loader that has no entry
// changes nothing.
void Resource::noteAhead(rt::URLLoader* loader, bool ok) {
    for (auto& [url, ahead] : _ahead) {
        if (ahead.loader.get() != loader) continue;
        ahead.ended = true;
        ahead.ok = ok;
        return;
    }
}

void Resource::sendProgress(double done, std::int32_t speed) {
    const auto waiting = static_cast<std::uint32_t>(_loadList.size());
    const double sum = _sum;
    // The items done before this one plus its own share: with 4 in all, 1 waiting and half of this
    // one loaded, (4 - 1 - 1 + 0.5) / 4 = 0.625, and the event numbers it as item 3.
    const double progress = sum > 0 ? (sum - waiting - 1 + done) / sum : 0;
    auto e = rt::make<LoadResEvent>(LoadResEvent::PROGRESS, _nowLoad->name, progress, speed, _sum, _sum - waiting);
    if (!_nowLoad->caption.isEmpty()) e->caption = _nowLoad->caption;
    dispatchEvent(e);
}

void Resource::fetch(const rt::String& type, const rt::String& url) {
    _retryId = 0;
    if (!_nowLoad) return;
    ++_gen;
    startCheck();
    sendProgress(0, 0);
    if (!_nowLoad) return;  // a listener gave the queue up meanwhile
    // No retry could change the type, so an unknown one ends the queue at once instead of going
    // through loadError.
    if (!isKnownType(type)) {
        Log::trace(u"资源类型无法识别");
        giveUp(_nowLoad->name);
        return;
    }
    _nowLoad->localUrl = rt::String(u"");
    // A stored copy is read through AppFileManager and answered in onLocalReply. localUrl
    // remembers it, so that loadError can have it forgotten if it does not read or build.
    if (AppConfig::canReadLoaclFile(url) && !url.contains(u"http://") && !url.contains(u"https://") &&
        !url.contains(u"asconfig")) {
        _nowLoad->localUrl = url;
        const std::uint64_t gen = _gen;
        AppFileManager::getInstance()->dispatchReadFileEvent(
            url, type, [this, gen](const rt::Ref<AppReadFileVO>& reply) { onLocalReply(gen, reply); });
        return;
    }
    if (isHttp(url)) {
        fetchNetwork(type, url);
    } else if (const rt::String again = AppConfig::refetchUrl(url); !again.isEmpty()) {
        // A stored copy that did not read: the content server's, as the file check fetches it.
        fetchNetwork(type, again);
    } else {
        readAppFile(url);
    }
}

void Resource::fetchNetwork(const rt::String& type, const rt::String& url) {
    rt::URLLoader* loader = nullptr;
    // Libraries and images share the loader that stays binary. The other types use _urlLoader,
    // whose format is set anew for each item, as an archive needs bytes and a document text.
    if (is(type, Constants::RES_TYPE_CLA) || is(type, Constants::RES_TYPE_SWF) || is(type, Constants::RES_TYPE_IMG)) {
        loader = _loader.get();
    } else {
        loader = _urlLoader.get();
        loader->dataFormat = is(type, Constants::RES_TYPE_ZIP) ? u"binary" : u"text";
    }
    // takeAhead sets _fetching itself, or queues the completion when the document has arrived, so
    // the lines below must not run after it succeeds.
    if (!is(type, Constants::RES_TYPE_ZIP) && loader == _urlLoader.get() && takeAhead(url)) return;
    _fetching = loader;
    loader->maxBodyBytes = _nowLoad && _nowLoad->maxBytes ? _nowLoad->maxBytes
                           : is(type, Constants::RES_TYPE_ZIP) ? kMaxArchiveBytes
                                                               : rt::HttpRequest::kDefaultMaxBodyBytes;
    loader->load(rt::make<rt::URLRequest>(url));
}

// A URL that is not http or https names a file of the application folder ("app:/a/b.xml" or
// "a/b.xml"); its query is not part of the file name. The read completes on a later turn, as
// a fetch does.
void Resource::readAppFile(const rt::String& url) {
    const std::uint64_t gen = _gen;
    rt::Value payload;
    rt::String error;
    bool security = false;
    try {
        payload = rt::File::readApplicationFile(url);
    } catch (const rt::SecurityError& e) {
        security = true;
        error = Log::text(e);
    } catch (const std::exception& e) {
        error = Log::text(e);
    }
    rt::callLater([this, gen, payload, error, security] {
        if (gen != _gen || !_nowLoad) return;
        // Tested first, since a security failure fills error as well. It ends the queue at once,
        // while other read errors get the retries of loadError.
        if (security) {
            giveUp(_nowLoad->name + u"_SecurityErrorHandler!");
        } else if (!error.isNull()) {
            loadError(error);
        } else {
            completeItem(payload);
        }
    });
}

void Resource::onLocalReply(std::uint64_t gen, const rt::Ref<AppReadFileVO>& reply) {
    if (gen != _gen || !_nowLoad) return;
    if (!reply || !reply->succeed) {
        const rt::String error = reply ? reply->error : rt::String(u"no reply");
        loadError(error);
        Log::print(this, u"doAndroidLoad", u"readError", error);
        return;
    }
    rt::Ref<rt::ByteArray> bytes = reply->data;
    // A reply without data is passed on as null, which makes buildValue throw for all but the two
    // library types, so it then counts as a failed load.
    completeItem(bytes ? rt::Value(bytes) : rt::Value(rt::null));
}

// ---- loader events -----------------------------------------------------------------------

void Resource::onLoaderComplete(rt::Event& e) {
    auto* loader = dynamic_cast<rt::URLLoader*>(e.target());
    if (loader && loader != _fetching) noteAhead(loader, true);
    if (!loader || loader != _fetching || !_nowLoad) return;
    // Cleared before completeItem, which can start the next item and set it again.
    _fetching = nullptr;
    completeItem(loader->data);
}

void Resource::onLoaderProgress(rt::ProgressEvent& e) {
    auto* loader = dynamic_cast<rt::URLLoader*>(e.target());
    if (!loader || loader != _fetching || !_nowLoad) return;
    // Any progress resets the tick count, also when it comes too soon after the last report to be
    // sent on.
    _checkTimes = 0;
    const double now = rt::getTimer();
    _lastProgressAt = now;
    const double elapsed = (now - _nowTime) / 1000;
    // Progress within 40 ms of the last report is skipped without moving _nowTime or _nowSize, so
    // the next speed covers the whole span. 51200 bytes in 500 ms give 50 / 0.5 = 100 KB per
    // second.
    if (!(elapsed >= 0.04)) return;
    const double done = e.bytesTotal > 0 ? std::min(1.0, e.bytesLoaded / e.bytesTotal) : 0;
    const double speed = std::ceil((e.bytesLoaded - _nowSize) / 1024 / elapsed);
    _nowTime = now;
    _nowSize = e.bytesLoaded;
    sendProgress(done, rt::toInt32(speed));
}

// A loader failed: a fetch ahead's failure is noted for its turn, and a fetch the item took over
// from them is made again. True only when the item's own fetch failed, for the caller to handle.
bool Resource::itemFetchFailed(rt::Event& e) {
    auto* loader = dynamic_cast<rt::URLLoader*>(e.target());
    if (loader && loader != _fetching) noteAhead(loader, false);
    if (!loader || loader != _fetching || !_nowLoad) return false;
    _fetching = nullptr;
    return !refetchTakenOver(loader);
}

void Resource::onLoaderIOError(rt::IOErrorEvent& e) {
    if (itemFetchFailed(e)) loadError(e.text);
}

void Resource::onLoaderSecurityError(rt::SecurityErrorEvent& e) {
    if (itemFetchFailed(e)) giveUp(_nowLoad->name + u"_SecurityErrorHandler!");
}

// ---- completion --------------------------------------------------------------------------

rt::Value Resource::buildValue(const rt::Value& payload) {
    // Each refusal below is a throw, which completeItem hands to loadError, so a short archive or
    // an image that does not decode is fetched again like a broken transfer.
    const Item& item = *_nowLoad;
    const rt::String& type = item.type;
    auto bytesOf = [&]() -> rt::Ref<rt::ByteArray> {
        if (rt::Ref<rt::ByteArray> b = payload.as<rt::ByteArray>()) return b;
        if (payload.isString()) {  // a text reply of a binary type (never from these loaders)
            auto b = rt::make<rt::ByteArray>();
            b->writeUTFBytes(payload.asString());
            b->setPosition(0);
            return b;
        }
        return nullptr;
    };
    auto textOf = [&]() -> rt::String {
        if (payload.isString()) return payload.asString();
        if (rt::Ref<rt::ByteArray> b = payload.as<rt::ByteArray>()) {
            b->setPosition(0);
            return b->readUTFBytes(b->length());
        }
        throw rt::IOError(u"No data.");
    };
    if (is(type, Constants::RES_TYPE_XML)) {
        if (rt::Ref<rt::ByteArray> b = payload.as<rt::ByteArray>()) {
            // The document of the text textOf() would read, parsed from the bytes themselves.
            b->setPosition(b->length());
            return rt::XML::parseUtf8Text(b->view());
        }
        return rt::XML::parse(textOf());
    }
    if (is(type, Constants::RES_TYPE_JSON)) return game::utils::MyJson::parse(textOf(), true);
    if (is(type, Constants::RES_TYPE_TEXT)) return textOf();
    if (is(type, Constants::RES_TYPE_ZIP)) {
        rt::Ref<rt::ByteArray> b = bytesOf();
        if (!b || b->length() < kMinZipBytes) throw rt::IOError(u"zip data size less 1000bit");
        return rt::make<game::utils::zip::ZipReader>(b);
    }
    if (is(type, Constants::RES_TYPE_IMG)) {
        rt::Ref<rt::ByteArray> b = bytesOf();
        rt::Ref<rt::BitmapData> image = b ? rt::decodeImage(b->view()) : nullptr;
        if (!image) throw rt::IOError(u"The image data does not decode.");
        return image;
    }
    // "class" and "swf": the library's symbols are defined; a "swf" keeps its display object.
    rt::Ref<rt::DisplayObject> content = defineLibrary(LibraryLoad{item.name, item.newUrl, type, bytesOf()});
    // The stored true lets hasRes find the library by name, so addRes does not queue it a second
    // time.
    if (is(type, Constants::RES_TYPE_CLA)) return true;
    return content ? rt::Value(content) : rt::Value();
}

void Resource::completeItem(rt::Value payload) {
    rt::Value value;
    try {
        value = buildValue(payload);
    } catch (const std::exception& e) {
        loadError(Log::text(e));
        return;
    }
    stopCheck();
    const Item& item = *_nowLoad;
    // Stored ahead of the FINISH event, so a listener can take the value at once. An undefined
    // value, as from a "swf" without a display object, is not stored.
    if (!value.isUndefined()) _resList->values[item.name] = value;
    // A success clears the failure count, so a later load of the same URL has its full retries
    // again.
    _errorDict.erase(item.newUrl);
    auto finished = rt::make<LoadResEvent>(LoadResEvent::FINISH, item.name);
    if (!item.caption.isEmpty()) finished->caption = item.caption;
    dispatchEvent(finished);
    if (!_nowLoad) return;  // a listener gave the queue up
    startNext();
}

void Resource::finishQueue() {
    stopCheck();
    dropAhead();
    // The queue is idle before the event goes out, so a COMPLETE listener may add and load anew.
    // The callbacks are swapped out beforehand, since such a load clears _callFun, and they run on
    // a later turn.
    _nowLoad.reset();
    std::vector<std::function<void()>> calls;
    calls.swap(_callFun);
    dispatchEvent(rt::make<LoadResEvent>(LoadResEvent::COMPLETE));
    for (auto& fn : calls) rt::setTimeout(std::move(fn), 0);
}

// ---- failures ----------------------------------------------------------------------------

void Resource::abortFetch() {
    // The new number drops what no close can reach, such as a file reply or a queued completion
    // still pending.
    ++_gen;
    if (_fetching && _fetching->loading()) _fetching->close();
    _fetching = nullptr;
    if (_retryId) rt::clearTimeout(_retryId);
    _retryId = 0;
}

void Resource::loadError(const rt::String& why) {
    _lastError = why;
    abortFetch();
    stopCheck();
    if (!_nowLoad) return;
    // The stored copy did not read or build: the list has no checksum, so it is not current.
    if (!_nowLoad->localUrl.isEmpty()) {
        AppConfig::forgetLocalFile(_nowLoad->localUrl);
        _nowLoad->localUrl = rt::String(u"");
    }
    // Failures are counted by URL. The first two are each followed by a new fetch after 2000 ms;
    // the third finds the count at 2 and gives up.
    std::uint32_t& count = _errorDict[_nowLoad->newUrl];
    if (count >= 2) {
        giveUp(_nowLoad->name);
        return;
    }
    ++count;
    Log::print(this, u"loadError", _nowLoad->name, _nowLoad->newUrl, why);
    const rt::String type = _nowLoad->type;
    const rt::String url = _nowLoad->newUrl;
    _retryId = rt::setTimeout([this, type, url] { fetch(type, url); }, kRetryDelayMs);
}

// One failed item ends the whole queue: the waiting items are dropped and the callbacks given to
// load are not run. Listeners learn of it from the ERROR event.
void Resource::giveUp(rt::String errorName) {
    abortFetch();
    dropAhead();
    stopCheck();
    // A copy, since _nowLoad is reset before the event so that a listener can start a new load.
    // errorName comes by value for the same reason: callers pass _nowLoad->name.
    const Item item = *_nowLoad;
    Log::print(this, u"加载{ name:" + item.name + u", url:" + item.url + u",newurl:" + item.newUrl + u" } \n");
    _loadList.clear();
    _errorDict.erase(item.newUrl);
    _callFun.clear();
    _nowLoad.reset();
    auto failed = rt::make<LoadResEvent>(LoadResEvent::ERROR, errorName);
    if (!item.caption.isEmpty()) failed->caption = item.caption;
    dispatchEvent(failed);
}

// ---- stall check -------------------------------------------------------------------------

void Resource::startCheck() {
    _lastProgressAt = rt::getTimer();
    // With a step timeout set, one timeout measures the quiet time and the tick timer rests.
    // Otherwise the timer ticks each second and onCheckTick counts the ticks without progress.
    if (const double limit = CommonNew::stepTimeoutMs(); limit > 0) {
        if (_checkTimer) _checkTimer->reset();
        armStall(limit);
        return;
    }
    if (AppConfig::isApp()) MAX_TIMES = 30;
    if (!_checkTimer) {
        _checkTimer = rt::make<rt::Timer>(kCheckDelayMs, 0);
        _checkTimer->on(rt::TimerEvent::TIMER, this, &Resource::onCheckTick);
    }
    _checkTimes = 0;
    if (!_checkTimer->running()) _checkTimer->start();
}

void Resource::stopCheck() {
    _checkTimes = 0;
    if (_stallId) rt::clearTimeout(_stallId);
    _stallId = 0;
    if (_checkTimer) _checkTimer->reset();
}

void Resource::onCheckTick(rt::TimerEvent&) {
    // The test precedes the increment, so with MAX_TIMES at 30 the ticks 1 to 31 raise the count
    // to 31 and tick 32 fails the fetch, after about 32 seconds. Unlike onStall this goes through
    // loadError and its retries.
    if (_checkTimes > MAX_TIMES) {
        stopCheck();
        loadError(u"no progress");
        return;
    }
    ++_checkTimes;
}

void Resource::armStall(double ms) {
    if (_stallId) rt::clearTimeout(_stallId);
    _stallId = rt::setTimeout([this] { onStall(); }, ms);
}

void Resource::onStall() {
    _stallId = 0;
    if (!_nowLoad) return;
    const double limit = CommonNew::stepTimeoutMs();
    const double quiet = rt::getTimer() - _lastProgressAt;
    // Progress does not re-arm the timeout but moves _lastProgressAt, so the remainder is waited
    // out from here. With a limit of 10000 and progress 4000 ms ago, the next look comes in 6000
    // ms.
    if (limit > 0 && quiet < limit) return armStall(limit - quiet);
    _lastError = u"no progress for " + rt::numberToString(limit / 1000) + u" s";
    Log::print(this, u"stall", _nowLoad->name, _nowLoad->newUrl, _lastError);
    giveUp(_nowLoad->name);
}

}  // namespace game::common
