/*
 * Composes a ship from two text lines, two wake clips and a hull for each heading taken from the
 * flagship's class library. SetShipData stores the role and writes the texts; SetShipDirection
 * stores the heading and, unless told not to, lets GetShipImage show the hull or load its library.
 * When a load ends, ShipImageLoadComplate rebuilds both hulls and shows the one for the heading
 * held by then. The role has to come first, since the hulls are found through it.
 */
#include "game/module/corsair/CorsairShip.h"

#include <cmath>

#include "com/norrik/utils/MyRandom.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/CommonNew.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/interfaces/IResource.h"
#include "game/display/GameTextField.h"
#include "game/module/RareColor.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "game/vo/achievement/AchievementVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/Weakly.h"
#include "rt/XML.h"

namespace game::module::corsair {

RT_DEFINE_CLASS(CorsairShip, "game.module.corsair.CorsairShip") {
    c.var(u"nameText", &CorsairShip::nameText)
        .var(u"professionText", &CorsairShip::professionText)
        .var(u"rightTailing", &CorsairShip::rightTailing)
        .var(u"leftTailing", &CorsairShip::leftTailing);
}

namespace {

void stopAtFirst(const rt::Ref<rt::DisplayObject>& clip) {
    if (auto mc = rt::as<rt::MovieClip>(clip)) mc->gotoAndStop(1);
}

}  // namespace

CorsairShip::CorsairShip() : _imageSprite(rt::make<rt::Sprite>()) {
    setName(u"corsairShip");
    // Between 20 and 59.5 in steps of 0.5; the random number stays below 1, so 60 is not reached.
    shipSpeed = randomSpeed(SPEED_STANDARD * 0.5, SPEED_STANDARD * 1.5);
    _imageSprite->setName(u"imageSprite");
    addChild(_imageSprite);
    ui::Layout::of(common::Constants::UIC_CORSAIR(), u"Corsair/CorsairShip")
        .build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text});
    for (auto* text : {&nameText, &professionText}) {
        // A text the layout supplied is kept; only a missing one is made, named and added here.
        if (*text) continue;
        *text = rt::make<display::GameTextField>();
        (*text)->setName(text == &nameText ? u"nameText" : u"professionText");
        addChild(*text);
    }
    for (const auto& wake : {rightTailing, leftTailing}) {
        if (!wake) continue;
        stopAtFirst(wake);
        // Adding a wake here takes it out of its former parent, so it lies in the same sprite as
        // the hulls.
        _imageSprite->addChild(wake);
        wake->setVisible(false);
    }
}

double CorsairShip::halfStep(double x) {
    // 33.2 gives 33 and 33.7 gives 33.5. floor rounds towards minus infinity, so -1.2 gives -1.5,
    // not -1.
    const double whole = std::floor(x);
    return x - whole < 0.5 ? whole : whole + 0.5;
}

double CorsairShip::randomSpeed(double low, double high) {
    return halfStep(low + com::norrik::utils::MyRandom::random() * (high - low));
}

rt::String CorsairShip::rareColor(std::int32_t rare) { return rareHtmlColor(rare); }

rt::Ref<vo::shipyard::ShipSimpleVO> CorsairShip::flagshipOf(const rt::Ref<vo::main::RoleVO>& role) {
    if (!role) return nullptr;
    const auto table = common::StaticData::getInstance()->shipsStaticData();
    return table ? table->getValueByKey(rt::Value(role->flagship_id)).as<vo::shipyard::ShipSimpleVO>() : nullptr;
}

bool CorsairShip::queueLibrary(const rt::Ref<vo::shipyard::ShipSimpleVO>& ship) {
    const auto& res = common::CommonNew::res();
    // The check on res also covers callers: after a true result they may use the loader without
    // testing it again.
    if (!ship || !res || ship->name.isEmpty()) return false;
    const auto& config = common::CommonNew::config();
    const auto entry = config ? config->getResConfig(u"fightUnits") : nullptr;
    // This only queues; the caller starts the load. Without a config entry the version is empty.
    res->addRes(ship->name, utils::ImgUrlUtil::getFightShip(ship->name), common::Constants::RES_TYPE_CLA,
                entry ? entry->attribute(u"version") : rt::String(u""));
    return true;
}

