/*
 * Builds both halves of the battle header once in the constructor and afterwards only swaps their
 * contents. setData hands a report to originalChanged, which drops the old partner icons and lets
 * showSide fill each half and attach handlers to the new icons. Icon events meet in fillTip, which
 * finds the partner by the icon's address in _partnerData, so the map, the icon listeners and the
 * rows are emptied together. The report itself is kept for the ship links, which read it when
 * clicked.
 */
#include "game/module/fight/PlayerInfoView.h"

#include "com/norrik/utils/MyString.h"
#include "game/common/AppConfig.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/model/FightModelLocator.h"
#include "game/module/partners/PatnerTipPanel.h"
#include "game/module/shipyard/ShipDetail.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "game/vo/battle/BattleOriginalVO.h"
#include "game/vo/battle/BattlePlayerVO.h"
#include "game/vo/inn/RecruitPartnerSimpleVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "rt/Array.h"
#include "rt/Event.h"
#include "rt/Matrix.h"
#include "rt/MouseEvent.h"
#include "rt/Graphics.h"
#include "rt/MovieClip.h"
#include "rt/Transform.h"
#include "rt/tween/TweenMax.h"

namespace game::module::fight {

using common::Constants;
using utils::Initialization;

RT_DEFINE_CLASS(PlayerInfoView, "game.module.fight.PlayerInfoView") { c.constructible(); }

namespace {

rt::Ref<display::GameTextField> text(rt::DisplayObjectContainer& parent, const rt::String& name, const ui::Layout& entry) {
    auto field = rt::make<display::GameTextField>(0, false, false, u"left");
    field->setName(name);
    Initialization::init(field, &parent, rt::null, entry.property());
    return field;
}

// Hands back the layout's background when it is a sprite, and otherwise puts an empty sprite in
// its place under the same name. The texts, loader and icons can thus be added to a head without a
// null check.
rt::Ref<rt::Sprite> head(const ui::Layout& side, PlayerInfoView& view, const rt::String& name) {
    auto bg = rt::as<rt::Sprite>(side.view(u"background", view, name));
    if (bg) return bg;
    bg = rt::make<rt::Sprite>();
    side.place(bg, u"background", view, name);
    return bg;
}

rt::Ref<components::GameLoader> headLoader(rt::Sprite& head, const rt::String& name) {
    auto loader = rt::make<components::GameLoader>(u"", 55, 55, true, false);
    loader->setName(name);
    // The picture goes into headLayer inside headMask. If either is missing, layer ends up null
    // and the loader is added to the head directly.
    auto layer = rt::as<rt::DisplayObjectContainer>(head.getChildByName(u"headMask"));
    if (layer) layer = rt::as<rt::DisplayObjectContainer>(layer->getChildByName(u"headLayer"));
    (layer ? *layer : static_cast<rt::DisplayObjectContainer&>(head)).addChild(loader);
    return loader;
}

rt::String textOf(const rt::String& s) { return s.isNull() ? rt::String(u"") : s; }

// The head loaders are reused from report to report, so a refused key has to unload; otherwise the
// former player's picture would stay beside the new name.
void loadPicture(components::GameLoader& loader, const rt::String& key) {
    if (model::FightModelLocator::isSafePictureKey(key))
        loader.loadElement(utils::ImgUrlUtil::getTargetImg(key));
    else
        loader.unload();
}

// A side's partner list may hold either of two types, each with its own header field. An entry of
// another type gives an empty key.
rt::String headerOf(const rt::Value& entry) {
    if (auto owned = entry.as<vo::partners::PartnerSimpleVO>()) return textOf(owned->header);
    if (auto recruit = entry.as<vo::inn::RecruitPartnerSimpleVO>()) return textOf(recruit->header);
    return u"";
}

}  // namespace

PlayerInfoView::PlayerInfoView() {
    setName(u"playerInfoView");
    const auto layout = ui::Layout::of(Constants::UIC_FIGHT(), u"playerInfoView");
    layout.dress(*this);
    layout.viewInto(_vsImg, u"vsimg", *this, u"vsImg");
    // The app build holds the flame on its first frame; elsewhere it is left as it is.
    if (_vsImg && common::AppConfig::isApp())
        if (auto fire = rt::as<rt::MovieClip>(_vsImg->getChildByName(u"fire"))) fire->gotoAndStop(1);
    const auto left = layout.entry(u"headIconL");
    const auto right = layout.entry(u"headIconR");
    _lfthead = head(left, *this, u"lfthead");
    _rithead = head(right, *this, u"rithead");

    _lftattText = text(*_lfthead, u"lftattText", left.entry(u"lftatt"));
    _lftdefText = text(*_lfthead, u"lftdefText", left.entry(u"lftdef"));
    _lftinfText = text(*_lfthead, u"lftinfText", left.entry(u"lftinf"));
    leftInfoTxt = text(*_lfthead, u"leftInfoTxt", left.entry(u"infoTxt"));
    _ritattText = text(*_rithead, u"ritattText", right.entry(u"ritatt"));
    _ritdefText = text(*_rithead, u"ritdefText", right.entry(u"ritdef"));
    _ritinfText = text(*_rithead, u"ritinfText", right.entry(u"ritinf"));
    rightInfoTxt = text(*_rithead, u"rightInfoTxt", right.entry(u"infoTxt"));

    leftHeadLoader = headLoader(*_lfthead, u"leftHeadLoader");
    rightHeadLoader = headLoader(*_rithead, u"rightHeadLoader");
    // Connected once, since the two head loaders live as long as the view and finish a new picture
    // for each report.
    _listeners.on(*leftHeadLoader, rt::Event::COMPLETE, this, &PlayerInfoView::onImageComplete);
    _listeners.on(*rightHeadLoader, rt::Event::COMPLETE, this, &PlayerInfoView::onImageComplete);

    // Both rows are placed by the left entry's partnerSp, each inside its own head, so a change to
    // that entry moves both.
    leftPartnerSp = left.place(rt::make<rt::Sprite>(), u"partnerSp", *_lfthead, u"leftPartnerSp");
    rightPartnerSp = left.place(rt::make<rt::Sprite>(), u"partnerSp", *_rithead, u"rightPartnerSp");

    rightInfoTxt->setHtmlText(common::lang(u"050425"));
    leftInfoTxt->setHtmlText(common::lang(u"050425"));
    _listeners.on(*leftInfoTxt, rt::MouseEvent::CLICK, this, &PlayerInfoView::showLeftSleepInfo);
    _listeners.on(*rightInfoTxt, rt::MouseEvent::CLICK, this, &PlayerInfoView::showRightSleepInfo);
}

void PlayerInfoView::setData(const rt::Ref<vo::battle::BattleOriginalVO>& value) {
    // The icons are rebuilt before the new report is stored, so an override of originalChanged
    // still finds the former report in _BattleOriginalVO.
    originalChanged(value);
    _BattleOriginalVO = value;
    auto hasShips = [](const rt::Ref<vo::battle::BattlePlayerVO>& p) {
        return p && p->formation && p->formation->length() > 0;
    };
    // A link is visible only when its side has at least one ship; a null report hides both.
    leftInfoTxt->setVisible(value && hasShips(value->leftPlayer));
    rightInfoTxt->setVisible(value && hasShips(value->rightPlayer));
}

void PlayerInfoView::originalChanged(const rt::Ref<vo::battle::BattleOriginalVO>& _arg) {
    // The map is keyed by raw addresses, so it must not outlive the icons: a new icon could be
    // allocated at an old address and match a stale entry.
    _partnerListeners.clear();
    _partnerData.clear();
    leftPartnerSp->removeChildren();
    rightPartnerSp->removeChildren();
    showSide(_arg ? _arg->leftPlayer : nullptr, true);
    showSide(_arg ? _arg->rightPlayer : nullptr, false);
}

void PlayerInfoView::showSide(const rt::Ref<vo::battle::BattlePlayerVO>& player, bool left) {
    auto& att = left ? _lftattText : _ritattText;
    auto& inf = left ? _lftinfText : _ritinfText;
    auto& def = left ? _lftdefText : _ritdefText;
    auto& loader = left ? leftHeadLoader : rightHeadLoader;
    auto& row = left ? leftPartnerSp : rightPartnerSp;
    // The reused texts and loader must be emptied by hand here; the icons of the row are already
    // gone, removed by originalChanged.
    if (!player) {
        att->setText(u"");
        inf->setText(u"");
        def->setText(u"");
        loader->unload();
        return;
    }
    att->setText(textOf(player->nickname));
    inf->setText(textOf(player->title));
    def->setText(player->peerage.isEmpty() ? common::lang(u"201329") : player->peerage);
    loadPicture(*loader, textOf(player->header));
    if (!player->partnersDataList) return;
    const bool app = common::AppConfig::isApp();
    std::int32_t i = 0;
    for (const rt::Value& entry : player->partnersDataList->items()) {
        // The place is counted before a null entry is skipped. For A, null, C the icons are
        // partner0 at x 0 and partner2 at x 50.
        const std::int32_t at = i++;
        if (entry.isNullish()) continue;
        auto icon = rt::make<rt::MovieClip>();
        icon->setName(u"partner" + rt::numberToString(at));
        row->addChild(icon);
        icon->setX(at * PARTNER_STEP);
        // Makes the icon itself the target of mouse events instead of the picture inside it.
        // fillTip looks up the target in _partnerData, so without this the lookup would miss.
        icon->setMouseChildren(false);
        icon->setButtonMode(true);
        // The head's own size, drawn clear: it takes the tap before (and without) its picture.
        icon->graphics()->beginFill(0x000000, 0);
        icon->graphics()->drawRect(0, 0, PARTNER_HEAD, PARTNER_HEAD);
        icon->graphics()->endFill();
        auto picture = rt::make<components::GameLoader>(u"", PARTNER_HEAD, PARTNER_HEAD, true, false);
        picture->setName(u"picture");
        icon->addChild(picture);
        loadPicture(*picture, headerOf(entry));
        _partnerData[icon.get()] = entry;
        // A tap only opens the tip: no out handler is attached in the app build, so this view does
        // not close it there.
        if (app) {
            _partnerListeners.on(*icon, rt::MouseEvent::CLICK, this, &PlayerInfoView::partnerClickHandler);
        } else {
            _partnerListeners.on(*icon, rt::MouseEvent::MOUSE_OVER, this, &PlayerInfoView::partnerOverHandler);
            _partnerListeners.on(*icon, rt::MouseEvent::MOUSE_OUT, this, &PlayerInfoView::partnerOutHandler);
        }
    }
}

rt::Value PlayerInfoView::partnerOf(const rt::DisplayObject& icon) const {
    auto it = _partnerData.find(&icon);
    return it == _partnerData.end() ? rt::null : it->second;
}

void PlayerInfoView::onImageComplete(rt::Event& e) {
    auto loader = e.currentTarget() ? e.currentTarget()->self<components::GameLoader>() : nullptr;
    if (!loader) return;
    // The loader still carries the position, scale and mirroring of its last picture, so it goes
    // back to the identity before the new size is worked out.
    loader->transform()->setMatrix(rt::Matrix());
    double x = 6, y = 10, scaleX = 1, size = 55;
    if (com::norrik::utils::MyString::hasMaskString(loader->url(), u"ships")) {
        size = 270;
        x = -100;
        y = -90;
    } else if (loader != rightHeadLoader) {
        // A mirrored picture extends to the left of its x, so 65 with a size of 55 covers 10 to
        // 65, while the right head covers 6 to 61.
        x = 65;
        scaleX = -1;
    }
    loader->setWidth(size);
    loader->setHeight(size);
    // scaleX is read after setWidth has fixed it, so the factor only turns the sign: a picture 110
    // wide shown at 55 has scale 0.5 and becomes -0.5 on the left.
    rt::tween::TweenMax::to(loader, 0, {{u"x", x}, {u"y", y}, {u"scaleX", scaleX * loader->scaleX()}});
}

void PlayerInfoView::showShips(const rt::Ref<vo::battle::BattlePlayerVO>& player) {
    if (!player || !player->formation) return;
    shipyard::ShipDetail::show(rt::null);
    shipyard::ShipDetail::instance()->showForBattle(player->formation, 0);
}

// The report is looked up at the click, so the links follow the latest setData without being
// connected again.
void PlayerInfoView::showLeftSleepInfo(rt::MouseEvent&) {
    if (_BattleOriginalVO) showShips(_BattleOriginalVO->leftPlayer);
}

void PlayerInfoView::showRightSleepInfo(rt::MouseEvent&) {
    if (_BattleOriginalVO) showShips(_BattleOriginalVO->rightPlayer);
}

void PlayerInfoView::fillTip(rt::MouseEvent& e, bool app) {
    auto* icon = rt::as<rt::DisplayObject>(e.target() ? e.target()->self<rt::DisplayObject>() : nullptr).get();
    if (!icon) return;
    const rt::Value entry = partnerOf(*icon);
    auto tip = partners::PatnerTipPanel::getInstance();
    // The tip is shared, so the flag is raised only while it is being filled and lowered again
    // below; left on, it would carry over to fills made outside the battle.
    tip->isFight = true;
    // An icon without an entry matches neither type, and the tip keeps its former contents.
    if (auto owned = entry.as<vo::partners::PartnerSimpleVO>()) {
        app ? tip->selectChangeApp(owned) : tip->setData(owned);
    } else if (auto recruit = entry.as<vo::inn::RecruitPartnerSimpleVO>()) {
        app ? tip->selectChangeBaseApp(recruit) : tip->setBaseData(recruit);
    }
    tip->isFight = false;
}

void PlayerInfoView::partnerOverHandler(rt::MouseEvent& e) { fillTip(e, false); }

void PlayerInfoView::partnerClickHandler(rt::MouseEvent& e) { fillTip(e, true); }

void PlayerInfoView::partnerOutHandler(rt::MouseEvent&) {
    auto tip = partners::PatnerTipPanel::getInstance();
    tip->removeEvent(rt::null);
    tip->isFight = false;
}

}  // namespace game::module::fight
