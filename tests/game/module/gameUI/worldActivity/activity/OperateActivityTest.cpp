// The operation events' icons (the column's icon rule): visibility from the event's state, the
// largest-time gate of the four, the count-down's caption, colours and tip, the end of the
// event, the binding, the hover glow before any tip and the click into the assistant.
#include <gtest/gtest.h>

#include <string>

#include "ActivityFixture.h"
#include "game/module/gameUI/worldActivity/operate/ArenaActivity.h"
#include "game/module/gameUI/worldActivity/operate/FactorActivity.h"
#include "game/module/gameUI/worldActivity/operate/ForceActivity.h"
#include "game/module/gameUI/worldActivity/operate/InvestActivity.h"
#include "game/module/gameUI/worldActivity/operate/Reputation.h"
#include "game/utils/ToolTipUtil.h"
#include "rt/GlowFilter.h"

namespace {

using game::module::gameUI::worldActivity::activity::ActivityIcon;
using game::module::gameUI::worldActivity::operate::ArenaActivity;
using game::module::gameUI::worldActivity::operate::FactorActivity;
using game::module::gameUI::worldActivity::operate::ForceActivity;
using game::module::gameUI::worldActivity::operate::InvestActivity;
using game::module::gameUI::worldActivity::operate::Reputation;

// Adds the caption text shared by the operation icons and resets the arena's remaining time. Tests
// assign an event to the main model, whose binding informs the icon, and then read the icon's
// visibility, its timer key and the calls logged by the HUD.
class OperateActivityTest : public testsupport::ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        setText("3200013", "[op]");
        // TIME_LEFT is static and outlives the icons, so an earlier test's value would otherwise
        // still stand here.
        ArenaActivity::TIME_LEFT = game::module::gameUI::worldActivity::activity::kNoTimeYet;
    }
};

