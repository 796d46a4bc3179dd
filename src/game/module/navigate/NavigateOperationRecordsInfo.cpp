#include "game/module/navigate/NavigateOperationRecordsInfo.h"

namespace game::module::navigate {

RT_DEFINE_CLASS(NavigateOperationRecordsInfo, "game.module.navigate.NavigateOperationRecordsInfo") { c.constructible(); }

NavigateOperationRecordsInfo::NavigateOperationRecordsInfo() { setName(u"nori"); }

void NavigateOperationRecordsInfo::setVisible(bool value, Lists) { _listsVisible = value; }

void NavigateOperationRecordsInfo::initNavigateHandler() { _big = !_big; }

}  // namespace game::module::navigate
