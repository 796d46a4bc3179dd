#include "game/ui/Layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/ui/GameButton.h"
#include "rt/MovieClip.h"
#include "rt/Reflection.h"
#include "rt/Sprite.h"
#include "rt/XML.h"
#include "support/UiFixture.h"

namespace layouttest {

using game::ui::Layout;

// A view that builds its layout into itself in its constructor (no reference of its own yet):
// its parts land in its fields through its class table.
class Board : public rt::Sprite {
    RT_CLASS(Board, rt::Sprite)
public:
    // The first argument receives the children and the second the fields; here the view is both.
    explicit Board(const Layout& layout) { layout.build(*this, *this); }
    Board() = default;
    rt::Ref<rt::DisplayObject> bg;
    rt::Ref<game::display::GameTextField> title;
    rt::Ref<game::components::Button> okBtn;
    rt::Ref<game::ui::GameButton> goBtn;
};
// A part reaches a field when its name attribute equals a name in this table. The shared document
// has no part called goBtn, and its part called stray has no field here.
RT_DEFINE_CLASS(Board, "layouttest.Board") {
    c.var(u"bg", &Board::bg).var(u"title", &Board::title).var(u"okBtn", &Board::okBtn).var(u"goBtn", &Board::goBtn);
}

}  // namespace layouttest

namespace {

using game::ui::Layout;
using layouttest::Board;

// The entries are chosen for their edge cases: text stands before displayObject although it is
// built later, scrollBar keeps its property in a child element, broken has a property that is not
// JSON, list has a width that is not a number, and chatNew nests deep enough to test paths.
constexpr const char16_t* kDocument = uR"(<ui>
  <board property='{"x": 7}'>
    <text style="red" name="title" property='{"y": 30}'/>
    <displayObject view="t.Clip" name="bg" property='{"x": 3}'/>
    <staticText textID="100"/>
    <button style="button1" name="okBtn" labelID="100"/>
    <displayObject view="t.Sprite" name="stray"/>
    <page property='{"x": 200, "y": 372}'/>
    <scrollBar height="190"><property>{"x": 480}</property></scrollBar>
    <broken property="{x:"/>
    <list lineHeight="24" width="wide"/>
    <UpBtn view="t.Clip" property='{"y": 9}'/>
  </board>
  <chatNew><textGo><text name="line"/></textGo></chatNew>
</ui>)";

// The children's display names, bottom to top.
std::vector<std::string> names(const rt::DisplayObjectContainer& c) {
    std::vector<std::string> out;
    for (int i = 0; i < c.numChildren(); ++i) out.push_back(c.getChildAt(i)->name().toUtf8());
    return out;
}

class LayoutTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        defineSymbols(R"([{"name": "t.Clip", "kind": "MovieClip", "frames": 3},
                          {"name": "t.Sprite", "kind": "Sprite", "bounds": [0, 0, 20, 20]}])");
        setStyle("red", R"({"color": 16711680})");
        setStyle("button1", R"({"upSkin": "t.Sprite"})");
        setText("100", "Label");
        document = rt::XML::parse(kDocument);
    }
    // Gives a fresh copy on each call, so what one build does to its element cannot reach the
    // next.
    Layout board() const { return Layout::of(document, u"board"); }
    rt::Ref<rt::XML> document;
};

TEST_F(LayoutTest, OfFindsANameOrAPathAndCopiesIt) {
    const Layout byName = board();
    ASSERT_FALSE(byName.empty());
    EXPECT_EQ(byName.xml()->name(), u"board");
    EXPECT_FALSE(byName.xml()->parent()) << "a copy: the view's edits stay its own";

    const Layout byPath = Layout::of(document, u"chatNew/textGo");
    ASSERT_FALSE(byPath.empty());
    EXPECT_EQ(byPath.entry(u"text").key(u"name"), u"line");
    EXPECT_EQ(Layout(document).entry(u"chatNew/textGo/text").key(u"name"), u"line") << "an entry by path";
}

