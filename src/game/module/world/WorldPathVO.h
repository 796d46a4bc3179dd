#pragma once
// The route cache of the world map. So far it records the tables handed to its encoder (their
// sizes, in order) and answers an empty text; the cache text itself comes with the world map.
#include <cstddef>
#include <vector>

#include "rt/Reflection.h"

namespace rt {
class Dictionary;
}

namespace game::module::world {

class WorldPathVO : public rt::Object {
    RT_CLASS(WorldPathVO, rt::Object)
public:
    WorldPathVO() = delete;

    // The Base64 text of a route table (route key -> route text).
    static rt::String encoder(const rt::Ref<rt::Dictionary>& dict);
    // The number of routes of every table encoded since the last registry reset.
    static const std::vector<std::size_t>& encoded();
};

}  // namespace game::module::world
