#pragma once
// Sets the HUD for the scene being entered: the full frame (bottom bar, right bar, role panel,
// notice buttons, gift button, cool-down list, chat window) comes back first, then each scene
// takes away what it does not show (the battle nearly everything, the boss harbour its
// display, the app build the chat on some map scenes); the world-activity schedule is told of
// the scene last. Called by the UI manager at the end of every scene switch and by the opening
// movie when the game starts after it; while the opening movie runs it does nothing.
#include <cstdint>

#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::common {

class GameUiManager : public rt::Object, public rt::Singleton<GameUiManager> {
    RT_CLASS(GameUiManager, rt::Object)
public:
    explicit GameUiManager(Token);

    void onSceneChange(std::uint32_t scene);
};

}  // namespace game::common
