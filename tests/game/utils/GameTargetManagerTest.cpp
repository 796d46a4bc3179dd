// The current game target from the static table, the role's level and the closed tasks; the
// announcement on "main" comes only from checkUpdataValue.
#include "game/utils/GameTargetManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/model/MainModelLocator.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/main/GameTargetSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "../model/FakeShipSource.h"
#include "support/SingletonChecks.h"
#include "rt/Array.h"

namespace {

using game::utils::GameTargetManager;

static_assert(ClosedSingleton<GameTargetManager>);

// The static data with a game-target table of the given rows.
class TargetSource : public modeltest::FakeShipSource {
public:
    explicit TargetSource(std::string rows) : rows_(std::move(rows)) {}
    // Answers only the target table's name with the test's rows, and leaves every other name to
    // the base source.
    rt::Value getJson(const rt::String& name, bool remove) override {
        if (name == u"TargetsStaticData") return rt::JSON::parse(std::string_view(rows_));
        return FakeShipSource::getJson(name, remove);
    }

private:
    std::string rows_;
};

class GameTargetManagerTest : public ::testing::Test {
protected:
    // Builds a fresh world for one case, so it must run before a test takes any singleton. The
    // reset comes first, so that the manager, the model and the dispatcher of an earlier case are
    // not reused; a listener left over from that case would add its title twice. The table source
    // and the role are in place before the manager is asked for anything.
    void use(const char* rows, std::uint32_t level) {
        rt::Singletons::reset();
        game::common::CommonNew::res() = rt::make<TargetSource>(rows);
        auto role = rt::make<game::vo::main::RoleVO>();
        role->level = level;
        game::model::MainModelLocator::getInstance()->main->role(role);
        game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN)
            ->addEventListener(GameTargetManager::GAME_TARGET_UPDATE, [this](rt::Event& e) {
                // The cast relies on every event of this type being an MvcEvent; its data, turned
                // to text, is the announced title.
                titles.push_back(rt::toString(static_cast<game::mvc::control::MvcEvent&>(e).data).toUtf8());
            });
        titles.clear();
    }
    std::vector<std::string> titles;
};

// Both rows have task 0, so the role's level alone decides when they are passed.
constexpr const char* kLevels = R"([{"id":1,"task_id":0,"role_level":5,"title":"Reach 5"},
                                    {"id":2,"task_id":0,"role_level":8,"title":"Reach 8"}])";
// The first row needs only level 1 but an open task; the second needs only a level. Together they
// show the two conditions apart.
constexpr const char* kTasks = R"([{"id":3,"task_id":77,"role_level":1,"title":"Close 77"},
                                   {"id":4,"task_id":0,"role_level":12,"title":"Then this"}])";

TEST_F(GameTargetManagerTest, TheCurrentTargetIsTheFirstNotPassed) {
    struct Case {
        const char* name;
        const char* rows;
        std::uint32_t level;
        std::vector<std::int32_t> closed;
        std::string title;
        std::int32_t id;
    };
    // A row is passed when the role's level is at least role_level and its task is closed. At
    // level 10 with task 77 closed, row 3 is passed and row 4 still needs level 12, so "Then this"
    // is current. With no row left, an empty title is still announced and the id is -1.
    const Case cases[] = {
        {"empty table", "[]", 30, {}, "", -1},
        {"below the first level", kLevels, 4, {}, "Reach 5", 1},
        {"at the first level: task 0 counts as closed", kLevels, 5, {}, "Reach 8", 2},
        {"every level reached", kLevels, 8, {}, "", -1},
        {"level reached, task open", kTasks, 10, {}, "Close 77", 3},
        {"task closed", kTasks, 10, {77}, "Then this", 4},
        {"task closed, level not reached", R"([{"id":5,"task_id":9,"role_level":20,"title":"Later"}])", 19, {9},
         "Later", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        use(c.rows, c.level);
        auto& targets = GameTargetManager::getInstance();
        EXPECT_EQ(targets->targetId(), -1) << "nothing worked out yet";
        // Closed tasks go in before the check, since the check is what picks the target and sends
        // the event.
        for (std::int32_t task : c.closed) targets->setValue(task);
        EXPECT_TRUE(titles.empty()) << "setValue alone announces nothing";
        targets->checkUpdataValue();
        EXPECT_EQ(titles, std::vector<std::string>{c.title});
        EXPECT_EQ(targets->targetId(), c.id);
    }
}

TEST_F(GameTargetManagerTest, ALevelUpMovesOnAtTheNextCheck) {
    use(kLevels, 4);
    auto& targets = GameTargetManager::getInstance();
    targets->checkUpdataValue();
    // Level 6 passes the first row (5) but not the second (8). Changing the role does not move the
    // target by itself.
    game::model::MainModelLocator::getInstance()->main->role()->level = 6;
    EXPECT_EQ(targets->targetId(), 1) << "kept until the next check";
    targets->checkUpdataValue();
    EXPECT_EQ(titles, (std::vector<std::string>{"Reach 5", "Reach 8"}));
    EXPECT_EQ(targets->targetId(), 2);
}

TEST_F(GameTargetManagerTest, ATargetsPassIsReadByName) {
    use(kTasks, 10);
    // Takes the row object from the shared static data, so it is the one the manager's closed
    // tasks act on.
    auto target = game::common::StaticData::getInstance()->gameTargets()->items().front().as<game::vo::main::GameTargetSimpleVO>();
    ASSERT_TRUE(target);
    EXPECT_TRUE(rt::hasProperty(*target, u"isPass"));
    EXPECT_FALSE(rt::toBoolean(rt::getProperty(*target, u"isPass"))) << "task 77 open";
    // No check runs after this, yet isPass turns true: the property is worked out on reading and
    // not stored by checkUpdataValue. The level, 10, was already enough for this row.
    GameTargetManager::getInstance()->setValue(77);
    EXPECT_TRUE(rt::toBoolean(rt::getProperty(*target, u"isPass")));
    EXPECT_THROW(rt::setProperty(*target, u"isPass", rt::Value(false)), rt::Error) << "read-only";
}

}  // namespace
