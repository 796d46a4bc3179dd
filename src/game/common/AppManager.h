#pragma once
// The application build's layout of the game's screens on the device: every operation takes the
// display objects it lays out from its caller and sets their scale, position or visibility from
// the game area's size (CommonNew::gameStageWidth/Height, W x H) and the device's scale values.
// Outside the application build (AppConfig::isApp() false) each does nothing
// (initAppSinglePanel then answers 1).
//
// So far the window and panel fitting (a single window's design size is 677 x 392; a panel never
// grows beyond AppConfig::panelMaxScale()), the global UI scale of large screens, the tool tips
// without fades and the sea chart's operation records panel; the other groups come with the
// scenes, the HUD, the guide and the native requests.
#include <cstdint>

#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace rt {
class DisplayObject;
}
namespace game::vo::main {
class MainVO;
}

namespace game::common {

class AppManager : public rt::Object, public rt::Singleton<AppManager> {
    RT_CLASS(AppManager, rt::Object)
public:
    static constexpr double SINGLE_WINDOW_WIDTH = 677;
    static constexpr double SINGLE_WINDOW_HEIGHT = 392;

    explicit AppManager(Token);

    // On a large screen (is_hd) of the application build: obj scaled to APP_GOLBA_SCALE.
    void initIncreaseUIByGolbaHandler(const rt::Ref<rt::DisplayObject>& obj);
    // The sea chart's operation records panel shown in the navigation scene, hidden elsewhere
    // (nothing without the UI manager, its sea chart or the panel).
    void initNavigateOperationHandler();
    // s = min(W / 677, H / 392); obj scaled to s and centred.
    void initSingleWindow(const rt::Ref<rt::DisplayObject>& obj);
    // The same for a view not yet held by a Ref (a window placing itself while it is built).
    void initSingleWindow(rt::DisplayObject& obj);
    // A panel of initWidth x initHeight fitted into the screen (90 % of it unless isFull), never
    // above panelMaxScale, and centred; answers the scale (1 for a zero size, which is left as
    // it is).
    double initAppSinglePanel(const rt::Ref<rt::DisplayObject>& obj, std::uint32_t initWidth, std::uint32_t initHeight,
                              bool isFull = false);
    double initAppSinglePanel(rt::DisplayObject& obj, std::uint32_t initWidth, std::uint32_t initHeight,
                              bool isFull = false);
    // Tips appear and vanish without fades (ToolTipUtil's durations 0).
    void initToolTipEffectTimeHandler();

private:
    rt::Ref<vo::main::MainVO> _main;
};

}  // namespace game::common
