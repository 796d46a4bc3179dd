/*
 * Runs developer commands typed as chat lines and prints their answers in the debug console.
 * install() puts parseTextClickToDo behind DeveloperConsole; it cuts a marker off the line, finds
 * it in the table of commands() and calls the matching method with the rest of the text. Most of
 * these methods are thin: they change shared models and configuration, open a panel, or start a
 * longer routine. The route sweep, the loads and the story movie go on after the call returns and
 * keep their state in members, which a later run of the same command uses again.
 */
#include "game/utils/DeveloperManager.h"

#include <algorithm>
#include <array>
#include <limits>

#include "com/norrik/utils/MyObjectUtils.h"
#include "game/commands/common/UpdateCommand.h"
#include "game/common/AppConfig.h"
#include "game/common/AppFileManager.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Config.h"
#include "game/common/Constants.h"
#include "game/common/GameUpdateManager.h"
#include "game/common/QQCompassManager.h"
#include "game/common/ServiceList.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IResource.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Alert.h"
#include "game/events/uncharted/GetUnchartedEnterEvent.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/FightModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/BuyBasicSinglePanel.h"
#include "game/module/PayPanel.h"
#include "game/module/discover/DiscoverNewHarborPanel.h"
#include "game/module/exchange/ShopPanel.h"
#include "game/module/feature/FeatureManager.h"
#include "game/module/feature/FeatureMovieManager.h"
#include "game/module/feature/FeatureViewManager.h"
#include "game/module/gameUI/QQDailyGiftPanel.h"
#include "game/module/gameUI/QQNewGiftPanel.h"
#include "game/module/gameUI/FCMView.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/module/gameUI/chatnew/ChatManager.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/gameUI/worldActivity/activity/GiftPanel.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuBillboardPanel.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/story/StoryMovieManager.h"
#include "game/module/task/TaskGuideManager.h"
#include "game/module/world/NavigateManager.h"
#include "game/module/world/WorldPathVO.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ChatControl.h"
#include "game/net/GameSocket.h"
#include "game/net/ResultManager.h"
#include "game/net/Service.h"
#include "game/utils/DeveloperConsole.h"
#include "game/utils/GoogleManager.h"
#include "game/utils/JSManager.h"
#include "game/utils/Log.h"
#include "game/utils/MyDebug.h"
#include "game/utils/MyJson.h"
#include "game/utils/SharedObjectManager.h"
#include "game/utils/SystemManager.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/utils/debug/Debug.h"
#include "game/utils/debug/DebugManager.h"
#include "game/vo/AppReadFileVO.h"
#include "game/vo/battle/BattleReportVO.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/QQVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/qq/QQInfoVO.h"
#include "game/module/exchange/ExchangeOpener.h"
#include "game/module/gameUI/PeeragesUpdateOpener.h"
#include "game/module/kuafushop/KuafuShopOpener.h"
#include "game/module/monitor/MonitorOpener.h"
#include "rt/Array.h"
#include "rt/Base64.h"
#include "rt/ByteArray.h"
#include "rt/Capabilities.h"
#include "rt/Dictionary.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/Event.h"
#include "rt/JSON.h"
#include "rt/KeyboardEvent.h"
#include "rt/Stage.h"
#include "rt/System.h"
#include "rt/Timing.h"
#include "rt/URLLoader.h"
#include "rt/URLLoaderDataFormat.h"
#include "rt/URLRequest.h"
#include "rt/Weakly.h"
#include "rt/XML.h"

