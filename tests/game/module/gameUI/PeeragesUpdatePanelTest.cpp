// The peerage promotion panel on the manual clock: the caps of the old and new peerage, the
// figure by header and language, the title art by level, the two phases' times with 24-frame
// clips at speed 24 (and at speed 0), closing in the first phase, and the guide going on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/PeeragesUpdatePanel.h"
#include "game/module/guide/GuideManager.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/XML.h"
#include "rt/Singleton.h"
#include "support/GuideWatch.h"
#include "support/Json.h"
#include "support/JsonResource.h"

using game::module::gameUI::PeeragesUpdatePanel;

namespace {

// Gives the panel symbols, texts and peerage records of its own, then runs it on the manual clock.
// A test puts a role on the model with role(), opens the panel with shown(), and then reads it or
// moves the clock. The layout, with its speed, must be set before the opening.
class PeeragesUpdatePanelTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        web();
        // The animated clips stop on frames 1 and 24, so they rest at either end instead of
        // looping, and the frame tells how far the panel's tweens have gone. npcimg and fontmc
        // have 12 and 10 frames, as many as the highest frames the tests expect.
        defineSymbols(R"([
          {"name": "pv.Npc", "kind": "MovieClip", "frames": 24, "scripts": {"1": "stop", "24": "stop"}, "children": [
            {"name": "npc", "type": "MovieClip", "children": [{"name": "npcimg", "type": "MovieClip", "frames": 12}]}]},
          {"name": "pv.Panel", "kind": "MovieClip", "frames": 24, "scripts": {"1": "stop", "24": "stop"}, "children": [
            {"name": "panel", "type": "MovieClip", "children": [
              {"name": "closeBtn", "type": "SimpleButton", "bounds": [0, 0, 24, 24], "at": [370, 6]}]}]},
          {"name": "pv.Title", "kind": "MovieClip", "frames": 24, "scripts": {"1": "stop", "24": "stop"}, "children": [
            {"name": "fontmc", "type": "MovieClip", "frames": 10}]},
          {"name": "pv.Row", "kind": "MovieClip", "frames": 24, "scripts": {"1": "stop", "24": "stop"},
           "bounds": [0, 0, 300, 28], "children": [{"name": "textbg", "type": "MovieClip"}]},
          {"name": "pv.Btn${up,over,down,disabled}", "kind": "MovieClip", "bounds": [0, 0, 60, 24]}])");
        setStyle("pvButton", R"({"upSkin": "pv.Btn$up", "overSkin": "pv.Btn$over", "downSkin": "pv.Btn$down"})");
        setText("201219", "{0} > {1}");
        layout(24);
        auto res = testsupport::JsonResource::install();
        // Records exist for levels 0 to 2 alone, which lets level 7 stand for a peerage without a
        // record.
        res->json[u"PeeragesStaticData"] = testsupport::json(R"([
            {"level": 0, "max_level": 20, "max_ships": 2, "max_partners": 1, "max_traderoute": 1, "introduction": "A commoner"},
            {"level": 1, "max_level": 30, "max_ships": 3, "max_partners": 2, "max_traderoute": 2, "introduction": "A knight"},
            {"level": 2, "max_level": 40, "max_ships": 4, "max_partners": 3, "max_traderoute": 3, "introduction": "A baron"}])");
    }
    // Separate from SetUp so that a test can swap the speed before it opens the panel. At speed 24
    // a run of 24 frames lasts 24 / 24 = 1 second, the gap between two value rows.
    static void layout(int speed) {
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(rt::String(uR"(<GameUI><peeragesUpdateMC>
              <speed speed=")") + rt::toString(rt::Value(speed)) + uR"("/>
              <panelMc view="pv.Panel" property='{"x": 0}'/>
              <npcMc view="pv.Npc" property='{"x": -200}'/>
              <titleMc view="pv.Title" property='{"y": -60}'/>
              <leveText view="pv.Row" property='{"y": 60}'/>
              <shipText view="pv.Row" property='{"y": 90}'/>
              <partnerText view="pv.Row" property='{"y": 120}'/>
              <lineText view="pv.Row" property='{"y": 150}'/>
              <sparkTxt property='{"x": 120}'/>
              <text name="titleText" property='{"y": 10}'/>
              <text name="infoText" property='{"y": 200}'/>
              <button style="pvButton" name="backUpBtn" property='{"x": 170, "y": 250}'/>
            </peeragesUpdateMC></GameUI>)");
    }
    static rt::Ref<game::vo::main::RoleVO> role(std::uint32_t level, const char16_t* header = u"ch_majormale1") {
        auto r = rt::make<game::vo::main::RoleVO>();
        r->peerage_level = level;
        r->header = header;
        game::model::MainModelLocator::getInstance()->main->role(r);
        return r;
    }
    // Call role() first, as the panel shows that role's peerage; the opened panel is then fetched
    // from the class.
    static rt::Ref<PeeragesUpdatePanel> shown() {
        PeeragesUpdatePanel::showMC();
        return PeeragesUpdatePanel::instance();
    }
    // The visible value rows, the introduction and the back button, as "1111 i b".
    static std::string state(const rt::Ref<PeeragesUpdatePanel>& p) {
        // For example "1110 - -" means three rows are in and neither the introduction nor the
        // button shows yet.
        std::string s;
        for (const auto& v : p->values()) s += v->visible() ? "1" : "0";
        s += p->infoText->visible() ? " i" : " -";
        s += p->backUpBtn->visible() ? " b" : " -";
        return s;
    }
};

