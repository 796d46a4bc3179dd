/*
 * Fetches the files of a resource list one at a time and hands each to storage before the next
 * begins. loaderFileWithArray() sets up the panel and calls doDown(), which resets the counters;
 * doLoadList() takes an entry and loadNow() loads it into a temporary file. From there events
 * drive the chain: onloadComplete() checks the byte count and passes the file to wrightFile(),
 * whose answer calls doLoadList() again, while failed tries go through failedTry() to a timed
 * retry or to failed(). nowLoadObj_, part_ and writeGen_ tie these asynchronous steps together,
 * and stopLoading() breaks the chain.
 */
#include "game/app/AppLoaderPanelManager.h"

#include <cmath>

#include "game/app/AppChannel.h"
#include "game/app/AppDownProgressBar.h"
#include "game/app/AppFileCheckManager.h"
#include "game/app/AppLanguageIndex.h"
#include "game/app/AppLauncherAlert.h"
#include "game/common/AppConfig.h"
#include "game/common/AppFileManager.h"
#include "game/common/AppManager.h"
#include "game/utils/Log.h"
#include "game/vo/AppReadFileVO.h"
#include "rt/Array.h"
#include "rt/ByteArray.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/File.h"
#include "rt/IOErrorEvent.h"
#include "rt/ProgressEvent.h"
#include "rt/SecurityErrorEvent.h"
#include "rt/Stage.h"
#include "rt/Timing.h"
#include "rt/URLLoader.h"
#include "rt/URLRequest.h"

