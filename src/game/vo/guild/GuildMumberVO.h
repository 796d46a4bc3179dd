#pragma once
// One member row of the members tab, keyed by user_id, with the office codes and the honour.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::guild {

class GuildHonorSimpleVO;

class GuildMumberVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(GuildMumberVO, rt::Object)
public:
    static constexpr const char16_t* CHAIRMAN = u"CHAIRMAN";
    static constexpr const char16_t* SECRETARY = u"SECRETARY";
    static constexpr const char16_t* OFFICER = u"OFFICER";
    static constexpr const char16_t* MEMBER = u"MEMBER";

    GuildMumberVO();

    rt::String user_id = rt::String::empty();
    rt::String nickname = rt::String::empty();
    rt::String title = rt::String::empty();
    std::uint32_t level = 0;
    rt::String office = rt::String::empty();
    rt::String office_name = rt::String::empty();
    std::uint32_t donations = 0;
    std::uint32_t corps_score = 0;
    rt::String offline_notice = rt::String::empty();
    rt::Ref<GuildHonorSimpleVO> honor;
    // The offices this member may be given: a list whose entries carry the office code in name.
    rt::Value allow_offices;

    rt::Value hashMapKey() const override;
    // The office's rank in member order: 1 chairman, 2 secretary, 3 officer, 4 member, 0 else.
    std::uint32_t sort_office() const;

    static rt::Ref<GuildMumberVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::guild
