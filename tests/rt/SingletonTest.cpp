/*
 * Exercises singletons that are made on first use and registered until a reset of the whole
 * registry or a drop of one class. The small classes below report on themselves through static
 * counters and logs, which outlive the instances, so tests clear the ones they read before they
 * begin. Creation runs the constructor, then the optional onCreated hook, and only then registers
 * the instance. Much of the checking is about what the accessors answer between those steps,
 * during destruction and after a making that throws.
 */
#include "rt/Singleton.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "rt/Error.h"
#include "rt/Singletons.h"

namespace {

// A plain singleton: counts how often it is made.
class Counted : public rt::Singleton<Counted> {
public:
    // The Token parameter makes the constructor public yet unusable from outside, as the static
    // assertions further down confirm.
    explicit Counted(Token) { ++made; }
    int n = 0;
    static inline int made = 0;
};

// A singleton with the creation hook that looks at itself while it is being made; also keeps a
// second instance of its own, as a class with two queues does.
class Watched : public rt::Singleton<Watched> {
public:
    explicit Watched(Token) { look("constructor"); }
    void onCreated(Token) { look("onCreated"); }
    // Makes an instance without registering it, so getInstance() goes on returning the first one.
    static rt::Ref<Watched> second() { return makeInstance(); }

    static inline std::vector<std::string> log;

private:
    // Notes what the accessors answer at this moment. Although log is static, getInstance()->log
    // still goes through the reference's arrow operator, so a null instance raises TypeError. The
    // message is compared so that another TypeError is not counted.
    static void look(const std::string& step) {
        std::string seen = getInstance() ? "instance" : "null";
        try {
            (void)getInstance()->log;
        } catch (const rt::TypeError& e) {
            if (e.message() == rt::String(rt::messages::nullReference)) seen += ", TypeError";
        }
        log.push_back(step + ": " + seen + (exists() ? ", exists" : "") + (existing() ? ", existing" : ""));
    }
};

// Only getInstance() makes one: the token cannot be made here, and nothing copies a singleton.
static_assert(!std::is_default_constructible_v<Counted::Token>);
static_assert(!std::is_default_constructible_v<Counted> && !std::is_constructible_v<Counted, std::nullptr_t>);
// A copy or a move would create a second instance that the registry knows nothing about.
static_assert(!std::is_copy_constructible_v<Counted> && !std::is_move_constructible_v<Counted>);
static_assert(!std::is_copy_assignable_v<Counted> && !std::is_move_assignable_v<Counted>);
// A const reference to the registry's own Ref: callers cannot reseat it, and a call need not
// create another counted reference.
static_assert(std::is_same_v<decltype(Counted::getInstance()), const rt::Ref<Counted>&>);

TEST(Singleton, OneInstanceUntilTheReset) {
    Counted::made = 0;
    EXPECT_FALSE(Counted::exists());
    EXPECT_FALSE(Counted::existing());
    EXPECT_EQ(Counted::made, 0) << "existing() makes none";
    Counted* first = Counted::getInstance().get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Counted::exists());
    EXPECT_EQ(Counted::existing().get(), first);
    Counted::getInstance()->n = 5;
    EXPECT_EQ(Counted::getInstance().get(), first);
    EXPECT_EQ(Counted::getInstance()->n, 5);
    EXPECT_EQ(Counted::made, 1);

    // Holding the old instance across the reset keeps its address in use, so the later inequality
    // really means that a new object was made.
    rt::Ref<Counted> kept = Counted::getInstance();
    rt::Singletons::reset();
    EXPECT_FALSE(Counted::exists());
    EXPECT_FALSE(Counted::existing());
    EXPECT_EQ(kept->n, 5) << "the reset drops the registry's reference, not a kept one";
    EXPECT_NE(Counted::getInstance(), kept);
    EXPECT_EQ(Counted::getInstance()->n, 0);
    EXPECT_EQ(Counted::made, 2);
}

