/*
 * Folds and unfolds two record lists under a clickable header, and in the application build also
 * moves and scales the whole panel. The visible flags of the lists, the close button and the touch
 * area are the shared state: the handlers set them, and restack turns them into membership of the
 * display list. A changed flag therefore reaches the panel's box only when initMaskHandler or
 * restack runs afterwards. The constructor makes both lists before it connects a handler, since
 * the handlers use them unchecked.
 */
#include "game/module/navigate/NavigateOperationRecordsInfo.h"

#include <algorithm>

#include "com/norrik/utils/MyString.h"
#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/SceneName.h"
#include "game/display/GameTextField.h"
#include "game/model/FeatureModelLocator.h"
#include "game/module/WindowParts.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/navigate/NavigateBtnScene.h"
#include "game/module/navigate/NavigateExchangeRecordsInfo.h"
#include "game/module/navigate/NavigateInvestRecordsInfo.h"
#include "game/ui/Layout.h"
#include "game/utils/Initialization.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Graphics.h"
#include "rt/MouseEvent.h"
#include "rt/Point.h"
#include "rt/Sprite.h"

namespace game::module::navigate {

using common::AppConfig;
using common::AppManager;
using N = NavigateOperationRecordsInfo;

RT_DEFINE_CLASS(NavigateOperationRecordsInfo, "game.module.navigate.NavigateOperationRecordsInfo") {
    c.var(u"expandBtn", &N::expandBtn).var(u"titleText", &N::titleText).constructible();
}

NavigateOperationRecordsInfo::NavigateOperationRecordsInfo() {
    setName(u"navigateOperationRecordsInfo");
    showEffDuration(0);
    hideEffDuration(0);
    const auto layout = ui::Layout::of(common::Constants::UIC_NAVIGATE(), u"navigateOperationRecordsInfo");
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::StaticText, ui::Layout::Kind::Text});
    // The expand button takes clicks even when the library lacks its picture.
    if (ui::Layout::missing(expandBtn)) {
        auto btn = rt::make<rt::Sprite>();
        btn->setName(u"expandBtn");
        addChild(btn);
        expandBtn = btn;
    }
    // The header row, from the title to the expand button, is the folded panel's face: drawn
    // clear, it takes a tap between the two.
    const double left = std::min(titleText->x(), expandBtn->x());
    // The strip spans both boxes: a title at x 10, 100 wide, and a button at x 200, 20 wide, give
    // a left edge of 10 and a right edge of 220.
    const double right = std::max(titleText->x() + titleText->width(), expandBtn->x() + expandBtn->width());
    const double top = std::min(titleText->y(), expandBtn->y());
    const double bottom = std::max(titleText->y() + titleText->height(), expandBtn->y() + expandBtn->height());
    graphics()->beginFill(0x000000, 0);
    graphics()->drawRect(left, top, right - left, bottom - top);
    graphics()->endFill();
    _neri = rt::make<NavigateExchangeRecordsInfo>();
    utils::Initialization::init(_neri, this, rt::null, layout.entry(u"navigateExchangeRecordsInfo").property());
    // The qualified call runs Sprite's own version, so an override in the list's class does not
    // run during construction.
    _neri->rt::Sprite::setVisible(false);
    _niri = rt::make<NavigateInvestRecordsInfo>();
    utils::Initialization::init(_niri, this, rt::null, layout.entry(u"navigateInvestRecordsInfo").property());
    _niri->setVisible(false);

    titleText->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(common::lang(u"200118"), u"#"));
    utils::ToolTipUtil::getInstance(expandBtn)->setToolTip(common::lang(u"200127"));
    _listeners.on(*expandBtn, rt::MouseEvent::CLICK, this, &N::onExpandClick);
    _listeners.add(*titleText, rt::MouseEvent::CLICK, this, u"title", [this](rt::Event& e) { onTitleClick(e); });
    auto& app = *AppManager::getInstance();
    const auto handler = [this](rt::Event& e) { onTitleClick(e); };
    // Both are the panel's own children: their handlers go with it.
    _closeBtn = WindowParts::appCloseButton(440, 0, *this, handler);
    // The binding needs _neri in place, because its handler refreshes that list's check box.
    _bindings.setter(mainVO(), u"discoverHarborsVO", this, &NavigateOperationRecordsInfo::onDiscoverHarborsUpdate);
    _mask = app.addMaskSprite(*this, 10, 20, handler, 450, 310);
    // Only parts that are direct children of this panel come under restack; a missing one, or one
    // placed under another parent, is left alone. The order here is their stacking order, lowest
    // first.
    for (const rt::Ref<rt::DisplayObject>& part :
         {rt::Ref<rt::DisplayObject>(_neri), rt::Ref<rt::DisplayObject>(_niri), _closeBtn, _mask})
        if (part && part->parentPtr() == this) _parts.push_back(part);
    // Runs restack for the first time, which takes the lists hidden above out of the display list.
    initMaskHandler();
    initExpandHandler();
}

// A refused show is a hide: calling show again after the region or the feature has changed also
// takes down a panel that was already visible.
void NavigateOperationRecordsInfo::show() {
    initExpandHandler();
    if (model::FeatureModelLocator::getInstance()->isShowFeature(feature::FeatureName::HARBOR_QUOTATION) &&
        NavigateBtnScene::region_id() == common::Common::MEDITERRANEAN_REGION_ID) {
        display::GameSprite::show();
        return;
    }
    hide();
}

