/*
 * Renders one achievement as a picture, title, description and rarity stars, greyed until it is
 * completed. The constructor builds the fixed views and listeners once; dataChanged then refills
 * them for each entry, sorting its target_type into a Kind that decides where the target data,
 * picture and rarity come from. Clicks and hovers become item events for the list, links in the
 * description go to the task guide, and the title radio sends a request. Handlers look up the
 * current entry when they fire, since the row may have been given another one.
 */
#include "game/module/achievement/EquipAchievementItem.h"

#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/effects/ASStyle.h"
#include "game/events/achievement/SetAchievementTitleEvent.h"
#include "game/module/achievement/AchievementRadio.h"
#include "game/module/gameUI/StartNumberScript.h"
#include "game/module/gameUI/ToolTipPanel.h"
#include "game/module/gameUI/chatnew/ChatItem.h"
#include "game/module/task/TaskGuideManager.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/GameFormat.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/StringUtil.h"
#include "game/vo/achievement/AchievementManageVO.h"
#include "game/vo/achievement/AchievementVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/item/ItemRadioSimpleVO.h"
#include "game/vo/task/TaskSimpleVO.h"
#include "rt/Array.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/TextEvent.h"

namespace game::module::achievement {

using P = EquipAchievementItem;
RT_DEFINE_CLASS(EquipAchievementItem, "game.module.achievement.EquipAchievementItem") {
    c.var(u"nameText", &P::nameText)
        .var(u"tipText", &P::tipText)
        .var(u"achievementItem", &P::achievementItem)
        .var(u"selectTitleRadio", &P::selectTitleRadio)
        .constructible();
}

using components::velmarComponents::events::ItemRendererEvent;
using M = vo::achievement::AchievementManageVO;
using vo::achievement::AchievementVO;

namespace {

// Groups the model's type codes by how a row is drawn. Each kind but Title and None has its own
// static table in dataChanged.
enum class Kind { Equipment, Ship, Material, Title, Bless, Partner, None };

Kind kindOf(const rt::String& code) {
    if (code == M::POOP || code == M::HEAD || code == M::ARMOR || code == M::WEAPON) return Kind::Equipment;
    if (code == M::SHIP) return Kind::Ship;
    if (code == M::SHIPMATERIAL || code == M::SHIPMATERIAL_X) return Kind::Material;
    if (code == M::CAMPAIGN || code == M::ACTIVITY || code == M::EXPERIENCE || code == M::CHAMBEROFCOMMERCE)
        return Kind::Title;
    if (code == M::BLESS) return Kind::Bless;
    if (code == M::PARTNER) return Kind::Partner;
    // An unlisted code is no error: the row then has no target, so it shows no picture, an empty
    // title and rarity 0.
    return Kind::None;
}

// Reads a key as text, giving an empty string when o is no object or the value is null or
// undefined, so the text "null" cannot reach a label or a picture address.
rt::String textOf(const rt::Value& o, const char16_t* key) {
    const rt::Value v = o.as<rt::Object>() ? rt::getProperty(o, key) : rt::Value(rt::null);
    return v.isNullish() ? rt::String::empty() : rt::toString(v);
}

std::int32_t rareOf(const rt::Value& o) {
    const rt::Value v = o.as<rt::Object>() ? rt::getProperty(o, u"rare") : rt::Value(rt::null);
    return v.isNullish() ? 0 : rt::toInt32(v);
}

// A new array comes back in both cases. The empty one matters as much as the grey one, because
// setting it takes the grey off a reused row.
rt::Ref<rt::Array> grayFilters(bool gray) {
    auto list = rt::make<rt::Array>();
    if (gray) list->push(rt::Value(effects::ASStyle::GRAY_FILTER()));
    return list;
}

}  // namespace

EquipAchievementItem::EquipAchievementItem() {
    setItemWidth(188);
    setItemHeight(52);
    // Kept in a member because dataChanged places pictures with the same layout later.
    config = ui::Layout::of(common::Constants::UIC_ACHIEVEMENT(), u"equipAchievementItem");
    // The build has to come before the listeners below, which dereference achievementItem; nothing
    // else in the constructor makes that view.
    config.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text});
    // The picture's holder: the frame the layout names, a plain holder without one.
    _itemIcon = rt::as<rt::Sprite>(config.view(u"itemIcon", *this, u"itemIcon"));
    if (!_itemIcon) _itemIcon = config.place(rt::make<rt::Sprite>(), u"itemIcon", *this, u"itemIcon");
    // Clicks count on the whole row, but hovering only on achievementItem.
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &P::clickHandler);
    _listeners.on(*achievementItem, rt::MouseEvent::ROLL_OVER, this, &P::overHandler);
    _listeners.on(*achievementItem, rt::MouseEvent::ROLL_OUT, this, &P::outHandler);
    // Heard on the row itself, as link events bubble up from the text that holds the link.
    _listeners.on(*this, rt::TextEvent::LINK, this, &P::tipClickHandler);
    _rateStar = rt::make<gameUI::StartNumberScript>();
    _rateStar->setName(u"rateStar");
    _rateStar->setX(168);
    _rateStar->setY(11);
    addChild(_rateStar);
    setMouseEnabled(true);
    setButtonMode(true);
    selectTitleRadio = rt::make<AchievementRadio>();
    selectTitleRadio->setName(u"selectTitleRadio");
    selectTitleRadio->setX(192);  // in the gap before the right column (the grid's columns 223 apart)
    selectTitleRadio->setY(16);
    selectTitleRadio->setVisible(false);
    selectTitleRadio->setMouseEnabled(false);
    selectTitleRadio->setMouseChildren(false);
    addChild(selectTitleRadio);
    _listeners.on(*selectTitleRadio, ItemRendererEvent::ITEMRENDER_SELECTED, this, &P::selectTitleRadioClick);
    // The application build's button (the row's own child: its handler goes with the row).
    increaseBtn = common::AppManager::getInstance()->addIncreaseBtnHandler(
        *this, 43, 9, [this](rt::Event& e) { increaseBtnClickHandler(e); }, 16, 16);
}

