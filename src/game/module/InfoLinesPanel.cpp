#include "game/module/InfoLinesPanel.h"

#include "game/common/Lang.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/ui/Layout.h"
#include "rt/MouseEvent.h"

namespace game::module {

RT_DEFINE_CLASS(InfoLinesPanel, "game.module.InfoLinesPanel") {
    using P = InfoLinesPanel;
    c.var(u"cancelBtn", &P::cancelBtn)
        .var(u"leve1", &P::leve1)
        .var(u"leve2", &P::leve2)
        .var(u"leve3", &P::leve3)
        .var(u"leve4", &P::leve4)
        .var(u"leve5", &P::leve5);
}

void InfoLinesPanel::build(const rt::Ref<rt::XML>& document, const rt::String& entry,
                           const std::array<const char16_t*, 5>& texts) {
    ui::Layout::of(document, entry).build(*this, *this);
    const rt::Ref<display::GameTextField>* lines[] = {&leve1, &leve2, &leve3, &leve4, &leve5};
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i]) (*lines[i])->setHtmlText(common::lang(texts[i]));
    _clickListeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &InfoLinesPanel::cancelBtnClick);
}

void InfoLinesPanel::cancelBtnClick(rt::MouseEvent&) { click_closeBtn(nullptr); }

}  // namespace game::module
