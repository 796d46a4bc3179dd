/*
 * Forwards sizes set by property name to the kit's combo box: three go straight into component
 * styles and are read back from there, while the font size is kept in a field and the row height
 * in the box's own height.
 */
#include "game/components/MyComboBox.h"

#include "rt/TextFormat.h"

namespace game::components {

RT_DEFINE_CLASS(MyComboBox, "game.components.MyComboBox") {
    c.accessor(u"buttonWidth", &MyComboBox::buttonWidth, &MyComboBox::setButtonWidth)
        .accessor(u"textPadding", &MyComboBox::textPadding, &MyComboBox::setTextPadding)
        .accessor(u"contentPadding", &MyComboBox::contentPadding, &MyComboBox::setContentPadding)
        .accessor(u"fontSize", &MyComboBox::fontSize, &MyComboBox::setFontSize)
        .accessor(u"rowHeight", &MyComboBox::rowHeight, &MyComboBox::setRowHeight)
        .constructible();
}

MyComboBox::MyComboBox() { (void)_rowHeight; }

double MyComboBox::styleNumber(const char16_t* name) const {
    rt::Value v = getStyle(name);
    return v.isNumber() ? rt::toNumber(v) : 0;
}

double MyComboBox::buttonWidth() const { return styleNumber(u"buttonWidth"); }
void MyComboBox::setButtonWidth(double value) { setStyle(u"buttonWidth", value); }
double MyComboBox::textPadding() const { return styleNumber(u"textPadding"); }
void MyComboBox::setTextPadding(double value) { setStyle(u"textPadding", value); }
double MyComboBox::contentPadding() const { return styleNumber(u"contentPadding"); }
void MyComboBox::setContentPadding(double value) { setStyle(u"contentPadding", value); }

// One new format is shared by the text field and the rows. It carries only the size, and the
// number is kept in a field because the getter does not go back to the format.
void MyComboBox::setFontSize(double value) {
    _fontSize = value;
    auto format = rt::make<rt::TextFormat>();
    format->size = value;
    textField->setStyle(u"textFormat", rt::Ref<rt::Object>(format));
    dropdown->setRendererStyle(u"textFormat", rt::Ref<rt::Object>(format));
}

// The getter reads the box's height, so a plain setHeight on the box also changes what rowHeight
// returns.
void MyComboBox::setRowHeight(double value) {
    setHeight(value);
    dropdown->setRowHeight(value);
}

}  // namespace game::components
