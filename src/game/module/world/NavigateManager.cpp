/*
 * Turns the main city's layout into a graph of sea points and answers routes and distances on it.
 * The constructor runs the build once, which fills the position tables, then joins the points by
 * lines, then reads the stored routes. Route queries go through getLine, which fills the shared
 * route cache on a miss; getPointLine turns its names into big-map points. The big-map table is
 * the common base: the graph, the check of stored routes and the lengths read it.
 */
#include "game/module/world/NavigateManager.h"

#include <algorithm>
#include <string>

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/utils/Log.h"
#include "game/utils/debug/Debug.h"
#include "rt/Array.h"
#include "rt/Dictionary.h"
#include "rt/DisplayObject.h"
#include "rt/DynObject.h"
#include "rt/Point.h"
#include "rt/Stage.h"
#include "rt/XML.h"

namespace game::module::world {

using utils::debug::Debug;

RT_DEFINE_CLASS(NavigateManager, "game.module.world.NavigateManager") {
    c.var(u"pointNameList", &NavigateManager::pointNameList).var(u"pathDict", &NavigateManager::pathDict);
}

namespace {

rt::String harborName(std::uint32_t id) { return rt::String(u"harbor") + rt::numberToString(id); }

// The children of the first element with this name; null when the layout or the element is
// missing, so callers can skip the whole section.
rt::Ref<rt::XMLList> childrenOf(const rt::Ref<rt::XML>& layout, const char16_t* name) {
    if (!layout) return nullptr;
    const auto list = layout->elements(name);
    return list && !list->empty() ? list->at(0)->elements() : nullptr;
}

// Text that doesn't read as a number counts as 0, which keeps NaN out of the point tables and of
// the distances worked out from them.
double number(const rt::Ref<rt::XML>& node, const char16_t* name) {
    const double v = rt::toNumber(rt::Value(node->attribute(name)));
    return rt::isNaN(v) ? 0 : v;
}

}  // namespace

NavigateManager::NavigateManager(Token)
    : pointNameList(rt::make<rt::Array>()),
      pathDict(rt::make<rt::Dictionary>()),
      _linesDict(rt::make<rt::Dictionary>()),
      _pointDict(rt::make<rt::Dictionary>()),
      _bigPointDict(rt::make<rt::Dictionary>()) {
    build(common::Constants::UIC_MAIN_CITY());
}
// The order matters: indexOf copies a point's position at the first mention of its name, so
// harbours and anchors must be in _bigPointDict before the lines are read, and the stored routes
// are checked against that same finished table.
void NavigateManager::build(const rt::Ref<rt::XML>& layout) {
    if (const auto harbors = childrenOf(layout, u"worldMapNew"))
        for (std::size_t i = 0; i < harbors->length(); ++i) {
            const auto h = harbors->at(i);
            const rt::String id = h->attribute(u"id");
            const rt::Value name(rt::String(u"harbor") + id);
            _pointDict->set(name, rt::Value(rt::make<rt::Point>(number(h, u"x"), number(h, u"y"))));
            _bigPointDict->set(name, rt::Value(rt::make<rt::Point>(number(h, u"bigX"), number(h, u"bigY"))));
            pointNameList->push(rt::Value(id));
        }
    if (const auto anchors = childrenOf(layout, u"anchors"))
        for (std::size_t i = 0; i < anchors->length(); ++i) {
            const auto a = anchors->at(i);
            _bigPointDict->set(rt::Value(rt::String(u"anchor") + a->attribute(u"id")),
                               rt::Value(rt::make<rt::Point>(number(a, u"bigX"), number(a, u"bigY"))));
        }

    // The index form of the graph: a point per name in order of first mention.
    const auto indexOf = [this](const rt::String& name) {
        const std::u16string key(name.view());
        if (const auto it = _index.find(key); it != _index.end()) return it->second;
        const auto i = static_cast<std::uint32_t>(_names.size());
        _index.emplace(key, i);
        _names.push_back(name);
        WorldPathVO::Graph::Point p;
        // A name without a position still gets an entry, so that _names and _graph.points keep the
        // same length and one index serves both.
        if (const auto at = _bigPointDict->get(rt::Value(name)).as<rt::Point>()) p = {at->x, at->y, true, {}};
        _graph.points.push_back(p);
        return i;
    };
    // Records one direction only, in both forms of the graph: by name in pathDict and by index in
    // _graph. The caller links each line twice, as ships may sail it either way.
    const auto link = [this](const rt::String& a, const rt::String& b, std::uint32_t ia, std::uint32_t ib) {
        auto entry = pathDict->get(rt::Value(a)).as<rt::DynObject>();
        if (!entry) {
            entry = rt::make<rt::DynObject>();
            pathDict->set(rt::Value(a), rt::Value(entry));
        }
        entry->set(b, rt::Value(b));
        auto& n = _graph.points[ia].neighbours;
        // A line listed twice, or once from each end, must not give a point the same neighbour
        // again.
        if (std::find(n.begin(), n.end(), ib) == n.end()) n.push_back(ib);
    };
    if (const auto lines = childrenOf(layout, u"lines"))
        for (std::size_t i = 0; i < lines->length(); ++i) {
            const std::vector<rt::String> ends = lines->at(i)->attribute(u"name").split(u"_");
            // "harbor1_anchor3" splits into two ends and is taken; "harbor1" gives one piece and
            // "harbor1_" an empty second one, so both are logged and skipped.
            if (ends.size() != 2 || ends[0].isEmpty() || ends[1].isEmpty()) {
                utils::Log::print(this, u"line skipped:", lines->at(i)->attribute(u"name"));
                continue;
            }
            // If harbor1_anchor3 is the first line, its ends get the indexes 0 and 1, then point 0
            // gains neighbour 1 and point 1 gains neighbour 0.
            const std::uint32_t a = indexOf(ends[0]), b = indexOf(ends[1]);
            link(ends[0], ends[1], a, b);
            link(ends[1], ends[0], b, a);
        }

    const auto path = layout ? layout->elements(u"path") : nullptr;
    // This replaces the dictionary made in the constructor. Without a path element the decoder
    // gets an empty text.
    _linesDict = WorldPathVO::decoder(path && !path->empty() ? path->at(0)->text()->toString() : rt::String(u""));
    // A cached route must name points of the graph from its start harbour to its target.
    std::size_t dropped = 0;
    for (const rt::Value& key : _linesDict->keys()) {
        const auto route = _linesDict->get(key).as<rt::Array>();
        // A key whose value is no array is dropped like one that names an unknown point. getLine
        // then finds nothing under it and works the route out afresh.
        const bool known = route && std::all_of(route->items().begin(), route->items().end(), [this](const rt::Value& n) {
            return _bigPointDict->has(n);
        });
        if (!known) {
            _linesDict->remove(key);
            ++dropped;
        }
    }
    if (dropped) utils::Log::print(this, u"cached routes with unknown points dropped:", dropped);
}

rt::String NavigateManager::getLineName(std::uint32_t from, std::uint32_t to) const {
    return rt::String(u"harbor") + rt::numberToString(from) + u"_harbor" + rt::numberToString(to);
}

// Maps both ids to indexes, searches the index graph and maps the result back to names. A harbour
// that no line mentions has no index, so the answer is empty even if the harbour has a position.
std::vector<rt::String> NavigateManager::searchNames(std::uint32_t from, std::uint32_t to) const {
    const auto a = _index.find(std::u16string(harborName(from).view()));
    const auto b = _index.find(std::u16string(harborName(to).view()));
    std::vector<rt::String> names;
    if (a == _index.end() || b == _index.end()) return names;
    for (std::uint32_t i : WorldPathVO::search(_graph, a->second, b->second)) names.push_back(_names[i]);
    return names;
}

rt::Ref<rt::Array> NavigateManager::find(std::uint32_t harborID, std::uint32_t HarborID2) {
    return WorldPathVO(harborID, HarborID2).getPath();
}

// Looks under the route's own key first, then under the opposite one, and searches only when both
// fail. For 3 to 12 it tries harbor3_harbor12, then harbor12_harbor3. The result is the cached
// array itself, so a caller that changes it changes later answers too.
rt::Ref<rt::Array> NavigateManager::getLine(std::uint32_t fromHarborID, std::uint32_t toHarborID) {
    const rt::Value key(getLineName(fromHarborID, toHarborID));
    if (!_linesDict->get(key).as<rt::Array>()) {
        if (const auto back = _linesDict->get(rt::Value(getLineName(toHarborID, fromHarborID))).as<rt::Array>()) {
            // The reversed route goes into a new array, because the opposite direction's entry
            // must keep its own order.
            auto reversed = rt::make<rt::Array>();
            for (auto it = back->items().rbegin(); it != back->items().rend(); ++it) reversed->push(*it);
            _linesDict->set(key, rt::Value(reversed));
        } else {
            _linesDict->set(key, rt::Value(find(fromHarborID, toHarborID)));
        }
    }
    return _linesDict->get(key).as<rt::Array>();
}

// All or nothing: one name without a position discards the points gathered so far, so a caller
// can't draw a route with a gap in it.
rt::Ref<rt::Array> NavigateManager::getPointLine(std::uint32_t fromHarborID, std::uint32_t toHarborID) {
    const auto line = getLine(fromHarborID, toHarborID);
    if (!line) {
        Debug::trace(rt::String(u"getPointLine"), fromHarborID, toHarborID);
        return nullptr;
    }
    auto points = rt::make<rt::Array>();
    for (const rt::Value& name : line->items()) {
        const auto p = _bigPointDict->get(name).as<rt::Point>();
        if (!p) {
            Debug::trace(rt::String(u"getPointLine _ pointName null name:"), name);
            return nullptr;
        }
        points->push(rt::Value(p));
    }
    return points;
}

// Adds up the distances between neighbours in the list. The points (0,0), (3,4) and (3,10) give 5
// + 6 = 11.
double NavigateManager::getLineLength(const rt::Ref<rt::Array>& array) const {
    if (!array) return 0;
    double length = 0;
    rt::Ref<rt::Point> last;
    for (const rt::Value& name : array->items()) {
        const auto p = _bigPointDict->get(name).as<rt::Point>();
        if (!p) {
            Debug::trace(rt::String(u"getPointLine _ pointName null name:"), name);
            return 0;
        }
        if (last) length += rt::Point::distance(*last, *p);
        last = p;
    }
    return length;
}

double NavigateManager::getLineLengthWithObject(const rt::Ref<rt::Array>& array) {
    if (!array) return 0;
    double length = 0;
    // A plain Point has no null state to mark the start, so a flag keeps the first point from
    // being measured against the default one.
    bool first = true;
    rt::Point last;
    for (const rt::Value& o : array->items()) {
        const rt::Point p(rt::toNumber(rt::getProperty(o, u"x")), rt::toNumber(rt::getProperty(o, u"y")));
        if (!first) length += rt::Point::distance(last, p);
        last = p;
        first = false;
    }
    return length;
}

rt::Ref<rt::Point> NavigateManager::getHarborPoint(std::uint32_t id) const {
    return _pointDict->get(rt::Value(harborName(id))).as<rt::Point>();
}

rt::Ref<rt::Point> NavigateManager::getBigHarborPoint(std::uint32_t id) const {
    return _bigPointDict->get(rt::Value(harborName(id))).as<rt::Point>();
}

// How far the harbour lies from the stage's centre, in stage pixels. With an unscaled map at x 0,
// a harbour at x 300 and a stage 1000 wide, the answer is 300 + 140 - 500 = -60. When the harbour,
// the map or the stage is missing it is (0, 0), which means no shift.
rt::Ref<rt::Point> NavigateManager::getHarborCenterPointInSmallWorld(std::uint32_t harborId,
                                                                    const rt::Value& parentObj) const {
    const auto small = getHarborPoint(harborId);
    const auto parent = parentObj.as<rt::DisplayObject>();
    const auto& ui = common::Common::ui();
    const auto stage = ui->stage();
    if (!small || !parent || !stage) return rt::make<rt::Point>(0, 0);
    const rt::Point g = parent->localToGlobal(rt::Point(small->x + 140, small->y + 100));
    return rt::make<rt::Point>(g.x - stage->stageWidth() / 2.0, g.y - stage->stageHeight() / 2.0);
}

rt::Ref<rt::Point> NavigateManager::getHarborMovePointInSmallWorld(std::uint32_t harborId, const rt::Value& parentObj) {
    const auto parent = parentObj.as<rt::DisplayObject>();
    if (!parent) return rt::make<rt::Point>(0, 0);
    const auto c = getHarborCenterPointInSmallWorld(harborId, parentObj);
    using common::CommonNew;
    // Moving the map by the opposite of the offset centres the harbour, and the clamp keeps the
    // map's edges off the stage. For a stage 1000 wide and a maximum of 1200 the range is -200 to
    // 0. On a stage wider than the maximum the lower bound would turn positive, so min holds it at
    // 0, as std::clamp needs low not above high.
    const double x = std::clamp(parent->x() - c->x, std::min(0.0, CommonNew::gameStageWidth() - CommonNew::GAME_STAGE_MAX_WIDTH), 0.0);
    const double y = std::clamp(parent->y() - c->y, std::min(0.0, CommonNew::gameStageHeight() - CommonNew::GAME_STAGE_MAX_HEIGHT), 0.0);
    return rt::make<rt::Point>(x, y);
}

}  // namespace game::module::world
