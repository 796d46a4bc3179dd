/*
 * Builds the picture of one class from separate loads of the same image: a pale background at
 * once, then one region per miracle that appears in two steps. setData starts a loader for each
 * miracle and files what the region needs in _dict under that loader; onComplete makes the empty
 * region and refiles the record under a second loader; onPicComplete cuts the shape, fills the
 * region and hooks up the pointer. The chosen miracle lives in the shared FindingVO, and choices
 * are passed to the parent when it is a FindingTab. Whatever clear takes out of _dict is a load
 * whose completion no longer counts.
 */
#include "game/module/achievement/finding/FindingMakeup.h"

#include "com/norrik/utils/MyDisplayObject.h"
#include "game/common/Constants.h"
#include "game/components/GameLoader.h"
#include "game/model/InformationModelLocator.h"
#include "game/module/achievement/finding/FindingTab.h"
#include "game/module/achievement/finding/FindingToolTip.h"
#include "game/module/guide/GuideManager.h"
#include "game/utils/Glow.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/vo/information/finding/FindingClassVO.h"
#include "game/vo/information/finding/FindingSimpleVO.h"
#include "game/vo/information/finding/FindingVO.h"
#include "rt/AlphaMask.h"
#include "rt/Array.h"
#include "rt/Bitmap.h"
#include "rt/Error.h"
#include "rt/Event.h"
#include "rt/MouseEvent.h"
#include "rt/XML.h"
#include "rt/tween/TweenMax.h"
#include "rt/tween/TweenVars.h"

