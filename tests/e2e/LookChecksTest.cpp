// The look checks (tests/e2e/Look.h) on small screens of known faults and of their near misses:
// each case lays a few parts out on the stage inside a 400 x 300 frame and reads the findings
// look::check records, by the kind each names ("" for a screen it must pass).
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "assets/Symbols.h"
#include "e2e/Look.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/components/ModalTransparency.h"
#include "game/components/MyScrollBar.h"
#include "game/components/TabButton.h"
#include "game/module/NpcContainer.h"
#include "game/module/PanelBase.h"
#include "game/module/SingleWindow.h"
#include "game/module/WindowSkins.h"
#include "game/module/gameUI/ToolTipInfo.h"
#include "game/module/gameUI/chatnew/announcement/Announcement.h"
#include "game/ui/DragHitArea.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Rectangle.h"
#include "rt/Reflection.h"
#include "rt/Shape.h"
#include "rt/SimpleButton.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "rt/TextMetrics.h"
#include "rt/XML.h"
#include "support/SymbolFixture.h"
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

// A filled drawing of w x h from the frame's corner.
void drawing(rt::DisplayObjectContainer& in, double w, double h) {
    auto s = rt::make<rt::Shape>();
    s->setName(u"drawing");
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

// A plate of w x h listening for the click, its fill at an opacity: a cell, or at 0.01 a hit area
// a player sees nothing of.
rt::Ref<rt::Sprite> plate(rt::DisplayObjectContainer& in, double x, double y, double w, double h, double opacity = 1) {
    auto p = rt::make<rt::Sprite>();
    p->setName(u"plate");
    p->graphicsRef().beginFill(0x996633, opacity);
    p->graphicsRef().drawRect(0, 0, w, h);
    p->graphicsRef().endFill();
    p->setX(x);
    p->setY(y);
    p->addEventListener(rt::MouseEvent::CLICK, [](rt::Event&) {});
    in.addChild(p);
    return p;
}

// A label of one line at (10, 10) and the stage box of the line it draws.
struct Label {
    rt::Ref<rt::TextField> field;
    double x0, y0, x1, y1;
};
Label label(rt::DisplayObjectContainer& in) {
    auto f = text(in, 10, 10, 180, 20, "Enlist sailors for 1500 coins");
    const rt::TextLine& l = f->layout().lines[0];
    const double y0 = 10 + rt::textmetrics::kGutter;
    return {f, 10 + l.x, y0, 10 + l.x + l.width, y0 + l.ascent + l.descent};
}

// Art at the catalogue's default size (100 x 100) at a place.
rt::Ref<rt::Sprite> defaultArt(rt::DisplayObjectContainer& in, double x, double y) {
    auto a = rt::make<rt::Sprite>();
    a->setName(u"art");
    a->graphicsRef().beginFill(0x999999);
    a->graphicsRef().drawRect(0, 0, 100, 100);
    a->graphicsRef().endFill();
    a->setX(x);
    a->setY(y);
    in.addChild(a);
    return a;
}

// The clip symbols of the cases' asset library: a frame of 120 x 24, a symbol its catalogue
// gives no bounds (its placeholder art at the default 100 x 100), the skin library's plain
// button plate and an icon skin.
constexpr const char* kSymbols = R"([{"name": "look.Frame", "kind": "MovieClip", "bounds": [0, 0, 120, 24]},
                                     {"name": "look.StandIn", "kind": "MovieClip"},
                                     {"name": "skin.button3${up,over,down,disabled}", "kind": "MovieClip", "bounds": [0, 0, 96, 32]},
                                     {"name": "look.AddIcon", "kind": "MovieClip", "bounds": [0, 0, 18, 18]},
                                     {"name": "look.Tab", "kind": "MovieClip", "bounds": [0, 0, 80, 28]},
                                     {"name": "font.TableTitle${up,over}", "kind": "MovieClip", "bounds": [0, 0, 60, 20],
                                      "children": [{"name": "titleTxt", "type": "TextField", "bounds": [0, 0, 60, 20]}]}])";
// The toolkit button's styles: the bundled "button1" (the plain plate, a label window 8 px in
// from each side) and a button whose skin is its icon.
constexpr const char* kPlateStyle = R"({"upSkin": "skin.button3$up", "overSkin": "skin.button3$over", "downSkin": "skin.button3$down",
    "disabledSkin": "skin.button3$disabled", "paddingLeft": 8, "paddingRight": 8, "paddingTop": 4, "paddingBottom": 4, "size": 12})";
constexpr const char* kIconStyle = R"({"upSkin": "look.AddIcon", "overSkin": "look.AddIcon", "downSkin": "look.AddIcon"})";
constexpr const char* kTabStyle = R"({"upSkin": "look.Tab", "overSkin": "look.Tab", "downSkin": "look.Tab", "disabledSkin": "look.Tab",
    "selectedSkin": "look.Tab"})";

