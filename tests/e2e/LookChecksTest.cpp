// The look checks (tests/e2e/Look.h) on small screens of known faults and of their near misses:
// each case lays a few parts out on the stage inside a 400 x 300 frame and reads the findings
// look::check records, by the kind each names ("" for a screen it must pass).
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "e2e/Look.h"
#include "game/ui/DragHitArea.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/Shape.h"
#include "rt/SimpleButton.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "support/UiFixture.h"

namespace look_checks {

// A text field of a box at a place ("none" auto-size: the box stays as set).
rt::Ref<rt::TextField> text(rt::DisplayObjectContainer& in, double x, double y, double w, double h, const char* t,
                            bool wrap = false) {
    auto f = rt::make<rt::TextField>();
    f->setName(u"text");
    f->setX(x);
    f->setY(y);
    f->setWidth(w);
    f->setHeight(h);
    f->setWordWrap(wrap);
    f->setMultiline(wrap);
    f->setText(rt::String::fromUtf8(t));
    in.addChild(f);
    return f;
}
// A button of a w x h skin.
rt::Ref<rt::SimpleButton> button(rt::DisplayObjectContainer& in, double x, double y, double w = 96, double h = 32) {
    const auto skin = [&] {
        auto s = rt::make<rt::Shape>();
        s->graphicsRef().beginFill(0x336699);
        s->graphicsRef().drawRect(0, 0, w, h);
        s->graphicsRef().endFill();
        return s;
    };
    auto b = rt::make<rt::SimpleButton>(skin(), skin(), skin(), skin());
    b->setName(u"button");
    b->setX(x);
    b->setY(y);
    in.addChild(b);
    return b;
}
rt::Ref<rt::Bitmap> picture(rt::DisplayObjectContainer& in, double x, double y, int w, int h) {
    auto p = rt::make<rt::Bitmap>(rt::make<rt::BitmapData>(w, h));
    p->setName(u"picture");
    p->setX(x);
    p->setY(y);
    in.addChild(p);
    return p;
}

// A filled drawing of w x h from the frame's corner (a modal backdrop when it covers the frame).
void backdrop(rt::DisplayObjectContainer& in, double w, double h) {
    auto s = rt::make<rt::Shape>();
    s->setName(u"backdrop");
    s->graphicsRef().beginFill(0x000000, 0.5);
    s->graphicsRef().drawRect(0, 0, w, h);
    s->graphicsRef().endFill();
    in.addChild(s);
}
// A dialog's drag strip, its title bar, taking the press.
void dragStrip(rt::DisplayObjectContainer& in, double x, double y, double w, double h) {
    auto d = rt::make<game::ui::DragHitArea>();
    d->setName(u"dragArea");
    d->setX(x);
    d->setY(y);
    d->setWidth(w);
    d->setHeight(h);
    in.addChild(d);
}

struct Case {
    const char* what;
    std::function<void(rt::Sprite&)> lay;
    const char* finding;  // the kind the findings name; "" for none
};

class LookChecksTest : public UiFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(LookChecksTest, FindsWhatAScreenShowsWrong) {
    const Case& c = GetParam();
    auto root = rt::make<rt::Sprite>();
    root->setName(u"view");
    stage()->addChild(root);
    c.lay(*root);
    std::size_t found = 0;
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                                                             &results);
        found = look::check(*root, "view", c.what, look::Box{0, 0, 400, 300});
    }
    std::string all;
    for (int i = 0; i < results.size(); ++i) all += std::string(results.GetTestPartResult(i).message()) + "\n";
    EXPECT_EQ(found, static_cast<std::size_t>(results.size()));
    if (std::string(c.finding).empty()) EXPECT_EQ(found, 0u) << all;
    else {
        EXPECT_EQ(found, 1u) << all;
        EXPECT_NE(all.find(c.finding), std::string::npos) << all;
        EXPECT_NE(all.find("view | " + std::string(c.what) + " | "), std::string::npos) << all;
    }
}

