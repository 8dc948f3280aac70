/*
 * Parses XML from bytes and checks how elements, texts and attributes are found, what a missing
 * one yields, and that broken or very deep input is survived.
 */
#include "platform/xml/NVXmlDocument.h"

#include "tests/support/Printers.h"

#include <gtest/gtest.h>

TEST(NVXmlDocument, ReadsElementsTextsAndAttributes) {
    NVXmlDocument document;
    // No encoding is declared, and the lone byte E9 is no valid UTF-8, yet it has to be read as é.
    ASSERT_TRUE(document.LoadXml("<?xml version='1.0'?><Shop>loose<!-- note --><Item ID='1 &amp; 2'/>"
                                 "<Name> Caf\xE9 <![CDATA[<b>]]></Name><Gap> </Gap></Shop>"));
    const NVXmlElement shop = document.Root();
    // The loose text and the comment do not count as children.
    EXPECT_EQ(shop.Children().size(), 3);
    EXPECT_EQ(shop.Child(1).Name(), "Name");
    EXPECT_EQ(shop.FindChild("Name").Text(), " Café <b>");
    EXPECT_EQ(shop.FindChild("Gap").Text(), " ");
    EXPECT_EQ(document.FindElement("Shop\\Item").Attribute("ID"), "1 & 2");

    EXPECT_FALSE(shop.Child(3));
    EXPECT_FALSE(document.FindElement("Shop\\item\\Deeper"));
    EXPECT_EQ(shop.FindChild("Absent").Attribute("ID"), "");
}

TEST(NVXmlDocument, IsEmptyAfterBrokenInputAndSurvivesDeepNesting) {
    NVXmlDocument document;
    EXPECT_FALSE(document.LoadXml("<Shop><Item></Shop>"));
    EXPECT_FALSE(document.Root());

    // Deep enough to exhaust the stack if loading, Text or the destructor called itself once per
    // level.
    constexpr int Depth = 200'000;
    ASSERT_TRUE(document.LoadXml(QByteArray("<a>").repeated(Depth) + QByteArray("</a>").repeated(Depth)));
    EXPECT_EQ(document.Root().Text(), "");
}
