#pragma once
// The input's shortcuts: once set up on a rich text field, a registered text typed into it
// becomes its picture at once. On every change that adds characters (the caret past the first
// character), each shortcut in the order added is looked for last at or before the caret
// (ending there at the latest); found, its characters give way to the picture and the caret
// stays right after it. A single typed character converts at most one shortcut; deleting
// converts nothing.
//
//   auto plugin = rt::make<ShortcutPlugin>();
//   plugin->addShortcut({{u"/:05", u"eip5"}});
//   input->addPlugin(plugin);
#include <vector>

#include "rt/Connections.h"
#include "rt/Reflection.h"
#include "rt/String.h"

namespace game::module::gameUI::chatnew::rtf {

class RichTextField;

class ShortcutPlugin : public rt::Object {
    RT_CLASS(ShortcutPlugin, rt::Object)
public:
    struct Shortcut {
        rt::String shortcut;
        rt::String src;  // the picture's symbol class
    };

    ShortcutPlugin() = default;
    ~ShortcutPlugin() override;

    // Called by the field's addPlugin: the field remembered, the plug-in enabled.
    void setup(const rt::Ref<RichTextField>& target);
    // The entries after those added before.
    void addShortcut(const std::vector<Shortcut>& shortcuts);
    const std::vector<Shortcut>& shortcuts() const { return _shortcuts; }
    bool enabled() const { return _enabled; }
    void setEnabled(bool value);

private:
    void onTextChange();
    void convertShortcut();

    bool _enabled = false;
    std::weak_ptr<RichTextField> _target;
    std::vector<Shortcut> _shortcuts;
    std::int32_t _oldLength = 0;
    rt::Connections _listeners;
};

}  // namespace game::module::gameUI::chatnew::rtf
