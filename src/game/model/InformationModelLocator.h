#pragma once
// The information model: mails, reports, friends, findings and the black list.
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::utils {
class HashMap;
}
namespace game::vo::information {
class MailsVO;
class ReportsVO;
class FriendsVO;
class BlackListVO;
}
namespace game::vo::information::finding {
class FindingVO;
}

namespace game::model {

class InformationModelLocator : public rt::Object, public rt::Singleton<InformationModelLocator> {
    RT_CLASS(InformationModelLocator, rt::Object)
public:
    explicit InformationModelLocator(Token);
    ~InformationModelLocator() override;

    bool forALegionMail = false;
    rt::String tabName;
    rt::Ref<vo::information::MailsVO> mailsVO;
    rt::Ref<vo::information::ReportsVO> reportsVO;
    rt::Ref<vo::information::FriendsVO> friendsVO;
    rt::Ref<vo::information::finding::FindingVO> findingVO;
    rt::Ref<vo::information::BlackListVO> blackListVO;

    // A new map holding the mails list itself as its one entry.
    rt::Ref<utils::HashMap> getShowList(const rt::Value& mails) const;
};

}  // namespace game::model
