/*
 * Shows the player's equipment as a filtered, paged grid beside the details of one chosen piece,
 * and sends the requests to strengthen, degrade, sell or turn it into spirit. Data arrives through
 * bindings on the models: the ships build the filter row, the equipment map fills the grid and
 * picks a piece. The pick is written to the main model's selectedEquipments, and the binding on
 * that field redraws the details, so click handlers write the model and leave the drawing to it.
 * startup binds and requests the list; reset unbinds and empties the shared fields. Strengthening
 * passes the cool-down check first and can repeat on a timer.
 */
#include "game/module/item/StrengthenTab.h"

#include <algorithm>
#include <vector>

#include "com/norrik/utils/MyString.h"
#include "game/commands/fleet/spirit/SpiritConversionCommand.h"
#include "game/common/CDRequestManager.h"
#include "game/common/Common.h"
#include "game/common/Config.h"
#include "game/common/Constants.h"
#include "game/common/GameUpdateManager.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/GameLoader.h"
#include "game/components/RadioButtonGroup.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/effects/ASStyle.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/core/PageEvent.h"
#include "game/events/fleet/spirit/SpiritConversionEvent.h"
#include "game/events/item/item/SellItemEvent.h"
#include "game/events/item/strengthen/DegradeEquipEvent.h"
#include "game/events/item/strengthen/GetEquipListEvent.h"
#include "game/events/item/strengthen/StrengthenConfirmEvent.h"
#include "game/events/role/GetCDInfoEvent.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/ItemModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/fleet/FleetOpener.h"
#include "game/module/fleet/spirit/SpiritDecomposePanel.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/item/EquipmentItem.h"
#include "game/module/item/ItemTabs.h"
#include "game/module/item/StrengthenRaido.h"
#include "game/module/skills/SkillsOpener.h"
#include "game/module/task/TaskGuideManager.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Page1.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/HashMap.h"
#include "game/utils/PagesUtil.h"
#include "game/utils/ShownCount.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/vo/fleet/EquipmentEffectVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/fleet/EquipmentSimpleVO.h"
#include "game/vo/fleet/FormationSimpleVO.h"
#include "game/vo/fleet/SlotConfigVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/item/ItemListVO.h"
#include "game/vo/item/ItemRadioSimpleVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/skills/SkillVO.h"
#include "rt/Array.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/DynObject.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/TextEvent.h"
#include "rt/tween/TweenMax.h"

namespace game::module::item {

using P = StrengthenTab;
RT_DEFINE_CLASS(StrengthenTab, "game.module.item.StrengthenTab") {
    // config.build stores the layout's parts in these fields by the registered names, so a name
    // must stay equal to its layout entry, odd spelling included.
    c.var(u"toEquipBtn", &P::toEquipBtn)
        .var(u"strengthenBtn", &P::strengthenBtn)
        .var(u"cancleAutoBtn", &P::cancleAutoBtn)
        .var(u"sellBtn", &P::sellBtn)
        .var(u"cancelBtn", &P::cancelBtn)
        .var(u"nameText", &P::nameText)
        .var(u"leveText", &P::leveText)
        .var(u"certainText", &P::certainText)
        .var(u"nowinfoText", &P::nowinfoText)
        .var(u"afterinfoText", &P::afterinfoText)
        .var(u"costText", &P::costText)
        .var(u"typeText", &P::typeText)
        .var(u"coolDownText", &P::coolDownText)
        .var(u"warningText", &P::warningText)
        .var(u"shipText", &P::shipText)
        .var(u"taskTargetText", &P::taskTargetText)
        .var(u"coinImg", &P::coinImg)
        .var(u"clearCDBtn", &P::clearCDBtn)
        .var(u"fleetBG", &P::fleetBG);
}

using common::lang;
using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;
using mvc::control::MvcEventDispatcher;
using vo::fleet::EquipmentRoleSimpleVO;
using vo::item::ItemBasicVO;
using vo::item::ItemRadioSimpleVO;

namespace {

using Choice = TabChoice<StrengthenTab, ItemRadioSimpleVO>;

// The tab built last, or null. The static effect functions and the delayed count-up steps find the
// tab through it, so they do nothing once it is destroyed.
StrengthenTab* current = nullptr;

constexpr const char16_t* GREEN = u"0b7200";

void tip(const rt::String& text) { net::ResultManager::getInstance()->addSingleData(rt::Value(text), u""); }

void shown(const rt::Ref<rt::DisplayObject>& o, bool on) { o->setVisible(on); }

void enabled(const rt::Ref<components::Button>& b, bool on) { b->setEnabled(on); }

void setText(const rt::Ref<display::GameTextField>& t, const rt::String& s) { t->setText(s); }

void setHtml(const rt::Ref<display::GameTextField>& t, const rt::String& s) { t->setHtmlText(s); }

rt::String number(double v) { return rt::numberToString(v); }

// Decides both the sell button's label and what sellHandler does with an unstrengthened piece; the
// two must ask the same question, or the label would promise another action.
bool spiritShown() {
    return model::FeatureModelLocator::getInstance()->isShowFeature(feature::FeatureName::FLEET_SPIRIT);
}

}  // namespace

rt::Ref<components::RadioButtonGroup>& StrengthenTab::group() { return Choice::of().group; }
// The group and the choice are static because the filter cells (StrengthenRaido) reach them
// without knowing the tab object.
rt::Ref<ItemRadioSimpleVO>& StrengthenTab::selectRadio() { return Choice::of().chosen; }
StrengthenTab* StrengthenTab::instance() { return current; }

std::int32_t StrengthenTab::pagesOf(std::int32_t n) {
    // Rounds up and gives at least one page: with 12 entries a page, 12 entries make 1 page, 13
    // make 2, and 0 still make 1.
    const std::int32_t pages = n % equipEachNum == 0 ? n / equipEachNum : n / equipEachNum + 1;
    return pages == 0 ? 1 : pages;
}

// ---- construction ----

StrengthenTab::StrengthenTab() {
    setName(u"strengthenTab");
    _equipList = model::ItemModelLocator::getInstance()->equipsItemList;
    config = ui::Layout::of(common::Constants::UIC_ITEM(), u"strengthen");
    {
        const auto enhance = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"cdList/enhance");
        const rt::Value property = enhance.json(u"property");
        const double gap = property.isNullish() ? 0 : rt::toNumber(rt::getProperty(property, u"paddingLeft"));
        // gap == gap is false for NaN alone, so a padding that is no number becomes 0; casting NaN
        // to an integer would be undefined.
        paddingLeft = gap == gap ? static_cast<std::int32_t>(gap) : 0;
    }
    config.build(*this, *this,
                 {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::StaticText, ui::Layout::Kind::Text,
                  ui::Layout::Kind::Button});
    goods = config.place(rt::make<rt::Sprite>(), u"goods", *this, u"goods");
    _list = config.place(rt::make<List>(4, 3, &EquipmentItem::staticClassInfo(), 4, 4, u"", false), u"list", *this,
                         u"list");
    _page = config.place(rt::make<ui::Page1>(u"page1", 0), u"page", *this, u"page");
    _main = model::MainModelLocator::getInstance()->main;
    _bindings.setter(_main, u"equipments", this, &P::onEquipmentsChange);
    _bindings.setter(_main, u"selectedEquipments",
                     [this](const rt::Value& v) { onSelectedEquipmentsChange(v.as<EquipmentRoleSimpleVO>()); });
    _bindings.setter(_equipList, u"ships", this, &P::onradioListDataBindChange);
    // The setters are registered once here and then detached. startup attaches them for a visit
    // and reset detaches them again, so a hidden tab does not react to the models.
    _bindings.unbind();
    _coolDown = model::MainModelLocator::getInstance()->coolDown;
    // Sits in _tabListeners, which reset leaves alone, so enhanceTime keeps following the
    // cool-down while the tab is hidden and is current at the next visit.
    _tabListeners.on(*MvcEventDispatcher::getInstance(common::Constants::MAIN), u"enhanceCDUpdate", this,
                     &P::onEnhanceCDUpdate);
    _tabListeners.on(*clearCDBtn, rt::MouseEvent::CLICK, this, &P::click_clearCDBtn);
    coolDownText->setName(u"coolDownText");
    utils::ToolTipUtil::getInstance(coinImg)->setToolTip(lang(u"810406"));
    _itemRadioList = config.place(rt::make<List>(1, 8, &StrengthenRaido::staticClassInfo(), 5, 10, u"", false),
                                  u"itemRadioList", *this, u"itemRadioList");
    checkBox = config.place(rt::make<components::CheckBox>(common::style(u"checkBox1")), u"checkBox", *this, u"checkBox");
    checkBox->setLabel(lang(u"710135"));
    _tabListeners.on(*checkBox, rt::MouseEvent::CLICK, this, &P::checkBoxClickHandler);
    // The stage click of a visit goes when the tab leaves the stage.
    _tabListeners.add(*this, rt::Event::REMOVED_FROM_STAGE, [this](rt::Event& e) {
        if (e.target() == this) _stageListeners.clear();
    });
    // The cancel button takes the strengthen button's place during an automatic run, and the
    // formation picture waits for a ship filter, so both start hidden.
    shown(cancleAutoBtn, false);
    shown(fleetBG, false);
    current = this;
}

