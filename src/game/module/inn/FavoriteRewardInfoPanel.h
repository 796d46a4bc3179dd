#pragma once
// The bar girl's favour reward panel: the reward of each of the six favour levels and a note,
// with a close button. One panel for the run: made and centred on the first showPanel, shown
// again on every later one.
// Layout: GameUI.xml "favoriteRewardInfoPanel" (leve1 to leve6, info, cancelBtn); info sits
// lower by the language's innIntelligenceRewardInfoTextYGap.
#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::inn {

class FavoriteRewardInfoPanel : public SinglePanel1, public rt::Singleton<FavoriteRewardInfoPanel> {
    RT_CLASS(FavoriteRewardInfoPanel, SinglePanel1)
public:
    static void showPanel(const rt::Value& value = rt::null);

    explicit FavoriteRewardInfoPanel(Token);
    void onCreated(Token);

    rt::Ref<components::Button> cancelBtn;
    rt::Ref<display::GameTextField> leve1, leve2, leve3, leve4, leve5, leve6, info;

private:
    void cancelBtnClick(rt::MouseEvent& e);

    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::inn
