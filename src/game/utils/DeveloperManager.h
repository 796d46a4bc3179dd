#pragma once
// The developer console hidden in the chat input: a line the player is about to send that begins
// with one of the command markers ("@@" + four letters or digits + "@@", then the argument) runs
// that command instead of being sent. The commands print diagnostics into the debug console
// (game::utils::debug::Debug), open panels, play effects, change local model and configuration
// values and post a few events.
//
// The console is a command path into the game, so it is no part of the game library: its own
// library target (devconsole), linked only into the tests and the developer client (client_dev),
// which install it behind the chat's door (DeveloperConsole, install()). Even there it answers
// only while CommonNew::debug() is set; otherwise every line answers false and is sent as typed.
//
// A command whose target does not exist at run time (a null model, no UI manager, no HUD)
// stops with the runtime's error; parseTextClickToDo catches it, prints its message into the
// debug console and still answers true (the line is not sent).
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"
#include "rt/Value.h"

namespace game::utils {

class DeveloperManager : public rt::Object, public rt::Singleton<DeveloperManager> {
    RT_CLASS(DeveloperManager, rt::Object)
public:
    // The command markers.
    static constexpr const char16_t* DO_HELP = u"@@help@@";
    static constexpr const char16_t* ERROR_ID = u"@@seid@@";
    static constexpr const char16_t* SHOW_DEBUG = u"@@sbug@@";
    static constexpr const char16_t* PING = u"@@ping@@";
    static constexpr const char16_t* SHOW_FUNCTION_ERROR = u"@@sfer@@";
    static constexpr const char16_t* D_BASE64 = u"@@db64@@";
    static constexpr const char16_t* E_BASE64 = u"@@eb64@@";
    static constexpr const char16_t* SHOW_MyJson = u"@@json@@";
    static constexpr const char16_t* MACHINE_INFO = u"@@info@@";
    static constexpr const char16_t* APPCONFIG = u"@@sapp@@";
    static constexpr const char16_t* CHECK_LANGUAGE = u"@@clan@@";
    static constexpr const char16_t* SHOW_VER = u"@@sver@@";
    static constexpr const char16_t* DO_TRACE_FEATURE_CONFIG = u"@@dtfc@@";
    static constexpr const char16_t* DO_TRACE_SHOWS_AND_ACTIVATIONS = u"@@trui@@";
    static constexpr const char16_t* DO_TRACE_TASK_ID = u"@@ttid@@";
    static constexpr const char16_t* DO_CHANGE_FIGHT_DATA = u"@@fcfg@@";
    static constexpr const char16_t* DO_SHOW_CURRENT_FIGHT_DATA = u"@@scfd@@";
    static constexpr const char16_t* FIND = u"@@find@@";
    static constexpr const char16_t* TEST_FIND = u"@@tfin@@";
    static constexpr const char16_t* CHECK_SERVICE_LIST_DOUBLE = u"@@csld@@";
    static constexpr const char16_t* QQ_COMPASS_TARCE = u"@@qqct@@";
    static constexpr const char16_t* DO_CHANGE_TASK = u"@@ctid@@";
    static constexpr const char16_t* DO_CHANGE_GUIDE_CONFIG = u"@@gxml@@";
    static constexpr const char16_t* DO_SET_FEATURE_CONFIG = u"@@dsfc@@";
    static constexpr const char16_t* DO_CHANGE_FEATURE_SHOWS_AND_ACTIVATIONS = u"@@cfsa@@";
    static constexpr const char16_t* CHANGE_FEATURE_ALL = u"@@cfal@@";
    static constexpr const char16_t* DO_CHANGE_RESULT_SPEED = u"@@dcrs@@";
    static constexpr const char16_t* TRACE_BATTLE = u"@@trba@@";
    static constexpr const char16_t* SET_TEST = u"@@stes@@";
    static constexpr const char16_t* SHOW_FPS = u"@@sfps@@";
    static constexpr const char16_t* SHOW_QQISYELLOW = u"@@qisy@@";
    static constexpr const char16_t* SHOW_QQISYEARYELLOW = u"@@qiyy@@";
    static constexpr const char16_t* SHOW_QQSETLV = u"@@qslv@@";
    static constexpr const char16_t* SHOW_QQNEWDAILY = u"@@qnrd@@";
    static constexpr const char16_t* SHOW_BOSS_SCENE = u"@@boss@@";
    static constexpr const char16_t* KUAFU_SHOP = u"@@kufu@@";
    static constexpr const char16_t* KUAFU_PANEL = u"@@kuaf@@";
    static constexpr const char16_t* SHOW_QQDAILYGIFT = u"@@qdly@@";
    static constexpr const char16_t* SHOW_QQNEWGIFT = u"@@qnew@@";
    static constexpr const char16_t* SHOP_SHOWR = u"@@shop@@";
    static constexpr const char16_t* DISCOVER_NEWHARBOR = u"@@dnhb@@";
    static constexpr const char16_t* SHOW_MONITOR = u"@@smon@@";
    static constexpr const char16_t* SHOW_BASIC_BUY_PANEL = u"@@sbbp@@";
    static constexpr const char16_t* SHOW_PAY_PANEL = u"@@spay@@";
    static constexpr const char16_t* SHOW_FCM = u"@@sfcm@@";
    static constexpr const char16_t* DO_SHOW_STORY_MOVIE = u"@@dssm@@";
    static constexpr const char16_t* DO_SHOW_STORY_MOVIE_AFTER = u"@@dsma@@";
    static constexpr const char16_t* DO_SHOW_TASK_MOVIE = u"@@dstm@@";
    static constexpr const char16_t* SHOW_FEATURE_MOVIE = u"@@fmst@@";
    static constexpr const char16_t* UPDATE_ROLE_LEVEL = u"@@urld@@";
    static constexpr const char16_t* TEST_GETREWARDS = u"@@rwrd@@";
    static constexpr const char16_t* TASK_OVER = u"@@tkov@@";
    static constexpr const char16_t* SHOW_TASK_GUIDE_TITLE = u"@@tgat@@";
    static constexpr const char16_t* GAME_UI_SCALE = u"@@guss@@";
    static constexpr const char16_t* ROLE_UI_SCALE = u"@@gus1@@";
    static constexpr const char16_t* STORY_UI_SCALE = u"@@gus2@@";
    static constexpr const char16_t* WHO_AM_I = u"@@wami@@";
    static constexpr const char16_t* SHOW_NOTIFY_INFORMATION = u"@@noti@@";
    static constexpr const char16_t* DO_SPECAIL_CHAT_CODE = u"@@chat@@";
    static constexpr const char16_t* ENTER_UNCHARTED = u"@@jrmj@@";
    static constexpr const char16_t* DO_EXIT = u"@@exit@@";
    static constexpr const char16_t* TEST_PAY = u"@@tpay@@";
    static constexpr const char16_t* TEST_QQ_BUY = u"@@tqqb@@";
    static constexpr const char16_t* QQ_COMPASS_TEST = u"@@qqts@@";
    static constexpr const char16_t* TEST_FEED = u"@@feed@@";
    static constexpr const char16_t* TASK_ODER = u"@@tkod@@";
    static constexpr const char16_t* TEST_WRITE = u"@@writ@@";
    static constexpr const char16_t* TEST_JSON_NEW = u"@@tjso@@";
    static constexpr const char16_t* MOVE_SHIP = u"@@move@@";