// A toolkit button of a style ("plate" or "icon") at a place, w x h, with a label.
rt::Ref<game::components::Button> toolkitButton(rt::DisplayObjectContainer& in, double x, double y, double w, double h,
                                                const char* label, const char16_t* style = u"plate") {
    auto b = rt::make<game::components::Button>(game::common::CommonNew::config()->getStyle(style), rt::String::fromUtf8(label));
    b->setName(u"toolkitButton");
    b->setWidth(w);
    b->setHeight(h);
    b->setX(x);
    b->setY(y);
    b->addEventListener(rt::MouseEvent::CLICK, [](rt::Event&) {});
    in.addChild(b);
    return b;
}

// A sprite at (20, 20) showing only its w x h from its corner (a panel's scroll rect).
rt::Ref<rt::Sprite> window(rt::DisplayObjectContainer& in, double w, double h) {
    auto s = rt::make<rt::Sprite>();
    s->setName(u"panel");
    s->setX(20);
    s->setY(20);
    s->setScrollRect(rt::make<rt::Rectangle>(0, 0, w, h));
    in.addChild(s);
    return s;
}

// A scroll bar's view at (20, 20): rows of labels 30 px apart, masked to a window of w x h,
// the bar beside it showing.
void scrolledRows(rt::DisplayObjectContainer& in, double w, double h, const char* row) {
    auto bar = rt::make<game::components::MyScrollBar>(game::components::MyScrollBar::StandIn{});
    bar->setName(u"scrollBar");
    bar->setVisible(true);
    bar->setX(20);
    bar->setY(20);
    auto content = rt::make<rt::Sprite>();
    content->setName(u"rows");
    for (int k = 0; k < 4; ++k) text(*content, 0, 30 * k, 200, 20, row);
    auto mask = rt::make<rt::Shape>();
    mask->setName(u"window");
    mask->graphicsRef().beginFill(0xFFCC00);
    mask->graphicsRef().drawRect(0, 0, w, h);
    mask->graphicsRef().endFill();
    bar->addChild(content);
    bar->addChild(mask);
    content->setMask(mask);
    in.addChild(bar);
}
// An instance of one of them at a place.
rt::Ref<rt::MovieClip> symbol(rt::DisplayObjectContainer& in, const char16_t* name, double x, double y) {
    auto s = assets::Symbols::create<rt::MovieClip>(name);
    s->setName(u"art");
    s->setX(x);
    s->setY(y);
    in.addChild(s);
    return s;
}

// A scroll bar at (300, 20) drawn at twice its size (a phone's stage scale), its skin's thumb
// resting 2 px over its up arrow, as its layout puts it; `rows` lays what it scrolls.
void scrollBar(rt::DisplayObjectContainer& in, const std::function<void(rt::DisplayObjectContainer&)>& rows = {}) {
    auto bar = rt::make<game::components::MyScrollBar>(game::components::MyScrollBar::StandIn{});
    bar->setName(u"scrollBar");
    bar->setVisible(true);
    bar->setX(300);
    bar->setY(20);
    bar->setScaleX(2);
    bar->setScaleY(2);
    bar->scrollBar = rt::make<rt::MovieClip>();
    bar->scrollBar->setName(u"skin");
    bar->addChild(bar->scrollBar);
    button(*bar->scrollBar, 30, 0, 16, 16)->setName(u"Up");
    button(*bar->scrollBar, 30, 14, 16, 60)->setName(u"Bar");
    if (rows) rows(*bar);
    in.addChild(bar);
}

// A list row of two blank plates side by side, its text on the first: answers the row.
rt::DisplayObjectContainer& twoPlateRow(rt::DisplayObjectContainer& in) {
    auto row = rt::make<game::components::velmarComponents::abstract::ItemRendererBase>();
    row->setName(u"row");
    in.addChild(row);
    toolkitButton(*row, 20, 20, 160, 26, "");
    toolkitButton(*row, 180, 20, 50, 26, "");
    text(*row, 28, 24, 150, 20, "Visit three harbours");
    return *row;
}

// A caption at (10, 10) and its value `gap` px after the caption's last unit that is not a space
// (the value's first unit drawn there), on the caption's line.
void captioned(rt::DisplayObjectContainer& in, const char* caption, const char* value, double gap) {
    auto c = text(in, 10, 10, 150, 20, caption);
    c->setName(u"caption");
    const rt::TextLayout& l = c->layout();
    const std::u16string& units = c->styledText().units;
    std::size_t last = units.size();
    while (last > 0 && units[last - 1] == u' ') --last;
    const double end = 10 + l.unitX[last - 1] + l.unitAdvance[last - 1];
    auto v = text(in, 0, 10, 80, 20, value);
    v->setName(u"value");
    v->setX(end + gap - v->layout().unitX[0]);
}

// A panel of 200 x 150 at (20, 20), as a pop-up lays its parts in its own box.
class BoxedPanel : public game::module::PanelBase {
    RT_CLASS(BoxedPanel, game::module::PanelBase)
public:
    BoxedPanel() : PanelBase(200, 150) {
        setName(u"panel");
        setX(20);
        setY(20);
    }
    void setValue(const rt::Value&) override {}

protected:
    void addSnapshot(const rt::Ref<rt::Sprite>&) override {}
    void initPositionResize() override {}
    void onShowEffectsComplete() override {}
};
RT_DEFINE_CLASS(BoxedPanel, "look_checks.BoxedPanel") {}
rt::Ref<BoxedPanel> boxedPanel(rt::DisplayObjectContainer& in) {
    auto p = rt::make<BoxedPanel>();
    p->isAutoRemove(false);  // on the stage as shown, its fade-in done
    in.addChild(p);
    p->setAlpha(1);
    return p;
}

