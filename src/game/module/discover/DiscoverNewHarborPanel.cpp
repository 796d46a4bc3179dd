/*
 * Builds one reusable panel from the layout and its art, fills it from a harbour record and
 * reveals it as a chain of steps. onCreated makes the parts once, and later code finds them again
 * by name through part(). showPanel scales and centres the panel, then calls setValue before
 * startup, because the goods clips that the reveal turns are made in setValue. In the web build
 * control then passes from startup to titleCheckFps, doNextTween and btnTweenOver; the application
 * build goes from startup straight to btnTweenOver. What runs during a showing is held in _tweens
 * and _shownListeners, which stopPresentation empties at a restart, at reset and at destruction.
 */
#include "game/module/discover/DiscoverNewHarborPanel.h"

#include <algorithm>

#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/SceneName.h"
#include "game/common/StaticData.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/ModalTransparency.h"
#include "game/display/GameTextField.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/Pic50.h"
#include "game/module/gameUI/RewardCellTips.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/navigate/INavigate.h"
#include "game/module/navigate/NavigateOpener.h"
#include "game/module/WindowParts.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/Initialization.h"
#include "game/vo/discover/DiscoverSimpleHarborVO.h"
#include "game/vo/exchange/SpecialItemVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/Event.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/Rectangle.h"
#include "rt/TextField.h"
#include "rt/tween/TweenMax.h"
#include "rt/tween/TweenVars.h"

