#pragma once
// The QQ new-player gift icon of the activity column (GameUI.xml qqNewGift): shown on the QQ
// platform while the QQ state's showPack is 1 (activity, activity1 on the blue platform);
// hidden otherwise. A click opens the new-player gift panel.
#include "game/module/gameUI/worldActivity/qq/QQActivityIcon.h"
#include "rt/Forward.h"

namespace game::module::gameUI::worldActivity::qq {

class QQNewGift : public QQActivityIcon {
    RT_CLASS(QQNewGift, QQActivityIcon)
public:
    QQNewGift();

    void show() override;

    rt::Ref<rt::DisplayObject> activity, activity1;

protected:
    void attach() override;

private:
    void mouseClickHandler(rt::MouseEvent& e);
    void clear();
};

}  // namespace game::module::gameUI::worldActivity::qq
