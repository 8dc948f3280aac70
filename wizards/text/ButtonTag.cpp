#include "wizards/text/ButtonTag.h"

#include "core/StartTag.h"
#include "platform/utility/Text.h"

QString BuildButtonTag(const QString& address, QSize size, const QStringList& captionLines) {
    StartTag image("IMG");
    image.always("SRC", address)
        .bare("BORDER", u"0")
        .bare("WIDTH", QString::number(size.width()))
        .bare("HEIGHT", QString::number(size.height()));

    QStringList trimmed;
    for (const QString& line : captionLines)
        trimmed << Trim(line);
    if (!trimmed.isEmpty())
        image.always("ALT", trimmed.join(u' '));
    return image.text();
}
