// bezier (steering points) and bezierThrough (a curve through the points), with
// orientToBezier.
//
// Each property gets its own chain of cubic segments; the eased progress is split evenly
// across the segments. bezier: with one point, a straight line to it; with more, the last
// point is the end and the others steer: quadratic segments whose ends are the start, the
// midpoints between successive steering points and the end. bezierThrough: with one point, a
// straight line; with two, one quadratic curve that passes the first point halfway; with
// more, Catmull-Rom segments through every point.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Reflection.h"
#include "rt/tween/TweenVars.h"
#include "rt/tween/plugins/PluginTable.h"

namespace rt::tween::plugins {
namespace {

// One segment for one property: a and d are its end values, b and c pull the curve between them. A
// t outside 0..1 carries the same polynomial on past the ends.
struct Cubic {
    double a, b, c, d;  // control values
    double at(double t) const {
        double u = 1 - t;
        return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
    }
    // The derivative by t, used for the direction of travel.
    double slope(double t) const {
        double u = 1 - t;
        return 3 * u * u * (b - a) + 6 * u * t * (c - b) + 3 * t * t * (d - c);
    }
};

// Raises a quadratic curve to the same curve in cubic form. quadratic(0, 30, 0) gives 0, 20, 20,
// 0, and both forms are at 15 when t is 0.5.
Cubic quadratic(double p0, double ctrl, double p1) {
    return {p0, p0 + 2.0 / 3.0 * (ctrl - p0), p1 + 2.0 / 3.0 * (ctrl - p1), p1};
}

// Evenly spaced control values make the motion linear in t: line(0, 30) gives 0, 10, 20, 30.
Cubic line(double p0, double p1) { return {p0, p0 + (p1 - p0) / 3, p0 + 2 * (p1 - p0) / 3, p1}; }

std::vector<Cubic> steered(const std::vector<double>& p) {  // p[0] is the start
    std::vector<Cubic> out;
    // Needs at least one point after the start; init skips shorter lists.
    const std::size_t n = p.size() - 1;  // points after the start
    if (n == 1) {
        out.push_back(line(p[0], p[1]));
        return out;
    }
    double from = p[0];
    for (std::size_t k = 1; k < n; ++k) {
        // For 0, 10, 20, 30 the first segment runs from 0 to the midpoint 15, steered by 10, and
        // the second from 15 to 30, steered by 20. Neighbours meet halfway between their steering
        // points, so the direction does not jump there.
        double to = k + 1 == n ? p[n] : (p[k] + p[k + 1]) / 2;
        out.push_back(quadratic(from, p[k], to));
        from = to;
    }
    return out;
}

std::vector<Cubic> through(const std::vector<double>& p) {
    std::vector<Cubic> out;
    const std::size_t n = p.size() - 1;
    if (n == 1) {
        out.push_back(line(p[0], p[1]));
    } else if (n == 2) {
        // Solves the quadratic for the control value that puts t = 0.5 on p[1]. For 0, 10, 40 it
        // is 0, and the halfway value is 40 / 4 = 10.
        out.push_back(quadratic(p[0], 2 * p[1] - (p[0] + p[2]) / 2, p[2]));
    } else {
        for (std::size_t k = 0; k < n; ++k) {
            // The ends have no outer neighbour, so the end point stands in for it. For 0, 12, 30,
            // 36 the middle segment has tangents 15 and 12, giving 12, 17, 26, 30. Adjoining
            // segments compute the same tangent at their shared point, which keeps the curve
            // smooth.
            double before = k == 0 ? p[0] : p[k - 1];
            double after = k + 2 <= n ? p[k + 2] : p[n];
            double t0 = (p[k + 1] - before) / 2, t1 = (after - p[k]) / 2;
            out.push_back({p[k], p[k] + t0 / 3, p[k + 1] - t1 / 3, p[k + 1]});
        }
    }
    return out;
}

class BezierPlugin : public TweenPlugin {
public:
    explicit BezierPlugin(bool throughPoints) : through_(throughPoints) {}

