#include "game/module/war/WarInfoPanel.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/components/MyScrollBar.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/ui/Layout.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "rt/MouseEvent.h"

namespace game::module::war {

RT_DEFINE_CLASS(WarInfoPanel, "game.module.war.WarInfoPanel") {
    c.var(u"introductionText", &WarInfoPanel::introductionText).var(u"cancelBtn", &WarInfoPanel::cancelBtn);
}

namespace {
ui::Layout layout() {
    return ui::Layout::of(common::Constants::UIC_WAR(), u"war/WarParticipateSprite/warTopBarSprite/warInfoPanel");
}
}  // namespace

// A new panel is centred on the stage once, before it opens (open): centring it again after the
// app build has scaled and placed it would count that scale twice and push it into a corner.
void WarInfoPanel::show(const rt::Value& value) { open<WarInfoPanel>(value); }

WarInfoPanel::WarInfoPanel(Token)
    : SinglePanel1(common::lang(u"3300025"), common::WindowName::GOVERNOR_CERTAIN_WINDOW, 570, 408, u"singlePanel2") {}

void WarInfoPanel::onCreated(Token) {
    using ui::Layout;
    const auto config = layout();
    config.build(*this, *this,
                 {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text, Layout::Kind::Button});
    if (ui::Layout::missing(introductionText))
        introductionText = rt::make<display::GameTextField>(), introductionText->setName(u"introductionText"),
        addChild(introductionText);
    // Without its skin the description is shown without a scroll bar.
    scrollBar = config.place(components::MyScrollBar::create(), u"scrollBar", *this, u"scrollBar");
    scrollBar->setHeight(config.entry(u"scrollBar").integer(u"height", 0), 20);
}

void WarInfoPanel::startup() {
    SinglePanel1::startup();
    _shownListeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &WarInfoPanel::cancelBtnClickHandler);
    const auto& main = model::MainModelLocator::getInstance()->main;
    if (!main) return;
    for (const auto& phase : {main->warDeclareSimpleVO(), main->warParticipateWorldGameSimpleVO()}) {
        if (!phase || !phase->info) continue;
        introductionText->setHtmlText(phase->info->introduction);
        scrollBar->source(introductionText);
    }
}

void WarInfoPanel::reset() {
    SinglePanel1::reset();
    introductionText->setHtmlText(u"");
    _shownListeners.clear();
}

void WarInfoPanel::cancelBtnClickHandler(rt::MouseEvent&) { click_closeBtn(nullptr); }

}  // namespace game::module::war
