#pragma once
// The statistics id of a server action: moduleID + 10100 for an "exchange/..." action,
// moduleID + 10000 for any other.
#include <cstdint>

#include "rt/Object.h"

namespace game::utils {

class ServiceActionIDUtil {
public:
    static std::uint32_t getServiceActionID(const rt::String& action, std::uint32_t moduleID);
};

}  // namespace game::utils
