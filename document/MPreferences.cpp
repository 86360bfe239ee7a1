/*
 * Defaults, loads and saves the teacher's preferences held in MPreferences, all under the settings
 * group "Defaults". setDefaults fills the fields with fixed values, translated heading labels and
 * the program's short name. load builds a defaulted copy so that each missing key has a fallback,
 * reads each key, then normalises the enumerations and keeps harmful values in range. save writes
 * the fields back, with line thickness as integer hundredths and the running program's version as
 * the last run version. defaultHeading and toolbarIconSize derive values for new documents and the
 * toolbar, and the free functions turn enumeration values into text names.
 */
#include "document/MPreferences.h"

#include "document/MAppContext.h"
#include "document/MHeading.h"
#include "document/ProgramInfo.h"
#include "util/core/NumericHelpers.h"

#include <QCoreApplication>
#include <QSettings>

#include <cmath>

namespace {

// load and save both begin and end this group, so every key name below is relative to it.
const char* const kGroup = "Defaults";

// The fallback is used only when the key is absent; the text passes through QString both ways.
CString readText(QSettings& s, const char* key, const CString& fallback)
{
    return CString(s.value(QString::fromLatin1(key), fallback.toQString()).toString());
}

// A heading line of new documents: one longer than the heading holds (a
// damaged settings store) takes its default, so that what is saved opens.
CString readHeadingText(QSettings& s, const char* key, const CString& fallback)
{
    const QString text = s.value(QString::fromLatin1(key), fallback.toQString()).toString();
    // Length is counted in QString characters; a text exactly at MHeading::kMaxTextLength is kept.
    return text.size() <= MHeading::kMaxTextLength ? CString(text) : fallback;
}

// The fallback applies only to an absent key: a stored value that is not a number converts to 0
// through QVariant::toInt, and the range checks in load then deal with it.
int readInt(QSettings& s, const char* key, int fallback)
{
    return s.value(QString::fromLatin1(key), fallback).toInt();
}

// An absent key gives a null QDate, the same value setDefaults puts in both date fields.
QDate readDate(QSettings& s, const char* key)
{
    return s.value(QString::fromLatin1(key), QDate()).toDate();
}

void writeInt(QSettings& s, const char* key, int value)
{
    s.setValue(QString::fromLatin1(key), value);
}

void writeText(QSettings& s, const char* key, const CString& value)
{
    s.setValue(QString::fromLatin1(key), value.toQString());
}

} // namespace

// load makes one of these and calls setDefaults on it at once, so the zero values here never serve
// as fallbacks.
MPreferences::MPreferences()
    : greatIntStyle(0), combinatoricsStyle(0), vectorStyle(0), lineThickness(0), tightLayout(0),
      scramble(0), showReadOnlyNotice(0), mergeMethod(0), autoCheckForUpdates(0),
      showNotifications(0), showTips(0), multiThreaded(0), warnOnHeadingClick(0), sortBy(0),
      useHttps(0), largeToolbarIcons(0), defaultPageSize(0), defaultPageOrientation(0), nameLine(0),
      dateLine(0), periodLine(0), versionLine(0), additionalLine(0), numChoices(0), noneOfThese(0),
      showPunchHoles(0), pageNumbers(0), corvelRememberEmail(0), corvelAutoSignOut(0)
{
}

// Strings are looked up under the context "MPreferences", so translation files must list them
// there; n of -1 asks for no plural form.
QString MPreferences::tr(const char* source, const char* disambiguation, int n)
{
    return QCoreApplication::translate("MPreferences", source, disambiguation, n);
}

void MPreferences::setDefaults()
{
    // Takes the program info from the application context; the overload lets a caller supply
    // another ProgramInfo.
    setDefaults(appContext().programInfo());
}

