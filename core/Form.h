#pragma once

#include "platform/controls/ColorButton.h"
#include "platform/controls/ColorDialog.h"
#include "platform/controls/Controls.h"
#include "platform/controls/Desktop.h"
#include "platform/controls/Layout.h"
#include "platform/controls/LeaveChecks.h"

#include <QDialog>

/// A modal form of the library. Its constructor is its load sequence.
class Form : public QDialog {
public:
    /// Returns once the form has closed, by whatever way, and unloaded. True when it was accepted.
    bool showModal();

    void done(int result) override;

protected:
    Form(const QString& name, const QString& caption, QWidget* owner = nullptr);

    /// What the form hands back to the host when it closes, also after Cancel.
    virtual void unload() {}

    /// The least width, in characters. The form is as high as its contents then need.
    void setWidthInCharacters(int characters) { m_widthInCharacters = characters; }

    /// Shows the warning and gives `culprit` the focus. Always false, for `return refuse(...)`.
    static bool refuse(const QString& text, QWidget* culprit = nullptr);

    /// To be called at each step of long work: lets events run now and then.
    /// False once the form has been closed, or the program asked to end, and the work is to stop.
    /// `showProgress` runs just before the events do, for a display too costly to update at every step.
    bool keepWorking(const std::function<void()>& showProgress = {});
    bool isClosed() const { return m_closed; }

    /// When `check` fails, the focus stays in the box and the click that was to leave it is dropped.
    void checkOnLeaving(QWidget* box, std::function<bool()> check);
    /// The box gets its closing "/", and must be blank or name a folder that exists.
    void checkFolderOnLeaving(QLineEdit* box);
    /// The button fills the box from the host's folder chooser.
    void browseForFolder(QPushButton* button, QLineEdit* box);

    /// A combo box that offers the host's URL history.
    QComboBox* urlBox(const QString& name);
    /// Reads the history anew, and empties the box's text.
    static void fillUrlBox(QComboBox* box);
    /// Adds the text of every URL box to the history.
    void rememberUrls() const;

    /// A button that opens the colour dialog. The custom colours go back to the host when the form unloads.
    ColorButton* colorButton(const QString& name, ColorValue color);

private:
    void fitContents();
    void chooseColor(ColorButton* button);

    int m_widthInCharacters = 0;
    bool m_closed = false;
    EventPacer m_pacer;
    LeaveChecks m_leaveChecks{this};
    QList<QComboBox*> m_urlBoxes;
    std::optional<CustomColors> m_customColors;
    /// Takes the controls that are made until the form is shown, or events run.
    std::unique_ptr<ControlNursery> m_nursery;
};
