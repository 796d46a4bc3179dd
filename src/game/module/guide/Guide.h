#pragma once
// The new-player guide module: so far its arrow, "guide.Arrow1" of GuideView.swf, as its one
// child "guideArrow"; where it points and when it shows come with the guide feature.
//
//   auto guide = Guide::instance();   // made on first access (with the main city), kept for the run
#include "game/module/Module.h"
#include "game/module/guide/IGuide.h"
#include "game/vo/guide/GuidePositionVO.h"
#include "rt/Singleton.h"

namespace game::module::guide {

class Guide : public Module, public virtual IGuide, public rt::Singleton<Guide> {
    RT_CLASS(Guide, Module)
public:
    static constexpr const char16_t* ARROW = u"guide.Arrow1";

    explicit Guide(Token);
    ~Guide() override;
    static rt::Ref<Guide> instance() { return getInstance(); }

    rt::Ref<rt::DisplayObject> guideArrow() const override { return _guideArrow; }
    void guidePositionVO(const rt::Ref<vo::guide::GuidePositionVO>& value) override { _guidePositionVO = value; }
    const rt::Ref<vo::guide::GuidePositionVO>& guidePositionVO() const { return _guidePositionVO; }

private:
    rt::Ref<rt::DisplayObject> _guideArrow;
    rt::Ref<vo::guide::GuidePositionVO> _guidePositionVO;
};

}  // namespace game::module::guide