TEST_F(PeeragesUpdatePanelTest, TheCapsOfTheOldAndTheNewPeerage) {
    struct Case {
        std::uint32_t level;
        std::vector<const char16_t*> values;
        const char16_t* introduction;
    };
    // The old cap comes from the record one level below and the new one from the level itself:
    // level 1 reads "20 > 30" from the max_level of records 0 and 1. Level 0 has nothing below it
    // and shows its own caps on both sides.
    for (const Case& c : {Case{1, {u"20 > 30", u"2 > 3", u"1 > 2", u"1 > 2"}, u"A knight"},
                          Case{2, {u"30 > 40", u"3 > 4", u"2 > 3", u"2 > 3"}, u"A baron"},
                          Case{0, {u"20 > 20", u"2 > 2", u"1 > 1", u"1 > 1"}, u"A commoner"},
                          // a level without a record shows level 0's as the new one (and the level
                          // below, without one either, shows nothing as the old)
                          Case{7, {u"0 > 20", u"0 > 2", u"0 > 1", u"0 > 1"}, u"A commoner"}}) {
        role(c.level);
        const auto panel = shown();
        const auto values = panel->values();
        // Rows come in the order level, ships, partners, trade routes.
        for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(values[i]->text(), c.values[i]) << c.level << " row " << i;
        EXPECT_EQ(panel->infoText->text(), c.introduction) << c.level;
    }
}

TEST_F(PeeragesUpdatePanelTest, TheFigureByHeaderAndLanguageAndTheTitleArtByLevel) {
    role(1, u"ch_majorfemale2");
    auto panel = shown();
    EXPECT_EQ(panel->npcImg()->currentFrame(), 2);
    EXPECT_EQ(panel->peeragesMc()->currentFrame(), 2);
    // Neither the header nor the level picks a frame here, so both clips stay where the first
    // opening put them, at 2. The title's frame is otherwise the level plus one: level 1 gives 2
    // and level 9 gives 10.
    role(12, u"pirate");
    panel = shown();
    EXPECT_EQ(panel->npcImg()->currentFrame(), 2) << "another header keeps the frame";
    EXPECT_EQ(panel->peeragesMc()->currentFrame(), 2) << "a level past 9 keeps the frame";
    // Set before the opening, since the language takes part in choosing the figure's frame.
    game::common::CommonNew::setLanguage(game::common::CommonNew::JP);
    role(9, u"ch_majormale4");
    panel = shown();
    EXPECT_EQ(panel->npcImg()->currentFrame(), 12);
    EXPECT_EQ(panel->peeragesMc()->currentFrame(), 10);
}

