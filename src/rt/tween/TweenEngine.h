#pragma once
// The kit's shared state (internal): the two root timelines, the frame hook that advances
// them, and the tweens of each target. One per client (rt::Singletons), so every test starts
// without tweens.
#include <memory>
#include <unordered_map>
#include <vector>

#include "rt/Object.h"
#include "rt/Singleton.h"

namespace rt::tween {

class SimpleTimeline;
class TweenLite;

class TweenEngine : public Singleton<TweenEngine> {
public:
    explicit TweenEngine(Token);
    ~TweenEngine();

    // The engine if one exists (destructors: never makes one).
    static TweenEngine* getIfAny();

    SimpleTimeline& root(bool frames);
    // Makes sure the current loop steps the roots.
    void ensureHook();

    void add(TweenLite* t, const Object* target);
    void remove(TweenLite* t, const Object* target);
    // The tweens of a target, as kept (copies).
    std::vector<TweenLite*> tweensOf(const Object* target) const;
    // Every target with its tweens.
    const std::unordered_map<const Object*, std::vector<TweenLite*>>& byTarget() const { return byTarget_; }

    // Automatic overwrite for a tween that has just started.
    void autoOverwrite(TweenLite& starting);
    // Kills every other tween of the target.
    void killAllOf(const Object* target, const TweenLite* except);

private:
    void tick();

    Ref<SimpleTimeline> timeRoot_, frameRoot_;
    std::unordered_map<const Object*, std::vector<TweenLite*>> byTarget_;
    std::uint64_t hookedLoop_ = 0;
    bool hooked_ = false;
};

}  // namespace rt::tween