namespace game::utils {

using common::Common;
using common::CommonNew;
using common::Constants;
using debug::Debug;

RT_DEFINE_CLASS(DeveloperManager, "game.utils.DeveloperManager") {}

namespace {


// Two at signs, four letters and two at signs, as in @@help@@. parseTextClickToDo cuts exactly
// this many characters, so a marker of another length could never match.
constexpr std::size_t kMarkerLength = 8;

// "print" and "clear and print" of the commands.
template <class... A>
void print(const A&... args) {
    Debug::trace(args...);
}
// For answers that should stand alone in the console; print leaves the earlier output above its
// own.
template <class... A>
void clearAndPrint(const A&... args) {
    Debug::clear();
    Debug::trace(args...);
}

// The runtime's number conversions of an argument.
double number(const rt::String& arg) { return rt::toNumber(arg); }
// The text becomes a double first and is narrowed afterwards, so this and unsignedInteger accept
// the same spellings as number.
std::int32_t integer(const rt::String& arg) { return rt::toInt32(rt::toNumber(arg)); }
std::uint32_t unsignedInteger(const rt::String& arg) { return rt::toUint32(rt::toNumber(arg)); }

// The result tip of a text (ResultManager.addSingleData with the empty action).
void resultTip(const rt::Value& value) { net::ResultManager::getInstance()->addSingleData(value, u""); }

rt::Ref<rt::Array> arrayOf(const std::vector<rt::String>& texts) {
    auto array = rt::make<rt::Array>();
    for (const rt::String& t : texts) array->push(t);
    return array;
}

// Makes a new array on each call, with both ends included, so the two lists in featureJson do not
// share one object.
rt::Ref<rt::Array> oneToForty() {
    auto array = rt::make<rt::Array>();
    for (int i = 1; i <= 40; ++i) array->push(i);
    return array;
}

// The two keys are the ones that feature() reads back. The help text shows this string as a sample
// argument and featureAllText sends it as a real one, so both follow a change made here.
rt::String featureJson() {
    auto o = rt::make<rt::DynObject>();
    o->set(u"activations", oneToForty());
    o->set(u"shows", oneToForty());
    return rt::JSON::stringify(o);
}

// The runtime's capabilities and the application configuration's static values, as objects
// the object printer lists.
rt::Ref<rt::DynObject> capabilitiesObject() {
    // The getters are copied by hand into a dynamic object; a further capability is printed only
    // when it gets a line of its own here.
    auto o = rt::make<rt::DynObject>();
    o->set(u"os", rt::Capabilities::os());
    o->set(u"version", rt::Capabilities::version());
    o->set(u"manufacturer", rt::Capabilities::manufacturer());
    o->set(u"screenResolutionX", rt::Capabilities::screenResolutionX());
    o->set(u"screenResolutionY", rt::Capabilities::screenResolutionY());
    o->set(u"screenDPI", rt::Capabilities::screenDPI());
    o->set(u"language", rt::Capabilities::language());
    o->set(u"isDebugger", rt::Capabilities::isDebugger());
    o->set(u"playerType", rt::Capabilities::playerType());
    o->set(u"pixelAspectRatio", rt::Capabilities::pixelAspectRatio());
    o->set(u"touchscreenType", rt::Capabilities::touchscreenType());
    return o;
}

// A snapshot taken at the call: the printed object does not follow later changes of the
// configuration.
rt::Ref<rt::DynObject> appConfigObject() {
    using common::AppConfig;
    auto o = rt::make<rt::DynObject>();
    o->set(u"isReadLocal", AppConfig::isReadLocal());
    o->set(u"system", AppConfig::system());
    o->set(u"isWindows", AppConfig::isWindows());
    o->set(u"os", AppConfig::os());
    o->set(u"fbl", AppConfig::fbl());
    o->set(u"isOther", AppConfig::isOther());
    o->set(u"isAppleHD", AppConfig::isAppleHD());
    o->set(u"deviceLanguage", AppConfig::deviceLanguage());
    o->set(u"isZanverPassport", AppConfig::isZanverPassport());
    o->set(u"isZanverPassportIOS", AppConfig::isZanverPassportIOS());
    o->set(u"showGiftTab", AppConfig::showGiftTab());
    o->set(u"isHideGotoWeb", AppConfig::isHideGotoWeb());
    return o;
}

// Gives null for a value of another type. feature() relies on this to tell a JSON object from
// other input.
template <class T>
rt::Ref<T> asType(const rt::Value& value) {
    return value.as<T>();
}

// A missing list prints as the word null. That state can occur, because feature() stores null when
// the JSON holds something other than an array under the name.
rt::String textOf(const rt::Ref<rt::Array>& array) { return array ? array->join(u",") : rt::String(u"null"); }

// The member name of value as an array, or null when it is no array.
rt::Ref<rt::Array> arrayMember(const rt::Ref<rt::DynObject>& value, const rt::String& name) {
    return asType<rt::Array>(value->get(name));
}

const char16_t* const kHttp = u"http://";
const char16_t* const kHttps = u"https://";

}  // namespace

std::span<const DeveloperManager::Command> DeveloperManager::commands() {
    using DM = DeveloperManager;
    // Each row joins a marker, its name and the method to run. The lookup takes the first row
    // whose marker matches, so markers have to be unique, while the order of the rows serves only
    // the grouping. Static storage keeps the returned span valid after the call.
    static constexpr Command kCommands[] = {
    // Diagnostics printed into the debug console.
    {DM::DO_HELP, u"DO_HELP", &DM::doHelp},
    {DM::ERROR_ID, u"ERROR_ID", &DM::doErrorId},
    {DM::SHOW_DEBUG, u"SHOW_DEBUG", &DM::doShowDebug},
    {DM::PING, u"PING", &DM::doPing},
    {DM::SHOW_FUNCTION_ERROR, u"SHOW_FUNCTION_ERROR", &DM::doShowFunctionError},
    {DM::D_BASE64, u"D_BASE64", &DM::doDecodeBase64},
    {DM::E_BASE64, u"E_BASE64", &DM::doEncodeBase64},
    {DM::SHOW_MyJson, u"SHOW_MyJson", &DM::doShowJson},
    {DM::MACHINE_INFO, u"MACHINE_INFO", &DM::doMachineInfo},
    {DM::APPCONFIG, u"APPCONFIG", &DM::doAppConfig},
    {DM::CHECK_LANGUAGE, u"CHECK_LANGUAGE", &DM::doCheckLanguage},
    {DM::SHOW_VER, u"SHOW_VER", &DM::doShowVer},
    {DM::DO_TRACE_FEATURE_CONFIG, u"DO_TRACE_FEATURE_CONFIG", &DM::doTraceFeatureConfig},
    {DM::DO_TRACE_SHOWS_AND_ACTIVATIONS, u"DO_TRACE_SHOWS_AND_ACTIVATIONS", &DM::doTraceShowsAndActivations},
    {DM::DO_TRACE_TASK_ID, u"DO_TRACE_TASK_ID", &DM::doTraceTaskId},
    {DM::DO_CHANGE_FIGHT_DATA, u"DO_CHANGE_FIGHT_DATA", &DM::doChangeFightData},
    {DM::DO_SHOW_CURRENT_FIGHT_DATA, u"DO_SHOW_CURRENT_FIGHT_DATA", &DM::doShowCurrentFightData},
    {DM::FIND, u"FIND", &DM::doFind},
    {DM::TEST_FIND, u"TEST_FIND", &DM::doTestFind},
    {DM::CHECK_SERVICE_LIST_DOUBLE, u"CHECK_SERVICE_LIST_DOUBLE", &DM::doCheckServiceList},
    {DM::QQ_COMPASS_TARCE, u"QQ_COMPASS_TARCE", &DM::doQQCompassTrace},
    // Changes to local models and configuration.
    {DM::DO_CHANGE_TASK, u"DO_CHANGE_TASK", &DM::doChangeTask},
    {DM::DO_CHANGE_GUIDE_CONFIG, u"DO_CHANGE_GUIDE_CONFIG", &DM::doChangeGuideConfig},
    {DM::DO_SET_FEATURE_CONFIG, u"DO_SET_FEATURE_CONFIG", &DM::doSetFeatureConfig},
    {DM::DO_CHANGE_FEATURE_SHOWS_AND_ACTIVATIONS, u"DO_CHANGE_FEATURE_SHOWS_AND_ACTIVATIONS", &DM::doChangeFeature},
    {DM::CHANGE_FEATURE_ALL, u"CHANGE_FEATURE_ALL", &DM::doChangeFeatureAll},
    {DM::DO_CHANGE_RESULT_SPEED, u"DO_CHANGE_RESULT_SPEED", &DM::doChangeResultSpeed},
    {DM::TRACE_BATTLE, u"TRACE_BATTLE", &DM::doTraceBattle},
    {DM::SET_TEST, u"SET_TEST", &DM::doSetTest},
    {DM::SHOW_FPS, u"SHOW_FPS", &DM::doShowFps},
    {DM::SHOW_QQISYELLOW, u"SHOW_QQISYELLOW", &DM::doQQIsYellow},
    {DM::SHOW_QQISYEARYELLOW, u"SHOW_QQISYEARYELLOW", &DM::doQQIsYearYellow},
    {DM::SHOW_QQSETLV, u"SHOW_QQSETLV", &DM::doQQSetLevel},
    {DM::SHOW_QQNEWDAILY, u"SHOW_QQNEWDAILY", &DM::doQQNewDaily},
    // Windows, panels and animations.
    {DM::SHOW_BOSS_SCENE, u"SHOW_BOSS_SCENE", &DM::doBossScene},
    {DM::KUAFU_SHOP, u"KUAFU_SHOP", &DM::doKuafuShop},
    {DM::KUAFU_PANEL, u"KUAFU_PANEL", &DM::doKuafuPanel},
    {DM::SHOW_QQDAILYGIFT, u"SHOW_QQDAILYGIFT", &DM::doQQDailyGift},
    {DM::SHOW_QQNEWGIFT, u"SHOW_QQNEWGIFT", &DM::doQQNewGift},
    {DM::SHOP_SHOWR, u"SHOP_SHOWR", &DM::doShop},
    {DM::DISCOVER_NEWHARBOR, u"DISCOVER_NEWHARBOR", &DM::doDiscoverNewHarbor},
    {DM::SHOW_MONITOR, u"SHOW_MONITOR", &DM::doShowMonitor},
    {DM::SHOW_BASIC_BUY_PANEL, u"SHOW_BASIC_BUY_PANEL", &DM::doBasicBuyPanel},
    {DM::SHOW_PAY_PANEL, u"SHOW_PAY_PANEL", &DM::doPayPanel},
    {DM::SHOW_FCM, u"SHOW_FCM", &DM::doFCM},
    {DM::DO_SHOW_STORY_MOVIE, u"DO_SHOW_STORY_MOVIE", &DM::doStoryMovie},
    {DM::DO_SHOW_STORY_MOVIE_AFTER, u"DO_SHOW_STORY_MOVIE_AFTER", &DM::doStoryMovieAfter},
    {DM::DO_SHOW_TASK_MOVIE, u"DO_SHOW_TASK_MOVIE", &DM::doTaskMovie},
    {DM::SHOW_FEATURE_MOVIE, u"SHOW_FEATURE_MOVIE", &DM::doFeatureMovie},
    {DM::UPDATE_ROLE_LEVEL, u"UPDATE_ROLE_LEVEL", &DM::doUpdateRoleLevel},
    {DM::TEST_GETREWARDS, u"TEST_GETREWARDS", &DM::doGetRewards},
    {DM::TASK_OVER, u"TASK_OVER", &DM::doTaskOver},
    {DM::SHOW_TASK_GUIDE_TITLE, u"SHOW_TASK_GUIDE_TITLE", &DM::doTaskGuideTitle},
    {DM::GAME_UI_SCALE, u"GAME_UI_SCALE", &DM::doGameUIScale},
    {DM::ROLE_UI_SCALE, u"ROLE_UI_SCALE", &DM::doRoleUIScale},
    {DM::STORY_UI_SCALE, u"STORY_UI_SCALE", &DM::doStoryUIScale},
    {DM::WHO_AM_I, u"WHO_AM_I", &DM::doWhoAmI},
    // Events, requests and platform tests.
    {DM::SHOW_NOTIFY_INFORMATION, u"SHOW_NOTIFY_INFORMATION", &DM::doNotify},
    {DM::DO_SPECAIL_CHAT_CODE, u"DO_SPECAIL_CHAT_CODE", &DM::doChatCode},
    {DM::ENTER_UNCHARTED, u"ENTER_UNCHARTED", &DM::doEnterUncharted},
    {DM::DO_EXIT, u"DO_EXIT", &DM::doExit},
    {DM::TEST_PAY, u"TEST_PAY", &DM::doTestPay},
    {DM::TEST_QQ_BUY, u"TEST_QQ_BUY", &DM::doTestQQBuy},
    {DM::QQ_COMPASS_TEST, u"QQ_COMPASS_TEST", &DM::doQQCompassTest},
    {DM::TEST_FEED, u"TEST_FEED", &DM::doTestFeed},
    {DM::TASK_ODER, u"TASK_ODER", &DM::doTaskOrder},
    {DM::TEST_WRITE, u"TEST_WRITE", &DM::doTestWrite},
    {DM::TEST_JSON_NEW, u"TEST_JSON_NEW", &DM::doTestJsonNew},
    {DM::MOVE_SHIP, u"MOVE_SHIP", &DM::doMoveShip},
};
    // Adding or removing a row stops the build until this count is changed too, so a row cannot
    // get lost unnoticed.
    static_assert(std::size(kCommands) == 69);
    return kCommands;
}

DeveloperManager::DeveloperManager(Token)
    : _dict(rt::make<rt::Dictionary>()), _dict1(rt::make<rt::Dictionary>()), _traceArr(rt::make<rt::Array>()),
      _help(u"") {
    init();
}

DeveloperManager::~DeveloperManager() {
    // testFind only adds to this list, so it holds the ids of timers that have already run as well
    // as those still pending.
    for (unsigned id : _timeouts) rt::clearTimeout(id);
    // A load still under way is closed together with its owner; a loader that is idle is left
    // alone.
    if (_urlLoader && _urlLoader->loading()) _urlLoader->close();
}

void DeveloperManager::install() {
    // The handler captures nothing and asks for the instance at each line, so no pointer to this
    // object is kept in the console door.
    DeveloperConsole::install([](const rt::String& value) { return getInstance()->parseTextClickToDo(value); });
}

void DeveloperManager::init() {
    // Kept by hand beside the table in commands(). Nothing ties the two together, so a new command
    // shows up in the help only when it gets a line here as well.
    const rt::String lines[] = {
        u"@@ctid@@  改变当前任务id(id)",
        u"@@gxml@@   改变任务xml配置文件(xml) ",
        u"@@fcfg@@   战斗数据解析(战斗json) ",
        rt::String(u"@@cfsa@@   设置当前功能数据(") + featureJson() + u") ",
        u"@@cfal@@ 自动设置当前功能数据1-40",
        u"@@trui@@   打印当前功能点数据 ",
        u"@@ttid@@   打印当前的任务id以及引导的数据 ",
        u"@@dsfc@@  设置feature XMl(xml)",
        u"@@exit@@   退出按钮",
        u"@@dtfc@@  打印feature XML",
        u"@@help@@  输出此帮助信息",
        u"@@dssm@@  参数是对话id 测试用呈现副本战斗动画",
        u"@@dsma@@  参数是对话id 测试用呈现副本战斗动画(呈现后半段对话，如果有)",
        u"@@dstm@@  参数是对话id 测试用呈现任务完成的动画",
        u"@@boss@@  进入BOSS战场景",
        u"@@tgat@@  测试任务描述内容",
        u"@@sfps@@  显示fps",
        u"@@urld@@1 显示升级动画 5爵位升級",
        u"@@urld@@2 显示储值动画",
        u"@@urld@@3 显示声望升级动画",
        u"@@urld@@4 vip升级",
        u"@@smon@@ 打开网络通讯面板",
        u"@@ping@@ 显示网络状态数据",
        u"@@sfer@@ 显示逻辑异常数据",
        u"@@db64@@ 解码base64",
        u"@@eb64@@ 编码base64",
        u"@@rwrd@@ 飛出獎勵動畫",
        u"@@find@@ 打印2个港口id的路径  1|2 ",
        u"@@tfin@@ 遍历打印所有港口路径 (等于1的时候仅显示Base64String)",
        u"@@move@@ 世界地图2个港口模拟运行  1|2",
        u"@@sver@@ 查看版本更新记录  1|2",
        u"@@wami@@ 复制昵称到剪贴板",
        u"@@csld@@ 检查重复的请求频道",
        u"@@qnew@@ qq黃鑽新手禮包",
        u"@@qdly@@ qq黃鑽每日禮包",
        u"@@tqqb@@ qq购买测试",
        u"@@qisy@@ qq是否黄钻切换",
        u"@@qiyy@@ qq是否年黄钻切换",
        u"@@qnrd@@ qq每日礼包新手礼包切换",
        u"@@qslv@@ qq设置登记",
        u"@@sbbp@@ 打开购买测试面板",
        u"@@spay@@ 测试支付面板",
        u"@@trba@@在聊天室打印战报",
        u"@@fmst@@新功能出现动画",
        u"@@qqct@@ 1 打印登录 2 打印注册",
        u"@@clan@@ 检查语言包重复项",
        u"@@info@@ 打印机器信息",
        u"@@guss@@ 调整角落UI比例 参数 0-2",
        u"@@seid@@ 输出errorid集合",
        u"@@scfd@@ 显示当前战报格式化数据 ",
    };
    // The lines are joined in the order above, each closed by a line break, into the one string
    // that doHelp prints.
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        _help = _help + lines[i] + u"\n";
        // The line after the route sweep's is shown indented by one blank.
        if (rt::String(lines[i]).startsWith(TEST_FIND)) _help = _help + u" ";
    }
}

