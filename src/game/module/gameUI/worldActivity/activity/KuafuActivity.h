#pragma once
// The activity column's icon of the cross-server contest: the contest's title with the current
// step's name, the step's time left on its own line (the results board counts nothing), and a
// touch that opens what belongs to the step (the sign-up, the play-offs, the guessing board, the
// results board) or the notice "3400030" that the step cannot be entered now. The step comes
// from MainVO::interServerGameSimpleVO's level; visibility from the refresh.
//
// Layout: GameUI.xml "kuafuActivity" (activity, titleText, timeText).
#include "game/module/gameUI/worldActivity/activity/ActivityIcon.h"

namespace game::module::gameUI::worldActivity::activity {

class KuafuActivity : public ActivityIcon {
    RT_CLASS(KuafuActivity, ActivityIcon)
public:
    static inline double TIME_LEFT = kNoTimeYet;
    static constexpr const char16_t* KEY = u"kuafuhdWorldGame";

    KuafuActivity();

    rt::Ref<display::GameTextField> timeText;

    void show() override;
    void onWorldGameChange(const rt::Value& value) override;
    void onTimer(rt::TimerEvent& e) override;
    // The current step still has time left.
    bool isOpen() const { return _isOpen; }
    // The step's name in the caption: a part of "3400028" or "3400036" by the step ("" for a
    // step without one, or a text with too few parts).
    rt::String getStr() const;

protected:
    void started() override { readCurrent(); }
    bool listensAtStart() const override { return false; }
    double& timeLeftStore() override { return TIME_LEFT; }
    void mouseClickHandler(rt::MouseEvent& e) override;

private:
    bool _isOpen = false;
};

}  // namespace game::module::gameUI::worldActivity::activity
