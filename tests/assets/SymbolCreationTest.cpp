// Creating asset symbols by name: the four kinds, misses, exact names, classes and instances.
#include <gtest/gtest.h>

#include <cmath>

#include "assets/SymbolBitmapData.h"
#include "assets/SymbolMovieClip.h"
#include "assets/Symbols.h"
#include "game/common/CommonNew.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/Initialization.h"
#include "rt/ApplicationDomain.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/SimpleButton.h"
#include "rt/TextField.h"
#include "rt/Stage.h"
#include "support/SymbolFixture.h"

namespace symboltest::trade {
// A compiled class that shares its short name with a symbol.
class ShipGoodsBox : public rt::Object {
    RT_CLASS(ShipGoodsBox, rt::Object)
};
// Registers the class under its full dotted name and makes it constructible, so the factory can
// create it from that name alone. The catalogue's bare ShipGoodsBox remains a separate definition,
// which the exact-name test relies on.
RT_DEFINE_CLASS(ShipGoodsBox, "symboltest.trade.ShipGoodsBox") { c.constructible(); }
}  // namespace symboltest::trade

namespace {

using assets::Symbols;
using game::utils::Initialization;
using rt::String;

// Shared by the tests that need no special layout. Some names are close on purpose for the lookup
// tests: mail.mailList is a symbol and also the package part of mail.mailList.BG, and ShipGoodsBox
// repeats the short name of the compiled class above. The bounds of the button give it the 80 by
// 30 area that the pointer test aims at.
const char* const kLibrary = R"([
  {"name": "mainUI.Request", "kind": "MovieClip", "frames": 20,
   "children": [{"name": "bg", "type": "MovieClip", "art": true}, {"name": "cancelBtn", "type": "SimpleButton"}]},
  {"name": "mainUI.LoadBar", "kind": "Sprite", "children": [{"name": "bar", "type": "MovieClip"},
                                                           {"name": "progressText", "type": "TextField"}]},
  {"name": "skin.button3$up", "kind": "SimpleButton", "bounds": [0, 0, 80, 30]},
  {"name": "mainUI.ResultItemBg", "kind": "BitmapData", "size": [329, 53]},
  {"name": "gameUI.view.ChestBox", "kind": "MovieClip", "frames": 80},
  {"name": "mail.mailList", "kind": "MovieClip"},
  {"name": "mail.mailList.BG", "kind": "Sprite"},
  {"name": "ShipGoodsBox", "kind": "MovieClip"},
  {"name": "font.harborBigName", "kind": "MovieClip"}
])";

class SymbolCreationTest : public SymbolFixture {};

TEST_F(SymbolCreationTest, EachKindIsMadeAtOnceWithItsFirstFrame) {
    defineSymbols(kLibrary);
    auto request = Symbols::create<rt::MovieClip>(u"mainUI.Request");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->currentFrame(), 1);
    EXPECT_EQ(request->totalFrames(), 20);
    // Looked up without advancing a frame or adding the clip to the stage. The typed lookup and
    // the display list must then lead to the same object, not to two copies.
    auto cancel = Symbols::child<rt::SimpleButton>(request, u"cancelBtn");
    ASSERT_TRUE(cancel) << "frame 1's children are there right after creation";
    EXPECT_EQ(request->getChildByName(u"cancelBtn"), cancel) << "a named display child too";
    EXPECT_EQ(cancel->name(), String(u"cancelBtn"));
    EXPECT_TRUE(Symbols::child<rt::MovieClip>(request, u"bg")) << "art children are reachable";

    auto bar = Symbols::create<rt::Sprite>(u"mainUI.LoadBar");
    ASSERT_TRUE(bar);
    EXPECT_TRUE(Symbols::child<rt::MovieClip>(bar, u"bar"));
    EXPECT_TRUE(Symbols::child<rt::TextField>(bar, u"progressText"));

    auto bitmap = Symbols::create<rt::BitmapData>(u"mainUI.ResultItemBg");
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->width(), 329);
    EXPECT_EQ(bitmap->height(), 53);
    EXPECT_TRUE(bitmap->transparent());
    // The factory takes only a name, so the size has to come from the catalogue entry, just as it
    // does for the typed call.
    auto byFactory = rt::as<rt::BitmapData>(Initialization::getInstance(u"mainUI.ResultItemBg"));
    ASSERT_TRUE(byFactory);
    EXPECT_EQ(byFactory->width(), 329);
    // An explicit size takes the place of the catalogue's 329 by 53, but the bitmap keeps the
    // symbol's own class, as its qualified name shows.
    auto sized = Symbols::createBitmap(u"mainUI.ResultItemBg", 10, 20);
    ASSERT_TRUE(sized);
    EXPECT_EQ(sized->width(), 10);
    EXPECT_EQ(sized->height(), 20);
    EXPECT_EQ(rt::getQualifiedClassName(rt::Value(sized)), String(u"mainUI::ResultItemBg"));

    // The symbol exists but is a Sprite, so asking for a MovieClip gives null and one log line
    // that names both, and no exception.
    EXPECT_FALSE(Symbols::create<rt::MovieClip>(u"mainUI.LoadBar")) << "another kind is null";
    EXPECT_EQ(logsContaining("mainUI.LoadBar is not a flash.display::MovieClip"), 1u);
}

