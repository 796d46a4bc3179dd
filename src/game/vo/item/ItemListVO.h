#pragma once
// One item list of the item model: the paged items (itemList), the bag space, the selected
// item and, for the equipment list, the role's ships and the formation of the equipment reply.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::utils {
class HashMap;
}
namespace game::vo {
class PageData;
}
namespace game::vo::fleet {
class FormationSimpleVO;
}

namespace game::vo::item {

class ItemListVO : public rt::Object {
    RT_CLASS(ItemListVO, rt::Object)
public:
    ItemListVO();
    ~ItemListVO() override;

    std::int32_t totalSpace = 0;
    rt::Ref<PageData> itemList;
    rt::Value selectItem = rt::null;
    rt::Ref<utils::HashMap> ships;
    rt::Ref<fleet::FormationSimpleVO> formation;
};

}  // namespace game::vo::item
