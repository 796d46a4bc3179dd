#pragma once
// The guild members tab: the members of the player's guild eight a page as GuildMemberItem rows
// (in the reply's order), the pager, a name search, and the buttons for leaving the guild,
// collecting the guild rewards, writing a mail to the whole guild (with the mail setting and the
// send_mails right), the award log and going back; guildDetailText opens MemberInfoPanel.
//
// Each showing binds the member page and the role and asks for the page last shown without a
// name; each hiding unbinds them and empties the list. A new page empties the search box, so a
// flip after a search asks for unfiltered pages. The chosen member's row alone stays highlighted.
//
// Layout: Guild.xml "guildPlayerList" (serachName with its "nameText" field, guildDetailText,
// searchBtn, backBtn, receiveBtn, cancelGuildBtn, sendMailsBtn, awardLogBtn; list and page place
// the rows and the pager).
#include "game/Forward.h"
#include "game/module/guild/GuildTab.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::guild {

class GuildMemberListTab : public GuildTab {
    RT_CLASS(GuildMemberListTab, GuildTab)
public:
    GuildMemberListTab();

    rt::Ref<components::Button> searchBtn, backBtn, receiveBtn, cancelGuildBtn, sendMailsBtn, awardLogBtn;
    rt::Ref<rt::DisplayObject> serachName;
    rt::Ref<display::GameTextField> guildDetailText;

    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }
    const rt::Ref<ui::Page1>& page() const { return _page; }
    // The search box's field (serachName's "nameText"; null without one).
    rt::Ref<rt::TextField> nameText() const;

protected:
    void startup() override;
    void reset() override;

private:
    void setList(const rt::Value& value);
    void onRoleGuildChangeBind(const rt::Value& value);
    void itemSelectedHandler(components::velmarComponents::events::ListEvent& e);
    void pageChange(events::core::PageEvent& e);
    void searchHandler(rt::MouseEvent& e);
    void guildDetailClickHandler(rt::MouseEvent& e);
    void sendMailsHandler(rt::MouseEvent& e);
    void clear();
    rt::String searched() const;

    rt::Ref<components::velmarComponents::List> _list;
    rt::Ref<ui::Page1> _page;
    rt::Ref<vo::guild::GuildVO> _guildVO;
    rt::Ref<vo::guild::GuildMumberListVO> _vo;
    rt::Connections _shownListeners;  // from startup to reset
    rt::Connections _keptListeners;   // registered at the first showing, kept while the tab lives
    utils::bind::Bindings _bindings;
    bool _keptRegistered = false;
};

}  // namespace game::module::guild
