#pragma once
// The chairman's donation of guild coins to the selected skill (GuildVO.selectGuildSkill): the
// skill's line, the guild's coins, the guild's remaining allowance of the day, the amount box
// with its fill link (the smaller of the coins and the allowance). OK checks the amount as the
// skills tab does, against the guild's figures and then the guild's coins ("3000157"), closes
// the panel and sends ChairmanDonateGuildEvent; with no selected skill it sends nothing. One
// panel for the run, on the view-3 layer; the amount box keeps its text between openings.
//
//   GuildDonatePanel::showPanel();
//
// Layout: Guild.xml "guildSkillList/guildDonatePanel" (serachName, whose child "nameText" is
// the amount field, titleText, titleText1, numText, numText1, okBtn, cancelBtn; fullLink places
// the fill link).
#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::guild {

class GuildDonatePanel : public SinglePanel1, public rt::Singleton<GuildDonatePanel> {
    RT_CLASS(GuildDonatePanel, SinglePanel1)
public:
    static void showPanel(const rt::Value& value = rt::null);

    explicit GuildDonatePanel(Token);
    void onCreated(Token);

    void setValue(const rt::Value& value = rt::null) override;

    rt::Ref<rt::DisplayObject> serachName;
    rt::Ref<components::Button> okBtn, cancelBtn;
    rt::Ref<display::GameTextField> titleText, titleText1, numText, numText1;
    const rt::Ref<components::TextLink>& fullLink() const { return _fullLink; }
    const rt::Ref<vo::guild::GuildSkillSimpleVO>& selectGuildSkill() const { return _selectGuildSkill; }
    rt::Ref<rt::TextField> amountField() const;

protected:
    void startup() override;
    void reset() override;
    PanelLayer panelLayer() const override { return PanelLayer::View3; }

private:
    void initHandler();
    void fullLinkHandle(rt::MouseEvent& e);
    void okBtnClickHandler(rt::MouseEvent& e);
    void cancelBtnClickHandler(rt::MouseEvent& e);

    rt::Ref<components::TextLink> _fullLink;
    rt::Ref<vo::guild::GuildSkillSimpleVO> _selectGuildSkill;
    rt::Connections _shownListeners;  // from startup to reset
};

}  // namespace game::module::guild
