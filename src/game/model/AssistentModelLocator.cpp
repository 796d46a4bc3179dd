/*
 * Holds the assistant state and turns raw reply arrays into hash maps of value objects. The
 * builders hand each array to ModelLists::build with the element type as template argument, and
 * return the map without storing it or touching assistentVO. Keeping the result is the caller's
 * job.
 */
#include "game/model/AssistentModelLocator.h"

#include "game/model/ModelLists.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/assistent/AssistentInviteRewardSimpleVO.h"
#include "game/vo/assistent/AssistentOnlineRewardSimpleVO.h"
#include "game/vo/assistent/AssistentRedeemVO.h"
#include "game/vo/assistent/AssistentTaskVO.h"
#include "game/vo/assistent/AssistentVO.h"

namespace game::model {

RT_DEFINE_CLASS(AssistentModelLocator, "game.model.AssistentModelLocator") {
    c.var(u"assistentVO", &AssistentModelLocator::assistentVO);
}

AssistentModelLocator::AssistentModelLocator(Token) : assistentVO(rt::make<vo::assistent::AssistentVO>()) {}

// Missing::Null makes an absent list come back as null, so callers must check the result before
// using it.
rt::Ref<utils::HashMap> AssistentModelLocator::getAssistentTaskHashMap(const rt::Value& array) const {
    return ModelLists::build<vo::assistent::AssistentTaskVO>(array, ModelLists::Missing::Null);
}
// Leaves out the Missing argument and so gets build's default, an empty map; passing Null here
// would break callers that use the result unchecked.
rt::Ref<utils::HashMap> AssistentModelLocator::getAssistentRedeemHashMap(const rt::Value& array) const {
    return ModelLists::build<vo::assistent::AssistentRedeemVO>(array);
}
rt::Ref<utils::HashMap> AssistentModelLocator::getAssistentGameListHashMap(const rt::Value& array) const {
    return ModelLists::build<vo::assistent::AssistentGameSimpleVO>(array, ModelLists::Missing::Null);
}
rt::Ref<utils::HashMap> AssistentModelLocator::getAssistentOnlineListHashMap(const rt::Value& array) const {
    return ModelLists::build<vo::assistent::AssistentOnlineRewardSimpleVO>(array, ModelLists::Missing::Null);
}
rt::Ref<utils::HashMap> AssistentModelLocator::getAssistentInviteListHashMap(const rt::Value& array) const {
    return ModelLists::build<vo::assistent::AssistentInviteRewardSimpleVO>(array, ModelLists::Missing::Null);
}

}  // namespace game::model