// A panel of a class the client centres on the stage, its box's middle (dx, dy) from the game
// stage's middle (at the stage's corner for -1e9).
class CentredPanel : public BoxedPanel {
    RT_CLASS(CentredPanel, BoxedPanel)
};
RT_DEFINE_CLASS(CentredPanel, "look_checks.CentredPanel") {}
void centredPanel(rt::DisplayObjectContainer& in, double dx, double dy) {
    look::centredPopupClasses().insert("CentredPanel");
    auto p = rt::make<CentredPanel>();
    p->isAutoRemove(false);
    in.addChild(p);
    p->setAlpha(1);
    const double w = game::common::CommonNew::gameStageWidth(), h = game::common::CommonNew::gameStageHeight();
    p->setX(dx < -1e8 ? 0 : (w - 200) / 2 + dx);
    p->setY(dy < -1e8 ? 0 : (h - 150) / 2 + dy);
}

// A pop-up the client places at a given origin (look::originPlacements), its 100 x 80 box (a
// clear fill: the stage is larger than the frame) drawn from its origin or around it, its origin
// (dx, dy) from where the placement puts it.
class PlacedPopup : public rt::Sprite {
    RT_CLASS(PlacedPopup, rt::Sprite)
public:
    look::OriginPlacement placement;
};
RT_DEFINE_CLASS(PlacedPopup, "look_checks.PlacedPopup") {}
void placedPopup(rt::DisplayObjectContainer& in, look::OriginPlacement placement, bool drawnAround, double dx, double dy) {
    static const bool known = [] {
        look::originPlacements().push_back([](const rt::DisplayObject& d) -> std::optional<look::OriginPlacement> {
            const auto* p = dynamic_cast<const PlacedPopup*>(&d);
            return p ? std::optional(p->placement) : std::nullopt;
        });
        return true;
    }();
    (void)known;
    auto p = rt::make<PlacedPopup>();
    p->setName(u"popup");
    p->placement = placement;
    p->graphicsRef().beginFill(0x222222, 0);
    p->graphicsRef().drawRect(drawnAround ? -50 : 0, drawnAround ? -40 : 0, 100, 80);
    p->graphicsRef().endFill();
    const double w = game::common::CommonNew::gameStageWidth(), h = game::common::CommonNew::gameStageHeight();
    p->setX(std::floor((w - placement.w) / 2) + dx);
    p->setY(std::floor((h - placement.h) / 2) + dy);
    in.addChild(p);
}
// The found harbour's placement (offsets), and one by a 100 x 80 box's size.
constexpr look::OriginPlacement kByOffsets{-43, 30, true}, kBySize{100, 80, false};

// A tip at (20, 20) on its back of 120 x 40 (its child "bg").
rt::Ref<game::module::gameUI::ToolTipInfo> tipWithBack(rt::DisplayObjectContainer& in) {
    auto tip = rt::make<game::module::gameUI::ToolTipInfo>();
    tip->setName(u"tip");
    tip->setX(20);
    tip->setY(20);
    auto back = rt::make<rt::Sprite>();
    back->setName(u"bg");
    back->graphicsRef().beginFill(0x222222);
    back->graphicsRef().drawRect(0, 0, 120, 40);
    back->graphicsRef().endFill();
    tip->addChild(back);
    in.addChild(tip);
    tip->setVisible(true);  // shown, its fade-in done
    tip->setAlpha(1);
    return tip;
}

// A window of the web build's 754 x 442 frame, halved, at (10, 10): its box x 10-387, y 10-231
// (the window skins of game/module/WindowSkins.h).
class LookWindow : public game::module::SingleWindow {
    RT_CLASS(LookWindow, game::module::SingleWindow)
public:
    LookWindow() : SingleWindow(u"Harbour", u"", u"lookWindow") { setName(u"window"); }
};
RT_DEFINE_CLASS(LookWindow, "look_checks.LookWindow") {}
rt::Ref<LookWindow> halvedWindow(rt::DisplayObjectContainer& in) {
    auto w = rt::make<LookWindow>();
    w->isAutoRemove(false);  // on the stage as shown, its fade-in done
    in.addChild(w);
    w->setScaleX(0.5);
    w->setScaleY(0.5);
    w->setX(10);
    w->setY(10);
    w->setVisible(true);
    w->setAlpha(1);
    return w;
}

// The alert styles: a 300 x 160 background "bg" with its title (the window skins'), message,
// close cross and one button.
constexpr const char* kAlertSymbols = R"([{"name": "al.Bg", "kind": "MovieClip", "bounds": [0, 0, 300, 160]},
                                          {"name": "al.Close", "kind": "SimpleButton", "bounds": [0, 0, 20, 20]},
                                          {"name": "al.Ok${up,over,down,disabled}", "kind": "MovieClip", "bounds": [0, 0, 80, 28]}])";
