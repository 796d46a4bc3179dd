/*
 * Registers the socket record, numbers it from its own counter, apart from that of the HTTP
 * records, and splits system texts into fields. Assigning the reflected body property runs the
 * split; there is no getter to read the text back.
 */
#include "game/vo/monitor/MonitorSocketVO.h"

#include "rt/Singletons.h"

namespace game::vo::monitor {

RT_DEFINE_CLASS(MonitorSocketVO, "game.vo.monitor.MonitorSocketVO") {
    c.implements<components::velmarComponents::abstract::IHashData>()
        .var(u"code", &MonitorSocketVO::code)
        .var(u"type", &MonitorSocketVO::type)
        .var(u"param", &MonitorSocketVO::param)
        .var(u"responeDateTime", &MonitorSocketVO::responeDateTime)
        .var(u"requestDateTime", &MonitorSocketVO::requestDateTime)
        .var(u"action", &MonitorSocketVO::action)
        .var(u"request", &MonitorSocketVO::request)
        .var(u"respone", &MonitorSocketVO::respone)
        .hiddenVar(u"_id", &MonitorSocketVO::_id)
        .setter(u"body", &MonitorSocketVO::body)
        .getter(u"hashMapKey", &MonitorSocketVO::hashMapKey)
        .constructible();
}

namespace {
struct SocketIds {
    double last = 0;
};
constexpr const char16_t* kSystemFilter = u"SYSTEM";
constexpr const char16_t* kParamSplit = u"@";
}  // namespace

MonitorSocketVO::MonitorSocketVO() {
    auto& ids = rt::Singletons::instance<SocketIds>([] { return rt::make<SocketIds>(); });
    _id = ++ids->last;
}

// "SYSTEM01chat@a@b" gives code "SYSTEM01", type "chat" and param "a@b": only the first "@"
// splits. "SYSTEM" may stand anywhere in the text. On the early return all three fields keep their
// values, and without "@" param keeps its own.
void MonitorSocketVO::body(const rt::String& value) {
    if (value.isEmpty() || !value.contains(kSystemFilter)) return;
    code = value.substr(0, 8);
    rt::String rest = value.substring(8);
    int at = rest.indexOf(kParamSplit);
    type = at >= 0 ? rest.substring(0, at) : rest;
    int first = value.indexOf(kParamSplit);
    if (first >= 0) param = value.substring(first + 1);
}

}  // namespace game::vo::monitor
