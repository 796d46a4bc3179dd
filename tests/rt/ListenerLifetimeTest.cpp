// Listener lifetime: Connections, listeners tied to their owners, and objects (owners,
// dispatchers, views) that go away while registered, during a dispatch or between two.
//
// The owners here note each call in their own memory before anything else, so a listener
// left behind by a gone owner is a use of freed memory: the asan preset reports it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "rt/Connections.h"
#include "rt/EventDispatcher.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "support/ManualClockFixture.h"

using namespace rt;

namespace {

// Writes its tag into the shared log on each call (and '~' when it goes).
class Owner : public Object {
public:
    explicit Owner(std::string* log, char tag = 'm') : log_(log), tag_(tag) {}
    // The body runs before the members are destroyed, so '~' is logged while the registrations in
    // listeners are still in place; they go right after, with that member.
    ~Owner() override { *log_ += '~'; }
    void onEvent(Event&) { mark(tag_); }
    void mark(char c) {
        ++calls_;
        *log_ += c;
    }
    int calls() const { return calls_; }

    // Registrations made through this member end with the owner, whether or not a Ref holds it.
    // Those made directly on a dispatcher are not recorded here.
    Connections listeners;

private:
    std::string* log_;
    char tag_;
    int calls_ = 0;
};

// The ways to name a listener.
enum class Form { Member, TextKey, IntKey, Anonymous };
constexpr Form kForms[] = {Form::Member, Form::TextKey, Form::IntKey, Form::Anonymous};
const char* formName(Form f) {
    switch (f) {
        case Form::Member: return "owner + member function";
        case Form::TextKey: return "owner + text key";
        case Form::IntKey: return "owner + integer key";
        case Form::Anonymous: return "anonymous";
    }
    return "?";
}

// Through the owner's Connections.
ListenerId listenVia(Owner& o, EventDispatcher& d, Form f, const String& type = u"x") {
    switch (f) {
        case Form::Member: return o.listeners.on(d, type, &o, &Owner::onEvent);
        case Form::TextKey: return o.listeners.add(d, type, &o, u"k", [&o](Event&) { o.mark('k'); });
        case Form::IntKey: return o.listeners.add(d, type, &o, 7, [&o](Event&) { o.mark('i'); });
        case Form::Anonymous: return o.listeners.add(d, type, [&o](Event&) { o.mark('a'); });
    }
    return {};
}

// On the dispatcher itself (tied when the owner is held by a Ref; anonymous ones never are).
ListenerId listenDirect(Owner& o, EventDispatcher& d, Form f, const String& type = u"x") {
    switch (f) {
        case Form::Member: return d.on(type, &o, &Owner::onEvent);
        case Form::TextKey: return d.addEventListener(type, &o, u"k", [&o](Event&) { o.mark('k'); });
        case Form::IntKey: return d.addEventListener(type, &o, 7, [&o](Event&) { o.mark('i'); });
        case Form::Anonymous: return d.addEventListener(type, [&o](Event&) { o.mark('a'); });
    }
    return {};
}

// A new event for each dispatch, so no state of an earlier one carries over. It is made without
// the bubbling flag; tests that need the event to climb to a parent dispatch their own.
void fire(EventDispatcher& d, const String& type = u"x") { d.dispatchEvent(make<Event>(type)); }

// A dispatcher with a parent, for willTrigger.
class Node : public EventDispatcher {
public:
    explicit Node(EventDispatcher* parent = nullptr) : parent_(parent) {}
    EventDispatcher* eventParent() const override { return parent_; }

private:
    EventDispatcher* parent_;
};

// An owner held either by a Ref or by a unique_ptr (never held by a Ref: nothing to tie to).
struct Held {
    // The cases fill one of the two and leave the other null. get() and drop() work with either,
    // so a test body need not know how its owner is held.
    std::shared_ptr<Owner> ref;
    std::unique_ptr<Owner> box;
    Owner* get() const { return ref ? ref.get() : box.get(); }
    void drop() {
        ref.reset();
        box.reset();
    }
};

}  // namespace

// ---- Connections -----------------------------------------------------------------------

