/*
 * Ties a filter radio cell to the report tab by handing out the tab's static group and choice, so
 * the cells share one selection whichever entry they show.
 */
#include "game/module/information/report/ReportRaido.h"

#include "game/common/Constants.h"
#include "game/components/RadioButtonGroup.h"
#include "game/module/information/report/ReportTab.h"
#include "game/vo/item/ItemRadioSimpleVO.h"

namespace game::module::information::report {

RT_DEFINE_CLASS(ReportRaido, "game.module.information.mail.ReportRaido") { c.constructible(); }

ReportRaido::ReportRaido() : LabelRadioCell(63, 24, ui::Layout::of(common::Constants::UIC_INFORMATION(), u"PublicMailUI/ReportList/itemRadioList")) {
}

rt::Ref<components::RadioButtonGroup> ReportRaido::group(const vo::item::ItemRadioSimpleVO&) const { return ReportTab::group(); }

// Gives the address of the tab's own slot, so a choice written through it is what selectedFilter
// reads next.
rt::Ref<vo::item::ItemRadioSimpleVO>* ReportRaido::chosen() const { return &ReportTab::selectRadio(); }

}  // namespace game::module::information::report
