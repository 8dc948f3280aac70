#pragma once

#include "platform/utility/Result.h"

#include <QString>

#include <pugixml.hpp>
#include <vector>

/// An element of a document, valid as long as the document. Names are compared exactly.
/// What is not found is the null element, which is false and gives empty answers to every question.
class NVXmlElement {
public:
    NVXmlElement() = default;
    explicit NVXmlElement(pugi::xml_node node) : m_node(node) {}

    explicit operator bool() const { return !m_node.empty(); }

    QString Name() const;
    /// The text that stands directly in the element, with its white space.
    QString Text() const;
    QString Attribute(const QString& name) const;

    std::vector<NVXmlElement> Children() const;
    /// Counted from 0.
    NVXmlElement Child(size_t index) const;
    /// The first child element of that name.
    NVXmlElement FindChild(const QString& name) const;

private:
    pugi::xml_node m_node;
};

/// Reads XML of any depth. Entities that a document declares itself are never expanded or fetched.
class NVXmlDocument {
public:
    // After a failure the document is empty.
    Status Load(const QString& path);
    /// In the encoding that a byte-order mark, else `charset` (a header's), else the XML declaration names;
    /// without any, as DecodeText reads text.
    Status LoadXml(QByteArrayView bytes, QByteArrayView charset = {});

    NVXmlElement Root() const { return NVXmlElement(m_document.document_element()); }
    /// The element at a path of names joined by "\", the root's name first.
    NVXmlElement FindElement(const QString& path) const;

private:
    pugi::xml_document m_document;
};