namespace game::module::discover {

RT_DEFINE_CLASS(DiscoverNewHarborPanel, "game.module.discover.DiscoverNewHarborPanel") {
    c.var(u"cancelBtn", &DiscoverNewHarborPanel::cancelBtn).var(u"goHarborBtn", &DiscoverNewHarborPanel::goHarborBtn);
}

namespace {

using common::lang;

ui::Layout layout() { return ui::Layout::of(common::Constants::UIC_DISCOVER(), u"discoverNewHarbor"); }

// The part named name inside parent; a new Made (added there) when the art has none.
template <class T, class Made = T>
rt::Ref<T> partIn(rt::DisplayObjectContainer& parent, const char16_t* name) {
    // A child of that name but of another type counts as absent too.
    if (auto found = rt::as<T>(parent.getChildByName(name))) return found;
    auto made = rt::make<Made>();
    made->setName(name);
    parent.addChild(made);
    return made;
}
// An empty clip, a text field ready for the panel's texts.
rt::Ref<rt::MovieClip> clipIn(rt::DisplayObjectContainer& parent, const char16_t* name) {
    return partIn<rt::MovieClip>(parent, name);
}
// Accepts whatever text field the art brings but makes a GameTextField when there is none, so
// callers may rely only on rt::TextField.
rt::Ref<rt::TextField> textIn(rt::DisplayObjectContainer& parent, const char16_t* name) {
    return partIn<rt::TextField, display::GameTextField>(parent, name);
}

// May give null; the callers test for it and put an empty clip in its place.
rt::Ref<rt::MovieClip> asset(const rt::String& className) {
    return utils::Initialization::instanceOf<rt::MovieClip>(className);
}

void checkGuide() {
    if (const auto guide = guide::GuideManager::getInstance()) guide->checkData();
}

// The specialty an element of a harbour's goods stands for; null for an unknown one.
rt::Ref<vo::exchange::SpecialItemVO> specialty(const rt::Value& element) {
    // An element is either the specialty itself or the key of one in the static table.
    if (auto own = element.as<vo::exchange::SpecialItemVO>()) return own;
    // A lookup that throws is treated like an unknown key, so one bad element costs its own place
    // in the row and not the rest of setValue.
    try {
        if (const auto table = common::StaticData::getInstance()->commoditiesStaticData())
            return table->getValueByKey(element).as<vo::exchange::SpecialItemVO>();
    } catch (const std::exception&) {
    }
    return nullptr;
}

}  // namespace

DiscoverNewHarborPanel::DiscoverNewHarborPanel(Token) { setName(u"discoverNewHarborPanel"); }

void DiscoverNewHarborPanel::onCreated(Token) {
    const auto l = layout();
    const auto mainbg = l.entry(u"mainbg");
    mainMc = asset(mainbg.key(u"view"));
    if (!mainMc) mainMc = rt::make<rt::MovieClip>();
    mainMc->setName(u"mainMc");
    utils::Initialization::init(mainMc, this, rt::null, mainbg.property().isEmpty() ? u"" : mainbg.property());
    const auto bg = clipIn(*mainMc, u"mainbg");
    // part() results are used without a null check all through the class, so the five parts must
    // exist from here on, as empty clips if need be.
    for (const char16_t* name : {u"titleMain", u"harborTitleMain", u"harborInfrMain", u"btn"}) clipIn(*mainMc, name);
    const auto inner = clipIn(*bg, u"mainBg");
    closeBtn = rt::as<rt::InteractiveObject>(inner->getChildByName(u"closeBtn"));
    if (!closeBtn) {
        auto box = rt::make<rt::Sprite>();
        box->setName(u"closeBtn");
        inner->addChild(box);
        closeBtn = box;
    }
    harbortitleMc = asset(l.entry(u"harborTitle").key(u"view"));
    if (!harbortitleMc) harbortitleMc = rt::make<rt::MovieClip>();
    harbortitleMc->setName(u"harbortitleMc");
    clipIn(*part(u"harborTitleMain"), u"harborTitle")->addChild(harbortitleMc);
    harborTitleText = textIn(*harbortitleMc, u"title");
    // The headings are the title plate of the panel style "singlePanel2", dressed as the layout
    // dresses the harbour's name.
    const rt::Value headingView = WindowParts::key(WindowParts::key(common::style(u"singlePanel2"), u"topTitle"), u"view");
    const rt::String headingProperty = l.entry(u"harborTitle").property();
    const auto titleMain = part(u"titleMain");
    // The two headings differ only in their name and the place they are put in; both carry the
    // same text.
    for (auto* heading : {&title1, &title2}) {
        const char16_t* name = heading == &title1 ? u"title1" : u"title2";
        *heading = rt::as<rt::MovieClip>(WindowParts::skin(headingView));
        if (!*heading) *heading = rt::make<rt::MovieClip>();
        (*heading)->setName(u"heading");
        utils::Initialization::init(*heading, clipIn(*titleMain, name).get(), rt::null, headingProperty);
        const auto text = textIn(**heading, u"titletxt");
        text->setText(lang(u"110525"));
        text->setSelectable(false);
        (*heading)->setMouseEnabled(false);
        (*heading)->setMouseChildren(false);
    }
    // Both headings centred on their places, by the first one's width.
    for (const auto* heading : {&title1, &title2}) (*heading)->setX(-title1->width() / 2);
    // The name plate takes no pointer input, so it cannot catch clicks meant for what lies beneath
    // it.
    harbortitleMc->setMouseEnabled(false);
    harbortitleMc->setMouseChildren(false);
    // Both title parts move by the same amount and so keep their position relative to each other.
    part(u"harborTitleMain")->setX(-30);
    titleMain->setX(-30);
    goodsListsp = l.place(rt::make<rt::Sprite>(), u"goodslist", *bg, u"goodsListsp");
    harborinfor = l.place(rt::make<display::GameTextField>(), u"harborinfor",
                          *clipIn(*part(u"harborInfrMain"), u"harborinfo"), u"harborinfor");
    harborinfor->setAutoSize(u"left");
    const auto& config = common::CommonNew::config();
    const auto buttons = clipIn(*part(u"btn"), u"btn");
    // Gives null when there is no configuration or the layout names no style; the button is made
    // either way.
    const auto style = [&](const char16_t* node) {
        const rt::String name = l.entry(node).key(u"style");
        return config && !name.isEmpty() ? config->getStyle(name) : rt::Value(rt::null);
    };
    cancelBtn = rt::make<components::Button>(style(u"cancelBtn"), lang(u"010304"));
    cancelBtn->setName(u"cancelBtn");
    goHarborBtn = rt::make<components::Button>(style(u"goHarborBtn"), lang(u"110526"));
    goHarborBtn->setName(u"goHarborBtn");
    buttons->addChild(cancelBtn);
    buttons->addChild(goHarborBtn);
    // Both stay hidden until startup chooses which one this showing offers.
    cancelBtn->setVisible(false);
    goHarborBtn->setVisible(false);
    // The buttons lie over the panel's background, whatever order the art gives its parts.
    mainMc->setChildIndex(part(u"btn"), mainMc->numChildren() - 1);
    initPositionResize();
    if (const auto& dispatcher = common::CommonNew::commonEventDispatcher())
        _listeners.on(*dispatcher, common::CommonNew::GAME_STAGE_RESIZE, this, &DiscoverNewHarborPanel::onStageResize);
}

// The presentation's moves stop with the panel.
DiscoverNewHarborPanel::~DiscoverNewHarborPanel() { stopPresentation(); }

// Searches only the direct children of mainMc. A new name used with this must also be ensured in
// onCreated, or callers would dereference null.
rt::Ref<rt::MovieClip> DiscoverNewHarborPanel::part(const char16_t* name) const {
    return rt::as<rt::MovieClip>(mainMc->getChildByName(name));
}

// Only stores the value for newHarborSimpleVO(); showPanel does not read it and shows its own
// argument.
void DiscoverNewHarborPanel::setNewHarbor(const rt::Value& value) { getInstance()->_newHarbor = value; }

void DiscoverNewHarborPanel::showPanel(const rt::Value& value) {
    const auto& ui = common::Common::ui();
    const auto dim = ui->panelModalTransparency();
    if (dim) {
        dim->setVisible(true);
        rt::tween::TweenMax::fromTo(dim, 0.5, {{u"autoAlpha", 0}}, {{u"autoAlpha", 0.7}});
        ui->addToView3Layer(dim);
        // Index 0 puts the dim layer at the bottom of the view-3 layer, so the panel added further
        // down lies over it.
        ui->addToView3LayerAt(dim, 0);
    }
    const auto panel = getInstance();
    if (!panel) return;
    const double s = common::AppConfig::isApp() ? panel->appScale() : 1;
    if (common::AppConfig::isApp()) {
        panel->setScaleX(s);
        panel->setScaleY(s);
    }
    // The application build's offsets shrink or grow with the panel: at a scale of 0.8 they are
    // -34.4 and 20.
    ui->centerToStage(panel, -43 * s, common::AppConfig::isApp() ? 25 * s : 30);
    panel->setValue(value);
    ui->addToView3Layer(panel);
    panel->startup();
}

void DiscoverNewHarborPanel::onStageResize(rt::Event& e) { initPositionResize(&e); }

void DiscoverNewHarborPanel::initPositionResize(rt::Event*) {
    // Takes the scale that showPanel last set, so a resize of the stage moves the panel without
    // fitting its scale again.
    const double m = common::AppConfig::isApp() ? scaleX() : 1;
    common::Common::ui()->centerToStage(self<rt::DisplayObject>(), -43 * m, 25 * m);
}

// The application build's scale: panelMaxScale, or less where the panel drawn so large would not
// fit in nine tenths of the game stage.
double DiscoverNewHarborPanel::appScale() const {
    const double k = common::AppConfig::panelMaxScale();
    // Measured in the panel's own coordinates, so a scale left from an earlier showing does not
    // enter the result.
    const rt::Rectangle b = getBounds(this);
    // Empty bounds would mean a division by zero below.
    if (b.width <= 0 || b.height <= 0) return k;
    const double W = common::CommonNew::gameStageWidth(), H = common::CommonNew::gameStageHeight();
    // For example, bounds of 800 x 500 on a stage of 1000 x 600 with k at 1.5 allow 1.125 by width
    // and 1.08 by height, so the result is 1.08.
    return std::min({k, 0.9 * W / b.width, 0.9 * H / b.height});
}

void DiscoverNewHarborPanel::setValue(const rt::Value& value) {
    // Rewinds the two parts that doNextTween later plays from frame 2; an earlier showing may have
    // left them at their end.
    part(u"harborInfrMain")->gotoAndStop(1);
    part(u"btn")->gotoAndStop(1);
    _goodListArr.clear();
    _HarborSimpleVO = value.as<vo::harbor::HarborSimpleVO>();
    // Any other value, null included, ends here with the goods list empty and the harbour id and
    // texts unchanged.
    if (!_HarborSimpleVO) return;
    _harborId = _HarborSimpleVO->harbor_id;
    // The name is set as HTML to make it bold, so it is escaped first; otherwise a "<" or "&" in
    // it would be read as markup.
    harborTitleText->setHtmlText(u"<b>" + com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(_HarborSimpleVO->title) + u"</b>");
    // Must follow the new text, as the width is measured with it in place: a plate 120 wide goes
    // to -60.
    harbortitleMc->setX(-harbortitleMc->width() / 2);
    harborinfor->setText(_HarborSimpleVO->introduction);
    // Stays hidden until doNextTween shows it, or startup in the application build.
    harborinfor->setVisible(false);
    _goodsListeners.clear();
    goodsListsp->removeChildren();
    const auto goodsTitle = layout().entry(u"goodstitle").property();
    if (const auto goods = _HarborSimpleVO->staticCommodities)
        for (const rt::Value& element : goods->items()) {
            const auto item = specialty(element);
            if (!item) continue;  // neither a known specialty nor one itself
            auto clip = asset(u"discover.view.HarboGoodsItem");
            if (!clip) clip = rt::make<rt::MovieClip>();
            // Name and position come from the number of goods kept so far, not from the element's
            // index, so a skipped element leaves no gap: with the second of three unknown, the
            // others become goods0 at 0 and goods1 at 55.
            clip->setName(rt::String(u"goods") + rt::numberToString(static_cast<double>(_goodListArr.size())));
            clip->setX(GOODS_STEP * static_cast<double>(_goodListArr.size()));
            goodsListsp->addChild(clip);
            const auto mainItem = clipIn(*clip, u"mainItem");
            auto title = rt::make<display::GameTextField>();
            title->setName(u"goodsTitle");
            title->setAutoSize(u"left");
            if (!goodsTitle.isEmpty()) utils::Initialization::init(title, nullptr, rt::null, goodsTitle);
            title->setText(item->title);
            mainItem->addChild(title);
            auto picture = rt::make<gameUI::Pic50>();
            picture->setName(u"goodsPicture");
            picture->setImage(item->name, false);
            // The hover tip reads the item from the picture, so the specialty's texts are copied
            // into an item object here.
            auto data = rt::make<vo::item::ItemBasicVO>();
            data->title = item->title;
            data->name = item->name;
            data->introduction = item->introduction;
            picture->setData(rt::Value(data));
            // These must not go into _shownListeners: startup runs after setValue and clears that
            // set first, which would leave the pictures without tips.
            _goodsListeners.on(*picture, rt::MouseEvent::MOUSE_OVER, this, &DiscoverNewHarborPanel::itemMouseOver);
            _goodsListeners.on(*picture, rt::MouseEvent::MOUSE_OUT, this, &DiscoverNewHarborPanel::itemMouseOut);
            mainItem->addChild(picture);
            // The web build leaves the clip at its first frame for titleCheckFps to turn; the
            // application build shows the finished frame at once.
            if (common::AppConfig::isApp()) clip->gotoAndStop(clip->totalFrames());
            else clip->gotoAndStop(1);
            _goodListArr.push_back(clip);
        }
    // Centres the row in a width of 400: a row 160 wide starts at 120, and one wider than 400
    // starts left of 0.
    goodsListsp->setX((400 - goodsListsp->width()) / 2);
}

void DiscoverNewHarborPanel::startup() {
    // Showing the panel again without closing it would otherwise connect the buttons twice and let
    // the old tweens run on into the new showing.
    stopPresentation();
    common::Common::ui()->hideGuide();
    _shownListeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &DiscoverNewHarborPanel::backUp);
    _shownListeners.on(*closeBtn, rt::MouseEvent::CLICK, this, &DiscoverNewHarborPanel::backUp);
    _shownListeners.on(*goHarborBtn, rt::MouseEvent::CLICK, this, &DiscoverNewHarborPanel::goHarborClick);
    common::Common::IS_SHOW_NEW_HARBOR_PANEL() = true;
    isStartup = true;
    const bool navigation =
        model::FeatureModelLocator::getInstance()->isShowFeature(feature::FeatureName::HARBOR_NAVIGATE);
    // Exactly one of the two buttons shows, by whether the navigation feature is open.
    goHarborBtn->setVisible(navigation);
    cancelBtn->setVisible(!navigation);
    if (common::AppConfig::isApp()) {
        for (const char16_t* name : {u"mainbg", u"titleMain", u"harborTitleMain", u"harborInfrMain", u"btn"})
            part(name)->gotoAndStop(part(name)->totalFrames());
        harborinfor->setVisible(true);
        goodsListsp->setVisible(true);
        btnTweenOver();
        return;
    }
    mainMc->gotoAndStop(1);
    // The introduction and button parts are left out here, since their turn comes in doNextTween.
    for (const char16_t* name : {u"mainbg", u"titleMain", u"harborTitleMain"}) part(name)->gotoAndPlay(2);
    goodsListsp->setVisible(false);
    // The name part is watched frame by frame, as its timeline sets the moment for the goods to
    // start.
    _shownListeners.on(*part(u"harborTitleMain"), rt::Event::ENTER_FRAME, this, &DiscoverNewHarborPanel::titleCheckFps);
}

