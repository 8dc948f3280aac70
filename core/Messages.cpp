/*
 * Shows warnings, information and yes/no questions through one routine, and asks for a line of
 * text through Qt's input dialog. The message functions differ in icon, buttons and default
 * button; ShowMessageBox adds the title and the parent window, and writes to standard error when
 * there is no display.
 */
#include "core/Messages.h"

#include "platform/controls/Desktop.h"
#include "platform/utility/Text.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

#include <cstdio>

namespace {

constexpr char ApplicationTitle[] = "Hexlume Wizard Plugin";

int ShowMessageBox(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
                   QMessageBox::StandardButton defaultButton) {
    const QString lines = WithLineEnds(text, u"\n");
    if (!HasDisplay()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(lines));
        // Counts only for questions; the callers that show a mere message drop the result.
        return QMessageBox::No;
    }
    QMessageBox box(icon, ApplicationTitle, {}, buttons, QApplication::activeModalWidget());
    // By default Qt guesses the format, and a message that quotes HTML tags could be rendered
    // instead of shown.
    box.setTextFormat(Qt::PlainText);
    box.setText(lines);
    box.setDefaultButton(defaultButton);
    const OverridePointer noHourglass(Qt::ArrowCursor);
    return box.exec();
}

}  // namespace

void ShowWarning(const QString& text) {
    ShowMessageBox(QMessageBox::Warning, text, QMessageBox::Ok, QMessageBox::Ok);
}

void ShowInformation(const QString& text) {
    ShowMessageBox(QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool AskYesNo(const QString& text, Question kind) {
    // Comes before any box or display check, so an automatic yes also holds where a question would
    // otherwise be answered No.
    if (AnswersYes())
        return true;
    // Only Yes gives true, so closing the box counts as No.
    return ShowMessageBox(kind == Question::Warning ? QMessageBox::Warning : QMessageBox::Question, text,
                          QMessageBox::Yes | QMessageBox::No,
                          kind == Question::NoByDefault ? QMessageBox::No : QMessageBox::Yes) ==
           QMessageBox::Yes;
}

QString InputBox(const QString& prompt, const QString& title, const QString& initial) {
    return QInputDialog::getText(QApplication::activeModalWidget(),
                                 title.isEmpty() ? ApplicationTitle : title, prompt, QLineEdit::Normal,
                                 initial);
}