// The tab known to the guide and the ship's highlight go with it.
StrengthenTab::~StrengthenTab() {
    // A newer tab may have registered itself already; its entry must survive the end of this one.
    if (current == this) current = nullptr;
}

rt::Ref<rt::Point> StrengthenTab::getStrengthenBtnPoint() const {
    // Without the button the arrow points at the tab.
    if (ui::Layout::missing(strengthenBtn)) return rt::make<rt::Point>(localToGlobal(rt::Point(0, 0)));
    // The middle of the button's top edge, moved 4 to the left and converted to global
    // coordinates: a button at x 100 with width 80 gives a local x of 136.
    return rt::make<rt::Point>(
        localToGlobal(rt::Point(strengthenBtn->x() + strengthenBtn->width() / 2 - 4, strengthenBtn->y())));
}

// ---- lifecycle ----

void StrengthenTab::startup() {
    GameSprite::startup();
    shown(sellBtn, false);
    // Bound before the request is sent, so that a model change brought by the reply is not missed.
    _bindings.bind();
    MvcEventDispatcher::dispatchEvent(common::Constants::MN_ITEM, rt::make<events::item::strengthen::GetEquipListEvent>(false));
    // Emptied before it is filled, so that a second startup without a reset between does not run a
    // handler twice for one click.
    _listeners.clear();
    _listeners.on(*_list, ListEvent::ITEM_SELECTED, this, &P::itemSelectedHandler);
    _listeners.add(*strengthenBtn, rt::MouseEvent::CLICK,
                   [this](rt::Event& e) { toStrengthenHandler(dynamic_cast<rt::MouseEvent*>(&e)); });
    _listeners.on(*cancleAutoBtn, rt::MouseEvent::CLICK, this, &P::cancleAutoBtnClickHandler);
    _listeners.on(*warningText, rt::TextEvent::LINK, this, &P::clickToSkillTabHandler);
    _listeners.on(*_itemRadioList, ListEvent::ITEM_SELECTED, this, &P::itemRadioSelectedHandler);
    // These handlers outlast reset, unlike those in _listeners. The flag adds them at the first
    // startup alone; otherwise each visit would add another set, and one click on sell would be
    // handled several times.
    if (!_keptListening) {
        _keptListeners.on(*_list, ListEvent::ITEM_ROLL_OVER, this, &P::mousOverHandler);
        _keptListeners.on(*_list, ListEvent::ITEM_ROLL_OUT, this, &P::mousOutHandler);
        _keptListeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &P::cancelHandler);
        _keptListeners.on(*sellBtn, rt::MouseEvent::CLICK, this, &P::sellHandler);
        _keptListeners.on(*_page, events::core::PageEvent::FLIP, this, &P::pageChange);
        _keptListeners.on(*toEquipBtn, rt::MouseEvent::CLICK, this, &P::toEquipHandler);
        _keptListening = true;
    }
    // True means the next degrade asks for confirmation. An OK in degradeHandler turns it off, and
    // both startup and reset turn it on, so consent lasts for one visit.
    degradeFlag = true;
    _stageListeners.clear();
    // Listens on the whole stage because a click anywhere outside the grid closes the option menu.
    // Without a stage the listener is left out.
    if (const auto s = common::Common::ui()->stage()) _stageListeners.on(*s, rt::MouseEvent::CLICK, this, &P::removeChatUserOptionHandler);
}

