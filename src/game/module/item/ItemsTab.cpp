#include "game/module/item/ItemsTab.h"

#include "game/common/Common.h"
#include "game/common/Config.h"
#include "game/common/Constants.h"
#include "game/common/WindowName.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/GameLoader.h"
#include "game/components/RadioButton.h"
#include "game/components/RadioButtonGroup.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/events/item/item/GetItemListEvent.h"
#include "game/events/item/item/ItemIntegrateEvent.h"
#include "game/events/item/item/OpenChestItemEvent.h"
#include "game/events/item/item/SellItemEvent.h"
#include "game/events/item/strengthen/DegradeEquipEvent.h"
#include "game/events/core/CloseEvent.h"
#include "game/components/Alert.h"
#include "game/commands/fleet/spirit/SpiritConversionCommand.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/ItemModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/fleet/FleetOpener.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/item/ItemList.h"
#include "game/module/item/ItemRaido.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/PagesUtil.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/PageData.h"
#include "game/vo/church/BlessBasicVO.h"
#include "game/vo/church/BlessVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/fleet/EquipmentSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/item/ItemChestVO.h"
#include "game/vo/item/ItemDesignVO.h"
#include "game/vo/item/ItemFragmentVO.h"
#include "game/vo/item/ItemListVO.h"
#include "game/vo/item/ItemRadioSimpleVO.h"
#include "game/vo/item/ItemSpiritVO.h"
#include "game/vo/item/ItemStuffVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/Singletons.h"
#include "rt/Sprite.h"
#include "rt/Weakly.h"
#include "rt/Stage.h"
#include "rt/tween/TweenMax.h"

