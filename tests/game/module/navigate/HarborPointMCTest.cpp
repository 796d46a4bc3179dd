/*
 * Checks the harbour marker of the map: which picture and icon its id gives, what zooming in and
 * out leaves behind, and how clearing and the boss mark work. The fixture's helper sets the id
 * first, then builds the picture and lets two pulses run, so most checks start from a settled
 * marker. Zooms with a duration are tweened and are checked after forty pulses, while a zero
 * duration must also work without a wait. The instant zoom-out is run along two paths and compared
 * through one snapshot of the marker's parts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/common/Constants.h"
#include "game/module/navigate/HarborPointMC.h"
#include "rt/Array.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"
#include "rt/XML.h"
#include "rt/tween/TweenMax.h"
#include "rt/tween/TweenVars.h"
#include "support/SymbolFixture.h"

using game::module::navigate::HarborPointMC;

namespace {

// Supplies a marker view with an icon and a name field, plus the harbour pictures, and counts the
// log lines about missing pictures.
class HarborPointMCTest : public SymbolFixture {
protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        // The pattern defines pictures 1 to 20 and 33 to 38 only. Ids 21 to 32 and anything above
        // 38 therefore have no symbol, and the first test tells those two groups apart by the log.
        defineSymbols(R"([
            {"name": "test.HarborPoint", "kind": "MovieClip", "bounds": [-12, -12, 84, 40], "children": [
                {"name": "btnIcon", "type": "SimpleButton", "bounds": [-12, -12, 24, 24]},
                {"name": "postName", "type": "TextField", "bounds": [14, -8, 56, 20]}]},
            {"name": "navigate.Harbor_{1..20,33..38}", "kind": "MovieClip", "bounds": [0, 0, 120, 80]}])");
        game::common::Constants::UIC_MAIN_HARBOR() =
            rt::XML::parseUtf8(R"(<MainHarbor><harborPoint view="test.HarborPoint"/></MainHarbor>)");
    }
    // The id must be set before setNewMc(), because the picture and the marker's name depend on
    // it.
    rt::Ref<HarborPointMC> marker(std::int32_t id) {
        auto m = rt::make<HarborPointMC>();
        m->harborId(id);
        m->setNewMc();
        pulses(2);
        return m;
    }
    // Counts over the whole log so far, so a caller has to take the difference between two calls
    // to learn what one marker added.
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
        // Taken before the marker is made, since the missing picture is logged while it is being
        // built.
        const auto before = pictureLogs();
        const auto m = marker(c.id);
        EXPECT_EQ(m->name(), u"harbor" + rt::numberToString(c.id));
        EXPECT_EQ(static_cast<bool>(m->newMc()), c.picture);
        // An icon that is not wanted is taken off the marker and not just hidden: btnIcon() still
        // returns the object, but it has no parent.
        EXPECT_EQ(static_cast<bool>(m->btnIcon()->parent()), c.icon);
        EXPECT_EQ(pictureLogs() - before, c.logged ? 1u : 0u);
        EXPECT_DOUBLE_EQ(m->postName()->scaleX(), 1.3);
        // With nothing drawn behind it the name is centred on the marker's own origin, so a name
        // 60 wide starts at -30.
        if (c.id == 28) { EXPECT_DOUBLE_EQ(m->postName()->x(), -m->postName()->width() / 2); }
        if (c.id == 1) {
            EXPECT_DOUBLE_EQ(m->postName()->y(), -20) << "centred above the picture";
            // The last child is drawn on top, so the name has to be the last one or the picture
            // would cover it.
            EXPECT_EQ(m->getChildAt(m->numChildren() - 1), m->postName()) << "the name above the picture";
        }
        // Without a picture the name keeps the place from the view, moved 15 to the left of nameX.
        if (!c.picture) { EXPECT_DOUBLE_EQ(m->postName()->x(), m->nameX - 15); }
    }
}

// Takes one marker through a full cycle. Each zoom has two halves, the zoom itself and its
// completion, and the checks between them pin down which half changes which part.
TEST_F(HarborPointMCTest, TheLooksOfTheTwoMaps) {
    const auto m = marker(1);
    EXPECT_FALSE(m->btnIcon()->visible()) << "hidden until the first zoom-out";
    m->zoomOut(0, true);
    EXPECT_TRUE(m->btnIcon()->visible()) << "shown at once when asked";
    EXPECT_DOUBLE_EQ(m->btnIcon()->alpha(), 1);
    // Forty pulses are allowed for each half-second zoom, so the values below are the tween's end
    // values and not steps on the way.
    m->zoomIn(0.5);
    pulses(40);
    EXPECT_FALSE(m->btnIcon()->visible());
    EXPECT_TRUE(m->postName()->defaultTextFormat()->bold.value_or(false));
    EXPECT_DOUBLE_EQ(m->postName()->defaultTextFormat()->size.value_or(0), 18);
    // The picture's fade-in is checked after the completion call and not after zoomIn() itself.
    m->zoomInComplete(0.5);
    pulses(40);
    EXPECT_DOUBLE_EQ(m->newMc()->alpha(), 1) << "the picture faded in";
    m->zoomOut(0.5);
    pulses(40);
    EXPECT_FALSE(m->btnIcon()->visible()) << "without the flag the icon waits for the zoom's end";
    // The name is already back at its normal size and at nameX here, before the completion call
    // brings the icon back and hides the picture.
    EXPECT_DOUBLE_EQ(m->postName()->scaleX(), 1);
    EXPECT_DOUBLE_EQ(m->postName()->x(), m->nameX);
    m->zoomOutComplete(0.5);
    pulses(40);
    EXPECT_TRUE(m->btnIcon()->visible());
    EXPECT_FALSE(m->newMc()->visible());
}

// An instant zoom-out of a marker whose parts no tween holds lays the look at once; with a tween
// of one part still held it goes through the tween kit. Both leave the same look.
TEST_F(HarborPointMCTest, AnInstantZoomOutLooksTheSameWithOrWithoutTweensHeld) {
    // A snapshot of the parts an instant zoom-out sets. The name's alpha is left out, because the
    // test fades it on one of the two markers and it would differ for that reason alone.
    struct Look {
        double iconAlpha, iconX, iconY, picAlpha, picX, picY, nameX, nameY, nameScaleX, nameScaleY;
        bool iconVisible, picVisible;
    };
    // A marker without a picture reports -1 and false for it, so two such markers compare equal
    // and no missing picture is read.
    const auto look = [](const HarborPointMC& m) {
        const auto& pic = m.newMc();
        return Look{m.btnIcon()->alpha(), m.btnIcon()->x(),   m.btnIcon()->y(),      pic ? pic->alpha() : -1,
                    pic ? pic->x() : -1,  pic ? pic->y() : -1, m.postName()->x(),     m.postName()->y(),
                    m.postName()->scaleX(), m.postName()->scaleY(), m.btnIcon()->visible(), pic ? pic->visible() : false};
    };
    struct Case {
        std::int32_t id;  // 25: no picture
        bool showIcon;
    };
    for (const Case c : {Case{1, true}, Case{1, false}, Case{25, true}, Case{25, false}}) {
        SCOPED_TRACE(std::to_string(c.id) + (c.showIcon ? " icon shown" : " icon hidden"));
        const auto atOnce = marker(c.id);
        const auto tweened = marker(c.id);
        for (const auto& m : {atOnce, tweened}) {
            // A look apart from the zoomed-out one on every part the zoom-out sets.
            m->btnIcon()->setX(3);
            m->btnIcon()->setY(4);
            m->btnIcon()->setAlpha(0.5);
            if (m->newMc()) m->newMc()->setAlpha(0.5);
        }
        // A slow fade of the name holds a tween of a part the zoom-out does not set.
        rt::tween::TweenMax::to(tweened->postName(), 10, {{u"alpha", 0.2}});
        atOnce->zoomOut(0, c.showIcon);
        tweened->zoomOut(0, c.showIcon);
        // Gives the tween kit two pulses to apply its zero-length changes; the marker laid at once
        // gets the same wait.
        pulses(2);
        const Look a = look(*atOnce), b = look(*tweened);
        EXPECT_DOUBLE_EQ(a.iconAlpha, b.iconAlpha);
        EXPECT_DOUBLE_EQ(a.iconX, b.iconX);
        EXPECT_DOUBLE_EQ(a.iconY, b.iconY);
        EXPECT_DOUBLE_EQ(a.picAlpha, b.picAlpha);
        EXPECT_DOUBLE_EQ(a.picX, b.picX);
        EXPECT_DOUBLE_EQ(a.picY, b.picY);
        EXPECT_DOUBLE_EQ(a.nameX, b.nameX);
        EXPECT_DOUBLE_EQ(a.nameY, b.nameY);
        EXPECT_DOUBLE_EQ(a.nameScaleX, b.nameScaleX);
        EXPECT_DOUBLE_EQ(a.nameScaleY, b.nameScaleY);
        EXPECT_EQ(a.iconVisible, b.iconVisible);
        EXPECT_EQ(a.picVisible, b.picVisible);
        EXPECT_FALSE(rt::tween::TweenMax::isTweening(atOnce->btnIcon())) << "no tween left running";
        // The fade lasts ten seconds and would otherwise still be running during the next case.
        rt::tween::TweenMax::killTweensOf(tweened->postName());
    }
    // A marker laid zoomed out straight from its picture (the sea chart's fresh marker) looks as
    // one whose zoomed-in name place was set first.
    for (std::int32_t id : {1, 25}) {
        SCOPED_TRACE(id);
        // Here zoomOut() follows setNewMc(true) with no pulse in between, while the other marker
        // settles first. Only the name's place and scale and the two visibilities have to agree.
        auto direct = rt::make<HarborPointMC>();
        direct->harborId(id);
        direct->setNewMc(true);
        direct->zoomOut(0, true);
        const auto full = marker(id);
        full->zoomOut(0, true);
        pulses(2);
        const Look a = look(*direct), b = look(*full);
        EXPECT_DOUBLE_EQ(a.nameX, b.nameX);
        EXPECT_DOUBLE_EQ(a.nameY, b.nameY);
        EXPECT_DOUBLE_EQ(a.nameScaleX, b.nameScaleX);
        EXPECT_DOUBLE_EQ(a.nameScaleY, b.nameScaleY);
        EXPECT_EQ(a.iconVisible, b.iconVisible);
        EXPECT_EQ(a.picVisible, b.picVisible);
    }
}

TEST_F(HarborPointMCTest, ClearAndTheBossMark) {
    const auto m = marker(2);
    m->setFilters(nullptr);
    // The filters were set to null just before, yet clear() must leave an empty list, because the
    // next line reads its length.
    m->clear();
    EXPECT_EQ(m->filters()->length(), 0u) << "without highlight tweens only filters and tint reset";
    EXPECT_FALSE(m->isBossMc());
    // The mark is recognised by the child's name: a plain sprite called bossMc is enough.
    auto boss = rt::make<rt::Sprite>();
    boss->setName(u"bossMc");
    m->addChild(boss);
    EXPECT_TRUE(m->isBossMc());
}

// The layout has no harborPoint entry, so the view brings no icon or name of its own. The marker
// must still provide a name field and get through the full zoom cycle and clear().
TEST_F(HarborPointMCTest, AViewWithoutItsPartsStillWorks) {
    game::common::Constants::UIC_MAIN_HARBOR() = rt::XML::parseUtf8(R"(<MainHarbor/>)");
    const auto m = marker(3);
    ASSERT_TRUE(m->postName());
    m->zoomIn(0);
    m->zoomInComplete(0);
    m->zoomOut(0);
    m->zoomOutComplete(0);
    m->clear();
    // NaN is not equal even to itself, so x1 has to be tested with isnan and not with an equality
    // check.
    EXPECT_TRUE(std::isnan(m->x1));
}

}  // namespace
