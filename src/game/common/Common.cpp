/*
 * Keeps the shared values in one CommonState object that state() fetches from the singleton
 * registry. The accessors hand out references into it, so a write by one feature is what the next
 * reader sees; the window manager alone goes through a setter, which never stores null. The
 * remaining functions place display objects by CommonNew's stage size and derive store keys and
 * resource keys from its service URL and configuration, so their results depend on those being
 * filled in first.
 */
#include "game/common/Common.h"

#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/InertUIManager.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IStaticData.h"
#include "game/common/interfaces/ITimeManager.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/utils/StringUtil.h"
#include "rt/DisplayObject.h"
#include "rt/Singletons.h"

namespace game::common {

namespace {

// The initialisers are the values in force until some caller writes through an accessor. The
// handles without one start out null, so their readers have to test them, as clientClock() does
// with time.
struct CommonState {
    rt::Ref<interfaces::IStaticData> staticData;
    rt::Ref<interfaces::ITimeManager> time;
    rt::Ref<game::ui::main::IRequestModalMovie> request;
    // Starts with a real object, so ui() can be called through before any manager has been set.
    rt::Ref<interfaces::IUIManager> ui = rt::make<InertUIManager>();
    rt::String resPath = u"";
    rt::String uid = u"";
    rt::String s_ver = u"";
    rt::Ref<rt::Loader> initLoadingBg;
    double resultSpeed = 1.5;
    bool isZooming = false;
    bool isShipMoveing = false;
    bool isShowFeatureMovie = false;
    bool isStoryMovieBegin = false;
    bool isInGame = false;
    bool isExitUnchartedShowMiracle = false;
    bool dailyTaskTabIsOpen = false;
    // Empty doubles as "not worked out yet" for sharedObjectKey().
    rt::String _sharedObjectKey = u"";
    bool IS_SHOW_BARGIRL_TAB = false;
    bool IS_SHOW_GAMBLE_TAB = false;
    bool IS_SHOW_START_MOVIE = false;
    std::uint32_t BARGIRL_HARBOR_ID = 3;
    std::uint32_t GAMBLE_HARBOR_ID = 6;
    double game_ui_scale = 1;
    double role_game_ui_scale = 1;
    double story_target_scale = 1;
    bool IS_SHOW_LOAD_BAR = false;
    bool IS_HIDE_APP_CHAT = false;
    bool IS_SHOW_SAIL_MOVIE = false;
    bool IS_SHOW_DISCOVER_IN_GAMBLE_HARBOR = false;
    bool IS_SHOW_NEW_HARBOR_PANEL = false;
    bool IS_SHOW_NEW_SHIP_NOTIFY_PANEL = false;
    bool IS_SHOW_GUIDE = true;
    bool IS_FIGHT_STORY_UPDATE = true;
    bool IS_SHOW_PEERAGES_UPDATE_PANEL = false;
    bool IS_GO_TO_NEW_HARBOR = false;
    bool IS_SHOW_LINE_MOVIE_IN_STORY = false;
    double scale = 1;
    double appY = 0;
    double appX = 0;
};

// Accessors come through here on each call instead of keeping a static pointer, so a registry
// reset takes effect at the next access.
CommonState& state() {
    return *rt::Singletons::instance<CommonState>([] { return rt::make<CommonState>(); });
}

// The host (with its port) of an address with the scheme "http://" or "https://"; "" for any
// other text.
rt::String hostOf(const rt::String& service) {
    rt::String scheme;
    if (service.contains(u"http://")) {
        scheme = u"http://";
    } else if (service.contains(u"https://")) {
        scheme = u"https://";
    } else {
        return rt::String::empty();
    }
    // Cutting at the scheme leaves what precedes it in parts[0] and the address proper in
    // parts[1].
    std::vector<rt::String> parts = service.split(scheme);
    if (parts.size() < 2) return rt::String::empty();
    // From "host:8080/api/" the first piece is "host:8080"; with no slash after the host, the text
    // is one piece and comes back whole.
    return parts[1].split(u"/")[0];
}

}  // namespace

rt::Ref<interfaces::IStaticData>& Common::staticData() { return state().staticData; }
rt::Ref<interfaces::ITimeManager>& Common::time() { return state().time; }
rt::Ref<game::ui::main::IRequestModalMovie>& Common::request() { return state().request; }
const rt::Ref<interfaces::IUIManager>& Common::ui() { return state().ui; }
void Common::ui(const rt::Ref<interfaces::IUIManager>& manager) {
    // Null is swapped for a fresh InertUIManager, which keeps ui() usable and makes hasUi() false
    // again. The explicit Ref conversion gives both branches of the conditional the same type.
    state().ui = manager ? manager : rt::Ref<interfaces::IUIManager>(rt::make<InertUIManager>());
}
// Tests the type of the stored manager, not a separate flag, so passing an InertUIManager to the
// setter also counts as having none.
bool Common::hasUi() { return !rt::is<InertUIManager>(state().ui); }
rt::String& Common::resPath() { return state().resPath; }
rt::String& Common::uid() { return state().uid; }
rt::String& Common::s_ver() { return state().s_ver; }
rt::Ref<rt::Loader>& Common::initLoadingBg() { return state().initLoadingBg; }
double& Common::resultSpeed() { return state().resultSpeed; }
bool& Common::isZooming() { return state().isZooming; }
bool& Common::isShipMoveing() { return state().isShipMoveing; }
bool& Common::isShowFeatureMovie() { return state().isShowFeatureMovie; }
bool& Common::isStoryMovieBegin() { return state().isStoryMovieBegin; }
bool& Common::isInGame() { return state().isInGame; }
bool& Common::isExitUnchartedShowMiracle() { return state().isExitUnchartedShowMiracle; }
bool& Common::dailyTaskTabIsOpen() { return state().dailyTaskTabIsOpen; }
bool& Common::IS_SHOW_BARGIRL_TAB() { return state().IS_SHOW_BARGIRL_TAB; }
bool& Common::IS_SHOW_GAMBLE_TAB() { return state().IS_SHOW_GAMBLE_TAB; }
bool& Common::IS_SHOW_START_MOVIE() { return state().IS_SHOW_START_MOVIE; }
std::uint32_t& Common::BARGIRL_HARBOR_ID() { return state().BARGIRL_HARBOR_ID; }
std::uint32_t& Common::GAMBLE_HARBOR_ID() { return state().GAMBLE_HARBOR_ID; }
double& Common::game_ui_scale() { return state().game_ui_scale; }
double& Common::role_game_ui_scale() { return state().role_game_ui_scale; }
double& Common::story_target_scale() { return state().story_target_scale; }
bool& Common::IS_SHOW_LOAD_BAR() { return state().IS_SHOW_LOAD_BAR; }
bool& Common::IS_HIDE_APP_CHAT() { return state().IS_HIDE_APP_CHAT; }
bool& Common::IS_SHOW_SAIL_MOVIE() { return state().IS_SHOW_SAIL_MOVIE; }
bool& Common::IS_SHOW_DISCOVER_IN_GAMBLE_HARBOR() { return state().IS_SHOW_DISCOVER_IN_GAMBLE_HARBOR; }
bool& Common::IS_SHOW_NEW_HARBOR_PANEL() { return state().IS_SHOW_NEW_HARBOR_PANEL; }
bool& Common::IS_SHOW_NEW_SHIP_NOTIFY_PANEL() { return state().IS_SHOW_NEW_SHIP_NOTIFY_PANEL; }
bool& Common::IS_SHOW_GUIDE() { return state().IS_SHOW_GUIDE; }
bool& Common::IS_FIGHT_STORY_UPDATE() { return state().IS_FIGHT_STORY_UPDATE; }
bool& Common::IS_SHOW_PEERAGES_UPDATE_PANEL() { return state().IS_SHOW_PEERAGES_UPDATE_PANEL; }
bool& Common::IS_GO_TO_NEW_HARBOR() { return state().IS_GO_TO_NEW_HARBOR; }
bool& Common::IS_SHOW_LINE_MOVIE_IN_STORY() { return state().IS_SHOW_LINE_MOVIE_IN_STORY; }
double& Common::scale() { return state().scale; }
double& Common::appY() { return state().appY; }
double& Common::appX() { return state().appX; }

void Common::initPosition(const rt::Ref<rt::DisplayObject>& obj, bool bgFlag) {
    if (bgFlag) {
        // On a 1000 x 600 game area this gives x = -140 and y = -100: the background overhangs
        // equally on opposite sides and its middle stays in view. The stage sizes are doubles, so
        // the subtraction can go negative although MAX_WIDTH and MAX_HEIGHT are unsigned.
        obj->setX((CommonNew::gameStageWidth() - MAX_WIDTH) / 2);
        obj->setY((CommonNew::gameStageHeight() - MAX_HEIGHT) / 2);
    } else {
        obj->setX(APP_WIDTH_DISTANCE);
        obj->setY(APP_HEIGHT_DISTANCE);
    }
}

void Common::initAppPosition(const rt::Ref<rt::DisplayObject>& obj) {
    // Outside the app obj is not touched, so a null one goes unnoticed there and fails only in the
    // app.
    if (AppConfig::isApp()) initPosition(obj, true);
}

rt::String Common::sharedObjectKey() {
    CommonState& s = state();
    // Tested before the cached key, so clearing uid makes the result empty again even though the
    // key is kept for the next sign-in.
    if (s.uid.isEmpty()) return rt::String::empty();
    // A host once found stays, even if service() changes later. When hostOf finds none, the field
    // remains empty and the next call tries again.
    if (s._sharedObjectKey.isEmpty()) s._sharedObjectKey = hostOf(CommonNew::service());
    return s._sharedObjectKey;
}

// Nothing is cached here, so after a change of service URL this can differ from sharedObjectKey().
rt::String Common::shareObjectKeyWithoutUID() { return hostOf(CommonNew::service()); }

rt::String Common::getStoryBgKey(std::uint32_t storyId) {
    rt::String text = CommonNew::config()->getLanguage(u"0270002");
    // A language text of "story{0}" with storyId 12 gives "story12".
    return game::utils::StringUtil::substitute(text, storyId);
}

}  // namespace game::common
