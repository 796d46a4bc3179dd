#pragma once
// The treasure map window: the player's treasure maps (an IHashMap of ItemMapVO, n cells of
// TreasureMapItem, three to a row, under a scroll bar) and a cancel button. Choosing an available
// map calls the select function of the latest show with that ItemMapVO (the item model's own
// object) and closes the window; cancel calls it with null and closes; the frame's close box
// closes without calling it. Without maps the notice "110520" shows. Every new treasure-map list
// of the item model rebuilds the cells, open or not. One window for the run (251 x 352,
// "singlePanel2", title "110500").
//
//   TreasureMapWindow::show(rt::Value(maps), [](const rt::Ref<ItemMapVO>& map) { ... });
//
// Layout: Discover.xml "treasureMapWindow" (`config` scrollHeight, the button cancelBtn,
// `list` with property, lineHeight and lwidth, `scrollBar`, `woringTxt`).
#include <functional>

#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace game::module::discover {

class TreasureMapWindow : public SinglePanel1, public rt::Singleton<TreasureMapWindow> {
    RT_CLASS(TreasureMapWindow, SinglePanel1)
public:
    using SelectFunction = std::function<void(const rt::Ref<vo::item::ItemMapVO>& map)>;

    explicit TreasureMapWindow(Token);
    void onCreated(Token);

    static void show(const rt::Value& value, SelectFunction selectFunction);

    void setValue(const rt::Value& value = rt::null) override;
    // The stage point of the first available map's cell (for the guide); null without one.
    rt::Ref<rt::Point> getMapPoint() const;

    rt::Ref<components::Button> cancelBtn;
    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }
    const rt::Ref<display::GameTextField>& woringTxt() const { return _woringTxt; }

protected:
    void startup() override;
    void reset() override;
    PanelLayer panelLayer() const override { return PanelLayer::View3; }

private:
    void buildList(const rt::Value& value);
    void dataListChanged(const rt::Value& value);
    void onTreasureItemClick(components::velmarComponents::events::ListEvent& e);
    void closeHandler(rt::MouseEvent& e);
    void addOrRemoveEvent(bool flag = true);

    static SelectFunction& selectFunction();

    rt::Ref<components::velmarComponents::List> _list;
    rt::Ref<components::MyScrollBar> _scrollBar;
    rt::Ref<display::GameTextField> _woringTxt;
    utils::bind::Bindings _bindings;
    rt::Connections _listListeners;  // on _list, while it is shown
    rt::Connections _listeners;      // last: goes first
};

}  // namespace game::module::discover