    // One command: its marker, its constant's name and what it does with the argument.
    struct Command {
        const char16_t* marker;
        const char16_t* name;
        void (DeveloperManager::*run)(const rt::String& arg);
    };
    // Every command, in the order of the help's groups (diagnostics, model and configuration
    // changes, panels and effects, events and platform tests).
    static std::span<const Command> commands();

    explicit DeveloperManager(Token);
    ~DeveloperManager() override;

    // Puts the console behind the chat's door (game::utils::DeveloperConsole) for this run.
    static void install();

    // Runs the command at the start of value; true when value began with a command marker
    // (whatever the command did), false otherwise and always while CommonNew::debug() is off.
    bool parseTextClickToDo(const rt::String& value);

    // The help text of "@@help@@".
    const rt::String& help() const { return _help; }
    // The feature text of "@@cfal@@": "@@cfsa@@" and every feature 1 to 40 shown and activated.
    static rt::String featureAllText();

    // The route sweep's spacing (ms) and sources per batch.
    std::uint32_t timeGap() const { return _timeGap; }
    std::uint32_t batchLength() const { return _length; }

    // The routines the commands run that others may call too.
    void onTestGetReward(std::uint32_t type, const rt::String& action = u"");
    void showErrorID();
    void showGiftDaysPanelHandler();
    void showGiftDay();

private:
    void init();

