/*
 * Drives the guild skill page from two bound model values and the player's clicks. startup
 * switches the bindings on and asks for the skills; a list that arrives enters through setList,
 * which filters it into _hashData, lets showPage cut one page out for the grid and then has
 * onSelectGuildSkill fill the detail area. A click on a cell ends in the same onSelectGuildSkill,
 * so _selectGuildSkill is where the donation code finds its target. A donation runs from
 * personHandler through checkAmount and the pay panel to confirmFunction. reset undoes startup by
 * switching the bindings off and dropping the listeners.
 */
#include "game/module/guild/GuildSkillListTab.h"

#include <algorithm>
#include <cmath>

#include "com/norrik/utils/MyNumber.h"
#include "com/norrik/utils/MyString.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/core/PageEvent.h"
#include "game/events/guild/DonateGuildEvent.h"
#include "game/events/guild/ExitGuildEvent.h"
#include "game/events/guild/GetGuildSkillsEvent.h"
#include "game/events/guild/GuildGetRewardEvent.h"
#include "game/model/GuildModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/BuyBasicSinglePanel.h"
#include "game/module/PayPanel.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/guild/GuildDonatePanel.h"
#include "game/module/guild/GuildSkillItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/ui/Page1.h"
#include "game/utils/GameFormat.h"
#include "game/utils/Glow.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "game/utils/PagesUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/guild/GuildMumberVO.h"
#include "game/vo/guild/GuildRoleInfoVO.h"
#include "game/vo/guild/GuildSkillListVO.h"
#include "game/vo/guild/GuildSkillSimpleVO.h"
#include "game/vo/guild/GuildVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"
#include "rt/Weakly.h"

namespace game::module::guild {

using T = GuildSkillListTab;
RT_DEFINE_CLASS(GuildSkillListTab, "game.module.guild.GuildSkillListTab") {
    // These names match the entries of the "guildSkillList" layout, the spelling of serachName
    // included, so a rename has to be made on both sides.
    c.constructible()
        .var(u"serachName", &T::serachName)
        .var(u"coinImg", &T::coinImg)
        .var(u"backBtn", &T::backBtn)
        .var(u"receiveBtn", &T::receiveBtn)
        .var(u"cancelGuildBtn", &T::cancelGuildBtn)
        .var(u"personBtn", &T::personBtn)
        .var(u"guildBtn", &T::guildBtn)
        .var(u"guildSkillExpText", &T::guildSkillExpText)
        .var(u"guildSkillNameText", &T::guildSkillNameText)
        .var(u"guildSkillLevelText", &T::guildSkillLevelText)
        .var(u"guildSkillIntroText", &T::guildSkillIntroText)
        .var(u"guildMaxDonationsText", &T::guildMaxDonationsText);
}

using common::Constants;
using common::lang;
using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;
using vo::guild::GuildSkillSimpleVO;

namespace {


// Takes a text id, not a text: the ids returned by checkAmount can be passed straight in.
void tip(const rt::String& id) { net::ResultManager::getInstance()->addSingleData(rt::Value(lang(id)), u""); }

rt::String plain(double value) { return rt::numberToString(value); }

}  // namespace

// The order of the tests decides which refusal the player sees. With current 300 and limit 1000,
// "800" gives 1100 and is refused as "200085", "-5" gives 295, passes the limit and is refused as
// "200870", and "700" just reaches 1000 and is accepted.
rt::String GuildSkillListTab::checkAmount(const rt::String& text, double current, double limit, std::uint32_t& amount) {
    // Set before the first return, so a refused text leaves 0 behind and not the caller's old
    // value.
    amount = 0;
    if (text.isNull() || text.isEmpty()) return u"200075";
    // Tested on the raw text, because parseInt would read "1.5" as 1 and accept it.
    if (text.indexOf(u".") >= 0) return u"200076";
    const double value = rt::parseInt(com::norrik::utils::MyNumber::changeFullNumberToNumer(text));
    // NaN has to be caught before the comparisons: each of them is false for NaN, so it would get
    // through to the cast.
    if (std::isnan(value)) return u"200076";
    if (value + current > limit) return u"200085";
    if (value <= 0) return u"200870";
    // Only a value above 0 reaches this cast, so no negative number can wrap into a large unsigned
    // one.
    amount = static_cast<std::uint32_t>(value);
    return u"";
}

// The share is rounded down to a whole percent and used as the frame number: 50 of 200 gives frame
// 25, 1 of 1000 gives 0 and is raised to 1, 300 of 200 gives 150 and is cut to 100.
std::int32_t GuildSkillListTab::barFrame(double donations, double requireCoins) {
    // Written as negated "greater than" tests so that NaN also ends at frame 1; this keeps a
    // division by zero and a cast of NaN out of the next line.
    if (!(requireCoins > 0) || !(donations > 0)) return 1;
    return static_cast<std::int32_t>(std::clamp(std::floor(donations / requireCoins * 100), 1.0, 100.0));
}

// Builds the controls once and keeps references to the shared model objects; the listeners are
// added later, in startup.
GuildSkillListTab::GuildSkillListTab() {
    using ui::Layout;
    const auto config = Layout::of(Constants::UIC_GUILD(), u"guildSkillList");
    auto locator = model::GuildModelLocator::getInstance();
    _vo = locator->guildSkillListVO;
    _guildVO = locator->guildVO;
    // The class of the bar clip is named by the layout entry, so it is looked up at run time and
    // may not be found.
    const auto barClass = config.entry(u"expBar").key(u"view");
    _expBar = utils::Initialization::instanceOf<rt::MovieClip>(barClass);
    // _expBar is set on both branches, which is why clear and onSelectGuildSkill use it without a
    // null test.
    if (_expBar)
        config.place(_expBar, u"expBar", *this, u"expBar");
    else  // without the bar's class: an empty clip, out of the display list
        _expBar = rt::make<rt::MovieClip>();
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text, Layout::Kind::Button});
    _list = config.place(rt::make<List>(4, 4, &GuildSkillItem::staticClassInfo(), 0, 0, u"", false), u"list", *this,
                         u"list");
    _page = config.place(rt::make<ui::Page1>(u"page1", 0), u"page", *this, u"page");
    _fullLink = config.place(rt::make<components::TextLink>(), u"fullLink", *this, u"fullLink");
    _fullLink->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(lang(u"200913"), u"#"));
    _skillIcon = config.place(rt::make<rt::Sprite>(), u"skillIcon", *this, u"skillIcon");

    // The two bindings are set up once here and switched off again at the end, so model changes
    // reach setList and onRoleGuildChangeBind only while the tab is between startup and reset.
    _bindings.setter(_vo, u"dataList", this, &GuildSkillListTab::setList);
    _bindings.setter(_guildVO, u"role_guild", this, &GuildSkillListTab::onRoleGuildChangeBind);
    _bindings.unbind();
    _expBar->gotoAndStop(rt::Value(1));
    utils::ToolTipUtil::getInstance(coinImg)->setToolTip(lang(u"810406"));
}

