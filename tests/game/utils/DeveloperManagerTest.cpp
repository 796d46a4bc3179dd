// The developer console: every marker with what it does (through the least classes' records,
// the stand-in UI manager and HUD, the recorded slots and the models), what is not a command,
// the console's gate, the route sweep on the manual clock, malformed documents, and the
// commands whose target is missing at run time.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/commands/common/UpdateCommand.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Config.h"
#include "game/common/GameUpdateManager.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/module/vip/VipPanel.h"
#include "game/common/QQCompassManager.h"
#include "game/common/UIManager.h"
#include "game/utils/debug/DebugManager.h"
#include "rt/MovieClip.h"
#include "rt/Dictionary.h"
#include "game/common/interfaces/IResource.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/discover/DiscoverNewHarborPanel.h"
#include "game/module/exchange/Exchange.h"
#include "game/module/exchange/ShopPanel.h"
#include "game/module/gameUI/FCMView.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/gameUI/worldActivity/activity/GiftPanel.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuBillboardPanel.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/gameUI/QQDailyGiftPanel.h"
#include "game/module/gameUI/QQNewGiftPanel.h"
#include "game/module/story/StoryMovieManager.h"
#include "game/vo/story/StoryMovieVO.h"
#include "game/module/task/TaskGuideManager.h"
#include "game/module/world/NavigateManager.h"
#include "game/module/world/WorldPathVO.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/net/Service.h"
#include "game/utils/DeveloperConsole.h"
#include "game/utils/DeveloperManager.h"
#include "game/utils/debug/Debug.h"
#include "game/vo/discover/DiscoverHarborsVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/QQVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/qq/QQInfoVO.h"
#include "rt/Array.h"
#include "rt/Navigate.h"
#include "rt/Clipboard.h"
#include "rt/DynObject.h"
#include "rt/ExternalInterface.h"
#include "rt/KeyboardEvent.h"
#include "rt/ByteArray.h"
#include "rt/Function.h"
#include "game/vo/AppReadFileVO.h"
#include "game/common/AppFileManager.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/FakeGameUI.h"
#include "support/DescribeValue.h"
#include "support/FeedbackLog.h"
#include "support/HttpTestServer.h"
#include "support/Json.h"
#include "support/SeenViews.h"
#include "support/SingletonChecks.h"
#include "support/UiFixture.h"
#include "support/PageRecorder.h"
#include "game/module/BuyPanelFixture.h"

namespace {

using game::common::Common;
using game::common::CommonNew;
using game::common::Constants;
using game::utils::DeveloperConsole;
using game::utils::DeveloperManager;
using game::utils::debug::Debug;
using Lines = std::vector<std::string>;

static_assert(ClosedSingleton<DeveloperManager>);

std::string utf8(const rt::String& s) { return s.toUtf8(); }

// The debug console's text with its line breaks as "\n".
std::string consoleText() {
    std::string text = utf8(Debug::text());
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text;
}

// The resource queue as the console uses it: queued resources and loads are recorded, a load's
// completion is run by the test, texts are set by the test.
class RecordingResource : public game::common::interfaces::IResource {
    RT_CLASS(RecordingResource, game::common::interfaces::IResource)
public:
    Lines calls;
    std::vector<std::function<void()>> completions;
    std::map<rt::String, rt::String> texts;

