// autoAlpha, visible, frame, scale, shortRotation, motionBlur, endArray.
#include <algorithm>
#include <cmath>

#include "rt/Array.h"
#include "rt/DisplayObject.h"
#include "rt/DynObject.h"
#include "rt/MovieClip.h"
#include "rt/tween/TweenVars.h"
#include "rt/tween/plugins/PluginTable.h"

namespace rt::tween::plugins {
namespace {

// Tweens properties of display objects, movie clips and arrays that need more than one plain
// number ramp. Each class reads its start in init, works out the distance to the end with
// tweenEndValue and keeps both; render then computes start plus change times ratio, without
// reading the start again. An init that returns false refuses the target, and the unchecked casts
// in render rely on that. Booleans, frames and angles add their own rules for switching, rounding
// and direction.
class AutoAlphaPlugin : public TweenPlugin {
public:
    bool init(Object& target, const Value& value, const TweenVars&) override {
        auto* d = dynamic_cast<DisplayObject*>(&target);
        if (!d) return false;
        start_ = d->alpha();
        // The start is passed in as the base for the end value, so it has to be read first.
        change_ = tweenEndValue(value, start_) - start_;
        names_ = {u"alpha", u"visible"};
        return true;
    }
    void render(Object& target, double ratio) override {
        auto& d = static_cast<DisplayObject&>(target);
        d.setAlpha(start_ + change_ * ratio);
        // Visibility follows the alpha read back from the object after the setter ran, so a fade
        // to 0 ends hidden and a fade from 0 shows the object once its alpha leaves 0.
        d.setVisible(d.alpha() != 0);
    }

private:
    double start_ = 0, change_ = 0;
};

// A boolean has no halfway state, so showing happens early and hiding late. From false to true the
// object appears at the first ratio above 0; from true to false it stays visible until ratio 1.
class VisiblePlugin : public TweenPlugin {
public:
    bool init(Object& target, const Value& value, const TweenVars&) override {
        auto* d = dynamic_cast<DisplayObject*>(&target);
        if (!d) return false;
        start_ = d->visible();
        end_ = toBoolean(value);
        names_ = {u"visible"};
        return true;
    }
    void render(Object& target, double ratio) override {
        auto& d = static_cast<DisplayObject&>(target);
        if (ratio >= 1) d.setVisible(end_);
        else if (ratio > 0 && end_) d.setVisible(true);
        else d.setVisible(start_);
    }

private:
    bool start_ = true, end_ = true;
};

class FramePlugin : public TweenPlugin {
public:
    bool init(Object& target, const Value& value, const TweenVars&) override {
        auto* mc = dynamic_cast<MovieClip*>(&target);
        if (!mc) return false;
        start_ = mc->currentFrame();
        change_ = tweenEndValue(value, start_) - start_;
        names_ = {u"frame"};
        return true;
    }
    void render(Object& target, double ratio) override {
        auto& mc = static_cast<MovieClip&>(target);
        // Frames are whole numbers: from 1 to 10 at ratio 0.5 the sum is 5.5, which rounds to
        // frame 6.
        double f = std::round(start_ + change_ * ratio);
        // The inner max keeps the upper bound at 1 or more, since std::clamp requires that the
        // bounds are not reversed.
        f = std::clamp(f, 1.0, static_cast<double>(std::max(1, mc.totalFrames())));
        // Several renders can round to the same frame; the clip is sent there only when the frame
        // differs from the current one.
        if (static_cast<std::int32_t>(f) != mc.currentFrame()) mc.gotoAndStop(Value(f));
    }

private:
    double start_ = 1, change_ = 0;
};

class ScalePlugin : public TweenPlugin {
public:
    bool init(Object& target, const Value& value, const TweenVars&) override {
        auto* d = dynamic_cast<DisplayObject*>(&target);
        if (!d) return false;
        sx_ = d->scaleX();
        sy_ = d->scaleY();
        // Each axis has its own distance to the one given value. With starts 1 and 2 and an end of
        // 3, halfway gives 2 and 2.5, so unequal scales meet only at the end.
        cx_ = tweenEndValue(value, sx_) - sx_;
        cy_ = tweenEndValue(value, sy_) - sy_;
        names_ = {u"scaleX", u"scaleY"};
        return true;
    }
    void render(Object& target, double ratio) override {
        auto& d = static_cast<DisplayObject&>(target);
        d.setScaleX(sx_ + cx_ * ratio);
        d.setScaleY(sy_ + cy_ * ratio);
    }

private:
    double sx_ = 1, sy_ = 1, cx_ = 0, cy_ = 0;
};

class ShortRotationPlugin : public TweenPlugin {
public:
    bool init(Object& target, const Value& value, const TweenVars&) override {
        std::vector<std::pair<String, Value>> ends;
        // An object names several properties with an end for each; any other value is the end for
        // rotation alone. An object without dynamic members yields no properties, and init still
        // accepts it.
        if (value.isObject()) {
            if (const DynObject* d = value.asObject()->dynamicMembers())
                for (const auto& m : d->members()) ends.push_back(m);
        } else {
            ends.emplace_back(u"rotation", value);
        }
        for (const auto& [name, end] : ends) {
            double start = readNumber(target, name);
            // Whole turns are dropped, then a change over half a turn goes the other way round:
            // 350 to 10 gives -340, which becomes 20. Exactly 180 or -180 keeps its sign.
            double change = std::fmod(tweenEndValue(end, start) - start, 360.0);
            if (change > 180) change -= 360;
            else if (change < -180) change += 360;
            props_.push_back({name, start, change});
            names_.push_back(name);
        }
        return true;
    }
    // The last value can lie outside one turn: 350 with a change of 20 ends at 370, the same angle
    // as 10.
    void render(Object& target, double ratio) override {
        for (const Prop& p : props_) writeNumber(target, p.name, p.start + p.change * ratio);
    }

private:
    struct Prop {
        String name;
        double start, change;
    };
    std::vector<Prop> props_;
};

// Motion blur draws nothing headless: the motion itself comes from the other vars.
class MotionBlurPlugin : public TweenPlugin {
public:
    bool init(Object&, const Value&, const TweenVars&) override { return true; }
    void render(Object&, double) override {}
};

class EndArrayPlugin : public TweenPlugin {
public:
    bool init(Object& target, const Value& value, const TweenVars&) override {
        auto* a = dynamic_cast<Array*>(&target);
        Ref<Array> ends = value.as<Array>();
        if (!a || !ends) return false;
        // Only indexes present in both arrays are tweened; three elements against five ends makes
        // three items.
        std::size_t n = std::min(a->length(), ends->length());
        for (std::size_t i = 0; i < n; ++i) {
            double start = toNumber(a->get(i));
            // A start that is no finite number counts as 0, since NaN would carry through each
            // later sum.
            if (!std::isfinite(start)) start = 0;
            items_.push_back({i, start, tweenEndValue(ends->get(i), start) - start});
        }
        names_ = {u"endArray"};
        return true;
    }
    void render(Object& target, double ratio) override {
        auto& a = static_cast<Array&>(target);
        // The length is checked again at each render because the array may have shrunk since init;
        // items past its end are skipped.
        for (const Item& it : items_)
            if (it.index < a.length()) a.set(it.index, Value(it.start + it.change * ratio));
    }

private:
    struct Item {
        std::size_t index;
        double start, change;
    };
    std::vector<Item> items_;
};

}  // namespace

// A key need not be the property written: autoAlpha drives alpha and visible, and scale drives
// scaleX and scaleY.
void addDisplayPlugins(Table& t) {
    t[u"autoAlpha"] = &makePlugin<AutoAlphaPlugin>;
    t[u"visible"] = &makePlugin<VisiblePlugin>;
    t[u"frame"] = &makePlugin<FramePlugin>;
    t[u"scale"] = &makePlugin<ScalePlugin>;
    t[u"shortRotation"] = &makePlugin<ShortRotationPlugin>;
    t[u"motionBlur"] = &makePlugin<MotionBlurPlugin>;
    t[u"endArray"] = &makePlugin<EndArrayPlugin>;
}

}  // namespace rt::tween::plugins
