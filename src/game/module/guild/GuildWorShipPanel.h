#pragma once
// The guild worship panel: the guild score one worship brings, the gold cost of the next one
// ("0" while the worship cool-down record holds tokens, else its token price), the worships left
// (none: the button is disabled with the tip "3000148") and the guild's worship log, one
// GuildWorShipLogItem a line under a scroll bar. A worship goes through the cool-down check
// (CDRequestManager, the "worship" record; a blank record when the model has none, ordinal 0
// when the record has no queue) and sends GuildWorshipEvent with the shown score.
//
// One panel for the run, on the view-3 layer; each opening asks for the worship information.
// The worship replies hand the log to setList whenever the panel exists, shown or not.
//
//   GuildWorShipPanel::showPanel();
//   if (auto panel = GuildWorShipPanel::existing()) panel->setList(log);
//
// Layout: Guild.xml "guildWorShipPanel" (config width/height; scoreText, useText, timeText,
// okBtn; scoreImg, goldImg, scrollBar with its height and list placed by their property).
#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::guild {

class GuildWorShipPanel : public SinglePanel1, public rt::Singleton<GuildWorShipPanel> {
    RT_CLASS(GuildWorShipPanel, SinglePanel1)
public:
    static void showPanel(const rt::Value& value = rt::null);

    explicit GuildWorShipPanel(Token);
    void onCreated(Token);
    static rt::Ref<GuildWorShipPanel> instance() { return getInstance(); }

    void setValue(const rt::Value& value = rt::null) override;
    // Redraws the figures from the guild model and the log from list (null or empty: no rows).
    void setList(const rt::Ref<utils::HashMap>& list);
    // Keeps the guild record (null is ignored) and closes the panel.
    void close(const rt::Ref<vo::guild::GuildInfoVO>& guild);

    rt::Ref<components::Button> okBtn;
    rt::Ref<display::GameTextField> scoreText, useText, timeText;
    rt::Ref<components::MyScrollBar> scrollBar;
    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }

protected:
    void startup() override;
    void reset() override;
    PanelLayer panelLayer() const override { return PanelLayer::View3; }

private:
    void initCoolDwonSimpleVO();
    void initTimeHandler();
    void acceptBtnClick(rt::MouseEvent& e);
    void requestFun(bool autoCD);

    rt::Ref<rt::Sprite> _scoreImg, _goldImg;
    rt::Ref<vo::guild::GuildInfoVO> _roleGuild;
    rt::Ref<components::velmarComponents::List> _list;
    rt::Ref<vo::main::CoolDownSimpleVO> _worship;
    rt::Connections _shownListeners;  // from startup to reset
};

}  // namespace game::module::guild
