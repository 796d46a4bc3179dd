#include "game/module/governor/PrerogativePanel.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/ui/Layout.h"
#include "rt/MouseEvent.h"

namespace game::module::governor {

RT_DEFINE_CLASS(PrerogativePanel, "game.module.governor.PrerogativePanel") {
    using P = PrerogativePanel;
    c.var(u"cancelBtn", &P::cancelBtn)
        .var(u"leve1", &P::leve1)
        .var(u"leve2", &P::leve2)
        .var(u"leve3", &P::leve3)
        .var(u"leve4", &P::leve4)
        .var(u"leve5", &P::leve5);
}

using common::lang;

void PrerogativePanel::showPanel(const rt::Value& value) { open<PrerogativePanel>(value); }

PrerogativePanel::PrerogativePanel(Token)
    : SinglePanel1(lang(u"200904"), common::WindowName::GOVERNOR_PREOGATIVEPANEL, 599, 490, u"singlePanel2") {}

void PrerogativePanel::onCreated(Token) {
    ui::Layout::of(common::Constants::UIC_GOVERNOR(), u"prerogativePanel").build(*this, *this);
    const std::pair<rt::Ref<display::GameTextField>*, const char16_t*> lines[] = {
        {&leve1, u"200935"}, {&leve2, u"200934"}, {&leve3, u"200933"}, {&leve4, u"200932"}, {&leve5, u"200931"}};
    for (const auto& [field, id] : lines) (*field)->setHtmlText(lang(id));
    _clickListeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &PrerogativePanel::cancelBtnClick);
}

void PrerogativePanel::cancelBtnClick(rt::MouseEvent&) { click_closeBtn(nullptr); }

}  // namespace game::module::governor
