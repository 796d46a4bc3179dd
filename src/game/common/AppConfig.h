#pragma once
// What the client knows about its device, its distribution channel and the launcher's choices:
// operating system family, device model, screen description and hardware class with its UI
// scale factors, the app's chat layout numbers, the local file storage, the SDK login results,
// the client update addresses, and the launcher's region and server lists.
//
// Static members only. The settable members are reached through accessors that return a
// reference (AppConfig::isApp() = true); every registry reset gives them their initial values.
// Device facts come from rt::Capabilities.
#include <cstdint>

#include "game/Forward.h"
#include "rt/Forward.h"
#include "rt/Value.h"

namespace game::common {

class AppConfig {
public:
    // Values of system().
    static constexpr const char16_t* IOS = u"IOS";
    static constexpr const char16_t* ANDROID = u"AND";

    // Device names.
    static constexpr const char16_t* iPod_Touch_4th = u"iPod Touch 4th";
    static constexpr const char16_t* iPod_Touch_5th = u"iPod Touch 5th";
    static constexpr const char16_t* iPhone_3GS = u"iPhone 3GS";
    static constexpr const char16_t* iPhone_4 = u"iPhone 4";
    static constexpr const char16_t* iPhone_4s = u"iPhone 4s";
    static constexpr const char16_t* iPhone_5 = u"iPhone 5";
    static constexpr const char16_t* iPad_1 = u"iPad 1";
    static constexpr const char16_t* iPad_2 = u"iPad 2";
    static constexpr const char16_t* iPad_3 = u"iPad 3";
    static constexpr const char16_t* iPad_4 = u"iPad 4";
    static constexpr const char16_t* iPad_mini = u"iPad mini";

    // Hardware classes.
    static constexpr const char16_t* IPHONE = u"iphone4";
    static constexpr const char16_t* PAD_HIGH = u"pad_high";
    static constexpr const char16_t* AND_HIGH = u"and_high";
    static constexpr const char16_t* PAD = u"pad";
    static constexpr const char16_t* OTHER = u"other";

    // ---- settings ------------------------------------------------------------------------
    // Chat layout of the app (replaced for the device by the application shell).
    static std::uint32_t& APP_CHAT_TEXT_SIZE();
    static std::uint32_t& APP_CHAT_TEXT_HEIGHT();
    static std::uint32_t& APP_CHAT_TEXT_LINE_HEIGHT();
    static std::uint32_t& APP_CHAT_TEXT_WIDTH();
    static std::uint32_t& APP_CHANNEL_Y();
    static std::uint32_t& APP_NAME_Y();
    static std::uint32_t& APP_BODY_X();
    static std::uint32_t& APP_BODY_Y2();
    static double& APP_CHAT_SCALE();
    static std::uint32_t& APP_CHAT_MAX_WIDTH();
    static std::uint32_t& APP_CHAT_USE_WIDTH();
    static std::uint32_t& APP_CHAT_MAX_HEIGHT();
    static std::uint32_t& APP_CHAT_USE_HEIGHT();
    static double& APP_CHAT_BIG_SCALE();
    // Folder of the local file storage; empty when files are not read locally.
    static rt::String& localDir();
    static bool& isLocalTest();
    // The local version list: a root element whose "item" children name every stored file
    // in their attribute "url".
    static rt::Ref<rt::XML>& localVersion();
    static double& APP_STAGE_WIDTH();
    static double& APP_STAGE_HEIGHT();
    static double& APP_GOLBA_SCALE();
    static double& APP_LOADING_SCALE();
    static bool& is_hd();
    // Device id, sent with every request as "deviceID".
    static rt::String& DEVICE_ID();
    static rt::String& ANDROID_MODEL();
    static rt::String& ANDROID_MEMORY();
    static rt::String& CPU_FREQ();
    // UI scale factors of the hardware class.
    static double& guss();
    static double& gus1();
    static double& gus2();
    static double& panelMaxScale();
    static double& tipScale();
    // The client runs as the mobile app (false: the web build).
    static bool& isApp();
    static rt::String& requestedDisplayResolution();
    static rt::Ref<rt::LoaderContext>& context();
    static rt::String& appUserName();
    static rt::String& appServerURL();
    static rt::String& appSid();
    static rt::String& app91Uin();
    static rt::String& app91Sid();
    static rt::String& app360id();
    static rt::String& mobageUID();
    static rt::String& APP_INSIDE_VERSION_NUMBER();
    static rt::String& APP_NEW_VERSION_NUMBER();
    static rt::String& cdn();
    static rt::String& updateURL();
    static rt::String& updateURL_MM();
    static rt::String& updateAPK();
    static rt::String& updateAPK_MM();
    static rt::String& updateAPKName();
    static bool& isTestServer();
    // The launcher's regions keyed by region id (each with a serviceList of its servers keyed
    // by server id) and its recommended servers.
    static rt::Ref<game::utils::HashMap>& regionalList();
    static rt::Ref<game::utils::HashMap>& recommendList();

