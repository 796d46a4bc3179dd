#pragma once
// The achievements window: so far the module its opener loads and shows on a tab, keeping what it is
// handed; its tabs and views come with its feature.
//
//   auto m = Achievement::instance();   // made on first access, kept for the run
#include <cstdint>

#include "game/module/SingleWindow.h"
#include "game/module/achievement/IAchievement.h"
#include "rt/Singleton.h"

namespace game::module::achievement {

class Achievement : public SingleWindow, public IAchievement, public rt::Singleton<Achievement> {
    RT_CLASS(Achievement, SingleWindow)
public:
    explicit Achievement(Token);
    ~Achievement() override;
    static rt::Ref<Achievement> instance() { return getInstance(); }

    void miracle_id(std::uint32_t value) override { _miracleId = value; }
    std::uint32_t miracle_id() const { return _miracleId; }

private:
    std::uint32_t _miracleId = 0;
};

}  // namespace game::module::achievement
