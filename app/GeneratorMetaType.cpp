/*
 * Carries a set pointer through a data stream as its address widened to 64 bits, so item data can
 * hold it during a drag in the set list.
 */
#include "app/GeneratorMetaType.h"

QDataStream& operator<<(QDataStream& out, MGenerator* const& set)
{
    return out << quint64(reinterpret_cast<quintptr>(set));
}

QDataStream& operator>>(QDataStream& in, MGenerator*& set)
{
    quint64 value = 0;
    in >> value;
    // A failed read yields null.
    set = in.status() == QDataStream::Ok ? reinterpret_cast<MGenerator*>(quintptr(value)) : nullptr;
    return in;
}

void registerGeneratorMetaType()
{
    static const bool registered = [] {
        qRegisterMetaType<MGenerator*>("MGenerator*");
        qRegisterMetaTypeStreamOperators<MGenerator*>("MGenerator*");
        return true;
    }();
    Q_UNUSED(registered);
}
