#pragma once
// The dock model.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::fleet {
class DockInfoVO;
}

namespace game::model {

class DockModelLocator : public rt::Object {
    RT_CLASS(DockModelLocator, rt::Object)
public:
    static DockModelLocator& getInstance();
    DockModelLocator();
    ~DockModelLocator() override;

    std::int32_t tab = 0;
    rt::Ref<vo::fleet::DockInfoVO> dockInfo;
};

}  // namespace game::model
