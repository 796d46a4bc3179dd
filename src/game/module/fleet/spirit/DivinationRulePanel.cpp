/*
 * Builds and runs a window that lists the static spirit groups two to a row under a rule text,
 * with a cancel button. The frame, title, texts and list are made once in onCreated from the
 * layout. Each startup refills the list and connects the button, and reset disconnects it, so the
 * click listener lives only while the panel is shown.
 */
#include "game/module/fleet/spirit/DivinationRulePanel.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/module/fleet/spirit/SpiritComposeItem.h"
#include "game/module/gameUI/bg/TitleBg.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "rt/MouseEvent.h"

namespace game::module::fleet::spirit {

using R = DivinationRulePanel;
RT_DEFINE_CLASS(DivinationRulePanel, "game.module.fleet.spirit.DivinationRulePanel") {
    c.var(u"ruleText", &R::ruleText).var(u"cancelBtn", &R::cancelBtn);
}

using common::lang;

namespace {

int showCalls = 0;

ui::Layout layout() { return ui::Layout::of(common::Constants::UIC_FLEET(), u"divinationRulePanel"); }

// The default of -1 marks a missing entry, so a missing or negative size gives the fallback while
// 0 is kept: without a width entry the panel is 640 wide.
double sizeOf(const char16_t* key, double fallback) {
    const auto value = layout().entry(u"config").integer(key, -1);
    return value < 0 ? fallback : value;
}

}  // namespace

void DivinationRulePanel::show(const rt::Value& value) {
    ++showCalls;
    open<DivinationRulePanel>(value);
}

int DivinationRulePanel::shown() { return showCalls; }

DivinationRulePanel::DivinationRulePanel(Token)
    : SinglePanel1(lang(u"1400381"), common::WindowName::GOVERNOR_CERTAIN_WINDOW, sizeOf(u"width", 640), sizeOf(u"height", 320),
                   u"singlePanel2") {}

void DivinationRulePanel::onCreated(Token) {
    const auto config = layout();
    const auto bg = config.entry(u"titleBg");
    _titleBg = config.place(rt::make<gameUI::bg::TitleBg>(lang(u"1400381")), u"titleBg", *this, u"titleBg");
    // Negative sizes are raised to 0 before the cast, since -1 as an unsigned 32-bit number would
    // be 4294967295.
    _titleBg->setBgSize(static_cast<std::uint32_t>(std::max(0, bg.integer(u"width"))),
                        static_cast<std::uint32_t>(std::max(0, bg.integer(u"height"))));
    // Fills ruleText and cancelBtn through the names registered with the class, so it must run
    // before either is used.
    config.build(*this, *this, {ui::Layout::Kind::Text, ui::Layout::Kind::Button});
    ruleText->setHtmlText(lang(u"1400382"));
    const auto list = config.entry(u"list");
    _list = config.place(rt::make<components::velmarComponents::List>(10, 2, &SpiritComposeItem::staticClassInfo(),
                                                                      std::max(0, list.integer(u"width")),
                                                                      std::max(0, list.integer(u"height"))),
                         u"list", *this, u"list");
}

void DivinationRulePanel::startup() {
    SinglePanel1::startup();
    _list->setData(common::StaticData::getInstance()->spiritGroupsStaticData());
    // Clearing first keeps a repeated startup without a reset from connecting the button twice.
    _shownListeners.clear();
    _shownListeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &R::cancelBtnClickHandler);
}

void DivinationRulePanel::reset() {
    SinglePanel1::reset();
    _shownListeners.clear();
}

void DivinationRulePanel::cancelBtnClickHandler(rt::MouseEvent&) { click_closeBtn(); }

}  // namespace game::module::fleet::spirit
