/*
 * Declares a one-page wizard that colours a text in a gradient, from red to teal unless other
 * colours are chosen.
 */
#pragma once

#include "core/WizardForm.h"

class frmGradientTextColorWiz final : public WizardForm {
public:
    frmGradientTextColorWiz();

private:
    /* Red is the lowest byte, so this is green 128 and blue 128, or 8421376 in decimal. */
    static constexpr ColorValue Teal = 0x808000;

    void finish() override;

    QLineEdit* txtText = TextBox("txtText");
    ColorButton* cmdColor1 = colorButton("cmdColor1", Colors::Red);
    ColorButton* cmdColor2 = colorButton("cmdColor2", Teal);
};
