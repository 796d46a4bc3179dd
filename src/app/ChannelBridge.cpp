/*
 * Carries the outcomes shared by the channel bridges to the rest of the game as events: launcher
 * messages, login completion and the role refresh after a payment. It also keeps the logout
 * callback between request and completion, and the missing_ flag that turns later requests away.
 */
#include "app/ChannelBridge.h"

#include "game/app/AppChannel.h"
#include "game/app/AppLoginManager.h"
#include "game/events/role/RoleGetInfoEvent.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/Log.h"
#include "rt/Function.h"

namespace app {

using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;

RT_DEFINE_CLASS(ChannelBridge, "app.ChannelBridge") {}

ChannelBridge::ChannelBridge(const rt::String& sdkName) : sdkName_(sdkName) {}

void ChannelBridge::debug(const rt::String& message) { game::app::postAppDebug(message); }

void ChannelBridge::listenFn(const char16_t* channel, const char16_t* type, rt::EventDispatcher::Handler handler) {
    listeners_.add(*MvcEventDispatcher::getInstance(channel), type, std::move(handler));
}

void ChannelBridge::initSDKComplete() { game::app::postOnAppMain(u"SDK_INIT_COMPLETE"); }

void ChannelBridge::loginComplete() {
    game::app::AppLoginManager::getInstance()->dispatchEvent(
        rt::make<rt::Event>(game::app::AppLoginManager::LOGIN_COMPLETE));
}

void ChannelBridge::payComplete() {
    MvcEventDispatcher::dispatchEvent(u"main", rt::make<game::events::role::RoleGetInfoEvent>());
}

// The cast is unchecked, so this may only handle events that really are MvcEvents. Each new
// request replaces the function kept before.
void ChannelBridge::keepCloseFun(rt::Event& e) { _closeFun = static_cast<MvcEvent&>(e).data.as<rt::Function>(); }

void ChannelBridge::logoutComplete() {
    if (_closeFun) _closeFun->call();
}

void ChannelBridge::sdkMissing(const rt::String& why) {
    // Set before the completion is posted, so a listener that answers it with a request at once
    // already meets unavailable().
    missing_ = true;
    game::utils::Log::print(this, sdkName_ + u" not available:", why);
    initSDKComplete();
}

bool ChannelBridge::unavailable() {
    if (!missing_) return false;
    debug(sdkName_ + u" not available");
    return true;
}

}  // namespace app
