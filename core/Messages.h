#pragma once

// Message boxes under the application title, over whichever form is in front.
// With no display a message goes to standard error and a question is answered No.

#include "platform/utility/Result.h"

/// The exclamation icon and OK.
void ShowWarning(const QString& text);
void ShowInformation(const QString& text);

/// Whether the call succeeded; its reason is shown as a warning when it did not.
template <class T>
bool Succeeded(const Result<T>& result) {
    if (!result)
        ShowWarning(result.reason());
    return static_cast<bool>(result);
}

enum class Question {
    Plain,        // the question icon
    NoByDefault,  // the same, with No as the default button
    Warning,      // the exclamation icon
};

/// True for Yes.
bool AskYesNo(const QString& text, Question kind = Question::Plain);

/// One line of text from the user; empty after Cancel.
QString InputBox(const QString& prompt, const QString& title = {}, const QString& initial = {});
