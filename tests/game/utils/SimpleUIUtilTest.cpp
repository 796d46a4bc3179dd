/*
 * Checks how interface elements described in XML become live display objects. Each test wraps its
 * elements in an area node, hands that to a SimpleUIUtil builder with a container, and then reads
 * back both the container's children and the property stored under the element's name. The two are
 * checked apart because an element can be shown without being stored, stored as null without being
 * shown, or stay on show after a later one has taken its name. The fixture registers symbols,
 * styles and texts beforehand, since the elements refer to them by name or id.
 */
#include "game/utils/SimpleUIUtil.h"

#include <gtest/gtest.h>

#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/ui/GameButton.h"
#include "game/ui/Pic.h"
#include "rt/MovieClip.h"
#include "rt/Reflection.h"
#include "rt/SimpleButton.h"
#include "rt/Sprite.h"
#include "rt/XML.h"
#include "support/UiFixture.h"

using game::utils::SimpleUIUtil;
using rt::Ref;

namespace {

// The body may hold several sibling elements, and XML needs a single root. The builders get that
// root and pick out the children of their own kind.
Ref<rt::XML> node(const char16_t* body) { return rt::XML::parse(rt::String(u"<area>") + body + u"</area>"); }

// The children's display names, bottom to top.
std::vector<std::string> shown(const Ref<rt::DisplayObjectContainer>& c) {
    std::vector<std::string> out;
    for (int i = 0; i < c->numChildren(); ++i) out.push_back(c->getChildAt(i)->name().toUtf8());
    return out;
}

// Gives null when the property's value is not an object, which includes a stored null. Tests that
// must tell a stored null from a missing name ask hasProperty instead.
template <class T>
Ref<T> stored(const Ref<rt::Object>& on, const char16_t* name) {
    auto v = rt::getProperty(*on, name);
    return v.isObject() ? rt::as<T>(v.asObject()) : nullptr;
}

// The style nosuch, the text ids 404 and 999 and the class t.Nothing are not defined here; the
// tests use them for lookups that fail.
class SimpleUIUtilTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The clip needs more than one frame, or a clip that keeps playing could not be told from
        // a stopped one.
        defineSymbols(R"([{"name": "t.Clip", "kind": "MovieClip", "frames": 3},
                          {"name": "t.Sprite", "kind": "Sprite", "bounds": [0, 0, 20, 20]},
                          {"name": "t.Skin", "kind": "SimpleButton", "bounds": [0, 0, 60, 20]}])");
        // 16711680 is 0xff0000, the colour expected of element a. The x of 5 is there to be
        // overridden by that element's own 9.
        setStyle("red", R"({"color": 16711680, "x": 5})");
        setStyle("button1", R"({"upSkin": "t.Sprite"})");
        setText("100", "Label");
        setText("200", "Tip");
        panel = rt::make<rt::MovieClip>();  // a dynamic object takes fields of any name
        inner = rt::make<rt::Sprite>();
    }
    Ref<rt::MovieClip> panel;
    // A plain Sprite is sealed, so unlike panel it cannot take a field named after an element.
    Ref<rt::Sprite> inner;
};

