#pragma once
// The church model: the blessings.
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::vo::church {
class BlessManageVO;
}

namespace game::model {

class ChurchModelLocator : public rt::Object, public rt::Singleton<ChurchModelLocator> {
    RT_CLASS(ChurchModelLocator, rt::Object)
public:
    explicit ChurchModelLocator(Token);
    ~ChurchModelLocator() override;

    rt::Ref<vo::church::BlessManageVO> bless;
};

}  // namespace game::model
