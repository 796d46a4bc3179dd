#pragma once
// The harbour investment, one for the run (GovernorModelLocator::investVO): the most coins the
// player may invest now, the harbour's shareholders (ShareholderSimpleVO by rank, in reply
// order), its economy and the player's own investment. The two investment replies replace each
// property whose key they carry; each real change is announced under the property's name.
#include <cstdint>

#include "game/Forward.h"
#include "game/utils/bind/Data.h"
#include "rt/Forward.h"

namespace game::vo::governor {

class HarborEconomyVO;
class InvestmentVO;

class InvestVO : public utils::bind::Data {
    RT_CLASS(InvestVO, utils::bind::Data)
public:
    InvestVO();

    GAME_BINDABLE(std::uint32_t, max_coins, 0);
    GAME_BINDABLE(rt::Ref<utils::HashMap>, shareholders);
    GAME_BINDABLE(rt::Ref<HarborEconomyVO>, harborEconomyVO);
    GAME_BINDABLE(rt::Ref<InvestmentVO>, investmentVO);

    // A new map of the shareholders of the list, in its order (so "shareholders" is always
    // announced). A value that is not a list is logged and leaves the map as it was.
    void updataShareholders(const rt::Value& list);
};

}  // namespace game::vo::governor
