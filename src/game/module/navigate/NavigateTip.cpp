/*
 * Builds a tip and later shows it at a given size: buildTip must run before showSized, which
 * resizes the back that buildTip made and then starts the show through init.
 */
#include "game/module/navigate/NavigateTip.h"

#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/module/TipBg.h"
#include "game/ui/Layout.h"

namespace game::module::navigate {

RT_DEFINE_CLASS(NavigateTip, "game.module.navigate.NavigateTip") {}

void NavigateTip::buildTip(const rt::String& element) {
    setName(element);
    // The back is added before the layout's texts are built, so that the texts lie over it.
    _bg = TipBg::addTo(*this);
    using ui::Layout;
    Layout::of(common::Constants::UIC_GAME_UI(), element).build(*this, *this, {Layout::Kind::StaticText, Layout::Kind::Text});
    common::Common::ui()->addToView3Layer(self<NavigateTip>());
}

void NavigateTip::showSized(double width, double height) {
    _bgWidth = width;
    _bgHeight = height;
    _bg->setSize(_bgWidth, _bgHeight);
    init();
}

rt::String NavigateTip::html(const rt::String& text) {
    return com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(text.isNull() ? rt::String(u"") : text);
}

}  // namespace game::module::navigate