void StrengthenTab::reset() {
    GameSprite::reset();
    task::TaskGuideManager::getInstance()->clearStrengthenTabLinkGuideHandler();
    setHtml(taskTargetText, u"");
    isUpgradeLevel = false;
    selectItemId = u"";
    clear();
    shown(fleetBG, false);
    utils::ToolTipUtil::clear(fleetBG);
    selectRadio() = nullptr;
    _list->setData(nullptr);
    // Written while the bindings are still attached, so onEquipmentsChange lets go of equipData as
    // well.
    _main->equipments(nullptr);
    shown(sellBtn, false);
    // Detached before the selection is emptied below, so that write does not redraw the details,
    // which clear has emptied already.
    _bindings.unbind();
    _main->selectedEquipments(nullptr);
    // Asks exists first, so that the tip panel is not created just to be hidden.
    if (gameUI::ItemTipPanel::exists()) gameUI::ItemTipPanel::getInstance()->removeEvent(rt::null);
    _listeners.clear();
    degradeFlag = true;
    _stageListeners.clear();
    closeOptionMenu();
    _itemRadioList->setData(nullptr);
    _equipmentsWaiting = false;
    // A repeat still waiting would otherwise send another strengthen request after the tab was
    // closed.
    if (_autoStrengthenTimeOutId != 0) _timers.cancel(_autoStrengthenTimeOutId);
    checkBox->setSelected(false);
}

// ---- the detail panel ----

void StrengthenTab::clear() {
    goods->removeChildren();
    // The text field was a child of goods and has just been removed. Dropping the reference keeps
    // initUpgradeHandler from writing into a field that is no longer shown.
    strengthenLevelText = nullptr;
    shown(coinImg, false);
    for (const auto& t : {nameText, leveText, nowinfoText, afterinfoText, costText, certainText, typeText}) setText(t, u"");
    setHtml(shipText, u"");
    setHtml(warningText, u"");
}

// Runs when the model's selectedEquipments changes. The panel is emptied first and selectEquip set
// before the null test, so a null selection leaves an empty panel and no piece for the buttons to
// act on.
void StrengthenTab::onSelectedEquipmentsChange(const rt::Ref<EquipmentRoleSimpleVO>& value) {
    clear();
    strengthenTabLinkGuideHandler(value);
    selectEquip = value;
    if (!value) {
        utils::ToolTipUtil::getInstance(sellBtn)->setToolTip(u"");
        return;
    }
    shown(strengthenBtn, true);
    enabled(strengthenBtn, true);
    enabled(sellBtn, true);
    shown(sellBtn, true);
    // Removes the limit tip that toStrengthenHandler may have put on the button for the piece
    // shown before.
    utils::ToolTipUtil::clear(strengthenBtn);

    auto icon = rt::make<components::GameLoader>(utils::ImgUrlUtil::getGoodPic(value->name), 50, 50, true, false);
    icon->setName(u"icon");
    config.entry(u"goodsIcon").dress(*icon);
    goods->addChild(icon);
    if (value->level > 0) {
        strengthenLevelText = rt::make<display::GameTextField>(0, false, false, u"left");
        strengthenLevelText->setName(u"strengthenLevelText");
        config.entry(u"strengthenLevelText").dress(*strengthenLevelText);
        goods->addChild(strengthenLevelText);
        // While isUpgradeLevel is set the field is made but left empty, so the final level does
        // not appear before initUpgradeHandler writes its own figure.
        if (!isUpgradeLevel) strengthenLevelText->setText(u"+" + number(value->level));
    }
    setText(nameText, value->title);
    using vo::fleet::EquipmentSimpleVO;
    // A place that matches none of the four slots leaves the type text empty.
    rt::String type;
    if (value->place == EquipmentSimpleVO::ARMOR) type = lang(u"710038");
    else if (value->place == EquipmentSimpleVO::HEAD) type = lang(u"710039");
    else if (value->place == EquipmentSimpleVO::POOP) type = lang(u"710040");
    else if (value->place == EquipmentSimpleVO::WEAPON) type = lang(u"710041");
    setText(typeText, type);
    shown(coinImg, true);
    setHtml(costText, utils::GameFormat::getMyriadNumber2(value->upgrade_coins));
    costText->setToolTip(utils::StringUtil::substitute(lang(u"380084"), rt::Value(value->upgrade_coins)));

    using vo::fleet::EquipmentEffectVO;
    if (value->effects) {
        std::vector<rt::Value> effects(value->effects->items().begin(), value->effects->items().end());
        // A stable sort keeps effects of equal rank in their received order, and an entry that is
        // not an effect ranks as 0 instead of being read through null.
        std::stable_sort(effects.begin(), effects.end(), [](const rt::Value& a, const rt::Value& b) {
            const auto ea = a.as<EquipmentEffectVO>(), eb = b.as<EquipmentEffectVO>();
            return (ea ? ea->sort_effect() : 0) < (eb ? eb->sort_effect() : 0);
        });
        // Puts the sorted order back into the piece's own array, so others who hold the same
        // object see it too.
        for (std::size_t i = 0; i < effects.size(); ++i) value->effects->set(i, effects[i]);
        rt::String now, after;
        for (const rt::Value& v : effects) {
            const auto e = v.as<EquipmentEffectVO>();
            if (!e) continue;
            rt::String label;
            if (e->effect == EquipmentEffectVO::EFFECT_ATTACK_ADD) label = lang(u"710042");
            else if (e->effect == EquipmentEffectVO::EFFECT_DEFENCE_ADD) label = lang(u"710043");
            else if (e->effect == EquipmentEffectVO::EFFECT_TRICK_ATTACK_ADD) label = lang(u"710044");
            else if (e->effect == EquipmentEffectVO::EFFECT_TRICK_DEFENCE_ADD) label = lang(u"710045");
            else if (e->effect == EquipmentEffectVO::EFFECT_SAILOR_ADD) label = lang(u"710046");
            else if (e->effect == EquipmentEffectVO::EFFECT_SUPPLY_ADD) label = lang(u"1400321");
            now += label + u" + " + number(e->add) + u"\n";
            // The second text shows the value after the next level: with add 30 and next_add 5 the
            // first reads "+ 30" and this one "+ 35", followed by the 710095 text filled with 5.
            after += label + u" + " + number(e->add + e->next_add) +
                     utils::StringUtil::substitute(lang(u"710095"), rt::Value(e->next_add)) + u"\n";
        }
        setHtml(nowinfoText, now);
        setHtml(afterinfoText, after);
    }
    shown(sellBtn, true);
    // The three labels follow the order of the tests in sellHandler: a level above 0 degrades,
    // otherwise the piece is turned into spirit while that feature is shown, or sold.
    sellBtn->setLabel(lang(value->level > 0 ? u"710079" : (spiritShown() ? u"1400367" : u"710002")));
    utils::ToolTipUtil::getInstance(sellBtn)->setToolTip(
        utils::StringUtil::substitute(lang(u"710081"), rt::Value(value->sell_price)));
    // Goes through all cells, not just the chosen one, because the cell that glowed before has to
    // lose its glow. Pieces are compared by role_item_id, the id the requests send.
    for (std::int32_t i = 0; i < _list->numChildren(); ++i) {
        const auto cell = _list->getChildAt(i);
        const auto item = cellData(i);
        glowCell(cell, item && item->role_item_id == value->role_item_id);
    }
    // A null id or "0" means that the piece is on no ship. The ship line then stays as clear left
    // it, as it does when the ship is not in the model's map.
    if (!value->role_ship_id.isNull() && value->role_ship_id != u"0") {
        const auto ships = _main->ships();
        if (auto ship = ships ? ships->getValueByKey(rt::Value(value->role_ship_id)).as<vo::shipyard::ShipSimpleVO>() : nullptr)
            setHtml(shipText, utils::StringUtil::substitute(lang(u"710084"), rt::Value(ship->title)));
    }
    guide::GuideManager::getInstance()->checkData();
}

