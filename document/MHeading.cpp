/*
 * Holds an assignment page's heading: a title, a subtitle, labels for the name, date, period and
 * additional lines, a version number and a flag for each optional line. Headings are copied and
 * compared field by field, can be imported from an old document's fields, and are stored as named
 * fields after a version number. Loading checks every text before the heading changes. nameText
 * and dateText build the right-hand lines, each label followed by an underscore blank. drawIn lays
 * out the subtitle and title on the left and those lines on the right, and returns the space used.
 */
#include "document/MHeading.h"

#include "Common/RecordSchema.h"
#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MMFCDocument.h"
#include "object/ArchiveHelpers.h"
#include "object/CArchive.h"
#include "object/MSerializeHelper.h"
#include "util/core/MathFonts.h"
#include "util/core/Saturating.h"
#include "util/core/TextRun.h"

#include <QCoreApplication>

M_IMPLEMENT_SERIAL(MHeading, CObject, 1)

namespace {

// Written ahead of the named fields when storing, and checked by readRecordSchema when loading.
constexpr qint32 kHeadingVersion = 1;

} // namespace

MHeading::MHeading() = default;

// The base parts come from their own copy constructors; the heading's fields come from operator=.
MHeading::MHeading(const MHeading& other) : CObject(other), MPrintable(other)
{
    *this = other;
}

MHeading& MHeading::operator=(const MHeading& other)
{
    Subtitle = other.Subtitle;
    Title = other.Title;
    NameLabel = other.NameLabel;
    DateLabel = other.DateLabel;
    PeriodLabel = other.PeriodLabel;
    AdditionalLabel = other.AdditionalLabel;
    Version = other.Version;
    IncludeName = other.IncludeName;
    IncludeDate = other.IncludeDate;
    IncludePeriod = other.IncludePeriod;
    IncludeAdditional = other.IncludeAdditional;
    IncludeVersion = other.IncludeVersion;
    return *this;
}

MHeading::~MHeading() = default;

bool MHeading::operator==(const MHeading& other) const
{
    return Subtitle == other.Subtitle && Title == other.Title && NameLabel == other.NameLabel &&
           DateLabel == other.DateLabel && PeriodLabel == other.PeriodLabel &&
           AdditionalLabel == other.AdditionalLabel && Version == other.Version &&
           IncludeName == other.IncludeName && IncludeDate == other.IncludeDate &&
           IncludePeriod == other.IncludePeriod && IncludeAdditional == other.IncludeAdditional &&
           IncludeVersion == other.IncludeVersion;
}

void MHeading::fromOldDocument(const MMFCDocument& old)
{
    Subtitle = old.subtitle;
    Title = old.title;
    NameLabel = old.nameLabel;
    DateLabel = old.dateLabel;
    PeriodLabel = old.periodLabel;
    AdditionalLabel = old.additionalLabel;
    Version = old.docVersion;
    // The old document kept the flags as integers, and any nonzero value means the line is shown.
    IncludeName = old.includeNameLine != 0;
    IncludeDate = old.includeDateLine != 0;
    IncludePeriod = old.includePeriodLine != 0;
    IncludeAdditional = old.includeAdditionalField != 0;
    IncludeVersion = old.includeVersion != 0;
}

void MHeading::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kHeadingVersion;
        // Fields are stored by name, and loading looks each one up by the same key.
        MSerializeHelper helper;
        helper.addString("Subtitle", Subtitle);
        helper.addString("Title", Title);
        helper.addString("NameLabel", NameLabel);
        helper.addString("DateLabel", DateLabel);
        helper.addString("PeriodLabel", PeriodLabel);
        helper.addString("AdditionalLabel", AdditionalLabel);
        helper.addInt("Version", Version);
        helper.addBool("IncludeName", IncludeName);
        helper.addBool("IncludeDate", IncludeDate);
        helper.addBool("IncludePeriod", IncludePeriod);
        helper.addBool("IncludeAdditional", IncludeAdditional);
        helper.addBool("IncludeVersion", IncludeVersion);
        helper.store(ar);
        return;
    }
    readRecordSchema(ar, kHeadingVersion);
    MSerializeHelper helper;
    helper.load(ar);
    // Loading starts from the current values. The heading itself changes only in the final
    // assignment, after every text has passed checkStoredText.
    MHeading loaded(*this);
    helper.getString("Subtitle", loaded.Subtitle);
    helper.getString("Title", loaded.Title);
    helper.getString("NameLabel", loaded.NameLabel);
    helper.getString("DateLabel", loaded.DateLabel);
    helper.getString("PeriodLabel", loaded.PeriodLabel);
    helper.getString("AdditionalLabel", loaded.AdditionalLabel);
    helper.getInt("Version", loaded.Version);
    helper.getBool("IncludeName", loaded.IncludeName);
    helper.getBool("IncludeDate", loaded.IncludeDate);
    helper.getBool("IncludePeriod", loaded.IncludePeriod);
    helper.getBool("IncludeAdditional", loaded.IncludeAdditional);
    helper.getBool("IncludeVersion", loaded.IncludeVersion);
    for (const CString* text : {&loaded.Subtitle, &loaded.Title, &loaded.NameLabel,
                                &loaded.DateLabel, &loaded.PeriodLabel, &loaded.AdditionalLabel})
        checkStoredText(*text);
    *this = loaded;
}

