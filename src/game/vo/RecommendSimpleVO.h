#pragma once
// The region and server recommended to the players of a language, keyed by the language in
// AppConfig::recommendList().
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo {

class RecommendSimpleVO : public rt::Object, public components::velmarComponents::abstract::IHashData {
    RT_CLASS(RecommendSimpleVO, rt::Object)
public:
    std::uint32_t regionalID = 0;
    std::uint32_t serverID = 0;
    rt::String language = u"";

    rt::Value hashMapKey() const override { return rt::Value(language); }
    // A new record with the same-named members of a recommendation object.
    static rt::Ref<RecommendSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo
