/*
 * Shows one block of text in a window sized to fit it. onCreated applies the layout, makes
 * whatever control the layout lacks, fills in the text and only then measures it. The static show
 * decides whether the living singleton can serve or a fresh one is due, startup connects the
 * button, and reset marks the instance as spent, which is what the next show looks at.
 */
#include "game/module/corsair/CorsairIntroPanel.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/ui/Layout.h"
#include "game/utils/Log.h"
#include "rt/MouseEvent.h"

namespace game::module::corsair {

RT_DEFINE_CLASS(CorsairIntroPanel, "game.module.corsair.CorsairIntroPanel") {
    c.var(u"introductionText", &CorsairIntroPanel::introductionText).var(u"cancelBtn", &CorsairIntroPanel::cancelBtn);
}

using common::lang;

void CorsairIntroPanel::show(const rt::Value& value) {
    // A panel once closed is not opened again: a new one is built.
    if (auto p = existing(); p && p->closed()) rt::Singletons::drop<CorsairIntroPanel>();
    open<CorsairIntroPanel>(value);
}

CorsairIntroPanel::CorsairIntroPanel(Token)
    : SinglePanel1(lang(u"2300043"), common::WindowName::GOVERNOR_CERTAIN_WINDOW, 570, 227, u"singlePanel2") {}

void CorsairIntroPanel::onCreated(Token) {
    using ui::Layout;
    Layout::of(common::Constants::UIC_CORSAIR(), u"Corsair/corsairIntroPanel")
        .build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text, Layout::Kind::Button});
    // Either control may be absent from the layout; the one made here takes the same name, and the
    // lines below rely on both being set.
    if (ui::Layout::missing(introductionText)) {
        introductionText = rt::make<display::GameTextField>();
        introductionText->setName(u"introductionText");
    }
    if (ui::Layout::missing(cancelBtn)) {
        cancelBtn = rt::make<components::Button>(rt::null, lang(u"040304"));
        cancelBtn->setName(u"cancelBtn");
    }
    // The text has to be in place before its height is read. A text 100 high and a button 30 high
    // give 100 + 30 + 30 + 45 + 20 = 225.
    introductionText->setHtmlText(lang(u"2300044"));
    _panelHeight = introductionText->height() + 30 + cancelBtn->height() + 45 + 20;
    utils::Log::print(this, u"introductionText.height", _panelHeight);
    setSize(570, _panelHeight);
    addChild(introductionText);
    addChild(cancelBtn);
    // In that example y = 225 - 30 - 20 - 15 = 160.
    cancelBtn->setY(_panelHeight - cancelBtn->height() - 20 - 15);
}

void CorsairIntroPanel::startup() {
    SinglePanel1::startup();
    _clickListeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &CorsairIntroPanel::cancelBtnClick);
}

void CorsairIntroPanel::reset() {
    // Read by show() through closed(); it is not set back to false.
    _closed = true;
    SinglePanel1::reset();
    introductionText->setHtmlText(u"");
    _clickListeners.clear();
}

void CorsairIntroPanel::cancelBtnClick(rt::MouseEvent&) { click_closeBtn(nullptr); }

}  // namespace game::module::corsair
