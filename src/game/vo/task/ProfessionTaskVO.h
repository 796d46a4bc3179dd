#pragma once
// The profession tasks (TaskModelLocator::profession): the list, the selection, the player's
// current profession and whether the profession tab offers the choice (and for free).
#include "game/utils/bind/Data.h"
#include "game/vo/Forward.h"

namespace game::vo::task {

class TaskSimpleVO;
class CurrentProfessionVO;

class ProfessionTaskVO : public utils::bind::Data {
    RT_CLASS(ProfessionTaskVO, utils::bind::Data)
public:
    ProfessionTaskVO();

    rt::Ref<vo::PageData> taskList;
    GAME_BINDABLE(rt::Ref<TaskSimpleVO>, selectedTask);
    GAME_BINDABLE(rt::Ref<CurrentProfessionVO>, currentProfession);
    bool is_show_set_profession = false;
    bool set_profession_free = false;
};

}  // namespace game::vo::task
