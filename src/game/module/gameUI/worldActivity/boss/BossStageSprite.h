#pragma once
// The boss fight's stage controls in the battle panel: the player's damage and share, the
// current stage's buff (its text may hold player links), the buff level with the military and
// gold upgrades, and the two boss cool-downs: the attack cool-down "boss" (with its clear
// button) and the fixed cool-down "boss2", each counted down on the shared one-second timer
// under its own name. A cool-down update with time starts the count, the text follows at the
// next tick; an update without time clears at once.
//
// Layout: GameUI.xml "bossBattleArena/BossStageSprite" (magicBtn, addMagicBtn, clearCDBtn,
// stageBtn; stageValueText, magicValueText, magicText, addMagicText, shipCDText,
// shipFixedCDText, roleAttackText; cdPaddingWidth places the clear button after the text).
//
// Lifetime: the three bindings, the two timer keys and the clicks go with the sprite.
#include <cstdint>

#include "game/Forward.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::gameUI::worldActivity::boss {

class BossStageSprite : public rt::Sprite {
    RT_CLASS(BossStageSprite, rt::Sprite)
public:
    BossStageSprite();

    std::int32_t leftTime() const { return _leftTime; }
    std::int32_t fixLeftTime() const { return _fixLeftTime; }
    void showStageReward(const rt::Ref<vo::boss::BossVO>& value);

    // The damage share cut to two decimals; 0 without a total.
    static double damageShare(double bloods, double total);
    // The buff level's tool tip id ("" for level 0).
    static rt::String buffTip(std::uint32_t level);

    rt::Ref<display::GameTextField> stageValueText, magicValueText, magicText, addMagicText, shipCDText,
        shipFixedCDText, roleAttackText;
    rt::Ref<rt::DisplayObject> magicBtn, addMagicBtn, clearCDBtn, stageBtn;

private:
    void setBattleData(const rt::Value& value);
    void roleAttack(const vo::boss::BossVO& boss);
    void bossCoolDownChange(const rt::Value& value);
    void bossFixedCoolDownChange(const rt::Value& value);
    void onTimer(rt::Event& e);
    void onTimerFixed(rt::Event& e);
    void review();
    void fixedReview();
    // The tick under key: taken unless the key is held already; given back only by the holder.
    void startTimer(const char16_t* key, bool& ticking, void (BossStageSprite::*fn)(rt::Event&));
    void stopTimer(const char16_t* key, bool& ticking, void (BossStageSprite::*fn)(rt::Event&));
    void magicClickHandler(rt::MouseEvent& e);
    void addMagicClickHandler(rt::MouseEvent& e);
    void clearCDHandler(rt::MouseEvent& e);
    void showRoleInfoHandler(rt::TextEvent& e);

    rt::Ref<rt::XML> _config;
    rt::Ref<vo::main::CoolDownVO> _coolDownVO;
    rt::Ref<vo::boss::BossBattleVO> _vo;
    std::int32_t _leftTime = 0;
    std::int32_t _fixLeftTime = 0;
    bool _ticking = false, _fixedTicking = false;
    rt::Connections _listeners;
    utils::bind::Bindings _bindings;
    utils::MyTimerManager::Keys _clockKeys;  // the last member: it goes first
};

}  // namespace game::module::gameUI::worldActivity::boss
