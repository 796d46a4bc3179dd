// The corsair sea map's frame while 60 route ships sail: 60 route items on their routes, each
// moving its container of the two cached ship bitmaps (one shown) and its hit square with one
// linear tween and turning at the ends, beside 60 bare bitmaps of the same size moved by the
// same tweens (the same legs, durations and turns) in the same run. Both figures (one frame
// each) and their ratio are printed (bar 2).
//
// A data reply of 1,000, 10,000 and 100,000 routes on the corsair scene (the bundled layout and
// route lines, owners all different, so no two ships look alike): the reply's text decoded, its
// routes built into the model and set, which redraws the map, and one frame. Printed per size:
// the time and the peak resident size above the size before it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/module/corsair/CorsairRouteItem.h"
#include "game/module/corsair/CorsairShip.h"
#include "game/vo/corsair/CorsairRouteVO.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/EventLoop.h"
#include "rt/Singletons.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/tween/Ease.h"
#include "rt/tween/TweenMax.h"
#include "rt/XML.h"
#include "FigureReporter.h"
#include "HudClient.h"
#include "PeakMemory.h"
#include "game/model/ModelLists.h"
#include "game/module/corsair/Corsair.h"
#include "game/module/corsair/CorsairModelLocator.h"
#include "game/vo/corsair/CorsairVO.h"
#include "rt/JSON.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace {

using game::module::corsair::CorsairRouteItem;
using game::module::corsair::CorsairShip;
using rt::tween::TweenMax;

constexpr int kRoutes = 60;

// Route i runs from (20 + 15 i, 40 + 7 i) to (600 + 5 i, 560 - 6 i) (every route has a slope).
struct Ends {
    double sx, sy, ex, ey;
};
Ends ends(int i) { return {20.0 + 15 * i, 40.0 + 7 * i, 600.0 + 5 * i, 560.0 - 6 * i}; }

void staticRoutes() {
    std::string rows = R"({"routes":[)";
    for (int i = 0; i < kRoutes; ++i) {
        const Ends e = ends(i);
        rows += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i + 1) + R"(,"start_x":)" +
                std::to_string(static_cast<int>(e.sx)) + R"(,"start_y":)" + std::to_string(static_cast<int>(e.sy)) +
                R"(,"end_x":)" + std::to_string(static_cast<int>(e.ex)) + R"(,"end_y":)" + std::to_string(static_cast<int>(e.ey)) +
                "}";
    }
    game::common::Constants::UIC_CORSAIR() = rt::XML::parseUtf8(
        testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Corsair.xml"));
    auto res = testsupport::JsonResource::install();
    res->json[u"CorsairRouteStaticData"] = testsupport::json(rows + "]}");
    game::common::StaticData::getInstance()->corsairRouteStaticData();
}

// A bare bitmap sailing between two points as a route ship does: linear legs at its speed.
class BareShip {
public:
    BareShip(const rt::Ref<rt::Bitmap>& b, rt::Point a, rt::Point z, double speed) : bitmap(b), from(a), to(z), speed(speed) {}
    void leg() {
        const rt::Point& target = right ? to : from;
        const double d = std::hypot(target.x - bitmap->x(), target.y - bitmap->y());
        TweenMax::to(bitmap, d / speed,
                     {{u"x", target.x}, {u"y", target.y}, {u"ease", rt::tween::Linear::easeNone},
                      {u"onComplete", rt::tween::Callback([this] {
                           right = !right;
                           leg();
                       })}});
    }
    rt::Ref<rt::Bitmap> bitmap;
    rt::Point from, to;
    double speed;
    bool right = true;
};

void SailingRoutes(benchmark::State& state) {
    rt::Singletons::reset();
    rt::EventLoop& loop = rt::EventLoop::installManual();
    staticRoutes();
    auto stage = rt::Stage::getInstance();
    auto layer = rt::make<rt::Sprite>();
    stage->addChild(layer);
    std::vector<rt::Ref<CorsairRouteItem>> items;
    for (int i = 0; i < kRoutes; ++i) {
        auto route = rt::make<game::vo::corsair::CorsairRouteVO>();
        route->id = i + 1;
        route->ship_route_id = i + 1;
        auto item = rt::make<CorsairRouteItem>();
        item->BindingShip(route);
        item->RandomDirect();
        item->corsairShip()->shipSpeed = 20 + i % 40;
        item->tweenMaxStart();
        layer->addChild(item);
        items.push_back(item);
    }
    const double frameMs = 1000.0 / loop.frameRate();
    for (auto _ : state) loop.advance(frameMs);
    stage->removeChild(layer);
}
BENCHMARK(SailingRoutes)->Unit(benchmark::kMicrosecond);

