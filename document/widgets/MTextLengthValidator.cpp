/*
 * Counts the UTF-8 bytes of the whole text after each edit. The cursor position plays no part.
 */
#include "document/widgets/MTextLengthValidator.h"

MTextLengthValidator::MTextLengthValidator(int maxBytes, QObject* parent)
    : QValidator(parent), m_maxBytes(maxBytes)
{
}

QValidator::State MTextLengthValidator::validate(QString& input, int& position) const
{
    Q_UNUSED(position);
    // Never returns Intermediate, so an edit past the bound is refused outright.
    return input.toUtf8().size() <= m_maxBytes ? Acceptable : Invalid;
}
