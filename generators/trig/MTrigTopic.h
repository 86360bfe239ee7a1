#pragma once

#include "Common/RecordSchema.h"
#include "document/MRestartGenerator.h"
#include "object/CArchive.h"

#include <type_traits>
#include <utility>

// What the trigonometry topics share: a generator on the restart loop bound
// to its options dialog, and an options record that both hold.
//
// A topic's options record is a plain struct of ints, listed once:
//
//     struct MSomeOptionsRecord
//     {
//         static constexpr qint32 kVersion = 1;
//         int direction = 2;
//         int includeNegative = 1;
//         // Visits every field in the order the file stores them.
//         template <class F> void forEachField(F&& visit) { visit(direction); ... }
//         // Puts every field within what the dialog can show (a radio
//         // index out of range takes its default, a check box 0 or 1).
//         void normalise();
//     };
//
// The dialog holds a `record` of that type next to the base's multiple-choice
// index (answerFormatIndex). The question maker reads activeOptions(): the
// dialog's record while there is a dialog (the values being tried; on a
// worker, the copy's own dialog, filled from the set before generation), the
// set's own record otherwise.
//
// Stored form behind the base record: the version, the multiple-choice flag,
// then every field, each a 32-bit int. Values read from a file pass
// normalise before anything uses them, so a damaged option never reaches the
// question maker or the dialog.
//
// A record whose stored form goes on after the ints (a later version added a
// flag as one byte, say) declares
//
//     void storeTail(CArchive& ar) const;
//     void loadTail(CArchive& ar, qint32 version);
//
// which run after the ints; loadTail gets the version the file holds, so an
// older record sets what it lacks to its default.
template <class Record, class = void> struct MHasRecordTail : std::false_type
{
};
template <class Record>
struct MHasRecordTail<Record, std::void_t<decltype(std::declval<Record&>().loadTail(
                                  std::declval<CArchive&>(), qint32()))>> : std::true_type
{
};

template <class Record, class Options> class MTrigTopic : public MModernGenerator<Options>
{
public:
    MTrigTopic() = default;
    ~MTrigTopic() override = default;

    // The dialog's values, or the set's own without a dialog.
    Record activeOptions() const
    {
        const Options* dialog = existingDialog();
        return dialog ? dialog->record : record;
    }
    bool activeMultipleChoice() const
    {
        const Options* dialog = existingDialog();
        return dialog ? dialog->answerFormatIndex != 0 : this->multipleChoice != 0;
    }

    // Fills the dialog when it exists; editOptions and the generation
    // controller make it first.
    void optionsToDialog() override
    {
        if (Options* dialog = existingDialog()) {
            dialog->record = record;
            dialog->answerFormatIndex = this->multipleChoice;
        }
    }
    void dialogToOptions() override
    {
        if (const Options* dialog = existingDialog()) {
            Record taken = dialog->record;
            taken.normalise();
            record = taken;
            this->multipleChoice = dialog->answerFormatIndex != 0 ? 1 : 0;
        }
    }

    void Serialize(CArchive& ar) override
    {
        MGenerator::Serialize(ar);
        if (ar.IsStoring()) {
            ar << qint32(Record::kVersion) << qint32(this->multipleChoice);
            record.forEachField([&ar](int& value) { ar << qint32(value); });
            if constexpr (MHasRecordTail<Record>::value)
                record.storeTail(ar);
            return;
        }
        const qint32 version = readRecordSchema(ar, Record::kVersion);
        qint32 choice = 0;
        ar >> choice;
        Record read;
        read.forEachField([&ar](int& value) {
            qint32 stored = 0;
            ar >> stored;
            value = stored;
        });
        if constexpr (MHasRecordTail<Record>::value)
            read.loadTail(ar, version);
        read.normalise();
        record = read;
        this->multipleChoice = choice != 0 ? 1 : 0;
        optionsToDialog();
    }

    Record record;

protected:
    // A new dialog starts from the set's options, so that a dialog made
    // after the set was read or changed never shows (or generates from)
    // the defaults.
    MQueryOptions* createOptions() override
    {
        MQueryOptions* made = MModernGenerator<Options>::createOptions();
        if (auto* dialog = static_cast<Options*>(made)) {
            dialog->record = record;
            dialog->answerFormatIndex = this->multipleChoice;
        }
        return made;
    }
    Options* existingDialog() const { return static_cast<Options*>(this->options()); }
};
