#pragma once
// The church model: the blessings.
#include "rt/Reflection.h"

namespace game::vo::church {
class BlessManageVO;
}

namespace game::model {

class ChurchModelLocator : public rt::Object {
    RT_CLASS(ChurchModelLocator, rt::Object)
    class Singleton;

public:
    static ChurchModelLocator& getInstance();
    // The token is not looked at: any construction makes a fresh locator.
    explicit ChurchModelLocator(const Singleton* access);
    ~ChurchModelLocator() override;

    rt::Ref<vo::church::BlessManageVO> bless;
};

}  // namespace game::model
