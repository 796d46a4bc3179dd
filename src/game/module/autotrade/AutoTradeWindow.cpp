/*
 * Builds the trade route window and its single tab and ties them to the shared route model.
 * Creation runs in two steps: the constructor passes title, NPC and window name to TabWindow, then
 * onCreated makes the tab. Resetting also clears the harbour selection held in the model.
 */
#include "game/module/autotrade/AutoTradeWindow.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/model/AutoTradeModelLocator.h"
#include "game/module/autotrade/AutoTradeTab.h"

namespace game::module::autotrade {

RT_DEFINE_CLASS(AutoTradeWindow, "game.module.autotrade.AutoTradeWindow") { c.implements<IAutoTradeWindow>().staticInstance(); }

using common::WindowName;

AutoTradeWindow::AutoTradeWindow(Token)
    : TabWindow(common::lang(u"9200001"), npcOf(common::Constants::UIC_AUTOTRADE()),
                WindowName::AUTO_TRADE_WINDOW) {}

void AutoTradeWindow::onCreated(Token) {
    _autoTradeTab = rt::make<AutoTradeTab>();
    // The tab is published as AutoTradeTab's instance before addPanel puts it into the window.
    AutoTradeTab::setInstance(_autoTradeTab);
    addPanel(_autoTradeTab, WindowName::AUTO_TRADE_TAB, common::lang(u"9200100"), common::lang(u"9200101"), true);
}

void AutoTradeWindow::reset() {
    TabWindow::reset();
    model::AutoTradeModelLocator::getInstance()->selectHaboar = nullptr;
}

void AutoTradeWindow::onClose(rt::Event&) { click_closeBtn(nullptr); }

}  // namespace game::module::autotrade
