#pragma once
// The QQ daily gift icon of the activity column (GameUI.xml qqDailyGift): shown on the QQ
// platform while the QQ state's showPack is 2 (a daily pack of the player's level can be taken:
// activity, activity1 on the blue platform) or 3 (daily packs, none takeable: openActivity,
// openActivity1); hidden otherwise. A click on any part opens the daily gift panel.
#include "game/module/gameUI/worldActivity/qq/QQActivityIcon.h"
#include "rt/Forward.h"

namespace game::module::gameUI::worldActivity::qq {

class QQDailyGift : public QQActivityIcon {
    RT_CLASS(QQDailyGift, QQActivityIcon)
public:
    QQDailyGift();

    void show() override;

    rt::Ref<rt::DisplayObject> activity, openActivity, activity1, openActivity1;

protected:
    void attach() override;

private:
    void mouseClickHandler(rt::MouseEvent& e);
    void clear();
};

}  // namespace game::module::gameUI::worldActivity::qq