// Element a passes through both sources in turn: the style gives x 5 and red, then the JSON sets x
// to 9 and leaves the colour alone. The JSON's text "set" does not survive, because the element
// has no textID.
TEST_F(SimpleUIUtilTest, TextsTakeStyleThenJsonAndEndEmpty) {
    SimpleUIUtil::takeText(node(uR"(<text name="a" style="red" property='{"x": 9, "text": "set"}'/>
                                    <text name="b" style="nosuch"/><text name="b" style="red"/>)"), *panel);
    // Sharing a name does not remove the first b from the display; just the stored reference moves
    // to the second.
    EXPECT_EQ(shown(panel), (std::vector<std::string>{"a", "b", "b"}));
    auto a = stored<game::display::GameTextField>(panel, u"a");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->x(), 9);  // the JSON wins over the style
    EXPECT_EQ(a->color(), 0xff0000u);
    EXPECT_EQ(a->text(), u"");
    auto b = stored<game::display::GameTextField>(panel, u"b");
    EXPECT_EQ(b, rt::as<game::display::GameTextField>(panel->getChildAt(2)));  // the later one wins
    // The first b can now be reached by index alone. Its unknown style is no error and leaves
    // colour and position at 0.
    auto unstyled = rt::as<game::display::GameTextField>(panel->getChildAt(1));
    EXPECT_EQ(unstyled->color(), 0u);
    EXPECT_EQ(unstyled->x(), 0);

    SimpleUIUtil::takeText(node(u"<text name=\"caption\" textID=\"100\"/>"), *panel);
    EXPECT_EQ(stored<game::display::GameTextField>(panel, u"caption")->text(), u"Label") << "a named caption's text";
}

// These elements have no name, so the fields are read from the child list. An id without a text
// shows as "error id_" plus the id, which keeps the gap visible on screen.
TEST_F(SimpleUIUtilTest, StaticTextsShowTheirTextAndTip) {
    SimpleUIUtil::takeStaticText(node(u"<staticText textID=\"100\" toolTipID=\"200\"/><staticText textID=\"999\"/>"), *panel);
    ASSERT_EQ(panel->numChildren(), 2);
    auto first = rt::as<game::display::GameTextField>(panel->getChildAt(0));
    auto second = rt::as<game::display::GameTextField>(panel->getChildAt(1));
    EXPECT_EQ(first->text(), u"Label");
    EXPECT_EQ(first->toolTipID(), u"200");
    EXPECT_EQ(second->text(), u"error id_999");
    EXPECT_EQ(second->toolTipID(), u"");
}

TEST_F(SimpleUIUtilTest, ButtonsAreLabelledByTheirTextId) {
    struct Case { const char16_t* xml; const char16_t* label; };
    for (const Case& c : {Case{u"<button name=\"ok\" style=\"button1\" labelID=\"100\"/>", u"Label"},
                          Case{u"<button name=\"ok\" style=\"button1\"/>", u""},
                          Case{u"<button name=\"ok\" style=\"button1\" labelID=\"404\"/>", u"error id_404"}}) {
        // A new container for each case, so that the name ok and the child count of 1 belong to
        // that case alone.
        auto box = rt::make<rt::MovieClip>();
        SimpleUIUtil::takeButton(node(c.xml), *box);
        auto ok = stored<game::components::Button>(box, u"ok");
        ASSERT_TRUE(ok) << rt::String(c.xml).toUtf8();
        EXPECT_EQ(ok->label(), c.label);
        EXPECT_EQ(box->numChildren(), 1);
    }
}

