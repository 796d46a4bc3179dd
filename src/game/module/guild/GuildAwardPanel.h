#pragma once
// The guild award: an office holder with the award right hands part of the guild's score to a
// member. The panel names the member, shows the guild's score and reads the amount's leading
// whole number ("12abc" awards 12, " 7" awards 7); not above 0 "3000097", above the guild's
// score "3000099" (the whole score passes). OK sends GuildAwardEvent and the panel stays up
// until the award reply closes it with the lowered score. Opened without a member, OK sends
// nothing. One panel for the run, on the view-3 layer; the amount box keeps its text.
//
//   GuildAwardPanel::showPanel(rt::Value(member));   // a GuildMumberVO
//   if (auto panel = GuildAwardPanel::existing()) panel->close(guild);   // the award reply
//
// Layout: Guild.xml "guildAwardPanel" (nameInput, whose child "nameText" is the amount field,
// awardText, nameText, okBtn, cancelBtn; scoreImg places the score icon).
#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::guild {

class GuildAwardPanel : public SinglePanel1, public rt::Singleton<GuildAwardPanel> {
    RT_CLASS(GuildAwardPanel, SinglePanel1)
public:
    static void showPanel(const rt::Value& value = rt::null);

    explicit GuildAwardPanel(Token);
    void onCreated(Token);
    static rt::Ref<GuildAwardPanel> instance() { return getInstance(); }

    void setValue(const rt::Value& value = rt::null) override;
    // Takes the shown guild and closes the panel.
    void close(const rt::Ref<vo::guild::GuildInfoVO>& guild);

    rt::Ref<rt::DisplayObject> nameInput;
    rt::Ref<display::GameTextField> awardText, nameText;
    rt::Ref<components::Button> okBtn, cancelBtn;
    // The amount field (nameInput's "nameText"; null without one).
    const rt::Ref<rt::TextField>& scoreText() const { return _scoreText; }

protected:
    void startup() override;
    void reset() override;
    PanelLayer panelLayer() const override { return PanelLayer::View3; }

private:
    void setData(const rt::Value& value);
    void acceptBtnClick(rt::MouseEvent& e);
    void cancelBtnClick(rt::MouseEvent& e);

    rt::Ref<rt::TextField> _scoreText;
    rt::Ref<rt::Sprite> _scoreImg;
    rt::Ref<vo::guild::GuildInfoVO> _roleGuild;
    rt::Ref<vo::guild::GuildMumberVO> _guildMember;
    rt::Ref<vo::guild::GuildVO> _vo;
    rt::Connections _shownListeners;  // from startup to reset
    utils::bind::Bindings _bindings;
};

}  // namespace game::module::guild
