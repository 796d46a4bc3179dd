#pragma once
// The free skill-study queues: how many of the study queues ("study") and of the one battle-study
// queue ("study2") are free. No count-down; a text click always opens the skills window.
#include "game/module/gameUI/cdList/CDWidget.h"

namespace game::module::gameUI::cdList {

class SkillCD : public CDWidget {
    RT_CLASS(SkillCD, CDWidget)
public:
    SkillCD();
    void update(const rt::Value& value) override;
    void update2(const rt::Value& value);
    // Announces 0 ("skillCDUpdate") and empties the text.
    void clearData();

    std::int32_t studay1LeftQueues = 0;
    std::int32_t studay1TotleQueues = 0;
    std::int32_t studay2LeftQueues = 0;
    std::int32_t studay2TotleQueues = 0;

protected:
    bool opensAlways() const override { return true; }
    void openWindow() override;
    void review() override;
};

}  // namespace game::module::gameUI::cdList
