// The operation records panel: its gate (feature 52 and the Mediterranean), the expand and title
// toggles, the guide pointer's rule and the application's docked and large states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/navigate/NavigateBtnScene.h"
#include "game/module/navigate/NavigateExchangeRecordsInfo.h"
#include "game/module/navigate/NavigateInvestRecordsInfo.h"
#include "game/module/navigate/NavigateOperationRecordsInfo.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/InputDriver.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "game/module/feature/FeatureFixture.h"
#include "support/GuideWatch.h"

namespace {

using game::common::Common;
using game::module::feature::FeatureName;
using game::module::navigate::NavigateBtnScene;
using game::module::navigate::NavigateOperationRecordsInfo;

// Returns a reference to the singleton's own `main`, so a scene or window set through it changes
// the shared model and not a copy.
const rt::Ref<game::vo::main::MainVO>& mainVO() { return game::model::MainModelLocator::getInstance()->main; }

// Every test starts from web mode with the feature open and the Mediterranean as the region, so
// the gate passes unless a test changes one of them. These settings live outside the panel, which
// is why they are made before `make()`.
class OperationRecordsTest : public FeatureFixture {
protected:
    void SetUp() override {
        FeatureFixture::SetUp();
        web();
        // The layout below names this symbol as the button's view, so the two names have to match.
        // Its bounds give the button a 20 by 20 area to click.
        defineSymbols(R"([{"name": "test.Expand", "kind": "MovieClip", "bounds": [0, 0, 20, 20]}])");
        // The click tests depend on these positions. The title covers x 0 to 100 and the button x
        // 200 to 220, so a click on one can't land on the other, and the lists start at y 30,
        // below both.
        game::common::Constants::UIC_NAVIGATE() = rt::XML::parseUtf8(R"(<Navigate><navigateOperationRecordsInfo>
            <displayObject view="test.Expand" name="expandBtn" property='{"x": 200, "y": 0}'/>
            <text style="gameTextField" name="titleText" property='{"x": 0, "y": 0, "width": 100, "height": 20}'/>
            <navigateExchangeRecordsInfo property='{"y": 30}'/><navigateInvestRecordsInfo property='{"y": 200}'/>
            </navigateOperationRecordsInfo></Navigate>)");
        setText("200118", "Records");
        open({FeatureName::HARBOR_QUOTATION}, {});
        NavigateBtnScene::region_id() = Common::MEDITERRANEAN_REGION_ID;
    }
    // Puts the panel on the screen but doesn't show it; a test that needs it shown calls `show()`
    // itself. The click paths start at `screen`, so the panel must be its child to be found.
    rt::Ref<NavigateOperationRecordsInfo> make() {
        auto p = rt::make<NavigateOperationRecordsInfo>();
        screen->addChild(p);
        return p;
    }
};

// Both conditions are needed: each failing row breaks just one of them, and the region fails both
// as a neighbouring id and as 0.
TEST_F(OperationRecordsTest, OfferedOnlyWithTheFeatureInTheMediterranean) {
    struct Case {
        const char* name;
        bool feature;
        std::uint32_t region;
        bool shown;
    } cases[] = {
        {"both", true, Common::MEDITERRANEAN_REGION_ID, true},
        {"another sea", true, Common::MEDITERRANEAN_REGION_ID + 1, false},
        {"no region", true, 0, false},
        {"feature locked", false, Common::MEDITERRANEAN_REGION_ID, false},
    };
    for (const auto& c : cases) {
        open(c.feature ? std::vector<int>{FeatureName::HARBOR_QUOTATION} : std::vector<int>{}, {});
        NavigateBtnScene::region_id() = c.region;
        const auto p = make();
        p->show();
        advance(500);
        EXPECT_EQ(p->visible(), c.shown) << c.name;
        // Children are numbered from 0 and the last is drawn on top, so with four children the
        // button must have index 3. This is checked for hidden panels too.
        EXPECT_EQ(p->expandBtn->parent()->getChildIndex(p->expandBtn), p->numChildren() - 1) << "the button on top";
    }
}

TEST_F(OperationRecordsTest, TheExpandButtonAndTheTitleFlipBothLists) {
    const auto p = make();
    p->show();
    advance(500);
    EXPECT_FALSE(p->neri()->visible());
    EXPECT_FALSE(p->niri()->visible());
    input().clickOn(u"screen.navigateOperationRecordsInfo.expandBtn");
    EXPECT_TRUE(p->neri()->visible());
    EXPECT_TRUE(p->niri()->visible());
    input().clickOn(u"screen.navigateOperationRecordsInfo.expandBtn");
    EXPECT_FALSE(p->neri()->visible()) << "two clicks restore it";
    EXPECT_FALSE(p->niri()->visible());
    // The two button clicks left the lists hidden, so a single click on the title has to show
    // them. Both controls flip the same state.
    input().clickOn(u"screen.navigateOperationRecordsInfo.titleText");
    EXPECT_TRUE(p->neri()->visible());
    EXPECT_TRUE(p->niri()->visible());
    EXPECT_FALSE(p->checkBig()) << "no large state on the web";
    // The lists are showing at this point, so hiding them is a real change. The `Lists` argument
    // picks the overload that acts on the lists.
    p->setVisible(false, NavigateOperationRecordsInfo::Lists{});
    EXPECT_FALSE(p->listsVisible());
    EXPECT_FALSE(p->niri()->visible());
}

// The pointer needs scene "5" and a tab that is neither empty nor "exchangeTab". The last row has
// a suitable tab but the wrong scene, so the tab alone isn't enough.
TEST_F(OperationRecordsTest, TheGuidePointerOnlyForAnotherTabOfTheSeaChart) {
    struct Case {
        const char* name;
        const char16_t *scene, *tab;
        bool points;
    } cases[] = {
        {"exchange tab", u"5", u"exchangeTab", false},
        {"no tab", u"5", u"", false},
        {"another tab", u"5", u"shipTab", true},
        {"another scene", u"3", u"shipTab", false},
    };
    using game::module::guide::GuideManager;
    testsupport::GuideWatch guide(*ui);
    const auto p = make();
    mainVO()->nowScene(static_cast<std::int32_t>(game::common::SceneName::NAVIGATE));
    mainVO()->nowWindow(rt::null);
    for (const auto& c : cases) {
        auto target = rt::make<game::vo::guide::GuideTragetVO>();
        target->scene = c.scene;
        target->tab = c.tab;
        GuideManager::getInstance()->currentGuideTarget(target);
        // The counter runs on across the rows, so each row compares against its own starting
        // value. After "another tab" adds one, "another scene" must still give a difference of 0.
        const auto before = guide.operations();
        p->neri()->setVisible(true);  // the title's toggle hides them: the arrow goes to the expand button
        p->initNavigateHandler();
        // The guide acts only after its delay, so the count is read once that time has passed.
        advance(GuideManager::OPERATE_DELAY_MS);
        EXPECT_EQ(guide.operations() - before, c.points ? 1 : 0) << c.name;
    }
    // The records shown: the pointer goes to the first record's coin (none yet: no point, so
    // no arrow).
    const auto before = guide.operations();
    // The last row left the lists hidden, so this call flips them back to shown, the opposite
    // direction from the calls in the loop.
    p->initNavigateHandler();
    EXPECT_TRUE(p->neri()->visible());
    advance(GuideManager::OPERATE_DELAY_MS);
    EXPECT_EQ(guide.operations(), before);
}

// One handler moves the panel through its states, so the order of the calls matters: the first
// docks it, the second makes it large and the third docks it again.
TEST_F(OperationRecordsTest, TheApplicationsDockedAndLargeStates) {
    loadContentStyles();
    defineContentLibrary("assets/swf/UI.swf", "UI");
    app();
    // Set before the panel is made and used as the docking scale. 0.5 is exact in binary, so the
    // scale can be compared for equality.
    game::common::AppConfig::APP_GOLBA_SCALE() = 0.5;
    const auto p = make();
    p->show();
    // These two stop the test on failure, because the next lines use the close button and would
    // otherwise go through a null reference.
    ASSERT_TRUE(p->parent());
    ASSERT_TRUE(p->closeBtn());
    EXPECT_FALSE(p->closeBtn()->visible());
    p->initNavigateHandler();  // not at the docking scale: docked
    EXPECT_EQ(p->scaleX(), 0.5);
    EXPECT_FALSE(p->checkBig());
    p->initNavigateHandler();  // docked: large
    EXPECT_TRUE(p->checkBig());
    EXPECT_TRUE(p->neri()->visible());
    EXPECT_TRUE(p->niri()->visible());
    p->initNavigateHandler();
    EXPECT_FALSE(p->checkBig()) << "back to docked";
}

}  // namespace
