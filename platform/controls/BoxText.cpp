#include "platform/controls/BoxText.h"

#include "platform/utility/Text.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QVariant>

#include <algorithm>
#include <optional>

namespace {

constexpr char16_t EndBlocks[] = {QChar::ParagraphSeparator, u'\uFDD0', u'\uFDD1'};
constexpr char StandInsProperty[] = "standIns";  // on the box's QTextDocument, one for each of EndBlocks

std::optional<qsizetype> EndBlockIndex(QChar character) {
    const auto* found = std::ranges::find(EndBlocks, character.unicode());
    return found == std::end(EndBlocks) ? std::nullopt : std::optional(found - std::begin(EndBlocks));
}

/// Characters that no text exchanges come first: the other noncharacters of Arabic Presentation Forms-A,
/// then the private use area from its top down. A stand-in stays the same for as long as the texts allow, so
/// that what the box can undo is read back alike.
QString StandIns(QPlainTextEdit* box, QStringView text) {
    QString standIns = box->document()->property(StandInsProperty).toString();
    const auto unused = [&](QChar character) { return !text.contains(character); };
    if (standIns.size() == std::ssize(EndBlocks) && std::ranges::all_of(standIns, unused))
        return standIns;
    standIns.clear();
    const auto take = [&](char16_t first, char16_t last, int step) {
        for (int code = first; standIns.size() < std::ssize(EndBlocks) && code != last + step; code += step)
            if (unused(QChar(char16_t(code))))
                standIns += QChar(char16_t(code));
    };
    take(u'\uFDD2', u'\uFDEF', 1);
    take(u'\uF8FE', u'\uE000', -1);
    box->document()->setProperty(StandInsProperty, standIns);
    return standIns;
}

class LineEndTyping : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
        if (!key || !key->matches(QKeySequence::InsertLineSeparator))
            return false;
        static_cast<QPlainTextEdit*>(watched)->insertPlainText("\n");
        return true;
    }
};

}  // namespace

QString ToBoxText(QPlainTextEdit* box, QStringView text) {
    QString shown = WithLineEnds(text, u"\n");
    const QString standIns = box->document()->property(StandInsProperty).toString();
    const auto special = [&](QChar character) {
        return EndBlockIndex(character) || standIns.contains(character);
    };
    if (std::ranges::none_of(shown, special))
        return shown;
    const QString chosen = StandIns(box, shown);
    for (QChar& character : shown)
        if (const auto index = EndBlockIndex(character); index && *index < chosen.size())
            character = chosen[*index];
    return shown;
}

QString FromBoxText(const QPlainTextEdit* box, QStringView lineEnd) {
    // toPlainText would turn no-break spaces into spaces.
    return FromBoxText(box, box->document()->toRawText(), lineEnd);
}

QString FromBoxText(const QPlainTextEdit* box, QString text, QStringView lineEnd) {
    const QString standIns = box->document()->property(StandInsProperty).toString();
    for (QChar& character : text) {
        if (character == QChar::ParagraphSeparator)
            character = u'\n';
        else if (const qsizetype index = standIns.isEmpty() ? -1 : standIns.indexOf(character); index >= 0)
            character = EndBlocks[index];
    }
    return WithLineEnds(text, lineEnd);
}

void TypeLineEndsOnly(QPlainTextEdit* box) { box->installEventFilter(new LineEndTyping(box)); }

QMimeData* PlainTextBox::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    data->setText(FromBoxText(this, textCursor().selectedText(), u"\n"));
    return data;
}

void PlainTextBox::insertFromMimeData(const QMimeData* source) {
    if (source->hasText())
        insertPlainText(ToBoxText(this, source->text()));
}
