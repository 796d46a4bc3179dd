#pragma once
// The figures of one cool-down kind as the server reported them: seconds left when the reply
// was made (readers count down on timers of their own), tokens, prices and queues. Other code
// names a kind by the constants below, whose values are the kinds' keys in a reply's "cd".
#include <cstdint>

#include "game/utils/bind/Data.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"

namespace game::vo::main {

class CoolDownSimpleVO : public utils::bind::Data {
    RT_CLASS(CoolDownSimpleVO, utils::bind::Data)
public:
    static constexpr const char16_t* SAILOR_TYPE = u"sailor";
    static constexpr const char16_t* SUPPLY_TYPE = u"supply";
    static constexpr const char16_t* NAVIGATE_TYPE = u"navigate";
    static constexpr const char16_t* DISCOVER_TYPE = u"discover";
    static constexpr const char16_t* ENHANCE_TYPE = u"enhance";
    static constexpr const char16_t* STORY_TYPE = u"story";
    static constexpr const char16_t* QUICK_ATTACK = u"quick_attack";
    static constexpr const char16_t* UPGRADE_TYPE = u"upgrade";
    static constexpr const char16_t* PARTNER_TYPE = u"partner";
    static constexpr const char16_t* INVEST_TYPE = u"invest";
    static constexpr const char16_t* VOLUNTEERS_TYPE = u"volunteers";
    static constexpr const char16_t* DRINK_TYPE = u"drink";
    static constexpr const char16_t* TASK_TYPE = u"task";
    static constexpr const char16_t* ARENA_TYPE = u"arena";
    static constexpr const char16_t* PARTNER_REFRESH_TYPE = u"partner_refresh";
    static constexpr const char16_t* STUDY_TYPE = u"study";
    static constexpr const char16_t* STUDY_BATTLE_TYPE = u"study2";
    static constexpr const char16_t* CHALLENGE_TYPE = u"challenge";
    static constexpr const char16_t* PROFESSION_TYPE = u"profession";
    static constexpr const char16_t* TRADE_TYPE = u"trade";
    static constexpr const char16_t* TRADE_POPULAR = u"popular";
    static constexpr const char16_t* SHIP_TYPE = u"ship";
    static constexpr const char16_t* RELIEF_TYPE = u"relief";
    static constexpr const char16_t* COINS_TYPE = u"coins";
    static constexpr const char16_t* SHOP = u"shop";
    static constexpr const char16_t* REPORT_TYPE = u"report";
    static constexpr const char16_t* ENTERTAIN_TYPE = u"entertain";
    static constexpr const char16_t* BOSS_TYPE = u"boss";
    static constexpr const char16_t* BOSS_FIXED_TYPE = u"boss2";
    static constexpr const char16_t* CORPS = u"corps";
    static constexpr const char16_t* CORPS_ATTACK = u"corps_attack";
    static constexpr const char16_t* BARGIRL_DRINK = u"girl";
    static constexpr const char16_t* GIRL_GIFT_TYPE = u"girl2";
    static constexpr const char16_t* MOVE_TYPE = u"move";
    static constexpr const char16_t* ENTER_UNCHARTED = u"uncharted";
    static constexpr const char16_t* CORSAIR = u"corsair";
    static constexpr const char16_t* CORSAIR_ROUT = u"obtain";
    static constexpr const char16_t* CORPS_PROPS = u"corps_props";
    static constexpr const char16_t* DIVINE = u"divine";
    static constexpr const char16_t* WORSHIP = u"worship";
    static constexpr const char16_t* GAMBLE = u"gamble";
    static constexpr const char16_t* SPIRIT_REFRESH = u"spirit_refresh";
    static constexpr const char16_t* GOLD_ROUTE = u"gold_route";
    static constexpr const char16_t* STORY_5 = u"story_5";
    static constexpr const char16_t* STORY_9 = u"story_9";
    static constexpr const char16_t* STORY_10 = u"story_10";
    static constexpr const char16_t* STORY_11 = u"story_11";
    static constexpr const char16_t* STORY_12 = u"story_12";
    static constexpr const char16_t* GAME_FORT = u"game_fort";
    static constexpr const char16_t* VOYAGE = u"voyage";

    std::uint32_t ordinal = 0;
    std::int32_t left_time = 0;
    std::uint32_t tokens = 0;
    std::uint32_t token_total = 0;
    std::uint32_t token_resume_secs = 0;
    std::uint32_t token_price = 0;
    std::uint32_t bound_time = 0;
    std::uint32_t second_price = 0;
    std::uint32_t token_extra_resumes = 0;
    // A point on the server clock in ms.
    double token_resume_time = 0;
    std::uint32_t max_queues = 0;
    // CoolDownQueuesVO entries, or the reply's plain queue objects.
    rt::Ref<rt::Array> queues;
    std::uint32_t queue_golds = 0;
    std::uint32_t queue_coins = 0;
    rt::Value cd_price_lua = rt::null;

    // queues holds one all-zero CoolDownQueuesVO.
    CoolDownSimpleVO();

    // A new record copied by name from one kind of a reply's "cd" (a "queues" list replaces
    // the constructor's list as it is).
    static rt::Ref<CoolDownSimpleVO> getInstanceByObject(const rt::Value& object);

    // The first entry of queues as a CoolDownQueuesVO (a reply's plain object copied by name);
    // null without queues or when that entry is neither.
    rt::Ref<CoolDownQueuesVO> firstQueue() const;
};

// The ordinal of record's firstQueue(), the queue a cool-down check or clear names; 0 without
// a record or a first queue.
std::uint32_t firstQueueOrdinal(const rt::Ref<CoolDownSimpleVO>& record);

}  // namespace game::vo::main
