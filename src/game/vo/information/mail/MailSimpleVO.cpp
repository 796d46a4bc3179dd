/*
 * Fills one mail from a reply object by matching member names, both for a single mail and for the
 * rows MailsVO parses. The names registered here are therefore the reply's own keys, and renaming
 * one breaks the match.
 */
#include "game/vo/information/mail/MailSimpleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::information::mail {

RT_DEFINE_CLASS(MailSimpleVO, "game.vo.information.mail.MailSimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"mail_id", &MailSimpleVO::mail_id)
        .var(u"summary", &MailSimpleVO::summary)
        .var(u"category", &MailSimpleVO::category)
        .var(u"from_id", &MailSimpleVO::from_id)
        .var(u"from_nickname", &MailSimpleVO::from_nickname)
        .var(u"from_header", &MailSimpleVO::from_header)
        .var(u"create_time", &MailSimpleVO::create_time)
        .var(u"archived", &MailSimpleVO::archived)
        .var(u"is_read", &MailSimpleVO::is_read)
        .var(u"body", &MailSimpleVO::body)
        .var(u"subject", &MailSimpleVO::subject)
        .var(u"is_friend", &MailSimpleVO::is_friend)
        .getter(u"hashMapKey", &MailSimpleVO::hashMapKey)
        .constructible();
}

rt::Ref<MailSimpleVO> MailSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<MailSimpleVO>();
    // A row without mail_id leaves it at 0, and hashMapKey with it, so two such rows would share
    // one key.
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::information::mail
