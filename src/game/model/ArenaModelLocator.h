#pragma once
// The arena model.
#include "game/vo/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::model {

class ArenaModelLocator : public rt::Object, public rt::Singleton<ArenaModelLocator> {
    RT_CLASS(ArenaModelLocator, rt::Object)
public:
    explicit ArenaModelLocator(Token);

    rt::Ref<vo::arena::ArenaVO> arenaVO;
    // Creates the value objects (once, from the constructor).
    void init();
};

}  // namespace game::model
