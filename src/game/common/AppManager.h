#pragma once
// The application build's layout of the game's screens on the device: every operation takes the
// display objects it lays out from its caller and sets their scale, position or visibility from
// the game area's size (CommonNew::gameStageWidth/Height, W x H) and the device's scale values.
// Outside the application build (AppConfig::isApp() false) each does nothing
// (initAppSinglePanel then answers 1).
//
// Groups: the HUD frame (setScale over the parts in their fixed order, setLeftTopScale,
// setStoryTargetScale; every mode, the scale values kept in Common), scenes (1280 x 800, on a
// large screen of the application), windows and panels (a single window's design size is
// 677 x 392; a panel never grows beyond AppConfig::panelMaxScale()), tool tips (tipScale: the
// last scale initTipScaleHandler computed), the guide arrow (the HUD's 1000 x 600 design
// coordinates), item effects and the chat's texts. Each layout is a function of the stage size
// (CommonNew::gameStageWidth/Height) and the scale values at the call.
//
// Native requests: each dispatch*Event posts an MvcEvent on the channel "AppMain" whose data
// object carries its arguments as members ("mm_order" {payCode}, "install_apk" {url},
// "send_alert" {title, message, button1, callback1, button2, callback2}, "send_notification"
// {tickerText, title, body}); each add*Event registers a bridge's handler for that type, held by
// the bridge's own Connections. Nothing answers; without a handler a request is dropped.
#include <cstdint>
#include <functional>
#include <vector>