// Keeps the task hint in step with the selection. The target piece shows the hint; another piece
// hides it but keeps the target, so that picking the right one later brings it back. Without a
// piece or a target the guide's own state is cleared as well.
void StrengthenTab::strengthenTabLinkGuideHandler(const rt::Ref<EquipmentRoleSimpleVO>& value) {
    const auto guide = task::TaskGuideManager::getInstance();
    const std::uint32_t target = guide->targetEquipmentId;
    if (value && target != 0) {
        if (target == value->item_id) {
            setHtml(taskTargetText,
                    lang(u"110202") + u"<b>" + ItemBasicVO::getColor(guide->targetTitle(), GREEN, false) + u"</b>");
            return;
        }
    } else {
        guide->clearStrengthenTabLinkGuideHandler();
    }
    setHtml(taskTargetText, u"");
}

// ---- strengthening ----

void StrengthenTab::toStrengthenHandler(rt::MouseEvent*) {
    // Runs both for a click and for the automatic repeat, which passes a null event, so the
    // parameter must not be read.
    if (!selectEquip) return tip(lang(u"710022"));
    const auto role = _main->role();
    const std::uint32_t roleLevel = role ? role->level : 0;
    // A piece may exceed neither its own max_level nor the player's level: at player level 20, a
    // piece at 19 goes on and one at 20 is refused. Without a role the player's level counts as 0,
    // which refuses every piece.
    if (selectEquip->level >= selectEquip->max_level || selectEquip->level >= roleLevel) {
        enabled(strengthenBtn, false);
        utils::ToolTipUtil::getInstance(strengthenBtn)->setToolTip(lang(u"710127"));
        // The warning is written as an event link; a click on it raises TextEvent::LINK and ends
        // in clickToSkillTabHandler.
        setHtml(warningText, com::norrik::utils::MyString::getEventHtmlString(lang(u"710127"), u"#"));
        return tip(lang(u"710024"));
    }
    // Stores an empty record when the model has none, so that the check below and
    // firstQueueOrdinal have one to work on.
    if (!_coolDown->enhance()) _coolDown->enhance(rt::make<vo::main::CoolDownSimpleVO>());
    const auto record = _coolDown->enhance();
    // Nothing is sent here yet: requestFun is handed over as the callback and sends the request,
    // with the check's decision on the cool-down as autoCD.
    common::CDRequestManager::getInstance()->checkCDDO(lang(u"710021"), record, enhanceTime,
                                                       vo::main::CoolDownSimpleVO::ENHANCE_TYPE, vo::main::firstQueueOrdinal(record),
                                                       rt::weakly(this, &P::requestFun), true);
}

void StrengthenTab::requestFun(bool autoCD) {
    // The check may answer after the selection has gone, so the piece is tested again, and the
    // request names the piece selected now.
    if (!selectEquip) return;
    std::uint32_t level = 0;
    if (_main->taskID() != 0) {
        const std::uint32_t g = guide::GuideManager::getInstance()->getStrengthenLevelDictByTaskID(_main->taskID());
        // The task's level is sent while the piece is still below it, otherwise 0. With a task
        // level of 5, a piece at 3 sends 5 and a piece at 5 sends 0.
        if (selectEquip->level < g) level = g;
    }
    MvcEventDispatcher::dispatchEvent(common::Constants::MN_ITEM,
                                      rt::make<events::item::strengthen::StrengthenConfirmEvent>(
                                          selectEquip->role_item_id, autoCD, false, level));
}

