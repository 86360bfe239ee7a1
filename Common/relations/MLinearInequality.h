#pragma once

#include "Common/relations/MLinearEquation.h"

// a x + b y relation c, with the relation codes of MInequality (default 40).
class MLinearInequality : public MLinearEquation
{
    M_DECLARE_SERIAL(MLinearInequality)

public:
    MLinearInequality();
    MLinearInequality(int a, int b, int c, int relation);
    MLinearInequality(const MLinearInequality& other);
    MLinearInequality& operator=(const MLinearInequality& other);
    ~MLinearInequality() override;

    int getRelation() const { return m_relation; }
    void setRelation(int relation) { m_relation = relation; }

    // The line's record, then schema 1 and the relation.
    void Serialize(CArchive& ar) override;

private:
    qint32 m_relation = 40;
};