// A complete chat line, marker and argument together, so that it can be handed to
// parseTextClickToDo like typed text.
rt::String DeveloperManager::featureAllText() { return rt::String(DO_CHANGE_FEATURE_SHOWS_AND_ACTIVATIONS) + featureJson(); }

// True means that the line was taken as a command, even if the command then failed. False comes
// back when debugging is off, when the line is shorter than a marker, or when its marker is
// unknown; the chat then treats it as ordinary text.
bool DeveloperManager::parseTextClickToDo(const rt::String& value) {
    // Asked at every line, so a change of the debug flag takes effect with the next one.
    if (!CommonNew::debug()) return false;
    if (value.length() < kMarkerLength) return false;
    // The line @@find@@1|2 splits into the marker @@find@@ and the argument 1|2.
    const rt::String marker = value.substr(0, kMarkerLength);
    const std::span<const Command> all = commands();
    // The whole marker is compared for equality, so a different letter case or a leading blank
    // makes the line ordinary chat.
    const auto command = std::find_if(all.begin(), all.end(), [&](const Command& c) { return marker == c.marker; });
    if (command == all.end()) return false;
    // A marker with nothing behind it gives the command an empty string.
    const rt::String arg = value.length() > kMarkerLength ? value.substr(kMarkerLength) : rt::String(u"");
    // A command whose target is missing stops with the runtime's error; the line stays unsent.
    try {
        (this->*command->run)(arg);
    } catch (const rt::Error& e) {
        // Naming the marker tells which command failed, which matters when doChangeFeatureAll runs
        // a second command inside the first.
        print(rt::String(command->marker) + u" " + e.message());
    } catch (const std::exception& e) {
        // A standard exception carries plain bytes, which are read as UTF-8 to get a runtime
        // string.
        print(rt::String(command->marker) + u" " + rt::String::fromUtf8(e.what()));
    }
    // Reached after a caught error too, so a mistyped argument does not end up in the public chat.
    return true;
}

