#pragma once
// A game server of a region, keyed by its id in the region's serviceList.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo {

class ServerSimpleVO : public rt::Object, public components::velmarComponents::abstract::IHashData {
    RT_CLASS(ServerSimpleVO)
public:
    std::uint32_t serverID = 0;
    // Language code of the server.
    rt::String language = u"zh_tw";

    rt::Value hashMapKey() const override { return rt::Value(serverID); }
};

}  // namespace game::vo
