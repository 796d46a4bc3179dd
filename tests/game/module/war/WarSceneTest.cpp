// The war scene on the manual clock: the buff text and the buff icon's gold confirmation (need_gold;
// cancelling sends nothing), the target bar (hidden until targets arrive, an empty list keeping
// it, the last selected target chosen, harbour 0's label), the arrows paging the fleet grid, and
// the module: one for the run, its redraw on show, its six parts placed again on a resize and
// the sea background taken once, playing while shown and standing still after.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../common/OpenerFakes.h"
#include "../BuyPanelFixture.h"
#include "../WindowFixture.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/components/Button.h"
#include "game/components/MyComboBox.h"
#include "game/components/velmarComponents/List.h"
#include "game/vo/war/WarPrepareInfoVO.h"
#include "game/vo/war/WarVO.h"
#include "game/display/GameTextField.h"
#include "game/events/war/WarSceneEvents.h"
#include "game/model/WarModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/war/War.h"
#include "game/module/war/WarBars.h"
#include "game/module/war/WarInfoPanel.h"
#include "game/model/MainModelLocator.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "game/module/war/WarFleetListSprite.h"
#include "game/module/war/WarParticipateSprite.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Page1.h"
#include "rt/Event.h"
#include "rt/MouseEvent.h"
#include "rt/XML.h"
#include "rt/kit/GBitmapMovieClip.h"
#include "support/FakeGameUI.h"
#include "support/Json.h"

namespace {

using game::common::Constants;
using game::module::war::WarBottomBarSprite;
using game::module::war::WarParticipateSprite;
using game::module::war::WarTopBarSprite;
using namespace game::events::war;

// `SetUp` and `TearDown` both walk this list, so a request added here is recorded and also
// unsubscribed again.
constexpr const char16_t* kRequests[] = {WarUpgradeBuffEvent::EVENT_ID, WarChangeTargetEvent::EVENT_ID};

// The tests feed the shared war model through `prepare`, call a part's redraw, and drive it with
// clicks sent by `fire`. Whatever the parts request over the war module's event channel ends up in
// `sent`, which is how a test proves that something was asked for, or that nothing was.
class WarSceneTest : public BuyPanelFixture {
protected:
    void SetUp() override {
        BuyPanelFixture::SetUp();
        // This text follows the harbour's title in a target's label. It begins with a space, which
        // is still there when a label has no title in front.
        setText("3300022", " attack");
        // The arrow's width of 40 enters the position checked after the resize, where the right
        // arrow is placed by its own width.
        defineSymbols(R"([{"name": "test.Buff", "kind": "MovieClip", "bounds": [0, 0, 30, 30]},
                          {"name": "test.Arrow", "kind": "MovieClip", "bounds": [0, 0, 40, 60]}])");
        Constants::UIC_WAR() = rt::XML::parseUtf8(R"(<War><war><button style="button1" name="resultBtn"/>
            <WarParticipateSprite>
              <displayObject view="test.Arrow" name="leftArrow"/><displayObject view="test.Arrow" name="rightArrow"/>
              <warTopBarSprite><displayObject view="test.Buff" name="buffSprite"/><text name="buffText"/><introTxt/>
                <warInfoPanel><text name="introductionText"/><button style="button1" name="cancelBtn"/></warInfoPanel></warTopBarSprite>
              <warBottomBarSprite><combobox/></warBottomBarSprite>
              <warFleet><list/><page/><warFleetItem><text name="titleText"/><roleShipSprite/><combobox/></warFleetItem></warFleet>
            </WarParticipateSprite></war></War>)");
        // The recorder answers static data requests by name, so its replies have to be filled in
        // before `initStaticData` asks for them. Only harbour 22 is known; harbour 21, used below,
        // has no entry.
        queue = rt::make<testsupport::QueueRecorder>();
        queue->json[u"ShipsStaticData"] = testsupport::json("[]");
        queue->json[u"HarborsStaticData"] = testsupport::json(R"([{"harbor_id": 22, "title": "Nassau"}])");
        game::common::CommonNew::res() = queue;
        game::common::StaticData::getInstance()->initStaticData();
        // Moves the manual clock on so that the static data can arrive before a test body starts.
        advance(10);
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_WAR);
        for (const char16_t* type : kRequests)
            channel->addEventListener(type, static_cast<const void*>(this), rt::String(type), [this](rt::Event& e) {
                std::string line = e.type().toUtf8();
                // A target change is written with its harbour, as in "warChangeTargetEvent:22",
                // while the buff upgrade is written as its bare type.
                if (auto t = dynamic_cast<WarChangeTargetEvent*>(&e)) line += ":" + std::to_string(t->harbor_id);
                sent.push_back(line);
            });
    }
    void TearDown() override {
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_WAR);
        // The removal passes the same type, owner and name as the subscription. The listeners
        // capture this fixture, so one left on the shared channel would point to a destroyed
        // object in the next test.
        for (const char16_t* type : kRequests)
            channel->removeEventListener(type, static_cast<const void*>(this), rt::String(type));
        WindowFixture::TearDown();
    }
    // Goes through the model's own reply handler, as a participation reply would, but redraws none
    // of the parts the tests build. The caller runs the part's init handler, or `show` for the
    // whole module.
    static void prepare(const std::string& json) {
        game::model::WarModelLocator::getInstance()->initPrepareInfoHandler(u"war/participate_data", testsupport::json(json));
    }
    // Dispatches the click straight to the object, so neither its position on the stage nor
    // anything lying over it matters.
    static void fire(const rt::Ref<rt::DisplayObject>& d) {
        rt::as<rt::EventDispatcher>(d)->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    }
    rt::Ref<testsupport::QueueRecorder> queue;
    std::vector<std::string> sent;
};

