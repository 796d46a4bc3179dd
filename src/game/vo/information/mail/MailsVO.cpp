/*
 * Parses a server reply into one page of mails and derives the page count from the total. The
 * filter, the archive limit and the current mail are not taken from the reply: a new page starts
 * with their defaults, and its caller supplies them.
 */
#include "game/vo/information/mail/MailsVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/guild/GuildPageRows.h"
#include "game/vo/information/mail/MailSimpleVO.h"

namespace game::vo::information::mail {

RT_DEFINE_CLASS(MailsVO, "game.vo.information.mail.MailsVO") {
    c.hiddenVar(u"_total", &MailsVO::_total)
        .accessor(u"total", static_cast<std::int32_t (MailsVO::*)() const>(&MailsVO::total),
                  static_cast<void (MailsVO::*)(std::int32_t)>(&MailsVO::total))
        .var(u"max_archives", &MailsVO::max_archives)
        .var(u"category", &MailsVO::category) GAME_REGISTER_BINDABLE(currentMail)
        .constructible();
}

MailsVO::MailsVO() = default;

// Sets both figures together, so they cannot disagree. At 4 a page, a total of 8 gives 2 pages and
// 9 gives 3.
void MailsVO::total(std::int32_t value) {
    _total = value;
    pageNum(guild::pagerows::pageCount(_total, PAGE_NUM));
}

// The map files the mail under its hashMapKey, the mail_id, so that has to be set before the mail
// is added.
void MailsVO::addMail(const rt::Ref<MailSimpleVO>& value) {
    if (!dataList()) dataList(rt::make<game::utils::HashMap>());
    dataList()->add(rt::Value(value));
}

rt::Ref<MailsVO> MailsVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<MailsVO>(object);
    auto page = rt::make<MailsVO>();
    page->total(guild::pagerows::figure(object, u"total"));
    page->currentPage(guild::pagerows::figure(object, u"current_page"));
    // A list value that is not a list is logged and adds nothing; entries that are not objects are left out.
    if (auto list = VOUtil::listMember(object, u"mails", u"MailsVO"))
        for (const rt::Value& entry : list->items())
            if (entry.as<rt::DynObject>()) page->addMail(MailSimpleVO::getInstanceByObject(entry));
    return page;
}

}  // namespace game::vo::information::mail
