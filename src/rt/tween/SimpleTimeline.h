#pragma once
// A timeline that holds tweens and timelines at start times and renders them from its own
// clock. The kit's two root timelines are SimpleTimelines whose clock is the event loop
// (seconds, or frames); TimelineLite builds sequencing on it.
#include <cstdint>
#include <vector>

#include "rt/tween/TweenCore.h"

namespace rt::tween {

class SimpleTimeline : public TweenCore {
    RT_CLASS(SimpleTimeline, TweenCore)
public:
    explicit SimpleTimeline(const TweenVars& vars = {});
    ~SimpleTimeline() override;

    // The time children are placed on: the local time (a root: its clock).
    virtual double rawTime() const { return time_; }
    virtual bool isRoot() const { return false; }

    // Places child at startTime (it leaves its previous timeline).
    void addChild(const Ref<TweenCore>& child, double startTime);
    // Takes the child off this timeline (nothing when it is not here).
    void removeChild(TweenCore* child);
    // The children in insertion order.
    std::vector<Ref<TweenCore>> getChildren() const;
    std::size_t numChildren() const;

    void renderTime(double totalTime, bool suppressEvents, bool force) override;

protected:
    friend class TweenCore;
    struct Entry {
        Ref<TweenCore> core;
        std::uint32_t gen;
    };
    bool holds(const Entry& e) const { return e.core->timeline_ == this && e.core->attachGen_ == e.gen; }
    // Renders every child from this timeline's time (backwards order when going back).
    void renderChildren(double time, bool backwards);
    virtual void childrenChanged() {}
    void childLeft();
    void compact();

    std::vector<Entry> children_;
    int rendering_ = 0;
    bool dirty_ = false;
};

}  // namespace rt::tween
