#include "game/model/InformationModelLocator.h"

#include "game/utils/HashMap.h"
#include "game/vo/information/BlackListVO.h"
#include "game/vo/information/FriendsVO.h"
#include "game/vo/information/MailsVO.h"
#include "game/vo/information/ReportsVO.h"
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

InformationModelLocator::InformationModelLocator(Token)
    : mailsVO(rt::make<vo::information::MailsVO>()),
      reportsVO(rt::make<vo::information::ReportsVO>()),
      friendsVO(rt::make<vo::information::FriendsVO>()),
      findingVO(rt::make<vo::information::finding::FindingVO>()),
      blackListVO(rt::make<vo::information::BlackListVO>()) {}
InformationModelLocator::~InformationModelLocator() = default;

rt::Ref<utils::HashMap> InformationModelLocator::getShowList(const rt::Value& mails) const {
    auto map = rt::make<utils::HashMap>();
    map->add(mails);
    return map;
}

}  // namespace game::model