TEST_F(SymbolCreationTest, AButtonFollowsThePointerAndClicks) {
    defineSymbols(kLibrary);
    auto button = Symbols::create<rt::SimpleButton>(u"skin.button3$up");
    ASSERT_TRUE(button);
    // The input driver finds its target by name from the stage, so the button needs both a name
    // and a place on the stage before any pointer step.
    button->setName(u"okBtn");
    auto stage = rt::Stage::getInstance();
    stage->addChild(button);
    int clicks = 0;
    button->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++clicks; });
    auto& in = stage->input();
    // The pointer steps build on each other: over, press, release, leave. The click counts on the
    // release, and since the pointer is still on the button the state falls back to Over and not
    // to Up.
    EXPECT_EQ(button->state(), rt::SimpleButton::State::Up);
    in.moveOn(u"okBtn");
    EXPECT_EQ(button->state(), rt::SimpleButton::State::Over);
    in.pressOn(u"okBtn");
    EXPECT_EQ(button->state(), rt::SimpleButton::State::Down);
    in.releaseOn(u"okBtn");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->state(), rt::SimpleButton::State::Over);
    // The button covers 80 by 30 from the origin, so 500, 500 is well outside it.
    in.move(500, 500);
    EXPECT_EQ(button->state(), rt::SimpleButton::State::Up);
    EXPECT_EQ(button->width(), 80);

    // Named children are display children by name: the input driver reaches them by path.
    auto request = Symbols::create<rt::MovieClip>(u"mainUI.Request");
    request->setName(u"requestView");
    // Moves the clip clear of the button, which is still on the stage and spans x from 0 to 80, so
    // that the two do not overlap.
    request->setX(200);
    stage->addChild(request);
    int cancels = 0;
    Symbols::requireChild<rt::SimpleButton>(request, u"cancelBtn")
        ->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++cancels; });
    // The path starts at the name set on the clip and goes on to the child's name from the
    // catalogue.
    in.clickOn(u"requestView.cancelBtn");
    EXPECT_EQ(cancels, 1);
}