    // The harbours' static tables are empty; no other table is there.
    rt::Value getJson(const rt::String& name, bool) override {
        if (name == u"CommoditiesStaticData" || name == u"HarborsStaticData") return rt::Value(rt::make<rt::Array>());
        return rt::null;
    }
    rt::Ref<rt::XML> getXML(const rt::String&, bool) override { return nullptr; }
    void clearRes(const rt::String&) override {}
    rt::Ref<rt::Bitmap> getImage(const rt::String&, bool) override { return nullptr; }
    bool load(std::function<void()> completeFun, bool) override {
        calls.push_back("load");
        completions.push_back(std::move(completeFun));
        return true;
    }
    rt::Ref<game::utils::zip::ZipReader> getZIP(const rt::String&, bool) override { return nullptr; }
    rt::String getText(const rt::String& name, bool isDelete) override {
        calls.push_back("getText:" + utf8(name) + (isDelete ? "|delete" : "|keep"));
        return texts[name];
    }
    rt::Ref<rt::DisplayObject> getSWF(const rt::String&, bool) override { return nullptr; }
    bool addRes(const rt::String& name, const rt::String& url, const rt::String& type, const rt::String& version,
                const rt::String&) override {
        calls.push_back("addRes:" + utf8(name) + "|" + utf8(url) + "|" + utf8(type) + "|" + utf8(version));
        return false;
    }
    bool hasRes(const rt::String&) override { return false; }
};
RT_DEFINE_CLASS(RecordingResource, "tests.RecordingResource") {}

// The fixture configuration with the resource table's "giftDay" entry.
class GiftDayConfig : public testsupport::FixtureConfig {
    RT_CLASS(GiftDayConfig, testsupport::FixtureConfig)
public:
    rt::Ref<rt::XMLList> getResConfig(const rt::String& id) override {
        if (id != u"giftDay") return nullptr;
        return rt::XML::parse(u"<res><giftDay url=\"assets/swf/GiftDay.swf\" version=\"7\"/></res>")->child(u"giftDay");
    }
};
RT_DEFINE_CLASS(GiftDayConfig, "tests.GiftDayConfig") {}

// What the commands can change, read as "source:line" for what a record gained and
// "value=text" for what a value became.
class Effects {
public:
    void log(std::string name, std::function<Lines()> lines) { logs_.push_back({std::move(name), std::move(lines), 0}); }
    void value(std::string name, std::function<std::string()> read) {
        values_.push_back({std::move(name), std::move(read), ""});
    }
    void mark() {
        for (auto& l : logs_) l.seen = l.lines().size();
        for (auto& v : values_) v.last = v.read();
    }
    Lines since() {
        Lines out;
        for (auto& l : logs_) {
            Lines now = l.lines();
            for (std::size_t i = l.seen; i < now.size(); ++i) out.push_back(l.name + ":" + now[i]);
        }
        for (auto& v : values_)
            if (std::string now = v.read(); now != v.last) out.push_back(v.name + "=" + now);
        mark();
        return out;
    }

private:
    struct Log {
        std::string name;
        std::function<Lines()> lines;
        std::size_t seen;
    };
    struct Value {
        std::string name;
        std::function<std::string()> read;
        std::string last;
    };
    std::vector<Log> logs_;
    std::vector<Value> values_;
};

template <class T>
Lines texts(const std::vector<T>& values) {
    Lines out;
    for (const auto& v : values) out.push_back(testsupport::describeValue(rt::Value(v)));
    return out;
}

template <class Panel>
std::function<Lines()> openings() {
    return [] { return texts(Panel::getInstance()->shown()); };
}

// A panel that opens itself: "shown" once it shows.
template <class Panel>
std::function<Lines()> showing() {
    return [] {
        const auto panel = Panel::existing();
        return panel && panel->isShow() ? Lines{"shown"} : Lines{};
    };
}

std::string arrayText(const rt::Ref<rt::Array>& a) { return a ? utf8(a->join(u",")) : "null"; }

// Lines for a failure message, each cut at 400 bytes.
std::string shown(const Lines& lines) {
    std::string out = "{";
    for (const auto& l : lines) out += "\n    [" + (l.size() > 400 ? l.substr(0, 400) + "..." : l) + "]";
    return out + "}";
}

struct Row {
    std::string line;
    Lines expected;
};

// The purchase panels' fixture (a signed-in user, the stand-in UI manager, the panels' skins,
// styles and layout) with the HUD, the resource queue and the recorded slots.
class DeveloperManagerTest : public BuyPanelFixture {
protected:
    void SetUp() override {
        BuyPanelFixture::SetUp();
        defineSymbols(R"([{"name": "gameUI.view.TaskOver", "kind": "MovieClip", "frames": 30},
                          {"name": "gameUI.view.LvUpdate", "kind": "MovieClip", "frames": 2}])");
        // The contest bracket's frame.
        setStyle("singlePanel3", rt::JSON::stringifyUtf8(config->getStyle(u"singlePanel2")));
        auto giftDay = rt::make<GiftDayConfig>();
        giftDay->styles = config->styles;
        giftDay->texts = config->texts;
        config = giftDay;
        CommonNew::config() = giftDay;
        CommonNew::debug() = true;
        hud = rt::make<testsupport::FakeGameUI>();
        ui->gameUI = hud;
        res = rt::make<RecordingResource>();
        CommonNew::res() = res;
        const auto sink = [this](const std::string& line) { slotCalls.push_back(line); };
        testsupport::watchFeedback(sink);
        for (const char16_t* type : {u"getUnchartedEnterEvent", u"GAME_TARGET_UPDATE", u"GetCDListEvent"}) listenFor(u"main", type);
        listenFor(u"AppMain", u"APP_PAY");
        // A sea graph of harbours 3 and 9 over anchor 1, and the chain of harbours 10 to 100.
        std::string chain;
        for (int id = 10; id < 100; id += 10)
            chain += "<l name=\"harbor" + std::to_string(id) + "_harbor" + std::to_string(id + 10) + "\"/>";
        std::string harbours = R"(<h id="3" x="0" y="0" bigX="0" bigY="0"/><h id="9" x="0" y="0" bigX="300" bigY="0"/>)";
        for (int id = 10; id <= 100; id += 10)
            harbours += "<h id=\"" + std::to_string(id) + "\" x=\"0\" y=\"0\" bigX=\"" + std::to_string(id) + "\" bigY=\"0\"/>";
        game::common::Constants::UIC_MAIN_CITY() = rt::XML::parseUtf8(
            "<MainCity><worldMapNew>" + harbours + R"(</worldMapNew><anchors><a id="1" bigX="150" bigY="50"/></anchors>)"
            R"(<lines><l name="harbor3_anchor1"/><l name="anchor1_harbor9"/>)" + chain + "</lines></MainCity>");
        DeveloperManager::install();
        watch();
    }

    void listenFor(const rt::String& channel, const rt::String& type) {
        game::mvc::control::MvcEventDispatcher::getInstance(channel)->addEventListener(type, [this, channel](rt::Event& e) {
            std::string line = utf8(channel) + "|" + utf8(e.type());
            if (auto* mvc = dynamic_cast<game::mvc::control::MvcEvent*>(&e))
                line += "|" + testsupport::describeValue(mvc->data);
            if (rt::hasProperty(e, u"id")) line += "|id " + testsupport::describeValue(rt::getProperty(e, u"id"));
            events.push_back(line);
        });
    }

