#include "game/module/gameUI/worldActivity/boss/BossArenaListSprite.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>

#include "com/norrik/utils/MyString.h"
#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/module/gameUI/worldActivity/boss/BossBattleArena.h"
#include "game/common/Lang.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/worldActivity/boss/BossAttackList.h"
#include "game/ui/Layout.h"
#include "game/utils/Log.h"
#include "rt/Event.h"
#include "rt/Reflection.h"
#include "rt/MouseEvent.h"

namespace game::module::gameUI::worldActivity::boss {

RT_DEFINE_CLASS(BossArenaListSprite, "game.module.gameUI.worldActivity.boss.BossArenaListSprite") {
    c.var(u"titleText", &BossArenaListSprite::titleText).var(u"expandBtn", &BossArenaListSprite::expandBtn);
}

BossArenaListSprite::BossArenaListSprite() {
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"bossBattleArena/BossArenaListSprite");
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::StaticText, ui::Layout::Kind::Text});
    _bossAttackList = layout.place(rt::make<BossAttackList>(), u"BossAttackList", *this, u"bossAttackList");
    titleText->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(common::lang(u"2501040"), u"#"));
    _listeners.on(*titleText, rt::MouseEvent::CLICK, this, &BossArenaListSprite::titleClick);
    _listeners.on(*expandBtn, rt::MouseEvent::CLICK, this, &BossArenaListSprite::expandClick);
    // The application's close button and touch area both run the title handler.
    auto app = common::AppManager::getInstance();
    auto title = [this](rt::Event&) { titleHandler(); };
    if (common::AppConfig::isApp()) {
        try {
            _closeBtn = app->initAppCloseHandler(215, 60, *this, title);
        } catch (const std::exception& e) {
            // A style without its close button skin leaves the box without one.
            utils::Log::print(u"BossArenaListSprite", u"no close button", e);
        }
    }
    _mask = app->addMaskSprite(*this, 0, 0, title, static_cast<std::uint32_t>(BossAttackList::ROW_WIDTH),
                               static_cast<std::uint32_t>(BossAttackList::ROW_HEIGHT));
    boundMask();
    _listeners.add(*_bossAttackList, rt::Event::CHANGE, this, u"rows", [this](rt::Event&) { boundMask(); });
    if (common::AppConfig::isApp() && _mask) _mask->setVisible(true);
    // The expand button above the touch area, so it takes its own tap; the title's taps go to the
    // touch area, which runs the title's handler. (A stand-in sits in no container; the parent is
    // read by pointer, as the box is not yet held while it is made.)
    if (expandBtn->parentPtr() == this) setChildIndex(expandBtn, numChildren() - 1);
    if (_mask) titleText->setMouseEnabled(false);
}

double BossArenaListSprite::dockedY() {
    const auto property = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"bossBattleArena").entry(u"BossArenaListSprite").json(u"property");
    const double y = rt::toNumber(rt::getProperty(property, u"y"));
    return std::isnan(y) ? 0 : y;
}

void BossArenaListSprite::maskRule() {
    if (!common::AppConfig::isApp() || !_mask) return;
    _mask->setVisible(_bossAttackList->visible() && y() == dockedY() * common::AppConfig::APP_GOLBA_SCALE());
    boundMask();
}

void BossArenaListSprite::boundMask() {
    if (!_mask) return;
    // The title row, and below it the rows the list shows: nothing of the harbour beside the box.
    const double right = std::max(BossAttackList::ROW_WIDTH, expandBtn->x() + expandBtn->width());
    const double titleBottom = std::max(titleText->y() + titleText->height(), expandBtn->y() + expandBtn->height());
    const int rows = _bossAttackList->visible() ? _bossAttackList->shownRows() : 0;
    const double bottom = rows > 0 ? _bossAttackList->y() + rows * BossAttackList::ROW_HEIGHT : titleBottom;
    _mask->setX(0);
    _mask->setY(0);
    _mask->setWidth(right);
    _mask->setHeight(bottom);
}

void BossArenaListSprite::titleHandler() {
    if (!common::AppConfig::isApp()) {
        _bossAttackList->setVisible(!_bossAttackList->visible());
        setScaleX(1);
        setScaleY(1);
        setX(0);
        setY(dockedY());
        return;
    }
    auto app = common::AppManager::getInstance();
    auto popUp = [this, &app] {
        // None where the style lacks its skin; its being shown tells the popped-up box from the
        // docked one, so nothing stands in for it.
        if (_closeBtn) _closeBtn->setVisible(true);
        app->initTipScaleHandler(self<rt::DisplayObject>(), 307, 321, 55, -60, true);
    };
    if (rt::as<BossBattleArena>(parent())) {
        popUp();
        maskRule();
    } else if (_closeBtn && _closeBtn->visible()) {
        const double scale = common::AppConfig::APP_GOLBA_SCALE();
        setScaleX(scale);
        setScaleY(scale);
        setX(common::CommonNew::gameStageWidth() - 234 * scale);
        setY(dockedY() * scale);
        maskRule();
        _closeBtn->setVisible(false);
        app->hideModalTransparency();
    } else {
        popUp();
    }
}

void BossArenaListSprite::expandClick(rt::MouseEvent&) {
    _bossAttackList->setVisible(!_bossAttackList->visible());
    maskRule();
}

void BossArenaListSprite::titleClick(rt::MouseEvent&) { titleHandler(); }

}  // namespace game::module::gameUI::worldActivity::boss
