#pragma once

#include <QValidator>

// Refuses an edit that would make a line edit's text longer than a number of
// bytes of UTF-8: the bound of a field that the document stores as UTF-8
// bytes, such as directions (a line edit's own maximum counts characters,
// each of which may take up to three bytes).
class MTextLengthValidator : public QValidator
{
public:
    MTextLengthValidator(int maxBytes, QObject* parent);

    State validate(QString& input, int& position) const override;

private:
    int m_maxBytes;
};
