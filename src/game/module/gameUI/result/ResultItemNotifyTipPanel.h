#pragma once
// The notice that a fragment is ready for synthesis: the fragment's picture (pointing at it shows
// the item tip), a fixed message, a link that opens the item window's synthesis tab on the item,
// and a close button, 330 left of the right edge and 150 above the bottom edge of the game stage.
// One instance for the run, on the view-3 layer; built from the "resultItemNotifyTipPanel"
// element of the "MainUI" document.
//
//   ResultItemNotifyTipPanel::getInstance()->setData(rt::Value(fragment));   // an ItemFragmentVO
//
// setData holds the item and, while the synthesis feature is shown, clears
// SystemManager::integrate_id and shows the notice; removeEvent (the close button, the link, a
// battle's start) forgets the item, clears the synthesis target and fades the notice out. A stage
// resize shows the notice at the new corner while it holds an item and the feature is shown.
#include "game/module/gameUI/ToolTipInfo.h"
#include "rt/Singleton.h"

namespace rt {
class MovieClip;
class SimpleButton;
}  // namespace rt
namespace game::display {
class GameTextField;
}

namespace game::module::gameUI::result {

class ResultItemNotifyTipPanel : public ToolTipInfo, public rt::Singleton<ResultItemNotifyTipPanel> {
    RT_CLASS(ResultItemNotifyTipPanel, ToolTipInfo)
public:
    explicit ResultItemNotifyTipPanel(Token) {}
    void onCreated(Token);

    void initData();
    void setData(const rt::Value& value);
    void removeEvent(const rt::Value& obj = rt::null) override;

    // The item held (null after a close).
    const rt::Value& held() const { return _vo; }

    rt::Ref<rt::Sprite> _bgLayer;
    rt::Ref<display::GameTextField> nameTxt;
    rt::Ref<display::GameTextField> toUseTxt;
    rt::Ref<rt::MovieClip> _iconBg;
    const rt::Ref<rt::SimpleButton>& closeBtn() const { return _closeBtn; }

private:
    void toUseClick(rt::MouseEvent& e);
    void closeClick(rt::MouseEvent& e);
    void iconMove(rt::MouseEvent& e);
    void iconOut(rt::MouseEvent& e);
    void initPositionResize();
    void showAtCorner();

    std::int32_t _padding = 0;
    rt::Value _data = rt::null;
    rt::Value _vo = rt::null;
    rt::Ref<rt::SimpleButton> _closeBtn;
    rt::Connections _listeners;  // its parts and the stage resize, for the run
};

}  // namespace game::module::gameUI::result
