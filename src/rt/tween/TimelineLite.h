#pragma once
// A sequence of tweens and timelines at times of its own.
//
//   TweenVars v{{u"paused", true}};
//   v.onCompleteListener = [this](Event&) { stepDone(); };  // or addEventListener(COMPLETE)
//   Ref<TimelineMax> tl = TimelineMax::create(v);
//   tl->insert(TweenMax::to(a, 0.5, {{u"y", -50}}), 1.0);
//   tl->insertMultiple(TweenMax::allTo(list, 0.3, {{u"alpha", 1}}), 2.0, u"normal", 0);
//   tl->play();
//
// A child sits at its insert time plus its own delay; duration is where the last child
// ends (recomputed as children come and go). The timeline renders its children from its
// own time on every frame; they stay in it when they complete, so restart() and reverse()
// play them again. Align "sequence" places each child after the previous one ends (plus
// stagger); any other align ("normal") places child i at time + i * stagger. A timeline
// with nothing to play completes when it next renders: on the next frame, or inside play()
// / resume() of a paused one (an empty timeline made paused completes inside play()).
#include <vector>

#include "rt/tween/SimpleTimeline.h"

namespace rt::tween {

class TimelineLite : public SimpleTimeline {
    RT_CLASS(TimelineLite, SimpleTimeline)
public:
    // Not yet placed: create() places it on its root timeline (or insert it in another).
    explicit TimelineLite(const TweenVars& vars = {});
    static Ref<TimelineLite> create(const TweenVars& vars = {});

    // At time (in the timeline's units) plus the child's delay. Returns the child.
    Ref<TweenCore> insert(const Ref<TweenCore>& child, double time = 0);
    // After the current end plus offset.
    Ref<TweenCore> append(const Ref<TweenCore>& child, double offset = 0);
    void insertMultiple(const std::vector<Ref<TweenCore>>& children, double time = 0,
                        const String& align = u"normal", double stagger = 0);
    void appendMultiple(const std::vector<Ref<TweenCore>>& children, double offset = 0,
                        const String& align = u"normal", double stagger = 0);
    template <class T>
    void insertMultiple(const std::vector<Ref<T>>& children, double time = 0,
                        const String& align = u"normal", double stagger = 0) {
        insertMultiple(std::vector<Ref<TweenCore>>(children.begin(), children.end()), time, align, stagger);
    }
    template <class T>
    void appendMultiple(const std::vector<Ref<T>>& children, double offset = 0,
                        const String& align = u"normal", double stagger = 0) {
        appendMultiple(std::vector<Ref<TweenCore>>(children.begin(), children.end()), offset, align, stagger);
    }
    // Takes a child out (it stops: it is no longer rendered by anything).
    void remove(const Ref<TweenCore>& child);
    // Takes every child out.
    void clear();
    // pause()
    void stop() { pause(); }

    void renderTime(double totalTime, bool suppressEvents, bool force) override;

protected:
    void childrenChanged() override;
    void updateDuration();
    template <class T>
    static Ref<T> place(Ref<T> t);

    bool durationDirty_ = true;
};

}  // namespace rt::tween
