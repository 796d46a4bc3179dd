#pragma once
// One uncharted-waters run (reply key "uncharted"): the sea, the current cell, the area's offset
// in the 27 x 27 background map, the cell grid and the raw steps the server listed.
//
// steps holds rows x cols UnchartedStepVO of the sea in row-major order (keyed "row"+r+"col"+c):
// each listed step replaces its cell, marked visited; the first listed step that is not a blocked
// cell is the first step, the last listed one the last step. A listed step outside the grid is
// skipped (it stays in stepsBackup). Without the sea's static record the grid stays empty; a run
// object without "steps" has no grid at all (steps and stepsBackup null).
#include <cstdint>

#include "game/Forward.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::vo::uncharted {

class UnchartedStepVO;
class UnchartedVO;

class UnchartedSimpleVO : public rt::Object {
    RT_CLASS(UnchartedSimpleVO, rt::Object)
public:
    UnchartedSimpleVO();

    std::uint32_t uncharted_id = 0;
    std::uint32_t row = 0;
    std::uint32_t col = 0;
    std::uint32_t offset_x = 0;
    std::uint32_t offset_y = 0;
    rt::Ref<utils::HashMap> steps;
    rt::Ref<rt::Array> stepsBackup;
    rt::Ref<UnchartedVO> unchartedVO;

    std::uint32_t rows() const;
    std::uint32_t cols() const;
    bool inGrid(std::uint32_t r, std::uint32_t c) const { return r < rows() && c < cols(); }
    // The cell at (r, c); null outside the grid.
    rt::Ref<UnchartedStepVO> stepAt(std::uint32_t r, std::uint32_t c) const;
    // Puts step in its cell's place, by position and by key; nothing outside the grid.
    void setStep(const rt::Ref<UnchartedStepVO>& step);

    static rt::Ref<UnchartedSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::uncharted
