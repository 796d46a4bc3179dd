/*
 * Answers picture requests by URL from a hash table of bitmaps, or starts a load and calls the
 * waiting callbacks when it ends. getImg enters a new URL in requestList_ and readyRequestList_,
 * doLoading takes the front one when a load may start, and loadImg reads it from local storage or
 * downloads it. Both ways end in onLoaded, which gives the slot to the next URL, stores the bitmap
 * and answers. The serial of a request tells its current load from one it has replaced.
 */
#include "game/utils/ImgCache.h"

#include <algorithm>
#include <utility>

#include "com/norrik/utils/MyImageLoader.h"
#include "game/common/AppConfig.h"
#include "game/common/AppFileManager.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/vo/AppReadFileVO.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/ByteArray.h"
#include "rt/DisplayObject.h"
#include "rt/Event.h"
#include "rt/IOErrorEvent.h"
#include "rt/SecurityErrorEvent.h"
#include "rt/Weakly.h"

namespace game::utils {

using com::norrik::utils::MyImageLoader;

RT_DEFINE_CLASS(ImgCache, "game.utils.ImgCache") {}

ImgCache::ImgCache(Token) {}

bool ImgCache::hasCache(const rt::String& url) const { return findImages(url) != nullptr; }

const ImgCache::Images* ImgCache::findImages(const rt::String& url) const {
    // Before the first picture there are no slots, and size() - 1 would wrap round to a huge mask.
    if (images_.empty()) return nullptr;
    const std::size_t hash = url.hash(), mask = images_.size() - 1;
    // With 64 slots the mask is 63, so hash 130 starts at slot 2 and goes on to 3 and 4; after
    // slot 63 comes 0. The walk ends because the table is at most half full and so has a free
    // slot.
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = images_[i];
        if (slot.url.isNull()) return nullptr;
        if (slot.hash == hash && slot.url == url) return &slot.images;
    }
}

void ImgCache::putImages(const rt::String& url, Images images) {
    // A null URL marks a free slot, so it cannot serve as a key.
    if (url.isNull()) return;
    // With 64 slots the 33rd picture gives (32 + 1) * 2 = 66, which is over 64, and the table
    // doubles to 128. Starting at 64 and doubling keeps the size a power of two, which the mask
    // relies on.
    if ((imageCount_ + 1) * 2 > images_.size()) {
        std::vector<Slot> old = std::move(images_);
        images_ = std::vector<Slot>(old.empty() ? 64 : old.size() * 2);
        // The count starts again because the calls below count each moved picture. They cannot
        // grow the table a second time, as it now has twice the slots.
        imageCount_ = 0;
        for (Slot& slot : old)
            if (!slot.url.isNull()) putImages(slot.url, std::move(slot.images));
    }
    const std::size_t hash = url.hash(), mask = images_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = images_[i];
        if (slot.url.isNull()) {
            slot = Slot{hash, url, std::move(images)};
            ++imageCount_;
            return;
        }
        if (slot.hash == hash && slot.url == url) {
            slot.images = std::move(images);
            return;
        }
    }
}

void ImgCache::getImg(const rt::String& url, const GetFun& getFun, bool isFragment) {
    if (const Images* images = findImages(url)) {
        static const rt::String cacheType(CACHE);
        // The bitmap goes by reference into its slot: nothing a callback can start adds a
        // picture before it returns (pictures arrive on later turns only).
        auto event = rt::make<rt::Event>(cacheType);
        if (getFun) getFun(*event, url, isFragment && images->fragment ? images->fragment : images->whole);
        return;
    }
    // An entry that exists is left as it is, and fresh is false. Only a fresh one is queued, which
    // keeps a URL from loading twice at once.
    auto [entry, fresh] = requestList_.try_emplace(url);
    entry->second.waiters.push_back({getFun, isFragment});
    if (!fresh) return;  // loading or waiting already: the request joins the others
    entry->second.serial = ++serial_;
    readyRequestList_.push_back(url);
    doLoading();
}

// Starts at most one load per call. That is enough, because it runs once for each new URL and once
// for each slot that onLoaded frees.
void ImgCache::doLoading() {
    if (nowLoadingNum_ >= static_cast<std::int32_t>(MAX_LINE) || readyRequestList_.empty()) return;
    rt::String url = std::move(readyRequestList_.front());
    readyRequestList_.pop_front();
    ++nowLoadingNum_;
    loadImg(url);
}

