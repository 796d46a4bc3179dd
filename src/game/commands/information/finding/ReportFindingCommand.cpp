/*
 * Reads the reported finding from the reply, updates it in the model's classes and then selects
 * it.
 */
#include "game/commands/information/finding/ReportFindingCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/model/InformationModelLocator.h"
#include "game/vo/information/finding/FindingSimpleVO.h"
#include "game/vo/information/finding/FindingVO.h"

namespace game::commands::information::finding {

void ReportFindingCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    // A reply without "finding" ends here, before any record is read.
    if (!isSuccessful || !data || !data->hasOwn(u"finding")) return;
    using vo::information::finding::FindingSimpleVO;
    const auto& model = model::InformationModelLocator::getInstance()->findingVO;
    // The lambda captures the local model by reference, so it may only run before this method
    // returns.
    common::readReply(u"ReportFindingCommand", {RECORD.actionText(), data}, u"finding", common::ReplyShape::of(common::FINDING),
                      [&](const rt::Value& finding) {
                          // Each call builds its own object, so the selected finding is not the
                          // instance passed to updataFinding.
                          auto selected = FindingSimpleVO::getInstanceByObject(finding);
                          model->updataFinding(FindingSimpleVO::getInstanceByObject(finding));
                          model->selectFindingSimple(selected);
                      });
}

}  // namespace game::commands::information::finding
