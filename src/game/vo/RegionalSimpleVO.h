#pragma once
// A region of the launcher's region and server list, keyed by its id in
// AppConfig::regionalList(); its servers are kept in serviceList, keyed by server id.
#include <cstdint>

#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo {

class RegionalSimpleVO : public rt::Object, public components::velmarComponents::abstract::IHashData {
    RT_CLASS(RegionalSimpleVO, rt::Object)
public:
    std::uint32_t regionalID = 0;
    rt::String regionalName = u"";
    rt::String language = u"";
    // Test-region flag as sent.
    std::int32_t isTest = 0;
    rt::String homeURL = u"";
    rt::String homeTitle = u"";
    // The region's servers (ServerSimpleVO) by serverID; always made by getInstanceByObject.
    rt::Ref<game::utils::HashMap> serviceList;

    rt::Value hashMapKey() const override { return rt::Value(regionalID); }
    // A region object of the list: its fields, and its "serviceList" array as servers. For the
    // Japanese client only the servers of type 1 are kept (type 2 with IS_JP_SENDBOX).
    static rt::Ref<RegionalSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo
