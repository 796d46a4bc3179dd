#pragma once
// A stand-in for the scene and window manager (Common::ui()) while the real one is not built:
// a sprite on the stage with the members the game calls, answering what the test sets and
// recording what it is asked to open.
//
//   auto ui = testsupport::UIManagerStandIn::install();   // on the stage, as Common::ui()
//   ui->loading = true;
//   ... ui->assistentOpened   // {"assistentTab|"}
//
// The feature layer is a child named "uiFeatureLayer", hidden at first, as in the real manager.
// The UI toolkit's fixture takes this stand-in over and extends it.
#include <string>
#include <vector>

#include "game/common/interfaces/IUIManager.h"
#include "rt/Sprite.h"

namespace testsupport {

class UIManagerStandIn : public rt::Sprite, public game::common::interfaces::IUIManager {
    RT_CLASS(UIManagerStandIn, rt::Sprite)
public:
    UIManagerStandIn();

    // Makes one, adds it to the stage and installs it as Common::ui().
    static rt::Ref<UIManagerStandIn> install();

    rt::Ref<rt::Stage> stage() const override { return rt::Sprite::stage(); }
    bool isShowMovie() const override { return showMovie; }
    rt::Ref<rt::Sprite> uiFeatureLayer() const override { return featureLayer; }
    bool isLoading() const override { return loading; }
    void showAssistent(const rt::String& panelName, const rt::String& category) override;
    rt::Ref<game::module::assistent::IAssistent> iAssistent() const override { return assistent; }
    rt::Ref<game::module::fight::IFight> iFight() const override { return fight; }

    // What the members answer.
    bool showMovie = false;
    bool loading = false;
    rt::Ref<rt::Sprite> featureLayer;
    rt::Ref<game::module::assistent::IAssistent> assistent;
    rt::Ref<game::module::fight::IFight> fight;

    // Every showAssistent, as "panelName|category".
    std::vector<std::string> assistentOpened;
};

}  // namespace testsupport
