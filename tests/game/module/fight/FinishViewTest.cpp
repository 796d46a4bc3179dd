// The battle's finish panel built from the bundled fight layout: what it shows for each side,
// outcome and kind of battle, the scaled losses, the estimate, the reward row's places, and its
// buttons (replay, back with its delayed close and the chest pop-up, share, copy, the links).
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <vector>

#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/FightModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/fight/FinishView.h"
#include "game/module/fight/ResultView.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/vo/battle/BattleReportVO.h"
#include "game/vo/battle/BattleResultVO.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/Clipboard.h"
#include "rt/DataEvent.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Singletons.h"
#include "rt/XML.h"
#include "support/FeedbackLog.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "support/SingletonChecks.h"
#include "support/UiFixture.h"
#include "support/SeenViews.h"

namespace {

using game::model::FightModelLocator;
using game::module::fight::FinishView;
using game::vo::battle::BattleReportVO;
using game::vo::battle::BattleResultVO;

// Evaluated at compile time, so a FinishView that stops meeting ClosedSingleton breaks the build
// of this test instead of failing a test at run time.
static_assert(ClosedSingleton<FinishView>);

// A test picks the viewer with role(), makes a report current with battle(), then opens the panel
// on its result with shown(). The viewer is matched to a side by nickname alone: Anna is the left
// side, Bert the right, and another name such as Carl a spectator. GoogleTest builds a new fixture
// object for each test, so panel starts out null every time.
class FinishViewTest : public UiFixture {
protected:
    // The base fixture goes first, and the layouts, texts and libraries are in place before a test
    // makes a panel. The ASSERT_TRUE on the language file is fatal: if loading fails, SetUp
    // returns there and GoogleTest skips the test body.
    void SetUp() override {
        UiFixture::SetUp();
        web();
        loadContentStyles();
        defineContentLibrary("assets/swf/UI.swf", "UI");
        defineStartUpLibraries();
        pugi::xml_document language;
        ASSERT_TRUE(language.load_file((testsupport::bundledContent() / "assets/language/en/xml/Language.xml").c_str()));
        // The tests compare whole English sentences such as "Anna defeated Bert.", so the texts
        // are taken from the bundled language file under their own ids.
        for (auto item : language.document_element().children("item"))
            setText(item.attribute("id").value(), item.text().get());
        using game::common::Constants;
        // Each slot is the address of the reference that Constants returns, so the assignment
        // replaces the configuration held there. The first element spells out std::pair because
        // the element type is deduced from it; the second can then be a plain braced pair.
        for (auto [slot, file] : {std::pair{&Constants::UIC_GAME_UI(), "GameUI.xml"}, {&Constants::UIC_FIGHT(), "Fight.xml"}})
            *slot = rt::XML::parseUtf8(testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs" / file));
        for (const char* lib : {"assets/swf/FightView.swf", "assets/language/en/swf/FightLanguage.swf"})
            defineContentLibrary(lib, lib);
        testsupport::JsonResource::install();
        // The default viewer is the left side of the report battle() builds, so a test that does
        // not call role() sees the fight as Anna.
        role("Anna", 30);
    }
    // Puts a new RoleVO in place of the old one instead of editing it. Call it before shown(), so
    // that the panel is filled for the intended viewer.
    void role(const char* nickname, std::uint32_t level) {
        auto r = rt::make<game::vo::main::RoleVO>();
        r->nickname = rt::String::fromUtf8(nickname);
        r->level = level;
        game::model::MainModelLocator::getInstance()->main->role(r);
    }
    // A report of Anna (left) against Bert (right) of a kind, held by the battle model; its result.
    rt::Ref<BattleResultVO> battle(const std::string& winner, const std::string& type = "", std::uint32_t lossRate = 50) {
        // The arguments are spliced into the JSON unescaped, so winner and type must not contain
        // quotes or backslashes. An empty winner stands for a draw. The sides differ on purpose:
        // the left lost one kind of thing and the right two, which lets a test tell from the
        // number of loss entries whose losses are listed.
        auto r = BattleReportVO::getInstanceByObject(
            testsupport::json(R"({"version": "1", "type": ")" + type + R"(", "scene": "Sea1|Sea1", "battle_loss_rate": )" +
                              std::to_string(lossRate) +
                              R"(, "original": {"left": {"nickname": "Anna"}, "right": {"nickname": "Bert"}, "ships": []},
              "dialogs": [], "battles": [], "result": {"winner": ")" + winner +
                              R"(", "left": {"loss_rate": 0.5, "loss": {"changes": [{"type": "SAILOR", "amount": 7}]},
                "gets": {"changes": [{"type": "GOLD", "amount": 15000}]}},
              "right": {"loss_rate": 1, "loss": {"changes": [{"type": "SAILOR", "amount": 9}, {"type": "GOLD", "amount": 3}]},
                "gets": {"changes": [{"type": "GOLD", "amount": 1}, {"type": "MILITARY", "amount": 2}]}},
              "estimate": {"skill": 100, "equip": 99, "force": 40}}})"),
            true);
        // The model holds the same report the result came from, so a test can still change flags
        // through battleReportData after this call.
        FightModelLocator::getInstance()->battleReportData = r;
        return r->result();
    }
    // The panel is made on the first call and reused afterwards. Successive calls in one test
    // therefore also check that nothing from the previous result is left showing.
    rt::Ref<FinishView> shown(const rt::Ref<BattleResultVO>& result) {
        if (!panel) panel = FinishView::make();
        panel->setValue(rt::Value(result));
        advance(1000);  // shown: startup ran
        return panel;
    }
    std::size_t icons() const { return panel->finishImg->numChildren(); }
    // Without an icon this gives an empty string, so a comparison fails with a readable message
    // instead of going through a missing child.
    rt::String iconClass() const {
        return icons() ? panel->finishImg->getChildAt(0)->classInfo().qualifiedName() : rt::String(u"");
    }
    rt::Ref<FinishView> panel;
};

TEST_F(FinishViewTest, WhatEachViewerSees) {
    struct Case {
        const char* name;
        const char* me;
        const char* winner;
        const char* type;
        bool icon, improvement, caption, other;
        std::size_t losses;
    };
    // The last number counts the loss entries of the viewer's own side: 1 for Anna, 2 for Bert, 0
    // for a spectator. A lost arena, boss or challenge battle expects the caption that a win gets,
    // and not the improvement part of an ordinary loss.
    const Case cases[] = {
        {"own win on the left", "Anna", "LEFT", "", true, false, true, false, 1},
        {"loss on the left", "Anna", "RIGHT", "", true, true, false, false, 1},
        {"loss in an arena", "Anna", "RIGHT", "ARENA", true, false, true, false, 1},
        {"loss to a boss", "Anna", "RIGHT", "BOSS", true, false, true, false, 1},
        {"loss in a challenge", "Anna", "RIGHT", "CHALLENGE", true, false, true, false, 1},
        {"the right side's win", "Bert", "RIGHT", "", true, false, true, false, 2},
        {"the right side's loss", "Bert", "LEFT", "", true, true, false, false, 2},
        {"a spectator", "Carl", "RIGHT", "", false, false, false, true, 0},
        {"a spectator of a draw", "Carl", "", "", false, false, false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        role(c.me, 30);
        shown(battle(c.winner, c.type));
        EXPECT_EQ(icons() > 0, c.icon);
        EXPECT_EQ(panel->isLos->visible(), c.improvement);
        EXPECT_EQ(panel->winLabe->visible(), c.caption);
        EXPECT_EQ(panel->winbg->visible(), c.caption);
        EXPECT_EQ(panel->otherLabe->visible(), c.other);
        // Each loss takes two children of the box, so Anna's single loss gives 2 and Bert's two
        // give 4. The cast keeps both sides of the comparison signed.
        EXPECT_EQ(panel->loseBox->numChildren(), static_cast<std::int32_t>(2 * c.losses));
        // Closing and letting the time run makes the next case open the same panel afresh, not
        // refill it while it is open.
        panel->click_closeBtn();
        advance(1000);
    }
    // From here the results follow each other without a close in between, so the emblem and the
    // sentence have to change on a panel that is already open.
    role("Anna", 30);
    shown(battle("LEFT"));
    EXPECT_EQ(iconClass(), u"fight.finish::WinIcon");
    shown(battle("RIGHT"));
    EXPECT_EQ(iconClass(), u"fight.finish::LoseIcon");
    role("Carl", 30);
    shown(battle("RIGHT"));
    EXPECT_EQ(panel->otherLabe->text(), u"Bert defeated Anna.") << "the winner first";
    shown(battle(""));
    EXPECT_EQ(panel->otherLabe->text(), u"Anna and Bert drew.");
}

TEST_F(FinishViewTest, WonRaiderBattleShowsTheSentence) {
    auto result = battle("LEFT");
    // The flag sits on the report, not on the result, and is set before shown() because it changes
    // what is displayed: Anna has won, yet she gets the spectator's sentence and no emblem.
    FightModelLocator::getInstance()->battleReportData->isRaiderBattle = true;
    shown(result);
    EXPECT_EQ(icons(), 0u);
    EXPECT_TRUE(panel->otherLabe->visible());
    EXPECT_EQ(panel->otherLabe->text(), u"Anna defeated Bert.");
    EXPECT_EQ(panel->loseBox->numChildren(), 2) << "the losses listed again";
}

TEST_F(FinishViewTest, LossesRatingsAndLevel) {
    shown(battle("RIGHT", "", 50));
    // The index in the name counts from 0, so text0 is the amount of the first loss, the 7 sailors
    // of the left side.
    auto text = rt::as<game::display::GameTextField>(panel->loseBox->getChildByName(u"text0"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), u"4") << "7 x 50% = 3.5 rounds up";
    EXPECT_TRUE(panel->okIcon1->visible()) << "a rating of 100 is complete";
    EXPECT_EQ(panel->updateSkill->text(), u"Complete");
    EXPECT_FALSE(panel->okIcon2->visible()) << "99 links";
    EXPECT_TRUE(panel->updateEquipment->htmlText().contains(u"event:#")) << "a link";
    EXPECT_TRUE(panel->updateEquipment->mouseEnabled());
    // The bar's frame equals the rating, here the 99 for equipment.
    EXPECT_EQ(panel->equipmentBar->currentFrame(), 99);
    // The two levels sit on either side of the limit: the caption is still hidden at 20 and
    // appears at 21.
    for (auto [level, caption] : {std::pair{20u, false}, std::pair{21u, true}}) {
        role("Anna", level);
        shown(battle("RIGHT"));
        EXPECT_EQ(panel->lostLabe->visible(), caption) << level;
    }
}

TEST_F(FinishViewTest, RewardRowPlacesAndEmpties) {
    game::module::fight::ResultView row;
    auto gets = game::vo::common::ResultVO::getInstanceByObject(testsupport::json(
        R"({"changes": [{"type": "GOLD", "amount": 15000}, {"type": "MIRACLE", "amount": 2}, {"type": "SHIP", "amount": 1}]})"));
    row.setData(gets);
    ASSERT_EQ(row.resultLayer()->numChildren(), 4) << "two frames with their amounts; no cell for a ship";
    auto gold = row.resultLayer()->getChildByName(u"reward0");
    auto miracle = row.resultLayer()->getChildByName(u"reward1");
    ASSERT_TRUE(gold && miracle);
    EXPECT_EQ(gold->x(), 0);
    // The second cell starts 10 pixels after the first, cut down to a whole pixel: a width of 60.5
    // would give 70.
    EXPECT_EQ(miracle->x(), std::trunc(gold->width() + 10));
    // Null has to clear the cells of the previous result, not leave them standing.
    row.setData(nullptr);
    EXPECT_EQ(row.resultLayer()->numChildren(), 0);
    row.setData(game::vo::common::ResultVO::getInstanceByObject(testsupport::json(R"({"changes": []})")));
    EXPECT_EQ(row.resultLayer()->numChildren(), 0);
}

// The shared panel of show() is the client's: opened on its top layer, reused by every later
// result, and gone with the rest of the client at the registry reset.
TEST_F(FinishViewTest, TheSharedPanelIsTheClients) {
    FinishView::show(rt::Value(battle("LEFT")));
    advance(1000);
    auto shared = rt::as<FinishView>(ui->topLayer->getChildByName(u"fightFinishView"));
    ASSERT_TRUE(shared);
    EXPECT_TRUE(shared->isShow());
    EXPECT_EQ(shared->finishImg->numChildren(), 1) << "the outcome emblem";
    FinishView::show(rt::Value(battle("RIGHT")));
    advance(1000);
    EXPECT_EQ(rt::as<FinishView>(ui->topLayer->getChildByName(u"fightFinishView")), shared) << "one shared panel";
    shared->backHandler();
    advance(1000);
    EXPECT_FALSE(shared->stage());

    // The weak pointer watches the panel without owning it. The local reference must be dropped
    // before the reset, since it would keep the panel alive and expired() would be false.
    const std::weak_ptr<rt::Object> kept = shared.shared();
    shared = nullptr;
    rt::Singletons::reset();
    EXPECT_TRUE(kept.expired()) << "a later client opens a panel of its own";
}

TEST_F(FinishViewTest, JapaneseHidesShareAndCopy) {
    // The language is set before each panel is made, and the first panel is checked before the
    // switch to English.
    game::common::CommonNew::setLanguage(u"jp");
    auto jp = FinishView::make();
    EXPECT_FALSE(jp->shareReportBtn->visible());
    EXPECT_FALSE(jp->copyRepotBtn->visible());
    game::common::CommonNew::setLanguage(u"en");
    auto en = FinishView::make();
    EXPECT_TRUE(en->shareReportBtn->visible());
    EXPECT_TRUE(en->copyRepotBtn->visible());
}

TEST_F(FinishViewTest, Buttons) {
    std::vector<std::string> choices;
    // Called once only: later shown() calls reuse the same panel, and a second listener would
    // enter every choice twice.
    auto record = [&](FinishView& p) {
        p.addEventListener(rt::DataEvent::DATA, [&](rt::Event& e) {
            choices.push_back(dynamic_cast<rt::DataEvent&>(e).data().toUtf8());
        });
    };
    testsupport::FeedbackLog feedback;
    // Back after a protected arena battle: the pop-up once, "back" at once, the close 500 ms later.
    shown(battle("RIGHT", "ARENA"));
    record(*panel);
    // Set after the panel is already shown, so the pop-up depends on the report as it stands when
    // back is clicked.
    FightModelLocator::getInstance()->battleReportData->is_chest_protected = true;
    panel->backBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK, true));
    EXPECT_EQ(choices, std::vector<std::string>{"back"});
    EXPECT_TRUE(panel->backPending());
    ASSERT_EQ(feedback.lines.size(), 1u);
    EXPECT_EQ(feedback.lines[0], "feedback:Your chest was protected.|");
    // 499 ms leaves the close pending, and 2 more pass the 500 ms mark. The further second shows
    // that the delayed close does not bring the pop-up a second time.
    advance(499);
    EXPECT_TRUE(panel->backPending());
    advance(2);
    EXPECT_FALSE(panel->backPending());
    advance(1000);
    EXPECT_EQ(feedback.lines.size(), 1u);

