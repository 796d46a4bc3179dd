/*
 * Hands out the one shared NetNeighbours object, giving the singleton registry the function that
 * makes it.
 */
#include "game/net/NetNeighbours.h"

#include "rt/Singletons.h"

namespace game::net {

NetNeighbours& NetNeighbours::get() {
    return *rt::Singletons::instance<NetNeighbours>([] { return rt::make<NetNeighbours>(); });
}

NetNeighbours::NetNeighbours() = default;
NetNeighbours::~NetNeighbours() = default;

}  // namespace game::net