TEST(ConnectionsTest, DestroyingOrClearingRemovesEveryForm) {
    for (Form form : kForms) {
        for (bool destroy : {true, false}) {
            SCOPED_TRACE(std::string(formName(form)) + (destroy ? ", destroyed" : ", cleared"));
            std::string log;
            auto shared = make<EventDispatcher>();
            EventDispatcher member;  // not held by a Ref
            auto owner = std::make_unique<Owner>(&log);
            listenVia(*owner, *shared, form);
            listenVia(*owner, member, form);
            fire(*shared);
            fire(member);
            // One call from each dispatcher. This shows that both registrations were live, so the
            // silence checked below comes from the removal.
            EXPECT_EQ(owner->calls(), 2);

            if (destroy) {
                owner.reset();
            } else {
                owner->listeners.clear();
            }
            // A destroyed owner has just written '~'. Emptying the log here lets one expectation,
            // an empty log, serve for both the destroyed and the cleared runs.
            log.clear();
            fire(*shared);
            fire(member);
            EXPECT_EQ(log, "");
            EXPECT_FALSE(shared->hasEventListener(u"x"));
            EXPECT_FALSE(member.hasEventListener(u"x"));
        }
    }
}

TEST(ConnectionsTest, RemoveTakesOneRegistration) {
    std::string log;
    auto d = make<EventDispatcher>();
    auto owner = std::make_unique<Owner>(&log);
    listenVia(*owner, *d, Form::Member);
    listenVia(*owner, *d, Form::TextKey);
    listenVia(*owner, *d, Form::IntKey);
    ListenerId anon = listenVia(*owner, *d, Form::Anonymous);
    listenVia(*owner, *d, Form::Member, u"y");  // the same member on another type stays

    // The steps build on each other: each removes one registration and the string is what a
    // dispatch then logs. The first step removes nothing and sets the starting point, "mkia", in
    // the order registered. After the last, type x has no listener left, while the same member
    // function on type y is still there because a removal matches the type as well.
    const std::vector<std::pair<std::function<void()>, std::string>> steps = {
        {[] {}, "mkia"},
        {[&] { owner->listeners.off(*d, u"x", owner.get(), &Owner::onEvent); }, "kia"},
        {[&] { owner->listeners.remove(*d, u"x", owner.get(), u"k"); }, "ia"},
        {[&] { owner->listeners.remove(*d, u"x", anon); }, "i"},
        {[&] { owner->listeners.remove(*d, u"x", owner.get(), 7); }, ""},
    };
    for (const auto& [step, expected] : steps) {
        step();
        log.clear();
        fire(*d);
        EXPECT_EQ(log, expected);
    }
    EXPECT_FALSE(d->hasEventListener(u"x"));
    EXPECT_TRUE(d->hasEventListener(u"y"));
    owner.reset();
    EXPECT_FALSE(d->hasEventListener(u"y"));
}

TEST(ConnectionsTest, KeepsTheDispatchersOrderAndIdentity) {
    std::string log;
    EventDispatcher d;
    auto owner = make<Owner>(&log);
    // The priorities are 0 for '0' and 'm', and 5 for '5' and 'k'. The higher priority runs first
    // and equal ones keep the order they were added in, which gives "5k0m". Had either repeat with
    // priority 10 below taken effect, 'm' would come first or show twice.
    d.addEventListener(u"x", [&](Event&) { log += '0'; });
    owner->listeners.on(d, u"x", owner.get(), &Owner::onEvent);
    d.addEventListener(u"x", [&](Event&) { log += '5'; }, false, 5);
    owner->listeners.add(d, u"x", owner.get(), u"k", [&](Event&) { log += 'k'; }, false, 5);
    // Already registered (here or directly): one listener, the first priority stays.
    owner->listeners.on(d, u"x", owner.get(), &Owner::onEvent, false, 10);
    d.on(u"x", owner.get(), &Owner::onEvent, false, 10);
    fire(d);
    EXPECT_EQ(log, "5k0m");
    owner->listeners.clear();
    EXPECT_TRUE(d.hasEventListener(u"x"));  // the direct anonymous ones
    log.clear();
    fire(d);
    EXPECT_EQ(log, "50");
}

TEST(ConnectionsTest, ACopyHoldsNothing) {
    std::string log;
    auto d = make<EventDispatcher>();
    Owner original(&log);
    listenVia(original, *d, Form::Member);
    {
        Connections copy(original.listeners);
        Connections assigned;
        listenVia(original, *d, Form::TextKey);
        // By now the original has two registrations, 'm' and 'k'. Had the copy or the assigned one
        // taken over either record, leaving this block would remove that listener and the log
        // would lack its letter.
        assigned = original.listeners;
    }  // neither takes the original's registrations with it
    fire(*d);
    EXPECT_EQ(log, "mk");
    original.listeners.clear();
    EXPECT_FALSE(d->hasEventListener(u"x"));
}

