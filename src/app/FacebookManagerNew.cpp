/*
 * Runs one login on top of FacebookSession: start prepares the extension and logs in, and a usable
 * "me" reply comes back through onGraphReply, which fills the shared FacebookUser record and then
 * tells the caller.
 */
#include "app/FacebookManagerNew.h"

#include <exception>

#include "app/ane/FacebookExtension.h"
#include "game/utils/Log.h"
#include "rt/JSON.h"

namespace app {

RT_DEFINE_CLASS(FacebookManagerNew, "app.FacebookManagerNew") {}

rt::String& FacebookManagerNew::facebook_id() { return FacebookUser<FacebookManagerNew>::of().facebook_id; }
rt::Value& FacebookManagerNew::facebookData() { return FacebookUser<FacebookManagerNew>::of().facebookData; }

FacebookManagerNew::FacebookManagerNew(Token) : FacebookSession(true) {}

void FacebookManagerNew::start(const rt::String& facebookID, Complete complete) {
    // Stored before login, since the reply handler that login sets off reads it.
    _complete = std::move(complete);
    initExtension(facebookID);
    login(PERMISSIONS);
}

void FacebookManagerNew::onGraphReply(const rt::Value& reply) {
    facebookData() = reply;
    facebook_id() = rt::toString(rt::getProperty(reply, u"id"));
    game::utils::Log::print(this, rt::JSON::stringify(reply));
    // Called last, so the callback already finds both the id and the full reply in the shared
    // record.
    if (_complete) _complete(facebook_id());
}

void FacebookManagerNew::loginoutFacebook() {
    try {
        if (ane::FacebookExtension::isSupported() && isSessionOpen()) closeSession();
    } catch (const std::exception&) {
    }
}

}  // namespace app
