/*
 * Turns a Facebook login into a session id of the chosen game server. A button click first has the
 * server choice saved, the answer to that starts the login, and the graph reply stores the user's
 * id and sends the request. Every request's loader is held in loaders_ until its reply or error
 * arrives, and its handlers hold both the manager and the loader weakly.
 */
#include "app/FacebookManager.h"

#include <exception>

#include "game/common/AppConfig.h"
#include "game/common/ClientClock.h"
#include "game/common/CommonNew.h"
#include "game/fb/FacebookConfig.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/Log.h"
#include "rt/Error.h"
#include "rt/ErrorEvent.h"
#include "rt/IOErrorEvent.h"
#include "rt/JSON.h"
#include "rt/SecurityErrorEvent.h"
#include "rt/URLLoader.h"
#include "rt/URLRequest.h"
#include "rt/URLVariables.h"
#include "rt/Weakly.h"

namespace app {

using game::common::AppConfig;
using game::common::CommonNew;
using game::fb::FacebookConfig;
using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;
using game::utils::Log;

RT_DEFINE_CLASS(FacebookManager, "app.FacebookManager") {}

FacebookManager::FacebookManager(Token) : FacebookSession(false) {}

// Closes the requests still under way. Exceptions are swallowed because one leaving a destructor
// would end the program.
FacebookManager::~FacebookManager() {
    for (const auto& loader : loaders_) {
        try {
            loader->close();
        } catch (const std::exception&) {
        }
    }
}

void FacebookManager::start(const rt::Ref<rt::Stage>&) {
    initExtension(FacebookConfig::APP_ID());
    // Dropping the old listeners first keeps a second start from handling each click twice.
    listeners_.clear();
    const auto& channel = MvcEventDispatcher::getInstance(u"AppMain");
    listeners_.on(*channel, FacebookConfig::FACEBOOK_LOGINBTN_CLICK, this, &FacebookManager::onLoginButtonClicked);
    listeners_.on(*channel, FacebookConfig::LOGIN_OUT, this, &FacebookManager::onLoginOut);
}

void FacebookManager::onLoginButtonClicked(rt::Event&) {
    // The listener must be in place before SAVE_SERVER is posted, since the answer can arrive
    // inside that dispatch. Clearing first leaves one listener however often the button is
    // clicked.
    saveListener_.clear();
    saveListener_.on(*MvcEventDispatcher::getInstance(u"AppMain"), FacebookConfig::SAVE_SERVER_COMPLETE, this,
                     &FacebookManager::onSaveServerComplete);
    MvcEventDispatcher::dispatchEvent(u"AppMain", rt::make<MvcEvent>(FacebookConfig::SAVE_SERVER, rt::null));
    debug(u"onLoginButtonClicked");
}

void FacebookManager::onSaveServerComplete(rt::Event&) {
    // One answer per click: without this, a later save that no click asked for would open the
    // login too.
    saveListener_.clear();
    login(FacebookConfig::PERMISSIONS());
}

void FacebookManager::onLoginOut(rt::Event&) { closeSession(); }

void FacebookManager::onGraphReply(const rt::Value& reply) {
    FacebookConfig::facebookData() = reply;
    // Has to be stored before requestSid, which reads the id back from FacebookConfig to build the
    // address.
    FacebookConfig::facebook_id() = rt::toString(rt::getProperty(reply, u"id"));
    requestSid();
}

// The first parameter is joined with "&", so fbURL must already contain its "?". For example
// "login.ashx?a=1" with id "42" starts "login.ashx?a=1&id=42&tmp=". Encoding keeps a value such as
// "a&b" in one piece, as "a%26b".
rt::String FacebookManager::sidAddress(const rt::String& fbURL, const rt::String& facebookId, double time) {
    auto enc = [](const rt::String& v) { return rt::URLVariables::encodeComponent(v); };
    return fbURL + u"&id=" + enc(facebookId) + u"&tmp=" + enc(rt::numberToString(time)) + u"&deviceID=" +
           enc(AppConfig::DEVICE_ID()) + u"&fuid=" + enc(CommonNew::FUID()) + u"&os=" + enc(AppConfig::os()) +
           u"&ver=" + enc(AppConfig::APP_INSIDE_VERSION_NUMBER());
}

void FacebookManager::requestSid() {
    const rt::Value server = AppConfig::serverSimpleVO();
    const rt::Value fbURL = server.isObject() ? rt::getProperty(server, u"fbURL") : rt::Value();
    auto loader = rt::make<rt::URLLoader>();
    loader->dataFormat = u"text";
    loaders_.push_back(loader);
    // The handlers are stored on the loader itself, so a strong reference in them would form a
    // cycle and keep it alive for good.
    rt::Weak<rt::URLLoader> weakLoader(loader);
    auto withLoader = [this, weakLoader](auto fn) {
        return rt::weakly(this, [this, weakLoader, fn](rt::Event& e) {
            if (auto l = weakLoader.lock()) fn(this, l, e);
        });
    };
    loader->addEventListener(rt::Event::COMPLETE, withLoader([](FacebookManager* m, const rt::Ref<rt::URLLoader>& l,
                                                                rt::Event&) { m->onSidReply(l); }));
    auto onError = withLoader(
        [](FacebookManager* m, const rt::Ref<rt::URLLoader>& l, rt::Event& e) { m->onSidError(l, e); });
    loader->addEventListener(rt::IOErrorEvent::IO_ERROR, onError);
    loader->addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR, onError);
    const rt::String address =
        sidAddress(fbURL.isNullish() ? rt::String(u"") : rt::toString(fbURL), FacebookConfig::facebook_id(),
                   game::common::clientClock());
    loader->load(rt::make<rt::URLRequest>(address));
}

// Compares by identity, so with several requests under way each one removes only its own entry.
void FacebookManager::forget(const rt::Ref<rt::URLLoader>& loader) {
    std::erase_if(loaders_, [&](const rt::Ref<rt::URLLoader>& l) { return l.get() == loader.get(); });
}

void FacebookManager::onSidReply(const rt::Ref<rt::URLLoader>& loader) {
    forget(loader);
    AppConfig::showInit(false);
    try {
        const rt::Value reply = rt::JSON::parse(rt::toString(loader->data));
        const rt::Value sid = rt::getProperty(reply, u"sid");
        // Thrown into the catch below, so a missing or empty sid takes the same path as malformed
        // JSON and appSid keeps its old value.
        if (sid.isNullish() || rt::toString(sid).isEmpty()) throw rt::Error(u"the reply has no sid");
        AppConfig::appSid() = rt::toString(sid);
    } catch (const std::exception& e) {
        debug(u"fid获取sid解析服务器数据出错:" + Log::text(e) + u"\n");
        return;
    }
    // Outside the try, so an exception from a listener is not reported as a bad server reply.
    // appSid is already set when listeners run.
    dispatchEvent(rt::make<rt::Event>(LOGIN_COMPLETE));
}

void FacebookManager::onSidError(const rt::Ref<rt::URLLoader>& loader, rt::Event& e) {
    forget(loader);
    // An event of another type has no text to offer, and the message then ends after the event
    // itself.
    const auto* err = dynamic_cast<rt::ErrorEvent*>(&e);
    const rt::String text = err ? err->text : rt::String(u"");
    debug(u"errorHandler:" + e.toString() + u"\n" + text);
    AppConfig::showInit(false);
}

}  // namespace app
