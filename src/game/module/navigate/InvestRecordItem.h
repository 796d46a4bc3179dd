#pragma once
// A row of the investment records: the discovered harbour's name (a link that starts the sail
// flow there) and the player's equity in it, invested, won by challenge and in total, in percent
// (the equities count tenths of a percent). Layout: the "investRecordItem" element of the
// navigation layout's investment records. A value other than a discovered harbour leaves the row
// empty. Named by its index in the list.
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::navigate {

class InvestRecordItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(InvestRecordItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    InvestRecordItem();

    rt::Ref<display::GameTextField> harborNameText, investEquityText, challengeEquityText, totalText;

protected:
    void dataChanged() override;

private:
    void onNameClick(rt::MouseEvent& e);

    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::navigate
