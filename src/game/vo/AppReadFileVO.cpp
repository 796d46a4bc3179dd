/*
 * Registers the reply's five fields under their names and fills them in the constructor.
 */
#include "game/vo/AppReadFileVO.h"

#include "rt/ByteArray.h"

namespace game::vo {

RT_DEFINE_CLASS(AppReadFileVO, "game.vo.AppReadFileVO") {
    c.var(u"url", &AppReadFileVO::url)
        .var(u"data", &AppReadFileVO::data)
        .var(u"type", &AppReadFileVO::type)
        .var(u"succeed", &AppReadFileVO::succeed)
        .var(u"error", &AppReadFileVO::error)
        .constructible();
}

// The parameter order differs from the field order: type and succeed come before data.
AppReadFileVO::AppReadFileVO(const rt::String& url_, const rt::String& type_, bool succeed_,
                             const rt::Ref<rt::ByteArray>& data_, const rt::String& error_)
    : url(url_), data(data_), type(type_), succeed(succeed_), error(error_) {}

}  // namespace game::vo
