/*
 * Announces start-up milestones as events for two analytics channels. The public methods pass a
 * fixed name to milestone, which sends it to both; _isJoin is the sole state and limits one of
 * them to a single announcement.
 */
#include "game/utils/GoogleAnalyticsManager.h"

#include "game/common/CommonNew.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "rt/Array.h"

namespace game::utils {

RT_DEFINE_CLASS(GoogleAnalyticsManager, "game.utils.GoogleAnalyticsManager") {}

using mvc::control::MvcEvent;
using mvc::control::MvcEventDispatcher;

GoogleAnalyticsManager::GoogleAnalyticsManager(Token) {}

void GoogleAnalyticsManager::openGame() { milestone(u"openGame"); }
void GoogleAnalyticsManager::getServerListComplete() { milestone(u"getServerListComplete"); }
void GoogleAnalyticsManager::requestPassport() { milestone(u"requestPassport"); }
void GoogleAnalyticsManager::loginComplete() { milestone(u"loginComplete"); }
void GoogleAnalyticsManager::creatRole() { milestone(u"creatRole"); }
void GoogleAnalyticsManager::heartbeat() { milestone(u"heartbeat"); }

void GoogleAnalyticsManager::firstJoinMainCity() {
    if (_isJoin) return;
    // Set before the events go out, so a listener that calls back in cannot announce it twice.
    _isJoin = true;
    milestone(u"joinGame");
}

void GoogleAnalyticsManager::milestone(const rt::String& name) {
    sendGA(name);
    sendUmeng(name, u"");
}

void GoogleAnalyticsManager::sendGA(const rt::String& key) {
    // The separator is a single backslash, and it stays even if the id after it is empty.
    MvcEventDispatcher::dispatchEvent(GA_CHANNEL,
                                      rt::make<MvcEvent>(GA_TYPE, rt::Value(key + u"\\" + common::CommonNew::FUID())));
}

void GoogleAnalyticsManager::sendUmeng(const rt::String& key, const rt::String& label) {
    // The data is positional: key first, then label.
    auto data = rt::make<rt::Array>();
    data->push(rt::Value(key));
    data->push(rt::Value(label));
    MvcEventDispatcher::dispatchEvent(UMENG_CHANNEL, rt::make<MvcEvent>(UMENG_TYPE, rt::Value(data)));
}

}  // namespace game::utils
