// The guide steps of the achievement window, the church's blessings, the corsair scene and the
// governor window: what each points at on its own tab or scene, what it answers without a point,
// and the investment step's second arrow.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/common/SceneName.h"
#include "game/common/UIManager.h"
#include "game/model/MainModelLocator.h"
#include "game/module/Module.h"
#include "game/module/achievement/IAchievement.h"
#include "game/module/church/IChurch.h"
#include "game/module/corsair/ICorsair.h"
#include "game/module/governor/IGovernor.h"
#include "game/module/guide/GuideAchieveManager.h"
#include "game/module/guide/GuideBlessManager.h"
#include "game/module/guide/GuideCorsairManager.h"
#include "game/module/guide/GuideGovernorManager.h"
#include "game/module/guide/GuideManager.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/DynObject.h"
#include "rt/Point.h"
#include "support/GuideWatch.h"
#include "support/UiFixture.h"

namespace guidefeaturetest {

using game::common::SceneName;
using namespace game::module::guide;

// The achievement window: its miracle catalogue's report button.
class AchievementWindow : public game::module::Module, public virtual game::module::achievement::IAchievement {
    // The report point is a public field that starts out null, so a test decides whether the
    // button exists by filling it or leaving it.
    RT_CLASS(AchievementWindow, game::module::Module)
public:
    void miracle_id(std::uint32_t) override {}
    rt::Ref<rt::Point> getReportBtn() override { return report; }
    rt::Ref<rt::Point> report;
};
RT_DEFINE_CLASS(AchievementWindow, "guidefeaturetest.AchievementWindow") {
    c.implements<game::module::achievement::IAchievement>();
}

// The church: its first priest.
class Church : public rt::Object, public virtual game::module::church::IChurch {
    // The church is a plain object and not a window module: the tests register it in the UI
    // manager's module list, while a separate window only supplies the shown tab.
    RT_CLASS(Church, rt::Object)
public:
    rt::Ref<rt::Point> getBlessPoint() override { return priest; }
    rt::Ref<rt::Point> priest;
};
RT_DEFINE_CLASS(Church, "guidefeaturetest.Church") { c.implements<game::module::church::IChurch>(); }

// The corsair scene: the first wanted corsair's attack button.
class CorsairScene : public rt::Object, public virtual game::module::corsair::ICorsair {
    // Like the church, this scene is found through the UI manager's module list. It is tested with
    // no window open, so no window record ever refers to it.
    RT_CLASS(CorsairScene, rt::Object)
public:
    rt::Ref<rt::Point> getAttackPoint() override { return attack; }
    rt::Ref<rt::Point> attack;
};
RT_DEFINE_CLASS(CorsairScene, "guidefeaturetest.CorsairScene") { c.implements<game::module::corsair::ICorsair>(); }

// The governor window: a point for each tab's control (all or none).
class GovernorWindow : public game::module::Module, public virtual game::module::governor::IGovernor {
    // Each control gets its own x, from 100 to 400, and all share y 50. The expected strings hold
    // the arrow's text and settings but no position, so the tabs are told apart by the text.
    RT_CLASS(GovernorWindow, game::module::Module)
public:
    void panelName(const rt::String& value) override { panel_ = value; }
    rt::String panelName() const override { return panel_; }
    rt::Ref<rt::Point> closeBtnPoint() const override { return nullptr; }
    rt::Ref<rt::Point> getTabBtnPointByName(const rt::String&) const override { return nullptr; }
    rt::String getIndexZeroTabName() const override { return u"promotionPeerageTab"; }
    rt::Ref<rt::Point> getPromotionBtnPoint() override { return at(100); }
    rt::Ref<rt::Point> getReportBtnPoint() override { return at(200); }
    rt::Ref<rt::Point> getFightBtnPoint() override { return at(300); }
    rt::Ref<rt::Point> getInputPoint() override { return at(400); }
    // A single switch for all four controls; when it is false each getter returns null.
    bool points = true;

private:
    rt::Ref<rt::Point> at(double x) const { return points ? rt::make<rt::Point>(x, 50) : nullptr; }
    rt::String panel_;
};
RT_DEFINE_CLASS(GovernorWindow, "guidefeaturetest.GovernorWindow") {
    c.implements<game::module::governor::IGovernor>();
}

// Each row first calls at, then opens a window if it needs one, then asks. The order matters
// because at closes the window and clears the panel name, and so would undo an earlier open.
class GuideFeatureStepsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        watch = std::make_unique<testsupport::GuideWatch>(*ui);
        main = game::model::MainModelLocator::getInstance()->main;
    }
    // The watch goes first because it was built on the ui that the base fixture takes down.
    void TearDown() override {
        watch.reset();
        UiFixture::TearDown();
    }
    // Task 40's target (scene, tab) and the scene shown with no window.
    void at(const char* scene, const char* tab, std::uint32_t shown = SceneName::MAIN_CITY) {
        // The scene argument belongs to the target, while shown is where the player is; the two
        // are separate so that a row can let them disagree.
        testsupport::installGuideTarget(40, scene, tab);
        main->nowScene(static_cast<std::int32_t>(shown));
        main->nowWindow(rt::Value());
        main->nowPanelName(u"");
    }
    // The shown tab is written both to the record and to the model. The window may be any object,
    // so steps that need just a tab name can be given a bare Module.
    void open(const rt::Ref<rt::Object>& window, const char* shown) {
        auto record = rt::make<rt::DynObject>();
        record->set(u"instance", rt::Value(window));
        record->set(u"panelName", rt::Value(rt::String::fromUtf8(shown)));
        main->nowPanelName(rt::String::fromUtf8(shown));
        main->nowWindow(rt::Value(rt::Ref<rt::Object>(record)));
    }
    // "answer|arrow|hidden" of a question: its answer, the arrow shown within the arrow's delay
    // (the guide's own check asks the same steps again meanwhile) and whether it hid the guide.
    template <class Question>
    std::string ask(Question question) {
        // An arrow left over from the previous row is dropped, so the one read at the end belongs
        // to this question or to the checks during the wait.
        watch->take();
        const int before = static_cast<int>(ui->hideGuideCalls);
        const bool answer = question();
        // Taken before the clock moves, so only hides made by the question itself count.
        const bool hid = static_cast<int>(ui->hideGuideCalls) > before;
        advance(GuideManager::CHECK_DELAY_MS + GuideManager::OPERATE_DELAY_MS);
        // An empty arrow still leaves its separator: "false|" means no arrow and no hide, and
        // "false||hidden" means no arrow but a hide.
        return std::string(answer ? "true" : "false") + "|" + watch->arrow() + (hid ? "|hidden" : "");
    }
    static rt::Ref<rt::Point> point(bool any) { return any ? rt::make<rt::Point>(120, 80) : nullptr; }

    std::unique_ptr<testsupport::GuideWatch> watch;
    rt::Ref<game::vo::main::MainVO> main;
};