TEST_F(PeeragesUpdatePanelTest, ThePhasesTimesAt24FramesASecond) {
    role(1);
    // Armed before the panel opens; guideAsked() at the end then tells whether the guide made its
    // check.
    testsupport::armGuideCheck();
    const auto panel = shown();
    EXPECT_EQ(panel->parent().get(), ui->view3Layer.get());
    EXPECT_TRUE(game::common::Common::IS_SHOW_PEERAGES_UPDATE_PANEL());
    EXPECT_EQ(state(panel), "0000 - -");
    EXPECT_FALSE(panel->titleText->visible());
    struct Step {
        double at;  // seconds after the opening
        const char* state;
    };
    double now = 0;
    // Some steps stand on both sides of a change: at 3.65 s no row shows and at 3.75 s the first
    // does, which pins it to about 3.7 s. The introduction and the button follow the fourth row at
    // shorter gaps.
    for (const Step& s : {Step{2.6, "0000 - -"}, Step{3.65, "0000 - -"}, Step{3.75, "1000 - -"}, Step{4.65, "1000 - -"},
                          Step{4.75, "1100 - -"}, Step{5.75, "1110 - -"}, Step{6.75, "1111 - -"},
                          Step{6.95, "1111 i -"}, Step{7.15, "1111 i b"}}) {
        // Step times count from the opening while advance() takes a length in milliseconds, so
        // going from 2.6 to 3.65 advances 1050.
        advance((s.at - now) * 1000);
        now = s.at;
        EXPECT_EQ(state(panel), s.state) << "at " << s.at << " s";
        if (s.at == 2.6) { EXPECT_TRUE(panel->titleText->visible()) << "the second phase began at 2.5 s"; }
    }
    input().clickOn(u"view3Layer.peeragesUpdatePanel.backUpBtn");
    EXPECT_FALSE(panel->parent());
    EXPECT_FALSE(game::common::Common::IS_SHOW_PEERAGES_UPDATE_PANEL());
    EXPECT_TRUE(testsupport::guideAsked()) << "the guide checks once the panel is gone";
}

TEST_F(PeeragesUpdatePanelTest, ClosingInTheFirstPhaseStopsTheTweensAndTheSecondPhase) {
    role(1);
    testsupport::armGuideCheck();
    const auto panel = shown();
    advance(1200);
    input().clickOn(u"view3Layer.peeragesUpdatePanel.panelMc.panel.closeBtn");
    EXPECT_FALSE(panel->parent());
    EXPECT_EQ(panel->npcMc()->currentFrame(), 1);
    // Longer than the 7.15 s a full run needs, so a surviving tween or timer would show itself by
    // now.
    advance(8000);
    EXPECT_EQ(panel->npcMc()->currentFrame(), 1) << "no tween runs on";
    EXPECT_EQ(state(panel), "0000 - -") << "no second phase";
    EXPECT_TRUE(testsupport::guideAsked()) << "the guide checks once the panel is gone";
}

TEST_F(PeeragesUpdatePanelTest, APanelGoneWithItsTweensAndTimerPendingIsHarmless) {
    role(1);
    // The strong reference from shown() ends with this statement; the layer and the singleton
    // store still hold the panel, and the lines below release both.
    std::weak_ptr<rt::Object> gone = shown().shared();
    advance(1200);
    ui->view3Layer->removeChildren();
    rt::Singletons::drop<PeeragesUpdatePanel>();
    // Expiry with tweens and a timer still pending shows that they do not keep the panel alive.
    EXPECT_TRUE(gone.expired());
    advance(8000);
    EXPECT_FALSE(PeeragesUpdatePanel::instance());
}

TEST_F(PeeragesUpdatePanelTest, AZeroSpeedMakesEveryDurationZero) {
    layout(0);
    role(1);
    testsupport::armGuideCheck();
    const auto panel = shown();
    EXPECT_EQ(panel->speed(), 0);
    // With no durations 700 ms is enough for the state that takes about 7 s at speed 24.
    advance(700);
    EXPECT_EQ(state(panel), "1111 i b") << "every part at once";
    // A tween of no length must still land on its last frame.
    EXPECT_EQ(panel->npcMc()->currentFrame(), 24);
}

}  // namespace