void CorsairShip::SetShipData(const rt::Ref<vo::main::RoleVO>& role) {
    using com::norrik::utils::MyStringUtils;
    // A null role is stored as well, which stops later hull look-ups, while the texts keep their
    // last content.
    _roleVO = role;
    if (!role) return;
    // Set as plain text, so markup in a player's name is not interpreted.
    nameText->setText(role->nickname);
    rt::String title;
    const auto achievement =
        role->tag_id != 0
            ? common::StaticData::getInstance()->achievementStaticData()->getValueByKey(rt::Value(role->tag_id)).as<vo::achievement::AchievementVO>()
            : nullptr;
    // The title goes into HTML text and is therefore escaped. A tag_id missing from the table ends
    // in the same default as tag_id 0.
    if (achievement)
        title = u"<font color='" + rareColor(static_cast<std::int32_t>(achievement->achieve_rare)) + u"'>" +
                MyStringUtils::getInstance()->escapeHtml(achievement->title) + u"</font>";
    else
        title = u"<font color='" + rareColor(1) + u"'>" + common::lang(u"201329") + u"</font>";
    professionText->setHtmlText(title + u" <font color='" + rareColor(1) + u"'>Lv" + rt::numberToString(role->level) + u"</font>");
}

void CorsairShip::setEnemiesColor() { nameText->setTextColor(0xFF0000); }

rt::Ref<rt::Sprite> CorsairShip::hull(const rt::String& suffix) {
    const auto ship = flagshipOf(_roleVO);
    if (!ship) return nullptr;
    // Gives null while the library's class is not available; callers take that as "no hull yet".
    auto picture = rt::as<rt::Sprite>(utils::Initialization::getInstance(u"battle.ships." + ship->name + suffix));
    if (!picture) return nullptr;
    picture->setName(u"bitmap" + suffix);
    // Only the left hull is mirrored; the right one is shown as drawn.
    if (suffix == u"_L") picture->setScaleX(-1);
    picture->setX(300);
    picture->setMouseEnabled(false);
    _imageSprite->addChild(picture);
    return picture;
}

void CorsairShip::ShipImageLoadComplate() {
    if (!flagshipOf(_roleVO)) return;
    for (auto* picture : {&_bitmap_L, &_bitmap_R}) {
        // The old hull leaves the display list before its successor is built, otherwise repeated
        // calls would stack pictures.
        if (*picture && (*picture)->parent()) (*picture)->parent()->removeChild(*picture);
        *picture = hull(picture == &_bitmap_L ? u"_L" : u"_R");
    }
    HideAllBitmap();
    // Uses the heading held now, not the one at the time of the request. With neither heading set,
    // both hulls stay hidden.
    if (_direct == LEFT) SolutionMovieClip(_bitmap_L, leftTailing);
    else if (_direct == RIGHT) SolutionMovieClip(_bitmap_R, rightTailing);
}

void CorsairShip::GetShipImage() {
    const auto ship = flagshipOf(_roleVO);
    if (!ship) return;
    // A hull once built is kept; a missing one is tried again on each call, which succeeds once
    // the library is in.
    if (!_bitmap_L) _bitmap_L = hull(u"_L");
    if (!_bitmap_R) _bitmap_R = hull(u"_R");
    const bool left = _direct == LEFT;
    if (const auto& picture = left ? _bitmap_L : _bitmap_R) {
        SolutionMovieClip(picture, left ? leftTailing : rightTailing);
        return;
    }
    // Without a heading there is no hull to show, so nothing is loaded.
    if (_direct != LEFT && _direct != RIGHT) return;
    // The callback holds the ship weakly: a load that ends after the ship has gone touches
    // nothing.
    if (queueLibrary(ship)) common::CommonNew::res()->load(rt::weakly(this, &CorsairShip::ShipImageLoadComplate));
}

void CorsairShip::HideAllBitmap() {
    for (const auto& picture : {_bitmap_L, _bitmap_R})
        if (picture) picture->setVisible(false);  // none before the ship's library is in
    for (const auto& wake : {rightTailing, leftTailing}) {
        if (!wake) continue;
        wake->setVisible(false);
        stopAtFirst(wake);
    }
}

void CorsairShip::SolutionMovieClip(const rt::Ref<rt::Sprite>& mc, const rt::Ref<rt::DisplayObject>&) {
    // Hiding both first leaves at most one hull visible.
    HideAllBitmap();
    if (mc) mc->setVisible(true);  // none before the ship's library is in
}

void CorsairShip::SetPosition(const rt::Point& point) {
    setX(point.x);
    setY(point.y);
}

void CorsairShip::SetShipDirection(const rt::String& direct, bool bool_) {
    // Hidden at once, so the old heading's hull does not show while the new one loads. With bool_
    // true the hulls stay hidden until ShipImageLoadComplate or a later call without the flag.
    HideAllBitmap();
    _direct = direct;
    if (!bool_) GetShipImage();
}

}  // namespace game::module::corsair
