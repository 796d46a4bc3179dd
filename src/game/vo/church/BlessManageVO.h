#pragma once
// The blessing state of the church and the ship blessing warehouse, one object for the run
// (ChurchModelLocator::bless). The collections are plain fields that change without notice;
// each has a change flag: a writer stores the collection first, then bumps its flag (bump, a
// stamp of nextStamp), and the views bound to the flag read the collection again while the
// flag's notice runs. The other bindable properties carry their own values.
//
//   bless->fillWarehouse(reply->get(u"blessings"));   // the warehouse, padded to the pages
//   bless->bump(BlessManageVO::Flag::itemBlesses);    // then the views redraw
#include <cstdint>

#include "game/Forward.h"
#include "game/utils/bind/Data.h"

namespace game::vo::church {

class BlessVO;

class BlessManageVO : public utils::bind::Data {
    RT_CLASS(BlessManageVO, utils::bind::Data)
public:
    BlessManageVO();

    // Places per warehouse page.
    static constexpr std::uint32_t PAGE_SIZE = 12;
    // The most pages padWarehouse fills: a page count past it from a reply is read as this many.
    static constexpr std::uint32_t MAX_PADDED_PAGES = 1000;

    // Change flags (the value means nothing beyond "changed").
    GAME_BINDABLE(std::uint32_t, blessesFlag, 0);              // blesses (and priests)
    GAME_BINDABLE(std::uint32_t, blessesPickFlag, 0);          // blessesPick replaced after a pick-up
    GAME_BINDABLE(std::uint32_t, deletFlag, 0);                // a sold-out series: remove one drawn blessing
    GAME_BINDABLE(std::uint32_t, itemBlessesFlag, 0);          // itemBlesses (the warehouse)
    GAME_BINDABLE(std::uint32_t, integratePreviewFlag, 0);     // integratePreview and integratePreview2
    GAME_BINDABLE(std::uint32_t, integrateAllPreviewFlag, 0);  // integrateAllPreview
    // Values.
    GAME_BINDABLE(std::uint32_t, haveFragments, 0);        // blessing fragments in the warehouse
    GAME_BINDABLE(std::uint32_t, blessWearHousePages, 0);  // warehouse pages owned
    GAME_BINDABLE(bool, isAllowBuyWearHouse, true);        // another page can be bought
    GAME_BINDABLE(bool, isShowOneKeyBlessBtn, false);      // the one-key donation is offered

    // PriestsVO; BlessItemVO drawn and waiting; BlessItemVO left after a pick-up; the warehouse
    // of BlessVO (placeholders last).
    rt::Ref<utils::HashMap> priests;
    rt::Ref<utils::HashMap> blesses;
    rt::Ref<utils::HashMap> blessesPick;
    rt::Ref<utils::HashMap> itemBlesses;
    // The result of merging two blessings, the blessing that merge uses up, and the result of
    // merging all.
    rt::Ref<BlessVO> integratePreview;
    rt::Ref<BlessVO> integratePreview2;
    rt::Ref<BlessVO> integrateAllPreview;
    std::uint32_t buyBlessWearHousePageGold = 0;
    bool isSellOut = false;
    bool stopAutoBless = false;

    enum class Flag { blesses, blessesPick, delet, itemBlesses, integratePreview, integrateAllPreview };
    // Sets that flag to nextStamp of its value: its observers run once per call.
    void bump(Flag flag);
    // itemBlesses becomes a new map of one BlessVO per object of list, in order (other
    // elements, or a list that is no array, give nothing), padded by padWarehouse. No flag.
    void fillWarehouse(const rt::Value& list);
    // Appends placeholders (showFlag false) to itemBlesses while it holds fewer than
    // blessWearHousePages × PAGE_SIZE (at most MAX_PADDED_PAGES pages); never removes one. Nothing while itemBlesses is null.
    void padWarehouse();
};

}  // namespace game::vo::church