TEST(Singleton, WhileBeingMadeItsOwnAccessorSeesNullThenTheHookRunsOnce) {
    Watched::log.clear();
    const rt::Ref<Watched>& w = Watched::getInstance();
    ASSERT_TRUE(w);
    EXPECT_TRUE(Watched::exists());
    EXPECT_EQ(Watched::getInstance(), w);
    // The accessor is still null inside the hook, so code called from there must not reach for
    // getInstance().
    EXPECT_EQ(Watched::log, (std::vector<std::string>{"constructor: null, TypeError", "onCreated: null, TypeError"}));

    Watched::log.clear();
    rt::Ref<Watched> other = Watched::second();
    EXPECT_NE(other, Watched::getInstance());
    // The registered instance stays in place while the second is made, so the accessors see that
    // one and no TypeError is raised.
    EXPECT_EQ(Watched::log, (std::vector<std::string>{"constructor: instance, exists, existing",
                                                      "onCreated: instance, exists, existing"}))
        << "a second instance is made like the first, hook included, beside the registered one";

    Watched::log.clear();
    rt::Singletons::reset();
    (void)Watched::getInstance();
    EXPECT_EQ(Watched::log.size(), 2u) << "made and hooked again after the reset";
}

// A view-like singleton that holds itself once made (onCreated) and looks, as it goes, at what
// its accessors answer.
class Held : public rt::Object, public rt::Singleton<Held> {
public:
    explicit Held(Token) {}
    // Asks the registry while the object is being destroyed. "gone" means that the entry was
    // removed first, so code run from a destructor cannot get hold of a dying instance.
    ~Held() override { log.push_back(existing() ? "destroyed: existing" : "destroyed: gone"); }
    void onCreated(Token) { log.push_back(self<Held>() ? "onCreated: self" : "onCreated: no self"); }
    static inline std::vector<std::string> log;
};

TEST(Singleton, TheCreationHookHasItselfAndADropEndsOneInstanceAlone) {
    Held::log.clear();
    Counted::made = 0;
    (void)Counted::getInstance();
    rt::Ref<Held> first = Held::getInstance();
    EXPECT_EQ(Held::log, (std::vector<std::string>{"onCreated: self"}));
    // The test's own reference has to go first; otherwise the drop would leave the object alive
    // and no destruction would be logged.
    first.reset();

    rt::Singletons::drop<Held>();
    EXPECT_EQ(Held::log.back(), "destroyed: gone") << "the instance is gone from the registry before it is destroyed";
    EXPECT_FALSE(Held::existing());
    EXPECT_TRUE(Counted::existing()) << "the others stay";
    EXPECT_TRUE(Held::getInstance()) << "made again on the next use";
    // Three entries: made, destroyed by the drop, made again.
    EXPECT_EQ(Held::log.size(), 3u);
    EXPECT_EQ(Counted::made, 1);
    rt::Singletons::reset();
    EXPECT_FALSE(Held::existing());
}

// A singleton whose making fails until the platform allows it (a native extension that is
// not there yet).
class Flaky : public rt::Singleton<Flaky> {
public:
    explicit Flaky(Token) {
        // Counted before the throw, so that failed attempts show up too.
        ++tries;
        if (!available) throw rt::Error(u"not available");
    }
    static inline bool available = false;
    static inline int tries = 0;
};

// A constructor that throws must leave no entry behind, or later calls would get a broken instance
// and never retry.
TEST(Singleton, AFailedMakingKeepsNothingAndTheNextCallTriesAgain) {
    Flaky::available = false;
    Flaky::tries = 0;
    EXPECT_THROW(Flaky::getInstance(), rt::Error);
    EXPECT_FALSE(Flaky::exists());
    EXPECT_THROW(Flaky::getInstance(), rt::Error);
    EXPECT_EQ(Flaky::tries, 2);
    Flaky::available = true;
    EXPECT_TRUE(Flaky::getInstance());
    EXPECT_EQ(Flaky::getInstance(), Flaky::getInstance());
    // Two failures and one success; the repeated calls after that make nothing new.
    EXPECT_EQ(Flaky::tries, 3);
}

}  // namespace
