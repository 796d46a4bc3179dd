// The guide's way through the scenes: the scene graph read from the document's pathList, and
// the breadth-first way to the nearest target, held against a transcription of the earlier
// depth-first search wherever that search finds a way.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "game/module/guide/GuideManager.h"

namespace {

using game::module::guide::findGuideWay;
using game::module::guide::GuidePathTable;
using game::module::guide::readGuidePaths;
using Way = std::vector<std::uint32_t>;

std::string text(const std::vector<rt::String>& v) {
    std::string out;
    for (const auto& s : v) out += (out.empty() ? "" : ",") + s.toUtf8();
    return out;
}

TEST(GuideWayTest, ThePathListBecomesTheSceneGraph) {
    const GuidePathTable t = readGuidePaths(u"  2|3,4@@3|2  ");
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(text(t.at(u"2")), "3,4");
    EXPECT_EQ(text(t.at(u"3")), "2");
    EXPECT_FALSE(t.count(u"4")) << "a scene named only as a neighbour has no entry";

    const GuidePathTable u = readGuidePaths(u"2|3|9,9@@2|4,4,5@@7");
    EXPECT_EQ(text(u.at(u"2")), "4,5") << "a repeated scene replaces its entry; a neighbour counts once";
    EXPECT_TRUE(u.at(u"7").empty()) << "an entry without neighbours";
    EXPECT_TRUE(readGuidePaths(u"   ").empty());
}

TEST(GuideWayTest, TheShortestWayToTheNearestTarget) {
    const GuidePathTable t = readGuidePaths(u"2|3,4@@3|2,5@@5|3");
    struct Case {
        const char* name;
        std::uint32_t from;
        Way targets, way;
    };
    const std::vector<Case> cases = {
        {"through the home harbour", 2, {5}, {2, 3, 5}},
        {"a target the graph does not describe is passed over (5|4)", 2, {5, 4}, {2, 3, 5}},
        {"a target without its own entry, reached as a neighbour", 2, {4}, {2, 4}},
        {"an unreachable target is passed over", 5, {9, 2}, {5, 3, 2}},
        {"the current scene a target: already there", 2, {5, 2}, {}},
        {"the current scene a target without an entry", 9, {9}, {}},
        {"no target reachable", 4, {2}, {}},
        {"no target at all", 2, {}, {}},
        {"the nearer of two", 5, {2, 3}, {5, 3}},
    };
    for (const Case& c : cases) EXPECT_EQ(findGuideWay(t, c.from, c.targets), c.way) << c.name;

    // Equal ways: the first in listing order, of equally near targets the first named.
    const GuidePathTable square = readGuidePaths(u"1|2,3@@2|4@@3|4@@4|1");
    EXPECT_EQ(findGuideWay(square, 1, {4}), (Way{1, 2, 4}));
    const GuidePathTable flipped = readGuidePaths(u"1|3,2@@2|4@@3|4");
    EXPECT_EQ(findGuideWay(flipped, 1, {4}), (Way{1, 3, 4}));
    EXPECT_EQ(findGuideWay(square, 1, {3, 2}), (Way{1, 3}));
    // A neighbour that is not a number is scene 0, which has no entry.
    EXPECT_EQ(findGuideWay(readGuidePaths(u"1|x@@2|1"), 1, {2}), (Way{}));
}

// The earlier search, as it was written: every path without repeated scenes below the top
// level up to 100 steps, the shortest per target kept, then the shortest of those, an empty one
// counting as the shortest.
class DepthFirst {
public:
    explicit DepthFirst(const GuidePathTable& t) : table_(t) {}

    Way search(std::uint32_t current, const Way& targets) {
        current_ = current;
        std::vector<Way> best;
        for (std::uint32_t target : targets) {
            result_.clear();
            best.push_back(findPath(current, target, kDepth, {}));
        }
        return choose(best);
    }

private:
    static constexpr int kDepth = 100;

    static Way choose(const std::vector<Way>& ways) {
        if (ways.empty()) return {};
        Way chosen = ways[0];
        for (const Way& w : ways)
            if (w.size() < chosen.size()) chosen = w;
        return chosen;
    }
    Way neighbours(std::uint32_t scene) const {
        Way out;
        auto it = table_.find(rt::numberToString(scene));
        if (it == table_.end()) return out;
        for (const auto& n : it->second) out.push_back(rt::toUint32(rt::toNumber(rt::Value(n))));
        return out;
    }
    Way findPath(std::uint32_t source, std::uint32_t target, int depth, Way arr) {
        if (depth < 0) return choose(result_);
        arr.push_back(source);
        for (std::uint32_t node : neighbours(source)) {
            if (source == target) {
                arr.insert(arr.begin(), current_);
                result_.push_back(arr);
                return {};
            }
            if (depth == kDepth) arr.clear();
            if (std::find(arr.begin(), arr.end(), node) != arr.end()) continue;
            findPath(node, target, depth - 1, Way(arr.begin(), arr.begin() + (kDepth - depth)));
        }
        if (depth == kDepth) return choose(result_);
        return {};
    }

    const GuidePathTable& table_;
    std::uint32_t current_ = 0;
    std::vector<Way> result_;
};

TEST(GuideWayTest, TheSameWayAsTheDepthFirstSearchWhereverItFindsOne) {
    std::mt19937 random(104);
    int compared = 0;
    for (int graph = 0; graph < 500; ++graph) {
        const int scenes = 1 + static_cast<int>(random() % 8);
        std::u16string list;
        for (int s = 1; s <= scenes; ++s) {
            if (random() % 5 == 0) continue;  // a scene without its own entry
            std::u16string entry = std::u16string(rt::numberToString(s).view()) + u"|";
            bool first = true;
            for (int n = 1; n <= scenes; ++n)
                if (n != s && random() % 3 == 0) {
                    entry += (first ? u"" : u",") + std::u16string(rt::numberToString(n).view());
                    first = false;
                }
            if (first) continue;  // an entry needs a neighbour to be read as one
            list += (list.empty() ? u"" : u"@@") + entry;
        }
        const GuidePathTable t = readGuidePaths(rt::String(list));
        const std::uint32_t from = 1 + random() % scenes;
        Way targets;
        for (int k = 0, count = 1 + static_cast<int>(random() % 2); k < count; ++k) targets.push_back(1 + random() % scenes);
        const Way expected = DepthFirst(t).search(from, targets);
        if (expected.empty()) continue;
        ++compared;
        EXPECT_EQ(findGuideWay(t, from, targets), expected) << rt::String(list).toUtf8() << " from " << from;
    }
    EXPECT_GT(compared, 50) << "enough graphs where the depth-first search finds a way";
}

}  // namespace
