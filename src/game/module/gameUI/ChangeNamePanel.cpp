/*
 * Builds the rename dialog's body from its layout entry and joins the name check to the base
 * panel's price and confirm flow. Leaving the input box runs the check only for its warning, while
 * confirming runs it again and dispatches the rename event when it passes. That event carries the
 * callback that closes the panel, so the confirm step itself leaves the panel open.
 */
#include "game/module/gameUI/ChangeNamePanel.h"

#include "game/common/Config.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/display/GameTextField.h"
#include "game/events/role/RoleChangeNameEvent.h"
#include "game/model/CreateRoleModelLocator.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "rt/DynObject.h"
#include "rt/FocusEvent.h"
#include "rt/Function.h"
#include "rt/TextField.h"
#include "rt/Weakly.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(ChangeNamePanel, "game.module.gameUI.ChangeNamePanel") {
    c.var(u"nameInput", &ChangeNamePanel::nameInput).var(u"woringText", &ChangeNamePanel::woringText);
}

using common::lang;

void ChangeNamePanel::showPanel(const rt::Value& value) { open<ChangeNamePanel>(value); }

ChangeNamePanel::ChangeNamePanel(Token)
    : BuyBasicSinglePanel(lang(u"040166"), common::WindowName::GOVERNOR_CERTAIN_WINDOW, u"010301", u"010605") {}

void ChangeNamePanel::onCreated(Token) {
    using ui::Layout;
    Layout::of(common::Constants::UIC_GAME_UI(), u"changeName")
        .build(*body, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text, Layout::Kind::Button});
    // A layout without the box, or a child that is no text field, leaves _changNameText null; no
    // focus listener is attached then.
    if (const auto box = rt::as<rt::DisplayObjectContainer>(nameInput))
        _changNameText = rt::as<rt::TextField>(box->getChildByName(u"nameText"));
    if (_changNameText) _nameListeners.on(*_changNameText, rt::FocusEvent::FOCUS_OUT, this, &ChangeNamePanel::onFocusOut);
    review();
}

void ChangeNamePanel::setValue(const rt::Value&) {
    // keepOpen belongs with request(), which may refuse the name and return; the close comes later
    // through the event's callback.
    BuyBasicSinglePanel::setValue(rt::Value(purchaseRequest(
        this, &ChangeNamePanel::request, common::Config::getInstance()->change_nickname_price, {.keepOpen = true})));
}

void ChangeNamePanel::onFocusOut(rt::FocusEvent&) { checkName(); }

bool ChangeNamePanel::checkName() {
    // An empty message from checkOK means the name is accepted. Without an input field the check
    // runs on an empty name.
    const rt::String message =
        model::CreateRoleModelLocator::getInstance()->checkOK(_changNameText ? _changNameText->text() : rt::String(u""));
    _isAllow = message.isEmpty();
    if (woringText) {
        woringText->setText(message);
        // A failed check makes the line visible; a passed one only empties its text and leaves the
        // visibility as it was.
        if (!_isAllow) woringText->setVisible(true);
    }
    return _isAllow;
}

void ChangeNamePanel::request() {
    // The name as it stands now, whether or not the box has lost focus since it was typed.
    if (!checkName()) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MAIN,
        rt::make<events::role::RoleChangeNameEvent>(_changNameText->text(), rt::weakly(this, &ChangeNamePanel::closePanel1)));
}

void ChangeNamePanel::closePanel1() { closePanel(); }

}  // namespace game::module::gameUI
