#pragma once
// The daily tasks (TaskModelLocator::daily): the list, the selection, the day's counters, the
// refresh prices and which of the daily tab's refresh, to-top and gold buttons show.
#include <cstdint>

#include "game/utils/bind/Data.h"
#include "game/vo/Forward.h"

namespace game::vo::task {

class TaskSimpleVO;

class DailyTaskVO : public utils::bind::Data {
    RT_CLASS(DailyTaskVO, utils::bind::Data)
public:
    DailyTaskVO();

    rt::Ref<vo::PageData> taskList;
    GAME_BINDABLE(rt::Ref<TaskSimpleVO>, selectedTask);
    // The gold prices of a plain and of a to-top refresh.
    std::uint32_t refreshPrice = 0;
    std::uint32_t get_top_price = 0;
    // The daily tasks of the day and how many of them are done.
    std::uint32_t total = 0;
    GAME_BINDABLE(std::uint32_t, completed);
    bool is_show_refresh = false;
    bool is_show_top = false;
    bool is_show_gold_btn = false;
};

}  // namespace game::vo::task
