#include "editor/lyricedit.h"

LyricEdit::LyricEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    connect(this, &QPlainTextEdit::textChanged, this, &LyricEdit::lyricTextChanged);
}

QString LyricEdit::lyricText() const
{
    QString text = toPlainText();
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

void LyricEdit::setLyricText(const QString& text)
{
    setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

bool LyricEdit::isEmpty() const { return document()->isEmpty(); }
