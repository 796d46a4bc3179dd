/*
 * Gives the boss views a complete small world without a server or real artwork. SetUp defines the
 * symbols, the texts and the HUD layout and then hangs a recording HUD into the UI; the static
 * helpers write the state the views react to, the boss into the battle model and the scene,
 * harbour and world game into the main model. Those models are reached through shared instances,
 * so a helper's effect is seen by any view alive at that moment. Views have to be made after
 * SetUp, because their parts come from the layout and symbols it installs.
 */
#pragma once
// The boss views' tests: the UI fixture with a small HUD document for the boss widgets, the
// texts they use ("[id]" for each, "{0}" kept), the boss model's boss and boss world game, the
// main model's scene and harbour, and the recording HUD.
#include <string>

#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/model/BossModelLocator.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossStageSimpleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "rt/Array.h"
#include "rt/Date.h"
#include "rt/XML.h"
#include "support/FakeGameUI.h"
#include "support/UiFixture.h"

class BossFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // These names must match the view attributes in kLayout. The blood bar has 100 frames, so
        // that its frame number can stand for the percentage of life left.
        defineSymbols(R"([{"name": "gameUI.boss.BloodBar", "kind": "MovieClip", "frames": 100, "bounds": [0, 0, 200, 16]},
                          {"name": "boss.Gift", "kind": "MovieClip", "bounds": [0, 0, 30, 30]},
                          {"name": "boss.Btn", "kind": "MovieClip", "bounds": [0, 0, 20, 20]}])");
        for (const char* id : {"2501008", "2501034", "2501018", "2501026", "2501027", "2501028", "2501029", "2501001",
                               "2501014", "2501002", "2501032", "2501020", "2501022", "2501040", "200442"})
            setText(id, std::string("[") + id + "]");
        // These texts keep their slot, so a test can see the value that was filled in.
        setText("2501021", "[buff {0}]");
        setText("2501009", "[damage {0}]");
        setText("2501030", "[military {0}]");
        setText("2501031", "[gold {0}]");
        // Replaces the shared HUD document, so it must be done before a widget that reads its
        // layout there is made.
        game::common::Constants::UIC_GAME_UI() = rt::XML::parseUtf8(kLayout);
        hud = rt::make<testsupport::FakeGameUI>();
        // Hooked into the UI so that calls to the HUD land in a log, which the tests read through
        // the hud field.
        ui->gameUI = hud;
        main()->nowScene(game::common::SceneName::MAIN_HARBOR);
    }
    static rt::Ref<game::vo::main::MainVO> main() { return game::model::MainModelLocator::getInstance()->main; }
    static rt::Ref<game::vo::boss::BossBattleVO> battle() {
        return game::model::BossModelLocator::getInstance()->bossBattleVO;
    }
    // The boss world game, stopping ms from now.
    static void gameFor(double ms) {
        auto game = rt::make<game::vo::main::WorldGameVO>();
        game->game_id = 77;
        game->category = u"GAME_CATEGORY_BOSS";
        // Turns milliseconds from now into a point in time in seconds: gameFor(3000) stops the
        // game 3 seconds from now. The tests depend on the fraction being kept, since 599999 ms
        // must stay below ten minutes.
        game->stop_time = (rt::Date::now() + ms) / 1000;
        main()->bossWorldGameSimpleVO(game);
    }
    // With the default total of 1000, a life of 500 is 50 percent. The result is not yet the
    // current boss; a test hands it to battle()->bossVO() for that, or passes it to a view as an
    // answer.
    static rt::Ref<game::vo::boss::BossVO> boss(double life, std::uint32_t total = 1000) {
        auto b = rt::make<game::vo::boss::BossVO>();
        b->life = life;
        b->total_life = total;
        b->harbor_id = 28;
        return b;
    }
    // 28 puts the player in the harbour that boss() uses; the tests take 5 for elsewhere.
    static void inHarbour(std::uint32_t id) {
        auto h = rt::make<game::vo::harbor::HarborSimpleVO>();
        h->harbor_id = id;
        main()->harbor(h);
    }
    static void featureShown(bool on) {
        // The whole list is replaced, so switching off leaves no feature shown at all, not just
        // this one gone.
        auto shows = rt::make<rt::Array>();
        if (on) shows->push(50);
        game::model::FeatureModelLocator::getInstance()->shows = shows;
    }
    // Without a reward the stage has an empty reward title. Its buff title is made from the
    // number, "buff 3" for stage 3.
    static rt::Ref<game::vo::boss::BossStageSimpleVO> stageOf(std::uint32_t n, bool take, const char* reward = "") {
        auto s = rt::make<game::vo::boss::BossStageSimpleVO>();
        s->stage = n;
        s->is_allow_take = take;
        s->reward_title = rt::String::fromUtf8(reward);
        s->buff_title = rt::String::fromUtf8(std::string("buff ") + std::to_string(n));
        return s;
    }

    // The name attributes are the handles by which the tests reach parts, such as lifeBar,
    // stageGift, activity and titleText, so a name changed here breaks the views' lookups as well
    // as the tests.
    static constexpr const char* kLayout = R"(<GameUI>
      <bossInfo>
        <displayObject view="gameUI.boss.BloodBar" name="lifeBar"/>
        <displayObject view="boss.Gift" name="stageGift"/>
        <text name="titleText"/><text name="timeText"/><text name="lifeText"/><text name="warningText"/>
        <bossBloodPosition x="500" y="220"/>
      </bossInfo>
      <bossBattleArena>
        <BossStageSprite property='{"x":0}' cdPaddingWidth="6">
          <displayObject view="boss.Btn" name="magicBtn"/><displayObject view="boss.Btn" name="addMagicBtn"/>
          <displayObject view="boss.Btn" name="clearCDBtn"/><displayObject view="boss.Btn" name="stageBtn"/>
          <text name="stageValueText"/><text name="magicValueText"/><text name="magicText"/><text name="addMagicText"/>
          <text name="shipCDText"/><text name="shipFixedCDText"/><text name="roleAttackText"/>
        </BossStageSprite>
        <BossArenaListSprite property='{"y":80}'>
          <text name="titleText"/><displayObject view="boss.Btn" name="expandBtn"/>
          <BossAttackList property='{"y":30}'><list property='{"y":0}'/></BossAttackList>
        </BossArenaListSprite>
        <bossBattleArenaItem>
          <config width="200" height="20" firstColor="ffcc00" otherColor="ffffff"/>
          <displayObject view="boss.Btn" name="bg1"/><displayObject view="boss.Btn" name="bg2"/>
          <text name="numberText"/><text name="nameText"/><text name="militaryText"/><text name="magicText"/>
        </bossBattleArenaItem>
      </bossBattleArena>
      <bossActivity>
        <displayObject view="boss.Gift" name="activity"/>
        <text name="titleText"/>
      </bossActivity>
    </GameUI>)";

    rt::Ref<testsupport::FakeGameUI> hud;
};