rt::Ref<AchievementVO> EquipAchievementItem::achievement() const { return data().as<AchievementVO>(); }

void EquipAchievementItem::setSelectTitleRadio(bool bol) {
    selectTitleRadio->setSelected(bol);
}

// Rows are reused, so everything the last entry left is taken down first: the blessing drawing,
// the picture and the title radio. Only then is the new entry read into a target, from which the
// picture, the title and the rarity follow.
void EquipAchievementItem::dataChanged() {
    const auto a = achievement();
    if (increaseBtn) increaseBtn->setVisible(false);  // none on the web
    _bless.clear();
    while (_itemIcon->numChildren() > 0) _itemIcon->removeChildAt(0);
    // Stays null unless a target is found below.
    _gameLoader = nullptr;
    selectTitleRadio->setVisible(false);
    selectTitleRadio->setMouseEnabled(false);
    selectTitleRadio->setMouseChildren(false);
    if (!a) {
        nameText->setHtmlText(u"");
        tipText->setHtmlText(u"");
        _rateStar->setData(0, false);
        return;
    }
    const Kind kind = kindOf(a->target_type);
    const bool completed = a->status == vo::task::TaskSimpleVO::COMPLETED;
    rt::String progress = rt::String::empty();
    rt::Value target = rt::null;
    rt::String url = rt::String::empty();
    using utils::ImgUrlUtil;
    switch (kind) {
        case Kind::Equipment: target = AchievementVO::staticRow(u"equipmentsStaticData", a->target_id); break;
        case Kind::Ship: target = AchievementVO::staticRow(u"shipsStaticData", a->target_id); break;
        case Kind::Material: target = AchievementVO::staticRow(u"stuffsStaticData", a->target_id); break;
        // A title has no table of its own, so the achievement serves as its target and supplies
        // the title text.
        case Kind::Title: target = rt::Value(a); break;
        case Kind::Bless: target = AchievementVO::staticRow(u"blessStaticData", a->target_id); break;
        case Kind::Partner: target = AchievementVO::staticRow(u"partnersStaticData", a->target_id); break;
        case Kind::None: break;
    }
    const bool found = target.as<rt::Object>() != nullptr;
    if (found) {
        // Ships and partners have their own image addresses, a partner's taken from "header" and
        // not "name". Titles share one fixed picture; the remaining kinds use the goods picture of
        // their name.
        switch (kind) {
            case Kind::Ship: url = ImgUrlUtil::getShipImg(textOf(target, u"name")); break;
            case Kind::Title: url = ImgUrlUtil::getGoodPic(u"title"); break;
            case Kind::Partner: url = ImgUrlUtil::getImage(textOf(target, u"header"), u"png"); break;
            default: url = ImgUrlUtil::getGoodPic(textOf(target, u"name")); break;
        }
        _gameLoader = rt::make<components::GameLoader>(url, 50, 50, true, false);
        _gameLoader->setName(u"picture");
        // A ship picture sits at the holder's origin; the others go to the layout's "img" place.
        if (kind == Kind::Ship) {
            _itemIcon->addChild(_gameLoader);
        } else {
            config.place(_gameLoader, u"img", *_itemIcon, u"picture");
        }
    }
    if (kind == Kind::Title) {
        selectTitleRadio->setData(rt::Value(rt::make<vo::item::ItemRadioSimpleVO>(u" ", rt::Value(rt::String(u"AchievementTitle")))));
        // Only a completed title can be chosen, so the radio otherwise stays hidden and without
        // mouse input, as reset above.
        if (completed) {
            selectTitleRadio->setVisible(true);
            selectTitleRadio->setMouseEnabled(true);
            selectTitleRadio->setMouseChildren(true);
        }
        // Progress is for unfinished titles that ask for it: current 3 of amount 10 gives the two
        // formatted numbers joined as "3/10". In every other case it stays empty, and the name is
        // then the bare title.
        if (a->show_progress && !completed)
            progress = utils::GameFormat::getMyriadNumber2(a->current) + u"/" + utils::GameFormat::getMyriadNumber2(a->amount);
        if (increaseBtn && common::AppConfig::isApp()) increaseBtn->setVisible(true);
    }
    // A title row shows the achievement's own rarity (the model's object stays as it is).
    const std::int32_t rare = !found ? 0 : kind == Kind::Title ? static_cast<std::int32_t>(a->achieve_rare) : rareOf(target);
    // The found test also guarantees the loader dereferenced here, since both depend on the same
    // target. The background goes into the holder before the blessing is drawn.
    if (kind == Kind::Bless && completed && found) {
        church::BlessPicture::background(*_itemIcon);
        _bless.draw(*this, *_itemIcon, rare, *_gameLoader);
    }
    const rt::String title = found ? textOf(target, u"title") : rt::String::empty();
    nameText->setHtmlText(progress.isEmpty() ? title : utils::StringUtil::substitute(common::lang(u"201330"), title, progress));
    tipText->setHtmlText(task::TaskGuideManager::getInstance()->getTransferString(a->introduction, u"0b7200"));
    // The "|" marks in the detail text are dropped for display; the button handler below does the
    // same.
    tipText->setToolTip(a->detail.replaceAll(u"|", u""));
    _rateStar->setData(static_cast<std::uint32_t>(rare), completed);
    // Rarity colours the name only once the achievement is completed; before that it is a plain
    // grey.
    nameText->setTextColor(completed ? vo::item::ItemBasicVO::rareColor(rare) : 0xA7A7A7);
    // The filter on the holder covers the picture inside it. The casts give the three views one
    // common type for the loop.
    for (const auto& view : {rt::Ref<rt::DisplayObject>(_itemIcon), rt::Ref<rt::DisplayObject>(_rateStar),
                             rt::Ref<rt::DisplayObject>(nameText)})
        view->setFilters(grayFilters(!completed));
}

