/*
 * Drives the new ship card from request to close. showNewShipPanel stores the ship, then
 * newShipNotify, called directly or by the opener row once the library is there, builds the card
 * on first use, resets it and sets a timer. The timer's startMovieHandler fills in the ship and
 * either plays the card or puts it at its end state. Frame listeners then start the layers at
 * their cues, sharing the last frames seen in _seen. hideNewShipPanel is the common reset: it runs
 * before each showing and behind both buttons.
 */
#include "game/module/shipyard/ShowNewShipNotifyPanel.h"

#include "assets/Symbols.h"
#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/OpenerCall.h"
#include "game/common/StaticData.h"
#include "game/common/UIManager.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/module/SinglePanel1.h"
#include "game/module/fleet/FleetOpener.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/shipyard/ShipSkillSprite.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipSpaceVO.h"
#include "rt/Event.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"

namespace game::module::shipyard {

using common::lang;
using vo::shipyard::ShipSimpleVO;
using vo::shipyard::ShipSpaceVO;

RT_DEFINE_CLASS(ShowNewShipNotifyPanel, "game.module.shipyard.ShowNewShipNotifyPanel") {}

namespace {

// The card's library: its opener row's completion builds and shows the card.
const common::UIManager::Opener newShipOpener{common::UIManager::OpenerRow{
    .key = u"newShip",
    .libraries = {{u"newShip", nullptr}},
    .className = u"",
    .kind = common::UIManager::OpenerKind::Panel,
    .slot = common::UIManager::slot(&common::UIManager::Modules::newShip),
    .madeByShow = true,
    .show = [](common::UIManager&, const rt::Ref<rt::Object>&, const rt::Value&) {
        // No ship is passed here, because showNewShipPanel stored it before it asked for the
        // library.
        ShowNewShipNotifyPanel::getInstance()->newShipNotify();
    },
}};

// A layer, holder or star of the card, by its name: the card has each, so a card without one
// fails as it is built.
rt::Ref<rt::MovieClip> childClip(const rt::Ref<rt::MovieClip>& parent, const char16_t* name) {
    return assets::Symbols::requireChild<rt::MovieClip>(parent, name);
}

// Clears whatever the card's artwork has in its holders, so that what the code adds is the only
// content. Each holder must be non-null.
void empty(std::initializer_list<rt::Ref<rt::MovieClip>> holders) {
    for (const auto& h : holders) h->removeChildren();
}

void stopAt1(const rt::Ref<rt::MovieClip>& clip) { clip->gotoAndStop(rt::Value(1)); }

// Frames count from 1, so the total is also the number of the last frame.
void toEnd(const rt::Ref<rt::MovieClip>& clip) { clip->gotoAndStop(rt::Value(clip->totalFrames())); }

void playFrom(const rt::Ref<rt::MovieClip>& clip, int frame) { clip->gotoAndPlay(rt::Value(frame)); }

// A frame cue runs when its clip reaches the frame, not again while the clip rests there.
bool reached(const rt::Ref<rt::MovieClip>& clip, int& last) {
    // Each change of frame is recorded, not just the cues. With last at 0, a clip on frame 7 gives
    // true and sets last to 7; the next event on 7 gives false, and a move to 8 gives true again.
    // A null clip gives false and leaves last alone.
    if (!clip) return false;
    const int frame = clip->currentFrame();
    if (frame == last) return false;
    last = frame;
    return true;
}


}  // namespace

ShowNewShipNotifyPanel::ShowNewShipNotifyPanel(Token) {}

// Null until the card is built; after that the name must be one the card has, since the lookup
// goes through childClip.
rt::Ref<rt::MovieClip> ShowNewShipNotifyPanel::layer(const rt::String& name) const {
    return _newShipNotifyPanel ? childClip(_newShipNotifyPanel, name.data()) : nullptr;
}

// ---- showing ----

void ShowNewShipNotifyPanel::showNewShipPanel(const rt::Ref<ShipSimpleVO>& value) {
    // Stored before either path is taken, because addShip reads it only when the timer fires. A
    // second call before then simply replaces the ship.
    _ship = value;
    // A card that exists proves the library is loaded, so the opener is skipped.
    if (_newShipNotifyPanel) {
        newShipNotify();
        return;
    }
    // The opener row shows the loading bar, queues the library and calls newShipNotify.
    common::opener::open(u"newShip");
}

void ShowNewShipNotifyPanel::newShipNotify() {
    const auto& ui = common::Common::ui();
    // Done before the card is created, so the loading bar goes away even when the creation below
    // fails.
    ui->hideLoadBar();
    if (!_newShipNotifyPanel) {
        auto movie = assets::Symbols::create<rt::MovieClip>(u"NewShipNotifyMovie");
        // _newShipNotifyPanel stays null on this path, so the next showing goes through the opener
        // again.
        if (!movie) {
            utils::Log::print(u"ShowNewShipNotifyPanel", u"NewShipNotifyMovie is not a movie clip");
            return;
        }
        movie->setName(u"newShipNotify");
        // Must be set before init, because layer() looks in this member and would return null for
        // each layer.
        _newShipNotifyPanel = movie;
        // The same slot the opener row names, filled here because the card is made by the row's
        // show step.
        if (auto manager = rt::as<common::UIManager>(ui)) manager->modules().newShip = movie;
        init();
    }
    addPanel();
    // Must come before the timer is set, since it cancels a pending start. Two quick calls
    // therefore leave one start, not two.
    hideNewShipPanel();
    _timeOutId = _timers.after(0, this, &ShowNewShipNotifyPanel::startMovieHandler);
}

// Runs once per card. It finds the layers and holders, empties the holders and fills them with
// text fields, icons and the button; the ship's own data comes later, in addShip.
void ShowNewShipNotifyPanel::init() {
    _config = ui::Layout::of(common::Constants::UIC_SHIPYARD(), u"showNewShipNotifyPanel");
    // The panel frame.
    _panelLayer = layer(u"panelLayer");
    // The holders are nested: panelLayer holds panelLittleImg, which holds panelImg, where the
    // window frame goes.
    _panelLittleImg = childClip(_panelLayer, u"panelLittleImg");
    _panelImg = childClip(_panelLittleImg, u"panelImg");
    empty({_panelImg});
    // The size 491 by 401 is repeated in place(), which scales and centres the card by it; the two
    // must change together.
    _singlePanel = rt::make<SinglePanel1>(lang(u"710137"), common::WindowName::GOVERNOR_CERTAIN_WINDOW, 491, 401,
                                          u"singlePanel2");
    if (const auto& close = _singlePanel->closeBtn())
        _listeners.on(*close, rt::MouseEvent::CLICK, this, &ShowNewShipNotifyPanel::closeHandler);
    // The panel keeps scale 1 in the application build because place() scales the whole card
    // around it.
    if (common::AppConfig::isApp()) _singlePanel->setScaleX(1), _singlePanel->setScaleY(1);
    addPanel();
    // The title.
    _titleLayer = layer(u"titleLayer");
    _titleMc = childClip(_titleLayer, u"titleMc");
    empty({_titleMc});
    titleText = textIn(_titleMc, u"titleText");
    // The rarity caption.
    _rareLayer = layer(u"rareLayer");
    _rareTitleMc = childClip(_rareLayer, u"rareTitleText");
    empty({_rareTitleMc});
    _rareTitleText = textIn(_rareTitleMc, u"rareTitleText");
    // The caption is the same for any ship, so it is set once here and not in addShip.
    _rareTitleText->setHtmlText(lang(u"1400346"));
    // The introduction.
    _introductionLayer = layer(u"introductionLayer");
    _introductionTextMc = childClip(_introductionLayer, u"introductionTextMc");
    empty({_introductionTextMc});
    _introductionText = textIn(_introductionTextMc, u"introductionText");
    // The attribute sheet.
    _skillLayer = layer(u"skillLayer");
    _skillMc = childClip(_skillLayer, u"skillMc");
    empty({_skillMc});
    _shipSkillSprite = rt::make<ShipSkillSprite>();
    _shipSkillSprite->setX(4);
    _shipSkillSprite->setY(-42);
    _skillMc->addChild(_shipSkillSprite);
    // The cabins.
    _spaceLayer = layer(u"spaceLayer");
    _sailorMc = childClip(_spaceLayer, u"sailorMc");
    _supplyMc = childClip(_spaceLayer, u"supplyMc");
    _cargoMc = childClip(_spaceLayer, u"cargoMc");
    _paocangMc = childClip(_spaceLayer, u"paocangMc");
    // Emptied before addSpaceHandler, which adds the icon and the numText field that addShip and
    // cabinText look up by name.
    empty({_sailorMc, _supplyMc, _cargoMc, _paocangMc});
    addSpaceHandler(ShipSpaceVO::SAILOR, _sailorMc);
    addSpaceHandler(ShipSpaceVO::SUPPLY, _supplyMc);
    addSpaceHandler(ShipSpaceVO::CARGO, _cargoMc);
    addSpaceHandler(ShipSpaceVO::ARTILLERY, _paocangMc);
    // The ship's picture.
    _shipLayer = layer(u"shipLayer");
    // Not emptied here, because addShip empties it each time it puts in a picture.
    _shipImg = childClip(_shipLayer, u"shipImg");
    // The enhancement button.
    _btnLayer = layer(u"btnLayer");
    _btnMc = childClip(_btnLayer, u"btnMc");
    empty({_btnMc});
    enhanceBtn = rt::make<components::Button>(common::style(u"button4"), lang(u"710136"));
    enhanceBtn->setName(u"enhanceBtn");
    _config.entry(u"enhanceBtn").dress(*enhanceBtn);
    _btnMc->addChild(enhanceBtn);
    // Held in _listeners, apart from _frameListeners, so the clear in hideNewShipPanel does not
    // cut off the button.
    _listeners.on(*enhanceBtn, rt::MouseEvent::CLICK, this, &ShowNewShipNotifyPanel::enhanceClicked);

    if (const auto& d = common::CommonNew::commonEventDispatcher())
        _listeners.on(*d, common::CommonNew::GAME_STAGE_RESIZE, this, &ShowNewShipNotifyPanel::initPositionResize);
    // Comes last, as it needs both the card and _singlePanel.
    place(true);
}

rt::Ref<display::GameTextField> ShowNewShipNotifyPanel::textIn(const rt::Ref<rt::DisplayObjectContainer>& holder,
                                                                const rt::String& entry) {
    // The field takes its layout entry's name, which is how getChildByName finds it later.
    auto t = rt::make<display::GameTextField>();
    t->setName(entry);
    t->setTextColor(0);
    t->setSelectable(false);
    t->setMultiline(false);
    t->setAutoSize(u"left");
    t->setTextType(u"htmlText");
    // Applied after the defaults above, so whatever the layout entry sets takes precedence over
    // them.
    _config.entry(entry).dress(*t);
    holder->addChild(t);
    return t;
}

void ShowNewShipNotifyPanel::addSpaceHandler(const rt::String& category, const rt::Ref<rt::MovieClip>& clip) {
    // The icons come from the shipBuilding node, not from this card's own layout node in _config.
    const auto icons = ui::Layout::of(common::Constants::UIC_SHIPYARD(), u"shipBuilding");
    const char16_t* entry = category == ShipSpaceVO::SAILOR      ? u"shuishoucang"
                            : category == ShipSpaceVO::CARGO     ? u"huocang"
                            : category == ShipSpaceVO::SUPPLY    ? u"wucang"
                            : category == ShipSpaceVO::ARTILLERY ? u"paocang"
                            : category == ShipSpaceVO::SALE      ? u"salecang"
                                                                 : nullptr;
    // A category outside the list above gets no icon, and neither does an entry whose view is not
    // a display object. The count field below is added in either case.
    if (entry)
        if (auto icon =
                rt::as<rt::DisplayObject>(utils::Initialization::getInstance(icons.entry(entry).key(u"view")))) {
            clip->addChild(icon);
            icon->setWidth(25);
            icon->setHeight(25);
        }
    // Added after the icon, so the count is drawn above it.
    textIn(clip, u"numText");
}

// Uses getChildByName instead of childClip, so an unknown clip name gives an empty string where
// childClip would fail.
rt::String ShowNewShipNotifyPanel::cabinText(const rt::String& clip) const {
    auto holder = layer(u"spaceLayer");
    auto mc = holder ? rt::as<rt::MovieClip>(holder->getChildByName(clip)) : nullptr;
    auto t = mc ? rt::as<display::GameTextField>(mc->getChildByName(u"numText")) : nullptr;
    return t ? t->text() : rt::String();
}

// Centres the card on the stage. With atInit in the application build it also scales the card to
// fit; otherwise it only moves it.
void ShowNewShipNotifyPanel::place(bool atInit) {
    const auto& movie = _newShipNotifyPanel;
    const double w = common::CommonNew::gameStageWidth(), h = common::CommonNew::gameStageHeight();
    const double s = common::AppConfig::panelMaxScale();
    if (atInit && common::AppConfig::isApp()) {
        _singlePanel->setScaleX(1);
        _singlePanel->setScaleY(1);
        // The panel may take at most nine tenths of the stage either way. On a 400 by 600 stage
        // with s = 1, a is min(491, 360) = 360 and b is min(401, 540) = 401.
        const double a = std::min(s * 491, w * 0.9), b = std::min(s * 401, h * 0.9);
        // The smaller ratio wins, which keeps the proportions. For the 400 by 600 stage that is
        // 360 / 491, about 0.733, and not 401 / 401 = 1.
        const double l = std::min({a / 491, b / 401, s});
        // The divisor makes the card's scale smaller than l. With l about 0.733 the scale is about
        // 0.613, so 491 units take about 301 and x becomes about 49.6.
        movie->setScaleX(l / 1.1970074812967582);
        movie->setScaleY(l / 1.1970074812967582);
        movie->setX((w - movie->scaleX() * 491) / 2);
        movie->setY((h - movie->scaleY() * 401) / 2);
        return;
    }
    // This branch centres by 520 by 420 and leaves the card's scale as it was. On a 1000 by 600
    // stage with s = 1 the card goes to 240, 90.
    movie->setX((w - s * 520) / 2);
    movie->setY((h - s * 420) / 2);
}

void ShowNewShipNotifyPanel::initPositionResize(rt::Event&) {
    if (!_newShipNotifyPanel) return;
    // The panel sits inside the card, so its own position returns to 0 and only the card is moved.
    _singlePanel->setX(0);
    _singlePanel->setY(0);
    place(false);
}

void ShowNewShipNotifyPanel::addPanel() {
    if (!_singlePanel) return;
    // Shown first: a hidden view leaves any container it is put in.
    _singlePanel->show();
    _singlePanel->setVisible(true);
    _singlePanel->setAlpha(1);
    // The parent is compared first, so a repeated call does not add the panel to its holder again.
    if (_panelImg && _singlePanel->parent().get() != _panelImg.get()) _panelImg->addChild(_singlePanel);
    _singlePanel->setX(0);
    _singlePanel->setY(0);
}

void ShowNewShipNotifyPanel::addShip() {
    // Without a ship, the static one is kept in _ship, so ship() returns it too and hideStarsAbove
    // counts its rarity.
    if (!_ship) {
        try {
            if (const auto table = common::StaticData::getInstance()->shipsStaticData())
                _ship = table->getValueByKey(rt::Value(34u)).as<ShipSimpleVO>();
        } catch (const std::exception& e) {
            utils::Log::print(u"ShowNewShipNotifyPanel", u"no static ship 34:", rt::String::fromUtf8(e.what()));
        }
    }
    // If the static table gave nothing either, the texts and the picture are left alone, and
    // startMovieHandler still goes on to show the card.
    if (!_ship) return;
    const auto& ship = _ship;
    // Removes the picture of the ship shown before, which would otherwise stay under the new one.
    empty({_shipImg});
    if (_shipImg)
        _shipImg->addChild(rt::make<components::GameLoader>(utils::ImgUrlUtil::getShipImg(ship->name), 0, 0, true, false));
    titleText->setHtmlText(ship->title);
    // Rarities 0 and 1 both take colour 10; from 2 up the rarity is its own colour index, so 3
    // gives rareColor(3).
    titleText->setTextColor(
        vo::item::ItemBasicVO::rareColor(ship->rare <= 1 ? 10 : static_cast<std::int32_t>(ship->rare)));
    // An earlier ship may have hidden some stars. After a ship of rarity 2, stars 3 to 5 are
    // hidden, and a ship of rarity 4 needs 3 and 4 back, so all five are shown before the surplus
    // is hidden.
    for (int n = 1; n <= 5; ++n)
        if (auto star = childClip(_rareLayer, (u"rare" + rt::numberToString(n)).data())) star->setVisible(true);
    hideStarsAbove();
    // The origin follows the introduction on a line of its own, behind the label 710123. With no
    // introduction the label comes first, without a leading line break; with no origin the
    // introduction stands alone.
    rt::String intro = ship->introduction;
    if (!ship->source.isEmpty())
        intro = intro.isEmpty() ? lang(u"710123") + ship->source : intro + u"\n" + lang(u"710123") + ship->source;
    _introductionText->setHtmlText(intro);
    _shipSkillSprite->setValue(ship, false);
    // The table refers to the clip members instead of copying them, which holds because it lives
    // no longer than this call.
    const struct {
        const rt::Ref<rt::MovieClip>& clip;
        const char16_t* category;
    } cabins[] = {{_sailorMc, ShipSpaceVO::SAILOR},
                  {_supplyMc, ShipSpaceVO::SUPPLY},
                  {_cargoMc, ShipSpaceVO::CARGO},
                  {_paocangMc, ShipSpaceVO::ARTILLERY}};
    for (const auto& c : cabins)
        if (c.clip)
            if (auto t = rt::as<display::GameTextField>(c.clip->getChildByName(u"numText")))
                t->setHtmlText(u"x " + rt::numberToString(ship->getNumByCategory(c.category)));
}

void ShowNewShipNotifyPanel::hideStarsAbove() {
    // Without a ship the rarity counts as 0 and all five stars are hidden. Rarity 3 hides stars 4
    // and 5; rarity 5 hides none.
    const std::uint32_t rare = _ship ? _ship->rare : 0;
    for (std::uint32_t n = rare + 1; n <= 5; ++n)
        if (auto star = childClip(_rareLayer, (u"rare" + rt::numberToString(n)).data())) star->setVisible(false);
}

void ShowNewShipNotifyPanel::startMovieHandler() {
    // The timer has fired, so its id is dropped and a later hide has nothing to cancel.
    _timeOutId = 0;
    const auto& ui = common::Common::ui();
    const auto& movie = _newShipNotifyPanel;
    if (!movie) return;
    // Filled before the card is made visible, so the previous ship does not show through.
    addShip();
    ui->hideGuide();
    ui->addToTopLayer(movie);
    movie->setVisible(true);
    // Frames start at 1, so 0 matches none and the first frame each listener sees counts as
    // reached.
    _seen = Seen{};
    _shownCueDone = false;
    if (!common::AppConfig::isApp()) {
        movie->gotoAndPlay(rt::Value(1));
    } else {
        for (const auto& l : {_panelLayer, _titleLayer, _shipLayer}) toEnd(l);
        // All five stars go to their last frame, including those the rarity keeps hidden.
        for (int n = 1; n <= 5; ++n) toEnd(childClip(_rareLayer, (u"rare" + rt::numberToString(n)).data()));
        // Frame 23 is the fifth star's cue in rareLayerMovieComplete (3 + 4 * 5), so _seen.rare is
        // set to 23 below to keep that star from playing again.
        _rareLayer->gotoAndStop(rt::Value(23));
        for (const auto& l : {_skillLayer, _introductionLayer, _btnLayer}) toEnd(l);
        for (const auto& l : {_sailorMc, _supplyMc, _cargoMc, _paocangMc, _spaceLayer}) toEnd(l);
        movie->gotoAndStop(rt::Value(100));
        // Called directly, because the listener will not run the cue of frame 100 once _seen.movie
        // holds it.
        setShown();
        hideStarsAbove();
        _singlePanel->resetMovie();
        // hideNewShipPanel turned the backdrop off when newShipNotify reset the card, so it is
        // turned on again here.
        if (auto backdrop = _singlePanel->transparency()) backdrop->setVisible(true);
        // The card rests on frame 100: its cue has run for this showing.
        _seen.movie = 100;
        _seen.rare = 23;
        // With the resting frame noted, btnLayerMovieComplete only keeps the button placed and
        // does not reach its cue.
        if (_btnLayer) _seen.btn = _btnLayer->currentFrame();
        if (_spaceLayer) _seen.space = _spaceLayer->currentFrame();
    }
    // Cleared before the listeners are added, so that a cue cannot be handled twice for one frame.
    _frameListeners.clear();
    _frameListeners.on(*movie, rt::Event::ENTER_FRAME, this, &ShowNewShipNotifyPanel::onMovieComplete);
    if (_rareLayer)
        _frameListeners.on(*_rareLayer, rt::Event::ENTER_FRAME, this, &ShowNewShipNotifyPanel::rareLayerMovieComplete);
    if (_btnLayer)
        _frameListeners.on(*_btnLayer, rt::Event::ENTER_FRAME, this, &ShowNewShipNotifyPanel::btnLayerMovieComplete);
    if (_spaceLayer)
        _frameListeners.on(*_spaceLayer, rt::Event::ENTER_FRAME, this,
                           &ShowNewShipNotifyPanel::spaceLayerMovieComplete);
}

void ShowNewShipNotifyPanel::setShown() {
    // The application build calls this directly and the other build from the cue at frame 100; the
    // flag keeps it to one run per showing.
    if (_shownCueDone) return;
    _shownCueDone = true;
    // Set before the guide's check, so the flag already holds while the guide looks at its data.
    common::Common::IS_SHOW_NEW_SHIP_NOTIFY_PANEL() = true;
    guide::GuideManager::getInstance()->checkData();
}

void ShowNewShipNotifyPanel::onMovieComplete(rt::Event&) {
    const auto& movie = _newShipNotifyPanel;
    // Between new frames the handler does nothing, so a cue does not restart its layer on each
    // event.
    if (!reached(movie, _seen.movie)) return;
    switch (movie->currentFrame()) {
        case 7: playFrom(_panelLayer, 1); break;
        case 15: playFrom(_shipLayer, 1); break;
        case 23: playFrom(_titleLayer, 1); break;
        // Starts at frame 6, one before the first star's cue at frame 7, so the stars follow
        // almost at once.
        case 30: playFrom(_rareLayer, 6); break;
        case 46: playFrom(_skillLayer, 1); break;
        case 62: playFrom(_spaceLayer, 1); break;
        case 86: playFrom(_introductionLayer, 1); break;
        case 96: playFrom(_btnLayer, 1); break;
        case 100: setShown(); break;
        default: break;
    }
    // A clip left playing would go round to frame 1 and run its cues again. The listener goes as
    // well, and startMovieHandler adds it back for the next showing.
    if (movie->currentFrame() == movie->totalFrames()) {
        movie->stop();
        _frameListeners.off(*movie, rt::Event::ENTER_FRAME, this, &ShowNewShipNotifyPanel::onMovieComplete);
    }
}

void ShowNewShipNotifyPanel::rareLayerMovieComplete(rt::Event&) {
    if (!reached(_rareLayer, _seen.rare)) return;
    const int frame = _rareLayer->currentFrame();
    // Star n starts at frame 3 + 4n: 7, 11, 15, 19 and 23. Stars above the ship's rarity play too,
    // but addShip has made them invisible.
    for (int n = 1; n <= 5; ++n)
        if (frame == 3 + 4 * n) playFrom(childClip(_rareLayer, (u"rare" + rt::numberToString(n)).data()), 1);
    if (frame == _rareLayer->totalFrames()) _frameListeners.off(*_rareLayer, rt::Event::ENTER_FRAME, this, &ShowNewShipNotifyPanel::rareLayerMovieComplete);
}

void ShowNewShipNotifyPanel::btnLayerMovieComplete(rt::Event&) {
    // Stands before the test for a new frame, so the button is placed on each event and not just
    // when the layer moves on.
    enhanceBtn->autoSetPosition();
    if (!reached(_btnLayer, _seen.btn)) return;
    // The cue at frame 8 ends this listener, so from then on the button is no longer placed from
    // here.
    if (_btnLayer->currentFrame() == 8) {
        enhanceBtn->setLabel(lang(u"710136"));
        _frameListeners.off(*_btnLayer, rt::Event::ENTER_FRAME, this, &ShowNewShipNotifyPanel::btnLayerMovieComplete);
    }
}

void ShowNewShipNotifyPanel::spaceLayerMovieComplete(rt::Event&) {
    if (!reached(_spaceLayer, _seen.space)) return;
    // The cabins start six frames apart, at 1, 7, 13 and 19. At 25 no cabin is left to start, so
    // the listener is removed.
    switch (_spaceLayer->currentFrame()) {
        case 1: playFrom(_sailorMc, 1); break;
        case 7: playFrom(_supplyMc, 1); break;
        case 13: playFrom(_cargoMc, 1); break;
        case 19: playFrom(_paocangMc, 1); break;
        case 25:
            _frameListeners.off(*_spaceLayer, rt::Event::ENTER_FRAME, this, &ShowNewShipNotifyPanel::spaceLayerMovieComplete);
            break;
        default: break;
    }
}

// ---- hiding ----

void ShowNewShipNotifyPanel::playOrStopRareHandler(bool play) {
    // All five stars are treated alike, hidden ones included, since the next ship may show more of
    // them.
    for (int n = 1; n <= 5; ++n) {
        auto star = childClip(_rareLayer, (u"rare" + rt::numberToString(n)).data());
        if (play)
            playFrom(star, 1);
        else
            stopAt1(star);
    }
}

void ShowNewShipNotifyPanel::stopSpaceHandler() {
    for (const auto& c : {_sailorMc, _supplyMc, _cargoMc, _paocangMc}) stopAt1(c);
}

// Also runs at the start of each showing, so it must work when nothing has been shown yet: the
// timer, the card and the panel are each tested before use.
void ShowNewShipNotifyPanel::hideNewShipPanel() {
    common::Common::IS_SHOW_NEW_SHIP_NOTIFY_PANEL() = false;
    if (_timeOutId) _timers.cancel(_timeOutId);
    _timeOutId = 0;
    if (const auto& movie = _newShipNotifyPanel) {
        for (const auto& l : {_panelLayer, _titleLayer, _shipLayer, _rareLayer, _skillLayer, _introductionLayer, _btnLayer})
            stopAt1(l);
        playOrStopRareHandler(false);
        stopSpaceHandler();
        // With the frame listeners gone, the rewound clips cannot set off any cue while the card
        // is hidden.
        _frameListeners.clear();
        movie->setVisible(false);
        movie->gotoAndStop(rt::Value(1));
    }
    if (_singlePanel)
        if (auto backdrop = _singlePanel->transparency()) backdrop->setVisible(false);
}

void ShowNewShipNotifyPanel::closeHandler(rt::MouseEvent&) { hideNewShipPanel(); }

void ShowNewShipNotifyPanel::enhanceBtnClickHandler(rt::MouseEvent*) {
    // Hidden first, because the card is on the top layer and would lie over the fleet window. The
    // event is not used, so the method can be called without one.
    hideNewShipPanel();
    fleet::showFleet(common::WindowName::FLEET_ENHANCE_TAB);
}

rt::Ref<rt::Point> ShowNewShipNotifyPanel::getEnahceBtnPoint() const {
    // Before the card is built there is no button, and the result is null.
    if (!enhanceBtn || !enhanceBtn->visible() || !_btnLayer || !_btnMc || !_newShipNotifyPanel) return nullptr;
    // Adds the offsets of the layer, the holder and the button to get a point in the card's
    // coordinates, 4 left of the middle of the button's top edge. With x offsets 100, 20 and 10
    // and a width of 80, x is 130 + 40 - 4 = 166.
    const rt::Point local(_btnLayer->x() + _btnMc->x() + enhanceBtn->x() + enhanceBtn->width() / 2 - 4,
                          _btnLayer->y() + _btnMc->y() + enhanceBtn->y());
    // The card's own position and scale come in here, so the point stays right after place() has
    // moved or shrunk the card.
    return rt::make<rt::Point>(_newShipNotifyPanel->localToGlobal(local));
}

}  // namespace game::module::shipyard
