#pragma once
// The guild battle's information panel: the battle time left (or its end), whichever count-down
// concerns the player now (the battle cool-down, the attack cool-down, the preparation), the score
// and rank of the player's side, the side itself with its tip, and a button that offers to clear
// the running cool-down with gold (the battle cool-down first).
//
// It keeps four class-wide count-downs that other parts of the battle read, in seconds, each on
// the shared one-second timer under its key: the preparation ("prepare_seconds"; a prop is used
// only while it is below 1), the battle cool-down ("corps"), the attack cool-down
// ("corps_attack") and the attack wait that cannot be cleared ("corpsAttackCD"). The three
// Number values stay not-a-number until their model value first changes while a panel exists.
// For a defender alone on the inner map while the chat is down, every twentieth battle-time
// update asks for the battle data again.
//
// Layout: Corps.xml "corps/corpsInfo" (timeText, cdText, scoreText, typeText, rankText,
// clearCDBtn; config cdPaddingWidth: the gap between cdText and the button).
//
// Lifetime: the bindings, the count-down listener, the click listener and the timer keys run
// from construction (the click from the first start-up) and go with the panel.
#include <cstdint>
#include <functional>
#include <limits>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/bind/Bindings.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::corps {

class CorpsInfo : public display::GameSprite {
    RT_CLASS(CorpsInfo, display::GameSprite)
public:
    static inline std::int32_t PREPARE_SECONDS = 0;
    static inline double TIME_LEFT = std::numeric_limits<double>::quiet_NaN();
    static inline double ATTACK_TIME_LEFT = std::numeric_limits<double>::quiet_NaN();
    static inline double NO_CLEAR_TIME_LEFT = std::numeric_limits<double>::quiet_NaN();

    static constexpr const char16_t* ATTACK_CD_KEY = u"corpsAttackCD";
    static constexpr const char16_t* PREPARE_KEY = u"prepare_seconds";

    // Runs request(autoCD) through the cool-down check of the battle cool-down (a fort entered)
    // or, with attack, of the attack cool-down: its title, its record (made when the model has
    // none), the whole seconds left and its first queue's ordinal. Nothing without the model's
    // cool-downs.
    static void checkCoolDown(bool attack, std::function<void(bool autoCD)> request);

    CorpsInfo();

    rt::Ref<display::GameTextField> timeText, cdText, scoreText, typeText, rankText;
    rt::Ref<rt::DisplayObject> clearCDBtn;

    double timeLeft = std::numeric_limits<double>::quiet_NaN();
    double distance_time = 20;
    double timeCount = 0;

protected:
    void startup() override;
    void reset() override {}

private:
    void init();
    void leftTimeUpdate(rt::Event& e);
    void setAutoFlushDataByDefence();
    void onCoolDownChange(const rt::Value& value);
    void onCoolDownChangeAttack(const rt::Value& value);
    void onCorpsInfoChange(const rt::Value& value);
    void onPrepareSecondsChange(const rt::Value& value);
    void onTimer(rt::Event& e);
    void onTimer2(rt::Event& e);
    void onTimer3(rt::Event& e);
    void onTimer4(rt::Event& e);
    void review();
    void review2();
    void review3();
    void review4();
    void clearCDClickHandler(rt::MouseEvent& e);
    void idle();
    void placeButton(bool shown);
    void stopKey(const char16_t* key, void (CorpsInfo::*handler)(rt::Event&));
    void startKey(const char16_t* key, void (CorpsInfo::*handler)(rt::Event&));

    std::int32_t _cdPaddingWidth = 0;
    bool _clickOn = false;
    rt::Connections _listeners;
    game::utils::bind::Bindings _bindings;
    game::utils::MyTimerManager::Keys _clockKeys;  // the last member: it goes first
};

}  // namespace game::module::corps
