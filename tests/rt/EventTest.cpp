// Event dispatch: order, listener identity, snapshots, exceptions, phases, re-dispatch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "rt/ErrorEvent.h"
#include "rt/EventDispatcher.h"
#include "rt/HTTPStatusEvent.h"
#include "rt/ThrottleEvent.h"
#include "rt/ProgressEvent.h"
#include "rt/Reflection.h"
#include "rt/TimerEvent.h"

using namespace rt;

namespace {

// A listener owner that records which of its handlers ran.
struct Recorder {
    // Borrowed, not owned, so the vector must outlive the recorder. It may be null where a
    // recorder serves just as an owner address and none of its handlers is registered.
    std::vector<std::string>* log;
    std::string name;
    // The handlers share one log, so the order of entries shows the order of calls across several
    // recorders. The suffixes in the other two tell which member of one recorder ran.
    void onEvent(Event&) { log->push_back(name); }
    void onOther(Event&) { log->push_back(name + ".other"); }
    void onTimer(TimerEvent&) { log->push_back(name + ".timer"); }
};

// A dispatcher with a parent, for capture and bubbling.
class Node : public EventDispatcher {
public:
    // The parent is kept as a plain pointer, so a node does not keep its parent alive. A test that
    // drops a parent must not dispatch from the child again afterwards.
    explicit Node(std::string n, Node* parent = nullptr) : name(std::move(n)), parent_(parent) {}
    // The dispatcher learns the path of an event through this override. A null parent, the
    // constructor's default, makes the node a root and ends the path.
    EventDispatcher* eventParent() const override { return parent_; }
    std::string name;

private:
    Node* parent_;
};

// Every value other than the two constants tested here reads as "bubble", so the expected texts
// tell capture and target apart from all the rest.
std::string phaseName(std::uint32_t p) {
    return p == Event::CAPTURING_PHASE ? "capture" : p == Event::AT_TARGET ? "target" : "bubble";
}

}  // namespace

// Each listener appends its own name, so the joined text is the order of the calls and one string
// comparison checks the whole sequence.
TEST(EventDispatcherTest, OrderIsPriorityThenRegistration) {
    struct Case {
        std::vector<std::pair<std::string, int>> listeners;  // name, priority
        std::string expected;
    };
    // Higher priorities come first and equal ones keep the order of registration. In the last case
    // c has 7 and leads, while a, b and d share 3 and follow as they were added: "cabd".
    const std::vector<Case> cases = {
        {{{"a", 0}, {"b", 0}, {"c", 0}}, "abc"},
        {{{"a", 0}, {"b", 5}, {"c", 0}}, "bac"},
        {{{"a", -1}, {"b", 0}, {"c", 1}}, "cba"},
        {{{"a", 3}, {"b", 3}, {"c", 7}, {"d", 3}}, "cabd"},
    };
    for (const Case& c : cases) {
        EventDispatcher d;
        std::string out;
        // The closure keeps its own copy of the name, because the loop variable is gone by the
        // time of the dispatch; out is shared by reference so that all listeners write to one
        // text.
        for (const auto& [name, prio] : c.listeners)
            d.addEventListener(u"x", [&out, n = name](Event&) { out += n; }, false, prio);
        d.dispatchEvent(make<Event>(u"x"));
        EXPECT_EQ(out, c.expected);
    }
}

TEST(EventDispatcherTest, TypesOnOneObjectStayApart) {
    // Listeners of several types registered in turns, with the type texts made anew each time
    // (equal texts in different buffers are one type).
    EventDispatcher d;
    std::string out;
    // Going through a temporary std::u16string means the String is built from a new buffer on each
    // call and not from the literal, so a match has to compare the text.
    auto type = [](const char16_t* t) { return String(std::u16string(t)); };
    // "yy" begins with "y" and has the highest priority here, so it would show up at the front of
    // the "y" result if a type were matched by its beginning.
    const std::vector<std::tuple<const char16_t*, std::string, int>> listeners = {
        {u"x", "x1", 0}, {u"y", "y1", 0}, {u"x", "x2", 5}, {u"yy", "yy1", 9},
        {u"y", "y2", 5}, {u"x", "x3", 0}, {u"y", "y3", -1},
    };
    for (const auto& [t, name, prio] : listeners)
        d.addEventListener(type(t), [&out, n = name](Event&) { out += n + " "; }, false, prio);
    // The null log is fine because r lends just its address as the owner; the listeners below are
    // lambdas that write to out.
    Recorder r{nullptr, "r"};
    d.addEventListener(type(u"x"), &r, u"k", [&](Event&) { out += "xk "; });
    d.addEventListener(type(u"y"), &r, u"k", [&](Event&) { out += "yk "; });  // another type: another one

    // For "y", y2 has priority 5, y1 and yk both have 0 and keep their order of registration, and
    // y3 has -1, which gives "y2 y1 yk y3". Nobody listens for "z", so that dispatch leaves the
    // text empty.
    const std::vector<std::pair<const char16_t*, std::string>> expected = {
        {u"x", "x2 x1 x3 xk "}, {u"y", "y2 y1 yk y3 "}, {u"yy", "yy1 "}, {u"z", ""}};
    for (const auto& [t, want] : expected) {
        out.clear();
        d.dispatchEvent(make<Event>(type(t)));
        EXPECT_EQ(out, want) << String(t).toUtf8();
    }
    // The same owner and key are also registered for "y". Removing them for "x" has to leave yk in
    // place, which the joined result below shows.
    d.removeEventListener(type(u"x"), &r, u"k");
    out.clear();
    // The text is not cleared between these two dispatches, so the single expectation covers "y"
    // first and then "x".
    d.dispatchEvent(make<Event>(u"y"));
    d.dispatchEvent(make<Event>(u"x"));
    EXPECT_EQ(out, "y2 y1 yk y3 x2 x1 x3 ");
    EXPECT_TRUE(d.hasEventListener(type(u"yy")));
    EXPECT_FALSE(d.hasEventListener(type(u"z")));
}

