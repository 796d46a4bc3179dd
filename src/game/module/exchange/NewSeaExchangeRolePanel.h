#pragma once
// The information panel about exchanging in a new sea: fixed texts and a cancel button that
// closes it (LayoutPanel). One panel for the run, centred when made, on the view-3 layer. Layout:
// Exchange.xml "newSeaExchangeRole".
#include "game/module/LayoutPanel.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace game::module::exchange {

class NewSeaExchangeRolePanel : public LayoutPanel, public rt::Singleton<NewSeaExchangeRolePanel> {
    RT_CLASS(NewSeaExchangeRolePanel, LayoutPanel)
public:
    static void showPanel(const rt::Value& value = rt::null);

    explicit NewSeaExchangeRolePanel(Token);
    void onCreated(Token);
};

}  // namespace game::module::exchange