// The labelID is applied over labelProp: h starts from "Own" and ends as "Label". Without an id
// the JSON's text stays, unlike in takeText, which empties it.
TEST_F(SimpleUIUtilTest, GameButtonsKeepTheirLabelPropTextWithoutLabelId) {
    SimpleUIUtil::takeGameButton(node(uR"(<gameButton name="g" btn="t.Skin" labelProp='{"text": "Own"}'/>
                                         <gameButton name="h" btn="t.Skin" labelProp='{"text": "Own"}' labelID="100"/>
                                         <gameButton name="none" btn="t.Nothing"/>)"), *panel);
    EXPECT_EQ(stored<game::ui::GameButton>(panel, u"g")->label()->text(), u"Own");
    EXPECT_EQ(stored<game::ui::GameButton>(panel, u"h")->label()->text(), u"Label");
    EXPECT_EQ(shown(panel), (std::vector<std::string>{"g", "h"}));  // no skin, no button
}

TEST_F(SimpleUIUtilTest, DisplayObjectsStopOnFrameOneAndAnUnnamedOneIsOnlyShown) {
    SimpleUIUtil::takeDisplayObject(node(uR"(<displayObject view="t.Clip" name="clip" property='{"x": 3}'/>
                                            <displayObject view="t.Sprite"/>
                                            <displayObject view="t.Nothing" name="missing"/>)"), *panel);
    auto clip = stored<rt::MovieClip>(panel, u"clip");
    ASSERT_TRUE(clip);
    // A clip that advanced one frame a pulse would pass 2, 3, 1, 2 and stand on 3 after these
    // five, so frame 1 shows that it was stopped.
    pulses(5);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->x(), 3);
    EXPECT_EQ(panel->numChildren(), 2);
    EXPECT_EQ(rt::as<rt::Sprite>(panel->getChildAt(1))->numChildren(), 0);  // shown, not stored
    EXPECT_FALSE(rt::hasProperty(*panel, panel->getChildAt(1)->name()));
    EXPECT_TRUE(rt::hasProperty(*panel, u"missing"));
    EXPECT_TRUE(rt::getProperty(*panel, u"missing").isNullish());  // an unknown class stores null
}

// frameProp and picProp reach different objects: x 2 goes to the frame and x 4 to the loader. An
// unknown frame class costs the pic its frame, but the pic is still built and stored.
TEST_F(SimpleUIUtilTest, PicsWithAndWithoutAFrame) {
    SimpleUIUtil::takePic(node(uR"(<pic name="p" frame="t.Sprite" frameProp='{"x": 2}' picProp='{"x": 4}'/>
                                   <pic name="q" frame="t.Nothing"/>)"), *panel);
    auto p = stored<game::ui::Pic>(panel, u"p");
    auto q = stored<game::ui::Pic>(panel, u"q");
    ASSERT_TRUE(p && q);
    ASSERT_TRUE(p->frame());
    EXPECT_EQ(p->frame()->x(), 2);
    EXPECT_EQ(p->loader()->x(), 4);
    EXPECT_FALSE(q->frame());
}

// With three arguments the child goes to the second and the name to the third; with two, the same
// container takes both.
TEST_F(SimpleUIUtilTest, AnInnerContainerStoresOnTheReceiverOrOnItself) {
    auto box = rt::make<rt::MovieClip>();
    SimpleUIUtil::takeText(node(u"<text name=\"a\"/>"), *box, *panel);
    EXPECT_EQ(box->numChildren(), 1);
    EXPECT_TRUE(stored<game::display::GameTextField>(panel, u"a"));
    EXPECT_FALSE(rt::hasProperty(*box, u"a"));

    SimpleUIUtil::takeText(node(u"<text name=\"b\"/>"), *box);
    EXPECT_TRUE(stored<game::display::GameTextField>(box, u"b"));
}

// The bad JSON of b ends the call without an exception. Neither b nor the valid c after it is
// shown.
TEST_F(SimpleUIUtilTest, InvalidJsonStopsAtThatElementKeepingTheEarlierOnes) {
    SimpleUIUtil::takeText(node(uR"(<text name="a"/><text name="b" property="{x:"/><text name="c"/>)"), *panel);
    EXPECT_EQ(shown(panel), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(stored<game::display::GameTextField>(panel, u"a"));
    EXPECT_FALSE(rt::hasProperty(*panel, u"c"));
}

TEST_F(SimpleUIUtilTest, NothingToBuildOrNowhereToStore) {
    SimpleUIUtil::takeText(nullptr, *panel);
    SimpleUIUtil::takeButton(node(u"<text name=\"a\"/>"), *panel);  // no children of its kind
    EXPECT_EQ(panel->numChildren(), 0);
    // The refused name neither throws nor undoes the display: the field stays a child and keeps
    // its display name.
    SimpleUIUtil::takeText(node(u"<text name=\"sealed\"/>"), *inner);  // a sealed container refuses the name
    EXPECT_EQ(inner->numChildren(), 1);
    EXPECT_EQ(inner->getChildAt(0)->name(), u"sealed");
}

}  // namespace
