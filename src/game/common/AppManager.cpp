#include "game/common/AppManager.h"

#include <algorithm>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/SceneName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/display/IGameSprite.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/model/MainModelLocator.h"
#include "game/module/navigate/INavigate.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/main/MainVO.h"
#include "rt/Connections.h"
#include "rt/DisplayObject.h"
#include "rt/DynObject.h"
#include "rt/Function.h"

namespace game::common {

RT_DEFINE_CLASS(AppManager, "game.common.AppManager") {}

AppManager::AppManager(Token) : _main(model::MainModelLocator::getInstance()->main) {}

namespace {

void scaleTo(rt::DisplayObject& obj, double s) {
    obj.setScaleX(s);
    obj.setScaleY(s);
}

}  // namespace

void AppManager::initIncreaseUIByGolbaHandler(const rt::Ref<rt::DisplayObject>& obj) {
    if (!AppConfig::isApp() || !AppConfig::is_hd() || !obj) return;
    scaleTo(*obj, AppConfig::APP_GOLBA_SCALE());
}

void AppManager::initNavigateOperationHandler() {
    if (!AppConfig::isApp()) return;
    const auto& ui = Common::ui();
    if (!ui) return;
    auto navigate = ui->iNavigate();
    if (!navigate) return;
    auto nori = navigate->nori();
    if (!nori) return;
    if (_main && _main->nowScene() == static_cast<std::int32_t>(SceneName::NAVIGATE))
        nori->show();
    else
        nori->hide();
}

void AppManager::initSingleWindow(const rt::Ref<rt::DisplayObject>& obj) {
    if (obj) initSingleWindow(*obj);
}

void AppManager::initSingleWindow(rt::DisplayObject& obj) {
    if (!AppConfig::isApp()) return;
    const double W = CommonNew::gameStageWidth(), H = CommonNew::gameStageHeight();
    const double s = std::min(W / SINGLE_WINDOW_WIDTH, H / SINGLE_WINDOW_HEIGHT);
    scaleTo(obj, s);
    obj.setX((W - SINGLE_WINDOW_WIDTH * s) / 2);
    obj.setY((H - SINGLE_WINDOW_HEIGHT * s) / 2);
}

double AppManager::initAppSinglePanel(const rt::Ref<rt::DisplayObject>& obj, std::uint32_t initWidth,
                                      std::uint32_t initHeight, bool isFull) {
    return obj ? initAppSinglePanel(*obj, initWidth, initHeight, isFull) : 1;
}

double AppManager::initAppSinglePanel(rt::DisplayObject& obj, std::uint32_t initWidth, std::uint32_t initHeight,
                                      bool isFull) {
    if (!AppConfig::isApp()) return 1;
    // A panel of no size has no scale to fit (the ratios would divide by zero).
    if (initWidth == 0 || initHeight == 0) return 1;
    const double W = CommonNew::gameStageWidth(), H = CommonNew::gameStageHeight();
    const double c = isFull ? 1 : 0.9;
    const double k = AppConfig::panelMaxScale();
    const double a = std::min(initWidth * k, W * c);
    const double b = std::min(initHeight * k, H * c);
    const double s = std::min({a / initWidth, b / initHeight, k});
    scaleTo(obj, s);
    obj.setX((W - initWidth * s) / 2);
    obj.setY((H - initHeight * s) / 2);
    return s;
}

void AppManager::initToolTipEffectTimeHandler() {
    if (!AppConfig::isApp()) return;
    utils::ToolTipUtil::showEffDuration() = 0;
    utils::ToolTipUtil::hideEffDuration() = 0;
}

namespace {

constexpr const char16_t* kAppMain = u"AppMain";

rt::Value orNull(const rt::Ref<rt::Function>& fn) { return fn ? rt::Value(fn) : rt::Value(rt::null); }

void add(rt::Connections& listeners, const char16_t* type, AppManager::Handler fun) {
    listeners.add(*mvc::control::MvcEventDispatcher::getInstance(kAppMain), type, std::move(fun));
}

void post(const char16_t* type, const rt::Ref<rt::DynObject>& data) {
    mvc::control::MvcEventDispatcher::dispatchEvent(kAppMain, rt::make<mvc::control::MvcEvent>(type, rt::Value(data)));
}

}  // namespace

void AppManager::addMMOrderEvent(rt::Connections& listeners, Handler fun) { add(listeners, MM_ORDER, std::move(fun)); }

void AppManager::addSendNotificationEvent(rt::Connections& listeners, Handler fun) {
    add(listeners, SEND_NOTIFICATION, std::move(fun));
}

void AppManager::dispatchMMOrderEvent(const rt::String& payCode) {
    auto data = rt::make<rt::DynObject>();
    data->set(u"payCode", payCode);
    post(MM_ORDER, data);
}

void AppManager::dispatchSendNotificationEvent(const rt::String& tickerText, const rt::String& title,
                                               const rt::String& body) {
    auto data = rt::make<rt::DynObject>();
    data->set(u"tickerText", tickerText);
    data->set(u"title", title);
    data->set(u"body", body);
    post(SEND_NOTIFICATION, data);
}

void AppManager::addSendAlertEvent(rt::Connections& listeners, Handler fun) { add(listeners, SEND_ALERT, std::move(fun)); }

void AppManager::addInstallApkEvent(rt::Connections& listeners, Handler fun) { add(listeners, INSTALL_APK, std::move(fun)); }

void AppManager::dispatchSendAlertEvent(const rt::String& title, const rt::String& message, const rt::String& button1,
                                        const rt::Ref<rt::Function>& callback1, const rt::String& button2,
                                        const rt::Ref<rt::Function>& callback2) {
    auto data = rt::make<rt::DynObject>();
    data->set(u"title", title);
    data->set(u"message", message);
    data->set(u"button1", button1);
    data->set(u"callback1", orNull(callback1));
    data->set(u"button2", button2);
    data->set(u"callback2", orNull(callback2));
    post(SEND_ALERT, data);
}

void AppManager::dispatchInstallApkEvent(const rt::String& url) {
    auto data = rt::make<rt::DynObject>();
    data->set(u"url", url);
    post(INSTALL_APK, data);
}

}  // namespace game::common