void DiscoverNewHarborPanel::titleCheckFps(rt::Event&) {
    const auto title = part(u"harborTitleMain");
    // The name part's art hands over at frame 37; a shorter clip at its last frame.
    const std::int32_t handOver = std::min(GOODS_FRAME, title->totalFrames());
    // A comparison by order and not by equality, so the step still follows if the exact frame is
    // passed over.
    if (title->currentFrame() < handOver) return;
    // Has to stop before the tweens start, or each further frame would start them all again.
    _shownListeners.off(*title, rt::Event::ENTER_FRAME, this, &DiscoverNewHarborPanel::titleCheckFps);
    goodsListsp->setVisible(true);
    // Without goods there is no last tween whose end could lead on, so the next step is called
    // directly.
    if (_goodListArr.empty()) {
        doNextTween();
        return;
    }
    for (std::size_t i = 0; i < _goodListArr.size(); ++i) {
        const auto& clip = _goodListArr[i];
        // Three goods start at 0, 0.2 and 0.4 s, so the last one is done after 0.9 s.
        rt::tween::TweenVars vars{{u"frame", clip->totalFrames()}, {u"delay", 0.2 * static_cast<double>(i)}};
        // All tweens last equally long and the last starts latest, so its end means that the whole
        // row has turned.
        if (i + 1 == _goodListArr.size())
            vars.set(u"onComplete", rt::tween::Callback([this] { doNextTween(); }));
        _tweens.push_back(rt::tween::TweenMax::to(clip, 0.5, vars));
    }
}

