// The battle stage's views built from content/: the fight layout, the battle UI library and the
// effect, state, ship and background libraries, with the English texts; no missing skin, style
// key, symbol or "error id_" text. And the bundled battle report (the harbour boss's) played on
// the battle screen with every library it asks for: it reaches every kind of step and the finish.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "game/common/Constants.h"
#include "game/common/CommonNew.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/model/BossModelLocator.h"
#include "game/model/FightModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/fight/EffectManager.h"
#include "game/module/fight/Fight.h"
#include "game/module/fight/FinishView.h"
#include "game/module/fight/BattleDialogView.h"
#include "game/module/fight/FightBg.h"
#include "game/module/fight/FightBigNumberText.h"
#include "game/module/fight/FightNumberText.h"
#include "game/module/fight/ForceInfo.h"
#include "game/module/fight/PlayerInfoView.h"
#include "game/module/fight/ship/Ship.h"
#include "game/vo/battle/BattleChangeRoundVO.h"
#include "game/vo/battle/BattleDialogVO.h"
#include "game/vo/battle/BattleMovieVO.h"
#include "game/vo/battle/BattleOriginalVO.h"
#include "game/vo/battle/BattlePlayerVO.h"
#include "game/vo/battle/BattleReportVO.h"
#include "game/vo/battle/BattleRoundAttackVO.h"
#include "game/vo/battle/BattleRoundStateVO.h"
#include "game/vo/battle/BattleShipStateVO.h"
#include "game/vo/battle/BattleShipVO.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/fight/FightSkillVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/JSON.h"
#include "rt/MovieClip.h"
#include "rt/XML.h"
#include "rt/kit/GBitmapMovieClip.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "support/TraceRecorder.h"
#include "support/UiFixture.h"

#include <filesystem>
#include <set>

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

// The resource queue of the report's libraries: what the battle model asks for, by address.
class RecordingResource : public testsupport::JsonResource {
public:
    bool addRes(const rt::String&, const rt::String& url, const rt::String&, const rt::String&, const rt::String&) override {
        urls.insert(url.toUtf8());
        return true;
    }
    std::set<std::string> urls;
};

