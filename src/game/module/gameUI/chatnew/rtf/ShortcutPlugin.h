#pragma once
// The input's shortcuts: once set up on a rich text field, a registered text typed into it
// becomes its picture at once. On every change that adds characters (the caret past the first
// character), each shortcut in the order added is looked for last in the field's content
// (placeholders included), starting at or before the caret; found, its characters give way to
// one placeholder with the picture and the caret stays right after it. A single typed character converts at most one shortcut; deleting
// converts nothing.
//
//   auto plugin = rt::make<ShortcutPlugin>();
//   plugin->addShortcut({{u"/:05", u"eip5"}});
//   input->addPlugin(plugin);
#include <vector>

#include "game/module/gameUI/chatnew/rtf/IRTFPlugin.h"
#include "rt/Connections.h"
#include "rt/Reflection.h"
#include "rt/String.h"

namespace game::module::gameUI::chatnew::rtf {

class RichTextField;

class ShortcutPlugin : public IRTFPlugin {
    RT_CLASS(ShortcutPlugin, IRTFPlugin)
public:
    struct Shortcut {
        rt::String shortcut;
        rt::String src;  // the picture's symbol class
    };

    ShortcutPlugin() = default;

    // Called by the field's addPlugin: the field remembered, the plug-in enabled.
    void setup(const rt::Ref<RichTextField>& target) override;
    // The entries after those added before.
    void addShortcut(const std::vector<Shortcut>& shortcuts);
    const std::vector<Shortcut>& shortcuts() const { return _shortcuts; }
    bool enabled() const override { return _enabled; }
    void setEnabled(bool value) override;

private:
    void onTextChange();
    void convertShortcut();

    bool _enabled = false;
    std::weak_ptr<RichTextField> _target;
    std::vector<Shortcut> _shortcuts;
    rt::Connections _listeners;
};

}  // namespace game::module::gameUI::chatnew::rtf
