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
#include "game/vo/uncharted/UnchartedEventVO.h"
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
    // The order matters: the resource needs its rows before initStaticData() reads them, and
    // settle() comes last so that work still pending is done before a test starts. Sea 1 is 3 rows
    // by 4 columns, and the only event kind is EVENT_SPA.
    void SetUp() override {
        GameServerFixture::SetUp();
        auto res = testsupport::JsonResource::install();
        res->json[u"UnchartedStaticData"] =
            testsupport::json(R"({"uncharted":[{"id":1,"rows":3,"cols":4,"title":"Shoal","rare":3,"chest_id":77,
                "require_min_level":5,"require_max_level":60}],
                "events":[{"id":4,"category":"EVENT_SPA","title":"Hot spring","name":"spa"}]})");
        game::common::StaticData::getInstance()->initStaticData();
        settle();
    }
};

// Each case builds one run and compares the whole grid with what the case lists, so a wrongly
// placed or wrongly marked step shows up as well as a missing one.
TEST_F(UnchartedSimpleVOTest, TheListedStepsFillTheSeasGrid) {
    struct Case {
        const char* name;
        const char* row;
        // The number of grid cells comes from the sea's record and not from the steps: 3 rows by 4
        // columns give 12, and a sea without a record gives 0.
        int cells;
        std::vector<std::string> visited;  // "r,c" in grid order
        const char* first;                 // "" : none
        const char* last;
        // How many raw steps are kept. This can exceed the number of visited cells, because a step
        // off the grid still counts here.
        std::size_t backup;
        bool treasure;
    };
    // A blocked cell counts as visited and may be the last step, but it can't be the first: in the
    // opening case 0,3 is blocked, so the start is 1,1. Rows run from 0 to 2, so a step in row 3
    // has no cell, and the last mark stays on 0,0. Entries that are not objects don't even reach
    // the raw list, which leaves 1 of 4. Both EVENT_MIRACLE with its detail and EVENT_TREASURE set
    // the treasure mark.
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
        {"only blocked cells mark no start",
         R"({"uncharted_id":1,"steps":[{"row":0,"col":0,"event":{"event_name":"EVENT_BLOCK"}},
            {"row":0,"col":1,"event":{"event_name":"EVENT_BLOCK"}}]})",
         12, {"0,0", "0,1"}, "", "0,1", 2, false},
        {"steps that are not objects are left out",
         R"({"uncharted_id":1,"steps":[7,"x",null,{"row":1,"col":0,"event":{"event_name":"EVENT_TREASURE"}}]})", 12,
         {"1,0"}, "1,0", "1,0", 1, true},
        {"steps that are not a list", R"({"uncharted_id":1,"steps":{"row":1}})", 12, {}, "", "", 0, false},
        {"a sea without its record", R"({"uncharted_id":9,"steps":[{"row":0,"col":0,"event":{}}]})", 0, {}, "", "", 0, false},
    };
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The treasure mark lives in the shared main model, not in the run. It is cleared before
        // each run so that an earlier case with a reward can't satisfy or spoil this one.
        main->isRewardTreasure = false;
        const auto run = UnchartedSimpleVO::getInstanceByObject(testsupport::json(c.row));
        // Even a "steps" value that is not a list, or an unknown sea, gives a grid object, only
        // without visited cells or without any cells. A null grid is kept for a run with no
        // "steps" at all.
        ASSERT_TRUE(run->steps);
        EXPECT_EQ(run->steps->length(), c.cells);
        std::vector<std::string> visited;
        std::string first, last;
        for (int i = 0; i < run->steps->length(); ++i) {
            const auto cell = run->steps->getValueByIndex(i).as<UnchartedStepVO>();
            ASSERT_TRUE(cell);
            // Cells are stored row by row, with 4 being the column count of sea 1: index 7 is row
            // 1, column 3. The unknown sea has no cells, so the loop doesn't run for it.
            EXPECT_EQ(cell->row, static_cast<std::uint32_t>(i / 4));
            EXPECT_EQ(cell->col, static_cast<std::uint32_t>(i % 4));
            // The index and the row and column key must lead to the same object, because a mark
            // set through one has to be seen through the other.
            EXPECT_EQ(run->steps->getValueByKey(rt::Value(UnchartedStepVO::keyOf(cell->row, cell->col))).as<UnchartedStepVO>().get(),
                      cell.get());
            const std::string at = std::to_string(cell->row) + "," + std::to_string(cell->col);
            if (cell->isRun) visited.push_back(at);
            // Positions are appended, not assigned, so a second cell with the same mark would
            // lengthen the text and fail the comparison below.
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

// A run object without "steps" carries no grid and no raw steps.
TEST_F(UnchartedSimpleVOTest, ARunWithoutStepsHasNoGrid) {
    // The run's own fields and its sea record are still filled in. Only the grid and the raw steps
    // stay null, and stepAt() must answer null then instead of reaching into a missing grid.
    const auto run = UnchartedSimpleVO::getInstanceByObject(testsupport::json(R"({"uncharted_id":1,"row":2,"col":1})"));
    EXPECT_EQ(run->row, 2u);
    EXPECT_TRUE(run->unchartedVO);
    EXPECT_FALSE(run->steps);
    EXPECT_FALSE(run->stepsBackup);
    EXPECT_FALSE(run->stepAt(0, 0));
}

// A sea or an event kind the static table holds takes the table's fields over the object's own;
// any other keeps what the object says.
TEST_F(UnchartedSimpleVOTest, TheStaticTableOverlaysKnownSeasAndEvents) {
    using game::vo::uncharted::UnchartedEventVO;
    using game::vo::uncharted::UnchartedVO;
    // The object claims 9 rows and another title, but id 1 is in the table, so the table's 3 rows
    // and "Shoal" replace them.
    const auto known = UnchartedVO::getInstanceByObject(testsupport::json(R"({"id":1,"title":"Other","rows":9})"));
    EXPECT_EQ(known->title, u"Shoal");
    EXPECT_EQ(known->rows, 3u);
    EXPECT_EQ(known->chest_id, 77u);
    EXPECT_EQ(known->require_max_level, 60u);
    const auto unknown = UnchartedVO::getInstanceByObject(testsupport::json(R"({"id":8,"title":"Reef","rows":2})"));
    EXPECT_EQ(unknown->title, u"Reef");
    EXPECT_EQ(unknown->rows, 2u);
    // Events are matched by their category, not by an id: this object sends none and still
    // receives id 4 from the table. The unmatched category below keeps its own title, and its id
    // stays 0.
    const auto spa = UnchartedEventVO::getInstanceByObject(testsupport::json(R"({"category":"EVENT_SPA","title":"x"})"));
    EXPECT_EQ(spa->title, u"Hot spring");
    EXPECT_EQ(spa->id, 4u);
    const auto other = UnchartedEventVO::getInstanceByObject(testsupport::json(R"({"category":"EVENT_OTHER","title":"y"})"));
    EXPECT_EQ(other->title, u"y");
    EXPECT_EQ(other->id, 0u);
}

}  // namespace
