#pragma once

#include "document/MHeading.h"
#include "document/MPageCursor.h"
#include "object/CGeometry.h"
#include "object/CPtrList.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class CArchive;
class MGenerator;
class MMFCDocument;
class MPreferences;
class MQuestion;
class QIODevice;
class QPainter;

// The worksheet: the question sets in page order with the paper, margins,
// columns, numbering start, answer visibility and heading. The application
// context owns the one document the program shows; temporary documents are
// made to read files (so that a failed read loses nothing) and to merge.
//
// Every edit ends with setModified(true) from its caller; the setters emit
// nothing. The file format is MDocumentFile.cpp, the page layout
// MDocumentPages.cpp.
class MDocument : public QObject
{
    Q_OBJECT

public:
    // Paper identifiers the document knows without asking the toolkit.
    static constexpr int kA4 = 0;
    static constexpr int kLetter = 2;
    static constexpr int kLegal = 3;
    static constexpr int kCustom = 30;

    // Framing of the file.
    static constexpr qint32 kMagic1 = 8012006;
    static constexpr qint32 kMagic2 = 3132007;
    static constexpr qint32 kMagic3 = 8152008;
    static constexpr qint32 kMagic4 = 4082010;
    static constexpr qint32 kFileVersion = 3;
    static constexpr qint32 kBodyVersion = 1;
    // A body declaring more than this (uncompressed) is refused unread.
    static constexpr qint64 kMaxBodyLength = 256LL * 1024 * 1024;
    // Header bytes beyond this are refused: nothing written today has more
    // than two.
    static constexpr quint32 kMaxHeaderCount = 1024 * 1024;

    // Empty, Custom paper, no margins; the last paper from the preferences.
    explicit MDocument(QObject* parent = nullptr);
    MDocument(const MPreferences& preferences, QObject* parent = nullptr);
    ~MDocument() override;

    // The context's own document publishes its page values for questions
    // laid out on other threads (liveLayout).
    void setLive(bool live);

    // --- lifetime ---
    void removeAllSets();
    // The new empty document, from the preferences (the context's, or the
    // given ones).
    void reset();
    void reset(const MPreferences& preferences);
    // Takes the sets, paper, heading and numbering of an older document.
    void adoptOldDocument(MMFCDocument& old);
    // Takes every field and every set of other (which is left empty) except
    // the modified flag and the last paper.
    void takeContentFrom(MDocument& other);
    // A document whose body is this one's (heading, page settings, the sets
    // as the read-only copies the body holds) and which shares nothing with
    // it, so that another thread may write its body while this one changes.
    // Its body is written without copying the sets again.
    std::unique_ptr<MDocument> snapshotCopy() const;

    // --- change notification ---
    void setModified(bool modified);
    bool isModified() const { return m_modified; }

    // --- setters (each stores only a different value, emits nothing) ---
    void setPageSize(int identifier);
    void updatePhysicalSize();
    void setOrientation(int orientation);
    void setDesiredMargins(const CRect& margins);
    void setStartNum(int startNum);
    void setTightLayout(int tight);
    void setHeading(const MHeading& heading);
    void setHeadingVersion(int version);
    // Accepts 1 or 2 different from the current value; sets lose their
    // cached layout.
    bool setNumColumns(int n);
    void setAnswersRevealed(bool revealed);

    // --- the sets ---
    const CObList& sets() const { return m_sets; }
    // The document takes the set over.
    void appendSet(MGenerator* set);
    // Moves every set, in its order, to the end of the list, leaving the
    // document without sets; the caller owns them.
    void takeSets(CObList& list);
    // Appends every set of other, in its order; other is left without sets.
    void appendSetsFrom(MDocument& other);
    // Takes the set at index from out of the list and puts it back so that
    // it stands at index to; false (nothing moved) for an index outside the
    // list.
    bool moveSet(int from, int to);
    // Takes the set out of the list and deletes it; false when it is not
    // one of the document's sets.
    bool deleteSet(MGenerator* set);
    int setCount() const { return m_sets.GetCount(); }
    MGenerator* setAt(int index) const;
    // The set after this one, or null.
    const MGenerator* nextSet(const MGenerator* set) const;

    // --- numbering and queries ---
    void renumber();
    int questionCount() const;
    int nonEmptySetCount() const;
    MGenerator* findSetContaining(const MQuestion* question) const;
    MQuestion* findQuestionByNumber(int number) const;
    bool allQuestionsHaveFormat(int format) const;
    // The trailing space all questions share, or -1.
    int commonTrailingSpace() const;
    bool allSetsCustomOrReadOnly() const;
    bool hasReadOnlySets() const;
    // With owners, each question's set too, in the same order.
    void questionsOnPage(int page, QList<MQuestion*>& list,
                         QList<const MGenerator*>* owners = nullptr) const;

