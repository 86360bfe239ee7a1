#pragma once

#include "document/MOptionsRecord.h"
#include "document/MRestartGenerator.h"

// A topic on the restart loop whose options are one record
// (MOptionsRecord.h), held by the set and by its dialog alike.
//
// The dialog holds a `record` of the same type next to the base's
// multiple-choice index (answerFormatIndex). The question maker reads
// activeOptions(): the dialog's record while the set has a dialog (the
// values being tried in its samples), the set's own record otherwise. A set
// read or copied through the archive has no dialog, so a copy made for a
// generation worker reads the options it was copied with; no widget is
// needed to copy, store, compare or use them.
template <class Record, class Options> class MRecordTopic : public MModernGenerator<Options>
{
public:
    MRecordTopic() = default;
    ~MRecordTopic() override = default;

    // The options a question is made with, normalised: the dialog's, or the
    // set's own without a dialog.
    Record activeOptions() const
    {
        const Options* dialog = existingDialog();
        Record active = dialog ? dialog->record : record;
        active.normalise();
        return active;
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

    // The base record, then the options record. Reading changes no option
    // when the options are damaged or newer.
    void Serialize(CArchive& ar) override
    {
        MGenerator::Serialize(ar);
        if (ar.IsStoring()) {
            storeOptionsRecord(ar, qint32(this->multipleChoice), record);
            return;
        }
        qint32 choice = 0;
        Record read;
        loadOptionsRecord(ar, choice, read);
        record = read;
        this->multipleChoice = choice;
        optionsToDialog();
    }

    // The stored options record: what the base computes by writing the set
    // without its questions and texts, made from the record alone, so that
    // the set is neither touched nor locked.
    QByteArray optionBytes() override
    {
        return optionsRecordBytes(qint32(this->multipleChoice), record);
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
