#pragma once
// What the guild battle's two HUD icons share (GuildBattle for the battle, GuildBattleBid for
// the bidding before it): each watches one world-activity record of the main model, shows
// itself only while that activity runs and the player is in the main city or the home harbour
// with the guild feature shown, counts the time left down on the shared one-second timer under
// its own key, writes it under its caption (green from ten minutes, red below), announces each
// new value on "main", and opens the information panel when tapped.
//
// Layout: GameUI.xml "guildBattle" / "guildBattleBid" (guildImg, titleText).
//
// Lifetime: the record binding, the tap and hover listeners and the timer key are the icon's;
// its destructor releases them.
#include <cstdint>

#include "game/Forward.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::gameUI::worldActivity::guildBattle {

class GuildBattleIcon : public rt::Sprite {
    RT_CLASS(GuildBattleIcon, rt::Sprite)
public:

    rt::Ref<rt::MovieClip> guildImg;
    rt::Ref<display::GameTextField> titleText;

    // Visible when the visibility rule holds (else hide); the HUD lays its column out again.
    void show();
    void hide();
    // A new or changed record (null: none).
    void onWorldGameChange(const rt::Value& value);
    void onTimer(rt::TimerEvent& e);

protected:
    // The icon's differences: its layout node, watched property, caption, timer key and event.
    struct Kind {
        const char16_t* layoutNode;
        const char16_t* property;
        const char16_t* caption;
        const char16_t* key;
        const char16_t* eventType;
    };
    explicit GuildBattleIcon(const Kind& kind);
    // Called by the subclass's constructor once it is held (the binding and the first record).
    void start();

    // The class-wide count-down as a number, and whether it counts as running.
    virtual double timeLeft() const = 0;
    virtual void storeTimeLeft(double value) = 0;
    virtual bool running() const = 0;
    // A record gone: the class-wide value set to 0 (the battle icon also announces 0).
    virtual void recordGone() = 0;
    // The time left of a new record, and one tick.
    virtual double timeLeftOf(const vo::main::WorldGameVO& record) const = 0;
    virtual void tick() = 0;
    virtual rt::Value panelValue() const = 0;

    // Announces value on "main", then stores it.
    void setLeftTime(double value);
    // Registers the tick while running and the key is free; releases it otherwise.
    void updateTimer();
    void releaseTimer();
    // "caption\n" + the count-down in its colour; a category other than the two leaves it.
    void writeCountDown(const vo::main::WorldGameVO& record, const rt::String& text, bool green);
    rt::Ref<vo::main::WorldGameVO> record() const;

    rt::Ref<vo::main::MainVO> _main;

private:
    void mouseClickHandler(rt::MouseEvent& e);
    void mouseOverHandler(rt::MouseEvent& e);
    void mouseOutHandler(rt::MouseEvent& e);

    Kind _kind;
    rt::Connections _listeners;
    utils::bind::Bindings _bindings;
    utils::MyTimerManager::Keys _clockKeys;  // the last member: it goes first
};

}  // namespace game::module::gameUI::worldActivity::guildBattle
