#pragma once
// One cell of an uncharted run, keyed "row" + row + "col" + col: whether it was visited, whether it
// is the run's first or last step, and the event it holds once visited (empty before).
//
// getInstanceByObject reads "row", "col" and the object "event" ("event_name", "battle_id",
// "event_detail"); a step whose event is a reward kind (isRewardEvent) marks a treasure reward as
// pending for the run (MainVO::isRewardTreasure).
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::uncharted {

class UnchartedStepVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(UnchartedStepVO, rt::Object)
public:
    static constexpr const char16_t* EVENT_NONE = u"EVENT_NONE";
    static constexpr const char16_t* EVENT_BATTLE = u"EVENT_BATTLE";
    static constexpr const char16_t* EVENT_SPA = u"EVENT_SPA";
    static constexpr const char16_t* EVENT_TRAP = u"EVENT_TRAP";
    static constexpr const char16_t* EVENT_DISASTER = u"EVENT_DISASTER";
    static constexpr const char16_t* EVENT_BONUS = u"EVENT_BONUS";
    static constexpr const char16_t* EVENT_TREASURE = u"EVENT_TREASURE";
    static constexpr const char16_t* EVENT_GAME_BONUS = u"EVENT_GAME_BONUS";
    static constexpr const char16_t* EVENT_MIRACLE = u"EVENT_MIRACLE";
    static constexpr const char16_t* EVENT_CHEST = u"EVENT_CHEST";
    static constexpr const char16_t* EVENT_BLOCK = u"EVENT_BLOCK";

    std::uint32_t row = 0;
    std::uint32_t col = 0;
    bool isRun = false;
    bool isFirstStep = false;
    bool isLastStep = false;
    rt::String event = rt::String::empty();
    rt::String battle_id = rt::String::empty();
    rt::String detail = rt::String::empty();

    rt::Value hashMapKey() const override;
    static rt::String keyOf(std::uint32_t row, std::uint32_t col);
    // The bonus, treasure, game bonus and miracle events: they end in the treasure chest.
    static bool isRewardEvent(const rt::String& event);
    // An unvisited cell at (row, col).
    static rt::Ref<UnchartedStepVO> cell(std::uint32_t row, std::uint32_t col);
    static rt::Ref<UnchartedStepVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::uncharted