TEST_F(SymbolCreationTest, NamesAreExact) {
    defineSymbols(kLibrary);
    // A dot and a double colon before the last part reach the same symbol, and the qualified name
    // always comes back with the colon. The misses differ from real names only in letter case, in
    // a missing package, in a name cut short or in a dot left out.
    struct Case {
        const char16_t* name;
        const char* qualified;  // "" for a miss
    } cases[] = {
        {u"gameUI.view.ChestBox", "gameUI.view::ChestBox"},
        {u"gameUI.view::ChestBox", "gameUI.view::ChestBox"},
        {u"mail.mailList", "mail::mailList"},
        {u"mail.mailList.BG", "mail.mailList::BG"},
        {u"ShipGoodsBox", "ShipGoodsBox"},
        {u"symboltest.trade.ShipGoodsBox", "symboltest.trade::ShipGoodsBox"},
        {u"font.harborbigname", ""},
        {u"Font.harborBigName", ""},
        {u"ChestBox", ""},
        {u"mail.mail", ""},
        {u"mail.mailListBG", ""},
    };
    for (const Case& c : cases) {
        rt::Ref<rt::Object> made = Initialization::getInstance(c.name);
        // An empty expected name marks a miss, which ends the row here because there is no object
        // whose class could be read.
        if (*c.qualified == 0) {
            EXPECT_FALSE(made) << String(c.name).toUtf8();
            continue;
        }
        ASSERT_TRUE(made) << String(c.name).toUtf8();
        EXPECT_EQ(rt::getQualifiedClassName(rt::Value(made)).toUtf8(), c.qualified);
    }
    // With the short name shared, the bare name must give the catalogue's clip, while the compiled
    // class answers only to its full name.
    EXPECT_TRUE(rt::is<assets::SymbolMovieClip>(Initialization::getInstance(u"ShipGoodsBox")));
}

TEST_F(SymbolCreationTest, AMissIsNullAndReportedOnlyInDebugMode) {
    std::vector<String> traced;
    // Collects the text of each TraceDebug event sent through the main dispatcher. The cast to a
    // reference throws if the event is of another type, so a wrong event cannot slip by as an
    // empty text.
    game::mvc::control::MvcEventDispatcher::getInstance(u"main")->addEventListener(
        u"TraceDebug", [&](rt::Event& e) {
            traced.push_back(rt::toString(dynamic_cast<game::mvc::control::MvcEvent&>(e).data));
        });
    // The same miss is tried twice: first with debug mode off, where it must be silent, then with
    // it on. The order matters, because the later counts of exactly one show that the first call
    // added nothing.
    EXPECT_FALSE(Initialization::getInstance(u"mainUI.Request"));
    EXPECT_EQ(logsContaining("TraceDebug"), 0u);
    // The accessor returns a reference, so this assignment switches the mode for the calls that
    // follow.
    game::common::CommonNew::debug() = true;
    EXPECT_FALSE(Initialization::getInstance(u"mainUI.Request"));
    EXPECT_EQ(logsContaining("资源获取出错className:mainUI.Request"), 1u);
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_NE(traced[0].toUtf8().find("Error #1065: Variable mainUI.Request is not defined."), std::string::npos);

    // The domain throws for an unknown name where the factory returns null. The same domain object
    // is asked again after the library is defined, so a definition added later must show up in it.
    const auto& domain = rt::ApplicationDomain::currentDomain();
    EXPECT_THROW(domain->getDefinition(u"mainUI.Request"), rt::ReferenceError) << "before the load";
    defineSymbols(kLibrary);
    const rt::ClassInfo& c = domain->getDefinition(u"mainUI.Request");
    EXPECT_TRUE(c.isA(rt::MovieClip::staticClassInfo()));
    EXPECT_TRUE(rt::is<rt::MovieClip>(c.create()));
}

TEST_F(SymbolCreationTest, InstancesAreIndependentAndOpen) {
    defineSymbols(kLibrary);
    auto a = Symbols::create<rt::MovieClip>(u"gameUI.view.ChestBox");
    auto b = Symbols::create<rt::MovieClip>(u"gameUI.view.ChestBox");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // Moving one clip's playhead must leave the other, made from the same symbol, on frame 1.
    a->gotoAndStop(40);
    EXPECT_EQ(b->currentFrame(), 1);

    // One object of each of three kinds takes a property that its class does not declare and gives
    // it back.
    rt::Ref<rt::Object> objects[] = {a, Symbols::create<rt::Sprite>(u"mainUI.LoadBar"),
                                     Symbols::create<rt::SimpleButton>(u"skin.button3$up")};
    for (const auto& o : objects) {
        ASSERT_TRUE(o);
        rt::setProperty(*o, u"idx", rt::Value(7));
        EXPECT_EQ(rt::toInt32(rt::getProperty(*o, u"idx")), 7) << o->classInfo().name().toUtf8();
    }
    // The first clip has received idx, but the second, of the same symbol, has not: such
    // properties belong to the instance and not to the class.
    EXPECT_TRUE(rt::getProperty(*b, u"idx").isUndefined());
}

