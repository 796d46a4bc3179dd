// The uncharted scene: the grid laid out from the run (cells, arrows, borders, mask, strip, start
// flag, blocks, centring and the background tiles), the hover, tip and arrow effects per cell,
// the step it asks for, the quit button's glow, the treasure movie, the hidden chest and leaving.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "rt/Stage.h"
#include "../WindowFixture.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/common/StaticData.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/events/uncharted/GetUnchartedExitEvent.h"
#include "game/events/uncharted/GetUnchartedMoveEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/uncharted/UnchartedInfoPanel.h"
#include "rt/MouseEvent.h"
#include "game/module/uncharted/Uncharted.h"
#include "game/module/uncharted/UnchartedBtnScene.h"
#include "game/module/uncharted/UnchartedHarvestPanel.h"
#include "game/module/uncharted/UnchartedItem.h"
#include "game/module/uncharted/UnchartedMap.h"
#include "game/module/uncharted/UnchartedToolTip.h"
#include "game/module/uncharted/UnchartedTopBar.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/display/GameTextField.h"
#include "game/utils/ImgCache.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/uncharted/UnchartedSimpleVO.h"
#include "game/vo/uncharted/UnchartedStepVO.h"
#include "rt/BitmapData.h"
#include "rt/Graphics.h"
#include "rt/ImageDecoder.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/Sprite.h"
#include "rt/XML.h"
#include "rt/tween/TweenMax.h"
#include "support/HttpTestServer.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace {

using game::module::uncharted::Uncharted;
using game::module::uncharted::UnchartedItem;
using game::module::uncharted::UnchartedMap;
using game::module::uncharted::UnchartedToolTip;
using game::vo::uncharted::UnchartedStepVO;

const double W = 60 * std::sin(127 * M_PI / 360), V = 60 * std::cos(127 * M_PI / 360);

std::string stepJson(int r, int c, const std::string& event) {
    return R"({"row":)" + std::to_string(r) + R"(,"col":)" + std::to_string(c) + R"(,"event":{"event_name":")" + event + R"("}})";
}

class UnchartedTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        defineSymbols(R"([
            {"name": "uncharted.directionFlag", "kind": "MovieClip", "bounds": [0, 0, 96, 96], "children": [
              {"name": "LeftBtn", "type": "MovieClip", "bounds": [0, 0, 24, 24]},
              {"name": "RightBtn", "type": "MovieClip", "bounds": [0, 0, 24, 24]},
              {"name": "UpBtn", "type": "MovieClip", "bounds": [0, 0, 24, 24]},
              {"name": "DownBtn", "type": "MovieClip", "bounds": [0, 0, 24, 24]}]},
            {"name": "uncharted.Vertical", "kind": "Sprite", "bounds": [0, 0, 998, 700], "children": [
              {"name": "maskk", "type": "MovieClip", "bounds": [0, 0, 998, 700]}]},
            {"name": "uncharted.{Bg,block}", "kind": "Sprite", "bounds": [0, 0, 64, 64]},
            {"name": "uncharted.List.{Border,overBorder}", "kind": "Sprite", "bounds": [0, 0, 64, 64]},
            {"name": "uncharted.Chest", "kind": "MovieClip", "bounds": [0, 0, 48, 48]},
            {"name": "Uncharted.StartPoint", "kind": "Sprite", "bounds": [0, 0, 40, 40]},
            {"name": "gameUI.view.ChestBox", "kind": "MovieClip", "frames": 80, "bounds": [0, 0, 200, 200]}])");
        game::common::Constants::UIC_UNCHARTED() = rt::XML::parse(uR"(<root><Uncharted>
            <displayObject view="uncharted.Bg" name="unchartedBg"/>
            <displayObject view="uncharted.Vertical" name="unchartedVerticalBg"/>
            <displayObject view="uncharted.directionFlag" name="unchartedDirectionFlag"/>
            <displayObject view="Uncharted.StartPoint" name="unchartedStartFlag"/>
            <displayObject view="uncharted.Chest" name="unchartedChest"/>
            <Uncharted property='{"x": 0, "y": 0}'/>
            <config XX="-20" YY="-30"/>
            <btnScence property='{"x": 800, "y": 520}'/>
            <unchartedTopBar property='{"x": 300, "y": 0}'/></Uncharted></root>)");
        auto res = testsupport::JsonResource::install();
        res->json[u"UnchartedStaticData"] = testsupport::json(R"({"uncharted":[
            {"id":1,"rows":5,"cols":5,"title":"Fog bank"},{"id":2,"rows":1,"cols":1,"title":"Pond"},
            {"id":3,"rows":2,"cols":2,"title":"Cove"},{"id":4,"rows":3,"cols":6,"title":"Strait"}],"events":[]})");
        game::common::StaticData::getInstance()->initStaticData();
        advance(100);
        for (const char* id : {"201412", "201413", "201414", "201415", "201416", "201417", "201418", "201419", "201420",
                               "201421", "201422", "201423"})
            setText(id, std::string("[") + id + "]");
        main = game::model::MainModelLocator::getInstance()->main;
        main->nowScene(static_cast<std::int32_t>(game::common::SceneName::UNCHARTED));
        scene = Uncharted::instance();
        ui->sceneLayer->addChild(scene);
        auto& channel = *game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_UNCHARTED);
        channel.addEventListener(game::events::uncharted::GetUnchartedMoveEvent::EVENT_ID, [this](rt::Event& e) {
            const auto& m = dynamic_cast<game::events::uncharted::GetUnchartedMoveEvent&>(e);
            steps.push_back(std::to_string(m.unchartedMoveRow) + "," + std::to_string(m.unchartedMoveCol) +
                            (m.auto_token ? " auto" : ""));
        });
        channel.addEventListener(game::events::uncharted::GetUnchartedExitEvent::EVENT_ID,
                                 [this](rt::Event&) { steps.push_back("exit"); });
    }

    // The run of sea id at (row, col) with the listed steps, applied as a reply would.
    void run(int id, int row, int col, const std::string& listed, int offsetX = 3, int offsetY = 4) {
        main->uncharted = game::vo::uncharted::UnchartedSimpleVO::getInstanceByObject(testsupport::json(
            R"({"uncharted_id":)" + std::to_string(id) + R"(,"row":)" + std::to_string(row) + R"(,"col":)" +
            std::to_string(col) + R"(,"offset_x":)" + std::to_string(offsetX) + R"(,"offset_y":)" +
            std::to_string(offsetY) + R"(,"steps":[)" + listed + "]}"));
        main->stampRoleUncharted();
    }
    rt::Ref<UnchartedItem> cell(int r, int c) const {
        return rt::as<UnchartedItem>(scene->_unchartedItemList->getChildByName(UnchartedStepVO::keyOf(r, c)));
    }
    rt::Ref<rt::DisplayObject> arrow(const char16_t* name) const {
        return rt::as<rt::DisplayObjectContainer>(scene->unchartedDirectionFlag)->getChildByName(name);
    }
    std::string visibleArrows() const {
        std::string out;
        for (const char16_t* name : {u"UpBtn", u"DownBtn", u"LeftBtn", u"RightBtn"})
            if (arrow(name)->visible()) out += (out.empty() ? "" : " ") + rt::String(name).toUtf8();
        return out;
    }
    std::string path(const rt::DisplayObject& d) const {
        std::string p;
        for (const rt::DisplayObject* o = &d; o && o != stage().get(); o = o->parent().get())
            p = o->name().toUtf8() + (p.empty() ? "" : "." + p);
        return p;
    }

    rt::Ref<game::vo::main::MainVO> main;
    rt::Ref<Uncharted> scene;
    std::vector<std::string> steps;
};