// ---- diagnostics ---------------------------------------------------------------------------

void DeveloperManager::doHelp(const rt::String&) { clearAndPrint(_help); }

void DeveloperManager::doErrorId(const rt::String&) { showErrorID(); }

void DeveloperManager::doShowDebug(const rt::String&) { clearAndPrint(debug::DebugManager::getInstance()->debugData()); }

void DeveloperManager::doPing(const rt::String&) { clearAndPrint(GoogleManager::getInstance()->getCheckTimeString()); }

void DeveloperManager::doShowFunctionError(const rt::String&) {
    clearAndPrint(GoogleManager::getInstance()->getFunctionString());
}

void DeveloperManager::doDecodeBase64(const rt::String& arg) { clearAndPrint(rt::Base64::decodeText(arg)); }

void DeveloperManager::doEncodeBase64(const rt::String& arg) { clearAndPrint(rt::Base64::encodeText(arg)); }

void DeveloperManager::doShowJson(const rt::String& arg) { showJson(arg); }

void DeveloperManager::doMachineInfo(const rt::String&) {
    print(com::norrik::utils::MyObjectUtils::getObjectString(capabilitiesObject(), 10, false));
}

void DeveloperManager::doAppConfig(const rt::String&) {
    print(com::norrik::utils::MyObjectUtils::getObjectString(appConfigObject(), 10, false));
}

void DeveloperManager::doCheckLanguage(const rt::String&) { print(arrayOf(common::Config::getInstance()->checkLanguage())); }

void DeveloperManager::doShowVer(const rt::String&) { print(Constants::UIC_VERSION()->child(u"ver")->toXMLString()); }

void DeveloperManager::doTraceFeatureConfig(const rt::String&) { clearAndPrint(Constants::UIC_FEATURE()->toXMLString()); }

void DeveloperManager::doTraceShowsAndActivations(const rt::String&) { traceUIConfig(); }

void DeveloperManager::doTraceTaskId(const rt::String&) { traceTaskID(); }

void DeveloperManager::doChangeFightData(const rt::String& arg) {
    // The argument is a JSON object whose battle member holds the report; its other members are
    // not used.
    showFightReport(rt::getProperty(MyJson::parse(arg), u"battle"));
}

// Formats the report that is already held as current, by the same two locator calls that
// showFightReport uses for a pasted one, so the two outputs can be compared.
void DeveloperManager::doShowCurrentFightData(const rt::String&) {
    const auto& locator = model::FightModelLocator::getInstance();
    clearAndPrint(locator->getString(locator->getActionData(vo::battle::BattleReportVO::CURRENT_BATTLE_DATA())));
}

void DeveloperManager::showFightReport(const rt::Value& battle) {
    // The report is built from the given value and handed straight to the formatter; this method
    // does not itself put it in the place of the current battle.
    auto report = vo::battle::BattleReportVO::getInstanceByObject(battle, true);
    const auto& locator = model::FightModelLocator::getInstance();
    clearAndPrint(locator->getString(locator->getActionData(report)));
}

void DeveloperManager::doFind(const rt::String& arg) {
    const std::vector<rt::String> ids = arg.split(u"|");
    // For 1|2 the route runs from 1 to 2. Splitting may leave fewer parts than needed, so each
    // index is checked before it is read.
    const std::uint32_t from = unsignedInteger(ids.empty() ? rt::String(u"") : ids[0]);
    // With a single id the target starts as NaN and passes through the same unsigned conversion as
    // a typed number, so find still receives an integer.
    const double to = ids.size() > 1 ? number(ids[1]) : std::numeric_limits<double>::quiet_NaN();
    clearAndPrint(module::world::NavigateManager::getInstance()->find(from, rt::toUint32(to)));
}

// Only the number 1 asks for the encoded text alone; any other argument, an empty one included,
// gives the full listing.
void DeveloperManager::doTestFind(const rt::String& arg) { testFind(number(arg) == 1); }

void DeveloperManager::doCheckServiceList(const rt::String&) { doCheckServiceListDouble(); }

void DeveloperManager::doQQCompassTrace(const rt::String& arg) { qqCompassTrage(arg); }

// ---- local models and configuration -------------------------------------------------------

void DeveloperManager::doChangeTask(const rt::String& arg) {
    // The user's saved task data go first, so code that reacts to the new id finds the old state
    // already cleared.
    SharedObjectManager::clearModule(Common::sharedObjectKey(), Common::uid(), u"task");
    model::MainModelLocator::getInstance()->main->taskID(integer(arg));
}

void DeveloperManager::doChangeGuideConfig(const rt::String& arg) {
    rt::Ref<rt::XML> document = rt::XML::parse(arg);  // a malformed text ends here, nothing replaced
    Constants::UIC_GUIDE() = document;
    // Runs only after the new document is in place, so whatever the manager reads from UIC_GUIDE
    // comes from the pasted text.
    module::guide::GuideManager::getInstance()->init();
}

