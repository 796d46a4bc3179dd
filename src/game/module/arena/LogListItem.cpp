/*
 * Draws one fight-log row and opens a player's profile when a name in it is clicked. dataChanged
 * keeps the row's record, picks the texts and hands each part to a local flow step, which sets it
 * after the previous part or on the next line. The click handlers read the kept record and do
 * nothing while there is none.
 */
#include "game/module/arena/LogListItem.h"

#include <algorithm>
#include <functional>

#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/display/GameTextField.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/ui/Layout.h"
#include "game/utils/StringUtil.h"
#include "game/vo/arena/ArenaLogoVO.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "rt/MouseEvent.h"

namespace game::module::arena {

RT_DEFINE_CLASS(LogListItem, "game.module.arena.LogListItem") {
    using I = LogListItem;
    c.constructible()
        .var(u"challengerText", &I::challengerText)
        .var(u"extentText", &I::extentText)
        .var(u"rivalText", &I::rivalText)
        .var(u"winsText", &I::winsText);
}

using common::lang;

namespace {

rt::String escaped(const rt::String& s) { return com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(s); }

// Expects a name that is already escaped, since the result is set as HTML text.
rt::String withName(const rt::String& name) { return utils::StringUtil::substitute(lang(u"200232"), name); }

void showProfile(const rt::String& userId) {
    // Only the id is filled in; the profile window is opened from that alone.
    auto who = rt::make<vo::rank::RoleRankSimpleVO>();
    who->user_id = userId;
    rank::RankUserInfoWindow::show(rt::Value(who));
}

}  // namespace

LogListItem::LogListItem() {
    const auto layout = ui::Layout::of(common::Constants::UIC_ARENA(), u"logListItem");
    layout.build(*this, *this, {ui::Layout::Kind::Text});
    _lineWidth = layout.entry(u"line").integer(u"width");
    _lineHeight = layout.entry(u"line").integer(u"height", 20);
    // Makes the fields the layout did not supply, so the code below can use all four without a
    // null check.
    for (auto* f : {&challengerText, &extentText, &rivalText, &winsText})
        if (!*f) {
            *f = rt::make<display::GameTextField>();
            addChild(*f);
        }
    challengerText->setName(u"challengerText");
    extentText->setName(u"extentText");
    rivalText->setName(u"rivalText");
    winsText->setName(u"winsText");
    _listeners.on(*challengerText, rt::MouseEvent::CLICK, this, &LogListItem::challengerClick);
    _listeners.on(*rivalText, rt::MouseEvent::CLICK, this, &LogListItem::rivalClick);
}

// The band "0" reads the same for a win and a loss; the other bands have a text for each.
rt::String LogListItem::extentText_(const rt::String& extent, bool won) {
    if (extent == u"0") return lang(u"200219");
    if (extent == u"2") return lang(won ? u"200220" : u"200221");
    if (extent == u"4") return lang(won ? u"200222" : u"200223");
    if (extent == u"6") return lang(won ? u"200224" : u"200225");
    if (extent == u"8") return lang(won ? u"200226" : u"200227");
    if (extent == u"10") return lang(won ? u"200228" : u"200229");
    return u"";
}

void LogListItem::dataChanged() {
    _ArenaLogoVO = data().as<vo::arena::ArenaLogoVO>();
    const auto& log = _ArenaLogoVO;
    if (!log) return;
    const bool own = log->challenger_id == common::Common::uid();
    // The player's own name is replaced by a language text, which needs no escaping; other
    // nicknames do.
    const rt::String attacker = own ? lang(u"200218") : escaped(log->challenger_nickname);
    const rt::String wins = utils::StringUtil::substitute(lang(u"200215"), log->winner_wins);
    // The parts flow one after another, 5 apart, in the line's room: a part that does not fit what
    // is left of its line starts the next line, a line's height below, so every part shows whole;
    // only a part wider than a whole line is cut with "..." (its tip shows it whole).
    const double left = challengerText->x();
    double x = left, y = challengerText->y();
    // Sets one part and moves x past it. With a room of 300 from x 0, parts 100 wide land at 0 and
    // 105; a third at 210 would end at 310, so it moves to x 0 one line down and the next part
    // starts at 105 there.
    const auto flow = [&](display::GameTextField& field, const std::function<void()>& show) {
        field.setX(x);
        field.setY(y);
        // The full room is given before the text is set, so the text is fitted to a whole line and
        // not to the width left by the row's previous record.
        if (_lineWidth > 0) field.setWidth(_lineWidth - left);
        show();
        if (_lineWidth > 0) {
            // The box as wide as what it shows, so the next part takes its own taps.
            field.setWidth(std::min(field.width(), field.textWidth() + 5));
            // A part already at the left edge stays there, since a new line would give it no more
            // room, and an empty part does not start a line.
            if (x > left && x + field.width() > _lineWidth && !field.text().isEmpty()) {
                x = left;
                y += _lineHeight;
                field.setX(x);
                field.setY(y);
            }
        }
        x += field.width() + 5;
    };
    flow(*challengerText, [&] { challengerText->setHtmlText(withName(attacker)); });
    flow(*extentText, [&] { extentText->setText(extentText_(log->extent, log->challenger_id == log->winner_id)); });
    flow(*rivalText, [&] { rivalText->setHtmlText(withName(escaped(log->rival_nickname))); });
    // From the third row on, any count of wins but 0 is named; the first two rows set the text
    // only from 3 wins up.
    if (index >= 2) {
        flow(*winsText, [&] { winsText->setText(log->winner_wins != 0 ? wins : rt::String(u"")); });
        winsText->setVisible(true);
    } else if (log->winner_wins >= 3) {
        flow(*winsText, [&] { winsText->setText(wins); });
    }
}

void LogListItem::challengerClick(rt::MouseEvent&) {
    // The player's own name as attacker opens nothing.
    if (!_ArenaLogoVO || _ArenaLogoVO->challenger_id == common::Common::uid()) return;
    showProfile(_ArenaLogoVO->challenger_id);
}

void LogListItem::rivalClick(rt::MouseEvent&) {
    if (!_ArenaLogoVO) return;
    showProfile(_ArenaLogoVO->rival_id);
}

}  // namespace game::module::arena
