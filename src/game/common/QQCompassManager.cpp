/*
 * Builds a report string for a login, a registration or an exchange action and passes it to
 * JSManager. The last string of each kind stays in the singleton, where the static accessors reach
 * it.
 */
#include "game/common/QQCompassManager.h"

#include "game/common/ServiceList.h"
#include "game/utils/JSManager.h"
#include "game/vo/compass/ReportExchangeCompass.h"
#include "game/vo/compass/ReportLoginCompass.h"
#include "game/vo/compass/ReportRegisterCompass.h"
#include "rt/DynObject.h"

namespace game::common {

RT_DEFINE_CLASS(QQCompassManager, "game.common.QQCompassManager") {}

QQCompassManager::QQCompassManager(Token) {}

// These return references into the singleton, so assigning through one changes the stored string
// without sending a report.
rt::String& QQCompassManager::REPORT_LOGIN() { return getInstance()->_reportLogin; }
rt::String& QQCompassManager::REPORT_REGISTER() { return getInstance()->_reportRegister; }
rt::String& QQCompassManager::REPORT_EXCHANGE() { return getInstance()->_reportExchange; }

// Only the four exchange actions listed here are reported; for any other action the call does
// nothing.
void QQCompassManager::parseResponse(const rt::Ref<rt::DynObject>& data, const rt::String& action,
                                     std::uint32_t moduleID) {
    for (const ServiceList::Record* r : {&ServiceList::EXCHANGE_AUTO_PURCHASE, &ServiceList::EXCHANGE_AUTO_SELL,
                                         &ServiceList::EXCHANGE_AUTO_TRADE, &ServiceList::EXCHANGE_TRADE}) {
        if (action == r->actionText()) return reportExchange(data, action, moduleID);
    }
}

void QQCompassManager::reportExchange(const rt::Ref<rt::DynObject>& data, const rt::String& action,
                                      std::uint32_t moduleID) {
    // A null data reference is passed on as an empty value.
    auto report = rt::make<vo::compass::ReportExchangeCompass>(action, moduleID, data ? rt::Value(data) : rt::Value());
    _reportExchange = report->getUrlString();
    utils::JSManager::getInstance()->qqReport(_reportExchange);
}

// Takes no input, and each call replaces the stored string before sending it.
void QQCompassManager::reportLogin() {
    _reportLogin = rt::make<vo::compass::ReportLoginCompass>()->getUrlString();
    utils::JSManager::getInstance()->qqReport(_reportLogin);
}

void QQCompassManager::reportRegister() {
    _reportRegister = rt::make<vo::compass::ReportRegisterCompass>()->getUrlString();
    utils::JSManager::getInstance()->qqReport(_reportRegister);
}

}  // namespace game::common
