// The floating message: its timing (0 s means 3 s, plus the delay), its default place below the
// pointer held inside the game stage, and its one completion once it has taken itself off.
#include <gtest/gtest.h>

#include "game/common/CommonNew.h"
#include "game/components/TextTime.h"
#include "rt/InputDriver.h"
#include "rt/Stage.h"
#include "support/UiFixture.h"

using game::common::CommonNew;
using game::components::TextTime;

namespace {
class TextTimeTest : public UiFixture {};
}  // namespace

TEST_F(TextTimeTest, StaysThreeSecondsPlusTheDelayThenLeavesAndCompletesOnce) {
    setStageSize(1000, 600);
    int done = 0;
    auto message = TextTime::show(u"<b>Copied</b>", 0, TextTime::kGreen, 1, [&] { ++done; });
    EXPECT_EQ(message->parent(), ui->topLayer);
    EXPECT_EQ(message->rt::TextField::text(), u"Copied");
    EXPECT_EQ(message->alpha(), 0);
    advance(1000 + 600);  // the delay, then the 0.5 s fade-in
    EXPECT_EQ(message->alpha(), 1);
    advance(3000 - 600 - 100);  // still shown just before 3 s + delay
    EXPECT_EQ(message->alpha(), 1);
    EXPECT_EQ(done, 0);
    advance(100 + 600);
    EXPECT_EQ(message->parent(), nullptr);
    EXPECT_EQ(done, 1);
    advance(5000);
    EXPECT_EQ(done, 1);
}

TEST_F(TextTimeTest, ADefaultPlaceIsBelowThePointerAndTenPixelsInsideTheGameStage) {
    setStageSize(1000, 600);
    const double w = CommonNew::gameStageWidth();
    const double h = CommonNew::gameStageHeight();
    struct Case {
        const char* name;
        double px, py;
        bool nearRight, nearBottom;
    };
    const Case cases[] = {
        {"open space", 100, 100, false, false},
        {"near the right edge", w - 5, 100, true, false},
        {"near the bottom edge", 100, h - 5, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        input().move(c.px, c.py);
        auto m = TextTime::show(u"A message");
        EXPECT_EQ(m->x(), c.nearRight ? w - m->width() - 10 : c.px);
        EXPECT_EQ(m->y(), c.nearBottom ? h - m->height() - 10 : c.py + 20);
    }
    auto placed = TextTime::show(u"There", 0, TextTime::kGreen, 0, nullptr, 7, TextTime::kUnset);
    EXPECT_EQ(placed->x(), 7);
    EXPECT_EQ(placed->y(), 0);
}

TEST_F(TextTimeTest, AConstructorCompletionStaysWhenShowGivesNone) {
    int done = 0;
    auto m = rt::make<TextTime>([&] { ++done; });
    m->showMessage(u"x", 1);
    advance(2000);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(m->mouseEnabled());
    EXPECT_EQ(m->filterList().size(), 1u);
}
