#pragma once
// One report of the mailbox: a notice the server writes (battle, trade, discovery and the rest),
// some with rewards to take. Keyed by mail_id in the report pages. Screens outside the mailbox
// build one the same way from a report object of their own replies.
//
//   auto report = ReportSimpleVO::getInstanceByObject(reply);
//   report->battleLeftNickName();   // others.battle.left, or null
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "game/utils/bind/Data.h"

namespace game::vo::common {
class ResultVO;
}

namespace game::vo::information::report {

class ReportSimpleVO : public game::utils::bind::Data, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(ReportSimpleVO, game::utils::bind::Data)
public:
    // Values of the list requests' filter.
    static constexpr const char16_t* FILTER_ALL = u"ALL";
    static constexpr const char16_t* FILTER_BATTLE = u"BATTLE";
    static constexpr const char16_t* FILTER_REPORT = u"REPORT";
    static constexpr const char16_t* FILTER_TRADE = u"TRADE";
    static constexpr const char16_t* FILTER_OTHER = u"OTHER";
    static constexpr const char16_t* FILTER_ARCHIVE = u"ARCHIVE";
    // Values of category ("DISCOVER" and "UNREAD" are filters too).
    static constexpr const char16_t* SYSTEM = u"SYSTEM";
    static constexpr const char16_t* USER = u"USER";
    static constexpr const char16_t* BATTLE = u"BATTLE";
    static constexpr const char16_t* DISCOVER = u"DISCOVER";
    static constexpr const char16_t* NAVIGATE = u"NAVIGATE";
    static constexpr const char16_t* TRADE = u"TRADE";
    static constexpr const char16_t* RELATION = u"RELATION";
    static constexpr const char16_t* INVEST = u"INVEST";
    static constexpr const char16_t* GUILD = u"GUILD";
    static constexpr const char16_t* UNREAD = u"UNREAD";

    ReportSimpleVO();

    std::uint32_t mail_id = 0;
    rt::String summary = rt::String::empty();
    rt::String category = rt::String::empty();
    rt::String create_time = rt::String::empty();
    bool archived = false;
    bool is_read = false;
    bool is_taken = false;
    bool is_rewards = false;
    rt::String body = rt::String::empty();
    rt::String subject = rt::String::empty();
    rt::String from_nickname = rt::String::empty();
    rt::String battle_id = rt::String::empty();
    rt::Ref<game::vo::common::ResultVO> rewards;
    // Free-form extra data, detached from the reply (a new empty object when it sent none).
    rt::Value others;

    rt::Value hashMapKey() const override { return rt::Value(mail_id); }

    // others.battle.left / .right as text when each step is present and true as a condition
    // (not null, "", 0 or false); null otherwise.
    rt::String battleLeftNickName() const;
    rt::String battleRightNickName() const;

    // A new report filled by name from the reply object; "rewards" becomes a ResultVO and
    // "others" a deep copy (JSON text and back). An "others" that cannot be written as JSON is
    // logged and left empty.
    static rt::Ref<ReportSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::information::report
