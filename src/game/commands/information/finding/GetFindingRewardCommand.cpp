/*
 * Marks the selected finding class as rewarded, then selects a copy of it in its place.
 */
#include "game/commands/information/finding/GetFindingRewardCommand.h"

#include "com/norrik/utils/SuperCopy.h"
#include "game/model/InformationModelLocator.h"
#include "game/vo/information/finding/FindingClassVO.h"
#include "game/vo/information/finding/FindingVO.h"

namespace game::commands::information::finding {

void GetFindingRewardCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>&) {
    if (!isSuccessful) return;
    using vo::information::finding::FindingClassVO;
    const auto& model = model::InformationModelLocator::getInstance()->findingVO;
    const auto cls = model->selectFindingClass();
    if (!cls) return;
    // Set before copying, so the copy carries the flag as well; if the copy fails, the class still
    // selected is marked all the same.
    cls->is_rewarded = true;
    auto copy = com::norrik::utils::SuperCopy::getInstance()->copy(rt::Value(cls)).as<FindingClassVO>();
    if (!copy) return;
    // Assigned by hand so that both objects point to the same map.
    copy->findingsHashMap = cls->findingsHashMap;
    model->selectFindingClass(copy);
}

}  // namespace game::commands::information::finding
