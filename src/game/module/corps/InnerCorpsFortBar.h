#pragma once
// The fort bar over the inner fort map: the boss of the player's fort (its title, its life in per
// cent with a bar of one frame per whole per cent), the battle time left, a warning line and a
// bonus button whose tip lists the fort's bonuses. It refreshes from the battle count-down
// ("guildGameCDUpdate" on "main", milliseconds) and plays the floating damage number of each boss
// record of the battle notices, strictly one after the other:
//
//   bar->updateBossInfo(record);   // queued; plays when no number is playing
//
// A record whose life is above the life shown is older and dropped without a number; a record
// with no life left empties the queue; a record for another boss waits at the head until that
// boss is current again. A boss without a total life shows (0%) and bar frame 1; frames stay
// within 1 to 100.
//
// Layout: Corps.xml "corps/innerCorpsFortBar" (lifeBar, titleText, timeText, lifeText,
// warningText, buffBtn; bossBloodPosition x/y places the damage numbers).
//
// Lifetime: the count-down and button listeners from construction to destruction; a number still
// rolling when the bar goes does not call back into it.
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::corps {

class InnerCorpsFortBar : public display::GameSprite {
    RT_CLASS(InnerCorpsFortBar, display::GameSprite)
public:
    InnerCorpsFortBar();

    // Queues a boss record of a notice and plays it when no number is playing.
    void updateBossInfo(const rt::Ref<vo::corps::CorpsAttackSimpleVO>& vo);
    // Fade in over 1 s (only while hidden) / fade out over 1 s (only while visible).
    void show() override;
    void hide() override;

    // The bar frame and the per cent (one decimal) of a life against a total life.
    static std::int32_t barFrame(double life, double totalLife);
    static double percent(double life, double totalLife);

    rt::Ref<rt::MovieClip> lifeBar;
    rt::Ref<display::GameTextField> titleText, timeText, lifeText, warningText;
    rt::Ref<components::Button> buffBtn;

    bool lifeMovieComplete = true;
    double numLife = std::numeric_limits<double>::quiet_NaN();
    double timeLeft = std::numeric_limits<double>::quiet_NaN();
    // The boss records waiting for their number.
    const std::vector<rt::Ref<vo::corps::CorpsAttackSimpleVO>>& lifeArray() const { return _lifeArray; }

private:
    void leftTimeUpdate(rt::Event& e);
    void buffBtnMouseOverHandler(rt::MouseEvent& e);
    void buffBtnMouseOutHandler(rt::MouseEvent& e);
    void lifeGoEvent();
    void onBossLifeComplete();
    bool checkBoss(const rt::String& id) const;
    void setLifeBar(std::int32_t frame);

    std::vector<rt::Ref<vo::corps::CorpsAttackSimpleVO>> _lifeArray;
    std::int32_t _bloodX = 0, _bloodY = 0;
    // Shared with a rolling number's call-back, which runs only while the bar lives.
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::corps
