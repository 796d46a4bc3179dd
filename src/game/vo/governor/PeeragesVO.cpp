/*
 * Keeps the governor's peerage state and tells listeners when it changes. The bindable properties
 * announce themselves, while the two plain flags rely on salaryUpdate, so it has to be called
 * after they are set. The report types arrive as a list and are swapped in as one new map.
 */
#include "game/vo/governor/PeeragesVO.h"

#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/utils/bind/ChangeStamp.h"
#include "game/vo/governor/PeeragesReportVO.h"
#include "rt/Array.h"

namespace game::vo::governor {

RT_DEFINE_CLASS(PeeragesVO, "game.vo.governor.PeeragesVO") {
    c.var(u"is_story_complete", &PeeragesVO::is_story_complete)
        .var(u"is_allow_promote", &PeeragesVO::is_allow_promote)
        GAME_REGISTER_BINDABLE(salary_left_seconds) GAME_REGISTER_BINDABLE(report_left_seconds)
            GAME_REGISTER_BINDABLE(entertain_golds) GAME_REGISTER_BINDABLE(entertain_reputation)
                GAME_REGISTER_BINDABLE(peeragesReportHashMap)
        .hiddenVar(u"_salaryUpdate", &PeeragesVO::_salaryUpdate)
        .constructible();
}

// salaryUpdate is a signal and not a registered bindable property, so its name is accepted here
// and other names go to Data.
bool PeeragesVO::announces(const rt::String& name) const { return name == u"salaryUpdate" || Data::announces(name); }

PeeragesVO::PeeragesVO() = default;

void PeeragesVO::salaryUpdate() {
    valueChanged(u"salaryUpdate", u"_salaryUpdate", _salaryUpdate, utils::bind::nextStamp(_salaryUpdate));
}

void PeeragesVO::updataPeeragesReportHashMap(const rt::Value& reports) {
    const auto rows = reports.as<rt::Array>();
    if (!rows) {
        utils::Log::print(this, u"\"report_types\" is not a list");
        return;
    }
    auto map = rt::make<utils::HashMap>();
    for (const rt::Value& row : rows->items()) map->add(rt::Value(PeeragesReportVO::getInstanceByObject(row)));
    // Listeners are told only after the whole list has been converted.
    peeragesReportHashMap(map);
}

}  // namespace game::vo::governor