#include "game/module/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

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

    // The HUD frame's design size and the scenes' (Common::MAX_WIDTH x MAX_HEIGHT).
    static constexpr double HUD_WIDTH = 1000;
    static constexpr double HUD_HEIGHT = 600;
    // The guide arrow's text id when the target is off screen.
    static constexpr const char16_t* GUIDE_CHANGE_TEXT = u"040285";

    using Handler = std::function<void(rt::Event&)>;

    explicit AppManager(Token);

    // ---- HUD frame (every mode) ---------------------------------------------------------
    // The HUD frame's parts in this order (null entries are the caller's error for the parts
    // laid out): 0 bottom bar, 1 notice board, 2 right-hand bar, 3 system notice strip,
    // 4 world-activity column, 5 cool-down list, 6 world-boss info, 7 world-boss arena,
    // 8 change-account button, 9 music-on, 10 settings, 11 music-off, 12 chat, 13 role panel,
    // 14 scrolling text line, 15 web-game link, 16 game-master button.
    using Parts = std::vector<rt::Ref<rt::DisplayObject>>;
    static constexpr std::size_t HUD_PARTS = 17;
    // Nothing for no parts or n <= 0; otherwise Common::game_ui_scale = n and the parts laid
    // out (5, 6, 7 and 13 untouched; the chat's server time only in the application).
    void setScale(double n, const Parts& arr);
    // Common::role_game_ui_scale = n; both scaled to n; the cool-down list at y = 11 + 129 n.
    void setLeftTopScale(double n, const rt::Ref<rt::DisplayObject>& roleInfo, const rt::Ref<rt::DisplayObject>& cdList);
    // Common::story_target_scale = n (n > 0), then the UI manager's story module (when there is
    // one) lays its target list out at it.
    void setStoryTargetScale(double n);

    // ---- scenes --------------------------------------------------------------------------
    // On a large screen of the application: the scene scaled to APP_GOLBA_SCALE and centred.
    void initSceneIncreaseHandler(const rt::Ref<rt::DisplayObject>& scene);
    void initReturnSceneHandler(const rt::Ref<rt::DisplayObject>& scene);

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
    // The application's large close button (the class of the style "appSingleWindow"'s
    // closeBtn.view) in obj at (pX, pY), hidden until the caller shows it; clicks go to
    // closeBtnClickHandler. Null outside the application.
    rt::Ref<rt::InteractiveObject> initAppCloseHandler(double pX, double pY, rt::DisplayObjectContainer& obj,
                                                       Handler closeBtnClickHandler);
    // The UI manager's panel dim layer hidden at once (every mode).
    void hideModalTransparency();
    // The application has no back button in these tabs: obj hidden.
    void hideBackBtnInShipEquipmentTab(const rt::Ref<rt::DisplayObject>& obj);
    void hideBackBtnInShipCreateTab(const rt::Ref<rt::DisplayObject>& obj);

    // ---- tool tips -----------------------------------------------------------------------
    // A tip of initWidth x initHeight fitted into 90 % of the screen (never above
    // panelMaxScale), offset by (pX, pY) design pixels and moved in by what its shown parts
    // would run past the stage's sides, made clickable and put on the top layer; with flag the
    // panel dim layer goes under it and fades to 0.7 in 0.5 s.
    void initTipScaleHandler(const rt::Ref<rt::DisplayObject>& obj, std::uint32_t initWidth, std::uint32_t initHeight,
                             std::int32_t pX = 0, std::int32_t pY = 0, bool flag = true);
    double tipScale() const { return _tipScale; }
    // Tips appear and vanish without fades (ToolTipUtil's durations 0).
    void initToolTipEffectTimeHandler();
    // The pop-up tips' fades take no time (ToolTipInfo::showEffDuration 0).
    void initToolTipInfoEffectTimeHandler();
    // The chat's send-channel chooser scaled to the HUD scale, and back to 1.
    void initSendChannelScaleHandler(const rt::Ref<rt::DisplayObject>& obj);
    void initSendChannelScaleReturnHandler(const rt::Ref<rt::DisplayObject>& obj);

    // ---- guide arrow ---------------------------------------------------------------------
    // Ids 23 to 27 are the right-hand bar's buttons.
    static bool isRightButton(std::uint32_t id) { return id >= 23 && id <= 27; }
    // The arrow values the guide takes for a step in the application (each applied in order
    // through Guide::setArrowValue): the HUD's change button when the step's button is off
    // screen, then the return button in the return-button scenes, and the change button for
    // the role panel's steps while the panel is small. Empty outside the application.
    struct ArrowValue {
        std::uint32_t arrowType, arrow;
        rt::String textID;
        bool operator==(const ArrowValue&) const = default;
    };
    std::vector<ArrowValue> initAppUIGuideHandler(const vo::guide::GuidePositionVO& step);
    // The arrow's position adjusted for the stage (appX/appY anchoring, the HUD scale, the main
    // city's building points, the HUD's button points); every mode, the application's steps only in the application.
    void initAppGuidePositionHandler(const vo::guide::GuidePositionVO& step, rt::DisplayObject& arrow);
    // A positive scale becomes the HUD scale; a mirrored (negative) or zero one stays.
    void initAppGuideHandler(const rt::Ref<rt::DisplayObject>& obj);
    // Outside the application the shown arrow's caption becomes its snapshot (drawTempSprite);
    // nothing for null.
    void initAppGuideDrawHandler(const rt::Ref<module::guide::IGuideArrow>& arrow);

    // ---- touch targets (application) ------------------------------------------------------
    static constexpr const char16_t* INCREASE_BTN = u"gameUI.button.increaseBtn";
    // The increase button skin in obj at (pX, pY), iWidth x iHeight, with a yellow glow while
    // the pointer is over it; clicks go to clickHandler. Null outside the application or
    // without the skin.
    rt::Ref<rt::DisplayObject> addIncreaseBtnHandler(rt::DisplayObjectContainer& obj, double pX, double pY,
                                                     Handler clickHandler, std::uint32_t iWidth = 16,
                                                     std::uint32_t iHeight = 16);
    // An invisible hit area of iWidth x iHeight in obj at (pX, pY), hidden until the caller shows
    // it; clicks go to clickHandler. Null outside the application.
    rt::Ref<rt::DisplayObject> addMaskSprite(rt::DisplayObjectContainer& obj, double pX, double pY, Handler clickHandler,
                                             std::uint32_t iWidth, std::uint32_t iHeight);
    // Outside the application the sea chart's text link is shown.
    void initSkipTextInNavigate();

    // ---- item effects and the chat -----------------------------------------------------------
    // The blessing animations "mc1" and "mc2" of obj stand on frame 1.
    void stopBlessHandler(const rt::Ref<rt::DisplayObject>& obj);
    // The chat's line with the region's home address (escaped, in a colour tag), once the main
    // city has shown; nothing without the address or when the web link is hidden.
    void startupNotifyApp();
    // The chat's text for a closed connection: "200894" in the application, else "200818".
    rt::String getConnectString() const;

    // ---- native requests ---------------------------------------------------------------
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
    bool checkSceneName() const;
    rt::Ref<vo::main::MainVO> _main;
    double _tipScale = 1;
};

}  // namespace game::common
