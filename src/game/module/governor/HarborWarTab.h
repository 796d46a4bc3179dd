#pragma once
// The governor window's harbour war tab ("harborWarTab"), from which the player's guild declares
// war on a harbour: the drop-down of the harbours offered ("title (guild title)"; the items'
// data the harbour ids), the scale of the player's current harbour (of the chosen one once the
// player changes the choice), the server's declaration notice (as text), the war log
// (HarborWarEventItem rows under the scroll bar, rebuilt on every redraw) and the declare and
// cancel buttons. Shown, it asks for the war data (WarGetDataEvent); the war commands redraw it
// through initPageDataHandler, shown or not. A redraw without harbours keeps the drop-down's
// items and choice. The declare button sends the chosen harbour (WarDeclareWarEvent, no
// confirmation) and is disabled while the drop-down holds no harbour; cancel closes every open
// window. The click listeners live while the tab is shown.
//
// Layout: Governor.xml "harborWarTab" (searchText, harborLevelText, warTimeText, timeText,
// declareBtn, cancelBtn, harborBox, scrollBar with height, list with lineHeight and the row's
// parts); the drop-down's style "comboBox1".
#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::governor {

class HarborWarTab : public display::GameSprite {
    RT_CLASS(HarborWarTab, display::GameSprite)
public:
    HarborWarTab();

    // Redraws from the harbour war model.
    void initPageDataHandler();
    void startup() override;
    void reset() override;

    rt::Ref<display::GameTextField> searchText, harborLevelText, warTimeText, timeText;
    rt::Ref<components::MyComboBox> comBoBox;
    rt::Ref<components::Button> declareBtn, cancelBtn;
    rt::Ref<components::velmarComponents::List> _list;
    rt::Ref<components::MyScrollBar> scrollBar;

private:
    void changeHandler(rt::Event& e);
    void searchTextClickHandler(rt::MouseEvent& e);
    void cancelBtnClickHandler(rt::MouseEvent& e);
    void declareBtnClickHandler(rt::MouseEvent& e);
    void showScale(const rt::Value& harbour);
    void updateDeclareBtn();

    rt::Ref<vo::main::MainVO> _mainVO;
    rt::Ref<vo::war::WarVO> _warVO;
    rt::Connections _shownListeners;  // the last member: it goes first
};

}  // namespace game::module::governor
