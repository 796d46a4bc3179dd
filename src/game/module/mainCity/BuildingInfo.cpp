/*
 * Fills the building layer from the first matching elements of the UIC_MAIN_CITY document and
 * answers its clicks. The constructor only keeps the node list, so nothing shows until review()
 * empties the layer and adds the buildings, the firecracker, the night sky and the ornament in
 * that order. The firecracker and the sky are made anew by each review, and the handlers work on
 * these two shared clips. Buildings are found again by their child name, so the names given while
 * building are also the keys getBuildingPointById() searches by.
 */
#include "game/module/mainCity/BuildingInfo.h"

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/events/harbor/HarborCelebrateEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/gameUI/chatnew/textGo/ITextGo.h"
#include "game/module/mainCity/BuildingItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "assets/Symbols.h"
#include "rt/BitmapData.h"
#include "rt/DynObject.h"
#include "rt/Graphics.h"
#include "rt/JSON.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/Weakly.h"
#include "rt/XML.h"

namespace game::module::mainCity {

using common::CommonNew;
using common::Constants;
using utils::Initialization;
using utils::Log;

RT_DEFINE_CLASS(BuildingInfo, "game.module.mainCity.BuildingInfo") {}

namespace {

// Null when the document is absent or has no such element, so callers must test the result before
// reading attributes.
rt::Ref<rt::XML> cityElement(const char16_t* name) {
    const auto& doc = Constants::UIC_MAIN_CITY();
    auto list = doc ? doc->elements(name) : nullptr;
    return list && !list->empty() ? list->at(0) : nullptr;
}

}  // namespace

BuildingInfo::BuildingInfo() {
    // Without the element _xl stays null, and addBuilding() then makes no buildings but still
    // makes the firecracker and the sky.
    if (const auto element = cityElement(u"buildingInfo")) _xl = element->elements();
    initPositionResize();
    _listeners.add(*CommonNew::commonEventDispatcher(), CommonNew::GAME_STAGE_RESIZE, this, u"resize",
                   [this](rt::Event& e) { initPositionResize(&e); });
}

void BuildingInfo::initPositionResize(rt::Event*) {
    // The constructor calls this before addBuilding() has made the sky, so a null sky is a normal
    // case here.
    if (!_nightbg) return;
    if (auto fire = _nightbg->getChildByName(u"fireFlower")) {
        fire->setX(600);
        fire->setY(100);
    }
}

void BuildingInfo::review() {
    // Drops the children of the last harbour first; the add methods below append and would
    // otherwise stack a second set on top.
    removeChildren();
    addBuilding();
    addOrnament();
}

void BuildingInfo::addBuilding() {
    if (_xl)
        for (std::size_t i = 0; i < _xl->length(); ++i) {
            auto item = rt::make<BuildingItem>(_xl->at(i));
            item->setName(_xl->at(i)->attribute(u"name"));
            Initialization::init(item, this);
            item->init();
        }

    _firecracker = rt::as<rt::MovieClip>(Initialization::getInstance(u"mainCity.view.Baozhu"));
    // An empty clip stands in when the class is not loaded, so the lines below and
    // harborDataChange() have an object to work on.
    if (!_firecracker) _firecracker = rt::make<rt::MovieClip>();
    _firecracker->setName(u"firecracker");
    const auto cracker = cityElement(u"firecracker");
    Initialization::init(_firecracker, this, rt::null, cracker ? cracker->attribute(u"property") : rt::String(u""));
    // Set after the "property" has been applied, so this position wins over one given there.
    _firecracker->setX(380);
    _firecracker->setY(295);
    _firecracker->setButtonMode(true);
    _firecracker->on(rt::MouseEvent::CLICK, this, &BuildingInfo::doFire);

    _nightbg = rt::make<rt::MovieClip>();
    _nightbg->setName(u"nightbg");
    if (auto sky = assets::Symbols::createBitmap(u"mainCity.view.NightBg")) {
        _nightbg->graphicsRef().beginBitmapFill(sky, nullptr, true, false);
        // With the offset below, the sky covers x from -140 to 1140 and y from -100 to 700 of the
        // layer. A firework at (600, 100) in the sky therefore stands at (460, 0) in the layer.
        _nightbg->graphicsRef().drawRect(0, 0, 1280, 800);
        _nightbg->graphicsRef().endFill();
    }
    addChild(_nightbg);
    _nightbg->setX(-140);
    _nightbg->setY(-100);
    _nightbg->setVisible(false);
    _nightbg->on(rt::MouseEvent::CLICK, this, &BuildingInfo::overMovie);
    // A click on a firework must report the sky as its target, since overMovie() looks for
    // "fireFlower" among the children of the target.
    _nightbg->setMouseChildren(false);

    // One binding: the one of the last review goes first.
    _bindings.clear();
    const auto& main = model::MainModelLocator::getInstance()->main;
    _bindings.setter(main, u"harbor", this, &BuildingInfo::harborDataChange);
    // Applies the present harbour at once, so the new firecracker does not wait for the next
    // change to get its visibility.
    harborDataChange(rt::Value(main->harbor()));
}

// A value that is not a harbour, null included, leaves the firecracker as it was.
void BuildingInfo::harborDataChange(const rt::Value& value) {
    const auto harbor = value.as<vo::harbor::HarborSimpleVO>();
    if (!harbor || !_firecracker) return;
    _firecracker->setVisible(harbor->isCelebration);
}

void BuildingInfo::overMovie(rt::MouseEvent& e) {
    auto* sky = dynamic_cast<rt::MovieClip*>(e.target());
    if (!sky) return;
    if (auto fire = sky->getChildByName(u"fireFlower")) {
        sky->removeChild(fire);
        sky->setVisible(false);
    }
}

// Only the firework depends on its class being loaded; the event and the text line go out either
// way, the text only when there is a HUD with a text line.
void BuildingInfo::doFire(rt::MouseEvent&) {
    _nightbg->setVisible(true);
    if (auto fire = rt::as<rt::MovieClip>(Initialization::getInstance(u"mainCity.FireFlower"))) {
        Initialization::init(fire, _nightbg.get());
        fire->setName(u"fireFlower");
        fire->setX(600);
        fire->setY(100);
    }
    mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MAIN, rt::make<events::harbor::HarborCelebrateEvent>());
    if (const auto hud = common::Common::ui()->iGameUI())
        if (const auto line = hud->textGo()) line->addTextGo(common::lang(u"041227"));
}

