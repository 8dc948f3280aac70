#include "tests/support/BrowserPage.h"

#include "tests/support/Programs.h"

#include <QTest>
#include <QWebEngineView>

namespace {

QString EvaluateWithin(int milliseconds, QWebEnginePage* page, const QString& expression) {
    // Shared, since the engine may answer after the wait has been given up.
    const auto answer = std::make_shared<std::optional<QString>>();
    page->runJavaScript("try { String(" + expression + ") } catch (error) { 'error: ' + error }",
                        [answer](const QVariant& value) { *answer = value.toString(); });
    WaitUntil([&] { return answer->has_value(); }, milliseconds);
    return answer->value_or("no answer");
}

}  // namespace

QString Evaluate(QWebEnginePage* page, const QString& expression) {
    return EvaluateWithin(PatienceMilliseconds, page, expression);
}

testing::AssertionResult BrowserShows(FormDriver& form, const QString& expression, const QString& expected,
                                      const QString& browser) {
    auto* view = form.find(browser)->findChild<QWebEngineView*>();
    if (!view)
        return testing::AssertionFailure() << "the browser shows no page";
    QString value;
    // An expression that is sent while the page changes may never be answered, so it is sent again.
    if (!WaitUntil([&] { return (value = EvaluateWithin(1000, view->page(), expression)) == expected; }))
        return testing::AssertionFailure() << expression << " is " << value;
    if (qEnvironmentVariableIsSet("HX_SCREENSHOTS")) {
        QTest::qWait(500);  // the picture follows the page
        form.screenshot();
    }
    return testing::AssertionSuccess();
}