TEST_F(LayoutTest, AMissingElementIsEmptyLoggedOncePerPath) {
    // Two paths, each looked up twice, so the counts of 1 below prove that repeats are not logged
    // again.
    for (const char16_t* path : {u"nothing", u"chatNew/nothing", u"nothing", u"chatNew/nothing"})
        EXPECT_TRUE(Layout::of(document, path).empty()) << rt::String(path).toUtf8();
    EXPECT_TRUE(Layout::of(nullptr, u"board").empty());
    EXPECT_EQ(logsContaining("no layout element nothing"), 1u);
    EXPECT_EQ(logsContaining("no layout element chatNew/nothing"), 1u);
    EXPECT_EQ(logsContaining("no layout element board"), 1u);

    const Layout empty;  // reads "", builds and places nothing
    auto box = rt::make<rt::Sprite>();
    empty.build(*box);
    EXPECT_EQ(empty.key(u"property"), u"");
    EXPECT_TRUE(empty.entry(u"page").empty());
    EXPECT_EQ(box->numChildren(), 0);
}

TEST_F(LayoutTest, AKeyIsTheAttributeElseTheChildText) {
    struct Case {
        const char16_t* entry;
        const char16_t* key;
        const char16_t* value;
    };
    for (const Case& c : {Case{u"page", u"property", uR"({"x": 200, "y": 372})"},
                          Case{u"scrollBar", u"height", u"190"},
                          Case{u"scrollBar", u"property", uR"({"x": 480})"},  // the child's text
                          Case{u"scrollBar", u"width", u""},
                          Case{u"nothing", u"property", u""}}) {
        EXPECT_EQ(board().entry(c.entry).key(c.key), c.value)
            << rt::String(c.entry).toUtf8() << "." << rt::String(c.key).toUtf8();
    }
    const Layout list = board().entry(u"list");
    EXPECT_EQ(list.integer(u"lineHeight"), 24);
    EXPECT_EQ(list.integer(u"width", -1), -1) << "not a number";
    EXPECT_EQ(list.integer(u"height", 5), 5) << "absent";
    // A key read as JSON: the decoded value, or null when absent or not JSON.
    EXPECT_EQ(rt::toNumber(rt::getProperty(board().entry(u"page").json(u"property"), u"y")), 372);
    EXPECT_TRUE(list.json(u"width").isNull()) << "not JSON";
    EXPECT_TRUE(list.json(u"height").isNull()) << "absent";
}

TEST_F(LayoutTest, BuildMakesThePartsInKindOrderIntoTheFieldsOfAViewInItsConstructor) {
    auto view = rt::make<Board>(board());
    const auto shown = names(*view);
    // Five of the entries become parts: two display objects, the static text, the text and the
    // button. The page, scrollBar, broken, list and UpBtn entries are left for the view to place
    // itself. Index 2 is the static text, which has no name and is checked by its text further
    // down.
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0], "bg");
    EXPECT_EQ(shown[1], "stray");
    EXPECT_EQ(shown[3], "title");
    EXPECT_EQ(shown[4], "okBtn");
    ASSERT_TRUE(view->bg && view->title && view->okBtn);
    EXPECT_EQ(view->bg->x(), 3);
    EXPECT_EQ(view->bg->parent().get(), view.get());
    EXPECT_EQ(view->title->y(), 30);
    EXPECT_EQ(rt::as<game::display::GameTextField>(view->getChildAt(2))->text(), u"Label");  // the static text
    EXPECT_EQ(view->okBtn->label(), u"Label");
    EXPECT_EQ(logsContaining("stray"), 1u) << "a name the class does not take is built and logged";
    EXPECT_EQ(view->x(), 0) << "the element's own property is the view's to apply";
    board().dress(*view);
    EXPECT_EQ(view->x(), 7);
}

TEST_F(LayoutTest, BuildTakesTheKindsAViewAsksForInItsOrder) {
    auto view = rt::make<Board>();
    // The list sets both the choice and the stacking order, so title now lies below bg. Static
    // text is a kind of its own and is not covered by Text.
    board().build(*view, *view, {Layout::Kind::Text, Layout::Kind::DisplayObject});
    EXPECT_EQ(names(*view), (std::vector<std::string>{"title", "bg", "stray"}));
    EXPECT_TRUE(Layout::isStandIn(view->okBtn)) << "a kind not asked for leaves its field to a stand-in";

    auto box = rt::make<rt::Sprite>();  // into a box, stored on the view
    auto other = rt::make<Board>();
    board().build(*box, *other, {Layout::Kind::Button});
    EXPECT_EQ(names(*box), (std::vector<std::string>{"okBtn"}));
    EXPECT_EQ(other->okBtn, box->getChildAt(0));
}

