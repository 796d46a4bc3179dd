/*
 * Reloads the unread mails after a mail was sent and asks the player whether to go on writing. The
 * reload is dispatched before the alert opens, so it does not wait for the answer, and the alert's
 * handler acts later on whatever writing panel exists then.
 */
#include "game/commands/guild/GuildSendMailsCommand.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/Alert.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/information/mail/GetMailListEvent.h"
#include "game/model/InformationModelLocator.h"
#include "game/module/information/mail/ReplyMail.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/information/mail/MailsVO.h"

namespace game::commands::guild {

void GuildSendMailsCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const auto& mails = model::InformationModelLocator::getInstance()->mailsVO;
    // Without a mail list the first page is asked for. The clamp below comes before the unsigned
    // cast: a page of 0 or -1 becomes 1, while -1 cast directly would ask for page 4294967295.
    const std::int32_t page = mails ? mails->currentPage() : 1;
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_INFORMATION,
        rt::make<events::information::mail::GetMailListEvent>(static_cast<std::uint32_t>(page < 1 ? 1 : page), u"UNREAD"));
    const rt::String another = common::lang(u"190405");
    const rt::String close = common::lang(u"190402");
    // The handler holds nothing of this command.
    components::Alert::show(common::lang(u"190403"), components::Alert::Flags{{another, close}},
                            [close](events::core::CloseEvent& e) {
                                // The button is recognised by its label, so any other detail
                                // leaves the panel open.
                                if (rt::toString(e.detail) != close) return;
                                if (auto panel = module::information::mail::ReplyMail::existing()) panel->cancelHandler(nullptr);
                            });
}

}  // namespace game::commands::guild