TEST(ConnectionsTest, DispatcherGoneFirst) {
    struct Case {
        const char* name;
        std::function<void(Owner&)> run;  // registers on a dispatcher that then goes away
    };
    // Each case returns with its dispatcher destroyed while the owner's Connections still has
    // records of it. The loop then destroys or clears the owner, which must not reach into the
    // dead dispatcher. The last two cases destroy the dispatcher from inside its own dispatch, so
    // that dispatch also has to finish without it.
    const std::vector<Case> cases = {
        {"its last Ref dropped",
         [](Owner& o) {
             auto d = make<EventDispatcher>();
             listenVia(o, *d, Form::Member);
             listenVia(o, *d, Form::Anonymous, u"y");
         }},
        {"a member or stack dispatcher out of scope",
         [](Owner& o) {
             EventDispatcher d;
             listenVia(o, d, Form::TextKey);
             listenVia(o, d, Form::IntKey, u"y");
         }},
        {"its last Ref dropped by a listener",
         [](Owner& o) {
             auto d = make<EventDispatcher>();
             listenVia(o, *d, Form::Member);
             o.listeners.add(*d, u"x", [&d](Event&) { d.reset(); });
             fire(*d);
         }},
        {"destroyed by a listener, not held by a Ref",
         [](Owner& o) {
             auto d = std::make_unique<EventDispatcher>();
             o.listeners.add(*d, u"x", [&d](Event&) { d.reset(); });
             listenVia(o, *d, Form::Member);
             d->dispatchEvent(make<Event>(u"x"));
         }},
    };
    for (const Case& c : cases) {
        for (bool destroy : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (destroy ? ", then destroyed" : ", then cleared"));
            std::string log;
            auto owner = std::make_unique<Owner>(&log);
            c.run(*owner);
            if (destroy) {
                owner.reset();
            } else {
                owner->listeners.clear();
                // Still usable afterwards.
                const int before = owner->calls();
                // The count is compared with the one taken just before, since the cases leave
                // different totals: in some the owner was never called, in another its member ran
                // before the dispatcher was dropped.
                EventDispatcher d;
                listenVia(*owner, d, Form::Member);
                fire(d);
                EXPECT_EQ(owner->calls(), before + 1);
            }
        }
    }
}

TEST(ConnectionsTest, ADispatcherAtTheAddressOfAGoneOneIsLeftAlone) {
    std::string log;
    auto owner = make<Owner>(&log);
    // Raw aligned storage puts both dispatchers at exactly the same address, which the heap would
    // give only by chance. The storage does not run destructors by itself, hence the explicit
    // calls.
    alignas(EventDispatcher) unsigned char place[sizeof(EventDispatcher)];
    auto* first = new (place) EventDispatcher;
    owner->listeners.on(*first, u"x", owner.get(), &Owner::onEvent);
    first->~EventDispatcher();
    auto* second = new (place) EventDispatcher;
    second->on(u"x", owner.get(), &Owner::onEvent);  // the same identity, not through the Connections
    // The record made for the first dispatcher matches the second in address, type, owner and
    // function. If clear() went by these alone it would take away the direct registration on the
    // second, and the log would be empty instead of "m".
    owner->listeners.clear();
    fire(*second);
    EXPECT_EQ(log, "m");
    second->off(u"x", owner.get(), &Owner::onEvent);
    second->~EventDispatcher();
}

TEST(ConnectionsTest, ADispatcherAtTheAddressOfAGoneOneIsRecordedAgain) {
    // The new dispatcher's registration through the Connections is its own: clear removes it.
    std::string log;
    auto owner = make<Owner>(&log);
    alignas(EventDispatcher) unsigned char place[sizeof(EventDispatcher)];
    auto* first = new (place) EventDispatcher;
    owner->listeners.on(*first, u"x", owner.get(), &Owner::onEvent);
    first->~EventDispatcher();
    auto* second = new (place) EventDispatcher;
    // The stale record of the first dispatcher looks the same as this registration. If it were
    // taken as already recorded, the listener would run but clear() would leave it behind, and the
    // check after the clear would fail.
    owner->listeners.on(*second, u"x", owner.get(), &Owner::onEvent);
    fire(*second);
    EXPECT_EQ(log, "m");
    owner->listeners.clear();
    EXPECT_FALSE(second->hasEventListener(u"x"));
    second->~EventDispatcher();
}

