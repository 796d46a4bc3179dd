// The feature guide steps inside the fleet, shipyard, skills, inn and partners windows and the
// coin supply panel, watched through the guide overlay on the manual clock: which control of the
// open window the guide task's step points at, and what the windows' own calls do.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/UIManager.h"
#include "game/model/MainModelLocator.h"
#include "game/model/ShipyardModelLocator.h"
#include "game/module/Module.h"
#include "game/module/fleet/IFleet.h"
#include "game/module/guide/GuideFleetManager.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/guide/GuideShipYardManager.h"
#include "game/module/guide/GuideSkillManager.h"
#include "game/model/InnModelLocator.h"
#include "game/model/PartnersModelLocator.h"
#include "game/module/gameUI/SupplementCoinsPanel.h"
#include "game/module/guide/GuideInnManager.h"
#include "game/module/guide/GuidePartnersManager.h"
#include "game/module/guide/GuideRoleInfoManager.h"
#include "game/module/inn/IInn.h"
#include "game/module/partners/IPartners.h"
#include "game/module/shipyard/IShipyard.h"
#include "game/module/skills/ISkills.h"
#include "game/utils/HashMap.h"
#include "game/utils/SharedObjectManager.h"
#include "game/vo/inn/InnInfoVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipsVO.h"
#include "game/vo/skills/SkillVO.h"
#include "rt/DynObject.h"
#include "rt/Point.h"
#include "support/GuideWatch.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "support/UiFixture.h"