// Gives null when serachName is missing, is no container or has no text field called "nameText".
// Callers have to test the result.
rt::Ref<rt::TextField> GuildSkillListTab::amountField() const {
    const auto box = rt::as<rt::DisplayObjectContainer>(serachName);
    return box ? rt::as<rt::TextField>(box->getChildByName(u"nameText")) : nullptr;
}

void GuildSkillListTab::startup() {
    GuildTab::startup();
    // Switched on before the request goes out, so that the reply finds setList already bound.
    _bindings.bind();
    dispatch(rt::make<events::guild::GetGuildSkillsEvent>());
    // Pages count from 1. Only a pager still at 0 is changed, so a page chosen during an earlier
    // showing is kept.
    if (_page->currentPage() == 0) _page->setCurrentPage(1);
    if (_page->pageNum() == 0) _page->setPageNum(1);
    // Emptied before the handlers are added, so a second startup without a reset between them does
    // not make one click run its handler twice.
    _shownListeners.clear();
    _shownListeners.on(*_page, events::core::PageEvent::FLIP, this, &T::pageChange);
    const auto on = [this](const auto& target, auto handler) {
        _shownListeners.on(*target, rt::MouseEvent::CLICK, this, handler);
    };
    on(receiveBtn, &T::receiveHandler);
    on(backBtn, &T::backHandler);
    on(cancelGuildBtn, &T::cancelGuildHandler);
    on(personBtn, &T::personHandler);
    on(_fullLink, &T::fullLinkHandle);
    on(guildBtn, &T::guildBtnClickHandler);
    _shownListeners.on(*_list, ListEvent::ITEM_SELECTED, this, &T::itemSelectedHandler);
    _shownListeners.on(*_list, ListEvent::ITEM_ROLL_OVER, this, &T::itemMouseOverHandler);
    _shownListeners.on(*_list, ListEvent::ITEM_ROLL_OUT, this, &T::itemMouseOutHandler);
    // The leave button is shown only to a player who has a role in a guild.
    cancelGuildBtn->setVisible(static_cast<bool>(_guildVO->role_guild()));
}

void GuildSkillListTab::reset() {
    GuildTab::reset();
    clear();
    // Stays hidden until setList or onRoleGuildChangeBind finds a role with rewards to collect.
    receiveBtn->setVisible(false);
    _bindings.unbind();
    _shownListeners.clear();
    _list->setData(nullptr);
}

