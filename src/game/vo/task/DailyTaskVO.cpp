/*
 * Holds the state of the daily task tab. The constructor creates the page data, so taskList can be
 * used at once. Only selectedTask and completed are bindable; writes to the prices, total and
 * button flags announce nothing by themselves.
 */
#include "game/vo/task/DailyTaskVO.h"

#include "game/vo/PageData.h"
#include "game/vo/task/TaskSimpleVO.h"

namespace game::vo::task {

RT_DEFINE_CLASS(DailyTaskVO, "game.vo.task.DailyTaskVO") {
    c.var(u"taskList", &DailyTaskVO::taskList)
        GAME_REGISTER_BINDABLE(selectedTask)
        .var(u"refreshPrice", &DailyTaskVO::refreshPrice)
        .var(u"get_top_price", &DailyTaskVO::get_top_price)
        .var(u"total", &DailyTaskVO::total)
        GAME_REGISTER_BINDABLE(completed)
        .var(u"is_show_refresh", &DailyTaskVO::is_show_refresh)
        .var(u"is_show_top", &DailyTaskVO::is_show_top)
        .var(u"is_show_gold_btn", &DailyTaskVO::is_show_gold_btn)
        .constructible();
}

DailyTaskVO::DailyTaskVO() : taskList(rt::make<vo::PageData>()) {}

}  // namespace game::vo::task
