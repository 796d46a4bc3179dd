#pragma once
// An offer to finish one daily task at once for gold, keyed by task_id. rewards maps resource
// keys to amounts; when the offer names its rewards, rewards.coins holds its "COINS" (0 without).
// times, targets and category are the server's, stored as received (category is sent back with
// the redeem request).
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"

namespace game::vo::assistent {

class AssistentRedeemVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(AssistentRedeemVO, rt::Object)
public:
    AssistentRedeemVO();

    std::uint32_t task_id = 0;
    rt::String category = rt::String::empty();
    rt::String text = rt::String::empty();
    // The gold price.
    std::uint32_t golds = 0;
    rt::Ref<rt::DynObject> rewards;
    rt::Value targets = rt::null;
    // The VIP level needed (the server decides; the client does not check it).
    std::uint32_t require_vip = 0;
    std::uint32_t times = 0;

    rt::Value hashMapKey() const override;
    rt::Ref<task::TaskBasicVO> taskBasicVO() const;
    // rewards.coins; 0 when the offer has none.
    std::uint32_t coins() const;

    // A new AssistentRedeemVO copied by name from one reply object.
    static rt::Ref<AssistentRedeemVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::assistent
