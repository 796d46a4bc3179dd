#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/common/Constants.h"
#include "game/module/navigate/HarborPointMC.h"
#include "rt/Array.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"
#include "rt/XML.h"
#include "support/SymbolFixture.h"

using game::module::navigate::HarborPointMC;

namespace {

class HarborPointMCTest : public SymbolFixture {
protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        defineSymbols(R"([
            {"name": "test.HarborPoint", "kind": "MovieClip", "bounds": [-12, -12, 84, 40], "children": [
                {"name": "btnIcon", "type": "SimpleButton", "bounds": [-12, -12, 24, 24]},
                {"name": "postName", "type": "TextField", "bounds": [14, -8, 56, 20]}]},
            {"name": "navigate.Harbor_{1..20,33..38}", "kind": "MovieClip", "bounds": [0, 0, 120, 80]}])");
        game::common::Constants::UIC_MAIN_HARBOR() =
            rt::XML::parseUtf8(R"(<MainHarbor><harborPoint view="test.HarborPoint"/></MainHarbor>)");
    }
    rt::Ref<HarborPointMC> marker(std::int32_t id) {
        auto m = rt::make<HarborPointMC>();
        m->harborId(id);
        m->setNewMc();
        pulses(2);
        return m;
    }
    std::size_t pictureLogs() const {
        std::size_t n = 0;
        for (const auto& line : logs())
            if (line.find("no picture for the harbour") != std::string::npos) ++n;
        return n;
    }
};

TEST_F(HarborPointMCTest, ThePictureOfEachHarbour) {
    struct Case {
        std::int32_t id;
        bool picture, icon, logged;
    };
    // 21 to 32 are drawn without a picture; 28 and 31 have no icon either (their name is centred on
    // an empty picture); a harbour beyond the pictures is logged.
    const Case cases[] = {{1, true, true, false},   {25, false, true, false}, {28, true, false, false},
                          {31, true, false, false}, {33, true, true, false},  {99, false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto before = pictureLogs();
        const auto m = marker(c.id);
        EXPECT_EQ(m->name(), u"harbor" + rt::numberToString(c.id));
        EXPECT_EQ(static_cast<bool>(m->newMc()), c.picture);
        EXPECT_EQ(static_cast<bool>(m->btnIcon()->parent()), c.icon);
        EXPECT_EQ(pictureLogs() - before, c.logged ? 1u : 0u);
        EXPECT_DOUBLE_EQ(m->postName()->scaleX(), 1.3);
        if (c.id == 28) EXPECT_DOUBLE_EQ(m->postName()->x(), -m->postName()->width() / 2);
        if (c.id == 1) {
            EXPECT_DOUBLE_EQ(m->postName()->y(), -20) << "centred above the picture";
            EXPECT_EQ(m->getChildAt(m->numChildren() - 1), m->postName()) << "the name above the picture";
        }
        if (!c.picture) EXPECT_DOUBLE_EQ(m->postName()->x(), m->nameX - 15);
    }
}

TEST_F(HarborPointMCTest, TheLooksOfTheTwoMaps) {
    const auto m = marker(1);
    EXPECT_FALSE(m->btnIcon()->visible()) << "hidden until the first zoom-out";
    m->zoomOut(0, true);
    EXPECT_TRUE(m->btnIcon()->visible()) << "shown at once when asked";
    EXPECT_DOUBLE_EQ(m->btnIcon()->alpha(), 1);
    m->zoomIn(0.5);
    pulses(40);
    EXPECT_FALSE(m->btnIcon()->visible());
    EXPECT_TRUE(m->postName()->defaultTextFormat()->bold.value_or(false));
    EXPECT_DOUBLE_EQ(m->postName()->defaultTextFormat()->size.value_or(0), 18);
    m->zoomInComplete(0.5);
    pulses(40);
    EXPECT_DOUBLE_EQ(m->newMc()->alpha(), 1) << "the picture faded in";
    m->zoomOut(0.5);
    pulses(40);
    EXPECT_FALSE(m->btnIcon()->visible()) << "without the flag the icon waits for the zoom's end";
    EXPECT_DOUBLE_EQ(m->postName()->scaleX(), 1);
    EXPECT_DOUBLE_EQ(m->postName()->x(), m->nameX);
    m->zoomOutComplete(0.5);
    pulses(40);
    EXPECT_TRUE(m->btnIcon()->visible());
    EXPECT_FALSE(m->newMc()->visible());
}

TEST_F(HarborPointMCTest, ClearAndTheBossMark) {
    const auto m = marker(2);
    m->setFilters(nullptr);
    m->clear();
    EXPECT_EQ(m->filters()->length(), 0u) << "without highlight tweens only filters and tint reset";
    EXPECT_FALSE(m->isBossMc());
    auto boss = rt::make<rt::Sprite>();
    boss->setName(u"bossMc");
    m->addChild(boss);
    EXPECT_TRUE(m->isBossMc());
}

TEST_F(HarborPointMCTest, AViewWithoutItsPartsStillWorks) {
    game::common::Constants::UIC_MAIN_HARBOR() = rt::XML::parseUtf8(R"(<MainHarbor/>)");
    const auto m = marker(3);
    ASSERT_TRUE(m->postName());
    m->zoomIn(0);
    m->zoomInComplete(0);
    m->zoomOut(0);
    m->zoomOutComplete(0);
    m->clear();
    EXPECT_TRUE(std::isnan(m->x1));
}

}  // namespace