// A registration is identified by its type, its owner with a member or key, and its capture flag.
// Priority and the function body are not part of the identity, so adding an equal one changes
// nothing.
TEST(EventDispatcherTest, ListenerIdentity) {
    std::vector<std::string> log;
    Recorder r1{&log, "r1"}, r2{&log, "r2"};
    EventDispatcher d;

    d.on(u"x", &r1, &Recorder::onEvent);
    d.on(u"x", &r1, &Recorder::onEvent, false, 10);  // same listener: ignored, priority kept
    d.on(u"x", &r2, &Recorder::onEvent);              // another owner: another listener
    d.on(u"x", &r1, &Recorder::onOther);              // another member: another listener
    d.on(u"x", &r1, &Recorder::onEvent, true);        // capture flag: another registration
    // Owner r2 with key "k" is added twice with different lambdas. The first one stays, which is
    // why the log shows "r2.k" and no "r2.k again".
    d.addEventListener(u"x", &r2, u"k", [&](Event&) { log.push_back("r2.k"); });
    d.addEventListener(u"x", &r2, u"k", [&](Event&) { log.push_back("r2.k again"); });
    // A number works as a key too, and 7 under r2 is separate from "k" under r2.
    d.addEventListener(u"x", &r2, 7, [&](Event&) { log.push_back("r2.7"); });
    // This listener has no owner or key to name it by, so the returned token is what a later
    // removal has to pass.
    ListenerId token = d.addEventListener(u"x", [&](Event&) { log.push_back("anon"); });

    d.dispatchEvent(make<Event>(u"x"));
    // The capture registration of r1 adds no entry: d is itself the target, and capture listeners
    // do not run there.
    EXPECT_EQ(log, (std::vector<std::string>{"r1", "r2", "r1.other", "r2.k", "r2.7", "anon"}));

    log.clear();
    // Without a capture argument this removes the bubble-phase registration alone; the one made
    // with true needs its own removal at the end of the test.
    d.off(u"x", &r1, &Recorder::onEvent);
    d.removeEventListener(u"x", &r2, u"k");
    d.removeEventListener(u"x", token);
    d.removeEventListener(u"x", ListenerId::key(&r1, u"never added"));  // no-op
    // The token is valid but was given out for "x". Under another type it matches nothing, and it
    // was already removed above in any case.
    d.removeEventListener(u"y", token);                                  // no-op
    d.dispatchEvent(make<Event>(u"x"));
    EXPECT_EQ(log, (std::vector<std::string>{"r2", "r1.other", "r2.7"}));

    d.off(u"x", &r2, &Recorder::onEvent);
    d.off(u"x", &r1, &Recorder::onOther);
    d.removeEventListener(u"x", &r2, 7);
    EXPECT_TRUE(d.hasEventListener(u"x"));  // the capture registration is still there
    d.off(u"x", &r1, &Recorder::onEvent, true);
    EXPECT_FALSE(d.hasEventListener(u"x"));
}

// The type text alone does not say which class an event has, so a handler that takes a subclass
// has the class checked before it is called.
TEST(EventDispatcherTest, SubclassHandlerChecksTheEventClass) {
    std::vector<std::string> log;
    Recorder r{&log, "r"};
    EventDispatcher d;
    d.on(TimerEvent::TIMER, &r, &Recorder::onTimer);
    d.dispatchEvent(make<TimerEvent>(TimerEvent::TIMER));
    EXPECT_EQ(log, std::vector<std::string>{"r.timer"});
    // A try block is used in place of EXPECT_THROW because the error number is checked as well;
    // FAIL covers the case where nothing is thrown.
    try {
        // This has the type text the handler is registered for but the base class, so the listener
        // is found and the check raises TypeError before onTimer could see a wrong reference.
        d.dispatchEvent(make<Event>(TimerEvent::TIMER));
        FAIL() << "a plain Event reached a TimerEvent handler";
    } catch (const TypeError& e) {
        EXPECT_EQ(e.errorID(), 1034);
    }
}

