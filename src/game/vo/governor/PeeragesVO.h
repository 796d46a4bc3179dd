#pragma once
// The peerages of the governor, one for the run (GovernorModelLocator::peeragesVO): whether a
// promotion is allowed and the next rung's story complete (plain flags, announced through the
// refresh signal "salaryUpdate"), the seconds to the next salary, the report timer as last sent,
// the entertainment's gold price and reputation, and the report types (PeeragesReportVO by
// report_id, in reply order; always a new map). Each real change of a property is announced under
// its name. The ladder itself is the static peerage table (RoleVO::peerage, nextPeerage).
#include <cstdint>

#include "game/Forward.h"
#include "game/utils/bind/Data.h"
#include "rt/Forward.h"

namespace game::vo::governor {

class PeeragesVO : public utils::bind::Data {
    RT_CLASS(PeeragesVO, utils::bind::Data)
public:
    // Also its signal "salaryUpdate".
    bool announces(const rt::String& name) const override;
    PeeragesVO();

    bool is_story_complete = false;
    bool is_allow_promote = false;
    GAME_BINDABLE(std::uint32_t, salary_left_seconds, 0);
    GAME_BINDABLE(std::int32_t, report_left_seconds, 0);
    GAME_BINDABLE(std::uint32_t, entertain_golds, 0);
    GAME_BINDABLE(std::uint32_t, entertain_reputation, 0);
    GAME_BINDABLE(rt::Ref<utils::HashMap>, peeragesReportHashMap);

    // The refresh signal: a new change stamp, announced as "salaryUpdate".
    void salaryUpdate();
    std::uint32_t salaryStamp() const { return _salaryUpdate; }
    // A new report map of the list's entries, in its order. A value that is not a list is logged
    // and leaves the map as it was.
    void updataPeeragesReportHashMap(const rt::Value& reports);

private:
    std::uint32_t _salaryUpdate = 0;
};

}  // namespace game::vo::governor
