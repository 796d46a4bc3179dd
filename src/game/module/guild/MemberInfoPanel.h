#pragma once
// The guild's member information panel: its whole content (fixed texts, pictures, the cancel
// button) comes from the layout; it shows no data of its own. One panel for the run, on the
// view-3 layer; cancelBtn closes it as its close button does.
//
//   MemberInfoPanel::showPanel();
//
// Layout: Guild.xml "memberInfoPanel".
#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::guild {

class MemberInfoPanel : public SinglePanel1, public rt::Singleton<MemberInfoPanel> {
    RT_CLASS(MemberInfoPanel, SinglePanel1)
public:
    static void showPanel(const rt::Value& value = rt::null);

    explicit MemberInfoPanel(Token);
    void onCreated(Token);

    rt::Ref<components::Button> cancelBtn;

protected:
    PanelLayer panelLayer() const override { return PanelLayer::View3; }

private:
    void cancelBtnClick(rt::MouseEvent& e);

    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::guild
