#pragma once
// One mail of the mailbox: a message from another player, or a friend invitation (category
// "RELATION"). Keyed by mail_id in the mail pages.
//
//   auto mail = MailSimpleVO::getInstanceByObject(reply);   // the declared fields, by name
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::information::mail {

class MailSimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(MailSimpleVO, rt::Object)
public:
    static constexpr const char16_t* RELATION = u"RELATION";

    std::uint32_t mail_id = 0;
    rt::String summary = rt::String::empty();
    rt::String category = rt::String::empty();
    rt::String from_id = rt::String::empty();
    rt::String from_nickname = rt::String::empty();
    rt::String from_header = rt::String::empty();
    rt::String create_time = rt::String::empty();
    bool archived = false;
    bool is_read = false;
    rt::String body = rt::String::empty();
    rt::String subject = rt::String::empty();
    // In an invitation: the sender is a friend already (accepting sends nothing).
    bool is_friend = false;

    rt::Value hashMapKey() const override { return rt::Value(mail_id); }

    // A new mail whose declared fields take the reply object's members of the same names; other
    // members are ignored, fields without a member keep their defaults.
    static rt::Ref<MailSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::information::mail
