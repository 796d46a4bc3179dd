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

    GAME_BINDABLE(rt::Ref<utils::HashMap>, partnersHashMap);
};

}  // namespace game::vo::partners