// Also called by onLoaded to repeat a request as a download. That call bypasses doLoading, so the
// load is not counted twice in nowLoadingNum_.
void ImgCache::loadImg(const rt::String& url) {
    auto entry = requestList_.find(url);
    if (entry == requestList_.end()) return;
    const std::uint64_t serial = entry->second.serial;
    auto img = rt::make<MyImageLoader>();
    entry->second.loader = img;
    // The loader belongs to the request, so these listeners go with it.
    auto done = [this, url, serial](rt::Event& e) { onLoaded(url, serial, e); };
    img->addEventListener(rt::Event::COMPLETE, done);
    img->loader()->addEventListener(rt::IOErrorEvent::IO_ERROR, done);  // bytes that are no picture
    if (common::AppConfig::canReadLoaclFile(url) && !url.contains(u"http://") && !url.contains(u"https://")) {
        entry->second.local = true;
        common::AppFileManager::getInstance()->dispatchReadFileEvent(
            url, u"", rt::weakly(this, [this, url, serial](const rt::Ref<vo::AppReadFileVO>& reply) {
                onLocalRead(url, serial, reply);
            }));
        return;
    }
    img->addEventListener(rt::IOErrorEvent::IO_ERROR, done);
    img->addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR, done);
    // Only the address of the download changes here. The listeners hold the requested url, so the
    // lookup in requestList_ and the callbacks still use that one.
    const rt::String again = common::AppConfig::refetchUrl(url);
    img->load(again.isEmpty() ? url : again);
}

void ImgCache::onLocalRead(const rt::String& url, std::uint64_t serial, const rt::Ref<vo::AppReadFileVO>& reply) {
    auto entry = requestList_.find(url);
    // The reply may come after its request was answered or started again under a new serial, and
    // is then dropped.
    if (entry == requestList_.end() || entry->second.serial != serial) return;
    if (reply && reply->succeed && reply->data) {
        // Decoding reports through the listeners that loadImg added, so nothing is answered here.
        entry->second.loader->loader()->loadBytes(reply->data);
        return;
    }
    const rt::String error = reply ? reply->error : rt::String(u"no reply");
    Log::trace(error);
    // A failed read is turned into an error event so that it takes the same path as a failed
    // decode, including the change to a download.
    auto failure = rt::make<rt::IOErrorEvent>(rt::IOErrorEvent::IO_ERROR, false, false, error);
    onLoaded(url, serial, *failure);
}

void ImgCache::onLoaded(const rt::String& url, std::uint64_t serial, rt::Event& e) {
    auto entry = requestList_.find(url);
    if (entry == requestList_.end() || entry->second.serial != serial) return;
    if (e.type() != rt::Event::COMPLETE && entry->second.local) {
        // The stored copy does not read or decode: it is forgotten, and with a content server
        // the same request fetches it from there (its slot stays taken).
        Log::print(this, u"the stored picture does not load:", url, e.toString());
        common::AppConfig::forgetLocalFile(url);
        if (!common::AppConfig::refetchUrl(url).isEmpty()) {
            entry->second.local = false;
            entry->second.serial = ++serial_;  // the stored copy's loader is done with
            loadImg(url);
            return;
        }
    }
    // The request leaves the list before anyone is answered: a callback asking again for a
    // URL that failed starts a new load. (The loader, whose event this may be, stays alive
    // until the dispatch is over: the dispatcher holds itself meanwhile.)
    Request request = std::move(entry->second);
    requestList_.erase(entry);
    nowLoadingNum_ = std::max(0, nowLoadingNum_ - 1);
    doLoading();

    // Stays empty after a failure, or when the completed load holds no bitmap, so the callbacks
    // then get a null picture.
    Images images;
    if (e.type() == rt::Event::COMPLETE) {
        if (const rt::Ref<rt::Bitmap>& content = request.loader->loader()->content(); content && content->bitmapData()) {
            const rt::Ref<rt::BitmapData>& decoded = content->bitmapData();
            // The picture is drawn into a new transparent bitmap, so the cache does not hold the
            // loader's own bitmap.
            images.whole = rt::make<rt::BitmapData>(decoded->width(), decoded->height(), true, 0);
            images.whole->draw(*content);
            if (url.contains(urlString)) images.fragment = fragmentOf(images.whole);
            // Stored before the callbacks run, so one that asks for the same URL again is answered
            // from memory. It is a copy of the two references, as the loop below still needs them.
            putImages(url, images);
        }
    } else {
        Log::trace(e.toString());
    }
    // The waiters were moved into a local request, so a callback may call getImg and change
    // requestList_ without disturbing this loop.
    for (const Waiter& w : request.waiters) {
        if (w.fun) w.fun(e, url, w.isFragment && images.fragment ? images.fragment : images.whole);
    }
}

rt::Ref<rt::BitmapData> ImgCache::fragmentOf(const rt::Ref<rt::BitmapData>& whole) {
    // The overlay is created at the first item picture and reused. A failed creation is tried
    // again at the next one, while the message is logged once.
    if (!shredSp_) shredSp_ = rt::as<rt::DisplayObject>(Initialization::getInstance(SHRED_SYMBOL));
    if (!shredSp_) {
        if (!shredMissingLogged_) {
            shredMissingLogged_ = true;
            Log::print(this, rt::String(SHRED_SYMBOL) + u" is not defined: fragment pictures are the whole pictures");
        }
        return whole;
    }
    // Drawn on a clone, so that the whole picture stays free of the overlay.
    auto fragment = whole->clone();
    fragment->draw(*shredSp_);
    return fragment;
}

}  // namespace game::utils
