#include "game/module/gameUI/RoleInfo.h"

#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/Version.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/Log.h"
#include "rt/DynObject.h"
#include "rt/Navigate.h"
#include "rt/URLRequest.h"
#include "rt/URLVariables.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(RoleInfo, "game.module.gameUI.RoleInfo") {}

void RoleInfo::quitBtnClick() {
    if (common::AppConfig::isApp()) {
        mvc::control::MvcEventDispatcher::dispatchEvent(u"AppMain", rt::make<mvc::control::MvcEvent>(u"AppLoginOut"));
        return;
    }
    auto vars = rt::make<rt::URLVariables>();
    const auto& init = common::Version::initData();
    const rt::Value key = init ? init->get(u"passkey") : rt::Value(rt::undefined);
    vars->set(u"passkey", key.isNull() || key.isUndefined() ? rt::String(u"") : rt::toString(key));
    auto request = rt::make<rt::URLRequest>(common::CommonNew::service() + u"logout");
    request->setMethod(u"POST");
    request->data = rt::Value(vars);
    rt::navigateToURL(request, u"_self");
}

void RoleInfo::showTaskTarget(const rt::String& src) {
    utils::Log::print(this, rt::String(u"showTaskTarget,src=") + src);
    _taskTargetCalls.push_back("show:" + src.toUtf8());
}

void RoleInfo::hideTaskTarget(const rt::String& src) {
    utils::Log::print(this, rt::String(u"hideTaskTarget,src=") + src);
    _taskTargetCalls.push_back("hide:" + src.toUtf8());
}

}  // namespace game::module::gameUI
