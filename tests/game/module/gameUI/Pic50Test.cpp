// The icon cell and the rarity mark, built from a layout of their own: the cell's count,
// level, pictures and their order; the mark's frames, visibility and tints.
#include <gtest/gtest.h>

#include "game/common/Constants.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/Pic50.h"
#include "game/module/gameUI/StartNumberScript.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/DynObject.h"
#include "rt/MovieClip.h"
#include "rt/XML.h"
#include "rt/tween/TweenMax.h"
#include "rt/tween/TweenVars.h"
#include "support/UiFixture.h"

using game::module::gameUI::Pic50;
using game::module::gameUI::StartNumberScript;

namespace {

// The layout gives the cell and the mark known sizes and places, so the tests can tell what came
// from the element and what the code set. The mark's expected tints are made by running a tween on
// a spare sprite, which keeps colour-matrix numbers out of the tests.
class Pic50Test : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        web();
        defineSymbols(R"([{"name": "Frame50", "kind": "MovieClip", "bounds": [0, 0, 52, 52]},
                          {"name": "Star", "kind": "MovieClip", "bounds": [0, 0, 20, 20]},
                          {"name": "Digits", "kind": "MovieClip", "frames": 11, "bounds": [0, 0, 10, 14]}])");
        // The alpha on pic50 is there to show that the element's own property reaches the cell,
        // and the loader's width of 48 to show where the picture's size comes from.
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(uR"(<GameUI>
            <pic50 property='{"alpha": 0.5}'>
              <displayObject view="Frame50" name="bg"/>
              <text name="numText" property='{"x": 4, "y": 34}'/>
              <text name="levelText" property='{"x": 4, "y": 2}'/>
              <loader width="48" height="46"/>
            </pic50>
            <startNumber>
              <displayObject view="Star" name="startImg"/>
              <numberTxt view="Digits" property='{"x": 5, "y": 3}'/>
            </startNumber></GameUI>)");
    }
    // The colour-matrix values a tint of colour gives.
    static std::vector<double> tinted(std::uint32_t colour) {
        // A zero duration applies the filter at once, so it can be read back with no time passing.
        // An amount of 1 is the full tint.
        auto probe = rt::make<rt::Sprite>();
        rt::tween::TweenMax::to(probe, 0, {{u"colorMatrixFilter", rt::Value(rt::tween::props({{u"colorize", rt::Value(colour)},
                                                                                             {u"amount", rt::Value(1)}}))}});
        return matrixOf(probe);
    }
    // Gives the values of the first colour-matrix filter found, or an empty list when there is
    // none, so an untinted object cannot match a tinted one.
    static std::vector<double> matrixOf(const rt::Ref<rt::DisplayObject>& d) {
        for (const auto& f : d->filterList())
            if (auto m = rt::as<rt::ColorMatrixFilter>(f)) {
                auto v = m->values();
                return std::vector<double>(v.begin(), v.end());
            }
        return {};
    }
};