TEST_F(FightContentTest, TheBundledReportPlaysEveryStepToTheFinish) {
    web();
    using game::model::FightModelLocator;
    using game::module::fight::Fight;
    auto res = rt::make<RecordingResource>();
    game::common::CommonNew::res() = res;
    for (auto [name, file] : {std::pair{u"ShipsStaticData", "ships.json"}, std::pair{u"PartnersStaticData", "partners.json"}})
        res->json[name] = rt::JSON::parse(rt::String::fromUtf8(testsupport::readFileBytes(testsupport::bundledContent() / "static" / file)));
    auto role = rt::make<game::vo::main::RoleVO>();
    role->nickname = u"Captain";
    game::model::MainModelLocator::getInstance()->main->role(role);
    // The harbour boss the report fights (its life as the attack reply leaves it).
    auto boss = rt::make<game::vo::boss::BossVO>();
    boss->total_life = 5000;
    auto bossBattle = rt::make<game::vo::boss::BossBattleVO>();
    bossBattle->bossVO(boss);
    game::model::BossModelLocator::getInstance()->bossBattleVO = bossBattle;

    std::string text = testsupport::readFileBytes(testsupport::bundledContent() / "server/replies/battle/show.json");
    for (auto [from, to] : {std::pair{"${nickname}", "Captain"}, std::pair{"${header}", "head_1"}})
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from)) text.replace(at, std::string(from).size(), to);
    auto report = game::vo::battle::BattleReportVO::getInstanceByObject(
        rt::getProperty(testsupport::json(text), u"battle"), true);
    ASSERT_TRUE(report);
    auto fight = FightModelLocator::getInstance();
    fight->setFightSkillDict(Constants::UIC_FIGHT()->child(u"skills")->at(0));

    // Every library the report asks for is in the content.
    fight->analysisFightResource(report);
    ASSERT_FALSE(res->urls.empty());
    for (const std::string& url : res->urls) {
        ASSERT_TRUE(std::filesystem::exists(testsupport::bundledContent() / url)) << url;
        if (url.find("/boss/") == std::string::npos) defineContentLibrary(url, url);
    }
    defineContentLibrary("assets/language/en/swf/FightLanguage.swf", "FightLanguage");

    // The report reaches every placement of a skill animation, itself or through a captain's replay.
    std::set<std::uint32_t> types;
    const auto actions = fight->getActionData(report);
    for (const rt::Value& v : actions->items()) {
        auto attack = v.as<game::vo::battle::BattleRoundAttackVO>();
        if (!attack) continue;
        if (auto skill = fight->getFightSkillVO(attack->magic_name)) types.insert(skill->type);
    }
    for (const char16_t* replayed : {u"A_008", u"A_014"}) types.insert(fight->getFightSkillVO(replayed)->type);
    EXPECT_EQ(types, (std::set<std::uint32_t>{1, 2, 3, 4, 5}));

    auto screen = Fight::instance();
    ui->sceneLayer->addChild(screen);
    screen->show();
    testsupport::TraceRecorder trace;
    screen->setReport(rt::Value(report));
    std::vector<bool> sunk;
    const double start = now();
    // The closing movie is the last step: the ships as it starts.
    while (!screen->finish()->visible() && now() - start < 180000) {
        advance(10);
        if (sunk.empty() && screen->queued() == 0)
            for (std::int32_t slot : {1, 2, 101, 102, 105}) sunk.push_back(!screen->shipOf(slot)->battleShipVO);
    }
    ASSERT_TRUE(screen->finish()->visible()) << "the finish after " << now() - start << " ms";
    // The report holds a step of every kind.
    std::set<std::string> kinds;
    for (const rt::Value& v : actions->items()) {
        using namespace game::vo::battle;
        if (v.as<BattleChangeRoundVO>()) kinds.insert("round banner");
        else if (v.as<BattleDialogVO>()) kinds.insert("dialogue");
        else if (v.as<BattleRoundStateVO>()) kinds.insert("round state");
        else if (v.as<BattleRoundAttackVO>()) kinds.insert("attack");
        else if (v.as<BattleShipStateVO>()) kinds.insert("ship state");
        else if (v.as<BattleMovieVO>()) kinds.insert("closing movie");
        else kinds.insert("other");
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"round banner", "dialogue", "round state", "attack", "ship state", "closing movie"}));
    EXPECT_EQ(sunk, (std::vector<bool>{false, false, true, true, true})) << "the guard, the scout and the boss sink";
    // What the steps left in the trace: balls, a miss, the boss's attack, a heal without a skill,
    // the captains (on an attack, on a target, and the replays of the add-target phase) and the
    // partner's heal after a skill.
    auto traced = [&](const std::string& part) {
        for (const auto& l : trace.tagged("Fight"))
            if (l.text.find(part) != std::string::npos) return true;
        return false;
    };
    for (const char* part : {"炮弹", "MISS!", "各自损伤动画播放_bossFight", "各自损伤动画播放_addAttackTweenMax", "各自损伤动画播放_doFightSkill1",
                             "船长showC_012_Quick Load", "船长showIron Hull", "onBattleTargetDo C_030", "onBattleTargetDo C_032",
                             "技能造成伤害后回血", "第5回合", "magic: buff:CURE"})
        EXPECT_TRUE(traced(part)) << part;
    // Each placement's animation was drawn (and went back to its pool).
    for (const char16_t* sheet : {u"fight.skill.Skill2", u"fight.skill.Skill3", u"fight.skill.Skill8", u"fight.skill.Skill11",
                                  u"fight.skill.Skill13"})
        EXPECT_TRUE(game::module::fight::EffectManager::knows(sheet)) << rt::String(sheet);
    EXPECT_TRUE(loopErrors().empty()) << (loopErrors().empty() ? "" : loopErrors()[0]);
    EXPECT_TRUE(config->missingTexts.empty()) << (config->missingTexts.empty() ? "" : config->missingTexts[0].toUtf8());
    ui->sceneLayer->removeChild(screen);
}

}  // namespace