    // ---- operations ----------------------------------------------------------------------
    // Asks the application shell to show or hide its initial loading screen
    // ("INIT_LOAD_SHOW_OR_HIDE" on the channel "AppMain").
    static void showInit(bool isShow);
    // Files are read from local storage (localDir is set).
    static bool isReadLocal();
    // Whether url is listed in the local version list (whole attribute text).
    static bool canReadLoaclFile(const rt::String& url);
    // A stored file that did not load or read: the list has no checksum, so the file's
    // revision is forgotten (its items leave localVersion and the stored list "Version.xml" is
    // written again without them) and the stored file is deleted, so the next file check
    // fetches it again. For the rest of the run it is fetched from the content server (cdn +
    // url) instead of being read from storage (forgotten).
    static void forgetLocalFile(const rt::String& url);
    static bool forgotten(const rt::String& url);
    // Where a forgotten file is fetched again: cdn() + url when cdn() is an http or https
    // address; "" for a file that is not forgotten, or without such a content server.
    static rt::String refetchUrl(const rt::String& url);
    // Operating system family: the first three characters of Capabilities::version().
    static rt::String system();
    static bool isWindows();
    // Device model name.
    static rt::String os();
    // Screen description: resolution x + "_" + resolution y + "_" + dpi.
    static rt::String fbl();
    // Determines the hardware class from the screen (only in the app; "" in the web build).
    static void setHardType(const rt::Ref<rt::Stage>& stage);
    static bool isOther();
    static const rt::String& hardType();
    // Sets the five UI scale factors of the hardware class (an unknown class changes nothing).
    static void initSystemUIScaleHandler();
    static bool isAppleHD();
    // A new object of the class className (+ "_" + language when one is given), or null.
    static rt::Ref<rt::Object> getAppInstance(const rt::String& className, const rt::String& language = u"");
    // Sets CommonNew's language for the app: the argument when one is given, else the stored
    // server's language or the device's, overridden by the channel.
    static void setAppLanguage(const rt::String& language = u"");
    // The device's language as setAppLanguage falls back to it: "zh_cn" for a zh-CN device,
    // else "zh_tw".
    static rt::String deviceLanguage();
    // The log-out flag, kept in the local store across runs.
    static void setForcedSwitch(bool value);
    static bool getForcedSwitch();
    // The server and the region chosen in the launcher (stored under "selectedBigArea"), looked
    // up in the live lists; null when nothing is stored, the lists are missing or the stored
    // ids are no longer listed.
    static rt::Value serverSimpleVO();
    static rt::Value regionalSimpleVO();
    // The object stored under "data" in the local shared object UID; null when there is none.
    static rt::Value sharedObjectRead(const rt::String& UID);
    // Channel switches (by CommonNew::FUID()).
    static bool isZanverPassport();
    static bool isZanverPassportIOS();
    static bool showGiftTab();
    static bool isHideGotoWeb();
};

}  // namespace game::common
