#pragma once
// The activity column's icon of the golden boat offer. While the golden-boat world game runs
// (left_seconds above 0, left at least 1) it counts whole seconds down toward a deadline on the
// loop's monotonic clock (missed ticks do not stretch the count) and hides at 0 without closing
// the activity; its caption and tip are fixed texts. It shows in the main city and the home
// harbour while the golden ship is neither bought nor owned. A click asks for the offer
// ("fleet/get_golden_boat"), or shows the owned-ship message when the player has the ship.
//
// Layout: GameUI.xml "goldenBoat" (goldenBoatMc, titleText).
#include <cstdint>

#include "game/module/gameUI/worldActivity/activity/ActivityIcon.h"

namespace game::module::gameUI::worldActivity::goldenBoat {

class GoldenBoat : public activity::ActivityIcon {
    RT_CLASS(GoldenBoat, activity::ActivityIcon)
public:
    // The seconds left (class-wide, as the column makes one icon).
    static inline double TIME_LEFT = 0;
    static constexpr const char16_t* KEY = u"goldenBoatActivity";

    GoldenBoat();

    rt::Ref<rt::MovieClip> goldenBoatMc;

    void show() override;
    void hide() override;
    void onWorldGameChange(const rt::Value& value) override;
    void onTimer(rt::TimerEvent& e) override;

protected:
    void started() override;
    bool listensAtStart() const override { return false; }
    double& timeLeftStore() override { return TIME_LEFT; }
    void mouseClickHandler(rt::MouseEvent& e) override;

private:
    void stopCount();
};

}  // namespace game::module::gameUI::worldActivity::goldenBoat