    // A signed-in player: a role, a harbour, discovery data, the QQ record and the frame-rate
    // monitor.
    void signIn() {
        const auto& locator = game::model::MainModelLocator::getInstance();
        role()->nickname = u"Quill";
        auto harbor = rt::make<game::vo::harbor::HarborSimpleVO>();
        harbor->harbor_id = 5;
        locator->main->harbor(harbor);
        locator->main->discoverHarborsVO(game::vo::discover::DiscoverHarborsVO::getInstanceByObject(
            testsupport::json(R"([{"harbor_id": 2, "specialties": [{"id": 7}, {"id": 8}]}])")));
        Constants::UIC_VERSION() = rt::XML::parse(u"<version><ver>1.2 the sea charts</ver><old>1.1</old></version>");
        locator->qq = rt::make<game::vo::main::QQVO>();
        locator->qq->info(rt::make<game::vo::qq::QQInfoVO>());
        locator->qq->showPack(1);
        fps = rt::make<rt::Sprite>();
        fps->setVisible(false);
        locator->fps = rt::Value(fps);
        // The exchange window open (the frame-rate command closes it).
        const auto exchange = game::module::exchange::Exchange::instance();
        ui->manager->modules().exchange = exchange;
        ui->openWindow(exchange);
        Debug::clear();  // its tab bar's note that no tab is open yet
    }

    void watch() {
        using namespace game::module;
        effects.log("ui", [this] { return ui->opened; });
        // The manager gets a module loading bar (put up once and taken off) that commands can show.
        ui->loading = true;
        ui->loading = false;
        effects.value("loading", [this] { return std::string(ui->manager->isLoading() ? "true" : "false"); });
        // (The guide reads the bottom bar at every task and window change: not a command's effect.)
        effects.log("hud", [this] {
            Lines out;
            for (const auto& call : hud->calls)
                if (call != "getBottomBar") out.push_back(call);
            return out;
        });
        effects.log("slot", [this] { return slotCalls; });
        effects.log("res", [this] { return res->calls; });
        effects.log("event", [this] { return events; });
        // The role change effects the console plays: the level-up clip and the VIP window.
        effects.value("levelUp", [] {
            const auto& clip = game::common::GameUpdateManager::getInstance()->levelUpClip();
            return std::string(clip && clip->parent() ? "shown" : "none");
        });
        effects.value("vipPanel", [] {
            const auto panel = game::module::vip::VipPanel::existing();
            return std::string(panel && panel->stage() ? "shown" : "none");
        });
        // The movie player: its movie, before or after the fight, and whether the kept reply won.
        effects.value("story", [] {
            const auto& movies = story::StoryMovieManager::getInstance();
            std::string out = movies->movie() ? std::to_string(movies->movie()->m_id) : std::string("none");
            out += movies->isBegin() ? "|begin" : "|after";
            if (movies->data().isObject() && rt::strictEquals(rt::getProperty(movies->data(), u"is_victory"), rt::Value(true))) out += "|victory";
            return out;
        });
        effects.log("KuafuBillboardPanel", showing<gameUI::worldActivity::interservice::KuafuBillboardPanel>());
        effects.log("QQDailyGiftPanel", showing<gameUI::QQDailyGiftPanel>());
        effects.log("QQNewGiftPanel", showing<gameUI::QQNewGiftPanel>());
        effects.log("ShopPanel", showing<exchange::ShopPanel>());
        effects.log("DiscoverNewHarborPanel", [] {
            Lines out;
            if (const auto panel = discover::DiscoverNewHarborPanel::existing(); panel && panel->isStartup)
                out.push_back("harbour " + std::to_string(panel->harborId()));
            return out;
        });
        effects.log("FCMView", showing<gameUI::FCMView>());
        effects.log("GiftPanel", showing<gameUI::worldActivity::activity::GiftPanel>());
        // The chat window made beforehand: its mobile view waits on the top layer.
        gameUI::chatnew::ChatNew::getInstance();
        effects.log("chat", [] {
            Lines out;
            for (const auto& msg : testsupport::chatLines())
                out.push_back(testsupport::describeValue(msg));
            return out;
        });
        effects.log("page", [] {
            Lines out;
            for (const auto& call : testsupport::pageCalls()) {
                std::string line = utf8(call.functionName);
                for (const auto& a : call.args) line += "|" + testsupport::describeValue(a);
                out.push_back(line);
            }
            return out;
        });
        effects.log("topLayer", [this] {
            Lines out;
            for (int i = 0; i < ui->topLayer->numChildren(); ++i)
                out.push_back(utf8(rt::getQualifiedClassName(rt::Value(ui->topLayer->getChildAt(i)))));
            return out;
        });
        effects.value("debug", [] { return consoleText(); });
        effects.value("taskID", [] { return std::to_string(game::model::MainModelLocator::getInstance()->main->taskID()); });
        effects.value("banner", [] {
            auto manager = game::net::ResultManager::existing();
            auto banner = manager ? manager->taskCompleteView() : nullptr;
            return std::string(banner && banner->parent() ? "shown" : "none");
        });
        effects.value("resultSpeed", [] { return utf8(rt::numberToString(Common::resultSpeed())); });
        effects.value("isTraceBattle", [] { return CommonNew::isTraceBattle() ? "true" : "false"; });
        effects.value("isTest", [] { return game::net::Service::isTest() ? "true" : "false"; });
        effects.value("exchange", [this] {
            for (const auto& w : ui->openWindows.list())
                if (w.window == rt::as<rt::DisplayObject>(game::module::exchange::Exchange::instance())) return "open";
            return "closed";
        });
        effects.value("fps.visible", [this] { return fps ? (fps->visible() ? "true" : "false") : "none"; });
        effects.value("qq", [] {
            const auto& qq = game::model::MainModelLocator::getInstance()->qq;
            if (!qq || !qq->info()) return std::string("none");
            const auto& info = qq->info();
            return "yellow " + std::to_string(info->is_yellow_vip) + ", year " + std::to_string(info->is_yellow_year_vip) +
                   ", level " + std::to_string(info->yellow_vip_level) + ", pack " + std::to_string(qq->showPack());
        });
        effects.value("logoutPosts", [] {
            std::size_t n = 0;
            for (const auto& r : rt::Navigation::records()) n += r.method == u"POST" && r.url.endsWith(u"logout");
            return std::to_string(n);
        });
        effects.value("shows", [] { return arrayText(game::model::FeatureModelLocator::getInstance()->shows); });
        effects.value("activations", [] { return arrayText(game::model::FeatureModelLocator::getInstance()->activations); });
        effects.value("UIC_GUIDE", [] { return Constants::UIC_GUIDE() ? utf8(Constants::UIC_GUIDE()->toXMLString()) : "null"; });
        // The guide's tables as read from the document: its placement "7".
        effects.value("guide", [] {
            return game::module::guide::GuideManager::getInstance()->guidePositionDict(u"7") ? std::string("placement 7")
                                                                                            : std::string("none");
        });
        effects.value("UIC_FEATURE",
                      [] { return Constants::UIC_FEATURE() ? utf8(Constants::UIC_FEATURE()->toXMLString()) : "null"; });
        effects.value("clipboard", [] {
            return testsupport::describeValue(rt::Clipboard::getInstance()->getData(rt::ClipboardFormats::TEXT_FORMAT));
        });
        effects.value("staticCommodities", [] {
            const auto& harbor = game::model::MainModelLocator::getInstance()->main->harbor();
            if (!harbor) return std::string("no harbour");
            if (!harbor->staticCommodities) return std::string("null");
            std::string ids;  // the specialties' ids
            for (const rt::Value& item : harbor->staticCommodities->items())
                ids += (ids.empty() ? "" : ",") + rt::toString(rt::getProperty(item, u"id")).toUtf8();
            return ids;
        });
        effects.mark();
    }

