/*
 * Runs the ranking list: it requests pages and redraws when the model's rows change. The links,
 * the search button and the pager all go through request(), which adds the remembered search text.
 * CheckCanRankSubmit() keeps the lit marker and _rankFlag in step, so it has to run before a
 * request that uses _rankFlag. The reply comes back through the binding on dataList, where
 * setList() fills the rows and the pager and then updates the warning.
 */
#include "game/module/rank/RoleRankTab.h"

#include "com/norrik/utils/MyString.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/Button.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/events/rank/GetRoleRankEvent.h"
#include "game/model/RankModelLocator.h"
#include "game/module/rank/RankItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/ui/Page1.h"
#include "game/utils/GameFormat.h"
#include "game/utils/IHashMap.h"
#include "game/utils/StringUtil.h"
#include "game/vo/rank/RoleBottomVO.h"
#include "game/vo/rank/RoleRankVO.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/FocusEvent.h"
#include "rt/MouseEvent.h"
#include "rt/TextField.h"

namespace game::module::rank {

RT_DEFINE_CLASS(RoleRankTab, "game.module.rank.RoleRankTab") {
    using T = RoleRankTab;
    c.var(u"searchBtn", &T::searchBtn)
        .var(u"backBtn", &T::backBtn)
        .var(u"warningText", &T::warningText)
        .var(u"serachName", &T::serachName)
        .var(u"rankBtnMC", &T::rankBtnMC);
}

using common::lang;
using events::rank::GetRoleRankEvent;

namespace {

// Null when the parent is not a container, so callers can look up optional artwork and test just
// the result.
rt::Ref<rt::DisplayObject> childOf(const rt::Ref<rt::DisplayObject>& parent, const rt::String& name) {
    const auto box = rt::as<rt::DisplayObjectContainer>(parent);
    return box ? box->getChildByName(name) : nullptr;
}

}  // namespace

RoleRankTab::RoleRankTab() : _searchString(u""), _rankFlag(GetRoleRankEvent::LEVEL) {
    using components::TextLink;
    const auto config = ui::Layout::of(common::Constants::UIC_ARENA(), u"personalRanking");
    config.build(*this, *this);
    // The input sits inside the serachName artwork and may be absent. The search text then stays
    // empty and the rest of the tab works without it.
    _searchName = rt::as<rt::TextField>(childOf(serachName, u"nameText"));
    if (_searchName) _listeners.on(*_searchName, rt::FocusEvent::FOCUS_OUT, this, &RoleRankTab::onFocusOut);
    _list = config.place(rt::make<components::velmarComponents::List>(8, 1, &RankItem::staticClassInfo()), u"list",
                         *this, u"_list");
    _page = config.place(rt::make<ui::Page1>(u"page1", 0), u"page", *this, u"_page");
    _model = model::RankModelLocator::getInstance()->roleRankVO;
    // One table row per link: the member to fill, the name used for both layout and property, the
    // caption id and the click handler. The field is a pointer to the member, so the loop stores
    // the new link in the tab itself.
    struct Link {
        rt::Ref<TextLink>* field;
        const char16_t* name;
        const char16_t* text;
        void (RoleRankTab::*handler)(rt::MouseEvent&);
    };
    for (const Link& l : {Link{&levelText, u"levelText", u"110824", &RoleRankTab::RankLevelHandle},
                          Link{&reputationText, u"reputationText", u"110803", &RoleRankTab::RankReputationHandle},
                          Link{&militaryText, u"militaryText", u"110804", &RoleRankTab::RankMilitaryHandle},
                          Link{&coinsText, u"coinsText", u"110802", &RoleRankTab::RankCoinsHandle}}) {
        *l.field = config.place(rt::make<TextLink>(true, rt::null, -1), l.name, *this, l.name);
        (*l.field)->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(lang(l.text), u"#"));
        _listeners.on(**l.field, rt::MouseEvent::CLICK, this, l.handler);
    }
    // setList() uses _model without a check, which holds because it is bound only when the model
    // exists.
    if (_model) _bindings.setter(_model, u"dataList", this, &RoleRankTab::setList);
    _listeners.on(*backBtn, rt::MouseEvent::CLICK, this, &RoleRankTab::backHandle);
    _listeners.on(*searchBtn, rt::MouseEvent::CLICK, this, &RoleRankTab::searchHandle);
    CheckCanRankSubmit(1);
    warningText->setVisible(false);
}

void RoleRankTab::startup() {
    GameSprite::startup();
    // The pager is listened to only while the tab is shown: reset() drops this listener, while
    // those in _listeners stay.
    _shownListeners.on(*_page, events::core::PageEvent::FLIP, this, &RoleRankTab::pageChange);
    // Sets _rankFlag back to the level list, so the request below asks for it whatever list was
    // shown before.
    CheckCanRankSubmit(1);
    request(1, _rankFlag);
}