// Without a target the four managers behave alike: they hide the guide and answer false, so the
// caller can go on to the next step.
TEST_F(GuideFeatureStepsTest, WithoutATargetEachHidesTheGuideAndGoesOn) {
    const std::function<bool()> questions[] = {
        [] { return GuideAchieveManager::getInstance()->isGotoGuideAchieveManager(); },
        [] { return GuideBlessManager::getInstance()->isGotoGuideBlessManager(); },
        [] { return GuideCorsairManager::getInstance()->isGotoGuideCorsairManager(); },
        [] { return GuideGovernorManager::getInstance()->isGotoGuideGovernorManager(); },
    };
    for (const auto& question : questions) {
        at("2", "findingTab");
        // at has just installed a target, so it is removed again here; the scene and the closed
        // window stay as at left them.
        GuideManager::getInstance()->currentGuideTarget(nullptr);
        EXPECT_EQ(ask(question), "false||hidden");
    }
}

TEST_F(GuideFeatureStepsTest, TheAchievementWindowsReportButton) {
    struct Case {
        const char* name;
        const char* tab;    // the target's tab
        const char* shown;  // the shown tab ("" for no window)
        bool report;
        std::string step;
    };
    // Only the row whose tabs agree but whose button is missing hides the guide. When the tabs
    // differ or no window is open the step does not apply, and it answers false without touching
    // what is shown.
    const Case cases[] = {
        {"the report button", "findingTab", "findingTab", true, "true|040243|3|2"},
        {"no report button", "findingTab", "findingTab", false, "false||hidden"},
        {"another tab shown", "findingTab", "achievementTab", true, "false|"},
        {"another target tab", "achievementTab", "findingTab", true, "false|"},
        {"no window", "findingTab", "", true, "false|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        at("2", c.tab);
        auto w = rt::make<AchievementWindow>();
        w->report = point(c.report);
        // An empty string stands for no window: its first character is the terminator, so open is
        // skipped and the state from at remains.
        if (*c.shown) open(w, c.shown);
        EXPECT_EQ(ask([] { return GuideAchieveManager::getInstance()->isGotoGuideAchieveManager(); }), c.step);
    }
}

TEST_F(GuideFeatureStepsTest, TheChurchsFirstPriest) {
    struct Case {
        const char* name;
        const char* tab;
        const char* shown;
        bool church, priest;
        std::string step;
    };
    // A missing priest gives false without a hide, unlike the achievement window's missing button.
    // In the row without a church the priest's point exists but cannot be reached, so the step has
    // to cope with the null module before asking for the point.
    const Case cases[] = {
        {"the first priest", "blessTab", "blessTab", true, true, "true|040253|3|2"},
        {"no priest shown", "blessTab", "blessTab", true, false, "false|"},
        {"no church loaded", "blessTab", "blessTab", false, true, "false|"},
        {"another tab shown", "blessTab", "churchTab", true, true, "false|"},
        {"no window", "blessTab", "", true, true, "false|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        at("2", c.tab);
        auto church = rt::make<Church>();
        church->priest = point(c.priest);
        // Null is assigned explicitly because the rows share one UI manager, and the church of the
        // row before would otherwise still be registered.
        ui->manager->modules().church = c.church ? rt::Ref<game::module::church::IChurch>(church) : nullptr;
        if (*c.shown) open(rt::make<game::module::Module>(), c.shown);
        EXPECT_EQ(ask([] { return GuideBlessManager::getInstance()->isGotoGuideBlessManager(); }), c.step);
    }
}

TEST_F(GuideFeatureStepsTest, TheCorsairScenesAttackButton) {
    struct Case {
        const char* name;
        const char* scene;  // the target's scene
        const char* tab;
        std::uint32_t shown;
        bool window, module, attack;
        std::string step;
    };
    // The step applies when the target names this one scene and no tab, the scene is shown, no
    // window is open and the module is loaded. Once all that holds it answers true even without a
    // point, so "true|" means the step is taken but has nothing to point at.
    const Case cases[] = {
        {"the attack button", "131", "", SceneName::CORSAIR, false, true, true, "true|040266|3|2"},
        {"no attack point", "131", "", SceneName::CORSAIR, false, true, false, "true|"},
        {"no corsair scene loaded", "131", "", SceneName::CORSAIR, false, false, true, "false|"},
        {"a window open", "131", "", SceneName::CORSAIR, true, true, true, "false|"},
        {"a target with a tab", "131", "corsairTab", SceneName::CORSAIR, false, true, true, "false|"},
        {"a target of several scenes", "131|2", "", SceneName::CORSAIR, false, true, true, "false|"},
        {"another scene shown", "131", "", SceneName::MAIN_CITY, false, true, true, "false|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        at(c.scene, c.tab, c.shown);
        auto corsair = rt::make<CorsairScene>();
        corsair->attack = point(c.attack);
        ui->manager->modules().corsair = c.module ? rt::Ref<game::module::corsair::ICorsair>(corsair) : nullptr;
        // The tab name is of no importance here; any open window is enough to stop the step.
        if (c.window) open(rt::make<game::module::Module>(), "fleetTab");
        EXPECT_EQ(ask([] { return GuideCorsairManager::getInstance()->isGotoGuideCorsairManager(); }), c.step);
    }
}

TEST_F(GuideFeatureStepsTest, TheGovernorWindowsTabs) {
    struct Case {
        const char* name;
        const char* tab;
        const char* shown;
        bool points;
        std::string step;
    };
    // The target's tab and the shown tab must agree and have a step of their own: harborWarTab
    // agrees with itself and still gives false. A missing point keeps the answer true and merely
    // leaves out the arrow, where the achievement window would answer false and hide the guide.
    const Case cases[] = {
        {"promotion", "promotionPeerageTab", "promotionPeerageTab", true, "true|040247|3|2"},
        {"peerages", "peeragesTab", "peeragesTab", true, "true|040246|3|2"},
        {"harbour arena", "harborArenaTab", "harborArenaTab", true, "true|040249|3|2"},
        {"investment input", "investTab", "investTab", true, "true|040277|4|1"},
        {"no point", "peeragesTab", "peeragesTab", false, "true|"},
        {"the target's tab not shown", "promotionPeerageTab", "peeragesTab", true, "false|"},
        {"a tab without a step", "harborWarTab", "harborWarTab", true, "false|"},
        {"no target tab", "", "peeragesTab", true, "false|"},
        {"no window", "peeragesTab", "", true, "false|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        at("2", c.tab);
        auto w = rt::make<GovernorWindow>();
        // Set before the window is opened, so the step and the guide's repeated check see the same
        // points.
        w->points = c.points;
        if (*c.shown) open(w, c.shown);
        EXPECT_EQ(ask([] { return GuideGovernorManager::getInstance()->isGotoGuideGovernorManager(); }), c.step);
    }
}

// guideInvest is given its point by the caller instead of fetching it from the window. It shows
// the second arrow when the point exists and both the target's tab and the shown tab are
// investTab; each of the other rows breaks one of these conditions.
TEST_F(GuideFeatureStepsTest, TheInvestButtonOnlyOnTheInvestmentTab) {
    struct Case {
        const char* name;
        bool target;
        const char* tab;
        const char* shown;
        bool point;
        std::string arrow;
    };
    const Case cases[] = {
        {"the invest button", true, "investTab", "investTab", true, "040248|3|2"},
        {"no point", true, "investTab", "investTab", false, ""},
        {"another governor tab shown", true, "investTab", "peeragesTab", true, ""},
        {"another target tab", true, "peeragesTab", "investTab", true, ""},
        {"no target", false, "investTab", "investTab", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        at("2", c.tab);
        // The target from at is removed after the scene is set, so this row differs from the first
        // in the target alone.
        if (!c.target) GuideManager::getInstance()->currentGuideTarget(nullptr);
        auto w = rt::make<GovernorWindow>();
        // With points on, the repeated check could show the input's arrow, 040277, during the wait
        // and hide the result looked for. With points off, an arrow read below comes from
        // guideInvest.
        w->points = false;  // the chain's own check points at nothing meanwhile
        open(w, c.shown);
        // Opening the window may already have caused something to be shown, so the watch is
        // emptied right before the call under test.
        watch->take();
        GuideGovernorManager::getInstance()->guideInvest(point(c.point));
        advance(GuideManager::CHECK_DELAY_MS + GuideManager::OPERATE_DELAY_MS);
        EXPECT_EQ(watch->arrow(), c.arrow);
    }
}

}  // namespace guidefeaturetest
