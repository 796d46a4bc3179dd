/*
 * Fills one ranking row from its CorpsRankVO and opens the guild when the name is clicked. The
 * constructor builds the fields once through build, and dataChanged then writes the current data
 * into them, partly through place. Both helpers are static and take the row or its fields as
 * arguments, so other row classes can use them.
 */
#include "game/module/corps/CorpsRankItem.h"

#include <cmath>

#include "com/norrik/utils/MyString.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/Constants.h"
#include "game/common/WindowName.h"
#include "game/display/GameTextField.h"
#include "game/module/guild/GuildOpener.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/vo/corps/CorpsRankVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "rt/MouseEvent.h"

namespace game::module::corps {

using R = CorpsRankItem;
RT_DEFINE_CLASS(CorpsRankItem, "game.module.corps.CorpsRankItem") {
    c.constructible()
        .var(u"numberText", &R::numberText)
        .var(u"nameText", &R::nameText)
        .var(u"militaryText", &R::militaryText)
        .var(u"bg1", &R::bg1)
        .var(u"bg2", &R::bg2);
}

// The entry is appended to the ranking view's path and must have a "config" child, from which the
// row takes its width and height.
void CorpsRankItem::build(ItemRendererBase& row, const rt::String& entry) {
    using ui::Layout;
    const auto layout = Layout::of(common::Constants::UIC_CORPS(), u"corps/corpsArenaInfo/corpsArena/" + entry);
    const auto size = layout.entry(u"config");
    row.setItemWidth(size.integer(u"width"));
    row.setItemHeight(size.integer(u"height"));
    layout.build(row, row, {Layout::Kind::DisplayObject, Layout::Kind::Text, Layout::Kind::StaticText});
}

void CorpsRankItem::place(const rt::Ref<display::GameTextField>& numberText, const rt::Ref<display::GameTextField>& militaryText,
                          const rt::Ref<rt::DisplayObject>& bg1, const rt::Ref<rt::DisplayObject>& bg2, std::int32_t index,
                          double score) {
    // The index counts from 0, so index 0 shows "1" and gets bg1, while index 3 shows "4" and gets
    // bg2.
    numberText->setHtmlText(rt::toString(rt::Value(index + 1)));
    // A NaN or infinite score becomes 0 before it is formatted, so the text and the tip agree.
    const double shown = std::isfinite(score) ? score : 0;
    militaryText->setHtmlText(utils::GameFormat::getMyriadNumber2(shown));
    militaryText->setToolTip(rt::toString(rt::Value(shown)));
    bg1->setVisible(index == 0);
    bg2->setVisible(index != 0);
}

CorpsRankItem::CorpsRankItem() {
    build(*this, u"corpsArenaItem");
    _listeners.on(*nameText, rt::MouseEvent::CLICK, this, &R::guildClickHandler);
}

void CorpsRankItem::dataChanged() {
    const auto vo = data().as<vo::corps::CorpsRankVO>();
    // Data of another type, or none, leaves the fields as they are.
    if (!vo) return;
    place(numberText, militaryText, bg1, bg2, index, vo->bloods);
    // The title is escaped before the colour and link markup is wrapped around it: a title with
    // "<" in it then shows as text, and the markup added here stays intact.
    if (nameText)
        nameText->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(vo::item::ItemBasicVO::getColor(
            com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(vo->title),
            vo->corps_type == vo::corps::CorpsRankVO::ATTACK ? u"e96c70" : u"00a2ff")));
}

void CorpsRankItem::guildClickHandler(rt::MouseEvent&) {
    // Read at the time of the click, so the single listener follows whatever guild the row holds
    // by then.
    const auto vo = data().as<vo::corps::CorpsRankVO>();
    if (vo) guild::showGuild(common::WindowName::GUILD_LIST_TAB, rt::toString(rt::Value(vo->guild_id)));
}

}  // namespace game::module::corps
