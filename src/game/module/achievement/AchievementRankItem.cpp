/*
 * Renders one ranking entry as a place, a linked nickname and a time. The list hands a row its
 * entry through dataChanged, which keeps it in _achievement so that a later click on the name can
 * open the matching player's profile. Both the drawing and the click handler allow for a row
 * without an entry and for an entry without a role.
 */
#include "game/module/achievement/AchievementRankItem.h"

#include "com/norrik/utils/MyString.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/Constants.h"
#include "game/components/TextLink.h"
#include "game/display/GameTextField.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/vo/achievement/AchievementRankVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "rt/Date.h"
#include "rt/MouseEvent.h"

namespace game::module::achievement {

using P = AchievementRankItem;
RT_DEFINE_CLASS(AchievementRankItem, "game.module.achievement.AchievementRankItem") {
    c.var(u"rankText", &P::rankText).var(u"datetimeText", &P::datetimeText).var(u"nameText", &P::nameText).constructible();
}

using com::norrik::utils::MyString;

AchievementRankItem::AchievementRankItem() {
    setItemWidth(138);
    setItemHeight(40);
    const auto config = ui::Layout::of(common::Constants::UIC_ACHIEVEMENT(), u"achievementRankItem");
    config.build(*this, *this, {ui::Layout::Kind::Text});
    nameText = config.place(rt::make<components::TextLink>(true, rt::null, -1), u"nameText", *this, u"nameText");
    _listeners.on(*nameText, rt::MouseEvent::CLICK, this, &P::NameTextClickHandle);
}

rt::String AchievementRankItem::timeText(std::uint32_t value) {
    // Values below the limit fit a signed 32-bit integer, so the cast keeps them unchanged.
    if (value < 500000000u) return utils::GameFormat::getTimeStringBySecond(static_cast<std::int32_t>(value));
    // The date takes milliseconds. The product is formed in double because 500000000 * 1000 is far
    // beyond 32 bits.
    const rt::Date d(static_cast<double>(value) * 1000.0);
    // Months count from 0, hence the + 1: November is 10 and is written "11". Every part after the
    // year is padded to two digits, so 5 becomes "05".
    return rt::toString(rt::Value(d.getFullYear())) + u"/" + MyString::addZero(2, d.getMonth() + 1) + u"/" +
           MyString::addZero(2, d.getDate()) + u" " + MyString::addZero(2, d.getHours()) + u":" +
           MyString::addZero(2, d.getMinutes()) + u":" + MyString::addZero(2, d.getSeconds());
}

void AchievementRankItem::dataChanged() {
    _achievement = data().as<vo::achievement::AchievementRankVO>();
    // A row can lose its entry after showing one, so the old texts have to be wiped.
    if (!_achievement) {
        for (const auto& t : {rankText, datetimeText}) t->setText(u"");
        nameText->setHtmlText(u"");
        return;
    }
    rankText->setText(u"No." + rt::toString(rt::Value(_achievement->_roleRank)) + u":");
    const rt::String nickname = _achievement->_role ? _achievement->_role->nickname : rt::String::empty();
    // The nickname is escaped before it is wrapped in link markup; otherwise a "<" in a name would
    // be read as a tag.
    nameText->setHtmlText(MyString::getEventHtmlString(com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(nickname), u"#"));
    datetimeText->setText(timeText(_achievement->_roleComplateSecond));
}

void AchievementRankItem::NameTextClickHandle(rt::MouseEvent&) {
    // The listener stays connected on an empty row, so both the entry and its role are checked at
    // the click.
    if (_achievement && _achievement->_role) rank::RankUserInfoWindow::show(rt::Value(_achievement->_role->roleRankSimpleVO()));
}

}  // namespace game::module::achievement
