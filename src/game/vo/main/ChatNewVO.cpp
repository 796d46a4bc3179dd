#include "game/vo/main/ChatNewVO.h"

#include "game/vo/main/BulletinSimpleVO.h"

namespace game::vo::main {

RT_DEFINE_CLASS(ChatNewVO, "game.vo.main.ChatNewVO") {
    using B = rt::Ref<BulletinSimpleVO>;
    c.hiddenVar(u"_bulletin", &ChatNewVO::_bulletin)
        .accessor(u"bulletin", static_cast<B (ChatNewVO::*)() const>(&ChatNewVO::bulletin),
                  static_cast<void (ChatNewVO::*)(const B&)>(&ChatNewVO::bulletin))
        .constructible();
}

ChatNewVO::ChatNewVO() = default;
ChatNewVO::~ChatNewVO() = default;

void ChatNewVO::bulletin(const rt::Ref<BulletinSimpleVO>& value) {
    valueChanged(u"bulletin", u"_bulletin", rt::Value(value));
}

}  // namespace game::vo::main
