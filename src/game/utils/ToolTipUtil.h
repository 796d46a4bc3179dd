#pragma once
// The tool-tip binding of any display object. So far the fade times of its tip panel, in
// seconds (show 0.3, hide 0.2; the application build sets both to 0); the binding itself comes
// with the tool tips. Every registry reset gives them their initial values.
namespace game::utils {

class ToolTipUtil {
public:
    static double& showEffDuration();
    static double& hideEffDuration();
};

}  // namespace game::utils
