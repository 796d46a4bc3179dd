/*
 * Declares the singleton that owns the blessing state; the Token parameter ties construction to
 * the singleton base, so use getInstance.
 */
#pragma once
// The church model: the blessings.
#include "game/vo/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::model {

class ChurchModelLocator : public rt::Object, public rt::Singleton<ChurchModelLocator> {
    RT_CLASS(ChurchModelLocator, rt::Object)
public:
    explicit ChurchModelLocator(Token);

    rt::Ref<vo::church::BlessManageVO> bless;
};

}  // namespace game::model
