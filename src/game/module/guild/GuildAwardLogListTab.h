#pragma once
// The guild award log dialog: the guild's award log lines, nine a page (GuildAwardLogItem rows),
// or the no-log text while there is none. Each opening asks for the log and shows no rows until
// the reply stores it; a log shorter than the page the dialog was left on moves the pager to its
// last page. One dialog for the run, on the view-3 layer; the rows are not selectable.
//
//   GuildAwardLogListTab::show(rt::null);
//
// Layout: Guild.xml "guildAwardLogList" (backBtn, noLogText; list and page place the rows and
// the pager).
#include <cstdint>

#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "game/utils/bind/Bindings.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::guild {

class GuildAwardLogListTab : public SinglePanel1, public rt::Singleton<GuildAwardLogListTab> {
    RT_CLASS(GuildAwardLogListTab, SinglePanel1)
public:
    static constexpr std::uint32_t EACH_NUM = 9;

    static void show(const rt::Value& value = rt::null);

    explicit GuildAwardLogListTab(Token);
    void onCreated(Token);

    rt::Ref<components::Button> backBtn;
    rt::Ref<display::GameTextField> noLogText;
    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }
    const rt::Ref<ui::Page1>& page() const { return _page; }

protected:
    void startup() override;
    void reset() override;
    PanelLayer panelLayer() const override { return PanelLayer::View3; }

private:
    void setList(const rt::Value& value);
    void backHandler(rt::MouseEvent& e);
    void pageChange(events::core::PageEvent& e);
    void normalisePager();

    rt::Ref<components::velmarComponents::List> _list;
    rt::Ref<ui::Page1> _page;
    rt::Ref<utils::IHashMap> _hashData;
    rt::Connections _shownListeners;  // from startup to reset
    utils::bind::Bindings _bindings;
};

}  // namespace game::module::guild