TEST_F(SymbolCreationTest, ChildrenStandWhereTheArtPlacesThem) {
    defineSymbols(R"([{"name": "story.Map", "kind": "MovieClip", "frames": 10, "children": [
        {"name": "fort1", "type": "story.Fort", "at": [120, 340.5]},
        {"name": "path", "type": "MovieClip", "frames": 5, "at": [10, 20],
         "children": [{"name": "p1", "type": "MovieClip", "at": [-4, 8], "span": [5, 5]}]},
        {"name": "title", "type": "TextField", "bounds": [30, 40, 200, 20]},
        {"name": "count", "type": "TextField", "bounds": [30, 40, 200, 20], "at": [1, 2]},
        {"name": "plain", "type": "Sprite"}]},
      {"name": "story.Fort", "kind": "MovieClip"}])");
    auto map = Symbols::create<rt::MovieClip>(u"story.Map");
    ASSERT_TRUE(map);
    // The rows cover how a position is chosen. An "at" places the child; without one, title takes
    // the corner of its bounds, 30, 40. Where both are given, as for count, "at" wins with 1, 2. A
    // child with neither stands at 0, 0. The fort's type is a symbol defined later in the same
    // document.
    struct Case {
        const char16_t* path;
        double x, y;
    } cases[] = {{u"fort1", 120, 340.5}, {u"path", 10, 20}, {u"title", 30, 40}, {u"count", 1, 2}, {u"plain", 0, 0}};
    for (const Case& c : cases) {
        auto child = Symbols::child<rt::DisplayObject>(map, c.path);
        ASSERT_TRUE(child) << String(c.path).toUtf8();
        EXPECT_EQ(child->x(), c.x) << String(c.path).toUtf8();
        EXPECT_EQ(child->y(), c.y) << String(c.path).toUtf8();
    }
    auto path = Symbols::requireChild<rt::MovieClip>(map, u"path");
    // The span of p1 covers frame 5 alone, so the child is missing while path is on frame 1 and
    // exists only once the playhead gets there.
    EXPECT_FALSE(Symbols::child<rt::MovieClip>(path, u"p1"));
    path->gotoAndStop(5);
    auto point = Symbols::requireChild<rt::MovieClip>(path, u"p1");
    EXPECT_EQ(point->x(), -4) << "placed again as its span begins";
    EXPECT_EQ(point->y(), 8);
}

TEST_F(SymbolCreationTest, ATextFieldShowsTheTextTheArtGivesIt) {
    defineSymbols(R"([{"name": "lang.Sheet", "kind": "MovieClip", "children": [
        {"name": "title", "type": "TextField", "text": "  Hello \n"}, {"name": "empty", "type": "TextField"}]}])");
    auto sheet = Symbols::create<rt::MovieClip>(u"lang.Sheet");
    ASSERT_TRUE(sheet);
    // The catalogue's line feed arrives as a carriage return, the text field's own line break,
    // while the spaces at both ends are kept.
    EXPECT_EQ(Symbols::requireChild<rt::TextField>(sheet, u"title")->text(), u"  Hello \r");
    EXPECT_EQ(Symbols::requireChild<rt::TextField>(sheet, u"empty")->text(), u"");
}