void BuildingInfo::addOrnament() {
    const auto node = cityElement(u"ornamentInfo");
    if (!node) return;
    _ornament = rt::as<rt::DisplayObject>(Initialization::getInstance(node->attribute(u"view")));
    if (!_ornament) return;
    _ornament->setName(u"ornament");
    Initialization::init(_ornament, this, rt::null, node->attribute(u"property"));
    if (common::AppConfig::isApp())
        if (auto clip = rt::as<rt::MovieClip>(_ornament)) clip->gotoAndStop(1);
    const auto& harbor = model::MainModelLocator::getInstance()->main->harbor();
    const rt::String style = harbor ? harbor->template_ : rt::String(u"");
    // A style the element does not name leaves the ornament at its layout position.
    if (style.isEmpty() || !node->hasAttribute(style)) return;
    // The "property" position is already in place, so text that fails to parse is logged and the
    // ornament stays there.
    try {
        const rt::Value place = rt::JSON::parse(node->attribute(style));
        _ornament->setX(rt::toNumber(rt::getProperty(place, u"x")));
        _ornament->setY(rt::toNumber(rt::getProperty(place, u"y")));
    } catch (const std::exception& e) {
        Log::print(this, u"ornament place of", style, rt::String::fromUtf8(e.what()));
    }
}

rt::Ref<rt::Point> BuildingInfo::getBuildingPointById(std::uint32_t id) const {
    // The child name is the id as decimal text, 4 giving "4"; the cast turns away a child of that
    // name that is not a building.
    const auto building = rt::as<BuildingItem>(getChildByName(rt::toString(rt::Value(id))));
    if (!building) return nullptr;
    rt::Point p(building->x(), building->y());
    // The marker is offset from the building's origin by kind. A building at (200, 150) gives
    // (230, 190) for id 4 and (250, 250) for id 1, before the change to stage coordinates. The
    // returned point is a snapshot and does not follow the layer when it moves.
    if (id == 4 || id == 3 || id == 6) {
        p.x += 30;
        p.y += 40;
    } else {
        p.x += 50;
        p.y += 100;
    }
    const rt::Point global = localToGlobal(p);
    return rt::make<rt::Point>(global.x, global.y);
}

}  // namespace game::module::mainCity
