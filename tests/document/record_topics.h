#pragma once

// Test-only topics on the options record, one per stored form the topic
// families use beyond plain ints: ints with bool bytes, and a text with a
// field a later version added. Their draws are written the way the families
// write theirs (a loop that redraws until a value is not 0, a table indexed
// by an option), so a stored value that normalise let through would hang a
// test or read past a table. Shared by the document's tests, its fuzz
// target and the fuzz seeds.

#include "document/MOptionsRecord.h"
#include "document/MRecordTopic.h"
#include "document/widgets/MQueryOptions.h"

// A dialog that holds a record and the base's controls only.
template <class Record> class MRecordTestDialog : public MStandardQueryOptions
{
public:
    explicit MRecordTestDialog(QWidget* parent = nullptr) : MStandardQueryOptions(parent) {}
    Record record;
};

// Version 1: terms (1 to 9), negatives (a byte), the kind of sum (an index
// into three texts), a blank graph (a byte).
struct MFlagsTestRecord
{
    static constexpr qint32 kVersion = 1;
    static constexpr int kKinds = 3;

    qint32 terms = 3;
    bool negatives = false;
    qint32 kind = 1;
    bool blankGraph = true;

    template <class F> void forEachField(F&& visit)
    {
        visit(terms);
        visit(negatives);
        visit(kind);
        visit(blankGraph);
    }
    void normalise();
    bool operator==(const MFlagsTestRecord& other) const;
};

// Version 2: the complexity (0 or 1), the range of the points as text ("5";
// 1 to 20), a blank graph (a byte) and, from version 2, the graph of the
// function (a byte; an older record takes the blank graph's value).
struct MTextTestRecord
{
    static constexpr qint32 kVersion = 2;

    qint32 complexity = 0;
    CString range = "5";
    bool blankGraph = false;
    bool functionGraph = false;

    template <class F> void forEachField(F&& visit)
    {
        visit(complexity);
        visit(range);
        visit(blankGraph);
        visit(functionGraph, MFromVersion{2});
    }
    void upgradeFrom(qint32 storedVersion);
    void normalise();
    bool operator==(const MTextTestRecord& other) const;
};

// Asks for a sum of `terms` numbers, each drawn until it is not 0, named by
// the kind's text.
class MFlagsTestTopic : public MRecordTopic<MFlagsTestRecord, MRecordTestDialog<MFlagsTestRecord>>
{
    M_DECLARE_SERIAL(MFlagsTestTopic)

public:
    MFlagsTestTopic();
    void buildQuestion(bool variant) override;
    void updateDirections() override;
};

// Asks for the distance of a point drawn from -R to R other than 0, R the
// number of the range text.
class MTextTestTopic : public MRecordTopic<MTextTestRecord, MRecordTestDialog<MTextTestRecord>>
{
    M_DECLARE_SERIAL(MTextTestTopic)

public:
    MTextTestTopic();
    void buildQuestion(bool variant) override;
    void updateDirections() override;
};
