/*
 * Keeps the client's settings in one shared state object and derives the device, screen, language
 * and launcher answers from them. The derived values build on each other: setHardType reads isApp
 * and the stage, and initSystemUIScaleHandler then turns the class it stored into scale factors,
 * so they must run in that order. The launcher's region and server, and the language default,
 * start from the record stored under "selectedBigArea", read through sharedObjectRead. Files that
 * failed to load are tracked here too: forgetLocalFile takes them off the version list and asks
 * AppFileManager to delete them, after which refetchUrl can name their remote address.
 */
#include "game/common/AppConfig.h"

#include <algorithm>
#include <initializer_list>
#include <set>

#include "com/norrik/utils/MyString.h"
#include "game/common/AppFileManager.h"
#include "game/common/CommonNew.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/utils/SharedObjectManager.h"
#include "game/vo/AppReadFileVO.h"
#include "rt/ByteArray.h"
#include "rt/Capabilities.h"
#include "rt/DynObject.h"
#include "rt/Reflection.h"
#include "rt/SharedObject.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/XML.h"

namespace game::common {

namespace {

using com::norrik::utils::MyString;

// The initialisers are the values a registry reset returns to, so a new setting belongs in this
// struct: kept in a separate static it would outlive the reset.
struct AppConfigState {
    std::uint32_t APP_CHAT_TEXT_SIZE = 20;
    std::uint32_t APP_CHAT_TEXT_HEIGHT = 35;
    std::uint32_t APP_CHAT_TEXT_LINE_HEIGHT = 30;
    std::uint32_t APP_CHAT_TEXT_WIDTH = 900;
    std::uint32_t APP_CHANNEL_Y = 5;
    std::uint32_t APP_NAME_Y = 5;
    std::uint32_t APP_BODY_X = 49;
    std::uint32_t APP_BODY_Y2 = 6;
    double APP_CHAT_SCALE = 1;
    std::uint32_t APP_CHAT_MAX_WIDTH = 1280;
    std::uint32_t APP_CHAT_USE_WIDTH = 1280;
    std::uint32_t APP_CHAT_MAX_HEIGHT = 800;
    std::uint32_t APP_CHAT_USE_HEIGHT = 800;
    double APP_CHAT_BIG_SCALE = 1;
    rt::String localDir = u"";
    bool isLocalTest = false;
    rt::Ref<rt::XML> localVersion;
    // Filled by forgetLocalFile and held in memory alone, so a new run starts with an empty set.
    std::set<rt::String> forgotten;
    double APP_STAGE_WIDTH = 1;
    double APP_STAGE_HEIGHT = 1;
    double APP_GOLBA_SCALE = 1;
    double APP_LOADING_SCALE = 1;
    bool is_hd = false;
    // Empty means "not worked out yet" for this cache and for _os and _fbl; the first non-empty
    // answer is kept.
    rt::String _system = u"";
    rt::String DEVICE_ID = u"";
    rt::String _os = u"";
    rt::String ANDROID_MODEL = u"";
    rt::String ANDROID_MEMORY = u"";
    rt::String CPU_FREQ = u"";
    rt::String _fbl = u"";
    // Empty until setHardType has run in the app. The empty text matches no row of kScales and is
    // not OTHER either.
    rt::String _hardType = u"";
    // This and the next four factors stay neutral at 1 until initSystemUIScaleHandler finds a row
    // for the hardware class or a caller writes through an accessor.
    double guss = 1;
    double gus1 = 1;
    double gus2 = 1;
    double panelMaxScale = 1;
    double tipScale = 1;
    bool isApp = false;
    rt::String requestedDisplayResolution = u"";
    rt::Ref<rt::LoaderContext> context;
    rt::String appUserName = u"";
    rt::String appServerURL = u"";
    rt::String appSid = u"";
    rt::String app91Uin = u"";
    rt::String app91Sid = u"";
    rt::String app360id = u"";
    rt::String mobageUID = u"";
    rt::String APP_INSIDE_VERSION_NUMBER = u"";
    rt::String APP_NEW_VERSION_NUMBER = u"";
    rt::String cdn = u"";
    rt::String updateURL = u"";
    rt::String updateURL_MM = u"";
    rt::String updateAPK = u"";
    rt::String updateAPK_MM = u"";
    rt::String updateAPKName = u"AppGame.apk";
    bool isTestServer = false;
    rt::Ref<game::utils::HashMap> regionalList;
    rt::Ref<game::utils::HashMap> recommendList;
};

// Creates the state on first use, so no start-up call is needed before an accessor. Fetch the
// reference again rather than keeping it across a registry reset.
AppConfigState& state() {
    return *rt::Singletons::instance<AppConfigState>([] { return rt::make<AppConfigState>(); });
}

constexpr const char16_t* kSelectedBigArea = u"selectedBigArea";
constexpr const char16_t* kApp = u"App";
constexpr const char16_t* kLoginOut = u"isLoginOut";

// Compares whole strings, not prefixes; the channel checks below rely on it.
bool isOneOf(const rt::String& value, std::initializer_list<const char16_t*> list) {
    return std::any_of(list.begin(), list.end(), [&](const char16_t* s) { return value == rt::String(s); });
}

// A member of a stored or listed record, undefined when the value has none (null and
// undefined records fail with the null-reference error).
rt::Value member(const rt::Value& record, const rt::String& name) {
    // Callers here test isObject() before asking for a member, so a missing stored record ends as
    // null in their results and does not reach this throw.
    if (record.isNullish()) rt::throwNullReference();
    if (!record.isObject()) return rt::Value();
    const rt::Object& o = *record.asObject();
    return rt::hasProperty(o, name) ? rt::getProperty(o, name) : rt::Value();
}

// The device's model for an iOS report: the first fragment found names it.
struct ModelFragment {
    const char16_t* fragment;
    const char16_t* name;
};
// Order matters where one fragment begins another: "iPad2,5" must stand before "iPad2" and
// "iPad3,4" before "iPad3", or an iPad mini would be named "iPad 2". The digits are Apple's
// hardware identifiers, not the sales names, hence "iPhone3" for the iPhone 4.
constexpr ModelFragment kIosModels[] = {
    {u"iPod4", AppConfig::iPod_Touch_4th}, {u"iPod5", AppConfig::iPod_Touch_5th},
    {u"iPhone2", AppConfig::iPhone_3GS},   {u"iPhone3", AppConfig::iPhone_4},
    {u"iPhone4", AppConfig::iPhone_4s},    {u"iPhone5", AppConfig::iPhone_5},
    {u"iPad1", AppConfig::iPad_1},         {u"iPad2,5", AppConfig::iPad_mini},
    {u"iPad2", AppConfig::iPad_2},         {u"iPad3,4", AppConfig::iPad_4},
    {u"iPad3", AppConfig::iPad_3},
};

// The rows of kScales are filled by position and the five factors are all doubles, so reordering
// these fields would swap factors without a compile error.
struct ScaleRow {
    const char16_t* hardType;
    double guss, gus1, gus2, panelMaxScale, tipScale;
};
// Has one row for each class setHardType can choose. A new hardware class needs a row here too,
// otherwise its factors keep their previous values.
constexpr ScaleRow kScales[] = {
    {AppConfig::IPHONE, 1.4, 1.8, 1.4, 2, 2},  {AppConfig::PAD, 1.5, 1.5, 1.5, 2, 2},
    {AppConfig::AND_HIGH, 2.2, 2.2, 2.2, 3, 3}, {AppConfig::PAD_HIGH, 3, 3, 3, 3, 3},
    {AppConfig::OTHER, 1.2, 1.3, 1.15, 2, 2},
};

}  // namespace

// The accessors below hand out live references into the state. Writing through one recomputes
// nothing: changing isApp, for example, leaves the hardware class as it was until setHardType runs
// again.
std::uint32_t& AppConfig::APP_CHAT_TEXT_SIZE() { return state().APP_CHAT_TEXT_SIZE; }
std::uint32_t& AppConfig::APP_CHAT_TEXT_HEIGHT() { return state().APP_CHAT_TEXT_HEIGHT; }
std::uint32_t& AppConfig::APP_CHAT_TEXT_LINE_HEIGHT() { return state().APP_CHAT_TEXT_LINE_HEIGHT; }
std::uint32_t& AppConfig::APP_CHAT_TEXT_WIDTH() { return state().APP_CHAT_TEXT_WIDTH; }
std::uint32_t& AppConfig::APP_CHANNEL_Y() { return state().APP_CHANNEL_Y; }
std::uint32_t& AppConfig::APP_NAME_Y() { return state().APP_NAME_Y; }
std::uint32_t& AppConfig::APP_BODY_X() { return state().APP_BODY_X; }
std::uint32_t& AppConfig::APP_BODY_Y2() { return state().APP_BODY_Y2; }
double& AppConfig::APP_CHAT_SCALE() { return state().APP_CHAT_SCALE; }
std::uint32_t& AppConfig::APP_CHAT_MAX_WIDTH() { return state().APP_CHAT_MAX_WIDTH; }
std::uint32_t& AppConfig::APP_CHAT_USE_WIDTH() { return state().APP_CHAT_USE_WIDTH; }
std::uint32_t& AppConfig::APP_CHAT_MAX_HEIGHT() { return state().APP_CHAT_MAX_HEIGHT; }
std::uint32_t& AppConfig::APP_CHAT_USE_HEIGHT() { return state().APP_CHAT_USE_HEIGHT; }
double& AppConfig::APP_CHAT_BIG_SCALE() { return state().APP_CHAT_BIG_SCALE; }
rt::String& AppConfig::localDir() { return state().localDir; }
bool& AppConfig::isLocalTest() { return state().isLocalTest; }
rt::Ref<rt::XML>& AppConfig::localVersion() { return state().localVersion; }
double& AppConfig::APP_STAGE_WIDTH() { return state().APP_STAGE_WIDTH; }
double& AppConfig::APP_STAGE_HEIGHT() { return state().APP_STAGE_HEIGHT; }
double& AppConfig::APP_GOLBA_SCALE() { return state().APP_GOLBA_SCALE; }
double& AppConfig::APP_LOADING_SCALE() { return state().APP_LOADING_SCALE; }
bool& AppConfig::is_hd() { return state().is_hd; }
rt::String& AppConfig::DEVICE_ID() { return state().DEVICE_ID; }
rt::String& AppConfig::ANDROID_MODEL() { return state().ANDROID_MODEL; }
rt::String& AppConfig::ANDROID_MEMORY() { return state().ANDROID_MEMORY; }
rt::String& AppConfig::CPU_FREQ() { return state().CPU_FREQ; }
double& AppConfig::guss() { return state().guss; }
double& AppConfig::gus1() { return state().gus1; }
double& AppConfig::gus2() { return state().gus2; }
double& AppConfig::panelMaxScale() { return state().panelMaxScale; }
double& AppConfig::tipScale() { return state().tipScale; }
bool& AppConfig::isApp() { return state().isApp; }
rt::String& AppConfig::requestedDisplayResolution() { return state().requestedDisplayResolution; }
rt::Ref<rt::LoaderContext>& AppConfig::context() { return state().context; }
rt::String& AppConfig::appUserName() { return state().appUserName; }
rt::String& AppConfig::appServerURL() { return state().appServerURL; }
rt::String& AppConfig::appSid() { return state().appSid; }
rt::String& AppConfig::app91Uin() { return state().app91Uin; }
rt::String& AppConfig::app91Sid() { return state().app91Sid; }
rt::String& AppConfig::app360id() { return state().app360id; }
rt::String& AppConfig::mobageUID() { return state().mobageUID; }
rt::String& AppConfig::APP_INSIDE_VERSION_NUMBER() { return state().APP_INSIDE_VERSION_NUMBER; }
rt::String& AppConfig::APP_NEW_VERSION_NUMBER() { return state().APP_NEW_VERSION_NUMBER; }
rt::String& AppConfig::cdn() { return state().cdn; }
rt::String& AppConfig::updateURL() { return state().updateURL; }
rt::String& AppConfig::updateURL_MM() { return state().updateURL_MM; }
rt::String& AppConfig::updateAPK() { return state().updateAPK; }
rt::String& AppConfig::updateAPK_MM() { return state().updateAPK_MM; }
rt::String& AppConfig::updateAPKName() { return state().updateAPKName; }
bool& AppConfig::isTestServer() { return state().isTestServer; }
rt::Ref<game::utils::HashMap>& AppConfig::regionalList() { return state().regionalList; }
rt::Ref<game::utils::HashMap>& AppConfig::recommendList() { return state().recommendList; }

// The flag travels as the event's data; the listener on the channel does the actual showing or
// hiding.
void AppConfig::showInit(bool isShow) {
    game::mvc::control::MvcEventDispatcher::dispatchEvent(
        u"AppMain", rt::make<game::mvc::control::MvcEvent>(u"INIT_LOAD_SHOW_OR_HIDE", isShow));
}

bool AppConfig::isReadLocal() { return !state().localDir.isEmpty(); }

// Looks among the "item" children and reads the matched attribute back as text. An empty result
// means no match, so an empty url is reported as not listed, as is every url while no version list
// is loaded.
bool AppConfig::canReadLoaclFile(const rt::String& url) {
    const rt::Ref<rt::XML>& list = state().localVersion;
    if (!list) return false;
    rt::String found = list->child(u"item")->filterAttribute(u"url", url)->attribute(u"url");
    if (found.isEmpty()) return false;
    game::utils::Log::print(u"shareObject", u"canReadLoaclFile:", found);
    return true;
}

void AppConfig::forgetLocalFile(const rt::String& url) {
    AppConfigState& s = state();
    // Recorded before the early return below, so refetchUrl works for this url even when there is
    // no version list. In that case nothing is written or deleted.
    s.forgotten.insert(url);
    if (!s.localVersion) return;
    // The remaining entries are copied into a new document under an "update" root, which leaves
    // the old XML object unchanged for whoever still holds it. Elements are compared by their
    // "url" whatever their tag name.
    rt::Ref<rt::XML> kept = rt::XML::parse(u"<update></update>");
    auto items = s.localVersion->elements();
    for (std::size_t i = 0; i < items->length(); ++i)
        if (items->at(i)->attribute(u"url") != url) kept->appendChild(items->at(i)->copy());
    // Replaced before the write is requested, so canReadLoaclFile refuses the file from now on,
    // whether or not the stored list can be written.
    s.localVersion = kept;
    game::utils::Log::print(u"AppConfig", u"forgets the stored file", url);
    // The stored list goes first: a file that is not listed is never read, whatever is left.
    auto bytes = rt::make<rt::ByteArray>();
    bytes->writeUTFBytes(kept->toXMLString());
    const auto& files = AppFileManager::getInstance();
    // The reply only produces a log line. A failed write leaves the list in memory and the
    // forgotten mark as they are, and the deletion below is requested regardless.
    files->dispatchWriteFileEvent(u"Version.xml", bytes, [](const rt::Ref<game::vo::AppReadFileVO>& reply) {
        if (reply && !reply->succeed) game::utils::Log::print(u"AppConfig", u"the stored list was not written", reply->error);
    });
    // The url is captured by value because the reply may arrive after this method has returned and
    // the caller's string is gone.
    files->dispatchDeleteFileEvent(url, [url](const rt::Ref<game::vo::AppReadFileVO>& reply) {
        if (reply && !reply->succeed) game::utils::Log::print(u"AppConfig", u"not deleted", url, reply->error);
    });
}

bool AppConfig::forgotten(const rt::String& url) { return state().forgotten.contains(url); }

// Joins cdn and url with no separator, so one of them has to supply the slash between them. An
// empty cdn fails the scheme test and gives "" even for a forgotten file.
rt::String AppConfig::refetchUrl(const rt::String& url) {
    const rt::String& base = state().cdn;
    if (!forgotten(url) || !(base.startsWith(u"http://") || base.startsWith(u"https://"))) return u"";
    return base + url;
}

// A version text such as "AND 4,0,0,0" gives "AND", which is what the ANDROID constant holds. The
// result is cached, and os(), setHardType and isAppleHD branch on it.
rt::String AppConfig::system() {
    AppConfigState& s = state();
    if (s._system.isEmpty()) s._system = rt::Capabilities::version().substring(0, 3);
    return s._system;
}

bool AppConfig::isWindows() { return rt::Capabilities::os().contains(u"Windows"); }

// Chooses its source by system(): the model table on iOS, the ANDROID_MODEL setting on Android,
// the reported operating system elsewhere. On iOS a report containing "iPhone4,1" meets the
// fragment "iPhone4" and becomes "iPhone 4s".
rt::String AppConfig::os() {
    AppConfigState& s = state();
    if (!s._os.isEmpty()) return s._os;
    rt::String sys = system();
    if (sys == rt::String(IOS)) {
        rt::String reported = rt::Capabilities::os();
        // The raw report is the fallback for a device that no fragment of the table matches.
        s._os = reported;
        for (const ModelFragment& m : kIosModels) {
            if (MyString::hasMaskString(reported, m.fragment)) {
                s._os = m.name;
                // Stopping at the first hit keeps the specific rows effective: without it
                // "iPad2,5" would set "iPad mini" and then be overwritten by the later "iPad2"
                // row.
                break;
            }
        }
    } else if (sys == rt::String(ANDROID)) {
        // While ANDROID_MODEL is still empty the cache stays empty too, so a model set later is
        // picked up by the next call. Once a name is cached, later changes to the setting are not
        // seen.
        s._os = s.ANDROID_MODEL;
    } else {
        s._os = rt::Capabilities::os();
    }
    return s._os;
}

// A 1280 by 800 screen at 160 dpi gives "1280_800_160". The text is built once, so a later change
// of resolution is not reflected.
rt::String AppConfig::fbl() {
    AppConfigState& s = state();
    if (s._fbl.isEmpty()) {
        s._fbl = rt::numberToString(rt::Capabilities::screenResolutionX()) + u"_" +
                 rt::numberToString(rt::Capabilities::screenResolutionY()) + u"_" +
                 rt::numberToString(rt::Capabilities::screenDPI());
    }
    return s._fbl;
}

// Needs isApp to be set beforehand. Outside the app the stage is not touched and the class is
// cleared, so a class from an earlier call does not linger.
void AppConfig::setHardType(const rt::Ref<rt::Stage>& stage) {
    AppConfigState& s = state();
    if (!s.isApp) {
        s._hardType = u"";
        return;
    }
    // The screen decides, not the bounds of whatever is on the stage at the moment.
    const double w = stage->fullScreenWidth();
    const double h = stage->fullScreenHeight();
    // Sorting the sides makes the class independent of orientation: 1080 by 1920 and 1920 by 1080
    // both give L = 1920 and S = 1080.
    const double L = std::max(w, h);
    const double S = std::min(w, h);
    if (L >= 1794) {
        // A long side of exactly 1794, or of 1920 with a short side of at least 1080, is AND_HIGH.
        // Other sizes from 1794 up are PAD_HIGH: 2048 by 1536 is one, and so is 1920 by 1008.
        s._hardType = ((L == 1920 && S >= 1080) || L == 1794) ? AND_HIGH : PAD_HIGH;
    } else if ((L == 960 || L == 1136) && system() == rt::String(IOS)) {
        // The same sizes on another system fall through to the next branch: there a long side of
        // 1136 becomes PAD and one of 960 becomes OTHER.
        s._hardType = IPHONE;
    } else {
        // The bound is exclusive: 1024 gives PAD, 960 gives OTHER.
        s._hardType = L > 960 ? PAD : OTHER;
    }
}

// False before setHardType has run and in the web build, where the class is empty rather than
// OTHER.
bool AppConfig::isOther() { return state()._hardType == rt::String(OTHER); }

const rt::String& AppConfig::hardType() { return state()._hardType; }

// Call it after setHardType. For an iOS screen with a long side of 1136 the class is IPHONE, which
// sets guss 1.4, gus1 1.8, gus2 1.4 and both panelMaxScale and tipScale to 2. Without a matching
// row the factors keep whatever they held, which need not be 1.
void AppConfig::initSystemUIScaleHandler() {
    AppConfigState& s = state();
    for (const ScaleRow& row : kScales) {
        if (s._hardType == rt::String(row.hardType)) {
            s.guss = row.guss;
            s.gus1 = row.gus1;
            s.gus2 = row.gus2;
            s.panelMaxScale = row.panelMaxScale;
            s.tipScale = row.tipScale;
            return;
        }
    }
}

// False until requestedDisplayResolution has been set to "high", because that setting starts
// empty.
bool AppConfig::isAppleHD() {
    return state().requestedDisplayResolution == u"high" && system() == rt::String(IOS);
}

// With className "Panel" and language "en" the class looked up is "Panel_en"; there is no second
// try with the plain name. An unknown class, one that cannot be constructed and a failed
// constructor each fill error and end in a null result, which callers must check.
rt::Ref<rt::Object> AppConfig::getAppInstance(const rt::String& className, const rt::String& language) {
    rt::String name = language.isEmpty() ? className : className + u"_" + language;
    rt::String error;
    const rt::ClassInfo* info = rt::getDefinitionByName(name);
    rt::Ref<rt::Object> made;
    if (!info) {
        error = rt::ReferenceError(u"Error #1065: Variable " + name + u" is not defined.", 1065).toString();
    } else if (!info->constructible()) {
        error = rt::TypeError(u"Error #1007: Instantiation attempted on a non-constructor.", 1007).toString();
    } else {
        made = info->create();
        if (!made) error = rt::Error(u"The constructor of " + name + u" failed.").toString();
    }
    if (made) return made;
    // The reason for a failure is logged and sent to the "main" channel in debug mode only;
    // otherwise the null result is the only sign.
    if (CommonNew::debug()) {
        rt::String message = u"getAppInstance资源获取出错className:" + name + u"\n" + error;
        game::utils::Log::print(u"AppConfig", u"TraceDebug", message);
        game::mvc::control::MvcEventDispatcher::dispatchEvent(
            u"main", rt::make<game::mvc::control::MvcEvent>(u"AppDebug", message));
    }
    return nullptr;
}

// Every language other than "zh-CN", English included, gives ZH_TW. Channels with a fixed language
// override this in setAppLanguage.
rt::String AppConfig::deviceLanguage() {
    return rt::Capabilities::language() == u"zh-CN" ? CommonNew::ZH_CN : CommonNew::ZH_TW;
}

void AppConfig::setAppLanguage(const rt::String& language) {
    // An explicit language is final: neither the stored server nor the channel lists below are
    // consulted.
    if (!language.isEmpty()) {
        CommonNew::setLanguage(language);
        return;
    }
    rt::String chosen;
    rt::Value stored = sharedObjectRead(kSelectedBigArea);
    rt::Value server = stored.isObject() ? member(stored, u"ServerSimpleVO") : rt::Value();
    rt::Value serverLanguage = server.isObject() ? member(server, u"language") : rt::Value();
    // The stored server's language is preferred; the device decides when no server is stored or
    // its language is an empty string.
    if (server.isObject() && !(serverLanguage.isString() && serverLanguage.asString().isEmpty())) {
        chosen = rt::toStringOrNull(serverLanguage);
    } else {
        chosen = deviceLanguage();
    }

    const rt::String& fuid = CommonNew::FUID();
    // The channel has the last word, so this must stay after the choice above: on FUID_MOBAGE the
    // result is JP even if the stored server says otherwise. A channel in none of the groups keeps
    // the chosen language.
    if (isOneOf(fuid, {CommonNew::FUID_GOOGLEPLAY_EN, CommonNew::FUID_91_EN, CommonNew::FUID_ZANVER_EN,
                       CommonNew::FUID_FCV1_EN})) {
        chosen = CommonNew::EN;
    } else if (isOneOf(fuid, {CommonNew::FUID_ZANVER_TW, CommonNew::FUID_GOOGLEPLAY_TW,
                              CommonNew::FUID_APPLE_TW, CommonNew::FUID_GOOGLEPLAY_ONLINE_TW})) {
        chosen = CommonNew::ZH_TW;
    } else if (isOneOf(fuid, {CommonNew::FUID_360SJ, CommonNew::FUID_ZANVER_CN, CommonNew::FUID_91New,
                              CommonNew::FUID_MM, CommonNew::FUID_ANZHI, CommonNew::FUID_NUMAYI,
                              CommonNew::FUID_NDUO, CommonNew::FUID_TONGBUTUI, CommonNew::FUID_APPLE_CN})) {
        chosen = CommonNew::ZH_CN;
    } else if (fuid == rt::String(CommonNew::FUID_MOBAGE)) {
        chosen = CommonNew::JP;
    }
    CommonNew::setLanguage(chosen);
}

void AppConfig::setForcedSwitch(bool value) {
    // Written at once: the log-out quits the application shortly after, before a timed write.
    game::utils::SharedObjectManager::write2(kApp, kApp, kApp, kLoginOut, value);
}

// Reads with the same keys that setForcedSwitch writes; change them in both places together.
bool AppConfig::getForcedSwitch() {
    return rt::toBoolean(game::utils::SharedObjectManager::read(kApp, kApp, kApp, kLoginOut, 2000));
}

// Only the id is taken from the stored region. The record returned is the live one from
// regionalList, so it carries the launcher's current data rather than what was saved.
rt::Value AppConfig::regionalSimpleVO() {
    rt::Value stored = sharedObjectRead(kSelectedBigArea);
    rt::Value region = stored.isObject() ? member(stored, u"RegionalSimpleVO") : rt::Value();
    if (!region.isObject() || !state().regionalList) return rt::null;
    rt::Value found = state().regionalList->getValueByKey(member(region, u"regionalID"));
    // A key that is not found comes back undefined and is turned into null, so callers have a
    // single "nothing" to test for.
    return found.isUndefined() ? rt::Value(rt::null) : found;
}

// Goes through the region first, because servers are listed per region: the stored serverID is
// looked up in the serviceList of the record regionalSimpleVO finds. If that region is gone, the
// server is not found either, even when its own id is stored.
rt::Value AppConfig::serverSimpleVO() {
    rt::Value stored = sharedObjectRead(kSelectedBigArea);
    rt::Value server = stored.isObject() ? member(stored, u"ServerSimpleVO") : rt::Value();
    rt::Value region = regionalSimpleVO();
    rt::Ref<game::utils::HashMap> servers =
        region.isObject() ? member(region, u"serviceList").as<game::utils::HashMap>() : nullptr;
    if (!server.isObject() || !servers) return rt::null;
    rt::Value found = servers->getValueByKey(member(server, u"serverID"));
    return found.isUndefined() ? rt::Value(rt::null) : found;
}

// An unavailable store and an empty one look the same to the caller: an rt::Error from getLocal, a
// null object and a missing value all become null.
rt::Value AppConfig::sharedObjectRead(const rt::String& UID) {
    rt::Ref<rt::SharedObject> so;
    try {
        so = rt::SharedObject::getLocal(UID, u"/");
    } catch (const rt::Error&) {
        return rt::null;
    }
    if (!so) return rt::null;
    // There are two levels called data: the shared object's own container, and the entry "data"
    // inside it that holds the stored record.
    rt::Value v = so->data()->get(u"data");
    return v.isUndefined() ? rt::Value(rt::null) : v;
}

// FUID_APPLE_TW is not in this list; isZanverPassportIOS answers for it, so code meant for both
// has to ask both.
bool AppConfig::isZanverPassport() {
    return isOneOf(CommonNew::FUID(), {CommonNew::FUID_GOOGLEPLAY_EN, CommonNew::FUID_GOOGLEPLAY_TW,
                                       CommonNew::FUID_91_EN, CommonNew::FUID_ZANVER_EN,
                                       CommonNew::FUID_FCV1_EN, CommonNew::FUID_GOOGLEPLAY_ONLINE_TW});
}

bool AppConfig::isZanverPassportIOS() { return CommonNew::FUID() == rt::String(CommonNew::FUID_APPLE_TW); }

// Follows CommonNew's current language, so the answer can change after setAppLanguage.
bool AppConfig::showGiftTab() {
    return CommonNew::language() != rt::String(CommonNew::JP) && !state().isApp;
}

// Depends on the channel alone; isApp and the language play no part.
bool AppConfig::isHideGotoWeb() {
    return isOneOf(CommonNew::FUID(), {CommonNew::FUID_91New, CommonNew::FUID_360SJ, CommonNew::FUID_MOBAGE,
                                       CommonNew::FUID_GOOGLEPLAY_ONLINE_TW, CommonNew::FUID_APPLE_TW});
}

}  // namespace game::common
