#pragma once
// The potential raise ("trainingTab/trainPotentialPanel", title "610112"): for the partners
// model's selected officer, the gain limit now and after the raise ("30 -> 35"), the potential
// item it takes (the static potential table's first item) with the number needed in the cell
// and the number owned beside it; the item's picture is grey while fewer than needed are
// owned. Confirming sends "partners/potential_increase" (PartnersPotentialIncreaseEvent) for
// that officer and closes; the owned number is not checked first, the server decides. cancel
// closes; guildBtn closes and opens the guild window's exchange tab, where the items are bought.
// One panel for the run ("certainWindow"), centred once; without a selected officer it opens
// unfilled.
//
//   TrainPotentialPanel::show(potentialItems);   // the player's ItemPotentialVOs
#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/SinglePanel1.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::partners {

class TrainPotentialPanel : public SinglePanel1, public rt::Singleton<TrainPotentialPanel> {
    RT_CLASS(TrainPotentialPanel, SinglePanel1)
public:
    static void show(const rt::Ref<utils::HashMap>& potentials);

    explicit TrainPotentialPanel(Token);
    void onCreated(Token);

    void setValue(const rt::Value& value = rt::null) override;

    rt::Ref<components::Button> okBtn, cancelBtn, guildBtn;
    rt::Ref<display::GameTextField> titleText, limitText, limitValueText, itemTitleText, numText;
    const rt::Ref<item::ItemList>& itemList() const { return _itemList; }
    const rt::Ref<utils::HashMap>& potentialHashMap() const { return _potentialHashMap; }

protected:
    void startup() override;
    void reset() override;

private:
    void okHandler(rt::MouseEvent& e);
    void cancelHandler(rt::MouseEvent& e);
    void guildHandler(rt::MouseEvent& e);

    rt::Ref<item::ItemList> _itemList;
    rt::Ref<utils::HashMap> _potentialHashMap;
    rt::Connections _shownListeners;  // from startup to reset; the last member: it goes first
};

}  // namespace game::module::partners
