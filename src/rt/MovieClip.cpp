/*
 * Plays timelines: keeps the current frame, places and removes the children each frame asks for,
 * and runs frame scripts. Clips with work to do register with TimelinePulse, whose single loop
 * hook calls advanceFrame on each of them once a frame. Jumps and pulses both enter a frame
 * through enterFrame, which places children before running the script. State changes end in
 * updateSchedule, which adds the clip to the pulse or takes it off.
 */
#include "rt/MovieClip.h"

#include <algorithm>
#include <cmath>

#include "rt/Array.h"
#include "rt/EventLoop.h"
#include "rt/FrameLabel.h"

namespace rt {

RT_DEFINE_CLASS(Scene, "flash.display.Scene") {
    c.getter(u"name", &Scene::name).getter(u"numFrames", &Scene::numFrames).getter(u"labels", &Scene::labels);
}

RT_DEFINE_CLASS(MovieClip, "flash.display.MovieClip") {
    c.dynamic()
        .getter(u"currentFrame", &MovieClip::currentFrame)
        .getter(u"totalFrames", &MovieClip::totalFrames)
        .getter(u"framesLoaded", &MovieClip::framesLoaded)
        .getter(u"currentLabel", &MovieClip::currentLabel)
        .getter(u"currentFrameLabel", &MovieClip::currentFrameLabel)
        .getter(u"currentLabels", &MovieClip::currentLabels)
        .getter(u"currentScene", &MovieClip::currentScene)
        .getter(u"scenes", &MovieClip::scenes)
        .getter(u"isPlaying", &MovieClip::isPlaying)
        .accessor(u"enabled", &MovieClip::enabled, &MovieClip::setEnabled)
        .accessor(u"trackAsMenu", &MovieClip::trackAsMenu, &MovieClip::setTrackAsMenu)
        .constructible();
}

Scene::Scene(const String& name, std::int32_t numFrames, Ref<Array> labels)
    : name_(name), numFrames_(numFrames), labels_(std::move(labels)) {}

// ---- the frame pulse -------------------------------------------------------------------
// One frame hook for every scheduled clip (registration in O(1), one hook on the loop).

struct TimelinePulse {
    // A clip's slot_ is its index here plus one, and 0 means not scheduled.
    std::vector<MovieClip*> clips;  // null: a clip that left
    std::uint64_t loopSerial = 0;
    bool dirty = false;
    bool running = false;

    // Never destroyed: clips held by static objects may leave it during exit.
    static TimelinePulse& get() {
        static TimelinePulse* p = new TimelinePulse;
        return *p;
    }

    // The hook is added again when the current loop is a different one, seen by its serial, or no
    // longer has it; otherwise scheduled clips would stop advancing after a loop is replaced.
    void ensureHook() {
        EventLoop& loop = EventLoop::current();
        if (loopSerial == loop.serial() && loop.hasFrameHook(this)) return;
        loopSerial = loop.serial();
        loop.addFrameHook(this, [this] { run(); });
    }

    void add(MovieClip* c) {
        if (c->slot_) return;
        // A clip added during run lands beyond the count taken at its start and so waits for the
        // next frame.
        clips.push_back(c);
        c->slot_ = static_cast<std::uint32_t>(clips.size());
        ensureHook();
    }

    void remove(MovieClip* c) {
        if (!c->slot_) return;
        // The entry is blanked and not erased, which is quick and keeps the other slot_ values and
        // a running pass over the list valid.
        clips[c->slot_ - 1] = nullptr;
        c->slot_ = 0;
        dirty = true;
    }

    void run() {
        running = true;
        EventLoop& loop = EventLoop::current();
        // Entries are reached by index up to this fixed count, since a script may add clips and
        // make the vector reallocate.
        const std::size_t n = clips.size();
        for (std::size_t i = 0; i < n; ++i) {
            MovieClip* c = clips[i];
            if (!c) continue;
            // Kept alive while it steps: its script may drop the last reference elsewhere.
            Ref<MovieClip> keep = c->self<MovieClip>();
            loop.runGuarded([c] { c->advanceFrame(); });
        }
        running = false;
        if (dirty) compact();
    }

