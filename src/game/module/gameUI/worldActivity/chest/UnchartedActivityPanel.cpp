/*
 * Shows how many entries are left and lets the player spend one. onCreated builds the controls and
 * writes the introduction once, from the model's record at that time. Each showPanel call then
 * hands its record to setValue, which rewrites the count and decides whether the button works.
 */
#include "game/module/gameUI/worldActivity/chest/UnchartedActivityPanel.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/UIManager.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/events/uncharted/EnterUnchartedEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/StringUtil.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "rt/DynObject.h"
#include "rt/MouseEvent.h"

namespace game::module::gameUI::worldActivity::chest {

using P = UnchartedActivityPanel;
RT_DEFINE_CLASS(UnchartedActivityPanel, "game.module.gameUI.worldActivity.chest.UnchartedActivityPanel") {
    c.var(u"okBtn", &P::okBtn).var(u"titleText", &P::titleText).var(u"timesText", &P::timesText);
}

void UnchartedActivityPanel::showPanel(const rt::Value& value) { open<UnchartedActivityPanel>(value); }

UnchartedActivityPanel::UnchartedActivityPanel(Token)
    : SinglePanel1(common::lang(u"2700046"), common::WindowName::UNCHARTED_ACTIVITY_PANEL, 450, 350, u"singlePanel2") {}

void UnchartedActivityPanel::onCreated(Token) {
    using Kind = ui::Layout::Kind;
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"unchartedActivity");
    // Both builds must precede the listener below, which dereferences okBtn, and the first write
    // to titleText.
    layout.build(*this, *this, {Kind::Text});
    layout.build(*this, *this, {Kind::Button});
    _listeners.on(*okBtn, rt::MouseEvent::CLICK, this, &P::okBtnClick);
    _main = model::MainModelLocator::getInstance()->main;
    // A missing model is passed on as null, which onWorldGameChange ignores, leaving the layout's
    // text in place.
    onWorldGameChange(_main ? rt::Value(_main->unchartedWorldGameSimpleVO()) : rt::Value(rt::null));
}

void UnchartedActivityPanel::onWorldGameChange(const rt::Value& value) {
    const auto g = value.as<vo::main::WorldGameVO>();
    if (g && g->info) titleText->setHtmlText(g->info->introduction);
}

void UnchartedActivityPanel::setValue(const rt::Value& value) {
    SinglePanel1::setValue(value);
    const auto record = value.as<rt::DynObject>();
    // A record lacking a key yields no finite number here: the text shows 0 for it through count,
    // and a tokens value that is NaN also fails the test that enables the button. With tokens 2
    // and token_total 5 the text reads "2 / 5" and the button is enabled.
    const double tokens = record ? rt::toNumber(record->get(u"tokens")) : 0;
    const double total = record ? rt::toNumber(record->get(u"token_total")) : 0;
    const auto count = [](double n) { return rt::numberToString(std::isfinite(n) ? n : 0); };
    timesText->setHtmlText(utils::StringUtil::substitute(
        common::lang(u"201431") + u" ",
        rt::Value(u" <font color='#fa222c'>" + count(tokens) + u" / " + count(total) + u"</font>")));
    okBtn->setEnabled(tokens > 0);
}

void UnchartedActivityPanel::okBtnClick(rt::MouseEvent&) {
    // Closing may release other references to the panel, so this one holds it until the event is
    // sent.
    auto keep = self<UnchartedActivityPanel>();
    click_closeBtn();
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                    rt::make<events::uncharted::EnterUnchartedEvent>());
}

}  // namespace game::module::gameUI::worldActivity::chest
