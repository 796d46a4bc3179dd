#pragma once
// The player's own contest team next to the opponent of the current match, opened by the
// contest's bracket with {myteam, otherteam} (two role objects of the bracket reply): two cards
// (name#server, force, level, portrait; the own one mirrored), a button that registers the
// line-up again at once (KuafuResignEvent) and one that shows the registered line-up
// (KuafuSignUpInfoEvent "see"). The panel stays open after either button. A card without its
// contestant keeps what it showed, apart from its title; each filling replaces the portrait.
// One panel for the run, centred when made, on the panel layer.
// Layout: Kuafu.xml "myteampanel" (teambg, rivalText, okBtn, seeBtn) and "myteamitem" (title,
// pname, servername, lvtxt, atktxt; roleHead by property).
//
//   KuafuMyTeamPanel::show(rt::Value(pairing));   // {"myteam": role, "otherteam": role}
#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Value.h"

namespace game::module::gameUI::worldActivity::interservice {

class KuafuMyTeamPanel : public SinglePanel1, public rt::Singleton<KuafuMyTeamPanel> {
    RT_CLASS(KuafuMyTeamPanel, SinglePanel1)
public:
    static void show(const rt::Value& value);

    explicit KuafuMyTeamPanel(Token);
    void onCreated(Token);

    // Fills the own card (side 1) and the opponent's (side 2); the panel is not dimmed over the game.
    void setValue(const rt::Value& value = rt::null) override;

    // Not written by the panel.
    rt::Ref<display::GameTextField> rivalText;
    rt::Ref<components::Button> okBtn, seeBtn;
    rt::Ref<rt::DisplayObject> teambg;
    // The two cards, named "leftteam" and "rightteam", each with its text fields and "roleHead".
    rt::Ref<rt::Sprite> leftteam, rightteam;

protected:
    PanelLayer panelLayer() const override { return PanelLayer::View3; }

private:
    void clickLineup(rt::MouseEvent& e);
    void clickMyTeam(rt::MouseEvent& e);
    void initUi();

    rt::Connections _clickListeners;  // the last member: it goes first
};

}  // namespace game::module::gameUI::worldActivity::interservice
