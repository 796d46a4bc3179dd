/*
 * Builds a five-line panel from its layout entry, then replaces the texts of the lines that were
 * given a language key.
 */
#include "game/module/InfoLinesPanel.h"

#include "game/common/Lang.h"
#include "game/display/GameTextField.h"

namespace game::module {

RT_DEFINE_CLASS(InfoLinesPanel, "game.module.InfoLinesPanel") {
    using P = InfoLinesPanel;
    c.var(u"leve1", &P::leve1)
        .var(u"leve2", &P::leve2)
        .var(u"leve3", &P::leve3)
        .var(u"leve4", &P::leve4)
        .var(u"leve5", &P::leve5);
}

void InfoLinesPanel::build(const rt::Ref<rt::XML>& document, const rt::String& entry,
                           const std::array<const char16_t*, 5>& texts) {
    // Must come first, as the loop writes into the fields the layout creates. A null in texts[1],
    // for instance, leaves leve2 alone.
    LayoutPanel::build(document, entry);
    const rt::Ref<display::GameTextField>* lines[] = {&leve1, &leve2, &leve3, &leve4, &leve5};
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i]) (*lines[i])->setHtmlText(common::lang(texts[i]));
}

}  // namespace game::module
