/*
 * Routes the application's system requests. Listeners on the "AppMain" channel hand payment,
 * password, e-mail, game-master and log-out events to the manager or SDK post that serves them,
 * while the application's activate and deactivate events drive the sound. The two listener groups
 * are kept apart so that the channel group can be dropped while the sound group stays. Log-out
 * runs one way, from onLoginOut through a timer to quit; _quitTimer and _quit together record that
 * it has begun, and addEventListeners and onLoginOut test them through loggingOut.
 */
#include "game/app/AppSystemManager.h"

#include "game/app/AppBindEmailManager.h"
#include "game/app/AppChannel.h"
#include "game/app/AppGMManager.h"
#include "game/app/AppPayManager.h"
#include "game/app/AppRepasswordManager.h"
#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/SoundManagerExtends.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/module/gameUI/AppChangeIdPanel.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/Log.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/SharedObjectManager.h"
#include "rt/DynObject.h"
#include "rt/Function.h"
#include "rt/NativeApplication.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/Timing.h"
#include "rt/Weakly.h"

namespace game::app {

RT_DEFINE_CLASS(AppSystemManager, "game.app.AppSystemManager") {}

namespace {

using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;

constexpr const char16_t* kChannel = u"AppMain";
// The event types must match the posted text exactly, mixed spelling included, so a rename here
// needs the same rename wherever the event is posted.
constexpr const char16_t* APP_PAY = u"APP_PAY";
constexpr const char16_t* APP_LOGIN_OUT = u"AppLoginOut";
constexpr const char16_t* REPASSWORD = u"repassword";
constexpr const char16_t* APP_CLICK_GM = u"AppClickGM";
constexpr const char16_t* APP_CLICK_LOGOUT = u"AppClickLogout";
constexpr const char16_t* BIND_EMAIL = u"bindEmail";
// The Facebook bridge's log-out (FacebookConfig.LOGIN_OUT).
constexpr const char16_t* LOGIN_OUT = u"login_out";

// The log-out callback the SDK bridges keep: posts "AppLoginOut" once the SDK has signed the
// player out.
rt::Ref<rt::Function> logoutCallback() {
    // The function captures nothing and reaches the manager only through the posted event, so a
    // bridge that keeps it does not hold or point at this manager.
    return rt::makeFunction([](const std::vector<rt::Value>&) { postOnAppMain(APP_LOGIN_OUT); });
}

// The UI manager's stage, or the one stage while there is no UI manager (the launcher).
rt::Ref<rt::Stage> uiStage() {
    // A UI manager that exists but has no stage yet also falls back to the single stage.
    const auto& ui = game::common::Common::ui();
    rt::Ref<rt::Stage> stage = ui ? ui->stage() : nullptr;
    return stage ? stage : rt::Stage::getInstance();
}

}  // namespace

AppSystemManager::AppSystemManager(Token) {}

AppSystemManager::~AppSystemManager() {
    // Zero means that no timer is pending; quit resets the id, so a timer that has already fired
    // is not cleared again.
    if (_quitTimer) rt::clearTimeout(_quitTimer);
}

LoginRoad AppSystemManager::accountRoad(const rt::String& fuid) { return ChannelProfile::of(fuid).login; }

void AppSystemManager::addEventListeners() {
    // Registering again after the log-out has begun would bring back the APP_LOGIN_OUT listener
    // that onLoginOut took away.
    if (loggingOut()) return;
    auto& application = *rt::NativeApplication::getInstance();
    appListeners_.on(application, rt::Event::DEACTIVATE, this, &AppSystemManager::leaveHandler);
    appListeners_.on(application, rt::Event::ACTIVATE, this, &AppSystemManager::backStageHandler);
    auto& channel = *MvcEventDispatcher::getInstance(kChannel);
    mainListeners_.on(channel, APP_PAY, this, &AppSystemManager::onAppPay);
    mainListeners_.on(channel, APP_LOGIN_OUT, this, &AppSystemManager::onLoginOut);
    mainListeners_.on(channel, REPASSWORD, this, &AppSystemManager::onRepassword);
    mainListeners_.on(channel, APP_CLICK_GM, this, &AppSystemManager::onClickGm);
    mainListeners_.on(channel, APP_CLICK_LOGOUT, this, &AppSystemManager::onClickLogout);
    mainListeners_.on(channel, BIND_EMAIL, this, &AppSystemManager::gotoBindEmail);
}

void AppSystemManager::removeEventListeners() { mainListeners_.clear(); }

void AppSystemManager::leaveHandler(rt::Event&) { game::common::SoundManagerExtends::instance()->turnDown(); }

void AppSystemManager::backStageHandler(rt::Event&) { game::common::SoundManagerExtends::instance()->turnOn(); }

void AppSystemManager::onAppPay(rt::Event& e) {
    // The handler receives a plain rt::Event, and the payload exists only on MvcEvent. An event of
    // another type, or data that is not a DynObject, leaves data null, and the request ends with a
    // log line instead of a payment.
    auto* event = dynamic_cast<MvcEvent*>(&e);
    auto data = event ? event->data.as<rt::DynObject>() : nullptr;
    if (!data) {
        game::utils::Log::print(this, u"APP_PAY without its data");
        return;
    }
    // A missing main sprite does not stop the payment; pay is then given a null stage.
    const auto& main = game::common::CommonNew::mainMc();
    AppPayManager::getInstance()->pay(main ? main->stage() : nullptr, rt::toString(data->get(u"name")),
                                      rt::toUint32(data->get(u"fee")),
                                      data->get(u"completeFun").as<rt::Function>());
}

void AppSystemManager::onLoginOut(rt::Event&) {
    if (loggingOut()) return;
    // The listener goes before anything is posted. loggingOut() turns true only when the timer is
    // set at the end of this method, so a second "AppLoginOut" raised by a listener of the post
    // below would otherwise pass the guard and start the sequence twice.
    mainListeners_.remove(*MvcEventDispatcher::getInstance(kChannel), APP_LOGIN_OUT,
                          rt::ListenerId::member<AppSystemManager>(this, &AppSystemManager::onLoginOut));
    postOnAppMain(LOGIN_OUT);
    // The mark goes to storage at once: the shared timer's timed write stops below.
    game::common::AppConfig::setForcedSwitch(true);
    game::utils::MyTimerManager::getInstance()->stop();
    // From here the non-zero timer id makes loggingOut() true. The weak callback does not keep the
    // manager alive for the length of the delay.
    _quitTimer = rt::setTimeout(rt::weakly(this, &AppSystemManager::quit), QUIT_DELAY_MS);
}

void AppSystemManager::quit() {
    // The timer has fired, so its id is dropped; _quit is set next to keep loggingOut() true while
    // the stores are written and the application exits.
    _quitTimer = 0;
    _quit = true;
    // The flush has to come before exit, since values still held in memory would be lost with the
    // process.
    game::utils::SharedObjectManager::flushAll();
    rt::NativeApplication::getInstance()->exit(0);
}

void AppSystemManager::onRepassword(rt::Event&) { AppRepasswordManager::getInstance()->startRepassword(uiStage()); }

void AppSystemManager::gotoBindEmail(rt::Event&) { AppBindEmailManager::getInstance()->gotoBindEmail(uiStage()); }

void AppSystemManager::onClickGm(rt::Event&) {
    // An SDK road returns straight after its post, and only Web leaves the switch for the
    // launcher's own page. Channel "91new" posts "91AppClickGM", for example, while "mm" has a
    // bridge but the Web login road and so reaches gmClick.
    switch (accountRoad(game::common::CommonNew::FUID())) {
        case LoginRoad::P91: return postOnAppMain(u"91AppClickGM");
        case LoginRoad::P360: return postOnAppMain(u"360AppClickBBS");
        case LoginRoad::Mobage: return postOnAppMain(u"mobageAppClickBBS");
        case LoginRoad::Zanver: return postOnAppMain(u"ZanverAppClickBBS");
        case LoginRoad::Web: break;
    }
    AppGMManager::getInstance()->gmClick(uiStage());
}

void AppSystemManager::onClickLogout(rt::Event&) {
    using game::module::gameUI::AppChangeIdPanel;
    switch (accountRoad(game::common::CommonNew::FUID())) {
        case LoginRoad::P91: return postOnAppMain(u"91AppLogout", logoutCallback());
        case LoginRoad::P360: return postOnAppMain(u"360AppLogout", logoutCallback());
        case LoginRoad::Mobage: return postOnAppMain(u"mobageAppLogout", logoutCallback());
        case LoginRoad::Zanver:
            // The function is stored before show() opens the dialog, and the log-out callback is
            // made only when the dialog runs it. Cancelling therefore posts nothing to the SDK.
            AppChangeIdPanel::closeFunction() = [] { postOnAppMain(u"ZanverAppLogout", logoutCallback()); };
            break;
        case LoginRoad::Web: break;
    }
    AppChangeIdPanel::show();
}

}  // namespace game::app
