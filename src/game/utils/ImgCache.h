#pragma once
// Every picture the views show by URL, loaded once and kept as a bitmap for the rest of the run.
//
//   ImgCache::getInstance()->getImg(url, [](rt::Event& e, const rt::String& url,
//                                          const rt::Ref<rt::BitmapData>& bitmap) { ... }, isFragment);
//
// The callback gets the event, the URL and the bitmap:
//   - from memory at once, before getImg returns, with a new event of type "cache";
//   - after a load, with the load's completion event; every request waiting for the URL is
//     answered, in request order;
//   - after a failed load (a download error, an empty download, an unreadable local copy,
//     bytes that are no picture) with the error event and a null bitmap; the load's slot is
//     freed and the URL forgotten, so a later request loads it again.
// A request with the fragment flag gets, for a URL in "assets/img/items/", the picture under the
// shred overlay (the symbol "ui.icon.Shred50X50"), otherwise the whole picture; each request by
// its own flag. Without that symbol the fragment picture is the whole one (logged once).
//
// At most MAX_LINE loads run at once; further URLs wait in request order, and a URL loading
// or waiting is never queued twice. A URL listed in the local version list
// (AppConfig::canReadLoaclFile) and without "http://" or "https://" is read from local storage
// through AppFileManager; any other is downloaded. A stored copy that does not read or decode is
// forgotten (AppConfig::forgetLocalFile, logged with its URL) and, when there is a content
// server, the same request downloads it from there (AppConfig::refetchUrl), as does any later
// one; without one the request gets the error answer. Nothing is evicted: the content bounds the
// number of distinct pictures, and a view still showing one shares its bitmap.
#include <cstdint>
#include <deque>
#include <functional>
#include <unordered_map>
#include <vector>

#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace com::norrik::utils {
class MyImageLoader;
}

namespace game::utils {

class ImgCache : public rt::Object, public rt::Singleton<ImgCache> {
    RT_CLASS(ImgCache, rt::Object)
public:
    using GetFun = std::function<void(rt::Event& event, const rt::String& url, const rt::Ref<rt::BitmapData>& bitmap)>;

    static constexpr std::uint32_t MAX_LINE = 3;
    // The folder of item pictures: a URL containing it gets a fragment picture.
    static constexpr const char16_t* urlString = u"assets/img/items/";
    // The shred overlay of fragment pictures.
    static constexpr const char16_t* SHRED_SYMBOL = u"ui.icon.Shred50X50";
    static constexpr const char16_t* CACHE = u"cache";

    explicit ImgCache(Token);

    void getImg(const rt::String& url, const GetFun& getFun, bool isFragment = false);
    // Whether the whole picture of the URL is in memory.
    bool hasCache(const rt::String& url) const;

    // Loads running now (never below 0) and URLs waiting for a free load.
    std::int32_t nowLoadingNum() const { return nowLoadingNum_; }
    std::size_t waitingCount() const { return readyRequestList_.size(); }

private:
    struct Images {
        rt::Ref<rt::BitmapData> whole;
        rt::Ref<rt::BitmapData> fragment;  // item URLs only
    };
    struct Waiter {
        GetFun fun;
        bool isFragment;
    };
    // The requests of one URL not answered yet, and its load once it runs.
    struct Request {
        std::vector<Waiter> waiters;
        rt::Ref<com::norrik::utils::MyImageLoader> loader;
        std::uint64_t serial = 0;
        bool local = false;  // read from local storage
    };

    void doLoading();
    void loadImg(const rt::String& url);
    void onLocalRead(const rt::String& url, std::uint64_t serial, const rt::Ref<vo::AppReadFileVO>& reply);
    void onLoaded(const rt::String& url, std::uint64_t serial, rt::Event& e);
    rt::Ref<rt::BitmapData> fragmentOf(const rt::Ref<rt::BitmapData>& whole);

    std::int32_t nowLoadingNum_ = 0;
    std::deque<rt::String> readyRequestList_;
    // The pictures by URL: an open-addressing table (a power of two of slots, at most half
    // full, linear probing; nothing is ever removed), so answering from memory is one hash,
    // a probe or two through adjacent slots and no division.
    struct Slot {
        std::size_t hash = 0;
        rt::String url;  // null: a free slot
        Images images;
    };
    const Images* findImages(const rt::String& url) const;
    void putImages(const rt::String& url, Images images);
    std::vector<Slot> images_;
    std::size_t imageCount_ = 0;
    std::unordered_map<rt::String, Request> requestList_;
    std::uint64_t serial_ = 0;
    rt::Ref<rt::DisplayObject> shredSp_;
    bool shredMissingLogged_ = false;
};

}  // namespace game::utils
