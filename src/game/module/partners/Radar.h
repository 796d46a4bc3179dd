#pragma once
// The four-axis attribute chart of one officer on the officer card: a diamond frame with its
// spokes and, over it, a filled quadrilateral whose corners lie on the spokes at distances
// proportional to leadership (up, on screen), insight (right), fencing (down) and knowledge
// (left), reaching the full radius (70) at the rate (150) and above.
//
//   auto radar = rt::make<Radar>(*officer->attributes);
//   bitIcon->addChildAt(radar->main(), 0);   // the drawn shape, centred at (142, 175)
//   ...
//   radar->clear();                          // the next officer: the drawing goes
//
// The Radar itself is never shown; main scales the values in place, so it is called once.
#include <array>
#include <cstdint>

#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::partners {

class Radar : public rt::Sprite {
    RT_CLASS(Radar, rt::Sprite)
public:
    // The chart settings.
    struct Param {
        // leadership, insight, fencing, knowledge; radii once checkParam has run.
        std::array<double, 4> feature{};
        double rate = 150;
        double radius = 70;
        std::array<double, 2> position{142, 175};
        // Frame lines, the value polygon's fill, its outline and spokes.
        std::array<std::uint32_t, 3> color{0xE8B426, 0xC97016, 0xE8B426};
    };

    explicit Radar(const vo::partners::PartnerAttributesVO& attributes);

    // The values scaled, the frame and the values drawn; the shape drawn into.
    rt::Ref<rt::Shape> main();
    // Erases the drawing (the shape stays where it was added).
    void clear();
    // The point at radius in the direction angle (degrees), y downward.
    static rt::Ref<rt::Point> route(std::int32_t radius, std::int32_t angle);

    void checkParam();
    void drawIn();
    const Param& param() const { return _param; }
    const rt::Ref<rt::Shape>& shape() const { return _radar; }

private:
    void drawOut();

    Param _param;
    rt::Ref<rt::Shape> _radar;
};

}  // namespace game::module::partners
