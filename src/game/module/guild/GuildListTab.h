#pragma once
// The guild list tab: the server's guilds eight a page (GuildItem rows sorted by level, then by
// members), the name search, the pager, the applications filter, the selected guild's
// declaration, and the buttons to found a guild (CreateGuild), apply (ApplyGuild, or the fixed
// message at once in the Japanese edition without private chat), withdraw, collect the guild
// rewards and leave. It also shows the window's member tab buttons exactly while the role has a
// guild title.
//
// Made once with the guild window. Each showing binds the page's dataList and the guild's
// role_guild and asks for page 0 (with the pending guild id); each hiding unbinds them, unticks
// the filter, clears the rows and drops the pending id. A pending guild id is selected when a
// list holds it and then falls back to "0".
//
// Every arriving list empties the search field; the tab keeps the text of its last search and
// sends it with page flips and the filter toggle, and the search button (an empty field
// included) replaces it.
//
// Layout: Guild.xml "guildList" (serachName with its "nameText" field, guildDeclarationText,
// searchBtn, backBtn, createBtn, applyBtn, cancelApplyBtn, receiveBtn, cancelGuildBtn; checkBox,
// list and page place the filter, the rows and the pager).
#include "game/Forward.h"
#include "game/module/guild/GuildTab.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::guild {

class IGuild;
class GuildListTab : public GuildTab {
    RT_CLASS(GuildListTab, GuildTab)
public:
    // The message of an application sent without the panel.
    static constexpr const char16_t* FIXED_MESSAGE = u"この商会に入会したいんですが、よろしいでしょうか？";

    GuildListTab();
    // The guild to select when the next list arrives ("0": none).
    void initGuildId(const rt::String& value) { _guildId = value; }
    const rt::String& initGuildId() const { return _guildId; }
    // Shows the information, skills, members and shop tab buttons of the guild window exactly
    // while the role's guild_title is not empty.
    void displayGuildTab();
    void displayGuildTab(IGuild& window);

    rt::Ref<rt::DisplayObject> serachName;
    rt::Ref<display::GameTextField> guildDeclarationText;
    rt::Ref<components::Button> searchBtn, backBtn, createBtn, applyBtn, cancelApplyBtn, receiveBtn, cancelGuildBtn;

    const rt::Ref<components::CheckBox>& archiveCheckBox() const { return _archiveCheckBox; }
    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }
    const rt::Ref<ui::Page1>& page() const { return _page; }
    const rt::Ref<vo::guild::GuildInfoVO>& selectGuild() const { return _selectGuild; }
    // The search box's text field (null without one).
    rt::Ref<rt::TextField> searchField() const;
    // The text the last search sent.
    const rt::String& searchText() const { return _searchText; }

protected:
    void startup() override;
    void reset() override;

private:
    void onRoleGuildChangeBind(const rt::Value& value);
    void cancelApplyHandler(rt::MouseEvent& e);
    void archiveFilterClickHandler(rt::MouseEvent& e);
    void itemSelectedHandler(components::velmarComponents::events::ListEvent& e);
    void applyHandler(rt::MouseEvent& e);
    void createHandler(rt::MouseEvent& e);
    void searchHandler(rt::MouseEvent& e);
    void clear();
    void pageChange(events::core::PageEvent& e);
    void setList(const rt::Value& value);
    void request(std::int32_t page, bool filter, const rt::String& guildId);
    void showPager();

    rt::String _guildId = u"0";
    rt::String _searchText = u"";
    rt::Ref<components::CheckBox> _archiveCheckBox;
    rt::Ref<components::velmarComponents::List> _list;
    rt::Ref<ui::Page1> _page;
    rt::Ref<vo::guild::GuildInfoListVO> _vo;
    rt::Ref<vo::guild::GuildVO> _guildVO;
    rt::Ref<vo::guild::GuildInfoVO> _selectGuild;
    rt::Connections _listeners;       // for the tab's life
    rt::Connections _shownListeners;  // from startup to reset
    utils::bind::Bindings _bindings;
};

}  // namespace game::module::guild