// A field the art centres (or aligns right) lays out a text the code gives it later, as markup
// too, in the middle (at the right) of its box; one the art leaves as it is, at the left.
TEST_F(SymbolCreationTest, ATextFieldKeepsTheAlignmentTheArtGivesIt) {
    defineSymbols(R"([{"name": "movie.Line", "kind": "MovieClip", "children": [
        {"name": "plain", "type": "TextField", "bounds": [0, 0, 400, 20]},
        {"name": "centred", "type": "TextField", "align": "center", "bounds": [0, 0, 400, 20]},
        {"name": "right", "type": "TextField", "align": "right", "bounds": [0, 0, 400, 20]}]}])");
    auto clip = Symbols::create<rt::MovieClip>(u"movie.Line");
    ASSERT_TRUE(clip);
    // Where the line begins in the 400 px box (its 2 px gutters aside), for a line w wide.
    const struct {
        const char16_t* field;
        double (*left)(double w);
    } cases[] = {{u"plain", [](double) { return 2.0; }},
                 {u"centred", [](double w) { return 200 - w / 2; }},
                 {u"right", [](double w) { return 398 - w; }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(rt::String(c.field).toUtf8());
        const auto field = Symbols::requireChild<rt::TextField>(clip, c.field);
        // Set after creation and as markup, so the alignment has to outlive a change of text.
        field->setHtmlText(u"<b>Far</b> seas");
        // Tags do not count as characters: "Far seas" has 8, so index 7 is the last one. The
        // line's width runs from the left edge of the first character to the right edge of the
        // last.
        const auto first = field->getCharBoundaries(0), last = field->getCharBoundaries(7);
        ASSERT_TRUE(first && last);
        const double width = last->x + last->width - first->x;
        // The 3 px leave room for rounding and glyph edges, yet are far less than the distance
        // between the three alignments for so short a line.
        EXPECT_NEAR(first->x, c.left(width), 3);
    }
}

TEST_F(SymbolCreationTest, ANameFromOutsideDataIsOnlyACatalogueSymbol) {
    // The bare stem navigate.Harbor_ is itself a symbol here, so an empty id that was simply
    // appended would create it. The empty-text row would then fail.
    defineSymbols(R"([{"name": "navigate.Harbor_{1..3,35}", "kind": "MovieClip"},
                      {"name": "ship.M_0001", "kind": "MovieClip"}, {"name": "navigate.Harbor_", "kind": "MovieClip"}])");
    // Two stages are checked apart. An id that is not plain gives an empty name at once, while 21,
    // 0 and "02" are plain enough to form a name, which the catalogue then lacks. The number 3.0
    // is written as 3, and 4294967296 is 2 to the power 32, one past the largest unsigned 32-bit
    // value.
    struct Case {
        const char* what;
        rt::Value id;
        const char* name;  // "" for none
        bool made;
    } cases[] = {
        {"a harbour id", rt::Value(35), "navigate.Harbor_35", true},
        {"plain decimal", rt::Value(3.0), "navigate.Harbor_3", true},
        {"no such harbour", rt::Value(21), "navigate.Harbor_21", false},
        {"zero", rt::Value(0), "navigate.Harbor_0", false},
        {"a text id", rt::Value(u"2"), "navigate.Harbor_2", true},
        {"a leading zero is no other harbour", rt::Value(u"02"), "navigate.Harbor_02", false},
        {"negative", rt::Value(-1), "", false},
        {"a fraction", rt::Value(1.5), "", false},
        {"not a number", rt::Value(std::nan("")), "", false},
        {"over 32 bits", rt::Value(4294967296.0), "", false},
        {"a dotted text", rt::Value(u"1.x"), "", false},
        {"a path", rt::Value(u"../1"), "", false},
        {"white space", rt::Value(u"1 "), "", false},
        {"empty text", rt::Value(u""), "", false},
        {"null", rt::Value(rt::null), "", false},
        {"a boolean", rt::Value(true), "", false},
    };
    for (const Case& c : cases) {
        const String name = Symbols::idName(u"navigate.Harbor_", c.id);
        EXPECT_EQ(name.toUtf8(), c.name) << c.what;
        EXPECT_EQ(bool(Symbols::createFromData<rt::MovieClip>(name)), c.made) << c.what;
    }
    // An id may be a text with letters and an underscore, not only digits.
    EXPECT_TRUE(Symbols::createFromData<rt::MovieClip>(Symbols::idName(u"ship.", rt::Value(u"M_0001"))));
    // The count is taken just before the call, so the lines logged by the rows above do not
    // matter.
    const std::size_t before = logs().size();
    EXPECT_FALSE(Symbols::createFromData<rt::MovieClip>(u""));
    ASSERT_EQ(logs().size(), before + 1) << "a bad id is logged once";
    EXPECT_NE(logs().back().find("(a bad id)"), std::string::npos);

    // The program's classes answer no outside name; the factory for names of code does.
    EXPECT_TRUE(Initialization::getInstance(u"symboltest.trade.ShipGoodsBox"));
    EXPECT_FALSE(Symbols::createFromData<rt::Object>(u"symboltest.trade.ShipGoodsBox"));
    EXPECT_EQ(logsContaining("outside data: symboltest.trade.ShipGoodsBox"), 1u);
    // This harbour is in the catalogue, but as a MovieClip, so the requested type still decides.
    EXPECT_FALSE(Symbols::createFromData<rt::SimpleButton>(u"navigate.Harbor_1")) << "another kind";
}

