#pragma once
// The steps after the player's first arrival in the world in a run; the main city view calls
// firstJoinDo once, when its first showing completes. In order: the feature layer is shown
// (unless the opening movie is), the chat is connected (with a "connecting" line and monitor
// record in debug mode) unless it is, the assistant is set to open on its assistant tab 8000
// ms later for a role above level 10, the page is told the grade, a click listener goes on the
// stage, the hourly cool-down refresh starts, the game target is announced, the client counts
// as in the game and the guide checks its data.
//
// The first click anywhere on the stage cancels the pending opening. When the 8000 ms are up
// the assistant opens only if its feature is shown, no loading screen is up and the scene is
// still the main city. Either way the stage listener goes then, and in any case when the
// manager goes away (with the pending opening).
#include <cstdint>
#include <memory>

#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::utils {

class FirstJoinManager : public rt::Object, public rt::Singleton<FirstJoinManager> {
    RT_CLASS(FirstJoinManager, rt::Object)
public:
    static constexpr double ASSISTENT_DELAY_MS = 8000;
    // The assistant opens for a role above this level.
    static constexpr std::uint32_t ASSISTENT_LEVEL = 10;

    explicit FirstJoinManager(Token);
    ~FirstJoinManager() override;

    void firstJoinDo();

private:
    void onStageClick(rt::MouseEvent& e);
    void openAssistent();
    void removeStageListener();

    // The pending opening of the assistant; 0 when none.
    unsigned _timeOutId = 0;
    // The stage the click listener is on.
    std::weak_ptr<rt::Stage> _stage;
};

}  // namespace game::utils