void RoleRankTab::reset() {
    GameSprite::reset();
    clear();
    _shownListeners.clear();
}

void RoleRankTab::clear() {
    _list->setData(nullptr);
    if (_searchName) _searchName->setText(u"");  // the search box's field, when its art has one
}

// The page is clamped before the cast: a page of -1 becomes 0, where a bare cast to unsigned would
// give 4294967295.
void RoleRankTab::request(std::int32_t page, const rt::String& orderBy) {
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_ARENA,
        rt::make<GetRoleRankEvent>(static_cast<std::uint32_t>(page < 0 ? 0 : page), _searchString, orderBy));
}

// Takes the text over when the input loses focus. searchHandle() sends this stored copy and does
// not read the field, so the focus has to leave before the click is handled.
void RoleRankTab::onFocusOut(rt::FocusEvent&) {
    if (_searchName) _searchString = _searchName->text();
}

void RoleRankTab::backHandle(rt::MouseEvent&) { dispatchEvent(rt::make<rt::Event>(u"close")); }

// A search starts again at page 1 of the level list, and the marker is moved there to match.
void RoleRankTab::searchHandle(rt::MouseEvent&) {
    CheckCanRankSubmit(1);
    request(1, GetRoleRankEvent::LEVEL);
}

// Switches the list first, then asks for its first page. Flag 3, for example, lights btn3, sets
// _rankFlag to FORCE and requests page 1.
void RoleRankTab::listHandle(std::uint32_t flag) {
    CheckCanRankSubmit(flag);
    request(1, _rankFlag);
}

void RoleRankTab::RankLevelHandle(rt::MouseEvent&) { listHandle(1); }
void RoleRankTab::RankReputationHandle(rt::MouseEvent&) { listHandle(2); }
void RoleRankTab::RankMilitaryHandle(rt::MouseEvent&) { listHandle(3); }
void RoleRankTab::RankCoinsHandle(rt::MouseEvent&) { listHandle(4); }

// Uses _rankFlag, so turning the page stays within the list chosen last.
void RoleRankTab::pageChange(events::core::PageEvent& event) { request(event.currentPage, _rankFlag); }

// The marker's visibility is itself the record of which list is shown. Artwork without that button
// counts as not lit.
bool RoleRankTab::lit(std::uint32_t flag) const {
    const auto btn = childOf(rankBtnMC, u"btn" + rt::numberToString(flag));
    return btn && btn->visible();
}

// Hides all four markers before showing one, so two lists are not lit together. A flag outside 1
// to 4 leaves _rankFlag unchanged.
void RoleRankTab::CheckCanRankSubmit(std::uint32_t flag) {
    for (std::uint32_t i = 1; i <= 4; ++i)
        if (const auto btn = childOf(rankBtnMC, u"btn" + rt::numberToString(i))) btn->setVisible(false);
    if (const auto btn = childOf(rankBtnMC, u"btn" + rt::numberToString(flag))) btn->setVisible(true);
    switch (flag) {
        case 1: _rankFlag = GetRoleRankEvent::LEVEL; break;
        case 2: _rankFlag = GetRoleRankEvent::REPUTATION; break;
        case 3: _rankFlag = GetRoleRankEvent::FORCE; break;
        case 4: _rankFlag = GetRoleRankEvent::INVEST; break;
        default: break;
    }
}

// Runs when dataList changes and reads the page numbers and thresholds at that moment, so the
// model needs to have them up to date by then.
void RoleRankTab::setList() {
    _list->setData(_model->dataList());
    _page->setPageNum(_model->pageNum());
    _page->setCurrentPage(_model->currentPage());
    isInRankList();
}

void RoleRankTab::isInRankList() {
    if (!warningText) return;
    const auto& b = _model->bottom;
    // A reply without thresholds hides the warning.
    if (!b) {
        warningText->setVisible(false);
        return;
    }
    struct Kind {
        std::uint32_t flag;
        const char16_t* label;
        std::uint32_t threshold;
    };
    // The level list names the reputation label and threshold.
    for (const Kind& k : {Kind{1, u"201113", b->reputation}, Kind{2, u"201113", b->reputation},
                          Kind{3, u"200208", b->force}, Kind{4, u"9100003", b->invest}}) {
        if (!lit(k.flag)) continue;
        // For the level list, the level threshold decides whether the text is written, but the
        // number printed is the reputation one. Level 30 with reputation 5000 prints 5000. The
        // other lists test and print the same value.
        const std::uint32_t shown = k.flag == 1 ? b->level : k.threshold;
        if (shown != 0)
            warningText->setText(utils::StringUtil::substitute(lang(u"110806"), lang(k.label),
                                                               utils::GameFormat::getMyriadNumber2(k.threshold)));
    }
    warningText->setVisible(b->force != 0 || b->invest != 0 || b->reputation != 0 || b->level != 0);
}

}  // namespace game::module::rank
