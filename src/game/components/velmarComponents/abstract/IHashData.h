#pragma once
// A value that names its own key: the ordered map (game::utils::HashMap) indexes it under
// hashMapKey. In the game's value objects the key is an id number or a text.
#include "rt/Reflection.h"

namespace game::components::velmarComponents::abstract {

class IHashData {
    RT_INTERFACE(IHashData)
public:
    virtual ~IHashData() = default;
    // The key under which a map indexes this value.
    virtual rt::Value hashMapKey() const = 0;
};

}  // namespace game::components::velmarComponents::abstract
