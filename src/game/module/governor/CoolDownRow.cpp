/*
 * Draws one cool-down state into widgets the caller owns and keeps nothing between calls, so the
 * caller repeats show whenever its seconds change.
 */
#include "game/module/governor/CoolDownRow.h"

#include <cmath>

#include "game/common/Lang.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/utils/GameFormat.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/main/CoolDownSimpleVO.h"

namespace game::module::governor {

void CoolDownRow::show(const rt::Ref<vo::main::CoolDownSimpleVO>& record, std::int32_t seconds,
                       const char16_t* titleId) const {
    // Negative seconds land here too; the record is not touched on this path, so it may be null
    // only when seconds is below 1.
    if (seconds < 1) {
        text.setText(u"00:00:00");
        text.setStyle(freeStyle);
        clearButton.setVisible(false);
        return;
    }
    text.setText(utils::GameFormat::getTimeStringBySecond(seconds));
    // Measured after setText, since the button follows the new text's width: a text at 100 that is
    // 48 wide puts it at 158.
    const double x = text.x() + text.textWidth() + 10;
    const double y = text.y() + 4;
    const bool whole = place == Place::WholePixels;
    clearButton.setX(whole ? std::floor(x) : x);
    clearButton.setY(whole ? std::floor(y) : y);
    clearButton.setVisible(true);
    utils::ToolTipUtil::bind(clearButton.self<rt::DisplayObject>(),
                             model::MainModelLocator::getInstance()->getClearCDTip(common::lang(titleId), record, seconds, u""));
    text.setStyle(double(seconds) < double(record->bound_time) ? freeStyle : blockStyle);
}

}  // namespace game::module::governor
