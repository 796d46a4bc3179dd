#pragma once
// The gambling hall of the tavern tab (shown in the gambling harbour while the gambling
// feature is shown): the host with his idle play (one or two plays, then a rest of 5 to 10
// seconds, on the hall's own timers and a random source that tests seed), his line from the
// server as a link to the place the gamble points to, the reward of the stage reached with its
// take button (confirmed first), the token counts of the "gamble" and "gamble_reverse"
// cool-downs, the log of recent events (GambleEventItem) with its scroll bar, the throwing
// spot that opens the throw panel, and a button that sails for the bar girl's harbour.
//
// Each show asks for the gamble state ("inn/gamble") and restarts the host's cycle; hide drops
// the clicks and links and rests the host. The gamble replies and the throw panel reach the
// hall through the tavern tab. Server-written lines keep only the game's own markup; a player
// link acts only when its kind is exactly "showRole" and it names another player and a
// nickname.
//
// Layout: Inn.xml "gambleTab/gambleSprite" (npc, throwMc with titletxt, takeBtn, girlBtn,
// gambleText, gambleReverseText; talkText, scrollBar with height, reward and eventList places;
// gambleEventItem, a log line with eventText).
#include <cstdint>

#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"
#include "rt/Timers.h"
#include "rt/tween/Held.h"

namespace game::module::inn {

class ChangeGambleSprite;
class RewardSprite;

// One line of the hall's log (an InnGambleLogVO): the server's line with its bright green
// 00FF00 and light cyan 66ffff drawn darker (0b7200, 437897); its player links open profiles.
class GambleEventItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(GambleEventItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    GambleEventItem();

    void setData(const rt::Value& value) override;
    void setSelected(bool value) override { ItemRendererBase::setSelected(value); }

    rt::Ref<display::GameTextField> eventText;

private:
    void linkHandler(rt::TextEvent& e);

    rt::Connections _listeners;  // the last member: it goes first
};

class GambleSprite : public rt::Sprite {
    RT_CLASS(GambleSprite, rt::Sprite)
public:
    GambleSprite();

    void setGambleVO();
    void changeHandler();
    void acceptHandler();
    void flipHandler(const rt::Ref<vo::inn::InnGambleVO>& flip);
    void show();
    // Restarts the host's idle cycle.
    void npcDo();
    void hide();

    rt::Ref<rt::MovieClip> throwMc, npc;
    rt::Ref<components::Button> takeBtn, girlBtn;
    rt::Ref<display::GameTextField> gambleText, gambleReverseText;

    const rt::Ref<components::TextLink>& talkText() const { return _talkText; }
    const rt::Ref<RewardSprite>& reward() const { return _reward; }
    const rt::Ref<components::velmarComponents::List>& eventList() const { return _eventList; }
    const rt::Ref<components::MyScrollBar>& scrollBar() const { return _scrollBar; }
    const rt::Ref<ChangeGambleSprite>& changeGambleSprite() const { return _changeGambleSprite; }
    const rt::Ref<vo::inn::InnGambleRewardVO>& innGambleRewardVO() const { return _innGambleRewardVO; }
    // The host's plays so far (each a run of his animation).
    std::uint32_t plays() const { return _plays; }

private:
    void setTimeoutDo();
    void playMc();
    void playEnd();
    void setList(const rt::Ref<utils::HashMap>& logs);
    void initCoolDownHandler();
    void throwMcClickHandler(rt::MouseEvent& e);
    void takeBtnClickHandler(rt::MouseEvent& e);
    void girlBtnClickHandler(rt::MouseEvent& e);
    void talkTextClickHandler(rt::TextEvent& e);
    void goInfoHarbort(std::uint32_t harborId);
    void currentStage();

    std::uint32_t _playTimes = 0;
    std::uint32_t _plays = 0;
    rt::Timers::Id _timeOut = 0;
    rt::tween::Held<> _playTween;  // the host's animation, stopped with the hall
    rt::Ref<components::TextLink> _talkText;
    rt::Ref<components::MyScrollBar> _scrollBar;
    rt::Ref<RewardSprite> _reward;
    rt::Ref<components::velmarComponents::List> _eventList;
    rt::Ref<vo::inn::InnGambleRewardVO> _innGambleRewardVO;
    rt::Ref<vo::inn::InnGambleVO> _innGambleVO;
    rt::Ref<ChangeGambleSprite> _changeGambleSprite;
    rt::Connections _listeners;       // for the hall's life
    rt::Connections _shownListeners;  // from show to hide
    rt::Timers _timers;               // the last member: it goes first
};

}  // namespace game::module::inn
