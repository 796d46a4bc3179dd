/*
 * Leaves the building, the position, the merit and the backgrounds to CorpsRankItem's static
 * functions, and handles just the name link and its click itself.
 */
#include "game/module/corps/CorpsMemberItem.h"

#include "com/norrik/utils/MyString.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/display/GameTextField.h"
#include "game/module/corps/CorpsRankItem.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/vo/corps/CorpsMemberRankVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/MouseEvent.h"

namespace game::module::corps {

using M = CorpsMemberItem;
RT_DEFINE_CLASS(CorpsMemberItem, "game.module.corps.CorpsMemberItem") {
    c.constructible()
        .var(u"numberText", &M::numberText)
        .var(u"nameText", &M::nameText)
        .var(u"militaryText", &M::militaryText)
        .var(u"bg1", &M::bg1)
        .var(u"bg2", &M::bg2);
}

CorpsMemberItem::CorpsMemberItem() {
    CorpsRankItem::build(*this, u"corpsMemberItem");
    // Must follow the build, which fills nameText.
    _listeners.on(*nameText, rt::MouseEvent::CLICK, this, &M::guildClickHandler);
}

void CorpsMemberItem::dataChanged() {
    const auto vo = data().as<vo::corps::CorpsMemberRankVO>();
    if (!vo) return;
    CorpsRankItem::place(numberText, militaryText, bg1, bg2, index, vo->quantity);
    // The nickname goes into HTML text, so it is escaped first, before the colour and link markup
    // is put around it; otherwise a name containing "<" could be read as a tag.
    if (vo->role)
        nameText->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(vo::item::ItemBasicVO::getColor(
            com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(vo->role->nickname), u"e96c70")));
}

// Reads the row's data at the click, so the profile belongs to the member shown now.
void CorpsMemberItem::guildClickHandler(rt::MouseEvent&) {
    const auto vo = data().as<vo::corps::CorpsMemberRankVO>();
    if (vo && vo->role) rank::RankUserInfoWindow::show(rt::Value(vo->role));
}

}  // namespace game::module::corps
