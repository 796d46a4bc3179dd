#include "game/components/GameLoader.h"

#include <algorithm>
#include <cmath>

#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/utils/ImgCache.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/Event.h"
#include "rt/IOErrorEvent.h"
#include "rt/SecurityErrorEvent.h"
#include "rt/tween/TweenLite.h"
#include "rt/tween/TweenMax.h"

namespace game::components {

using common::CommonNew;
using rt::tween::TweenLite;
using rt::tween::TweenMax;
using utils::ImgCache;

RT_DEFINE_CLASS(GameLoader, "game.components.GameLoader") {
    c.var(u"isUseTween", &GameLoader::isUseTween)
        .var(u"isFragment", &GameLoader::isFragment)
        .getter(u"initWidth", &GameLoader::initWidth)
        .getter(u"initHeight", &GameLoader::initHeight)
        .getter(u"url", &GameLoader::url)
        .constructible();
}

GameLoader::GameLoader(const rt::String& url, std::int32_t width, std::int32_t height, bool isUseTween,
                       bool isFragment) {
    if (common::AppConfig::isApp()) {
        isUseTween = false;
    } else {
        mcLoading = rt::as<rt::Sprite>(utils::Initialization::getInstance(LOADING_SYMBOL));
    }
    if (mcLoading) {
        const double side = std::max(16.0, std::floor(std::min(width, height) / 3.0));
        mcLoading->setName(u"mcLoading");
        mcLoading->setWidth(side);
        mcLoading->setHeight(side);
        mcLoading->setX((width - mcLoading->width()) / 2);
        mcLoading->setY((height - mcLoading->height()) / 2);
        addChild(mcLoading);
        mcLoading->setMouseEnabled(false);
        mcLoading->setMouseChildren(false);
        mcLoading->setVisible(false);
    }
    _initHeight = height;
    _initWidth = width;
    bitmap = rt::make<rt::Bitmap>(nullptr, u"auto", false);
    bitmap->setName(u"bitmap");
    addChild(bitmap);
    if (_initWidth > 0) bitmap->setWidth(_initWidth);
    if (_initHeight > 0) bitmap->setHeight(_initHeight);
    this->isUseTween = isUseTween;
    this->isFragment = isFragment;
    if (!url.isEmpty()) loadElement(url);
}

GameLoader::~GameLoader() {
    // The cache's late answers see _life gone; the tweens hold only the children.
    TweenLite::killTweensOf(bitmap);
    if (mcLoading) TweenLite::killTweensOf(mcLoading);
}

void GameLoader::loadElement(const rt::String& url) {
    // No URL, null or empty (a picture whose name is missing, ImgUrlUtil::ifNamed), asks for
    // nothing and drops the picture, as a loader made without one shows none. Built into a full
    // URL it would be the content server's root, which is no picture: asked for, it could only
    // fail, and in the meantime the old picture would be hidden.
    if (url.isEmpty()) {
        unload();
        return;
    }
    // The same picture twice in a row (compared as the full URL) is loaded once.
    const rt::String full = CommonNew::getHttpUrl(url.replaceAll(u"{language}", CommonNew::language()));
    if (full == _url) return;
    if (mcLoading) {
        TweenMax::fromTo(mcLoading, 0, {{u"autoAlpha", 0}}, {{u"autoAlpha", isUseTween ? 1 : 0}});
    }
    const auto& cache = ImgCache::getInstance();
    if (cache->hasCache(full)) {
        _hasCache = true;  // the old picture stays until the new one is in
    } else {
        _hasCache = false;
        TweenLite::to(bitmap, 0, {{u"autoAlpha", 0}});
    }
    _url = full;
    std::weak_ptr<int> life = _life;
    cache->getImg(
        _url,
        [this, life](rt::Event& e, const rt::String& answered, const rt::Ref<rt::BitmapData>& image) {
            if (!life.expired()) imgResponse(e, answered, image);
        },
        isFragment);
}

void GameLoader::imgResponse(rt::Event& e, const rt::String& url, const rt::Ref<rt::BitmapData>& image) {
    if (mcLoading) TweenMax::fromTo(mcLoading, 0, {{u"autoAlpha", 1}}, {{u"autoAlpha", 0}});
    if (url != _url) return;  // a newer request replaced this one
    if (dynamic_cast<rt::IOErrorEvent*>(&e) || dynamic_cast<rt::SecurityErrorEvent*>(&e) || !image) {
        utils::Log::print(this, e.toString(), LOAD_FAILED);
        return;
    }
    bitmap->setBitmapData(image);
    if (_initWidth > 0) bitmap->setWidth(_initWidth);
    if (_initHeight > 0) bitmap->setHeight(_initHeight);
    TweenMax::fromTo(bitmap, isUseTween && !_hasCache ? 0.5 : 0, {{u"autoAlpha", 0}}, {{u"autoAlpha", 1}});
    if (scaleX() >= 0 && _initHeight > 0 && _initWidth > 0) {
        setHeight(_initHeight);
        setWidth(_initWidth);
    }
    dispatchEvent(rt::make<rt::Event>(rt::Event::COMPLETE));
}

void GameLoader::clear() { bitmap->setBitmapData(nullptr); }

void GameLoader::unload() {
    bitmap->setBitmapData(nullptr);
    _url = u"";
}

}  // namespace game::components
