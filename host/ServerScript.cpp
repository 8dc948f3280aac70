/*
 * Pairs each server script opening with its closing mark to tell whether the text ends inside one.
 */
#include "host/ServerScript.h"

#include <QRegularExpression>

bool EndsInServerScript(const QString& text) {
    static const QRegularExpression opening(R"(<%|<script\s[^<>]*\brunat\s*=\s*["']?server\b[^<>]*>)",
                                            QRegularExpression::CaseInsensitiveOption);
    qsizetype closing = 0;
    for (const QRegularExpressionMatch& block : opening.globalMatch(text)) {
        // An opening inside the block just closed is only script text, as the second "<%" in `<% a
        // = "<%" %>`.
        if (block.capturedStart() < closing)
            continue;
        closing = text.indexOf(block.captured() == "<%" ? "%>" : "</script", block.capturedEnd(),
                               Qt::CaseInsensitive);
        if (closing < 0)
            return true;
    }
    return false;
}
