#pragma once
// The pool of short-lived battle effect clips (hits, misses, sprays, skill flashes, cannon balls),
// kept per class name so that a long battle does not make a new clip for every shot:
//
//   auto hit = EffectManager::getEffect(u"fight.effect.Hit");          // frame 1, stopped
//   auto ball = EffectManager::getGameBitmapdataMovieClip(u"fight.effect.Ball", 40, 40);
//   EffectManager::revertEffect(u"fight.effect.Hit", hit);             // off the stage, reusable
//   EffectManager::clear();                                            // when the battle closes
//
// Taking removes from the front of a name's list, returning appends at the back, so the clip
// returned first is reused first. The key is the class name alone: the sizes only count when a
// clip is newly made. The pool never limits how many clips exist and does not track the ones
// handed out. clear kills every tween of the free clips without completing it, takes them off
// the stage and empties every list (the names stay known). The lists live until the registry
// reset (for the run in the client).
//
// A name that makes nothing (no class, or a sheet without frames) hands out null.
#include <cstdint>
#include <deque>
#include <unordered_map>

#include "game/Forward.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module::fight {

class EffectManager : public rt::Object, public rt::Singleton<EffectManager> {
    RT_CLASS(EffectManager, rt::Object)
public:
    explicit EffectManager(Token);

    static rt::Ref<rt::DisplayObject> getEffect(const rt::String& name);
    static rt::Ref<display::GameMovieClip> getGameMovieClip(const rt::String& name, std::uint32_t width,
                                                            std::uint32_t heigh);
    static rt::Ref<display::GameBitmapdataMovieClip> getGameBitmapdataMovieClip(const rt::String& name,
                                                                              std::uint32_t width,
                                                                              std::uint32_t heigh);
    // A null object is ignored.
    static void revertEffect(const rt::String& name, const rt::Ref<rt::DisplayObject>& displayObject);
    static void clear();

    // The free objects of a name (0 for an unknown name).
    static std::size_t freeCount(const rt::String& name);
    static bool knows(const rt::String& name);

private:
    // The first free object of the name, or null (the list made when missing).
    rt::Ref<rt::DisplayObject> take(const rt::String& name);

    std::unordered_map<rt::String, std::deque<rt::Ref<rt::DisplayObject>>> __list;
};

}  // namespace game::module::fight
