#pragma once
// The guild window as the UI manager keeps it (its opener fills the field on first opening).
#include "rt/Reflection.h"

namespace game::module::guild {

class IGuild {
    RT_INTERFACE(IGuild)
public:
    virtual ~IGuild() = default;

    // Hands a guild id to the guild list tab.
    virtual void initGuildId(const rt::String& value) = 0;
};

}  // namespace game::module::guild
