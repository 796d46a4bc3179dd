/*
 * Shows a player information window that can close itself on the next mouse press.
 * closeOnStagePress starts listening on the stage; the press handler and the removal from the
 * stage both end that listening through unsubscribe.
 */
#include "game/module/gameUI/PlayerInfoDialog.h"

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/ui/Layout.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(PlayerInfoDialog, "game.module.gameUI.PlayerInfoDialog") {
    c.var(u"officerText", &PlayerInfoDialog::officerText)
        .var(u"legionText", &PlayerInfoDialog::legionText)
        .var(u"levelText", &PlayerInfoDialog::levelText)
        .var(u"positionText", &PlayerInfoDialog::positionText)
        .var(u"nameText", &PlayerInfoDialog::nameText)
        .var(u"cityPic", &PlayerInfoDialog::cityPic)
        .constructible();
}

PlayerInfoDialog::PlayerInfoDialog() {
    setName(u"playerInfoDialog");
    using Kind = ui::Layout::Kind;
    ui::Layout::of(common::Constants::UIC_GAME_UI(), u"playerInfoDialog")
        .build(*this, *this, {Kind::DisplayObject, Kind::StaticText, Kind::Text});
    _model = model::MainModelLocator::getInstance();
    _listeners.on(*this, rt::Event::REMOVED_FROM_STAGE, this, &PlayerInfoDialog::removedFromStage);
}

void PlayerInfoDialog::closeOnStagePress() {
    const auto s = stage();
    // Has to be called while the dialog is on the stage, otherwise it does nothing. The flag keeps
    // repeated calls from adding a second listener.
    if (!s || _subscribed) return;
    _subscribed = true;
    _stageListeners.on(*s, rt::MouseEvent::MOUSE_DOWN, this, &PlayerInfoDialog::stageMouseDownHandler);
}

// The target is not looked at, so a press on the dialog itself closes it too.
void PlayerInfoDialog::stageMouseDownHandler(rt::MouseEvent&) {
    unsubscribe();
    common::Common::ui()->closeWindow(self<PlayerInfoDialog>());
}

// Covers a removal by other means than a press, after which the stage must not keep calling the
// dialog.
void PlayerInfoDialog::removedFromStage(rt::Event& e) {
    if (e.target() == this) unsubscribe();
}

void PlayerInfoDialog::unsubscribe() {
    // Clears the stage listener only; the removal listener sits in _listeners and stays for the
    // next showing. A second call changes nothing.
    _stageListeners.clear();
    _subscribed = false;
}

}  // namespace game::module::gameUI