    // Closes the gaps and renumbers: A, null, B becomes A, B, and the slot_ of B goes from 3 to 2.
    // Must not be called during run, where shifted entries would be skipped.
    void compact() {
        std::size_t w = 0;
        for (std::size_t r = 0; r < clips.size(); ++r) {
            if (!clips[r]) continue;
            clips[w] = clips[r];
            clips[w]->slot_ = static_cast<std::uint32_t>(w + 1);
            ++w;
        }
        clips.resize(w);
        dirty = false;
    }
};

// ---- MovieClip -------------------------------------------------------------------------

MovieClip::MovieClip() = default;

MovieClip::MovieClip(Timeline timeline) { setTimeline(std::move(timeline)); }

MovieClip::~MovieClip() {
    TimelinePulse& p = TimelinePulse::get();
    // The pulse holds bare pointers, so the clip has to leave before its memory goes.
    p.remove(this);
    // Clips destroyed between pulses leave gaps, and without this a long list would keep them
    // until the next run. During run the compaction is left to its end.
    if (!p.running && p.clips.size() > 64 && p.dirty) p.compact();
}

void MovieClip::setTimeline(Timeline timeline) {
    // Take off what the old timeline placed.
    for (std::size_t s = 0; s < placed_.size(); ++s) {
        Ref<DisplayObject> inst = placed_[s];
        if (!inst) continue;
        placed_[s] = nullptr;
        // A script may have moved the child to another container, where it is left alone.
        if (inst->parentPtr() == this) removeChild(inst);
        if (!timeline_.children[s].name.isEmpty()) {
            dyn_.set(timeline_.children[s].name, Value(null));
            timelineChildChanged(timeline_.children[s].name, nullptr);
        }
    }
    // Only replaced now, because placed_ is indexed like the children of the old timeline, whose
    // names the loop above needed.
    timeline_ = std::move(timeline);
    if (timeline_.totalFrames < 1) timeline_.totalFrames = 1;
    if (timeline_.sceneName.isNull()) timeline_.sceneName = u"Scene 1";
    // totalFrames is at least 1 by now, as clamp needs its lower bound not to exceed the upper.
    // With 10 frames, a label at 12 moves to 10 and one at 0 to 1.
    for (TimelineLabel& l : timeline_.labels) l.frame = std::clamp(l.frame, 1, timeline_.totalFrames);
    // currentLabel relies on frame order, and the stable sort keeps labels of one frame in their
    // given order.
    std::stable_sort(timeline_.labels.begin(), timeline_.labels.end(),
                     [](const TimelineLabel& a, const TimelineLabel& b) { return a.frame < b.frame; });
    placed_.assign(timeline_.children.size(), nullptr);
    current_ = 1;
    playing_ = true;
    placeChildren();
    // The first script is only marked, not run, so scripts added after construction still catch
    // frame 1 on the next pulse.
    scriptPending_ = true;
    updateSchedule();
}

// Gives the latest label at or before the current frame, and the first one where several share it:
// with a at 1 and b and c at 5, frame 7 gives b. Null before the first label.
String MovieClip::currentLabel() const {
    String found;
    std::int32_t at = 0;
    for (const TimelineLabel& l : timeline_.labels) {  // in frame order
        if (l.frame > current_) break;
        if (found.isNull() || l.frame > at) {
            found = l.name;
            at = l.frame;
        }
    }
    return found;
}

String MovieClip::currentFrameLabel() const {
    for (const TimelineLabel& l : timeline_.labels)
        if (l.frame == current_) return l.name;
    return String();
}

Ref<Array> MovieClip::currentLabels() const {
    auto a = make<Array>();
    for (const TimelineLabel& l : timeline_.labels) a->push(Value(make<FrameLabel>(l.name, l.frame)));
    return a;
}

Ref<Scene> MovieClip::currentScene() const {
    return make<Scene>(timeline_.sceneName, timeline_.totalFrames, currentLabels());
}

Ref<Array> MovieClip::scenes() const {
    auto a = make<Array>();
    a->push(Value(currentScene()));
    return a;
}

void MovieClip::play() {
    playing_ = true;
    updateSchedule();
}

void MovieClip::stop() {
    playing_ = false;
    updateSchedule();
}

void MovieClip::gotoAndPlay(const Value& frame, const String& scene) {
    // The frame is resolved first, so an unknown label or scene throws before anything changes.
    gotoFrame(resolveFrame(frame, scene), true);
}

void MovieClip::gotoAndStop(const Value& frame, const String& scene) {
    gotoFrame(resolveFrame(frame, scene), false);
}

// Stops the clip even on the last frame, where the number stays the same.
void MovieClip::nextFrame() { gotoFrame(std::min(current_ + 1, totalFrames()), false); }

void MovieClip::prevFrame() { gotoFrame(std::max(current_ - 1, 1), false); }

std::int32_t MovieClip::resolveFrame(const Value& frame, const String& scene) const {
    if (!scene.isNull() && scene != timeline_.sceneName)
        throw ArgumentError(String(u"Error #2108: Scene ") + scene + String(u" was not found."), 2108);
    double n;
    if (frame.isString()) {
        const String& label = frame.asString();
        // Labels win over numbers: a label named "5" on frame 2 leads to frame 2.
        for (const TimelineLabel& l : timeline_.labels)
            if (l.name == label) return l.frame;
        // A text that is a whole number names that frame.
        n = toNumber(label);
        if (label.isEmpty() || std::isnan(n) || n != std::floor(n))
            throw ArgumentError(String(u"Error #2109: Frame label ") + label +
                                    String(u" not found in scene ") + timeline_.sceneName +
                                    String(u"."),
                                2109);
    } else {
        n = toNumber(frame);
    }
    if (std::isnan(n)) return 1;
    // Numbers lose their fraction and are held in range: of 10 frames, 2.7 gives 2 and 99 gives
    // 10.
    return std::clamp(toInt32(n), 1, totalFrames());
}

void MovieClip::gotoFrame(std::int32_t frame, bool play) {
    // Set before any script runs, so a play or stop call inside the script has the last word.
    playing_ = play;
    // Going to the current frame does not repeat a script that has already run.
    if (frame != current_) enterFrame(frame);
    else runPendingScripts();  // a frame not entered yet by its script (a new clip)
    updateSchedule();
}

void MovieClip::enterFrame(std::int32_t frame) {
    current_ = frame;
    // Children come first, so the script finds those of its own frame.
    placeChildren();
    scriptPending_ = true;
    runPendingScripts();
}

void MovieClip::runPendingScripts() {
    if (inScripts_) return;  // the running script's caller picks the new frame up
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{inScripts_};
    inScripts_ = true;
    Ref<Object> keep = self();
    // A script that jumps sets scriptPending_ again, and the loop then runs the new frame's
    // script. The limit stops two frames that keep jumping to each other; what is left stays
    // pending for a later pulse.
    for (int count = 0; scriptPending_ && count < kMaxScriptChain; ++count) {
        // Cleared before the call, since clearing it afterwards would discard a jump made by the
        // script.
        scriptPending_ = false;
        if (const FrameScript* s = scriptFor(current_)) {
            FrameScript fn = *s;  // the script may replace itself
            fn();
        }
    }
}

void MovieClip::advanceFrame() {
    // A pending script uses up this pulse, so a new clip spends it on its first frame before
    // moving on.
    if (scriptPending_) {
        runPendingScripts();
    } else if (playing_ && totalFrames() > 1) {
        // Wraps round after the last frame: of 10 frames, 10 is followed by 1.
        enterFrame(current_ >= totalFrames() ? 1 : current_ + 1);
    }
    updateSchedule();
}

const MovieClip::FrameScript* MovieClip::scriptFor(std::int32_t frame) const {
    // Scripts are stored by zero-based index, so frame 1 looks for 0.
    for (const auto& s : scripts_)
        if (s.first == frame - 1) return &s.second;
    return nullptr;
}

bool MovieClip::hasFrameScript(std::int32_t index) const { return scriptFor(index + 1) != nullptr; }

void MovieClip::addFrameScript(std::int32_t index, FrameScript fn) {
    if (index < 0) return;
    auto it = std::find_if(scripts_.begin(), scripts_.end(),
                           [index](const auto& s) { return s.first == index; });
    // An empty function removes the script of that index.
    if (!fn) {
        if (it != scripts_.end()) scripts_.erase(it);
    } else if (it != scripts_.end()) {
        it->second = std::move(fn);
    } else {
        scripts_.emplace_back(index, std::move(fn));
    }
    // A script added to a frame still pending now gives the clip work, so it may need the pulse. A
    // frame whose pending mark is already cleared runs it only when entered again.
    updateSchedule();
}

void MovieClip::updateSchedule() {
    // Stopped and single-frame clips stay off the pulse unless the current frame has a script
    // waiting.
    bool need = (playing_ && totalFrames() > 1) || (scriptPending_ && scriptFor(current_));
    TimelinePulse& p = TimelinePulse::get();
    if (need) p.add(this);
    else p.remove(this);
}

void MovieClip::placeChildren() {
    const auto& specs = timeline_.children;
    auto present = [&](const TimelineChild& c) {
        // A last frame of 0 or less means the end of the timeline: from frame 3 of 10, the child
        // is present on 3 to 10.
        std::int32_t last = c.lastFrame <= 0 ? totalFrames() : c.lastFrame;
        return current_ >= c.firstFrame && current_ <= last;
    };
    // Leaving children first, then the entering ones.
    for (std::size_t s = 0; s < specs.size(); ++s) {
        if (!placed_[s] || present(specs[s])) continue;
        Ref<DisplayObject> inst = placed_[s];
        placed_[s] = nullptr;
        if (inst->parentPtr() == this) removeChild(inst);
        if (!specs[s].name.isEmpty()) {
            // The name is cleared only if it still refers to this instance; a value a script has
            // put there since is kept.
            Value bound = dyn_.get(specs[s].name);
            if (bound.isObject() && bound.asObject().get() == inst.get()) dyn_.set(specs[s].name, Value(null));
            timelineChildChanged(specs[s].name, nullptr);
        }
    }
    for (std::size_t s = 0; s < specs.size(); ++s) {
        // A child already placed is kept from frame to frame, so its own state survives until it
        // leaves.
        if (placed_[s] || !present(specs[s]) || !specs[s].make) continue;
        Ref<DisplayObject> inst = specs[s].make();
        if (!inst) continue;
        if (!specs[s].name.isEmpty()) inst->setName(specs[s].name);
        // The child goes directly above the nearest earlier one that is still in this clip, or to
        // the bottom if there is none. With that one at index 0 and a script's own child at 1, the
        // newcomer takes 1 and pushes the script's child to 2.
        std::int32_t at = 0;
        for (std::size_t below = s; below-- > 0;) {
            if (placed_[below] && placed_[below]->parentPtr() == this) {
                at = getChildIndex(placed_[below]) + 1;
                break;
            }
        }
        placed_[s] = inst;
        addChildAt(inst, at);
        if (!specs[s].name.isEmpty()) {
            dyn_.set(specs[s].name, Value(inst));
            timelineChildChanged(specs[s].name, inst);
        }
    }
}

// Receives the instance when a named child enters and null when it leaves; this version ignores
// both.
void MovieClip::timelineChildChanged(const String& name, const Ref<DisplayObject>& child) {
    (void)name;
    (void)child;
}

}  // namespace rt