void DeveloperManager::doSetFeatureConfig(const rt::String& arg) {
    // Parsed into a local first: a text that does not parse throws here, and the present feature
    // configuration stays as it was.
    rt::Ref<rt::XML> document = rt::XML::parse(arg);
    Constants::UIC_FEATURE() = document;
    // The view data is set up again after the assignment, because data built from the old document
    // would not follow the new one by itself.
    module::feature::FeatureViewManager::getInstance()->initFeatureViewData();
}

void DeveloperManager::doChangeFeature(const rt::String& arg) { feature(arg); }

// Goes back through the parser with a line for another command, so the nesting ends after one
// level and the sample takes the same path as a typed line. An error inside is caught by the inner
// call and printed under that command's marker.
void DeveloperManager::doChangeFeatureAll(const rt::String&) { parseTextClickToDo(featureAllText()); }

void DeveloperManager::doChangeResultSpeed(const rt::String& arg) { Common::resultSpeed() = number(arg); }

// Sets the flag and ignores the argument; no command in the table sets it back.
void DeveloperManager::doTraceBattle(const rt::String&) { CommonNew::isTraceBattle() = true; }

void DeveloperManager::doSetTest(const rt::String& arg) { setTest(arg); }

void DeveloperManager::doShowFps(const rt::String& arg) {
    rt::Ref<rt::DisplayObject> fps = asType<rt::DisplayObject>(model::MainModelLocator::getInstance()->fps);
    // Any argument other than exactly 0 shows the display, an empty one included. The two closing
    // calls that follow do not depend on the argument.
    fps->setVisible(arg != u"0");
    SystemManager::getInstance()->closeWorldGameByCategory(WorldGameActivityManager::GAME_CATEGORY_POPULARL);
    module::exchange::closeExchange();
}

void DeveloperManager::doQQIsYellow(const rt::String&) {
    auto info = model::MainModelLocator::getInstance()->qq->info();
    // Flips the flag in the local model: 0 becomes 1, and any other value becomes 0. No update
    // call follows, unlike in doQQSetLevel, so a view shows the change only when it next reads the
    // model.
    info->is_yellow_vip = info->is_yellow_vip != 0 ? 0 : 1;
}

void DeveloperManager::doQQIsYearYellow(const rt::String&) {
    auto info = model::MainModelLocator::getInstance()->qq->info();
    // A flag of its own: flipping it leaves is_yellow_vip as it was, so the two can be combined
    // freely.
    info->is_yellow_year_vip = info->is_yellow_year_vip != 0 ? 0 : 1;
}

void DeveloperManager::doQQSetLevel(const rt::String& arg) {
    auto info = model::MainModelLocator::getInstance()->qq->info();
    // Written before the update call, which gets this same info object and so sees the new level.
    info->yellow_vip_level = unsignedInteger(arg);
    common::GameUpdateManager::getInstance()->onQQInfoUpdate(info);
}

void DeveloperManager::doQQNewDaily(const rt::String&) {
    const auto& qq = model::MainModelLocator::getInstance()->qq;
    // Swaps 1 and 2. Without an argument showPack reads the value, with one it sets it. Any other
    // value is left alone, but the gift button is refreshed in every case.
    if (qq->showPack() == 1)
        qq->showPack(2);
    else if (qq->showPack() == 2)
        qq->showPack(1);
    Common::ui()->iGameUI()->showGiftBtn();
}

// ---- windows, panels and animations -------------------------------------------------------

void DeveloperManager::doBossScene(const rt::String&) { showGiftDaysPanelHandler(); }

void DeveloperManager::doKuafuShop(const rt::String&) { module::kuafushop::showKuafuShop(); }

void DeveloperManager::doKuafuPanel(const rt::String&) {
    module::gameUI::worldActivity::interservice::KuafuBillboardPanel::showPanel();
}

void DeveloperManager::doQQDailyGift(const rt::String&) { module::gameUI::QQDailyGiftPanel::showPanel(); }

void DeveloperManager::doQQNewGift(const rt::String&) { module::gameUI::QQNewGiftPanel::showPanel(); }

void DeveloperManager::doShop(const rt::String&) { module::exchange::ShopPanel::showPanel(); }

void DeveloperManager::doDiscoverNewHarbor(const rt::String&) {
    const auto& main = model::MainModelLocator::getInstance()->main;
    rt::Ref<vo::harbor::HarborSimpleVO> harbor = main->harbor();
    // A harbour without commodities borrows the specialties of harbour 2, so that the panel has
    // something to list. The list is set on the object that main hands out, not on one made for
    // the panel, and a list that already has entries is kept.
    if (!harbor->staticCommodities || harbor->staticCommodities->length() == 0)
        harbor->staticCommodities = asType<rt::Array>(rt::getProperty(main->getHarborById(2), u"specialties"));
    module::discover::DiscoverNewHarborPanel::showPanel(harbor);
}

void DeveloperManager::doShowMonitor(const rt::String&) { module::monitor::showMonitor(); }

void DeveloperManager::doBasicBuyPanel(const rt::String&) { showBasicBuyPanel(); }

void DeveloperManager::doPayPanel(const rt::String& arg) { showPayPanel(arg); }

void DeveloperManager::doFCM(const rt::String& arg) { showFCMPanel(arg); }

void DeveloperManager::doStoryMovie(const rt::String& arg) { startStoryMovie(arg, true); }

void DeveloperManager::doStoryMovieAfter(const rt::String& arg) { startStoryMovie(arg, false); }

void DeveloperManager::doTaskMovie(const rt::String& arg) {
    module::story::StoryMovieManager::getInstance()->getTaskShowMovie(integer(arg));
}

void DeveloperManager::doFeatureMovie(const rt::String& arg) {
    module::feature::FeatureMovieManager::getInstance()->showDebugFeature(unsignedInteger(arg));
}

void DeveloperManager::doUpdateRoleLevel(const rt::String& arg) { onTestUpdateMovie(unsignedInteger(arg)); }

// The argument picks a row of the sample table in onTestGetReward, counted from 1; the action is
// left empty.
void DeveloperManager::doGetRewards(const rt::String& arg) { onTestGetReward(unsignedInteger(arg), u""); }

void DeveloperManager::doTaskOver(const rt::String&) { net::ResultManager::getInstance()->taskComplete(); }

void DeveloperManager::doTaskGuideTitle(const rt::String& arg) {
    // The argument is a guide text in the form that the task guide manager turns into chat text.
    // An empty result ends the command before any message is built.
    const rt::String text = module::task::TaskGuideManager::getInstance()->getTransferString(arg, u"2f70b4");
    if (text.length() == 0) return;
    // Imitates a chat message with no sender: the name, receiver and sid are null and mine is
    // true. ShowMsg is called directly, so the line goes to the chat window without passing
    // through the send handlers.
    auto msg = rt::make<rt::DynObject>();
    msg->set(u"channel", module::gameUI::chatnew::ChatManager::CHANNEL_ALL);
    msg->set(u"body", text);
    msg->set(u"name", rt::null);
    msg->set(u"to", rt::null);
    msg->set(u"mine", true);
    msg->set(u"sid", rt::null);
    // The flag marks the message as a task guide, and task_guide_id beside it keeps the raw
    // argument, while body holds the text made from it.
    msg->set(u"tipFlag", module::gameUI::chatnew::ChatManager::TASK_GUIDE);
    msg->set(u"task_guide_id", arg);
    module::gameUI::chatnew::ChatNew::getInstance()->ShowMsg(msg);
}

