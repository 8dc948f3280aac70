#pragma once

#include "tests/support/FormDriver.h"

class QWebEnginePage;

/// The value of a JavaScript expression in a page that has loaded, as text.
QString Evaluate(QWebEnginePage* page, const QString& expression);

/// Waits until the expression, in the page that a form's browser shows, has the expected value.
testing::AssertionResult BrowserShows(FormDriver& form, const QString& expression, const QString& expected,
                                      const QString& browser = "brwWebBrowser");
