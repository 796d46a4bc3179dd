// An uncached route search per harbour pair on two synthetic sea graphs (about 60 harbours and
// 200 anchors joined to their nearest neighbours; a 10 x 10 lattice of harbours), beside decoding
// the whole route cache text of the same graph (a route for every ordered pair). The ratios are
// printed: the depth-first search stays while an uncached route costs at most 50 decodings.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/module/world/NavigateManager.h"
#include "game/module/world/WorldPathVO.h"
#include "rt/Array.h"
#include "rt/Base64.h"
#include "rt/Dictionary.h"
#include "rt/Singletons.h"
#include "rt/XML.h"
#include "FigureReporter.h"
#include "BenchMain.h"

namespace {

// Both texts that the benchmarks need come from one set of points and lines: layout() gives the
// XML for the search, cacheText() the encoded routes for the decoder.
struct SeaGraph {
    struct Point {
        std::string name;
        int x, y;
    };
    std::vector<Point> points;  // harbours first
    // Points below this index are harbours and the rest anchors; layout() and cacheText() rely on
    // that order.
    int harbours = 0;
    std::vector<std::pair<int, int>> lines;

    std::string layout() const {
        std::string h, a, l;
        for (int i = 0; i < int(points.size()); ++i) {
            const auto& p = points[i];
            const std::string id = p.name.substr(6);  // after "harbor" or "anchor"
            const std::string pos = " bigX=\"" + std::to_string(p.x) + "\" bigY=\"" + std::to_string(p.y) + "\"";
            if (i < harbours)
                h += "<h id=\"" + id + "\" x=\"" + std::to_string(p.x / 10) + "\" y=\"" + std::to_string(p.y / 10) + "\"" + pos + "/>";
            else
                a += "<a id=\"" + id + "\"" + pos + "/>";
        }
        for (const auto& [u, v] : lines) l += "<l name=\"" + points[u].name + "_" + points[v].name + "\"/>";
        return "<MainCity><worldMapNew>" + h + "</worldMapNew><anchors>" + a + "</anchors><lines>" + l + "</lines></MainCity>";
    }

    // The cache text of a route for every ordered harbour pair (fewest lines; only its size matters).
    std::string cacheText() const {
        std::vector<std::vector<int>> next(points.size());
        for (const auto& [u, v] : lines) {
            next[u].push_back(v);
            next[v].push_back(u);
        }
        std::string text;
        for (int from = 0; from < harbours; ++from) {
            // back[v] is the point before v on the way from the start, or -1 while v is unreached.
            // The start is its own predecessor, which marks it as reached.
            std::vector<int> back(points.size(), -1);
            std::deque<int> queue{from};
            back[from] = from;
            while (!queue.empty()) {
                const int u = queue.front();
                queue.pop_front();
                // back is set when a point is queued, not when it is taken out, so a point enters
                // the queue once and keeps its shortest way.
                for (int v : next[u])
                    if (back[v] < 0) back[v] = u, queue.push_back(v);
            }
            for (int to = 0; to < harbours; ++to) {
                // Random anchors may fall into separate groups, so a pair with no way between them
                // is left out of the text.
                if (to == from || back[to] < 0) continue;
                std::vector<int> route{to};
                while (route.back() != from) route.push_back(back[route.back()]);
                std::reverse(route.begin(), route.end());
                // An entry reads like harbor1_harbor2  |  harbor1,anchor5,anchor9,harbor2@@, and
                // the end mark follows the last entry as well.
                text += points[from].name + "_" + points[to].name + "  |  ";
                for (std::size_t i = 0; i < route.size(); ++i) text += (i ? "," : "") + points[route[i]].name;
                text += "@@";
            }
        }
        return rt::Base64::encode(text);
    }
};

SeaGraph sea() {
    SeaGraph g;
    // The fixed seed gives the same sea in each run of a build. The coordinates are drawn inside
    // braces, where the language evaluates x before y; in a plain call's arguments that order
    // would be open.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> x(0, 3999), y(0, 2399);
    for (int i = 1; i <= 60; ++i) g.points.push_back({"harbor" + std::to_string(i), x(random), y(random)});
    g.harbours = 60;
    for (int i = 1; i <= 200; ++i) g.points.push_back({"anchor" + std::to_string(i), x(random), y(random)});
    // Joins the point with index from to the k nearest points of the range first to last - 1.
    // Squared distances are enough for sorting, and equal ones fall back on the lower index.
    const auto nearest = [&](int from, int first, int last, int k) {
        std::vector<std::pair<double, int>> d;
        for (int j = first; j < last; ++j)
            if (j != from) {
                const double dx = g.points[j].x - g.points[from].x, dy = g.points[j].y - g.points[from].y;
                d.push_back({dx * dx + dy * dy, j});
            }
        std::sort(d.begin(), d.end());
        for (int i = 0; i < k && i < int(d.size()); ++i) {
            // The lower index goes first, so a line found from both ends is kept once: 70 to 65
            // and 65 to 70 both give (65, 70). minmax returns references to from and to the
            // element of d, which both outlive the use of line.
            const auto line = std::minmax(from, d[i].second);
            if (std::find(g.lines.begin(), g.lines.end(), std::pair<int, int>(line)) == g.lines.end()) g.lines.push_back(line);
        }
    };
    for (int a = 60; a < 260; ++a) nearest(a, 60, 260, 3);  // anchors with their three nearest anchors
    // A harbour gets just this one line, so it is a dead end and no route passes through another
    // harbour.
    for (int h = 0; h < 60; ++h) nearest(h, 60, 260, 1);    // each harbour with its nearest anchor
    return g;
}

SeaGraph lattice() {
    SeaGraph g;
    // Row r, column c has index r * 10 + c and an id one higher: row 2, column 3 is harbor24 at
    // (300, 200).
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) g.points.push_back({"harbor" + std::to_string(r * 10 + c + 1), c * 100, r * 100});
    g.harbours = 100;
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) {
            // Only right and lower neighbours are joined, so no line is doubled: 90 + 90 = 180
            // lines.
            if (c < 9) g.lines.push_back({r * 10 + c, r * 10 + c + 1});
            if (r < 9) g.lines.push_back({r * 10 + c, (r + 1) * 10 + c});
        }
    return g;
}