void MHeading::checkStoredText(const CString& text)
{
    checkStoredTextCharacters(text, kMaxTextLength);
}

QString MHeading::nameText() const
{
    QString text;
    if (IncludeName && !NameLabel.IsEmpty())
        text = NameLabel.toQString() + QStringLiteral("___________________________________");
    // The ID appears even when the name line is off or its label is empty, and then has no leading
    // spaces.
    if (IncludeVersion) {
        if (!text.isEmpty())
            text += QStringLiteral("  ");
        text += QCoreApplication::translate("Assignment heading", "ID: %1", "Version identifier")
                    .arg(Version);
    }
    return text;
}

QString MHeading::dateText() const
{
    QString text;
    // Parts are joined with two spaces, and each label gets a blank of its own length.
    auto append = [&text](const CString& label, const char* line) {
        if (!text.isEmpty())
            text += QStringLiteral("  ");
        text += label.toQString() + QString::fromLatin1(line);
    };
    if (IncludeDate && !DateLabel.IsEmpty())
        append(DateLabel, "________________");
    if (IncludePeriod && !PeriodLabel.IsEmpty())
        append(PeriodLabel, "____");
    if (IncludeAdditional && !AdditionalLabel.IsEmpty())
        append(AdditionalLabel, "______");
    return text;
}

MExtent MHeading::drawIn(QPainter* painter, const CRect& r, bool measureOnly) const
{
    const QFont& small = defaultMathFont();
    const QFont large = pageTextFont();
    // maxX tracks the farthest right edge reached and low the lowest point drawn; y grows upward,
    // so lower means smaller.
    qint64 maxX = r.left;
    qint64 low = r.top;
    // Called with the point as drawTextRun leaves it after drawing, together with the run's
    // baseline.
    auto update = [&](const CPoint& after, int baseline, const MExtent& e) {
        maxX = qMax(maxX, qint64(after.x));
        low = qMin(low, qint64(baseline) - e.descent());
    };

    MExtent subtitle;
    if (!Subtitle.IsEmpty()) {
        const QString text = Subtitle.toQString();
        CPoint probe;
        // A first measure-only call on a throwaway point gets the extent; the second call then
        // draws at the computed place, or only measures when measureOnly is set.
        subtitle = drawTextRun(painter, small, text, probe, true);
        CPoint at(r.left, r.top - subtitle.ascent());
        const int baseline = at.y;
        drawTextRun(painter, small, text, at, measureOnly);
        update(at, baseline, subtitle);
    }
    if (!Title.IsEmpty()) {
        const QString text = Title.toQString();
        CPoint probe;
        const MExtent title = drawTextRun(painter, large, text, probe, true);
        // The baseline sits one title ascent below the lowest point so far. Example: top 0 and a
        // subtitle with ascent 40, descent 10 and height 50 give low -50; a title with ascent 60
        // and height 80 gets -110, then -110 - 100 + 80 = -130.
        qint64 baseline = low - title.ascent();
        if (!Subtitle.IsEmpty())
            baseline += -2 * qint64(subtitle.height()) + title.height();
        // The sums run in 64 bits and are clamped back to int, so extreme fonts or rects saturate
        // instead of overflowing.
        CPoint at(r.left, clampToInt(baseline));
        drawTextRun(painter, large, text, at, measureOnly);
        update(at, at.y, title);
    }
    const QString name = nameText();
    if (!name.isEmpty()) {
        CPoint probe;
        const MExtent e = drawTextRun(painter, small, name, probe, true);
        // Right-aligned: the line starts one width left of the rect's right edge, with its
        // baseline one ascent below the top.
        CPoint at(r.right - e.width(), r.top - e.ascent());
        const int baseline = at.y;
        drawTextRun(painter, small, name, at, measureOnly);
        update(at, baseline, e);
    }
    const QString date = dateText();
    if (!date.isEmpty()) {
        CPoint probe;
        const MExtent e = drawTextRun(painter, small, date, probe, true);
        qint64 baseline = qint64(r.top) - e.ascent();
        if (!name.isEmpty())
            baseline -= 2 * qint64(e.height());
        CPoint at(r.right - e.width(), clampToInt(baseline));
        drawTextRun(painter, small, date, at, measureOnly);
        update(at, at.y, e);
    }
    // 180 units are left below the lowest text.
    low -= 180;
    // Width runs from the left edge to the farthest right edge, and height from the top down to
    // low. Example: low -150 becomes -330 after the margin, giving a height of 330.
    return MExtent(clampToInt(maxX - r.left), clampToInt(qint64(r.top) - low), 0);
}

MExtent MHeading::draw(QPainter* painter, CPoint&, bool measureOnly) const
{
    // The point argument is ignored; the heading always lays out in the document's printable rect.
    return drawIn(painter, appContext().document().printableRect(), measureOnly);
}
