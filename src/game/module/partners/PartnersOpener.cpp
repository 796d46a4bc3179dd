// The partners window's opener, registered with the UI manager's opener table.
#include "game/module/partners/PartnersOpener.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/module/partners/IPartners.h"
#include "game/common/OpenerCall.h"

namespace game::module::partners {

namespace {

using common::UIManager;

// Constructing this namespace-scope object is what adds the row, before main runs, so no code
// refers to it by name. Its "partners" key has to match the one showPartners passes.
const UIManager::Opener partnersOpener{UIManager::windowRow(u"partners", u"partnersView", u"0020136", u"partners",
                                                            u"0020135", common::Constants::MN_PARTNERS,
                                                            UIManager::slot(&UIManager::Modules::partners))};

}  // namespace

void showPartners(const rt::String& panelName) {
    // The tab name travels as the field "panelName" of the opening call.
    common::opener::show("showPartners", u"partners", common::opener::field(u"panelName", panelName));
}

}  // namespace game::module::partners
