#pragma once
// One report filter choice (an ItemRadioSimpleVO): a LabelRadioCell of the report tab's group
// (ReportTab::group) remembering its choice in ReportTab::selectRadio.
//
// Layout: Information.xml "PublicMailUI/ReportList/itemRadioList" (itemStyle: the radio button's
// style).
#include "game/components/LabelRadioCell.h"

namespace game::module::information::report {

class ReportRaido : public components::LabelRadioCell {
    RT_CLASS(ReportRaido, components::LabelRadioCell)
public:
    ReportRaido();

protected:
    rt::Ref<components::RadioButtonGroup> group(const vo::item::ItemRadioSimpleVO&) const override;
    rt::Ref<vo::item::ItemRadioSimpleVO>* chosen() const override;
};

}  // namespace game::module::information::report
