#pragma once
// The inn's partner recruiting tab: so far the tab the window shows and asks for the guide
// points of its refresh and recruit buttons (none yet); its views come with the recruiting feature.
#include "game/display/GameSprite.h"

namespace rt {
class Point;
}

namespace game::module::inn {

class PartnerTab : public game::display::GameSprite {
    RT_CLASS(PartnerTab, game::display::GameSprite)
public:
    PartnerTab();
    ~PartnerTab() override;

    // The stage points the guide shows the refresh and the first recruit button at; null while
    // the tab has no such button.
    rt::Ref<rt::Point> getRefreshBtnPoint() const;
    rt::Ref<rt::Point> getBuyBtnPoint() const;
};

}  // namespace game::module::inn
