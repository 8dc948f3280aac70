#include "wizards/text/frmGradientTextColorWiz.h"

#include "core/Messages.h"
#include "core/ThreadState.h"
#include "platform/controls/Drawing.h"
#include "wizards/text/GradientHtml.h"

namespace {

/// A band from the colour of one button to that of another.
class GradientBand final : public QFrame {
public:
    GradientBand(ColorButton* left, ColorButton* right) : m_left(left), m_right(right) {
        setFrameShape(QFrame::StyledPanel);
        setFixedHeight(LinesHigh(this, 4));
        // Connected after the form's own handler, which shows the colour dialog, so that the band is drawn
        // again once the dialog has closed, whether a colour was chosen or not.
        for (ColorButton* button : {left, right})
            OnClick(button, [this] { update(); });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        GradientFill(painter, contentsRect(), m_left->color(), m_right->color());
        drawFrame(&painter);
    }

private:
    const ColorButton* m_left;
    const ColorButton* m_right;
};

}  // namespace

frmGradientTextColorWiz::frmGradientTextColorWiz()
    : WizardForm("frmGradientTextColorWiz", "Gradient Text Color Wizard") {
    txtText->setText(Host().Plugin_CurrentDocumentSelText().valueOr({}));
    // The captions as the form was designed; only a colour chosen later is written with a blank before it.
    cmdColor1->setText("255");
    cmdColor2->setText(" 8421376 ");
    addPage(
        0,
        {.title = "Gradient Setup",
         .description = "Enter the content text of the gradient and design the gradient coloring.",
         .buttons = Finish,
         .focus = txtText},
        Column{Note{"This wizard allows you to create a gradient color effect on some text, all through the "
                    "use of FONT tags.  Simply type in the text to be colored, pick the starting and ending "
                    "colors, and press the Finish button.  The appropriate HTML code to create the gradient "
                    "effect will be inserted into your document."},
               Fields{{"Text", txtText},
                      {"Starting Color", Row{cmdColor1, Stretch{}}},
                      {"Ending Color", Row{cmdColor2, Stretch{}}}},
               Named<GradientBand>("picGradient", cmdColor1, cmdColor2)});
    ShowPage(0);
}

void frmGradientTextColorWiz::finish() {
    const auto html = BuildGradientHtml(txtText->text(), cmdColor1->color(), cmdColor2->color());
    if (Succeeded(html))
        deliverSelection(*html);
}
