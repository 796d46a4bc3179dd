#pragma once
// The client's global settings: the switches read once at start-up from the configuration
// object (initConfig), the channel id and the known channel ids, the current language, the
// handles of the resource queues and of the layout and language tables, the game server's
// service URL, the resource server's root, and the size of the game area derived from the
// stage (onStageResize), announced by "gameStageResize" on commonEventDispatcher().
//
// Static members only. The settable members are reached through accessors that return a
// reference (CommonNew::debug() = true); every registry reset gives them their initial values.
#include <cstdint>

#include "game/Forward.h"
#include "rt/Forward.h"
#include "rt/Object.h"

namespace game::common {

class CommonNew {
public:
    // Channel ids.
    static constexpr const char16_t* FUID_MM = u"mm";
    static constexpr const char16_t* FUID_ANZHI = u"anzhi";
    static constexpr const char16_t* FUID_NUMAYI = u"mumayi";
    static constexpr const char16_t* FUID_NDUO = u"nduo";
    static constexpr const char16_t* FUID_TONGBUTUI = u"tongbutui";
    static constexpr const char16_t* FUID_91New = u"91new";
    static constexpr const char16_t* FUID_GOOGLEPLAY_EN = u"GP_en";
    static constexpr const char16_t* FUID_360SJ = u"360sj";
    static constexpr const char16_t* FUID_MOBAGE = u"mobage";
    static constexpr const char16_t* FUID_ZANVER_TW = u"zanver_tw";
    static constexpr const char16_t* FUID_GOOGLEPLAY_TW = u"GP_tw";
    static constexpr const char16_t* FUID_ZANVER_CN = u"zanver_cn";
    static constexpr const char16_t* FUID_ZANVER_EN = u"zanver_en";
    static constexpr const char16_t* FUID_91_EN = u"91_en";
    static constexpr const char16_t* FUID_FCV1_EN = u"wyb_en_fcv1";
    static constexpr const char16_t* FUID_APPLE_CN = u"appleCn";
    static constexpr const char16_t* FUID_APPLE_TW = u"appleTw";
    static constexpr const char16_t* FUID_GOOGLEPLAY_ONLINE_TW = u"GP_online_tw";

    // Language codes.
    static constexpr const char16_t* ZH_CN = u"zh_cn";
    static constexpr const char16_t* ZH_TW = u"zh_tw";
    static constexpr const char16_t* KR = u"kr";
    static constexpr const char16_t* JP = u"jp";
    static constexpr const char16_t* EN = u"en";

    // The web platform whose anti-addiction form opens its own real-name page.
    static constexpr const char16_t* PLATFORM_BAIDU = u"baidu";

    // Bounds of the game area.
    static constexpr std::uint32_t GAME_STAGE_MIN_WIDTH = 800;
    static constexpr std::uint32_t GAME_STAGE_MIN_HEIGHT = 430;
    static constexpr std::uint32_t APP_STAGE_MIN_WIDTH = 800;
    static constexpr std::uint32_t APP_STAGE_MIN_HEIGHT = 480;
    static constexpr std::uint32_t GAME_STAGE_MAX_WIDTH = 1280;
    static constexpr std::uint32_t GAME_STAGE_MAX_HEIGHT = 800;
    // Height the web page's own bar takes from the stage (web build; QQ platform).
    static constexpr std::uint32_t WEBGAME_ADD_HEIGHT = 25;
    static constexpr std::uint32_t QQ_ADD_HEIGHT = 42;

    // Type of the event announcing a new game-area size.
    static constexpr const char16_t* GAME_STAGE_RESIZE = u"gameStageResize";

    // ---- settings ------------------------------------------------------------------------
    static bool& canChat();
    static bool& canPrivateChat();
    static bool& canWriteMail();
    static bool& showRechargeBtn();
    // Channel id of this installation (from the channel file).
    static rt::String& FUID();
    // The main and the second resource loader queue; the layout and language tables.
    static rt::Ref<interfaces::IResource>& res();
    static rt::Ref<interfaces::IResource>& res2();
    static rt::Ref<interfaces::IConfig>& config();
    // Service URL of the chosen game server.
    static rt::String& service();
    // Packaging of the configuration documents ("zip" loads them as ZIP archives); null until
    // the configuration names one.
    static rt::String& configType();
    static const rt::String& language();
    static void setLanguage(const rt::String& value);
    static bool& islogin();
    static rt::String& static_ver();
    static bool& debug();
    // How long a start-up wait may go without progress (the run's --timeout): a fetch of the
    // resource queue that shows none gives the queue up, and the first server time fails, after
    // this long. 0 (the default): the queue's own stall check and GameMain's own limit.
    static double& stepTimeoutMs();
    static bool& useShared();
    static rt::String& username();
    static rt::String& email();
    // Runs inside the QQ platform page.
    static bool is_QQ();
    static void setIs_QQ(bool value);
    static bool& is_pay();
    static bool& isTraceBattle();
    static bool& isInvite();
    // Version text attached to configuration and resource URLs.
    static rt::String& coreVer();
    static bool& isTraceDebug();
    static bool& canCreatRoleShowMovie();
    static bool& canCreatRoleShowTalk();
    // The page domain a page-script bridge would accept calls from; empty (none) unless the
    // configuration names one.
    static rt::String& js_domain();
    // Milliseconds before the request-wait overlay shows its waiting and its failure state.
    static std::uint32_t& netIngTime();
    static std::uint32_t& netFailTime();
    static bool& isGoogle();
    static std::uint32_t& chatLevel();
    static rt::String& platform_name();
    // Root URL of the resource server; prefixed to relative asset paths by getHttpUrl.
    static rt::String& resServer();
    static rt::Ref<rt::Sprite>& mainMc();
    static rt::Ref<game::ui::main::Loading>& loadBar();
    static rt::String& qqActivityText();
    static rt::String& qqActivityUrl();
    static rt::String& qqID();
    static rt::String& qqFriendText();
    // The QQ statistics service's host ("https://..." without a trailing "/"); "" unless the
    // configuration names an https address under "compass_url".
    static rt::String& compass_url();
    static double& gameStageWidth();
    static double& gameStageHeight();
    static std::int32_t& gameStageX();
    static std::int32_t& gameStageY();
    static double& totalGameStageWidth();
    static double& totalGameStageHeight();
    static rt::Ref<rt::EventDispatcher>& commonEventDispatcher();

    // ---- operations ----------------------------------------------------------------------
    // Reads the configuration object (the member "config" of the JSON resource "config" of
    // res()) into the switches. Fails with the null-reference error when res() is unset, the
    // resource or its member "config" is missing, or Version::initData() is unset; what was
    // assigned before the failure keeps its new value.
    static void initConfig();
    // The directory of the hosting page with a trailing "/"; "" when no page address is known.
    static rt::String getRootUrl();
    // value unchanged when it starts with "http://" or "https://", else resServer() + value.
    // A null value fails with the null-reference error.
    static rt::String getHttpUrl(const rt::String& value);
    // A request to free memory now; never fails.
    static void gc();
    // Recomputes the game-area sizes from the stage size (a null stage: null-reference error).
    static void onStageResize(const rt::Ref<rt::Stage>& stage);
    // Dispatches "gameStageResize" on commonEventDispatcher().
    static void onStageResizeDispatchEvent();
};

}  // namespace game::common
