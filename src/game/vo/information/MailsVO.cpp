/*
 * Registers the mail page without fields of its own and fills a new page from a reply by name.
 */
#include "game/vo/information/MailsVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::information {

RT_DEFINE_CLASS(MailsVO, "game.vo.information.MailsVO") { c.constructible(); }

rt::Ref<MailsVO> MailsVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<MailsVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::information