TEST(ConnectionsTest, ManyRegistrationsWhileDispatchersComeAndGo) {
    // Far more registrations than the first clean-up of gone dispatchers' records, two in three
    // on dispatchers that go right away.
    for (bool destroy : {true, false}) {
        SCOPED_TRACE(destroy ? "destroyed" : "cleared");
        std::string log;
        auto owner = std::make_unique<Owner>(&log);
        std::vector<Ref<EventDispatcher>> kept;
        // Every third dispatcher is kept, 400 of the 1200. The kept indices 0, 3, 6, 9 give forms
        // 0, 3, 2, 1 and so on, so each way of naming a listener is among those that must survive
        // the clean-up. The others lose their last Ref at the end of their turn, leaving two
        // records each for a dispatcher that is gone.
        for (int i = 0; i < 1200; ++i) {
            auto d = make<EventDispatcher>();
            listenVia(*owner, *d, kForms[i % 4]);
            listenVia(*owner, *d, Form::Member, u"y");
            if (i % 3 == 0) kept.push_back(d);
        }
        for (const auto& d : kept) fire(*d);
        // Each kept dispatcher has one x listener and y is not fired, so 400 calls are expected.
        // Fewer would mean that cleaning up after gone dispatchers took a live registration with
        // it.
        EXPECT_EQ(owner->calls(), static_cast<int>(kept.size()));
        // The first kept dispatcher comes from index 0, which uses the Member form, so its x and y
        // listeners share owner and function. Removing y must leave x alone even after the many
        // changes to the records.
        owner->listeners.off(*kept[0], u"y", owner.get(), &Owner::onEvent);
        EXPECT_FALSE(kept[0]->hasEventListener(u"y"));
        EXPECT_TRUE(kept[0]->hasEventListener(u"x"));

        if (destroy) {
            owner.reset();
        } else {
            owner->listeners.clear();
        }
        for (const auto& d : kept) {
            EXPECT_FALSE(d->hasEventListener(u"x"));
            EXPECT_FALSE(d->hasEventListener(u"y"));
        }
    }
}

TEST(ConnectionsTest, ClearRemovesInTheOrderMade) {
    // Two dispatchers noting each removal in one log.
    class Logged : public EventDispatcher {
    public:
        explicit Logged(std::string* removed) : removed_(removed) {}
        using EventDispatcher::removeEventListener;
        // The base call has to stay, as this override only adds the note. Both dispatchers write
        // to one string, so the order is seen across them and not just within each.
        void removeEventListener(const String& type, const ListenerId& id, bool useCapture) override {
            *removed_ += type.toUtf8() + " ";
            EventDispatcher::removeEventListener(type, id, useCapture);
        }

    private:
        std::string* removed_;
    };
    std::string log, removed, made;
    Logged a(&removed), b(&removed);
    Owner owner(&log);
    // The type names are the numbers 0 to 199, so the log of removals can be compared directly
    // with the order made. Index 0 goes to b, 1 and 2 to a, 3 to b again; a clear that worked
    // dispatcher by dispatcher would therefore give a different string.
    for (int i = 0; i < 200; ++i) {
        const std::string type = std::to_string(i);
        listenVia(owner, i % 3 ? a : b, kForms[i % 4], String::fromUtf8(type));
        made += type + " ";
    }
    owner.listeners.clear();
    EXPECT_EQ(removed, made);
}

