#pragma once

class QPlainTextEdit;

/// Lets Ctrl+Tab type a TAB into a memo box whose Tab moves the focus on, so that tab-delimited data can be
/// typed as well as pasted.
void TypeTabOnControlTab(QPlainTextEdit* box);
