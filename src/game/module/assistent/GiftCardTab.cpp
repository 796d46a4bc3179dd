/*
 * Builds the tab from its layout once, in the constructor, and keeps its listeners in two groups:
 * the field's key listener stays for the life of the tab, while the button listeners come with
 * startup and go with reset. A click on OK and the Enter key both end in send, which decides
 * whether an event goes out.
 */
#include "game/module/assistent/GiftCardTab.h"

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/events/assistent/AssistentGetGiftCardEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "rt/KeyboardEvent.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/TextField.h"

namespace game::module::assistent {

using P = GiftCardTab;
RT_DEFINE_CLASS(GiftCardTab, "game.module.assistent.GiftCardTab") {
    c.var(u"backBtn", &P::backBtn).var(u"okBtn", &P::okBtn);
}

GiftCardTab::GiftCardTab() {
    setName(common::WindowName::ASSISTENT_GIFTCARD_TAB);
    using Kind = ui::Layout::Kind;
    const auto config = ui::Layout::of(common::Constants::UIC_ASSISTENT(), u"giftCard");
    config.build(*this, *this, {Kind::DisplayObject, Kind::StaticText, Kind::Button});
    config.viewInto(input, u"input", *this, u"input");
    // Both steps may leave cardTxt null, so the code below tests it before use.
    if (input) cardTxt = rt::as<rt::TextField>(input->getChildByName(u"numbTxt"));
    if (cardTxt) _fieldListeners.on(*cardTxt, rt::KeyboardEvent::KEY_DOWN, this, &P::keyHandler);
}

void GiftCardTab::startup() {
    GameSprite::startup();
    // Cleared first, so that a second startup without a reset between does not connect the buttons
    // twice.
    _listeners.clear();
    _listeners.on(*backBtn, rt::MouseEvent::CLICK, this, &P::backHandler);
    _listeners.on(*okBtn, rt::MouseEvent::CLICK, this, &P::okHandler);
    if (cardTxt) cardTxt->setText(u"");  // none when no library defines the input
}

void GiftCardTab::reset() {
    GameSprite::reset();
    _listeners.clear();
    if (cardTxt) cardTxt->setText(u"");  // see startup
}

void GiftCardTab::send() {
    // The test is on the drawn width, not on the string's length.
    if (!cardTxt || !(cardTxt->textWidth() > 0)) return;
    auto event = rt::make<events::assistent::AssistentGetGiftCardEvent>(cardTxt->text());
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN, event);
}

void GiftCardTab::okHandler(rt::MouseEvent&) { send(); }

void GiftCardTab::keyHandler(rt::KeyboardEvent& e) {
    if (e.keyCode == 13) send();
}

void GiftCardTab::backHandler(rt::MouseEvent&) {
    common::Common::ui()->closeAllWindow();
}

}  // namespace game::module::assistent
