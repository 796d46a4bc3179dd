/*
 * Reads a category's skills from a reply into the main model. storeSkillsList does the work and
 * reports whether it stored anything, so that the upgrade command can use it too.
 */
#include "game/commands/skills/GetSkillsDataCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/model/MainModelLocator.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::commands::skills {

bool storeSkillsList(const char16_t* owner, const rt::String& action, const rt::Ref<rt::DynObject>& data) {
    // Also guards the callback below, which reads the category from data directly.
    if (!data || !data->hasOwn(u"skills")) return false;
    // Set only inside the callback, so a list the reader refuses returns false.
    bool stored = false;
    // A list with a row that is no skill record is refused (logged) and the list shown stays.
    commands::common::readReply(owner, {action, data}, u"skills", commands::common::ReplyShape::rowsOf(commands::common::SKILL),
                                [&](const rt::Value& skills) {
                                    const auto& main = model::MainModelLocator::getInstance()->main;
                                    // The category comes from the reply, not from the request.
                                    main->selectSkillsList(main->getSelectSkillsList(skills, rt::toString(data->get(u"category"))));
                                    stored = true;
                                });
    return stored;
}

void GetSkillsDataCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) storeSkillsList(u"GetSkillsDataCommand", RECORD.actionText(), data);
}

}  // namespace game::commands::skills