void MPreferences::setDefaults(const ProgramInfo& program)
{
    // Style 3 is reported as "Floor" by greatestIntegerStyleName.
    greatIntStyle = 3;
    combinatoricsStyle = 0;
    vectorStyle = 0;
    // save stores this as 100 hundredths.
    lineThickness = 1.0;
    // Five letters; load puts this text back whenever the stored letters are fewer than five.
    letters = "ABCDE";
    tightLayout = 0;
    scramble = 1;
    showReadOnlyNotice = 1;
    // 2 is the top of the 0..2 range that load accepts.
    mergeMethod = 2;
    autoCheckForUpdates = 1;
    showNotifications = 1;
    showTips = 1;
    multiThreaded = 1;
    warnOnHeadingClick = 1;
    sortBy = 0;
    useHttps = 0;
    largeToolbarIcons = 0;
    defaultPageSize = 2;
    defaultPageOrientation = 0;
    // Left 972, top 576, right 720, bottom 432 layout units, which at 1440 per inch is 0.675, 0.4,
    // 0.5 and 0.3 inch.
    margins = CRect(972, 576, 720, 432);
    subtitle = program.shortName();
    // The labels are translated at the time of the call, so the defaults follow the interface
    // language then in use.
    title = CString(tr("Assignment"));
    nameLineLabel = CString(tr("Name", "Name of student"));
    dateLineLabel = CString(tr("Date"));
    periodLineLabel = CString(tr("Period", "Period of school, ie period 2"));
    additionalLineLabel = CString();
    nameLine = 1;
    dateLine = 1;
    periodLine = 1;
    versionLine = 1;
    additionalLine = 0;
    numChoices = 4;
    noneOfThese = 0;
    showPunchHoles = 0;
    pageNumbers = 1;
    corvelRememberEmail = 1;
    corvelAutoSignOut = 0;
    lastRunVersion = CString();
    // Null dates, as load gives when the keys are absent.
    lastUpdateCheck = QDate();
    nextNotificationCheck = QDate();
}

void MPreferences::load()
{
    // The default-constructed QSettings uses the store named by the application's organisation and
    // application names.
    QSettings settings;
    load(settings);
}

