/*
 * Hands a successful reply to the shared black list reload, which itself ignores a null reply or
 * one without "blacklist".
 */
#include "game/commands/information/black/AddBlackCommand.h"

#include "game/commands/information/MailboxReplySteps.h"

namespace game::commands::information::black {

void AddBlackCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) steps::reloadBlackList(data);
}

}  // namespace game::commands::information::black
