#pragma once
// The information model: mails, reports, friends, findings and the black list. The four page
// records are made with the model and kept for the run: replies write into them in place, so the
// views stay bound to them.
#include "game/vo/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::model {

class InformationModelLocator : public rt::Object, public rt::Singleton<InformationModelLocator> {
    RT_CLASS(InformationModelLocator, rt::Object)
public:
    explicit InformationModelLocator(Token);

    bool forALegionMail = false;
    rt::String tabName;
    rt::Ref<vo::information::mail::MailsVO> mailsVO;
    rt::Ref<vo::information::report::ReportsVO> reportsVO;
    rt::Ref<vo::information::friends::FriendsVO> friendsVO;
    rt::Ref<vo::information::finding::FindingVO> findingVO;
    rt::Ref<vo::information::black::BlackListVO> blackListVO;
};

}  // namespace game::model