namespace game::module::item {

using P = ItemsTab;
RT_DEFINE_CLASS(ItemsTab, "game.module.item.ItemsTab") {
    c.var(u"sellBtn", &P::sellBtn)
        .var(u"cancelBtn", &P::cancelBtn)
        .var(u"openChestBtn", &P::openChestBtn)
        .var(u"integrateBtn", &P::integrateBtn)
        .var(u"toEquipBtn", &P::toEquipBtn)
        .var(u"throwBtn", &P::throwBtn)
        .var(u"useBtn", &P::useBtn)
        .var(u"nameText", &P::nameText)
        .var(u"infoText", &P::infoText)
        .var(u"requireLevelText", &P::requireLevelText)
        .var(u"integrateText", &P::integrateText)
        .var(u"typeText", &P::typeText);
}

using common::lang;
using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;
using vo::item::ItemBasicVO;
using vo::item::ItemRadioSimpleVO;

namespace {

struct Statics : rt::Object {
    rt::Ref<components::RadioButtonGroup> group = rt::make<components::RadioButtonGroup>();
    rt::Ref<ItemRadioSimpleVO> selectRadio;
};

Statics& statics() { return *rt::Singletons::instance<Statics>([] { return rt::make<Statics>(); }); }

constexpr const char16_t* LABELS[] = {u"710087", u"710088", u"710089", u"710098", u"710090"};

void tip(const rt::String& text) { net::ResultManager::getInstance()->addSingleData(rt::Value(text), u""); }

void closeOptionMenu() {
    if (gameUI::chatnew::ChatUserOptionTipPanel::exists())
        gameUI::chatnew::ChatUserOptionTipPanel::getInstance()->removeEvent(rt::null);
}

void glow(const rt::Ref<rt::DisplayObject>& cell, bool on) {
    auto g = rt::make<rt::DynObject>();
    g->set(u"color", 0xFFA800);
    g->set(u"alpha", on ? 1 : 0);
    g->set(u"blurX", 5);
    g->set(u"blurY", 5);
    g->set(u"strength", 10);
    g->set(u"quality", 3);
    rt::tween::TweenMax::to(cell, 0, {{u"glowFilter", rt::Value(g)}});
}

void sortList(utils::HashMap& list, bool equipment) {
    auto names = rt::make<rt::Array>();
    auto flags = rt::make<rt::Array>();
    const std::initializer_list<const char16_t*> equip = {u"role_ship_id_sort", u"rare", u"item_id", u"level"};
    const std::initializer_list<const char16_t*> other = {u"rare", u"item_id"};
    for (const char16_t* n : equipment ? equip : other) {
        names->push(rt::Value(rt::String(n)));
        flags->push(rt::Value(double(rt::Array::DESCENDING | rt::Array::NUMERIC)));
    }
    list.sortOn(rt::Value(names), rt::Value(flags));
}

template <class T>
rt::Ref<T> targetOf(rt::Ref<utils::HashMap> (common::StaticData::*table)(), std::uint32_t id) {
    try {
        auto map = (common::StaticData::getInstance().get()->*table)();
        return map ? map->getValueByKey(rt::Value(id)).as<T>() : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

void showButton(const rt::Ref<components::Button>& b, bool on) { b->setVisible(on); }

}  // namespace

rt::Ref<components::RadioButtonGroup>& ItemsTab::group() { return statics().group; }
rt::Ref<ItemRadioSimpleVO>& ItemsTab::selectRadio() { return statics().selectRadio; }

std::int32_t ItemsTab::pagesOf(std::int32_t n) {
    const std::int32_t pages = n % itemEachNum == 0 ? n / itemEachNum : n / itemEachNum + 1;
    return pages == 0 ? 1 : pages;
}

ItemsTab::ItemsTab() {
    setName(u"itemsTab");
    config = ui::Layout::of(common::Constants::UIC_ITEM(), u"depot");
    _items = model::ItemModelLocator::getInstance()->cheatItemsList;
    config.build(*this, *this,
                 {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::StaticText, ui::Layout::Kind::Text,
                  ui::Layout::Kind::Button});
    goods = config.place(rt::make<rt::Sprite>(), u"goods", *this, u"goods");
    _list = config.place(rt::make<List>(4, 3, &ItemList::staticClassInfo(), 4, 4, u"", false), u"list", *this, u"list");
    _page = config.place(rt::make<ui::Page1>(u"page1", 0), u"page", *this, u"page");
    _main = model::MainModelLocator::getInstance()->main;
    _bindings.setter(_items, u"selectItem", this, &P::onSelectChange);
    _bindings.setter(_items->itemList, u"showList", this, &P::onShowListChange);
    _bindings.unbind();
    initItemRadioList();
    checkBox = config.place(rt::make<components::CheckBox>(common::style(u"checkBox1"), lang(u"1200026")), u"checkBox",
                            *this, u"checkBox");
}

void ItemsTab::initItemRadioList() {
    _itemRadioList = config.place(rt::make<List>(1, 7, &ItemRaido::staticClassInfo(), 5, 10, u"", false),
                                  u"itemRadioList", *this, u"itemRadioList");
    group() = rt::make<components::RadioButtonGroup>();
    auto kinds = rt::make<utils::HashMap>();
    for (int i = 0; i < 5; ++i) {
        auto kind = rt::make<ItemRadioSimpleVO>(lang(LABELS[i]), rt::Value(rt::numberToString(i)));
        kinds->add(rt::Value(kind));
        if (i == 0) selectRadio() = kind;
    }
    _itemRadioList->setData(kinds);
    _page->setCurrentPage(1);
    _page->setPageNum(1);
}

// ---- lifecycle ----

void ItemsTab::startup() {
    GameSprite::startup();
    _selectItem = rt::null;
    _bindings.bind();
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                    rt::make<events::item::item::GetItemListEvent>());
    nameText->setText(u"");
    infoText->setText(u"");
    showButton(openChestBtn, true);
    _listeners.clear();
    _listeners.add(*cancelBtn, rt::MouseEvent::CLICK, [](rt::Event&) {
        common::Common::ui()->closeAllWindow();
    });
    _listeners.on(*openChestBtn, rt::MouseEvent::CLICK, this, &P::openChestHandler);
    _listeners.on(*toEquipBtn, rt::MouseEvent::CLICK, this, &P::toEquipHandler);
    _listeners.on(*sellBtn, rt::MouseEvent::CLICK, this, &P::sellHandler);
    _listeners.on(*integrateBtn, rt::MouseEvent::CLICK, this, &P::onIntegrateBtnClick);
    _listeners.on(*_page, events::core::PageEvent::FLIP, this, &P::pageChange);
    if (!_gridListening) {
        _gridListeners.on(*_list, ListEvent::ITEM_ROLL_OVER, this, &P::mousOverHandler);
        _gridListeners.on(*_list, ListEvent::ITEM_ROLL_OUT, this, &P::mousOutHandler);
        _gridListeners.on(*_list, ListEvent::ITEM_SELECTED, this, &P::itemSelectedHandler);
        _gridListening = true;
    }
    _listeners.on(*_itemRadioList, ListEvent::ITEM_SELECTED, this, &P::itemRadioSelectedHandler);
    _stageListeners.clear();
    if (const auto s = common::Common::ui()->stage()) _stageListeners.on(*s, rt::MouseEvent::CLICK, this, &P::removeChatUserOptionHandler);
    showControls(selectRadio() ? rt::toString(selectRadio()->data) : rt::String(u"0"));
}

void ItemsTab::reset() {
    GameSprite::reset();
    clear();
    _list->setData(nullptr);
    if (gameUI::ItemTipPanel::exists()) gameUI::ItemTipPanel::getInstance()->removeEvent(rt::null);
    _bindings.unbind();
    if (_itemRadioList->numChildren() > 0)
        if (auto first = rt::as<ItemRaido>(_itemRadioList->getChildAt(0))) {
            selectRadio() = first->data().as<ItemRadioSimpleVO>();
            if (first->radio()) first->radio()->setSelected(true);
        }
    for (const auto& b : {openChestBtn, throwBtn, sellBtn, useBtn, toEquipBtn}) showButton(b, false);
    _listeners.clear();
    _stageListeners.clear();
}

// ---- the list ----

rt::Ref<utils::HashMap> ItemsTab::buildList() const {
    const auto& items = model::ItemModelLocator::getInstance();
    rt::Ref<utils::HashMap> list;
    const rt::String code = selectRadio() ? rt::toString(selectRadio()->data) : rt::String(u"0");
    const auto key = [](const char16_t* k) { return itemData ? itemData->get(k) : rt::Value(rt::null); };
    if (itemData) {
        if (code == u"0") list = items->getItemChestList(key(u"chests"));
        if (code == u"1") list = items->getEquipList(key(u"equipments"));
        if (code == u"2") list = items->getFragmentList(key(u"fragments"));
        if (code == u"3") list = items->getDesignAndStuffList(key(u"designs"), key(u"stuffs"), key(u"exps"));
        if (code == u"4") list = items->getOtherList(key(u"maps"));
    }
    if (!list) list = rt::make<utils::HashMap>();
    sortList(*list, code == u"1");
    return list;
}

void ItemsTab::showControls(const rt::String& code) {
    for (const auto& b : {openChestBtn, integrateBtn, sellBtn, toEquipBtn, throwBtn, useBtn}) showButton(b, false);
    integrateText->setVisible(false);
    if (code == u"0") showButton(openChestBtn, true);
    if (code == u"1") showButton(sellBtn, true), showButton(toEquipBtn, true);
    if (code == u"2") {
        integrateText->setVisible(true);
        showButton(integrateBtn, isIntegrate());
    }
    checkBox->setVisible(code == u"0");
}

bool ItemsTab::isIntegrate() const {
    return model::FeatureModelLocator::getInstance()->isShowFeature(feature::FeatureName::ITEM_INTEGRATE);
}

void ItemsTab::itemRadioSelectedHandler(ListEvent& e) {
    auto cell = e.data.as<ItemRaido>();
    auto kind = cell ? cell->data().as<ItemRadioSimpleVO>() : nullptr;
    if (!kind) return;
    selectRadio() = kind;
    clear();
    _selectItem = rt::null;
    _items->selectItem(rt::null);
    showControls(rt::toString(kind->data));
    const auto list = buildList();
    _list->setData(list);
    _page->setCurrentPage(1);
    _page->setPageNum(pagesOf(list->length()));
    if (_list->numChildren() == 0) {
        showButton(integrateBtn, false);
        showButton(openChestBtn, false);
    } else {
        _list->setSelectedIndex(0);
    }
}

void ItemsTab::onShowListChange() {
    clear();
    if (!itemData) {
        _list->setData(nullptr);
        return;
    }
    const auto list = buildList();
    if (_page->currentPage() == 0) _page->setCurrentPage(1);
    _page->setPageNum(pagesOf(list->length()));
    if (_page->pageNum() < _page->currentPage()) _page->setPageNum(_page->currentPage());
    if (list->length() == 0) {
        _list->setData(nullptr);
        return;
    }
    _list->setData(utils::PagesUtil::getCurrentPageData(list, itemEachNum, _page->currentPage()));
    if (_list->numChildren() == 0) {
        clear();
        _selectItem = rt::null;
        return;
    }
    using commands::fleet::spirit::SpiritConversionCommand;
    const auto dataOf = [this](std::int32_t i) {
        auto cell = rt::as<components::velmarComponents::abstract::ItemRendererBase>(_list->getChildAt(i));
        return cell ? cell->data() : rt::Value(rt::null);
    };
    if (SpiritConversionCommand::IS_CONVERSION) {
        const rt::Value last = dataOf(_list->numChildren() - 1);
        onSelectChange(last.as<ItemBasicVO>() ? last : rt::Value(rt::null));
        SpiritConversionCommand::IS_CONVERSION = false;
    } else {
        onSelectChange(dataOf(0));
    }
}

void ItemsTab::pageChange(events::core::PageEvent& e) {
    clear();
    _selectItem = rt::null;
    _page->setCurrentPage(e.currentPage);
    _list->setData(utils::PagesUtil::getCurrentPageData(buildList(), itemEachNum, e.currentPage));
    _list->setSelectedIndex(0);
}

void ItemsTab::itemSelectedHandler(ListEvent& e) {
    const auto cell = e.data.as<components::velmarComponents::abstract::ItemRendererBase>();
    const rt::Value d = cell ? cell->data() : rt::Value(rt::null);
    const auto item = d.as<ItemBasicVO>();
    const auto last = _items->selectItem().as<ItemBasicVO>();
    if (last && item && last->role_item_id == item->role_item_id) {
        const auto options = gameUI::chatnew::ChatUserOptionTipPanel::getInstance();
        if (d.as<vo::item::ItemChestVO>()) {
            options->initOpenChestOptionTipPanel();
        } else if (auto fragment = d.as<vo::item::ItemFragmentVO>()) {
            _main->selectedFragment = fragment;
            options->initIntegrateOptionTipPanel2();
        } else if (auto equipment = d.as<vo::fleet::EquipmentRoleSimpleVO>()) {
            _main->selectedEquipments(equipment);
            options->initDisplayOptionTipPanel(true);
        } else if (d.as<vo::item::ItemStuffVO>()) {
            options->initStuffOptionTipPanel();
        }
    } else {
        closeOptionMenu();
    }
    if (item) _items->selectItem(d);
    if (d.as<vo::church::BlessVO>()) onSelectChange(d);
    if (auto itemCell = rt::as<ItemList>(cell)) glow(itemCell, true);
    // A picked fragment's count, green once complete (over the count line of the details).
    const auto fragment = _items->selectItem().as<vo::item::ItemFragmentVO>();
    if (!fragment || !d.as<vo::item::ItemFragmentVO>()) return;
    rt::String count = rt::numberToString(fragment->amount) + u" / " + rt::numberToString(fragment->fragments);
    if (fragment->amount >= fragment->fragments) count = ItemBasicVO::getColor(count, u"0b7200");
    integrateText->setHtmlText(utils::StringUtil::substitute(lang(u"710112"), rt::Value(count)));
    integrateText->setVisible(true);
}

void ItemsTab::onSelectChange(const rt::Value& value) {
    clear();
    _selectItem = value;
    if (value.isNullish()) {
        showButton(openChestBtn, false);
        utils::ToolTipUtil::getInstance(sellBtn)->setToolTip(u"");
        showButton(integrateBtn, false);
        return;
    }
    const auto chest = value.as<vo::item::ItemChestVO>();
    const auto fragment = value.as<vo::item::ItemFragmentVO>();
    if (chest) {
        checkBox->setSelected(false);
        showButton(openChestBtn, true);
    }
    if (fragment) {
        showButton(integrateBtn, isIntegrate());
        const auto role = _main ? _main->role() : nullptr;
        const std::int64_t vip = role ? static_cast<std::int64_t>(role->vip) : 0;
        if (model::ItemModelLocator::getInstance()->integrate_vip > vip && fragment->amount < fragment->fragments) {
            integrateBtn->setEnabled(false);
            utils::ToolTipUtil::getInstance(integrateBtn)->setToolTip(lang(u"71001905"));
        } else {
            integrateBtn->setEnabled(true);
            utils::ToolTipUtil::clear(integrateBtn);
        }
    }
    const auto item = value.as<ItemBasicVO>();
    if (item) {
        addPicture(item->name, static_cast<bool>(fragment));
        nameText->setText(item->title);
        infoText->setText(item->introduction);
    }
    if (fragment) {
        // The product's picture above the fragment's; a blessing product brings its name and glow.
        const auto bless =
            targetOf<vo::church::BlessBasicVO>(&common::StaticData::blessStaticData, fragment->synthetic_id);
        if (bless) {
            addPicture(bless->name, false);
            nameText->setText(bless->title);
            setBgForBless(*bless);
        } else {
            addPicture(fragment->name, true);
        }
    }
    if (const auto design = value.as<vo::item::ItemDesignVO>()) {
        rt::String lines = lang(u"380093") + u"\n";
        const std::pair<const char16_t*, std::uint32_t> parts[] = {
            {u"380066", design->sails}, {u"380067", design->deck}, {u"380068", design->cannon}, {u"380069", design->space}};
        for (const auto& [label, amount] : parts)
            if (amount != 0)
                lines += lang(label) + u" " + rt::numberToString(amount) + gameUI::ItemTipPanel::SPACE_STRING;
        infoText->setHtmlText(lines);
    }
    requireLevelText->setText(chest && chest->require_level > 0
                                  ? utils::StringUtil::substitute(lang(u"1200011"), rt::Value(chest->require_level))
                                  : rt::String(u""));
    if (fragment) {
        integrateText->setText(utils::StringUtil::substitute(lang(u"71001902"), rt::Value(fragment->amount),
                                                             rt::Value(fragment->fragments)));
        integrateText->setVisible(true);
    }
    const rt::String shownId = item ? item->role_item_id : rt::String(u"");
    for (std::int32_t i = 0; i < _list->numChildren(); ++i) {
        auto cell = rt::as<ItemList>(_list->getChildAt(i));
        auto entry = cell ? cell->data().as<ItemBasicVO>() : nullptr;
        if (cell) glow(cell, item && entry && entry->role_item_id == shownId);
    }
    const auto equipment = value.as<vo::fleet::EquipmentRoleSimpleVO>();
    if (!equipment) return;
    using vo::fleet::EquipmentSimpleVO;
    const rt::String& place = equipment->place;
    const char16_t* slot = place == EquipmentSimpleVO::ARMOR    ? u"710038"
                           : place == EquipmentSimpleVO::HEAD   ? u"710039"
                           : place == EquipmentSimpleVO::POOP   ? u"710040"
                           : place == EquipmentSimpleVO::WEAPON ? u"710041"
                                                                : nullptr;
    typeText->setText(slot ? lang(slot) : rt::String(u""));
    if (equipment->level != 0) {
        strengthenLevelText = rt::make<display::GameTextField>(0, false, false, u"left");
        config.place(strengthenLevelText, u"strengthenLevelText", *goods, u"strengthenLevelText");
        strengthenLevelText->setText(u"+" + rt::numberToString(equipment->level));
    }
    // Equipment keeps its sale and fitting buttons while one is shown (the clear above hid them).
    showButton(sellBtn, true);
    showButton(toEquipBtn, true);
    // A strengthened piece is degraded by the same button, at once.
    sellBtn->setLabel(lang(equipment->level != 0 ? u"710079" : u"710002"));
    utils::ToolTipUtil::getInstance(sellBtn)->setToolTip(
        utils::StringUtil::substitute(lang(u"710081"), rt::Value(equipment->sell_price)));
}

void ItemsTab::addPicture(const rt::String& name, bool isFragment) {
    auto icon = rt::make<components::GameLoader>(utils::ImgUrlUtil::getGoodPic(name), 50, 50, true, isFragment);
    config.place(icon, u"goodsIcon", *goods, u"goodsIcon");
}

void ItemsTab::setBgForBless(const vo::church::BlessBasicVO& bless) {
    // The church's back and the rarity glow lie below the pictures: the back first, then the glow.
    const auto back = church::BlessPicture::background(*goods);
    if (back) {
        back->setX(2);
        back->setY(2);
    }
    if (goods->numChildren() == 0) return;
    const auto icon = goods->getChildAt(goods->numChildren() - 1);
    _picture.draw(*this, *goods, static_cast<std::int32_t>(bless.rare), *icon);
    if (back) goods->setChildIndex(back, 0);
    if (const auto& glowView = _picture.glow()) {
        glowView->setX(27);
        glowView->setY(27);
        goods->setChildIndex(glowView, back ? 1 : 0);
    }
}

void ItemsTab::mousOverHandler(ListEvent& e) {
    const auto cell = e.data.as<components::velmarComponents::abstract::ItemRendererBase>();
    const rt::Value vo = cell ? cell->data() : rt::Value(rt::null);
    if (vo.isNullish()) return;
    const auto tipPanel = gameUI::ItemTipPanel::getInstance();
    if (auto equipment = vo.as<vo::fleet::EquipmentRoleSimpleVO>()) return tipPanel->setData(equipment, nullptr);
    if (auto fragment = vo.as<vo::item::ItemFragmentVO>()) {
        using S = common::StaticData;
        const std::uint32_t id = fragment->synthetic_id;
        if (auto equipment = targetOf<vo::fleet::EquipmentRoleSimpleVO>(&S::equipmentsStaticData, id)) {
            if (equipment->effects) equipment->baseEffects = equipment->effects;
            tipPanel->setEquipmentDataForRewards(equipment);
        }
        if (auto stuff = targetOf<vo::item::ItemStuffVO>(&S::stuffsStaticData, id)) tipPanel->setItemData(stuff, u"", false);
        if (auto spirit = targetOf<vo::item::ItemSpiritVO>(&S::spiritsStaticData, id)) tipPanel->setItemData(spirit, u"", false);
        if (auto bless = targetOf<vo::church::BlessBasicVO>(&S::blessStaticData, id)) tipPanel->setItemData(bless, u"", false);
        tipPanel->setFramgmentTitle(fragment);
        return;
    }
    if (auto bless = vo.as<vo::church::BlessVO>()) return tipPanel->initBlessData(bless);
    if (auto item = vo.as<ItemBasicVO>()) tipPanel->setItemData(item, u"", false);
}

void ItemsTab::mousOutHandler(ListEvent&) {
    if (gameUI::ItemTipPanel::exists()) gameUI::ItemTipPanel::getInstance()->removeEvent(rt::null);
}

void ItemsTab::removeChatUserOptionHandler(rt::MouseEvent& e) {
    if (dynamic_cast<ItemList*>(e.target())) return;
    closeOptionMenu();
}

void ItemsTab::openChestHandler(rt::MouseEvent&) {
    const auto item = _selectItem.as<ItemBasicVO>();
    if (!item) return tip(lang(u"710027"));
    if (auto chest = rt::as<vo::item::ItemChestVO>(item)) {
        const auto role = _main ? _main->role() : nullptr;
        if (role && chest->require_level > role->level) return tip(lang(u"1200012"));
    }
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_ITEM,
        rt::make<events::item::item::OpenChestItemEvent>(item->role_item_id, false, checkBox && checkBox->selected()));
}

void ItemsTab::sellHandler(rt::MouseEvent&) {
    const auto item = _selectItem.as<ItemBasicVO>();
    if (!item) return tip(lang(u"710025"));
    const auto kept = itemData ? itemData->get(u"equipments") : rt::Value(rt::null);
    const auto list = model::ItemModelLocator::getInstance()->getEquipList(kept);
    rt::Ref<vo::fleet::EquipmentRoleSimpleVO> equipment;
    if (list && list->arr())
        for (const rt::Value& v : list->arr()->items())
            if (auto e = v.as<vo::fleet::EquipmentRoleSimpleVO>(); e && e->role_item_id == item->role_item_id) {
                equipment = e;
                break;
            }
    if (!equipment) return;
    using mvc::control::MvcEventDispatcher;
    if (equipment->level != 0) {
        MvcEventDispatcher::dispatchEvent(common::Constants::MN_ITEM,
                                          rt::make<events::item::strengthen::DegradeEquipEvent>(equipment->role_item_id));
        return;
    }
    if (equipment->role_ship_id != u"0") return tip(lang(u"710026"));
    const rt::String text =
        utils::StringUtil::substitute(lang(u"710048"), rt::Value(ItemBasicVO::rareText(static_cast<std::int32_t>(equipment->rare)) +
                                                                 u" " + equipment->title)) +
        u"\n" + utils::StringUtil::substitute(lang(u"710049"), rt::Value(equipment->sell_price));
    const rt::String id = equipment->role_item_id;
    using components::Alert;
    Alert::show(text, Alert::Flags{{Alert::OK(), Alert::CANCEL()}},
                [id](events::core::CloseEvent& e) {
                    if (rt::toString(e.detail) == Alert::OK())
                        MvcEventDispatcher::dispatchEvent(common::Constants::MN_ITEM,
                                                          rt::make<events::item::item::SellItemEvent>(id));
                },
                true, 0, u"alert3", u"");
}

void ItemsTab::onIntegrateBtnClick(rt::MouseEvent&) {
    if (_selectItem.isNullish()) return tip(lang(u"71001903"));
    const auto fragment = _selectItem.as<vo::item::ItemFragmentVO>();
    if (!fragment) return;
    using mvc::control::MvcEventDispatcher;
    if (fragment->amount >= fragment->fragments) {
        MvcEventDispatcher::dispatchEvent(common::Constants::MN_ITEM,
                                          rt::make<events::item::item::ItemIntegrateEvent>(fragment->role_item_id, false));
        return;
    }
    if (fragment->integrate_price == 0) return tip(lang(u"71001904"));
    // The product's rarity and name: every table that holds it names it, the later one wins; a
    // spirit product cannot be bought.
    using S = common::StaticData;
    const std::uint32_t id = fragment->synthetic_id;
    std::int32_t rare = 0;
    rt::String title;
    const auto take = [&](const rt::Ref<ItemBasicVO>& product) {
        if (!product) return;
        rare = static_cast<std::int32_t>(product->rare);
        title = product->title;
    };
    take(targetOf<vo::fleet::EquipmentRoleSimpleVO>(&S::equipmentsStaticData, id));
    take(targetOf<vo::item::ItemStuffVO>(&S::stuffsStaticData, id));
    if (targetOf<vo::item::ItemSpiritVO>(&S::spiritsStaticData, id)) return tip(lang(u"71001904"));
    take(targetOf<vo::church::BlessBasicVO>(&S::blessStaticData, id));
    if (rare == 0 || rare == 1) rare = 11;
    const auto role = _main ? _main->role() : nullptr;
    const std::int64_t vip = role ? static_cast<std::int64_t>(role->vip) : 0;
    if (model::ItemModelLocator::getInstance()->integrate_vip > vip) {
        components::Alert::show(lang(u"71001905"), std::nullopt, nullptr, true, 0, u"alert3", u"");
        return;
    }
    const rt::String info = lang(u"1200013") + u"\n" + ItemBasicVO::getColor(title, ItemBasicVO::rareColorString(rare), true);
    rt::Weak<ItemsTab> weak(this);
    PayPanel::showPayPanel(
        info, static_cast<std::int32_t>(fragment->integrate_price),
        [weak] {
            if (auto tab = weak.lock()) tab->itemIntegrateHandler();
        },
        u"", u"", 1);
}

void ItemsTab::itemIntegrateHandler() {
    const auto item = _selectItem.as<ItemBasicVO>();
    if (!item) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_ITEM,
                                                    rt::make<events::item::item::ItemIntegrateEvent>(item->role_item_id, true));
}

void ItemsTab::toEquipHandler(rt::MouseEvent&) { fleet::showFleet(common::WindowName::FLEET_EQUIPMENT_TAB); }

void ItemsTab::clear() {
    _picture.clear();
    goods->removeChildren();
    strengthenLevelText = nullptr;
    for (const auto& t : {nameText, infoText, requireLevelText, integrateText, typeText}) t->setText(u"");
    for (const auto& b : {openChestBtn, throwBtn, sellBtn, useBtn, toEquipBtn, integrateBtn}) showButton(b, false);
}

}  // namespace game::module::item