namespace guidewindowstepstest {

using game::common::Common;
using namespace game::module::guide;

// Null stands for a control the window does not have, which is how the cases take one away. The
// fakes give their points different coordinates, so the "x,y" at the head of the arrow text tells
// which getter supplied it.
rt::Ref<rt::Point> at(bool given, double x, double y) { return given ? rt::make<rt::Point>(x, y) : nullptr; }

// The fleet window: the points its tabs give (each at its own spot) and the spirit tab's own
// guide calls.
class FleetWindow : public game::module::Module, public virtual game::module::fleet::IFleet {
    RT_CLASS(FleetWindow, game::module::Module)
public:
    void panelName(const rt::String&) override {}
    rt::String panelName() const override { return u""; }
    rt::Ref<rt::Point> closeBtnPoint() const override { return nullptr; }
    rt::Ref<rt::Point> getTabBtnPointByName(const rt::String&) const override { return nullptr; }
    rt::String getIndexZeroTabName() const override { return u""; }
    rt::Ref<rt::Point> getAcceptBtnPoint() override { return at(accept, 10, 1); }
    // It gives no point, so no arrow can show that this step was reached. The counter is the
    // proof: sub-step 2 of the enhancement tab without a last ship expects an empty arrow and a
    // count of 1.
    rt::Ref<rt::Point> getTransformBtnPoint() override {
        ++transformAsked;
        return nullptr;
    }
    rt::Ref<rt::Point> getEquipmentPoint() override { return at(equipment, 20, 1); }
    rt::Ref<rt::Point> getFirstShipPoint() override { return at(firstShip, 30, 1); }
    rt::Ref<rt::Point> getFormationAcceptBtnPoint() override { return nullptr; }
    rt::Ref<rt::Point> getBestEquipBtn() override { return at(best, 40, 1); }
    rt::Ref<rt::Point> getLastShipPoint() override { return at(lastShip, 50, 1); }
    rt::Ref<rt::Point> getFirstCaptainPoint() override { return at(captain, 60, 1); }
    void setLockArray(const rt::Ref<rt::Array>&) override {}
    void setLockGolds(const rt::Ref<rt::Array>&) override {}
    void setStrengBooks(const rt::Ref<rt::Array>&) override {}
    void setCdExps(const rt::Value&) override {}
    void initFreshBtnTip() override {}
    void setSpiritData(const rt::Ref<game::utils::HashMap>&) override {}
    void refreshSpiritData(const rt::String&) override {}
    // Appends instead of assigning, so a second call in the same step would read "fresh;fresh;"
    // and fail the comparison. The spirit cases expect no arrow, which leaves this text as the
    // sign of what was called.
    void guideFresh() override { spirit += "fresh;"; }
    void guideDivination() override { spirit += "divination;"; }
    void gold_refresh_vip(std::uint32_t) override {}
    bool accept = true, equipment = true, firstShip = true, best = true, lastShip = true, captain = true;
    std::string spirit;
    int transformAsked = 0;
};
RT_DEFINE_CLASS(FleetWindow, "guidewindowstepstest.FleetWindow") { c.implements<game::module::fleet::IFleet>(); }

// The shipyard window: the market's buy button, the refit tab's first cabin, the next stuff.
class ShipyardWindow : public game::module::Module, public virtual game::module::shipyard::IShipyard {
    RT_CLASS(ShipyardWindow, game::module::Module)
public:
    // One flag takes away all three points together. The cases show one tab at a time, and the x
    // of 70, 80 or 90 tells which of the three was asked for.
    rt::Ref<rt::Point> getBuyBtnPoint() override { return at(points, 70, 1); }
    rt::Ref<rt::Point> getFirstSpacePoint() override { return at(points, 80, 1); }
    rt::Ref<rt::Point> getStuffPoint() override { return at(points, 90, 1); }
    void dealWithTempStuffArray(std::int32_t) override {}
    void setRadioList(const rt::Ref<game::utils::HashMap>&) override {}
    rt::Ref<game::vo::shipyard::ShipSimpleVO> parentShip() override { return nullptr; }
    rt::Ref<game::module::shipyard::inherit::ShipInheritItem> parentInheritItem() override { return nullptr; }
    bool points = true;
};
RT_DEFINE_CLASS(ShipyardWindow, "guidewindowstepstest.ShipyardWindow") {
    c.implements<game::module::shipyard::IShipyard>();
}

// The skills window: a skill's item at (skill, 2), the study button at (100, 2).
class SkillsWindow : public game::module::Module, public virtual game::module::skills::ISkills {
    RT_CLASS(SkillsWindow, game::module::Module)
public:
    // The id becomes the x coordinate, so "7,2" in an arrow text means the item of skill 7. Ids
    // used in the tests must stay different from 100, the study button's x.
    rt::Ref<rt::Point> getItemPointById(std::uint32_t id) override { return at(items, id, 2); }
    // Given in all cases, unlike the items. Taking the items away therefore tests only the step
    // that points at a skill's item.
    rt::Ref<rt::Point> getUpgradeBtnPoint() override { return at(true, 100, 2); }
    void selectSkill(const rt::Ref<game::vo::skills::SkillVO>&, const rt::String&) override {}
    void initSkillVO(const rt::Ref<game::vo::skills::SkillVO>&, const rt::String&) override {}
    bool items = true;
};
RT_DEFINE_CLASS(SkillsWindow, "guidewindowstepstest.SkillsWindow") { c.implements<game::module::skills::ISkills>(); }

// The inn window: the partner tab's refresh and recruit buttons, the sailors tab's enlist button.
class InnWindow : public game::module::Module, public virtual game::module::inn::IInn {
    RT_CLASS(InnWindow, game::module::Module)
public:
    // The three buttons share one flag, and their y of 3 differs from the 1 and 2 of the windows
    // above.
    rt::Ref<rt::Point> getRefreshBtnPoint() override { return at(points, 110, 3); }
    rt::Ref<rt::Point> getBuyBtnPoint() override { return at(points, 120, 3); }
    rt::Ref<rt::Point> getSailorRaisedBtn() override { return at(points, 130, 3); }
    bool points = true;
};
RT_DEFINE_CLASS(InnWindow, "guidewindowstepstest.InnWindow") { c.implements<game::module::inn::IInn>(); }

// The partners window: the post tab's posting button, the training tab's train and potential
// buttons.
class PartnersWindow : public game::module::Module, public virtual game::module::partners::IPartners {
    RT_CLASS(PartnersWindow, game::module::Module)
public:
    void setPotentialsData(const rt::Ref<game::utils::HashMap>&) override {}
    void setBooksData(const rt::Ref<game::utils::HashMap>&) override {}
    // Posting, training and potential buttons differ only in x (140, 150, 160). That lets the
    // training cases tell which of the two training tab buttons a task leads to.
    rt::Ref<rt::Point> getDistributionBtn() override { return at(points, 140, 4); }
    rt::Ref<rt::Point> getTrainBtnPoint() override { return at(points, 150, 4); }
    rt::Ref<rt::Point> getPotentialBtnPoint() override { return at(points, 160, 4); }
    bool points = true;
};
RT_DEFINE_CLASS(PartnersWindow, "guidewindowstepstest.PartnersWindow") {
    c.implements<game::module::partners::IPartners>();
}

// Holds what the steps share: a guide document with one target, an open window record and the
// overlay watch. A test calls task(), then open(), then a manager, and reads the result with
// arrow() or hides(). task() leaves the open window as it is, so a test that changes the target
// must also set the window it wants.
class GuideWindowStepsTest : public UiFixture {
protected:
    // The base fixture goes first because the watch is built on its ui. The user id set here is
    // also the one the purchase test reads its stored mark under.
    void SetUp() override {
        UiFixture::SetUp();
        Common::uid() = u"42";
        game::common::CommonNew::service() = u"http://game.example/s1/";
        watch = std::make_unique<testsupport::GuideWatch>(*ui);
        main = game::model::MainModelLocator::getInstance()->main;
    }
    void TearDown() override {
        // The watch was built on the fixture's ui, so it is destroyed before the base class takes
        // the fixture down.
        watch.reset();
        UiFixture::TearDown();
    }
    // The guide document's rows (after the target's), task made current with a target for tab.
    void task(std::int32_t id, const std::string& tab, const std::string& rows = "") {
        // The rows go in as raw XML behind the guide row. task(20, "spiritTab") with a fleet row
        // of sub-step 3 gives a guide element with id 20, scene 2 and tab spiritTab, followed by a
        // fleet element with taskID 20 and targetID 3. The target below repeats the same id, scene
        // and tab, so document and target agree.
        testsupport::installGuideDocument("<Guide><guide id=\"" + std::to_string(id) + "\" scene=\"2\" tab=\"" + tab +
                                          "\"/>" + rows + "</Guide>");
        main->taskID(id);
        auto target = rt::make<game::vo::guide::GuideTragetVO>();
        target->id = id;
        target->scene = u"2";
        target->tab = rt::String::fromUtf8(tab);
        // Made current last, when the document and the task id it belongs to are already in place.
        GuideManager::getInstance()->currentGuideTarget(target);
    }
    // The window open with its own panel name and the shown panel.
    void open(const rt::Ref<rt::Object>& window, const std::string& own, const std::string& shown) {
        // The record carries the window and its own panel name, while the shown panel goes to the
        // main model separately. The two may differ: the fleet case "the window on another panel"
        // has fleetWindow as its own name and equipmentTab as the shown one.
        auto record = rt::make<rt::DynObject>();
        record->set(u"instance", rt::Value(window));
        record->set(u"panelName", rt::Value(rt::String::fromUtf8(own)));
        main->nowPanelName(rt::String::fromUtf8(shown));
        main->nowWindow(rt::Value(rt::Ref<rt::Object>(record)));
    }
    // "x,y|textID|arrow|arrowType" of the arrow at a point shown within the arrow's delay, ""
    // for none.
    std::string arrow() {
        // The clock is manual, so a delayed arrow appears only once the test moves the time on. An
        // empty result therefore means that none came within the whole delay, not that it was read
        // too early.
        advance(GuideManager::OPERATE_DELAY_MS);
        const std::string shown = watch->operated();
        const std::string prefix = "guideOperate:";
        // Only a prefix at the very start is cut off: "guideOperate:20,1|040267|3|2" becomes
        // "20,1|040267|3|2". Other text is returned whole, so an unexpected record fails the
        // comparison instead of passing for no arrow.
        return shown.rfind(prefix, 0) == 0 ? shown.substr(prefix.size()) : shown;
    }
    // A running total over the whole test, so the tests take it before a call and compare the
    // difference.
    int hides() const { return static_cast<int>(ui->hideGuideCalls); }

