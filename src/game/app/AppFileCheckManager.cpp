#include "game/app/AppFileCheckManager.h"

#include <string>
#include <unordered_map>

#include "com/norrik/utils/MyString.h"
#include "game/app/AppChannel.h"
#include "game/app/AppLauncherAlert.h"
#include "game/app/AppLoaderPanelManager.h"
#include "game/app/ChannelProfile.h"
#include "game/common/AppConfig.h"
#include "game/common/AppFileManager.h"
#include "game/common/CommonNew.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/Log.h"
#include "game/vo/AppReadFileVO.h"
#include "rt/Array.h"
#include "rt/ByteArray.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/File.h"
#include "rt/Timing.h"
#include "rt/Stage.h"
#include "rt/XML.h"

namespace game::app {

using game::common::AppConfig;
using game::common::AppFileManager;
using game::common::CommonNew;
using game::mvc::control::MvcEventDispatcher;

RT_DEFINE_CLASS(AppFileCheckManager, "game.app.AppFileCheckManager") {}

namespace {

constexpr const char16_t* kAppMain = u"AppMain";

}  // namespace

AppFileCheckManager::AppFileCheckManager(Token) : _updateArr(rt::make<rt::Array>()) {}

AppFileCheckManager::~AppFileCheckManager() {
    ++gen_;
    if (alert_) alert_->close();
}

bool AppFileCheckManager::needLoadRes() { return ChannelProfile::of(CommonNew::FUID()).fileCheck; }

std::vector<rt::String> AppFileCheckManager::keptKinds() {
    return {u"high.mp3",        u"assets/language/" + CommonNew::language(), u"img/world/bigWorld", u"img/seaBg/",
            u"img/fight/", u"img/story/"};
}

rt::Ref<rt::XML> AppFileCheckManager::creatNewVersion(const rt::Ref<rt::XML>& xml) {
    auto kinds = rt::make<rt::Array>();
    for (const rt::String& k : keptKinds()) kinds->items().push_back(rt::Value(k));
    rt::Ref<rt::XML> list = rt::XML::parse(u"<update></update>");
    auto elements = xml->elements();
    for (std::size_t i = 0; i < elements->length(); ++i) {
        rt::Ref<rt::XML> e = elements->at(i);
        if (com::norrik::utils::MyString::hasMaskStringInList(e->attribute(u"url"), kinds)) list->appendChild(e->copy());
    }
    return list;
}

bool AppFileCheckManager::isSafeUrl(const rt::String& url) {
    const std::u16string u = url.isNull() ? std::u16string() : std::u16string(url.view());
    if (u.empty()) return false;
    const bool remote = u.rfind(u"http://", 0) == 0 || u.rfind(u"https://", 0) == 0;
    if (u.find(u'\\') != std::u16string::npos || u.find(u'\0') != std::u16string::npos) return false;
    if (remote) return true;
    if (u[0] == u'/' || (u.size() > 1 && u[1] == u':')) return false;
    std::size_t start = 0;
    while (start <= u.size()) {
        std::size_t end = u.find(u'/', start);
        if (end == std::u16string::npos) end = u.size();
        if (u.compare(start, end - start, u"..") == 0) return false;
        start = end + 1;
    }
    return true;
}

rt::Ref<rt::DynObject> AppFileCheckManager::downloadEntry(const rt::Ref<rt::XML>& item) {
    auto entry = rt::make<rt::DynObject>();
    const rt::String url = item->attribute(u"url");
    entry->set(u"url", rt::Value(url));
    entry->set(u"size", rt::Value(item->attribute(u"size")));
    const std::vector<rt::String> pieces = url.split(u".");
    if (pieces.size() > 1) entry->set(u"type", rt::Value(pieces[1]));
    return entry;
}

rt::Ref<rt::Array> AppFileCheckManager::changedEntries(const rt::Ref<rt::XML>& newVersion,
                                                       const rt::Ref<rt::XML>& localVersion) {
    // The revisions the local items of each url carry, in document order: one pass over the
    // local list, so a long list costs its length, not its square.
    std::unordered_map<std::string, std::vector<std::string>> local;
    if (localVersion) {
        auto items = localVersion->elements(u"item");
        for (std::size_t i = 0; i < items->length(); ++i) {
            rt::Ref<rt::XML> e = items->at(i);
            auto& revs = local[e->attribute(u"url").toUtf8()];
            if (e->hasAttribute(u"rev")) revs.push_back(e->attribute(u"rev").toUtf8());
        }
    }
    auto out = rt::make<rt::Array>();
    auto items = newVersion->elements(u"item");
    for (std::size_t i = 0; i < items->length(); ++i) {
        rt::Ref<rt::XML> item = items->at(i);
        bool upToDate = false;
        if (localVersion) {
            std::vector<std::string> own;
            if (item->hasAttribute(u"rev")) own.push_back(item->attribute(u"rev").toUtf8());
            auto found = local.find(item->attribute(u"url").toUtf8());
            const std::vector<std::string> none;
            upToDate = (found == local.end() ? none : found->second) == own;
        }
        if (!upToDate) out->items().push_back(rt::Value(downloadEntry(item)));
    }
    return out;
}

void AppFileCheckManager::startCheck(const rt::Ref<rt::Stage>& stage) {
    if (alert_) alert_->close();
    _updateArr = rt::make<rt::Array>();
    if (!needLoadRes()) {
        dispatchEvent(rt::make<rt::Event>(CHECK_COMPLETE));
        return;
    }
    _stage = stage;
    listeners_.clear();
    listeners_.on(*MvcEventDispatcher::getInstance(kAppMain), AppLoaderPanelManager::UPDATE_CDN_OVER, this, &AppFileCheckManager::wrightNewCdnList);
    postAppDebug(u"update resource...");
    getNewVersion(VERSION_FILE);
}

// The application's own list lies in the application folder; the read completes on a later
// turn, as a fetch would.
void AppFileCheckManager::getNewVersion(const rt::String& url) {
    const std::uint64_t gen = ++gen_;
    rt::String text;
    bool read = false;
    try {
        auto bytes = rt::File::readApplicationFile(url);
        text = bytes->readUTFBytes(bytes->length());
        read = true;
    } catch (const std::exception&) {
    }
    rt::callLater([this, gen, text, read] {
        if (gen != gen_) return;
        onNewVersionComplete(read, text);
    });
    postAppDebug(u"get new version...");
}

void AppFileCheckManager::onNewVersionComplete(bool read, const rt::String& text) {
    rt::Ref<rt::XML> parsed;
    try {
        if (read) parsed = rt::XML::parse(text);
    } catch (const rt::Error&) {
    }
    if (!parsed || !parsed->isElement()) {
        postAppDebug(u"new version error");
        failed(u"The resource list cannot be read.");
        return;
    }
    rt::Ref<rt::XML> list = creatNewVersion(parsed);
    auto items = list->elements();
    for (std::size_t i = 0; i < items->length(); ++i) {
        const rt::String url = items->at(i)->attribute(u"url");
        if (!isSafeUrl(url)) {
            postAppDebug(u"refused url:" + url);
            failed(u"The resource list names a file outside the storage folder.");
            return;
        }
    }
    _newVersion = list;
    AppConfig::localVersion() = _newVersion;
    getLocalVersion(VERSION_FILE);
}

void AppFileCheckManager::getLocalVersion(const rt::String& url) {
    postAppDebug(u"get local version...");
    AppFileManager::getInstance()->dispatchReadFileEvent(
        url, u"xml", [this](const rt::Ref<game::vo::AppReadFileVO>& readFile) { readComplete(readFile); });
}

void AppFileCheckManager::readComplete(const rt::Ref<game::vo::AppReadFileVO>& readFile) {
    _localVersion = nullptr;
    if (readFile->succeed && readFile->data) {
        try {
            readFile->data->setPosition(readFile->data->length());
            auto parsed = rt::XML::parseUtf8Text(readFile->data->view());
            if (parsed->isElement()) _localVersion = parsed;
        } catch (const rt::Error&) {
        }
        // A local list that does not parse counts as none: every kept entry is fetched again.
        if (!_localVersion) game::utils::Log::print(rt::Value(self<AppFileCheckManager>()), u"readError", readFile->url, u"not a list");
    } else {
        game::utils::Log::print(rt::Value(self<AppFileCheckManager>()), u"readError", readFile->url, readFile->error);
    }
    checkVersion();
}

void AppFileCheckManager::checkVersion() {
    _updateArr = changedEntries(_newVersion, _localVersion);
    if (_updateArr->length() == 0) {
        dispatchEvent(rt::make<rt::Event>(CHECK_COMPLETE));
        return;
    }
    AppLoaderPanelManager::getInstance()->loaderFileWithArray(_updateArr, _stage);
}

void AppFileCheckManager::wrightNewCdnList(rt::Event&) {
    if (!_newVersion) return;
    auto bytes = rt::make<rt::ByteArray>();
    bytes->writeUTFBytes(_newVersion->toXMLString());
    AppFileManager::getInstance()->dispatchWriteFileEvent(
        VERSION_FILE, bytes, [this](const rt::Ref<game::vo::AppReadFileVO>& readFile) { updateOK(readFile); });
}

void AppFileCheckManager::updateOK(const rt::Ref<game::vo::AppReadFileVO>&) {
    postAppDebug(u"update resource complete");
    dispatchEvent(rt::make<rt::Event>(CHECK_COMPLETE));
}

void AppFileCheckManager::failed(const rt::String& message) {
    if (!alert_) alert_ = rt::make<AppLauncherAlert>();
    auto stage = _stage;
    alert_->showDeadEnd(message, [this, stage] { startCheck(stage); });
}

}  // namespace game::app
