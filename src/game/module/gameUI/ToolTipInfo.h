#pragma once
// The base of the pop-up tips and option menus. So far the duration of every tip fade
// (showEffDuration, seconds, 0.3 until the application build sets it to 0, back to 0.3 at every
// registry reset); the tips come with the tool tips.
namespace game::module::gameUI {

class ToolTipInfo {
public:
    static double& showEffDuration();
};

}  // namespace game::module::gameUI