TEST(EventDispatcherTest, ChangesDuringADispatchWaitForTheNextOne) {
    EventDispatcher d;
    std::string out;
    // Declared before the first listener so that its lambda can capture it by reference. It gets
    // its value further down, before the first dispatch reads it.
    ListenerId b;
    d.addEventListener(u"x", [&](Event&) {
        out += "a";
        d.removeEventListener(u"x", b);                                // b still runs now
        d.addEventListener(u"x", [&](Event&) { out += "late"; }, false, 100);  // runs next time
    });
    b = d.addEventListener(u"x", [&](Event&) { out += "b"; });
    d.dispatchEvent(make<Event>(u"x"));
    // The first dispatch works from the listeners present when it began, so b runs although a has
    // just removed it, and the new listener is not heard yet.
    EXPECT_EQ(out, "ab");
    out.clear();
    d.dispatchEvent(make<Event>(u"x"));
    // Now b is gone and the added listener goes before a thanks to its priority of 100. In this
    // pass a adds yet another one, which again has to wait, so "late" appears once.
    EXPECT_EQ(out, "latea");
}

// Hundreds of registrations on one dispatcher, of two types and both phases and four priorities,
// added, added again, removed, dropped with their owners and dispatched in a fixed pseudo-random
// order (a table that large finds registrations by an index, sorts itself before a dispatch and
// closes up removed places in bulk): each dispatch runs what a plain list of the registrations
// says, in priority then registration order, and a removal during a dispatch waits for the next.
TEST(EventDispatcherTest, ManyRegistrationsKeepTheRules) {
    struct Owner : Object {};
    // One entry of the reference list. Everything but the priority makes up the identity, as the
    // comparison in same shows.
    struct Registration {
        int key;
        bool x;  // the type: "x" or "y"
        bool capture;
        int priority;
        bool tied;  // to owners[key], which may go
    };
    EventDispatcher d;
    // New entries go to the end and removals keep the order of the rest, so the position in this
    // vector is the registration order that breaks ties in priority.
    std::vector<Registration> model;  // in registration order
    constexpr int kKeys = 300;
    std::vector<Ref<Owner>> owners;
    for (int k = 0; k < kKeys; ++k) owners.push_back(make<Owner>());
    std::vector<int> ran;
    // Only the address matters: it is the owner for registrations that are not tied to an Owner
    // object, and it lives as long as the test.
    int tag = 0;
    // A tied and an untied registration with the same number get different owner addresses, so
    // they are two registrations. A tied one needs its owner still alive, since a dropped one
    // would give a null address here.
    auto idOf = [&](const Registration& r) {
        return r.tied ? ListenerId::key(owners[r.key].get(), r.key) : ListenerId::key(&tag, r.key);
    };
    auto typeOf = [](bool x) { return String(std::u16string(x ? u"x" : u"y")); };  // a fresh text each time
    // Priority is left out on purpose: adding an equal registration with another priority is
    // ignored by the dispatcher, so the model must treat the two as the same.
    auto same = [](const Registration& a, const Registration& b) {
        return a.key == b.key && a.x == b.x && a.capture == b.capture && a.tied == b.tied;
    };
    // Works out the keys a dispatch should run. Capture registrations are skipped because d has no
    // parent and is itself the target.
    auto expected = [&](bool x) {
        std::vector<Registration> runs;
        for (const Registration& r : model)
            if (r.x == x && !r.capture) runs.push_back(r);
        // The sort has to be stable, because entries of equal priority must keep their order from
        // the model; std::sort gives no such promise.
        std::stable_sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) { return a.priority > b.priority; });
        std::vector<int> keys;
        for (const Registration& r : runs) keys.push_back(r.key);
        return keys;
    };
    // A fixed start value makes each run take the same steps, so a failing step number can be
    // reproduced.
    std::uint32_t seed = 12345;
    auto next = [&](std::uint32_t n) {
        // Unsigned arithmetic wraps around on overflow by definition, so the sequence is the same
        // on every platform.
        seed = seed * 1103515245u + 12345u;
        // The low bits of such a generator repeat after short periods, so eight of them are
        // dropped before the remainder is taken.
        return (seed >> 8) % n;
    };
    for (int step = 0; step < 6000; ++step) {
        SCOPED_TRACE(step);
        // Braces evaluate their parts from left to right, which keeps the sequence of draws fixed.
        // About three in four registrations are for "x", one in five captures, priorities run from
        // -1 to 2 and a third are tied.
        Registration r{static_cast<int>(next(kKeys)), next(4) != 0, next(5) == 0, static_cast<int>(next(4)) - 1,
                       next(3) == 0};
        // Once an owner is gone its slot stays empty, so a tied draw for it becomes an untied one.
        // Without this, idOf would build an id from a null owner.
        if (r.tied && !owners[r.key]) r.tied = false;
        const std::uint32_t op = next(100);
        // Of 100 draws, 55 add, 35 remove, 2 drop an owner and 8 dispatch. Adds outweigh removals,
        // so the table stays well filled.
        if (op < 55) {
            // A copy for the closures, which outlive r: r belongs to this step while the listener
            // may run thousands of steps later.
            auto key = r.key;
            if (r.tied)
                d.addEventListener(typeOf(r.x), owners[key].get(), key, [&ran, key](Event&) { ran.push_back(key); },
                                   r.capture, r.priority);
            else
                d.addEventListener(typeOf(r.x), idOf(r), [&ran, key](Event&) { ran.push_back(key); }, r.capture,
                                   r.priority);
            // When an equal entry exists the model stays as it is, old priority and position
            // included, just as the dispatcher ignores a repeated add.
            if (std::none_of(model.begin(), model.end(), [&](const auto& m) { return same(m, r); })) model.push_back(r);
        } else if (op < 90) {
            // The draw often names something that is not registered, and then both sides must stay
            // unchanged. For tied ones, the id built from owner and key must find what the add
            // above made from the same two parts.
            d.removeEventListener(typeOf(r.x), idOf(r), r.capture);
            std::erase_if(model, [&](const auto& m) { return same(m, r); });
        } else if (op < 92) {
            // The owner goes: its registrations are skipped and dropped.
            owners[r.key].reset();
            // The dispatcher gets no call about the lost owner, so the next dispatch and
            // hasEventListener have to notice it by themselves to agree with the model.
            std::erase_if(model, [&](const auto& m) { return m.tied && m.key == r.key; });
        } else {
            ran.clear();
            d.dispatchEvent(make<Event>(typeOf(r.x)));
            // ASSERT and not EXPECT: after a first mismatch, the steps that follow would mostly
            // repeat the same failure.
            ASSERT_EQ(ran, expected(r.x));
            // The capture flag is not looked at here, because hasEventListener also counts capture
            // registrations, which the dispatch above does not run.
            EXPECT_EQ(d.hasEventListener(typeOf(r.x)),
                      std::any_of(model.begin(), model.end(), [&](const auto& m) { return m.x == r.x; }));
        }
    }

    // A listener that removes every registration of its type: the dispatch under way still runs
    // them all, the next one none.
    ListenerId first = d.addEventListener(u"x", [&](Event&) {
        // The loop reads the model while the dispatch is under way, so the model must stay
        // untouched until afterwards. Priority 10 is above the highest drawn one, 2, so all
        // removals happen before any other listener runs.
        for (const Registration& r : model)
            if (r.x) d.removeEventListener(typeOf(true), idOf(r), r.capture);
    }, false, 10);
    ran.clear();
    d.dispatchEvent(make<Event>(u"x"));
    // The removing listener writes nothing to ran, and the model still holds the "x" entries, so
    // the full list is expected.
    EXPECT_EQ(ran, expected(true));
    std::erase_if(model, [](const auto& m) { return m.x; });
    // This listener is not in the model and did not remove itself, so it has to go separately
    // before "x" can be empty.
    d.removeEventListener(u"x", first);
    ran.clear();
    d.dispatchEvent(make<Event>(u"x"));
    EXPECT_TRUE(ran.empty());
    EXPECT_FALSE(d.hasEventListener(u"x"));
    ran.clear();
    d.dispatchEvent(make<Event>(u"y"));
    // The mass removal was for "x"; the listeners for "y" must come through it with their order
    // intact.
    EXPECT_EQ(ran, expected(false));
}

