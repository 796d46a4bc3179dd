/*
 * Finds a shortest route between two points of the sea graph within a depth limit, and turns
 * tables of routes into cache text and back. Each static query builds a throwaway Search, which
 * grows and shrinks a single path and copies it whenever it reaches the target as the best so far.
 * The constructor takes its names from NavigateManager instead and keeps them in its own array.
 * Encoding and decoding share the two separators and touch no object state.
 */
#include "game/module/world/WorldPathVO.h"

#include <cmath>
#include <exception>

#include "game/module/world/NavigateManager.h"
#include "game/utils/Log.h"
#include "rt/Array.h"
#include "rt/Base64.h"
#include "rt/Dictionary.h"

namespace game::module::world {

RT_DEFINE_CLASS(WorldPathVO, "game.module.world.WorldPathVO") {}

namespace {

constexpr const char16_t* kSeparator = u"  |  ";
constexpr const char16_t* kTerminator = u"@@";

// One depth-first search: the path in hand with its length (0 once it holds a point without a
// position, as the route length is), and the best route found.
class Search {
public:
    Search(const WorldPathVO::Graph& graph, std::uint32_t target)
        : _graph(graph), _target(target), _onPath(graph.points.size(), false) {}

    // Good for one call per object, since the start stays on the path and the best route is kept
    // afterwards.
    std::vector<std::uint32_t> run(std::uint32_t from) {
        if (from >= _graph.points.size() || _target >= _graph.points.size()) return {};
        const auto& start = _graph.points[from];
        if (start.neighbours.empty() || from == _target) return {};
        enter(from);
        // These lines are the first of DEPTH: depth runs from 19 down to 0, so a route has at most
        // 20 lines and 21 points.
        for (std::uint32_t next : start.neighbours) visit(next, WorldPathVO::DEPTH - 1);
        return _best;
    }

private:
    // The running sum keeps growing behind an unknown point, but counts as 0 until that point is
    // left.
    double length() const { return _unknown.back() ? 0 : _lengths.back(); }

    // Pushes one entry on each of the three stacks and leave pops the same three, so their tops
    // describe the last point of the path.
    void enter(std::uint32_t point) {
        const auto& p = _graph.points[point];
        if (_path.empty()) {
            _lengths.push_back(0);
            _unknown.push_back(!p.known);
        } else {
            const auto& last = _graph.points[_path.back()];
            // Holds the whole length so far, so leaving needs no subtraction: a path of 10 ending
            // at (0, 0) becomes 15 on reaching (3, 4).
            _lengths.push_back(_lengths.back() + std::hypot(p.x - last.x, p.y - last.y));
            _unknown.push_back(_unknown.back() || !p.known);
        }
        _path.push_back(point);
        _onPath[point] = true;
    }
    void leave() {
        _onPath[_path.back()] = false;
        _path.pop_back();
        _lengths.pop_back();
        _unknown.pop_back();
    }

    // A point reached at depth: a point already on the path leads nowhere, a path already longer
    // than the best is cut (an equal one goes on), the target (with a line of its own) ends it.
    void visit(std::uint32_t point, int depth) {
        if (depth < 0 || _onPath[point]) return;
        // Measured before the new leg is added, so the target test below checks again: with a best
        // of 10, a path of 8 passes here, and a last leg of 5 makes 13, which is refused. Once the
        // best has length 0, every path of positive length is cut here.
        if (!_best.empty() && length() > _bestLength) return;
        const auto& p = _graph.points[point];
        enter(point);
        if (point == _target) {
            if (!p.neighbours.empty() && !(!_best.empty() && length() > _bestLength)) {
                _best = _path;
                _bestLength = length();
            }
        } else {
            for (std::uint32_t next : p.neighbours) visit(next, depth - 1);
        }
        leave();
    }

    const WorldPathVO::Graph& _graph;
    std::uint32_t _target;
    std::vector<bool> _onPath;
    std::vector<std::uint32_t> _path;
    std::vector<double> _lengths;
    std::vector<bool> _unknown;
    std::vector<std::uint32_t> _best;
    double _bestLength = 0;
};

}  // namespace

std::vector<std::uint32_t> WorldPathVO::search(const Graph& graph, std::uint32_t from, std::uint32_t to) {
    return Search(graph, to).run(from);
}

WorldPathVO::WorldPathVO(std::uint32_t harborID, std::uint32_t HarborID2) : _path(rt::make<rt::Array>()) {
    const auto& navigate = NavigateManager::getInstance();
    for (const rt::String& name : navigate->searchNames(harborID, HarborID2)) _path->push(rt::Value(name));
}

rt::Ref<rt::Array> WorldPathVO::getPath() const {
    auto copy = rt::make<rt::Array>();
    for (const rt::Value& v : _path->items()) copy->push(v);
    return copy;
}

rt::String WorldPathVO::encoder(const rt::Ref<rt::Dictionary>& dict) {
    rt::String text = u"";
    if (dict)
        for (const rt::Value& key : dict->keys()) {
            const rt::Value route = dict->get(key);
            const auto list = route.as<rt::Array>();
            // Line "a" with points B and C becomes "a  |  B,C@@". Names go in unescaped, so they
            // must not contain a separator or a comma.
            text = text + rt::toString(key) + kSeparator + (list ? list->join(u",") : rt::toString(route)) + kTerminator;
        }
    return rt::Base64::encodeText(text);
}

rt::Ref<rt::Dictionary> WorldPathVO::decoder(const rt::String& str) {
    auto dict = rt::make<rt::Dictionary>();
    if (str.isNull() || str.isEmpty()) return dict;
    rt::String text;
    try {
        text = rt::Base64::decodeText(str);
    } catch (const std::exception& e) {
        utils::Log::print(u"WorldPathVO", u"route cache text is not Base64:", rt::String::fromUtf8(e.what()));
        return dict;
    }
    bool dropped = false;
    for (const rt::String& record : text.split(kTerminator)) {
        // The text ends with a terminator, so an empty last piece is normal and does not count as
        // dropped.
        if (record.isEmpty()) continue;
        const std::vector<rt::String> parts = record.split(kSeparator);
        if (parts.size() != 2 || parts[0].isEmpty()) {
            dropped = true;
            continue;
        }
        auto route = rt::make<rt::Array>();
        for (const rt::String& name : parts[1].split(u",")) route->push(rt::Value(name));
        // Keys come back as text, whatever type they had when encoded.
        dict->set(rt::Value(parts[0]), rt::Value(route));
    }
    if (dropped) utils::Log::print(u"WorldPathVO", u"route cache records without a separator dropped");
    return dict;
}

}  // namespace game::module::world
