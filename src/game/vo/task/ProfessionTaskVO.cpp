/*
 * Holds the state of the profession tab, with taskList created up front. The selection and the
 * current profession are bindable; the two flags about choosing a profession are plain fields, so
 * changing them announces nothing.
 */
#include "game/vo/task/ProfessionTaskVO.h"

#include "game/vo/PageData.h"
#include "game/vo/task/CurrentProfessionVO.h"
#include "game/vo/task/TaskSimpleVO.h"

namespace game::vo::task {

RT_DEFINE_CLASS(ProfessionTaskVO, "game.vo.task.ProfessionTaskVO") {
    c.var(u"taskList", &ProfessionTaskVO::taskList)
        GAME_REGISTER_BINDABLE(selectedTask)
        GAME_REGISTER_BINDABLE(currentProfession)
        .var(u"is_show_set_profession", &ProfessionTaskVO::is_show_set_profession)
        .var(u"set_profession_free", &ProfessionTaskVO::set_profession_free)
        .constructible();
}

ProfessionTaskVO::ProfessionTaskVO() : taskList(rt::make<vo::PageData>()) {}

}  // namespace game::vo::task
