/*
 * Turns sprite sheets and movie clips into arrays of frame bitmaps, kept in one cache under the
 * class name. Sheets are cut inside the call. Clips pass through a queue: a request leaves its
 * callback in runList_ and its name in readyRequestList_, doCreat starts it when a slot is free,
 * and the slot is given back on completion or when the name gives no clip. Both ends finish in
 * answer, which empties the name's callback list, so each queued callback is called once.
 */
#include "game/utils/BitmapDataArrayCacheManager.h"

#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/Event.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/Rectangle.h"
#include "rt/kit/MovieClipCacher.h"

namespace game::utils {

using rt::Ref;
using rt::String;

RT_DEFINE_CLASS(BitmapDataArrayCacheManager, "game.utils.BitmapDataArrayCacheManager") {}

BitmapDataArrayCacheManager::BitmapDataArrayCacheManager(Token) {}

namespace {

// Accepts a symbol that is itself a BitmapData as well as one that is a Bitmap holding the pixels;
// an object of another type gives null, which the caller reports as a missing sheet.
Ref<rt::BitmapData> sheetOf(const String& className) {
    auto object = Initialization::getInstance(className);
    if (auto data = rt::as<rt::BitmapData>(object)) return data;
    if (auto bitmap = rt::as<rt::Bitmap>(object)) return bitmap->bitmapData();
    return nullptr;
}

}  // namespace

BitmapDataArrayCacheManager::Frames BitmapDataArrayCacheManager::getBitmapDataArray(const String& className,
                                                                                    std::uint32_t width,
                                                                                    std::uint32_t height,
                                                                                    std::uint32_t addWriteFarme) {
    if (auto it = cache_.find(className); it != cache_.end()) return it->second;
    auto sheet = sheetOf(className);
    if (!sheet) {
        Log::print(this, u"no sprite sheet", className);
        return {};
    }
    // The array is stored whatever its length, so the sizes of the first call decide the frames of
    // this name.
    return cache_[className] = creatBitmapdataArray(*sheet, width, height, addWriteFarme);
}

BitmapDataArrayCacheManager::Frames BitmapDataArrayCacheManager::creatBitmapdataArray(const rt::BitmapData& sheet,
                                                                                     std::uint32_t width,
                                                                                     std::uint32_t height,
                                                                                     std::uint32_t addWriteFarme) {
    Frames frames;
    // A zero size would divide by zero below.
    if (width == 0 || height == 0) return frames;
    // Integer division drops partial cells: a 250 by 100 sheet cut at 100 by 100 has 1 row and 2
    // columns, and with addWriteFarme 3 the result holds 5 bitmaps.
    auto rows = static_cast<std::uint32_t>(sheet.height()) / height;
    auto columns = static_cast<std::uint32_t>(sheet.width()) / width;
    frames.reserve(rows * columns + addWriteFarme);
    auto w = static_cast<std::int32_t>(width);
    auto h = static_cast<std::int32_t>(height);
    for (std::uint32_t row = 0; row < rows; ++row) {
        for (std::uint32_t column = 0; column < columns; ++column) {
            auto frame = rt::make<rt::BitmapData>(w, h, true, 0);
            frame->copyPixels(sheet, rt::Rectangle(column * width, row * height, width, height), rt::Point(0, 0));
            frames.push_back(std::move(frame));
        }
    }
    if (frames.empty()) return frames;  // no last frame to hold
    for (std::uint32_t i = 0; i < addWriteFarme; ++i) frames.push_back(frames.back()->clone());
    return frames;
}

void BitmapDataArrayCacheManager::getBitmapDataArrayWithMovieClip(const String& className, const GetFun& getFun,
                                                                  const Ref<rt::Rectangle>& rect) {
    if (auto it = cache_.find(className); it != cache_.end()) {
        auto event = rt::make<rt::Event>(CACHE);
        Frames frames = it->second;  // the callback may ask for more
        if (getFun) getFun(*event, className, frames);
        return;
    }
    // The callback joins before the rendering may start, so that even an answer given at once
    // (a name of no class) reaches it.
    bool queued = runList_.count(className) != 0;
    // The index operator creates the entry, so queued has to be read before this line. From here
    // until answer runs, the entry marks the name as under way, and a further request only adds
    // its callback: the rect of the first request is the one rendered.
    runList_[className].push_back(getFun);
    if (queued) return;
    readyRequestList_.push_back(Request{className, rect});
    doCreat();
}

// With maxRun_ at 1, requests A, B and C start A and leave two in the queue; A's completion lowers
// the count to 0 and calls this again for B. The failure path re-enters this loop, which is why
// both conditions are read afresh on each pass.
void BitmapDataArrayCacheManager::doCreat() {
    while (nowLoadingNum_ < maxRun_ && !readyRequestList_.empty()) {
        // Taken as a copy because pop_front destroys the element, while the name and rect are
        // still needed for the start.
        Request next = readyRequestList_.front();
        readyRequestList_.pop_front();
        // Counted before the start, since a name without a clip gives its slot back within that
        // same call.
        ++nowLoadingNum_;
        creatBitmapDataArrayWithMovieClip(next.className, next.rect);
    }
}

void BitmapDataArrayCacheManager::creatBitmapDataArrayWithMovieClip(const String& className,
                                                                    const Ref<rt::Rectangle>& rect) {
    auto clip = rt::as<rt::MovieClip>(Initialization::getInstance(className));
    if (!clip) {
        Log::print(this, u"no movie clip", className);
        // The test keeps the unsigned count from wrapping below zero. The slot is free before the
        // callbacks run, so a request made by one of them can start at once.
        if (nowLoadingNum_ > 0) --nowLoadingNum_;
        auto event = rt::make<rt::Event>(ERROR);
        answer(className, *event, {});
        doCreat();
        return;
    }
    auto cacher = rt::make<rt::kit::MovieClipCacher>(clip, rect, 1, -1, false, 10);
    cacher->addEventListener(rt::Event::COMPLETE, this, className,
                             [this, className](rt::Event& e) { onComplete(className, e); });
    // The map keeps the cacher alive while it renders, and onComplete finds it here by name.
    running_[className] = cacher;
}

void BitmapDataArrayCacheManager::onComplete(const String& className, rt::Event& event) {
    if (nowLoadingNum_ > 0) --nowLoadingNum_;
    auto it = running_.find(className);
    if (it == running_.end()) return;
    auto cacher = it->second;  // kept until its event is delivered
    running_.erase(it);
    Frames frames = cacher->result();
    // Stored before the callbacks run, so one that asks for the same name again is answered from
    // the cache. They receive the local copy, which stays valid if they change the cache.
    cache_[className] = frames;
    doCreat();
    answer(className, event, frames);
}

void BitmapDataArrayCacheManager::answer(const String& className, rt::Event& event, const Frames& frames) {
    auto it = runList_.find(className);
    if (it == runList_.end()) return;
    // The callbacks are moved out and the entry erased before the first one runs. A callback that
    // asks for a failed name again thus opens a new request and does not grow the list being
    // walked.
    auto waiting = std::move(it->second);
    runList_.erase(it);
    for (const auto& fun : waiting)
        if (fun) fun(event, className, frames);
}

}  // namespace game::utils
