#pragma once
// The activity column's icon of the popular-goods activity (MainVO::currentWorldGameSimpleVO of
// category GAME_CATEGORY_POPULAR): the quantity left (green from a tenth of the capacity, red
// below; a capacity of 0 counts as nothing left) and the time left, which it hears from the HUD's
// popular-harbour widget ("popularCDUpdate" on "main", while shown). An update of exactly 0 hides
// it and closes the activity. A click does what the widget's title does.
//
// Layout: GameUI.xml "worldActivity" (activity, titleText).
#include "game/module/gameUI/worldActivity/activity/ActivityIcon.h"

namespace game::module::gameUI::worldActivity::activity {

class WorldActivity : public ActivityIcon {
    RT_CLASS(WorldActivity, ActivityIcon)
public:
    WorldActivity();

    void show() override;
    void hide() override;
    void onWorldGameChange(const rt::Value&) override {}
    // The last time left heard, in ms (0 while hidden).
    double timeLeftHeard() const { return _timeLeft; }

protected:
    void started() override { show(); }
    bool binds() const override { return false; }
    double& timeLeftStore() override { return _timeLeft; }
    void mouseClickHandler(rt::MouseEvent& e) override;

private:
    void populerLeftTimeUpdate(rt::Event& e);
    // "2501035", then "2800003" + left in the quantity's colour, each with a line break.
    rt::String titleOf(const vo::main::WorldGameVO& game) const;

    double _timeLeft = 0;
    rt::String _title;
    bool _hearing = false;
};

}  // namespace game::module::gameUI::worldActivity::activity
