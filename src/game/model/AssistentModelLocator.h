#pragma once
// The assistant model: its state and the builders of its reward, task and game lists
// (null for a missing list, except the redeem list, which is then empty).
#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::model {

class AssistentModelLocator : public rt::Object, public rt::Singleton<AssistentModelLocator> {
    RT_CLASS(AssistentModelLocator, rt::Object)
public:
    explicit AssistentModelLocator(Token);

    rt::Ref<vo::assistent::AssistentVO> assistentVO;

    rt::Ref<utils::HashMap> getAssistentTaskHashMap(const rt::Value& array) const;
    rt::Ref<utils::HashMap> getAssistentRedeemHashMap(const rt::Value& array) const;
    rt::Ref<utils::HashMap> getAssistentGameListHashMap(const rt::Value& array) const;
    rt::Ref<utils::HashMap> getAssistentOnlineListHashMap(const rt::Value& array) const;
    rt::Ref<utils::HashMap> getAssistentInviteListHashMap(const rt::Value& array) const;
};

}  // namespace game::model