// Every cell of a 5 x 5 run at its place, one border per cell, the arrows where the neighbour is
// on the grid, the start flag at the first step, a marker per blocked cell.
TEST_F(UnchartedTest, TheGridPlacesCellsArrowsFlagAndBlocks) {
    run(1, 2, 2, stepJson(0, 4, "EVENT_BLOCK") + "," + stepJson(2, 1, "EVENT_SPA") + "," + stepJson(2, 2, "EVENT_NONE"));
    const auto& list = scene->_unchartedItemList;
    ASSERT_TRUE(list);
    ASSERT_EQ(list->numChildren(), 25);
    EXPECT_EQ(scene->_borderView->numChildren(), 25);
    for (int i = 0; i < 25; ++i) {
        const int r = i / 5, c = i % 5;
        const auto item = list->getChildAt(i);
        EXPECT_NEAR(item->x(), (c - r) * W, 1e-9) << i;
        EXPECT_NEAR(item->y(), (r + c) * V, 1e-9) << i;
        EXPECT_EQ(item->name(), UnchartedStepVO::keyOf(r, c));
        EXPECT_EQ(scene->_borderView->getChildAt(i)->x(), item->x());
    }
    EXPECT_EQ(scene->_topBar->unchartedName->text(), u"Fog bank");
    EXPECT_EQ(scene->_topBar->rows(), 5u);
    const auto current = cell(2, 2);
    EXPECT_NEAR(scene->unchartedDirectionFlag->x(), current->x() + list->x() - 48, 1e-9);
    EXPECT_NEAR(scene->unchartedDirectionFlag->y(), current->y() + list->y(), 1e-9);
    const auto start = cell(2, 1);
    EXPECT_TRUE(scene->unchartedStartFlag->visible());
    EXPECT_NEAR(scene->unchartedStartFlag->x(), start->x() + list->x() - 50, 1e-9);
    EXPECT_NEAR(scene->unchartedStartFlag->y(), start->y() + list->y() - 30, 1e-9);
    ASSERT_EQ(scene->_stock->numChildren(), 1);
    EXPECT_NEAR(scene->_stock->getChildAt(0)->x(), cell(0, 4)->x() + list->x(), 1e-9);
    EXPECT_EQ(scene->allView->getChildAt(scene->allView->numChildren() - 1).get(), scene->_stock.get()) << "blocks on top";

    struct Case {
        const char* name;
        int sea, row, col;
        const char* arrows;
    };
    const std::vector<Case> cases = {
        {"the middle", 1, 2, 2, "UpBtn DownBtn LeftBtn RightBtn"},
        {"the top cell", 1, 0, 0, "DownBtn LeftBtn"},
        {"column 0", 1, 3, 0, "DownBtn LeftBtn RightBtn"},
        {"row 0", 1, 0, 3, "UpBtn DownBtn LeftBtn"},
        {"the bottom cell", 1, 4, 4, "UpBtn RightBtn"},
        {"a 1 x 1 sea", 2, 0, 0, ""},
        {"the last column of a 3 x 6 sea", 4, 1, 5, "UpBtn LeftBtn RightBtn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run(c.sea, c.row, c.col, stepJson(c.row, c.col, "EVENT_NONE"));
        EXPECT_EQ(visibleArrows(), c.arrows);
    }
    // A run without steps keeps the flag where it was and shows no blocks.
    const double flagX = scene->unchartedStartFlag->x();
    run(1, 1, 1, "");
    EXPECT_EQ(scene->unchartedStartFlag->x(), flagX);
    EXPECT_EQ(scene->_stock->numChildren(), 0);
}

// The mask: the whole diamond from its top vertex, on the map background; the area clamped so
// that offsets + size stay within 29; the list a pixel above the mask; the strip and borders with
// it; the diamond's centre at (APP_WIDTH_DISTANCE + 500, APP_HEIGHT_DISTANCE + 270) at either
// stage size.
TEST_F(UnchartedTest, TheMaskClampsTheAreaAndTheGridIsCentred) {
    struct Case {
        const char* name;
        int sea, offsetX, offsetY;
        double rows, cols, areaX;
    };
    const std::vector<Case> cases = {
        {"a 5 x 5 sea inside the chart", 1, 3, 4, 5, 5, 3},
        {"a 5 x 5 sea at the limit", 1, 15, 4, 5, 5, 15},
        {"a 5 x 5 sea past it", 1, 20, 10, 5, 5, 9},
        {"a 3 x 6 sea past it", 4, 30, 2, 3, 6, 18},
    };
    for (const double stageWidth : {1000.0, 1600.0}) {
        setStageSize(stageWidth, 600);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at width " + std::to_string(stageWidth));
            run(c.sea, 0, 0, stepJson(0, 0, "EVENT_NONE"), c.offsetX, c.offsetY);
            const auto& mask = scene->_mask;
            ASSERT_TRUE(mask);
            EXPECT_EQ(scene->unchartedBg->mask().get(), mask.get());
            std::vector<std::pair<double, double>> points;
            for (const auto& cmd : mask->graphics()->commands())
                if (cmd.op == rt::Graphics::Op::MoveTo || cmd.op == rt::Graphics::Op::LineTo)
                    points.emplace_back(cmd.args[0], cmd.args[1]);
            const double R = c.rows, C = c.cols;
            const std::vector<std::pair<double, double>> outline = {
                {0, 0}, {-R * W, R * V}, {(C - R) * W, (C + R) * V}, {C * W, C * V}, {0, 0}};
            ASSERT_EQ(points.size(), outline.size());
            for (std::size_t i = 0; i < points.size(); ++i) {
                EXPECT_NEAR(points[i].first, outline[i].first, 1e-9) << i;
                EXPECT_NEAR(points[i].second, outline[i].second, 1e-9) << i;
            }
            EXPECT_NEAR(mask->x(), 498 + (c.offsetY - c.areaX) * W, 1e-9);
            EXPECT_NEAR(mask->y(), 64 + (c.offsetY + c.areaX) * V, 1e-9);
            const auto& list = scene->_unchartedItemList;
            EXPECT_EQ(list->x(), mask->x());
            EXPECT_EQ(list->y(), mask->y() - 1);
            EXPECT_NEAR(scene->_borderView->x(), mask->x() - 55, 1e-9);
            EXPECT_NEAR(scene->_borderView->y(), mask->y() + 25, 1e-9);
            EXPECT_NEAR(scene->unchartedVerticalBg->x() + 499, list->x() + (C - R) * W, 1e-9);
            EXPECT_NEAR(scene->unchartedVerticalBg->y() + 550, list->y() + (R + C) * V, 1e-9);
            const auto maskk = rt::as<rt::DisplayObjectContainer>(scene->unchartedVerticalBg)->getChildByName(u"maskk");
            EXPECT_NEAR(maskk->width(), (R + C) * W, 1e-6);
            // The diamond's centre in the map layer.
            EXPECT_NEAR(scene->allView->x() + list->x() + (C - R) / 2 * W, 640, 1e-9);
            EXPECT_NEAR(scene->allView->y() + list->y() + (C + R) / 2 * V, 370, 1e-9);
        }
    }
}

