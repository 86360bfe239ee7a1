/*
 * Adds a relation code to a linear equation and archives it after the line's own record. A stored
 * inequality therefore reads back as a, b and c, then schema 1 and the relation.
 */
#include "Common/relations/MLinearInequality.h"

#include "Common/RecordSchema.h"
#include "object/CArchive.h"
#include "object/MException.h"

M_IMPLEMENT_SERIAL(MLinearInequality, MLinearEquation, 1)

namespace {

constexpr qint32 kLinearInequalitySchema = 1;

} // namespace

MLinearInequality::MLinearInequality() = default;

MLinearInequality::MLinearInequality(int a, int b, int c, int relation)
    : MLinearEquation(a, b, c), m_relation(relation)
{
}

MLinearInequality::MLinearInequality(const MLinearInequality& other)
    : MLinearEquation(other), m_relation(other.m_relation)
{
}

MLinearInequality& MLinearInequality::operator=(const MLinearInequality& other)
{
    MLinearEquation::operator=(other);
    m_relation = other.m_relation;
    return *this;
}

MLinearInequality::~MLinearInequality() = default;

void MLinearInequality::Serialize(CArchive& ar)
{
    // The base record comes first on both paths, so loading reads the line before this class's
    // schema and relation, in the order the storing branch writes them.
    MLinearEquation::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kLinearInequalitySchema << m_relation;
        return;
    }
    readRecordSchema(ar, kLinearInequalitySchema);
    qint32 relation = 40;
    ar >> relation;
    m_relation = relation;
}
