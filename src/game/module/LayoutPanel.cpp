/*
 * Builds a panel from its layout entry and routes the cancel button to the close button's handler.
 */
#include "game/module/LayoutPanel.h"

#include "game/components/Button.h"
#include "rt/MouseEvent.h"

namespace game::module {

RT_DEFINE_CLASS(LayoutPanel, "game.module.LayoutPanel") { c.var(u"cancelBtn", &LayoutPanel::cancelBtn); }

void LayoutPanel::build(const rt::Ref<rt::XML>& document, const rt::String& entry,
                        std::initializer_list<ui::Layout::Kind> kinds) {
    ui::Layout::of(document, entry).build(*this, *this, kinds);
    // Has to follow the layout build: cancelBtn is dereferenced here, so the entry and kinds must
    // supply it.
    _clickListeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &LayoutPanel::cancelBtnClick);
}

void LayoutPanel::cancelBtnClick(rt::MouseEvent&) { click_closeBtn(); }

}  // namespace game::module
