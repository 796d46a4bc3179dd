#pragma once
// One entry of the assistant's activity calendar, keyed by name (its code); also the info of a
// world game. The texts are the server's (introduction, start and stop texts are rich text);
// weekly lists the week days it runs on, 1 to 7 (a 0 sent becomes 7; what is not a number is
// kept as sent). The calendar fills onlineRewards and inviteRewards on the entries it makes
// for the online-time and invitation rewards.
#include <cstdint>

#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/IHashData.h"
#include "rt/Forward.h"

namespace game::vo::assistent {

class AssistentGameSimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(AssistentGameSimpleVO, rt::Object)
public:
    // The codes of the popular-goods entry, the online-time rewards entry and the invitation
    // rewards entry (the categories other features open the weekly calendar on).
    static constexpr const char16_t* ACTIVITY_POPULAR_NAME = u"A_POPULAR_02";
    static constexpr const char16_t* ACTIVITY_ON_LINE = u"A_ON_LINE";
    static constexpr const char16_t* ACTIVITY_INVITE = u"A_INVITE";

    AssistentGameSimpleVO();

    rt::String name = rt::String::empty();
    rt::String title = rt::String::empty();
    // The rewards text (the server's key is spelled so).
    rt::String rewords = rt::String::empty();
    rt::String introduction = rt::String::empty();
    // The daily time text.
    rt::String time = rt::String::empty();
    rt::String url = rt::String::empty();
    rt::String icon_url = rt::String::empty();
    rt::String category = rt::String::empty();
    rt::Ref<rt::Array> weekly;
    rt::String start_text;
    rt::String stop_text;
    rt::Ref<utils::HashMap> onlineRewards;
    rt::Ref<utils::HashMap> inviteRewards;

    rt::Value hashMapKey() const override;
    // The number of "0" characters in time (8 for an all-day time).
    std::int32_t count() const;

    // A new entry: its texts from the keys of their names (null for a missing key), weekly
    // from a "weekly" list.
    static rt::Ref<AssistentGameSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::assistent