constexpr const char* kAlertStyle = R"({"background": "al.Bg", "DragAreaHeight": 30,
    "text": {"x": 10, "y": 36, "width": 280, "height": 60, "multiline": true, "wordWrap": true},
    "closeBtn": {"view": "al.Close", "property": {"x": 276, "y": 6}},
    "okBtnStyle": "alertOk", "defaultBtnStyle": "alertOk", "btnSpacing": 10, "flagY": 120})";
constexpr const char* kAlertOkStyle = R"({"upSkin": "al.Ok$up", "overSkin": "al.Ok$over", "downSkin": "al.Ok$down"})";
// An alert of one button at (20, 20) on its background: its box x 20-320, y 20-180.
rt::Ref<game::components::Alert> alertOn(rt::DisplayObjectContainer& in) {
    auto a = rt::make<game::components::Alert>(u"Sail on?", std::nullopt, nullptr, true, 0, u"lookAlert");
    a->isAutoRemove(false);
    in.addChild(a);
    a->setX(20);
    a->setY(20);
    a->setVisible(true);
    a->setAlpha(1);
    return a;
}

// A caption and its value run together (captioned), each on a plate of its own taking the tap
// (two controls side by side) or both on one.
void captionedOnPlates(rt::DisplayObjectContainer& in, const char* caption, const char* value, bool twoPlates) {
    auto scratch = rt::make<rt::Sprite>();
    captioned(*scratch, caption, value, 0);
    const auto c = scratch->getChildByName(u"caption"), v = scratch->getChildByName(u"value");
    const double at = v->x();
    c->setWidth(at - c->x());  // the plate ends where the caption does
    auto first = plate(in, 0, 0, twoPlates ? at : 300, 40, 0.01);
    first->addChild(c);
    if (!twoPlates) {
        first->addChild(v);
        return;
    }
    auto second = plate(in, at, 0, 100, 40, 0.01);
    second->addChild(v);
    v->setX(0);
}

// A tab of 80 x 28 at (20, 20) with its caption.
void tab(rt::DisplayObjectContainer& in, const char* caption) {
    auto t = rt::make<game::components::TabButton>(game::common::CommonNew::config()->getStyle(u"tab"), u"", u"", u"", u"", u"", u"",
                                                   u"", rt::String::fromUtf8(caption));
    t->setX(20);
    t->setY(20);
    in.addChild(t);
    t->setVisible(true);  // its feature open
    t->titleOver()->setVisible(false);  // not under the pointer
}

// A text wrapped to a few lines at (10, 10) in a box `extra` px higher than its text (-4: its
// text height alone, as a body sized by its text height leaves it; 0: the text and its gutters).
void wrappedTo(rt::DisplayObjectContainer& in, double extra) {
    auto f = text(in, 10, 10, 150, 60, "[Broadcast] Welcome aboard, captain! Fair winds,", true);
    f->setHeight(f->textHeight() + 2 * rt::textmetrics::kGutter + extra);
}

// The chat's bulletin strip at (20, 20) at rest (no slide running), its bulletin `dy` px below
// its place inside the strip's mask (0: where it rests).
void bulletinAtRest(rt::DisplayObjectContainer& in, double dy) {
    testsupport::defineSymbols(R"([{"name": "look.chat.{tipLine,tip}", "kind": "MovieClip", "bounds": [0, 0, 20, 20]}])", "lookStrip");
    auto& doc = game::common::Constants::UIC_GAME_UI();
    const auto before = doc;
    doc = rt::XML::parse(uR"(<GameUI><chatNew><announcement>
        <config shapeWidth="320" shapeHeight="24"/>
        <displayObject view="look.chat.tipLine" name="tipLine" property='{"x":0,"y":24,"width":340,"height":2}'/>
        <displayObject view="look.chat.tip" name="announcementTip" property='{"x":322,"y":2}'/>
        <text style="gameTextField" name="titleText" property='{"x":0,"y":4,"height":20}'/>
        <text style="gameTextField" name="announcementText" property='{"x":4,"y":2,"width":316,"height":20}'/>
      </announcement></chatNew></GameUI>)");
    auto strip = rt::make<game::module::gameUI::chatnew::announcement::Announcement>();
    doc = before;
    strip->setName(u"strip");
    strip->setX(20);
    strip->setY(20);
    in.addChild(strip);
    strip->init();
    strip->announcementText->setText(u"Fair winds to every captain in the harbour");
    strip->announcementText->setY(strip->announcementText->y() + dy);
}

// A moving label of 300 px at (x, y) masked to a strip of w x 24 at (sx, sy).
void maskedLabel(rt::DisplayObjectContainer& in, double x, double y, double sx, double sy, double w) {
    auto strip = rt::make<rt::Shape>();
    strip->setName(u"strip");
    strip->graphicsRef().beginFill(0xFFCC00);
    strip->graphicsRef().drawRect(0, 0, w, 24);
    strip->graphicsRef().endFill();
    strip->setX(sx);
    strip->setY(sy);
    in.addChild(strip);
    text(in, x, y, 300, 20, "Fair winds to every captain in the harbour")->setMask(strip);
}

