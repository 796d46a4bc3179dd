#pragma once
// Connects the request layer and the common state update to the game model. Runs once per
// run, when the main model is made (MainModelLocator::getInstance), and installs:
//   - NetNeighbours requestPoints.setPointByAction: RequestPointManager records every send;
//   - NetNeighbours update.makeEvent: every reply becomes an UpdateEvent;
//   - UpdateCommand's packs, equipReply and assistant slots: the gift packs and the equipment
//     reply go to the item model, the online, invitation and activity rewards to the
//     assistant model;
//   - UpdateCommand's boss slot: the boss of a reply goes to the boss model (the HUD's boss
//     panel is left to the HUD).
// Calling it again installs the same functions again.
namespace game::model {

void installModelNeighbours();

}  // namespace game::model