// Called after a strengthening has shown its effect. It plans a single repeat one second later,
// and that repeat's own effect plans the next, so a refused attempt plans nothing more. The
// strengthen and cancel buttons swap so that one of them is visible.
void StrengthenTab::autoStengthenHandler() {
    if (checkBox->selected()) {
        // Drops a repeat that is still waiting; two timers would send two requests.
        _timers.cancel(_autoStrengthenTimeOutId);
        _autoStrengthenTimeOutId = _timers.after(1000, this, [this] { toStrengthenHandler(nullptr); });
        shown(strengthenBtn, false);
        shown(cancleAutoBtn, true);
    } else {
        shown(strengthenBtn, true);
        shown(cancleAutoBtn, false);
    }
}

void StrengthenTab::cancleAutoBtnClickHandler(rt::MouseEvent&) {
    // The check box stays ticked, so the next strengthening by hand starts the repeating again.
    _timers.cancel(_autoStrengthenTimeOutId);
    shown(strengthenBtn, true);
    shown(cancleAutoBtn, false);
}

void StrengthenTab::checkBoxClickHandler(rt::MouseEvent&) {
    // Unticking stops a waiting repeat at once. Ticking starts nothing by itself: the run begins
    // after the next strengthening.
    if (!checkBox->selected() && _autoStrengthenTimeOutId != 0) {
        _timers.cancel(_autoStrengthenTimeOutId);
        shown(strengthenBtn, true);
        shown(cancleAutoBtn, false);
    }
}

// ---- the level effects ----

void StrengthenTab::getEffectByStrengthen() {
    // Static, so that it can be called without holding the tab; with no tab there is no effect and
    // no automatic repeat.
    auto tab = current;
    if (!tab) return;
    common::GameUpdateManager::getInstance()->skillUpgradeView(tab->self<StrengthenTab>(), rt::Point(MARK_X, MARK_Y));
    tab->autoStengthenHandler();
}

// Counts the level text up after a gain of several levels, one step every 300 ms. For a gain of 3
// that ends at level 10 the steps run at 300, 600 and 900 ms with 2, 1 and 0 left and show +8, +9
// and +10; the button returns at 1200 ms.
void StrengthenTab::getEffectByStrengthen2(std::uint32_t gain) {
    auto tab = current;
    if (!tab) return;
    // The cap limits how many steps are played, not the level reached: the last step has 0 left
    // and so shows the true level.
    const std::uint32_t num = utils::shownCount(gain, MAX_COUNT_UP);
    enabled(tab->strengthenBtn, false);
    for (std::uint32_t i = 0; i < num; ++i) {
        const std::uint32_t left = num - i - 1;
        tab->_timers.after((i + 1) * 300.0, tab, [left] {
            // Looks the tab up again when the timer fires instead of capturing the pointer; left
            // is captured by value, since the loop has moved on by then.
            if (auto t = StrengthenTab::instance()) t->initUpgradeHandler(left);
        });
    }
    tab->_timers.after((num + 1) * 300.0, tab, [] {
        if (auto t = StrengthenTab::instance()) t->showStrengthenBtnHandler();
    });
}

// i is the number of steps still to come, so the level shown is the piece's real level less i.
// Clearing isUpgradeLevel lets the next redraw of the details write the level itself again.
void StrengthenTab::initUpgradeHandler(std::uint32_t i) {
    isUpgradeLevel = false;
    common::GameUpdateManager::getInstance()->skillUpgradeView(self<StrengthenTab>(), rt::Point(MARK_X, MARK_Y));
    // The subtraction is done in double, so an i larger than the level cannot wrap round to a huge
    // number as unsigned values would.
    if (strengthenLevelText && selectEquip)  // the level text is drawn for a strengthened piece only
        strengthenLevelText->setText(u"+" + number(static_cast<double>(selectEquip->level) - i));
}

void StrengthenTab::showStrengthenBtnHandler() { enabled(strengthenBtn, true); }

// ---- the cool-down line ----

void StrengthenTab::enhanceReview() {
    const auto record = _coolDown->enhance();
    if (!record) return;
    rt::String line = lang(u"710070");
    // The token count appears only when there is a total to show it against.
    if (record->token_total != 0)
        line += u" " + number(record->tokens) + u"/" + number(record->token_total) + u" ";
    // With less than one second left there is no cool-down to show or clear, so the text and its
    // button disappear together.
    if (enhanceTime < 1) {
        shown(coolDownText, false);
        shown(clearCDBtn, false);
        return;
    }
    coolDownText->setText(line + lang(u"200400") + utils::GameFormat::getTimeStringBySecond(enhanceTime));
    // The button follows the end of the text, so the text must be set first. With the text at x
    // 200, a text width of 120 and a padding of 5, the button stands at 325.
    clearCDBtn->setX(coolDownText->x() + coolDownText->textWidth() + paddingLeft);
    clearCDBtn->setY(coolDownText->y() + 4);
    clearCDBtn->setVisible(true);
    clearCDTooltipBind();
    coolDownText->setVisible(true);
    // Green below the record's bound_time, red from it on: with a bound_time of 600, 599 seconds
    // are green and 600 are red.
    coolDownText->setTextColor(enhanceTime < static_cast<std::int64_t>(record->bound_time) ? 0x0B7200 : 0xFF1E00);
}

void StrengthenTab::onEnhanceCDUpdate(rt::Event& e) {
    const auto* event = dynamic_cast<mvc::control::MvcEvent*>(&e);
    if (!event) return;
    // The event carries the remaining seconds. They are kept because the strengthen check, the
    // button's tip and the purchase panel use them too.
    enhanceTime = rt::toInt32(event->data);
    enhanceReview();
}

void StrengthenTab::clearCDTooltipBind() {
    // Bound anew at each redraw of the line, since the tip's text is made from the remaining time.
    utils::ToolTipUtil::bind(clearCDBtn, model::MainModelLocator::getInstance()->getClearCDTip(
                                             lang(u"710070"), _coolDown->enhance(), enhanceTime, u""));
}

void StrengthenTab::click_clearCDBtn(rt::MouseEvent&) {
    const auto record = _coolDown->enhance();
    gameUI::BuyCDPanel::showPanel(rt::make<events::role::GetCDInfoEvent>(lang(u"710070"), record, enhanceTime,
                                                                         vo::main::CoolDownSimpleVO::ENHANCE_TYPE,
                                                                         vo::main::firstQueueOrdinal(record)));
}

