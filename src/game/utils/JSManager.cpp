/*
 * Connects the running game with the web page around it, in both directions. Creation runs init,
 * which allows the page's domain, registers three callbacks and makes the QQ manager. Afterwards
 * game code uses the outgoing methods, while calls from the page are turned into events for
 * MvcEventDispatcher. The two directions share one piece of state, the task id that sendFeed
 * stores and feedCallBack reads. Both init and the outgoing methods test for the app build first
 * and do nothing there.
 */
#include "game/utils/JSManager.h"

#include <cmath>
#include <memory>
#include <vector>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/QQManager.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/events/assistent/AssistentGetGameListEvent.h"
#include "game/events/information/report/GetReportInfoEvent.h"
#include "game/events/task/ShareTaskFeedEvent.h"
#include "game/module/assistent/IAssistent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/Log.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "rt/ExternalInterface.h"
#include "rt/Security.h"
#include "rt/Weakly.h"

namespace game::utils {

RT_DEFINE_CLASS(JSManager, "game.utils.JSManager") {}

using common::AppConfig;
using mvc::control::MvcEventDispatcher;
using rt::ExternalInterface;

namespace {

// A domain that names one host: not empty and no wildcard.
bool concreteDomain(const rt::String& domain) { return !domain.isEmpty() && domain.indexOf(u"*") < 0; }

// A page argument as a mail id: a whole number from 1 to the largest uint, else 0.
std::uint32_t mailId(const std::vector<rt::Value>& args) {
    if (args.empty()) return 0;
    const double n = rt::toNumber(args[0]);
    // The range is tested before the cast because converting an out-of-range double to an unsigned
    // integer is undefined. 7 passes; 2.5, 0, 4294967296, NaN and infinity all give 0, which the
    // showReport callback takes as no mail.
    if (!std::isfinite(n) || n < 1 || n > 4294967295.0 || std::floor(n) != n) return 0;
    return static_cast<std::uint32_t>(n);
}

}  // namespace

JSManager::JSManager(Token) {}

void JSManager::init() {
    if (AppConfig::isApp()) return;
    // An empty name or one holding "*" is refused and logged, yet the callbacks below are still
    // registered.
    const rt::String domain = common::CommonNew::js_domain();
    if (concreteDomain(domain))
        rt::Security::allowDomain(domain);
    else
        Log::print(this, u"the page domain is not one host; no page may script the client:", domain);

    // The lambda works through the raw this pointer, so rt::weakly has to wrap it: a page may call
    // back after the bridge has gone.
    ExternalInterface::addCallback(SHOW_REPORT, rt::weakly(this, [this](const std::vector<rt::Value>& args) {
        if (const std::uint32_t id = mailId(args); id != 0) showReport(id);
        return rt::Value();
    }));
    ExternalInterface::addCallback(ASSISTENT_INVITE, rt::weakly(this, [this](const std::vector<rt::Value>&) {
        showInvite();
        return rt::Value();
    }));
    ExternalInterface::addCallback(FEED_CALLBACK, rt::weakly(this, [this](const std::vector<rt::Value>&) {
        feedCallBack();
        return rt::Value();
    }));
    // Called for its effect of making the manager; the returned reference is dropped. It comes
    // last so that the manager's callbacks follow the three above.
    common::QQManager::getInstance();
}

void JSManager::showGrade() {
    if (AppConfig::isApp()) return;
    ExternalInterface::call(SHOW_GRADE);
}

void JSManager::sendBmgCreateRole() {
    if (AppConfig::isApp()) return;
    ExternalInterface::call(BMG_CREATE_ROLE);
}

void JSManager::sendFeed(std::uint32_t task_id, const rt::String& title, const rt::String& summary,
                         const rt::String& msg, const rt::String& pics) {
    if (AppConfig::isApp()) return;
    ExternalInterface::call(QQ_FEED, task_id, title, summary, msg, pics);
    // Kept for feedCallBack, which ignores the page's arguments and so needs the id from here.
    // Another feed replaces it, so a claim names the latest task.
    _task_id = task_id;
}

void JSManager::reload() {
    if (AppConfig::isApp()) return;
    ExternalInterface::call(RELOAD_GAME);
}

void JSManager::invite() {
    if (AppConfig::isApp()) return;
    ExternalInterface::call(QQ_INVITE);
}

void JSManager::relogin() {
    if (AppConfig::isApp()) return;
    ExternalInterface::call(QQ_RELOGIN);
}

void JSManager::qqBuy(const rt::String& param, const rt::String& context) {
    if (AppConfig::isApp()) return;
    ExternalInterface::call(QQ_BUY, false, param, common::CommonNew::debug(), context);
}

void JSManager::qqReport(const rt::String& url) {
    if (AppConfig::isApp()) return;
    ExternalInterface::call(QQ_REPORT, url);
}

void JSManager::showReport(std::uint32_t mail_id) {
    const auto& ui = common::Common::ui();
    // ui is bound above but dereferenced only after hasUi has confirmed that there is a manager.
    if (!common::Common::hasUi() || ui->isLoading()) return;
    MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                      rt::make<events::information::report::GetReportInfoEvent>(mail_id));
}

void JSManager::showInvite() {
    const auto& ui = common::Common::ui();
    if (!ui || ui->isLoading()) return;
    const rt::Ref<module::assistent::IAssistent> assistent = ui->iAssistent();
    // A UI manager may exist without this window, hence a second null test before anything is
    // selected or requested.
    if (!assistent) return;
    assistent->initCategory(vo::assistent::AssistentGameSimpleVO::ACTIVITY_INVITE);
    MvcEventDispatcher::dispatchEvent(common::Constants::MN_ASSISTENT,
                                      rt::make<events::assistent::AssistentGetGameListEvent>(true));
}

void JSManager::feedCallBack() {
    MvcEventDispatcher::dispatchEvent(common::Constants::MAIN, rt::make<events::task::ShareTaskFeedEvent>(_task_id));
}

}  // namespace game::utils