namespace game::module::achievement::finding {

RT_DEFINE_CLASS(FindingRegion, "game.module.achievement.finding.FindingRegion") {}
RT_DEFINE_CLASS(FindingMakeup, "game.module.achievement.finding.FindingMakeup") {}

using components::GameLoader;
using vo::information::finding::FindingClassVO;
using vo::information::finding::FindingSimpleVO;

namespace {

// The first element of that name below xml (null when none).
rt::Ref<rt::XML> below(const rt::Ref<rt::XML>& xml, const rt::String& name) {
    // A null xml gives null, so look-ups can be chained: a class size without its "Img" node
    // leaves _template null, and the line and mask look-ups below it then give null too.
    if (!xml) return nullptr;
    auto list = xml->descendants(name);
    return list && list->length() ? list->at(0) : nullptr;
}

// Sets the members of a property text on target; a text that does not decode is logged.
void dress(rt::Object& target, const rt::String& text) {
    // An absent attribute leaves the target as its symbol made it. A text that throws is logged
    // and goes no further, so one bad layout entry does not stop the rest of the picture.
    if (text.isEmpty()) return;
    try {
        utils::Initialization::initJsonString(target, text);
    } catch (const std::exception& e) {
        utils::Log::addLog(u"FindingMakeup", u"property text not read", text, rt::String::fromUtf8(e.what()));
    }
}

// A new display object of the named symbol class (null when no library defines it).
rt::Ref<rt::DisplayObject> symbol(const rt::String& view) {
    return rt::as<rt::DisplayObject>(utils::Initialization::getInstance(view));
}

// The picture washed out to white, at once.
void washOut(const rt::Ref<rt::DisplayObject>& target) {
    rt::tween::TweenMax::to(target, 0,
                            {{u"colorMatrixFilter", rt::Value(rt::tween::props({{u"colorize", rt::Value(0xFFFFFF)},
                                                                                 {u"contrast", rt::Value(-0.1)},
                                                                                 {u"brightness", rt::Value(3)},
                                                                                 {u"saturation", rt::Value(0.8)},
                                                                                 {u"hue", rt::Value(0)}}))}});
}

}  // namespace

FindingMakeup::FindingMakeup() {
    _local1 = ui::Layout::of(common::Constants::UIC_ACHIEVEMENT(), u"makeupImg");
    _local1.build(*this, *this, {ui::Layout::Kind::DisplayObject});
    _vo = model::InformationModelLocator::getInstance()->findingVO;
    // The target check lets through this sprite's own removal and not one reported for a child,
    // such as those clear itself takes off.
    _listeners.add(*this, rt::Event::REMOVED_FROM_STAGE, [this](rt::Event& e) {
        if (e.target() == this) clear();
    });
}

// Takes the picture back to empty. The loaders' and regions' listeners go first, so nothing that
// unload or the removal of children sets off can come back into onComplete or onPicComplete while
// the maps are being emptied. It can be called on a picture that is already empty.
void FindingMakeup::clear() {
    _regionListeners.clear();
    for (auto& [raw, held] : _loaders) held->unload();
    _loaders.clear();
    _dict.clear();
    maskBg = u"";
    maskArr.clear();
    com::norrik::utils::MyDisplayObject::removeAllChildren(self<FindingMakeup>());
    currentFinding = nullptr;
    lineSprit = nullptr;
    bgimgLoad = nullptr;
}

// _loaders owns the loader while _dict and the listeners know it by raw pointer. The entry must
// therefore outlive the load: it stays until clear, also after the picture has become part of a
// region.
rt::Ref<GameLoader> FindingMakeup::loader() {
    auto l = rt::make<GameLoader>(u"", static_cast<std::int32_t>(WIDTH), static_cast<std::int32_t>(HEIGHT), true, false);
    _loaders[l.get()] = l;
    return l;
}

// Starts from an empty picture each time, so a null class simply leaves it blank. Regions come
// later, as their loads finish; until then the pale background and the outline are what shows.
void FindingMakeup::setData(const rt::Ref<FindingClassVO>& findObj) {
    clear();
    if (!findObj) return;
    totalNum = findObj->total;
    maskBg = findObj->name;
    const rt::String url = utils::ImgUrlUtil::getMiraclesPic(findObj->name);
    bgimgLoad = rt::make<GameLoader>(url, static_cast<std::int32_t>(WIDTH), static_cast<std::int32_t>(HEIGHT), true, false);
    bgimgLoad->setName(u"bgimgLoad");
    addChild(bgimgLoad);
    washOut(bgimgLoad);
    // The layout is chosen by class size, then by miracle index: in a class of 4 the miracle with
    // index 2 takes "Img4" and, within it, "mask4_2". The size used is the class total, not the
    // number found.
    _template = below(_local1.xml(), u"Img" + rt::toString(rt::Value(totalNum)));
    const auto line = below(_template, u"line");
    if (findObj->findingsHashMap) {
        for (const rt::Value& v : findObj->findingsHashMap->arr()->items()) {
            const auto f = v.as<FindingSimpleVO>();
            if (!f) continue;
            const auto mask = below(_template, u"mask" + rt::toString(rt::Value(totalNum)) + u"_" + rt::toString(rt::Value(f->index)));
            startRegion(f, mask, findObj);
            utils::Log::print(this, u"-------------------+++++++++++++++++", f->name);
        }
    }
    if (line) {
        if (auto outline = symbol(line->attribute(u"view"))) {
            dress(*outline, line->attribute(u"property"));
            outline->setName(u"lineSprit");
            // The outline lies above the regions, so it must not take the pointer, or it would
            // keep hover and clicks from them.
            if (auto io = outline->asInteractive()) io->setMouseEnabled(false);
            addChild(outline);
            lineSprit = outline;
        }
    }
}

// First of the two loads. The record and the listener are in place before loadElement, so a
// picture that completes at once is still handled.
void FindingMakeup::startRegion(const rt::Ref<FindingSimpleVO>& f, const rt::Ref<rt::XML>& xml,
                                const rt::Ref<FindingClassVO>& findObj) {
    auto first = loader();
    _dict[first.get()] = Record{f, xml, findObj, nullptr};
    GameLoader* raw = first.get();
    _regionListeners.add(*first, rt::Event::COMPLETE, [this, raw](rt::Event&) { onComplete(raw); });
    first->loadElement(utils::ImgUrlUtil::getMiraclesPic(findObj->name));
}

void FindingMakeup::onComplete(GameLoader* done) {
    const auto it = _dict.find(done);
    if (it == _dict.end()) return;
    // Copied before the erase, which ends the life of the map entry it refers to.
    Record record = it->second;
    _dict.erase(it);
    auto region = rt::make<FindingRegion>();
    region->setName(u"makeupMask|" + record.findingsimple->name);
    // The region goes in empty and on top of the outline; onPicComplete moves it down once it has
    // its parts.
    addChild(region);
    record.makeupMask = region;
    auto second = loader();
    _dict[second.get()] = record;
    GameLoader* raw = second.get();
    _regionListeners.add(*second, rt::Event::COMPLETE, [this, raw](rt::Event&) { onPicComplete(raw); });
    second->loadElement(utils::ImgUrlUtil::getMiraclesPic(record.findObj->name));
}

// Turns the layout's shape into a mask in the region's own coordinates. The region must still be
// empty here, since the mask is taken of the region as a whole: with the glow or the picture
// already inside, their coverage would count as shape. Without a node or symbol the result is a
// mask sprite made from no shape.
rt::Ref<rt::AlphaMaskSprite> FindingMakeup::getHit(const rt::Ref<rt::XML>& xml, FindingRegion& region) {
    auto art = xml ? symbol(xml->attribute(u"view")) : nullptr;
    if (!art) return rt::make<rt::AlphaMaskSprite>();
    dress(*art, xml->attribute(u"property"));
    region.addChild(art);
    // The shape as it covers the region, taken once; the artwork is not kept.
    const rt::Rectangle area = art->getBounds(&region);
    rt::AlphaMask mask = rt::AlphaMask::ofShape(region, area);
    region.removeChild(art);
    auto hit = rt::make<rt::AlphaMaskSprite>(std::move(mask));
    // The mask takes no pointer events itself; it serves as the region's hit area, and the region
    // gets the events.
    hit->setMouseEnabled(false);
    hit->setMouseChildren(false);
    return hit;
}

// Second load done: the loader itself becomes the region's coloured part. The record is a copy and
// holds the region and the miracle, so the references taken from it below stay good after the
// erase.
void FindingMakeup::onPicComplete(GameLoader* done) {
    const auto it = _dict.find(done);
    if (it == _dict.end()) return;
    const Record record = it->second;
    _dict.erase(it);
    const auto held = _loaders.find(done);
    const rt::Ref<GameLoader> picture = held != _loaders.end() ? held->second : nullptr;
    FindingRegion& region = *record.makeupMask;
    const auto& f = record.findingsimple;
    const rt::String& name = f->name;
    // The shape's mask first, from the shape alone.
    region.hit = getHit(record.xml, region);
    region.hit->setName(u"maskSprit|" + name);
    // The glow: the shape's place, lit yellow, hidden until lit.
    auto glow = rt::make<rt::Sprite>();
    glow->setName(u"light|" + name);
    glow->setMouseEnabled(false);
    if (record.xml) dress(*glow, record.xml->attribute(u"property"));
    glow->setFilters(utils::glow::filters(1, utils::glow::HOVER_COLOR, 8));
    glow->setVisible(false);
    region.lightMc = glow;
    // The colour part: the class picture in true colour, seen through the shape.
    if (picture) {
        picture->setName(u"light1|" + name);
        picture->setMouseEnabled(false);
        picture->setMask(region.hit);
        region.light1Mc = picture;
    }
    region.addChild(region.hit);
    region.addChild(glow);
    if (picture) region.addChild(picture);
    region.data = f;
    const auto marker = below(_local1.xml(), u"tipIcon");
    if (auto tip = marker ? symbol(marker->attribute(u"view")) : nullptr) {
        if (record.xml) dress(*tip, record.xml->attribute(u"tip"));
        tip->setName(u"tip");
        region.addChild(tip);
        region.tip = tip;
    }
    region.setButtonMode(true);
    region.setMouseChildren(false);
    // The raw pointer is good for as long as the listener exists, since clear drops
    // _regionListeners before it lets go of maskArr and the children.
    FindingRegion* r = &region;
    _regionListeners.add(region, rt::MouseEvent::CLICK, [this, r](rt::Event&) { maskClickHandler(*r); });
    _regionListeners.add(region, rt::MouseEvent::MOUSE_OVER, [this, r](rt::Event&) { maskOverHandler(*r); });
    _regionListeners.add(region, rt::MouseEvent::MOUSE_OUT, [this, r](rt::Event&) { maskOutHandler(*r); });
    if (region.tip) {
        region.tip->setVisible(!f->is_reported);
        // Each unreported region overwrites the last, so the order in which loads finish decides
        // which marker is kept.
        if (!f->is_reported) currentFinding = region.tip;
    }
    // The miracle may have been chosen before its region existed, for instance by
    // FindingTab::getIndexById. The tab is told now, matching by id. This must come after lightMc,
    // data and tip are set, because the tab's handler switches the glow and may hide the marker.
    const auto& chosen = _vo->selectFindingSimple();
    if (chosen && chosen->id == f->id) {
        if (auto tab = rt::as<FindingTab>(parent())) tab->findingSimpleSelectedHandler(record.makeupMask);
        setColor(region);
    }
    region.hit->setVisible(false);
    region.setHitArea(region.hit);
    maskArr.push_back(record.makeupMask);
    // Index 0 is the pale background, so 1 puts the region right above it and below the outline.
    // With background, outline and three regions there are 5 children and min(1, 4) gives 1; the
    // second bound keeps the index in range when there is a single child.
    setChildIndex(record.makeupMask, std::min(1, numChildren() - 1));
    guide::GuideManager::getInstance()->checkData();
}

void FindingMakeup::setColor(FindingRegion& region) {
    if (region.lightMc) region.lightMc->setVisible(true);
}
void FindingMakeup::cancelColor(FindingRegion& region) {
    if (region.lightMc) region.lightMc->setVisible(false);
}

void FindingMakeup::maskOverHandler(FindingRegion& region) {
    if (region.data) FindingToolTip::getInstance()->setData(region.data);
    setChildIndex(region.self<FindingRegion>(), numChildren() - 1);
    setColor(region);
}

// The chosen miracle's region returns early and so keeps its glow and its place on top. For
// another region the outline is put back on top, which undoes the lift from maskOverHandler, and
// the glow goes out.
void FindingMakeup::maskOutHandler(FindingRegion& region) {
    utils::Log::print(this, u"maskOutHandler", region.data ? region.data->name : rt::String(u""));
    if (FindingToolTip::exists()) FindingToolTip::getInstance()->removeEvent();
    const auto& chosen = _vo->selectFindingSimple();
    if (chosen && region.data && chosen->id == region.data->id) return;
    if (lineSprit) addChild(lineSprit);
    cancelColor(region);
}

// The tab hears of the choice first, then the other glows go out. A region with the same miracle
// id is spared, and the clicked one is lit last, so it ends up lit also when the parent is no
// FindingTab.
void FindingMakeup::maskClickHandler(FindingRegion& region) {
    if (auto tab = rt::as<FindingTab>(parent())) tab->findingSimpleSelectedHandler(region.self<FindingRegion>());
    for (const auto& other : maskArr)
        if (other.get() != &region && (!other->data || !region.data || other->data->id != region.data->id))
            cancelColor(*other);
    setColor(region);
    guide::GuideManager::getInstance()->checkData();
}

}  // namespace game::module::achievement::finding