// Blanks the details of the selected skill and the amount box, but leaves _selectGuildSkill alone.
// Both setList and onSelectGuildSkill begin with it, so a typed amount is lost when a list arrives
// or another skill is chosen.
void GuildSkillListTab::clear() {
    _skillIcon->removeChildren();
    _expBar->gotoAndStop(rt::Value(1));
    for (const auto& text : {guildSkillNameText, guildSkillIntroText, guildSkillLevelText, guildSkillExpText})
        text->setText(u"");
    // The amount box is looked up on each call and skipped when the layout has none.
    if (const auto field = amountField()) field->setText(u"");
}

// ---- a list arrives -----------------------------------------------------------------------

void GuildSkillListTab::setList(const rt::Value& value) {
    clear();
    const auto map = value.as<utils::IHashMap>();
    // A value that is no map is treated like an empty one: the details are blank, the grid is
    // empty and the rest of the method is skipped.
    if (!map || map->length() == 0) {
        _list->setData(nullptr);
        return;
    }
    const auto role = _guildVO->role_guild();
    receiveBtn->setVisible(role && role->is_has_rewards);
    guildBtn->setVisible(role && role->office == vo::guild::GuildMumberVO::CHAIRMAN);
    // Both figures become double before the subtraction, so the result can go below 0 even if the
    // fields are unsigned.
    const double remaining = static_cast<double>(_vo->daily_donate_limit) - static_cast<double>(_vo->current_donates);
    // The label carries the formatted number, the tooltip the plain one.
    guildMaxDonationsText->setHtmlText(u"/" + utils::GameFormat::getMyriadNumber2(remaining));
    utils::ToolTipUtil::getInstance(guildMaxDonationsText)->setToolTip(lang(u"040111") + plain(remaining));
    // Has to come before entry 0 is read below, since that entry must be the skill with the lowest
    // id. The numeric sort puts id 10 after id 9; a text sort would put it before.
    map->sortOn(rt::Value(u"guild_skill_id"), rt::Value(static_cast<double>(rt::Array::NUMERIC)));
    // A new map for each list, so skills of the list before do not stay in the grid.
    _hashData = rt::make<utils::HashMap>();
    const auto first = map->getValueByIndex(0).as<GuildSkillSimpleVO>();
    // The level of the first skill stands in for the guild's level: if it is 5, a skill that
    // requires 5 is kept and one that requires 6 is dropped. Without a usable first entry the
    // reference is 0, which keeps only skills that require level 0.
    const std::uint32_t reference = first ? first->level : 0;
    const auto& arr = map->arr();
    for (std::size_t i = 0; arr && i < arr->length(); ++i) {
        const auto skill = arr->get(i).as<GuildSkillSimpleVO>();
        if (skill && skill->require_guild_level <= reference) _hashData->add(rt::Value(skill));
    }
    showPage();
    if (_selectGuildSkill) {
        // Looked up by key in the new map, so the details are drawn from the entry just received
        // and not from the remembered object with its old figures.
        const auto same = _hashData->getValueByKey(_selectGuildSkill->hashMapKey()).as<GuildSkillSimpleVO>();
        if (same) onSelectGuildSkill(same);
        return;
    }
    // With no earlier selection the first cell of the shown page is taken; this relies on showPage
    // having filled the grid.
    const auto cell = _list->numChildren() > 0 ? rt::as<GuildSkillItem>(_list->getChildAt(0)) : nullptr;
    if (cell) onSelectGuildSkill(cell->data().as<GuildSkillSimpleVO>());
}

// Works from _hashData and the pager's current page: 20 skills make 2 pages, and page 2 shows the
// last 4. Before the first list the count is 0 and the grid gets no data.
void GuildSkillListTab::showPage() {
    _page->setPageNum(static_cast<std::uint32_t>(_hashData ? _hashData->length() : 0),
                      static_cast<std::uint32_t>(EACH_NUM));
    _page->clear();
    _list->setData(_hashData ? utils::PagesUtil::getCurrentPageData(_hashData, EACH_NUM, _page->currentPage()) : nullptr);
}

void GuildSkillListTab::pageChange(events::core::PageEvent& e) {
    // Stored first, because showPage reads the page number back from the pager.
    _page->setCurrentPage(e.currentPage);
    showPage();
}

