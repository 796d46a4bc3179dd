/*
 * Registers the HTTP request record and numbers each new one from a shared counter. The caller
 * fills in the times as the request proceeds, and the two derived durations are computed on each
 * read, each from a single clock: posted at 1000 and answered at 1250 on the client gives
 * netClintTime 250. While either end is NaN, so is the duration.
 */
#include "game/vo/monitor/MonitorNetVO.h"

#include "rt/Date.h"
#include "rt/Singletons.h"

namespace game::vo::monitor {

RT_DEFINE_CLASS(MonitorNetVO, "game.vo.monitor.MonitorNetVO") {
    c.implements<components::velmarComponents::abstract::IHashData>()
        .var(u"requestClintFixTime", &MonitorNetVO::requestClintFixTime)
        .var(u"requestClintDataTime", &MonitorNetVO::requestClintDataTime)
        .var(u"responeClintDateTime", &MonitorNetVO::responeClintDateTime)
        .var(u"requestDateTime", &MonitorNetVO::requestDateTime)
        .var(u"serverGetDateTime", &MonitorNetVO::serverGetDateTime)
        .var(u"serverResponeDateTime", &MonitorNetVO::serverResponeDateTime)
        .var(u"responeDateTime", &MonitorNetVO::responeDateTime)
        .var(u"clintRuningTime", &MonitorNetVO::clintRuningTime)
        .var(u"action", &MonitorNetVO::action)
        .var(u"moduleID", &MonitorNetVO::moduleID)
        .var(u"request", &MonitorNetVO::request)
        .var(u"respone", &MonitorNetVO::respone)
        .var(u"responeString", &MonitorNetVO::responeString)
        .var(u"urlVariablesData", &MonitorNetVO::urlVariablesData)
        .declaredAs(u"Object")
        .hiddenVar(u"_id", &MonitorNetVO::_id)
        .getter(u"netClintTime", &MonitorNetVO::netClintTime)
        .getter(u"serverRuningTime", &MonitorNetVO::serverRuningTime)
        .getter(u"hashMapKey", &MonitorNetVO::hashMapKey)
        .constructible();
}

namespace {
struct NetIds {
    double last = 0;
};
}  // namespace

// The increment comes before the assignment, so from a counter at 0 the first record gets 1. Every
// construction uses up a number, whether or not the record is later put in a list.
MonitorNetVO::MonitorNetVO() {
    auto& ids = rt::Singletons::instance<NetIds>([] { return rt::make<NetIds>(); });
    _id = ++ids->last;
}

}  // namespace game::vo::monitor
