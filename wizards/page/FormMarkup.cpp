#include "wizards/page/FormMarkup.h"

#include "core/StartTag.h"
#include "platform/utility/Text.h"

namespace {

QString InputTag(const ControlType& type, const ControlEntries& entries, const StartTag& rest) {
    return StartTag("INPUT").quoted("TYPE", type.inputType).quoted("NAME", entries.name).with(rest).text();
}

FormControlRow Row(const ControlEntries& entries, const StartTag& rest, const QString& markup) {
    return {Trim(entries.name), Trim(entries.caption), rest.attributes(), Trim(markup)};
}

FormControlRow CaptionedRow(const ControlEntries& entries, const StartTag& rest, const QString& element) {
    return Row(entries, rest, Trim(entries.caption) + u' ' + element);
}

FormControlRow FieldRow(const ControlType& type, const ControlEntries& entries) {
    const StartTag rest = StartTag()
                              .quoted("VALUE", entries.value)
                              .bare("WIDTH", entries.width)
                              .bare("MAXLENGTH", entries.maxLength);
    return CaptionedRow(entries, rest, InputTag(type, entries, rest));
}

FormControlRow ButtonRow(const ControlType& type, const ControlEntries& entries) {
    if (type.inputType.isEmpty()) {
        const QString text = Trim(entries.value);
        return {Trim(entries.name),
                text,
                {},
                StartTag("BUTTON").quoted("NAME", entries.name).text() + text + "</BUTTON>"};
    }
    const StartTag rest = StartTag().quoted(type.isImage() ? "SRC" : "VALUE", entries.value);
    return Row(entries, rest, InputTag(type, entries, rest));
}

FormControlRow TextAreaRow(const ControlEntries& entries) {
    const StartTag rest =
        StartTag().bare("ROWS", entries.rows).bare("COLS", entries.columns).quoted("WRAP", entries.wrap);
    const QString tag = StartTag("TEXTAREA").quoted("NAME", entries.name).with(rest).text();
    return CaptionedRow(entries, rest, tag + Trim(entries.value) + "</TEXTAREA>");
}

FormControlRow CheckRow(const ControlType& type, const ControlEntries& entries) {
    const StartTag rest = StartTag().quoted("VALUE", entries.value).flag("CHECKED", entries.checked);
    return Row(entries, rest, InputTag(type, entries, rest) + u' ' + Trim(entries.caption));
}

FormControlRow ListRow(const ControlType& type, const ControlEntries& entries) {
    const StartTag rest = StartTag().bare("SIZE", type.listSize).flag("MULTIPLE", entries.multiple);
    QString element = StartTag("SELECT").quoted("NAME", entries.name).with(rest).text() + CrLf;
    for (const QString& option : entries.options) {
        const bool selected = option.compare(TrimView(entries.value), Qt::CaseInsensitive) == 0;
        element += StartTag("OPTION").flag("SELECTED", selected).text() + option + CrLf;
    }
    return CaptionedRow(entries, rest, element + "</SELECT>");
}

}  // namespace

FormControlRow BuildControlRow(const ControlType& type, const ControlEntries& entries) {
    switch (type.family) {
    case ControlFamily::Field: return FieldRow(type, entries);
    case ControlFamily::Button: return ButtonRow(type, entries);
    case ControlFamily::TextArea: return TextAreaRow(entries);
    case ControlFamily::Check: return CheckRow(type, entries);
    case ControlFamily::List: return ListRow(type, entries);
    }
    Q_UNREACHABLE();
}

QString BuildFormMarkup(const FormChoices& choices, const QStringList& controlMarkups) {
    QString controls;
    for (const QString& markup : controlMarkups)
        controls += markup + "<BR>" + CrLf;
    if (!choices.enclose)
        return controls;
    return StartTag("FORM")
               .quoted("METHOD", choices.post ? u"Post" : u"Get")
               .quoted("ACTION", choices.action)
               .text() +
           CrLf + controls + "</FORM>" + CrLf;
}
