#pragma once
// The activity column's icon of the partner tryout: the calendar entry's title (written on show)
// and the time left on its own line; a click opens the assistant's calendar at the partner
// category. The refresh decides visibility (while the tryout runs); the tick hides it at the end.
//
// Layout: GameUI.xml "tryoutPartner" (activity, titleText, timeText).
#include "game/module/gameUI/worldActivity/activity/ActivityIcon.h"

namespace game::module::gameUI::worldActivity::tryout {

class TryoutPartner : public activity::ActivityIcon {
    RT_CLASS(TryoutPartner, activity::ActivityIcon)
public:
    static inline double TIME_LEFT = activity::kNoTimeYet;
    static constexpr const char16_t* KEY = u"tryoutPartnerWorldGame";

    TryoutPartner();

    rt::Ref<display::GameTextField> timeText;

    void show() override;
    void onWorldGameChange(const rt::Value& value) override;
    void onTimer(rt::TimerEvent& e) override;

protected:
    void started() override { readCurrent(); }
    bool listensAtStart() const override { return false; }
    double& timeLeftStore() override { return TIME_LEFT; }
    void mouseClickHandler(rt::MouseEvent& e) override;
};

}  // namespace game::module::gameUI::worldActivity::tryout
