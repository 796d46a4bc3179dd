/*
 * Runs the version check as a chain of asynchronous steps. startUpdate builds the address and
 * starts the loader, completeHandler gives the text to judge, and the verdict leads to an event,
 * the update panel or failed. Load errors end in failed too, whose retry re-enters startUpdate, so
 * the stage, address, loader and alert live in members between the steps. A listener for
 * UPDATE_COMPLETE has to be in place before startUpdate is called, because the test server road
 * dispatches it within that call.
 */
#include "game/app/AppUpdateManager.h"

#include <cmath>
#include <string>

#include "com/norrik/utils/MyStringUtils.h"
#include "game/app/AppAlertCopyInfoPanel.h"
#include "game/app/AppChannel.h"
#include "game/app/AppLauncherAlert.h"
#include "game/app/AppWebPageManager.h"
#include "game/app/ChannelProfile.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/utils/Log.h"
#include "game/vo/RegionalSimpleVO.h"
#include "rt/Date.h"
#include "rt/IOErrorEvent.h"
#include "rt/SecurityErrorEvent.h"
#include "rt/Stage.h"
#include "rt/URLLoader.h"
#include "rt/URLRequest.h"

namespace game::app {

using com::norrik::utils::MyStringUtils;
using game::common::AppConfig;
using game::common::CommonNew;

RT_DEFINE_CLASS(AppUpdateManager, "game.app.AppUpdateManager") {}

namespace {

rt::String nowText() { return AppWebPageManager::timeText(); }

}  // namespace

AppUpdateManager::AppUpdateManager(Token) {}

AppUpdateManager::~AppUpdateManager() {
    // The listeners go first, so nothing reported while the loader closes can reach a handler of
    // an object being destroyed.
    loaderListeners_.clear();
    if (loader_ && loader_->loading()) loader_->close();
    if (alert_) alert_->close();
}

rt::String AppUpdateManager::versionFileName(const rt::String& language, const rt::String& fuid) {
    rt::String name = u"app/ver1.txt";
    if (language == CommonNew::EN) name = u"app/veren.txt";
    else if (language == CommonNew::JP) name = u"app/verjp.txt";
    else if (language == CommonNew::ZH_TW) name = u"app/vertw.txt";
    // The channel is looked at last and wins over the language. Japanese on "91new" reads
    // "app/ver91.txt"; on "mm", whose row names no file, it stays with "app/verjp.txt".
    const rt::String& channel = ChannelProfile::of(fuid).versionFile;
    if (!channel.isEmpty()) name = channel;
    return name;
}

AppUpdateManager::Verdict AppUpdateManager::judge(const rt::String& text, const rt::String& installed, rt::String& newVer) {
    const std::vector<rt::String> fields = MyStringUtils::getInstance()->trim(text).split(u"|");
    // With "1.1" installed, "1.2|1" gives Update, while "1.2|0" and "1.1|1" give Pass. A text
    // without a "|", such as a plain error page, is Malformed and leaves newVer untouched.
    if (fields.size() < 2) return Verdict::Malformed;
    newVer = fields[0];
    return fields[1] == u"1" && newVer != installed ? Verdict::Update : Verdict::Pass;
}

rt::String AppUpdateManager::homeLink(const rt::String& homeURL) {
    return u"<font color='#ff0000'>" + MyStringUtils::getInstance()->escapeHtml(homeURL) + u"</font>";
}

void AppUpdateManager::startUpdate(const rt::Ref<rt::Stage>& stage) {
    _stage = stage;
    if (alert_) alert_->close();
    if (AppConfig::isTestServer()) {
        postAppDebug(u"测试服务器跳过版本检测");
        dispatchEvent(rt::make<rt::Event>(UPDATE_COMPLETE));
        return;
    }
    // A check still under way is cut off, listeners first. completeHandler reads loader_ rather
    // than the event's target, so a late event from the old loader would be taken for an answer
    // from the new one.
    loaderListeners_.clear();
    if (loader_ && loader_->loading()) loader_->close();
    loader_ = rt::make<rt::URLLoader>();
    loader_->dataFormat = u"text";
    loaderListeners_.on(*loader_, rt::SecurityErrorEvent::SECURITY_ERROR, this, &AppUpdateManager::errorHandler);
    loaderListeners_.on(*loader_, rt::IOErrorEvent::IO_ERROR, this, &AppUpdateManager::errorHandler);
    loaderListeners_.on(*loader_, rt::Event::COMPLETE, this, &AppUpdateManager::completeHandler);
    AppConfig::showInit(true);
    postAppDebug(u"check version...");
    _url = versionFileName(CommonNew::language(), CommonNew::FUID());
    // The time makes the address differ from one check to the next, so a cache keyed by the full
    // address does not answer with an older copy of the file.
    _url = AppConfig::cdn() + _url + u"?" + rt::encodeURIComponent(nowText());
    game::utils::Log::print(rt::Value(self<AppUpdateManager>()), _url);
    loader_->load(rt::make<rt::URLRequest>(_url));
}

void AppUpdateManager::completeHandler(rt::Event&) {
    const rt::String text = loader_ ? rt::toString(loader_->data) : rt::String(u"");
    loaderListeners_.clear();
    rt::String newVer;
    const Verdict verdict = judge(text, AppConfig::APP_INSIDE_VERSION_NUMBER(), newVer);
    if (verdict == Verdict::Malformed) {
        const rt::String trimmed = MyStringUtils::getInstance()->trim(text);
        postAppDebug(u"versionError data:" + trimmed);
        failed(u"The version file cannot be read.");
        return;
    }
    // The server's version is recorded for Pass as well as Update, and before the event goes out,
    // so listeners of UPDATE_COMPLETE can already read it.
    AppConfig::APP_NEW_VERSION_NUMBER() = newVer;
    // Ends the showInit(true) of startUpdate. The failing roads do the same inside failed, so each
    // way out of a finished load has to pass one of the two.
    AppConfig::showInit(false);
    postAppDebug(u"checked");
    game::utils::Log::print(rt::Value(self<AppUpdateManager>()), u"appVersion", AppConfig::APP_INSIDE_VERSION_NUMBER(),
                            u"net version", newVer);
    if (verdict == Verdict::Pass) {
        dispatchEvent(rt::make<rt::Event>(UPDATE_COMPLETE));
        return;
    }
    postAppDebug(u"new:" + newVer + u" now:" + AppConfig::APP_INSIDE_VERSION_NUMBER());
    showAlert(AppConfig::APP_INSIDE_VERSION_NUMBER(), newVer, AppConfig::updateURL() + u"?" + nowText());
}

void AppUpdateManager::errorHandler(rt::Event&) {
    loaderListeners_.clear();
    postAppDebug(u"error url:" + _url);
    failed(u"The version file cannot be fetched.");
}

void AppUpdateManager::failed(const rt::String& message) {
    AppConfig::showInit(false);
    if (!alert_) alert_ = rt::make<AppLauncherAlert>();
    auto stage = _stage;
    // The retry holds its own reference to the stage but only a bare this, so the alert must not
    // stay open longer than the manager lives; the destructor closes it.
    alert_->showDeadEnd(message, [this, stage] { startUpdate(stage); });
}

void AppUpdateManager::showAlert(const rt::String& nowVer, const rt::String& newVer, const rt::String& fullName) {
    auto region = AppConfig::regionalSimpleVO().as<game::vo::RegionalSimpleVO>();
    // Without a region record the link text is empty, and the notice is still shown.
    const rt::String link = homeLink(region ? region->homeURL : rt::String(u""));
    // Every platform takes the page road: the update page, then quit once the browser is in front.
    AppAlertCopyInfoPanel::showPanel(
        nowVer, newVer, link, [fullName] { AppAlertCopyInfoPanel::openThenQuitOnDeactivate(fullName); }, _stage, fullName);
}

}  // namespace game::app
