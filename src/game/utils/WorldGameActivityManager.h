#pragma once
// The schedule of world activities. So far it is told of every scene change (onSceneChange
// keeps the scene ids in order); the schedule comes with the world activities.
#include <cstdint>
#include <vector>

#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::utils {

class WorldGameActivityManager : public rt::Object, public rt::Singleton<WorldGameActivityManager> {
    RT_CLASS(WorldGameActivityManager, rt::Object)
public:
    explicit WorldGameActivityManager(Token);

    void onSceneChange(std::uint32_t scene);
    const std::vector<std::uint32_t>& scenes() const { return _scenes; }

private:
    std::vector<std::uint32_t> _scenes;
};

}  // namespace game::utils
