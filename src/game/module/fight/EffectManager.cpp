/*
 * Hands out battle clips by name and takes them back for reuse. The three getters try the free
 * list through take, make a new object when it gives none, and reset what a former user may have
 * changed. revertEffect detaches an object and puts it back in the list, and clear empties the
 * lists. The caller has to return a clip under the name it was taken with, or a later request for
 * that other name gets the wrong picture.
 */
#include "game/module/fight/EffectManager.h"

#include "game/display/GameBitmapdataMovieClip.h"
#include "game/display/GameMovieClip.h"
#include "game/utils/BitmapDataArrayCacheManager.h"
#include "game/utils/Initialization.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/InteractiveObject.h"
#include "rt/MovieClip.h"
#include "rt/tween/TweenMax.h"

namespace game::module::fight {

RT_DEFINE_CLASS(EffectManager, "game.module.fight.EffectManager") {}

EffectManager::EffectManager(Token) {}

namespace {
void mouseOff(const rt::Ref<rt::DisplayObject>& obj) {
    if (auto i = rt::as<rt::InteractiveObject>(obj)) i->setMouseEnabled(false);
}
}  // namespace

rt::Ref<rt::DisplayObject> EffectManager::take(const rt::String& name) {
    // The index operator creates the list when it is missing, so merely asking for a name makes
    // knows return true for it.
    auto& list = __list[name];
    if (list.empty()) return nullptr;
    auto obj = list.front();
    list.pop_front();
    return obj;
}

rt::Ref<rt::DisplayObject> EffectManager::getEffect(const rt::String& name) {
    auto obj = getInstance()->take(name);
    if (!obj) obj = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(name));
    if (!obj) return nullptr;
    if (auto mc = rt::as<rt::MovieClip>(obj)) mc->gotoAndStop(1);
    mouseOff(obj);
    return obj;
}

rt::Ref<display::GameMovieClip> EffectManager::getGameMovieClip(const rt::String& name, std::uint32_t width,
                                                                std::uint32_t heigh) {
    // A pooled object of another type casts to null here and counts as none, so a new clip is
    // made.
    auto clip = rt::as<display::GameMovieClip>(getInstance()->take(name));
    if (!clip)
        clip = rt::make<display::GameMovieClip>(name, static_cast<std::int32_t>(width),
                                                static_cast<std::int32_t>(heigh));
    clip->setCurrentFrame(1);
    clip->setMouseEnabled(false);
    return clip;
}

rt::Ref<display::GameBitmapdataMovieClip> EffectManager::getGameBitmapdataMovieClip(const rt::String& name,
                                                                                  std::uint32_t width,
                                                                                  std::uint32_t heigh) {
    auto clip = rt::as<display::GameBitmapdataMovieClip>(getInstance()->take(name));
    if (!clip) {
        auto frames = utils::BitmapDataArrayCacheManager::getInstance()->getBitmapDataArray(name, width, heigh, 0);
        // Without a first frame there is nothing to show, so the caller gets null and has to test
        // for it.
        if (frames.empty() || !frames.front()) return nullptr;
        clip = rt::make<display::GameBitmapdataMovieClip>(std::move(frames), false);
        clip->setEnabledTick(true);
    }
    // Loop count and frame are set for pooled clips too, since the last user may have left them
    // elsewhere.
    clip->setLoop(1);
    clip->setCurrentFrame(1);
    return clip;
}

void EffectManager::revertEffect(const rt::String& name, const rt::Ref<rt::DisplayObject>& displayObject) {
    if (!displayObject) return;
    if (auto parent = displayObject->parent()) parent->removeChild(displayObject);
    // Nothing checks whether the object is already in the list. Each taking allows one return; a
    // second would hand the same clip to two users.
    getInstance()->__list[name].push_back(displayObject);
}

void EffectManager::clear() {
    for (auto& [name, list] : getInstance()->__list) {
        for (const auto& obj : list) {
            // A tween left running would go on changing a clip that the pool has let go.
            rt::tween::TweenMax::killTweensOf(obj, false);
            if (auto parent = obj->parent()) parent->removeChild(obj);
        }
        list.clear();
    }
}

std::size_t EffectManager::freeCount(const rt::String& name) {
    const auto& lists = getInstance()->__list;
    // A lookup with find leaves the map unchanged, where the index operator would add the name.
    auto it = lists.find(name);
    return it == lists.end() ? 0 : it->second.size();
}

bool EffectManager::knows(const rt::String& name) { return getInstance()->__list.count(name) != 0; }

}  // namespace game::module::fight
