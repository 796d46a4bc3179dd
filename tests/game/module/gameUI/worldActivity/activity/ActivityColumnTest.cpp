// The HUD's activity column: the icons made by the reply's icon check in step order and only
// once, the rows laid out in the priority order at the layout's step (an icon passing over a widget
// the HUD shows, a new row at the stage's edge), the refresh only in the main city and the home
// harbour outside a boss harbour, and the hide operations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActivityFixture.h"
#include "game/module/gameUI/worldActivity/activity/ActivityList.h"
#include "game/module/gameUI/worldActivity/activity/Fatigue.h"
#include "game/module/gameUI/worldActivity/operate/ArenaActivity.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "rt/Graphics.h"
#include "rt/Stage.h"
#include "support/NoticeStandIns.h"

namespace {

using game::common::SceneName;
using game::module::gameUI::worldActivity::activity::ActivityList;
using Icon = ActivityList::Icon;

class ActivityColumnTest : public testsupport::ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        column = rt::make<ActivityList>();
        stage()->addChild(column);
        column->setX(922);  // where the HUD puts it, room for a row of icons to its left
    }
    // The world game of the field's property, running for an hour.
    static void running(Icon which) {
        struct Row {
            Icon icon;
            const char16_t* property;
            const char16_t* category;
        };
        static const Row rows[] = {
            {Icon::arena, u"arenaWorldGameSimpleVO", u"GAME_CATEGORY_ARENA"},
            {Icon::force, u"forceWorldGameSimpleVO", u"GAME_CATEGORY_FORCE"},
            {Icon::invest, u"investWorldGameSimpleVO", u"GAME_CATEGORY_INVEST"},
            {Icon::reputation, u"reputationWorldGameSimpleVO", u"GAME_CATEGORY_REPUTATION"},
            {Icon::factor, u"factorWorldGameSimpleVO", u"GAME_CATEGORY_FACTOR"},
            {Icon::carrier, u"carrierWorldGameSimpleVO", u"GAME_CATEGORY_CARRIER"},
            {Icon::activity, u"currentWorldGameSimpleVO", u"GAME_CATEGORY_POPULAR"},
        };
        for (const auto& r : rows)
            if (r.icon == which) rt::setProperty(*main(), r.property, rt::Value(game(r.category, 3600000)));
    }
    double x(Icon which) const { return column->icon(which)->x(); }
    // Where the icon stands in the column, "(x, y)".
    std::string at(Icon which) const {
        const auto& i = column->icon(which);
        return "(" + std::to_string(static_cast<int>(i->x())) + ", " + std::to_string(static_cast<int>(i->y())) + ")";
    }

    rt::Ref<ActivityList> column;
};

TEST_F(ActivityColumnTest, IconsAreMadeOnceInStepOrderWhenTheirGamesArrive) {
    column->initIconHandler();
    column->onReview();
    EXPECT_EQ(column->numChildren(), 0) << "no game before a reply";
    EXPECT_EQ(column->length, 0u);

    // One reply with three games: made in step order (reputation 12, arena 15, factor 20).
    for (Icon which : {Icon::factor, Icon::arena, Icon::reputation}) running(which);
    column->initIconHandler();
    ASSERT_EQ(column->numChildren(), 3);
    EXPECT_EQ(column->getChildAt(0), column->icon(Icon::reputation));
    EXPECT_EQ(column->getChildAt(1), column->icon(Icon::arena));
    EXPECT_EQ(column->getChildAt(2), column->icon(Icon::factor));
    EXPECT_EQ(column->icon(Icon::arena)->name(), u"arena");
    EXPECT_FALSE(column->icon(Icon::force));

    const auto arena = column->icon(Icon::arena);
    running(Icon::arena);
    column->initIconHandler();
    EXPECT_EQ(column->numChildren(), 3) << "a second reply makes nothing";
    EXPECT_EQ(column->icon(Icon::arena), arena);

    // Without a role nothing is made; an unverified role gets the fatigue indicator.
    auto other = rt::make<ActivityList>();
    auto role = main()->role();
    main()->role(nullptr);
    other->initIconHandler();
    EXPECT_EQ(other->numChildren(), 0);
    role->is_addicted_verified = false;
    main()->role(role);
    other->initIconHandler();
    EXPECT_TRUE(other->fatigue());
    EXPECT_EQ(other->getChildAt(0).get(), static_cast<rt::DisplayObject*>(other->fatigue().get())) << "the first step";
}

