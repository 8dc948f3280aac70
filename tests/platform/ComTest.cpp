/*
 * Calls the members of a table-built object by name and checks the values, changed arguments and
 * failures that come back. SampleObject builds a new object for each test from lambdas, and
 * LateBound is the way in. Failures arrive as reasons in the result, even when a handler throws.
 */
#include "platform/com/DispatchTable.h"
#include "platform/com/LateBound.h"
#include "tests/support/Printers.h"

namespace {

DispatchPtr SampleObject() {
    // The handlers hold copies of this pointer, so Item and Text work on one string, which
    // outlives SampleObject itself.
    const auto stored = std::make_shared<QString>();
    return MakeDispatch({
        {"Repeat", [](const QString& text,
                      const std::optional<int>& times) { return text.repeated(times.value_or(2)); }},
        {"Swap", [](QString& first, QString& second) { first.swap(second); }},
        {"Item", [stored] { return *stored; },
         [stored](int index, const QString& text) { *stored = text.mid(index); }},
        {"Text", [stored] { return *stored; }, [stored](const QString& text) { *stored = text; }},
        {"Refuse", []() -> Status { return Failure{"Not today."}; }},
        {"Throw", []() -> int { throw std::runtime_error("thrown"); }},
    });
}

TEST(LateBound, PassesValuesBothWays) {
    const LateBound object(SampleObject());
    const QString withNul = QStringView(u"a\0é", 3).toString();
    EXPECT_EQ(*object.get<QString>(u"REPEAT", {withNul}), withNul + withNul);
    // The 7 reaches the handler as text and "3" as a number, and the resulting "777" is read back
    // as an int.
    EXPECT_EQ(*object.get<int>(u"Repeat", {7, "3"}), 777);
    EXPECT_EQ(object.getText(u"Repeat", {withNul})->view(), withNul + withNul);
    EXPECT_EQ(object.getText(u"Repeat", {7, "3"})->view(), u"777");

    QVariantList arguments{"one", "two"};
    EXPECT_TRUE(object.exchange<std::monostate>(u"Swap", arguments));
    EXPECT_TRUE(arguments == (QVariantList{"two", "one"}));

    // The index comes first and the new value last: mid(1) of "text" stores "ext".
    EXPECT_TRUE(object.put(u"Item", {1, "text"}));
    EXPECT_EQ(*object.get<QString>(u"Item"), "ext");
    EXPECT_TRUE(object.put(u"Text", {"kept"}));  // beyond the call, whose own copy is gone by then
    EXPECT_EQ(*object.get<QString>(u"Text"), "kept");

    HandedText handed = std::move(*object.getText(u"Repeat", {"ab"}));
    handed.truncate(3);
    EXPECT_TRUE(object.put(u"Text", std::move(handed)));
    EXPECT_EQ(*object.get<QString>(u"Text"), "aba");
}

TEST(LateBound, ReportsEveryWrongCallAsAFailure) {
    const LateBound object(SampleObject());
    EXPECT_THAT(object.call(u"Missing").reason(), Has("80020006"));
    // The second parameter is optional, so one or two arguments fit, while none and three give the
    // same failure.
    EXPECT_THAT(object.call(u"Repeat").reason(), Has("8002000E"));
    EXPECT_THAT(object.call(u"Repeat", {"a", 1, 2}).reason(), Has("8002000E"));
    EXPECT_THAT(object.call(u"Repeat", {"a", "many"}).reason(), Has("80020005"));
    EXPECT_THAT(object.put(u"Repeat", {"a"}).reason(), Has("80020003"));
    EXPECT_THAT(object.call(u"Throw").reason(), Has("80004005"));
    EXPECT_EQ(object.call(u"Refuse").reason(), "Not today.");
    EXPECT_EQ(object.getText(u"Refuse").reason(), "Not today.");
    // The call itself succeeds with "aa"; the failure comes from reading that as an int.
    EXPECT_THAT(object.get<int>(u"Repeat", {"a"}).reason(), Has("wrong kind"));
    EXPECT_FALSE(LateBound().call(u"Repeat"));
}

}  // namespace