// A dispatch from within a listener runs to its end before it returns. Hence "i" lands between the
// brackets, and the second outer listener follows once the first has finished.
TEST(EventDispatcherTest, NestedDispatchRunsInside) {
    EventDispatcher d;
    std::string out;
    d.addEventListener(u"outer", [&](Event&) {
        out += "(";
        d.dispatchEvent(make<Event>(u"inner"));
        out += ")";
    });
    d.addEventListener(u"outer", [&](Event&) { out += "o2"; });
    d.addEventListener(u"inner", [&](Event&) { out += "i"; });
    d.dispatchEvent(make<Event>(u"outer"));
    EXPECT_EQ(out, "(i)o2");
}

// The exception leaves dispatchEvent unchanged, and listeners after the throwing one are skipped,
// so the counter stays at 0.
TEST(EventDispatcherTest, ListenerExceptionReachesTheCaller) {
    EventDispatcher d;
    int after = 0;
    d.addEventListener(u"x", [](Event&) { throw ArgumentError(u"bad"); });
    d.addEventListener(u"x", [&](Event&) { ++after; });
    EXPECT_THROW(d.dispatchEvent(make<Event>(u"x")), ArgumentError);
    EXPECT_EQ(after, 0);
    // The dispatcher is unharmed.
    EXPECT_THROW(d.dispatchEvent(make<Event>(u"x")), ArgumentError);
    // A listener that throws is not unregistered by it.
    EXPECT_TRUE(d.hasEventListener(u"x"));
}

