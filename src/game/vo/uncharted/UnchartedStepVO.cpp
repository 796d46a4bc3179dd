/*
 * Describes one cell of a run's grid, either blank through cell or read from a listed step through
 * getInstanceByObject. Both leave isRun and the first and last marks false; UnchartedSimpleVO sets
 * them once the step has its place in the grid. Reading a step also has an effect outside the
 * object, since a reward event sets a flag on the main model.
 */
#include "game/vo/uncharted/UnchartedStepVO.h"

#include "game/model/MainModelLocator.h"
#include "game/vo/VOUtil.h"
#include "game/vo/main/MainVO.h"

namespace game::vo::uncharted {

RT_DEFINE_CLASS(UnchartedStepVO, "game.vo.uncharted.UnchartedStepVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"row", &UnchartedStepVO::row)
        .var(u"col", &UnchartedStepVO::col)
        .var(u"isRun", &UnchartedStepVO::isRun)
        .var(u"isFirstStep", &UnchartedStepVO::isFirstStep)
        .var(u"isLastStep", &UnchartedStepVO::isLastStep)
        .var(u"event", &UnchartedStepVO::event)
        .var(u"battle_id", &UnchartedStepVO::battle_id)
        .var(u"detail", &UnchartedStepVO::detail)
        .getter(u"hashMapKey", &UnchartedStepVO::hashMapKey)
        .constructible();
}

// Cell (2, 3) gives "row2col3". The "col" between the numbers keeps cells apart that would
// otherwise share digits, such as (1, 12) and (11, 2).
rt::String UnchartedStepVO::keyOf(std::uint32_t row, std::uint32_t col) {
    return rt::String(u"row") + rt::numberToString(row) + u"col" + rt::numberToString(col);
}

rt::Value UnchartedStepVO::hashMapKey() const { return rt::Value(keyOf(row, col)); }

bool UnchartedStepVO::isRewardEvent(const rt::String& event) {
    return event == EVENT_BONUS || event == EVENT_TREASURE || event == EVENT_GAME_BONUS || event == EVENT_MIRACLE;
}

rt::Ref<UnchartedStepVO> UnchartedStepVO::cell(std::uint32_t row, std::uint32_t col) {
    auto vo = rt::make<UnchartedStepVO>();
    vo->row = row;
    vo->col = col;
    return vo;
}

rt::Ref<UnchartedStepVO> UnchartedStepVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<UnchartedStepVO>(object);
    auto vo = rt::make<UnchartedStepVO>();
    vo->row = rt::toUint32(VOUtil::member(object, u"row"));
    vo->col = rt::toUint32(VOUtil::member(object, u"col"));
    const rt::Value event = VOUtil::member(object, u"event");
    // Reads from the nested event object and turns a null or missing member into an empty text.
    const auto text = [&](const char16_t* key) {
        const rt::Value v = VOUtil::member(event, key);
        return v.isNullish() ? rt::String(u"") : rt::toString(v);
    };
    vo->event = text(u"event_name");
    vo->battle_id = text(u"battle_id");
    vo->detail = text(u"event_detail");
    // The flag is only raised here: a step of another kind leaves it as it was, and without a main
    // model nothing is marked.
    if (isRewardEvent(vo->event))
        if (const auto& main = model::MainModelLocator::getInstance()->main) main->isRewardTreasure = true;
    return vo;
}

}  // namespace game::vo::uncharted