TEST_F(LayoutTest, AFieldTheDocumentLacksGetsAnInvisiblePartOfItsKindOutsideTheView) {
    const auto partial = rt::XML::parse(uR"(<ui><board><text style="red" name="title"/></board></ui>)");
    struct Case {
        const char* what;
        Layout layout;
        bool titleBuilt;
    };
    for (const Case& c : {Case{"an element without two of the fields", Layout::of(partial, u"board"), true},
                          Case{"an empty layout", Layout(), false}}) {
        auto view = rt::make<Board>(c.layout);
        ASSERT_TRUE(view->bg && view->title && view->okBtn) << c.what;
        EXPECT_EQ(Layout::isStandIn(view->title), !c.titleBuilt) << c.what;
        // With title built it is the one child; with an empty layout there are none, although the
        // fields are set in both cases.
        EXPECT_EQ(names(*view), c.titleBuilt ? std::vector<std::string>{"title"} : std::vector<std::string>{})
            << c.what << ": stand-ins stay out of the display list";
        for (const rt::Ref<rt::DisplayObject>& part : {view->bg, rt::Ref<rt::DisplayObject>(view->okBtn)}) {
            EXPECT_TRUE(Layout::isStandIn(part)) << c.what;
            EXPECT_FALSE(part->visible()) << c.what;
            EXPECT_FALSE(part->parent()) << c.what;
        }
        EXPECT_EQ(view->bg->name(), u"bg") << "named after the field, so a name path can tell what is missing";
        EXPECT_TRUE(rt::as<rt::Sprite>(view->bg)) << "a sprite stands in for a plain display object";
        ASSERT_TRUE(view->goBtn) << c.what << ": a game button stands in with an empty skin";
        EXPECT_TRUE(Layout::isStandIn(view->goBtn));
        view->goBtn->setText(u"Go");
        view->okBtn->setLabel(u"OK");  // a view uses its parts without guards
        view->okBtn->setVisible(true);
        EXPECT_EQ(view->numChildren(), c.titleBuilt ? 1 : 0) << "nothing a player could see";
    }
    EXPECT_EQ(logsContaining("stand in"), 0u) << "a view that builds its parts in steps logs nothing";

    auto built = rt::make<Board>(board());  // a part the document has is no stand-in
    EXPECT_FALSE(Layout::isStandIn(built->okBtn));
    EXPECT_FALSE(Layout::isStandIn(rt::make<rt::Sprite>()));
    EXPECT_FALSE(Layout::isStandIn(nullptr));
    EXPECT_TRUE(Layout::missing(nullptr)) << "what a view tests before making its own part";
    EXPECT_FALSE(Layout::missing(built->okBtn));
}

TEST_F(LayoutTest, PlaceDressesNamesAndAddsAPartMadeInCode) {
    auto view = rt::make<Board>();
    const Layout layout = board();
    auto page = layout.place(rt::make<rt::Sprite>(), u"page", *view);
    EXPECT_EQ(page->name(), u"page");
    EXPECT_EQ(page->x(), 200);
    EXPECT_EQ(page->y(), 372);
    // The fourth argument overrides the display name, which otherwise is the entry's name.
    auto bar = layout.place(rt::make<rt::Sprite>(), u"scrollBar", *view, u"bar");
    EXPECT_EQ(bar->name(), u"bar");
    EXPECT_EQ(bar->x(), 480);
    auto broken = layout.place(rt::make<rt::Sprite>(), u"broken", *view);  // placed undressed, logged
    auto absent = layout.place(rt::make<rt::Sprite>(), u"nothing", *view);
    EXPECT_EQ(names(*view), (std::vector<std::string>{"page", "bar", "broken", "nothing"}));
    EXPECT_EQ(broken->x(), 0);
    EXPECT_EQ(absent->x(), 0);
    EXPECT_EQ(logsContaining("does not decode: broken"), 1u);
    // A null part is handed back as null and nothing is added, so the count stays at 4.
    EXPECT_FALSE(layout.place(rt::Ref<rt::Sprite>(), u"page", *view));
    EXPECT_EQ(view->numChildren(), 4);

    auto up = layout.view(u"UpBtn", *view, u"upBtn");  // an instance of the entry's view
    ASSERT_TRUE(rt::as<rt::MovieClip>(up));
    EXPECT_EQ(up->name(), u"upBtn");
    EXPECT_EQ(up->y(), 9);
    // The page entry has no view attribute, so there is nothing to create: the result is null and
    // the log names the entry.
    EXPECT_FALSE(layout.view(u"page", *view)) << "no view named";
    EXPECT_EQ(logsContaining("no view for the layout entry page"), 1u);
}

}  // namespace
