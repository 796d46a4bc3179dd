/*
 * Turns four attribute values into spoke lengths and draws them as a filled shape over a diamond
 * frame. main runs the steps in a fixed order: checkParam overwrites the raw values with radii,
 * drawOut clears the shape and places it, and drawIn draws on top. Both drawing steps take their
 * corners from route and share one rt::Shape, which main returns.
 */
#include "game/module/partners/Radar.h"

#include <cmath>
#include <numbers>

#include "game/vo/partners/PartnerAttributesVO.h"
#include "rt/Graphics.h"
#include "rt/Point.h"
#include "rt/Shape.h"

namespace game::module::partners {

RT_DEFINE_CLASS(Radar, "game.module.partners.Radar") {}

Radar::Radar(const vo::partners::PartnerAttributesVO& a) : _radar(rt::make<rt::Shape>()) {
    _param.feature = {double(a.leadership), double(a.insight), double(a.fencing), double(a.knowledge)};
}

rt::Ref<rt::Point> Radar::route(std::int32_t radius, std::int32_t angle) {
    const double a = angle * std::numbers::pi / 180;
    return rt::make<rt::Point>(radius * std::cos(a), radius * std::sin(a));
}

// With the default rate 150 and radius 70, a value of 75 becomes 35, 100 becomes 47, and 200 is
// first cut to 150 and becomes 70. Negative values become 0.
void Radar::checkParam() {
    for (double& value : _param.feature) {
        if (value < 0) {
            value = 0;
            continue;
        }
        if (_param.rate < value) value = _param.rate;
        // The nearest whole radius, a half going up.
        value = _param.rate > 0 ? std::floor(_param.radius * value / _param.rate + 0.5) : 0;
    }
}

void Radar::drawOut() {
    rt::Graphics& g = _radar->graphicsRef();
    g.clear();
    const auto r = static_cast<std::int32_t>(_param.radius);
    g.lineStyle(1, _param.color[0], 1);
    g.moveTo(0, 0);
    g.lineTo(0, r);
    // The angles 180, 270, 360 and 450 give (-r, 0), (0, -r), (r, 0) and (0, r), so the last edge
    // ends where the first began. Each pass draws an edge, then a spoke to the centre, and moves
    // back to the corner for the next edge.
    for (int k = 0; k < 4; ++k) {
        auto p = route(r, 180 + 90 * k);
        g.lineTo(p->x, p->y);
        g.lineTo(0, 0);
        g.moveTo(p->x, p->y);
    }
    // The half turn puts the first axis, drawn towards positive y, at the top, and the second,
    // drawn towards negative x, on the right.
    _radar->setRotation(180);
    _radar->setX(_param.position[0]);
    _radar->setY(_param.position[1]);
}

void Radar::drawIn() {
    rt::Graphics& g = _radar->graphicsRef();
    const auto& f = _param.feature;
    g.beginFill(_param.color[1], 1);
    g.lineStyle(1, _param.color[2], 1);
    g.moveTo(0, f[0]);
    for (int i = 1; i <= 3; ++i) {
        // The cast loses nothing once checkParam has left whole numbers here.
        auto p = route(static_cast<std::int32_t>(f[i]), 180 + 90 * (i - 1));
        g.lineTo(p->x, p->y);
        g.lineTo(0, 0);
        g.moveTo(p->x, p->y);
    }
    g.lineTo(0, f[0]);
    g.lineTo(0, 0);
    g.endFill();
}

rt::Ref<rt::Shape> Radar::main() {
    checkParam();
    drawOut();
    drawIn();
    return _radar;
}

void Radar::clear() { _radar->graphicsRef().clear(); }

}  // namespace game::module::partners
