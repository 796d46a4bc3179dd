#pragma once
// A tween of one target's properties (any reflected numeric member, the members of a
// DynObject or of a dynamic class) and plugin values (see TweenPlugin.h).
//
//   TweenLite::to(sprite, 0.5, {{u"x", 100}, {u"alpha", 0}});
//
// Start values are read when the tween starts (its first render after the delay), or at
// creation when it renders at once: from() and fromTo() do by default (immediateRender);
// a zero-length tween without delay applies its end values and completes inside the call.
// A start value that is not a number counts as 0. A member missing from a sealed class, or
// read-only, is a ReferenceError when the tween starts (inside a call it is thrown, on a
// frame it is logged and the tween is killed). The default ease is Quad::easeOut.
//
// Automatic overwrite (the default; vars "overwrite"): when a tween starts, every other
// tween of the same target that has started and not yet ended (paused ones included) loses
// the properties the new one drives; one left with none is killed: it stops where it is,
// its onComplete never runs and it dispatches no COMPLETE. Tweens that drive nothing
// (delayed calls, callback-only tweens) are never taken over. A plugin counts by what it
// drives (autoAlpha: alpha and visible; scale: scaleX and scaleY; tint, removeTint and
// colorTransform: the colour transform; each filter plugin: its filter kind; bezier: the
// path's properties, and rotation when oriented) and is taken over as a whole.
// overwrite false/0: nothing is taken over; true/1: every other tween of the target is
// killed when this one is made.
//
// The kit holds a running tween and its target; a completed or killed tween is released and
// holds its target only weakly (target() is null once nothing else holds it).
#include <memory>
#include <vector>

#include "rt/tween/TweenCore.h"
#include "rt/tween/TweenPlugin.h"

namespace rt::tween {

class TweenLite : public TweenCore {
    RT_CLASS(TweenLite, TweenCore)
public:
    // A tween not yet placed: the factories below place it (and insert() on a timeline).
    TweenLite(const Ref<Object>& target, double duration, const TweenVars& vars);
    ~TweenLite() override;

    static Ref<TweenLite> to(const Ref<Object>& target, double duration, const TweenVars& vars);
    static Ref<TweenLite> from(const Ref<Object>& target, double duration, const TweenVars& vars);
    static Ref<TweenLite> fromTo(const Ref<Object>& target, double duration,
                                 const TweenVars& fromVars, const TweenVars& toVars);
    // A call after delay seconds (frames with useFrames).
    static Ref<TweenLite> delayedCall(double delay, const Ref<Function>& fn,
                                      const std::vector<Value>& params = {}, bool useFrames = false);
    static Ref<TweenLite> delayedCall(double delay, Callback fn,
                                      const std::vector<Value>& params = {}, bool useFrames = false);
    // Kills (or, with complete, completes) every tween of the target.
    static void killTweensOf(const Ref<Object>& target, bool complete = false);
    static void killDelayedCallsTo(const Ref<Function>& fn);

    // The tweened object (null once released and gone).
    Ref<Object> target() const;

    void renderTime(double totalTime, bool suppressEvents, bool force) override;
    void invalidate() override;
    // Retargets: the new end values (and options) apply from here on. Without resetDuration
    // the tween keeps its timing and moves from where the properties stand to the new ends
    // over the time left; with it, it starts again from the current values.
    void updateTo(const TweenVars& vars, bool resetDuration = false);

    // ---- engine ----
    const Object* targetKey() const { return key_; }
    const std::vector<String>& drivenNames() const { return names_; }
    bool startedRunning() const { return started_; }
    bool finishedRunning() const { return finished_; }
    // Drops what drives any of names; true when nothing is left of a tween that drove
    // something.
    bool takeProperties(const std::vector<String>& names);
    void engineGone();

protected:
    enum class Kind { To, From, FromTo };
    // Makes and places a tween of class T (TweenLite or TweenMax).
    template <class T>
    static Ref<T> create(const Ref<Object>& target, double duration, const TweenVars& vars,
                         Kind kind, const TweenVars* fromVars = nullptr);
    template <class T>
    static Ref<T> createDelayedCall(double delay, const Ref<Function>& fn, Callback cb,
                                    const std::vector<Value>& params, bool useFrames);

    // Places a new tween on its root timeline: the overwrite at creation, the render at
    // once of a zero-length or immediately rendered tween.
    void start();
    void init(bool suppressEvents);
    struct Prop;
    struct Plugin;
    // A plain property or a plugin for one var, its start read from obj.
    void addEntry(Object& obj, const String& name, const Value& value, std::vector<Prop>& props,
                  std::vector<Plugin>& plugins);
    void onDeactivated() override;
    // Registers with the kit and holds the target again; false when it is gone.
    bool ensureActive();
    void apply(double ratio);
    void rebuildNames();

    struct Prop {
        String name;
        const MemberInfo* member = nullptr;  // null: a dynamic member
        double start = 0;
        double change = 0;
        double base = 0;  // updateTo: the ratio at which the property was retargeted
    };
    struct Plugin {
        std::unique_ptr<TweenPlugin> plugin;
        double base = 0;
    };

    Ref<Object> target_;
    std::weak_ptr<Object> weak_;
    const Object* key_ = nullptr;
    TweenEngine* engine_ = nullptr;
    std::vector<Prop> props_;
    std::vector<Plugin> plugins_;
    std::vector<String> names_;
    // A fromTo tween's start values (held apart: most tweens have none, and a tween stays small).
    std::unique_ptr<TweenVars> startVars_;
    bool hasStartVars_ = false;
    bool runBackwards_ = false;
    bool initialized_ = false;
    bool ownsTarget_ = false;
    double lastRatio_ = 0;
};

}  // namespace rt::tween