void DeveloperManager::doGameUIScale(const rt::String& arg) { Common::ui()->iGameUI()->setScale(number(arg)); }

void DeveloperManager::doRoleUIScale(const rt::String& arg) { Common::ui()->iGameUI()->setLeftTopScale(number(arg)); }

void DeveloperManager::doStoryUIScale(const rt::String& arg) {
    Common::ui()->iGameUI()->setStoryTargetScale(number(arg));
}

void DeveloperManager::doWhoAmI(const rt::String&) {
    // Held in a local, so the clipboard and the tip are sure to carry the same text.
    const rt::String nickname = model::MainModelLocator::getInstance()->main->role()->nickname;
    rt::System::setClipboard(nickname);
    resultTip(rt::String(u"2@@已经成功复制昵称至剪贴板 | ") + nickname);
}

// ---- events, requests and platform tests --------------------------------------------------

void DeveloperManager::doNotify(const rt::String& arg) {
    // Wrapped in an object with a body member, the shape that SystemManager's parser is given.
    // That method shares its name with the one in this class but is a different parser.
    auto line = rt::make<rt::DynObject>();
    line->set(u"body", arg);
    SystemManager::getInstance()->parseTextClickToDo(line);
}

void DeveloperManager::doChatCode(const rt::String& arg) { net::ChatControl::getInstance()->chat()->pushReceive(arg); }

void DeveloperManager::doEnterUncharted(const rt::String& arg) {
    // The id is converted here, so the event carries an unsigned number and not the typed text.
    mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MAIN,
                                                    rt::make<events::uncharted::GetUnchartedEnterEvent>(unsignedInteger(arg)));
}

// The HUD's quit, whose log-out keeps the account key out of every address.
void DeveloperManager::doExit(const rt::String&) { module::gameUI::RoleInfo::quitBtnClick(); }

void DeveloperManager::doTestPay(const rt::String&) {
    // Both values are fixed and the argument is ignored. The event goes to the AppMain dispatcher,
    // not to Constants::MAIN, which the other events here use.
    auto data = rt::make<rt::DynObject>();
    data->set(u"name", rt::String(u"购买海币"));
    data->set(u"fee", 1);
    mvc::control::MvcEventDispatcher::dispatchEvent(u"AppMain", rt::make<mvc::control::MvcEvent>(u"APP_PAY", data));
}

void DeveloperManager::doTestQQBuy(const rt::String&) { testQQbuy(); }

void DeveloperManager::doQQCompassTest(const rt::String&) { common::QQCompassManager::getInstance()->reportRegister(); }

void DeveloperManager::doTestFeed(const rt::String&) { JSManager::getInstance()->sendFeed(0, u"1", u"2", u"3", u"4"); }

void DeveloperManager::doTaskOrder(const rt::String& arg) { showTaskOder(arg); }

void DeveloperManager::doTestWrite(const rt::String& arg) { writeFile(arg); }

void DeveloperManager::doTestJsonNew(const rt::String&) { testJsonNew(); }

void DeveloperManager::doMoveShip(const rt::String&) {}

// ---- the routines --------------------------------------------------------------------------

void DeveloperManager::testFind(bool isOnlyShowBase64) {
    // Kept in a member because traceStr reads it from a timer, after this call has returned.
    _isOnlyShowBase64 = isOnlyShowBase64;
    // New containers for each sweep, so the routes, marks and indexes of an earlier run do not
    // show up in this one's output.
    _dict = rt::make<rt::Dictionary>();
    _dict1 = rt::make<rt::Dictionary>();
    _traceArr = rt::make<rt::Array>();
    const std::size_t n = module::world::NavigateManager::getInstance()->pointNameList->length();
    // Division rounded up. If _length were 10, 25 points would give (25 + 9) / 10 = 3 batches,
    // starting at 0, 10 and 20. An empty point list gives no batches, so no timer is set and
    // nothing is printed.
    _test_times = static_cast<std::uint32_t>((n + _length - 1) / _length);
    for (std::uint32_t i = 0; i < _test_times; ++i) {
        const auto start = static_cast<std::int32_t>(i * _length);
        // The batches are spread over timers one gap apart, the first with no delay, so the client
        // can go on working between them. A single loop over every pair of points would hold it up
        // until the end.
        _timeouts.push_back(
            rt::setTimeout(rt::weakly(this, [this, start] { dotestFind(start); }), double(_timeGap) * i));
        // Only the last pass schedules the printout, one gap after the last batch: with 3 batches
        // these run at 0, 1 and 2 gaps and traceStr at 3.
        if (i + 1 == _test_times)
            _timeouts.push_back(rt::setTimeout(rt::weakly(this, &DeveloperManager::traceStr), double(_timeGap) * (i + 1)));
    }
}

// Finds the routes from each point of one batch to every point of the list. Results gather in
// _dict under the line's name, and _dict1 remembers which names are done. Both are members, so a
// line met in an earlier batch is not searched again.
void DeveloperManager::dotestFind(std::int32_t start) {
    const auto& navigate = module::world::NavigateManager::getInstance();
    const rt::Ref<rt::Array> list = navigate->pointNameList;
    const auto end = start + static_cast<std::int32_t>(_length);
    for (std::int32_t i = start; i < end; ++i) {
        const int began = rt::getTimer();
        // The last batch usually reaches past the end of the list: with 25 points and a start of
        // 20, a batch length of 10 gives an end of 30, and the loop stops at 25.
        if (i >= static_cast<std::int32_t>(list->length())) break;
        // Records the position in the list, not the point's name, so the printout shows which
        // start points were covered.
        _traceArr->push(i);
        for (std::size_t j = 0; j < list->length(); ++j) {
            const rt::String from = rt::toString(list->get(i));
            const rt::String to = rt::toString(list->get(j));
            // The list entries are taken as text and converted to numbers for the navigator, while
            // the test below compares the texts.
            const rt::String key = navigate->getLineName(rt::toUint32(rt::toNumber(from)), rt::toUint32(rt::toNumber(to)));
            // A point is not routed to itself. The key decides what counts as done, so two pairs
            // with the same line name share one stored route, that of the pair met first.
            if (from != to && !rt::toBoolean(_dict1->get(key))) {
                _dict1->set(key, true);
                // Joined into one comma-separated text, for example 3,7,12, which traceStr can
                // print as it stands.
                _dict->set(key, navigate->find(rt::toUint32(rt::toNumber(from)), rt::toUint32(rt::toNumber(to)))->join(u","));
            }
        }
        // Logged for each start point, so the time is that of its searches against the whole list.
        Log::print(this, u"dotestFind", i, list->length(), rt::getTimer() - began);
    }
}

