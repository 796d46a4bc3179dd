// The battle report parser: the input is a report object's JSON text (the "battle" of a
// "battle/show" reply), read into the tree as the fetch does. A report either parses and
// becomes the last report, or is refused with the last report left as it was; a parsed one
// also builds its playback list.
#include <cstdlib>

#include "fuzz/FuzzSupport.h"
#include "game/model/FightModelLocator.h"
#include "game/vo/battle/BattleReportVO.h"
#include "rt/Array.h"
#include "rt/JSON.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::freshClient();
    fuzzsupport::Reader r{fuzzsupport::bytes(data, size)};
    const bool skip = (r.byte() & 1) != 0;
    using game::vo::battle::BattleReportVO;
    auto before = rt::make<BattleReportVO>();
    BattleReportVO::CURRENT_BATTLE_DATA() = before;
    fuzzsupport::refusalsAllowed([&] {
        const rt::Value object = rt::JSON::parse(r.rest);
        rt::Ref<BattleReportVO> report;
        try {
            report = BattleReportVO::getInstanceByObject(object, skip);
        } catch (const rt::Error&) {
            if (BattleReportVO::CURRENT_BATTLE_DATA() != before) std::abort();  // a refusal keeps the last report
            throw;
        }
        if (!report || BattleReportVO::CURRENT_BATTLE_DATA() != report || report->is_allow_skip != skip) std::abort();
        (void)game::model::FightModelLocator::getInstance()->getActionData(report)->length();
    });
    rt::Singletons::reset();
    return 0;
}