    // --- read-only forms ---
    // A new list of the sets' read-only copies, for writing; the caller
    // deletes it with its elements before the sets change. The copies hold
    // the sets' questions themselves (a worksheet of thousands of questions
    // is not copied to be saved) and let go of them when deleted.
    CObList* readOnlyCopies() const;
    // Read-only copies that own copies of every question, for a copy that
    // outlives the moment (an undo snapshot written on another thread while
    // the teacher goes on editing).
    CObList* independentReadOnlyCopies() const;
    // Every read-only set that converts back is replaced by its full set.
    void restoreReadOnlySets();

    // --- paper geometry (layout units) ---
    int pageSize() const { return m_pageSize; }
    int orientation() const { return m_orientation; }
    double physicalWidthMm() const { return m_physicalWidthMm; }
    double physicalHeightMm() const { return m_physicalHeightMm; }
    const CRect& desiredMargins() const { return m_desiredMargins; }
    int tightLayout() const { return m_tightLayout; }
    bool answersRevealed() const { return m_answersRevealed != 0; }
    int startNum() const { return m_startNum; }
    int numColumns() const { return m_numColumns; }
    int pageCount() const { return m_pageCount; }
    const MHeading& heading() const { return m_heading; }
    CSize pageSizeTwips() const;
    // The paper's size in millimetres before the orientation; false (-1 x
    // -1) for an identifier without a size.
    static bool paperMillimetres(int identifier, double& width, double& height);
    // The printable size of a paper, orientation and margins.
    static CSize printableSizeFor(int identifier, int orientation, const CRect& margins);
    // The paper of an older document from its physical size (layout units).
    static int paperForOldSize(int width, int height);
    CSize printableSize() const;
    // y up; the page's top-left corner is (0, 0).
    CRect printableRect() const;
    int questionTextWidth() const;
    int customQuestionWidth() const;

    // --- the file (MDocumentFile.cpp) ---
    // Writes the whole file on a storing archive; on a loading one reads a
    // file of either layout into this document (reset first by the caller)
    // and returns true on success. A refusal is reported through the
    // context's reporter.
    bool Serialize(CArchive& ar);
    QByteArray writeBody();
    // The body with an empty list of sets: the heading and the page
    // settings alone (empty when it could not be written).
    QByteArray writeBodyWithoutSets();
    QByteArray compressedBody();
    // Reads an uncompressed body; false when it is refused (reported only
    // with showMessages).
    bool readBody(const QByteArray& body, bool showMessages);
    // Inflates a body (qCompress's form, checked against its declared
    // length) and reads it; a body that does not inflate is damaged.
    bool readCompressedBody(const QByteArray& bytes, bool showMessages);
    // The older layouts; on failure the device is back where it was.
    bool tryLoadOldFormat(CArchive& ar);
    // Through a temporary file moved into place only when every byte was
    // written: the previous file stays when anything fails (a full disk
    // included). The reason of a failure goes to errorText.
    bool saveToFile(const QString& path, QString* errorText = nullptr);
    // False when anything could not be written.
    bool saveToDevice(QIODevice* device);
    // Reads a whole file into a temporary document and takes its content
    // only on success; this document is unchanged otherwise.
    bool loadFromDevice(QIODevice* device);
    bool loadFromFile(const QString& path);
    // The compact form: the strongest compression, no save time.
    QByteArray toByteArray();
    // The file's bytes as saving writes them.
    QByteArray fileBytes();

    // --- pages (MDocumentPages.cpp) ---
    MPageCursor pageCursor() const;
    void drawPage(QPainter* painter, int page, bool oddAnswersOnly, bool withAnswerKey,
                  MPageCursor* cursor = nullptr);
    void renderPage(QPainter* painter, int page);
    void printPages(QPainter* painter, int first, int last, bool oddAnswersOnly,
                    bool firstPageIsFresh);
    double measureLength(bool withAnswerKey, bool oddAnswersOnly);
    int printPageCount(int kind, bool total);
    void respacePage(int page, double fraction);
    void respaceAll(int pages);
    // Fits the worksheet to a length in pages by spreading space between
    // questions. Without ask a worksheet that cannot be that short keeps its
    // shortest length.
    //
    // With ask, when the worksheet cannot be that short, the teacher chooses
    // (MQueryLengthDlg): round up to whole pages, keep the shortest length,
    // or cancel, which gives the questions their spacing back. False only
    // after a cancel.
    bool setLength(double pages, bool ask = false);
    QList<int> spacingList() const;
    void restoreSpacing(const QList<int>& spacing);
    bool directionsAt(int page, const CPoint& point, CRect* rect, MGenerator** set) const;
    bool questionAt(int page, const CPoint& point, CRect* rect, MQuestion** question) const;
    bool headingHit(int page, const CPoint& point, CRect* rect) const;