// The background tiles: the window of tiles under the area, lowered as the mask is, and never an
// index outside the 27 x 27 chart.
TEST_F(UnchartedTest, TheBackgroundTilesFollowTheAreaWithinTheChart) {
    struct Case {
        const char* name;
        int row, col;
        unsigned rows, cols;
        const char* first;
        const char* last;
        std::size_t count;
    };
    const std::vector<Case> cases = {
        {"10 x 10 at (0, 0)", 0, 0, 10, 10, "r1_c10", "r6_c20", 6 * 11},
        {"10 x 10 at (10, 10), lowered", 10, 10, 10, 10, "r3_c16", "r8_c26", 6 * 11},
        {"5 x 5 far right: columns clamped", 0, 25, 5, 5, "r6_c27", "r8_c27", 3},
        {"a far offset: lowered a long way, clamped", 4000000, 26, 2, 2, "r7_c27", "r8_c27", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto map = rt::make<UnchartedMap>();
        map->SetUnchartedMap(c.row, c.col, c.rows, c.cols, 127, 60, 27);
        const auto& tiles = map->tiles();
        ASSERT_EQ(tiles.size(), c.count);
        // The picture addresses are lower case.
        EXPECT_NE(tiles.front().indexOf(u"uncharted_27x27_map_" + rt::String::fromUtf8(c.first) + u".jpg"), -1)
            << tiles.front().toUtf8();
        EXPECT_NE(tiles.back().indexOf(u"uncharted_27x27_map_" + rt::String::fromUtf8(c.last) + u".jpg"), -1)
            << tiles.back().toUtf8();
        EXPECT_EQ(map->numChildren(), static_cast<std::int32_t>(c.count));
    }
    // The scene asks for them on every rebuild, at the configured place on the map background.
    run(1, 2, 2, stepJson(2, 2, "EVENT_NONE"));
    EXPECT_EQ(scene->_unchartedMap->parent().get(), rt::as<rt::DisplayObjectContainer>(scene->unchartedBg).get());
    EXPECT_EQ(scene->_unchartedMap->x(), -20);
    EXPECT_FALSE(scene->_unchartedMap->tiles().empty());
}

// Every tile of the chart is in the bundled content, at the address the map asks for: a picture
// of the tile's size.
TEST(UnchartedContentTest, EveryChartTileIsABundledPictureOfItsSize) {
    for (int row = 1; row <= 27; ++row)
        for (int col = 1; col <= 27; ++col) {
            const rt::String name = u"uncharted_27X27_map_r" + rt::numberToString(row) + u"_c" + rt::numberToString(col);
            const std::string url = game::utils::ImgUrlUtil::getUnchartedImage(name, u"jpg").toUtf8();
            SCOPED_TRACE(url);
            const auto path = testsupport::bundledContent() / url;
            ASSERT_TRUE(std::filesystem::exists(path));
            const auto picture = rt::decodeImage(testsupport::readFileBytes(path));
            ASSERT_TRUE(picture);
            EXPECT_EQ(picture->width(), 100);
            EXPECT_EQ(picture->height(), 100);
        }
}

// A tile whose picture is missing is asked for, and its failure logged, once in the run: a
// redraw of the same window leaves its place empty and asks for nothing.
TEST_F(UnchartedTest, AMissingTileIsAskedForAndLoggedOncePerRun) {
    testsupport::HttpTestServer pictures;  // every path: 404
    game::common::CommonNew::resServer() = rt::String::fromUtf8(pictures.baseUrl());
    const auto tileRequests = [&] {
        std::size_t n = 0;
        for (const auto& r : pictures.requests()) n += r.path.find("uncharted_27x27_map_") != std::string::npos;
        return n;
    };
    const auto tileLines = [&] {
        return std::count_if(logs().begin(), logs().end(),
                             [](const std::string& l) { return l.find("uncharted_27x27_map_r6_c27") != std::string::npos; });
    };
    const auto idle = [&] { return runUntil([] { return game::utils::ImgCache::getInstance()->nowLoadingNum() == 0; }); };
    auto map = rt::make<UnchartedMap>();
    map->SetUnchartedMap(0, 25, 5, 5, 127, 60, 27);
    ASSERT_EQ(map->tiles().size(), 3u);
    ASSERT_TRUE(idle());
    EXPECT_EQ(tileRequests(), 3u);
    const auto said = tileLines();
    EXPECT_GE(said, 1);
    for (int redraw = 0; redraw < 2; ++redraw) {
        SCOPED_TRACE(redraw);
        map->removeChildren();
        map->SetUnchartedMap(0, 25, 5, 5, 127, 60, 27);
        ASSERT_TRUE(idle());
        EXPECT_EQ(map->tiles().size(), 3u) << "the window stays the same";
        EXPECT_EQ(map->numChildren(), 0) << "the missing tiles' places stay empty";
        EXPECT_EQ(tileRequests(), 3u);
        EXPECT_EQ(tileLines(), said);
    }
    pictures.stop();
}

// Hovering a cell: the frame, the tip of its event kind, the neighbour's arrow at 0.5; a click
// asks for that step (any cell) and dims a neighbour's arrow to 0.7; leaving restores it.
TEST_F(UnchartedTest, HoverTipsArrowsAndStepsPerCell) {
    scene->show();
    advance(1000);
    struct Case {
        const char* event;
        const char* title;  // "" : no tip
        const char* introduction;
    };
    const std::vector<Case> cases = {
        {"EVENT_BATTLE", "[201423]", "[201416]"}, {"EVENT_SPA", "[201412]", "[201417]"},
        {"EVENT_TRAP", "[201413]", "[201418]"},   {"EVENT_DISASTER", "[201413]", "[201418]"},
        {"EVENT_BONUS", "[201414]", "[201419]"},  {"EVENT_TREASURE", "[201414]", "[201419]"},
        {"EVENT_GAME_BONUS", "[201414]", "[201419]"}, {"EVENT_MIRACLE", "[201414]", "[201419]"},
        {"EVENT_CHEST", "[201415]", "[201420]"},  {"EVENT_BLOCK", "[201421]", "[201422]"},
        {"EVENT_STORM", "", ""},                  {"EVENT_NONE", "", ""},
    };
    const auto& tip = UnchartedToolTip::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        run(1, 2, 2, stepJson(2, 2, "EVENT_NONE") + "," + stepJson(2, 3, c.event));
        tip->setData(u"old", u"old");
        input().moveOn(rt::String::fromUtf8(path(*cell(2, 3)->unchartedClickArea)));
        EXPECT_TRUE(scene->overBg->visible());
        EXPECT_EQ(arrow(u"DownBtn")->alpha(), 0.5);
        if (std::string(c.event) == "EVENT_NONE") {
            EXPECT_EQ(tip->title(), u"old") << "no tip for a cell without an event";
        } else {
            EXPECT_EQ(tip->isShow(), *c.title != 0);
            if (*c.title) {
                EXPECT_EQ(tip->title(), rt::String::fromUtf8(c.title));
                EXPECT_EQ(tip->introduction(), rt::String::fromUtf8(c.introduction));
            }
        }
        input().move(0, 0);
        EXPECT_FALSE(tip->isShow());
        EXPECT_FALSE(scene->overBg->visible());
        EXPECT_EQ(arrow(u"DownBtn")->alpha(), 1);
    }
    // An unvisited cell shows no tip.
    run(1, 2, 2, stepJson(2, 2, "EVENT_NONE"));
    tip->removeEvent();
    input().moveOn(rt::String::fromUtf8(path(*cell(1, 2)->unchartedClickArea)));
    EXPECT_FALSE(tip->isShow());
    EXPECT_EQ(arrow(u"RightBtn")->alpha(), 0.5);
    input().clickOn(rt::String::fromUtf8(path(*cell(1, 2)->unchartedClickArea)));
    EXPECT_EQ(arrow(u"RightBtn")->alpha(), 0.7);
    input().move(0, 0);
    EXPECT_EQ(arrow(u"RightBtn")->alpha(), 1);
    // A cell that is no neighbour is asked for all the same; no arrow changes.
    input().clickOn(rt::String::fromUtf8(path(*cell(4, 4)->unchartedClickArea)));
    for (const char16_t* name : {u"UpBtn", u"DownBtn", u"LeftBtn", u"RightBtn"}) EXPECT_EQ(arrow(name)->alpha(), 1) << rt::String(name).toUtf8();
    EXPECT_EQ(steps, (std::vector<std::string>{"1,2 auto", "4,4 auto"}));
}

