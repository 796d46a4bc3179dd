/*
 * Fills one row of a list from a discovered harbour's record. The constructor takes the row's size
 * and its text fields from the layout, and dataChanged writes the name and the three shares
 * whenever the row gets a value. A click on the name hands the row's current record to the sea
 * chart.
 */
#include "game/module/navigate/InvestRecordItem.h"

#include "com/norrik/utils/MyString.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/display/GameTextField.h"
#include "game/module/navigate/INavigate.h"
#include "game/ui/Layout.h"
#include "game/vo/discover/DiscoverSimpleHarborVO.h"
#include "rt/MouseEvent.h"

namespace game::module::navigate {

using I = InvestRecordItem;
RT_DEFINE_CLASS(InvestRecordItem, "game.module.navigate.InvestRecordItem") {
    c.var(u"harborNameText", &I::harborNameText)
        .var(u"investEquityText", &I::investEquityText)
        .var(u"challengeEquityText", &I::challengeEquityText)
        .var(u"totalText", &I::totalText)
        .constructible();
}

namespace {
// The shares count tenths, so 125 gives 12.5%.
rt::String percent(double tenths) { return rt::numberToString(tenths / 10) + u"%"; }
}  // namespace

InvestRecordItem::InvestRecordItem() {
    const auto layout = ui::Layout::of(common::Constants::UIC_NAVIGATE(),
                                       u"navigateOperationRecordsInfo/navigateInvestRecordsInfo/investRecordItem");
    setItemWidth(layout.entry(u"config").integer(u"width"));
    setItemHeight(layout.entry(u"config").integer(u"height"));
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::StaticText, ui::Layout::Kind::Text});
    // build is what fills harborNameText, so the listener can only be attached after it.
    _listeners.on(*harborNameText, rt::MouseEvent::CLICK, this, &I::onNameClick);
}

void InvestRecordItem::dataChanged() {
    // Set before the check, so a row whose value is no harbour record still gets its name.
    setName(rt::numberToString(index));
    const auto harbor = data().as<vo::discover::DiscoverSimpleHarborVO>();
    if (!harbor) return;
    // The title ends up inside HTML text, so its markup characters are escaped first; a null title
    // counts as empty.
    const auto escaped = com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(harbor->title.isNull() ? rt::String(u"") : harbor->title);
    harborNameText->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(escaped, u"#"));
    investEquityText->setHtmlText(percent(harbor->invest_equity));
    challengeEquityText->setHtmlText(percent(harbor->challenge_equity));
    // Both shares are widened before the addition; 125 and 50 give 17.5%.
    totalText->setHtmlText(percent(double(harbor->invest_equity) + double(harbor->challenge_equity)));
}

void InvestRecordItem::onNameClick(rt::MouseEvent&) {
    const auto harbor = data().as<vo::discover::DiscoverSimpleHarborVO>();
    if (!harbor) return;
    if (const auto chart = common::Common::ui()->iNavigate()) chart->onSailHandler(harbor);
}

}  // namespace game::module::navigate
