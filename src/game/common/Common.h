#pragma once
// The process-wide service handles (static game data, client clock, request-wait overlay, scene
// and window manager), the signed-in user, UI state flags shared between features, the app's
// layout constants, the two server keys of the local store, window placement on the game area
// and the resource key of a story background.
//
// Static members only. The settable members are reached through accessors that return a
// reference (Common::uid() = u"42"), the manager through Common::ui(manager); every registry
// reset gives them their initial values.
#include <cstdint>

#include "game/Forward.h"
#include "rt/Forward.h"
#include "rt/Object.h"

namespace game::common {

class Common {
public:
    // Sea region ids.
    static constexpr std::uint32_t NORTH_SEA_REGION_ID = 9;
    static constexpr std::uint32_t MEDITERRANEAN_REGION_ID = 1;
    static constexpr std::uint32_t AFRICA_REGION_ID = 10;
    // Offsets of a window placed by initPosition.
    static constexpr std::uint32_t APP_WIDTH_DISTANCE = 140;
    static constexpr std::uint32_t APP_HEIGHT_DISTANCE = 100;
    // Size of a full-size background.
    static constexpr std::uint32_t MAX_WIDTH = 1280;
    static constexpr std::uint32_t MAX_HEIGHT = 800;

    // ---- service handles and session -----------------------------------------------------
    static rt::Ref<interfaces::IStaticData>& staticData();
    static rt::Ref<interfaces::ITimeManager>& time();
    static rt::Ref<game::ui::main::IRequestModalMovie>& request();
    // The scene and window manager, never null: the game's own once it has set one, until then
    // (and after ui(nullptr)) a quiet one (InertUIManager) that shows nothing and holds nothing,
    // so a view made before the game's interface is up calls it as it calls the real one.
    static const rt::Ref<interfaces::IUIManager>& ui();
    static void ui(const rt::Ref<interfaces::IUIManager>& manager);
    // Whether the game has set its own manager (what the few callers that act otherwise without
    // one ask).
    static bool hasUi();
    static rt::String& resPath();
    // Id of the signed-in user; empty before sign-in.
    static rt::String& uid();
    // Version text of the sign-in reply, sent with every request.
    static rt::String& s_ver();
    static rt::Ref<rt::Loader>& initLoadingBg();
    static double& resultSpeed();

    // ---- shared UI state -----------------------------------------------------------------
    static bool& isZooming();
    static bool& isShipMoveing();
    static bool& isShowFeatureMovie();
    static bool& isStoryMovieBegin();
    static bool& isInGame();
    static bool& isExitUnchartedShowMiracle();
    static bool& dailyTaskTabIsOpen();
    static bool& IS_SHOW_BARGIRL_TAB();
    static bool& IS_SHOW_GAMBLE_TAB();
    static bool& IS_SHOW_START_MOVIE();
    static std::uint32_t& BARGIRL_HARBOR_ID();
    static std::uint32_t& GAMBLE_HARBOR_ID();
    static double& game_ui_scale();
    static double& role_game_ui_scale();
    static double& story_target_scale();
    static bool& IS_SHOW_LOAD_BAR();
    static bool& IS_HIDE_APP_CHAT();
    static bool& IS_SHOW_SAIL_MOVIE();
    static bool& IS_SHOW_DISCOVER_IN_GAMBLE_HARBOR();
    static bool& IS_SHOW_NEW_HARBOR_PANEL();
    static bool& IS_SHOW_NEW_SHIP_NOTIFY_PANEL();
    static bool& IS_SHOW_GUIDE();
    static bool& IS_FIGHT_STORY_UPDATE();
    static bool& IS_SHOW_PEERAGES_UPDATE_PANEL();
    static bool& IS_GO_TO_NEW_HARBOR();
    static bool& IS_SHOW_LINE_MOVIE_IN_STORY();
    static double& scale();
    static double& appY();
    static double& appX();

    // ---- operations ----------------------------------------------------------------------
    // bgFlag: centres a 1280 x 800 background on the game area; otherwise places obj at
    // (140, 100). A null obj fails with the null-reference error.
    static void initPosition(const rt::Ref<rt::DisplayObject>& obj, bool bgFlag = false);
    // In the app, centres a full-size background; nothing in the web build.
    static void initAppPosition(const rt::Ref<rt::DisplayObject>& obj);
    // The server key of the per-user local store: the host (with port) of CommonNew::service()
    // once a user is signed in, computed once per run; "" before sign-in.
    static rt::String sharedObjectKey();
    // The same host, following the current service URL, without waiting for a user.
    static rt::String shareObjectKeyWithoutUID();
    // The resource key of a story background: language text "0270002" with "{0}" replaced by
    // storyId. Fails with the null-reference error while CommonNew::config() is unset.
    static rt::String getStoryBgKey(std::uint32_t storyId);
};

}  // namespace game::common
