#pragma once

#include "document/MGenerator.h"

#include <QByteArray>

class QBuffer;

// A question set as documents store it: copies of the questions and texts,
// the program and class it came from, its options as the online service
// knows them, and the set's own record in its class as an opaque buffer. A
// program converts back the sets it knows (its own, and custom-question sets
// of any program); the others stay read-only: shown, printed, moved,
// deleted and switched between free response and multiple choice, never
// regenerated.
class MReadOnlyGenerator : public MGenerator
{
    M_DECLARE_SERIAL(MReadOnlyGenerator)

public:
    MReadOnlyGenerator();
    ~MReadOnlyGenerator() override;

    // The base record, then version 1 and a keyed list: "ProblemType",
    // "ImportedFrom", "OriginalDescription", "OriginalClass",
    // "OriginalSettingsForCorvel" and, when there is a buffer,
    // "OriginalOptions". After reading, the description is the origin
    // program's abbreviation in brackets and the origin description.
    void Serialize(CArchive& ar) override;

    // For 8 or 9: the base's, and the problem type follows.
    void setAnswerFormat(int format) override;
    // Shows the notice that the set cannot be regenerated here and returns
    // 0: the set's questions are never replaced.
    int editOptions(bool resetQuestionFormats, int showSecondButton, int quantity,
                    CString secondButtonCaption) override;
    // A new empty question of the set's format.
    MQuestion* makeQuestion() override;
    void optionsToDialog() override {}
    void dialogToOptions() override {}
    // The online-service settings, else the SHA-256 of the origin options;
    // empty without either.
    QByteArray optionBytes() override;
    CString description() const override;
    // "TR" for this program, "?" for no name, else the name's first 16
    // characters.
    CString sourceProductCode() const override;
    // The origin class, or "RO-" and the origin class without online-service
    // settings.
    CString className() const override;

    // The set rebuilt in its own class (taking this set's questions), or
    // null when it must stay read-only: another program's set that is not a
    // custom-question set, a class not registered here, a newer or damaged
    // record, or a class that is not a question set. The caller deletes this
    // set on success.
    MGenerator* convertBack();

    // Fills this copy from a set (makeReadOnlyCopy's work).
    void copyOrigin(MGenerator& set);
    // Holds the set's questions themselves, not copies of them, where
    // copyFrom would copy them: for a copy that is only written, of a set
    // that outlives it unchanged. They are the set's still: this copy lets
    // them go, undeleted, when it is deleted.
    void shareQuestionsOf(MGenerator& set);

    int problemType() const { return m_problemType; }
    const CString& importedFrom() const { return m_importedFrom; }
    const CString& originalDescription() const { return m_originalDescription; }
    const CString& originalClass() const { return m_originalClass; }
    const QByteArray& settingsForService() const { return m_settingsForService; }
    // The bytes of the origin options (empty without a buffer).
    QByteArray originalOptions() const;
    void setImportedFrom(const CString& name) { m_importedFrom = name; }
    void setOriginalClass(const CString& name) { m_originalClass = name; }
    void setOriginalOptions(const QByteArray& bytes);

    // The abbreviation of a program's name shown before read-only sets'
    // descriptions: this program's own, else "Unknown".
    static QString abbreviationFor(const CString& productName);

protected:
    // The notice dialog (MReadOnlyGeneratorDlg).
    MQueryOptions* createOptions() override;

private:
    qint32 m_problemType = 0;
    CString m_importedFrom;
    CString m_originalDescription;
    QBuffer* m_originalOptions = nullptr;
    CString m_originalClass;
    QByteArray m_settingsForService;
    // How many of the questions, from the head of the list, are another
    // set's (shareQuestionsOf).
    int m_sharedQuestions = 0;
};
