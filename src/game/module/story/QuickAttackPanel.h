#pragma once
// The story's quick-attack panel. So far it records the targets it was opened for (shown()) and
// how often it was told to close (closes(): the reply handling closes it before a supply or
// sailor shortage opens its own window); the panel itself comes with the story's quick attack.
#include <cstddef>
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
    // Closes the panel when it is open.
    static void closePanel();
    std::size_t closes() const { return _closes; }
    const std::vector<rt::Ref<vo::story::TargetVO>>& shown() const { return _shown; }

private:
    std::vector<rt::Ref<vo::story::TargetVO>> _shown;
    std::size_t _closes = 0;
};

}  // namespace game::module::story
