#pragma once
// The route search over the sea graph of the world map, and the route cache text.
//
// A route is searched depth first from the start harbour, at most DEPTH lines deep, never
// visiting a point twice, cutting every partial route already longer than the best one found
// (branch and bound); of two routes of equal length the later one wins, and neighbours are
// visited in the order their lines were listed. A harbour's route to itself, and a route to a
// harbour out of reach, are empty.
//
// The cache text is the Base64 of, for each route, its line name, "  |  ", its point names
// joined by "," and "@@".
#include <cstdint>
#include <vector>

#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::module::world {

class WorldPathVO : public rt::Object {
    RT_CLASS(WorldPathVO, rt::Object)
public:
    static constexpr std::uint32_t DEPTH = 20;

    // The graph searched: points by index, each with its big-map position (known false: a
    // point named by a line only, which makes the length of every route through it 0) and its
    // neighbours in insertion order.
    struct Graph {
        struct Point {
            double x = 0;
            double y = 0;
            bool known = false;
            std::vector<std::uint32_t> neighbours;
        };
        std::vector<Point> points;
    };

    // Searches the route between the harbours on the world map's graph at once.
    WorldPathVO(std::uint32_t harborID, std::uint32_t HarborID2);

    // A copy of the route found as point names (empty when none).
    rt::Ref<rt::Array> getPath() const;

    // The route from point from to point to on graph, as point indices.
    static std::vector<std::uint32_t> search(const Graph& graph, std::uint32_t from, std::uint32_t to);

    // The cache text of a table of routes (line name -> an Array of point names, or the names
    // already joined by ",").
    static rt::String encoder(const rt::Ref<rt::Dictionary>& dict);
    // The table of a cache text. A text that is not Base64 gives an empty table and a record
    // without "  |  " is dropped, each with one log line; never a throw.
    static rt::Ref<rt::Dictionary> decoder(const rt::String& str);

private:
    rt::Ref<rt::Array> _path;
};

}  // namespace game::module::world
