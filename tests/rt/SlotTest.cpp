// Named slots: the default until something is installed, the report of the first such call
// (a failure of the running test under the test main), stand-ins, and the slot list of a table.
#include "rt/Slot.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>
#include <vector>

#include "rt/Array.h"
#include "rt/DynObject.h"

namespace {

// A table as the game declares them: slots in nested groups, some waiting for a subsystem.
struct Table {
    std::vector<rt::SlotBase*> slots() { return rt::slotsWithin(this, sizeof *this); }
    struct Clock {
        rt::Slot<double()> gap{"t.clock.gap", rt::WaitsFor{"server clock"}, [] { return 7.0; }};
        rt::Slot<bool()> locked{"t.clock.locked"};
    } clock;
    int notASlot = 0;
    struct Alerts {
        rt::Slot<void(const rt::String& text, const std::vector<rt::String>& flags, std::function<void()> onClose,
                      const rt::Value& extra, std::uint32_t id)>
            show{"t.alert.show", rt::WaitsFor{"alerts"}};
        rt::Slot<rt::String(const rt::String& text)> color{"t.alert.color", [](const rt::String& t) {
                                                               return rt::String(u"<") + t + u">";
                                                           }};
    } alert;
};

std::vector<std::string> names(const std::vector<rt::SlotBase*>& slots) {
    std::vector<std::string> out;
    for (const rt::SlotBase* s : slots) out.emplace_back(s->name());
    return out;
}

TEST(SlotTest, AnUninstalledSlotDoesItsDefaultAndFailsTheTestOnceNamingTheSlot) {
    Table t;
    double answer = 0;
    EXPECT_NONFATAL_FAILURE(
        {
            answer = t.clock.gap();
            answer += t.clock.gap();  // reported once
        },
        "slot t.clock.gap was called with nothing installed (it waits for server clock)");
    EXPECT_EQ(answer, 14);
    rt::String colored;
    EXPECT_NONFATAL_FAILURE(colored = t.alert.color(u"x"), "t.alert.color");
    EXPECT_EQ(colored, u"<x>");
    bool locked = true;
    EXPECT_NONFATAL_FAILURE(locked = t.clock.locked(), "t.clock.locked");
    EXPECT_FALSE(locked) << "an empty default answers false";
    // A reset slot reports its next call again.
    t.clock.gap.install([] { return 1.0; });
    t.clock.gap.reset();
    EXPECT_NONFATAL_FAILURE(t.clock.gap(), "t.clock.gap");
}

TEST(SlotTest, AnInstalledFunctionAnswersUntilTheSlotIsReset) {
    Table t;
    EXPECT_FALSE(t.clock.gap.installed());
    t.clock.gap.install([] { return 3.0; });
    EXPECT_TRUE(t.clock.gap.installed());
    EXPECT_EQ(t.clock.gap(), 3);
    EXPECT_EQ(t.clock.gap.fallback(), 7) << "the default stays at hand";
    // A function installed over another passes calls on to it.
    t.clock.gap.install([before = t.clock.gap.function()] { return before() + 1; });
    EXPECT_EQ(t.clock.gap(), 4);
    t.clock.gap.install(nullptr);
    EXPECT_FALSE(t.clock.gap.installed());
    EXPECT_FALSE(t.clock.gap.function());
}

TEST(SlotTest, ATableListsItsSlotsInDeclarationOrderWithTheirMarkers) {
    alignas(Table) unsigned char place[sizeof(Table)];
    Table* t = new (place) Table;
    rt::Slot<void()> outside{"outside"};
    const auto slots = t->slots();
    EXPECT_EQ(names(slots), (std::vector<std::string>{"t.clock.gap", "t.clock.locked", "t.alert.show", "t.alert.color"}));
    std::vector<std::string> waiting;
    for (const rt::SlotBase* s : slots) waiting.emplace_back(s->waitingFor());
    EXPECT_EQ(waiting, (std::vector<std::string>{"server clock", "", "alerts", ""}));
    EXPECT_TRUE(slots[3]->hasResult());
    EXPECT_FALSE(slots[2]->hasResult());

    Table second;
    EXPECT_EQ(names(second.slots()).size(), 4u) << "each table its own";
    t->~Table();
    EXPECT_TRUE(rt::slotsWithin(place, sizeof place).empty()) << "a table gone leaves no slot behind";
}

TEST(SlotTest, AStandInHandsOverTheArgumentsAsValuesAndDoesTheDefault) {
    Table t;
    std::vector<std::string> seen;
    std::vector<rt::Value> args;
    for (rt::SlotBase* s : t.slots())
        s->installStandIn([&](const rt::SlotBase& slot, const std::vector<rt::Value>& a) {
            seen.emplace_back(slot.name());
            args = a;
        });
    EXPECT_EQ(t.clock.gap(), 7) << "the default's answer";
    EXPECT_EQ(t.alert.color(u"y"), u"<y>");
    auto extra = rt::make<rt::DynObject>();
    t.alert.show(u"hi", {u"OK", u"Cancel"}, [] {}, rt::Value(extra), 5);
    EXPECT_EQ(seen, (std::vector<std::string>{"t.clock.gap", "t.alert.color", "t.alert.show"}));
    ASSERT_EQ(args.size(), 5u);
    EXPECT_EQ(args[0].asString(), u"hi");
    auto flags = args[1].as<rt::Array>();
    ASSERT_TRUE(flags);
    ASSERT_EQ(flags->length(), 2u);
    EXPECT_EQ(rt::toString(flags->get(1)), u"Cancel");
    EXPECT_TRUE(args[2].isBoolean() && args[2].asBoolean()) << "a callable: whether one was given";
    EXPECT_EQ(args[3].as<rt::DynObject>(), extra);
    EXPECT_EQ(args[4].asNumber(), 5);

    t.alert.show(u"", {}, nullptr, rt::Value(), 0);
    EXPECT_FALSE(args[2].asBoolean());
    EXPECT_TRUE(t.clock.gap.installed()) << "a stand-in counts as installed";
}

}  // namespace
