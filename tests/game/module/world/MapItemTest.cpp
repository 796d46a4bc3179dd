/*
 * Checks when a world map tile asks for its picture. A tile is hung in a parent sprite so that its
 * corner lands on a chosen stage point, then loadImage() is called and isRequest() read. The
 * corner has to lie inside the 1280 by 800 stage widened by MAP_GAP_SIZE on the left and top and
 * by twice that on the right and bottom.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/common/CommonNew.h"
#include "game/module/world/MapItem.h"
#include "game/utils/ImgCache.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/Sprite.h"
#include "support/ManualClockFixture.h"

using game::module::world::MapItem;

namespace {

class MapItemTest : public ManualClockFixture {
protected:
    void SetUp() override {
        ManualClockFixture::SetUp();
        game::common::CommonNew::gameStageWidth() = 1280;
        game::common::CommonNew::gameStageHeight() = 800;
    }
    // A tile named world_r3_c7_s1 whose corner lies at (x, y) on the stage.
    rt::Ref<MapItem> tileAt(double x, double y) {
        auto map = rt::make<rt::Sprite>();
        // The tile sits at (50, 30) inside its parent, so its own x and y differ from its stage
        // position: for tileAt(-500, 0) the parent is at -550.
        map->setX(x - 50);
        map->setY(y - 30);
        auto tile = rt::make<MapItem>();
        tile->setName(u"world_r3_c7_s1");
        tile->setX(50);
        tile->setY(30);
        map->addChild(tile);
        maps.push_back(map);
        return tile;
    }
    // Keeps a reference to the parents for the whole test, since callers get just the tile back.
    std::vector<rt::Ref<rt::Sprite>> maps;
};

TEST_F(MapItemTest, ATileLoadsOnlyWhollyWithinTheWidenedStage) {
    constexpr double G = MapItem::MAP_GAP_SIZE;
    struct Case {
        const char* name;
        double x, y;
        bool loads;
    };
    const Case cases[] = {
        {"inside", 0, 0, true},
        {"a tile left of the stage", -G, 0, true},
        {"partly outside on the left", -G - 1, 0, false},
        {"partly outside at the top", 0, -G - 1, false},
        {"two tiles right of the stage", 1280 + 2 * G, 0, true},
        {"beyond that", 1280 + 2 * G + 1, 0, false},
        {"two tiles below the stage", 0, 800 + 2 * G, true},
        {"beyond that below", 0, 800 + 2 * G + 1, false},
    };
    for (const Case& c : cases) {
        const auto tile = tileAt(c.x, c.y);
        tile->loadImage();
        EXPECT_EQ(tile->isRequest(), c.loads) << c.name;
        if (c.loads) {
            const std::string url = tile->requestUrl().toUtf8();
            EXPECT_NE(url.find("assets/img/world/world_r3_c7_s1.jpg?=2"), std::string::npos) << url;
        }
    }
}

TEST_F(MapItemTest, ATileIsAskedForOnceAndLoadsWhenItComesNear) {
    const auto tile = tileAt(-500, 0);
    tile->loadImage();
    EXPECT_FALSE(tile->isRequest());
    tile->parent()->setX(-50);  // the map moved: the tile's corner at 0
    tile->loadImage();
    EXPECT_TRUE(tile->isRequest());
    const auto& cache = game::utils::ImgCache::getInstance();
    // Loading and waiting are added up, so a request that moves from the queue to loading leaves
    // the sum unchanged.
    const auto asked = cache->nowLoadingNum() + cache->waitingCount();
    tile->loadImage();
    EXPECT_EQ(cache->nowLoadingNum() + cache->waitingCount(), asked);
    EXPECT_FALSE(tile->bitmap()->bitmapData());
    EXPECT_EQ(tile->bitmap()->parent().get(), static_cast<rt::DisplayObjectContainer*>(tile.get()));
}

}  // namespace