TEST(EventDispatcherTest, ListenerMayDestroyItsDispatcher) {
    // Held by a unique_ptr so that a listener can end the dispatcher's life at a known moment, in
    // the middle of its own dispatch.
    auto d = std::make_unique<EventDispatcher>();
    int later = 0;
    // After this call the dispatcher no longer exists, yet its dispatch is still running. The rest
    // of the loop can therefore not depend on members of the object.
    d->addEventListener(u"x", [&](Event&) { d.reset(); });
    d->addEventListener(u"x", [&](Event&) { ++later; });  // snapshot: still runs, touches nothing
    Ref<Event> e = make<Event>(u"x");
    d->dispatchEvent(e);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(d, nullptr);
}

TEST(EventDispatcherTest, CaptureTargetBubble) {
    auto root = make<Node>("root");
    auto mid = make<Node>("mid", root.get());
    auto leaf = make<Node>("leaf", mid.get());
    std::vector<std::string> log;
    // Three nodes with two listeners each make six, but a bubbling dispatch logs five entries: the
    // capture listener of the leaf does not run when the leaf is the target.
    for (Node* n : {root.get(), mid.get(), leaf.get()}) {
        for (bool capture : {true, false}) {
            n->addEventListener(u"x", [&log, n, capture](Event& e) {
                // An entry reads node, flag, phase, target, current target.
                // "mid:b:bubble:leaf:mid" is the bubble listener of mid, run while bubbling, with
                // leaf as the target and mid as the current one.
                log.push_back(n->name + (capture ? ":c:" : ":b:") + phaseName(e.eventPhase()) + ":" +
                              e.targetAs<Node>()->name + ":" + e.currentTargetAs<Node>()->name);
            }, capture);
        }
    }
    leaf->dispatchEvent(make<Event>(u"x", true));
    EXPECT_EQ(log, (std::vector<std::string>{
                       "root:c:capture:leaf:root", "mid:c:capture:leaf:mid",
                       "leaf:b:target:leaf:leaf", "mid:b:bubble:leaf:mid", "root:b:bubble:leaf:root"}));

    log.clear();
    leaf->dispatchEvent(make<Event>(u"x", false));  // no bubbling; capture still runs
    EXPECT_EQ(log, (std::vector<std::string>{"root:c:capture:leaf:root", "mid:c:capture:leaf:mid",
                                             "leaf:b:target:leaf:leaf"}));
    // willTrigger also looks at the ancestors while hasEventListener asks the one object. The node
    // below has no listener of its own, so just the first of them is true for "x"; for "y" there
    // is none on the whole path.
    EXPECT_TRUE(leaf->willTrigger(u"x"));
    auto lone = make<Node>("lone", mid.get());
    EXPECT_FALSE(lone->hasEventListener(u"x"));
    EXPECT_TRUE(lone->willTrigger(u"x"));
    EXPECT_FALSE(lone->willTrigger(u"y"));
}