TEST(ConnectionsTest, ClearDuringADispatch) {
    // clear() is a removal: the dispatch under way still runs what it cleared, unless the
    // owner went meanwhile.
    struct Case {
        bool destroyToo;
        std::string first, second;
    };
    // Without the destroy, the first dispatch logs 'c', then 'm' from the member that was cleared
    // but is still part of this dispatch; the two new listeners wait and give "nm" next time. With
    // the destroy, the owner writes '~' and its member no longer runs, and the second dispatch
    // finds nothing.
    const std::vector<Case> cases = {
        {false, "cm", "nm"},
        {true, "c~", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destroyToo ? "clear, then destroy" : "clear");
        std::string log;
        auto d = make<EventDispatcher>();
        auto owner = std::make_unique<Owner>(&log);
        owner->listeners.add(*d, u"x", [&](Event&) {
            log += 'c';
            owner->listeners.clear();
            if (c.destroyToo) {
                owner.reset();
                // The owner pointer is null from here on, so the registrations below must not be
                // reached.
                return;
            }
            // Registered again while the dispatch goes on: runs from the next one.
            owner->listeners.add(*d, u"x", [&](Event&) { log += 'n'; });
            listenVia(*owner, *d, Form::Member);
        });
        listenVia(*owner, *d, Form::Member);
        fire(*d);
        EXPECT_EQ(log, c.first);
        log.clear();
        fire(*d);
        EXPECT_EQ(log, c.second);
        owner.reset();
        EXPECT_FALSE(d->hasEventListener(u"x"));
    }
}

// ---- Listeners tied to their owners ----------------------------------------------------

TEST(TiedListenerTest, AGoneOwnersListenerIsSkippedAndNotCounted) {
    // Anonymous is left out because it names no owner, so the dispatcher has nothing to tie the
    // listener to; it would still run, with a dangling reference, after the owner had gone.
    for (Form form : {Form::Member, Form::TextKey, Form::IntKey}) {
        SCOPED_TRACE(formName(form));
        std::string log;
        auto root = make<Node>();
        auto leaf = make<Node>(root.get());
        auto owner = make<Owner>(&log);
        listenDirect(*owner, *root, form);
        // The leaf has no listener of its own: the answer comes from its parent. After the owner
        // goes, the same question has to be answered with false, so a gone owner's entry must not
        // count here either.
        EXPECT_TRUE(leaf->willTrigger(u"x"));

        owner.reset();
        EXPECT_EQ(log, "~");
        EXPECT_FALSE(root->hasEventListener(u"x"));
        EXPECT_FALSE(leaf->willTrigger(u"x"));
        fire(*root);
        // This event bubbles, so it climbs from the leaf to the root and reaches the stale entry
        // by another path than the direct dispatch above.
        leaf->dispatchEvent(make<Event>(u"x", true));
        EXPECT_EQ(log, "~");

        // The dispatcher goes on as before.
        std::string other;
        root->addEventListener(u"x", [&](Event&) { other += 'o'; });
        fire(*root);
        EXPECT_EQ(other, "o");
    }
}

TEST(TiedListenerTest, AGoneOwnersListenerDoesNotBlockANewOwnerAtItsAddress) {
    std::string log;
    auto d = make<EventDispatcher>();
    alignas(Owner) unsigned char place[sizeof(Owner)];
    // The owners live in the array above, so the deleter runs the destructor and frees nothing. It
    // also lets the second owner be built at the same address as soon as the first has gone.
    auto destroyOnly = [](Owner* o) { o->~Owner(); };
    std::shared_ptr<Owner> first(new (place) Owner(&log, 'a'), destroyOnly);
    d->on(u"x", first.get(), &Owner::onEvent);
    first.reset();
    std::shared_ptr<Owner> second(new (place) Owner(&log, 'b'), destroyOnly);
    d->on(u"x", second.get(), &Owner::onEvent);  // the same identity as the gone listener's
    fire(*d);
    // The '~' is the first owner going and 'b' is the second's tag. If the dead entry still
    // counted as a duplicate, the second registration would be ignored and the log would stop at
    // "~".
    EXPECT_EQ(log, "~b");
    second->listeners.clear();
    d->off(u"x", second.get(), &Owner::onEvent);
    EXPECT_FALSE(d->hasEventListener(u"x"));
}

