/*
 * Assembles the participation view and turns arrow clicks into page changes of the fleet grid. The
 * view keeps no page number of its own: each handler reads the grid's pager, moves it by one and
 * then has the grid redraw.
 */
#include "game/module/war/WarParticipateSprite.h"

#include "game/common/Constants.h"
#include "game/module/war/WarBars.h"
#include "game/module/war/WarFleetListSprite.h"
#include "game/ui/Layout.h"
#include "game/ui/Page1.h"
#include "rt/MouseEvent.h"

namespace game::module::war {

RT_DEFINE_CLASS(WarParticipateSprite, "game.module.war.WarParticipateSprite") {
    c.var(u"leftArrow", &WarParticipateSprite::leftArrow).var(u"rightArrow", &WarParticipateSprite::rightArrow);
}

WarParticipateSprite::WarParticipateSprite() {
    setName(u"warParticipateSprite");
    ui::Layout::of(common::Constants::UIC_WAR(), u"war/WarParticipateSprite")
        .build(*this, *this, {ui::Layout::Kind::DisplayObject});
    // An arrow the layout did not supply becomes an empty sprite, so the listeners below have an
    // object to attach to.
    for (auto* arrow : {&leftArrow, &rightArrow})
        if (!*arrow) {
            auto blank = rt::make<rt::Sprite>();
            blank->setName(arrow == &leftArrow ? u"leftArrow" : u"rightArrow");
            addChild(blank);
            *arrow = blank;
        }
    warTopBarSprite = rt::make<WarTopBarSprite>();
    addChild(warTopBarSprite);
    warFleetListSprite = rt::make<WarFleetListSprite>();
    addChild(warFleetListSprite);
    warBottomBarSprite = rt::make<WarBottomBarSprite>();
    addChild(warBottomBarSprite);
    _listeners.on(*leftArrow, rt::MouseEvent::CLICK, this, &WarParticipateSprite::leftArrowClickHandler);
    _listeners.on(*rightArrow, rt::MouseEvent::CLICK, this, &WarParticipateSprite::rightArrowClickHandler);
}

void WarParticipateSprite::leftArrowClickHandler(rt::MouseEvent&) {
    const auto& page = warFleetListSprite->page();
    // Pages count from 1, so the first page has nothing before it.
    if (page->currentPage() <= 1) return;
    page->setCurrentPage(page->currentPage() - 1);
    warFleetListSprite->initDataHandler();
}

void WarParticipateSprite::rightArrowClickHandler(rt::MouseEvent&) {
    const auto& page = warFleetListSprite->page();
    // With 3 pages a click on page 2 goes to 3, and a click on page 3 does nothing. A page count
    // of 0 stops here too.
    if (page->currentPage() >= page->pageNum()) return;
    page->setCurrentPage(page->currentPage() + 1);
    warFleetListSprite->initDataHandler();
}

}  // namespace game::module::war
