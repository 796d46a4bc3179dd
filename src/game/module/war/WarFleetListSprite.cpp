/*
 * Fills the fleet grid one page at a time from the war model's members, then adds the ship
 * pictures in a second pass, because their library may still be loading. Both redraw entries lead
 * to fillPage, which sets the list's data first and runs addShip at once or when the load
 * completes. The pager holds the current page, so whoever changes it must do so before asking for
 * a redraw.
 */
#include "game/module/war/WarFleetListSprite.h"

#include "com/norrik/utils/MyDisplayObject.h"
#include "com/norrik/utils/MyRandom.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/interfaces/IResource.h"
#include "game/components/velmarComponents/List.h"
#include "game/events/core/PageEvent.h"
#include "game/model/WarModelLocator.h"
#include "game/module/mainHarbor/ShipSprite.h"
#include "game/module/war/WarFleetItem.h"
#include "game/ui/Layout.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/utils/PagesUtil.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/war/WarMemberSimpleVO.h"
#include "game/vo/war/WarPrepareInfoVO.h"
#include "game/vo/war/WarVO.h"
#include "rt/Weakly.h"
#include "rt/tween/Ease.h"
#include "rt/tween/TweenMax.h"

namespace game::module::war {

RT_DEFINE_CLASS(WarFleetListSprite, "game.module.war.WarFleetListSprite") {}

using components::velmarComponents::List;

namespace {

// No war, no prepare info and an empty member map all come back as null, so callers need a single
// test.
rt::Ref<utils::HashMap> members() {
    const auto& war = model::WarModelLocator::getInstance()->warVO;
    const auto m = war && war->prepare_info ? war->prepare_info->members : nullptr;
    return m && m->length() > 0 ? m : nullptr;
}

}  // namespace

WarFleetListSprite::WarFleetListSprite() {
    setName(u"warFleet");
    const auto config = ui::Layout::of(common::Constants::UIC_WAR(), u"war/WarParticipateSprite/warFleet");
    // Two rows of five give ten cells, which must match pageEachNum.
    _list = config.place(rt::make<List>(2, 5, &WarFleetItem::staticClassInfo(), 0, 0), u"list", *this, u"list");
    _page = config.place(rt::make<ui::Page1>(u"page1", 0), u"page", *this, u"page");
    _listeners.on(*_page, events::core::PageEvent::FLIP, this, &WarFleetListSprite::pageChange);
    setMouseEnabled(false);
    _list->setMouseEnabled(false);
}

void WarFleetListSprite::initListHandler() {
    _page->clear();
    if (const auto m = members()) {
        // The page count is set before fillPage, which reads the current page back from the pager.
        _page->setPageNum(static_cast<std::uint32_t>(m->length()), static_cast<std::uint32_t>(pageEachNum));
        fillPage();
    } else {
        _list->setData(nullptr);
    }
}

void WarFleetListSprite::initDataHandler() {
    if (members()) fillPage();
}

void WarFleetListSprite::fillPage() {
    // Callers have already checked that members() is not null.
    _list->setData(utils::PagesUtil::getCurrentPageData(members(), pageEachNum, _page->currentPage()));
    if (const auto& res = common::CommonNew::res()) {
        // When load returns false the pictures are placed right away instead of from the callback.
        if (!res->load(rt::weakly(this, [this] { addShip(); }))) addShip();
    } else {
        addShip();
    }
}

void WarFleetListSprite::pageChange(events::core::PageEvent& e) {
    _page->setCurrentPage(e.currentPage);
    initDataHandler();
}

void WarFleetListSprite::addShip() {
    // Walks the cells as they are when the load completes, so after a quick flip the pictures
    // follow the page then shown.
    for (std::int32_t i = 0; i < _list->numChildren(); ++i) {
        const auto cell = rt::as<WarFleetItem>(_list->getChildAt(i));
        if (!cell || !cell->vo()) continue;
        const auto ship = WarFleetItem::flagship(*cell->vo());
        const auto& holder = cell->roleShipSprite();
        if (!ship || !holder) continue;
        // Emptied first, since the same cell can be filled again on a later redraw and the ships
        // would pile up.
        com::norrik::utils::MyDisplayObject::removeAllChildren(holder->shipLayer);
        com::norrik::utils::MyDisplayObject::removeAllChildren(holder->textSprit);
        const auto picture =
            rt::as<rt::DisplayObject>(utils::Initialization::getInstance(u"battle.ships." + ship->name + u"_R"));
        if (!picture) {
            utils::Log::print(this, u"没有自己的船", ship->name);
            return;
        }
        holder->shipLayer->addChild(picture);
        // Made once per holder and kept over later redraws: an invisible rectangle from (75, 65)
        // to (225, 175).
        if (!holder->hitArea()) {
            auto hit = rt::make<rt::Sprite>();
            hit->setMouseEnabled(false);
            hit->graphicsRef().beginFill(0x00FF00, 0);
            hit->graphicsRef().drawRect(75, 65, 150, 110);
            hit->graphicsRef().endFill();
            holder->addChild(hit);
            holder->setHitArea(hit);
        }
        holder->setMouseChildren(false);
        holder->setButtonMode(false);
        holder->setMouseEnabled(false);
        holder->kill();  // a picture placed again bobs once
        // The layer swings to (5, 5) and back without end. Each leg lasts a random 1 to 1.2
        // seconds, so neighbouring ships drift out of step.
        if (!common::AppConfig::isApp())
            holder->tweenMax = rt::tween::TweenMax::to(
                holder->shipLayer, com::norrik::utils::MyRandom::randBetween(1, 1.2),
                {{u"x", 5}, {u"y", 5}, {u"yoyo", true}, {u"repeat", -1}, {u"ease", rt::tween::Sine::easeInOut}});
    }
}

}  // namespace game::module::war