TEST_F(WarSceneTest, TheBuffIconAsksForTheUpgradesGoldAndOnlyAConfirmationSendsIt) {
    auto top = rt::make<WarTopBarSprite>();
    ui->sceneLayer->addChild(top);
    // A marker text that no data would produce: if it is still there after the redraw, the handler
    // left the field alone.
    top->buffText->setHtmlText(u"layout");
    top->initDataHandler();
    EXPECT_EQ(top->buffText->htmlText().toUtf8(), "layout") << "no buff yet";
    fire(top->buffSprite);
    // Time has to pass before looking for the panel; otherwise one that opens with a delay would
    // be missed and the check would prove nothing.
    advance(1000);
    EXPECT_FALSE(game::module::PayPanel::existing()) << "no buff: the click does nothing";

    prepare(R"({"buff":{"level":1,"need_gold":60,"effect_title":"Attack +5%"}})");
    top->initDataHandler();
    EXPECT_EQ(top->buffText->htmlText().toUtf8(), "Attack +5%");
    fire(top->buffSprite);
    advance(1000);
    auto pay = game::module::PayPanel::existing();
    ASSERT_TRUE(pay);
    bool priced = false;
    // The price may stand in any of the three gold fields, and a field may be null. Finding "60"
    // in one of them is enough, so the test does not tie itself to the panel's wording.
    for (const auto& t : {pay->goldText1, pay->goldText2, pay->goldText3})
        priced = priced || (t && t->text().toUtf8().find("60") != std::string::npos);
    EXPECT_TRUE(priced) << "the price is need_gold";
    pay->closePanel();
    advance(1000);
    EXPECT_TRUE(sent.empty()) << "cancelling sends nothing";
    // The second click opens the confirmation again, and `pay` from the first opening is used for
    // its OK button. This relies on the panel being the same object each time.
    fire(top->buffSprite);
    advance(1000);
    fire(pay->okBtn);
    advance(1000);
    // The comparison is with the whole list, so it also proves that opening the panel twice and
    // confirming once sends a single request.
    EXPECT_EQ(sent, std::vector<std::string>{"warUpgradeBuffEvent"});
}

