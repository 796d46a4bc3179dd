#include "game/module/information/mail/MailInfo.h"

#include "game/components/Button.h"
#include "game/vo/information/mail/MailSimpleVO.h"

namespace game::module::information::mail {

RT_DEFINE_CLASS(MailInfo, "game.module.information.mail.MailInfo") { c.var(u"accept", &MailInfo::accept); }

MailInfo::MailInfo(Token) : accept(rt::make<components::Button>()) { accept->setName(u"accept"); }
MailInfo::~MailInfo() = default;

void MailInfo::show(const rt::Ref<vo::information::mail::MailSimpleVO>& mail) { getInstance()->_rVo = mail; }

}  // namespace game::module::information::mail
