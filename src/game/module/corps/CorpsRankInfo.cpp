/*
 * Drives the ranking view from two titles, an expand button and, in the application build, a close
 * button and a mask. Titles, close button and mask share ArrestWarrantBtnClickHandler, which tells
 * them apart by the event's current target. The visibility of _closeBtn is the state that
 * separates the enlarged panel from the docked one, and initMaskHandler works out the mask again
 * after a change of scale or of the view's visibility.
 */
#include "game/module/corps/CorpsRankInfo.h"

#include "com/norrik/utils/MyString.h"
#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/display/GameTextField.h"
#include "game/module/WindowParts.h"
#include "game/module/corps/CorpsRank.h"
#include "game/ui/Layout.h"
#include "game/utils/Initialization.h"
#include "game/vo/item/ItemBasicVO.h"
#include "rt/MouseEvent.h"
#include "rt/Weakly.h"

namespace game::module::corps {

using I = CorpsRankInfo;
RT_DEFINE_CLASS(CorpsRankInfo, "game.module.corps.CorpsRankInfo") {
    c.constructible().var(u"expandBtn", &I::expandBtn).var(u"titleText", &I::titleText).var(u"titleText2", &I::titleText2);
}

namespace {

rt::String tab(const char16_t* id, const char16_t* colour) {
    return com::norrik::utils::MyString::getEventHtmlString(vo::item::ItemBasicVO::getColor(common::lang(id), colour));
}

}  // namespace

CorpsRankInfo::CorpsRankInfo() {
    using ui::Layout;
    const auto layout = Layout::of(common::Constants::UIC_CORPS(), u"corps/corpsArenaInfo");
    layout.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::Text});
    const bool app = common::AppConfig::isApp();
    for (const auto& t : {titleText, titleText2}) {
        t->setUnderline(app);
        _listeners.on(*t, rt::MouseEvent::CLICK, this, &I::ArrestWarrantBtnClickHandler);
    }
    // The guild title starts highlighted, in line with CorpsRank, whose constructor starts on the
    // guild list.
    titles(false);
    _listeners.on(*expandBtn, rt::MouseEvent::CLICK, this, &I::expandBtnClickHandler);
    _corpsArena = rt::make<CorpsRank>();
    _corpsArena->setName(u"_corpsArena");
    utils::Initialization::init(_corpsArena, this, rt::null, layout.entry(u"corpsArena").property());
    initAppCloseHandler();
    _mask = common::AppManager::getInstance()->addMaskSprite(
        *this, 0, 150, [this](rt::Event& e) { ArrestWarrantBtnClickHandler(e); }, 252, 331);
    if (app && _mask) _mask->setVisible(true);
    // The last child index is the topmost, so the button lies above what was added to its parent
    // before and can still be clicked.
    if (auto p = expandBtn->parent()) p->setChildIndex(expandBtn, p->numChildren() - 1);
}

void CorpsRankInfo::titles(bool member) {
    titleText->setHtmlText(tab(u"3000152", member ? u"383838" : u"ffca00"));
    titleText2->setHtmlText(tab(u"3000158", member ? u"ffca00" : u"383838"));
}

void CorpsRankInfo::show() {
    setVisible(true);
    _corpsArena->show();
    // Raises the mask to the last index, for example 5 in a parent with 6 children, above its
    // siblings there.
    if (_mask)
        if (auto p = _mask->parent()) p->setChildIndex(_mask, p->numChildren() - 1);
}

void CorpsRankInfo::hide() {
    setVisible(false);
    _corpsArena->hide();
}

void CorpsRankInfo::initAppCloseHandler() {
    if (!common::AppConfig::isApp()) return;
    const auto made = WindowParts::appCloseSkin();
    // Without a skin _closeBtn stays null, so its users test it first.
    if (!made) return;
    _closeBtn = made;
    _closeBtn->setName(u"_closeBtn");
    _closeBtn->setX(215);
    _closeBtn->setY(120);
    // Hidden means docked, so the first tap in the application build enlarges the panel.
    _closeBtn->setVisible(false);
    addChild(_closeBtn);
    _listeners.on(*_closeBtn, rt::MouseEvent::CLICK, this, &I::ArrestWarrantBtnClickHandler);
}

// A title first switches the list and the colours; outside the application build that is all that
// happens. Inside it, a tap on a docked panel, title or mask, goes on to enlarge it, and a tap on
// the visible close button docks it.
void CorpsRankInfo::ArrestWarrantBtnClickHandler(rt::Event& e) {
    const auto target = e.currentTarget();
    const bool title = titleText && target == titleText.get();
    const bool title2 = titleText2 && target == titleText2.get();
    if (title || title2) {
        _corpsArena->setMemberListVisible(title2);
        titles(title2);
        // On an enlarged panel a title only changes the tab; going on would dock the panel.
        if (_closeBtn && _closeBtn->visible()) return;
    }
    if (!common::AppConfig::isApp()) return;
    auto& app = *common::AppManager::getInstance();
    if (_closeBtn && _closeBtn->visible()) {
        const double scale = common::AppConfig::APP_GOLBA_SCALE();
        setScaleX(scale);
        setScaleY(scale);
        // Leaves room for 228 units at the docked scale: a stage width of 1000 and a scale of 0.5
        // give x = 1000 - 114 = 886.
        setX(common::CommonNew::gameStageWidth() - 228 * scale);
        setY(0);
        // Comes after the scale is set, because the mask's state depends on scaleX.
        initMaskHandler();
        _closeBtn->setVisible(false);
        app.hideModalTransparency();
    } else {
        // The close button is the application build's only, and only with its skin; whether it is
        // shown tells the popped-up panel from the docked one, so nothing stands in for it.
        if (_closeBtn) _closeBtn->setVisible(true);
        app.initTipScaleHandler(self<rt::DisplayObject>(), 252, 331, 0, -120, true);
        initMaskHandler();
        _corpsArena->setVisible(true);
    }
}

void CorpsRankInfo::expandBtnClickHandler(rt::Event&) {
    // Toggles the view in either build; the mask then follows, so that a collapsed view leaves no
    // tap area behind.
    _corpsArena->setVisible(!_corpsArena->visible());
    initMaskHandler();
}

void CorpsRankInfo::initMaskHandler() {
    if (!common::AppConfig::isApp() || !_mask) return;
    // The mask shows over an open view whose scale differs from the tip scale: with a tip scale of
    // 1, a panel at 0.5 has it and a panel at 1 does not. The comparison is exact, without
    // tolerance.
    _mask->setVisible(_corpsArena->visible() && common::AppManager::getInstance()->tipScale() != scaleX());
}

}  // namespace game::module::corps
