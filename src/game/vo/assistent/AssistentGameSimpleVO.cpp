#include "game/vo/assistent/AssistentGameSimpleVO.h"

#include "game/vo/VOUtil.h"


namespace game::vo::assistent {

RT_DEFINE_CLASS(AssistentGameSimpleVO, "game.vo.assistent.AssistentGameSimpleVO") {
    c.var(u"start_text", &AssistentGameSimpleVO::start_text)
        .var(u"stop_text", &AssistentGameSimpleVO::stop_text)
        .var(u"icon_url", &AssistentGameSimpleVO::icon_url)
        .constructible();
}

rt::Ref<AssistentGameSimpleVO> AssistentGameSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<AssistentGameSimpleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::assistent
