/*
 * Works out which square tiles of the chart lie under a diamond-shaped sea area and adds a loader
 * for each. SetUnchartedMap() gets the range from windowOf(), which first has lowered() shift the
 * area up if it reaches too far down, then clamps the range to the chart. Tiles that failed to
 * load are remembered for the whole process, so all maps share that set.
 */
#include "game/module/uncharted/UnchartedMap.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <unordered_set>

#include "game/components/GameLoader.h"
#include "game/utils/ImgCache.h"
#include "game/utils/ImgUrlUtil.h"
#include "rt/Singletons.h"
#include "rt/Weakly.h"

namespace game::module::uncharted {

RT_DEFINE_CLASS(UnchartedMap, "game.module.uncharted.UnchartedMap") {}

UnchartedMap::UnchartedMap() { setName(u"unchartedMap"); }

namespace {

// Takes the full corner angle in degrees and gives half of it in radians.
double halfAngle(std::uint32_t angle) { return angle * std::numbers::pi / 360; }

// Rounds down rather than toward zero, so -1 unit of 26.77 pixels is tile -1, not tile 0.
std::int32_t tile(double units, double step) { return static_cast<std::int32_t>(std::floor(units * step / 100)); }

// The tiles of this run whose picture did not load: each is asked for (and its failure logged)
// once, not again on every redraw.
struct MissingTiles : rt::Object {
    std::unordered_set<rt::String> urls;
};
std::unordered_set<rt::String>& missingTiles() {
    return rt::Singletons::instance<MissingTiles>([] { return rt::make<MissingTiles>(); })->urls;
}

}  // namespace

std::int64_t UnchartedMap::lowered(std::int64_t row, std::int64_t col, std::uint32_t rows, std::uint32_t cols,
                                   std::uint32_t angle, std::uint32_t sideLength) {
    const double down = sideLength * std::cos(halfAngle(angle));
    // A side length of 0 or an angle such as 200 gives no positive step, and the search below
    // needs one.
    if (!(down > 0)) return row;
    const auto below = [down](double sum) { return std::floor(sum * down / 100) > 7; };
    // Lowering the row by one until the corner is at tile row 7 or above ends at the largest sum
    // that passes; it is found at once (a far offset would take as many steps).
    double largest = std::floor(800 / down);
    while (largest > 0 && below(largest)) --largest;
    while (!below(largest + 1)) ++largest;
    // With angle 127 and side 60, down is about 26.77 and largest is 29. Row 10, col 10 and 8 x 8
    // cells sum to 36, so the row becomes 29 - 10 - 8 - 8 = 3. The result can be negative when col
    // and the size alone exceed largest.
    const double sum = static_cast<double>(row + col) + rows + cols;
    if (!below(sum)) return row;
    return static_cast<std::int64_t>(largest) - col - rows - cols;
}

UnchartedMap::Window UnchartedMap::windowOf(std::int64_t& row, std::int64_t col, std::uint32_t rows, std::uint32_t cols,
                                            std::uint32_t angle, std::uint32_t sideLength, std::uint32_t mapMaxRow) {
    const double h = halfAngle(angle);
    const double down = sideLength * std::cos(h), across = sideLength * std::sin(h);
    // Written back to the caller, and done first because all four edges depend on the row. For the
    // lowered row 3 above and a mapMaxRow of 27, the window is tile rows 3 to 7 and tile columns
    // 13 to 22.
    row = lowered(row, col, rows, cols, angle, sideLength);
    Window w{};
    w.maxRow = tile(static_cast<double>(row + col + rows + cols), down);
    w.firstCol = tile(static_cast<double>(mapMaxRow + col - row - static_cast<std::int64_t>(rows)), across);
    w.maxCol = tile(static_cast<double>(mapMaxRow + col - row + cols), across);
    w.firstRow = tile(static_cast<double>(row + col), down);
    return w;
}

void UnchartedMap::SetUnchartedMap(std::int32_t row, std::int32_t col, std::uint32_t rows, std::uint32_t cols,
                                   std::uint32_t angle, std::uint32_t sideLength, std::uint32_t mapMaxRow) {
    _tiles.clear();
    std::int64_t r = row;
    Window w = windowOf(r, col, rows, cols, angle, sideLength, mapMaxRow);
    // Must come before the clamp, whose upper bound would be -1, below its lower bound.
    if (mapMaxRow == 0) return;
    const std::int32_t last = static_cast<std::int32_t>(mapMaxRow) - 1;
    const auto clamp = [last](std::int32_t i) { return std::clamp(i, 0, last); };
    w = {clamp(w.firstRow), clamp(w.maxRow), clamp(w.firstCol), clamp(w.maxCol)};
    for (std::int32_t i = w.firstRow; i <= w.maxRow; ++i)
        for (std::int32_t j = w.firstCol; j <= w.maxCol; ++j) {
            // Indices count from 0 and names from 1: i 3 and j 13 give "_r4_c14", placed at x
            // 1300, y 300.
            const rt::String name = rt::String(u"uncharted_27X27_map_r") + rt::numberToString(i + 1) + u"_c" +
                                    rt::numberToString(j + 1);
            const rt::String url = utils::ImgUrlUtil::getUnchartedImage(name, u"jpg");
            _tiles.push_back(url);
            // Skipped only after the address is recorded, so tiles() still lists the full window.
            if (missingTiles().count(url)) continue;
            auto loader = rt::make<components::GameLoader>(url, 100, 100, false, false);
            loader->setName(name);
            loader->setX(j * 100.0);
            loader->setY(i * 100.0);
            addChild(loader);
            // The loader's own request answers this too (one load); a failure marks the tile.
            utils::ImgCache::getInstance()->getImg(
                loader->url(), rt::weakly(this, [url](rt::Event&, const rt::String&, const rt::Ref<rt::BitmapData>& image) {
                    // The address is captured by value, as the answer can come after this loop has
                    // ended.
                    if (!image) missingTiles().insert(url);
                }));
        }
}

}  // namespace game::module::uncharted
