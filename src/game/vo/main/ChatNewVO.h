#pragma once
// The chat bulletin state: the bindable bulletin block.
#include "game/utils/bind/Data.h"

namespace game::vo::main {

class BulletinSimpleVO;

class ChatNewVO : public utils::bind::Data {
    RT_CLASS(ChatNewVO, utils::bind::Data)
public:
    ChatNewVO();
    ~ChatNewVO() override;

    rt::Ref<BulletinSimpleVO> bulletin() const { return _bulletin; }
    void bulletin(const rt::Ref<BulletinSimpleVO>& value);

    rt::Ref<BulletinSimpleVO> _bulletin;
};

}  // namespace game::vo::main
