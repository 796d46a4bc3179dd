#pragma once
// The guild-battle state: the player's own battle state, the forts, the rankings and the props.
// Bindable: views follow the properties; replies replace whole objects.
#include "game/utils/bind/Data.h"

namespace game::utils {
class HashMap;
}

namespace game::vo::corps {

class CorpsInfoVO;

class CorpsVO : public game::utils::bind::Data {
    RT_CLASS(CorpsVO, game::utils::bind::Data)
public:
    // An empty own state (not-a-number figures), no maps, no stored reply.
    CorpsVO();
    ~CorpsVO() override;

    rt::String battle_id = u"";
    rt::String uid = u"";
    // The last reply of entering the battle, attacking or using a prop.
    rt::Value responseTempData = rt::null;

    const rt::Ref<CorpsInfoVO>& corpsInfoVO() const { return _corpsInfoVO; }
    void corpsInfoVO(const rt::Ref<CorpsInfoVO>& value);
    const rt::Ref<game::utils::HashMap>& fortsHashMap() const { return _fortsHashMap; }
    void fortsHashMap(const rt::Ref<game::utils::HashMap>& value);
    const rt::Ref<game::utils::HashMap>& ranksHashMap() const { return _ranksHashMap; }
    void ranksHashMap(const rt::Ref<game::utils::HashMap>& value);
    const rt::Ref<game::utils::HashMap>& members() const { return _members; }
    void members(const rt::Ref<game::utils::HashMap>& value);
    const rt::Ref<game::utils::HashMap>& propsHashMap() const { return _propsHashMap; }
    void propsHashMap(const rt::Ref<game::utils::HashMap>& value);

    rt::Ref<CorpsInfoVO> _corpsInfoVO;
    rt::Ref<game::utils::HashMap> _fortsHashMap;
    rt::Ref<game::utils::HashMap> _ranksHashMap;
    rt::Ref<game::utils::HashMap> _members;
    rt::Ref<game::utils::HashMap> _propsHashMap;
};

}  // namespace game::vo::corps
