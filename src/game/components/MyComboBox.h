#pragma once
// The drop-down choice box of the game's panels: the kit's ComboBox with five properties that
// map layout values onto its style calls, so a layout sets them by name (Initialization).
// rowHeight is the box's height (the drop-down's rows take it too); fontSize formats the text
// field and the rows; contentPadding, textPadding and buttonWidth are the component styles of
// those names, read back as Numbers (0 when the style holds none).
#include "rt/kit/ComboBox.h"

namespace game::components {

class MyComboBox : public rt::kit::ComboBox {
    RT_CLASS(MyComboBox, rt::kit::ComboBox)
public:
    MyComboBox();

    double buttonWidth() const;
    void setButtonWidth(double value);
    double textPadding() const;
    void setTextPadding(double value);
    double contentPadding() const;
    void setContentPadding(double value);
    double fontSize() const { return _fontSize; }
    void setFontSize(double value);
    double rowHeight() const { return height(); }
    void setRowHeight(double value);

private:
    double styleNumber(const char16_t* name) const;

    double _fontSize = 0;
    double _rowHeight = 0;  // kept as the game has it: nothing reads or writes it
};

}  // namespace game::components