void MPreferences::load(QSettings& s)
{
    // This defaulted copy supplies the fallback for each key and the replacement values for the
    // checks at the end; its subtitle comes from the application context's program info.
    MPreferences d;
    d.setDefaults();
    s.beginGroup(QString::fromLatin1(kGroup));

    letters = readText(s, "Letters", d.letters);
    subtitle = readHeadingText(s, "Subtitle", d.subtitle);
    title = readHeadingText(s, "Title", d.title);
    nameLineLabel = readHeadingText(s, "NameLineLabel", d.nameLineLabel);
    dateLineLabel = readHeadingText(s, "DateLineLabel", d.dateLineLabel);
    periodLineLabel = readHeadingText(s, "PeriodLineLabel", d.periodLineLabel);
    additionalLineLabel = readHeadingText(s, "AdditionalLineLabel", d.additionalLineLabel);
    lastRunVersion = readText(s, "LastRunVersion", d.lastRunVersion);
    numChoices = readInt(s, "NumChoices", d.numChoices);
    margins.left = readInt(s, "Left", d.margins.left);
    margins.right = readInt(s, "Right", d.margins.right);
    margins.top = readInt(s, "Top", d.margins.top);
    margins.bottom = readInt(s, "Bottom", d.margins.bottom);
    scramble = readInt(s, "Scramble", d.scramble);
    pageNumbers = readInt(s, "PageNum", d.pageNumbers);
    // Stored as integer hundredths: a stored 150 reads back as 1.5, and the default 1.0 is offered
    // as the fallback 100.
    lineThickness = readInt(s, "LineThickness", roundToInt(d.lineThickness * 100)) / 100.0;
    showTips = readInt(s, "ShowTips", d.showTips);
    multiThreaded = readInt(s, "MultiThreaded", d.multiThreaded);
    showNotifications = readInt(s, "ShowNotifications", d.showNotifications);
    // Key names with spaces, such as this one and "Sort By", must match what save writes character
    // for character.
    autoCheckForUpdates = readInt(s, "Auto check for updates", d.autoCheckForUpdates);
    warnOnHeadingClick = readInt(s, "WarnOnHeadingClick", d.warnOnHeadingClick);
    showReadOnlyNotice = readInt(s, "ShowReadOnlyNotice", d.showReadOnlyNotice);
    showPunchHoles = readInt(s, "ShowPunchHoles", d.showPunchHoles);
    nameLine = readInt(s, "NameLine", d.nameLine);
    dateLine = readInt(s, "DateLine", d.dateLine);
    periodLine = readInt(s, "PeriodLine", d.periodLine);
    versionLine = readInt(s, "Version", d.versionLine);
    additionalLine = readInt(s, "AdditionalLine", d.additionalLine);
    largeToolbarIcons = readInt(s, "LargeToolbarIcons", d.largeToolbarIcons);
    corvelRememberEmail = readInt(s, "CorvelRememberEmail", d.corvelRememberEmail);
    corvelAutoSignOut = readInt(s, "CorvelAutoSignOut", d.corvelAutoSignOut);
    lastUpdateCheck = readDate(s, "LastUpdateCheck");
    nextNotificationCheck = readDate(s, "NextNotificationCheck");

    // TightLayout is kept as a bool rather than an int; a true value gives 1, anything else 0.
    tightLayout = s.value(QStringLiteral("TightLayout"), d.tightLayout == 1).toBool() ? 1 : 0;
    const int great = readInt(s, "GreatIntStyle", d.greatIntStyle);
    // Only 2 and 3 are kept. Any other value, including a non-number read as 0, becomes 1 rather
    // than the default 3.
    greatIntStyle = great == 2 || great == 3 ? great : 1;
    // Any nonzero value becomes 1; the same folding is used for vectorStyle and sortBy.
    combinatoricsStyle = readInt(s, "CombinatoricsStyle", d.combinatoricsStyle) == 0 ? 0 : 1;
    vectorStyle = readInt(s, "VectorStyle", d.vectorStyle) == 0 ? 0 : 1;
    sortBy = readInt(s, "Sort By", d.sortBy) == 0 ? 0 : 1;
    // The fallback is a literal 0, which matches save removing the key when the value is 0.
    const int https = readInt(s, "UseHttps", 0);
    useHttps = https == 1 || https == 2 ? https : 0;
    const int merge = readInt(s, "MergeMethod", d.mergeMethod);
    // A value outside 0..2 becomes 1 rather than the default 2: a stored 7 gives 1.
    mergeMethod = merge >= 0 && merge <= 2 ? merge : 1;
    defaultPageSize = readInt(s, "DefaultPageSize", d.defaultPageSize);
    defaultPageOrientation = readInt(s, "DefaultPageOrientation", d.defaultPageOrientation);
    const int none = readInt(s, "NoneOfThese", d.noneOfThese);
    // 0 and 1 are kept and anything else becomes 2, so noneOfThese always ends in 0..2.
    noneOfThese = none == 0 || none == 1 ? none : 2;
    s.endGroup();

    // Values a damaged store could make harmful: the choice letters are read
    // five at a time, the choices shown are 2 to 5, the margins stay within
    // what the preferences dialog allows, and the pens need a positive
    // factor.
    if (letters.GetLength() < 5)
        letters = d.letters;
    // A stored 9 becomes 5, and a non-number read as 0 becomes 2.
    numChoices = qBound(2, numChoices, 5);
    // A negative margin becomes 0; a left margin of 20000 becomes 11520 (8 inches).
    margins.left = qBound(0, margins.left, kMaxSideMargin);
    margins.top = qBound(0, margins.top, kMaxTopBottomMargin);
    margins.right = qBound(0, margins.right, kMaxSideMargin);
    margins.bottom = qBound(0, margins.bottom, kMaxTopBottomMargin);
    // The negated comparison also catches NaN, since NaN > 0 is false; zero and negative values
    // fail it too.
    if (!(lineThickness > 0) || !std::isfinite(lineThickness))
        lineThickness = d.lineThickness;
}

void MPreferences::save() const
{
    QSettings settings;
    save(settings);
}

