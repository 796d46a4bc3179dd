#pragma once
// The module loading bar of the running game: the class named by MainUI.xml's loadBar/view
// (its "bar" scaled to the progress, its "progressText" the progress line) over a transparent
// blocker, following the resource loader (CommonNew::res()) while addListenerToRes is true. The
// UI manager makes it once and puts it up (showLoadBar: onAdd) and down (hideLoadBar: reset)
// for each module load. Its progress line names each item by its caption (LoadResEvent::caption:
// the text the opener gave the resource queue, or the item's name).
//
// onAdd lends the showing chat window to the bar (above the blocker) in the web build outside
// the opening cinematic, so the player can go on chatting; reset gives it back to the HUD
// (IGameUI::resetChat). A load error ends the loading state: the bar goes down, the interface
// is unlocked, "2@@" + the "010104" text is queued as a floating message and the error is
// reported (GoogleManager::sendLoadResError).
//
// Children: "transparency", "view". The loader's and the game area's listeners go with the bar.
#include "game/Forward.h"
#include "rt/Connections.h"
#include "rt/Sprite.h"

namespace game::ui::main {

class LoadBar : public rt::Sprite {
    RT_CLASS(LoadBar, rt::Sprite)
public:
    LoadBar();

    // Centres the view on the game area.
    void initPositionResize();
    // Follows the loader (true) or stops (false).
    void addListenerToRes(bool value);
    void progress(double value);
    void text(const rt::String& value);
    void onAdd();
    void reset();

    const rt::Ref<rt::DisplayObject>& view() const { return _view; }
    const rt::Ref<components::ModalTransparency>& transparency() const { return _transparency; }

private:
    void resizeHandler(rt::Event& e);
    void errorHandler(events::core::LoadResEvent& e);
    void completeHandler(events::core::LoadResEvent& e);
    void finishHandler(events::core::LoadResEvent& e);
    void progressHandler(events::core::LoadResEvent& e);
    rt::Ref<rt::DisplayObject> part(const char16_t* name) const;

    rt::Ref<rt::DisplayObject> _view;
    rt::Ref<components::ModalTransparency> _transparency;
    rt::Connections _resListeners;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::ui::main
