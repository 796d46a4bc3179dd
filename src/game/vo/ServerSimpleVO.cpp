/*
 * Registers the server record, keeps one class-wide sandbox switch and builds records from decoded
 * server objects. The registration drives the copy, which finds its target fields by the names
 * listed here. The switch lives in a registry singleton instead of in the records, and
 * RegionalSimpleVO reads it when it filters a region's servers.
 */
#include "game/vo/ServerSimpleVO.h"

#include "game/vo/VOUtil.h"
#include "rt/Singletons.h"

namespace game::vo {

// These strings are matched against the incoming keys exactly, odd spellings such as OpenTime and
// updateURL_91en included. Changing one cuts its field off from the data without an error, because
// copyRow skips names the class does not have.
RT_DEFINE_CLASS(ServerSimpleVO, "game.vo.ServerSimpleVO") {
    c.implements<components::velmarComponents::abstract::IHashData>()
        .var(u"serverName", &ServerSimpleVO::serverName)
        .var(u"serverID", &ServerSimpleVO::serverID)
        .var(u"serverState", &ServerSimpleVO::serverState)
        .var(u"serverStateString", &ServerSimpleVO::serverStateString)
        .var(u"clientVer", &ServerSimpleVO::clientVer)
        .var(u"serverURL", &ServerSimpleVO::serverURL)
        .var(u"language", &ServerSimpleVO::language)
        .var(u"serverCDN", &ServerSimpleVO::serverCDN)
        .var(u"gameID", &ServerSimpleVO::gameID)
        .var(u"payURL", &ServerSimpleVO::payURL)
        .var(u"loginURL", &ServerSimpleVO::loginURL)
        .var(u"repasswordURL", &ServerSimpleVO::repasswordURL)
        .var(u"type", &ServerSimpleVO::type)
        .var(u"updateURL", &ServerSimpleVO::updateURL)
        .var(u"updateAPK", &ServerSimpleVO::updateAPK)
        .var(u"updateURL_MM", &ServerSimpleVO::updateURL_MM)
        .var(u"updateAPK_MM", &ServerSimpleVO::updateAPK_MM)
        .var(u"updateURL_91en", &ServerSimpleVO::updateURL_91en)
        .var(u"updateAPK_91en", &ServerSimpleVO::updateAPK_91en)
        .var(u"updateURL_googleplayen", &ServerSimpleVO::updateURL_googleplayen)
        .var(u"updateAPK_googleplayen", &ServerSimpleVO::updateAPK_googleplayen)
        .var(u"updateURL_91new", &ServerSimpleVO::updateURL_91new)
        .var(u"updateAPK_91new", &ServerSimpleVO::updateAPK_91new)
        .var(u"updateURL_360", &ServerSimpleVO::updateURL_360)
        .var(u"updateAPK_360", &ServerSimpleVO::updateAPK_360)
        .var(u"OpenTime", &ServerSimpleVO::OpenTime)
        .var(u"fbURL", &ServerSimpleVO::fbURL)
        .var(u"debugURL", &ServerSimpleVO::debugURL)
        .var(u"useShared", &ServerSimpleVO::useShared)
        .var(u"setEmailURL", &ServerSimpleVO::setEmailURL)
        .getter(u"hashMapKey", &ServerSimpleVO::hashMapKey)
        .constructible();
}

namespace {

// The class-level flag, fresh after every registry reset.
struct ServerSimpleState : rt::Object {
    bool isJpSendbox = false;
};

}  // namespace

// Returns a reference into the state object, so a caller sets the flag by assigning to the result.
// Fetch it anew each time: a reference kept across a registry reset would not reach the fresh
// state.
bool& ServerSimpleVO::IS_JP_SENDBOX() {
    return rt::Singletons::instance<ServerSimpleState>([] { return rt::make<ServerSimpleState>(); })->isJpSendbox;
}

rt::Ref<ServerSimpleVO> ServerSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ServerSimpleVO>();
    // Fields whose key is absent or whose value does not convert keep their defaults, for example
    // language "zh_tw" and type 0. A value that is not an object yields a record of defaults with
    // key 0, not null.
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo
