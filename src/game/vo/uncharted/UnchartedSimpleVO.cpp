/*
 * Builds an uncharted run: the sea's static record gives the grid size, the grid is filled with
 * blank cells, and the steps of the reply then replace the cells they name. The cell at (r, c)
 * sits at index r * cols + c, an order that the filling loop, stepAt and setStep share. The size
 * is read through unchartedVO on each use, so that record has to be in place before cells are
 * added or looked up.
 */
#include "game/vo/uncharted/UnchartedSimpleVO.h"

#include <exception>

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/vo/VOUtil.h"
#include "game/vo/uncharted/UnchartedStepVO.h"
#include "game/vo/uncharted/UnchartedVO.h"
#include "rt/Array.h"
#include "rt/Dictionary.h"
#include "rt/DynObject.h"

namespace game::vo::uncharted {

RT_DEFINE_CLASS(UnchartedSimpleVO, "game.vo.uncharted.UnchartedSimpleVO") {
    c.var(u"uncharted_id", &UnchartedSimpleVO::uncharted_id)
        .var(u"row", &UnchartedSimpleVO::row)
        .var(u"col", &UnchartedSimpleVO::col)
        .var(u"offset_x", &UnchartedSimpleVO::offset_x)
        .var(u"offset_y", &UnchartedSimpleVO::offset_y)
        .constructible();
}

namespace {

// Gives null when the table is absent, holds no such id or throws while being read; the caller
// then leaves the grid empty.
rt::Ref<UnchartedVO> seaRecord(std::uint32_t id) {
    try {
        const auto table = common::StaticData::getInstance()->unchartedStaticData();
        return table ? table->getValueByKey(rt::Value(id)).as<UnchartedVO>() : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace

UnchartedSimpleVO::UnchartedSimpleVO() = default;

std::uint32_t UnchartedSimpleVO::rows() const { return unchartedVO ? unchartedVO->rows : 0; }
std::uint32_t UnchartedSimpleVO::cols() const { return unchartedVO ? unchartedVO->cols : 0; }

// With 5 columns, cell (2, 3) is at index 2 * 5 + 3 = 13. Without a static record both sizes are
// 0, so no cell counts as inside the grid.
rt::Ref<UnchartedStepVO> UnchartedSimpleVO::stepAt(std::uint32_t r, std::uint32_t c) const {
    if (!steps || !inGrid(r, c)) return nullptr;
    return steps->getValueByIndex(static_cast<int>(r * cols() + c)).as<UnchartedStepVO>();
}

// The position and the key index are both updated; changing only one would let a lookup by key and
// one by index return different objects for the same cell.
void UnchartedSimpleVO::setStep(const rt::Ref<UnchartedStepVO>& step) {
    if (!steps || !step || !inGrid(step->row, step->col)) return;
    const rt::Value value(step);
    steps->setValueByIndex(static_cast<int>(step->row * cols() + step->col), value);
    steps->index().set(step->hashMapKey(), value);
}

rt::Ref<UnchartedSimpleVO> UnchartedSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<UnchartedSimpleVO>();
    VOUtil::copyRow(*vo, object);
    // Needs uncharted_id, which copyRow has just filled.
    vo->unchartedVO = seaRecord(vo->uncharted_id);
    // A run without its steps has no grid (steps and stepsBackup stay null).
    if (!object.as<rt::DynObject>() || !object.as<rt::DynObject>()->hasOwn(u"steps")) return vo;
    vo->steps = rt::make<utils::HashMap>();
    vo->stepsBackup = rt::make<rt::Array>();
    if (!vo->unchartedVO) {
        utils::Log::print(u"UnchartedSimpleVO", u"no static record of the sea", vo->uncharted_id);
        return vo;
    }
    // Guards a record whose size would make an absurd grid.
    if (static_cast<std::uint64_t>(vo->rows()) * vo->cols() > 10000) {
        // The limit is tested on a 64-bit product, so 65536 x 65536 cannot wrap to 0 and pass.
        // Exactly 10000 cells are still accepted.
        utils::Log::print(u"UnchartedSimpleVO", u"sea too large", vo->rows(), vo->cols());
        return vo;
    }
    for (std::uint32_t r = 0; r < vo->rows(); ++r)
        for (std::uint32_t c = 0; c < vo->cols(); ++c) vo->steps->add(rt::Value(UnchartedStepVO::cell(r, c)));
    const auto listed = VOUtil::member(object, u"steps").as<rt::Array>();
    if (!listed) return vo;
    rt::Ref<UnchartedStepVO> first, last;
    for (const rt::Value& raw : listed->items()) {
        if (!raw.as<rt::DynObject>()) continue;
        // Kept before the grid test, so the raw list also holds steps that get no cell.
        vo->stepsBackup->push(raw);
        auto step = UnchartedStepVO::getInstanceByObject(raw);
        if (!vo->inGrid(step->row, step->col)) {
            utils::Log::print(u"UnchartedSimpleVO", u"step outside the grid skipped", step->row, step->col);
            continue;
        }
        step->isRun = true;
        vo->setStep(step);
        // For listed steps BLOCK, BATTLE, BLOCK inside the grid, the second becomes the first step
        // and the third the last. If all are blocked there is a last step but no first; a single
        // unblocked step is both.
        if (!first && step->event != UnchartedStepVO::EVENT_BLOCK) first = step;
        last = step;
    }
    if (first) first->isFirstStep = true;
    if (last) last->isLastStep = true;
    return vo;
}

}  // namespace game::vo::uncharted
