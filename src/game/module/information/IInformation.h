#pragma once
// The mailbox window as the UI manager keeps it (its opener fills the field on first opening).
#include <vector>
#include "rt/Reflection.h"

namespace game::module::information {

class IInformation {
    RT_INTERFACE(IInformation)
public:
    virtual ~IInformation() = default;

    // Opens the write-mail panel addressed to that player.
    virtual void initWriteName(const rt::String& value) = 0;
};

}  // namespace game::module::information
