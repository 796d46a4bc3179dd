#include "game/commands/information/finding/GetFindingDataCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/model/InformationModelLocator.h"
#include "game/module/achievement/finding/FindingTab.h"
#include "game/vo/information/finding/FindingCatalogVO.h"
#include "game/vo/information/finding/FindingVO.h"

namespace game::commands::information::finding {

void GetFindingDataCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const auto& vo = model::InformationModelLocator::getInstance()->findingVO;
    const std::uint32_t total = rt::toUint32(data->get(u"total"));
    // Classes that are none of their records (one with a miracle without its id) are refused with
    // one failure logged, and the miracles held stay; a reply without them files none.
    const bool read = common::replyStep(u"GetFindingDataCommand", {RECORD.actionText(), data}, u"classes",
                                        common::ReplyShape::rowsOf(common::FINDING_CLASS), true,
                                        [&](const rt::Value& classes) { vo->setFindingDict(classes, total); });
    if (!read) return;
    vo->total(static_cast<std::int32_t>(total));
    const auto& radio = module::achievement::finding::FindingTab::selectRadio;
    vo->selectFindingCatalog(radio ? radio : vo->getFindingDict(vo::information::finding::FindingVO::ALL));
}

}  // namespace game::commands::information::finding
