#pragma once
// The information panel about exchanging in a new sea: fixed texts and a cancel button that
// closes it. One panel for the run, centred when made, on the view-3 layer. Layout:
// Exchange.xml "newSeaExchangeRole".
#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace game::module::exchange {

class NewSeaExchangeRolePanel : public SinglePanel1, public rt::Singleton<NewSeaExchangeRolePanel> {
    RT_CLASS(NewSeaExchangeRolePanel, SinglePanel1)
public:
    static void showPanel(const rt::Value& value = rt::null);

    explicit NewSeaExchangeRolePanel(Token);
    void onCreated(Token);

    rt::Ref<components::Button> cancelBtn;

protected:
    PanelLayer panelLayer() const override { return PanelLayer::View3; }

private:
    void cancelBtnClick(rt::MouseEvent& e);

    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::exchange
