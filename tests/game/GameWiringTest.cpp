// The client's wiring and the slots left: every slot waits for a named subsystem that is not
// built yet (a subsystem whose work has landed calls directly and its slots go), and wiring
// twice (or again after a reset) registers the main controller once.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/commands/common/UpdateCommand.h"
#include "game/events/common/UpdateEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/ModelNeighbours.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/NetNeighbours.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "model/ModelStaticSource.h"
#include "rt/Reflection.h"
#include "rt/Singletons.h"
#include "support/Json.h"
#include "support/ManualClockFixture.h"
#include "support/SlotStandIns.h"

namespace {

using game::commands::common::UpdateCommand;
using game::model::MainModelLocator;

using testsupport::json;

std::vector<rt::SlotBase*> everySlot() {
    std::vector<rt::SlotBase*> all;
    for (auto table : {game::net::NetNeighbours::get().slots(), game::model::ModelNeighbours::get().slots(),
                       UpdateCommand::neighbours().slots()})
        all.insert(all.end(), table.begin(), table.end());
    return all;
}

class GameWiringTest : public ManualClockFixture {
protected:
    void SetUp() override {
        ManualClockFixture::SetUp();
        modeltest::ModelStaticSource::install();
        game::wireClient();
    }
    UpdateCommand::Neighbours& update() { return UpdateCommand::neighbours(); }
    // A reply's common state, as the reply road dispatches it.
    static void reply(const char* state) {
        game::mvc::control::MvcEventDispatcher::dispatchEvent(
            u"main", rt::make<game::events::common::UpdateEvent>(json(state)));
    }
};

// Each subsystem a slot waits for, with the classes the work that builds it makes (not its
// least class or recorder, which stands in meanwhile). Once one of them is in the class table
// the subsystem has landed: its slots become direct calls and its row goes.
struct Awaited {
    const char* subsystem;
    std::vector<const char16_t*> classes;
};
const std::vector<Awaited>& awaited() {
    static const std::vector<Awaited> rows = {
    };
    return rows;
}

TEST_F(GameWiringTest, EverySlotWaitsForASubsystemNotBuiltYet) {
    // No slot is left at the moment; any new one must wait for a subsystem in the table.
    const auto slots = everySlot();
    std::set<std::string> names, waitedFor;
    for (const rt::SlotBase* slot : slots) {
        const std::string name(slot->name());
        SCOPED_TRACE(name);
        EXPECT_TRUE(names.insert(name).second) << "two slots of one name";
        EXPECT_FALSE(slot->waitingFor().empty()) << "a slot of a built target: call it directly";
        EXPECT_FALSE(slot->installed()) << "the wiring installs no slot";
        const std::string subsystem(slot->waitingFor());
        waitedFor.insert(subsystem);
        const auto row = std::find_if(awaited().begin(), awaited().end(),
                                      [&](const Awaited& a) { return subsystem == a.subsystem; });
        ASSERT_NE(row, awaited().end()) << "no row for the subsystem \"" << subsystem << "\"";
        for (const char16_t* cls : row->classes)
            EXPECT_EQ(rt::ClassRegistry::find(cls), nullptr)
                << "the " << subsystem << " has landed (" << rt::String(cls).toUtf8()
                << "): its slots become direct calls";
    }
    for (const Awaited& row : awaited())
        EXPECT_TRUE(waitedFor.count(row.subsystem)) << "no slot waits for the " << row.subsystem << " any more";
}

// The check itself: a class of the table in the class table fails it.
TEST_F(GameWiringTest, TheTableNamesClassesByTheirRegisteredNames) {
    EXPECT_NE(rt::ClassRegistry::find(u"game.module.gameUI.RoleInfo"), nullptr) << "a landed view is found by its name";
    EXPECT_NE(rt::ClassRegistry::find(u"game.module.guide.GuideManager"), nullptr)
        << "a least class is registered too, so the table names the classes its subsystem's work adds";
}

TEST_F(GameWiringTest, WiringTwiceOrAfterAResetRegistersTheMainControllerOnce) {
    game::wireClient();
    reply(R"({"action":"role/get","role":{"nickname":"Ann"}})");
    ASSERT_TRUE(MainModelLocator::getInstance()->main->role());
    EXPECT_EQ(MainModelLocator::getInstance()->main->role()->nickname, u"Ann");

    // A fresh client: the wiring registers the controller of the new registry.
    rt::Singletons::reset();
    ManualClockFixture::SetUp();
    game::wireClient();
    reply(R"({"action":"role/get","role":{"nickname":"Bea"}})");
    ASSERT_TRUE(MainModelLocator::getInstance()->main->role());
    EXPECT_EQ(MainModelLocator::getInstance()->main->role()->nickname, u"Bea");
}

}  // namespace