void DiscoverNewHarborPanel::doNextTween() {
    harborinfor->setVisible(true);
    part(u"harborInfrMain")->gotoAndPlay(2);
    const auto btn = part(u"btn");
    btn->gotoAndPlay(2);
    // Kept in _tweens like the goods' tweens, because the callback uses this panel and must be
    // stopped with it.
    _tweens.push_back(rt::tween::TweenMax::to(
        btn, 0.75, {{u"frame", btn->totalFrames()}, {u"onComplete", rt::tween::Callback([this] { btnTweenOver(); })}}));
}

void DiscoverNewHarborPanel::btnTweenOver() {
    // The guide is checked only once the buttons have been laid out.
    cancelBtn->autoSetPosition();
    goHarborBtn->autoSetPosition();
    checkGuide();
}

void DiscoverNewHarborPanel::goHarborClick(rt::Event&) {
    const auto main = model::MainModelLocator::getInstance()->main;
    // Null when there is no main data or the harbour has no record of this type; only the sailing
    // branch needs it.
    const auto record = main ? main->getHarborById(_harborId).as<vo::discover::DiscoverSimpleHarborVO>() : nullptr;
    // Missing main data counts as being outside the navigation scene.
    if (!main || main->nowScene() != static_cast<std::int32_t>(common::SceneName::NAVIGATE)) {
        common::Common::IS_GO_TO_NEW_HARBOR() = true;
        navigate::showNavigate(static_cast<std::int32_t>(_harborId));
    } else if (const auto chart = common::Common::ui()->iNavigate(); chart && record) {
        chart->onSailHandler(record);
    }
    // The panel closes on either path, even when no chart or record was there to sail with.
    reset();
}