// ---- selling, degrading, turning into spirit ----

rt::String StrengthenTab::coloredTitle(const rt::Ref<EquipmentRoleSimpleVO>& item, bool bold) const {
    // Rares 0 and 1 share colour index 11; a higher rare is its own index, so 3 uses colour 3.
    const std::int32_t c = item->rare == 0 || item->rare == 1 ? 11 : static_cast<std::int32_t>(item->rare);
    return ItemBasicVO::getColor(item->title, ItemBasicVO::rareColorString(c), bold);
}

void StrengthenTab::sellHandler(rt::MouseEvent&) {
    if (!selectEquip) return tip(lang(u"710025"));
    const rt::String price =
        lang(u"380101") + u" " + ItemBasicVO::getColor(utils::GameFormat::getMyriadNumber2(selectEquip->sell_price), GREEN, false);
    using components::Alert;
    // The level is tested first, so a strengthened piece is degraded even while it is on a ship.
    // Selling and turning into spirit need level 0 and role_ship_id "0"; a level 0 piece on a ship
    // gets just a tip.
    if (selectEquip->level > 0) {
        if (!degradeFlag) return sendDegrade();
        Alert::show(utils::StringUtil::substitute(lang(u"710080"), rt::Value(coloredTitle(selectEquip, true))) + u"\n" + price,
                    Alert::Flags{{Alert::OK(), Alert::CANCEL()}}, rt::weakly(this, &P::degradeHandler));
        return;
    }
    if (selectEquip->role_ship_id == u"0") {
        if (spiritShown()) {
            // Prefers the model's selection because decomposeItemConfirmHandler sends that one, so
            // the prompt names the piece that will be converted.
            const auto chosen = _main->selectedEquipments();
            const auto item = chosen ? chosen : selectEquip;
            const rt::String message = utils::StringUtil::substitute(
                lang(u"1400368"), rt::Value(coloredTitle(item, false)),
                rt::Value(ItemBasicVO::getColor(number(item->spirit), GREEN, false)));
            using gameUI::setting::AutoBuySettingManager;
            // With the player's automatic setting on, the conversion is sent without the prompt.
            if (AutoBuySettingManager::getInstance()->getAutoSetting(AutoBuySettingManager::ITEM_DECOMPOSE,
                                                                     AutoBuySettingManager::FUNCTION))
                return decomposeItemConfirmHandler();
            auto value = rt::make<rt::DynObject>();
            value->set(u"title", message);
            value->set(u"confirmFun", rt::Value(rt::makeFunction(rt::weakly(
                                          this, [this](const std::vector<rt::Value>&) { decomposeItemConfirmHandler(); }))));
            fleet::spirit::SpiritDecomposePanel::show(rt::Value(value));
            return;
        }
        Alert::show(utils::StringUtil::substitute(lang(u"710048"), rt::Value(coloredTitle(selectEquip, true))) + u"\n" + price,
                    Alert::Flags{{Alert::OK(), Alert::CANCEL()}}, rt::weakly(this, &P::closeHandler));
        return;
    }
    tip(lang(spiritShown() ? u"1400411" : u"710026"));
}

void StrengthenTab::sendDegrade() {
    // The prompt can be answered after the selection has changed or gone, so the piece is read at
    // sending time and its absence sends nothing.
    if (!selectEquip) return;
    MvcEventDispatcher::dispatchEvent(common::Constants::MN_ITEM,
                                      rt::make<events::item::strengthen::DegradeEquipEvent>(selectEquip->role_item_id));
}

// Only an OK stops the asking for the rest of the visit: a Cancel asks again next time.
void StrengthenTab::degradeHandler(events::core::CloseEvent& e) {
    if (rt::toString(e.detail) != components::Alert::OK()) return;
    degradeFlag = false;
    sendDegrade();
}

void StrengthenTab::closeHandler(events::core::CloseEvent& e) {
    // Any answer but OK leaves the piece unsold, and so does an OK without a selection.
    if (rt::toString(e.detail) != components::Alert::OK() || !selectEquip) return;
    MvcEventDispatcher::dispatchEvent(common::Constants::MN_ITEM,
                                      rt::make<events::item::item::SellItemEvent>(selectEquip->role_item_id));
}

void StrengthenTab::decomposeItemConfirmHandler() {
    const auto chosen = _main->selectedEquipments();
    if (!chosen) return;
    // Goes through the MAIN dispatcher, unlike the sell and degrade requests, which use MN_ITEM.
    MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                      rt::make<events::fleet::spirit::SpiritConversionEvent>(chosen->role_item_id, false));
}

// ---- navigation ----

void StrengthenTab::toEquipHandler(rt::MouseEvent&) { fleet::showFleet(common::WindowName::FLEET_EQUIPMENT_TAB); }

void StrengthenTab::cancelHandler(rt::MouseEvent&) {
    common::Common::ui()->closeAllWindow();
}

void StrengthenTab::clickToSkillTabHandler(rt::Event&) {
    const auto table = common::StaticData::getInstance()->skillsStaticData();
    const auto skill = table ? table->getValueByKey(rt::Value(28)).as<vo::skills::SkillVO>() : nullptr;
    // Without the static table or this entry the link does nothing.
    if (skill) skills::showSkills(common::WindowName::SKILLS_NAVIGATION_TAB, skill);
}

// ---- the equipment list ----

rt::Ref<EquipmentRoleSimpleVO> StrengthenTab::cellData(std::int32_t i) const {
    // Null for a child that is not an EquipmentItem or holds no piece; the callers test for it
    // before they compare ids.
    const auto cell = rt::as<EquipmentItem>(_list->getChildAt(i));
    return cell ? cell->equipment() : nullptr;
}

void StrengthenTab::onradioListDataBindChange(const rt::Value& value) {
    radioData = value.as<utils::HashMap>();
    initItemRadioList();
    // Equipment that arrived before the ships could not be filtered and was set aside; now that a
    // filter is chosen, it is run through the same handler again.
    if (_equipmentsWaiting && selectRadio()) onEquipmentsChange(rt::Value(equipData));
}

