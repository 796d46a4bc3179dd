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
//
// Native requests: each dispatch*Event posts an MvcEvent on the channel "AppMain" whose data
// object carries its arguments as members ("mm_order" {payCode}, "install_apk" {url},
// "send_alert" {title, message, button1, callback1, button2, callback2}, "send_notification"
// {tickerText, title, body}); each add*Event registers a bridge's handler for that type, held by
// the bridge's own Connections. Nothing answers; without a handler a request is dropped.
#include <cstdint>
#include <functional>

#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace rt {
class Connections;
class DisplayObject;
class Event;
class Function;
}  // namespace rt
namespace game::vo::main {
class MainVO;
}

namespace game::common {

class AppManager : public rt::Object, public rt::Singleton<AppManager> {
    RT_CLASS(AppManager, rt::Object)
public:
    static constexpr double SINGLE_WINDOW_WIDTH = 677;
    static constexpr double SINGLE_WINDOW_HEIGHT = 392;
    static constexpr const char16_t* SEND_ALERT = u"send_alert";
    static constexpr const char16_t* INSTALL_APK = u"install_apk";
    static constexpr const char16_t* MM_ORDER = u"mm_order";
    static constexpr const char16_t* SEND_NOTIFICATION = u"send_notification";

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

    // ---- native requests ---------------------------------------------------------------
    using Handler = std::function<void(rt::Event&)>;
    // Registers fun for its type on "AppMain", held by `listeners`.
    void addMMOrderEvent(rt::Connections& listeners, Handler fun);
    void addSendAlertEvent(rt::Connections& listeners, Handler fun);
    void addInstallApkEvent(rt::Connections& listeners, Handler fun);
    void addSendNotificationEvent(rt::Connections& listeners, Handler fun);
    // Posts "mm_order" with {payCode}.
    void dispatchMMOrderEvent(const rt::String& payCode);
    // Posts "send_alert" with {title, message, button1, callback1, button2, callback2}; a null
    // button text means no such button.
    void dispatchSendAlertEvent(const rt::String& title, const rt::String& message, const rt::String& button1 = u"OK",
                                const rt::Ref<rt::Function>& callback1 = nullptr,
                                const rt::String& button2 = rt::String(),
                                const rt::Ref<rt::Function>& callback2 = nullptr);
    // Posts "install_apk" with {url}: the package's file name in the local storage folder.
    void dispatchInstallApkEvent(const rt::String& url);
    // Posts "send_notification" with {tickerText, title, body}.
    void dispatchSendNotificationEvent(const rt::String& tickerText, const rt::String& title, const rt::String& body);

private:
    rt::Ref<vo::main::MainVO> _main;
};

}  // namespace game::common
