#pragma once
// The recharge (stored-value) panel: six pay buttons from GameUI.xml "storedPanel" (cash1..cash6:
// view, property, numb), each labelled "2601112" with its amount in its "numTxt" and paying it
// through "APP_PAY" on "AppMain" {name "购买海币", fee, completeFun}; the completed payment closes
// the VIP panel (when it was made) and this one. One panel for the run, opened by the alerts'
// "showStored" link, centred on the game stage when it opens and on every stage resize while it
// exists (its value's setX and setY say so). A button whose amount is not a positive whole
// number is logged and pays nothing.
//
//   StoredPanel::showPanel();
#include <array>

#include "game/module/SinglePanel1.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::vip {

class StoredPanel : public SinglePanel1, public rt::Singleton<StoredPanel> {
    RT_CLASS(StoredPanel, SinglePanel1)
public:
    static constexpr const char16_t* PAY_NAME = u"购买海币";

    static void showPanel(const rt::Value& value = rt::null);

    explicit StoredPanel(Token);
    void onCreated(Token);

    // Places the panel at the centre of the game stage (value's setX and setY; value, when an
    // object, keeps them).
    void setValue(const rt::Value& value = rt::null) override;

    // pay1Btn..pay6Btn (null for a button whose skin is missing).
    std::array<rt::Ref<rt::MovieClip>, 6> payBtns;

protected:
    void startup() override;
    void reset() override;
    void centreOnce() override;
    PanelLayer panelLayer() const override { return PanelLayer::View3; }

private:
    // Centres the panel again after the game stage is resized.
    void centreOnResize(rt::Event& e);
    void payClick(rt::MouseEvent& e);
    void completeFun();

    std::array<rt::String, 6> _numbs;
    rt::Connections _clickListeners;
    rt::Connections _resizeListeners;  // the last member: it goes first
};

}  // namespace game::module::vip
