#pragma once
// The image view of the game: a picture given by URL, loaded through the image cache and sized
// to a requested box.
//
//   auto head = rt::make<GameLoader>(ImgUrlUtil::getGeneralPic(id), 55, 55);
//   head->on(rt::Event::COMPLETE, this, &RolePanel::onHead);   // the picture is in
//
// The URL has every "{language}" replaced by the current language and goes through
// CommonNew::getHttpUrl. A picture the cache holds is answered inside loadElement: it shows at
// once and "complete" is dispatched before loadElement returns. In the web build a loading
// animation ("GameLoadingMC", a third of the smaller side, at least 16, centred) shows while a
// picture loads and the picture fades in over 0.5 s; the application build has neither.
//
// A newer loadElement replaces the pending one: answers for any other URL are dropped, and so
// is every answer that arrives after the loader is gone. A failed load (the cache answers every
// waiting request with the error) hides the animation, logs "加载失败！" and dispatches nothing.
// clear drops the picture and keeps the URL (loading it again does nothing); unload also forgets
// the URL. loadElement of no URL (null or empty) asks for nothing and unloads. The picture data
// belongs to the cache and may be shared by several loaders.
#include <memory>

#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::components {

class GameLoader : public rt::Sprite {
    RT_CLASS(GameLoader, rt::Sprite)
public:
    explicit GameLoader(const rt::String& url = u"", std::int32_t width = 0, std::int32_t height = 0,
                        bool isUseTween = true, bool isFragment = false);
    ~GameLoader() override;

    virtual double initWidth() const { return _initWidth; }
    virtual double initHeight() const { return _initHeight; }
    // The full URL of the current picture (after the language and the content root).
    virtual rt::String url() const { return _url; }
    // Drops the picture and forgets the URL, so the same URL loads again.
    virtual void unload();
    // Loads url; the empty text drops the picture and asks for nothing (unload).
    virtual void loadElement(const rt::String& url);
    // Drops the picture and keeps the URL, so loading the same URL again does nothing.
    virtual void clear();

    // The loading animation (null in the application build or without the symbol).
    const rt::Ref<rt::Sprite>& loading() const { return mcLoading; }

    bool isUseTween = true;      // fade the picture in and show the loading animation
    rt::Ref<rt::Bitmap> bitmap;  // the picture; owners may read it or filter it
    bool isFragment = false;     // passed to the cache with every request

    static constexpr const char16_t* LOADING_SYMBOL = u"GameLoadingMC";
    static constexpr const char16_t* LOAD_FAILED = u"加载失败！";

private:
    void imgResponse(rt::Event& e, const rt::String& url, const rt::Ref<rt::BitmapData>& image);

    rt::String _url;
    std::int32_t _initHeight = 0;
    std::int32_t _initWidth = 0;
    bool _hasCache = false;
    rt::Ref<rt::Sprite> mcLoading;
    // Answers of the image cache run only while this lives (the cache keeps its callbacks).
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace game::components