TEST_F(WarSceneTest, TheTargetBarShowsTheTargetsWithTheLastSelectedOneChosen) {
    auto bottom = rt::make<WarBottomBarSprite>();
    ui->sceneLayer->addChild(bottom);
    // Null targets mean that none have arrived and hide the bar, which is different from an empty
    // list, covered by the last case below.
    game::model::WarModelLocator::getInstance()->warVO->prepare_info->targets = nullptr;
    bottom->initDataHandler();
    EXPECT_FALSE(bottom->visible()) << "no targets: hidden";
    struct Case {
        const char* name;
        const char* targets;
        int entries, chosen;
        bool visible;
    };
    // The cases run in order on one bar and build on each other: the empty list expects 3 entries
    // with index 1 chosen, which is what the case before it left. Reordering them breaks those
    // numbers.
    const Case cases[] = {
        {"none selected: the box keeps its own first entry", R"([{"war_id":1,"harbor_id":0},{"war_id":2,"harbor_id":0}])", 2, 0, true},
        {"two selected: the later", R"([{"war_id":1,"harbor_id":0,"selected":true},{"war_id":2,"harbor_id":0,"selected":true},
                                        {"war_id":3,"harbor_id":0}])", 3, 1, true},
        {"an empty list keeps the bar", "[]", 3, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prepare(std::string(R"({"targets":)") + c.targets + "}");
        bottom->initDataHandler();
        EXPECT_EQ(bottom->combobox->length(), c.entries);
        EXPECT_EQ(bottom->combobox->selectedIndex(), c.chosen);
        EXPECT_EQ(bottom->visible(), c.visible);
    }
    // The entries still come from the second case, since the empty list did not replace them. Its
    // first target has harbour 0.
    EXPECT_EQ(bottom->combobox->getItemLabelAt(0).toUtf8(), " attack") << "harbour 0: the text alone";
    EXPECT_TRUE(sent.empty()) << "filling sends nothing";
    // Here the first target is selected, so moving to index 1 is a real change. The request
    // carries the entry's `harbor_id` 22, not its `war_id` 2.
    prepare(R"({"targets":[{"war_id":1,"harbor_id":21,"selected":true},{"war_id":2,"harbor_id":22}]})");
    bottom->initDataHandler();
    bottom->combobox->setSelectedIndex(1);
    // The change event is sent by hand, as a user's choice would cause it. One recorded request
    // then shows that `setSelectedIndex` alone sent nothing.
    bottom->combobox->dispatchEvent(rt::make<rt::Event>(rt::Event::CHANGE));
    EXPECT_EQ(sent, std::vector<std::string>{"warChangeTargetEvent:22"});
}

TEST_F(WarSceneTest, TheArrowsPageTheFleetGridWithinItsPages) {
    auto view = rt::make<WarParticipateSprite>();
    ui->sceneLayer->addChild(view);
    std::string list = "[";
    // Adds 25 members to the opened array, from "u0" to "u24", with a comma before all but the
    // first. The closing bracket comes later, where the reply is put together.
    for (int i = 0; i < 25; ++i) list += std::string(i ? "," : "") + R"({"role":{"uid":"u)" + std::to_string(i) + R"("}})";
    prepare(R"({"members":[{"role":{"uid":"a"}}]})");
    view->warFleetListSprite->initListHandler();
    const auto& page = view->warFleetListSprite->page();
    fire(view->rightArrow);
    fire(view->leftArrow);
    EXPECT_EQ(page->currentPage(), 1) << "one page: neither arrow moves";
    prepare(R"({"members":)" + list + "]}");
    view->warFleetListSprite->initListHandler();
    // The grid holds 10 fleets to a page, so 25 members fill pages 1 and 2 and leave 5 for page 3.
    ASSERT_EQ(page->pageNum(), 3);
    fire(view->rightArrow);
    fire(view->rightArrow);
    EXPECT_EQ(page->currentPage(), 3);
    // From page 1 two clicks reach page 3; this third one must not go beyond `pageNum`, which is
    // 3.
    fire(view->rightArrow);
    EXPECT_EQ(page->currentPage(), 3) << "on the last page the right arrow does nothing";
    fire(view->leftArrow);
    EXPECT_EQ(page->currentPage(), 2);
    // Page 2 is a full page, so the list must have been refilled with 10 items and not still hold
    // the 5 of the last page.
    EXPECT_EQ(view->warFleetListSprite->list()->numChildren(), 10);
}