    std::unique_ptr<testsupport::GuideWatch> watch;
    rt::Ref<game::vo::main::MainVO> main;
};

// Runs each case against a new window and checks four things: the manager's answer, the arrow, the
// spirit calls and the transform query. The last two cover steps that leave no arrow behind.
TEST_F(GuideWindowStepsTest, TheFleetWindowsSteps) {
    struct Case {
        const char* name;
        std::int32_t task;
        const char* tab;  // the target's and the shown tab
        const char* own;  // the window's own panel name
        int subStep;
        bool ship;           // the main model has a selected ship
        const char* absent;  // the points the window does not give
        bool answer;
        std::string arrow;
        std::string spirit;
        int transform;
    };
    // Rows come in groups per tab, and neighbours mostly differ in one condition, so a failure
    // names the rule that changed. With the equipment point present the arrow is at 20,1; without
    // it the step falls back to the best-equip button at 40,1; without both it is still taken but
    // points at nothing.
    const Case cases[] = {
        {"spirit, sub-step 0", 20, "spiritTab", "spiritTab", 0, false, "", true, "", "fresh;", 0},
        {"spirit, sub-step 3", 20, "spiritTab", "spiritTab", 3, false, "", true, "", "divination;", 0},
        {"spirit, sub-step 1", 20, "spiritTab", "spiritTab", 1, false, "", false, "", "", 0},
        {"equipment", 20, "equipmentTab", "equipmentTab", 0, false, "", true, "20,1|040267|3|2", "", 0},
        {"equipment, no equipment point", 20, "equipmentTab", "equipmentTab", 0, false, "equipment", true,
         "40,1|040239|3|2", "", 0},
        {"equipment, nothing to point at", 20, "equipmentTab", "equipmentTab", 0, false, "equipment best", true, "",
         "", 0},
        {"equipment, the window on another panel", 20, "equipmentTab", "fleetWindow", 0, false, "", false, "", "",
         0},
        {"formation", 20, "formationTab", "formationTab", 0, false, "", true, "30,1|040236|3|2", "", 0},
        {"formation, no ship", 20, "formationTab", "formationTab", 0, false, "firstShip", false, "", "", 0},
        {"captain", 20, "captainTab", "captainTab", 0, false, "", true, "60,1|040280|4|1", "", 0},
        {"captain, no captain", 20, "captainTab", "captainTab", 2, false, "captain", true, "", "", 0},
        {"enhance, no selected ship", 20, "enhanceTab", "enhanceTab", 1, false, "", false, "", "", 0},
        {"enhance 1", 20, "enhanceTab", "enhanceTab", 1, true, "", true, "50,1|040267|3|2", "", 0},
        {"enhance 1, no last ship", 20, "enhanceTab", "enhanceTab", 1, true, "lastShip", true, "10,1|040237|3|2", "",
         0},
        {"enhance 2", 20, "enhanceTab", "enhanceTab", 2, true, "", true, "50,1|040267|3|2", "", 0},
        {"enhance 2, no last ship: the tab's own step", 20, "enhanceTab", "enhanceTab", 2, true, "lastShip", true, "",
         "", 1},
        {"enhance 2 under the certain window", 20, "enhanceTab", "certainWindow", 2, true, "", false, "", "", 0},
        {"enhance, sub-step 0", 20, "enhanceTab", "enhanceTab", 0, true, "", false, "", "", 0},
        {"enhance, sub-step 3", 20, "enhanceTab", "enhanceTab", 3, true, "", false, "", "", 0},
        {"enhancement task without the new-ship notice", 265, "enhanceTab", "enhanceTab", 1, true, "", true,
         "50,1|040267|3|2", "", 0},
        {"another tab", 20, "strengthenTab", "strengthenTab", 1, true, "", false, "", "", 0},
        {"no tab", 20, "", "", 1, true, "", false, "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sub-step is not passed to the manager: it travels as the targetID of the fleet row
        // for this task, and the manager has to look it up in the document.
        task(c.task, c.tab, "<fleet taskID=\"" + std::to_string(c.task) + "\" targetID=\"" + std::to_string(c.subStep) +
                                "\"/>");
        auto w = rt::make<FleetWindow>();
        // A list of words searched by substring, so "equipment best" clears two flags at once. A
        // new point name must not be contained in another one. The accept button cannot be taken
        // away here, which is why sub-step 1 without a last ship lands on 10,1.
        const std::string absent = c.absent;
        w->equipment = absent.find("equipment") == std::string::npos;
        w->best = absent.find("best") == std::string::npos;
        w->firstShip = absent.find("firstShip") == std::string::npos;
        w->lastShip = absent.find("lastShip") == std::string::npos;
        w->captain = absent.find("captain") == std::string::npos;
        // An empty ship object is enough, since the enhancement cases depend on whether a ship is
        // selected and not on its data.
        main->selectShip(c.ship ? rt::make<game::vo::shipyard::ShipSimpleVO>() : nullptr);
        open(w, c.own, c.tab);
        // The result is dropped on purpose: what was recorded while the case was set up must not
        // be taken for the step's own work.
        watch->take();
        // The answer says whether the step was taken, not whether an arrow appeared. Equipment
        // with nothing to point at gives true and no arrow, while formation without a ship gives
        // false and no arrow, so both are checked.
        EXPECT_EQ(GuideFleetManager::getInstance()->isGotoGuideFleetManager(), c.answer);
        EXPECT_EQ(arrow(), c.arrow);
        EXPECT_EQ(w->spirit, c.spirit);
        EXPECT_EQ(w->transformAsked, c.transform);
    }
}

// Calls guideFleet and guideCaptainDrag directly instead of going through isGotoGuideFleetManager.
// These calls give no answer to check, so the arrow alone shows what they did.
TEST_F(GuideWindowStepsTest, TheFleetTabsRepointAndTheCaptainDragShowsItsDrop) {
    const auto& fleet = GuideFleetManager::getInstance();
    auto w = rt::make<FleetWindow>();
    struct Case {
        const char* tab;
        std::string arrow;
    } cases[] = {
        {"equipmentTab", "20,1|040267|3|2"},
        {"formationTab", "30,1|040236|3|2"},
        {"captainTab", "60,1|040280|4|1"},
        {"enhanceTab", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        task(20, c.tab);
        // The equipment tab's arrow here needs no window on that panel.
        open(w, "fleetWindow", c.tab);
        watch->take();
        // The enhancement tab expects no arrow from this call, although the window gives both its
        // last ship and its accept point. Pointing there is left to the sub-steps tested above.
        fleet->guideFleet();
        EXPECT_EQ(arrow(), c.arrow);
    }
    task(20, "captainTab");
    open(w, "captainTab", "captainTab");
    // The arrow must come out at the point handed in, 15,25, and not at the window's own captain
    // point, 60,1.
    fleet->guideCaptainDrag(rt::Point(15, 25));
    EXPECT_EQ(arrow(), "15,25|040204|3|2");
    task(20, "formationTab");
    open(w, "formationTab", "formationTab");
    // The same point as before but with the formation tab as target and shown panel, so the tab
    // alone is what keeps the arrow away.
    fleet->guideCaptainDrag(rt::Point(15, 25));
    EXPECT_EQ(arrow(), "");
    // No window: nothing.
    task(20, "captainTab");
    // The target is the captain tab again, for which both calls gave an arrow while a window was
    // open. The missing window is then the only reason left for the empty result.
    main->nowWindow(rt::Value());
    fleet->guideFleet();
    fleet->guideCaptainDrag(rt::Point(15, 25));
    EXPECT_EQ(arrow(), "");
}

// Each tab has its own precondition: the building tab needs a ship selected in the market, the
// refit tab one in the main model, and the construction tab neither.
TEST_F(GuideWindowStepsTest, TheShipyardsSteps) {
    const auto market = rt::make<game::vo::shipyard::ShipsVO>();
    // The model keeps this one object for the whole test, and the loop below changes its selection
    // through the same reference.
    game::model::ShipyardModelLocator::getInstance()->sellShips = market;
    struct Case {
        const char* name;
        const char* tab;
        const char* own;
        bool selected;  // a market ship (building tab) or the main model's ship (refit tab)
        bool points;
        bool answer;
        std::string arrow;
    };
    // The inheritance row has a selection and all points and still answers false, so the tab
    // itself decides. The refit row under SpacesWindow does the same for the window's own panel
    // name: the shown tab matches, but the step is refused.
    const Case cases[] = {
        {"building, nothing selected", "shipBuildingTab", "shipBuildingTab", false, true, false, ""},
        {"building", "shipBuildingTab", "shipBuildingTab", true, true, true, "70,1|040270|3|2"},
        {"refit, no ship", "shipReformTab", "shipReformTab", false, true, false, ""},
        {"refit", "shipReformTab", "shipReformTab", true, true, true, "80,1|040276|3|2"},
        {"refit under the cabins window", "shipReformTab", "SpacesWindow", true, true, false, ""},
        {"construction", "shipCreateTab", "shipCreateTab", false, true, true, "90,1|040268|4|1"},
        {"construction, no stuff", "shipCreateTab", "shipCreateTab", false, false, true, ""},
        {"inheritance", "shipInheritTab", "shipInheritTab", true, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        task(30, c.tab);
        auto w = rt::make<ShipyardWindow>();
        w->points = c.points;
        // Both selections are switched together, so these rows show that a selection is needed but
        // do not tell the two sources apart.
        market->selectedShip(c.selected ? rt::make<game::vo::shipyard::ShipSimpleVO>() : nullptr);
        main->selectShip(c.selected ? rt::make<game::vo::shipyard::ShipSimpleVO>() : nullptr);
        open(w, c.own, c.tab);
        watch->take();
        EXPECT_EQ(GuideShipYardManager::getInstance()->isGotoGuideShipYardManager(), c.answer);
        EXPECT_EQ(arrow(), c.arrow);
    }
    // Without a target the guide is hidden.
    GuideManager::getInstance()->currentGuideTarget(nullptr);
    const int before = hides();
    EXPECT_FALSE(GuideShipYardManager::getInstance()->isGotoGuideShipYardManager());
    EXPECT_EQ(hides(), before + 1);
}

// Follows task 265 through one purchase: nothing is stored beforehand, the buy button is pointed
// at, the purchase is stored, and from then on the shipyard's manager serves the fleet's
// enhancement step. The order matters, because each part relies on the stored mark and the window
// left by the one before.
TEST_F(GuideWindowStepsTest, TheEnhancementPurchaseIsRememberedAndHandsTheTaskToTheFleet) {
    const auto& yard = GuideShipYardManager::getInstance();
    // A function and not a value, so that every check reads the store again. The mark lies under
    // the current user's id, in the entry task_id265 of doubleGuide.
    const auto stored = [] {
        return game::utils::SharedObjectManager::read(Common::sharedObjectKey(), Common::uid(), u"doubleGuide",
                                                      u"task_id265", 0);
    };
    // Another task's purchase, or the enhancement task's without a guide target: nothing stored.
    task(30, "shipBuildingTab");
    // Two refusals in a row: first a task other than 265 with a target set, then 265 with the
    // target removed. Only the two together, 265 and a current target, may leave a mark.
    yard->checkTask(30);
    GuideManager::getInstance()->currentGuideTarget(nullptr);
    yard->checkTask(265);
    EXPECT_TRUE(stored().isNullish());
    EXPECT_FALSE(GuideShipYardManager::read());

    // Task 265 in the shipyard's building tab: the buy button until the purchase...
    task(265, "shipBuildingTab", R"(<fleet taskID="265" targetID="1"/>)");
    auto market = rt::make<game::vo::shipyard::ShipsVO>();
    // This selection satisfies the building tab. The one in the main model, set below, is what the
    // fleet's enhancement step asks for later.
    market->selectedShip(rt::make<game::vo::shipyard::ShipSimpleVO>());
    game::model::ShipyardModelLocator::getInstance()->sellShips = market;
    main->selectShip(rt::make<game::vo::shipyard::ShipSimpleVO>());
    auto shipyardWindow = rt::make<ShipyardWindow>();
    open(shipyardWindow, "shipBuildingTab", "shipBuildingTab");
    watch->take();
    EXPECT_TRUE(yard->isGotoGuideShipYardManager());
    EXPECT_EQ(arrow(), "70,1|040270|3|2");
    // ...whose confirmation hides the arrow on the buy button.
    int before = hides();
    // The shipyard's building tab is both target and shown panel here, which is the case in which
    // the confirmation hides the guide. The end of the test checks the opposite case.
    yard->guideShipBuyConfirmPanel();
    EXPECT_EQ(hides(), before + 1);

    // The same call as the one refused above. This time the guide target is set, so the mark is
    // written and both ways of reading it agree.
    yard->checkTask(265);
    EXPECT_TRUE(rt::toBoolean(stored()));
    EXPECT_TRUE(GuideShipYardManager::read());
    // Now the target is the fleet's enhancement tab even in the shipyard; there the fleet's step
    // finds nothing of its own and the shipyard's tabs no longer match.
    EXPECT_FALSE(yard->isGotoGuideShipYardManager());
    EXPECT_EQ(GuideManager::getInstance()->currentGuideTarget()->tab, u"enhanceTab");
    EXPECT_EQ(arrow(), "");
    // In the fleet's enhancement tab the fleet's step points.
    auto fleetWindow = rt::make<FleetWindow>();
    open(fleetWindow, "enhanceTab", "enhanceTab");
    // The shipyard's manager is asked, yet the arrow is at 50,1, the fleet window's last ship.
    // That shows the step being handed over, with the sub-step taken from the fleet row installed
    // earlier.
    EXPECT_TRUE(yard->isGotoGuideShipYardManager());
    EXPECT_EQ(arrow(), "50,1|040267|3|2");
    // The confirmation elsewhere leaves the guide alone.
    before = hides();
    yard->guideShipBuyConfirmPanel();
    EXPECT_EQ(hides(), before);
}

// The step has two stages: point at the item of the guide's skill until that skill is selected,
// then at the study button. The guide's skill is 7 in all rows.
TEST_F(GuideWindowStepsTest, TheSkillsWindowsSteps) {
    const auto skill = [](std::uint32_t id) {
        auto s = rt::make<game::vo::skills::SkillVO>();
        s->skill_id = id;
        return s;
    };
    struct Case {
        const char* name;
        const char* tab;    // the target's tab
        const char* shown;  // the shown panel
        std::uint32_t level;
        std::uint32_t selected;  // 0: none
        bool items;
        bool answer;
        std::string arrow;
    };
    // The level of the skill row changes only the text at the study button: 040242 for level 0,
    // 040286 for level 3. With battleTab shown, the first stage still works but the second is
    // refused, so the two stages do not ask the same of the shown tab.
    const Case cases[] = {
        {"nothing selected", "tradeTab", "tradeTab", 0, 0, true, true, "7,2|040273|3|2"},
        {"nothing selected, no item", "tradeTab", "tradeTab", 0, 0, false, false, ""},
        {"the guide's skill selected", "tradeTab", "tradeTab", 0, 7, true, true, "100,2|040242|3|2"},
        {"the guide's skill selected, to a level", "tradeTab", "tradeTab", 3, 7, true, true, "100,2|040286|3|2"},
        {"another skill selected", "tradeTab", "tradeTab", 0, 8, true, true, "7,2|040273|3|2"},
        {"another tab of the window shown", "tradeTab", "battleTab", 0, 0, true, true, "7,2|040273|3|2"},
        {"another tab shown, a skill selected", "tradeTab", "battleTab", 0, 7, true, false, ""},
        {"another window", "tradeTab", "strengthenTab", 0, 0, true, false, ""},
        {"a target outside the window", "strengthenTab", "tradeTab", 0, 0, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        task(12, c.tab, "<skill taskID=\"12\" targetID=\"7\" level=\"" + std::to_string(c.level) + "\"/>");
        auto w = rt::make<SkillsWindow>();
        w->items = c.items;
        // An id of 0 in the table means a null selection, not a skill with id 0.
        main->selectedSkill(c.selected ? skill(c.selected) : nullptr);
        open(w, "skillsWindow", c.shown);
        watch->take();
        EXPECT_EQ(GuideSkillManager::getInstance()->isGotoGuideSkillManager(), c.answer);
        EXPECT_EQ(arrow(), c.arrow);
    }
}

// guideConfirmBySkill takes the chosen id as its argument. The model's selection stays null
// throughout, so the arrow's moves come from the argument alone.
TEST_F(GuideWindowStepsTest, SelectingASkillMovesTheArrow) {
    const auto& skills = GuideSkillManager::getInstance();
    task(12, "tradeTab", R"(<skill taskID="12" targetID="7" level="0"/>)");
    open(rt::make<SkillsWindow>(), "skillsWindow", "tradeTab");
    main->selectedSkill(nullptr);
    EXPECT_TRUE(skills->isGotoGuideSkillManager());
    EXPECT_EQ(arrow(), "7,2|040273|3|2");
    EXPECT_TRUE(skills->guideConfirmBySkill(7));
    EXPECT_EQ(arrow(), "100,2|040242|3|2");
    // Skill 9 is not the guide's, so the arrow goes back to the item of skill 7 and not to that of
    // skill 9.
    EXPECT_TRUE(skills->guideConfirmBySkill(9));
    EXPECT_EQ(arrow(), "7,2|040273|3|2");
    // Without a window nothing is pointed at.
    main->nowWindow(rt::Value());
    // The same id gave an arrow above, so only the closed window can account for the refusal.
    EXPECT_FALSE(skills->guideConfirmBySkill(7));
    EXPECT_EQ(arrow(), "");
}

// Covers the two sides of the partner tab: while nobody is offered, the step points at the refresh
// button, and once offers are there, a separate call points at the recruit button.
TEST_F(GuideWindowStepsTest, TheInnsStepsAndTheRecruitButtonOnceOffersArrive) {
    auto info = rt::make<game::vo::inn::InnInfoVO>();
    game::model::InnModelLocator::getInstance()->innInfo = info;
    // The entries are plain numbers instead of partners, because these checks depend only on how
    // many there are.
    const auto offers = [](int n) {
        auto map = rt::make<game::utils::HashMap>();
        for (int i = 0; i < n; ++i) map->add(rt::Value(i));
        return map;
    };
    struct Case {
        const char* name;
        const char* tab;
        int offered;  // -1: no list
        bool points;
        bool answer;
        std::string arrow;
    };
    // A null list and an empty one must give the same result, the refresh button. With two
    // partners offered the step is refused, since the arrow on the recruit button comes from
    // hideGuideRefreshPartner below.
    const Case cases[] = {
        {"partners, no list", "partnerTab", -1, true, true, "110,3|040251|3|2"},
        {"partners, an empty list", "partnerTab", 0, true, true, "110,3|040251|3|2"},
        {"partners offered", "partnerTab", 2, true, false, ""},
        {"partners, no refresh button", "partnerTab", 0, false, true, ""},
        {"sailors", "sailorsTab", -1, true, true, "130,3|040252|3|2"},
        {"the bar girl", "BargirlTab", -1, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        task(40, c.tab);
        info->recruitPartnerHashMap(c.offered < 0 ? nullptr : offers(c.offered));
        auto w = rt::make<InnWindow>();
        w->points = c.points;
        open(w, "innWindow", c.tab);
        watch->take();
        EXPECT_EQ(GuideInnManager::getInstance()->isGotoGuideInnManager(), c.answer);
        EXPECT_EQ(arrow(), c.arrow);
    }
    // The offered partners arrive: the arrow moves to the recruit button; not without a list or
    // on another tab.
    const auto& inn = GuideInnManager::getInstance();
    task(40, "partnerTab");
    open(rt::make<InnWindow>(), "innWindow", "partnerTab");
    info->recruitPartnerHashMap(nullptr);
    // Despite its name this call can also show an arrow. Without a list it must leave nothing, so
    // it is tried before the offers arrive.
    inn->hideGuideRefreshPartner();
    EXPECT_EQ(arrow(), "");
    info->recruitPartnerHashMap(offers(1));
    inn->hideGuideRefreshPartner();
    EXPECT_EQ(arrow(), "120,3|040250|4|1");
    task(40, "sailorsTab");
    open(rt::make<InnWindow>(), "innWindow", "sailorsTab");
    // The offer added above is still in the model, so the empty result here is due to the sailors
    // tab and not to a missing list.
    inn->hideGuideRefreshPartner();
    EXPECT_EQ(arrow(), "");
}

// The training tab depends on a selected partner, the post tab on the posts being loaded. Each row
// that succeeds has the other tab's condition unset, which shows that the two do not mix.
TEST_F(GuideWindowStepsTest, ThePartnersWindowsSteps) {
    auto partners = rt::make<game::vo::partners::PartnersVO>();
    game::model::PartnersModelLocator::getInstance()->partnersVO = partners;
    struct Case {
        const char* name;
        std::int32_t task;
        const char* tab;
        bool selected;  // a partner is selected
        bool posts;     // the posts are there
        bool points;
        bool answer;
        std::string arrow;
    };
    // Task 1114 is the one that moves the training arrow from the train button at 150,4 to the
    // potential button at 160,4. The last row has a partner, posts and points, and is refused for
    // its tab alone.
    const Case cases[] = {
        {"training, none selected", 50, "trainingTab", false, true, true, false, ""},
        {"training", 50, "trainingTab", true, false, true, true, "150,4|040234|3|2"},
        {"training in the potential task", 1114, "trainingTab", true, false, true, true, "160,4|040287|3|2"},
        {"training, no button", 1114, "trainingTab", true, false, false, true, ""},
        {"posts", 50, "postTab", false, true, true, true, "140,4|040272|3|2"},
        {"posts, no button", 50, "postTab", false, true, false, true, ""},
        {"posts not there", 50, "postTab", true, false, true, false, ""},
        {"another tab", 50, "captainTab", true, true, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        task(c.task, c.tab);
        partners->seletePartner(c.selected ? rt::make<game::vo::partners::PartnerSimpleVO>() : nullptr);
        // An empty map counts as posts being there; only null means that they are not.
        partners->jobsHashMap(c.posts ? rt::make<game::utils::HashMap>() : nullptr);
        auto w = rt::make<PartnersWindow>();
        w->points = c.points;
        open(w, "partnersWindow", c.tab);
        watch->take();
        EXPECT_EQ(GuidePartnersManager::getInstance()->isGotoGuidePartnersManager(), c.answer);
        EXPECT_EQ(arrow(), c.arrow);
    }
}

// The open windows here are plain modules, so the supply step has no button to point at. The
// number of hide calls is then what separates a step taken from a step refused.
TEST_F(GuideWindowStepsTest, TheCoinSupplyStepAndTheBuyCoinsControl) {
    const auto& role = GuideRoleInfoManager::getInstance();
    struct Case {
        const char* name;
        const char* tab;
        bool window;
        const char* shown;
        bool answer;
        int hides;
    };
    // No coin supply panel: the step hides the guide and is still taken.
    const Case cases[] = {
        {"the coin supply panel without its OK button", "supplyCoinsWindow", true, "supplyCoinsWindow", true, 1},
        {"another panel shown", "supplyCoinsWindow", true, "itemWindow", false, 0},
        {"no window", "supplyCoinsWindow", false, "supplyCoinsWindow", false, 0},
        {"another target", "itemWindow", true, "supplyCoinsWindow", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        task(60, c.tab);
        // Clears the window of the previous case. The row without a window sets only the shown
        // panel name, so the name matches and the missing window is what refuses the step.
        main->nowWindow(rt::Value());
        if (c.window) open(rt::make<game::module::Module>(), "supplyCoinsWindow", c.shown);
        else main->nowPanelName(rt::String::fromUtf8(c.shown));
        watch->take();
        const int before = hides();
        EXPECT_EQ(role->isGotoGuideRoleInfoManager(), c.answer);
        // A refused step must also leave the guide alone: the other three rows expect a difference
        // of 0.
        EXPECT_EQ(hides() - before, c.hides);
        EXPECT_EQ(arrow(), "");
    }
    GuideManager::getInstance()->currentGuideTarget(nullptr);
    int before = hides();
    // Refused like the rows above, but with one hide call: having no target at all clears the
    // guide, while a target that does not match leaves it.
    EXPECT_FALSE(role->isGotoGuideRoleInfoManager());
    EXPECT_EQ(hides(), before + 1);

    // The buy-coins control hides the guide only when it is the target and no window is open.
    task(60, "left_top_buy_coin");
    main->nowWindow(rt::Value());
    before = hides();
    role->hideGuideRoleInfoAddCoin();
    EXPECT_EQ(hides(), before + 1);
    open(rt::make<game::module::Module>(), "itemWindow", "itemWindow");
    // The first of two calls that must do nothing: here the target matches but a window is open;
    // after it the window is closed but the target is another one. The count is taken once before
    // the group, so the last check still expects one hide in all.
    role->hideGuideRoleInfoAddCoin();
    task(60, "itemWindow");
    main->nowWindow(rt::Value());
    role->hideGuideRoleInfoAddCoin();
    EXPECT_EQ(hides(), before + 1);
}

// The other tests write their own guide rows; this one runs two steps on the guide document
// bundled with the game, so a change to its rows or attributes shows up here.
TEST_F(GuideWindowStepsTest, TheBundledGuideDocumentGuidesTheFormationAndTheSkill) {
    const std::string bundled =
        testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Guide.xml");
    // Does the work of task() but installs the bundled document, where the rows for all tasks are
    // already present.
    const auto target = [&](std::int32_t id, const char16_t* tab) {
        testsupport::installGuideDocument(bundled);
        main->taskID(id);
        auto t = rt::make<game::vo::guide::GuideTragetVO>();
        t->id = id;
        t->scene = u"2";
        t->tab = tab;
        GuideManager::getInstance()->currentGuideTarget(t);
    };
    const auto& guide = GuideManager::getInstance();
    target(5, u"tradeTab");
    // Looked up for task 4 while task 5 is current, and likewise for 20 below: these queries go by
    // the id passed in.
    EXPECT_NE(guide->getStrengthenLevelDictByTaskID(4), 0u) << "the strengthen task wants a level";
    EXPECT_NE(guide->getFleetTargetIDByTaskID(20), 0u);
    open(rt::make<SkillsWindow>(), "skillsWindow", "tradeTab");
    main->selectedSkill(nullptr);
    EXPECT_TRUE(GuideSkillManager::getInstance()->isGotoGuideSkillManager());
    // The id is read from the document and not written into the test. Since the fake window puts a
    // skill's item at x equal to its id, the expected arrow follows whatever skill the document
    // names.
    const std::string skill = std::to_string(guide->getSkillTargetIDByTaskID(5));
    EXPECT_EQ(arrow(), skill + ",2|040273|3|2");
    EXPECT_TRUE(GuideSkillManager::getInstance()->guideConfirmBySkill(guide->getSkillTargetIDByTaskID(5)));
    EXPECT_EQ(arrow(), "100,2|040286|3|2") << "the skill task names a level";

    // The fake fleet window gives its first ship's point, so the formation step has something to
    // point at without a fleet sub-step being set up here.
    target(20, u"formationTab");
    open(rt::make<FleetWindow>(), "formationTab", "formationTab");
    EXPECT_TRUE(GuideFleetManager::getInstance()->isGotoGuideFleetManager());
    EXPECT_EQ(arrow(), "30,1|040236|3|2");
}

}  // namespace guidewindowstepstest
