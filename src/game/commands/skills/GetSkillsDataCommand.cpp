#include "game/commands/skills/GetSkillsDataCommand.h"

#include "game/model/MainModelLocator.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::commands::skills {

bool storeSkillsList(const rt::Ref<rt::DynObject>& data) {
    if (!data) return false;
    const rt::Value skills = data->get(u"skills");
    if (!skills.is<rt::Array>()) return false;
    const auto& main = model::MainModelLocator::getInstance()->main;
    main->selectSkillsList(main->getSelectSkillsList(skills, rt::toString(data->get(u"category"))));
    return true;
}

void GetSkillsDataCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) storeSkillsList(data);
}

}  // namespace game::commands::skills
