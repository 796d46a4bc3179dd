#pragma once
// A page of mails. Created empty; the mail commands fill it.
#include "rt/Reflection.h"

namespace game::vo::information {

class MailsVO : public rt::Object {
    RT_CLASS(MailsVO, rt::Object)
public:
    // A mail page copied by name from a reply object.
    static rt::Ref<MailsVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::information