struct Case {
    const char* what;
    std::function<void(rt::Sprite&)> lay;
    const char* finding;  // the kind the findings name; "" for none
    std::size_t count = 1;  // the findings when there are any
};

class LookChecksTest : public UiFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(LookChecksTest, FindsWhatAScreenShowsWrong) {
    const Case& c = GetParam();
    auto root = rt::make<rt::Sprite>();
    root->setName(u"view");
    stage()->addChild(root);
    // Bundled texts that themselves end with the cut marker.
    setText("100001", "Reconnecting to the chat...");
    setText("100002", "Sailing to {0}...");
    testsupport::defineSymbols(kSymbols, "look");
    setStyle("plate", kPlateStyle);
    setStyle("icon", kIconStyle);
    setStyle("tab", kTabStyle);
    testsupport::defineWindowSkins(*config);
    testsupport::defineSymbols(kAlertSymbols, "lookAlert");
    setStyle("lookAlert", kAlertStyle);
    setStyle("alertOk", kAlertOkStyle);
    setText("010301", "OK");
    setText("040132", "Notice");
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
        EXPECT_EQ(found, c.count) << all;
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
    {"a label cut with its marker", [](rt::Sprite& r) { text(r, 10, 10, 90, 20, "Unlocks at ha..."); }, "cut with its marker"},
    {"a bundled text that itself ends with the marker", [](rt::Sprite& r) { text(r, 10, 10, 200, 20, "Reconnecting to the chat..."); },
     ""},
    {"a bundled text with a value that itself ends with the marker",
     [](rt::Sprite& r) { text(r, 10, 10, 200, 20, "Sailing to Port Royal..."); }, ""},
    {"the marker inside a text past its box", [](rt::Sprite& r) { text(r, 10, 10, 90, 20, "Wait... the harbour is closed"); },
     "cut: a line of"},
    {"lines below a box with no scroll bar",
     [](rt::Sprite& r) { text(r, 10, 10, 170, 84, "Captain effects\rAttack+0\rDefence+0\rSpeed+0\rHold+0\rSailors+0", true); },
     "is cut at the 84-px box's bottom"},
    {"a wrapped text's last line in a box of its text height", [](rt::Sprite& r) { wrappedTo(r, -4); },
     "box's bottom, 2 px of it lost"},
    {"a wrapped text's last line losing 1 px at its box's bottom", [](rt::Sprite& r) { wrappedTo(r, -3); }, ""},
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
    {"art at the catalogue's default size past the frame", [](rt::Sprite& r) { picture(r, 350, 250, 100, 100); }, "past the frame"},
    {"a moving label past the frame", [](rt::Sprite& r) { text(r, 300, 10, 300, 20, "Fair winds to every captain in the harbour"); },
     "past the frame"},
    {"a moving label masked to its strip inside the frame",
     [](rt::Sprite& r) { maskedLabel(r, 300, 10, 10, 8, 380); }, "cut by the clip of view.strip"},
    {"a picture on its cell's skin", [](rt::Sprite& r) { button(r, 20, 20, 64, 64); picture(r, 29, 34, 46, 36); }, ""},
    {"a picture partly over its neighbour's skin", [](rt::Sprite& r) { button(r, 20, 20, 64, 64); picture(r, 60, 34, 46, 36); },
     "picture over view.button"},
    {"a modal backdrop over the whole stage", [](rt::Sprite& r) { r.addChild(rt::make<game::components::ModalTransparency>()); }, ""},
    {"a drawing over the whole frame", [](rt::Sprite& r) { drawing(r, 800, 600); }, "past the frame"},
    {"a drawing past one edge of the frame", [](rt::Sprite& r) { drawing(r, 420, 200); }, "past the frame"},
    // The art is checked for the frame (its own finding) and so is what it holds.
    {"a picture inside art at the default size past the frame", [](rt::Sprite& r) { picture(*defaultArt(r, 320, 220), 70, 70, 20, 20); },
     "view.art.picture | past the frame", 2},
    {"a label under a picture inside art at the default size",
     [](rt::Sprite& r) {
         text(r, 10, 10, 180, 20, "Enlist sailors for 1500 coins");
         picture(*defaultArt(r, 0, 0), 60, 8, 40, 24);
     },
     "text under a picture"},
    {"the web build's window figure beside the frame",
     [](rt::Sprite& r) {
         auto figure = rt::make<game::module::NpcContainer>();
         figure->setX(300);
         picture(*figure, 0, 0, 200, 300);
         r.addChild(figure);
     },
     ""},
    {"a scroll bar's thumb resting on its arrow", [](rt::Sprite& r) { scrollBar(r); }, ""},
    {"the rows a scroll bar scrolls over each other",
     [](rt::Sprite& r) {
         scrollBar(r, [](rt::DisplayObjectContainer& bar) {
             plate(bar, -120, 0, 100, 40);
             plate(bar, -120, 30, 100, 40);
         });
     },
     "control over control"},
    {"a close button on a dialog's drag strip", [](rt::Sprite& r) { dragStrip(r, 20, 20, 300, 40); button(r, 280, 24, 32, 32); }, ""},
    {"a button half off a dialog's drag strip", [](rt::Sprite& r) { dragStrip(r, 20, 20, 300, 40); button(r, 280, 44, 32, 32); },
     "control over control"},
    // A text under a control or a picture drawn after it.
    {"a button drawn over a label", [](rt::Sprite& r) { text(r, 10, 10, 180, 20, "Enlist sailors for 1500 coins"); button(r, 120, 8); },
     "text under a control: \"Enlist sailors for 1500 coins\" under view.button"},
    {"a button drawn below a label", [](rt::Sprite& r) { button(r, 120, 8); text(r, 10, 10, 180, 20, "Enlist sailors for 1500 coins"); },
     ""},
    {"a cell's skin drawn over its own caption",
     [](rt::Sprite& r) {
         auto cell = plate(r, 20, 20, 120, 40);
         text(*cell, 10, 10, 100, 20, "Enlist");
         picture(*cell, 0, 0, 120, 40);
     },
     ""},
    {"a picture drawn over a label", [](rt::Sprite& r) { text(r, 10, 10, 180, 20, "Enlist sailors for 1500 coins"); picture(r, 60, 8, 40, 24); },
     "text under a picture: \"Enlist sailors for 1500 coins\" under view.picture"},
    {"a picture grazing a line's end by 4 px",
     [](rt::Sprite& r) {
         const Label l = label(r);
         picture(r, l.x1 - 4, 0, 40, 40);
     },
     ""},
    {"a picture over a line's last 8 px",
     [](rt::Sprite& r) {
         const Label l = label(r);
         picture(r, l.x1 - 8, 0, 40, 40);
     },
     "text under a picture"},
    {"a picture over a line's lower 40 %",
     [](rt::Sprite& r) {
         const Label l = label(r);
         picture(r, 60, std::ceil(l.y1 - 0.4 * (l.y1 - l.y0)), 40, 40);
     },
     ""},
    {"a picture over a line's lower 60 %",
     [](rt::Sprite& r) {
         const Label l = label(r);
         picture(r, 60, std::floor(l.y1 - 0.6 * (l.y1 - l.y0)), 40, 40);
     },
     "text under a picture"},
    {"a symbol's art drawn over a label",
     [](rt::Sprite& r) {
         text(r, 10, 10, 180, 20, "Enlist sailors for 1500 coins");
         symbol(r, u"look.Frame", 120, 8);
     },
     "text under a symbol's art: \"Enlist sailors for 1500 coins\" under view.art"},
    {"a symbol's art drawn below a label",
     [](rt::Sprite& r) {
         symbol(r, u"look.Frame", 120, 8);
         text(r, 10, 10, 180, 20, "Enlist sailors for 1500 coins");
     },
     ""},
    {"a symbol's art holding its label", [](rt::Sprite& r) { text(*symbol(r, u"look.Frame", 10, 8), 4, 2, 110, 20, "Enlist"); }, ""},
    {"a symbol's art at the default size drawn over a label",
     [](rt::Sprite& r) {
         text(r, 10, 10, 180, 20, "Enlist sailors for 1500 coins");
         symbol(r, u"look.StandIn", 100, 0);
     },
     "text under a symbol's art"},
    {"a cell at the default size drawn over a label",
     [](rt::Sprite& r) {
         text(r, 10, 10, 180, 20, "Enlist sailors for 1500 coins");
         plate(r, 100, 0, 100, 100);
     },
     "text under a control"},
    {"a hit area a player cannot see drawn over a label",
     [](rt::Sprite& r) {
         text(r, 10, 10, 180, 20, "Enlist sailors for 1500 coins");
         plate(r, 0, 0, 200, 40, 0.01);
     },
     ""},
    {"a cell drawn over a label", [](rt::Sprite& r) { text(r, 10, 10, 180, 20, "Enlist sailors for 1500 coins"); plate(r, 0, 0, 200, 40); },
     "text under a control"},
    // A toolkit button that says nothing.
    {"a plain button with no label", [](rt::Sprite& r) { toolkitButton(r, 20, 20, 96, 32, ""); }, "a button that says nothing"},
    {"a plain button with its label", [](rt::Sprite& r) { toolkitButton(r, 20, 20, 96, 32, "Load"); }, ""},
    {"a plain button with a label beside it",
     [](rt::Sprite& r) {
         toolkitButton(r, 20, 20, 60, 24, "");
         text(r, 90, 22, 100, 20, "Buy a token");
     },
     "a button that says nothing"},
    {"a plain button with an icon on it",
     [](rt::Sprite& r) {
         toolkitButton(r, 20, 20, 24, 24, "");
         symbol(r, u"look.AddIcon", 23, 23);
     },
     ""},
    {"a button whose skin is its icon", [](rt::Sprite& r) { toolkitButton(r, 20, 20, 18, 18, "", u"icon"); }, ""},
    {"a list row's action button beside its texts", [](rt::Sprite& r) { twoPlateRow(r); },
     "view.row.toolkitButton | a button that says nothing"},
    {"a list row's second plate under its empty text", [](rt::Sprite& r) { text(twoPlateRow(r), 180, 24, 40, 20, ""); },
     "view.row.toolkitButton | a button that says nothing"},
    {"a list row's second plate under its transparent text",
     [](rt::Sprite& r) { text(twoPlateRow(r), 180, 24, 40, 20, "Go")->setAlpha(0); }, "view.row.toolkitButton | a button that says nothing"},
    {"a list row's second plate under its drawn text", [](rt::Sprite& r) { text(twoPlateRow(r), 180, 24, 40, 20, "Go"); }, ""},
    {"a list row's second plate under its text's box past the words",
     [](rt::Sprite& r) { rt::as<rt::TextField>(twoPlateRow(r).getChildByName(u"text"))->setWidth(200); },
     "view.row.toolkitButton | a button that says nothing"},
    {"a plain button whose label its label window hides whole", [](rt::Sprite& r) { toolkitButton(r, 20, 20, 16, 24, "Accept"); },
     "a button that says nothing"},
    {"a tab with no caption", [](rt::Sprite& r) { tab(r, ""); }, "a button that says nothing"},
    {"a tab with its caption", [](rt::Sprite& r) { tab(r, "Fleet"); }, ""},
    {"a row's plate under its row's texts",
     [](rt::Sprite& r) {
         toolkitButton(r, 20, 20, 300, 24, "");
         text(r, 24, 22, 120, 20, "Lisbon");
         text(r, 160, 22, 120, 20, "1200 coins");
     },
     ""},
    // A text cut by the clip of what it lies in.
    {"a label cut by its button's label window", [](rt::Sprite& r) { toolkitButton(r, 20, 20, 65, 24, "Gold blessing"); },
     "cut by the clip of view.toolkitButton.mask: a line of 78 px shows 49 px, \"ld blessi\""},
    {"a label inside its button's label window", [](rt::Sprite& r) { toolkitButton(r, 20, 20, 96, 24, "Gold blessing"); }, ""},
    {"a label cut by its panel's scroll rect", [](rt::Sprite& r) { text(*window(r, 100, 40), 0, 0, 180, 20, "Enlist sailors for 1500 coins"); },
     "cut by the clip of view.panel"},
    {"a second line hidden by its panel's scroll rect",
     [](rt::Sprite& r) { text(*window(r, 200, 17), 0, 0, 180, 40, "Enlist sailors\rfor 1500 coins", true); },
     "1 of 2 lines hidden by it"},
    {"a bulletin at rest in its strip's mask", [](rt::Sprite& r) { bulletinAtRest(r, 0); }, ""},
    {"a bulletin at rest below its strip's mask", [](rt::Sprite& r) { bulletinAtRest(r, 30); },
     "view.strip.announcementText | cut by the clip of view.strip.announceShape: 1 of 1 lines hidden by it"},
    {"a text its mask hides whole", [](rt::Sprite& r) { maskedLabel(r, 20, 20, 20, 60, 320); }, ""},
    {"rows scrolling through their scroll bar's window", [](rt::Sprite& r) { scrolledRows(r, 160, 75, "Lisbon"); }, ""},
    {"rows cut across by their scroll bar's window", [](rt::Sprite& r) { scrolledRows(r, 60, 25, "Enlist sailors for 1500 coins"); },
     "cut by the clip of view.scrollBar.window"},
    // Two texts on one row, under a space apart.
    {"a caption run into its value", [](rt::Sprite& r) { captioned(r, "Spirit level", "1", 0); }, "view.value | texts run together: \"1\" 0 px after \"Spirit level\" (view.caption)"},
    {"a caption 3 px before its value", [](rt::Sprite& r) { captioned(r, "Spirit level", "1", 3); }, "texts run together"},
    {"a caption's colon run into its value", [](rt::Sprite& r) { captioned(r, "Trade tokens:", "3/5", 0); }, "texts run together"},
    {"a caption a space before its value", [](rt::Sprite& r) { captioned(r, "Spirit level", "1", 6); }, ""},
    {"a caption ending with a space before its value", [](rt::Sprite& r) { captioned(r, "Formation ", "Lv.40", 6); }, ""},
    {"a caption ending with a full-width colon before its value", [](rt::Sprite& r) { captioned(r, "贸易令：", "3/5", 0); }, ""},
    {"a count's two parts run together", [](rt::Sprite& r) { captioned(r, "12000", "50000", 0); }, "texts run together"},
    {"a count's parts joined at its slash", [](rt::Sprite& r) { captioned(r, "12000", "/50000", 0); }, ""},
    {"a caption run into its value on one plate", [](rt::Sprite& r) { captionedOnPlates(r, "Spirit level", "1", false); },
     "texts run together"},
    {"two plates' captions side by side", [](rt::Sprite& r) { captionedOnPlates(r, "Spirit level", "1", true); }, ""},
    {"a value a line below its caption", [](rt::Sprite& r) { text(r, 10, 10, 100, 20, "Spirit level"); text(r, 60, 30, 40, 20, "1"); }, ""},
    // A pop-up's parts against its own box.
    {"a panel's button past its own box", [](rt::Sprite& r) { button(*boxedPanel(r), 150, 130); },
     "view.panel.button | past its box: x 170-266, y 150-182 outside view.panel's x 20-220, y 20-170"},
    {"a panel's cells left of its own box, inside the stage",
     [](rt::Sprite& r) {
         auto p = boxedPanel(r);
         plate(*p, -15, 10, 70, 76);
         plate(*p, 60, 10, 70, 76);
     },
     "view.panel.plate | past its box"},
    {"a panel's label past its own box", [](rt::Sprite& r) { text(*boxedPanel(r), 120, 10, 150, 20, "Trade routes and ships"); },
     "past its box"},
    {"a panel's parts inside its own box",
     [](rt::Sprite& r) {
         auto p = boxedPanel(r);
         button(*p, 100, 114);
         text(*p, 10, 10, 180, 20, "Trade routes and ships");
     },
     ""},
    {"a nested panel's button past its holder's box, inside its own",
     [](rt::Sprite& r) {
         auto outer = boxedPanel(r);
         auto inner = rt::make<BoxedPanel>();
         inner->isAutoRemove(false);
         inner->setAlpha(1);
         inner->setX(150);
         inner->setY(10);
         outer->addChild(inner);
         button(*inner, 20, 20);
     },
     "view.panel.panel.button | past its box: x 190-286, y 50-82 outside view.panel's x 20-220, y 20-170"},
    {"a nested panel's button inside both boxes",
     [](rt::Sprite& r) {
         auto outer = boxedPanel(r);
         auto inner = rt::make<BoxedPanel>();
         inner->isAutoRemove(false);
         inner->setAlpha(1);
         inner->setX(10);
         inner->setY(10);
         outer->addChild(inner);
         button(*inner, 20, 20);
     },
     ""},
    {"a tip's label past its back",
     [](rt::Sprite& r) { text(*tipWithBack(r), 10, 10, 150, 20, "Trade routes and ships"); }, "view.tip.text | past its box"},
    {"a tip's label on its back", [](rt::Sprite& r) { text(*tipWithBack(r), 10, 10, 100, 20, "Trade routes"); }, ""},
    {"a window's button past its frame box", [](rt::Sprite& r) { button(*halvedWindow(r), 300, 450); },
     "view.window.button | past its box: x 160-208, y 235-251 outside view.window's x 10-387, y 10-231"},
    {"a window's button inside its frame box", [](rt::Sprite& r) { button(*halvedWindow(r), 300, 380); }, ""},
    {"an alert's label past its background",
     [](rt::Sprite& r) { text(*alertOn(r), 200, 98, 150, 20, "Trade routes and ships"); }, "view.alert.text | past its box"},
    {"an alert's label on its background", [](rt::Sprite& r) { text(*alertOn(r), 20, 98, 150, 20, "Trade routes"); }, ""},
    {"a tip's close button at its back's corner",
     [](rt::Sprite& r) { button(*tipWithBack(r), 120, 0, 24, 24)->setName(u"closeBtn"); }, ""},
    {"a tip's close button below its back's corner",
     [](rt::Sprite& r) { button(*tipWithBack(r), 120, 30, 24, 24)->setName(u"closeBtn"); }, "view.tip.closeBtn | past its box"},
    {"a tip's other button at its back's corner", [](rt::Sprite& r) { button(*tipWithBack(r), 120, 0, 24, 24); },
     "view.tip.button | past its box"},
    {"a centred panel 3 px off the stage's middle", [](rt::Sprite& r) { centredPanel(r, 3, 0); }, "view.panel | off centre"},
    {"a centred panel at the stage's corner", [](rt::Sprite& r) { centredPanel(r, -1e9, -1e9); }, "view.panel | off centre"},
    {"a centred panel 2 px off the stage's middle", [](rt::Sprite& r) { centredPanel(r, 2, -2); }, ""},
    {"a pop-up placed by offsets, drawn from its origin", [](rt::Sprite& r) { placedPopup(r, kByOffsets, false, 0, 0); },
     "view.popup | off its place: its box x 661-761, y 372-452 stands 50, 40 px from the middle its placement gives it, 661, 372"},
    {"a pop-up placed by offsets, drawn around its origin", [](rt::Sprite& r) { placedPopup(r, kByOffsets, true, 0, 0); }, ""},
    {"a pop-up placed by offsets, drawn around its origin 3 px off", [](rt::Sprite& r) { placedPopup(r, kByOffsets, true, 0, -3); },
     "view.popup | off its place"},
    {"a pop-up placed by offsets, drawn around its origin 2 px off", [](rt::Sprite& r) { placedPopup(r, kByOffsets, true, 2, -2); }, ""},
    {"a pop-up placed by its size, drawn from its origin", [](rt::Sprite& r) { placedPopup(r, kBySize, false, 0, 0); }, ""},
    {"a pop-up placed by its size, drawn around its origin", [](rt::Sprite& r) { placedPopup(r, kBySize, true, 0, 0); },
     "view.popup | off its place"},
    {"a raw text id", [](rt::Sprite& r) { text(r, 10, 10, 120, 20, "error id_200898"); }, "raw text"},
    {"an unfilled place holder", [](rt::Sprite& r) { text(r, 10, 10, 120, 20, "{0} wins"); }, "unfilled"},
};

INSTANTIATE_TEST_SUITE_P(Cases, LookChecksTest, ::testing::ValuesIn(kCases), [](const ::testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char* p = info.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

}  // namespace look_checks
