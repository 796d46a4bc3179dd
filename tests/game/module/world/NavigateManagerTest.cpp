/*
 * Checks the routes that NavigateManager finds between harbours. Small XML layouts are put
 * together by string helpers, installed as the main city configuration and read through the
 * manager's singleton, so a test that changes the layout drops the singleton first. The tests
 * compare the search (find) with the cached lookup (getLine), follow a route through its lengths
 * and points, feed in the Base64 cache text and broken input, and end with the bundled graph.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/common/Constants.h"
#include "game/module/world/NavigateManager.h"
#include "game/module/world/WorldPathVO.h"
#include "rt/Array.h"
#include "rt/Base64.h"
#include "rt/Dictionary.h"
#include "rt/Point.h"
#include "rt/Singletons.h"
#include "rt/XML.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "support/ManualClockFixture.h"

using game::module::world::NavigateManager;
using game::module::world::WorldPathVO;

namespace {

// The graph of a layout: harbours (id, bigX, bigY), anchors (id, bigX, bigY), lines and a cache.
std::string layout(const std::string& harbors, const std::string& anchors, const std::string& lines,
                   const std::string& path = "") {
    // The path argument is the Base64 text of ready-made routes; left empty, the routes have to
    // come from the lines.
    return "<MainCity><worldMapNew>" + harbors + "</worldMapNew><anchors>" + anchors + "</anchors><lines>" + lines +
           "</lines><path>" + path + "</path></MainCity>";
}
std::string harbor(int id, int x, int y) {
    // The small-map position is the big one divided by ten in whole numbers: harbor(2, 30, 40)
    // gets x 3 and y 4 beside bigX 30 and bigY 40.
    return "<h id=\"" + std::to_string(id) + "\" x=\"" + std::to_string(x / 10) + "\" y=\"" + std::to_string(y / 10) +
           "\" bigX=\"" + std::to_string(x) + "\" bigY=\"" + std::to_string(y) + "\"/>";
}
std::string anchor(int id, int x, int y) {
    return "<a id=\"" + std::to_string(id) + "\" bigX=\"" + std::to_string(x) + "\" bigY=\"" + std::to_string(y) + "\"/>";
}
std::string line(const std::string& name) { return "<l name=\"" + name + "\"/>"; }

// A null route prints as "null" and an empty one as "", so the expectations below tell a missing
// array from a route without points.
std::string joined(const rt::Ref<rt::Array>& route) { return route ? route->join(u",").toUtf8() : "null"; }

class NavigateManagerTest : public ManualClockFixture {
protected:
    const rt::Ref<NavigateManager>& graph(const std::string& text) {
        game::common::Constants::UIC_MAIN_CITY() = rt::XML::parseUtf8(text);
        return NavigateManager::getInstance();
    }
};

TEST_F(NavigateManagerTest, Routes) {
    struct Case {
        const char* name;
        std::string layout;
        int from, to;
        const char* route;
    };
    // The harbours are 100 apart. A detour over (50, 50) or (50, -50) is about 141 long, over (50,
    // 10) about 102 and over (50, -80) about 189, which settles the cases below.
    const std::string triangle = harbor(1, 0, 0) + harbor(2, 100, 0);
    const Case cases[] = {
        {"direct beats a detour",
         layout(triangle, anchor(1, 50, 50), line("harbor1_anchor1") + line("anchor1_harbor2") + line("harbor1_harbor2")),
         1, 2, "harbor1,harbor2"},
        // Over anchor 1 and over anchor 2 are equally long: the later one found wins.
        {"equal lengths: the later",
         layout(triangle, anchor(1, 50, 50) + anchor(2, 50, -50),
                line("harbor1_anchor1") + line("anchor1_harbor2") + line("harbor1_anchor2") + line("anchor2_harbor2")),
         1, 2, "harbor1,anchor2,harbor2"},
        {"equal lengths the other way round",
         layout(triangle, anchor(1, 50, 50) + anchor(2, 50, -50),
                line("harbor1_anchor2") + line("anchor2_harbor2") + line("harbor1_anchor1") + line("anchor1_harbor2")),
         1, 2, "harbor1,anchor1,harbor2"},
        {"the shorter of two detours",
         layout(triangle, anchor(1, 50, 10) + anchor(2, 50, -80),
                line("harbor1_anchor2") + line("anchor2_harbor2") + line("harbor1_anchor1") + line("anchor1_harbor2")),
         1, 2, "harbor1,anchor1,harbor2"},
        {"self", layout(triangle, "", line("harbor1_harbor2")), 1, 1, ""},
        {"a harbour in no line", layout(triangle + harbor(3, 5, 5), "", line("harbor1_harbor2")), 1, 3, ""},
        {"a repeated line changes nothing",
         layout(triangle, "", line("harbor1_harbor2") + line("harbor2_harbor1") + line("harbor1_harbor2")), 2, 1,
         "harbor2,harbor1"},
    };
    for (const Case& c : cases) {
        // The previous case's graph lives in the singleton, so it has to go before the next layout
        // is installed.
        rt::Singletons::drop<NavigateManager>();
        const auto& navigate = graph(c.layout);
        // Asked for a harbour itself or for one in no line, both calls give an empty route, not
        // null.
        EXPECT_EQ(joined(navigate->find(c.from, c.to)), c.route) << c.name;
        EXPECT_EQ(joined(navigate->getLine(c.from, c.to)), c.route) << c.name;
    }
}

TEST_F(NavigateManagerTest, RoutesAreCachedAndReusedReversed) {
    const auto& navigate = graph(layout(harbor(1, 0, 0) + harbor(2, 30, 40), anchor(1, 0, 40),
                                        line("harbor1_anchor1") + line("anchor1_harbor2")));
    const auto there = navigate->getLine(1, 2);
    EXPECT_EQ(joined(there), "harbor1,anchor1,harbor2");
    const auto back = navigate->getLine(2, 1);
    EXPECT_EQ(joined(back), "harbor2,anchor1,harbor1");
    EXPECT_EQ(navigate->getLine(2, 1), back);  // the cached array itself
    EXPECT_EQ(navigate->getLine(1, 2), there);
    // From (0, 0) to the anchor at (0, 40) is 40, and on to (30, 40) is 30: together 70.
    EXPECT_DOUBLE_EQ(navigate->getLineLength(there), 70);

    const auto points = navigate->getPointLine(1, 2);
    ASSERT_EQ(points->length(), 3);
    EXPECT_EQ(points->get(2).as<rt::Point>(), navigate->getBigHarborPoint(2));  // the table's own points
    EXPECT_EQ(navigate->getHarborPoint(2)->x, 3);
    EXPECT_FALSE(navigate->getBigHarborPoint(9));

    // The first name is in the tables and the second is not, so no distance can be measured and
    // the length is 0.
    auto unknown = rt::make<rt::Array>();
    unknown->push(rt::Value(rt::String(u"harbor1")));
    unknown->push(rt::Value(rt::String(u"anchor9")));
    EXPECT_EQ(navigate->getLineLength(unknown), 0);
    // The list holds the harbours' numbers without the anchors.
    EXPECT_EQ(navigate->pointNameList->join(u",").toUtf8(), "1,2");
}

TEST_F(NavigateManagerTest, AHarbourWithoutLinesHasAnEmptyPointLine) {
    const auto& navigate = graph(layout(harbor(1, 0, 0) + harbor(2, 30, 40) + harbor(3, 1, 1), "", line("harbor1_harbor2")));
    // Harbour 3 is in the layout but in no line; callers get an array of length 0 and need no null
    // check.
    const auto points = navigate->getPointLine(1, 3);
    ASSERT_TRUE(points);
    EXPECT_EQ(points->length(), 0);
}

TEST_F(NavigateManagerTest, TheCacheTextAnswersWithoutASearch) {
    // A record is the two ends joined by "_", the separator "  |  ", the comma-separated route and
    // a closing "@@".
    const std::string text = rt::Base64::encode("harbor5_harbor9  |  harbor5,anchor2,harbor9@@");
    // No line at all: only the cache knows the route.
    const auto& navigate = graph(layout(harbor(5, 0, 0) + harbor(9, 10, 0), anchor(2, 5, 5), "", text));
    EXPECT_EQ(joined(navigate->getLine(5, 9)), "harbor5,anchor2,harbor9");
    // The text holds the way from 5 to 9 alone; the way back is that record reversed.
    EXPECT_EQ(joined(navigate->getLine(9, 5)), "harbor9,anchor2,harbor5");
    // Decoding and encoding again must give the same text, spacing included.
    EXPECT_EQ(WorldPathVO::encoder(WorldPathVO::decoder(rt::String::fromUtf8(text))).toUtf8(), text);
}

TEST_F(NavigateManagerTest, MalformedTextsAndLayoutsNeverThrow) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t routes;
    };
    // In the second row the first record has no "  |  " and is dropped while the one after it
    // still counts, hence one route.
    const Case cases[] = {
        {"not Base64", "@@@!", 0},
        {"no separator", rt::Base64::encode("harbor5_harbor9 harbor5,harbor9@@harbor9_harbor5  |  harbor9,harbor5@@"), 1},
        {"empty", "", 0},
        {"only terminators", rt::Base64::encode("@@@@"), 0},
    };
    for (const Case& c : cases) {
        // No case expects 99, so a decoder that threw would fail the count as well.
        std::size_t routes = 99;
        EXPECT_NO_THROW(routes = WorldPathVO::decoder(rt::String::fromUtf8(c.text))->size()) << c.name;
        EXPECT_EQ(routes, c.routes) << c.name;
    }

    // Unknown point names drop their record; a line without "_" is skipped.
    const std::string text = rt::Base64::encode("harbor5_harbor9  |  harbor5,anchor7,harbor9@@");
    // Because anchor7 is not in the layout, the cached record is refused and the route comes from
    // the one well-formed line.
    const auto& navigate = graph(layout(harbor(5, 0, 0) + harbor(9, 10, 0), "", line("harbor5harbor9") + line("harbor5_harbor9"), text));
    EXPECT_EQ(joined(navigate->getLine(5, 9)), "harbor5,harbor9");  // searched
    rt::Singletons::drop<NavigateManager>();
    // One layout lacks the sections altogether, the other has them with elements that carry no
    // attributes; both must act as an empty graph.
    for (const char* bad : {"<MainCity/>", "<MainCity><lines><l/></lines><worldMapNew><h/></worldMapNew></MainCity>"}) {
        rt::Singletons::drop<NavigateManager>();
        const auto& empty = graph(bad);
        EXPECT_EQ(joined(empty->getLine(1, 2)), "") << bad;
        EXPECT_EQ(empty->getLineLength(rt::make<rt::Array>()), 0);
    }
    rt::Singletons::drop<NavigateManager>();
    // With no configuration at all the manager must still be made and answer with an empty route.
    game::common::Constants::UIC_MAIN_CITY() = nullptr;
    EXPECT_EQ(joined(NavigateManager::getInstance()->getLine(1, 2)), "");
}

// The bundled main city's graph: the cached routes, and the one it leaves to the search.
TEST_F(NavigateManagerTest, TheBundledGraphJoinsEveryBundledHarbour) {
    game::common::Constants::UIC_MAIN_CITY() =
        rt::XML::parseUtf8(testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/MainCity.xml"));
    const auto& navigate = NavigateManager::getInstance();
    EXPECT_EQ(navigate->pointNameList->join(u",").toUtf8(), "1,2,3,4,5,6,7,8,9,12,28");
    EXPECT_EQ(joined(navigate->getLine(1, 6)), "harbor1,anchor1,harbor6");
    EXPECT_EQ(joined(navigate->getLine(1, 2)), "harbor1,anchor1,harbor2");
    EXPECT_EQ(joined(navigate->getLine(3, 1)), "harbor3,anchor3,anchor2,harbor1");
    EXPECT_EQ(joined(navigate->find(1, 3)), "harbor1,anchor2,anchor3,harbor3");  // the cache agrees with the search
    EXPECT_EQ(joined(navigate->getLine(2, 3)), "harbor2,anchor1,harbor1,anchor2,anchor3,harbor3");
    EXPECT_EQ(navigate->getPointLine(2, 3)->length(), 6);
    // Harbours serve as waypoints just as anchors do: this route passes through harbours 1 and 8
    // on its way to 9.
    EXPECT_EQ(joined(navigate->getLine(28, 9)), "harbor28,harbor1,anchor1,harbor8,harbor9");
    EXPECT_EQ(joined(navigate->getLine(1, 12)), "harbor1,anchor1,harbor8,harbor9,harbor12") << "the found cove beyond Valencia";
}

}  // namespace