void SailingBitmaps(benchmark::State& state) {
    rt::Singletons::reset();
    rt::EventLoop& loop = rt::EventLoop::installManual();
    staticRoutes();
    auto stage = rt::Stage::getInstance();
    auto layer = rt::make<rt::Sprite>();
    stage->addChild(layer);
    // The bitmap of a route item's ship (its size measured from one item).
    auto probe = rt::make<CorsairRouteItem>();
    probe->RandomDirect();
    const auto picture = probe->_shipBitmap_L->bitmapData();
    std::vector<std::unique_ptr<BareShip>> ships;
    for (int i = 0; i < kRoutes; ++i) {
        const auto [s, e] = CorsairRouteItem::pushedEnds(rt::Point(ends(i).sx, ends(i).sy), rt::Point(ends(i).ex, ends(i).ey));
        auto bitmap = rt::make<rt::Bitmap>(picture);
        bitmap->setX((s.x + e.x) / 2 - 150);
        bitmap->setY((s.y + e.y) / 2 - 150);
        layer->addChild(bitmap);
        ships.push_back(std::make_unique<BareShip>(bitmap, rt::Point(s.x - 150, s.y - 150), rt::Point(e.x - 150, e.y - 150), 20 + i % 40));
        ships.back()->leg();
    }
    const double frameMs = 1000.0 / loop.frameRate();
    for (auto _ : state) loop.advance(frameMs);
    for (auto& s : ships) TweenMax::killTweensOf(s->bitmap);
    stage->removeChild(layer);
}
BENCHMARK(SailingBitmaps)->Unit(benchmark::kMicrosecond);

// The reply's text of n routes over the four bundled route lines, each of its own owner.
std::string mapReply(int n) {
    std::string text = R"({"routes":[)";
    for (int i = 1; i <= n; ++i)
        text += (i > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(i) + R"(,"ship_route_id":)" +
                std::to_string(1 + i % 4) + R"(,"loot":)" + std::to_string(i % 900) + R"(,"is_allow_plunder":true,"role":{"uid":"r)" +
                std::to_string(i) + R"(","nickname":"Owner )" + std::to_string(i) + R"(","level":)" + std::to_string(1 + i % 60) +
                R"(,"flagship_id":1,"guild_title":"Guild )" + std::to_string(i % 50) + R"("}})";
    return text + "]}";
}

void MapReply(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    rt::Singletons::reset();
    benchsupport::HudClient client;
    client.withContentStyles();  // the side panel's close button
    game::common::Constants::UIC_CORSAIR() = rt::XML::parseUtf8(
        testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Corsair.xml"));
    auto res = testsupport::JsonResource::install();
    res->json[u"CorsairRouteStaticData"] =
        rt::JSON::parse(testsupport::readFileBytes(testsupport::bundledContent() / "static/corsair.json"));
    res->json[u"ShipsStaticData"] = testsupport::json(R"([{"ship_id":1,"name":"M_0001","title":"Sloop"}])");
    game::common::StaticData::getInstance()->corsairRouteStaticData();
    game::common::StaticData::getInstance()->shipsStaticData();
    game::common::CommonNew::res() = nullptr;  // no queue: the ships are drawn at once, as with the libraries in
    auto scene = game::module::corsair::Corsair::instance();
    const std::string text = mapReply(n);
    const auto& vo = game::module::corsair::CorsairModelLocator::getInstance()->corsairVO;
    double peakMiB = 0;
    std::size_t items = 0;
    for (auto _ : state) {
        peakMiB = std::max(peakMiB, benchsupport::peakOf([&] {
                               const rt::Value reply = rt::JSON::parse(std::string_view(text));
                               vo->setRoutes(game::model::ModelLists::build<game::vo::corsair::CorsairRouteVO>(
                                   rt::getProperty(reply, u"routes")));
                               client.frame();
                           }));
        items = 0;
        for (const auto& item : scene->routeItems()) items += item->_shipBitmap_L->bitmapData() ? 1 : 0;
    }
    state.counters["peak_MiB"] = peakMiB;
    state.counters["ships_drawn"] = static_cast<double>(items);
    vo->setRoutes(nullptr);
}
BENCHMARK(MapReply)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::ratioMain(argc, argv, "SailingRoutes", "a frame of 60 route ships sailing on their bitmaps",
                                   "SailingBitmaps", "a frame of 60 bare bitmaps moved by the same tweens", 2);
}
