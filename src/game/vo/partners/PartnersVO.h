#pragma once
// The partners of the player (partnersHashMap, bindable; null until a reply brings them).
#include "game/utils/bind/Data.h"

namespace game::utils {
class HashMap;
}

namespace game::vo::partners {

class PartnersVO : public utils::bind::Data {
    RT_CLASS(PartnersVO, utils::bind::Data)
public:
    PartnersVO();
    ~PartnersVO() override;

    rt::Ref<utils::HashMap> partnersHashMap() const { return _partnersHashMap; }
    void partnersHashMap(const rt::Ref<utils::HashMap>& value);

    rt::Ref<utils::HashMap> _partnersHashMap;
};

}  // namespace game::vo::partners
