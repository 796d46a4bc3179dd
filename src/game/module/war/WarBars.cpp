/*
 * Builds the two bars of the war scene and fills them from the war model's prepare info. Neither
 * bar keeps a copy of that info: it is read anew at each initDataHandler and each buff click, so
 * the bars stay current only if they are redrawn after the model changes. Clicks and choices
 * change nothing here directly; they open a panel or send an event on the war channel. The two
 * free functions for labels and boxes also serve the fleet rows.
 */
#include "game/module/war/WarBars.h"

#include "com/norrik/utils/MyString.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/interfaces/IConfig.h"
#include "game/components/MyComboBox.h"
#include "game/components/TextLink.h"
#include "game/display/GameTextField.h"
#include "game/events/war/WarSceneEvents.h"
#include "game/model/WarModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/war/WarInfoPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/Initialization.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/war/WarBuffVO.h"
#include "game/vo/war/WarPrepareInfoVO.h"
#include "game/vo/war/WarTargetSimpleVO.h"
#include "game/vo/war/WarVO.h"
#include "rt/Event.h"
#include "rt/MouseEvent.h"
#include "rt/Weakly.h"

namespace game::module::war {

RT_DEFINE_CLASS(WarTopBarSprite, "game.module.war.WarTopBarSprite") {
    c.var(u"buffSprite", &WarTopBarSprite::buffSprite).var(u"buffText", &WarTopBarSprite::buffText);
}
RT_DEFINE_CLASS(WarBottomBarSprite, "game.module.war.WarBottomBarSprite") {}

using common::lang;

namespace {

ui::Layout bar(const char16_t* name) {
    return ui::Layout::of(common::Constants::UIC_WAR(), rt::String(u"war/WarParticipateSprite/") + name);
}

// Null stands both for a model without warVO and for one without prepare info, so callers need a
// single test.
rt::Ref<vo::war::WarPrepareInfoVO> prepareInfo() {
    const auto& war = model::WarModelLocator::getInstance()->warVO;
    return war ? war->prepare_info : nullptr;
}

}  // namespace

// Only the title is escaped, the suffix goes in as given. A missing table is treated like an
// unknown harbour and gives the empty label.
rt::String warHarbourLabel(std::int32_t harborId, const rt::String& suffix) {
    if (harborId == 0) return suffix;
    const auto table = common::StaticData::getInstance()->harborsStaticData();
    const auto harbour = table ? table->getValueByKey(rt::Value(harborId)).as<vo::harbor::HarborSimpleVO>() : nullptr;
    return harbour ? com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(harbour->title) + suffix
                   : rt::String(u"");
}

rt::Ref<components::MyComboBox> warComboBox() {
    auto box = rt::make<components::MyComboBox>();
    if (const auto& settings = common::CommonNew::config()) {
        const rt::Value style = settings->getStyle(u"comboBox1");
        // A style that is not an object is ignored and the box is returned unstyled, so callers
        // get a box either way.
        if (style.as<rt::Object>()) utils::Initialization::init(box, nullptr, style);
    }
    return box;
}

// ---- the top bar ----

WarTopBarSprite::WarTopBarSprite() {
    setName(u"warTopBarSprite");
    const auto config = bar(u"warTopBarSprite");
    config.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::StaticText, ui::Layout::Kind::Text});
    // initDataHandler writes to buffText without a null test, so a layout lacking it gets an empty
    // field.
    if (ui::Layout::missing(buffText)) buffText = rt::make<display::GameTextField>(), buffText->setName(u"buffText"), addChild(buffText);
    _textLink = config.place(rt::make<components::TextLink>(true), u"introTxt", *this, u"introTxt");
    _textLink->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(lang(u"3300023"), u"#"));
    _listeners.on(*_textLink, rt::MouseEvent::CLICK, this, &WarTopBarSprite::linkClick);
    // The click needs an event dispatcher; if the layout's part is not one, the cast gives null
    // and the icon stays without a click.
    if (auto clickable = rt::as<rt::EventDispatcher>(buffSprite))
        _listeners.on(*clickable, rt::MouseEvent::CLICK, this, &WarTopBarSprite::buffClick);
}

void WarTopBarSprite::initDataHandler() {
    const auto info = prepareInfo();
    // Without a buff the text is left alone, so the last title stays if the buff disappears.
    if (info && info->buff) buffText->setHtmlText(info->buff->effect_title);
}

void WarTopBarSprite::linkClick(rt::MouseEvent&) { WarInfoPanel::show(); }

void WarTopBarSprite::buffClick(rt::MouseEvent&) {
    const auto info = prepareInfo();
    if (!info || !info->buff) return;
    // The price is the one in the model at the moment of the click. The callback captures nothing,
    // so it does not depend on this bar still existing when the payment is confirmed.
    PayPanel::showPayPanel(lang(u"3300027"), static_cast<std::int32_t>(info->buff->need_gold), [] {
        mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_WAR,
                                                        rt::make<events::war::WarUpgradeBuffEvent>());
    });
}

// ---- the bottom bar ----

WarBottomBarSprite::WarBottomBarSprite() {
    setName(u"warBottomBarSprite");
    const auto config = bar(u"warBottomBarSprite");
    config.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::StaticText});
    combobox = config.place(warComboBox(), u"combobox", *this, u"combobox");
    _listeners.on(*combobox, rt::Event::CHANGE, this, &WarBottomBarSprite::changeHandler);
}

void WarBottomBarSprite::initDataHandler() {
    const auto info = prepareInfo();
    const auto targets = info ? info->targets : nullptr;
    if (!targets) {
        setVisible(false);
        return;
    }
    if (targets->length() == 0) return;  // an empty list keeps the bar as it was
    combobox->removeAll();
    std::int32_t chosen = -1;
    const rt::String suffix = lang(u"3300022");
    for (std::int32_t i = 0; i < targets->length(); ++i) {
        const auto t = targets->getValueByIndex(i).as<vo::war::WarTargetSimpleVO>();
        if (!t) continue;
        // Read before addItem, the length is the index this row is about to get. The loop counter
        // would not do, because entries of another type are skipped: if entry 1 is skipped and
        // entry 2 is selected, chosen is 1 while i is 2.
        if (t->selected) chosen = combobox->length();
        combobox->addItem(warHarbourLabel(t->harbor_id, suffix), rt::Value(t->harbor_id));
    }
    setVisible(true);
    // Set once the rows are in place. Without a selected target chosen is still -1 and no index is
    // set.
    if (chosen >= 0) combobox->setSelectedIndex(chosen);
}

void WarBottomBarSprite::changeHandler(rt::Event&) {
    const std::int32_t i = combobox->selectedIndex();
    // A negative index means no row is chosen, so there is no harbour id to send.
    if (i < 0) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_WAR, rt::make<events::war::WarChangeTargetEvent>(rt::toInt32(combobox->getItemDataAt(i))));
}

}  // namespace game::module::war
