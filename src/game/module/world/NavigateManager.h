#pragma once
// The sea graph of the world map: the harbours (small-map and big-map points) and the anchors
// (big-map points) of the main city's layout ("worldMapNew", "anchors"), joined by its "lines"
// ("harbor1_anchor3"), and the routes between harbours, read from the layout's route cache
// ("path", WorldPathVO's text) or searched once and cached for the run (a route already known
// the other way round is reused reversed). Points are named "harbor" + id and "anchor" + id;
// a route is keyed by its line name "harbor" + from + "_harbor" + to.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "game/module/world/WorldPathVO.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module::world {

class NavigateManager : public rt::Object, public rt::Singleton<NavigateManager> {
    RT_CLASS(NavigateManager, rt::Object)
public:
    // Builds the graph of the main city's layout (an empty graph without one).
    explicit NavigateManager(Token);

    // The harbour ids of the graph as texts, in the layout's order.
    rt::Ref<rt::Array> pointNameList;
    // Point name -> an object whose properties name the neighbouring points (insertion order).
    rt::Ref<rt::Dictionary> pathDict;

    // "harbor" + from + "_harbor" + to.
    rt::String getLineName(std::uint32_t from, std::uint32_t to) const;
    // The route as point names, cached (an empty route too).
    rt::Ref<rt::Array> getLine(std::uint32_t fromHarborID, std::uint32_t toHarborID);
    // The route as the table's own big-map points; null (with a debug line) when one of its
    // points has no position.
    rt::Ref<rt::Array> getPointLine(std::uint32_t fromHarborID, std::uint32_t toHarborID);
    // The length of a route of point names (0 with a debug line when a name has no position)
    // and of a list of objects with x and y; fewer than two points have length 0.
    double getLineLength(const rt::Ref<rt::Array>& array) const;
    static double getLineLengthWithObject(const rt::Ref<rt::Array>& array);
    // The harbour's small-map and big-map point; null for a harbour not in the layout.
    rt::Ref<rt::Point> getHarborPoint(std::uint32_t id) const;
    rt::Ref<rt::Point> getBigHarborPoint(std::uint32_t id) const;
    const rt::Ref<rt::Dictionary>& bigPointDict() const { return _bigPointDict; }
    // An uncached route search.
    rt::Ref<rt::Array> find(std::uint32_t harborID, std::uint32_t HarborID2);
    // The point names of the searched route (what find and WorldPathVO answer).
    std::vector<rt::String> searchNames(std::uint32_t from, std::uint32_t to) const;
    // Where the small world map (parentObj, a display object) must move so that the harbour is
    // at the stage's centre while the map still covers the stage.
    rt::Ref<rt::Point> getHarborMovePointInSmallWorld(std::uint32_t harborId = 0, const rt::Value& parentObj = rt::null);

private:
    void build(const rt::Ref<rt::XML>& layout);
    rt::Ref<rt::Point> getHarborCenterPointInSmallWorld(std::uint32_t harborId, const rt::Value& parentObj) const;

    rt::Ref<rt::Dictionary> _linesDict;
    rt::Ref<rt::Dictionary> _pointDict;
    rt::Ref<rt::Dictionary> _bigPointDict;
    // The graph in index form for the search.
    WorldPathVO::Graph _graph;
    std::vector<rt::String> _names;
    std::unordered_map<std::u16string, std::uint32_t> _index;
};

}  // namespace game::module::world
