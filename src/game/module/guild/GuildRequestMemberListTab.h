#pragma once
// The guild applicants panel (a modal panel despite its name): the applicants nine a page as
// GuildRequestItem rows, the chosen applicant's message, and "200882" while there are none.
// Each opening asks for the page last shown; a flip asks for its page and clears the message
// and the selection. One panel for the run, on the view-3 layer.
//
//   GuildRequestMemberListTab::show(rt::null);
//
// Layout: Guild.xml "GuildRequestPlayerList" (guildMessageText, noRequestText, backBtn, and
// agreeBtn / delyBtn when present; list and page place the rows and the pager).
#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::guild {

class GuildRequestMemberListTab : public SinglePanel1, public rt::Singleton<GuildRequestMemberListTab> {
    RT_CLASS(GuildRequestMemberListTab, SinglePanel1)
public:
    static void show(const rt::Value& value = rt::null);

    explicit GuildRequestMemberListTab(Token);
    void onCreated(Token);

    rt::Ref<components::Button> backBtn, agreeBtn, delyBtn;
    rt::Ref<display::GameTextField> guildMessageText, noRequestText;
    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }
    const rt::Ref<ui::Page1>& page() const { return _page; }

protected:
    void startup() override;
    void reset() override;
    PanelLayer panelLayer() const override { return PanelLayer::View3; }

private:
    void setList(const rt::Value& value);
    void pageChange(events::core::PageEvent& e);
    void backHandler(rt::MouseEvent& e);
    void itemSelectedHandler(components::velmarComponents::events::ListEvent& e);

    rt::Ref<components::velmarComponents::List> _list;
    rt::Ref<ui::Page1> _page;
    rt::Ref<vo::guild::GuildRequestListVO> _vo;
    rt::Connections _shownListeners;  // from startup to reset
    utils::bind::Bindings _bindings;
};

}  // namespace game::module::guild