// A name built from a pattern text and an id (a level icon's "QQ.Yellow{0}Icon" and a level).
TEST_F(SymbolCreationTest, APatternNameTakesOnlyAPlainId) {
    // YellowIcon without a number is defined next to the eight levels, so that a lost level would
    // find a real symbol and be noticed.
    defineSymbols(R"([{"name": "QQ.Yellow{1..8}Icon", "kind": "MovieClip"}, {"name": "QQ.YellowIcon", "kind": "MovieClip"}])");
    // The id replaces each {0} in the pattern. A pattern without that place gives an empty name
    // even for a good id, since the id would otherwise be dropped unseen.
    struct Case {
        const char* what;
        const char16_t* pattern;
        rt::Value id;
        const char* name;  // "" for none
    } cases[] = {
        {"a level", u"QQ.Yellow{0}Icon", rt::Value(3), "QQ.Yellow3Icon"},
        {"a level as text", u"QQ.Yellow{0}Icon", rt::Value(u"8"), "QQ.Yellow8Icon"},
        {"each place", u"a{0}b{0}", rt::Value(2), "a2b2"},
        {"no level: not the bare stem", u"QQ.Yellow{0}Icon", rt::Value(u""), ""},
        {"null", u"QQ.Yellow{0}Icon", rt::Value(rt::null), ""},
        {"a fraction", u"QQ.Yellow{0}Icon", rt::Value(2.5), ""},
        {"a path", u"QQ.Yellow{0}Icon", rt::Value(u"../3"), ""},
        {"no place in the pattern", u"QQ.YellowIcon", rt::Value(3), ""},
        {"another place", u"QQ.Yellow{1}Icon", rt::Value(3), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Symbols::patternName(c.pattern, c.id).toUtf8(), c.name) << c.what;
    // Level 9 is a plain id and forms QQ.Yellow9Icon, but the family ends at 8, so the miss comes
    // from the catalogue and not from the name builder.
    EXPECT_FALSE(Symbols::createFromData<rt::MovieClip>(Symbols::patternName(u"QQ.Yellow{0}Icon", rt::Value(9))));
    EXPECT_FALSE(Symbols::createFromData<rt::MovieClip>(Symbols::patternName(u"QQ.Yellow{0}Icon", rt::Value(u""))))
        << "the bare stem is a symbol of its own";
}

TEST_F(SymbolCreationTest, ASymbolOfOneTestIsDefinedThere) {
    // Leaves a symbol for the next test to look for. GoogleTest runs the tests of a suite in the
    // order they are defined unless told to shuffle, so keep these two in this order.
    defineSymbols(R"([{"name": "symboltest.Leftover", "kind": "MovieClip"}])");
    EXPECT_TRUE(Symbols::create<rt::MovieClip>(u"symboltest.Leftover"));
}

TEST_F(SymbolCreationTest, ASymbolOfAnEarlierTestIsGone) {
    // Proves something only when the test above has run earlier in the same process; run alone, it
    // merely sees an empty registry.
    EXPECT_FALSE(rt::getDefinitionByName(u"symboltest.Leftover"));
    EXPECT_TRUE(registry()->loadedLibraries().empty());
}

}  // namespace
