// The chart's harbour markers, their tips (the hot goods, the markets, the world game) and the sailing to a harbour.
#include "game/module/navigate/Navigate.h"
#include "game/module/navigate/NavigateHelpers.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

#include "com/norrik/utils/MyDisplayObject.h"
#include "com/norrik/utils/MyString.h"
#include "game/commands/discover/DiscoverGetHarborsCommand.h"
#include "game/common/AppConfig.h"
#include "game/common/CDRequestManager.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Alert.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/discover/DiscoverGetHarborsEvent.h"
#include "game/events/navigate/NavigateSailEvent.h"
#include "game/events/navigate/NavigateSailNorthSeaEvent.h"
#include "game/model/BossModelLocator.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/gameUI/cdList/NavigateCD.h"
#include "game/module/guide/GuideExchangeManager.h"
#include "game/module/mainCity/MainCityOpener.h"
#include "game/module/mainHarbor/MainHarborOpener.h"
#include "game/module/navigate/BossHarborToolTip.h"
#include "game/module/navigate/HarborPointMC.h"
#include "game/module/navigate/HarborToolTip.h"
#include "game/module/navigate/NavigateBtnScene.h"
#include "game/module/navigate/NavigateGuildInfo.h"
#include "game/module/navigate/NavigateOperationRecordsInfo.h"
#include "game/module/navigate/ToNavigatePanel.h"
#include "game/module/world/HarborMapParts.h"
#include "game/module/world/NavigateManager.h"
#include "game/module/world/WorldManager.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/Glow.h"
#include "game/utils/GoogleManager.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Log.h"
#include "game/utils/StringUtil.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/discover/DiscoverHarborsVO.h"
#include "game/vo/discover/DiscoverSimpleHarborVO.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "game/vo/exchange/MarketMainVO.h"
#include "game/vo/exchange/SpecialItemVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/GlowFilter.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/TextField.h"
#include "rt/Weakly.h"
#include "rt/tween/Ease.h"
#include "rt/tween/TweenMax.h"

