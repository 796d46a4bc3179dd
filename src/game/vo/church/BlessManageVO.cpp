/*
 * Holds the church's blessing state and prepares the warehouse map for display. A reply's list
 * goes into fillWarehouse, which builds a fresh map of BlessVO and hands it to padWarehouse to be
 * topped up with placeholders. Neither touches a change flag, so the caller must call bump once
 * the collections are in place. The page count is read at padding time, so blessWearHousePages has
 * to be set before the fill, or padWarehouse called again afterwards.
 */
#include "game/vo/church/BlessManageVO.h"

#include "game/utils/HashMap.h"
#include "game/utils/bind/ChangeStamp.h"
#include "game/vo/church/BlessVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::vo::church {

RT_DEFINE_CLASS(BlessManageVO, "game.vo.church.BlessManageVO") {
    c GAME_REGISTER_BINDABLE(blessesFlag) GAME_REGISTER_BINDABLE(blessesPickFlag) GAME_REGISTER_BINDABLE(deletFlag)
        GAME_REGISTER_BINDABLE(itemBlessesFlag) GAME_REGISTER_BINDABLE(integratePreviewFlag)
            GAME_REGISTER_BINDABLE(integrateAllPreviewFlag) GAME_REGISTER_BINDABLE(haveFragments)
                GAME_REGISTER_BINDABLE(blessWearHousePages) GAME_REGISTER_BINDABLE(isAllowBuyWearHouse)
                    GAME_REGISTER_BINDABLE(isShowOneKeyBlessBtn)
                        .var(u"priests", &BlessManageVO::priests)
                        .var(u"blesses", &BlessManageVO::blesses)
                        .var(u"blessesPick", &BlessManageVO::blessesPick)
                        .var(u"itemBlesses", &BlessManageVO::itemBlesses)
                        .var(u"integratePreview", &BlessManageVO::integratePreview)
                        .var(u"integratePreview2", &BlessManageVO::integratePreview2)
                        .var(u"integrateAllPreview", &BlessManageVO::integrateAllPreview)
                        .var(u"buyBlessWearHousePageGold", &BlessManageVO::buyBlessWearHousePageGold)
                        .var(u"isSellOut", &BlessManageVO::isSellOut)
                        .var(u"stopAutoBless", &BlessManageVO::stopAutoBless)
                        .constructible();
}

BlessManageVO::BlessManageVO() = default;

// Reads the flag's current stamp and writes its successor through the bindable setter. The switch
// has no default, so a new Flag enumerator without its own case here would make bump do nothing.
void BlessManageVO::bump(Flag flag) {
    using utils::bind::nextStamp;
    switch (flag) {
        case Flag::blesses: blessesFlag(nextStamp(blessesFlag())); break;
        case Flag::blessesPick: blessesPickFlag(nextStamp(blessesPickFlag())); break;
        case Flag::delet: deletFlag(nextStamp(deletFlag())); break;
        case Flag::itemBlesses: itemBlessesFlag(nextStamp(itemBlessesFlag())); break;
        case Flag::integratePreview: integratePreviewFlag(nextStamp(integratePreviewFlag())); break;
        case Flag::integrateAllPreview: integrateAllPreviewFlag(nextStamp(integrateAllPreviewFlag())); break;
    }
}

void BlessManageVO::fillWarehouse(const rt::Value& list) {
    auto map = rt::make<utils::HashMap>();
    if (auto rows = list.as<rt::Array>()) {
        // Rows that are not objects are skipped, so one bad row costs only itself and the padding
        // fills its place.
        for (const rt::Value& row : rows->items())
            if (row.as<rt::DynObject>()) map->add(rt::Value(BlessVO::getInstanceByObject(row)));
    }
    itemBlesses = map;
    padWarehouse();
}

void BlessManageVO::padWarehouse() {
    if (!itemBlesses) return;
    // Capped so that a huge page count cannot make the loop below allocate without bound. With 2
    // pages there are 24 places, so 20 blessings gain 4 placeholders; 30 blessings gain none.
    const std::uint32_t pages = blessWearHousePages() < MAX_PADDED_PAGES ? blessWearHousePages() : MAX_PADDED_PAGES;
    const std::uint64_t places = static_cast<std::uint64_t>(pages) * PAGE_SIZE;
    // The loop ends only if add raises length() for every placeholder, although they all carry the
    // same default role_item_id.
    while (static_cast<std::uint64_t>(itemBlesses->length()) < places) {
        auto placeholder = rt::make<BlessVO>();
        placeholder->showFlag = false;
        itemBlesses->add(rt::Value(placeholder));
    }
}

}  // namespace game::vo::church