const Case kCases[] = {
    {"two labels on one line", [](rt::Sprite& r) { text(r, 10, 10, 180, 20, "Enlist sailors for 1500 coins"); text(r, 150, 12, 80, 20, "Ready"); },
     "text over text"},
    {"one heading drawn twice on one place", [](rt::Sprite& r) { text(r, 10, 10, 180, 20, "New harbour"); text(r, 10, 10, 180, 20, "New harbour"); },
     ""},
    {"one heading drawn twice, shifted", [](rt::Sprite& r) { text(r, 10, 10, 180, 20, "New harbour"); text(r, 60, 10, 180, 20, "New harbour"); },
     "text over text"},
    {"two labels a line apart", [](rt::Sprite& r) { text(r, 10, 10, 120, 20, "Spirit effects"); text(r, 10, 26, 120, 20, "Lock"); },
     ""},
    {"a label past its box", [](rt::Sprite& r) { text(r, 10, 10, 90, 20, "Unlocks at harbour level 5"); }, "cut: a line of 156 px"},
    {"a label cut with its marker", [](rt::Sprite& r) { text(r, 10, 10, 90, 20, "Unlocks at ha..."); }, ""},
    {"lines below a box with no scroll bar",
     [](rt::Sprite& r) { text(r, 10, 10, 170, 84, "Captain effects\rAttack+0\rDefence+0\rSpeed+0\rHold+0\rSailors+0", true); },
     "is cut at the 84-px box's bottom"},
    {"a wrapped line broken inside a word", [](rt::Sprite& r) { text(r, 10, 10, 90, 60, "Knowledge(first)", true); },
     "breaks inside a word"},
    {"a button below the frame", [](rt::Sprite& r) { button(r, 100, 280); }, "past the frame"},
    {"a button at the frame's edge", [](rt::Sprite& r) { button(r, 304, 268); }, ""},
    {"two button skins 90 apart", [](rt::Sprite& r) { button(r, 20, 250); button(r, 110, 250); }, "control over control"},
    {"two button skins 100 apart", [](rt::Sprite& r) { button(r, 20, 250); button(r, 120, 250); }, ""},
    {"a mark wholly on its cell's skin", [](rt::Sprite& r) { button(r, 20, 20, 64, 64); button(r, 40, 40, 24, 24); }, ""},
    {"a picture over the buttons", [](rt::Sprite& r) { button(r, 200, 250); picture(r, 150, 100, 200, 190); },
     "picture over view.button"},
    {"a picture below the buttons", [](rt::Sprite& r) { picture(r, 150, 100, 200, 190); button(r, 200, 250); }, ""},
    {"art at the catalogue's default size past the frame", [](rt::Sprite& r) { picture(r, 350, 250, 100, 100); }, ""},
    {"a moving label past the frame", [](rt::Sprite& r) { text(r, 300, 10, 300, 20, "Fair winds to every captain in the harbour"); },
     "past the frame"},
    {"a moving label masked to its strip inside the frame",
     [](rt::Sprite& r) {
         auto strip = rt::make<rt::Shape>();
         strip->graphicsRef().beginFill(0xFFCC00);
         strip->graphicsRef().drawRect(0, 0, 380, 24);
         strip->graphicsRef().endFill();
         strip->setX(10);
         strip->setY(8);
         r.addChild(strip);
         text(r, 300, 10, 300, 20, "Fair winds to every captain in the harbour")->setMask(strip);
     },
     ""},
    {"a picture on its cell's skin", [](rt::Sprite& r) { button(r, 20, 20, 64, 64); picture(r, 29, 34, 46, 36); }, ""},
    {"a picture partly over its neighbour's skin", [](rt::Sprite& r) { button(r, 20, 20, 64, 64); picture(r, 60, 34, 46, 36); },
     "picture over view.button"},
    {"a modal backdrop over the whole frame", [](rt::Sprite& r) { backdrop(r, 800, 600); }, ""},
    {"a drawing past one edge of the frame", [](rt::Sprite& r) { backdrop(r, 420, 200); }, "past the frame"},
    {"a close button on a dialog's drag strip", [](rt::Sprite& r) { dragStrip(r, 20, 20, 300, 40); button(r, 280, 24, 32, 32); }, ""},
    {"a button half off a dialog's drag strip", [](rt::Sprite& r) { dragStrip(r, 20, 20, 300, 40); button(r, 280, 44, 32, 32); },
     "control over control"},
    {"a raw text id", [](rt::Sprite& r) { text(r, 10, 10, 120, 20, "error id_200898"); }, "raw text"},
    {"an unfilled place holder", [](rt::Sprite& r) { text(r, 10, 10, 120, 20, "{0} wins"); }, "unfilled"},
};

INSTANTIATE_TEST_SUITE_P(Cases, LookChecksTest, ::testing::ValuesIn(kCases), [](const ::testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char* p = info.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

}  // namespace look_checks
