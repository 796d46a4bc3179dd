#include "game/vo/assistent/AssistentGameSimpleVO.h"

#include "game/vo/VOUtil.h"
#include "rt/Array.h"


namespace game::vo::assistent {

RT_DEFINE_CLASS(AssistentGameSimpleVO, "game.vo.assistent.AssistentGameSimpleVO") {
    c.var(u"start_text", &AssistentGameSimpleVO::start_text)
        .var(u"stop_text", &AssistentGameSimpleVO::stop_text)
        .var(u"icon_url", &AssistentGameSimpleVO::icon_url)
        .var(u"category", &AssistentGameSimpleVO::category)
        .var(u"introduction", &AssistentGameSimpleVO::introduction)
        .var(u"time", &AssistentGameSimpleVO::time)
        .var(u"weekly", &AssistentGameSimpleVO::weekly)
        .getter(u"count", &AssistentGameSimpleVO::count)
        .constructible();
}

rt::Ref<AssistentGameSimpleVO> AssistentGameSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<AssistentGameSimpleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

std::int32_t AssistentGameSimpleVO::count() const {
    std::int32_t n = 0;
    for (const char16_t c : time.view()) n += c == u'0';
    return n;
}

}  // namespace game::vo::assistent