    // Only a value that is not an array is refused; an array without usable points is accepted and
    // moves nothing.
    bool init(Object& target, const Value& value, const TweenVars& vars) override {
        Ref<Array> points = value.as<Array>();
        if (!points) return false;
        // The property names, in the order the points give them.
        std::vector<String> keys;
        for (const Value& pt : points->items()) {
            if (!pt.isObject()) continue;
            // An object with dynamic members offers just those as keys; otherwise its readable
            // class members that hold numbers are taken.
            if (const DynObject* d = pt.asObject()->dynamicMembers()) {
                for (const auto& [k, v] : d->members())
                    if (std::find(keys.begin(), keys.end(), k) == keys.end()) keys.push_back(k);
            } else {
                for (const MemberInfo* m : pt.asObject()->classInfo().members())
                    if (m->readable && std::find(keys.begin(), keys.end(), m->name) == keys.end() &&
                        member(pt, m->name).isNumber())
                        keys.push_back(m->name);
            }
        }
        for (const String& key : keys) {
            std::vector<double> p{readNumber(target, key)};
            for (const Value& pt : points->items()) {
                if (!pt.isObject() || !hasMember(pt, key)) continue;
                // Text is relative to the point before, not to the start: from 100, "+=10" twice
                // gives 110 and then 120. A value that is not a number repeats the previous point.
                p.push_back(tweenEndValue(member(pt, key), p.back()));
            }
            // Without a point after the start there would be no segments, and valueAt would index
            // an empty vector.
            if (p.size() < 2) continue;
            props_.push_back({key, through_ ? through(p) : steered(p)});
            names_.push_back(key);
        }
        readOrientation(vars.get(u"orientToBezier"));
        // Listed so that the automatic overwrite also sees the rotation this plugin writes.
        for (const Orient& o : orient_) names_.push_back(o.rotation);
        return true;
    }

    void render(Object& target, double ratio) override {
        // Positions are written before rotations, so an orientation wins when the points also name
        // its rotation property.
        for (const Prop& p : props_) writeNumber(target, p.name, valueAt(p, ratio, false));
        for (const Orient& o : orient_) {
            const Prop* px = find(o.x);
            const Prop* py = find(o.y);
            if (!px || !py) continue;
            double dx = valueAt(*px, ratio, true), dy = valueAt(*py, ratio, true);
            // A zero slope has no direction, and atan2 would turn the target to 0 degrees; it
            // keeps its last rotation instead.
            if (dx == 0 && dy == 0) continue;
            writeNumber(target, o.rotation, std::atan2(dy, dx) * 180 / std::numbers::pi + o.add);
        }
    }

private:
    struct Prop {
        String name;
        std::vector<Cubic> segments;
    };
    // x and y name the two chains whose slopes give the angle; add is in degrees.
    struct Orient {
        String x, y, rotation;
        double add;
    };

    static double valueAt(const Prop& p, double ratio, bool slope) {
        const std::size_t n = p.segments.size();
        double pos = ratio * static_cast<double>(n);
        // With 3 segments, ratio 0.5 gives pos 1.5, segment 1 and t 0.5. Ratio 1 is held to the
        // last segment with t = 1, so it lands on the end. Overshoot stays in the outer segments:
        // 1.1 gives t of about 1.3 in segment 2. Testing pos first avoids converting a negative
        // double to an unsigned index.
        std::size_t i = pos <= 0 ? 0 : std::min(static_cast<std::size_t>(pos), n - 1);
        double t = pos - static_cast<double>(i);
        return slope ? p.segments[i].slope(t) : p.segments[i].at(t);
    }
    const Prop* find(const String& name) const {
        for (const Prop& p : props_)
            if (p.name == name) return &p;
        return nullptr;
    }
    void readOrientation(const Value& v) {
        // An array is read as a list of orientations, so an empty one turns nothing; items with
        // fewer than three entries are skipped.
        if (Ref<Array> list = v.as<Array>()) {
            for (const Value& item : list->items()) {
                Ref<Array> a = item.as<Array>();
                if (!a || a->length() < 3) continue;
                orient_.push_back({toString(a->get(0)), toString(a->get(1)), toString(a->get(2)),
                                   a->length() > 3 ? toNumber(a->get(3)) : 0});
                // A NaN or infinite offset would make every rotation written from it unusable.
                if (!std::isfinite(orient_.back().add)) orient_.back().add = 0;
            }
        } else if (toBoolean(v)) {
            orient_.push_back({u"x", u"y", u"rotation", 0});
        }
    }

    bool through_;
    std::vector<Prop> props_;
    std::vector<Orient> orient_;
};

std::unique_ptr<TweenPlugin> makeBezier() { return std::make_unique<BezierPlugin>(false); }
std::unique_ptr<TweenPlugin> makeBezierThrough() { return std::make_unique<BezierPlugin>(true); }

}  // namespace

void addBezierPlugins(Table& t) {
    // Each call of a factory makes a new plugin, so tweens do not share chains or orientations.
    t[u"bezier"] = &makeBezier;
    t[u"bezierThrough"] = &makeBezierThrough;
}

}  // namespace rt::tween::plugins
