#pragma once
// What the activity column's three harbour war icons share (declaration, participation and war
// phase). Each watches its phase's world game in the main model and counts its "left_seconds"
// down once a second on the shared timer under its own key (registered only while the key is
// free, so a new record while counting restarts the count without a second listener). Every
// tick publishes the class's count-down event on Constants::MAIN with the seconds left as data
// and rewrites the caption: "3300007", the phase's line and the time (green from ten minutes,
// red below). At 0 the icon hides and releases its key; the world game stays open (the server
// ends the phase). Visible only on the main city and the home harbour, while its record is of
// its category with "left" above 0; a change of scene alone decides nothing. Show and hide lay
// the HUD's column out again.
//
//   class WarActivity : public WarPhaseActivity { ... };   // its Phase row and its click
//
// Layout: GameUI.xml "warDeclareActivity" / "warParticipateActivity" / "warActivity"
// (activity, titleText).
#include "game/module/gameUI/worldActivity/activity/ActivityIcon.h"

namespace game::module::gameUI::worldActivity::war {

class WarPhaseActivity : public activity::ActivityIcon {
    RT_CLASS(WarPhaseActivity, activity::ActivityIcon)
public:

    void show() override;
    void hide() override;
    void onWorldGameChange(const rt::Value& value) override;
    void onTimer(rt::TimerEvent& e) override;

protected:
    struct Phase {
        Kind kind;
        const char16_t* lineId;      // the caption's second line
        const char16_t* countEvent;  // published on every tick
    };
    explicit WarPhaseActivity(const Phase& phase);

    void started() override;

private:
    void writeTitle(bool withTime);
    const char16_t* _lineId;
    const char16_t* _countEvent;
};

}  // namespace game::module::gameUI::worldActivity::war
