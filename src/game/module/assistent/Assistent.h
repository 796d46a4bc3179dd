#pragma once
// The assistant window: so far the module its opener loads and shows on a tab, keeping the
// activity category it is handed; its tabs come with the assistant feature.
//
//   auto m = Assistent::instance();   // made on first access, kept for the run
#include "game/module/SingleWindow.h"
#include "game/module/assistent/IAssistent.h"
#include "rt/Singleton.h"

namespace game::module::assistent {

class Assistent : public SingleWindow, public IAssistent, public rt::Singleton<Assistent> {
    RT_CLASS(Assistent, SingleWindow)
public:
    explicit Assistent(Token);
    ~Assistent() override;
    static rt::Ref<Assistent> instance() { return getInstance(); }

    void initCategory(const rt::String& value) override { _weekCategory = value; }
    void category(const rt::String& value) override { _category = value; }
    // The category of the weekly activity tab and of the other tabs ("" until handed one).
    const rt::String& weekCategory() const { return _weekCategory; }
    const rt::String& category() const { return _category; }

private:
    rt::String _weekCategory = u"";
    rt::String _category = u"";
};

}  // namespace game::module::assistent
