/*
 * Passes plain sprites and values on to the concrete result views, so that the caller needs none
 * of their headers. A strip is taken, filled, read through stripParts and released; the functions
 * given a sprite cast it first and do nothing, or return empty parts, when it is of another class.
 */
#include "game/module/gameUI/result/ResultViews.h"

#include "game/components/GameLoader.h"
#include "game/module/gameUI/result/FlyResultItemPanel.h"
#include "game/module/gameUI/result/ResultItem.h"
#include "game/module/gameUI/result/ResultItemMiracleNotifyTipPanel.h"
#include "game/module/gameUI/result/ResultItemNotifyTipPanel.h"
#include "rt/MovieClip.h"
#include "rt/kit/ObjectPool.h"

namespace game::module::gameUI::result {

rt::Ref<rt::Sprite> takeStrip() { return ResultItem::fromPool(); }

void fillStrip(const rt::Ref<rt::Sprite>& strip, const rt::Value& entry) {
    if (const auto item = rt::as<ResultItem>(strip)) item->setData(entry);
}

// Hands out references to the strip's own parts, so a fade applied to them shows on the strip
// itself.
StripParts stripParts(const rt::Ref<rt::Sprite>& strip) {
    const auto item = rt::as<ResultItem>(strip);
    if (!item) return {};
    StripParts parts;
    parts.bgLayer = item->_bgLayer;
    parts.loader = item->_gameLoader;
    parts.textLayer = item->_textLayer;
    parts.iconBg = item->_iconBg;
    parts.type = item->_type;
    parts.gain = item->_isAdd;
    parts.itemId = item->item_id();
    return parts;
}

void releaseStrip(const rt::Ref<rt::Sprite>& strip) {
    const auto item = rt::as<ResultItem>(strip);
    if (!item) return;
    // Emptied before it is pooled, since takeStrip may hand the same object out again for another
    // entry.
    item->clear();
    rt::kit::ObjectPool::disposeObject(item);
}

rt::Ref<rt::Sprite> takeChangePanel() { return FlyResultItemPanel::fromPool(); }

void fillChangePanel(const rt::Ref<rt::Sprite>& panel, const rt::Value& change) {
    if (const auto p = rt::as<FlyResultItemPanel>(panel)) p->setData(change);
}

void holdFoundMiracle(const rt::Value& entry) { ResultItemMiracleNotifyTipPanel::getInstance()->setValue(entry); }

void showFragmentNotice(const rt::Value& fragment) { ResultItemNotifyTipPanel::getInstance()->setData(fragment); }

}  // namespace game::module::gameUI::result
