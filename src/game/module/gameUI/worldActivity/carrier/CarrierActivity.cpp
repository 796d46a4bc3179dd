/*
 * Drives the carrier icon from the activity's record: a record change decides whether the icon
 * shows, and each tick then refreshes the title, share and time. The time left sits in the static
 * TIME_LEFT, which record changes, ticks and hide() write and the click handler reads. A tick that
 * finds no record or no time ends the activity.
 */
#include "game/module/gameUI/worldActivity/carrier/CarrierActivity.h"

#include <cmath>

#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/display/GameTextField.h"
#include "game/module/assistent/AssistentOpener.h"
#include "game/module/exchange/ExchangeOpener.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/navigate/NavigateOpener.h"
#include "game/net/ResultManager.h"
#include "game/utils/GameFormat.h"
#include "game/utils/HashMap.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/WorldGameVO.h"

namespace game::module::gameUI::worldActivity::carrier {

using utils::WorldGameActivityManager;

RT_DEFINE_CLASS(CarrierActivity, "game.module.gameUI.worldActivity.carrier.CarrierActivity") {}

CarrierActivity::CarrierActivity()
    : ActivityIcon({u"carrier", u"carrierWorldGameSimpleVO", WorldGameActivityManager::GAME_CATEGORY_CARRIER, KEY}) {}
// Hides with setVisible() instead of hide(), so neither TIME_LEFT nor the column is touched before
// the current record is evaluated.
void CarrierActivity::started() {
    setVisible(false);
    onWorldGameChange(rt::Value(record()));
}

rt::String CarrierActivity::share(std::int32_t left, std::uint32_t capacity) {
    if (capacity == 0) return u"0";
    // The cast to double comes first because a 32-bit product would overflow once left passes
    // about 2.1 million. The floor cuts instead of rounding: 1 of 3 gives 333 tenths, so 33.3, and
    // 9999 of 10000 gives 99.9, not 100.
    const double tenths = std::floor(static_cast<double>(left) * 1000 / capacity);
    return rt::toString(rt::Value(tenths / 10));
}

void CarrierActivity::hide() {
    setVisible(false);
    TIME_LEFT = 0;
    reviewActivityColumn();
}

// Needs both time and remaining capacity; if either has run out, the call hides the icon instead.
void CarrierActivity::show() {
    const auto r = ownRecord();
    if (r && r->left_seconds != 0 && r->left > 0)
        setVisible(true);
    else
        hide();
}

void CarrierActivity::onWorldGameChange(const rt::Value& value) {
    const auto r = runningRecord(value);
    if (!r) return;
    // Stored before the branch because hide() resets it to 0; written afterwards, it would give a
    // hidden icon its time back.
    TIME_LEFT = timeLeft(*r);
    if (r->left_seconds != 0 && r->left > 0)
        show();
    else
        hide();
    followTime();
}

void CarrierActivity::onTimer(rt::TimerEvent&) {
    const auto r = record();
    // The time is worked out from the record again at each tick, not counted down here.
    if (r) setLeftTime(timeLeft(*r));
    if (!r || TIME_LEFT <= 0) {
        endGame();
        return;
    }
    // Without a calendar entry there is no title to draw, so the old text stays while the time is
    // still kept up.
    if (!r->info) return;
    // Compares the uncut share, so exactly 10 per cent is green and 9.99 is red, shown as 9.9. The
    // capacity test keeps the division from meeting 0.
    const bool plenty = r->capacity != 0 && static_cast<double>(r->left) * 100 / r->capacity >= 10;
    const rt::String title = escape(r->info->title) + u"\n" +
                             vo::item::ItemBasicVO::getColor(common::lang(u"2800003") + share(r->left, r->capacity) + u"%",
                                                             plenty ? u"5ce44e" : u"ff1e00") +
                             u"\n";
    titleText->setHtmlText(title + vo::item::ItemBasicVO::getColor(utils::GameFormat::getTimeStringByMillisecond(TIME_LEFT),
                                                                   countColor(TIME_LEFT)));
    setTip(r->info->introduction, true);
}

void CarrierActivity::mouseClickHandler(rt::MouseEvent&) {
    assistent::showAssistent(common::WindowName::ASSISTENT_ACTIVITY_WEEK_TAB, category());
    const auto r = record();
    // The assistant is already open at this point; a finished activity adds a notice and goes no
    // further. The negated comparison also counts a NaN as no time left.
    if (!r || r->left_seconds == 0 || !(TIME_LEFT > 0)) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(common::lang(u"2501018")), u"");
        return;
    }
    const auto table = staticTable(&common::StaticData::harborsStaticData);
    const auto harbour = table ? table->getValueByKey(rt::Value(r->harbor_id)).as<vo::harbor::HarborSimpleVO>() : nullptr;
    if (!harbour) return;
    // The player's own harbour opens the exchange directly. When the main data or its harbour is
    // absent, the click falls through to navigation.
    if (_main && _main->harbor() && _main->harbor()->harbor_id == harbour->harbor_id)
        exchange::showExchange();
    else
        navigate::showNavigate(static_cast<std::int32_t>(harbour->harbor_id));
}

}  // namespace game::module::gameUI::worldActivity::carrier