// A listener anywhere on the path is reached whatever else listens; with none on the path the
// event still ends dispatched, with its target and the phase a walk leaves.
TEST(EventDispatcherTest, OnlyTheListenersOnThePathCount) {
    struct Case {
        const char* on;  // "root", "mid" or "" (nobody)
        bool capture, bubbles, runs;
        std::uint32_t endPhase;
    };
    // The end phase follows the bubbles flag alone: bubbling events end in BUBBLING_PHASE even
    // when nobody listens, and the others in AT_TARGET even when an ancestor captured them.
    for (const Case& c : {Case{"root", true, false, true, Event::AT_TARGET},
                          Case{"root", false, true, true, Event::BUBBLING_PHASE},
                          Case{"root", false, false, false, Event::AT_TARGET},
                          Case{"mid", false, true, true, Event::BUBBLING_PHASE},
                          Case{"", false, true, false, Event::BUBBLING_PHASE},
                          Case{"", false, false, false, Event::AT_TARGET},
                          // the target's own capture listener is not run at the target
                          Case{"leaf", true, true, false, Event::BUBBLING_PHASE},
                          Case{"leaf", false, false, true, Event::AT_TARGET}}) {
        SCOPED_TRACE(std::string(c.on) + (c.capture ? " capture" : "") + (c.bubbles ? " bubbles" : ""));
        auto root = make<Node>("root");
        auto mid = make<Node>("mid", root.get());
        auto leaf = make<Node>("leaf", mid.get());
        // A sibling branch under the same root. It listens for the same type, so it would be
        // counted if the walk left the line from leaf to root.
        auto other = make<Node>("other", root.get());  // off the path: never reached
        int ran = 0, offPath = 0;
        other->addEventListener(u"x", [&offPath](Event&) { ++offPath; });
        // At most one of these three conditions holds, so each case has one listener on the path
        // or none.
        if (std::string(c.on) == "root") root->addEventListener(u"x", [&ran](Event&) { ++ran; }, c.capture);
        if (std::string(c.on) == "mid") mid->addEventListener(u"x", [&ran](Event&) { ++ran; }, c.capture);
        if (std::string(c.on) == "leaf") leaf->addEventListener(u"x", [&ran](Event&) { ++ran; }, c.capture);
        auto e = make<Event>(u"x", c.bubbles);
        // The result is true whether or not anything ran, since no listener calls preventDefault.
        EXPECT_TRUE(leaf->dispatchEvent(e));
        EXPECT_EQ(ran, c.runs ? 1 : 0);
        EXPECT_EQ(offPath, 0);
        EXPECT_EQ(e->targetAs<Node>(), leaf.get());
        // The target stays readable after the dispatch, whereas the current target is cleared.
        EXPECT_EQ(e->currentTarget(), nullptr);
        EXPECT_EQ(e->eventPhase(), c.endPhase);
    }
}

