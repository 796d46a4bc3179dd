#pragma once
// The HUD's harbour-boss widget: the boss's title and level (a link toward its harbour), its
// life bar and share, the boss activity's time left, the stage gift to claim, and the rolling
// damage numbers of the hits other players' attacks report.
//
// It follows BossBattleVO.bossVO through a binding; the count-down runs on the shared one-second
// timer under "bossBattle" from the first boss with time and life, and each tick announces the
// milliseconds left as "bossCDUpdate" on "main" (the boss icon listens). Reported hits queue and
// show one at a time: a hit whose life is above the shown life is dropped, a hit that kills the
// boss hands over to the battle panel. The time turns red below ten minutes.
//
// Layout: GameUI.xml "bossInfo" (lifeBar, stageGift, titleText, timeText, lifeText, warningText;
// bossBloodPosition places the damage numbers on a 1000 by 600 stage).
//
// The claimable gift fades in and pulses (glow, tint and a bob, each back and forth over a
// second); a hover glows it.
//
// Lifetime: the binding, the timer key, the clicks and the gift's tweens go with the widget.
#include <cstdint>
#include <deque>
#include <vector>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/module/gameUI/worldActivity/boss/IBossInfo.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::gameUI::worldActivity::boss {

class BossInfo : public display::GameSprite, public IBossInfo {
    RT_CLASS(BossInfo, display::GameSprite)
public:
    static constexpr const char16_t* TIMER_KEY = u"bossBattle";
    static constexpr const char16_t* CD_UPDATE = u"bossCDUpdate";
    // Below this many milliseconds left the time shows red.
    static constexpr double WARNING_MS = 600000;

    BossInfo();
    ~BossInfo() override;

    void show() override;
    void hide() override;
    std::int32_t bossLeftTime() const override { return time_left; }
    void bossLeftTime(std::int32_t) override { time_left = 0; }
    void addLifeText(const rt::String& value) override;
    rt::String getNumLife() const override;
    void showStageReward() override;
    void showBossStageBtn(const rt::Ref<vo::boss::BossVO>& value) override;

    rt::Ref<rt::MovieClip> lifeBar;
    rt::Ref<rt::DisplayObject> stageGift;
    rt::Ref<display::GameTextField> titleText, timeText, lifeText, warningText;

    // Read by the tests and the icon.
    double numLife() const { return _numLife; }
    std::size_t queued() const { return _lifeArray.size(); }
    bool lifeMovieComplete() const { return _lifeMovieComplete; }
    const rt::Ref<vo::boss::BossStageSimpleVO>& bossStageSimpleVO() const { return _bossStageSimpleVO; }
    // Whether the gift is (being) faded in.
    bool giftShown() const { return _giftShown; }

private:
    void setBattleData(const rt::Value& value);
    bool checkBossLife() const;
    void setLeftTime(double value);
    rt::String timeLine() const;
    void onTimer(rt::Event& e);
    void startTimer();
    void stopTimer();
    bool countDown();
    void bossGone();
    void lifeGoEvent();
    void onBossLifeComplete();
    void showLife(double life, double total);
    void fadeGift(bool in);
    std::uint32_t gameId() const;
    void enterBossFrameHandler(rt::Event& e);
    void stageGiftClickHandler(rt::MouseEvent& e);
    void stageGiftMouseOverHandler(rt::MouseEvent& e);
    void stageGiftMouseOutHandler(rt::MouseEvent& e);
    void stopPulse();

    rt::Ref<rt::XML> _config;
    std::int32_t time_left = 0;
    rt::Ref<vo::boss::BossBattleVO> _vo;
    std::deque<rt::Ref<vo::boss::BossVO>> _lifeArray;
    bool _lifeMovieComplete = true;
    double _numLife;
    rt::Ref<vo::boss::BossStageSimpleVO> _bossStageSimpleVO;
    rt::Ref<vo::boss::BossVO> _currentBossVO;
    bool _giftShown = false;
    // The claimable gift's endless glow, tint and bob; one set at a time, the bob from the
    // gift's resting height.
    std::vector<rt::Ref<rt::tween::TweenMax>> _pulse;
    double _giftY = 0;
    bool _ticking = false;
    bool _gated = false;
    rt::Connections _listeners;
    utils::bind::Bindings _bindings;
    utils::MyTimerManager::Keys _clockKeys;  // the last member: it goes first
};

}  // namespace game::module::gameUI::worldActivity::boss
