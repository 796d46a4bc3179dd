#pragma once
// A partner of the player (an officer), keyed by role_partner_id: the kind's fields (read from
// the same object) and the partner's state: post, trade route, ship, current values, the gains
// of a pending training result, the training cap, captain effects, potential and training
// options. Everything else is derived on every read.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "game/vo/partners/PartnerBasiceVO.h"

namespace game::vo::partners {

class PartnerPotentialInfoVO;

class PartnerSimpleVO : public PartnerBasiceVO, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(PartnerSimpleVO, PartnerBasiceVO)
public:
    PartnerSimpleVO();

    rt::String role_partner_id = rt::String::empty();
    // The post held, 1..8; 0 for none.
    std::uint32_t job_id = 0;
    rt::Ref<PartnerAttributesVO> attributes;
    rt::Ref<PartnerAttributesVO> train;
    // The trade route served; 0 for none.
    std::uint32_t route_id = 0;
    // The cap of the trained gain of each ability.
    std::uint32_t max_attributes_add = 0;
    // The ship captained: "" or "0" for none; a reply without the key leaves it null (absent).
    rt::String role_ship_id = u"0";
    bool is_superman = false;
    // PartnerEffectVO in the order received.
    rt::Ref<utils::HashMap> captain_effects;
    rt::Ref<PartnerPotentialInfoVO> partnerPotentialInfoVO;
    // CultivateSimpleVO keyed by name (the reply's "enhances").
    rt::Ref<utils::HashMap> cultivateArray;

    // 1 on a post, else 0.
    std::uint32_t sort_job() const;
    // 0 when role_ship_id is "" or "0", else 1 (an absent one included).
    std::uint32_t sort_captain() const;
    // The training view's highlighted row, from 0: the post's ability row, or without a post
    // the kind's suitJobLine - 1; -1 for none.
    std::int32_t hightLine() const;
    // Whether the pending result lowers none of the four trained gains (false without train,
    // base or attributes).
    bool isShowSaveOnly() const;
    // Whether the pending result keeps the trained gain of the kind's first strongest ability.
    bool suitJob() const;
    // Whether the pending result passes both tests of the post.
    bool checkJobById(std::uint32_t job_id) const;
    // Engaged: on a post, on a route, or captain of a ship (an absent role_ship_id is none).
    bool canDismiss() const;
    // Free for a trade route: no route and no post.
    bool canRoute() const;
    // Whether every non-zero superman requirement is met.
    bool checkReachSuperman() const;
    rt::Value hashMapKey() const override { return rt::Value(role_partner_id); }
    // The titles of the first four captain effects, each followed by a line feed.
    rt::String captainEffectString() const;
    // The post's status text ("610057".."610064"); "" for no post or one above 8.
    rt::String getStatusStringByJobId() const;
    // One "610087" line per non-zero requirement (leadership, knowledge, fencing, insight, sum);
    // "" without superman_requires or base.
    rt::String getSuperRequiresString() const;

    // The colour of a rarity: 1 D2BA6B, 2 36C411, 3 00A2FF, 4 CD91FF, 5 F01F73, any other FFFFFF.
    static std::uint32_t rareColor(std::int32_t rare);
    // A null source, or a null value under a key it reads parts from, fails with the
    // null-reference error.
    static rt::Ref<PartnerSimpleVO> getInstanceByObject(const rt::Value& object);

private:
    enum class Ability { Leadership, Knowledge, Insight, Fencing };
    // train.x >= attributes.x - base.x; false without one of the three.
    bool holds(Ability a) const;
};

}  // namespace game::vo::partners
