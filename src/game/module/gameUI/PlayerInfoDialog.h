#pragma once
// A small HUD dialog of another player: a city picture and the texts of the player's name,
// level, position, officer post and legion, all laid out from GameUI.xml's playerInfoDialog.
// Whoever opens it fills the texts and calls closeOnStagePress(): the next press anywhere on
// the stage closes it as a window (Common::ui()->closeWindow). The stage listener goes with the
// press, with the dialog's removal from the stage and with the dialog.
#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "rt/Forward.h"

namespace game::module::gameUI {

class PlayerInfoDialog : public display::GameSprite {
    RT_CLASS(PlayerInfoDialog, display::GameSprite)
public:
    PlayerInfoDialog();

    rt::Ref<display::GameTextField> officerText;
    rt::Ref<display::GameTextField> legionText;
    rt::Ref<display::GameTextField> levelText;
    rt::Ref<display::GameTextField> positionText;
    rt::Ref<display::GameTextField> nameText;
    rt::Ref<rt::MovieClip> cityPic;

    // Subscribes the stage's next mouse-down (again: no second listener); nothing while the
    // dialog is off the stage.
    void closeOnStagePress();
    bool isSubscribed() const { return _subscribed; }

private:
    void stageMouseDownHandler(rt::MouseEvent& e);
    void removedFromStage(rt::Event& e);
    void unsubscribe();

    rt::Ref<model::MainModelLocator> _model;
    bool _subscribed = false;
    rt::Connections _stageListeners;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::gameUI
