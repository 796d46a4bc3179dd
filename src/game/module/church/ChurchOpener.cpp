// The church window's opener, registered with the UI manager's opener table.
#include "game/module/church/ChurchOpener.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/module/church/IChurch.h"
#include "game/common/OpenerCall.h"

namespace game::module::church {

namespace {

using common::UIManager;

// Constructing this constant makes the row, so it happens during static initialisation and no call
// is needed.
const UIManager::Opener churchOpener{UIManager::windowRow(u"church", u"churchView", u"0020148", u"church", u"0020147",
                                                          common::Constants::MN_CHURCH,
                                                          UIManager::slot(&UIManager::Modules::church))};

}  // namespace

// The name "church" has to match the row above. The tab name travels as the field panelName.
void showChurch(const rt::String& panelName) {
    common::opener::show("showChurch", u"church", common::opener::field(u"panelName", panelName));
}

}  // namespace game::module::church