TEST(TiedListenerTest, TheOwnerStaysAliveWhileItsHandlerRuns) {
    struct Case {
        const char* name;
        std::function<void(Owner*, EventDispatcher&, std::shared_ptr<Owner>&)> listen;
    };
    const std::vector<Case> cases = {
        {"owner + key",
         [](Owner* o, EventDispatcher& d, std::shared_ptr<Owner>& holder) {
             // The handler uses a plain pointer after dropping the last reference that the test
             // holds. It can do so because the dispatcher keeps a tied owner alive for the length
             // of the call: the log reads "ab~", with the destruction after the return. Without
             // that, the second mark would be a use of freed memory.
             d.addEventListener(u"x", o, u"k", [o, &holder](Event&) {
                 o->mark('a');
                 holder.reset();  // the last reference goes...
                 o->mark('b');    // ...but not before the handler returns
             });
         }},
        {"through Connections, after construction",
         [](Owner* o, EventDispatcher& d, std::shared_ptr<Owner>& holder) {
             o->listeners.add(d, u"x", o, u"k", [o, &holder](Event&) {
                 o->mark('a');
                 holder.reset();
                 o->mark('b');
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string log;
        EventDispatcher d;
        // The temporary Ref is gone after this statement, so holder is the sole reference and
        // resetting it in the handler really lets go of the owner.
        std::shared_ptr<Owner> holder = make<Owner>(&log).shared();
        c.listen(holder.get(), d, holder);
        fire(d);
        EXPECT_EQ(log, "ab~");
        EXPECT_FALSE(d.hasEventListener(u"x"));
    }
}

// ---- Owners that go away during a dispatch ---------------------------------------------

namespace {

// An owner that registers from its constructor, before any Ref holds it: first, when given
// one, a listener that calls close (and touches nothing afterwards), then its member 'v'.
class EarlyOwner : public Owner {
public:
    EarlyOwner(EventDispatcher& d, const String& type, std::string* log,
               const std::function<void()>* close)
        : Owner(log, 'v') {
        // The lambda takes the close pointer by value and not the owner, as the call may destroy
        // the owner before it returns. The function it points to belongs to the test and must
        // outlive the registration.
        if (close) listeners.add(d, type, this, u"close", [close](Event&) { (*close)(); });
        listeners.on(d, type, this, &EarlyOwner::onEvent);
    }
};

// How the victim is held and listens (the same way for its closing listener).
struct VictimCase {
    const char* name;
    std::function<Held(EventDispatcher&, const String&, std::string*, const std::function<void()>*)>
        make;
};

// Each entry makes an owner that logs 'v' when called and registers it on the given dispatcher.
// When close is not null, a closing listener is added first, so at equal priority it runs ahead of
// the 'v' listener. The tests below expect the same log from every entry, so a new one has to keep
// both the letter and this order.
const std::vector<VictimCase>& victimCases() {
    using Close = const std::function<void()>*;
    static const std::vector<VictimCase> cases = {
        {"tied, on()",
         [](EventDispatcher& d, const String& type, std::string* log, Close close) {
             Held h{make<Owner>(log, 'v').shared(), nullptr};
             if (close) d.addEventListener(type, h.get(), u"close", [close](Event&) { (*close)(); });
             d.on(type, h.get(), &Owner::onEvent);
             return h;
         }},
        {"tied, owner + key",
         [](EventDispatcher& d, const String& type, std::string* log, Close close) {
             Held h{make<Owner>(log).shared(), nullptr};
             Owner* o = h.get();
             if (close) d.addEventListener(type, o, 1, [close](Event&) { (*close)(); });
             d.addEventListener(type, o, 2, [o](Event&) { o->mark('v'); });
             return h;
         }},
        {"Connections, from the constructor",
         [](EventDispatcher& d, const String& type, std::string* log, Close close) {
             return Held{make<EarlyOwner>(d, type, log, close).shared(), nullptr};
         }},
        {"Connections, after construction",
         [](EventDispatcher& d, const String& type, std::string* log, Close close) {
             Held h{make<Owner>(log, 'v').shared(), nullptr};
             Owner* o = h.get();
             if (close) o->listeners.add(d, type, o, u"close", [close](Event&) { (*close)(); });
             o->listeners.on(d, type, o, &Owner::onEvent);
             return h;
         }},
        {"Connections, not held by a Ref",
         [](EventDispatcher& d, const String& type, std::string* log, Close close) {
             return Held{nullptr, std::make_unique<EarlyOwner>(d, type, log, close)};
         }},
    };
    return cases;
}

}  // namespace

TEST(DestroyDuringDispatchTest, AListenerDestroysAnotherListenersOwner) {
    for (const VictimCase& c : victimCases()) {
        SCOPED_TRACE(c.name);
        std::string log;
        auto d = make<EventDispatcher>();
        Held victim;
        // Registered before the victim exists, so that it runs first. It holds the variable by
        // reference and thus sees the owner assigned on the next line. The victim's listener is
        // then already part of the dispatch when its owner goes, and it must be skipped: the log
        // has '~' and no 'v'. The second dispatch drops an empty Held, which does nothing.
        d->addEventListener(u"x", [&](Event&) { victim.drop(); });
        victim = c.make(*d, u"x", &log, nullptr);
        fire(*d);
        EXPECT_EQ(log, "~");
        fire(*d);
        EXPECT_EQ(log, "~");
    }
}

TEST(DestroyDuringDispatchTest, AListenerDestroysItsOwnOwner) {
    for (const VictimCase& c : victimCases()) {
        SCOPED_TRACE(c.name);
        std::string log;
        auto d = make<EventDispatcher>();
        Held victim;
        // It logs before it drops, so "c~" shows that the owner went inside the call. The function
        // is local to the test and not stored in the owner, so it stays valid while the owner is
        // destroyed under it.
        const std::function<void()> close = [&] {
            log += 'c';
            victim.drop();
        };
        victim = c.make(*d, u"x", &log, &close);
        fire(*d);
        EXPECT_EQ(log, "c~");  // the owner's later listener never ran
        EXPECT_FALSE(d->hasEventListener(u"x"));
    }
}

class FrameLifetimeTest : public ManualClockFixture {};

TEST_F(FrameLifetimeTest, AFrameListenerDestroysAnOwnerListeningOnAnotherObject) {
    for (const VictimCase& c : victimCases()) {
        SCOPED_TRACE(c.name);
        std::string log;
        auto first = make<Sprite>();
        auto second = make<Sprite>();
        Held victim;
        int frames = 0;
        // The first sprite registers before the second, so the broadcast comes to it first. On
        // frame 1 the counter is 1 and the victim logs 'v'. On frame 2 the counter is 2 and the
        // victim is dropped before its turn, which adds '~' and no second 'v'.
        first->addEventListener(Event::ENTER_FRAME, [&](Event&) {
            if (++frames == 2) victim.drop();
        });
        victim = c.make(*second, Event::ENTER_FRAME, &log, nullptr);
        advance(50);
        EXPECT_EQ(log, "v");
        advance(50);  // the broadcast reaches the second sprite after the drop
        EXPECT_EQ(log, "v~");
        advance(50);
        EXPECT_EQ(log, "v~");
        EXPECT_FALSE(second->hasEventListener(Event::ENTER_FRAME));
        // An exception from a listener would end up here instead of failing the test by itself, so
        // the list is checked as well as the log.
        EXPECT_TRUE(loopErrors().empty());
    }
}

TEST_F(FrameLifetimeTest, ReleasedFrameListenersStopAndTheObjectCanListenAgain) {
    struct Case {
        const char* name;
        bool shared;  // the owner is held by a Ref (tied, ENTER_FRAME) or not (Connections, both)
        std::function<void(Held&)> release;
        std::string log;  // after one frame and the release
    };
    // The owners held without a Ref listen for both frame events, so one frame logs "ff"; the tied
    // one listens for ENTER_FRAME alone and logs a single 'f'. The '~' follows where the release
    // destroys the owner, and is missing where it only clears the registrations.
    const std::vector<Case> cases = {
        {"Connections destroyed", false, [](Held& h) { h.drop(); }, "ff~"},
        {"Connections cleared", false, [](Held& h) { h.get()->listeners.clear(); }, "ff"},
        {"tied owner dropped", true, [](Held& h) { h.drop(); }, "f~"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string log;
        auto clip = make<Sprite>();  // off the display list: frames reach it all the same
        Held owner;
        if (c.shared) {
            owner.ref = make<Owner>(&log, 'f').shared();
            clip->on(Event::ENTER_FRAME, owner.get(), &Owner::onEvent);
        } else {
            owner.box = std::make_unique<Owner>(&log, 'f');
            owner.get()->listeners.on(*clip, Event::ENTER_FRAME, owner.get(), &Owner::onEvent);
            owner.get()->listeners.on(*clip, Event::EXIT_FRAME, owner.get(), &Owner::onEvent);
        }
        advance(50);
        c.release(owner);
        EXPECT_EQ(log, c.log);
        // More frames pass after the release, and the log must not grow by a single letter.
        advance(100);
        EXPECT_EQ(log, c.log);
        EXPECT_FALSE(clip->hasEventListener(Event::ENTER_FRAME));
        EXPECT_FALSE(clip->hasEventListener(Event::EXIT_FRAME));

        // Listening again puts the clip back in the broadcast.
        int again = 0;
        clip->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++again; });
        advance(50);
        EXPECT_EQ(again, 1);
    }
}

// ---- Views -----------------------------------------------------------------------------

namespace {

// A view as the windows and panels are made: it listens on the stage and on a shared
// dispatcher from its constructor (through its Connections) and on the stage again once it
// is there (tied: it is held by a Ref by then).
class View : public Sprite {
public:
    // The two registrations for RESIZE use different member functions, so they are separate
    // listeners and each resize of a view on the stage logs both 'r' and 'R'. The constructor's
    // listeners rely on listeners_ to be removed, as no Ref holds the view yet and there is
    // nothing to tie them to.
    View(EventDispatcher& shared, std::string* log) : log_(log) {
        const Ref<Stage>& stage = Stage::getInstance();
        listeners_.on(*stage, Event::RESIZE, this, &View::onResize);
        listeners_.on(*stage, Event::ENTER_FRAME, this, &View::onFrame);
        listeners_.on(shared, Event::CHANGE, this, &View::onChange);
        on(Event::ADDED_TO_STAGE, this, &View::onAdded);  // on itself: goes with it
    }
    ~View() override { *log_ += '~'; }

private:
    void note(char c) {
        ++seen_;
        *log_ += c;
    }
    void onAdded(Event&) { stage()->on(Event::RESIZE, this, &View::onStageResize); }
    void onResize(Event&) { note('r'); }
    void onStageResize(Event&) { note('R'); }
    void onFrame(Event&) { note('f'); }
    void onChange(Event&) { note('c'); }

    std::string* log_;
    int seen_ = 0;
    Connections listeners_;
};

}  // namespace

class ViewLifetimeTest : public ManualClockFixture {};

TEST_F(ViewLifetimeTest, AGoneViewLeavesNoListenerOnTheStageOrSharedDispatchers) {
    std::string log;
    auto shared = make<EventDispatcher>();
    const Ref<Stage>& stage = Stage::getInstance();
    auto view = make<View>(*shared, &log);
    stage->addChild(view);
    stage->setStageSize(640, 480);
    shared->dispatchEvent(make<Event>(Event::CHANGE));
    advance(50);
    // The resize gives 'r' from the constructor's listener, then 'R' from the one made when the
    // view was added to the stage. The shared dispatcher gives 'c' and the one frame gives 'f'.
    EXPECT_EQ(log, "rRcf");

    // The stage holds a reference to its child, so the view has to leave it before resetting the
    // local Ref can destroy it. The '~' checked next shows that none of the registrations kept it
    // alive.
    stage->removeChild(view);
    view.reset();
    EXPECT_EQ(log, "rRcf~");
    stage->setStageSize(800, 600);
    shared->dispatchEvent(make<Event>(Event::CHANGE));
    advance(100);
    EXPECT_EQ(log, "rRcf~");
    for (const char16_t* type : {Event::RESIZE, Event::ENTER_FRAME})
        EXPECT_FALSE(stage->hasEventListener(type)) << String(type).toUtf8();
    EXPECT_FALSE(shared->hasEventListener(Event::CHANGE));
}

TEST_F(ViewLifetimeTest, AViewClosedByAnotherStageListenerDuringTheDispatch) {
    std::string log;
    auto shared = make<EventDispatcher>();
    const Ref<Stage>& stage = Stage::getInstance();
    Ref<View> view;
    // Registered first: it runs before the view's own RESIZE listeners.
    stage->addEventListener(Event::RESIZE, [&](Event&) {
        stage->removeChild(view);
        view.reset();
    });
    view = make<View>(*shared, &log);
    stage->addChild(view);
    stage->setStageSize(640, 480);
    // The view's two RESIZE listeners were already registered when the dispatch began, one through
    // Connections and one tied. The closing listener ran ahead of them, so neither 'r' nor 'R' may
    // appear: only the destruction is logged. The later change event and frame must add nothing
    // either.
    EXPECT_EQ(log, "~");
    shared->dispatchEvent(make<Event>(Event::CHANGE));
    advance(50);
    EXPECT_EQ(log, "~");
}
