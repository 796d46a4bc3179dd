/*
 * Keeps children as entries stamped with an attach generation and renders them from the parent's
 * time. A child leaves by clearing its timeline pointer; its stale entry is then skipped by
 * holds() and erased by compact() when no render is running. Callbacks can therefore add and
 * remove children during a render.
 */
#include "rt/tween/SimpleTimeline.h"

#include <algorithm>
#include <exception>

#include "rt/EventLoop.h"

namespace rt::tween {

RT_DEFINE_CLASS(SimpleTimeline, "rt.tween.SimpleTimeline") {}

SimpleTimeline::SimpleTimeline(const TweenVars& vars) : TweenCore(0, vars) {}

SimpleTimeline::~SimpleTimeline() {
    // Children may outlive the timeline through other references, so their back pointers are
    // cleared.
    for (Entry& e : children_)
        if (holds(e)) e.core->timeline_ = nullptr;
}

void SimpleTimeline::addChild(const Ref<TweenCore>& child, double startTime) {
    if (!child || child.get() == this) return;
    child->detach();
    static std::uint32_t gen = 0;
    child->timeline_ = this;
    // A child removed and added again during a render has two entries; only the newer generation
    // matches, so it counts once.
    child->attachGen_ = ++gen;
    child->startTime_ = startTime;
    // Resuming shifts the start by the time since pauseTime_, which must therefore be on this
    // timeline's clock.
    if (child->paused_) child->pauseTime_ = rawTime();
    children_.push_back(Entry{child, child->attachGen_});
    childrenChanged();
}

void SimpleTimeline::removeChild(TweenCore* child) {
    if (child && child->timeline_ == this) child->detach();
}

void SimpleTimeline::childLeft() {
    dirty_ = true;
    if (rendering_ == 0 && !isRoot()) compact();
    childrenChanged();
}

void SimpleTimeline::compact() {
    std::erase_if(children_, [this](const Entry& e) { return !holds(e); });
    dirty_ = false;
}

std::vector<Ref<TweenCore>> SimpleTimeline::getChildren() const {
    std::vector<Ref<TweenCore>> out;
    out.reserve(children_.size());
    for (const Entry& e : children_)
        if (holds(e)) out.push_back(e.core);
    return out;
}

std::size_t SimpleTimeline::numChildren() const {
    std::size_t n = 0;
    for (const Entry& e : children_)
        if (holds(e)) ++n;
    return n;
}

void SimpleTimeline::renderChildren(double time, bool backwards) {
    ++rendering_;
    // Children added by callbacks wait for the next render. Indexing also survives the vector
    // growing meanwhile.
    const std::size_t n = children_.size();
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t i = backwards ? n - 1 - k : k;
        if (!holds(children_[i])) continue;
        Ref<TweenCore> child = children_[i].core;  // kept while it renders
        if (!isRoot()) {
            child->renderFromParent(time);
            continue;
        }
        // At the root each tween renders on its own: a failing one is logged and killed.
        try {
            child->renderFromParent(time);
        } catch (...) {
            std::exception_ptr error = std::current_exception();
            child->kill();
            EventLoop::current().runGuarded([error] { std::rethrow_exception(error); });
        }
    }
    // Renders can nest through callbacks, so only the outermost one may erase entries.
    if (--rendering_ == 0 && dirty_) compact();
}

void SimpleTimeline::renderTime(double totalTime, bool, bool) {
    time_ = totalTime_ = totalTime;
    renderChildren(totalTime, false);
}

}  // namespace rt::tween
