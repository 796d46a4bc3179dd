#pragma once
// The drop-down choice box of the component kit (fl.controls.ComboBox): a text field showing the
// selected item's label, a drop button at the right, and a drop-down list of rows that a click
// on the box opens (on the stage, under the box) and a click on a row closes, selecting that
// row's item and dispatching Event::CHANGE. Items are (label, data) pairs; the first item added
// to an empty box is selected.
//
//   auto box = make<kit::ComboBox>();
//   box->addItem(u"Lisbon", 1);  box->addItem(u"Seville", 2);
//   box->setStyle(u"buttonWidth", 30);
//   box->textField->setStyle(u"textFormat", make<TextFormat>(null, 14));
//
// Sizes are sizes, not scales: setWidth and setHeight lay the text field and the button out
// again. Styles by name (setStyle/getStyle, undefined when not set): "textFormat" (a
// TextFormat, passed to the text field), "textPadding" (the text's inset, default 3),
// "buttonWidth" (default 24) and "contentPadding" (the rows' inset in the list, default 0).
// The list closes when the box leaves the stage and goes with the box.
#include <cstdint>
#include <map>
#include <vector>

#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace rt::kit {

// Named style values, as the kit's components keep them.
class ComponentStyles {
public:
    void setStyle(const String& name, const Value& value);
    // undefined when not set.
    Value getStyle(const String& name) const;

private:
    std::map<String, Value> styles_;
};

// The box's text part: a text field inside a sprite; its "textFormat" style formats the text.
class ComboBoxTextInput : public Sprite, public ComponentStyles {
    RT_CLASS(ComboBoxTextInput, Sprite)
public:
    ComboBoxTextInput();
    void setStyle(const String& name, const Value& value);
    using ComponentStyles::getStyle;
    const Ref<TextField>& textField() const { return text_; }
    String text() const;
    void setText(const String& value);

private:
    Ref<TextField> text_;
};

// The drop-down list: one row per item, rowHeight apart; its renderer styles ("textFormat")
// format every row's label.
class ComboBoxList : public Sprite {
    RT_CLASS(ComboBoxList, Sprite)
public:
    ComboBoxList();
    double rowHeight() const { return rowHeight_; }
    void setRowHeight(double value);
    void setRendererStyle(const String& name, const Value& value);
    Value getRendererStyle(const String& name) const { return rendererStyles_.getStyle(name); }
    // Builds the rows for the labels, rowWidth wide, inset by padding.
    void build(const std::vector<String>& labels, double rowWidth, double padding);
    // The row sprites ("row0", "row1", …).
    std::int32_t rows() const { return numChildren(); }

private:
    void applyRendererStyles(TextField& label) const;

    double rowHeight_ = 20;
    ComponentStyles rendererStyles_;
};

class ComboBox : public Sprite, public ComponentStyles {
    RT_CLASS(ComboBox, Sprite)
public:
    ComboBox();
    ~ComboBox() override;

    Ref<ComboBoxTextInput> textField;
    Ref<Sprite> button;
    Ref<ComboBoxList> dropdown;

    void setStyle(const String& name, const Value& value);
    using ComponentStyles::getStyle;

    void addItem(const String& label, const Value& data = null);
    void removeAll();
    std::int32_t length() const { return static_cast<std::int32_t>(items_.size()); }
    String getItemLabelAt(std::int32_t index) const;
    Value getItemDataAt(std::int32_t index) const;

    std::int32_t selectedIndex() const { return selectedIndex_; }
    // -1 or an index of an item; anything else is ignored. No event.
    void setSelectedIndex(std::int32_t value);
    // {label, data} of the selection; null without one.
    Value selectedItem() const;
    String selectedLabel() const;

    void setWidth(double w) override;
    void setHeight(double h) override;

    bool isOpen() const { return open_; }
    // An editable box takes typed text in its text field (a click there focuses it; the button
    // still opens the list); choosing an item writes its label into the field.
    bool editable() const { return editable_; }
    void setEditable(bool value);
    void open();
    void close();

private:
    struct Item {
        String label;
        Value data;
    };
    void layout();
    void showSelection();
    void clickHandler(MouseEvent& e);
    void rowClickHandler(std::int32_t row);
    void removedFromStage(Event& e);

    std::vector<Item> items_;
    std::int32_t selectedIndex_ = -1;
    double width_ = 100;
    double height_ = 22;
    bool open_ = false;
    bool editable_ = false;
    Connections rowListeners_;
    Connections listeners_;  // the last member: it goes first
};

}  // namespace rt::kit
