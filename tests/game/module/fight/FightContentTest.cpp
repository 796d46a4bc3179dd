// The battle stage's views built from content/: the fight layout, the battle UI library and the
// effect, state, ship and background libraries, with the English texts; no missing skin, style
// key, symbol or "error id_" text.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "game/common/Constants.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/model/FightModelLocator.h"
#include "game/module/fight/BattleDialogView.h"
#include "game/module/fight/FightBg.h"
#include "game/module/fight/FightBigNumberText.h"
#include "game/module/fight/FightNumberText.h"
#include "game/module/fight/ForceInfo.h"
#include "game/module/fight/PlayerInfoView.h"
#include "game/module/fight/ship/Ship.h"
#include "game/vo/battle/BattleDialogVO.h"
#include "game/vo/battle/BattleOriginalVO.h"
#include "game/vo/battle/BattlePlayerVO.h"
#include "game/vo/battle/BattleShipStateVO.h"
#include "game/vo/battle/BattleShipVO.h"
#include "game/vo/fight/FightSkillVO.h"
#include "rt/Array.h"
#include "rt/MovieClip.h"
#include "rt/XML.h"
#include "rt/kit/GBitmapMovieClip.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "support/UiFixture.h"

namespace {

using game::common::Constants;

class FightContentTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        loadContentStyles();
        defineContentLibrary("assets/swf/UI.swf", "UI");
        defineStartUpLibraries();
        pugi::xml_document language;
        ASSERT_TRUE(language.load_file((testsupport::bundledContent() / "assets/language/en/xml/Language.xml").c_str()));
        for (auto item : language.document_element().children("item"))
            setText(item.attribute("id").value(), item.text().get());
        for (auto [slot, file] : {std::pair{&Constants::UIC_GAME_UI(), "GameUI.xml"}, {&Constants::UIC_FIGHT(), "Fight.xml"},
                                  {&Constants::UIC_MAIN_HARBOR(), "MainHarbor.xml"}})
            *slot = rt::XML::parseUtf8(
                testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs" / file));
        for (const char* lib : {"assets/swf/FightView.swf", "assets/img/fight/effect/Shipdeath.swf",
                                "assets/img/fight/state/Full.swf", "assets/img/fight/state/Fire.swf",
                                "assets/img/ships/M_0001.swf", "assets/img/bg/Sea1.swf", "assets/img/bg/Floor1.swf"})
            defineContentLibrary(lib, lib);
        auto res = testsupport::JsonResource::install();
        res->json[u"ShipsStaticData"] = testsupport::json(R"([{"ship_id": 1, "name": "M_0001", "rare": 2}])");
        setUpLogs = logs().size();
    }
    // Lines of the views' own building (a missing skin, symbol or layout entry); the store and
    // picture loads of this headless run are not theirs.
    void expectClean() {
        for (std::size_t i = setUpLogs; i < logs().size(); ++i) {
            const std::string& line = logs()[i];
            bool theirs = true;
            for (const char* other : {"[shareObject]", "[MyTimerManager]", "[FightModelLocator]", "[Ship] ship "})
                theirs = theirs && line.find(other) == std::string::npos;
            if (theirs) ADD_FAILURE() << line;
        }
        EXPECT_TRUE(config->missingTexts.empty()) << (config->missingTexts.empty() ? "" : config->missingTexts[0].toUtf8());
    }
    std::size_t setUpLogs = 0;
};

TEST_F(FightContentTest, TheStageViewsBuildFromTheBundledLayout) {
    web();
    auto ship = rt::make<game::module::fight::ship::Ship>(false);
    ship->setName(u"ship1");
    ui->sceneLayer->addChild(ship);
    auto v = rt::make<game::vo::battle::BattleShipVO>();
    v->slot = 1;
    v->model = u"M_0001";
    v->sailors = 250;
    v->full_sailors = 1000;
    v->title = u"Sea Hawk";
    ship->init(v);
    EXPECT_TRUE(ship->_target);
    EXPECT_TRUE(rt::as<rt::MovieClip>(ship->flagView()->getChildByName(u"mainBar")));
    auto state = rt::make<game::vo::battle::BattleShipStateVO>();
    state->mp = 100;
    state->effects->push(rt::Value(rt::String(u"FIRE")));
    ship->setState(state);
    EXPECT_GT(ship->_fireMc->totalFrames(), 0);
    EXPECT_TRUE(ship->fullMcUp());

    auto tip = game::module::fight::ForceInfo::getInstance();
    tip->shipOverData(v);
    tip->setOverBloodBar(100, 37, 10, v);
    tip->setDebuff(*ship);
    EXPECT_TRUE(tip->_sailorsBar && tip->_mpBar && tip->_subplyBar && tip->debuffText);
    EXPECT_EQ(tip->_mpBar->currentFrame(), 37);

    auto header = rt::make<game::module::fight::PlayerInfoView>();
    auto original = rt::make<game::vo::battle::BattleOriginalVO>();
    original->leftPlayer = rt::make<game::vo::battle::BattlePlayerVO>();
    original->rightPlayer = rt::make<game::vo::battle::BattlePlayerVO>();
    header->setData(original);
    EXPECT_TRUE(header->_vsImg);
    EXPECT_EQ(header->leftHeadLoader->parent()->name(), u"headLayer");

    auto dialog = rt::make<game::module::fight::BattleDialogView>();
    EXPECT_TRUE(dialog->_dialogBg);
    auto bg = rt::make<game::module::fight::FightBg>();
    bg->setBg(u"Sea1", u"Floor1");
    // Each frame renders as much of a half as its time budget allows (at least one frame), so a
    // loaded machine needs more frames: step until both halves are there.
    for (int i = 0; i < 1000 && bg->bgLayer()->numChildren() < 2; ++i) advance(50);
    EXPECT_EQ(bg->bgLayer()->numChildren(), 2);
    EXPECT_TRUE(bg->topLayer()->visible());

    auto number = rt::make<game::module::fight::FightNumberText>();
    number->show(-150);
    EXPECT_EQ(number->numChildren(), 4);
    auto round = rt::make<game::module::fight::FightBigNumberText>();
    round->show(12);
    EXPECT_EQ(round->numChildren(), 2);

    auto fight = game::model::FightModelLocator::getInstance();
    fight->setFightSkillDict(Constants::UIC_FIGHT()->child(u"skills")->at(0));
    for (const char16_t* skill : {u"A_008", u"A_011", u"A_014"}) {
        auto vo = fight->getFightSkillVO(skill);
        ASSERT_TRUE(vo) << rt::String(skill).toUtf8();
        EXPECT_GT(vo->width, 0u);
    }
    expectClean();
}

}  // namespace
