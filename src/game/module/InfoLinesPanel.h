#pragma once
// What the small information panels of five fixed lines share (the arena's rank rewards, the
// governor's prerogatives): the lines leve1 to leve5 and a cancel button, built once from the
// panel's layout entry; each line the panel names gets its language text, a line without one keeps
// the layout's own; the cancel button closes the panel as its close button does. On the view-3
// layer.
//
//   void PrerogativePanel::onCreated(Token) {
//       build(common::Constants::UIC_GOVERNOR(), u"prerogativePanel",
//             {u"200935", u"200934", u"200933", u"200932", u"200931"});
//   }
#include <array>

#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module {

class InfoLinesPanel : public SinglePanel1 {
    RT_CLASS(InfoLinesPanel, SinglePanel1)
public:
    rt::Ref<components::Button> cancelBtn;
    rt::Ref<display::GameTextField> leve1, leve2, leve3, leve4, leve5;

protected:
    using SinglePanel1::SinglePanel1;
    // Builds the entry, sets line n to the text of texts[n - 1] (none: the layout's own text)
    // and listens to the cancel button.
    void build(const rt::Ref<rt::XML>& document, const rt::String& entry,
               const std::array<const char16_t*, 5>& texts);
    PanelLayer panelLayer() const override { return PanelLayer::View3; }

private:
    void cancelBtnClick(rt::MouseEvent& e);
    rt::Connections _clickListeners;  // the last member: it goes first
};

}  // namespace game::module
