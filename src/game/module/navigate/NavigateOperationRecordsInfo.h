#pragma once
// The sea chart's operation-records panel (the exchange and investment records): shown and
// hidden with the chart, its record lists shown or not (setVisible), expanded or not (checkBig),
// toggled by the application build's layout (initNavigateHandler). So far it keeps those states;
// its lists come with the sea chart's records and buildings.
#include "game/display/GameSprite.h"

namespace game::module::navigate {

class NavigateOperationRecordsInfo : public display::GameSprite {
    RT_CLASS(NavigateOperationRecordsInfo, display::GameSprite)
public:
    NavigateOperationRecordsInfo();

    // Shows or hides the record lists (tagged: the display's own setVisible shows the panel).
    struct Lists {};
    void setVisible(bool value, Lists);
    using display::GameSprite::setVisible;
    bool listsVisible() const { return _listsVisible; }
    // Whether the panel is expanded.
    bool checkBig() const { return _big; }
    // Toggles the expanded lists.
    void initNavigateHandler();

private:
    bool _listsVisible = false;
    bool _big = false;
};

}  // namespace game::module::navigate
