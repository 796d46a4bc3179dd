/*
 * Steps tweens from the event loop and keeps an index from each target to its registered tweens. A
 * change of children on a root timeline installs the frame hook; on a frame pulse, tick() reads
 * the loop's clock and renders the seconds root, then the frames root. A TweenLite is in the index
 * while it holds its target strongly. The overwrite methods walk that index to kill other tweens
 * or take properties from them.
 */
#include "rt/tween/TweenEngine.h"

#include <algorithm>

#include "rt/EventLoop.h"
#include "rt/tween/SimpleTimeline.h"
#include "rt/tween/TweenLite.h"

namespace rt::tween {

namespace {

// A root timeline: its clock is the event loop's (seconds or frames).
class RootTimeline : public SimpleTimeline {
public:
    explicit RootTimeline(bool frames) : frames_(frames) {}
    double rawTime() const override {
        EventLoop& loop = EventLoop::current();
        return frames_ ? static_cast<double>(loop.frameCount()) : loop.now() / 1000.0;
    }
    bool isRoot() const override { return true; }
    void tick() { renderTime(rawTime(), false, false); }
    void childrenChanged() override { TweenEngine::getInstance()->ensureHook(); }

private:
    bool frames_;
};

// A plain pointer beside the singleton, so getIfAny() can answer null during teardown instead of
// making a new engine.
TweenEngine*& currentEngine() {
    static TweenEngine* e = nullptr;
    return e;
}

}  // namespace

TweenEngine::TweenEngine(Token)
    : timeRoot_(make<RootTimeline>(false)), frameRoot_(make<RootTimeline>(true)) {
    currentEngine() = this;
}

TweenEngine::~TweenEngine() {
    if (currentEngine() == this) currentEngine() = nullptr;
    // engineGone() clears each tween's pointer to this engine, so later destructors do not call
    // remove() on a map that is going away.
    for (auto& [target, list] : byTarget_)
        for (TweenLite* t : list) t->engineGone();
    byTarget_.clear();
    if (hooked_) {
        EventLoop* loop = EventLoop::currentIfAny();
        if (loop && loop->serial() == hookedLoop_) loop->removeFrameHook(this);
    }
    // The roots go with their children (their destructors detach them).
}

TweenEngine* TweenEngine::getIfAny() { return currentEngine(); }

SimpleTimeline& TweenEngine::root(bool frames) { return frames ? *frameRoot_ : *timeRoot_; }

void TweenEngine::ensureHook() {
    EventLoop& loop = EventLoop::current();
    // The serial tells loops apart: when another loop is current, the hook is added again there.
    if (hooked_ && hookedLoop_ == loop.serial()) return;
    hooked_ = true;
    hookedLoop_ = loop.serial();
    loop.addFrameHook(this, [this] { tick(); });
}

void TweenEngine::tick() {
    Ref<SimpleTimeline> t = timeRoot_, f = frameRoot_;  // kept while they render
    static_cast<RootTimeline&>(*t).tick();
    static_cast<RootTimeline&>(*f).tick();
}

void TweenEngine::add(TweenLite* t, const Object* target) {
    byTarget_[target].push_back(t);
}

void TweenEngine::remove(TweenLite* t, const Object* target) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    auto& list = it->second;
    auto pos = std::find(list.begin(), list.end(), t);
    if (pos != list.end()) list.erase(pos);
    // Keys are raw pointers kept alive by their registered tweens, and killChildTweensOf() casts
    // them back to objects, so a key without tweens must not stay.
    if (list.empty()) byTarget_.erase(it);
}

std::vector<TweenLite*> TweenEngine::tweensOf(const Object* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? std::vector<TweenLite*>() : it->second;
}

void TweenEngine::autoOverwrite(TweenLite& starting) {
    const std::vector<String>& names = starting.drivenNames();
    if (names.empty()) return;
    // Strong references are taken first, since kill() changes the lists and can release a tween.
    std::vector<Ref<TweenLite>> others;
    for (TweenLite* t : tweensOf(starting.targetKey()))
        if (t != &starting) others.push_back(t->self<TweenLite>());
    for (const Ref<TweenLite>& other : others) {
        if (!other || other->killed() || !other->startedRunning() || other->finishedRunning()) continue;
        if (other->takeProperties(names)) other->kill();
    }
}

// Unlike autoOverwrite(), this also kills tweens that have not started, such as those waiting out
// a delay.
void TweenEngine::killAllOf(const Object* target, const TweenLite* except) {
    std::vector<Ref<TweenLite>> others;
    for (TweenLite* t : tweensOf(target))
        if (t != except) others.push_back(t->self<TweenLite>());
    for (const Ref<TweenLite>& other : others)
        if (other) other->kill();
}

}  // namespace rt::tween
