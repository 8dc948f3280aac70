#include "platform/ado/ConnectionString.h"

#include <QRegularExpression>

#include <algorithm>

namespace Ado {

namespace {

constexpr QStringView Mask = u"********";

/// A pair as it stands in the text.
struct Pair {
    QString name;
    QString value;  // with its quotes
    qsizetype valueStart = 0;
    bool enclosed = false;
};

QList<Pair> FindPairs(const QString& text) {
    static const QRegularExpression pattern(R"( ([^=;]*+) = \s*+
        ( ( "(?:[^"]++|"")*+" | '(?:[^']++|'')*+' | \{(?:[^}]++|\}\})*+\} ) | [^;]*? )
        \s*+ (?=;|\z) )",
                                            QRegularExpression::ExtendedPatternSyntaxOption);
    QList<Pair> pairs;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        pairs.append(
            {match.captured(1).trimmed(), match.captured(2), match.capturedStart(2), match.hasCaptured(3)});
    return pairs;
}

QString Unquoted(const Pair& pair) {
    if (!pair.enclosed)
        return pair.value;
    const QString closing = pair.value.last(1);
    return pair.value.sliced(1, pair.value.size() - 2).replace(closing + closing, closing);
}

QString Quoted(const QString& name, QString value) {
    const bool isBracedDriver =
        name.compare("DRIVER", Qt::CaseInsensitive) == 0 && value.startsWith(u'{') && value.endsWith(u'}');
    const bool readsBackWhole =
        !value.contains(u';') && value == value.trimmed() && !QStringView(u"\"'{").contains(value.front());
    return isBracedDriver || readsBackWhole ? value : u'"' + value.replace("\"", "\"\"") + u'"';
}

QList<Pair> FindPasswords(const QString& text) {
    QList<Pair> pairs = FindPairs(text);
    pairs.removeIf([](const Pair& pair) { return !IsPasswordName(pair.name) || pair.value.isEmpty(); });
    return pairs;
}

template <class Replacement>
QString ReplacePasswords(QString text, const Replacement& replacement) {
    const QList<Pair> passwords = FindPasswords(text);
    for (auto pair = passwords.rbegin(); pair != passwords.rend(); ++pair)
        text.replace(pair->valueStart, pair->value.size(), replacement(*pair));
    return text;
}

}  // namespace

Parameters ParseConnectionString(const QString& text) {
    Parameters parameters;
    for (const Pair& pair : FindPairs(text))
        parameters.append({pair.name, Unquoted(pair)});
    return parameters;
}

QString ComposeConnectionString(const Parameters& parameters) {
    QStringList pairs;
    for (const auto& [name, value] : parameters)
        if (!value.isEmpty())
            pairs << name + u'=' + Quoted(name, value);
    return pairs.join(u';');
}

QString ValueOf(const Parameters& parameters, QStringView name) {
    for (const auto& [candidate, value] : parameters)
        if (name.compare(candidate, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

bool IsPasswordName(const QString& name) {
    return name.endsWith("PWD", Qt::CaseInsensitive) || name.endsWith("Password", Qt::CaseInsensitive);
}

QString MaskPasswords(const QString& text) {
    return ReplacePasswords(text, [](const Pair&) { return Mask.toString(); });
}

QString UnmaskPasswords(const QString& shown, const QString& real) {
    const QList<Pair> passwords = FindPasswords(real);
    return ReplacePasswords(shown, [&](const Pair& pair) {
        if (pair.value != Mask || passwords.isEmpty())
            return pair.value;
        // The user may have changed the keyword and left the mask.
        const auto same = std::ranges::find(passwords, pair.name, &Pair::name);
        return same != passwords.end() ? same->value : passwords.first().value;
    });
}

}  // namespace Ado