TEST_F(Pic50Test, TheCellsCountLevelAndPictures) {
    auto cell = rt::make<Pic50>();
    EXPECT_EQ(cell->alpha(), 0.5) << "dressed by its element";
    ASSERT_TRUE(cell->bg && cell->numText && cell->levelText);
    EXPECT_TRUE(cell->data.isNull());
    cell->setPosition(9, 9);  // no picture yet: nothing
    EXPECT_FALSE(cell->loader);

    cell->setImage(u"Cannon_A", true);
    ASSERT_TRUE(cell->loader);
    // Kept aside because the next image call points cell->loader at a new picture while this one
    // stays in the cell.
    const auto first = cell->loader;
    // The name is put in lower case, inside the items folder.
    EXPECT_EQ(first->url(), u"assets/img/items/cannon_a.png");
    EXPECT_TRUE(first->isFragment);
    EXPECT_EQ(first->initWidth(), 48);
    EXPECT_EQ(first->x(), 1);
    EXPECT_EQ(first->y(), 1);

    // The count goes above the earlier picture; 0 changes nothing.
    cell->setNum(5);
    cell->setNum(0);
    // Negative counts are ignored like 0, so the 5 stays.
    cell->setNum(-3);
    EXPECT_EQ(cell->numText->text(), u"5");
    // The last child index is the topmost one.
    EXPECT_EQ(cell->getChildIndex(cell->numText), cell->numChildren() - 1);
    // A later picture covers the count.
    cell->setShipImage(u"Brig");
    EXPECT_EQ(cell->loader->url(), u"assets/img/ships/brig.png");
    EXPECT_FALSE(cell->loader->isFragment);
    EXPECT_EQ(cell->loader->y(), 0.5);
    EXPECT_GT(cell->getChildIndex(cell->loader), cell->getChildIndex(cell->numText));
    EXPECT_EQ(first->parent().get(), cell.get()) << "each call adds a picture";
    // Here the folder is part of the name passed in, unlike ships and items, where the call
    // supplies it.
    cell->setPartnerImage(u"Partner/P_01");
    EXPECT_EQ(cell->loader->url(), u"assets/img/partner/p_01.png");
    cell->setPosition(3, 4);
    EXPECT_EQ(cell->loader->x(), 3);
    EXPECT_EQ(first->x(), 1) << "only the newest moves";

    struct Level {
        const char16_t* text;
        const char16_t* shown;
    };
    // The order matters: "12" comes first, so the refused "0", "x" and "-2" have a level to leave
    // in place, and "3" then shows that a later valid one still gets through.
    for (const Level& l : {Level{u"12", u"Lv.12"}, Level{u"0", u"Lv.12"}, Level{u"x", u"Lv.12"}, Level{u"-2", u"Lv.12"},
                           Level{u"3", u"Lv.3"}}) {
        cell->setLevel(l.text);
        EXPECT_EQ(cell->levelText->text(), l.shown) << rt::String(l.text).toUtf8();
    }
    auto value = rt::make<rt::DynObject>();
    cell->setData(rt::Value(value));
    EXPECT_EQ(cell->data.as<rt::DynObject>().get(), value.get());
}

TEST_F(Pic50Test, TheRarityMarksFramesVisibilityAndTint) {
    auto mark = rt::make<StartNumberScript>();
    ASSERT_TRUE(mark->startImg && mark->numberTxt);
    EXPECT_FALSE(mark->startImg->visible());
    EXPECT_FALSE(mark->numberTxt->visible());
    EXPECT_EQ(mark->numberTxt->currentFrame(), 1);
    EXPECT_EQ(mark->numberTxt->x(), 5) << "placed by its entry";
    // Unlike the cell's data, which starts null.
    ASSERT_TRUE(mark->data.as<rt::DynObject>()) << "an empty object";
    EXPECT_FALSE(mark->mouseChildren());

    struct Row {
        std::uint32_t rare;
        bool flag;
        int frame;
        bool visible;
        std::uint32_t tint;  // the star's tint after the row
    };
    // The digit frame is rare plus one, so 4 gives 5 and 0 gives 1. One mark takes the rows in
    // order and carries its state on: the false flag at 3 keeps the tint from 6, while 9 keeps the
    // visibility as well, and so stays hidden after the 0 until 2 shows the mark again.
    const Row rows[] = {
        {4, true, 5, true, 0xCD91FF},
        {6, true, 7, true, 0xF01F73},
        {3, false, 4, true, 0xF01F73},  // the tint stays
        {9, true, 10, true, 0xF01F73},  // pictures and tint as before
        {0, true, 1, false, 0xF01F73},  // hidden, tint kept
        {9, true, 10, false, 0xF01F73},
        {2, true, 3, true, 0x36C411},
        {1, true, 2, true, 0xFFFFFF},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.rare);
        // A new object for each row, so data left from the row before would be noticed.
        auto value = rt::make<rt::DynObject>();
        mark->setData(r.rare, r.flag, rt::Value(value));
        EXPECT_EQ(mark->numberTxt->currentFrame(), r.frame);
        EXPECT_EQ(mark->startImg->visible(), r.visible);
        EXPECT_EQ(mark->numberTxt->visible(), r.visible);
        EXPECT_EQ(matrixOf(mark->startImg), tinted(r.tint));
        EXPECT_EQ(mark->data.as<rt::DynObject>().get(), value.get()) << "data readable";
    }
}

}  // namespace