TEST_F(ActivityColumnTest, TheVisibleIconsStandOneStepApartInThePriorityOrder) {
    for (Icon which : {Icon::factor, Icon::arena}) running(which);
    column->initIconHandler();
    column->show();
    EXPECT_EQ(column->length, 2u);
    EXPECT_EQ(x(Icon::arena), 0);
    EXPECT_EQ(x(Icon::factor), -60);

    // The reputation game joins (ahead of arena in the priority): it takes x 0 at the next layout.
    running(Icon::reputation);
    column->initIconHandler();
    column->show();
    EXPECT_EQ(column->length, 3u);
    EXPECT_EQ(x(Icon::reputation), 0);
    EXPECT_EQ(x(Icon::arena), -60);
    EXPECT_EQ(x(Icon::factor), -120);

    // A hidden icon keeps its place and takes none.
    column->hideArenaActivity();
    EXPECT_EQ(column->length, 2u);
    EXPECT_EQ(x(Icon::factor), -60);
    EXPECT_EQ(x(Icon::arena), -60);
}

TEST_F(ActivityColumnTest, ThePopularIconJoiningTakesTheFirstPlace) {
    for (Icon which : {Icon::carrier, Icon::arena}) running(which);
    column->initIconHandler();
    column->show();
    EXPECT_EQ(x(Icon::arena), 0);
    EXPECT_EQ(x(Icon::carrier), -60);
    running(Icon::activity);
    column->initIconHandler();
    ASSERT_TRUE(column->icon(Icon::activity));
    EXPECT_EQ(column->icon(Icon::activity)->name(), u"activity");
    column->show();
    EXPECT_EQ(column->length, 3u);
    EXPECT_EQ(x(Icon::activity), 0);
    EXPECT_EQ(x(Icon::arena), -60);
    EXPECT_EQ(x(Icon::carrier), -120);
}

TEST_F(ActivityColumnTest, WithoutAStepEveryIconStandsAtTheOrigin) {
    game::common::Constants::UIC_GAME_UI() = rt::XML::parseUtf8(R"(<GameUI>
      <roleInfo><activityList><config/></activityList></roleInfo>
      <arena><displayObject view="skin.topLink.activity" name="activity"/><text name="titleText"/></arena>
      <factor><displayObject view="skin.topLink.activity" name="activity"/><text name="titleText"/></factor>
    </GameUI>)");
    auto bare = rt::make<ActivityList>();
    for (Icon which : {Icon::factor, Icon::arena}) running(which);
    bare->initIconHandler();
    bare->show();
    EXPECT_EQ(bare->length, 2u);
    EXPECT_EQ(bare->icon(Icon::arena)->x(), 0);
    EXPECT_EQ(bare->icon(Icon::factor)->x(), 0);

    // A document without the column's node: still laid out, at step 0.
    game::common::Constants::UIC_GAME_UI() = rt::XML::parseUtf8("<GameUI/>");
    auto none = rt::make<ActivityList>();
    none->onReview();
    EXPECT_EQ(none->length, 0u);
}