void StrengthenTab::initItemRadioList() {
    // The row's cells are made anew from hashData, so they get a new group instead of joining the
    // buttons of the old row.
    group() = rt::make<components::RadioButtonGroup>();
    hashData = rt::make<utils::HashMap>();
    // The row's special keys are "-2" for all pieces, "-1" for pieces on ships outside the row and
    // "0" for pieces on no ship. getEquipDataByShip tests for the same keys, so both places must
    // change together.
    hashData->add(rt::Value(rt::make<ItemRadioSimpleVO>(lang(u"1300005"), rt::Value(u"-2"))));
    // Ships with slot 0 get no filter of their own; their pieces are found under "-1".
    if (radioData && radioData->arr())
        for (const rt::Value& v : radioData->arr()->items())
            if (auto ship = v.as<vo::shipyard::ShipSimpleVO>(); ship && ship->slot != 0)
                hashData->add(rt::Value(rt::make<ItemRadioSimpleVO>(ship->title, rt::Value(ship->role_ship_id))));
    hashData->add(rt::Value(rt::make<ItemRadioSimpleVO>(lang(u"710125"), rt::Value(u"-1"))));
    hashData->add(rt::Value(rt::make<ItemRadioSimpleVO>(lang(u"710126"), rt::Value(u"0"))));
    auto& chosen = selectRadio();
    // Keeps the player's filter across a new ship list while its key still exists, and falls back
    // to the first entry, "-2", when that ship has left the row.
    if (!chosen || hashData->getValueByKey(chosen->data).isNullish())
        chosen = hashData->length() > 0 ? hashData->getValueByIndex(0).as<ItemRadioSimpleVO>() : nullptr;
    _itemRadioList->setData(hashData);
    _page->setCurrentPage(1);
    _page->setPageNum(1);
}

bool StrengthenTab::isEquipInFormation(const rt::String& role_ship_id) const {
    // Searches the filter row, which holds the special keys too, so "0" counts as found. The
    // caller therefore rules out "0" itself.
    return hashData && !hashData->getValueByKey(rt::Value(role_ship_id)).isNullish();
}

// Returns a new map in the order of equipData, empty rather than null without data. If ship 7 is
// in the row and ship 9 is not, a piece on 7 comes under "7" and "-2", a piece on 9 under "-1" and
// "-2".
rt::Ref<utils::HashMap> StrengthenTab::getEquipDataByShip(const rt::String& role_ship_id) const {
    auto out = rt::make<utils::HashMap>();
    if (!equipData || !equipData->arr()) return out;
    for (const rt::Value& v : equipData->arr()->items()) {
        const auto item = v.as<EquipmentRoleSimpleVO>();
        if (!item) continue;
        bool match;
        if (role_ship_id == u"-2") match = true;
        else if (role_ship_id == u"-1") match = item->role_ship_id != u"0" && !isEquipInFormation(item->role_ship_id);
        else match = item->role_ship_id == role_ship_id;
        if (match) out->add(v);
    }
    return out;
}

// The position of the first piece with this item_id in the whole of equipData, counted from 0, or
// -1. Entries of another type are counted as well, so the position stays true to the map.
std::int32_t StrengthenTab::getIndexById(const rt::String& id) const {
    if (!equipData || !equipData->arr()) return -1;
    std::int32_t i = 0;
    for (const rt::Value& v : equipData->arr()->items()) {
        if (auto item = v.as<EquipmentRoleSimpleVO>(); item && number(item->item_id) == id) return i;
        ++i;
    }
    return -1;
}

void StrengthenTab::showPage(const rt::Ref<utils::HashMap>& filtered, std::int32_t page) {
    _list->setData(utils::PagesUtil::getCurrentPageData(filtered, equipEachNum, page));
}

// Empties the selection in the model and here, and disables both buttons, so a filter without
// pieces leaves nothing to strengthen or sell.
void StrengthenTab::noChoice() {
    _main->selectedEquipments(nullptr);
    selectEquip = nullptr;
    enabled(strengthenBtn, false);
    enabled(sellBtn, false);
}

// A map before any filter waits (the grid empty) until the filter row is built.
void StrengthenTab::onEquipmentsChange(const rt::Value& value) {
    // Fills the grid, then settles the selection in this order: the piece named by selectItemId,
    // the piece selected before, and last a cell of the page shown. Each way ends in a write to
    // the model, which redraws the details.
    equipData = value.as<utils::HashMap>();
    _equipmentsWaiting = false;
    if (!equipData || equipData->length() == 0) {
        _list->setData(nullptr);
        return;
    }
    if (!selectRadio()) {
        _equipmentsWaiting = true;
        _list->setData(nullptr);
        return;
    }
    const auto m = getEquipDataByShip(rt::toString(selectRadio()->data));
    // Pages count from 1; 0 is the state before one was chosen.
    if (_page->currentPage() == 0) _page->setCurrentPage(1);
    _page->setPageNum(pagesOf(m->length()));
    if (!selectItemId.isEmpty()) {
        const std::int32_t idx = getIndexById(selectItemId);
        // Turns a position counted from 0 into a page counted from 1: with 12 a page, position 11
        // gives 23 / 12 = 1 and position 12 gives 24 / 12 = 2.
        if (idx != -1) _page->setCurrentPage((idx + equipEachNum) / equipEachNum);
    }
    showPage(m, _page->currentPage());
    const std::int32_t n = _list->numChildren();
    if (!selectItemId.isEmpty())
        for (std::int32_t i = 0; i < n; ++i)
            if (auto item = cellData(i); item && number(item->item_id) == selectItemId) {
                selectEquip = item;
                break;
            }
    if (!selectEquip && n > 0) {
        _main->selectedEquipments(cellData(0));
        return;
    }
    // Finds the same piece again by role_item_id and selects the new object from this map, so that
    // the details show its changed values, such as the level after a strengthening.
    if (selectEquip)
        for (std::int32_t i = 0; i < n; ++i)
            if (auto item = cellData(i); item && item->role_item_id == selectEquip->role_item_id) {
                _main->selectedEquipments(item);
                return;
            }
    if (n == 0) return noChoice();
    using commands::fleet::spirit::SpiritConversionCommand;
    // After a conversion the former piece is not on the page, so the last cell is taken instead of
    // the first. The flag is cleared on use, so a later change of the list starts at the first
    // cell again.
    if (SpiritConversionCommand::IS_CONVERSION) {
        _main->selectedEquipments(cellData(n - 1));
        SpiritConversionCommand::IS_CONVERSION = false;
    } else {
        _main->selectedEquipments(cellData(0));
    }
}

