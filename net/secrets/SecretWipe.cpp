#include "net/secrets/SecretWipe.h"

namespace {

// A buffer that was allocated for the value, not static nor borrowed.
template <typename Data>
bool writable(const Data* d)
{
    return d && !d->ref.isStatic() && d->alloc != 0;
}

} // namespace

void overwriteSecret(QString& text, const QChar (&cycle)[3])
{
    if (writable(text.data_ptr())) {
        // Not data(): that would first copy a shared buffer and write over
        // the copy.
        auto* chars = const_cast<QChar*>(text.constData());
        for (int i = 0; i < text.size(); ++i)
            chars[i] = cycle[i % 3];
    }
    text.clear();
}

void overwriteSecret(QByteArray& bytes, const char (&cycle)[3])
{
    if (writable(bytes.data_ptr())) {
        auto* chars = const_cast<char*>(bytes.constData());
        for (int i = 0; i < bytes.size(); ++i)
            chars[i] = cycle[i % 3];
    }
    bytes.clear();
}

void wipeSecret(QString& text)
{
    static const QChar cycle[3] = {QChar(0), QChar(0), QChar(0)};
    overwriteSecret(text, cycle);
}

void wipeSecret(QByteArray& bytes)
{
    static const char cycle[3] = {0, 0, 0};
    overwriteSecret(bytes, cycle);
}

QString ownedCopy(const QString& text)
{
    return text.isNull() ? QString() : QString(text.constData(), text.size());
}

QByteArray ownedCopy(const QByteArray& bytes)
{
    return bytes.isNull() ? QByteArray() : QByteArray(bytes.constData(), bytes.size());
}