void DeveloperManager::traceStr() {
    // Cleared once at the start; the traces below then add to each other and stay on screen
    // together.
    Debug::clear();
    // The readable part, the indexes and one line per route, is left out when only the encoded
    // text was asked for.
    if (!_isOnlyShowBase64) {
        rt::String listing = u"";
        for (const rt::Value& key : _dict->keys())
            listing = listing + rt::toString(key) + u"  |  " + rt::toString(_dict->get(key)) + u"\n";
        Debug::trace(rt::String(u"---------------\n"), _traceArr);
        Debug::trace(rt::String(u"-------------------\n"), listing);
    }
    // Printed in both modes, from the same dictionary as the listing above.
    Debug::trace(rt::String(u"-------------------\n"), module::world::WorldPathVO::encoder(_dict));
}

void DeveloperManager::doCheckServiceListDouble() {
    // Collects the channels that occur more than once. The first record of a channel marks it in
    // the dictionary and each later one adds it to the array, so a channel used three times is
    // listed twice. An empty array means that there are no repeats.
    _serviceArray = rt::make<rt::Array>();
    _serviceListDict = rt::make<rt::Dictionary>();
    for (const common::ServiceList::Record* record : common::ServiceList::all()) {
        // Records without a channel are passed over; they have no channel text to compare.
        if (!record->channel) continue;
        const rt::String channel = record->channelText();
        if (rt::toBoolean(_serviceListDict->get(channel)))
            _serviceArray->push(channel);
        else
            _serviceListDict->set(channel, true);
    }
    clearAndPrint(_serviceArray);
}

// Replaces the feature lists with those of a JSON text. The features shown so far are cleared
// first, then the lists are set, and the state is worked out last, so that it rests on the new
// lists.
void DeveloperManager::feature(const rt::String& value) {
    module::feature::FeatureManager::getInstance()->clearAllFeatureShow();
    const rt::Value parsed = MyJson::parse(value);
    const auto& features = model::FeatureModelLocator::getInstance();
    if (auto object = asType<rt::DynObject>(parsed)) {
        // Only members that are present replace a list: {"shows":[1,2]} sets shows and leaves
        // activations alone. A member that is there but is no array sets its list to null.
        if (object->hasOwn(u"shows")) features->shows = arrayMember(object, u"shows");
        if (object->hasOwn(u"activations")) features->activations = arrayMember(object, u"activations");
    }
    // Runs for input that is not an object as well, since the shown features were cleared above in
    // every case.
    module::feature::FeatureManager::getInstance()->updateStateDict();
}

void DeveloperManager::traceUIConfig() {
    const auto& features = model::FeatureModelLocator::getInstance();
    // Lists holding 1 and 2 print as Show:1,2 and, on the next line, activations:1,2.
    clearAndPrint(rt::String(u"Show:") + textOf(features->shows) + u"\n" + u"activations:" + textOf(features->activations));
}

void DeveloperManager::traceTaskID() {
    clearAndPrint(com::norrik::utils::MyObjectUtils::getObjectString(
        module::guide::GuideManager::getInstance()->currentGuideTarget(), 1, false));
}

void DeveloperManager::showErrorID() {
    const rt::Ref<rt::Dictionary>& register_ = common::Config::errorIDList();
    // Without a register the command ends silently and the console keeps its content.
    if (!register_) return;
    auto ids = rt::make<rt::Array>();
    // Only the keys are copied, since the ids are what is wanted; the values stored under them are
    // not printed.
    for (const rt::Value& key : register_->keys()) ids->push(key);
    print(com::norrik::utils::MyObjectUtils::getObjectString(ids, 1, false));
}

void DeveloperManager::showJson(const rt::String& value) {
    // Catches the parse error itself, ahead of the general handler in parseTextClickToDo, so the
    // console is cleared and the message says that the conversion failed.
    try {
        const rt::Value parsed = MyJson::parse(value);
        clearAndPrint(com::norrik::utils::MyObjectUtils::getObjectString(parsed, 10, false));
    } catch (const rt::Error& e) {
        clearAndPrint(rt::String(u"转换json数据失败 | ") + e.message());
    }
}

void DeveloperManager::testJsonNew() {
    const auto& res = CommonNew::res();
    // The resource name has to match the one that testJson passes to getText, because the name is
    // the only link between the two steps.
    res->addRes(u"MovieStaticData1", CommonNew::service() + u"/static/storyshows.gz", Constants::RES_TYPE_TEXT);
    // The timing has to wait for the text, so it runs from the callback of the load.
    res->load(rt::weakly(this, &DeveloperManager::testJson));
}

void DeveloperManager::testJson() {
    const rt::String text = CommonNew::res()->getText(u"MovieStaticData1", false);
    // Three marks enclose two loops: test1 to test2 covers MyJson and test2 to test3 covers
    // rt::JSON. Both parse the same text 100 times, so the two differences can be compared
    // directly.
    MyDebug::addTime(u"test1");
    for (int i = 0; i < 100; ++i) MyJson::parse(text);
    MyDebug::addTime(u"test2");
    for (int i = 0; i < 100; ++i) rt::JSON::parse(text);
    MyDebug::addTime(u"test3");
    print(rt::String(u"现有耗时"), MyDebug::getDifference(u"test1", u"test2"));
    print(rt::String(u"ghostcat"), MyDebug::getDifference(u"test2", u"test3"));
}

// Starts a chain that runs through events: once the interface is hidden, a key listener is set;
// the key ends the movie; once the interface is back, the last listener goes. isBegin chooses
// between the two commands that share this routine.
void DeveloperManager::startStoryMovie(const rt::String& arg, bool isBegin) {
    // Registered before startMovie, so the event is caught even if it is sent during that call.
    _storyListeners.on(*mvc::control::MvcEventDispatcher::getInstance(Constants::MAIN), u"StoryMovieHideUiComplete", this,
                       &DeveloperManager::onStoryMovieHideUiComplet);
    const auto& movies = module::story::StoryMovieManager::getInstance();
    // The id has to be set first, because startMovie is not given one.
    movies->setMovieIDInTest(unsignedInteger(arg), false);
    movies->startMovie(isBegin, u"");
}

void DeveloperManager::onStoryMovieHideUiComplet(rt::Event&) {
    // The listener removes itself, so a later movie that was not started from here does not set
    // the key handler.
    _storyListeners.clear();
    rt::Ref<rt::Stage> stage = Common::ui()->stage();
    _keyListeners.on(*stage, rt::KeyboardEvent::KEY_UP, this, &DeveloperManager::keyUpHandler);
    // Moves the keyboard focus off the chat input in which the command was typed, so the key goes
    // to the stage.
    stage->setFocus(stage);
    resultTip(CommonNew::config()->getLanguage(u"040503"));
}

void DeveloperManager::keyUpHandler(rt::Event& e) {
    auto* key = dynamic_cast<rt::KeyboardEvent*>(&e);
    // Other keys return with the listeners still in place, so the movie goes on until the key with
    // code 27 is released.
    if (!key || key->keyCode != 27) return;
    // Removed at the first matching key, so pressing it again while the movie closes does not run
    // this a second time.
    _keyListeners.clear();
    _storyListeners.clear();
    // Set before hideMovie, for the same reason as the listener in startStoryMovie: the event may
    // come during the call.
    _storyListeners.on(*mvc::control::MvcEventDispatcher::getInstance(Constants::MAIN), u"StoryMovieShowUiComplete", this,
                       &DeveloperManager::onStoryMovieShowUiComplet);
    module::story::StoryMovieManager::getInstance()->hideMovie();
}