void DiscoverNewHarborPanel::backUp(rt::Event&) { reset(); }

void DiscoverNewHarborPanel::itemMouseOver(rt::Event& e) {
    const auto* picture = e.currentTargetAs<gameUI::Pic50>();
    if (!picture) return;
    gameUI::showItemRewardTip(picture->data);
}

void DiscoverNewHarborPanel::itemMouseOut(rt::Event&) { gameUI::ItemTipPanel::getInstance()->removeEvent(true); }

// Leaves _goodsListeners alone, as they belong to the row of pictures and not to the reveal.
void DiscoverNewHarborPanel::stopPresentation() {
    for (const auto& tween : _tweens) tween->kill();
    _tweens.clear();
    _shownListeners.clear();
}

void DiscoverNewHarborPanel::reset() {
    // Remembered before isStartup is cleared below, so a second close sends no further CLOSE.
    const bool shown = isStartup;
    // Runs while the panel is still in place and IS_SHOW_NEW_HARBOR_PANEL is still set.
    checkGuide();
    if (const auto p = parent()) p->removeChild(self<rt::DisplayObject>());
    // The dim layer goes at once, its fade-in stopped first: a close within the fade's half
    // second must not leave it up over the scene.
    if (const auto dim = common::Common::ui()->panelModalTransparency()) {
        rt::tween::TweenMax::killTweensOf(dim);
        dim->setVisible(false);
    }
    stopPresentation();
    harborTitleText->setText(u"");
    harborinfor->setText(u"");
    _goodsListeners.clear();
    goodsListsp->removeChildren();
    goodsListsp->setVisible(false);
    common::Common::IS_SHOW_NEW_HARBOR_PANEL() = false;
    cancelBtn->setVisible(false);
    goHarborBtn->setVisible(false);
    mainMc->gotoAndStop(1);
    isStartup = false;
    // Sent last, when the panel is back at rest: a listener may show the next harbour from within
    // its handler, and nothing here would then undo that showing.
    if (shown) dispatchEvent(rt::make<rt::Event>(rt::Event::CLOSE));
}

rt::Ref<rt::Point> DiscoverNewHarborPanel::getHarborBtnPoint() const {
    if (!goHarborBtn || !goHarborBtn->visible()) return nullptr;
    const auto btn = part(u"btn");
    const auto inner = rt::as<rt::MovieClip>(btn->getChildByName(u"btn"));
    // Sums the offsets of the nested parts, then takes the button's middle less 4: part at 10,
    // inner clip at 5, button at 20 and 80 wide give 71. The y value is the button's top edge.
    const double x = btn->x() + (inner ? inner->x() : 0) + goHarborBtn->x() + goHarborBtn->width() / 2 - 4;
    const double y = btn->y() + (inner ? inner->y() : 0) + goHarborBtn->y();
    return rt::make<rt::Point>(localToGlobal(rt::Point(x, y)));
}

}  // namespace game::module::discover
