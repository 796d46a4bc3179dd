// The guide document's entries: a placement and a target read from their elements, and the
// manager's per-task tables with the leading-digits keys.
#include <gtest/gtest.h>

#include <string>

#include "game/common/Constants.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/guide/GuideStoryManager.h"
#include "game/vo/guide/GuidePositionVO.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "rt/Error.h"
#include "rt/XML.h"
#include "support/GuideWatch.h"
#include "support/UiFixture.h"

namespace {

using game::module::guide::GuideManager;
using game::vo::guide::GuidePositionVO;
using game::vo::guide::GuideTragetVO;

// Checks how guide data is read from XML, first for single elements and then for the manager's
// lookup tables. The value objects are built straight from an element, while the table tests
// install a whole document and ask the manager by task id or placement name. The manager is a
// shared instance, so its tables last until the next init, and each table test installs or removes
// the document before it asks.
class GuideDataTest : public UiFixture {
protected:
    static rt::Ref<rt::XML> element(const char* xml) { return rt::XML::parseUtf8(xml); }
    static rt::Ref<GuideManager> guide() { return GuideManager::getInstance(); }
};

TEST_F(GuideDataTest, APlacementReadsItsAttributes) {
    setText("040290", "Open the tasks");
    setText("040291", "Here");
    // The values are chosen for their conversions: arrowX keeps its sign, 40.7 loses its fraction
    // and becomes 40, and "x" becomes 0. appX and appY accept only 1, so 2 reads as 0, whereas
    // bottomGameScale keeps its 17.
    const auto p = rt::make<GuidePositionVO>(element(
        R"(<window name="taskWindow" arrow="3" arrowType="2" arrowTextID="040290" arrowX="-12" arrowY="40.7" textX="5"
                   textY="x" head="npc" textID="040291" appX="1" appY="2" gameScale="1" bottomGameScale="17"
                   isBuilding="0" leftTopScale="4"/>)"));
    EXPECT_EQ(p->name, u"taskWindow");
    EXPECT_EQ(p->arrow, 3u);
    EXPECT_EQ(p->arrowType, 2u);
    EXPECT_EQ(p->arrowX, -12);
    EXPECT_EQ(p->arrowY, 40);
    EXPECT_EQ(p->textX, 5u);
    EXPECT_EQ(p->textY, 0u) << "not numeric";
    EXPECT_EQ(p->head, u"npc");
    EXPECT_EQ(p->appX, 1u);
    EXPECT_EQ(p->appY, 0u) << "only 1 counts";
    EXPECT_EQ(p->gameScale, 1u);
    EXPECT_EQ(p->bottomGameScale, 17u);
    EXPECT_EQ(p->isBuilding, 0u);
    EXPECT_EQ(p->leftTopScale, 4u);
    EXPECT_EQ(p->arrowText(), u"Open the tasks");
    EXPECT_EQ(p->info(), u"Here");
    setText("040290", "Open the task window");
    EXPECT_EQ(p->arrowText(), u"Open the task window") << "looked up at each read";

    const auto bare = rt::make<GuidePositionVO>(element(R"(<scene name="3"/>)"));
    EXPECT_EQ(bare->arrow, 0u) << "no direction: the overlay shows no arrow";
    EXPECT_EQ(bare->arrowType, 0u);
    EXPECT_EQ(bare->arrowTextID, u"");
    EXPECT_THROW(GuidePositionVO(nullptr), rt::ArgumentError);

    // The id is signed and keeps -1. An absent scene stays an empty string, which leaves "0"
    // usable as a scene of its own.
    const auto target = rt::make<GuideTragetVO>(element(R"(<guide id="-1" tab="storyTab"/>)"));
    EXPECT_EQ(target->id, -1);
    EXPECT_EQ(target->scene, u"") << "no scene is not scene 0";
    EXPECT_EQ(target->tab, u"storyTab");
}

TEST_F(GuideDataTest, TheTablesByTaskId) {
    // Set to a value that appears nowhere in the document, so an 88 in the results can only have
    // come from the story guide.
    game::module::guide::GuideStoryManager::getInstance()->newTargetId = 88;
    // Keys are the leading digits of taskID: " 13x" is stored under 13, and "x" yields no key. A
    // level of "abc" reads as 0. Of the two fleet entries for task 20 the later one, target 6, is
    // kept.
    testsupport::installGuideDocument(R"(<Guide>
        <scene name="3" arrowX="1"/><window name="3" arrowX="2"/><scene name="4" arrowX="3"/>
        <skill taskID="12" targetID="7" level="3"/>
        <skill taskID=" 13x" targetID="8" level="abc"/>
        <skill taskID="x" targetID="9" level="9"/>
        <fleet taskID="20" targetID="5"/><fleet taskID="20" targetID="6"/>
        <strengthen taskID="21" level="10"/>
        <story taskID="22" targetID="0"/><story taskID="23" targetID="301"/>
    </Guide>)");
    const auto& g = guide();
    ASSERT_TRUE(g->guidePositionDict(u"3"));
    EXPECT_EQ(g->guidePositionDict(u"3")->arrowX, 2) << "the window placement of the same name remains";
    EXPECT_EQ(g->guidePositionDict(u"4")->arrowX, 3);
    EXPECT_FALSE(g->guidePositionDict(u"5"));
    struct Case {
        std::int32_t task;
        std::uint32_t skill, level, fleet, strengthen, story;
    };
    // Task 99 has no entry and gives 0 in each table, the story table included. The newest target
    // 88 replaces a zero only where the document holds a story entry, as for task 22; task 23
    // keeps its own 301.
    for (const Case& c : {Case{12, 7, 3, 0, 0, 0}, Case{13, 8, 0, 0, 0, 0}, Case{99, 0, 0, 0, 0, 0},
                          Case{20, 0, 0, 6, 0, 0}, Case{21, 0, 0, 0, 10, 0}, Case{22, 0, 0, 0, 0, 88},
                          Case{23, 0, 0, 0, 0, 301}}) {
        SCOPED_TRACE(c.task);
        EXPECT_EQ(g->getSkillTargetIDByTaskID(c.task), c.skill);
        EXPECT_EQ(g->getSkillLevelByTaskID(c.task), c.level);
        EXPECT_EQ(g->getFleetTargetIDByTaskID(c.task), c.fleet);
        EXPECT_EQ(g->getStrengthenLevelDictByTaskID(c.task), c.strengthen);
        EXPECT_EQ(g->getStroyTargetIDByTaskID(c.task), c.story) << "story 0: the story guide's newest target";
    }
    // Had "x" been stored under 0, this would return its target 9.
    EXPECT_EQ(g->getSkillTargetIDByTaskID(0), 0u) << "a task id without digits is no key";

    // A second init reads the current document from empty tables.
    testsupport::installGuideDocument(R"(<Guide><skill taskID="14" targetID="1" level="2"/></Guide>)");
    // Task 12 was in the first document only, so a 7 here would mean that init added to the old
    // tables.
    EXPECT_EQ(g->getSkillTargetIDByTaskID(12), 0u);
    EXPECT_EQ(g->getSkillLevelByTaskID(14), 2u);
    EXPECT_FALSE(g->guidePositionDict(u"3"));
}

TEST_F(GuideDataTest, NoDocumentGivesEmptyTablesAndOneLogLine) {
    // The document is removed before the manager is fetched, and the log is counted only
    // afterwards. A line written while the manager is first created therefore stays out of the
    // count, and the explicit init has to add exactly one.
    game::common::Constants::UIC_GUIDE() = nullptr;
    guide();  // made (and initialised) first
    const std::size_t before = logs().size();
    EXPECT_NO_THROW(guide()->init());
    ASSERT_EQ(logs().size(), before + 1);
    EXPECT_NE(logs().back().find("no guide document"), std::string::npos) << logs().back();
    EXPECT_FALSE(guide()->guidePositionDict(u"2"));
    EXPECT_EQ(guide()->getSkillTargetIDByTaskID(12), 0u);
    EXPECT_NO_THROW(guide()->checkDataHandler());
    EXPECT_FALSE(guide()->currentGuideTarget());
}

}  // namespace