    // The commands.
    void doHelp(const rt::String& arg);
    void doErrorId(const rt::String& arg);
    void doShowDebug(const rt::String& arg);
    void doPing(const rt::String& arg);
    void doShowFunctionError(const rt::String& arg);
    void doDecodeBase64(const rt::String& arg);
    void doEncodeBase64(const rt::String& arg);
    void doShowJson(const rt::String& arg);
    void doMachineInfo(const rt::String& arg);
    void doAppConfig(const rt::String& arg);
    void doCheckLanguage(const rt::String& arg);
    void doShowVer(const rt::String& arg);
    void doTraceFeatureConfig(const rt::String& arg);
    void doTraceShowsAndActivations(const rt::String& arg);
    void doTraceTaskId(const rt::String& arg);
    void doChangeFightData(const rt::String& arg);
    void doShowCurrentFightData(const rt::String& arg);
    void doFind(const rt::String& arg);
    void doTestFind(const rt::String& arg);
    void doCheckServiceList(const rt::String& arg);
    void doQQCompassTrace(const rt::String& arg);
    void doChangeTask(const rt::String& arg);
    void doChangeGuideConfig(const rt::String& arg);
    void doSetFeatureConfig(const rt::String& arg);
    void doChangeFeature(const rt::String& arg);
    void doChangeFeatureAll(const rt::String& arg);
    void doChangeResultSpeed(const rt::String& arg);
    void doTraceBattle(const rt::String& arg);
    void doSetTest(const rt::String& arg);
    void doShowFps(const rt::String& arg);
    void doQQIsYellow(const rt::String& arg);
    void doQQIsYearYellow(const rt::String& arg);
    void doQQSetLevel(const rt::String& arg);
    void doQQNewDaily(const rt::String& arg);
    void doBossScene(const rt::String& arg);
    void doKuafuShop(const rt::String& arg);
    void doKuafuPanel(const rt::String& arg);
    void doQQDailyGift(const rt::String& arg);
    void doQQNewGift(const rt::String& arg);
    void doShop(const rt::String& arg);
    void doDiscoverNewHarbor(const rt::String& arg);
    void doShowMonitor(const rt::String& arg);
    void doBasicBuyPanel(const rt::String& arg);
    void doPayPanel(const rt::String& arg);
    void doFCM(const rt::String& arg);
    void doStoryMovie(const rt::String& arg);
    void doStoryMovieAfter(const rt::String& arg);
    void doTaskMovie(const rt::String& arg);
    void doFeatureMovie(const rt::String& arg);
    void doUpdateRoleLevel(const rt::String& arg);
    void doGetRewards(const rt::String& arg);
    void doTaskOver(const rt::String& arg);
    void doTaskGuideTitle(const rt::String& arg);
    void doGameUIScale(const rt::String& arg);
    void doRoleUIScale(const rt::String& arg);
    void doStoryUIScale(const rt::String& arg);
    void doWhoAmI(const rt::String& arg);
    void doNotify(const rt::String& arg);
    void doChatCode(const rt::String& arg);
    void doEnterUncharted(const rt::String& arg);
    void doExit(const rt::String& arg);
    void doTestPay(const rt::String& arg);
    void doTestQQBuy(const rt::String& arg);
    void doQQCompassTest(const rt::String& arg);
    void doTestFeed(const rt::String& arg);
    void doTaskOrder(const rt::String& arg);
    void doTestWrite(const rt::String& arg);
    void doTestJsonNew(const rt::String& arg);
    void doMoveShip(const rt::String& arg);

    // The routines.
    void setTest(const rt::Value& value);
    void testJsonNew();
    void testJson();
    void writeFile(const rt::String& url);
    void onloadComplete(rt::Event& e);
    void writeComplete(const rt::Ref<vo::AppReadFileVO>& readFile);
    void qqCompassTrage(const rt::String& value);
    void showTaskOder(const rt::String& info);
    void showFCMPanel(const rt::String& info);
    void showPayPanel(const rt::String& info);
    void showBasicBuyPanel();
    void testQQbuy();
    void doCheckServiceListDouble();
    void testFind(bool isOnlyShowBase64 = false);
    void dotestFind(std::int32_t start);
    void traceStr();
    void showJson(const rt::String& value);
    void onTestUpdateMovie(std::uint32_t type);
    void startStoryMovie(const rt::String& arg, bool isBegin);
    void onStoryMovieHideUiComplet(rt::Event& e);
    void keyUpHandler(rt::Event& e);
    void onStoryMovieShowUiComplet(rt::Event& e);
    void traceTaskID();
    void traceUIConfig();
    void feature(const rt::String& value);
    void showFightReport(const rt::Value& report);

    std::uint32_t _length = 4;
    std::uint32_t _timeGap = 8000;
    std::uint32_t _test_times = 0;
    bool _isOnlyShowBase64 = false;
    rt::Ref<rt::URLLoader> _urlLoader;
    rt::String _url;
    rt::Ref<rt::Dictionary> _serviceListDict;
    rt::Ref<rt::Array> _serviceArray;
    rt::Ref<rt::Dictionary> _dict;
    rt::Ref<rt::Dictionary> _dict1;
    rt::Ref<rt::Array> _traceArr;
    rt::String _help;

    // The sweep's pending timeouts (cancelled when the console goes).
    std::vector<unsigned> _timeouts;
    // The story-movie test's listeners (the "main" channel, the stage).
    rt::Connections _storyListeners;
    rt::Connections _keyListeners;
};

}  // namespace game::utils
