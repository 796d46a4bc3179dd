#pragma once
// The server's bulletin block shown above the chat (no key).
#include <cstdint>

#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::main {

class BulletinSimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(BulletinSimpleVO, rt::Object)
public:
    std::uint32_t remain_seconds = 0;
    // BulletinVO in reply order.
    rt::Ref<utils::HashMap> bulletins;

    BulletinSimpleVO();

    rt::Value hashMapKey() const override { return rt::null; }
    static rt::Ref<BulletinSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::main
