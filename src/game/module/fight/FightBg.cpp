/*
 * Builds the fight backdrop from four sprites and fills it for each pair of background names.
 * setBg empties the old content, adds the overlay and asks half() for the left clip, which comes
 * either from the shared frame cache or from a fresh render. A fresh left render delays the right
 * one: its COMPLETE event reaches onComplete, which stores the frames and calls addRight. The
 * stored names and the listener set tie these steps together, so clear() must cut the listeners
 * before a new pair starts.
 */
#include "game/module/fight/FightBg.h"

#include "assets/Symbols.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/interfaces/IResource.h"
#include "game/model/FightModelLocator.h"
#include "game/ui/Layout.h"
#include "game/utils/BitmapDataArrayCacheManager.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "rt/Event.h"
#include "rt/MovieClip.h"
#include "rt/Rectangle.h"
#include "rt/kit/GBitmapMovieClip.h"

namespace game::module::fight {

using common::Constants;
using rt::kit::GBitmapMovieClip;
using utils::Initialization;

RT_DEFINE_CLASS(FightBg, "game.module.fight.FightBg") { c.constructible(); }

namespace {

// A layer as the backdrop adds it: named, taking no pointer input, dressed by its property text.
rt::Ref<rt::Sprite> layer(rt::Ref<rt::Sprite> sprite, FightBg& parent, const rt::String& name,
                          const rt::String& property) {
    // A null sprite, such as a layout view that is no Sprite, is replaced by a plain one, so the
    // layer members hold a sprite after construction.
    if (!sprite) sprite = rt::make<rt::Sprite>();
    sprite->setName(name);
    sprite->setMouseEnabled(false);
    sprite->setMouseChildren(false);
    Initialization::init(sprite, &parent, rt::null, property);
    return sprite;
}

rt::String halfProperty(const rt::String& name) {
    return ui::Layout::of(Constants::UIC_GAME_UI(), u"bg").entry(name).property();
}

}  // namespace

FightBg::FightBg() {
    setName(u"fightBg");
    const auto grid = ui::Layout::of(Constants::UIC_FIGHT(), u"fightGrid");
    const auto top = ui::Layout::of(Constants::UIC_FIGHT(), u"fightBg");
    _bgLayer = layer(nullptr, *this, u"bgLayer", u"");
    _centerLayer = layer(rt::as<rt::Sprite>(Initialization::getInstance(grid.key(u"view"))), *this, u"centerLayer",
                         grid.property());
    _addLayer = layer(nullptr, *this, u"addLayer", u"");
    _topLayer = layer(rt::as<rt::Sprite>(Initialization::getInstance(top.key(u"view"))), *this, u"topLayer", u"");
    setMouseEnabled(false);
}

void FightBg::setTopLayerVisible(const rt::String& leftName, const rt::String& rightName) {
    _topLayer->setVisible(leftName != rightName);
}

void FightBg::setBg(const rt::String& leftName, const rt::String& rightName, const rt::String& sceneBg) {
    clear();
    // The scene name becomes part of a resource name, so it must pass the asset name check first;
    // a null, empty or refused name leaves the overlay layer empty.
    if (!sceneBg.isNull() && !sceneBg.isEmpty() && model::FightModelLocator::isSafeAssetName(sceneBg)) {
        if (auto& res = common::CommonNew::res()) {
            if (auto overlay = res->getSWF(utils::ImgUrlUtil::getSceneBgName(sceneBg), false))
                _addLayer->addChild(overlay);
        }
    }
    setTopLayerVisible(leftName, rightName);
    // Stored before half() starts a render, because onComplete compares both names and addRight
    // reads the right one.
    _leftName = leftName;
    _rightName = rightName;
    auto left = half(leftName, true);
    // A null left half counts as not rendering, so the right half is added at once instead of
    // waiting for an event that no clip would send.
    const bool rendering = left && left->rendering();
    if (left) {
        left->setPaused(true);
        left->setCurrentFrame(1);
    }
    if (!rendering && _leftName != _rightName) addRight();
}

rt::Ref<GBitmapMovieClip> FightBg::half(const rt::String& name, bool left) {
    const rt::String key = cacheKey(name);
    auto& cache = utils::BitmapDataArrayCacheManager::getInstance()->gBitmapMcCache();
    if (auto it = cache.find(key); it != cache.end()) {
        auto clip = rt::make<GBitmapMovieClip>(it->second, std::vector<rt::Ref<rt::FrameLabel>>{}, false);
        Initialization::init(clip, _bgLayer.get(), rt::null, halfProperty(name));
        return clip;
    }
    auto source = assets::Symbols::createFromData<rt::MovieClip>(assets::Symbols::idName(u"game.", name));
    if (!source) return nullptr;
    auto clip = rt::make<GBitmapMovieClip>();
    Initialization::init(clip, _bgLayer.get(), rt::null, halfProperty(name));
    // The clip's name carries the cache key to the COMPLETE handlers, which file the frames under
    // it.
    clip->setName(key);
    // Listening starts before createFromMovieClip, so a render that finishes inside that call is
    // still heard.
    if (left)
        _listeners.on(*clip, rt::Event::COMPLETE, this, &FightBg::onComplete);
    else
        _listeners.on(*clip, rt::Event::COMPLETE, this, &FightBg::onComplete1);
    clip->createFromMovieClip(source, rt::make<rt::Rectangle>(0, 0, RENDER_WIDTH, RENDER_HEIGHT), 1, -1, false,
                              LIMIT_TIME_IN_FRAME);
    return clip;
}

void FightBg::onComplete(rt::Event& e) {
    auto clip = e.target() ? e.target()->self<GBitmapMovieClip>() : nullptr;
    if (!clip) return;
    utils::BitmapDataArrayCacheManager::getInstance()->gBitmapMcCache()[clip->name()] = clip->bitmaps();
    clip->setPaused(true);
    clip->setCurrentFrame(1);
    _listeners.off(*clip, rt::Event::COMPLETE, this, &FightBg::onComplete);
    if (_leftName != _rightName) addRight();
}

void FightBg::addRight() {
    half(_rightName, false);  // plays its frames in a loop
}

void FightBg::onComplete1(rt::Event& e) {
    auto clip = e.target() ? e.target()->self<GBitmapMovieClip>() : nullptr;
    if (!clip) return;
    utils::BitmapDataArrayCacheManager::getInstance()->gBitmapMcCache()[clip->name()] = clip->bitmaps();
    _listeners.off(*clip, rt::Event::COMPLETE, this, &FightBg::onComplete1);
    if (clip->totalFrames() == 1) clip->setCurrentFrame(1);
}

void FightBg::clear() {
    // The clips are found through the layer, so their listeners go before the children do.
    // Otherwise a render still running could end later and add a right half to a backdrop already
    // replaced. Which side a clip was is not recorded, so both handlers are taken off.
    for (std::int32_t i = 0; i < _bgLayer->numChildren(); ++i) {
        if (auto clip = rt::as<GBitmapMovieClip>(_bgLayer->getChildAt(i))) {
            _listeners.off(*clip, rt::Event::COMPLETE, this, &FightBg::onComplete);
            _listeners.off(*clip, rt::Event::COMPLETE, this, &FightBg::onComplete1);
        }
    }
    _bgLayer->removeChildren();
    _addLayer->removeChildren();
}

}  // namespace game::module::fight