// The one way a skill becomes the selected one, used by setList and by a click on a cell. It also
// tells the guild model, then redraws the details and the glow of the cells.
void GuildSkillListTab::onSelectGuildSkill(const rt::Ref<GuildSkillSimpleVO>& skill) {
    clear();
    _selectGuildSkill = skill;
    _guildVO->selectGuildSkill(skill);
    // The null is stored before this return, so a cell without data clears the selection, and
    // personHandler then refuses with "200074".
    if (!skill) return;
    _skillIcon->addChild(rt::make<components::GameLoader>(utils::ImgUrlUtil::getSkillPic(skill->name), 44, 44));
    _expBar->gotoAndStop(rt::Value(barFrame(skill->donations, skill->require_coins)));
    guildSkillNameText->setText(skill->title);
    guildSkillIntroText->setText(skill->introduction);
    guildSkillLevelText->setText(rt::String(u"Lv.") + rt::numberToString(skill->level));
    guildSkillExpText->setText(plain(skill->donations) + u"/" + plain(skill->require_coins));
    for (std::int32_t i = 0; i < _list->numChildren(); ++i) {
        const auto cell = rt::as<GuildSkillItem>(_list->getChildAt(i));
        if (!cell || !cell->guildSkillIcon) continue;
        const auto held = cell->data().as<GuildSkillSimpleVO>();
        // Compared by id and not by object, so a cell that holds another object for the same skill
        // still counts. Cells without data give false and lose their glow.
        const bool mine = held && held->guild_skill_id == skill->guild_skill_id;
        utils::glow::hover(cell->guildSkillIcon, mine ? 1 : 0);
    }
}

void GuildSkillListTab::itemSelectedHandler(ListEvent& e) {
    // The event carries the cell itself; the skill has to be fetched from the cell's data.
    const auto cell = rt::as<GuildSkillItem>(e.data.as<rt::Object>());
    if (cell) onSelectGuildSkill(cell->data().as<GuildSkillSimpleVO>());
}

void GuildSkillListTab::itemMouseOverHandler(ListEvent& e) {
    const auto cell = rt::as<GuildSkillItem>(e.data.as<rt::Object>());
    if (cell) gameUI::ItemTipPanel::getInstance()->setGuildSkillData(cell->data().as<GuildSkillSimpleVO>());
}

void GuildSkillListTab::itemMouseOutHandler(ListEvent&) { gameUI::ItemTipPanel::getInstance()->removeEvent(); }

// Keeps the rewards button in step when the role changes without a new skill list; a null role
// hides it.
void GuildSkillListTab::onRoleGuildChangeBind(const rt::Value& value) {
    const auto role = value.as<vo::guild::GuildRoleInfoVO>();
    receiveBtn->setVisible(role && role->is_has_rewards);
}

// ---- the controls -------------------------------------------------------------------------

void GuildSkillListTab::personHandler(rt::MouseEvent&) {
    if (!_selectGuildSkill) {
        tip(u"200074");
        return;
    }
    const auto field = amountField();
    std::uint32_t amount = 0;
    // Without an amount box the text counts as empty and is refused with "200075".
    const auto refusal = checkAmount(field ? field->text() : rt::String(u""), _vo->current_donates,
                                     _vo->daily_donate_limit, amount);
    if (!refusal.isEmpty()) {
        tip(refusal);
        return;
    }
    // The amount is copied into the callback, so typing in the box while the pay panel is open
    // does not change it. The skill is read later, in confirmFunction.
    PayPanel::showPayPanel(lang(u"3000032"), static_cast<std::int32_t>(amount),
                           rt::weakly(this, [this, amount] { confirmFunction(amount); }), u"", u"",
                           BuyBasicSinglePanel::COINS_TYPE);
}

void GuildSkillListTab::confirmFunction(std::uint32_t amount) {
    // Tested again because the selection can change between the click and the confirmation.
    if (_selectGuildSkill) dispatch(rt::make<events::guild::DonateGuildEvent>(_selectGuildSkill->guild_skill_id, amount));
}

// Fills the box with the most the player can give: with 500 left for the day and 320 coins it
// writes 320, with 100 left it writes 100.
void GuildSkillListTab::fullLinkHandle(rt::MouseEvent&) {
    const double remaining = static_cast<double>(_vo->daily_donate_limit) - static_cast<double>(_vo->current_donates);
    if (remaining <= 0) {
        tip(u"200085");
        return;
    }
    const auto& main = model::MainModelLocator::getInstance()->main;
    // While the player's data is not there the coins count as 0, so "0" is written, an amount that
    // checkAmount does not accept.
    const double coins = main && main->role() ? main->role()->coins : 0;
    if (const auto field = amountField()) field->setText(plain(std::min(remaining, coins)));
}

void GuildSkillListTab::guildBtnClickHandler(rt::MouseEvent&) { GuildDonatePanel::showPanel(); }

}  // namespace game::module::guild