void StrengthenTab::itemRadioSelectedHandler(ListEvent& e) {
    const auto cell = e.data.as<StrengthenRaido>();
    const auto entry = cell ? cell->data().as<ItemRadioSimpleVO>() : nullptr;
    if (!entry) return;
    selectRadio() = entry;
    const rt::String chosen = rt::toString(entry->data);
    const auto m = getEquipDataByShip(chosen);
    // Back to the first page, because the page reached under the old filter may not exist under
    // the new one.
    _page->setCurrentPage(1);
    _page->setPageNum(pagesOf(m->length()));
    showPage(m, 1);
    if (_list->numChildren() == 0) {
        // An empty filter has no cell to select, so the details and the selection are emptied by
        // hand.
        clear();
        noChoice();
    } else {
        _list->setSelectedIndex(0);
    }
    showFormation(chosen);
}

void StrengthenTab::showFormation(const rt::String& chosen) {
    const auto formation = _equipList->formation();
    // The picture needs a real ship, so the three special keys hide it, as does a formation
    // without slots.
    const bool show = radioData && radioData->length() > 0 && formation && formation->slots &&
                      formation->slots->length() > 0 && chosen != u"0" && chosen != u"-1" && chosen != u"-2";
    if (!show) {
        shown(fleetBG, false);
        utils::ToolTipUtil::clear(fleetBG);
        return;
    }
    const auto slotClip = [this](std::uint32_t n) {
        return rt::as<rt::MovieClip>(fleetBG->getChildByName(u"slot" + number(n)));
    };
    // The clips keep their frame and filters from the ship shown before, so all nine go back to
    // frame 1 without filters before the new marks are set.
    for (std::uint32_t n = 1; n <= 9; ++n) {
        if (auto clip = slotClip(n)) {
            clip->gotoAndStop(rt::Value(1));
            clip->setFilters(rt::make<rt::Array>());
        }
        // The tint belongs to the previous ship's clip and must end before another is started.
        _tweenMax.kill();
        _tweenMax = nullptr;
    }
    const auto ship = radioData->getValueByKey(rt::Value(chosen)).as<vo::shipyard::ShipSimpleVO>();
    // Slots of the formation go to frame 2, the chosen ship's own slot is tinted green, and slots
    // that are not open are greyed.
    for (const rt::Value& v : formation->slots->items()) {
        const auto slot = v.as<vo::fleet::SlotConfigVO>();
        if (!slot) continue;
        const auto clip = slotClip(slot->slot);
        if (clip) clip->gotoAndStop(rt::Value(2));  // a slot the skin lacks shows nothing
        if (ship && ship->role_ship_id == chosen)
            if (auto shipClip = slotClip(ship->slot))
                _tweenMax = rt::tween::TweenMax::to(
                    shipClip, 0,
                    {{u"colorMatrixFilter", rt::Value(rt::tween::props({{u"colorize", rt::Value(0x00FF00)},
                                                                         {u"amount", rt::Value(1)},
                                                                         {u"brightness", rt::Value(2)}}))}});
        // open holds text, not a boolean, so it is compared with the word "false".
        if (clip && slot->open == u"false") {
            auto grey = rt::make<rt::Array>();
            grey->push(rt::Value(effects::ASStyle::GRAY_FILTER()));
            clip->setFilters(grey);
        }
    }
    fleetBG->setVisible(true);
    utils::ToolTipUtil::getInstance(fleetBG)->setToolTip(formation->title + u"\n" + formation->introduction);
}

void StrengthenTab::pageChange(events::core::PageEvent& e) {
    clear();
    _page->setCurrentPage(e.currentPage);
    // Filters again for each page turn; before a filter is chosen, the pages cover all pieces.
    showPage(getEquipDataByShip(selectRadio() ? rt::toString(selectRadio()->data) : rt::String(u"-2")), e.currentPage);
    _list->setSelectedIndex(0);
}

void StrengthenTab::itemSelectedHandler(ListEvent& e) {
    const auto cell = e.data.as<EquipmentItem>();
    const auto item = cell ? cell->equipment() : nullptr;
    if (!cell) return;
    // Read before the write below; afterwards the old and the new selection would be equal and
    // each pick would look like a second one.
    const auto last = _main->selectedEquipments();
    const bool same = last && item && last->role_item_id == item->role_item_id;
    _main->selectedEquipments(item);
    if (same)
        gameUI::chatnew::ChatUserOptionTipPanel::getInstance()->initDisplayOptionTipPanel(true);
    else
        closeOptionMenu();
    // Set here as well as in the redraw of the details, so the glow does not depend on the
    // selection having changed.
    glowCell(cell, true);
}

void StrengthenTab::mousOverHandler(ListEvent& e) {
    const auto cell = e.data.as<EquipmentItem>();
    if (const auto item = cell ? cell->equipment() : nullptr) gameUI::ItemTipPanel::getInstance()->setData(item, nullptr);
}

void StrengthenTab::mousOutHandler(ListEvent&) {
    // Leaving a cell hides the tip only if the panel has been made, and does not create it.
    if (gameUI::ItemTipPanel::exists()) gameUI::ItemTipPanel::getInstance()->removeEvent(rt::null);
}

void StrengthenTab::removeChatUserOptionHandler(rt::MouseEvent& e) {
    // Walks from the clicked object up through its parents. A click inside a cell is left to
    // itemSelectedHandler, which opens or closes the menu itself; closing it here too could undo a
    // menu just opened.
    for (auto* o = dynamic_cast<rt::DisplayObject*>(e.target()); o; o = o->parent().get())
        if (dynamic_cast<EquipmentItem*>(o)) return;
    closeOptionMenu();
}

}  // namespace game::module::item
