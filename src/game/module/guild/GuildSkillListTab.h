#pragma once
// The guild skills tab: the guild's skills as a grid of 4 × 4 GuildSkillItem cells, sorted by
// id, without the skills that need a higher guild level than the lowest-id skill has; the
// selected skill's picture, title, level, donations against the next level's need (text and a
// bar of one clip frame per percent, clamped to frames 1–100; a skill whose need is 0 shows frame
// 1) and description; the player's remaining personal allowance of the day. A member donates
// his own coins to the selected skill (checked against the allowance, confirmed through the pay
// panel, sent as DonateGuildEvent); the chairman opens GuildDonatePanel for the guild fund; the
// rewards button collects the guild rewards; the leave button asks first.
//
// The pager has the real page count (16 a page). Each showing binds the skill page's dataList
// and the guild's role_guild and asks for the skills; each hiding unbinds them, clears the
// details, hides the rewards button and empties the grid. The selected skill, the pager's page
// and the shown skills stay, so the next list re-selects the same skill (a donation reply thus
// shows the donated skill with its new figures).
//
// Layout: Guild.xml "guildSkillList" (serachName, whose child "nameText" is the amount field,
// guildSkillExpText, guildSkillNameText, guildSkillLevelText, guildSkillIntroText,
// guildMaxDonationsText, coinImg, backBtn, receiveBtn, cancelGuildBtn, personBtn, guildBtn;
// expBar names the bar clip by its view and places it; list, page, fullLink and skillIcon place
// the grid, the pager, the fill link and the selected skill's picture).
#include <cstdint>

#include "game/Forward.h"
#include "game/module/guild/GuildTab.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::guild {

class GuildSkillListTab : public GuildTab {
    RT_CLASS(GuildSkillListTab, GuildTab)
public:
    static constexpr std::int32_t EACH_NUM = 16;

    // The typed amount checked against the day's figures: the text id of the refusal ("" when
    // the amount is good, then stored in amount). Full-width digits count as digits; the
    // leading integer is read; "." or no leading integer "200076", an empty text "200075", over
    // the day's limit "200085" (tested first), 0 or less "200870".
    static rt::String checkAmount(const rt::String& text, double current, double limit, std::uint32_t& amount);
    // The bar's frame for donations against the need: 1–100, 1 for a need of 0.
    static std::int32_t barFrame(double donations, double requireCoins);

    GuildSkillListTab();

    rt::Ref<rt::DisplayObject> serachName, coinImg;
    rt::Ref<components::Button> backBtn, receiveBtn, cancelGuildBtn, personBtn, guildBtn;
    rt::Ref<display::GameTextField> guildSkillExpText, guildSkillNameText, guildSkillLevelText, guildSkillIntroText,
        guildMaxDonationsText;

    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }
    const rt::Ref<ui::Page1>& page() const { return _page; }
    const rt::Ref<components::TextLink>& fullLink() const { return _fullLink; }
    const rt::Ref<rt::MovieClip>& expBar() const { return _expBar; }
    const rt::Ref<rt::Sprite>& skillIcon() const { return _skillIcon; }
    const rt::Ref<vo::guild::GuildSkillSimpleVO>& selectGuildSkill() const { return _selectGuildSkill; }
    // The skills shown, in their order (null before the first list).
    const rt::Ref<utils::HashMap>& hashData() const { return _hashData; }
    // The amount box's text field (null without one).
    rt::Ref<rt::TextField> amountField() const;

protected:
    void startup() override;
    void reset() override;

private:
    void onRoleGuildChangeBind(const rt::Value& value);
    void personHandler(rt::MouseEvent& e);
    void confirmFunction(std::uint32_t amount);
    void itemSelectedHandler(components::velmarComponents::events::ListEvent& e);
    void onSelectGuildSkill(const rt::Ref<vo::guild::GuildSkillSimpleVO>& skill);
    void fullLinkHandle(rt::MouseEvent& e);
    void clear();
    void guildBtnClickHandler(rt::MouseEvent& e);
    void itemMouseOverHandler(components::velmarComponents::events::ListEvent& e);
    void itemMouseOutHandler(components::velmarComponents::events::ListEvent& e);
    void pageChange(events::core::PageEvent& e);
    void setList(const rt::Value& value);
    void showPage();

    rt::Ref<components::velmarComponents::List> _list;
    rt::Ref<ui::Page1> _page;
    rt::Ref<components::TextLink> _fullLink;
    rt::Ref<rt::MovieClip> _expBar;
    rt::Ref<rt::Sprite> _skillIcon;
    rt::Ref<vo::guild::GuildSkillListVO> _vo;
    rt::Ref<vo::guild::GuildVO> _guildVO;
    rt::Ref<utils::HashMap> _hashData;
    rt::Ref<vo::guild::GuildSkillSimpleVO> _selectGuildSkill;
    rt::Connections _shownListeners;  // from startup to reset
    utils::bind::Bindings _bindings;
};

}  // namespace game::module::guild
