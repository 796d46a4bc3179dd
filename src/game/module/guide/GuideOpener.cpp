// The new-player guide's opener, registered with the UI manager's opener table.
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/module/guide/IGuide.h"
#include "game/vo/guide/GuidePositionVO.h"
#include "rt/DynObject.h"

namespace game::module::guide {

namespace {

using common::UIManager;

const UIManager::Opener guideOpener{UIManager::OpenerRow{
    .key = u"guide",
    .libraries = {{u"guideView", u"0020114"}, {u"guide", u"0020113"}},
    .className = common::Constants::MN_GUIDE,
    .kind = UIManager::OpenerKind::Panel,
    .slot = UIManager::slot(&UIManager::Modules::guide),
    .show =
        [](UIManager& m, const rt::Ref<rt::Object>& module, const rt::Value& args) {
            auto guide = rt::as<module::guide::IGuide>(module);
            guide->guidePositionVO(rt::getProperty(args, u"guidePosition").as<vo::guide::GuidePositionVO>());
            if (auto view = rt::as<rt::DisplayObject>(module)) m.guideLayer()->addChild(view);
            guide->show();
        },
}};

}  // namespace

}  // namespace game::module::guide
