#pragma once
// The QQ platform's statistics reports: logins, role registrations and exchange trades. Each
// report's URL (vo/compass) goes to the hosting page's "report" function (JSManager::qqReport,
// which does nothing in the app build) and is kept as the last one of its kind.
//
// The reply handling calls parseResponse after every reply on the QQ platform; only the four
// exchange trade actions are reported from there.
#include <cstdint>

#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::common {

class QQCompassManager : public rt::Object, public rt::Singleton<QQCompassManager> {
    RT_CLASS(QQCompassManager, rt::Object)
public:
    explicit QQCompassManager(Token);

    // The last URL built of each kind ("" before the first).
    static rt::String& REPORT_LOGIN();
    static rt::String& REPORT_REGISTER();
    static rt::String& REPORT_EXCHANGE();

    // "exchange/auto_purchase", "exchange/auto_sell", "exchange/auto_trade" and
    // "exchange/trade" go to reportExchange; any other action is not reported.
    void parseResponse(const rt::Ref<rt::DynObject>& data, const rt::String& action, std::uint32_t moduleID);
    void reportExchange(const rt::Ref<rt::DynObject>& data, const rt::String& action, std::uint32_t moduleID);
    void reportLogin();
    void reportRegister();

private:
    rt::String _reportLogin = u"";
    rt::String _reportRegister = u"";
    rt::String _reportExchange = u"";
};

}  // namespace game::common
