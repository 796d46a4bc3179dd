#pragma once
// The partner model: the partners of the player and the builders of its lists.
#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::model {

class PartnersModelLocator : public rt::Object, public rt::Singleton<PartnersModelLocator> {
    RT_CLASS(PartnersModelLocator, rt::Object)
public:
    explicit PartnersModelLocator(Token);

    rt::Ref<vo::partners::PartnersVO> partnersVO;

    // A new map of one record per entry of the reply's list, in list order: partners
    // (PartnerSimpleVO), posts (JobSimpleVO), training options (CultivateSimpleVO). An entry
    // without data stays as none; an entry a builder refuses fails with the builder's error; a
    // value that is not a list gives an empty map (the commands refuse such a reply first).
    rt::Ref<utils::HashMap> getPartnersList(const rt::Value& partners) const;
    rt::Ref<utils::HashMap> getJobList(const rt::Value& jobs) const;
    rt::Ref<utils::HashMap> getCultivateList(const rt::Value& cultivates) const;
};

}  // namespace game::model
