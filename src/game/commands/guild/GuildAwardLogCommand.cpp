#include "game/commands/guild/GuildAwardLogCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/commands/guild/GuildReplySteps.h"
#include "game/model/GuildModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/guild/GuildVO.h"

namespace game::commands::guild {

void GuildAwardLogCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const auto model = model::GuildModelLocator::getInstance();
    // Each log line is a text: a log that is none, or holds a line that is none, is refused (logged).
    common::readReply(u"GuildAwardLogCommand", {RECORD.actionText(), data}, u"award_logs", common::ReplyShape::Texts,
                      [&](const rt::Value& logs) { model->guildVO->guildAwardLogHashmap(model->getGuildAwardHashMap(logs)); });
}

}  // namespace game::commands::guild
