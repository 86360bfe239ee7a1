#pragma once

// Test-only topics of the generator framework, registered under their own
// names: a restart-loop topic whose every step a test can steer, a topic for
// the generation controller with a shared, adjustable supply of distinct
// questions, and a topic with an options dialog on MStandardQueryOptions.

#include "document/MGenerator.h"
#include "document/MRestartGenerator.h"
#include "document/widgets/MQueryOptions.h"

#include <QList>
#include <QMutex>
#include <QSet>
#include <QStringList>

#include <atomic>

class QCheckBox;
class QComboBox;
class QSlider;

// Asks for 1 + v with the answer v + 1, where v = 10 x (the build's number);
// every step of the restart loop is steered by the public fields.
class MLoopTestGenerator : public MRestartGenerator
{
    M_DECLARE_SERIAL(MLoopTestGenerator)

public:
    MLoopTestGenerator();

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;
    void optionsToDialog() override {}
    void dialogToOptions() override {}

    void setChoiceCount(int n) { choiceCount = n; }
    void setChoiceMode(int mode) { choiceMode = mode; }
    void setDeferred(int mode, int percent)
    {
        deferredMode = mode;
        deferredPercent = percent;
    }

    // Values offered as deferred choices by every build.
    QList<int> deferredValues;
    // The first builds write an illegal answer.
    int illegalBuilds = 0;
    // Variant builds write an illegal answer.
    bool illegalVariants = false;
    // Every build asks for a restart: no question is ever made.
    bool neverSucceeds = false;
    // The first wrong answers repeat the right one (the question refuses
    // them).
    int refusedWrongAnswers = 0;
    int builds = 0;
    int variantBuilds = 0;
    int wrongAnswers = 0;
};

// A topic whose questions "1 + v" draw v from a supply shared by every copy:
// `distinct` values (0: every question new), each made after `delayMs`. With
// `slowFirstMs` the first question takes that long and every other attempt
// meanwhile makes nothing. The calls are logged by the set's tag, and the
// threads that made a question after the slow first one are recorded.
class MPoolTestGenerator : public MGenerator
{
    M_DECLARE_SERIAL(MPoolTestGenerator)

public:
    MPoolTestGenerator();

    MQuestion* makeQuestion() override;
    void optionsToDialog() override {}
    void dialogToOptions() override {}
    void Serialize(CArchive& ar) override;

    // Stored, so that every copy knows its set.
    qint32 tag = 0;

    static void resetSupply();
    static std::atomic<int> distinct;
    static std::atomic<int> delayMs;
    static std::atomic<int> made;
    static std::atomic<int> slowFirstMs;
    static std::atomic<bool> firstDone;
    // Every attempt makes nothing.
    static std::atomic<bool> makeNothing;
    static QMutex logMutex;
    // The tags of the sets whose copies made a question, in order.
    static QList<int> callLog;
    static QSet<Qt::HANDLE> threadsAfterFirst;
};

class MOptionsTestGenerator;

// The options dialog of MOptionsTestGenerator, with every shared control and
// three options: a slider "size" (1 to 10), a check box "negatives" and a
// combo box "kind".
class MOptionsTestDialog : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MOptionsTestDialog(QWidget* parent = nullptr);

    void DoDataExchange(MDataExchange* dx) override;
    void fitToPreview() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    int sizeValue = 3;
    int negatives = 0;
    int kindIndex = 0;
    int fits = 0;
    QSlider* sizeSlider = nullptr;
    QCheckBox* negativesBox = nullptr;
    QComboBox* kindBox = nullptr;
};

// Asks for a + b with a from 1 to 10 x size (negated half the time with
// negatives) and b from 1 to 9; the options live in the set and reach the
// dialog through optionsToDialog.
class MOptionsTestGenerator : public MModernGenerator<MOptionsTestDialog>
{
    M_DECLARE_SERIAL(MOptionsTestGenerator)

public:
    MOptionsTestGenerator();

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    void optionsToDialog() override;
    void dialogToOptions() override;
    void Serialize(CArchive& ar) override;

    qint32 size = 3;
    qint32 negatives = 0;
    qint32 kind = 0;
    // The dialog's size when the last question was built.
    static std::atomic<int> lastSize;
    // Questions built while the set had a dialog.
    static std::atomic<int> builtWithDialog;
    // Every build asks for a restart: no question is ever made.
    static std::atomic<bool> impossible;
    // Every build sleeps this long first (a slow topic).
    static std::atomic<int> buildDelayMs;
    // Builds begun so far, on any thread.
    static std::atomic<int> builds;
};
