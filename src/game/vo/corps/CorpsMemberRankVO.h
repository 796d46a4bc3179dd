#pragma once
// A line of the guild-battle member ranking, keyed by its rank.
#include "game/components/velmarComponents/abstract/IHashData.h"
#include "game/vo/Forward.h"
#include <cstdint>

namespace game::vo::corps {

class CorpsMemberRankVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(CorpsMemberRankVO, rt::Object)
public:
    std::uint32_t rank = 0;
    std::uint32_t quantity = 0;
    // The member (null when the row has none).
    rt::Ref<game::vo::main::RoleVO> role;

    rt::Value hashMapKey() const override;
    // A new record from one decoded reply object (same-named members copied).
    static rt::Ref<CorpsMemberRankVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::corps
