#pragma once
// Frame bitmaps of the animations of the asset libraries, made once per class name and shared by
// every view for the rest of the run:
//
//   auto frames = BitmapDataArrayCacheManager::getInstance()->getBitmapDataArray(u"fight.Sea", 100, 100);
//   BitmapDataArrayCacheManager::getInstance()->getBitmapDataArrayWithMovieClip(
//       u"fight.effect.Fire", [](rt::Event& e, const rt::String& name, const Frames& frames) { ... });
//
// A sprite sheet (a BitmapData symbol of equal frames in rows) is cut at once: rows from the top,
// each from the left, a partial row or column at the edge dropped, then addWriteFarme copies of
// the last frame. A movie clip symbol is rendered by rt::kit::MovieClipCacher over several frame
// steps, one clip at a time in request order; every request waiting for it is answered in request
// order with the completion event. A cached name answers before the call returns, with a new
// "cache" event. Sheets and clips share one cache by class name, and the sizes of a later sheet
// request are not used. Nothing is evicted.
//
// A name that names no sheet (or clip) gives an empty array and caches nothing; waiting clip
// requests are answered with an "error" event. A sheet smaller than one frame gives no frames
// (and no copies).
//
// gBitmapMcCache is a second table of the same kind that views fill themselves with the frames of
// the bitmap clips they render (the HUD's sea, the battle backgrounds) and read on later uses;
// it too keeps its entries for the run.
#include <cstdint>
#include <deque>
#include <functional>
#include <unordered_map>
#include <vector>

#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::utils {

class BitmapDataArrayCacheManager : public rt::Object, public rt::Singleton<BitmapDataArrayCacheManager> {
    RT_CLASS(BitmapDataArrayCacheManager, rt::Object)
public:
    using Frames = std::vector<rt::Ref<rt::BitmapData>>;
    using GetFun = std::function<void(rt::Event& event, const rt::String& className, const Frames& frames)>;
    static constexpr const char16_t* CACHE = u"cache";
    static constexpr const char16_t* ERROR = u"error";

    explicit BitmapDataArrayCacheManager(Token);

    Frames getBitmapDataArray(const rt::String& className, std::uint32_t width, std::uint32_t height,
                              std::uint32_t addWriteFarme = 0);
    void getBitmapDataArrayWithMovieClip(const rt::String& className, const GetFun& getFun,
                                         const rt::Ref<rt::Rectangle>& rect = nullptr);

    std::uint32_t nowLoadingNum() const { return nowLoadingNum_; }
    bool hasCache(const rt::String& className) const { return cache_.count(className) != 0; }
    std::unordered_map<rt::String, Frames>& gBitmapMcCache() { return gBitmapMcCache_; }

private:
    struct Request {
        rt::String className;
        rt::Ref<rt::Rectangle> rect;
    };
    static Frames creatBitmapdataArray(const rt::BitmapData& sheet, std::uint32_t width, std::uint32_t height,
                                       std::uint32_t addWriteFarme);
    void creatBitmapDataArrayWithMovieClip(const rt::String& className, const rt::Ref<rt::Rectangle>& rect);
    void doCreat();
    void onComplete(const rt::String& className, rt::Event& event);
    void answer(const rt::String& className, rt::Event& event, const Frames& frames);

    std::uint32_t maxRun_ = 1;
    std::uint32_t nowLoadingNum_ = 0;
    std::unordered_map<rt::String, Frames> cache_;
    std::unordered_map<rt::String, Frames> gBitmapMcCache_;
    std::unordered_map<rt::String, std::vector<GetFun>> runList_;  // names being rendered or waiting
    std::deque<Request> readyRequestList_;
    std::unordered_map<rt::String, rt::Ref<rt::kit::MovieClipCacher>> running_;
};

}  // namespace game::utils
