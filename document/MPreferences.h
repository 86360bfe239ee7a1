#pragma once

#include "object/CGeometry.h"
#include "object/CString.h"

#include <QDate>
#include <QSize>
#include <QString>

class MHeading;
class ProgramInfo;
class QSettings;

// The teacher's preferences: notation styles, multiple-choice defaults, the
// heading and paper of new documents, display and network options. A plain
// value; the application context holds the one the program uses, kept in
// the settings group "Defaults". Touched on the GUI thread only (generation
// workers read it while the GUI thread waits).
class MPreferences
{
public:
    // Every text empty, every number 0, the dates null: setDefaults gives the
    // values.
    MPreferences();

    // The defaults; the subtitle is the program's short name.
    void setDefaults();
    void setDefaults(const ProgramInfo& program);
    // Reads the group "Defaults" of the program's settings store (or of the
    // given one); missing keys take the defaults, enumerations are
    // normalised and the values a damaged store could make harmful are kept
    // in range.
    void load();
    void load(QSettings& settings);
    // Writes every key of the group "Defaults"; "UseHttps" 0 removes the key.
    void save() const;
    void save(QSettings& settings) const;

    // The heading of a new document: the two titles, the four labels, version
    // 1 and the include flags.
    MHeading defaultHeading() const;

    // 40 or 15 pixels for a device pixel ratio of 2 (large or small icons),
    // else 30 or 16.
    QSize toolbarIconSize(int devicePixelRatio) const;

    static QString tr(const char* source, const char* disambiguation = nullptr, int n = -1);

    int greatIntStyle;
    int combinatoricsStyle;
    int vectorStyle;
    double lineThickness;
    CString letters;
    int tightLayout;
    int scramble;
    int showReadOnlyNotice;
    int mergeMethod;
    int autoCheckForUpdates;
    int showNotifications;
    int showTips;
    int multiThreaded;
    int warnOnHeadingClick;
    int sortBy;
    int useHttps;
    int largeToolbarIcons;
    int defaultPageSize;
    int defaultPageOrientation;
    // left, top, right, bottom in layout units.
    CRect margins;
    CString subtitle;
    CString title;
    CString nameLineLabel;
    CString dateLineLabel;
    CString periodLineLabel;
    CString additionalLineLabel;
    int nameLine;
    int dateLine;
    int periodLine;
    int versionLine;
    int additionalLine;
    int numChoices;
    int noneOfThese;
    int showPunchHoles;
    int pageNumbers;
    int corvelRememberEmail;
    int corvelAutoSignOut;
    CString lastRunVersion;
    QDate lastUpdateCheck;
    QDate nextNotificationCheck;

    // Margins loaded beyond these (8 inches left and right, 10 inches top
    // and bottom, what the preferences dialog lets the teacher enter) are
    // brought back to them.
    static constexpr int kMaxSideMargin = 8 * 1440;
    static constexpr int kMaxTopBottomMargin = 10 * 1440;
};

// Names of the enumerations, where preferences are reported as text.
const char* greatestIntegerStyleName(int style);
const char* combinatoricsStyleName(int style);
const char* vectorStyleName(int style);
const char* frequencyName(int frequency);
