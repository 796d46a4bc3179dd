#pragma once
// The whole cool-down state: one bindable CoolDownSimpleVO per kind. A reply's "cd" object
// replaces the record of every kind it carries (a new record each time, so each carried kind
// notifies), in the order of keyTable(); kinds it does not carry keep their records, and so do
// kinds it carries as none of a cool-down's record (common::COOL_DOWN: no object, a field of
// another kind), each refused with one failure logged.
#include <array>

#include "game/utils/bind/Data.h"
#include "rt/String.h"

namespace game::vo::main {

class CoolDownSimpleVO;

// The 54 kinds in declaration order.
#define GAME_COOLDOWN_KINDS(X)                                                                        \
    X(bargirlDrink) X(bargirlGift) X(sailor) X(supply) X(navigate) X(discover) X(battle) X(enhance) \
    X(story) X(quick_attack) X(upgrade) X(partner) X(invest) X(volunteers) X(drink) X(task) X(study) \
    X(study2) X(boss) X(boss2) X(challenge) X(profession) X(partnerRefresh) X(exchange) X(shop)      \
    X(popular) X(arena) X(ship) X(exp) X(relief) X(coins) X(report) X(entertain) X(move) X(corsair)  \
    X(corsairRoute) X(corps) X(corpsAttack) X(corpsProps) X(worship) X(divine) X(spirit_refresh)     \
    X(card_refresh) X(gamble) X(gamble_reverse) X(gold_route) X(story_5) X(story_9) X(story_10)      \
    X(story_11) X(story_12) X(game_fort) X(voyage) X(chest_game)

class CoolDownVO : public utils::bind::Data {
    RT_CLASS(CoolDownVO, utils::bind::Data)
public:
    using Record = rt::Ref<CoolDownSimpleVO>;
    using Getter = Record (CoolDownVO::*)() const;
    using Setter = void (CoolDownVO::*)(const Record&);

    // One row of the key table: the key in a reply's "cd" and the property it fills.
    struct Kind {
        const char16_t* key;
        const char16_t* property;
        Setter set;
        Getter get;
    };
    // The 53 keyed kinds in the order an update applies them. `exp` has no key.
    static const std::array<Kind, 53>& keyTable();

    CoolDownVO();

#define GAME_COOLDOWN_DECLARE(name) GAME_BINDABLE(Record, name);
    GAME_COOLDOWN_KINDS(GAME_COOLDOWN_DECLARE)
#undef GAME_COOLDOWN_DECLARE

    // Applies a reply's "cd" object to instance (see the class comment); returns instance.
    // Anything but a plain object changes nothing; a kind sent as {} or [] gets an all-default
    // record. A refused kind is logged under owner with action (the reply's, "role/cd cd").
    static rt::Ref<CoolDownVO> upDataInstanceByObject(const rt::Value& object, const rt::Ref<CoolDownVO>& instance,
                                                      const char16_t* owner = u"CoolDownVO", const rt::String& action = u"cd");
    static rt::Ref<CoolDownVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::main
