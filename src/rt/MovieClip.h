#pragma once
// flash.display.MovieClip: a sprite with a timeline of frames (1-based), labels, named children
// placed per frame and frame scripts.
//
// Timeline. setTimeline describes the frames: their count, labels, and the children the
// timeline places, each over a span of frames (bottom to top in declaration order). On a frame
// change, children whose span ends are removed (when still children of this clip), children
// whose span begins are made by their factory and inserted above the timeline children below
// them; a child present on both frames stays the same object. A named child gets its instance
// name and is bound as a dynamic member of that name (null while it is off the timeline), and
// timelineChildChanged tells subclasses. A clip without a timeline has one empty frame.
//
// Playing. A new clip is playing. Each frame pulse of the loop (a frame hook between
// ENTER_FRAME and EXIT_FRAME) moves a playing clip on one frame, back to frame 1 after the
// last; it advances whether or not it is on the stage, and only while it is playing or has a
// script to run. stop/play, gotoAndStop/gotoAndPlay (a frame number, clamped to
// 1..totalFrames, or a label; an unknown label is ArgumentError 2109), nextFrame/prevFrame
// (which stop).
//
// Frame scripts. addFrameScript(index, fn, ...) attaches fn to frame index + 1 (a null fn
// removes the script). A script runs each time the timeline enters its frame, by playing or
// by a goto, after that frame's children are placed, and not again on a goto to the frame
// already shown. A goto runs the script before it returns. A script that calls stop or a goto
// is honoured: a goto inside a script runs the new frame's script after the current one
// returns. A new clip (and one given a new timeline) runs the script of frame 1 on the next
// pulse, or at once on a goto to frame 1; that pulse does not advance the clip. Chains of
// gotos from scripts are cut after kMaxScriptChain scripts in one step (the rest waits for the
// next pulse), so two scripts sending the clip to each other cannot hang the loop.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "rt/DynObject.h"
#include "rt/Sprite.h"

namespace rt {

class Array;
class FrameLabel;

// flash.display.Scene: the one scene of a clip's timeline.
class Scene : public Object {
    RT_CLASS(Scene, Object)
public:
    Scene(const String& name, std::int32_t numFrames, Ref<Array> labels);
    const String& name() const { return name_; }
    std::int32_t numFrames() const { return numFrames_; }
    // FrameLabel objects.
    Ref<Array> labels() const { return labels_; }

private:
    String name_;
    std::int32_t numFrames_;
    Ref<Array> labels_;
};

struct TimelineLabel {
    String name;
    std::int32_t frame = 1;
};

struct TimelineChild {
    String name;                                 // instance name ("" for none)
    std::function<Ref<DisplayObject>()> make;    // a new instance each time the span is entered
    std::int32_t firstFrame = 1;                 // 1-based, inclusive
    std::int32_t lastFrame = 0;                  // inclusive; 0: to the last frame
};

struct Timeline {
    std::int32_t totalFrames = 1;
    std::vector<TimelineLabel> labels;
    std::vector<TimelineChild> children;  // bottom to top
    String sceneName = u"Scene 1";
};

class MovieClip : public Sprite {
    RT_CLASS(MovieClip, Sprite)
public:
    using FrameScript = std::function<void()>;
    static constexpr int kMaxScriptChain = 1000;

    MovieClip();
    explicit MovieClip(Timeline timeline);
    ~MovieClip() override;

    // Replaces the timeline (removing the children the old one placed) and goes to frame 1,
    // placing its children; the clip plays.
    void setTimeline(Timeline timeline);
    const Timeline& timeline() const { return timeline_; }

    std::int32_t totalFrames() const { return timeline_.totalFrames; }
    std::int32_t framesLoaded() const { return timeline_.totalFrames; }
    std::int32_t currentFrame() const { return current_; }
    // The label of the current frame or of the nearest labelled frame before it; null if none.
    String currentLabel() const;
    // The label of the current frame; null if none.
    String currentFrameLabel() const;
    // FrameLabel objects of the scene, in frame order.
    Ref<Array> currentLabels() const;
    Ref<Scene> currentScene() const;
    Ref<Array> scenes() const;
    bool isPlaying() const { return playing_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool v) { enabled_ = v; }
    bool trackAsMenu() const { return trackAsMenu_; }
    void setTrackAsMenu(bool v) { trackAsMenu_ = v; }

    void play();
    void stop();
    // frame: a number or a label text; scene: null or the scene's name (else ArgumentError 2108).
    void gotoAndPlay(const Value& frame, const String& scene = String());
    void gotoAndStop(const Value& frame, const String& scene = String());
    void nextFrame();
    void prevFrame();
    void nextScene() {}
    void prevScene() {}

    // index: 0-based frame index; a null fn removes the script of that frame.
    void addFrameScript(std::int32_t index, FrameScript fn);
    template <class... Rest>
    void addFrameScript(std::int32_t index, FrameScript fn, std::int32_t index2, FrameScript fn2,
                        Rest&&... rest) {
        addFrameScript(index, std::move(fn));
        addFrameScript(index2, std::move(fn2), std::forward<Rest>(rest)...);
    }
    bool hasFrameScript(std::int32_t index) const;

    // One frame pulse (the loop calls it through its frame hook).
    void advanceFrame();
    // Does the clip take part in frame pulses now?
    bool isScheduled() const { return slot_ != 0; }

    DynObject* dynamicMembers() override { return &dyn_; }
    const DynObject* dynamicMembers() const override { return &dyn_; }

protected:
    // A named child was placed (child) or taken off the timeline (null). Called from
    // setTimeline too: a subclass that needs it for frame 1 calls setTimeline in its own
    // constructor (the base constructor cannot reach the override).
    virtual void timelineChildChanged(const String& name, const Ref<DisplayObject>& child);

private:
    friend struct TimelinePulse;
    std::int32_t resolveFrame(const Value& frame, const String& scene) const;
    void gotoFrame(std::int32_t frame, bool play);
    void enterFrame(std::int32_t frame);
    void placeChildren();
    void runPendingScripts();
    const FrameScript* scriptFor(std::int32_t frame) const;
    void updateSchedule();

    Timeline timeline_;
    std::vector<Ref<DisplayObject>> placed_;  // per timeline child: the instance on the list
    std::vector<std::pair<std::int32_t, FrameScript>> scripts_;
    DynObject dyn_;
    std::int32_t current_ = 1;
    std::uint32_t slot_ = 0;  // place in the pulse list + 1 (0: not scheduled)
    bool playing_ = true;
    bool scriptPending_ = true;
    bool inScripts_ = false;
    bool enabled_ = true;
    bool trackAsMenu_ = false;
};

}  // namespace rt