namespace game::module::navigate {

using common::AppConfig;
using common::Common;
using common::Constants;
using rt::tween::TweenMax;
using utils::Log;
using vo::discover::DiscoverSimpleHarborVO;
using world::NavigateManager;
using namespace navigatehelpers;

namespace {

rt::Ref<vo::exchange::SpecialItemVO> goodsOf(std::uint32_t id) {
    return vo::exchange::SpecialItemVO::staticCommodity(rt::Value(id));
}

// A fresh record of the static harbour table's row for the id (null without a row).
rt::Ref<DiscoverSimpleHarborVO> staticRecord(std::uint32_t id) {
    const auto table = common::StaticData::getInstance()->harborsStaticData();
    const auto row = table ? table->getValueByKey(rt::Value(id)).as<vo::harbor::HarborSimpleVO>() : nullptr;
    if (!row) return nullptr;
    // Every harbour field of the static record, copied by name.
    auto record = rt::make<DiscoverSimpleHarborVO>();
    // Goes by the member table of the class, so a field added to that table is copied with no
    // change here; members lacking a getter or a setter are passed over. The record is new on each
    // call, and callers may set its fields without changing the table's row.
    for (const rt::MemberInfo* m : vo::harbor::HarborSimpleVO::staticClassInfo().members())
        if (m->get && m->set) m->set(*record, m->get(*row));
    return record;
}

// Null while there is no battle. Callers compare its harbor_id with a marker's to tell the boss's
// harbour from the others.
rt::Ref<vo::boss::BossVO> runningBoss() {
    const auto& battle = model::BossModelLocator::getInstance()->bossBattleVO;
    return battle ? battle->bossVO() : nullptr;
}

// A missing list counts as one without the feature.
bool listed(const rt::Ref<rt::Array>& list, std::uint32_t feature) {
    if (!list) return false;
    for (const rt::Value& v : list->items())
        if (rt::toUint32(v) == feature) return true;
    return false;
}

void setMovie(const rt::Ref<rt::DisplayObject>& clip, bool play) {
    // A clip that is no movie clip is left alone. Both ways go to frame 1, so the animation starts
    // from its beginning each time it is played.
    if (auto mc = rt::as<rt::MovieClip>(clip)) {
        if (play) mc->gotoAndPlay(1);
        else mc->gotoAndStop(1);
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Harbour markers

rt::Ref<HarborPointMC> Navigate::getHarbor(std::uint32_t harborID) const {
    // Searches the layer's children, not harborarr, and skips children that are no markers. Null
    // means that the harbour has no marker at present.
    const auto& layer = world()->harborLayer;
    for (int i = 0; i < layer->numChildren(); ++i) {
        auto hp = rt::as<HarborPointMC>(layer->getChildAt(i));
        if (hp && hp->harborId() == static_cast<std::int32_t>(harborID)) return hp;
    }
    return nullptr;
}

// Rebuilds the markers from a harbours reply: the list is sorted, the layer emptied, one marker
// made per harbour that has a point, and then the hot tips are hung on them. If sailBossHarborId
// is set, the sailing to that harbour is started from here too. An empty list ends the work once
// the layer is empty.
void Navigate::onDiscoverHarborsUpdate(const rt::Value& value) {
    _btnScene->initHandler();
    _nori->show();
    const auto harbors = value.as<vo::discover::DiscoverHarborsVO>();
    // The markers in increasing harbour id (the reply's order is not kept); entries without a
    // harbour are not harbours.
    std::vector<rt::Ref<DiscoverSimpleHarborVO>> list;
    if (harbors && harbors->harbors) {
        std::vector<rt::Value> others;
        for (const rt::Value& entry : harbors->harbors->items()) {
            if (auto vo = entry.as<DiscoverSimpleHarborVO>(); vo && vo->harbor_id != 0) list.push_back(vo);
            else others.push_back(entry);
        }
        // Stable, so rows of the same harbour keep the order of the reply, and the marker loop
        // takes the first of them. Ids 7, 3, 7 become 3, 7, 7: the first 7 gets the marker and the
        // second is skipped.
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->harbor_id < b->harbor_id; });
        // The model's list sorted as well; what is no harbour is kept, after the harbours.
        auto sorted = rt::make<rt::Array>();
        for (const auto& vo : list) sorted->push(vo);
        for (const auto& other : others) sorted->push(other);
        harbors->harbors = sorted;
    }
    const auto map = world();
    // The old markers' handlers are dropped before the markers leave the layer. The parent test
    // below limits clear to a current marker that still hangs on this layer.
    _markerListeners.clear();
    if (map->currentHarbor && map->currentHarbor->parent().get() == map->harborLayer.get()) map->currentHarbor->clear();
    com::norrik::utils::MyDisplayObject::removeAllChildren(map->harborLayer);
    if (list.empty()) return;

    // True stands for "no marker of the boss's harbour found yet". The loop sets it to false when
    // it meets that harbour, and the marker's visibility after the loop is the opposite of this
    // flag.
    bossFlag = true;
    harborarr = rt::make<rt::Array>();
    bossHarborPoint = nullptr;
    rt::Ref<DiscoverSimpleHarborVO> bossRecord;
    const auto boss = runningBoss();
    const auto own = currentHarbor(_main);
    const ui::Layout bossIcon = namedEntry(Constants::UIC_MAIN_HARBOR(), u"bossIcon1");
    const auto& model = model::MainModelLocator::getInstance();

    // One marker per harbour, from its first row: the layer was emptied above, so the markers
    // getHarbor can find are the ones made here. A harbour with no point on either map has none.
    std::unordered_set<std::uint32_t> made;
    made.reserve(list.size());
    for (const auto& vo : list) {
        // The id is entered before the points are looked up, so further rows of a harbour without
        // any point do not add a second note.
        if (!made.insert(vo->harbor_id).second) continue;
        const auto p = map->getHarborPoint(vo->harbor_id);
        const auto b = NavigateManager::getInstance()->getBigHarborPoint(vo->harbor_id);
        if (!p && !b) {
            _unplaced.note(this, u"no map point for the harbour", vo->harbor_id);
            continue;
        }
        auto hp = rt::make<HarborPointMC>();
        hp->harborId(static_cast<std::int32_t>(vo->harbor_id));
        map->harborLayer->addChild(hp);
        harborarr->push(hp);
        hp->setNewMc(!_isBig);
        if (!_isBig) hp->zoomOut(0, true);
        if (boss && vo->harbor_id == boss->harbor_id) {
            viewOf(bossIcon, hp.get(), u"bossMc");
            hp->btnIcon()->setVisible(false);
        }
        world::showName(*hp->postName(), vo->title);
        hp->postInfo = vo;
        // x1 and y1 are the place on the small map, x2 and y2 the one on the big map. Small-map
        // points are shifted by 140 and 100: a point at (200, 50) puts the marker at (340, 150).
        // Without a small-map point the big-map place is taken as it is, with no shift.
        hp->x1 = p ? p->x + 140 : b->x;
        hp->y1 = p ? p->y + 100 : b->y;
        if (b) {
            hp->x2 = b->x;
            hp->y2 = b->y;
        } else {
            // Without a big-map point the marker keeps its small-map place on both maps.
            hp->x2 = hp->x1;
            hp->y2 = hp->y1;
            _unplaced.note(this, u"no big-map point for the harbour", vo->harbor_id);
        }
        // Has to follow both branches above, since it adds to the x2 and y2 they set. A big-map
        // point at (300, 200) gives a boss marker at (335, 235); the small-map place is not moved.
        if (hp->isBossMc()) {
            hp->x2 += 35;
            hp->y2 += 35;
        }
        // Both places stay on the marker, and _isBig merely picks the one to use now.
        hp->setX(_isBig ? hp->x2 : hp->x1);
        hp->setY(_isBig ? hp->y2 : hp->y1);
        if (auto btn = hp->target->getChildByName(u"btn")) hp->setHitArea(rt::as<rt::Sprite>(btn));
        _markerListeners.on(*hp, rt::MouseEvent::MOUSE_OVER, this, &Navigate::onOverHarbor);
        _markerListeners.on(*hp, rt::MouseEvent::MOUSE_OUT, this, &Navigate::onOutHarbor);
        _markerListeners.on(*hp, rt::MouseEvent::CLICK, this, &Navigate::onSailBtnClick);
        if (boss && vo->harbor_id == boss->harbor_id) {
            bossHarborPoint = hp;
            bossFlag = false;
        }
        // The player's own harbour is made to stand out by three tweens on its icon: glow, tint
        // and a movement of 5 down and back. With yoyo and a repeat of -1 they swing without end,
        // so the marker keeps hold of them and they can be reached again.
        if (own && vo->harbor_id == own->harbor_id) {
            const auto& icon = hp->btnIcon();
            hp->yoyoTweenMaxGl = TweenMax::to(icon, 1, {{u"glowFilter", rt::Value(utils::glow::attentionVars(1))},
                                                        {u"yoyo", true},
                                                        {u"repeat", -1}});
            hp->yoyoTweenMaxCl = TweenMax::to(icon, 1, {{u"colorTransform", rt::Value(rt::tween::props({{u"tint", 0xE04E05}, {u"tintAmount", 0.5}}))},
                                                        {u"yoyo", true},
                                                        {u"repeat", -1}});
            hp->yoyoTweenMaxUD = TweenMax::fromTo(icon, 1, {{u"y", hp->btnIconY}},
                                                  {{u"y", hp->btnIconY + 5},
                                                   {u"yoyo", true},
                                                   {u"repeat", -1},
                                                   {u"ease", rt::tween::Sine::easeIn}});
            // Remembered so that the next update can clear this marker before it empties the
            // layer.
            map->currentHarbor = hp;
        }
        map->checkExchangeHarbor(hp, map->isZoomIn(), true);
        map->checkNavigateHarbor(hp, map->isZoomIn(), true);
    }
    // The boss harbour the chart sails to by itself, once it is among the discovered harbours.
    if (sailBossHarborId > 0 && model->isDiscover(static_cast<std::uint32_t>(sailBossHarborId))) {
        // bossRecord stays null when the harbour is not discovered or has no row in the static
        // table. In either case the block below shows a message in place of sailing and ends the
        // update.
        bossRecord = staticRecord(static_cast<std::uint32_t>(sailBossHarborId));
        if (bossRecord) model->setDiscoverHarborById(static_cast<std::uint32_t>(sailBossHarborId), bossRecord);
    }

    // The next updates need harborarr filled, so they follow the loop. Markets, exchange and world
    // game share the single harborHot tip, which makes their order a ranking: the exchange info
    // can replace or remove what the markets set, and a running popular-goods game can replace or
    // remove both.
    marketInfoUpdate(_main->exchangeMarkets());
    if (sailBossHarborId != 0) {
        if (!bossRecord) {
            // A negative id is looked up as 0, because the cast alone would turn -1 into
            // 4294967295. Without a row the message is filled with an empty title.
            const auto row = staticRecord(static_cast<std::uint32_t>(std::max(sailBossHarborId, 0)));
            net::ResultManager::getInstance()->addSingleData(
                rt::Value(utils::StringUtil::substitute(common::lang(u"200129"), row ? row->title : rt::String(u""))), u"");
            return;
        }
        onSailHandler(bossRecord);
        type = u"3";
    }
    // Only a harbour boss has a marker.
    if (bossHarborPoint) bossHarborPoint->setVisible(!bossFlag);
    exchangeInfoUpdate(_main->exchangeInfoVO());
    if (const auto& game = _main->currentWorldGameSimpleVO()) onWorldGameChange(game);
}

// True when the cached harbours belong to another region than the player's harbour: a first entry
// in region 2 and an own harbour in region 1 give true. A missing cache, list or own harbour, or
// an empty list, gives false.
bool Navigate::checkHarbor() const {
    const auto& c = commands::discover::DiscoverGetHarborsCommand::cacheData();
    if (!c) return false;
    const rt::Value list = c->get(u"harbors");
    if (list.isNull() || list.isUndefined()) return false;
    const auto d = vo::discover::DiscoverHarborsVO::getInstanceByObject(list);
    const auto harbor = currentHarbor(_main);
    if (!d || !d->harbors || !harbor || d->harbors->length() == 0) return false;
    // The first entry speaks for the whole list; the regions of the others are not looked at.
    const auto first = d->harbors->get(0).as<DiscoverSimpleHarborVO>();
    return first && first->region_id != harbor->region_id;
}

// The opposite of setUpdateHarbor: the text becomes an underlined link and takes the mouse, which
// it needs for updateHarborsTextClickHandler to be reached by a click.
void Navigate::showRefreshLink() {
    updateHarborsText->setUnderline(true);
    updateHarborsText->setMouseEnabled(true);
    updateHarborsText->setHtmlText(
        com::norrik::utils::MyString::getEventHtmlString(vo::item::ItemBasicVO::getColor(common::lang(u"200136"), u"00fe00", false), u"#"));
}

void Navigate::updateHarborsTextClickHandler(rt::MouseEvent&) {
    mvc::control::MvcEventDispatcher::dispatchEvent(
        Constants::MAIN, rt::make<events::discover::DiscoverGetHarborsEvent>(true, true, true));
}

// Turns the link back into plain text that takes no mouse, so it cannot send the request until
// showRefreshLink is called. Setting sailBossHarborId to 0 also drops a sailing still to come: the
// next harbours update then neither sails by itself nor shows the message about it.
void Navigate::setUpdateHarbor() {
    sailBossHarborId = 0;
    updateHarborsText->setUnderline(false);
    updateHarborsText->setMouseEnabled(false);
    updateHarborsText->setHtmlText(vo::item::ItemBasicVO::getColor(common::lang(u"200137"), u"ff1e00", false));
    _btnScene->initHandler();
}

// The marker is hidden, not removed: it stays in the layer and in harborarr until the next
// harbours update makes the markers anew.
void Navigate::setBossDisappear() {
    // Only a harbour boss has a marker.
    if (bossHarborPoint) bossHarborPoint->setVisible(false);
}

// What is changed on the marker here is taken back in onOutHarbor: the glow, the icon's shift of 2
// and the form of the hot tip. Change the two together, or a marker would keep part of its hover
// look after the pointer has left.
void Navigate::onOverHarbor(rt::MouseEvent& e) {
    if (AppConfig::isApp()) return;
    auto* raw = e.currentTargetAs<HarborPointMC>();
    if (!raw) return;
    const auto hp = raw->self<HarborPointMC>();
    TweenMax::to(hp, 0.2, {{u"glowFilter", rt::Value(utils::glow::pointVars(1))}});
    hp->postName()->setVisible(true);
    hp->btnIcon()->setY(hp->btnIcon()->y() + 2);
    const auto& layer = world()->harborLayer;
    // Brings the marker to the front, so that neighbours do not cover its name or its tip. The
    // parent is tested first because setChildIndex takes a child of the layer itself.
    if (hp->parent().get() == layer.get()) layer->setChildIndex(hp, layer->numChildren() - 1);
    const auto vo = hp->discoverSimpleHarborVO();
    const auto boss = runningBoss();
    // The boss's harbour has its own tip, and the return keeps the usual harbour tip from opening
    // as well.
    if (boss && vo && vo->harbor_id == boss->harbor_id) {
        BossHarborToolTip::getInstance()->setData(vo);
        return;
    }
    HarborToolTip::getInstance()->setData(vo);
    // The picture, text and animation of the hot tip exist once for the whole chart, so they are
    // switched only by the marker that carries the tip. It is known by the name hotImg, which
    // attachHot gives.
    if (hp->getChildByName(u"hotImg") && hp->newMc() && !hp->newMc()->visible()) {
        for (const rt::Ref<rt::DisplayObject>& part : {hotSpritbg, rt::Ref<rt::DisplayObject>(harborHotTxt),
                                                        rt::Ref<rt::DisplayObject>(harborHotLoader)})
            part->setVisible(true);
        hotMc->setVisible(false);
    }
}

void Navigate::onOutHarbor(rt::MouseEvent& e) {
    if (AppConfig::isApp()) return;
    auto* raw = e.currentTargetAs<HarborPointMC>();
    if (!raw) return;
    const auto hp = raw->self<HarborPointMC>();
    TweenMax::to(hp, 0.2, {{u"glowFilter", rt::Value(utils::glow::pointVars(0))}});
    hp->postName()->setVisible(true);
    hp->btnIcon()->setY(hp->btnIcon()->y() - 2);
    // Both tips are removed without asking which was opened, which also covers a boss that came or
    // went while the pointer was over the marker.
    HarborToolTip::getInstance()->removeEvent();
    BossHarborToolTip::getInstance()->removeEvent();
    if (hp->getChildByName(u"hotImg") && hp->newMc() && !hp->newMc()->visible()) {
        for (const rt::Ref<rt::DisplayObject>& part : {hotSpritbg, rt::Ref<rt::DisplayObject>(harborHotTxt),
                                                        rt::Ref<rt::DisplayObject>(harborHotLoader)})
            part->setVisible(false);
        hotMc->setVisible(true);
    }
}

// The tip in the form of the map's zoom: big (beside the marker, the picture and text) or small
// (above it, the animation).
void Navigate::hotForm(bool big) {
    if (big) {
        harborHot->setX(20);
        harborHot->setY(-100);
    } else {
        harborHot->setX(-40);
        harborHot->setY(-130);
    }
    for (const rt::Ref<rt::DisplayObject>& part : {hotSpritbg, rt::Ref<rt::DisplayObject>(harborHotTxt),
                                                    rt::Ref<rt::DisplayObject>(harborHotLoader)})
        part->setVisible(big);
    hotMc->setVisible(!big);
    // In the big form the hidden animation is stopped as well, and returning to the small form
    // starts it again from frame 1.
    setMovie(hotMc, !big);
}

// There is one harborHot, and adding it to a marker takes it away from the marker that had it
// before. So one marker at a time has the tip, and the last call wins. The name set here is the
// one clearHotSprit and the hover handlers look for.
void Navigate::attachHot(const rt::Ref<HarborPointMC>& hp) {
    hp->addChild(harborHot);
    harborHot->setName(u"hotImg");
    harborHot->setVisible(true);
    // When zoomed in, the place is set and the animation stopped, but the parts keep the
    // visibility last given by hotForm or the hover.
    if (world()->isZoomIn()) {
        harborHot->setX(20);
        harborHot->setY(-100);
        setMovie(hotMc, false);
    } else {
        hotForm(false);
    }
}

// Takes the tip off whichever marker has it. harborHot itself lives on in its field with its
// picture and text, ready for the next attachHot.
void Navigate::clearHotSprit() {
    for (const rt::Value& v : harborarr->items())
        if (auto hp = v.as<HarborPointMC>())
            if (auto tip = hp->getChildByName(u"hotImg")) hp->removeChild(tip);
}

// Loads the goods' picture and puts their title into the text named by textId. Without a goods
// record it returns false before touching the tip, so the caller can leave the old content
// standing.
bool Navigate::fillHot(std::uint32_t goodsId, const rt::String& textId) {
    const auto goods = goodsOf(goodsId);
    if (!goods) {
        Log::print(this, u"no goods record for the hot goods", goodsId);
        return false;
    }
    harborHotLoader->loadElement(utils::ImgUrlUtil::getGoodPic(goods->name));
    harborHotTxt->setHtmlText(utils::StringUtil::substitute(common::lang(textId), goods->title));
    return true;
}

// Three outcomes outside the new sea 2: no info hides the tip where it hangs, an empty or missing
// hots list takes it off its marker, and otherwise the first entry of hots is shown and the rest
// are not used. A tip hidden here becomes visible again with the next attachHot.
void Navigate::exchangeInfoUpdate(const rt::Value& value) {
    if (model::MainModelLocator::getInstance()->isNewSea2()) return;
    if (value.isNull() || value.isUndefined()) {
        harborHot->setVisible(false);
        return;
    }
    const rt::Value hots = rt::getProperty(value, u"hots");
    const auto list = hots.as<rt::Array>();
    if (!list || list->length() == 0) {
        clearHotSprit();
        return;
    }
    setHotSprit(list->get(0));
}

void Navigate::setHotSprit(const rt::Value& value) {
    const rt::Value id = rt::getProperty(value, u"id");
    if (!id.isNumber()) return;
    // Filled before the old place is cleared, so unknown goods leave the present tip as it is, in
    // content and in place. If the goods are known but the harbour has no marker, the tip ends up
    // on none.
    if (!fillHot(rt::toUint32(id), u"1500133")) return;
    clearHotSprit();
    const std::int32_t harbour = rt::toInt32(rt::getProperty(value, u"harbor_id"));
    for (const rt::Value& v : harborarr->items())
        if (auto hp = v.as<HarborPointMC>(); hp && hp->harborId() == harbour) attachHot(hp);
}

// Goes through the rows in order, and each row with a marker and known goods refills the one
// shared tip and moves it. With rows for harbours 4 and 9, both on the chart, the tip is first
// hung on 4 and then stays on 9.
void Navigate::marketInfoUpdate(const rt::Value& value) {
    if (value.isNull() || value.isUndefined()) return;
    const auto soareds = rt::getProperty(value, u"soareds").as<rt::Array>();
    if (!soareds || soareds->length() == 0 || model::MainModelLocator::getInstance()->isNewSea2()) return;
    for (const rt::Value& s : soareds->items()) {
        const std::int32_t harbour = rt::toInt32(rt::getProperty(s, u"harbor_id"));
        for (const rt::Value& v : harborarr->items()) {
            auto hp = v.as<HarborPointMC>();
            if (!hp || hp->harborId() != harbour) continue;
            // Unknown goods skip this row alone; a tip hung by an earlier row stays.
            if (!fillHot(rt::toUint32(rt::getProperty(s, u"id")), u"1500140")) continue;
            attachHot(hp);
        }
    }
}

void Navigate::onWorldGameChange(const rt::Value& value) {
    const auto game = value.as<vo::main::WorldGameVO>();
    if (!game) return;
    const auto& activities = utils::WorldGameActivityManager::getInstance();
    // Outside the popular-goods activity nothing is touched, so a tip from the markets or the
    // exchange stays.
    if (!activities->checkWorldGameStart(utils::WorldGameActivityManager::GAME_CATEGORY_POPULARL)) return;
    // The activity is running but this game is of another category, so a tip still hanging on a
    // marker is taken off.
    if (game->category != utils::WorldGameActivityManager::GAME_CATEGORY_POPULARL) {
        clearHotSprit();
        return;
    }
    // Tested before clearHotSprit, so that unknown goods leave the present tip in place. It is
    // also why the result of fillHot below needs no test.
    if (!goodsOf(game->target_id)) {
        Log::print(this, u"no goods record for the popular goods", game->target_id);
        return;
    }
    clearHotSprit();
    fillHot(game->target_id, u"1500133");
    for (const rt::Value& v : harborarr->items())
        if (auto hp = v.as<HarborPointMC>(); hp && hp->harborId() == static_cast<std::int32_t>(game->harbor_id))
            attachHot(hp);
}

// A missing champion is not passed on, so the guild box keeps the guild it has.
void Navigate::onChampionChange(const rt::Value& value) {
    if (value.isNull() || value.isUndefined()) return;
    _ngi->setData(value);
}

// ---------------------------------------------------------------------------------------------
// Sailing

void Navigate::onSailBtnClick(rt::MouseEvent& e) {
    auto* hp = e.currentTargetAs<HarborPointMC>();
    const auto vo = hp ? hp->discoverSimpleHarborVO() : nullptr;
    if (!vo) return;
    _showDiscover = false;
    // Set before onSailHandler, which copies it into the record for the panel; requestFun later
    // passes the same value to GoogleManager.
    type = isBigMap ? u"2" : u"1";
    onSailHandler(vo);
}

// Decides what choosing a harbour leads to: the own harbour opens its scene, a boss harbour whose
// feature is off gives a message, and any other opens the sailing panel. _harobor and _harborId
// are set together first, because isGotoBossHarbor and requestFun read them from there. Null data
// clears _harobor and ends here.
void Navigate::onSailHandler(const rt::Ref<DiscoverSimpleHarborVO>& harborData) {
    _harobor = harborData;
    if (!_harobor) return;
    _harborId = static_cast<std::int32_t>(_harobor->harbor_id);
    rt::Ref<DiscoverSimpleHarborVO> target = harborData;
    const auto& model = model::MainModelLocator::getInstance();
    const auto id = _harobor->harbor_id;
    if (model->isDiscover(id)) {
        if (auto fresh = staticRecord(id)) {
            target = fresh;
            model->setDiscoverHarborById(id, target);
            // The fresh record starts from the static row, so these five values are carried over
            // from the given one. A further value that only the given record holds must be added
            // here to reach the model and the panel.
            target->specialties = _harobor->specialties;
            target->equity = _harobor->equity;
            target->investments = _harobor->investments;
            target->invest_equity = _harobor->invest_equity;
            target->scale = _harobor->scale;
        }
    }
    const auto own = currentHarbor(_main);
    // No sailing to where the player already is: the harbour scene or the city opens instead,
    // depending on isBossHarbor.
    if (own && own->harbor_id == id) {
        if (model::BossModelLocator::getInstance()->isBossHarbor()) mainHarbor::showMainHarbor();
        else mainCity::showMainCity();
        return;
    }
    if (isGotoBossHarbor()) {
        target->type = type;
        ToNavigatePanel::showPanel(target);
        clearTimeOutHandler();
        if (_nori->checkBig()) _nori->initNavigateHandler();
        guide::GuideExchangeManager::getInstance()->hideNavigateGuide();
    } else {
        net::ResultManager::getInstance()->addSingleData(rt::Value(common::lang(u"2501025")), u"");
    }
}

// Judges the harbour in _harborId, so that field must be set before the call. Only the running
// boss's harbour can be refused, and then only if HARBOR_BOSS is in neither the shows nor the
// activations list. With the boss at harbour 12, harbour 7 gives true whatever the lists hold.
bool Navigate::isGotoBossHarbor() const {
    const auto boss = runningBoss();
    if (!boss || boss->harbor_id != static_cast<std::uint32_t>(_harborId)) return true;
    const auto& features = model::FeatureModelLocator::getInstance();
    return listed(features->shows, feature::FeatureName::HARBOR_BOSS) ||
           listed(features->activations, feature::FeatureName::HARBOR_BOSS);
}

// Starts the wait anew rather than merely ending it: a waiting timer is cancelled and another set
// with a delay of 1000. Calls at 0 and at 400 thus lead to a single checkHandler, at 1400.
void Navigate::clearTimeOutHandler() {
    if (_timeOutId != 0) _timers.cancel(_timeOutId);
    _timeOutId = _timers.after(1000, this, &Navigate::checkHandler);
}

void Navigate::checkHandler() {
    // 0 means that no timer is waiting, which keeps clearTimeOutHandler from cancelling one that
    // has already run.
    _timeOutId = 0;
    Common::IS_GO_TO_NEW_HARBOR() = false;
}

// Sends the sailing request for the harbour that onSailHandler kept. The call to GoogleManager and
// the mouse wheel setting come before the test, so they happen even when a missing harbour or main
// record means that no request goes out.
void Navigate::requestFun(bool autoCD) {
    utils::GoogleManager::getInstance()->navigateSailByType(type);
    Common::ui()->setMouseWheelSceneChangeHandler(false, u"Navigate_requestFun");
    const auto own = currentHarbor(_main);
    if (!_harobor || !_main || !own) return;
    const auto harborId = static_cast<std::uint32_t>(_harborId);
    rt::Ref<mvc::control::MvcEvent> request;
    // The region decides the kind of request: within the player's own region it is the plain sail
    // event, into another region the north sea event.
    if (_harobor->region_id == own->region_id)
        request = rt::make<events::navigate::NavigateSailEvent>(harborId, autoCD, nullptr, false);
    else
        request = rt::make<events::navigate::NavigateSailNorthSeaEvent>(harborId, autoCD, nullptr);
    mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MN_NAVIGATE, request);
}

void Navigate::alertMustClickHandler(events::core::CloseEvent& e) {
    // The answer is told by the button's text, so it must be compared with the same language entry
    // that labels the button.
    if (rt::toString(e.detail) == common::lang(u"200102")) {
        auto& coolDown = model::MainModelLocator::getInstance()->coolDown;
        // The cooldown check below works on a record, so an empty one is put into the model when
        // there is none yet. It is read back afterwards, so record is the one the model holds.
        if (!coolDown->navigate()) coolDown->navigate(rt::make<vo::main::CoolDownSimpleVO>());
        const auto record = coolDown->navigate();
        // requestFun is handed over, not called: the request goes out when the cooldown check
        // calls it, with the autoCD value it passes.
        common::CDRequestManager::getInstance()->checkCDDO(common::lang(u"200100"), record, gameUI::cdList::NavigateCD::LEFT_TIME(),
                                                           vo::main::CoolDownSimpleVO::NAVIGATE_TYPE,
                                                           vo::main::firstQueueOrdinal(record),
                                                           rt::weakly(this, &Navigate::requestFun), true);
    } else {
        // Any other answer gives up the sailing, so the way it was started is forgotten too.
        type = u"";
        _showDiscover = false;
    }
    // Done after either answer, so that labels changed for this alert do not stay for the next
    // one.
    components::Alert::resetLabel();
}

}  // namespace game::module::navigate
