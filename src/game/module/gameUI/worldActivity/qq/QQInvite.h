#pragma once
// The QQ friend invitation icon of the activity column (GameUI.xml qqInvite): activity with
// the tip "3000103" and the captions titleText ("3000104") and title2Text ("3000105"). Shown
// while the invitation is on (CommonNew::isInvite), an invitation can still be rewarded today
// (checkCanInvite) and the assistant's games are open; a click opens the assistant window on its
// weekly activities at the invitation; the pointer over it glows it (at once), off it not.
#include "game/Forward.h"
#include "game/module/gameUI/worldActivity/qq/QQActivityIcon.h"
#include "rt/Forward.h"

namespace game::module::gameUI::worldActivity::qq {

class QQInvite : public QQActivityIcon {
    RT_CLASS(QQInvite, QQActivityIcon)
public:
    QQInvite();

    void show() override;

    rt::Ref<rt::DisplayObject> activity;
    rt::Ref<display::GameTextField> titleText, title2Text;

    // Whether an invitation can still be rewarded: the first reward of level 0 decides; it is
    // used up when its amount equals its limit, the limit is the day's and nothing is current.
    static bool checkCanInvite();

protected:
    void attach() override;

private:
    void mouseOverHandler(rt::MouseEvent& e);
    void mouseOutHandler(rt::MouseEvent& e);
    void mouseClickHandler(rt::MouseEvent& e);
    void glow(double alpha);
};

}  // namespace game::module::gameUI::worldActivity::qq
