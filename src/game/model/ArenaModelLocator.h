#pragma once
// The arena model.
#include "rt/Reflection.h"

namespace game::vo::arena {
class ArenaVO;
}

namespace game::model {

class ArenaModelLocator : public rt::Object {
    RT_CLASS(ArenaModelLocator, rt::Object)
    class Private;

public:
    static ArenaModelLocator& getInstance();
    // Fails with "Singleton Class" without the token that only getInstance makes.
    explicit ArenaModelLocator(const Private* access);
    ~ArenaModelLocator() override;

    rt::Ref<vo::arena::ArenaVO> arenaVO;
    // Creates the value objects (once, from the constructor).
    void init();
};

}  // namespace game::model