// The quit button glows for ever while no step token is left and stops once there are tokens.
TEST_F(UnchartedTest, TheQuitButtonGlowsWithoutStepTokens) {
    const auto& button = scene->btnScence->quitExploreBtn;
    ASSERT_TRUE(button);
    auto tokens = rt::make<game::vo::main::CoolDownSimpleVO>();
    game::model::MainModelLocator::getInstance()->coolDown->move(tokens);
    scene->dispatchMove(0, 0);  // the scene reads the tokens with its step check
    scene->PlayMoveClip();
    ASSERT_TRUE(scene->_tweenMax);
    advance(5000);
    EXPECT_TRUE(rt::tween::TweenMax::isTweening(button)) << "an endless glow";
    tokens->tokens = 3;
    scene->PlayMoveClip();
    advance(100);
    EXPECT_FALSE(rt::tween::TweenMax::isTweening(button));
}

// The treasure movie starts at frame 1 on the view-3 layer and waits for a click without limit;
// the click opens it at frame 61, and 2.5 s later the movie is gone and the harvest panel open.
TEST_F(UnchartedTest, TheTreasureMovieEndsInTheHarvestPanel) {
    run(1, 2, 2, stepJson(2, 2, "EVENT_NONE"));
    scene->setMouseChildren(false);
    scene->PlayTreasureMoveClip();
    const auto& movie = scene->moveClip;
    EXPECT_EQ(movie->parent().get(), ui->view3Layer.get());
    EXPECT_EQ(movie->currentFrame(), 1);
    advance(60000);
    EXPECT_EQ(movie->parent().get(), ui->view3Layer.get()) << "waits for the click";
    input().clickOn(*movie);
    EXPECT_EQ(movie->currentFrame(), 61);
    advance(2400);
    EXPECT_TRUE(movie->parent());
    advance(200);
    EXPECT_FALSE(movie->parent());
    EXPECT_TRUE(scene->mouseChildren());
    ASSERT_TRUE(scene->btnScence->harvestPanel());
    EXPECT_EQ(scene->btnScence->harvestPanel()->parent().get(), ui->view3Layer.get());
    EXPECT_FALSE(scene->btnScence->mouseChildren()) << "the bar rests under the panel";
}

