/*
 * Shows a rarity as a coloured star with a number. The constructor builds both pictures from the
 * layout and then runs setData with 0, so a new mark starts hidden; later calls pick the number's
 * frame, the visibility and the tint from the same value.
 */
#include "game/module/gameUI/StartNumberScript.h"

#include "game/common/Constants.h"
#include "game/ui/Layout.h"
#include "rt/DynObject.h"
#include "rt/tween/TweenMax.h"
#include "rt/tween/TweenVars.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(StartNumberScript, "game.module.gameUI.StartNumberScript") {
    c.var(u"startImg", &StartNumberScript::startImg)
        .var(u"numberTxt", &StartNumberScript::numberTxt)
        .var(u"data", &StartNumberScript::data)
        .constructible();
}

std::uint32_t StartNumberScript::tintOf(std::uint32_t rare) {
    switch (rare) {
        case 1: return 0xFFFFFF;
        case 2: return 0x36C411;
        case 3: return 0x00A2FF;
        case 4: return 0xCD91FF;
        case 5:
        case 6:
        case 7: return 0xF01F73;
        default: return 0;
    }
}

StartNumberScript::StartNumberScript() : data(rt::Value(rt::make<rt::DynObject>())) {
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"startNumber");
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject});
    // The number clip is the library's; a library without it leaves the mark without a number.
    layout.viewInto(numberTxt, u"numberTxt", *this, u"numberTxt");
    // setData replaces data with its null default, so the object made in the initializer is put
    // aside and restored once the mark is hidden.
    const rt::Value keep = data;
    setData(0, true);
    data = keep;
    setMouseChildren(false);
}

void StartNumberScript::setData(std::uint32_t rare, bool flag, const rt::Value& value) {
    // Frame 1 belongs to 0, so a rare of 3 stops on frame 4.
    numberTxt->gotoAndStop(static_cast<double>(rare) + 1);
    if (rare == 0) {
        startImg->setVisible(false);
        numberTxt->setVisible(false);
    } else if (rare <= 7) {
        startImg->setVisible(true);
        numberTxt->setVisible(true);
        // The duration 0 applies the tint at once. A caller that wants another colour passes false
        // and sets its own matrix, as the coin stars do.
        if (flag && startImg)
            rt::tween::TweenMax::to(startImg, 0,
                                    {{u"colorMatrixFilter", rt::Value(rt::tween::props({{u"colorize", rt::Value(tintOf(rare))},
                                                                                         {u"amount", rt::Value(1)}}))}});
    }
    data = value;
}

}  // namespace game::module::gameUI
