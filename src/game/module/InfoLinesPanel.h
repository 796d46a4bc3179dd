#pragma once
// What the small information panels of five fixed lines share (the arena's rank rewards, the
// governor's prerogatives): the lines leve1 to leve5 and a cancel button, built once from the
// panel's layout entry; each line the panel names gets its language text, a line without one keeps
// the layout's own; the cancel button closes the panel as its close button does (LayoutPanel). On
// the view-3 layer.
//
//   void PrerogativePanel::onCreated(Token) {
//       build(common::Constants::UIC_GOVERNOR(), u"prerogativePanel",
//             {u"200935", u"200934", u"200933", u"200932", u"200931"});
//   }
#include <array>

#include "game/Forward.h"
#include "game/module/LayoutPanel.h"
#include "rt/Forward.h"

namespace game::module {

class InfoLinesPanel : public LayoutPanel {
    RT_CLASS(InfoLinesPanel, LayoutPanel)
public:
    rt::Ref<display::GameTextField> leve1, leve2, leve3, leve4, leve5;

protected:
    using LayoutPanel::LayoutPanel;
    // Builds the entry, sets line n to the text of texts[n - 1] (none: the layout's own text)
    // and listens to the cancel button.
    void build(const rt::Ref<rt::XML>& document, const rt::String& entry,
               const std::array<const char16_t*, 5>& texts);
};

}  // namespace game::module
