// The owned-blessing cell on the bundled Church.xml and church library: placeholders hidden and
// silent (and shown again by a later blessing), the lock mark, one back, glow and icon after a
// second blessing with the first glow stopped, and the level on top.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BuyPanelFixture.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/module/church/ItemBless.h"
#include "game/vo/church/BlessVO.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace {

using game::common::Constants;
using game::components::velmarComponents::events::ItemRendererEvent;
using game::module::church::ItemBless;
using game::vo::church::BlessVO;

// Feeds one cell a series of values through setData() and checks what each leaves behind, since a
// cell is reused and the next value must undo the last. Cells made by cell() sit on the stage and
// are counted in `hovers` whenever they report a roll-over. Kinds 41 and 42 are known to the
// static data, and any other id stands for an unknown kind.
class ItemBlessTest : public BuyPanelFixture {
protected:
    void SetUp() override {
        BuyPanelFixture::SetUp();
        defineContentLibrary("assets/swf/ChurchView.swf", "ChurchView");
        Constants::UIC_CHURCH() = testsupport::bundledUiConfig("Church.xml");
        auto res = testsupport::JsonResource::install();
        res->json[u"ItemStaticData"] = testsupport::json(
            R"({"blessings":[{"item_id":41,"rare":3,"name":"b41"},{"item_id":42,"rare":5,"name":"b42"}]})");
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
    }
    void TearDown() override {
        // Cells are taken off the stage before the base fixture tears down, so none is left there
        // for the next test.
        for (auto& c : cells)
            if (c->parent()) c->parent()->removeChild(c);
        BuyPanelFixture::TearDown();
    }
    rt::Ref<ItemBless> cell() {
        auto c = rt::make<ItemBless>();
        stage()->addChild(c);
        // Counts what the cell reports to its list, not the raw mouse event, so a hidden cell that
        // swallows the mouse leaves the count unchanged.
        c->addEventListener(ItemRendererEvent::ITEMRENDERER_ROLL_OVER, [this](rt::Event&) { ++hovers; });
        cells.push_back(c);
        return c;
    }
    static rt::Value bless(const std::string& row) { return rt::Value(BlessVO::getInstanceByObject(testsupport::json(row))); }
    static rt::Value placeholder() {
        auto b = rt::make<BlessVO>();
        // Clearing showFlag is all that makes a placeholder; the object is otherwise an ordinary
        // blessing without data.
        b->showFlag = false;
        return rt::Value(b);
    }
    void hover(ItemBless& c) { c.dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER, false)); }
    std::vector<rt::Ref<ItemBless>> cells;
    int hovers = 0;
};

TEST_F(ItemBlessTest, APlaceholderIsHiddenAndSilentUntilABlessingComes) {
    auto c = cell();
    c->setData(placeholder());
    EXPECT_FALSE(c->visible());
    hover(*c);
    EXPECT_EQ(hovers, 0);
    // The same cell is used again, which proves that hiding is undone by new data and not only
    // avoided at construction.
    c->setData(bless(R"({"item_id":41,"level":1})"));
    EXPECT_TRUE(c->visible()) << "a blessing shows the cell again";
    hover(*c);
    EXPECT_EQ(hovers, 1);
}

TEST_F(ItemBlessTest, LockLevelAndOnePictureAfterASecondBlessing) {
    struct Case {
        // The second row has no lock field, so the mark shown for the first must go out by itself.
        const char* row;
        bool lock;
        const char* level;
    } cases[] = {{R"({"item_id":41,"level":1,"lock":true})", true, "LV.1"},
                 {R"({"item_id":42,"level":7})", false, "LV.7"}};
    auto c = cell();
    // Holding the first glow keeps it alive, so the later comparison cannot be fooled by a new
    // object at the same address.
    rt::Ref<rt::DisplayObject> firstGlow;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.row);
        c->setData(bless(k.row));
        ASSERT_TRUE(c->lockIcon && c->blessLVText && c->picture().glow());
        EXPECT_EQ(c->lockIcon->visible(), k.lock);
        EXPECT_EQ(c->blessLVText->text().toUtf8(), k.level);
        // The last child is drawn over the others, so this index means that nothing covers the
        // level.
        EXPECT_EQ(c->getChildIndex(c->blessLVText), c->numChildren() - 1) << "the level on top";
        // The count is checked after each blessing: if the second one added its pictures without
        // removing the first ones, there would be more than three.
        EXPECT_EQ(c->blessImage->numChildren(), 3) << "one back, one glow, one icon holder";
        EXPECT_EQ(c->iconImg->numChildren(), 1) << "one loader";
        if (!firstGlow) firstGlow = c->picture().glow();
    }
    EXPECT_NE(c->picture().glow(), firstGlow);
    EXPECT_FALSE(firstGlow->parent());
    c->setData(bless(R"({"item_id":999})"));
    EXPECT_FALSE(c->picture().glow()) << "an unknown kind: back and lock mark only";
    EXPECT_EQ(c->blessImage->numChildren(), 1);
    EXPECT_FALSE(c->blessLVText->visible());
}

TEST_F(ItemBlessTest, NoEnlargeButtonInTheWebBuild) {
    // The build is chosen before the cell is made, because the button is decided on without any
    // data being set.
    web();
    EXPECT_FALSE(cell()->increaseBtn);
}

}  // namespace