    // Each row's line on an empty console is a command and does exactly what the row says.
    void expectRows(const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            advance(600);  // the feedback queue's pace: the last row's tip is over
            Debug::clear();
            effects.mark();
            EXPECT_TRUE(send(row.line)) << row.line;
            const Lines actual = effects.since();
            EXPECT_TRUE(actual == row.expected) << row.line << "\n  got:      " << shown(actual) << "\n  expected: "
                                                << shown(row.expected);
        }
    }

    // Sends line as the chat's send handler does.
    bool send(const std::string& line) { return DeveloperConsole::parseTextClickToDo(rt::String::fromUtf8(line)); }

    rt::Ref<testsupport::FakeGameUI> hud;
    rt::Ref<RecordingResource> res;
    rt::Ref<rt::Sprite> fps;
    Lines slotCalls;
    Lines events;
    Effects effects;
};

TEST_F(DeveloperManagerTest, EveryMarkerDoesItsCommand) {
    signIn();
    const std::string help = utf8(DeveloperManager::getInstance()->help());
    game::utils::debug::DebugManager::getInstance()->addDebug(u"a.txt||missing");
    game::utils::debug::DebugManager::getInstance()->addDebug(u"b.txt||refused");
    game::common::QQCompassManager::REPORT_LOGIN() = u"login report";
    game::common::Config::errorIDList() = rt::make<rt::Dictionary>();
    game::common::Config::errorIDList()->set(u"0100", true);
    game::common::Config::errorIDList()->set(u"0200", true);
    const std::string features = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,"
                                 "31,32,33,34,35,36,37,38,39,40";
    const std::vector<Row> rows = {
        // Diagnostics.
        {"@@help@@", {"debug=" + help}},
        {"@@seid@@", {"debug=[0]: String=0100\n[1]: String=0200\n"}},
        {"@@sbug@@", {"debug=a.txt||missing,b.txt||refused"}},
        {"@@ping@@", {"debug=客户端与服务器的通讯时间\n（客户端发出不含业务的请求到服务器返回的请求的时间）\n"}},
        {"@@sfer@@", {"debug=异常行为捕获\n============================"}},
        {"@@db64@@5rW35Y2X", {"debug=海南"}},
        {"@@eb64@@海南", {"debug=5rW35Y2X"}},
        {"@@json@@{\"a\":[1]}", {"debug=a:Array #0\n    [0]: int=1\n"}},
        {"@@info@@",
         {"debug=os:String = Linux\nversion:String = LNX 32,0,0,0\nmanufacturer:String = Linux\nscreenResolutionX:int = "
          "1920\nscreenResolutionY:int = 1080\nscreenDPI:int = 96\nlanguage:String = en\nisDebugger:Boolean = "
          "false\nplayerType:String = Desktop\npixelAspectRatio:int = 1\ntouchscreenType:String = none\n"}},
        {"@@sapp@@",
         {"debug=isReadLocal:Boolean = false\nsystem:String = LNX\nisWindows:Boolean = false\nos:String = "
          "Linux\nfbl:String = 1920_1080_96\nisOther:Boolean = false\nisAppleHD:Boolean = false\ndeviceLanguage:String = "
          "zh_tw\nisZanverPassport:Boolean = false\nisZanverPassportIOS:Boolean = false\nshowGiftTab:Boolean = "
          "true\nisHideGotoWeb:Boolean = false\n"}},
        {"@@clan@@", {}},
        {"@@sver@@", {"debug=<ver>1.2 the sea charts</ver>"}},
        {"@@dtfc@@", {"debug=<Feature>\n  <features/>\n  <tab scaleX=\"1\" scaleY=\"1\"/>\n</Feature>"}},
        {"@@trui@@", {"debug=Show:14,11,9\nactivations:"}},
        {"@@ttid@@", {}},
        {"@@fcfg@@{\"battle\":{\"scene\":\"s\",\"battles\":[],\"dialogs\":[]}}", {}},
        {"@@scfd@@", {}},
        {"@@find@@3|9", {"debug=harbor3,anchor1,harbor9"}},
        {"@@tfin@@", {}},
        {"@@csld@@", {"debug=fleet23,item21,role8,war6"}},
        {"@@qqct@@1", {"debug=login report"}},
        // Local models and configuration.
        {"@@ctid@@12", {"taskID=12"}},
        {"@@gxml@@<guide><scene name=\"7\"/></guide>", {"UIC_GUIDE=<guide>\n  <scene name=\"7\"/>\n</guide>", "guide=placement 7"}},
        {"@@dsfc@@<features/>", {"UIC_FEATURE=<features/>"}},
        {"@@cfsa@@{\"shows\":[3,4],\"activations\":[4]}", {"shows=3,4", "activations=4"}},
        {"@@cfal@@", {"shows=" + features, "activations=" + features}},
        {"@@dcrs@@0.5", {"resultSpeed=0.5"}},
        {"@@trba@@", {"isTraceBattle=true"}},
        {"@@stes@@1", {"isTest=true"}},
        {"@@sfps@@", {"hud:getRoleInfo", "hud:iPopular", "exchange=closed", "fps.visible=true"}},
        {"@@qisy@@", {"qq=yellow 1, year 0, level 0, pack 1"}},
        {"@@qiyy@@", {"qq=yellow 1, year 1, level 0, pack 1"}},
        {"@@qslv@@6", {"qq=yellow 1, year 1, level 6, pack 1"}},
        {"@@qnrd@@", {"hud:showGiftBtn", "qq=yellow 1, year 1, level 6, pack 2"}},
        // Windows, panels and animations.
        {"@@boss@@", {"res:addRes:giftDay|assets/swf/GiftDay.swf|class|7", "res:load", "topLayer:game.ui.main::LoadBar", "loading=true"}},
        {"@@kufu@@", {"ui:showKuafuShop:kuafuChampionShopTab", "res:load"}},
        {"@@kuaf@@", {"slot:feedback:error id_3400030|", "KuafuBillboardPanel:shown"}},
        {"@@qdly@@", {"QQDailyGiftPanel:shown"}},
        {"@@qnew@@", {"QQNewGiftPanel:shown"}},
        {"@@shop@@", {"ShopPanel:shown"}},
        {"@@dnhb@@", {"DiscoverNewHarborPanel:harbour 5", "staticCommodities=7,8"}},
        // The manager builds the monitor window, whose skins this fixture has not: the window's
        // own complaint shows the command reached it.
        {"@@smon@@", {"debug=@@smon@@ The game UI document's scrollBar names no scroll bar skin (view \"\")"}},
        {"@@sbbp@@", {"topLayer:game.components::ModalTransparency", "topLayer:game.module::BuyBasicSinglePanel"}},
        {"@@spay@@<b>pay</b>", {"topLayer:game.module::PayPanel"}},
        {"@@sfcm@@", {"FCMView:shown"}},
        {"@@dssm@@31", {"story=none|begin|victory"}},
        // The after-battle movie ends the battle: the scene before it returns (the main city).
        {"@@dsma@@32", {"ui:showMainCity", "res:addRes:Sea1|assets/img/bg/Sea1.swf|class|", "res:load",
                        "story=none|after|victory"}},
        {"@@dstm@@44", {}},
        {"@@fmst@@3", {}},
        {"@@urld@@1", {"levelUp=shown"}},
        {"@@rwrd@@7",
         {"slot:feedback:{\"amount\":1,\"is_add\":true,\"key\":0,\"type\":\"CHEST\",\"title\":\"宝箱\","
          "\"action\":\"\",\"id\":279}|",
          "chat:{\"channel\":11,\"body\":\"宝箱\",\"name\":null,\"to\":null,\"mine\":true,\"sid\":null,\"tip\":\"TIP\"}",
          "topLayer:game.module.gameUI.result::FlyResultItemPanel"}},
        {"@@tkov@@", {"banner=shown"}},
        {"@@tgat@@101", {R"(chat:{"channel":0,"body":"101","name":null,"to":null,"mine":true,"sid":null,"tipFlag":"TASK_GUIDE","task_guide_id":"101"})"}},
        {"@@guss@@1.5", {"hud:setScale:1.5"}},
        {"@@gus1@@0.5", {"hud:setLeftTopScale:0.5"}},
        {"@@gus2@@2", {"hud:setStoryTargetScale:2"}},
        {"@@wami@@", {"slot:feedback:2@@已经成功复制昵称至剪贴板 | Quill|", "clipboard=Quill"}},
        // Events, requests and platform tests.
        {"@@noti@@SYSTEM03Fleet sighted",
         {"hud:textGo", "chat:{\"channel\":0,\"body\":\"Fleet sighted\",\"name\":null,\"to\":null,\"mine\":true,\"sid\":null,"
          "\"isBroadCast\":true}"}},
        {"@@chat@@{}", {"debug=@@chat@@ Cannot access a property or method of a null object reference."}},
        {"@@jrmj@@17", {"event:main|getUnchartedEnterEvent|null|id 17"}},
        {"@@exit@@", {"logoutPosts=1"}},  // the role panel's quit of the web build
        {"@@tpay@@", {"event:AppMain|APP_PAY|{\"name\":\"购买海币\",\"fee\":1}"}},
        {"@@tqqb@@", {"page:buy|false|testParam|true|test"}},
        // The world id: the digits of the service host's first label (the fixture's 127.0.0.1).
        {"@@qqts@@",
         {"page:report|/stat/report_register.php?fullCommandName=%2Fstat%2Freport_register.php&version=70712116&appid=0&"
          "domain=0&worldid=127&opuid=&opopenid=null&source=null"}},
        {"@@feed@@", {"page:feed|0|1|2|3|4"}},
        {"@@tkod@@Reach Lisbon", {"event:main|GAME_TARGET_UPDATE|Reach Lisbon"}},
        {"@@writ@@http://127.0.0.1:9/x.txt", {}},
        {"@@tjso@@", {"res:addRes:MovieStaticData1|" + utf8(game::common::CommonNew::service()) + "/static/storyshows.gz|text|",
                      "res:load"}},
        {"@@move@@1|2", {}},
    };
    std::vector<std::string> markers;
    expectRows(rows);
    for (const Row& row : rows) markers.push_back(row.line.substr(0, 8));
    // Every command has its row.
    std::vector<std::string> all;
    for (const auto& c : DeveloperManager::commands()) all.push_back(utf8(c.marker));
    std::sort(markers.begin(), markers.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(markers, all);
}

TEST_F(DeveloperManagerTest, LinesThatAreNotCommandsAreSentAsTyped) {
    signIn();
    effects.mark();
    for (const char* line : {"", "@@help", "@@help@", "@@HELP@@", "@@Help@@", "@@hElp@@x", " @@help@@", "say @@help@@",
                             "@@hepl@@", "@@@help@@", "hello captains"}) {
        EXPECT_FALSE(send(line)) << line;
        EXPECT_TRUE(effects.since().empty()) << line;
    }
}

TEST_F(DeveloperManagerTest, WithDebugOffNoMarkerIsACommand) {
    signIn();
    CommonNew::debug() = false;
    effects.mark();
    for (const auto& command : DeveloperManager::commands()) {
        EXPECT_FALSE(send(utf8(command.marker) + "1")) << utf8(command.marker);
        EXPECT_TRUE(effects.since().empty()) << utf8(command.marker);
    }
}

TEST_F(DeveloperManagerTest, WithoutTheConsoleInstalledEveryLineIsSent) {
    DeveloperConsole::install(nullptr);
    EXPECT_FALSE(DeveloperConsole::installed());
    EXPECT_FALSE(send("@@help@@"));
    EXPECT_EQ(consoleText(), "");
}

// Commands with arguments that do little or nothing, and the difference between printing and
// clearing first.
TEST_F(DeveloperManagerTest, ArgumentsAtTheEdges) {
    signIn();
    const auto& qq = game::model::MainModelLocator::getInstance()->qq;
    qq->showPack(3);
    const std::vector<Row> rows = {
        {"@@find@@", {}},  // harbour 0 to 0: the empty route
        {"@@find@@x|y", {}},
        {"@@move@@", {}},
        {"@@qnrd@@", {"hud:showGiftBtn"}},
        {"@@urld@@3", {}},
        {"@@urld@@4", {}},
        {"@@urld@@2", {"event:main|GetCDListEvent|null"}},  // the VIP window: payments are off here
        {"@@urld@@5", {"ui:showPeeragesUpdate:peeragesUpdatePanel", "res:load", "topLayer:game.ui.main::LoadBar", "loading=true"}},
        {"@@rwrd@@0", {}},
        {"@@rwrd@@10", {}},
        {"@@sfps@@0", {"hud:getRoleInfo", "hud:iPopular", "exchange=closed"}},
        {"@@stes@@0", {}},
        {"@@stes@@ 1", {}},
        {"@@dcrs@@fast", {"resultSpeed=NaN"}},
        {"@@ctid@@abc", {}},
    };
    expectRows(rows);
    EXPECT_EQ(qq->showPack(), 3);

    // "@@qqct@@" clears first and prints only for 1 to 3; "@@info@@" adds to what is there.
    Debug::trace(rt::String(u"before"));
    EXPECT_TRUE(send("@@qqct@@4"));
    EXPECT_EQ(consoleText(), "");
    Debug::trace(rt::String(u"before"));
    EXPECT_TRUE(send("@@info@@"));
    EXPECT_EQ(consoleText().rfind("before\nos:String = Linux\n", 0), 0u) << consoleText();
}

// On the QQ platform the level command redraws the role panel's diamond icon for the new level.
TEST_F(DeveloperManagerTest, TheQQLevelCommandRedrawsTheDiamondIcon) {
    signIn();
    defineSymbols(R"([{"name": "qq.Yellow6", "kind": "Sprite", "bounds": [0, 0, 16, 16]}])");
    setText("010607", "qq.Yellow{0}");
    CommonNew::setIs_QQ(true);
    hud->roleInfo = rt::make<game::module::gameUI::RoleInfo>();
    ASSERT_TRUE(hud->roleInfo->yellowSprit);
    game::model::MainModelLocator::getInstance()->qq->info()->yellow_vip_level = 0;
    EXPECT_TRUE(send("@@qslv@@6"));
    const auto& box = hud->roleInfo->yellowSprit;
    ASSERT_EQ(box->numChildren(), 1);
    EXPECT_EQ(box->getChildAt(0)->width(), 16) << "the level 6 icon";
    CommonNew::setIs_QQ(false);
}

TEST_F(DeveloperManagerTest, MalformedDocumentsEndWithTheParserErrorBeforeAnyChange) {
    signIn();
    Constants::UIC_GUIDE() = rt::XML::parse(u"<guide/>");
    Constants::UIC_FEATURE() = rt::XML::parse(u"<feature/>");
    const auto& features = game::model::FeatureModelLocator::getInstance();
    features->shows = testsupport::json("[5]").as<rt::Array>();
    for (const char* line : {"@@gxml@@<guide><step>", "@@dsfc@@<features", "@@fcfg@@{\"battle\":", "@@cfsa@@{shows"}) {
        Debug::clear();
        effects.mark();
        EXPECT_TRUE(send(line)) << line;
        const Lines actual = effects.since();
        // Only the error's line in the console (and, for the features, the feature displays
        // cleared first, which leaves the lists as they were).
        ASSERT_EQ(actual.size(), 1u) << line << shown(actual);
        EXPECT_EQ(actual[0].rfind("debug=" + std::string(line, 8) + " ", 0), 0u) << actual[0];
        EXPECT_GT(actual[0].size(), 16u) << actual[0];
    }
    EXPECT_EQ(utf8(Constants::UIC_GUIDE()->toXMLString()), "<guide/>");
    EXPECT_EQ(utf8(Constants::UIC_FEATURE()->toXMLString()), "<feature/>");
    EXPECT_FALSE(game::module::guide::GuideManager::getInstance()->guidePositionDict(u"7")) << "the guide's tables not read";

    // "@@json@@" reports its own failure.
    EXPECT_TRUE(send("@@json@@{oops"));
    EXPECT_EQ(consoleText().rfind("转换json数据失败 | ", 0), 0u) << consoleText();
}

// A command whose target does not exist stops with the runtime's error in the console; the line
// is still taken (not sent).
TEST_F(DeveloperManagerTest, MissingTargetsStopTheCommandWithTheRuntimeError) {
    const std::string nullError = "Cannot access a property or method of a null object reference.";
    for (const char* line : {"@@sfps@@", "@@qisy@@", "@@qslv@@2", "@@dnhb@@", "@@chat@@{}"}) {
        Debug::clear();
        EXPECT_TRUE(send(line)) << line;
        EXPECT_EQ(consoleText(), std::string(line, 8) + " " + nullError) << line;
    }
    ui->gameUI = nullptr;
    Common::ui(nullptr);
    for (const char* line : {"@@guss@@1", "@@smon@@"}) {
        Debug::clear();
        EXPECT_TRUE(send(line)) << line;
        EXPECT_EQ(consoleText(), std::string(line, 8) + " " + nullError) << line;
    }
    // An opener before the game has its manager opens nothing, quietly.
    for (const char* line : {"@@kufu@@", "@@urld@@5"}) {
        Debug::clear();
        EXPECT_TRUE(send(line)) << line;
        EXPECT_EQ(consoleText(), "") << line;
    }
    EXPECT_TRUE(ui->opened.empty());
}

TEST_F(DeveloperManagerTest, RouteSweepOfTheGraphRunsInBatchesAndReportsItsRoutesAfterTheLast) {
    // Twelve harbours (3, 9, 10 ... 100): batches of four at 0, 8 s and 16 s, the report at 24 s.
    EXPECT_TRUE(send("@@tfin@@"));
    advance(23999);
    EXPECT_EQ(consoleText(), "");
    advance(1);
    const std::string report = consoleText();
    EXPECT_EQ(report.rfind("---------------\n 0,1,2,3,4,5,6,7,8,9,10,11\n-------------------\n harbor3_harbor9  |  "
                           "harbor3,anchor1,harbor9\nharbor3_harbor10  |  \n",
                           0),
              0u)
        << report;
    EXPECT_NE(report.find("harbor100_harbor90  |  harbor100,harbor90\n"), std::string::npos);
    EXPECT_NE(report.find("harbor20_harbor60  |  harbor20,harbor30,harbor40,harbor50,harbor60\n"), std::string::npos);
    EXPECT_EQ(report.find("harbor10_harbor10  |"), std::string::npos);  // no pair of one harbour
    const std::string marker = "\n-------------------\n ";
    const std::string text = report.substr(report.rfind(marker) + marker.size());
    const auto routes = game::module::world::WorldPathVO::decoder(rt::String::fromUtf8(text));
    EXPECT_EQ(routes->size(), 12u * 11);
    EXPECT_EQ(routes->get(rt::Value(u"harbor9_harbor3")).as<rt::Array>()->join(u",").toUtf8(), "harbor9,anchor1,harbor3");

    // Only the encoded table when the argument is 1.
    EXPECT_TRUE(send("@@tfin@@1"));
    advance(24000);
    EXPECT_EQ(consoleText(), "-------------------\n " + text);
}

TEST_F(DeveloperManagerTest, AnEmptyHarbourListSchedulesNothing) {
    game::module::world::NavigateManager::getInstance()->pointNameList->splice(0);
    EXPECT_TRUE(send("@@tfin@@"));
    advance(30000);
    EXPECT_EQ(consoleText(), "");
}

TEST_F(DeveloperManagerTest, StoryMovieTestEndsWithEscapeOnceTheUiIsHidden) {
    setText("040503", "Press Esc to end the movie");
    const auto main = game::mvc::control::MvcEventDispatcher::getInstance(u"main");
    const auto& movies = game::module::story::StoryMovieManager::getInstance();
    const auto key = [&](std::uint32_t code) {
        auto e = rt::make<rt::KeyboardEvent>(rt::KeyboardEvent::KEY_UP, true, false, 0, code);
        stage()->dispatchEvent(e);
    };
    // The movie's end is heard as the player's own "StoryMovieShowUiComplete" once its bars have left.
    int ends = 0;
    main->addEventListener(u"StoryMovieShowUiComplete", this, u"ends", [&](rt::Event&) { ++ends; });
    EXPECT_TRUE(send("@@dssm@@31"));
    EXPECT_TRUE(rt::strictEquals(rt::getProperty(movies->data(), u"is_victory"), rt::Value(true)));
    key(27);  // before the UI is hidden: nothing
    advance(1100);
    EXPECT_EQ(ends, 0);
    main->dispatchEvent(rt::make<rt::Event>(u"StoryMovieHideUiComplete"));
    EXPECT_EQ(slotCalls, (Lines{"feedback:Press Esc to end the movie|"}));
    main->dispatchEvent(rt::make<rt::Event>(u"StoryMovieHideUiComplete"));  // heard once
    EXPECT_EQ(slotCalls.size(), 1u);
    key(13);
    advance(1100);
    EXPECT_EQ(ends, 0);
    key(27);
    key(27);  // the key listener went with the first Escape
    advance(1100);
    EXPECT_EQ(ends, 1) << "one end";
    main->removeEventListener(u"StoryMovieShowUiComplete", this, u"ends");
    main->dispatchEvent(rt::make<rt::Event>(u"StoryMovieShowUiComplete"));
    EXPECT_FALSE(main->hasEventListener(u"StoryMovieShowUiComplete"));
    EXPECT_FALSE(main->hasEventListener(u"StoryMovieHideUiComplete"));
}

TEST_F(DeveloperManagerTest, LoadsFinishTheirCommands) {
    signIn();
    EXPECT_TRUE(send("@@boss@@"));
    EXPECT_TRUE(ui->manager->isLoading());
    ASSERT_EQ(res->completions.size(), 1u);
    res->completions[0]();
    EXPECT_FALSE(ui->manager->isLoading());
    {
        const auto panel = game::module::gameUI::worldActivity::activity::GiftPanel::existing();
        EXPECT_TRUE(panel && panel->isShow());
    }

    res->texts[u"MovieStaticData1"] = u"[{\"id\":1},{\"id\":2}]";
    EXPECT_TRUE(send("@@tjso@@"));
    ASSERT_EQ(res->completions.size(), 2u);
    res->completions[1]();
    EXPECT_EQ(res->calls.back(), "getText:MovieStaticData1|keep");
    const std::string text = consoleText();
    EXPECT_EQ(text.rfind("现有耗时 ", 0), 0u) << text;
    EXPECT_NE(text.find("\nghostcat "), std::string::npos) << text;
}

TEST_F(DeveloperManagerTest, WriteTestStoresTheDownloadUnderItsAddressWithoutTheScheme) {
    testsupport::HttpTestServer server;
    server.setDefault("/files/a.txt", testsupport::HttpReply{.contentType = "text/plain", .body = "cargo"});
    std::vector<std::pair<std::string, std::string>> written;
    game::common::AppFileManager::getInstance()->addWriteFileEvent([&](rt::Event& e) {
        const rt::Value data = static_cast<game::mvc::control::MvcEvent&>(e).data;
        const rt::String url = rt::toString(rt::getProperty(data, u"url"));
        auto bytes = rt::getProperty(data, u"data").as<rt::ByteArray>();
        written.push_back({utf8(url), bytes ? bytes->toString().toUtf8() : "null"});
        rt::getProperty(data, u"complete").as<rt::Function>()->call(
            {rt::Value(rt::make<game::vo::AppReadFileVO>(url, u"", true))});
    });
    const std::string url = server.url("/files/a.txt");
    EXPECT_TRUE(send("@@writ@@" + url));
    ASSERT_TRUE(runUntil([&] { return !written.empty(); }));
    const std::string path = url.substr(std::string("http://").size());
    EXPECT_EQ(written, (std::vector<std::pair<std::string, std::string>>{{path, "cargo"}}));
    EXPECT_EQ(slotCalls, (Lines{"feedback:2@@复制成功| " + path + "|"}));
}

}  // namespace
