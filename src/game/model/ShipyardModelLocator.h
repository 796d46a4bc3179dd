#pragma once
// The shipyard model: the ships for sale and the builders of its ship, design and material lists.
#include <cstdint>

#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::model {

class ShipyardModelLocator : public rt::Object, public rt::Singleton<ShipyardModelLocator> {
    RT_CLASS(ShipyardModelLocator, rt::Object)
public:
    explicit ShipyardModelLocator(Token);

    std::int32_t tab = 0;
    rt::Ref<vo::shipyard::ShipsVO> sellShips;

    rt::Ref<utils::HashMap> getInheritHashMap(const rt::Value& ships) const;
    rt::Ref<utils::HashMap> getDesignHashMap(const rt::Value& designs) const;
    rt::Ref<utils::HashMap> getStuffHashMap(const rt::Value& stuffs) const;
    rt::Ref<utils::HashMap> getShowList(const rt::Value& ships) const;
};

}  // namespace game::model
