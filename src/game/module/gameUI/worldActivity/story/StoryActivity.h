#pragma once
// The activity column's icon of the story event tied to one fort of the story campaign: the
// calendar entry's title and the time left (counted toward a deadline on the monotonic clock, so
// missed ticks do not stretch it), the story and fort as its tip, and a click that makes the fort
// the link navigation's target and asks for the story with the link flag.
//
// Layout: GameUI.xml "storyActivity" (activity, titleText).
#include "game/module/gameUI/worldActivity/activity/ActivityIcon.h"

namespace game::module::gameUI::worldActivity::story {

class StoryActivity : public activity::ActivityIcon {
    RT_CLASS(StoryActivity, activity::ActivityIcon)
public:
    static inline double TIME_LEFT = activity::kNoTimeYet;
    static constexpr const char16_t* KEY = u"storyActivity";

    StoryActivity();

    void onWorldGameChange(const rt::Value& value) override;
    void onTimer(rt::TimerEvent& e) override;

protected:
    double& timeLeftStore() override { return TIME_LEFT; }
    std::uint32_t feature() const override;
    void mouseClickHandler(rt::MouseEvent& e) override;
};

}  // namespace game::module::gameUI::worldActivity::story
