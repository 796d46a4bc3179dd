/*
 * Keeps a scrollable list of wanted entries in step with the shared corsairVO and gives its rows
 * tooltips. The constructor places the parts and binds corsairsFlag to onCorsairsUpdate, which
 * drops the old tips, builds a new List from the corsairs array and binds tips again. The tips
 * hang on the row objects, so they have to be cleared while arrestWarrantList still points at the
 * old list. For the guide, getAttackPoint gives a point in stage coordinates, or null when there
 * is no row to point at.
 */
#include "game/module/corsair/ArrestWarrantRecordInfo.h"

#include "com/norrik/utils/MyString.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/MyScrollBar.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/module/corsair/ArrestWarrantRecordItem.h"
#include "game/module/corsair/CorsairIntroPanel.h"
#include "game/module/corsair/CorsairModelLocator.h"
#include "game/module/corsair/ICorsair.h"
#include "game/module/guide/GuideManager.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/corsair/CorsairSingleVO.h"
#include "game/vo/corsair/CorsairVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/MouseEvent.h"
#include "rt/Point.h"

namespace game::module::corsair {

RT_DEFINE_CLASS(ArrestWarrantRecordInfo, "game.module.corsair.ArrestWarrantRecordInfo") {}

namespace {

using components::velmarComponents::List;
using common::lang;

ui::Layout config() { return ui::Layout::of(common::Constants::UIC_CORSAIR(), u"Corsair/awri/arrestWarrantRecordInfo"); }

// A null text becomes an empty one before it reaches escapeHtml, so a tip line keeps its label
// with nothing after it.
rt::String esc(const rt::String& text) {
    return text.isNull() ? rt::String(u"") : com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(text);
}

}  // namespace

ArrestWarrantRecordInfo::ArrestWarrantRecordInfo() {
    setName(u"arrestWarrantRecordInfo");
    using ui::Layout;
    const auto layout = config();
    layout.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Button, Layout::Kind::Text});
    scrollBar = layout.place(rt::make<components::MyScrollBar>(), u"scrollBar", *this, u"scrollBar");
    scrollBar->setHeight(250, 20);
    // onCorsairsUpdate places its list in scrollBar, so the bar has to exist before the property
    // is bound.
    _bindings.setter(CorsairModelLocator::getInstance()->corsairVO, u"corsairsFlag", this,
                     &ArrestWarrantRecordInfo::onCorsairsUpdate);
    _textLink = layout.place(rt::make<components::TextLink>(true, rt::null, -1), u"skipTxt", *this, u"skipTxt");
    _textLink->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(lang(u"2300043"), u"#"));
    _listeners.on(*_textLink, rt::MouseEvent::CLICK, this, &ArrestWarrantRecordInfo::textLinkClickHandler);
}

ArrestWarrantRecordInfo::~ArrestWarrantRecordInfo() {
    // Members are destroyed only after this body has run, so the rows can still be reached here to
    // take their tips off.
    ClearBindToolTipUtil();
}

void ArrestWarrantRecordInfo::textLinkClickHandler(rt::MouseEvent&) { CorsairIntroPanel::show(); }

// A value that is not a CorsairSingleVO gives an empty tip. An entry without a role still gives
// six lines: the four that come from the role show just their labels.
rt::String ArrestWarrantRecordInfo::tipOf(const rt::Value& value) {
    const auto entry = value.as<vo::corsair::CorsairSingleVO>();
    if (!entry) return u"";
    const auto& role = entry->role;
    const auto line = [](const char16_t* id, const rt::String& v) { return lang(id) + u"：" + v; };
    return line(u"2300002", esc(entry->title)) + u"\n" + line(u"2300003", role ? esc(role->nickname) : rt::String(u"")) + u"\n" +
           line(u"2300021", role ? rt::numberToString(role->level) : rt::String(u"")) + u"\n" +
           line(u"2300019", role ? rt::numberToString(role->notoriety) : rt::String(u"")) + u"\n" +
           line(u"2300038", role ? esc(role->guild_title) : rt::String(u"")) + u"\n" + line(u"2300020", esc(entry->rewards_intro));
}

void ArrestWarrantRecordInfo::onCorsairsUpdate(const rt::Value&) {
    // Has to come before arrestWarrantList is replaced below, since it finds the old rows through
    // that field.
    ClearBindToolTipUtil();
    const auto& corsairs = CorsairModelLocator::getInstance()->corsairVO->corsairs;
    // A null array counts as zero rows, so an empty list replaces the old one.
    const std::int32_t rows = corsairs ? corsairs->length() : 0;
    auto list = rt::make<List>(rows, 1, &ArrestWarrantRecordItem::staticClassInfo(), 0, 0, u"", false);
    config().place(list, u"list", *scrollBar, u"list");
    arrestWarrantList = list;
    arrestWarrantList->setData(corsairs);
    scrollBar->setSource(arrestWarrantList, 25, 0, true);
    // Rows have an entry to describe only after setData, so the tips are bound last.
    BindToolTipUtil();
    guide::GuideManager::getInstance()->checkData();
}

void ArrestWarrantRecordInfo::BindToolTipUtil() {
    if (!arrestWarrantList) return;
    const auto& corsairs = CorsairModelLocator::getInstance()->corsairVO->corsairs;
    const std::int32_t n = corsairs ? corsairs->length() : 0;
    // Stops at the shorter of the two counts: 5 entries and 3 children bind 3 tips. Each tip is
    // made from the row's own entry, so it matches what that row shows.
    for (std::int32_t i = 0; i < n && i < arrestWarrantList->numChildren(); ++i)
        if (auto row = rt::as<ArrestWarrantRecordItem>(arrestWarrantList->getChildAt(i)); row && row->entry())
            utils::ToolTipUtil::bind(row, tipOf(rt::Value(row->entry())));
}

void ArrestWarrantRecordInfo::ClearBindToolTipUtil() {
    // There is no list until the first update, and the destructor may run before one.
    if (!arrestWarrantList) return;
    for (std::int32_t i = 0; i < arrestWarrantList->numChildren(); ++i)
        if (auto row = rt::as<ArrestWarrantRecordItem>(arrestWarrantList->getChildAt(i))) utils::ToolTipUtil::clear(row);
}

rt::Ref<rt::Point> ArrestWarrantRecordInfo::getAttackPoint() {
    if (!arrestWarrantList || arrestWarrantList->numChildren() == 0) return nullptr;
    if (visible()) {
        const auto row = rt::as<ArrestWarrantRecordItem>(arrestWarrantList->getChildAt(0));
        if (!row) return nullptr;
        const auto& link = row->arrestWarrantAttackText;
        // The link's place in the row, as the box's own coordinates would give it.
        const rt::Point p = localToGlobal(rt::Point(link->x() + link->width() / 2, link->y()));
        return rt::make<rt::Point>(p.x, p.y);
    }
    // The button's point comes through ICorsair; Corsair passes the request on to its side panel.
    if (const auto corsair = common::Common::ui()->getCorsair())
        guide::GuideManager::getInstance()->guideOperate(corsair->getArrestWarrantBtn(), u"040265", 3, 2);
    return nullptr;
}

}  // namespace game::module::corsair
