#pragma once
// The story campaign cool-down with its tokens. LEFT_TIME is read by the story screens before an
// attack; reset sets it
// to 0.
#include "game/module/gameUI/cdList/TokenCDWidget.h"

namespace game::module::gameUI::cdList {

class StoryCD : public TokenCDWidget {
    RT_CLASS(StoryCD, TokenCDWidget)
public:
    StoryCD();
    static std::int32_t& LEFT_TIME() { return leftTimeOf<StoryCD>(); }

protected:
    std::int32_t* leftTimeSlot() override { return &LEFT_TIME(); }
    void openWindow() override;
    void reset() override;
};

}  // namespace game::module::gameUI::cdList
