// The overridable registration calls of EventDispatcher and the overridable setters of
// TextField: a subclass's override is reached through every road callers take (the owner-tied
// `on`, the keyed and anonymous forms, Connections, a base reference, a by-name set).
#include <gtest/gtest.h>

#include <vector>

#include "rt/Connections.h"
#include "rt/MouseEvent.h"
#include "rt/Reflection.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"
#include "rt/TextFieldType.h"

using namespace rt;

namespace {

// Routes CLICK registrations to an inner dispatcher, the way a widget takes over its clicks.
class Routing : public Sprite {
    RT_CLASS(Routing, Sprite)
public:
    // Holds the forwarded CLICK listeners. It is public so that tests can click it directly.
    Ref<EventDispatcher> inner = make<EventDispatcher>();
    // Counts only CLICK registrations that reach the override; other types leave it alone.
    int adds = 0;
    int removes = 0;
    // Overriding one overload hides the other overloads of the same name, so the using lines at
    // the end of the class bring the keyed and anonymous forms back for calls on a Routing.
    ListenerId addEventListener(const String& type, const ListenerId& id, Handler fn,
                                bool useCapture = false, int priority = 0,
                                bool useWeak = false) override {
        // The qualified call runs Sprite's version without virtual dispatch; an unqualified one
        // would come straight back here.
        if (type != MouseEvent::CLICK)
            return Sprite::addEventListener(type, id, std::move(fn), useCapture, priority, useWeak);
        ++adds;
        // forwardListener carries the owner's tie over to inner, so the listener still ends with
        // its owner.
        return forwardListener(*inner, type, id, std::move(fn), useCapture, priority);
    }
    void removeEventListener(const String& type, const ListenerId& id,
                             bool useCapture = false) override {
        // Must split by type just as the add does: a CLICK listener lives on inner, and asking
        // Sprite to remove it would leave it running.
        if (type != MouseEvent::CLICK) return Sprite::removeEventListener(type, id, useCapture);
        ++removes;
        inner->removeEventListener(type, id, useCapture);
    }
    using EventDispatcher::addEventListener;
    using EventDispatcher::removeEventListener;
};
RT_DEFINE_CLASS(Routing, "test.Routing") {}

class Listener : public Object {
    RT_CLASS(Listener, Object)
public:
    int calls = 0;
    void onClick(MouseEvent&) { ++calls; }
};
RT_DEFINE_CLASS(Listener, "test.Listener") {}

class Field : public TextField {
    RT_CLASS(Field, TextField)
public:
    // One entry per override call, in call order. The prefix names the setter, so a call that
    // lands in the wrong one shows up.
    std::vector<String> seen;
    // Logs first, then calls the base by qualified name, which keeps the override from calling
    // itself.
    void setText(const String& t) override { seen.push_back(u"text:" + t); TextField::setText(t); }
    void setHtmlText(const String& t) override {
        seen.push_back(u"html:" + t);
        TextField::setHtmlText(t);
    }
    void setMultiline(bool v) override {
        seen.push_back(v ? u"multiline:1" : u"multiline:0");
        TextField::setMultiline(v);
    }
    void setType(const String& t) override { seen.push_back(u"type:" + t); TextField::setType(t); }
};
RT_DEFINE_CLASS(Field, "test.VirtualField") {}

// Dispatches to exactly the dispatcher given; the tests pass inner, where the CLICK handlers sit.
void click(EventDispatcher& d) { d.dispatchEvent(make<MouseEvent>(MouseEvent::CLICK)); }

}  // namespace

