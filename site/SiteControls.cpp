#include "site/SiteControls.h"

#include "core/Messages.h"
#include "core/ThreadState.h"
#include "platform/utility/Paths.h"
#include "platform/utility/Text.h"

#include <QValidator>

namespace {

constexpr QSize IntroPictureSize(150, 260);

QLineEdit* RefusingBeyond(int limit, QLineEdit* box) {
    const QRegularExpression fitting(QString("(?s).{0,%1}").arg(limit));
    box->setValidator(new QRegularExpressionValidator(fitting, box));
    // The signal comes in the middle of the edit, before the box has taken it back.
    QObject::connect(
        box, &QLineEdit::inputRejected, box,
        [limit] { ShowWarning(QString("This entry cannot be longer than %1 characters.").arg(limit)); },
        Qt::QueuedConnection);
    return box;
}

/// Takes back what was last typed or pasted, as far as it does not fit. A line end counts twice.
void KeepWithin(QPlainTextEdit* box, int limit) {
    const QTextDocument* document = box->document();
    const auto length = [document] { return document->characterCount() + document->blockCount() - 2; };
    if (length() <= limit)
        return;
    const QSignalBlocker notAnEdit(box);
    QTextCursor cursor = box->textCursor();
    cursor.joinPreviousEditBlock();
    while (length() > limit) {
        if (cursor.atStart())
            cursor.movePosition(QTextCursor::End);
        cursor.deletePreviousChar();
    }
    cursor.endEditBlock();
}

}  // namespace

QLineEdit* LimitedBox(const QString& name, int limit, const QString& text) {
    QLineEdit* box = TextBox(name, text);
    box->setMaxLength(limit);
    return box;
}

QLineEdit* RefusingBox(const QString& name, int limit, const QString& text) {
    return RefusingBeyond(limit, TextBox(name, text));
}

QLineEdit* PathBox(const QString& name) { return RefusingBox(name, Limit::Path); }

QLineEdit* StoredPasswordBox(const QString& name) { return RefusingBeyond(Limit::Login, PasswordBox(name)); }

QPlainTextEdit* DescriptionBox(const QString& name) {
    QPlainTextEdit* box = MemoBox(name, QPlainTextEdit::WidgetWidth);
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box] { KeepWithin(box, Limit::Description); });
    return box;
}

void Lock(QWidget* box) {
    box->setProperty("readOnly", true);
    QPalette colors = box->palette();
    colors.setBrush(QPalette::Base, colors.window());
    box->setPalette(colors);
}

Item BesideIntroPicture(const QString& fileName, const Item& text) {
    QLabel* picture = PictureBox("imgIntro", Host().Plugin_ImagesPath() + fileName, IntroPictureSize);
    return Row{Column{picture}, Grow{Indented{text}}};
}

Item BarWithCaption(QProgressBar* bar, QLabel* caption, int captionCharacters) {
    caption->setMinimumWidth(CharactersWide(caption, captionCharacters));
    return Row{Grow{bar}, caption};
}

Item ExtensionsField(QLineEdit* box) {
    QLabel* format = Label({}, "*.extension;");
    SetBold(format);
    box->setAccessibleName("File extensions");
    return Column{Row{Label({}, "Please enter all file extensions in the format:"), format, Stretch{}}, box};
}

QCheckBox* UseRootUrlBox(const QComboBox* url) {
    QCheckBox* box =
        CheckBox("chkUseRootURL", "Route all project document previews through the above root URL");
    OnClick(box, [box, url] {
        if (box->isChecked() && IsBlank(url->currentText())) {
            ShowWarning("Please enter a root URL first.");
            box->setChecked(false);
        }
    });
    return box;
}

QString RootUrl(const QComboBox* url) { return AsFolder(Trim(url->currentText())); }

bool TidyRootUrl(QComboBox* url, QCheckBox* useRootUrl) {
    if (IsBlank(url->currentText()))
        useRootUrl->setChecked(false);
    else
        url->setEditText(RootUrl(url));
    return true;
}
