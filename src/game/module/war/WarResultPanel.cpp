/*
 * Shows the outcome of a harbour war side by side for attackers and defenders. The fixed parts are
 * built once in onCreated, while initPageDataHandler fills in the report and replaces both member
 * lists on each redraw. The war object is shared by both steps: it is taken at creation, and its
 * report is read anew each time. Opening the panel does not draw the report, so the redraw has to
 * be called separately.
 */
#include "game/module/war/WarResultPanel.h"

#include "assets/Symbols.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/components/MyScrollBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/model/WarModelLocator.h"
#include "game/module/war/WarResultItem.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/vo/battle/BattleOriginalVO.h"
#include "game/vo/battle/BattlePlayerVO.h"
#include "game/vo/war/WarBattleVO.h"
#include "game/vo/war/WarResultVO.h"
#include "game/vo/war/WarVO.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"

namespace game::module::war {

RT_DEFINE_CLASS(WarResultPanel, "game.module.war.WarResultPanel") {
    using P = WarResultPanel;
    c.var(u"cancelBtn", &P::cancelBtn)
        .var(u"attackNameText", &P::attackNameText)
        .var(u"attackJoinText", &P::attackJoinText)
        .var(u"attackRestText", &P::attackRestText)
        .var(u"defenceNameText", &P::defenceNameText)
        .var(u"defenceJoinText", &P::defenceJoinText)
        .var(u"defenceRestText", &P::defenceRestText);
}

using common::lang;
using components::velmarComponents::List;

namespace {

ui::Layout layout() { return ui::Layout::of(common::Constants::UIC_WAR(), u"war/warResultPanel"); }

// Places one side's scroll bar, with its height from the bar's layout entry and its line height
// from the list's entry. The fallback of 60 equals the row height that WarResultItem sets.
rt::Ref<components::MyScrollBar> scrollBar(WarResultPanel& panel, const ui::Layout& config, const rt::String& bar,
                                           const rt::String& list, const rt::String& field) {
    // Without its skin the side's list is shown without a scroll bar.
    auto made = config.place(components::MyScrollBar::create(), bar, panel, field);
    made->setHeight(config.entry(bar).integer(u"height", 0),
                    static_cast<std::uint32_t>(config.entry(list).integer(u"lineHeight", 60)));
    return made;
}

}  // namespace

void WarResultPanel::show(const rt::Value& value) { open<WarResultPanel>(value); }

WarResultPanel::WarResultPanel(Token)
    : SinglePanel1(lang(u"3300014"), common::WindowName::GOVERNOR_CERTAIN_WINDOW, 650, 440, u"singlePanel2") {}

void WarResultPanel::onCreated(Token) {
    using ui::Layout;
    const auto config = layout();
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text,
                                Layout::Kind::Button});
    // The layout's background lies just above the base's, below its title and close button.
    if (const auto bg = getChildByName(u"bg")) setChildIndex(bg, getChildIndex(bgLayer()) + 1);
    // Fields the layout did not supply are replaced by blank ones, because the redraw writes to
    // them without checking.
    for (auto* f : {&attackNameText, &attackJoinText, &attackRestText, &defenceNameText, &defenceJoinText,
                    &defenceRestText})
        if (!*f) *f = rt::make<display::GameTextField>(), addChild(*f);
    winIcon = config.place(rt::make<rt::Sprite>(), u"winIcon", *this, u"winIcon");
    loseIcon = config.place(rt::make<rt::Sprite>(), u"loseIcon", *this, u"loseIcon");
    _attackScrollBar = scrollBar(*this, config, u"attackScrollBar", u"attackList", u"_attackScrollBar");
    _defenceScrollBar = scrollBar(*this, config, u"defenceScrollBar", u"defenceList", u"_defenceScrollBar");
    _war = model::WarModelLocator::getInstance()->warVO;
}

void WarResultPanel::setValue(const rt::Value&) { SinglePanel1::setValue(rt::null); }

void WarResultPanel::startup() {
    SinglePanel1::startup();
    // Added on each opening and cleared in reset, so reopening the panel does not leave two
    // handlers on the button.
    _shownListeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &WarResultPanel::cancelBtnClickHandler);
}

void WarResultPanel::reset() {
    SinglePanel1::reset();
    _shownListeners.clear();
}

void WarResultPanel::cancelBtnClickHandler(rt::MouseEvent&) { click_closeBtn(nullptr); }

namespace {

// A side's list: the earlier one taken off; a new one when the side holds members.
void sideList(WarResultPanel& panel, rt::Ref<List>& list, const rt::Ref<components::MyScrollBar>& bar,
              const rt::Ref<utils::HashMap>& members, const rt::String& entry, const rt::String& field) {
    if (list && list->parent()) list->parent()->removeChild(list);
    list = nullptr;
    if (!members || members->length() == 0) return;
    // One column with a row for each member: 12 members make 12 rows, and the scroll bar moves
    // over them.
    list = layout().place(rt::make<List>(members->length(), 1, &WarResultItem::staticClassInfo()), entry, panel, field);
    list->setData(members);
    bar->source(list);
}

// Replaces the mark of an earlier redraw instead of stacking a second one on it. If the symbol
// cannot be created, the holder stays empty.
void mark(const rt::Ref<rt::Sprite>& holder, const char16_t* name) {
    if (!holder) return;
    holder->removeChildren();
    if (const auto picture = assets::Symbols::create<rt::MovieClip>(name)) holder->addChild(picture);
}

// A side the report lacks counts as 0.
rt::String count(const rt::Ref<utils::HashMap>& side) { return rt::numberToString(side ? side->length() : 0); }

}  // namespace

void WarResultPanel::initPageDataHandler() {
    const auto report = _war ? _war->warBattle : nullptr;
    if (!report) return;
    if (const auto title = assets::Symbols::child<rt::TextField>(topTitle(), u"titletxt"))
        title->setText(report->title + lang(u"3300021"));
    const auto& result = report->result;
    // The lists are handled before the check for a result, so a report without one still takes the
    // earlier lists off.
    sideList(*this, _attackList, _attackScrollBar, result ? result->left : nullptr, u"attackList", u"_attackList");
    sideList(*this, _defenceList, _defenceScrollBar, result ? result->right : nullptr, u"defenceList", u"_defenceList");
    // The side names come from the original battle data rather than the result, so they are set
    // even when there is no result yet.
    if (const auto& original = report->original) {
        if (original->leftPlayer) attackNameText->setText(original->leftPlayer->title);
        if (original->rightPlayer) defenceNameText->setText(original->rightPlayer->title);
    }
    if (!result) return;
    attackJoinText->setText(count(result->left));
    // The join count is the size of the side's map and the rest is a number the result carries: 8
    // members with leftRest 3 show "8" and "3". An absent side shows "0" for both, whatever its
    // rest value.
    attackRestText->setText(result->left ? rt::numberToString(result->leftRest) : rt::String(u"0"));
    defenceJoinText->setText(count(result->right));
    defenceRestText->setText(result->right ? rt::numberToString(result->rightRest) : rt::String(u"0"));
    // The two holders stand for sides, not outcomes: winIcon carries the attackers' mark and
    // loseIcon the defenders'. When the defenders win, winIcon therefore shows the lose picture.
    const bool attackersWon = result->winner == vo::war::WarResultVO::LEFT;
    mark(winIcon, attackersWon ? u"War.warResult.Win" : u"War.warResult.Lose");
    mark(loseIcon, attackersWon ? u"War.warResult.Lose" : u"War.warResult.Win");
}

}  // namespace game::module::war
