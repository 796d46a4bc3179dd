#pragma once
// A page of mails (a bindable page: its current page is the one a reload asks for). Created
// empty; the mail commands fill it.
#include "game/vo/PageData.h"

namespace game::vo::information {

class MailsVO : public game::vo::PageData {
    RT_CLASS(MailsVO, game::vo::PageData)
public:
    // A mail page copied by name from a reply object.
    static rt::Ref<MailsVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::information
