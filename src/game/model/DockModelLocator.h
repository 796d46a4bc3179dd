/*
 * Declares the singleton that owns the dock state and a tab number starting at 0; get it through
 * getInstance, not by construction.
 */
#pragma once
// The dock model.
#include <cstdint>

#include "game/vo/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::model {

class DockModelLocator : public rt::Object, public rt::Singleton<DockModelLocator> {
    RT_CLASS(DockModelLocator, rt::Object)
public:
    explicit DockModelLocator(Token);

    std::int32_t tab = 0;
    rt::Ref<vo::fleet::DockInfoVO> dockInfo;
};

}  // namespace game::model
