// The fatigue indicator of the activity column: the form opened and closed by each new state,
// the button's click by name path, the tip on pointer-over only with a state, and an indicator
// gone before the next state.
#include <gtest/gtest.h>

#include "../../WindowFixture.h"
#include "game/common/Constants.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/FCMToolTip.h"
#include "game/module/gameUI/FCMView.h"
#include "game/module/gameUI/worldActivity/activity/ActivityList.h"
#include "game/common/SceneName.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/module/gameUI/worldActivity/activity/Fatigue.h"
#include "game/vo/main/FCMVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/InputDriver.h"
#include "rt/Stage.h"
#include "rt/XML.h"

using game::module::gameUI::FCMView;
using game::module::gameUI::worldActivity::activity::ActivityList;
using game::module::gameUI::worldActivity::activity::Fatigue;
using game::vo::main::FCMVO;

namespace {

// Drives the fatigue indicator through the main model: a test assigns a role or a state there, and
// the indicator in the column and its form react. SetUp depends on its order, because the layout
// and the role must be in place before initIconHandler makes the indicator. Tests then push states
// with state(), let clock time pass, and ask formShown() for the outcome. Pointer tests reach the
// button by its name path instead of calling the indicator.
class FatigueTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        web();
        defineSymbols(R"([{"name": "gameUI.view.FCMbtn", "kind": "MovieClip", "bounds": [0, 0, 40, 40]},
                          {"name": "TipSkin", "kind": "BitmapData", "size": [24, 24]}])");
        setStyle("tipPanel", R"({"background": {"data": "TipSkin", "x": 8, "y": 8, "w": 8, "h": 8}})");
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(uR"(<GameUI><fcmWindow/><fcmToolTip/></GameUI>)");
        // An unverified role: the column's icon check makes the indicator.
        game::model::MainModelLocator::getInstance()->main->role(rt::make<game::vo::main::RoleVO>());
        column = rt::make<ActivityList>();
        // The first part of the path activityList.fatigue.fcmBtn that the pointer tests use; with
        // another name here the button would not be found.
        column->setName(u"activityList");
        column->initIconHandler();
        stage()->addChild(column);
        // The column, hidden while its icon joins, comes back with its refresh.
        game::model::MainModelLocator::getInstance()->main->nowScene(game::common::SceneName::MAIN_CITY);
        column->show();
    }
    // A fresh object is made on each call, so calling twice with the same flag still hands over a
    // new state. Only notify differs: true opens the form, false closes it.
    static void state(bool notify) {
        auto vo = rt::make<FCMVO>();
        vo->yield = 50;
        vo->notify = notify;
        FCMVO::setGameTimeUpdate();
        game::model::MainModelLocator::getInstance()->main->fcm(vo);
    }
    // The form object may outlive its closing, so being shown is judged by its having a parent; a
    // form not made yet counts as not shown.
    static bool formShown() {
        auto form = FCMView::existing();
        return form && form->parent() != nullptr;
    }
    rt::Ref<ActivityList> column;
};

TEST_F(FatigueTest, EachNewStateOpensOrClosesTheForm) {
    ASSERT_TRUE(column->fatigue());
    EXPECT_EQ(column->getChildByName(u"fatigue"), column->fatigue());
    state(true);
    advance(500);
    EXPECT_TRUE(formShown());
    state(false);
    advance(500);
    EXPECT_FALSE(formShown());
    state(false);
    EXPECT_FALSE(formShown()) << "closing a closed form does nothing";
    game::model::MainModelLocator::getInstance()->main->fcm(nullptr);
    EXPECT_FALSE(formShown());
}

TEST_F(FatigueTest, TheButtonOpensTheFormAgainAfterItWasClosed) {
    state(true);
    advance(500);
    // Closes the form itself and leaves the model's state alone, so only the click below can bring
    // it back.
    FCMView::existing()->closePanel();
    advance(500);
    // Must stop the test here: with the form still open from state(true), the last check would
    // pass without the click doing anything.
    ASSERT_FALSE(formShown());
    input().clickOn(u"activityList.fatigue.fcmBtn");
    advance(500);
    EXPECT_TRUE(formShown());
}

TEST_F(FatigueTest, TheTipShowsUnderThePointerOnlyWithAState) {
    const auto& tip = column->fatigue()->tip();
    input().moveOn(u"activityList.fatigue.fcmBtn");
    // The same wait as in the case that expects the tip, so a tip that comes with a delay has had
    // its time before its absence is checked.
    advance(700);
    EXPECT_FALSE(tip->isShow()) << "no state yet";
    // The pointer has to leave the button first, so that the next move onto it is a new
    // pointer-over.
    input().move(500, 500);
    // With notify false the state arrives without opening the form, which leaves the tip as the
    // only thing that appears.
    state(false);
    input().moveOn(u"activityList.fatigue.fcmBtn");
    advance(700);
    EXPECT_TRUE(tip->isShow());
    input().move(500, 500);
    advance(700);
    EXPECT_FALSE(tip->isShow());
}

TEST_F(FatigueTest, AVerifiedRoleHidesTheIndicatorAndANullStateForgetsTheHeldOne) {
    auto* main = game::model::MainModelLocator::getInstance()->main.get();
    auto verified = rt::make<game::vo::main::RoleVO>();
    verified->is_addicted_verified = true;
    main->role(verified);
    EXPECT_FALSE(column->fatigue()->visible());
    main->role(nullptr);
    EXPECT_TRUE(column->fatigue()->visible()) << "no role: shown again";

    // The form is opened first, so that its closing by the null state can be seen.
    state(true);
    advance(500);
    ASSERT_TRUE(formShown());
    main->fcm(nullptr);
    advance(500);
    EXPECT_FALSE(formShown()) << "a null state closes the form";
    const auto& tip = column->fatigue()->tip();
    input().moveOn(u"activityList.fatigue.fcmBtn");
    advance(700);
    EXPECT_FALSE(tip->isShow()) << "the held state is gone";
}

TEST_F(FatigueTest, AnIndicatorGoneHearsNoLaterState) {
    // A weak pointer watches the indicator without keeping it alive.
    std::weak_ptr<rt::Object> gone = column->fatigue().shared();
    stage()->removeChild(column);
    // The stage and this field both hold the column, so both must let go before the indicator can
    // expire. That it does expire shows that listening to the main model does not own it.
    column = nullptr;
    EXPECT_TRUE(gone.expired());
    // With a living indicator this state would open the form, as the first test shows.
    state(true);
    advance(500);
    EXPECT_FALSE(formShown());
}

}  // namespace