// The end of the chain: after this no story listener is left, and the next test starts afresh.
void DeveloperManager::onStoryMovieShowUiComplet(rt::Event&) { _storyListeners.clear(); }

void DeveloperManager::onTestGetReward(std::uint32_t type, const rt::String& action) {
    // One sample reward. The texts point to constants that outlive the table, and the record made
    // below takes its values from here.
    struct Row {
        const char16_t* type;
        const char16_t* title;
        std::int32_t amount;
        double id;
    };
    // Stands for a reward without an item id, such as gold. NaN is equal to no number, so it
    // cannot be mistaken for an id.
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    const Row rows[] = {
        {u"GOLD", u"金币", 12222, none},          {u"COINS", u"银币", 12222, none},
        {u"MILITARY", u"战功", 12222, none},      {u"REPUTATION", u"声望", 222, none},
        {u"ACTIVITY", u"活躍度", 12222, none},    {u"EQUIPMENT", u"稀有裝備", 0, 9},
        {u"CHEST", u"宝箱", 1, 279},              {vo::item::ItemBasicVO::MIRACLE, u"", 1, 142},
        {u"DESIGN", u"图纸", 222, 450},
    };
    // Types count from 1. Without the lower bound a type of 0 would wrap around in type - 1 and
    // read far outside the table.
    if (type < 1 || type > std::size(rows)) return;
    // Type 7 reads rows[6], the CHEST row with amount 1 and id 279.
    const Row& row = rows[type - 1];
    auto record = rt::make<vo::common::ResourceResultVO>();
    record->is_add = true;
    record->action = action;
    record->type = row.type;
    record->title = row.title;
    record->amount = row.amount;
    record->id = row.id;
    // The record takes the same way as a plain tip text, so the reward is shown by the result
    // manager and not drawn here.
    resultTip(record);
}

void DeveloperManager::onTestUpdateMovie(std::uint32_t type) {
    // Types 1, 2 and 5 have an animation here; any other number reaches the default case and does
    // nothing.
    switch (type) {
        case 1: common::GameUpdateManager::getInstance()->doLevelUpdate(); break;
        case 2: common::GameUpdateManager::getInstance()->doVIPUpdate(0); break;
        case 5: module::gameUI::showPeeragesUpdate(); break;
        default: break;
    }
}

void DeveloperManager::writeFile(const rt::String& url) {
    try {
        // Kept for onloadComplete, which gets only the event and needs the address to build the
        // storage name.
        _url = url;
        // The loader is made at the first use and kept. Adding the listener here and not at each
        // call means that one finished load runs the handler once.
        if (!_urlLoader) {
            _urlLoader = rt::make<rt::URLLoader>();
            // Binary, because onloadComplete passes the data on as a ByteArray.
            _urlLoader->dataFormat = rt::URLLoaderDataFormat::BINARY;
            _urlLoader->on(rt::Event::COMPLETE, this, &DeveloperManager::onloadComplete);
        }
        // The call only starts the load, so the catch below covers errors thrown at the start; the
        // data arrives later through the listener.
        _urlLoader->load(rt::URLRequest(url));
    } catch (const rt::Error& e) {
        Log::print(this, e.message());
    }
}

void DeveloperManager::onloadComplete(rt::Event&) {
    // The storage name of the address without its scheme; the file bridge keeps it inside the
    // storage folder.
    rt::String path = _url;
    // The two prefixes cannot be confused, as they differ at the fifth character, so the order of
    // the tests does not matter. An address with neither prefix is used whole.
    if (path.startsWith(kHttp))
        path = path.substr(rt::String(kHttp).length());
    else if (path.startsWith(kHttps))
        path = path.substr(rt::String(kHttps).length());
    // The result of the writing comes back through writeComplete, so this method ends before the
    // outcome is known.
    common::AppFileManager::getInstance()->dispatchWriteFileEvent(path, asType<rt::ByteArray>(_urlLoader->data),
                                                                 rt::weakly(this, &DeveloperManager::writeComplete));
}

void DeveloperManager::writeComplete(const rt::Ref<vo::AppReadFileVO>& readFile) {
    // Success is shown to the user as a tip with the stored name; a failure goes only to the log.
    if (readFile->succeed)
        resultTip(rt::String(u"2@@复制成功| ") + readFile->url);
    else
        Log::print(this, readFile->error);
}

void DeveloperManager::showGiftDaysPanelHandler() {
    // The bar stays up across the load and is taken down by showGiftDay, which runs when the load
    // calls back.
    Common::ui()->showLoadBar();
    // The address and version come from the resource configuration, so this command loads the same
    // entry that is configured under that name.
    rt::Ref<rt::XMLList> entry = CommonNew::config()->getResConfig(u"giftDay");
    const auto& res = CommonNew::res();
    res->addRes(u"giftDay", entry->attribute(u"url"), Constants::RES_TYPE_CLA, entry->attribute(u"version"));
    res->load(rt::weakly(this, &DeveloperManager::showGiftDay));
}

void DeveloperManager::showGiftDay() {
    // Runs after the resource has arrived. The panel is opened only here because the library it
    // belongs to is loaded on demand.
    Common::ui()->hideLoadBar();
    module::gameUI::worldActivity::activity::GiftPanel::showPanel();
}

void DeveloperManager::showBasicBuyPanel() { module::BuyBasicSinglePanel::showPanel(); }

void DeveloperManager::showPayPanel(const rt::String& info) {
    // The typed argument goes to the panel unchanged. The callback only opens a test alert, which
    // shows that the panel called it.
    module::PayPanel::showPayPanel(
        info, 20, [] { components::Alert::show(u"test", std::nullopt, nullptr, true, 0, u"alert3", u""); }, u"", u"", 1);
}

void DeveloperManager::showFCMPanel(const rt::String&) { module::gameUI::FCMView::showPanel(); }

void DeveloperManager::showTaskOder(const rt::String& info) {
    // Sends the typed text unchanged as the data of the event; listeners of GAME_TARGET_UPDATE get
    // a string here.
    mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MAIN,
                                                    rt::make<mvc::control::MvcEvent>(u"GAME_TARGET_UPDATE", info));
}

void DeveloperManager::testQQbuy() { JSManager::getInstance()->qqBuy(u"testParam", u"test"); }

void DeveloperManager::qqCompassTrage(const rt::String& value) {
    // Clears even when the value matches none of the three cases, so an unknown argument leaves an
    // empty console. The cases use print, as the clearing is already done.
    Debug::clear();
    if (value == u"1")
        print(common::QQCompassManager::REPORT_LOGIN());
    else if (value == u"2")
        print(common::QQCompassManager::REPORT_REGISTER());
    else if (value == u"3")
        print(common::QQCompassManager::REPORT_EXCHANGE());
}

// Compared loosely because the parameter is a general value: the text 1 and the number 1 both turn
// the test flag on. Any other value turns it off, so the same command serves both ways.
void DeveloperManager::setTest(const rt::Value& value) { net::Service::isTest() = rt::looseEquals(value, rt::String(u"1")); }

}  // namespace game::utils
