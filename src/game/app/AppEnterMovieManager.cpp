#include "game/app/AppEnterMovieManager.h"

#include <cmath>

#include "assets/Symbols.h"
#include "com/norrik/utils/MyObjectUtils.h"
#include "game/app/AppChannel.h"
#include "game/app/AppLanguageIndex.h"
#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/CommonNew.h"
#include "game/utils/HashMap.h"
#include "game/vo/RecommendSimpleVO.h"
#include "game/vo/RegionalSimpleVO.h"
#include "rt/Array.h"
#include "rt/Date.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/ErrorEvent.h"
#include "rt/Function.h"
#include "rt/Graphics.h"
#include "rt/IOErrorEvent.h"
#include "rt/JSON.h"
#include "rt/MovieClip.h"
#include "rt/ProgressEvent.h"
#include "rt/Rectangle.h"
#include "rt/SecurityErrorEvent.h"
#include "rt/Singletons.h"
#include "rt/Sprite.h"
#include "rt/Timing.h"
#include "rt/URLLoader.h"
#include "rt/URLRequest.h"
#include "rt/URLVariables.h"
#include "rt/Weakly.h"

namespace game::app {

using game::common::AppConfig;
using game::common::CommonNew;

RT_DEFINE_CLASS(AppEnterMovieManager, "game.app.AppEnterMovieManager") {}

namespace {

struct PlatformSetting : rt::Object {
    rt::String url;
};

rt::String errorText(const std::exception& e) {
    if (auto* err = dynamic_cast<const rt::Error*>(&e)) return err->toString();
    return rt::String::fromUtf8(e.what());
}

}  // namespace

rt::String& AppEnterMovieManager::platformURL() {
    return rt::Singletons::instance<PlatformSetting>([] { return rt::make<PlatformSetting>(); })->url;
}

AppEnterMovieManager::AppEnterMovieManager(Token) {}

AppEnterMovieManager::~AppEnterMovieManager() {
    stopStall();
    loaderListeners_.clear();
    if (loader_ && loader_->loading()) loader_->close();
}

void AppEnterMovieManager::debug(const rt::String& line) { postAppDebug(line); }

void AppEnterMovieManager::addEnterMovie(const rt::Ref<rt::Sprite>& value) {
    const double W = CommonNew::APP_STAGE_MIN_WIDTH, H = CommonNew::APP_STAGE_MIN_HEIGHT;
    _value = value.shared();
    _layer = rt::make<rt::Sprite>();
    _layer->setName(u"layer");
    auto& g = _layer->graphicsRef();
    g.beginFill(0xFF0000, 0);
    g.drawRect(0, 0, W, H);
    g.endFill();
    _layer->setScrollRect(rt::make<rt::Rectangle>(0, 0, W, H));

    _text = rt::as<rt::Sprite>(AppConfig::getAppInstance(START_TEXT, CommonNew::language()));
    if (_text) {
        _text->setName(u"text");
        _layer->addChild(_text);
        _text->setX((_layer->width() - _text->width()) / 2);
    }
    _enterMc = assets::Symbols::create<rt::MovieClip>(ENTER_MOVIE);
    if (_enterMc) {
        _enterMc->setName(u"enterMc");
        _layer->addChild(_enterMc);
        _enterMc->setScaleX(1.3);
        _enterMc->setScaleY(1.3);
        _enterMc->setX((_layer->width() - _enterMc->width()) / 2);
        _enterMc->setY((_layer->height() - _enterMc->height()) / 2 - 20);
        listeners_.on(*_enterMc, PLAY_COMPLETE, this, &AppEnterMovieManager::onPlayComplete);
        for (const char16_t* logo : {u"logojp", u"logozh_cn", u"logoen", u"logozh_tw"})
            if (auto clip = assets::Symbols::child<rt::DisplayObject>(_enterMc, logo)) clip->setVisible(false);
        if (auto own = assets::Symbols::child<rt::DisplayObject>(_enterMc, u"logo" + CommonNew::language()))
            own->setVisible(true);
        if (_text) _text->setY(_enterMc->y() + _enterMc->height() + 60);
    }
    const double s = AppConfig::APP_LOADING_SCALE();
    _layer->setScaleX(s);
    _layer->setScaleY(s);
    value->addChild(_layer);
    _layer->setX((value->width() - W * s) / 2);
    _layer->setY((value->height() - H * s) / 2);
    if (!_enterMc) {
        // A library without the movie (logged): the list is asked for at once.
        AppConfig::showInit(true);
        requestRegionals();
    }
}

void AppEnterMovieManager::onPlayComplete(rt::Event&) {
    listeners_.off(*_enterMc, PLAY_COMPLETE, this, &AppEnterMovieManager::onPlayComplete);
    if (_value.expired()) return;
    AppConfig::showInit(true);
    requestRegionals();
}

rt::String AppEnterMovieManager::regionalsURL() {
    auto query = rt::make<rt::URLVariables>();
    query->set(u"tmp", rt::numberToString(std::floor(rt::Date::now())));
    query->set(u"deviceID", AppConfig::DEVICE_ID());
    query->set(u"fuid", CommonNew::FUID());
    query->set(u"os", AppConfig::os());
    query->set(u"ver", AppConfig::APP_INSIDE_VERSION_NUMBER());
    query->set(u"system", AppConfig::system());
    query->set(u"fbl", AppConfig::fbl());
    query->set(u"cpu", AppConfig::CPU_FREQ());
    query->set(u"memory", AppConfig::ANDROID_MEMORY());
    query->set(u"language", CommonNew::language());
    return platformURL() + REGIONALS_PATH + u"?" + query->toString();
}

void AppEnterMovieManager::requestRegionals() {
    if (complete_) return;
    loaderListeners_.clear();
    if (loader_ && loader_->loading()) loader_->close();
    loader_ = rt::make<rt::URLLoader>();
    loader_->maxBodyBytes = MAX_REPLY_BYTES;
    loaderListeners_.on(*loader_, rt::SecurityErrorEvent::SECURITY_ERROR, this, &AppEnterMovieManager::errorHandler);
    loaderListeners_.on(*loader_, rt::IOErrorEvent::IO_ERROR, this, &AppEnterMovieManager::errorHandler);
    loaderListeners_.on(*loader_, rt::Event::COMPLETE, this, &AppEnterMovieManager::completeHandler);
    loaderListeners_.on(*loader_, rt::ProgressEvent::PROGRESS, this, &AppEnterMovieManager::progressHandler);
    const rt::String url = regionalsURL();
    debug(url + u"\n");
    ++requests_;
    armStall();
    loader_->load(rt::make<rt::URLRequest>(url));
}

void AppEnterMovieManager::progressHandler(rt::Event&) { armStall(); }

void AppEnterMovieManager::armStall() {
    stopStall();
    const double limit = CommonNew::stepTimeoutMs();
    if (!(limit > 0)) return;
    stallId_ = rt::setTimeout(rt::weakly(this, [this, limit] { onStall(limit); }), limit);
}

void AppEnterMovieManager::stopStall() {
    if (stallId_) rt::clearTimeout(stallId_);
    stallId_ = 0;
}

void AppEnterMovieManager::onStall(double limit) {
    stallId_ = 0;
    loaderListeners_.clear();
    if (loader_ && loader_->loading()) loader_->close();
    debug(u"errorHandler:no progress for " + rt::numberToString(limit / 1000) + u" s: " + platformURL() + REGIONALS_PATH +
          u"\n");
    failed();
}

void AppEnterMovieManager::completeHandler(rt::Event&) {
    stopStall();
    loaderListeners_.clear();
    const rt::String text = rt::toString(loader_->data);
    debug(text.substring(0, 100) + u"\n");
    debug(rt::numberToString(text.length()) + u"\n");
    auto recommends = rt::make<game::utils::HashMap>();
    auto regions = rt::make<game::utils::HashMap>();
    try {
        const rt::Value reply = rt::JSON::parse(text);
        auto o = reply.as<rt::DynObject>();
        auto recommendArr = o ? o->get(u"recommendList").as<rt::Array>() : nullptr;
        auto areaArr = o ? o->get(u"areas").as<rt::Array>() : nullptr;
        if (!recommendArr) throw rt::Error(u"the reply has no recommendList array");
        if (!areaArr) throw rt::Error(u"the reply has no areas array");
        for (const rt::Value& v : recommendArr->items())
            recommends->add(rt::Value(game::vo::RecommendSimpleVO::getInstanceByObject(v)));
        for (const rt::Value& v : areaArr->items())
            regions->add(rt::Value(game::vo::RegionalSimpleVO::getInstanceByObject(v)));
    } catch (const std::exception& e) {
        debug(u"解析服务器数据出错:" + com::norrik::utils::MyObjectUtils::getObjectString(rt::Value(errorText(e)), 10) +
              u"\n");
        failed();
        return;
    }
    AppConfig::recommendList() = recommends;
    AppConfig::regionalList() = regions;
    dispatchComplete();
}

void AppEnterMovieManager::errorHandler(rt::Event& e) {
    const rt::String text = e.toString();
    debug(u"errorHandler:" + text + u"\n" + text);
    stopStall();
    loaderListeners_.clear();
    failed();
}

void AppEnterMovieManager::failed() {
    AppConfig::showInit(false);
    auto retry = rt::makeFunction(rt::weakly(this, [this](const std::vector<rt::Value>&) {
        AppConfig::showInit(true);
        requestRegionals();
    }));
    auto texts = AppLanguageIndex::getInstance();
    game::common::AppManager::getInstance()->dispatchSendAlertEvent(u"", texts->getLanguageMcByKey(u"checkServerList"),
                                                                    texts->getLanguageMcByKey(u"btn1"), retry);
}

void AppEnterMovieManager::dispatchComplete() {
    if (complete_) return;
    complete_ = true;
    try {
        if (_enterMc && _enterMc->parent()) _enterMc->parent()->removeChild(_enterMc);
        if (_text && _text->parent()) _text->parent()->removeChild(_text);
    } catch (const std::exception& e) {
        debug(u"dispatchComplete error:" + errorText(e) + u"\n");
    }
    if (_enterMc) _enterMc->stop();
    AppConfig::showInit(false);
    dispatchEvent(rt::make<rt::Event>(PLAY_COMPLETE));
}

}  // namespace game::app
