#pragma once

#include "platform/controls/BoxText.h"

/// A memo for code, with line numbers in a gutter. Tab types a TAB; Shift+Tab leaves it.
class SyntaxMemo : public PlainTextBox {
public:
    SyntaxMemo();

    /// The colours are chosen for the background, so set that first. A file that cannot be read leaves
    /// the text plain.
    void LoadParser(const QString& path);
    void setBackground(const QColor& color);
    void setTextFont(const QString& face, double points);
    void setGutterWidth(int pixels);
    /// The numbers are drawn a little smaller than the text unless given a font of their own.
    void setLineNumberFont(const QFont& font);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* target, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void placeGutter();
    void paintGutter();

    QWidget* m_gutter = new QWidget(this);
    bool m_ownLineNumberFont = false;
};
