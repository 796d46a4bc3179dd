/*
 * Applies a reply's "cd" object to the bindable cool-down records. keyTable pairs each reply key
 * with the setter and getter of its property; upDataInstanceByObject walks that table, has
 * readReply check each kind, and stores a new CoolDownSimpleVO through the setter. The instance is
 * changed in place, so those bound to it keep their object.
 */
#include "game/vo/main/CoolDownVO.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/vo/VOUtil.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "rt/DynObject.h"

namespace game::vo::main {

RT_DEFINE_CLASS(CoolDownVO, "game.vo.main.CoolDownVO") {
    c GAME_COOLDOWN_KINDS(GAME_REGISTER_BINDABLE).constructible();
}

CoolDownVO::CoolDownVO() = default;

namespace {
using K = CoolDownVO::Kind;
using R = CoolDownVO::Record;
// Builds one table row: u"" joined to the key makes it a char16_t literal, and #name spells the
// property. The casts pick the setter and the getter among the overloads that share the property's
// name. For example, ("girl", bargirlDrink) gives key u"girl" and property u"bargirlDrink".
#define GAME_CD_ROW(key, name)                                                                \
    K{u"" key, u"" #name, static_cast<void (CoolDownVO::*)(const R&)>(&CoolDownVO::name), \
      static_cast<R (CoolDownVO::*)() const>(&CoolDownVO::name)}
}  // namespace

// The table is built once, on the first call. Keep the array size equal to the number of rows: an
// extra row does not compile, but a missing one leaves a row of null pointers, whose setter the
// update loop could call.
const std::array<CoolDownVO::Kind, 53>& CoolDownVO::keyTable() {
    static const std::array<Kind, 53> table{
        GAME_CD_ROW("girl", bargirlDrink),
        GAME_CD_ROW("girl2", bargirlGift),
        GAME_CD_ROW("battle", battle),
        GAME_CD_ROW("discover", discover),
        GAME_CD_ROW("drink", drink),
        GAME_CD_ROW("enhance", enhance),
        GAME_CD_ROW("invest", invest),
        GAME_CD_ROW("navigate", navigate),
        GAME_CD_ROW("partner", partner),
        GAME_CD_ROW("sailor", sailor),
        GAME_CD_ROW("story", story),
        GAME_CD_ROW("quick_attack", quick_attack),
        GAME_CD_ROW("supply", supply),
        GAME_CD_ROW("task", task),
        GAME_CD_ROW("upgrade", upgrade),
        GAME_CD_ROW("ship", ship),
        GAME_CD_ROW("volunteers", volunteers),
        GAME_CD_ROW("study2", study2),
        GAME_CD_ROW("study", study),
        GAME_CD_ROW("boss", boss),
        GAME_CD_ROW("boss2", boss2),
        GAME_CD_ROW("challenge", challenge),
        GAME_CD_ROW("partner_refresh", partnerRefresh),
        GAME_CD_ROW("profession", profession),
        GAME_CD_ROW("popular", popular),
        GAME_CD_ROW("shop", shop),
        GAME_CD_ROW("trade", exchange),
        GAME_CD_ROW("arena", arena),
        GAME_CD_ROW("relief", relief),
        GAME_CD_ROW("coins", coins),
        GAME_CD_ROW("report", report),
        GAME_CD_ROW("entertain", entertain),
        GAME_CD_ROW("move", move),
        GAME_CD_ROW("corsair", corsair),
        GAME_CD_ROW("obtain", corsairRoute),
        GAME_CD_ROW("corps", corps),
        GAME_CD_ROW("corps_attack", corpsAttack),
        GAME_CD_ROW("corps_props", corpsProps),
        GAME_CD_ROW("divine", divine),
        GAME_CD_ROW("spirit_refresh", spirit_refresh),
        GAME_CD_ROW("card_refresh", card_refresh),
        GAME_CD_ROW("gold_route", gold_route),
        GAME_CD_ROW("story_5", story_5),
        GAME_CD_ROW("story_9", story_9),
        GAME_CD_ROW("story_10", story_10),
        GAME_CD_ROW("story_11", story_11),
        GAME_CD_ROW("story_12", story_12),
        GAME_CD_ROW("game_fort", game_fort),
        GAME_CD_ROW("gamble", gamble),
        GAME_CD_ROW("gamble_reverse", gamble_reverse),
        GAME_CD_ROW("worship", worship),
        GAME_CD_ROW("voyage", voyage),
        GAME_CD_ROW("chest_game", chest_game),
    };
    return table;
}
#undef GAME_CD_ROW

rt::Ref<CoolDownVO> CoolDownVO::upDataInstanceByObject(const rt::Value& object, const rt::Ref<CoolDownVO>& instance,
                                                       const char16_t* owner, const rt::String& action) {
    VOUtil::readByHand<CoolDownVO>(object);
    auto o = object.as<rt::DynObject>();
    // Without a plain object or an instance there is nothing to apply; a null instance comes back
    // as null.
    if (!o || !instance) return instance;
    const commands::common::ReplyOf reply{action, o};
    for (const Kind& k : keyTable()) {
        // Each kind is read separately, so a refused one does not stop those after it. The lambda
        // holds its surroundings by reference and is meant to run within this call.
        commands::common::readReply(owner, reply, k.key, commands::common::ReplyShape::of(commands::common::COOL_DOWN),
                                    [&](const rt::Value& record) {
                                        ((*instance).*(k.set))(CoolDownSimpleVO::getInstanceByObject(record));
                                    });
    }
    return instance;
}

// Starts from a fresh CoolDownVO, so nothing carries over from an earlier state; failures are
// logged under the default owner and action.
rt::Ref<CoolDownVO> CoolDownVO::getInstanceByObject(const rt::Value& object) {
    return upDataInstanceByObject(object, rt::make<CoolDownVO>());
}

}  // namespace game::vo::main
