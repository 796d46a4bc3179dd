#include "game/module/uncharted/UnchartedInfoPanel.h"

#include "game/model/MainModelLocator.h"
#include "game/utils/OpenedRecord.h"
#include "rt/Singletons.h"

namespace game::module::uncharted {

RT_DEFINE_CLASS(UnchartedInfoPanel, "game.module.uncharted.UnchartedInfoPanel") {}

namespace {

struct Lock : rt::Object {
    bool open = true;
};

}  // namespace

bool& UnchartedInfoPanel::canMove() { return rt::Singletons::instance<Lock>([] { return rt::make<Lock>(); })->open; }

void UnchartedInfoPanel::show() {
    utils::openedRecord<UnchartedInfoPanel>().push_back(rt::Value(model::MainModelLocator::getInstance()->unchartedEvent));
}

const std::vector<rt::Value>& UnchartedInfoPanel::shown() { return utils::openedRecord<UnchartedInfoPanel>(); }

}  // namespace game::module::uncharted
