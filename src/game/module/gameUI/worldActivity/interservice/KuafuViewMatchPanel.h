#pragma once
// The match view of a past cross-server contest. So far it records its openings (shown(), the
// values in order); the view itself comes with the contest's bracket.
#include <vector>

#include "rt/Reflection.h"
#include "rt/Singleton.h"
#include "rt/Value.h"

namespace game::module::gameUI::worldActivity::interservice {

class KuafuViewMatchPanel : public rt::Object, public rt::Singleton<KuafuViewMatchPanel> {
    RT_CLASS(KuafuViewMatchPanel, rt::Object)
public:
    explicit KuafuViewMatchPanel(Token);

    // Opens the view with a past contest's bracket reply.
    static void showPanel(const rt::Value& value = rt::null);
    const std::vector<rt::Value>& shown() const { return _shown; }

private:
    std::vector<rt::Value> _shown;
};

}  // namespace game::module::gameUI::worldActivity::interservice