void EquipAchievementItem::clickHandler(rt::MouseEvent&) {
    dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED);
}

void EquipAchievementItem::overHandler(rt::MouseEvent&) {
    dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OVER);
}

void EquipAchievementItem::outHandler(rt::MouseEvent&) {
    dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OUT);
}

void EquipAchievementItem::tipClickHandler(rt::TextEvent& e) {
    const rt::String marker = gameUI::chatnew::ChatItem::SHOW_LINK_GUIDE;
    const auto at = e.text.indexOf(marker);
    // Links without the marker are ignored. Otherwise its first occurrence is cut out and the rest
    // joined: "ab", the marker and "12" reach the guide as "ab12".
    if (at < 0) return;
    task::TaskGuideManager::getInstance()->checkLinkGuide(e.text.substring(0, at) + e.text.substring(at + marker.length()));
}

void EquipAchievementItem::increaseBtnClickHandler(rt::Event&) {
    if (const auto a = achievement()) gameUI::ToolTipPanel::getInstance()->setText(a->detail.replaceAll(u"|", u""));
}

// The choice is not stored here; the request carries the achievement's role_task_id. An empty row
// sends nothing.
void EquipAchievementItem::selectTitleRadioClick(rt::Event&) {
    const auto a = achievement();
    if (!a) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_ACHIEVEMENT,
                                                    rt::make<events::achievement::SetAchievementTitleEvent>(a->role_task_id));
}

}  // namespace game::module::achievement