namespace game::app {

using game::common::AppConfig;
using game::common::AppFileManager;

RT_DEFINE_CLASS(AppLoaderPanelManager, "game.app.AppLoaderPanelManager") {}

namespace {

rt::String text(const rt::String& key) { return AppLanguageIndex::getInstance()->getLanguageMcByKey(key); }

rt::String number(double v) { return rt::toString(rt::Value(v)); }

bool isRemote(const rt::String& url) { return url.startsWith(u"http://") || url.startsWith(u"https://"); }

rt::String urlOf(const rt::Ref<rt::DynObject>& entry) {
    return entry ? rt::toString(entry->get(u"url")) : rt::String(u"");
}

}  // namespace

AppLoaderPanelManager::AppLoaderPanelManager(Token) {}

AppLoaderPanelManager::~AppLoaderPanelManager() {
    stopLoading();
    if (_appdownBar) _appdownBar->reset();
    if (alert_) alert_->close();
}

rt::String AppLoaderPanelManager::replacStr(const rt::String& str) {
    return str.isNull() || str.isEmpty() ? rt::String(u"") : AppFileManager::storageName(str);
}

// Only finite positive values count and fractions are cut off: 12.7 gives 12, while null, -5 and
// NaN give 0, so one bad entry cannot spoil the totals.
double AppLoaderPanelManager::sizeOf(const rt::Value& size) {
    const double n = size.isNullish() ? 0 : rt::toNumber(size);
    return std::isfinite(n) && n > 0 ? std::floor(n) : 0;
}

int AppLoaderPanelManager::failures(const rt::String& url) const {
    auto it = _errorDict.find(replacStr(url).toUtf8());
    return it == _errorDict.end() ? 0 : it->second;
}

void AppLoaderPanelManager::loaderFileWithArray(const rt::Ref<rt::Array>& list, const rt::Ref<rt::Stage>& stage) {
    initBar(stage);
    doDown(list ? list : rt::make<rt::Array>());
}

void AppLoaderPanelManager::startUpdateAPK(const rt::Ref<rt::Stage>&) {
    const rt::String url = AppConfig::updateAPK() + u"?ver=" + AppConfig::APP_NEW_VERSION_NUMBER();
    game::utils::Log::trace(url);
    postAppDebug(u"the package download is not offered on this platform: " + url);
}

void AppLoaderPanelManager::sendMassage() {
    game::common::AppManager::getInstance()->dispatchSendNotificationEvent(
        text(u"loadOK"), text(u"gameTitle"), AppConfig::APP_NEW_VERSION_NUMBER() + text(u"loadokmassage"));
}

void AppLoaderPanelManager::cancel() {
    stopLoading();
    removeBar();
    if (alert_) alert_->close();
}

// Leaves nothing behind that could carry the list on: the timer is cleared, the raised writeGen_
// makes a pending write answer stale, and the loader is closed before dropPart() deletes the file
// it writes to. It may be called when nothing is running.
void AppLoaderPanelManager::stopLoading() {
    if (retryTimer_) rt::clearTimeout(retryTimer_);
    retryTimer_ = 0;
    ++writeGen_;
    if (_urlLoader && _urlLoader->loading()) _urlLoader->close();
    dropPart();
}

// After a successful store the file may already have been moved away, hence the exists() test. A
// delete that fails is only logged; part_ is let go in either case, so the next entry gets a file
// of its own.
void AppLoaderPanelManager::dropPart() {
    if (!part_) return;
    try {
        if (part_->exists()) part_->deleteFile();
    } catch (const rt::Error& e) {
        game::utils::Log::print(u"AppLoaderPanelManager", u"temporary file left:", e.toString());
    }
    part_ = nullptr;
    if (_urlLoader) _urlLoader->bodyFile = nullptr;
}

// Each try writes its body to the entry's temporary file as it arrives (a try replaces what
// the one before wrote); false when no temporary file can be made.
bool AppLoaderPanelManager::loadNow(const rt::String& allUrl) {
    // A retry finds part_ still set and uses the same file; a new one is made just for the first
    // try of an entry, since dropPart() clears it in between.
    if (!part_) {
        try {
            part_ = rt::File::createTempFile();
        } catch (const rt::Error& e) {
            postAppDebug(u"wirte file error:" + allUrl + u"_" + e.toString());
            failed(u"A downloaded file cannot be stored.");
            return false;
        }
    }
    _urlLoader->bodyFile = part_;
    _urlLoader->load(rt::make<rt::URLRequest>(allUrl));
    return true;
}

void AppLoaderPanelManager::removeBar() {
    if (_appdownBar) _appdownBar->reset();
    _appdownBar = nullptr;
}

// Also the clean start for a second list: the previous panel and an open alert go before the new
// panel is made. When the panel cannot be made, _appdownBar stays null, which is why its users
// test it.
void AppLoaderPanelManager::initBar(const rt::Ref<rt::Stage>& stage) {
    _stage = stage ? stage : rt::Stage::getInstance();
    removeBar();
    if (alert_) alert_->close();
    try {
        _appdownBar = rt::make<AppDownProgressBar>();
    } catch (const std::exception& e) {
        // Without the launcher's library the list is fetched all the same, without a panel.
        game::utils::Log::print(rt::Value(self<AppLoaderPanelManager>()), u"no download panel:",
                                rt::String::fromUtf8(e.what()));
        return;
    }
    _appdownBar->setName(u"appDownProgressBar");
    _stage->addChild(_appdownBar);
    const double scale = AppConfig::APP_LOADING_SCALE();
    game::utils::Log::print(rt::Value(self<AppLoaderPanelManager>()), u"stage", AppConfig::APP_STAGE_WIDTH(),
                            AppConfig::APP_STAGE_HEIGHT(), u"scale", _appdownBar->scaleX());
    _appdownBar->setScaleX(scale);
    _appdownBar->setScaleY(scale);
    game::utils::Log::print(rt::Value(self<AppLoaderPanelManager>()), u"scale", _appdownBar->scaleX());
    // On a 1280 by 720 stage at scale 1 the panel lands at x (1280 - 680) / 2 = 300 and y (720 -
    // 278) / 2 + 50 = 271, a little below the middle.
    _appdownBar->setX((AppConfig::APP_STAGE_WIDTH() - PANEL_WIDTH * scale) / 2);
    _appdownBar->setY((AppConfig::APP_STAGE_HEIGHT() - PANEL_HEIGHT * scale) / 2 + 50 * scale);
}

void AppLoaderPanelManager::doDown(const rt::Ref<rt::Array>& list) {
    // The loader and its listeners are made once and serve later lists too; connecting them again
    // for each list would handle an event several times.
    if (!_urlLoader) {
        _urlLoader = rt::make<rt::URLLoader>();
        _urlLoader->dataFormat = u"binary";
        loaderListeners_.on(*_urlLoader, rt::Event::COMPLETE, this, &AppLoaderPanelManager::onloadComplete);
        loaderListeners_.on(*_urlLoader, rt::IOErrorEvent::IO_ERROR, this, &AppLoaderPanelManager::onloadError);
        loaderListeners_.on(*_urlLoader, rt::SecurityErrorEvent::SECURITY_ERROR, this, &AppLoaderPanelManager::onloadError);
        loaderListeners_.on(*_urlLoader, rt::ProgressEvent::PROGRESS, this, &AppLoaderPanelManager::progressHandler);
    }
    stopLoading();
    // Every list counts its failures afresh.
    _errorDict.clear();
    nowLoadObj_ = nullptr;
    totleLoadSize_ = 0;
    loadedSize_ = 0;
    // The total is taken before the first entry is fetched, because doLoadList() empties the list;
    // sizes 100, 250 and a missing one give 350.
    for (const rt::Value& v : list->items())
        if (auto entry = v.as<rt::DynObject>()) totleLoadSize_ += sizeOf(entry->get(u"size"));
    loadList_ = list;
    if (_appdownBar) _appdownBar->start(false);
    doLoadList();
}

// Called without a result to begin a list and with the storage result after a file. It starts at
// most one download per call: the loop goes round again only past items that are not entries. An
// empty list therefore reports UPDATE_CDN_OVER at once.
void AppLoaderPanelManager::doLoadList(const rt::Ref<game::vo::AppReadFileVO>& readFile) {
    if (readFile && !readFile->succeed) {
        game::utils::Log::print(rt::Value(self<AppLoaderPanelManager>()), u"写文件失败:", readFile->url, u"_",
                                readFile->error);
        postAppDebug(u"wirte file error:" + readFile->url + u"_" + readFile->error);
        failed(u"A downloaded file cannot be stored.");
        return;
    }
    while (loadList_ && loadList_->length() > 0) {
        nowLoadObj_ = loadList_->shift().as<rt::DynObject>();
        if (!nowLoadObj_) continue;  // not an entry: nothing to fetch
        const rt::String url = urlOf(nowLoadObj_);
        // The test comes before the request, so a refused url is not fetched.
        if (!AppFileCheckManager::isSafeUrl(url)) {
            postAppDebug(u"refused url:" + url);
            failed(u"The resource list names a file outside the storage folder.");
            return;
        }
        const rt::String allUrl = isRemote(url) ? url : AppConfig::cdn() + url;
        nowLoadObj_->set(u"allUrl", rt::Value(allUrl));
        game::utils::Log::print(rt::Value(self<AppLoaderPanelManager>()), u"==========================", allUrl);
        loadNow(allUrl);
        return;
    }
    nowLoadObj_ = nullptr;
    postOnAppMain(UPDATE_CDN_OVER);
    removeBar();
}

void AppLoaderPanelManager::progressHandler(rt::Event& e) {
    auto* event = dynamic_cast<rt::ProgressEvent*>(&e);
    if (!event || !_appdownBar || !nowLoadObj_) return;
    _appdownBar->setProgress(*event, loadedSize_, totleLoadSize_, rt::Value(nowLoadObj_));
}

void AppLoaderPanelManager::onloadComplete(rt::Event&) {
    if (!nowLoadObj_ || !part_) return;
    // A listed size the body does not have is a failed try, as a broken transfer is.
    const double got = _urlLoader->bytesLoaded;
    const rt::Value size = nowLoadObj_->get(u"size");
    // A missing, empty, negative or fractional size switches the check off. With size 1000 and 998
    // bytes received, the try fails as "received 998 of 1000 bytes".
    if (!size.isNullish() && !rt::toString(size).isEmpty()) {
        const double want = rt::toNumber(size);
        if (std::isfinite(want) && want >= 0 && std::floor(want) == want && got != want) {
            failedTry(u"received " + number(got) + u" of " + number(want) + u" bytes");
            return;
        }
    }
    _errorDict.erase(replacStr(urlOf(nowLoadObj_)).toUtf8());
    loadedSize_ += sizeOf(size);
    wrightFile(part_);
}

void AppLoaderPanelManager::onloadError(rt::Event& e) {
    rt::String id = u"";
    if (auto* io = dynamic_cast<rt::ErrorEvent*>(&e)) id = number(io->errorID());
    failedTry(id);
}

void AppLoaderPanelManager::failedTry(const rt::String& why) {
    if (!nowLoadObj_) return;
    const rt::String url = urlOf(nowLoadObj_);
    const rt::String allUrl = rt::toString(nowLoadObj_->get(u"allUrl"));
    game::utils::Log::print(rt::Value(self<AppLoaderPanelManager>()), u"下载出错", url + u"_", why);
    postAppDebug(u"Download error! try again..." + allUrl + u"_" + why);
    // The count holds the earlier failures of this url: the first failure sees 0 and the second 1,
    // and both wait for a retry; the third sees 2, which equals RETRIES, and gives the file up.
    int& count = _errorDict[replacStr(url).toUtf8()];
    if (count >= RETRIES) {
        loadedSize_ += sizeOf(nowLoadObj_->get(u"size"));
        postAppDebug(u"Download error! Please check network and restart." + allUrl + u"_" + why);
        failed(u"A resource file cannot be downloaded: " + url);
        return;
    }
    ++count;
    if (retryTimer_) rt::clearTimeout(retryTimer_);
    retryTimer_ = rt::setTimeout(
        [this] {
            retryTimer_ = 0;
            ErrorLoadlist();
        },
        RETRY_MS);
}

void AppLoaderPanelManager::ErrorLoadlist() {
    if (!nowLoadObj_) return;
    loadNow(rt::toString(nowLoadObj_->get(u"allUrl")));
}

void AppLoaderPanelManager::wrightFile(const rt::Ref<rt::File>& file) {
    // The number marks this write. stopLoading() and a later write raise writeGen_, so an answer
    // that arrives after cancel() no longer matches and is dropped.
    const std::uint64_t gen = ++writeGen_;
    _urlLoader->bodyFile = nullptr;
    AppFileManager::getInstance()->dispatchWriteFileEvent(
        urlOf(nowLoadObj_), file, [this, gen](const rt::Ref<game::vo::AppReadFileVO>& readFile) {
            if (gen != writeGen_) return;
            // Has to run before doLoadList(), which may start the next entry, and loadNow() makes
            // a new file only when part_ is null.
            dropPart();  // moved into storage, or not stored: gone either way
            doLoadList(readFile);
        });
}

void AppLoaderPanelManager::failed(const rt::String& message) {
    stopLoading();
    removeBar();
    if (!alert_) alert_ = rt::make<AppLauncherAlert>();
    // The retry callback holds its own reference to the stage and does not touch this manager.
    auto stage = _stage;
    // The list is the resource file check's: retrying runs the check again.
    alert_->showDeadEnd(message, [stage] { AppFileCheckManager::getInstance()->startCheck(stage); });
}

}  // namespace game::app
