#pragma once
// One member row (599 × 25) of the members tab: the name (a link to the member's profile, the
// offline notice as its tip), honour title, level, donations, score, the office box with its
// change-office link, the expel link and the award link. What the links offer follows the rights
// of the player's own office as the row finds them when its data is set; a role without a rights
// object offers no office change, no expulsion and no award. The offices the box offers are the
// member's allow_offices (the present office added last when it is not among them). A click
// anywhere on the row, its links included, selects it.
//
// Layout: Guild.xml "playerItem" (itemBG, guildOfficeText, guildTitleText, guildLevelText,
// guildDonationsText, guildScoreText, guildDeleteText, guildAwardText; guildName places the name
// link, guildOffice the office box).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::guild {

class GuildMemberItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(GuildMemberItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    GuildMemberItem();

    void setData(const rt::Value& value) override;

    // The language text of an office code ("" for any other value).
    static rt::String getOfficeName(const rt::String& office);

    rt::Ref<components::TextLink> guildNameText;
    rt::Ref<display::GameTextField> guildOfficeText, guildTitleText, guildLevelText, guildDonationsText, guildScoreText,
        guildDeleteText, guildAwardText;
    rt::Ref<components::MyComboBox> guildOffice;
    rt::Ref<rt::DisplayObject> itemBG;

private:
    void mouseDownHandler(rt::MouseEvent& e);
    void userNameClick(rt::MouseEvent& e);
    void setOfficeHandler(rt::MouseEvent& e);
    void setOfficeConfirmHandler(events::core::CloseEvent& e);
    void deleteHandler(rt::MouseEvent& e);
    void closeHandler(events::core::CloseEvent& e);
    void guildAwardTextClickHandler(rt::MouseEvent& e);
    bool ownRow() const;
    rt::String chosenOffice() const;

    rt::Ref<vo::rank::RoleRankSimpleVO> _roleSimpleVO;
    rt::Ref<vo::guild::GuildRoleInfoVO> _guild;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::guild