void MPreferences::save(QSettings& s) const
{
    // Flags and enumerations are written as ints, except TightLayout and the two dates.
    s.beginGroup(QString::fromLatin1(kGroup));
    writeInt(s, "NumChoices", numChoices);
    writeText(s, "Letters", letters);
    writeInt(s, "NoneOfThese", noneOfThese);
    writeText(s, "Subtitle", subtitle);
    writeText(s, "Title", title);
    writeInt(s, "Left", margins.left);
    writeInt(s, "Right", margins.right);
    writeInt(s, "Top", margins.top);
    writeInt(s, "Bottom", margins.bottom);
    writeInt(s, "Scramble", scramble);
    writeInt(s, "PageNum", pageNumbers);
    // Rounds to hundredths: 1.256 is written as 126 and reads back as 1.26.
    writeInt(s, "LineThickness", roundToInt(lineThickness * 100));
    writeInt(s, "ShowTips", showTips);
    writeInt(s, "MultiThreaded", multiThreaded);
    writeInt(s, "ShowNotifications", showNotifications);
    // A bool, to match the toBool read in load.
    s.setValue(QStringLiteral("TightLayout"), tightLayout == 1);
    writeInt(s, "GreatIntStyle", greatIntStyle);
    writeInt(s, "CombinatoricsStyle", combinatoricsStyle);
    writeInt(s, "VectorStyle", vectorStyle);
    writeInt(s, "Auto check for updates", autoCheckForUpdates);
    writeInt(s, "WarnOnHeadingClick", warnOnHeadingClick);
    writeInt(s, "ShowReadOnlyNotice", showReadOnlyNotice);
    writeInt(s, "Sort By", sortBy);
    writeInt(s, "NameLine", nameLine);
    writeInt(s, "DateLine", dateLine);
    writeInt(s, "PeriodLine", periodLine);
    writeInt(s, "Version", versionLine);
    writeInt(s, "AdditionalLine", additionalLine);
    writeText(s, "NameLineLabel", nameLineLabel);
    writeText(s, "DateLineLabel", dateLineLabel);
    writeText(s, "PeriodLineLabel", periodLineLabel);
    writeText(s, "AdditionalLineLabel", additionalLineLabel);
    // Writes the running program's version rather than the lastRunVersion field, so the field only
    // holds what load last read.
    writeText(s, "LastRunVersion", appContext().programInfo().version().print(2));
    writeInt(s, "MergeMethod", mergeMethod);
    writeInt(s, "ShowPunchHoles", showPunchHoles);
    writeInt(s, "DefaultPageSize", defaultPageSize);
    writeInt(s, "DefaultPageOrientation", defaultPageOrientation);
    // QDate is stored as a variant, so a null date comes back null through readDate.
    s.setValue(QStringLiteral("LastUpdateCheck"), lastUpdateCheck);
    s.setValue(QStringLiteral("NextNotificationCheck"), nextNotificationCheck);
    writeInt(s, "LargeToolbarIcons", largeToolbarIcons);
    writeInt(s, "CorvelRememberEmail", corvelRememberEmail);
    writeInt(s, "CorvelAutoSignOut", corvelAutoSignOut);
    // 0 is the default: without the key the next load reads 0 again.
    if (useHttps != 0)
        writeInt(s, "UseHttps", useHttps);
    else
        s.remove(QStringLiteral("UseHttps"));
    s.endGroup();
}

MHeading MPreferences::defaultHeading() const
{
    MHeading heading;
    heading.Subtitle = subtitle;
    heading.Title = title;
    heading.NameLabel = nameLineLabel;
    heading.DateLabel = dateLineLabel;
    heading.PeriodLabel = periodLineLabel;
    heading.AdditionalLabel = additionalLineLabel;
    heading.Version = 1;
    // Each include flag is on for any nonzero value.
    heading.IncludeName = nameLine != 0;
    heading.IncludeDate = dateLine != 0;
    heading.IncludePeriod = periodLine != 0;
    heading.IncludeAdditional = additionalLine != 0;
    heading.IncludeVersion = versionLine != 0;
    return heading;
}

QSize MPreferences::toolbarIconSize(int devicePixelRatio) const
{
    // A ratio of 2 gives 40 or 15, and any other ratio, such as 1 or 3, gives 30 or 16.
    const int side =
        devicePixelRatio == 2 ? (largeToolbarIcons ? 40 : 15) : (largeToolbarIcons ? 30 : 16);
    return QSize(side, side);
}

const char* greatestIntegerStyleName(int style)
{
    // Covers 1..3; the constructor's 0 is reported as "Unknown".
    switch (style) {
    case 1:
        return "ZivodiBracket";
    case 2:
        return "HollowBracket";
    case 3:
        return "Floor";
    default:
        return "Unknown";
    }
}

const char* combinatoricsStyleName(int style)
{
    // Only 0 and 1 have names, matching the 0/1 folding in load.
    return style == 0 ? "Subscript" : style == 1 ? "Function" : "Unknown";
}

const char* vectorStyleName(int style)
{
    return style == 0 ? "Bold" : style == 1 ? "Arrow" : "Unknown";
}

const char* frequencyName(int frequency)
{
    // Names 0..2; other values give "Unknown".
    switch (frequency) {
    case 0:
        return "Never";
    case 1:
        return "Sometimes";
    case 2:
        return "Always";
    default:
        return "Unknown";
    }
}
