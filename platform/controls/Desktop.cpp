#include "platform/controls/Desktop.h"

#include "platform/utility/Encoding.h"
#include "platform/utility/Text.h"

#include <QApplication>
#include <QClipboard>
#include <QLoggingCategory>
#include <QMimeData>

#include <unistd.h>

namespace {
constexpr char AnswersYesProperty[] = "answersYes";
constexpr int MillisecondsBetweenEvents = 33;
}  // namespace

bool HasDisplay() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

void PrepareForBrowser() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
    if (geteuid() == 0)  // the engine refuses to start its sandbox as root
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

bool AnswersYes() {
    const QCoreApplication* program = QCoreApplication::instance();
    return program && program->property(AnswersYesProperty).toBool();
}

void SetAnswersYes(bool yes) { QCoreApplication::instance()->setProperty(AnswersYesProperty, yes); }

void DoEvents() { QCoreApplication::processEvents(); }

bool EventPacer::isDue() {
    if (!m_sinceLast.hasExpired(MillisecondsBetweenEvents))
        return false;
    m_sinceLast.start();
    return true;
}

OverridePointer::OverridePointer(Qt::CursorShape shape) { QGuiApplication::setOverrideCursor(shape); }

OverridePointer::~OverridePointer() { QGuiApplication::restoreOverrideCursor(); }

QString ClipboardText() {
    const QMimeData* contents = QGuiApplication::clipboard()->mimeData();
    if (!contents)
        return {};
    QString text = contents->text();
    for (const char* richText : {"text/rtf", "application/rtf", "text/richtext"})
        if (text.isEmpty())
            text = DecodeText(contents->data(richText)).text;
    return ToCrLf(text);
}
