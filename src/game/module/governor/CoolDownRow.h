#pragma once
// A governor tab's cool-down row (HarborArenaTab's challenge, InvestTab's investment). With no
// second left: "00:00:00" in the free style, the clear button hidden. Else the time
// (GameFormat::getTimeStringBySecond), in the free style below the record's bound and in the
// blocking style at or above it, and the clear button shown 10 right of the text's end and 4
// below its top (rounded down to whole pixels in InvestTab's row) with the clearing tip (the
// title of titleId and the gold price, MainModelLocator::getClearCDTip).
//
//   CoolDownRow{*cdText, *clearCDBtn, _style2, _style3, CoolDownRow::Place::WholePixels}
//       .show(cd, _invesTime, u"200915");
#include <cstdint>

#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Object.h"

namespace game::module::governor {

struct CoolDownRow {
    // Where the clear button goes: at the measured place, or that rounded down to whole pixels.
    enum class Place { AsMeasured, WholePixels };

    display::GameTextField& text;
    rt::DisplayObject& clearButton;
    const rt::Value& freeStyle;
    const rt::Value& blockStyle;
    Place place = Place::AsMeasured;

    void show(const rt::Ref<vo::main::CoolDownSimpleVO>& record, std::int32_t seconds, const char16_t* titleId) const;
};

}  // namespace game::module::governor