void NavigateOperationRecordsInfo::hide() {
    display::GameSprite::hide();
    // Clears the flag directly, so the panel is invisible on return whatever the base class's hide
    // does.
    rt::Sprite::setVisible(false);
}

void NavigateOperationRecordsInfo::initExpandHandler() {
    // The last index is the top: with 6 children the button goes to index 5. Without a parent
    // there is nothing to reorder.
    if (const auto p = expandBtn->parent()) p->setChildIndex(expandBtn, p->numChildren() - 1);
}

// Sets both lists to one value instead of flipping them, so a caller need not know the present
// state.
void NavigateOperationRecordsInfo::setVisible(bool value, Lists) {
    _neri->setVisible(value);
    _niri->setVisible(value);
    restack();
    AppManager::getInstance()->hideModalTransparency();
}

// The trade list answers for both, because the handlers of this class change the two together.
bool NavigateOperationRecordsInfo::listsVisible() const { return _neri->visible(); }

bool NavigateOperationRecordsInfo::checkBig() const { return _closeBtn->visible(); }

void NavigateOperationRecordsInfo::onExpandClick(rt::MouseEvent&) {
    // Each list flips from its own state. They stay in step because both start hidden and are
    // changed in pairs.
    _neri->setVisible(!_neri->visible());
    _niri->setVisible(!_niri->visible());
    initMaskHandler();
}

void NavigateOperationRecordsInfo::onTitleClick(rt::Event&) { initNavigateHandler(); }

void NavigateOperationRecordsInfo::initNavigateHandler() {
    // Only the web build flips here; in the application build initAppHandler decides what shows.
    // The guide step comes last because it picks its target by whether the lists are visible by
    // then.
    if (!AppConfig::isApp()) {
        _neri->setVisible(!_neri->visible());
        _niri->setVisible(!_niri->visible());
    }
    initMaskHandler();
    initAppHandler();
    const auto& main = mainVO();
    const auto& target = guide::GuideManager::getInstance()->currentGuideTarget();
    if (main->nowScene() == static_cast<std::int32_t>(common::SceneName::NAVIGATE) && main->nowWindow().isNullish() &&
        target && target->scene == u"5" && target->tab != u"exchangeTab" && !target->tab.isEmpty())
        getNeriAutoExchangePoint();
}

double NavigateOperationRecordsInfo::dockedX() const {
    // The left edge that puts a panel 450 wide against the right side of the stage: a stage width
    // of 1000 and a scale of 1.5 give 1000 - 675 = 325.
    return common::CommonNew::gameStageWidth() - 450 * AppConfig::APP_GOLBA_SCALE();
}

void NavigateOperationRecordsInfo::initAppHandler() {
    // The scale tells the two states apart. A panel without a parent is only put in its docked
    // place; one whose scale is not s is scaled back and docked; one already at s becomes the
    // large panel, with both lists shown.
    if (!AppConfig::isApp()) return;
    const double s = AppConfig::APP_GOLBA_SCALE();
    auto& app = *AppManager::getInstance();
    const auto dock = [&] {
        // The position must come from dockedX, because initMaskHandler recognises the docked state
        // by comparing x with that very value.
        setX(dockedX());
        setY(140 * s);
        _closeBtn->setVisible(false);
        app.hideModalTransparency();
    };
    if (!parent()) {
        dock();
    } else if (scaleX() != s) {
        setScaleX(s);
        setScaleY(s);
        dock();
        // Follows dock, so that the touch area is judged by the new position and not the old one.
        initMaskHandler();
    } else {
        _closeBtn->setVisible(true);
        _neri->setVisible(true);
        _niri->setVisible(true);
        app.initTipScaleHandler(self<NavigateOperationRecordsInfo>(), 470, 330);
        initMaskHandler();
    }
}

void NavigateOperationRecordsInfo::initMaskHandler() {
    // The touch area shows only over open lists in the docked panel. In the web build its flag is
    // left as it is, and restack runs all the same.
    if (AppConfig::isApp() && _mask) _mask->setVisible(_neri->visible() && x() == dockedX());
    restack();
}

void NavigateOperationRecordsInfo::restack() {
    // The panel's box is what it shows: a part hidden lies out of the display list (the folded
    // panel is its title and expand button, which a tap at its centre reaches). The parts shown
    // keep their order, the expand button on top.
    for (const auto& part : _parts) {
        // Adding a child again moves it to the top, so walking the parts in order rebuilds their
        // stacking: with only the lists shown the result is _neri, _niri, then the expand button.
        // The parent test below skips parts that are already out.
        if (part->visible())
            addChild(part);
        else if (part->parentPtr() == this)
            removeChild(part);
    }
    initExpandHandler();
}

rt::Ref<rt::Point> NavigateOperationRecordsInfo::getNeriAutoExchangePoint() {
    const auto& guide = guide::GuideManager::getInstance();
    if (_neri->visible()) {
        guide->guideOperate(_neri->getFirtstCoinPoint(), u"040257", 3, 2);
    } else {
        // The arrow aims at the button's top edge, 4 left of its middle: x 200, width 20 and y 5
        // give (206, 5), then converted to stage coordinates.
        const rt::Point p = localToGlobal(rt::Point(expandBtn->x() + expandBtn->width() / 2 - 4, expandBtn->y()));
        guide->guideOperate(rt::make<rt::Point>(p.x, p.y), u"040256", 3, 2);
    }
    // The result is always null; the work is done by the guideOperate call.
    return nullptr;
}

void NavigateOperationRecordsInfo::onDiscoverHarborsUpdate(const rt::Value&) { _neri->setCheckBox(); }

}  // namespace game::module::navigate
