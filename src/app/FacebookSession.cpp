/*
 * Drives a Facebook login as a chain of callbacks. login either goes straight to requestMe or
 * opens a session whose outcome arrives in onSession, which calls requestMe on success; a usable
 * reply then ends in the subclass's onGraphReply. The application id has to be given through
 * initExtension beforehand, as login does not pass one. The loading clip is switched on at the
 * start and set again on the failure paths, while a good reply leaves it as it is.
 */
#include "app/FacebookSession.h"

#include <exception>

#include "app/ChannelBridge.h"
#include "app/ane/FacebookExtension.h"
#include "game/common/AppConfig.h"
#include "game/utils/Log.h"
#include "rt/DynObject.h"
#include "rt/Weakly.h"

namespace app {

using game::common::AppConfig;
using game::utils::Log;

RT_DEFINE_CLASS(FacebookSession, "app.FacebookSession") {}

void FacebookSession::debug(const rt::String& message) { ChannelBridge::debug(message); }

// FacebookManagerNew::start ignores the result, because login repeats the support test and reports
// it.
bool FacebookSession::initExtension(const rt::String& appID) {
    if (!ane::FacebookExtension::isSupported()) return false;
    const auto& ext = ane::FacebookExtension::getInstance();
    ext->init(appID, u"");
    ext->logEnabled(true);
    return true;
}

bool FacebookSession::isSessionOpen() {
    try {
        return ane::FacebookExtension::getInstance()->isSessionOpen();
    } catch (const std::exception& e) {
        debug(u"isFacebookSessionOpen error|" + Log::text(e));
        return false;
    }
}

void FacebookSession::login(const std::vector<rt::String>& permissions) {
    if (!ane::FacebookExtension::isSupported()) {
        debug(u"Facebook not available");
        return;
    }
    AppConfig::showInit(true);
    // A query that throws counts as not open, so login goes on to open a new session.
    const bool open = isSessionOpen();
    debug(rt::String(u"isFacebookSessionOpen|") + (open ? u"true" : u"false"));
    if (open) return requestMe();
    ane::FacebookExtension::getInstance()->openSessionWithPermissions(permissions,
                                                                      rt::weakly(this, &FacebookSession::onSession));
}

void FacebookSession::onSession(bool success, bool userCancelled, const rt::String& error) {
    // Built before success is looked at, so a good login without error text still logs
    // "facebookHandel:Error : null". Cancellation wins over any error text.
    const rt::String status =
        userCancelled ? rt::String(u"Cancelled.") : u"Error : " + (error.isNull() ? rt::String(u"null") : error);
    debug(u"facebookHandel:" + status);
    if (success) {
        debug(u"Successfully logged in.");
        requestMe();
        return;
    }
    debug(u"Login failed : " + status);
    AppConfig::showInit(showInitOnFailure_);
}

void FacebookSession::requestMe() {
    const auto& ext = ane::FacebookExtension::getInstance();
    ext->extendAccessTokenIfNeeded();
    ext->requestWithGraphPath(u"me", rt::Value(rt::make<rt::DynObject>()), u"GET",
                              rt::weakly(this, [this](const rt::Value& reply) {
        // An empty reply stops here, so onGraphReply can rely on a truthy value.
        if (!rt::toBoolean(reply)) {
            debug(u"facebook data error! try again...");
            AppConfig::showInit(false);
            return;
        }
        debug(u"Request  passport. Waiting response...");
        onGraphReply(reply);
    }));
    debug(u"Request /me sent. Waiting response...");
}

void FacebookSession::closeSession() {
    try {
        if (ane::FacebookExtension::isSupported()) ane::FacebookExtension::getInstance()->closeSessionAndClearTokenInformation();
    } catch (const std::exception&) {
    }
}

}  // namespace app
