/*
 * Turns XML bytes of various encodings into UTF-8, parses them with pugixml and answers queries
 * through light element handles. Load reads a file and passes its bytes to LoadXml, which converts
 * them before it parses. The handles point into the document's tree, and both loads reset that
 * tree first, so elements obtained earlier must not be used after another load, even one that
 * fails.
 */
#include "platform/xml/NVXmlDocument.h"

#include "platform/utility/Encoding.h"
#include "platform/utility/Files.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

/// The encoding that the XML declaration names, which stands in ASCII at the very start; empty when none.
QByteArray DeclaredEncoding(QByteArrayView bytes) {
    static const QRegularExpression declaration(
        R"re(^<\?xml\s[^?>]*?\bencoding\s*=\s*(?:"([^"]*)"|'([^']*)'))re");
    // Only this many bytes are searched, so a large document is not converted just to look at its
    // start.
    constexpr qsizetype LongestDeclaration = 200;
    const QRegularExpressionMatch match =
        declaration.match(QString::fromLatin1(bytes.first(std::min(bytes.size(), LongestDeclaration))));
    // At most one group has matched, the double-quoted or the single-quoted one; the other is
    // empty, so joining them gives the name.
    return (match.captured(1) + match.captured(2)).toLatin1();
}

// A charset from the caller wins over the declaration. With a blank charset, bytes that start with
// <?xml version="1.0" encoding="ISO-8859-1"?> are decoded as ISO-8859-1.
Result<QByteArray> AsUtf8(QByteArrayView bytes, QByteArrayView charset) {
    // UTF-16 and UTF-32 are told by their bytes, in which the declaration does not stand in ASCII.
    QByteArray named = !charset.trimmed().isEmpty() || DetectWideEncoding(bytes) ? charset.toByteArray()
                                                                                 : DeclaredEncoding(bytes);
    // Text that is no valid UTF-8 is read as Windows-1252, as every text file is.
    if (named.trimmed().compare("utf-8", Qt::CaseInsensitive) == 0)
        named.clear();
    const std::optional<QString> text = DecodeNamedText(bytes, named);
    if (!text)
        return Failure{
            QString("The XML is in an encoding, %1, that cannot be read.").arg(QString::fromLatin1(named))};
    return text->toUtf8();
}

}  // namespace

QString NVXmlElement::Name() const { return QString::fromUtf8(m_node.name()); }

// Joins the text and CDATA pieces in document order and skips what lies in child elements:
// <a>x<b>y</b>z</a> gives "xz".
QString NVXmlElement::Text() const {
    QString text;
    for (const pugi::xml_node child : m_node)
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += QString::fromUtf8(child.value());
    return text;
}

QString NVXmlElement::Attribute(const QString& name) const {
    return QString::fromUtf8(m_node.attribute(qUtf8Printable(name)).value());
}

std::vector<NVXmlElement> NVXmlElement::Children() const {
    std::vector<NVXmlElement> children;
    for (const pugi::xml_node child : m_node)
        if (child.type() == pugi::node_element)
            children.emplace_back(child);
    return children;
}

// Builds the whole list of children on each call; to visit them all, call Children once instead.
NVXmlElement NVXmlElement::Child(size_t index) const {
    const auto children = Children();
    return index < children.size() ? children[index] : NVXmlElement();
}

NVXmlElement NVXmlElement::FindChild(const QString& name) const {
    return NVXmlElement(m_node.child(qUtf8Printable(name)));
}

Status NVXmlDocument::Load(const QString& path) {
    m_document.reset();
    const auto bytes = ReadFile(path);
    if (!bytes)
        return bytes.failure();
    if (const Status parsed = LoadXml(*bytes); !parsed)
        return Failure{QString("The file \"%1\" could not be read: %2").arg(path, parsed.reason())};
    return {};
}

Status NVXmlDocument::LoadXml(QByteArrayView bytes, QByteArrayView charset) {
    m_document.reset();
    const auto converted = AsUtf8(bytes, charset);
    if (!converted)
        return converted.failure();
    const QByteArray& text = *converted;
    // The text is UTF-8 by now, whatever its declaration still says, so the encoding is given
    // rather than detected. Text of white space alone is kept only where it is the sole child: <a>
    // </a> keeps its space, while indentation between elements is dropped. The parser works on its
    // own copy, so the converted text may go afterwards.
    const pugi::xml_parse_result parsed = m_document.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (parsed)
        return {};
    // pugixml keeps what it parsed before the error; this drops that partial tree.
    m_document.reset();
    return Failure{QString("The XML is not well formed (%1).").arg(parsed.description())};
}

// Starts above the root element, so "a\b" finds the root "a" and then its child "b". Once a name
// is missing, the null element yields null for the remaining names, so no check is needed in the
// loop.
NVXmlElement NVXmlDocument::FindElement(const QString& path) const {
    NVXmlElement element(m_document.root());
    for (const QString& name : path.split(u'\\'))
        element = element.FindChild(name);
    return element;
}