TEST(VirtualOverride, EveryAddAndRemoveRoadReachesTheOverride) {
    // All roads share one signature so that a single loop can run them, and each lambda leaves the
    // parameters it does not need unnamed. The remove step must match its add.
    struct Road {
        const char* name;
        std::function<void(Routing&, Ref<Listener>&, Connections&)> add;
        std::function<void(Routing&, Ref<Listener>&, Connections&)> remove;
    };
    const std::vector<Road> roads = {
        {"on/off", [](Routing& r, Ref<Listener>& l, Connections&) { r.on(MouseEvent::CLICK, l.get(), &Listener::onClick); },
         [](Routing& r, Ref<Listener>& l, Connections&) { r.off(MouseEvent::CLICK, l.get(), &Listener::onClick); }},
        {"keyed", [](Routing& r, Ref<Listener>& l, Connections&) {
             // Captures a plain pointer, so the handler does not keep the listener alive. Lambdas
             // cannot be compared, so the later removal finds this one by its owner and the key
             // "k".
             Listener* p = l.get();
             r.addEventListener(MouseEvent::CLICK, p, u"k", [p](Event&) { ++p->calls; });
         },
         [](Routing& r, Ref<Listener>& l, Connections&) { r.removeEventListener(MouseEvent::CLICK, l.get(), u"k"); }},
        {"base reference", [](Routing& r, Ref<Listener>& l, Connections&) {
             // Called through the base type, the registration still has to arrive at Routing's
             // override by virtual dispatch.
             EventDispatcher& base = r;
             base.on(MouseEvent::CLICK, l.get(), &Listener::onClick);
         },
         [](Routing& r, Ref<Listener>& l, Connections&) {
             EventDispatcher& base = r;
             base.off(MouseEvent::CLICK, l.get(), &Listener::onClick);
         }},
        {"connections", [](Routing& r, Ref<Listener>& l, Connections& c) { c.on(r, MouseEvent::CLICK, l.get(), &Listener::onClick); },
         [](Routing&, Ref<Listener>&, Connections& c) { c.clear(); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        // Fresh objects for each road, so the counts start at zero.
        auto r = make<Routing>();
        auto l = make<Listener>();
        Connections c;
        road.add(*r, l, c);
        EXPECT_EQ(r->adds, 1);
        EXPECT_FALSE(r->Sprite::hasEventListener(MouseEvent::CLICK));  // not on the widget itself
        click(*r->inner);
        EXPECT_EQ(l->calls, 1);
        road.remove(*r, l, c);
        EXPECT_EQ(r->removes, 1);
        // A second click proves that the handler is really gone, not just that the override was
        // counted: calls stays at 1.
        click(*r->inner);
        EXPECT_EQ(l->calls, 1);
    }
}

TEST(VirtualOverride, AForwardedRegistrationKeepsItsOwnersTie) {
    auto r = make<Routing>();
    auto l = make<Listener>();
    r->on(MouseEvent::CLICK, l.get(), &Listener::onClick);
    l.reset();  // the owner goes: its forwarded listener no longer counts nor runs
    EXPECT_FALSE(r->inner->hasEventListener(MouseEvent::CLICK));
    // The handler is bound to a Listener that no longer exists, so running it here would touch a
    // destroyed object.
    click(*r->inner);
    // Other types still reach the base unchanged, untied.
    int n = 0;
    r->addEventListener(MouseEvent::ROLL_OVER, [&](Event&) { ++n; });
    r->dispatchEvent(make<MouseEvent>(MouseEvent::ROLL_OVER));
    EXPECT_EQ(n, 1);
    // Still 1 from the CLICK above: ROLL_OVER went to Sprite and was not counted.
    EXPECT_EQ(r->adds, 1);
}

TEST(VirtualOverride, TextSettersReachTheOverrideByEveryRoad) {
    struct Road {
        const char* name;
        std::function<void(Field&)> set;
        const char16_t* seen;
    };
    // By-name sets go through setProperty and must end in the same virtual setter as a direct
    // call. The last field is the exact log entry expected.
    const std::vector<Road> roads = {
        {"text direct", [](Field& f) { f.setText(u"a"); }, u"text:a"},
        {"text base", [](Field& f) { static_cast<TextField&>(f).setText(u"a"); }, u"text:a"},
        {"text by name", [](Field& f) { setProperty(f, u"text", Value(String(u"a"))); }, u"text:a"},
        {"html base", [](Field& f) { static_cast<TextField&>(f).setHtmlText(u"<b>a</b>"); }, u"html:<b>a</b>"},
        {"html by name", [](Field& f) { setProperty(f, u"htmlText", Value(String(u"<b>a</b>"))); }, u"html:<b>a</b>"},
        {"multiline base", [](Field& f) { static_cast<TextField&>(f).setMultiline(true); }, u"multiline:1"},
        {"multiline by name", [](Field& f) { setProperty(f, u"multiline", Value(true)); }, u"multiline:1"},
        {"type base", [](Field& f) { static_cast<TextField&>(f).setType(TextFieldType::INPUT); }, u"type:input"},
        {"type by name", [](Field& f) { setProperty(f, u"type", Value(String(u"input"))); }, u"type:input"},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        auto f = make<Field>();
        road.set(*f);
        // Exactly one entry: none means that the override was bypassed, two that one set triggered
        // a second logged setter. The check is fatal because seen[0] below needs an element.
        ASSERT_EQ(f->seen.size(), 1u);
        EXPECT_EQ(f->seen[0], String(road.seen));
    }
}
