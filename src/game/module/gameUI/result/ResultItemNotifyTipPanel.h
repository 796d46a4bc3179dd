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
#include "game/module/gameUI/result/ResultNoticeTip.h"
#include "rt/Singleton.h"

namespace game::module::gameUI::result {

class ResultItemNotifyTipPanel : public ResultNoticeTip, public rt::Singleton<ResultItemNotifyTipPanel> {
    RT_CLASS(ResultItemNotifyTipPanel, ResultNoticeTip)
public:
    explicit ResultItemNotifyTipPanel(Token) {}
    void onCreated(Token);

    void initData();
    void setData(const rt::Value& value);
    void removeEvent(const rt::Value& obj = rt::null) override;

    // The item held (null after a close).
    const rt::Value& held() const { return _vo; }

private:
    void addIcon() override;
    void toUseClick(rt::MouseEvent& e) override;
    void iconMove(rt::MouseEvent& e);
    void iconOut(rt::MouseEvent& e);
    void initPositionResize() override;
};

}  // namespace game::module::gameUI::result
