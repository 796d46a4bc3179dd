#pragma once
// A game server of a region, keyed by its id in the region's serviceList. Its members carry
// the keys of the platform's server objects.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo {

class ServerSimpleVO : public rt::Object, public components::velmarComponents::abstract::IHashData {
    RT_CLASS(ServerSimpleVO, rt::Object)
public:
    // Selects the sandbox servers of the Japanese list; nothing in the client sets it.
    static bool& IS_JP_SENDBOX();

    rt::String serverName = u"";
    std::uint32_t serverID = 0;
    std::uint32_t serverState = 0;
    rt::String serverStateString = u"";
    rt::String clientVer = u"";
    // The game service URL: the request base of the game.
    rt::String serverURL = u"";
    // Language code of the server.
    rt::String language = u"zh_tw";
    rt::String serverCDN = u"";
    std::uint32_t gameID = 0;
    rt::String payURL = u"";
    rt::String loginURL = u"";
    rt::String repasswordURL = u"";
    // Sorts the servers of the Japanese list (1 the public servers, 2 the sandbox).
    std::uint32_t type = 0;
    rt::String updateURL = u"";
    rt::String updateAPK = u"";
    rt::String updateURL_MM = u"";
    rt::String updateAPK_MM = u"";
    rt::String updateURL_91en = u"";
    rt::String updateAPK_91en = u"";
    rt::String updateURL_googleplayen = u"";
    rt::String updateAPK_googleplayen = u"";
    rt::String updateURL_91new = u"";
    rt::String updateAPK_91new = u"";
    rt::String updateURL_360 = u"";
    rt::String updateAPK_360 = u"";
    rt::String OpenTime = u"";
    rt::String fbURL = u"";
    rt::String debugURL = u"";
    bool useShared = false;
    rt::String setEmailURL = u"";

    rt::Value hashMapKey() const override { return rt::Value(serverID); }
    // A new record with the same-named members of a server object.
    static rt::Ref<ServerSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo
