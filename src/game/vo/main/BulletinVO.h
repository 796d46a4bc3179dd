#pragma once
// One bulletin line (no key: the map serves as an ordered list).
#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::main {

class BulletinVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(BulletinVO, rt::Object)
public:
    rt::String title;
    rt::String text;
    rt::String time;

    rt::Value hashMapKey() const override { return rt::null; }
    static rt::Ref<BulletinVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::main
