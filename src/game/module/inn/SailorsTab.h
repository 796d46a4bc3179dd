#pragma once
// The inn's sailors tab: so far the tab the window shows and asks for its enlist button's
// guide point (none yet); its views come with the sailors feature.
#include "game/display/GameSprite.h"

namespace rt {
class Point;
}

namespace game::module::inn {

class SailorsTab : public game::display::GameSprite {
    RT_CLASS(SailorsTab, game::display::GameSprite)
public:
    SailorsTab();
    ~SailorsTab() override;

    // The stage point the guide shows the enlist button at; null while the tab has no button.
    rt::Ref<rt::Point> getSailorRaisedBtn() const;
};

}  // namespace game::module::inn