    // Replay: "replay".
    choices.clear();
    shown(battle("LEFT"));
    panel->replayBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK, true));
    EXPECT_EQ(choices, std::vector<std::string>{"replay"});
    EXPECT_DOUBLE_EQ(panel->hideEffDuration(), 0.2);
    advance(1000);

    // Copy without a link copies "", with one the link; share opens the chooser, which the next
    // click on the panel closes.
    shown(battle("LEFT"));
    panel->copyRepotBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK, true));
    panel->resultLinkStr(u"http://root/?fid=a%26b");
    panel->copyRepotBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK, true));
    // The record grows with each copy, so the last two entries are the clicks before and after the
    // link was set. The size check comes first because size() - 2 is unsigned and would wrap
    // around on a shorter record. The link must arrive with its %26 still encoded.
    const auto& copied = rt::Clipboard::getInstance()->record();
    ASSERT_GE(copied.size(), 2u);
    EXPECT_EQ(rt::toString(copied[copied.size() - 2].second), u"");
    EXPECT_EQ(rt::toString(copied.back().second), u"http://root/?fid=a%26b");
    auto options = game::module::gameUI::chatnew::ChatUserOptionTipPanel::getInstance();
    // The click bubbles from the button up to the panel, where a click closes the chooser, so the
    // opening click must be told apart from the later one.
    panel->shareReportBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK, true));
    EXPECT_TRUE(options->isShow()) << "the share click does not close its own chooser";
    EXPECT_EQ(testsupport::actionMenu().front(), "C0") << "the share's channel menu";
    panel->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK, true));
    EXPECT_FALSE(options->isShow());

    // The skill link only with its feature.
    auto features = game::model::FeatureModelLocator::getInstance();
    // An empty list means no feature is on offer. The panel is closed and opened again after each
    // change to the list, and a lost battle is used because that is when the improvement part
    // appears.
    features->shows = rt::make<rt::Array>();
    panel->click_closeBtn();
    advance(1000);
    shown(battle("RIGHT"));
    EXPECT_FALSE(panel->updateSkill->visible());
    features->shows->push(rt::Value(static_cast<double>(game::module::feature::FeatureName::SKILL_SB)));
    panel->click_closeBtn();
    advance(1000);
    shown(battle("RIGHT"));
    EXPECT_TRUE(panel->updateSkill->visible());
}

}  // namespace
