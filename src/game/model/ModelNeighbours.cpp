/*
 * Builds the shared slot set through the singleton registry, which runs the factory when it holds
 * no instance.
 */
#include "game/model/ModelNeighbours.h"

#include "rt/Singletons.h"

namespace game::model {

ModelNeighbours& ModelNeighbours::get() {
    return *rt::Singletons::instance<ModelNeighbours>([] { return rt::make<ModelNeighbours>(); });
}

ModelNeighbours::ModelNeighbours() = default;
ModelNeighbours::~ModelNeighbours() = default;

}  // namespace game::model