TEST_F(ActivityColumnTest, TheRefreshWorksOnlyInTheHomeScenesOutsideABossHarbour) {
    running(Icon::arena);
    column->initIconHandler();
    column->icon(Icon::arena)->setVisible(false);
    struct Case {
        const char* name;
        std::uint32_t scene, harbor;
        bool shows;
    };
    const Case cases[] = {
        {"a boss harbour", SceneName::MAIN_CITY, 28, false},
        {"scene 4", 4, 1, false},
        {"the home harbour", SceneName::MAIN_HARBOR, 1, true},
        {"the main city", SceneName::MAIN_CITY, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        column->icon(Icon::arena)->setVisible(false);
        column->length = 0;
        auto harbour = rt::make<game::vo::harbor::HarborSimpleVO>();
        harbour->harbor_id = c.harbor;
        main()->harbor(harbour);
        main()->nowScene(c.scene);
        column->show();
        EXPECT_EQ(column->icon(Icon::arena)->visible(), c.shows);
        EXPECT_EQ(column->length, c.shows ? 1u : 0u) << "no layout when it does not refresh";
        EXPECT_EQ(column->isShow(), c.shows);
    }
}

TEST_F(ActivityColumnTest, AHideOperationLaysTheRowOutOnlyForAnIconItHas) {
    for (Icon which : {Icon::factor, Icon::arena}) running(which);
    column->initIconHandler();
    column->show();
    ASSERT_EQ(column->length, 2u);
    column->hideArenaActivity();
    EXPECT_FALSE(column->icon(Icon::arena)->visible());
    EXPECT_EQ(column->length, 1u);
    EXPECT_EQ(x(Icon::factor), 0);
    // The factor icon hides by itself (no layout yet): hiding the hidden arena icon lays out.
    column->icon(Icon::factor)->setVisible(false);
    column->hideArenaActivity();
    EXPECT_EQ(column->length, 0u);
    // An icon never made: nothing, no layout.
    column->icon(Icon::factor)->setVisible(true);
    column->hideForceActivity();
    EXPECT_EQ(column->length, 0u);
    // The column's own hide fades it out, then lays the row out.
    column->hide();
    EXPECT_EQ(column->length, 1u);
    EXPECT_FALSE(column->isShow());
}

TEST_F(ActivityColumnTest, ThePriorityOrderOverTheIconsItHas) {
    const std::vector<Icon> order = {Icon::reputation, Icon::force, Icon::invest, Icon::arena, Icon::factor};
    for (Icon which : order) running(which);
    column->initIconHandler();
    for (Icon which : order) {
        ASSERT_TRUE(column->icon(which)) << rt::String(ActivityList::fieldName(which)).toUtf8();
        column->icon(which)->setVisible(true);
    }
    column->onReview();
    EXPECT_EQ(column->length, order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(ActivityList::fieldName(order[i]).toUtf8());
        EXPECT_EQ(x(order[i]), -60.0 * static_cast<double>(i));
        EXPECT_EQ(column->icon(order[i])->alpha(), 1);
    }
}

// An icon passes over a widget the HUD shows (here the popular-goods widget, covering more than
// the 3 px neighbours may share) to the next slot clear of it; where it would pass the stage's
// left edge it starts the next row, a row height lower; every row starts a top below the origin.
TEST_F(ActivityColumnTest, AnIconPassesOverAShownWidgetAndStartsTheNextRowAtTheStagesEdge) {
    const std::vector<Icon> order = {Icon::reputation, Icon::force, Icon::invest, Icon::arena, Icon::factor};
    for (Icon which : order) running(which);
    column->initIconHandler();
    column->show();
    for (Icon which : order) column->icon(which)->setVisible(true);

    struct Case {
        const char* name;
        double columnX;
        bool widget;  // the popular-goods widget shown over the third and fourth slots
        std::vector<std::string> places;
    };
    for (const Case& c : {Case{"room for all", 922, false, {"(0, 10)", "(-60, 10)", "(-120, 10)", "(-180, 10)", "(-240, 10)"}},
                          Case{"the stage's edge past the third", 130, false, {"(0, 10)", "(-60, 10)", "(-120, 10)", "(0, 110)", "(-60, 110)"}},
                          Case{"a widget over two slots", 922, true, {"(0, 10)", "(-60, 10)", "(-240, 10)", "(-300, 10)", "(-360, 10)"}}}) {
        SCOPED_TRACE(c.name);
        column->setX(c.columnX);
        auto popular = rt::make<testsupport::RecordingPopular>();
        popular->isAutoRemove(false);  // on the stage while the test holds it shown
        if (c.widget) {
            popular->graphics()->beginFill(0xffffff, 1);
            popular->graphics()->drawRect(0, 0, 40, 60);
            popular->setX(780);
            popular->setY(15);
            popular->setVisible(true);
            popular->setAlpha(1);
            stage()->addChild(popular);
            hud->popular = popular;
        }
        column->onReview();
        for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(at(order[i]), c.places[i]) << ActivityList::fieldName(order[i]).toUtf8();
        if (c.widget) {
            // Hidden, the widget takes no room.
            popular->setVisible(false);
            column->onReview();
            EXPECT_EQ(at(Icon::invest), "(-120, 10)");
            stage()->removeChild(popular);
            hud->popular = nullptr;
        }
    }
}

// A layout that gives no row height has no next row: an icon past the stage's edge takes the
// row's first slot again, and the review ends.
TEST_F(ActivityColumnTest, WithNoRowHeightAnIconPastTheEdgeStaysInTheOneRow) {
    game::common::Constants::UIC_GAME_UI()->descendants(u"config")->at(0)->setAttribute(u"height", u"0");
    column = rt::make<ActivityList>();
    stage()->addChild(column);
    const std::vector<Icon> order = {Icon::reputation, Icon::force, Icon::invest, Icon::arena, Icon::factor};
    for (Icon which : order) running(which);
    column->initIconHandler();
    column->show();
    for (Icon which : order) column->icon(which)->setVisible(true);
    column->setX(130);
    column->onReview();
    const std::vector<std::string> places = {"(0, 10)", "(-60, 10)", "(-120, 10)", "(0, 10)", "(-60, 10)"};
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(at(order[i]), places[i]) << ActivityList::fieldName(order[i]).toUtf8();
}

}  // namespace