// Leaving the scene while the movie plays takes it off its layer, with its listener and tweens.
TEST_F(UnchartedTest, LeavingDuringTheMovieStopsIt) {
    scene->show();
    advance(1000);
    run(1, 2, 2, stepJson(2, 2, "EVENT_NONE"));
    scene->PlayTreasureMoveClip();
    input().clickOn(*scene->moveClip);
    ASSERT_TRUE(scene->tweenMaxMoveClip);
    scene->hide();
    advance(1000);
    EXPECT_FALSE(scene->moveClip->parent());
    EXPECT_FALSE(scene->tweenMaxMoveClip);
    advance(5000);
    EXPECT_FALSE(scene->btnScence->harvestPanel()) << "the movie's end never came";
}

// The hidden chest stands at the one cell neither visited nor blocked; never after a treasure
// reward of the run, nor in a sea with no such cell. The harvest's quit shows it and leaves 3 s
// later.
TEST_F(UnchartedTest, TheHiddenChestTakesAnUnvisitedCell) {
    scene->show();
    advance(1000);
    run(3, 1, 1, stepJson(0, 0, "EVENT_BLOCK") + "," + stepJson(0, 1, "EVENT_SPA") + "," + stepJson(1, 1, "EVENT_NONE"));
    scene->GetRandomUnchartedItem();
    const auto& chest = scene->unchartedChest;
    EXPECT_TRUE(chest->visible());
    EXPECT_NEAR(chest->x(), cell(1, 0)->x() - 51.5 + scene->_unchartedItemList->x(), 1e-9);
    EXPECT_NEAR(chest->y(), cell(1, 0)->y() - 28.5 + scene->_unchartedItemList->y(), 1e-9);
    EXPECT_TRUE(scene->tweenMaxShowChest && scene->tweenMaxShowChest2);

    run(3, 1, 1, stepJson(0, 0, "EVENT_BLOCK") + "," + stepJson(0, 1, "EVENT_BONUS") + "," + stepJson(1, 1, "EVENT_NONE"));
    EXPECT_FALSE(chest->visible()) << "a rebuild hides it";
    scene->GetRandomUnchartedItem();
    EXPECT_FALSE(chest->visible()) << "a treasure reward is pending";

    run(3, 1, 1,
        stepJson(0, 0, "EVENT_BLOCK") + "," + stepJson(0, 1, "EVENT_SPA") + "," + stepJson(1, 0, "EVENT_SPA") + "," +
            stepJson(1, 1, "EVENT_NONE"));
    scene->GetRandomUnchartedItem();
    EXPECT_FALSE(chest->visible()) << "every cell visited or blocked";

    run(3, 1, 1, stepJson(0, 0, "EVENT_BLOCK") + "," + stepJson(0, 1, "EVENT_SPA") + "," + stepJson(1, 1, "EVENT_NONE"));
    scene->btnScence->QuitExploreHandle();
    const auto panel = scene->btnScence->harvestPanel();
    ASSERT_TRUE(panel && panel->quitBtn);
    input().clickOn(*panel->quitBtn);
    EXPECT_TRUE(chest->visible());
    advance(2900);
    EXPECT_TRUE(steps.empty());
    advance(200);
    EXPECT_EQ(steps, std::vector<std::string>{"exit"});
}

}  // namespace

