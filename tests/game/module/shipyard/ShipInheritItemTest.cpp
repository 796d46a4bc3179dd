// The inheritance slot's info panel: the ship's texts, the enhancement bar's frame at its edges,
// the spirit texts kept for a ship without a spirit state, a panel given no ship, and clear.
#include <gtest/gtest.h>

#include <string>

#include "game/common/Constants.h"
#include "game/display/GameTextField.h"
#include "game/module/shipyard/inherit/ShipInheritItem.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipSpiritInfoVO.h"
#include "rt/MovieClip.h"
#include "rt/XML.h"
#include "support/UiFixture.h"

namespace {

using game::module::shipyard::inherit::ShipInheritItem;
using game::vo::shipyard::ShipSimpleVO;

// Each test builds its own panel from a small layout set in SetUp, so a frame or text can be
// traced to the numbers the test passes in.
class ShipInheritItemTest : public UiFixture {
protected:
    // The symbols, texts and layout must be in place before the first ShipInheritItem is made: the
    // tests find the bar and the arrow text filled right after construction. The bar gets 100
    // frames so that a frame number reads as a percentage.
    void SetUp() override {
        UiFixture::SetUp();
        defineSymbols(R"([{"name": "inh.Bar", "kind": "MovieClip", "frames": 100},
            {"name": "inh.{Up,Down,Title}", "kind": "Sprite", "bounds": [0, 0, 10, 10]}])");
        setText("380117", "after");
        setText("1400385", "Spirit");
        game::common::Constants::UIC_SHIPYARD() = rt::XML::parse(uR"(<Shipyard><shipInheritTab><shipInheritItem>
            <displayObject view="inh.Bar" name="enhanceProcessBar"/>
            <displayObject view="inh.Up" name="upArrow"/><displayObject view="inh.Down" name="downArrow"/>
            <displayObject view="inh.Title" name="titleBG"/>
            <text name="nameText"/><text name="levelText"/><text name="inheritLevelText"/>
            <text name="enhanceValueText"/><text name="spiritText"/><text name="inheritSpiritText"/>
            <text name="spiritTitleText"/><text name="arrowText"/>
            <rareStar property='{"x": 4, "y": 4}'/>
            </shipInheritItem></shipInheritTab></Shipyard>)");
    }
    // A negative spiritLevel leaves spirit_info null, while 0 gives a real state at level 0. The
    // three experience figures are running totals, so a test derives the bar from their
    // differences.
    static rt::Ref<ShipSimpleVO> ship(const char* id, const char* title, std::uint32_t level, double experience = 0,
                                      double prev = 0, double upgrade = 0, int spiritLevel = -1) {
        auto s = rt::make<ShipSimpleVO>();
        s->role_ship_id = rt::String::fromUtf8(id);
        s->title = rt::String::fromUtf8(title);
        s->level = level;
        s->experience = experience;
        s->prev_exp = prev;
        s->upgrade_exp = upgrade;
        if (spiritLevel >= 0) {
            s->spirit_info = rt::make<game::vo::shipyard::ShipSpiritInfoVO>();
            s->spirit_info->spirit_level = static_cast<std::uint32_t>(spiritLevel);
        }
        return s;
    }
};

TEST_F(ShipInheritItemTest, ShowsTheShip) {
    auto item = rt::make<ShipInheritItem>();
    ASSERT_TRUE(item->enhanceProcessBar);
    EXPECT_EQ(item->arrowText->htmlText(), u"after");
    item->setData(ship("a", "Swan", 7, 130, 100, 220, 3));
    EXPECT_EQ(item->nameText->htmlText(), u"Swan");
    EXPECT_EQ(item->levelText->htmlText(), u"7");
    // Both numbers count from prev_exp: 130 - 100 = 30 gained, 220 - 100 = 120 needed.
    EXPECT_EQ(item->enhanceValueText->htmlText(), u"30/120");
    // 30 of 120 is 25 percent, which is frame 25 of the 100.
    EXPECT_EQ(item->enhanceProcessBar->currentFrame(), 25);
    EXPECT_EQ(item->spiritTitleText->htmlText(), u"Spirit");
    EXPECT_EQ(item->spiritText->htmlText(), u"3");
    EXPECT_FALSE(item->upArrow->visible());
    EXPECT_FALSE(item->arrowText->visible());
    // No spirit state keeps the spirit texts; no ship keeps everything.
    item->setData(ship("b", "Gull", 2));
    EXPECT_EQ(item->spiritText->htmlText(), u"3");
    // A null ship is ignored rather than clearing the panel, so both the name and data() still
    // belong to the second ship. Emptying the preview is the work of clear().
    item->setData(nullptr);
    EXPECT_EQ(item->nameText->htmlText(), u"Gull");
    EXPECT_EQ(item->data()->role_ship_id, u"b");
}

// The rows pin the cases a plain percentage gets wrong. 1 gained of 1000 is 0.1 percent but shows
// frame 4, while 0 gained shows frame 1. With upgrade equal to prev the divisor is 0, and the
// experience decides: 500 gives the full bar, 0 gives frame 1.
TEST_F(ShipInheritItemTest, BarFrameAtItsEdges) {
    struct Row {
        const char* name;
        double experience, prev, upgrade;
        std::int32_t frame;
    } rows[] = {
        {"a little gained", 101, 100, 1100, 4},
        {"nothing gained", 100, 100, 200, 1},
        {"nothing needed, some experience", 500, 500, 500, 100},
        {"nothing needed, no experience", 0, 0, 0, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A new item for each row, so a frame left by the row before cannot satisfy the next one.
        auto item = rt::make<ShipInheritItem>();
        item->setData(ship("a", "Swan", 3, r.experience, r.prev, r.upgrade));
        EXPECT_EQ(item->enhanceProcessBar->currentFrame(), r.frame);
    }
}

TEST_F(ShipInheritItemTest, ClearHidesThePreview) {
    auto item = rt::make<ShipInheritItem>();
    // The preview is switched on by hand first; otherwise the checks below could pass even if
    // clear() did nothing.
    item->upArrow->setVisible(true);
    item->downArrow->setVisible(true);
    item->arrowText->setVisible(true);
    item->inheritLevelText->setHtmlText(u"26");
    item->inheritSpiritText->setHtmlText(u"4");
    item->clear();
    EXPECT_FALSE(item->upArrow->visible());
    EXPECT_FALSE(item->downArrow->visible());
    EXPECT_FALSE(item->arrowText->visible());
    EXPECT_EQ(item->inheritLevelText->htmlText(), u"");
    EXPECT_EQ(item->inheritSpiritText->htmlText(), u"");
}

}  // namespace
