/*
 * Carries out the UI manager's requests on the HUD, with the null checks made here rather than by
 * the caller. hudOf turns a plain object into the interface that most of the other functions take.
 * The last two take no HUD: one adds a bar to the main container, the other works on a shared
 * notice panel.
 */
#include "game/module/gameUI/HudEntry.h"

#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/BottomToolsBar.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/gameUI/chatnew/IChat.h"
#include "game/module/gameUI/result/ResultItemMiracleNotifyTipPanel.h"
#include "rt/MovieClip.h"
#include "rt/SimpleButton.h"

namespace game::module::gameUI {

rt::Ref<IGameUI> hudOf(const rt::Ref<rt::Object>& module) { return rt::as<IGameUI>(module); }

rt::Ref<rt::DisplayObject> hudView(const rt::Ref<IGameUI>& hud) { return rt::as<rt::DisplayObject>(hud); }

// The chat gets its own hide call, so its state does not rest on the HUD being hidden around it.
rt::Ref<chatnew::IChat> hideForEntry(const rt::Ref<IGameUI>& hud) {
    if (!hud) return nullptr;
    auto chat = hud->chatNew();
    hud->hide();
    if (chat) chat->hide();
    return chat;
}

void hudInput(const rt::Ref<IGameUI>& hud, bool mouseEnabled, bool mouseChildren) {
    if (!hud) return;
    hud->setMouseEnabled(mouseEnabled);
    hud->setMouseChildren(mouseChildren);
}

void showDefaultPlaySoundBtn(const rt::Ref<IGameUI>& hud) {
    if (hud) hud->showDefaultPlaySoundBtn();
}

void showMusicOnAfterReplay(const rt::Ref<IGameUI>& hud) {
    if (!hud) return;
    auto bottomBar = rt::as<rt::DisplayObject>(hud->getBottomBar());
    const bool barShown = bottomBar && bottomBar->visible();
    // With the bar showing in the app build the button is left as it is, not hidden. A HUD without
    // a bottom bar counts as bar hidden, so the button shows there too.
    if (auto music = hud->musicOnBtn(); music && (!common::AppConfig::isApp() || !barShown)) music->setVisible(true);
}

void addBottomToolsBar() {
    // Each call makes a new bar, so a second call would add a second one.
    if (const auto& main = common::CommonNew::mainMc()) main->addChild(rt::make<BottomToolsBar>());
}

void showHeldMiracleNotice() {
    auto miracle = result::ResultItemMiracleNotifyTipPanel::getInstance();
    // The panel is handed the value it already holds, which makes setData run again for it.
    miracle->setData(miracle->getValue());
}

}  // namespace game::module::gameUI
