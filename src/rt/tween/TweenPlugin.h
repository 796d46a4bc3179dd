#pragma once
// Plugins: var names that are not plain numeric properties of the target. All are active:
//   autoAlpha   alpha, with visible = (alpha != 0) after every update
//   visible     true shows the target as soon as the tween starts; false hides it at the end
//   frame       a MovieClip's frame (rounded, 1..totalFrames), by gotoAndStop
//   scale       scaleX and scaleY together
//   shortRotation  {rotation: r} (or a number): turns the shorter way (change within ±180)
//   tint        a colour (0xRRGGBB) tinted fully; null or removeTint: true go back to none
//   colorTransform {tint, tintAmount (default 1), brightness (1 normal, 0 black, 2 white;
//               applied over the tint), redMultiplier ... alphaOffset by name}: the display
//               object's colour transform, each component linearly
//   glowFilter, dropShadowFilter  {color, alpha, blurX, blurY, strength, quality, inner,
//               knockout, (distance, angle, hideObject), remove}: the first filter of that
//               kind (a missing one is added, starting transparent and unblurred); colour by
//               channel; remove: true takes it away at the end
//   colorMatrixFilter {colorize, amount, saturation, brightness, contrast, hue, remove}: the
//               first colour-matrix filter, every matrix entry linearly (see ColorMatrix.h);
//               a filter that ends as the identity (or with remove) is taken away at the end
//   bezier      [{x, y}, ...]: the last point is the end, the others steer (quadratic
//               segments through the midpoints of the steering points)
//   bezierThrough [{x, y}, ...]: a curve through every point
//               with orientToBezier (true, or [[x, y, rotation, add degrees], ...]) the
//               target turns along the path
//   motionBlur  accepted; no visual effect headless (the motion itself is the other vars)
//   endArray    for an Array target: each numeric element to the value at its index
//   volume, pan a SoundChannel's transform, each component on its own (the other stays as
//               it stands)
#include <memory>
#include <vector>

#include "rt/Value.h"

namespace rt::tween {

class TweenVars;

class TweenPlugin {
public:
    virtual ~TweenPlugin();
    // Reads the start from the target and the end from value. False: this plugin does not
    // apply to this target, and the name is tweened as a plain property instead.
    virtual bool init(Object& target, const Value& value, const TweenVars& vars) = 0;
    // ratio: eased progress (0 start, 1 end; outside 0..1 for overshooting eases).
    virtual void render(Object& target, double ratio) = 0;
    // After the final render of a completed tween.
    virtual void finish(Object& target) { (void)target; }

    // The properties it drives (the automatic overwrite compares them).
    const std::vector<String>& names() const { return names_; }

protected:
    std::vector<String> names_;
};

// The end value of a var: a number as it is; a text relative to start ("+=10", "-=10", or a
// number text, which is added); anything else (or NaN) leaves start.
double tweenEndValue(const Value& v, double start);

using PluginFactory = std::unique_ptr<TweenPlugin> (*)();
// The plugin for a var name; null when there is none.
PluginFactory findPlugin(const String& name);

}  // namespace rt::tween
