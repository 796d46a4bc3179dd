// An uncharted run from its reply object: the sea's grid of cells, the listed steps in their
// cells (the first one that is not blocked, the last one), a step off the grid or a sea without
// its record, and the treasure mark of a reward step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/StaticData.h"
#include "game/model/MainModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/uncharted/UnchartedSimpleVO.h"
#include "game/vo/uncharted/UnchartedStepVO.h"
#include "game/vo/uncharted/UnchartedVO.h"
#include "rt/Array.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/GameServerFixture.h"

namespace {

using game::vo::uncharted::UnchartedSimpleVO;
using game::vo::uncharted::UnchartedStepVO;

class UnchartedSimpleVOTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        auto res = testsupport::JsonResource::install();
        res->json[u"UnchartedStaticData"] =
            testsupport::json(R"({"uncharted":[{"id":1,"rows":3,"cols":4,"title":"Shoal"}],"events":[]})");
        game::common::StaticData::getInstance()->initStaticData();
        settle();
    }
};

TEST_F(UnchartedSimpleVOTest, TheListedStepsFillTheSeasGrid) {
    struct Case {
        const char* name;
        const char* row;
        int cells;
        std::vector<std::string> visited;  // "r,c" in grid order
        const char* first;                 // "" : none
        const char* last;
        std::size_t backup;
        bool treasure;
    };
    const std::vector<Case> cases = {
        {"a blocked cell, then the start and a step",
         R"({"uncharted_id":1,"row":1,"col":2,"steps":[{"row":0,"col":3,"event":{"event_name":"EVENT_BLOCK"}},
            {"row":1,"col":1,"event":{"event_name":"EVENT_NONE"}},{"row":1,"col":2,"event":{"event_name":"EVENT_SPA"}}]})",
         12, {"0,3", "1,1", "1,2"}, "1,1", "1,2", 3, false},
        {"a reward step marks the treasure",
         R"({"uncharted_id":1,"steps":[{"row":2,"col":3,"event":{"event_name":"EVENT_MIRACLE","event_detail":"7"}}]})", 12,
         {"2,3"}, "2,3", "2,3", 1, true},
        {"a step off the grid is kept raw but placed nowhere",
         R"({"uncharted_id":1,"steps":[{"row":0,"col":0,"event":{}},{"row":3,"col":0,"event":{"event_name":"EVENT_SPA"}}]})",
         12, {"0,0"}, "0,0", "0,0", 2, false},
        {"no steps", R"({"uncharted_id":1,"row":2})", 12, {}, "", "", 0, false},
        {"steps that are not a list", R"({"uncharted_id":1,"steps":{"row":1}})", 12, {}, "", "", 0, false},
        {"a sea without its record", R"({"uncharted_id":9,"steps":[{"row":0,"col":0,"event":{}}]})", 0, {}, "", "", 0, false},
    };
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        main->isRewardTreasure = false;
        const auto run = UnchartedSimpleVO::getInstanceByObject(testsupport::json(c.row));
        ASSERT_TRUE(run->steps);
        EXPECT_EQ(run->steps->length(), c.cells);
        std::vector<std::string> visited;
        std::string first, last;
        for (int i = 0; i < run->steps->length(); ++i) {
            const auto cell = run->steps->getValueByIndex(i).as<UnchartedStepVO>();
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->row, static_cast<std::uint32_t>(i / 4));
            EXPECT_EQ(cell->col, static_cast<std::uint32_t>(i % 4));
            EXPECT_EQ(run->steps->getValueByKey(rt::Value(UnchartedStepVO::keyOf(cell->row, cell->col))).as<UnchartedStepVO>().get(),
                      cell.get());
            const std::string at = std::to_string(cell->row) + "," + std::to_string(cell->col);
            if (cell->isRun) visited.push_back(at);
            if (cell->isFirstStep) first += at;
            if (cell->isLastStep) last += at;
        }
        EXPECT_EQ(visited, c.visited);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(last, c.last);
        EXPECT_EQ(run->stepsBackup->length(), c.backup);
        EXPECT_EQ(main->isRewardTreasure, c.treasure);
    }
}

}  // namespace
