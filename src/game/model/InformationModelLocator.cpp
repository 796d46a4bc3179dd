/*
 * Registers the information model's two plain fields and five records for reflection, and creates
 * the records together with the model so that they can be used before any data arrives.
 */
#include "game/model/InformationModelLocator.h"

#include "game/vo/information/black/BlackListVO.h"
#include "game/vo/information/friend/FriendsVO.h"
#include "game/vo/information/mail/MailsVO.h"
#include "game/vo/information/report/ReportsVO.h"
#include "game/vo/information/finding/FindingVO.h"

namespace game::model {

RT_DEFINE_CLASS(InformationModelLocator, "game.model.InformationModelLocator") {
    c.var(u"forALegionMail", &InformationModelLocator::forALegionMail)
        .var(u"tabName", &InformationModelLocator::tabName)
        .var(u"mailsVO", &InformationModelLocator::mailsVO)
        .var(u"reportsVO", &InformationModelLocator::reportsVO)
        .var(u"friendsVO", &InformationModelLocator::friendsVO)
        .var(u"findingVO", &InformationModelLocator::findingVO)
        .var(u"blackListVO", &InformationModelLocator::blackListVO);
}

// The friend list's namespace is friends although its header lies in a friend folder, because
// friend is a C++ keyword and cannot name a namespace. forALegionMail and tabName are not listed
// here and keep the defaults of their declarations.
InformationModelLocator::InformationModelLocator(Token)
    : mailsVO(rt::make<vo::information::mail::MailsVO>()),
      reportsVO(rt::make<vo::information::report::ReportsVO>()),
      friendsVO(rt::make<vo::information::friends::FriendsVO>()),
      findingVO(rt::make<vo::information::finding::FindingVO>()),
      blackListVO(rt::make<vo::information::black::BlackListVO>()) {}

}  // namespace game::model
