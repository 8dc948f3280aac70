#include "wizards/text/ListHtml.h"

#include "core/StartTag.h"
#include "platform/utility/Text.h"

namespace {

QString Items(QStringView data, ListKind kind) {
    const bool areTerms = kind == ListKind::Definition;
    const QStringView before = areTerms ? u"<DT>" : u"<LI>";
    const QStringView after = areTerms ? u"\r\n<DD>\r\n" : u"\r\n";
    QString items;
    for (data = TrimView(data); !data.isEmpty();)
        if (const QStringView line = PopToken(data, CrLf); !line.isEmpty())
            items.append(before).append(line).append(after);
    return items;
}

}  // namespace

QString BuildListHtml(QStringView data, const ListChoices& choices) {
    QString items = Items(data, choices.kind);
    if (!choices.enclose)
        return items;

    constexpr const char* Names[] = {"UL", "OL", "DL"};
    const char* name = Names[static_cast<int>(choices.kind)];
    StartTag list(name);
    if (choices.kind != ListKind::Definition)
        list.quoted("TYPE", choices.type);
    if (choices.kind == ListKind::Ordered)
        list.bare("START", choices.start);
    return QString("%1\r\n%2</%3>\r\n").arg(list.text(), items, name);
}
