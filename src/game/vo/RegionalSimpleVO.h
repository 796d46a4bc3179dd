#pragma once
// A region of the launcher's region and server list, keyed by its id in
// AppConfig::regionalList(); its servers are kept in serviceList, keyed by server id.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::utils {
class HashMap;
}

namespace game::vo {

class RegionalSimpleVO : public rt::Object, public components::velmarComponents::abstract::IHashData {
    RT_CLASS(RegionalSimpleVO)
public:
    std::uint32_t regionalID = 0;
    rt::Ref<game::utils::HashMap> serviceList;

    rt::Value hashMapKey() const override { return rt::Value(regionalID); }
};

}  // namespace game::vo