// Visibility and count are decided separately, and the rows show where they part. An end in the
// past or 0 leftSeconds stops both, while left 0 hides the icon but lets the count run. None of
// these states closes the event; that is left to a tick that runs out.
TEST_F(OperateActivityTest, TheEventsStateDecidesVisibilityAndTheCount) {
    struct Case {
        const char* name;
        double ms;
        std::int32_t left;
        std::uint32_t leftSeconds;
        bool visible, counting;
    };
    const Case cases[] = {
        {"running", 3600000, 1, 3600, true, true},
        {"its end in the past: hidden, no count, not closed", -5000, 1, 3600, false, false},
        {"nothing left: hidden but counting", 3600000, 0, 3600, false, true},
        {"not running", 3600000, 1, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the property before the icon exists makes the assignment below a change that
        // the binding reports.
        main()->arenaWorldGameSimpleVO(nullptr);
        hud->calls.clear();
        auto icon = ActivityIcon::make<ArenaActivity>();
        main()->arenaWorldGameSimpleVO(game(u"GAME_CATEGORY_ARENA", c.ms, c.left, c.leftSeconds));
        EXPECT_EQ(icon->visible(), c.visible);
        EXPECT_EQ(timerHeld(ArenaActivity::KEY), c.counting);
        EXPECT_TRUE(main()->arenaWorldGameSimpleVO()) << "not closed";
        EXPECT_EQ(hudCount("hideArenaActivity"), 0);
        if (c.left == 0) {
            icon->show();
            EXPECT_TRUE(icon->visible()) << "the column's next refresh shows it: the gate does not test left";
        }
        // Dropping the last reference destroys the icon, and this has to release its timer key
        // too, or the next row would find it held.
        icon = nullptr;
        EXPECT_FALSE(timerHeld(ArenaActivity::KEY)) << "the icon's key goes with it";
    }
    // A game of another category on the property is no event.
    auto icon = ActivityIcon::make<ArenaActivity>();
    main()->arenaWorldGameSimpleVO(game(u"GAME_CATEGORY_FORCE", 3600000));
    EXPECT_FALSE(icon->visible());
    // The foreign category sets the time to 0 and does not leave it at the "no time yet" value.
    EXPECT_EQ(ArenaActivity::TIME_LEFT, 0);
    EXPECT_FALSE(timerHeld(ArenaActivity::KEY));
}

// Compares the arena and force icons by leftSeconds: the larger one shows, and equal values show
// both. The factor icon stands outside this contest. Invest and reputation have no event and must
// stay hidden throughout.
TEST_F(OperateActivityTest, OnlyTheOperationEventWithTheMostTimeShowsTheFactorAlways) {
    auto arena = ActivityIcon::make<ArenaActivity>();
    auto force = ActivityIcon::make<ForceActivity>();
    auto invest = ActivityIcon::make<InvestActivity>();
    auto reputation = ActivityIcon::make<Reputation>();
    auto factor = ActivityIcon::make<FactorActivity>();
    struct Case {
        const char* name;
        std::uint32_t arenaSeconds, forceSeconds;
        bool arenaShown, forceShown;
    };
    const Case cases[] = {
        {"tied: both", 3600, 3600, true, true},
        {"arena longer", 7200, 3600, true, false},
        {"force longer", 3600, 7200, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        main()->arenaWorldGameSimpleVO(game(u"GAME_CATEGORY_ARENA", 3600000, 1, c.arenaSeconds));
        main()->forceWorldGameSimpleVO(game(u"GAME_CATEGORY_FORCE", 3600000, 1, c.forceSeconds));
        // With 60 s the factor has far less time than the others, so it would lose if the gate
        // applied to it.
        main()->factorWorldGameSimpleVO(game(u"GAME_CATEGORY_FACTOR", 3600000, 1, 60));
        // The arena received its event before the force event of the same row was set, so its gate
        // has to be evaluated again with both times known.
        arena->show();
        force->show();
        factor->show();
        EXPECT_EQ(arena->visible(), c.arenaShown);
        EXPECT_EQ(force->visible(), c.forceShown);
        EXPECT_TRUE(factor->visible()) << "no largest-time gate";
        EXPECT_FALSE(invest->visible() || reputation->visible());
    }
    // Feature and scene are part of the gate.
    features({});
    arena->show();
    EXPECT_FALSE(arena->visible());
    // Restores the feature, so that the scene alone can be what hides the icon next.
    features({56});
    main()->nowScene(4);
    arena->show();
    EXPECT_FALSE(arena->visible());
}

// Runs two icons through their ticks: the arena shows the shared caption text, the factor its own
// title. It covers the colour change at ten minutes, an event without calendar details and the
// tick that ends an event.
TEST_F(OperateActivityTest, TheTickWritesTheCaptionAndTipAndEndsTheEventAtZero) {
    // The border belongs to green: exactly 600000 ms is still green, one millisecond less is red.
    EXPECT_EQ(ActivityIcon::countColor(600000).toUtf8(), "5ce44e");
    EXPECT_EQ(ActivityIcon::countColor(599999).toUtf8(), "ff1e00");
    auto arena = ActivityIcon::make<ArenaActivity>();
    auto factor = ActivityIcon::make<FactorActivity>();
    // 602000 is chosen for the border: one second later 601000 is left and green, two more seconds
    // leave 599000 and red.
    auto g = game(u"GAME_CATEGORY_ARENA", 602000);
    g->info->introduction = u"<b>Fight</b>";
    main()->arenaWorldGameSimpleVO(g);
    auto f = game(u"GAME_CATEGORY_FACTOR", 3600000);
    // The ampersand and angle brackets would be read as markup if the title went into the caption
    // unescaped.
    f->info->title = u"Trade & <win>";
    main()->factorWorldGameSimpleVO(f);
    EXPECT_EQ(html(arena->titleText), "") << "the first tick writes the caption";
    advance(1000);
    EXPECT_NE(html(arena->titleText).find("[op]\n"), std::string::npos);
    EXPECT_NE(html(arena->titleText).find("5ce44e"), std::string::npos) << html(arena->titleText);
    EXPECT_EQ(arena->titleText->toolTip(), u"<b>Fight</b>");
    EXPECT_EQ(game::utils::ToolTipUtil::getInstance(arena->activity)->toolTip(), u"<b>Fight</b>");
    // rfind with position 0 can match just at the start, so this checks that the caption begins
    // with the title.
    EXPECT_EQ(html(factor->titleText).rfind("Trade &amp; &lt;win&gt;\n", 0), 0u) << "the factor's own title, escaped";
    advance(2000);
    EXPECT_NE(html(arena->titleText).find("ff1e00"), std::string::npos) << "below ten minutes: red";

    // Without a calendar entry the count goes on, caption and tip stay.
    const auto before = html(factor->titleText);
    // The last argument leaves out the calendar entry, the source of title and tip. The new object
    // still restarts the binding, and the timer must stay held.
    main()->factorWorldGameSimpleVO(game(u"GAME_CATEGORY_FACTOR", 3600000, 1, 3600, false));
    advance(1000);
    EXPECT_EQ(html(factor->titleText), before);
    EXPECT_TRUE(timerHeld(FactorActivity::KEY));

    // The tick that finds no time left hides, releases the key and closes the event.
    hud->calls.clear();
    // Of 1500 ms the first tick leaves 500; by the second the time has run out, so an advance of
    // 2000 reaches the end.
    main()->arenaWorldGameSimpleVO(game(u"GAME_CATEGORY_ARENA", 1500));
    arena->show();
    ASSERT_TRUE(arena->visible());
    advance(2000);
    EXPECT_FALSE(arena->visible());
    EXPECT_FALSE(timerHeld(ArenaActivity::KEY));
    EXPECT_FALSE(main()->arenaWorldGameSimpleVO()) << "closed";
    EXPECT_EQ(hudCount("hideArenaActivity"), 1);
    // Closing sets the model's property to null, the binding reports that to the icon, and the
    // icon resets its time.
    EXPECT_EQ(ArenaActivity::TIME_LEFT, 0) << "the binding's null follows";
}

// Tells apart the same event object assigned twice and a new object of the same category.
TEST_F(OperateActivityTest, TheSameEventAgainCallsNothingAndAnotherRestartsNothing) {
    auto arena = ActivityIcon::make<ArenaActivity>();
    auto g = game(u"GAME_CATEGORY_ARENA", 3600000);
    main()->arenaWorldGameSimpleVO(g);
    ASSERT_TRUE(arena->visible());
    // Hidden by hand as a marker: had the second assignment of the same object reached the icon,
    // it would be visible again.
    arena->setVisible(false);
    main()->arenaWorldGameSimpleVO(g);
    EXPECT_FALSE(arena->visible()) << "the binding reacts only to a new object";
    main()->arenaWorldGameSimpleVO(game(u"GAME_CATEGORY_ARENA", 1800000));
    EXPECT_TRUE(arena->visible());
    EXPECT_TRUE(timerHeld(ArenaActivity::KEY));
}

// A zone gap of -28800000 ms is eight hours. The time left must still be the plain hour given to
// game(); a gap left in the sum would shift it by those eight hours.
TEST_F(OperateActivityTest, TheTimeLeftTakesTheZoneGapOut) {
    auto clock = game::utils::ServerTimeManager::getInstance();
    // Set before game() is called, so that event and icon work with the same gap.
    clock->gap = -28800000;
    auto g = game(u"GAME_CATEGORY_ARENA", 3600000);
    EXPECT_DOUBLE_EQ(ActivityIcon::timeLeft(*g), 3600000);
    auto arena = ActivityIcon::make<ArenaActivity>();
    main()->arenaWorldGameSimpleVO(g);
    EXPECT_DOUBLE_EQ(ArenaActivity::TIME_LEFT, 3600000);
    // The clock is a shared instance, so the gap is put back for later tests.
    clock->gap = 0;
}

// Hover and click work from the event alone and need no tick first, although the tip does. The
// click has to pass on both the tab and the event's category, so that the assistant opens at the
// right entry.
TEST_F(OperateActivityTest, HoverGlowsBeforeAnyTipAndAClickOpensTheCalendarAtTheEvent) {
    auto arena = ActivityIcon::make<ArenaActivity>();
    main()->arenaWorldGameSimpleVO(game(u"GAME_CATEGORY_ARENA", 3600000));
    // Leaving does not remove the filter: it stays as the single entry with alpha 0, which is why
    // both passes expect a list of size 1.
    for (const auto& [type, alpha] : {std::pair{rt::MouseEvent::MOUSE_OVER, 1.0}, std::pair{rt::MouseEvent::MOUSE_OUT, 0.0}}) {
        fire(arena->activity, type);
        ASSERT_EQ(arena->activity->filterList().size(), 1u);
        const auto glow = rt::as<rt::GlowFilter>(arena->activity->filterList()[0]);
        ASSERT_TRUE(glow);
        EXPECT_EQ(glow->color, 0xFCFF00u);
        EXPECT_DOUBLE_EQ(glow->alpha, alpha);
        EXPECT_DOUBLE_EQ(glow->strength, 3);
    }
    EXPECT_TRUE(game::utils::ToolTipUtil::getInstance(arena->activity)->toolTip().isEmpty()) << "no tip before the first tick";
    // The log of opener calls is shared, so it is emptied before the click that is counted.
    testsupport::openerCalls().clear();
    fire(arena->activity, rt::MouseEvent::CLICK);
    ASSERT_EQ(testsupport::openerCalls().size(), 1u);
    EXPECT_EQ(testsupport::openerCalls()[0], "showAssistent:activityTab|GAME_CATEGORY_ARENA");
}

}  // namespace
