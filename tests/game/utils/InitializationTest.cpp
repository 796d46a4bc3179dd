/*
 * Checks how Initialization fills objects from attribute records and JSON text, puts display
 * objects into a parent and creates instances from class names. Small reflected classes act as
 * targets: their registered members decide which writes are converted, refused or unknown. Refused
 * writes are observed through the log, which a scoped capture collects and a helper spells out as
 * expected lines. The log sink, the debug switch and the event dispatcher are shared by the whole
 * process, so the order in which a test touches them matters.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/common/CommonNew.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "rt/Array.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "rt/Reflection.h"

namespace inittest {

// Has no members of its own; it serves as a declared reference type, so that assigning an object
// of another class to a Badge member can be refused.
class Badge : public rt::Object {
    RT_CLASS(Badge, rt::Object)
};
RT_DEFINE_CLASS(Badge, "inittest.Badge") { c.constructible(); }

// A typed object of the kind layouts dress: declared, converted members.
class Panel : public rt::Object {
    // Each member stands for one kind of conversion, so changing a declared type here changes what
    // the tests below expect.
    RT_CLASS(Panel, rt::Object)
public:
    std::int32_t a = 0;
    // Unsigned, so that a negative source value shows wrapping: -1 is stored as 4294967295.
    std::uint32_t count = 0;
    double x = 0;
    bool visible = false;
    rt::String text;
    rt::Ref<Badge> badge;
    // Declared as a plain Value, so whatever is written arrives unconverted, in contrast to the
    // typed members.
    rt::Value anything;
    rt::Ref<rt::Array> rows;

    std::int32_t width() const { return width_; }
    // Throws a standard C++ exception and not an rt one, which shows that Initialization also
    // catches these. The check comes before the store, so a refused width leaves the old one in
    // place.
    void setWidth(std::int32_t w) {
        if (w < 0) throw std::invalid_argument("negative width");
        width_ = w;
    }
    // Registered below with a getter only, so writing it gives the read-only error #1074.
    std::int32_t id() const { return 1; }

private:
    std::int32_t width_ = 0;
};
// Only names registered here can be written: "b" is missing, hence error #1056 in the tests. The
// last dot of the class name separates package from class, so messages show inittest.ui::Panel,
// while the object's own text is the short [object Panel].
RT_DEFINE_CLASS(Panel, "inittest.ui.Panel") {
    c.var(u"a", &Panel::a)
        .var(u"count", &Panel::count)
        .var(u"x", &Panel::x)
        .var(u"visible", &Panel::visible)
        .var(u"text", &Panel::text)
        .var(u"badge", &Panel::badge)
        .var(u"anything", &Panel::anything)
        .var(u"rows", &Panel::rows)
        .accessor(u"width", &Panel::width, &Panel::setWidth)
        .getter(u"id", &Panel::id)
        .constructible();
}

// Registered as constructible although its constructor throws, so a lookup by name finds the class
// and then fails while creating the object.
class Broken : public rt::Object {
    RT_CLASS(Broken, rt::Object)
    Broken() { throw rt::Error(u"cannot build"); }
};
RT_DEFINE_CLASS(Broken, "inittest.Broken") { c.constructible(); }

}  // namespace inittest

namespace {

using game::utils::Initialization;
using inittest::Panel;
using rt::String;
using rt::Value;

// The members keep the order in which they are listed. The tests rely on this, because the order
// of the logged failures follows it.
rt::Ref<rt::DynObject> attrs(std::initializer_list<std::pair<String, Value>> members) {
    return rt::make<rt::DynObject>(members);
}

// Collects the log's lines for one test.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        game::utils::Log::setTraceSink([this](const String& line) { lines.push_back(line.toUtf8()); });
    }
    ~LogCapture() { game::utils::Log::setTraceSink(nullptr); }
};

// The six lines a skipped member leaves in the log.
std::vector<std::string> skippedLines(const std::string& instance, const std::string& property,
                                      const std::string& value, const std::string& error) {
    // The tag opens each of the six lines. The error text is passed in whole because its form
    // varies: rt errors read as "TypeError: ...", while the std::invalid_argument from setWidth
    // shows only its message, "negative width".
    const std::string tag = "[Initialization] ";
    // (The log writes each line as one: its line breaks escaped.)
    return {tag + "\\n-=-=-=-=-=-=-=-=-=Initialization Error-=-=-=-=-=-=-=-=-=-",
            tag + "instance: " + instance,
            tag + "property: " + property,
            tag + "   value: " + value,
            tag + "   error: " + error,
            tag + "-=-=-=-=-=-=-=-=-=-=-=-=-=END=-=-=-=-=-=-=-=-=-=-=-=-=-=-\\n"};
}

// Joins the expected blocks of several failures. The first list is taken by value and extended, so
// neither argument of the caller is changed.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(Initialization, InitObjectConvertsToTheDeclaredTypes) {
    auto p = rt::make<Panel>();
    auto badge = rt::make<inittest::Badge>();
    auto rows = rt::make<rt::Array>();
    // Texts and numbers are mixed on purpose so that each write needs a conversion: u"12" becomes
    // 12, the spaces around 2.5 are dropped, and the number 42 becomes the text "42". The width
    // entry goes through the accessor and is converted to an integer before the setter sees it.
    Initialization::initObject(p, Value(attrs({{u"a", Value(u"12")},
                                              {u"count", Value(-1)},
                                              {u"x", Value(u" 2.5 ")},
                                              {u"visible", Value(u"false")},  // a non-empty text is true
                                              {u"text", Value(42)},
                                              {u"badge", Value(badge)},
                                              {u"anything", Value(u"kept")},
                                              {u"rows", Value(rows)},
                                              {u"width", Value(u"30")}})));
    EXPECT_EQ(p->a, 12);
    EXPECT_EQ(p->count, 4294967295u);
    EXPECT_EQ(p->x, 2.5);
    EXPECT_TRUE(p->visible);
    EXPECT_EQ(p->text, String(u"42"));
    EXPECT_EQ(p->badge, badge);
    // strictEquals does not convert, so this proves that the value is still a text.
    EXPECT_TRUE(rt::strictEquals(p->anything, Value(u"kept")));
    EXPECT_EQ(p->rows, rows);  // by reference, not copied
    EXPECT_EQ(p->width(), 30);

    // A null written to a text member stays null and does not turn into the text "null".
    Initialization::initObject(p, Value(attrs({{u"text", Value(rt::null)}})));
    EXPECT_TRUE(p->text.isNull());
}

TEST(Initialization, FailedWritesAreLoggedAndSkipped) {
    auto p = rt::make<Panel>();
    LogCapture log;
    // Good writes stand at both ends with four bad ones between them: an unknown name, a read-only
    // one, an object of the wrong class and a value the setter rejects. a and x must succeed
    // without leaving any log lines.
    Initialization::initObject(p, Value(attrs({{u"a", Value(u"12")},
                                              {u"b", Value(5)},
                                              {u"id", Value(2)},
                                              {u"badge", Value(rt::make<rt::DynObject>())},
                                              {u"width", Value(-4)},
                                              {u"x", Value(7)}})));
    EXPECT_EQ(p->a, 12);
    EXPECT_EQ(p->x, 7);  // members after the failures are still written
    EXPECT_TRUE(p->badge.isNull());
    EXPECT_EQ(p->width(), 0);

    std::vector<std::string> want =
        skippedLines("[object Panel]", "b", "5",
                     "ReferenceError: Error #1056: Cannot create property b on inittest.ui::Panel.") +
        skippedLines("[object Panel]", "id", "2",
                     "ReferenceError: Error #1074: Illegal write to read-only property id on inittest.ui::Panel.") +
        skippedLines("[object Panel]", "badge", "[object Object]",
                     "TypeError: Error #1034: Type Coercion failed: cannot convert [object Object] to inittest::Badge.") +
        skippedLines("[object Panel]", "width", "-4", "negative width");
    // Compares the full list, so order and count matter: four failures of six lines each, 24 in
    // all, and nothing else.
    EXPECT_EQ(log.lines, want);
}

TEST(Initialization, InitObjectSources) {
    // A dynamic target gains members; a list gives its positions; null gives nothing.
    auto target = rt::make<rt::DynObject>();
    // The list positions become the member names "0" and "1". The calls that follow add to the
    // same target, so its keys build up across them.
    Initialization::initObject(target, Value(rt::make<rt::Array>(std::initializer_list<Value>{Value(u"p"), Value(3)})));
    Initialization::initObject(target, Value(attrs({{u"name", Value(u"船")}})));
    Initialization::initObject(target, Value(rt::null));
    // A plain number has no members to copy, so it acts like null and raises no error.
    Initialization::initObject(target, Value(5));
    EXPECT_EQ(target->keys(), (std::vector<String>{u"0", u"1", u"name"}));
    EXPECT_TRUE(rt::strictEquals(target->get(u"1"), Value(3)));

    // A null target: each member is logged and skipped, nothing fails.
    LogCapture log;
    // The capture starts only just before this call, so the log holds this failure alone. The
    // missing target is printed as "null".
    Initialization::initObject(nullptr, Value(attrs({{u"a", Value(1)}})));
    EXPECT_EQ(log.lines, skippedLines("null", "a", "1",
                                "TypeError: Cannot access a property or method of a null object reference."));
}

TEST(Initialization, InitJsonString) {
    auto p = rt::make<Panel>();
    Initialization::initJsonString(p, u"{\"a\":3,\"text\":\"金色海湾\",\"visible\":true}");
    EXPECT_EQ(p->a, 3);
    EXPECT_EQ(p->text, String(u"金色海湾"));
    EXPECT_TRUE(p->visible);

    Initialization::initJsonString(p, u"");  // nothing decoded, nothing changed
    EXPECT_EQ(p->a, 3);
    // A null text is an error for the caller and, unlike a refused member, is not logged and
    // skipped.
    EXPECT_THROW(Initialization::initJsonString(p, String()), rt::TypeError);
    // The text breaks off after a valid "a":9, yet a remains 3: decoding has to succeed as a whole
    // before the first member is written.
    EXPECT_THROW(Initialization::initJsonString(p, u"{\"a\":9,"), rt::JSONError);
    EXPECT_EQ(p->a, 3);  // the target keeps what it had
}

// One text dresses many parts alike, and a failed write is logged on each of them; a list or
// record in the text is each part's own.
TEST(Initialization, OneTextDressesManyPartsEachWithItsOwnLists) {
    // Holds only plain values, one of which the setter refuses, while the nested text holds a list
    // and a record. The two need separate checks because lists and records are objects that could
    // end up shared between parts.
    const String flat = u"{\"a\":4,\"x\":1.5,\"text\":\"row\",\"width\":-1}";
    const String nested = u"{\"a\":5,\"rows\":[1,2],\"anything\":{\"k\":1}}";
    LogCapture log;
    std::vector<rt::Ref<Panel>> parts;
    for (int i = 0; i < 3; ++i) {
        parts.push_back(rt::make<Panel>());
        Initialization::initJsonString(parts.back(), flat);
        EXPECT_EQ(parts.back()->a, 4);
        EXPECT_EQ(parts.back()->x, 1.5);
        EXPECT_EQ(parts.back()->text, String(u"row"));
        EXPECT_EQ(parts.back()->width(), 0);  // the negative width is refused each time
    }
    // Three parts with one refused width each give 3 x 6 = 18 lines. The arguments are empty
    // because only the number of lines is used.
    EXPECT_EQ(log.lines.size(), 3 * skippedLines("", "", "", "").size());
    auto first = rt::make<Panel>(), second = rt::make<Panel>();
    Initialization::initJsonString(first, nested);
    // Passes the object itself where the call before passes a reference-counted handle, so both
    // ways of naming the target are covered.
    Initialization::initJsonString(*second, nested);
    ASSERT_TRUE(first->rows && second->rows);
    EXPECT_EQ(second->a, 5);
    EXPECT_NE(first->rows.get(), second->rows.get());
    EXPECT_NE(first->anything.asObject().get(), second->anything.asObject().get());
    // Growing one list to three entries must leave the other at two, which would not hold if
    // decoded values were reused between parts.
    first->rows->push(Value(3));
    EXPECT_EQ(second->rows->length(), 2u);
}

TEST(Initialization, InitAppliesAttributesThenTheJsonText) {
    auto p = rt::make<Panel>();
    // x is 10 after the attributes and 20 after the JSON text, so the text wins where both name a
    // member; a is only in the attributes and keeps 1. The source itself is returned, which lets
    // callers create and dress an object in one expression.
    rt::Ref<Panel> same = Initialization::init(p, nullptr, Value(attrs({{u"x", Value(10)}, {u"a", Value(1)}})),
                                               u"{\"x\":20}");
    EXPECT_EQ(same, p);
    EXPECT_EQ(p->x, 20);
    EXPECT_EQ(p->a, 1);

    // The malformed text raises no error here, because a null source ends the call before the text
    // is decoded. With a real source, bad text throws, as the last check of this test shows.
    EXPECT_FALSE(Initialization::init(nullptr, nullptr, Value(attrs({{u"x", Value(1)}})), u"{bad"));
    EXPECT_EQ(Initialization::init(p), p);  // nothing to apply
    EXPECT_THROW(Initialization::init(p, nullptr, Value(rt::null), String()), rt::TypeError);
    EXPECT_THROW(Initialization::init(p, nullptr, Value(rt::null), u"[1,"), rt::JSONError);
}

TEST(Initialization, InitPlacesDisplayObjectsInTheirParent) {
    auto parent = rt::make<rt::DisplayObjectContainer>();
    auto first = rt::make<rt::DisplayObjectContainer>();
    auto second = rt::make<rt::DisplayObjectContainer>();
    Initialization::init(first, parent.get(), Value(attrs({{u"x", Value(u"10")}, {u"name", Value(u"icon")}})),
                         u"{\"x\":20,\"visible\":false}");
    EXPECT_EQ(first->x(), 20);
    EXPECT_FALSE(first->visible());
    Initialization::init(second, parent.get());
    // The children were first, second; adding first again makes them second, first, so it is found
    // at index 1 and the count stays at two.
    Initialization::init(first, parent.get());  // again: moves to the top
    ASSERT_EQ(parent->numChildren(), 2);
    EXPECT_EQ(parent->getChildAt(1), first);
    // The name came from the attributes, so finding the child by it shows that they reached the
    // display object.
    EXPECT_EQ(parent->getChildByName(u"icon"), first);

    auto other = rt::make<rt::DisplayObjectContainer>();
    // A display object has one parent at a time: the old parent drops from two children to one as
    // the new one gains its first.
    Initialization::init(first, other.get());  // taken from its former parent
    EXPECT_EQ(parent->numChildren(), 1);
    EXPECT_EQ(other->numChildren(), 1);

    auto panel = rt::make<Panel>();  // not a display object: dressed, not added
    Initialization::init(panel, parent.get(), Value(attrs({{u"a", Value(5)}})));
    EXPECT_EQ(panel->a, 5);
    EXPECT_EQ(parent->numChildren(), 1);

    EXPECT_FALSE(Initialization::init(nullptr, parent.get()));  // a null source touches nothing
    EXPECT_EQ(parent->numChildren(), 1);
}

TEST(Initialization, GetInstanceByName) {
    EXPECT_TRUE(rt::is<Panel>(Initialization::getInstance(u"inittest.ui.Panel")));
    // The package can be set off by a dot or by a double colon; both forms lead to the same class.
    EXPECT_TRUE(rt::is<Panel>(Initialization::getInstance(u"inittest.ui::Panel")));
    // Each call builds a new object, so callers never share an instance.
    EXPECT_NE(Initialization::getInstance(u"inittest.ui.Panel"), Initialization::getInstance(u"inittest.ui.Panel"));

    std::vector<String> traced;
    // Listens on the dispatcher named "main", where reports are sent besides the log. The handler
    // reads the event as an MvcEvent, because the text travels in its data member.
    game::mvc::control::MvcEventDispatcher::getInstance(u"main")->addEventListener(
        u"TraceDebug", [&](rt::Event& e) {
            traced.push_back(rt::toString(dynamic_cast<game::mvc::control::MvcEvent&>(e).data));
        });
    LogCapture log;
    // With debug off, each of these five lookups gives a null reference and throws nothing, so a
    // caller has to test the result.
    EXPECT_FALSE(Initialization::getInstance(u"story.icon.RewardChest"));  // no such class loaded
    EXPECT_FALSE(Initialization::getInstance(u""));
    EXPECT_FALSE(Initialization::getInstance(String()));
    EXPECT_FALSE(Initialization::getInstance(u"inittest.Broken"));  // its constructor fails
    EXPECT_FALSE(Initialization::getInstance(u"game.utils.IHashMap"));  // not a class
    EXPECT_TRUE(log.lines.empty());  // debug off: nothing reported
    EXPECT_TRUE(traced.empty());

    // Repeats the first failed lookup with only this switch changed, so the reports checked below
    // come from debug mode and not from a different kind of failure.
    game::common::CommonNew::debug() = true;
    EXPECT_FALSE(Initialization::getInstance(u"story.icon.RewardChest"));
    const String text =
        u"资源获取出错className:story.icon.RewardChest\nReferenceError: Error #1065: Variable story.icon.RewardChest is not defined.";
    // The log gets a text passed through Log::excerpt with the kMaxValue limit, while the event
    // carries the full text. Building the expected line with the same function keeps the test
    // independent of that limit.
    EXPECT_EQ(log.lines, std::vector<std::string>{"[Initialization] TraceDebug " + game::utils::Log::excerpt(text, game::utils::Log::kMaxValue).toUtf8()});
    EXPECT_EQ(traced, std::vector<String>{text});
}

}  // namespace