namespace {

// The event panel over the scene: the cells take no mouse input while it is up; after a spa the
// scene takes it again at the close; after a battle no step goes until the scene is shown again.
TEST_F(UnchartedTest, TheEventPanelHoldsTheGridAndABattleHoldsTheNextStep) {
    using game::module::uncharted::UnchartedInfoPanel;
    run(1, 2, 2, stepJson(2, 2, "EVENT_NONE"));
    auto& locator = *game::model::MainModelLocator::getInstance();
    const auto tap = [] {
        game::common::Common::ui()->stage()->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    };
    for (const char16_t* event : {u"EVENT_SPA", u"EVENT_BATTLE"}) {
        SCOPED_TRACE(rt::String(event).toUtf8());
        locator.unchartedEvent = event;
        locator.unchartedEventDetail = u"";
        locator.unchartedBattleID = u"b-3";
        UnchartedInfoPanel::canMove() = false;
        UnchartedInfoPanel::show();
        EXPECT_FALSE(scene->mouseChildren()) << "no cell reacts while the panel is up";
        advance(600);
        ASSERT_TRUE(UnchartedInfoPanel::existing()->armed());
        tap();
        const bool battle = rt::String(event) == u"EVENT_BATTLE";
        EXPECT_EQ(UnchartedInfoPanel::canMove(), !battle);
        if (!battle) {
            EXPECT_TRUE(scene->mouseChildren());
        }
        advance(100);
    }
    scene->startShow();
    EXPECT_TRUE(UnchartedInfoPanel::canMove()) << "the scene's show opens the gate";
}

// Leaving the scene while the harvest's leave is pending drops it: no exit is sent later.
TEST_F(UnchartedTest, LeavingWithTheQuitTimerPendingSendsNoExit) {
    scene->show();
    advance(1000);
    run(3, 1, 1, stepJson(0, 0, "EVENT_BLOCK") + "," + stepJson(0, 1, "EVENT_SPA") + "," + stepJson(1, 1, "EVENT_NONE"));
    scene->btnScence->QuitExploreHandle();
    const auto panel = scene->btnScence->harvestPanel();
    ASSERT_TRUE(panel && panel->quitBtn);
    input().clickOn(*panel->quitBtn);
    ASSERT_TRUE(panel->exitPending());
    scene->hide();
    advance(1000);
    EXPECT_FALSE(scene->stage());
    EXPECT_FALSE(panel->exitPending());
    advance(5000);
    EXPECT_TRUE(steps.empty());
}

}  // namespace
