#include "game/net/NetNeighbours.h"

#include "game/common/Common.h"
#include "game/common/TimeManager.h"
#include "game/mvc/control/MvcEvent.h"
#include "rt/DynObject.h"
#include "rt/Singletons.h"

namespace game::net {

NetNeighbours& NetNeighbours::get() {
    return *rt::Singletons::instance<NetNeighbours>([] { return rt::make<NetNeighbours>(); });
}

namespace {

double clientClock() {
    if (auto& t = common::Common::time()) return t->time();
    return common::TimeManager::getInstance()->time();
}

}  // namespace

NetNeighbours::NetNeighbours() {
    model.isLocked = [] { return false; };
    model.getAutoSetting = [](const rt::String&, const rt::String&) { return false; };
    clock.serverTime = [] { return clientClock(); };
    clock.gap = [] { return 0.0; };
    clock.fixTime = [](double, const rt::Ref<rt::Date>&) {};
    overlay.exists = [] { return false; };
    overlay.show = [](const rt::String&) {};
    overlay.hide = [](const rt::String&) {};
    requestPoints.setPointByAction = [](const rt::String&) {};
    feedback.addSingleData = [](const rt::Value&, const rt::String&) {};
    feedback.addResultData = [](const rt::Value&, const rt::String&) {};
    analytics.sendTimeOut = [](const Monitor&) {};
    analytics.sendJsonError = [](const Monitor&) {};
    analytics.sendNetError = [](const rt::String&, const rt::String&) {};
    debug.clear = [] {};
    debug.trace = [](const rt::String&) {};
    alert.show = [](const rt::String&, const std::vector<rt::String>&, Alerts::CloseHandler, const rt::String&) {};
    alert.getColor = [](const rt::String& text, const rt::String& color, bool isBold) {
        rt::String inner = isBold ? rt::String(u"<b>") + text + u"</b>" : text;
        return rt::String(u"<font color='#") + color + u"'>" + inner + u"</font>";
    };
    panels.showVipPanel = [] {};
    panels.showDockSupplyPanel = [] {};
    panels.showSupplementCoinsPanel = [] {};
    panels.closeQuickAttackPanel = [] {};
    panels.showInn = [](const rt::String&) {};
    panels.enoughDo = [](const rt::String&) {};
    panels.quitGame = [] {};
    hud.refreshActivityIcons = [] {};
    hud.refreshGiftButton = [] {};
    world.closeWorldGameByCategory = [](const rt::String&) {};
    qq.relogin = [] {};
    qq.qqBuyJsFun = [](const rt::String&, double, const Monitor&, const ResultFun&) {};
    qq.parseResponse = [](const rt::Ref<rt::DynObject>&, const rt::String&, std::uint32_t) {};
    qq.setCompass = [](std::uint32_t, std::uint32_t, const rt::String&, const rt::String&) {};
    update.makeEvent = [](const rt::Ref<rt::DynObject>& data) {
        return rt::make<mvc::control::MvcEvent>(u"CommonUpdateEvent", rt::Value(data));
    };
}

}  // namespace game::net