// An event that does not bubble skips the walk up its path while no dispatcher captures its
// type: whatever becomes of other capture registrations (removed, removed during a dispatch,
// gone with their dispatcher, a second add of one, a bubble-phase removal of the same name, one
// of the same type that stays off the path), an ancestor's capture listener is still reached,
// and once it goes nothing is.
TEST(EventDispatcherTest, CaptureListenersAreReachedWhateverBecomesOfOthers) {
    struct Case {
        const char* name;
        // Runs between adding the root's capture listener and the dispatch. The first node has no
        // parent, so it is never on the leaf's path.
        std::function<void(Node& other, Node& leaf)> churn;
    };
    auto noop = [](Event&) {};
    // One id serves all cases. They do not disturb each other, because the nodes are made anew for
    // each case.
    const ListenerId id = ListenerId::token();
    const std::vector<Case> cases = {
        {"another removed", [&](Node& other, Node&) {
             other.addEventListener(u"x", id, noop, true);
             other.removeEventListener(u"x", id, true);
         }},
        {"another removed during a dispatch", [&](Node& other, Node&) {
             other.addEventListener(u"x", id, noop, true);
             // The removal comes from a listener of another type on the same node, so the capture
             // registration goes while that node is busy dispatching.
             other.addEventListener(u"y", [&other, id](Event&) { other.removeEventListener(u"x", id, true); });
             other.dispatchEvent(make<Event>(u"y"));
         }},
        {"another gone with its dispatcher", [&](Node&, Node&) {
             // The node is destroyed at the end of this block with both capture registrations
             // still on it, so nobody removes them by a call.
             auto gone = make<Node>("gone");
             gone->addEventListener(u"x", noop, true);
             gone->addEventListener(u"z", noop, true);
         }},
        {"another added twice, removed once", [&](Node& other, Node&) {
             // The second add is ignored, so the first removal already ends the registration and
             // the second finds nothing. Bookkeeping that moved with every call and not with every
             // real change could go wrong here.
             other.addEventListener(u"x", id, noop, true);
             other.addEventListener(u"x", id, noop, true);
             other.removeEventListener(u"x", id, true);
             other.removeEventListener(u"x", id, true);
         }},
        {"one of the same type stays off the path", [&](Node& other, Node&) {
             // This one is left registered, so during the later dispatches some dispatcher
             // captures "x" even after the root's listener is gone; the leaf's event must still
             // not reach it.
             other.addEventListener(u"x", noop, true);
         }},
        {"the bubble phase of the same name removed", [&](Node& other, Node&) {
             other.addEventListener(u"x", id, noop, false);
             other.removeEventListener(u"x", id, true);  // not a capture registration: nothing
             other.removeEventListener(u"x", id, false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto root = make<Node>("root");
        auto mid = make<Node>("mid", root.get());
        auto leaf = make<Node>("leaf", mid.get());
        auto other = make<Node>("other");
        int ran = 0;
        // The root's listener gets its own token so that it can be removed and added again under
        // the same identity.
        const ListenerId mine = ListenerId::token();
        root->addEventListener(u"x", mine, [&ran](Event&) { ++ran; }, true);
        // The changes come after the root's listener is in place: if they upset the record of
        // captured types, the walk would be skipped and ran would stay 0.
        c.churn(*other, *leaf);
        leaf->dispatchEvent(make<Event>(u"x", false));
        EXPECT_EQ(ran, 1);
        root->removeEventListener(u"x", mine, true);
        leaf->dispatchEvent(make<Event>(u"x", false));
        // Still 1: with the root's listener removed, the second dispatch reaches nothing.
        EXPECT_EQ(ran, 1);
        // A capture listener added again is reached again.
        root->addEventListener(u"x", mine, [&ran](Event&) { ++ran; }, true);
        leaf->dispatchEvent(make<Event>(u"x", false));
        EXPECT_EQ(ran, 2);
    }
}

// Paths longer than the dispatcher keeps in place: every ancestor is still visited, root first
// for capture and parent first for bubbling.
TEST(EventDispatcherTest, DeepPathsReachEveryAncestorInOrder) {
    // The depth counts the target too, so 3 means two ancestors and 40 means 39.
    for (int depth : {3, 16, 17, 40}) {
        SCOPED_TRACE(depth);
        // The chain holds the references, since the nodes know their parents by plain pointers and
        // would otherwise lose them.
        std::vector<Ref<Node>> chain{make<Node>("n0")};
        for (int i = 1; i < depth; ++i) chain.push_back(make<Node>("n" + std::to_string(i), chain.back().get()));
        std::vector<std::string> log;
        for (const Ref<Node>& n : chain)
            for (bool capture : {true, false})
                n->addEventListener(u"x", [&log, n = n.get(), capture](Event&) {
                    log.push_back(n->name + (capture ? ":c" : ":b"));
                }, capture);
        chain.back()->dispatchEvent(make<Event>(u"x", true));
        std::vector<std::string> expected;
        // The bound leaves out the last node, whose capture listener does not run at the target.
        // Depth 3 gives n0:c, n1:c and then n2:b, n1:b, n0:b.
        for (int i = 0; i + 1 < depth; ++i) expected.push_back("n" + std::to_string(i) + ":c");
        for (int i = depth - 1; i >= 0; --i) expected.push_back("n" + std::to_string(i) + ":b");
        EXPECT_EQ(log, expected);
    }
}

TEST(EventDispatcherTest, StopPropagationFinishesTheCurrentObject) {
    auto root = make<Node>("root");
    auto leaf = make<Node>("leaf", root.get());
    std::string out;
    // A capture listener with high priority on the ancestor runs first and still runs when the
    // target stops propagation.
    root->addEventListener(u"x", [&](Event&) { out += "C"; }, true, 100);
    // stopPropagation ends the walk after the current object, so "2" on the same node still runs
    // while "B" on the root does not.
    leaf->addEventListener(u"x", [&](Event& e) { out += "1"; e.stopPropagation(); });
    leaf->addEventListener(u"x", [&](Event&) { out += "2"; });
    root->addEventListener(u"x", [&](Event&) { out += "B"; });
    leaf->dispatchEvent(make<Event>(u"x", true));
    EXPECT_EQ(out, "C12");

    out.clear();
    // A second leaf under the same root: the root's "C" and "B" listeners apply again, but the
    // leaf's stopping listener is a different one.
    auto leaf2 = make<Node>("leaf2", root.get());
    // The immediate form also skips the remaining listeners of the current object, so "2" is
    // missing this time.
    leaf2->addEventListener(u"x", [&](Event& e) { out += "1"; e.stopImmediatePropagation(); });
    leaf2->addEventListener(u"x", [&](Event&) { out += "2"; });
    leaf2->dispatchEvent(make<Event>(u"x", true));
    EXPECT_EQ(out, "C1");
}

TEST(EventDispatcherTest, BubblingKeepsAncestorsAliveWhenAListenerDropsThem) {
    auto root = make<Node>("root");
    auto mid = make<Node>("mid", root.get());
    // The leaf points to mid without owning it, so the local reference is the last one and
    // resetting it inside the listener would destroy mid.
    Node leaf("leaf", mid.get());
    int reachedRoot = 0;
    leaf.addEventListener(u"x", [&](Event&) { mid.reset(); });  // the last reference goes
    root->addEventListener(u"x", [&](Event&) { ++reachedRoot; });
    leaf.dispatchEvent(make<Event>(u"x", true));
    // The walk must pass mid to get from leaf to root. The count of 1 shows that the dispatch held
    // on to the path itself after the reference was dropped.
    EXPECT_EQ(reachedRoot, 1);
}

TEST(EventDispatcherTest, RedispatchSendsAClone) {
    EventDispatcher inner, outer;
    Object* seenTarget = nullptr;
    double seenLoaded = 0;
    // The event is already being dispatched by inner at this point. Sending it on as it is would
    // overwrite its target, so outer has to send a copy.
    inner.addEventListener(ProgressEvent::PROGRESS, [&](Event& e) { outer.dispatchEvent(e); });
    outer.addEventListener(ProgressEvent::PROGRESS, [&](Event& e) {
        seenTarget = e.target();
        // A reference cast throws if the class does not fit, so this line also proves that the
        // copy is still a ProgressEvent and not a plain Event.
        seenLoaded = dynamic_cast<ProgressEvent&>(e).bytesLoaded;
    });
    auto original = make<ProgressEvent>(ProgressEvent::PROGRESS, false, false, 40, 100);
    inner.dispatchEvent(original);
    EXPECT_EQ(seenTarget, &outer);
    EXPECT_EQ(seenLoaded, 40);
    // The original must still name inner after the second dispatch has set its own target on the
    // copy.
    EXPECT_EQ(original->target(), &inner);
}

// The last constructor argument is the cancelable flag. Both events get preventDefault from the
// same listener, but just the cancelable one makes dispatchEvent return false.
TEST(EventDispatcherTest, PreventDefaultOnlyForCancelable) {
    EventDispatcher d;
    d.addEventListener(u"x", [](Event& e) { e.preventDefault(); });
    EXPECT_TRUE(d.dispatchEvent(make<Event>(u"x", false, false)));
    EXPECT_FALSE(d.dispatchEvent(make<Event>(u"x", false, true)));
}

TEST(EventDispatcherTest, WrappingDispatcherNamesItsTarget) {
    EventDispatcher owner;
    // The listeners live on this object, while events report the object passed here as their
    // target. It is declared after owner, so owner outlives it.
    EventDispatcher wrapped(&owner);
    Object* target = nullptr;
    wrapped.addEventListener(u"x", [&](Event& e) { target = e.target(); });
    wrapped.dispatchEvent(make<Event>(u"x"));
    EXPECT_EQ(target, &owner);
}

TEST(EventTest, ClassesAndTexts) {
    struct Case {
        Ref<Event> event;
        const char16_t* className;
        const char16_t* text;
    };
    auto http = make<HTTPStatusEvent>(HTTPStatusEvent::HTTP_STATUS, false, false, 404);
    // None of these events has been dispatched, so eventPhase=2 is the value a new event starts
    // with. Subclasses keep the four common fields and append their own after them.
    const std::vector<Case> cases = {
        {make<Event>(Event::COMPLETE), u"flash.events.Event",
         u"[Event type=\"complete\" bubbles=false cancelable=false eventPhase=2]"},
        {make<TimerEvent>(TimerEvent::TIMER_COMPLETE), u"flash.events.TimerEvent",
         u"[TimerEvent type=\"timerComplete\" bubbles=false cancelable=false eventPhase=2]"},
        {make<ProgressEvent>(ProgressEvent::PROGRESS, false, false, 5, 10),
         u"flash.events.ProgressEvent",
         u"[ProgressEvent type=\"progress\" bubbles=false cancelable=false eventPhase=2 "
         u"bytesLoaded=5 bytesTotal=10]"},
        {make<ErrorEvent>(ErrorEvent::ERROR, false, false, u"boom", 7), u"flash.events.ErrorEvent",
         u"[ErrorEvent type=\"error\" bubbles=false cancelable=false eventPhase=2 text=\"boom\" "
         u"errorID=7]"},
        {http, u"flash.events.HTTPStatusEvent",
         u"[HTTPStatusEvent type=\"httpStatus\" bubbles=false cancelable=false eventPhase=2 "
         u"status=404 redirected=false responseURL=null]"},
        {make<ThrottleEvent>(ThrottleEvent::THROTTLE, false, false, ThrottleEvent::PAUSE, 0),
         u"flash.events.ThrottleEvent",
         u"[ThrottleEvent type=\"throttle\" bubbles=false cancelable=false eventPhase=2 state=\"pause\" "
         u"targetFrameRate=0]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.event->classInfo().name(), String(c.className));
        EXPECT_EQ(c.event->toString(), String(c.text)) << c.event->toString().toUtf8();
        Ref<Event> copy = c.event->clone();
        // The addresses are compared, not the names: a copy must share the very same class record
        // as its source.
        EXPECT_EQ(&copy->classInfo(), &c.event->classInfo());
        EXPECT_EQ(copy->toString(), c.event->toString());
        // Each event class must also be found by its full name, which needs it to be registered
        // and not merely defined.
        EXPECT_NE(getDefinitionByName(String(c.className)), nullptr);
    }
    EXPECT_TRUE(TimerEvent::staticClassInfo().isA(Event::staticClassInfo()));
    EXPECT_NE(getDefinitionByName(u"flash.events.EventDispatcher"), nullptr);
}
