#pragma once
// The HUD as the UI manager reaches it for the game entry and the scene switch (HudEntry.cpp),
// so the manager needs none of the HUD's classes. Each takes the manager's HUD (nothing for
// null).
#include "rt/Forward.h"
#include "rt/Object.h"

namespace game::module::gameUI {

class IGameUI;
namespace chatnew {
class IChat;
}

// The object as the HUD (null: it is not one), and the HUD as a display object.
rt::Ref<IGameUI> hudOf(const rt::Ref<rt::Object>& module);
rt::Ref<rt::DisplayObject> hudView(const rt::Ref<IGameUI>& hud);
// The HUD hidden for the game entry, with its chat window (hidden too; returned, null without).
rt::Ref<chatnew::IChat> hideForEntry(const rt::Ref<IGameUI>& hud);
// The HUD's own and its children's pointer input (off while a scene shows its effect).
void hudInput(const rt::Ref<IGameUI>& hud, bool mouseEnabled, bool mouseChildren);
// The signed-in HUD's music button in its default state.
void showDefaultPlaySoundBtn(const rt::Ref<IGameUI>& hud);
// After a shared battle's replay: the music-on button back (in the app build only while the
// bottom bar is hidden).
void showMusicOnAfterReplay(const rt::Ref<IGameUI>& hud);
// The bottom link bar added to CommonNew::mainMc (nothing without it).
void addBottomToolsBar();
// The miracle notice held while the uncharted waters showed, shown again.
void showHeldMiracleNotice();

}  // namespace game::module::gameUI
