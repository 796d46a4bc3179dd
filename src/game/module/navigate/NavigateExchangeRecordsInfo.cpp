#include "game/module/navigate/NavigateExchangeRecordsInfo.h"

#include "rt/Singletons.h"

namespace game::module::navigate {

namespace {

// The class values, back to their first values at every registry reset.
struct RecordsState {
    bool isShowNewRecord = false;
    std::uint32_t purchase_harbor_id = 0;
    std::uint32_t sell_harbor_id = 0;
};

RecordsState& state() {
    return *rt::Singletons::instance<RecordsState>([] { return rt::make<RecordsState>(); });
}

}  // namespace

bool& NavigateExchangeRecordsInfo::isShowNewRecord() { return state().isShowNewRecord; }
std::uint32_t& NavigateExchangeRecordsInfo::purchase_harbor_id() { return state().purchase_harbor_id; }
std::uint32_t& NavigateExchangeRecordsInfo::sell_harbor_id() { return state().sell_harbor_id; }

}  // namespace game::module::navigate