    // --- operations on the sets (MDocumentSets.cpp, GUI thread) ---
    // New questions for every set that is not read-only, behind the progress
    // dialog (retries as asked); true when any of them had a question.
    bool regenerateAll(bool allowRetry);
    // The sums over the sets of the numbered question counts, their minimums
    // (1 each) and maximums (100; 1 for the teacher's own questions; the
    // current count for a read-only set).
    void scaleTotals(int& current, int& minimum, int& maximum) const;
    // Shares a new total of questions among the sets in proportion to their
    // sizes and regenerates them; read-only sets are only shortened. True
    // when the sets were changed; false when it refused (with a message) or
    // had nothing to do.
    bool scaleTo(int target);
    // Runs the set's options dialog with "Edit && Continue", which adds
    // copies of the set after it; true when anything was accepted. Refuses
    // a read-only set.
    bool editSet(MGenerator* set);
    // The edited set and the run of following sets that showed the old
    // directions get the new ones (the teacher is asked once, unless asked
    // already); true when any set changed.
    bool propagateDirections(MGenerator* set, const CString& oldDirections,
                             const CString& newDirections, bool alreadyAsked);
    // 8 or 9 for every set, when the document has a question.
    void setAllAnswerFormats(int format);
    void scrambleAllChoices();
    // Shuffles every set of more than one question; renumbers when any order
    // changed.
    bool shuffleWithinSets();
    void setSpaceTrailingAll(int space);
    void setNumChoicesAll(int n);
    // Merges the sets of the same class, options and directions in the list
    // into the first of them (the teacher's own question sets never merge);
    // the merged sets are deleted.
    bool consolidateSets(CObList& sets);
    bool consolidate();
    // Sets with equal directions moved together; renumbers; true when the
    // order changed.
    bool regroupByDirections();
    // Sets of the same topic (the same default directions) moved together.
    void groupByDefaultDirections();
    // Mixes the questions of the listed sets in random order: each run of
    // neighbouring questions from one set becomes a set of that kind (the
    // set itself, then copies of it); sets left without questions are
    // deleted.
    bool scrambleQuestionsAcross(CObList& sets);
    bool scrambleAllQuestions();
    // The same within each run of neighbouring sets with equal directions.
    bool scrambleByDirections();
    // The changes for a further printed version: 0x01 regenerate all, 0x02
    // scramble choices, 0x04 shuffle within sets, 0x08 scramble by
    // directions, 0x10 scramble all questions, in this order; renumbers.
    void applyVersionChanges(int flags);

signals:
    void changed();
    void paperChanged();

public slots:
    void toggleAnswers();

private:
    void publishLayout() const;
    void deleteSets();
    QByteArray writeBody(bool withSets);
    bool readFile(CArchive& ar);
    bool readFileFraming(CArchive& ar);
    bool writeFile(CArchive& ar);
    void report(const QString& title, const QString& text) const;
    // A damaged file's message, naming the file while one is read.
    void reportCorrupted(const QString& text) const;

    CObList m_sets;
    qint32 m_pageSize = kCustom;
    qint32 m_orientation = 0;
    double m_physicalWidthMm = -1;
    double m_physicalHeightMm = -1;
    CRect m_desiredMargins;
    qint32 m_tightLayout = 0;
    qint32 m_answersRevealed = 0;
    qint32 m_startNum = 0;
    MHeading m_heading;
    qint32 m_numColumns = 0;
    bool m_modified = false;
    qint32 m_lastPageSize = 0;
    qint32 m_lastOrientation = 0;
    qint32 m_pageCount = 0;
    bool m_compact = false;
    // Its sets are read-only copies made for a snapshot.
    bool m_holdsReadOnlyCopies = false;
    // The file being read, for the messages; empty otherwise.
    QString m_readingFile;
    // Why the last storing of the file failed, when the archive told.
    QString m_storeFailure;
    bool m_live = false;
};