void install(const SeaGraph& g) {
    // The manager is dropped so that the next getInstance() carries over nothing from the graph
    // before. That is why findPerPair calls install() before it fetches the manager.
    rt::Singletons::drop<game::module::world::NavigateManager>();
    game::common::Constants::UIC_MAIN_CITY() = rt::XML::parseUtf8(g.layout());
}

void findPerPair(benchmark::State& state, const SeaGraph& g) {
    install(g);
    const auto& navigate = game::module::world::NavigateManager::getInstance();
    std::mt19937 random(3);
    // Ids run from 1 to the harbour count in both graphs. The two picks of a pass may be the same
    // harbour, and the fixed seed makes each call start with the same pairs.
    std::uniform_int_distribution<int> pick(1, g.harbours);
    std::size_t found = 0;
    for (auto _ : state) {
        const int from = pick(random), to = pick(random);
        found += navigate->find(from, to)->length();
    }
    benchmark::DoNotOptimize(found);
}

void decodeWholeCache(benchmark::State& state, const SeaGraph& g) {
    // The text is made before the loop, so only decoding is timed. The lattice is connected and
    // gives 100 * 99 = 9900 routes, the sea at most 60 * 59 = 3540.
    const rt::String text = rt::String::fromUtf8(g.cacheText());
    std::size_t routes = 0;
    for (auto _ : state) routes = game::module::world::WorldPathVO::decoder(text)->size();
    state.counters["routes"] = double(routes);
}

const SeaGraph& seaGraph() {
    static const SeaGraph g = sea();
    return g;
}
const SeaGraph& latticeGraph() {
    static const SeaGraph g = lattice();
    return g;
}

void SeaFindPerPair(benchmark::State& s) { findPerPair(s, seaGraph()); }
void SeaDecodeWholeCache(benchmark::State& s) { decodeWholeCache(s, seaGraph()); }
void LatticeFindPerPair(benchmark::State& s) { findPerPair(s, latticeGraph()); }
void LatticeDecodeWholeCache(benchmark::State& s) { decodeWholeCache(s, latticeGraph()); }
BENCHMARK(SeaFindPerPair)->Unit(benchmark::kMicrosecond);
BENCHMARK(SeaDecodeWholeCache)->Unit(benchmark::kMicrosecond);
BENCHMARK(LatticeFindPerPair)->Unit(benchmark::kMicrosecond);
BENCHMARK(LatticeDecodeWholeCache)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchsupport::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    rt::Singletons::reset();
    for (const char* graph : {"Sea", "Lattice"}) {
        // The names are put together from the graph's word and must match the functions registered
        // above.
        const auto figures = reporter.both(std::string(graph) + "FindPerPair", std::string(graph) + "DecodeWholeCache");
        if (figures)
            std::printf("%s: an uncached route %.1f us, the whole cache decoded %.1f us: %.2fx (budget 50x)\n", graph,
                        figures->first, figures->second, figures->first / figures->second);
    }
    benchsupport::endRun();
    return 0;
}
