/*
 * Holds session, configuration and stage values in one CommonNewState, which the accessors expose
 * by reference. initConfig copies the "config" JSON resource into it, so res() must be set
 * beforehand; getHttpUrl and getRootUrl then build addresses from the state and the launch data.
 * onStageResize turns the stage size into the game area and total size, and
 * onStageResizeDispatchEvent announces the change as a separate step, so it belongs after
 * onStageResize if listeners are to read the new sizes.
 */
#include "game/common/CommonNew.h"

#include <algorithm>

#include "game/common/AppConfig.h"
#include "game/common/Version.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IResource.h"
#include "game/utils/Log.h"
#include "rt/DynObject.h"
#include "rt/Event.h"
#include "rt/EventDispatcher.h"
#include "rt/Singletons.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"

namespace game::common {

namespace {

// The initial values survive initConfig only for the keys it reads under a has() test. Others are
// overwritten even when the key is absent: is_pay starts true, but a configuration without
// "is_pay" turns it false.
struct CommonNewState {
    bool canChat = true;
    bool canPrivateChat = true;
    bool canWriteMail = true;
    bool showRechargeBtn = true;
    rt::String FUID = u"";
    rt::Ref<interfaces::IResource> res;
    rt::Ref<interfaces::IResource> res2;
    rt::Ref<interfaces::IConfig> config;
    rt::String service = u"";
    rt::String configType;
    rt::String _language = u"";
    bool islogin = false;
    rt::String static_ver = u"";
    bool debug = false;
    double stepTimeoutMs = 0;
    bool useShared = false;
    rt::String username = u"";
    rt::String email = u"";
    bool _isQQ = false;
    bool is_pay = true;
    bool isTraceBattle = false;
    bool isInvite = false;
    rt::String coreVer = u"1";
    bool isTraceDebug = false;
    bool canCreatRoleShowMovie = true;
    bool canCreatRoleShowTalk = true;
    rt::String js_domain = u"";
    // Stays 6000, and netFailTime 15000, unless the configuration names its own value.
    std::uint32_t netIngTime = 6000;
    std::uint32_t netFailTime = 15000;
    bool isGoogle = false;
    std::uint32_t chatLevel = 0;
    rt::String platform_name = u"";
    rt::String resServer = u"";
    rt::Ref<rt::Sprite> mainMc;
    rt::Ref<game::ui::main::Loading> loadBar;
    rt::String qqActivityText = u"";
    rt::String qqActivityUrl = u"";
    rt::String qqID = u"";
    rt::String qqFriendText = u"";
    rt::String compass_url = u"";
    double gameStageWidth = 0;
    double gameStageHeight = 0;
    std::int32_t gameStageX = 0;
    std::int32_t gameStageY = 0;
    double totalGameStageWidth = 0;
    double totalGameStageHeight = 0;
    // Made together with the state, so listeners can register before any configuration has been
    // loaded.
    rt::Ref<rt::EventDispatcher> commonEventDispatcher = rt::make<rt::EventDispatcher>();
};

CommonNewState& state() {
    return *rt::Singletons::instance<CommonNewState>([] { return rt::make<CommonNewState>(); });
}

// The configuration object's own members; a value that is not an object has none.
class ConfigReader {
public:
    // A null or undefined value fails here. Any other value that is not an object leaves obj_
    // null, and the readers below then answer as if each key were absent.
    explicit ConfigReader(const rt::Value& config) {
        if (config.isNullish()) rt::throwNullReference();
        obj_ = config.as<rt::DynObject>();
    }
    // Presence counts, not the value: a key that is there but holds null still replaces the
    // default, so a null "canChat" ends up false.
    bool has(const char16_t* key) const { return obj_ && obj_->hasOwn(key); }
    rt::Value get(const char16_t* key) const { return obj_ ? obj_->get(key) : rt::Value(); }
    bool truth(const char16_t* key) const { return rt::toBoolean(get(key)); }
    std::uint32_t uint(const char16_t* key) const { return rt::toUint32(get(key)); }
    rt::String text(const char16_t* key) const { return rt::toStringOrNull(get(key)); }

private:
    rt::Ref<rt::DynObject> obj_;
};

}  // namespace

bool& CommonNew::canChat() { return state().canChat; }
bool& CommonNew::canPrivateChat() { return state().canPrivateChat; }
bool& CommonNew::canWriteMail() { return state().canWriteMail; }
bool& CommonNew::showRechargeBtn() { return state().showRechargeBtn; }
rt::String& CommonNew::FUID() { return state().FUID; }
rt::Ref<interfaces::IResource>& CommonNew::res() { return state().res; }
rt::Ref<interfaces::IResource>& CommonNew::res2() { return state().res2; }
rt::Ref<interfaces::IConfig>& CommonNew::config() { return state().config; }
rt::String& CommonNew::service() { return state().service; }
rt::String& CommonNew::configType() { return state().configType; }
// The language and is_QQ are handed out read-only and change through their setters; the other
// members can be assigned through the returned reference.
const rt::String& CommonNew::language() { return state()._language; }
void CommonNew::setLanguage(const rt::String& value) { state()._language = value; }
bool& CommonNew::islogin() { return state().islogin; }
rt::String& CommonNew::static_ver() { return state().static_ver; }
bool& CommonNew::debug() { return state().debug; }
double& CommonNew::stepTimeoutMs() { return state().stepTimeoutMs; }
bool& CommonNew::useShared() { return state().useShared; }
rt::String& CommonNew::username() { return state().username; }
rt::String& CommonNew::email() { return state().email; }
bool CommonNew::is_QQ() { return state()._isQQ; }
// Sizes already computed do not follow this flag; it is read at the next onStageResize, where it
// selects the extra height.
void CommonNew::setIs_QQ(bool value) { state()._isQQ = value; }
bool& CommonNew::is_pay() { return state().is_pay; }
bool& CommonNew::isTraceBattle() { return state().isTraceBattle; }
bool& CommonNew::isInvite() { return state().isInvite; }
rt::String& CommonNew::coreVer() { return state().coreVer; }
bool& CommonNew::isTraceDebug() { return state().isTraceDebug; }
bool& CommonNew::canCreatRoleShowMovie() { return state().canCreatRoleShowMovie; }
bool& CommonNew::canCreatRoleShowTalk() { return state().canCreatRoleShowTalk; }
rt::String& CommonNew::js_domain() { return state().js_domain; }
std::uint32_t& CommonNew::netIngTime() { return state().netIngTime; }
std::uint32_t& CommonNew::netFailTime() { return state().netFailTime; }
bool& CommonNew::isGoogle() { return state().isGoogle; }
std::uint32_t& CommonNew::chatLevel() { return state().chatLevel; }
rt::String& CommonNew::platform_name() { return state().platform_name; }
rt::String& CommonNew::resServer() { return state().resServer; }
rt::Ref<rt::Sprite>& CommonNew::mainMc() { return state().mainMc; }
rt::Ref<game::ui::main::Loading>& CommonNew::loadBar() { return state().loadBar; }
rt::String& CommonNew::qqActivityText() { return state().qqActivityText; }
rt::String& CommonNew::qqActivityUrl() { return state().qqActivityUrl; }
rt::String& CommonNew::qqID() { return state().qqID; }
rt::String& CommonNew::qqFriendText() { return state().qqFriendText; }
rt::String& CommonNew::compass_url() { return state().compass_url; }
double& CommonNew::gameStageWidth() { return state().gameStageWidth; }
double& CommonNew::gameStageHeight() { return state().gameStageHeight; }
// onStageResize computes the four sizes but leaves this offset and gameStageY as they are.
std::int32_t& CommonNew::gameStageX() { return state().gameStageX; }
std::int32_t& CommonNew::gameStageY() { return state().gameStageY; }
double& CommonNew::totalGameStageWidth() { return state().totalGameStageWidth; }
double& CommonNew::totalGameStageHeight() { return state().totalGameStageHeight; }
rt::Ref<rt::EventDispatcher>& CommonNew::commonEventDispatcher() { return state().commonEventDispatcher; }

void CommonNew::initConfig() {
    CommonNewState& s = state();
    rt::Value document = s.res->getJson(u"config", true);
    // This check and the one in ConfigReader both run before the first assignment, so a missing
    // document or a missing "config" member leaves the earlier state untouched.
    if (document.isNullish()) rt::throwNullReference();
    ConfigReader c(rt::getProperty(document, u"config"));

    s.service = c.text(u"service_url");
    s.configType = c.text(u"config_type");
    // In the app the configuration's language is ignored, and the value last given to setLanguage
    // stays.
    if (!AppConfig::isApp()) setLanguage(c.text(u"language"));
    s.islogin = c.truth(u"islogin");
    if (c.has(u"useShared")) s.useShared = c.truth(u"useShared");
    s.debug = c.truth(u"debug");
    s.is_pay = c.truth(u"is_pay");
    s.isTraceBattle = c.truth(u"isTraceBattle");
    s.isInvite = c.truth(u"is_invite");
    s.isTraceDebug = c.truth(u"isTraceDebug");
    s.isGoogle = c.truth(u"isGoogle");
    s.chatLevel = c.uint(u"chatLevel");
    s.canCreatRoleShowMovie = c.truth(u"can_creat_role_show_movie");
    s.canCreatRoleShowTalk = c.truth(u"can_creat_role_show_talk");
    // From here on, optional keys are guarded by has(), so an absent one keeps the value the state
    // already had instead of becoming false, 0 or null.
    if (c.has(u"js_domain")) s.js_domain = c.text(u"js_domain");
    if (c.has(u"net_ing_time")) s.netIngTime = c.uint(u"net_ing_time");
    if (c.has(u"net_fail_time")) s.netFailTime = c.uint(u"net_fail_time");
    if (c.has(u"qq_activity_text")) s.qqActivityText = c.text(u"qq_activity_text");
    if (c.has(u"qq_activity_url")) s.qqActivityUrl = c.text(u"qq_activity_url");
    if (c.has(u"qq_ID")) s.qqID = c.text(u"qq_ID");
    if (c.has(u"qq_friend_text")) s.qqFriendText = c.text(u"qq_friend_text");
    if (c.has(u"compass_url")) {
        rt::String host = c.text(u"compass_url");
        while (host.endsWith(u"/")) host = host.substring(0, host.length() - 1);
        if (host.isEmpty() || host.startsWith(u"https://")) {
            s.compass_url = host;
        } else {
            s.compass_url = u"";
            utils::Log::print(u"CommonNew", u"compass_url is not an https address; the statistics host stays unset");
        }
    }

    const rt::Ref<rt::DynObject>& launch = Version::initData();
    // The placeholder is written into the shared launch data itself, so later readers of "version"
    // there see the same "_" that coreVer gets.
    if (launch->get(u"version").isNullish()) launch->set(u"version", rt::String(u"_"));
    s.coreVer = rt::toString(launch->get(u"version"));

    if (c.has(u"canChat")) s.canChat = c.truth(u"canChat");
    if (c.has(u"canPrivateChat")) s.canPrivateChat = c.truth(u"canPrivateChat");
    if (c.has(u"canWriteMail")) s.canWriteMail = c.truth(u"canWriteMail");
    if (c.has(u"showRechargeBtn")) s.showRechargeBtn = c.truth(u"showRechargeBtn");
    if (c.has(u"platform_name")) s.platform_name = c.text(u"platform_name");
}

rt::String CommonNew::getRootUrl() {
    const rt::Ref<rt::DynObject>& launch = Version::initData();
    if (!launch) return rt::String::empty();
    rt::Value page = launch->get(u"pageURL");
    if (page.isNullish()) return rt::String::empty();
    rt::String url = rt::toString(page);
    // Keeps the text up to the last slash: "game/index.html" gives "game/". The cut excludes the
    // slash, which is why it is appended again; a text without one has no root and gives an empty
    // result.
    int at = url.lastIndexOf(u"/");
    if (at < 0) return rt::String::empty();
    return url.substring(0, at) + u"/";
}

rt::String CommonNew::getHttpUrl(const rt::String& value) {
    // Only null is refused. An empty value passes and yields resServer alone.
    if (value.isNull()) rt::throwNullReference();
    // Only a scheme at the start makes an address absolute: a relative path may carry an
    // absolute address in its query.
    if (value.startsWith(u"http://") || value.startsWith(u"https://")) return value;
    // The two texts are joined as they are, so the slash between them has to come from resServer
    // or from value.
    return state().resServer + value;
}

void CommonNew::gc() {
    // Memory is released as objects go away; there is nothing to force.
}

void CommonNew::onStageResize(const rt::Ref<rt::Stage>& stage) {
    CommonNewState& s = state();
    const double W = stage->stageWidth();
    const double H = stage->stageHeight();
    if (AppConfig::isApp()) {
        // The app uses the whole stage: no limits apply and no extra height is set apart, so game
        // area and total are equal.
        s.gameStageWidth = s.totalGameStageWidth = W;
        s.gameStageHeight = s.totalGameStageHeight = H;
        return;
    }
    // Clamps to the allowed range. A stage narrower than the minimum still gets the minimum, so
    // the game area can be wider than the stage.
    s.gameStageWidth = std::max(std::min(W, double(GAME_STAGE_MAX_WIDTH)), double(GAME_STAGE_MIN_WIDTH));
    s.totalGameStageWidth = s.gameStageWidth;
    // A is the height wanted in addition to the game area. It enters the total height only, which
    // is why the total width equals the game width.
    const double A = s._isQQ ? QQ_ADD_HEIGHT : WEBGAME_ADD_HEIGHT;
    const double minH = GAME_STAGE_MIN_HEIGHT, maxH = GAME_STAGE_MAX_HEIGHT;
    // The bands join without a jump. Taking 600, 800 and 30 for minH, maxH and A, stage heights of
    // 590, 620, 700 and 900 give game heights of 600, 600, 670 and 800, and totals of 600, 620,
    // 700 and 830.
    if (H <= minH) {
        s.gameStageHeight = minH;
        s.totalGameStageHeight = minH;
    } else if (H < minH + A) {
        // The game area is held at its minimum, so the extra height gets only what is left, less
        // than A.
        s.gameStageHeight = minH;
        s.totalGameStageHeight = H;
    } else if (H >= maxH + A) {
        // Both heights stop growing here; any stage height beyond maxH + A is left unused.
        s.gameStageHeight = maxH;
        s.totalGameStageHeight = maxH + A;
    } else {
        // Between the limits the extra height is a full A and the game area takes the rest, which
        // lies from minH up to just under maxH.
        s.gameStageHeight = H - A;
        s.totalGameStageHeight = H;
    }
}

void CommonNew::onStageResizeDispatchEvent() {
    // The event carries no sizes; listeners fetch them through the accessors.
    state().commonEventDispatcher->dispatchEvent(rt::make<rt::Event>(GAME_STAGE_RESIZE, false, false));
}

}  // namespace game::common
