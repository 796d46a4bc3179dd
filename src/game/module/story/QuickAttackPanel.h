#pragma once
// The story's quick-attack panel. So far it records the targets it was opened for (shown());
// the panel itself comes with the story's quick attack.
#include <vector>

#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::vo::story {
class TargetVO;
}

namespace game::module::story {

class QuickAttackPanel : public rt::Object, public rt::Singleton<QuickAttackPanel> {
    RT_CLASS(QuickAttackPanel, rt::Object)
public:
    explicit QuickAttackPanel(Token);
    static void showPanel(const rt::Ref<vo::story::TargetVO>& target);
    const std::vector<rt::Ref<vo::story::TargetVO>>& shown() const { return _shown; }

private:
    std::vector<rt::Ref<vo::story::TargetVO>> _shown;
};

}  // namespace game::module::story
