// The governor tabs' cool-down row: where its clear button stands beside the time, as measured
// or rounded down to whole pixels, and the clearing tip it carries.
#include <gtest/gtest.h>

#include <cmath>

#include "game/display/GameTextField.h"
#include "game/module/governor/CoolDownRow.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "rt/Sprite.h"
#include "support/Json.h"
#include "support/UiFixture.h"

namespace {

using game::module::governor::CoolDownRow;

// Needs nothing beyond the general UI set-up, because the row works on a text and a button passed
// in by the test.
class CoolDownRowTest : public UiFixture {};

TEST_F(CoolDownRowTest, TheClearButtonStandsBesideTheTimeAsTheRowAsks) {
    setText("201000", "Challenge");
    setText("040139", "Clear {0} for {1} gold");
    const rt::Value freeStyle = testsupport::json(R"({"color": "0xffff99"})");
    const rt::Value blockStyle = testsupport::json(R"({"color": "0xff6600"})");
    auto record = game::vo::main::CoolDownSimpleVO::getInstanceByObject(
        testsupport::json(R"({"left_time": 75, "bound_time": 600, "tokens": 1, "token_total": 5})"));
    struct Case {
        const char* name;
        CoolDownRow::Place place;
        bool whole;
    };
    // Both cases use the same fractional position, so the results differ by the rounding alone.
    for (const Case& c : {Case{"as measured", CoolDownRow::Place::AsMeasured, false},
                          Case{"whole pixels", CoolDownRow::Place::WholePixels, true}}) {
        SCOPED_TRACE(c.name);
        auto text = rt::make<game::display::GameTextField>();
        text->setX(160.25);
        text->setY(370.5);
        auto button = rt::make<rt::Sprite>();
        // The button starts hidden, so finding it visible later proves that show() turned it on.
        button->setVisible(false);
        // The 75 seconds passed here give the text "01:15". The last argument is a text id, which
        // the tip resolves to "Challenge".
        CoolDownRow{*text, *button, freeStyle, blockStyle, c.place}.show(record, 75, u"201000");
        EXPECT_EQ(text->text(), u"01:15");
        // The button stands 10 to the right of the measured text and 4 below the text's top: 370.5
        // becomes 374.5, or 374 in whole pixels. The text width is read after show(), because it
        // depends on the time just written.
        const double x = 160.25 + text->textWidth() + 10, y = 374.5;
        EXPECT_DOUBLE_EQ(button->x(), c.whole ? std::floor(x) : x);
        EXPECT_DOUBLE_EQ(button->y(), c.whole ? 374.0 : y);
        EXPECT_TRUE(button->visible());
        EXPECT_EQ(game::utils::ToolTipUtil::getInstance(button)->toolTip(), u"Clear Challenge for 0 gold");
    }
}

}  // namespace
