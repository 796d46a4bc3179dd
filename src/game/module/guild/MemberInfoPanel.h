#pragma once
// The guild's member information panel: its whole content (fixed texts, pictures, the cancel
// button) comes from the layout; it shows no data of its own. One panel for the run, on the
// view-3 layer; cancelBtn closes it as its close button does (LayoutPanel).
//
//   MemberInfoPanel::showPanel();
//
// Layout: Guild.xml "memberInfoPanel".
#include "game/module/LayoutPanel.h"
#include "rt/Forward.h"

namespace game::module::guild {

class MemberInfoPanel : public LayoutPanel, public rt::Singleton<MemberInfoPanel> {
    RT_CLASS(MemberInfoPanel, LayoutPanel)
public:
    static void showPanel(const rt::Value& value = rt::null);

    explicit MemberInfoPanel(Token);
    void onCreated(Token);
};

}  // namespace game::module::guild