TEST_F(WarSceneTest, TheModuleIsOneForTheRunRedrawsOnShowAndPlacesItsPartsOnEveryResize) {
    auto hud = rt::make<testsupport::FakeGameUI>();
    // The sea belongs to the game's UI and not to the war module, so the fake has to supply one
    // for the module to take when it is shown.
    hud->sea = rt::make<rt::kit::GBitmapMovieClip>();
    ui->gameUI = hud;
    const auto war = game::module::war::War::instance();
    EXPECT_EQ(game::module::war::War::instance().get(), war.get());
    ui->sceneLayer->addChild(war);
    const auto& view = war->warParticipateSprite();
    ASSERT_TRUE(view && war->resultBtn);
    const double before = view->rightArrow->x();
    // Changing the stage size is followed by the resize event, because the parts are placed again
    // in answer to that event.
    setStageSize(1400, 800);
    game::common::CommonNew::commonEventDispatcher()->dispatchEvent(
        rt::make<rt::Event>(game::common::CommonNew::GAME_STAGE_RESIZE));
    EXPECT_NE(view->rightArrow->x(), before) << "placed again for the new stage";
    // The right arrow keeps a margin of 80 from the stage's edge. With a game stage 1400 wide and
    // the arrow 40 wide, its x is 1400 - 40 - 80 = 1280.
    EXPECT_EQ(view->rightArrow->x(), game::common::CommonNew::gameStageWidth() - view->rightArrow->width() - 80);

    prepare(R"({"buff":{"effect_title":"Shown"},"members":[{"role":{"uid":"a"}}]})");
    war->hide();  // made shown: a scene switch hides and shows it
    advance(2000);
    war->show();
    advance(2000);
    EXPECT_EQ(view->warTopBarSprite->buffText->htmlText().toUtf8(), "Shown") << "the show redraws";
    EXPECT_EQ(view->warFleetListSprite->list()->numChildren(), 1);
    // Showing the module moved the sea out of the UI and made it a child of the module. Index 0
    // keeps it behind the parts and the result button.
    ASSERT_EQ(hud->sea->parent().get(), war.get());
    EXPECT_EQ(war->getChildIndex(hud->sea), 0) << "under everything";
    EXPECT_FALSE(hud->sea->paused()) << "it plays while the scene is shown";
    war->hide();
    advance(2000);
    EXPECT_TRUE(hud->sea->paused()) << "left: it stands still";
    war->show();
    advance(2000);
    // Playing starts when the sea is taken, and it is taken only if it is not yet the module's
    // child. It stayed a child through `hide`, so the second `show` does not start it again.
    EXPECT_TRUE(hud->sea->paused()) << "still its child: it is not taken again and stands still";
    // Detaches the fake from the UI, so that nothing later in the run reaches this test's objects
    // through it.
    ui->gameUI = nullptr;
}

}  // namespace

namespace {

TEST_F(WarSceneTest, TheDescriptionPanelShowsTheRunningPhasesIntroductionAndEmptiesOnClose) {
    using game::module::war::WarInfoPanel;
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    // Builds a phase that has only an introduction, the one field the panel's text is checked
    // against.
    auto phase = [](const char16_t* text) {
        auto g = rt::make<game::vo::main::WorldGameVO>();
        g->info = rt::make<game::vo::assistent::AssistentGameSimpleVO>();
        g->info->introduction = text;
        return g;
    };
    // Both phases are set at once, so the first opening shows which one is preferred; clearing the
    // participation phase further down then brings out the other.
    main->warDeclareSimpleVO(phase(u"Declare"));
    main->warParticipateWorldGameSimpleVO(phase(u"Enlist"));
    WarInfoPanel::show();
    advance(1000);
    auto panel = WarInfoPanel::existing();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->introductionText->htmlText().toUtf8(), "Enlist") << "the participation phase wins";
    panel->closePanel();
    advance(1000);
    // The text is emptied on closing, so the next opening has to fill it again from the current
    // phase and cannot show the earlier one.
    EXPECT_EQ(panel->introductionText->htmlText().toUtf8(), "");
    main->warParticipateWorldGameSimpleVO(nullptr);
    WarInfoPanel::show();
    advance(1000);
    // `panel` was fetched at the first opening and is read again here, so the reopened panel must
    // be the same object.
    EXPECT_EQ(panel->introductionText->htmlText().toUtf8(), "Declare");
    fire(panel->cancelBtn);
    advance(1000);
    EXPECT_EQ(panel->introductionText->htmlText().toUtf8(), "") << "the cancel button closes it";
}

}  // namespace
