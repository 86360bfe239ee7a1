// The preferences record and the program's identity.

#include "document_support.h"

#include "document/MHeading.h"
#include "document/MPreferences.h"
#include "document/ProgramInfo.h"

#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace preferences_test {

namespace {

class Store
{
public:
    // m_dir is declared before m_settings, so the directory exists when the settings path is taken
    // from it. The file goes away with the directory when the Store is destroyed.
    Store() : m_settings(m_dir.filePath("prefs.ini"), QSettings::IniFormat) {}
    QSettings& settings() { return m_settings; }
    void set(const char* key, const QVariant& value)
    {
        // Keys are written under the Defaults group, which is where load reads them.
        m_settings.setValue(QStringLiteral("Defaults/") + key, value);
    }
    bool has(const char* key) const
    {
        return m_settings.contains(QStringLiteral("Defaults/") + key);
    }

private:
    QTemporaryDir m_dir;
    QSettings m_settings;
};

} // namespace

TEST(Preferences, AnEmptyStoreGivesTheDefaultsAndSavingGivesEveryFieldBack)
{
    Store store;
    MPreferences loaded;
    // A store with no keys loads the default values.
    loaded.load(store.settings());
    MPreferences defaults;
    defaults.setDefaults();
    EXPECT_EQ(loaded.letters, "ABCDE");
    EXPECT_EQ(loaded.greatIntStyle, 3);
    EXPECT_EQ(loaded.margins, CRect(972, 576, 720, 432));
    EXPECT_EQ(loaded.defaultPageSize, 2);
    EXPECT_EQ(loaded.subtitle, appContext().programInfo().shortName());
    EXPECT_EQ(loaded.title, "Assignment");
    EXPECT_EQ(loaded.mergeMethod, 2);
    EXPECT_EQ(loaded.pageNumbers, 1);
    EXPECT_DOUBLE_EQ(loaded.lineThickness, 1.0);

    MPreferences changed = defaults;
    changed.letters = "ABCDEFGHJK";
    changed.tightLayout = 1;
    // The value is saved to two decimals, so 1.234 loads back as 1.23.
    changed.lineThickness = 1.234;
    changed.vectorStyle = 1;
    changed.margins = CRect(100, 200, 300, 400);
    changed.title = "Quiz";
    changed.useHttps = 2;
    changed.nextNotificationCheck = QDate(2024, 5, 6);
    changed.save(store.settings());
    MPreferences back;
    back.load(store.settings());
    EXPECT_EQ(back.letters, "ABCDEFGHJK");
    EXPECT_EQ(back.tightLayout, 1);
    EXPECT_DOUBLE_EQ(back.lineThickness, 1.23);
    EXPECT_EQ(back.vectorStyle, 1);
    EXPECT_EQ(back.margins, CRect(100, 200, 300, 400));
    EXPECT_EQ(back.title, "Quiz");
    EXPECT_EQ(back.useHttps, 2);
    EXPECT_EQ(back.nextNotificationCheck, QDate(2024, 5, 6));
    // lastRunVersion is filled from the program's version printed to two decimals, not from the
    // saved record.
    EXPECT_EQ(back.lastRunVersion, appContext().programInfo().version().print(2));
}

TEST(Preferences, EnumerationsAreNormalisedAndHarmfulValuesKeptInRange)
{
    struct Case
    {
        const char* key;
        QVariant stored;
        std::function<QVariant(const MPreferences&)> field;
        QVariant expected;
    };
    // Each case loads one stored key. An out-of-range value gives a fixed fallback that can differ
    // from the default: GreatIntStyle 0 or 7 gives 1, while the default is 3. NumChoices is
    // clamped to 2..5, and unreadable text ends at 2. Margins are clamped to 0..11520 left and
    // right and 0..14400 top and bottom. A line thickness of zero or less gives 1.0. A title over
    // kMaxTextLength falls back to the default.
    const Case cases[] = {
        {"GreatIntStyle", 0, [](const MPreferences& p) { return p.greatIntStyle; }, 1},
        {"GreatIntStyle", 7, [](const MPreferences& p) { return p.greatIntStyle; }, 1},
        {"NoneOfThese", 5, [](const MPreferences& p) { return p.noneOfThese; }, 2},
        {"UseHttps", 3, [](const MPreferences& p) { return p.useHttps; }, 0},
        {"MergeMethod", 0, [](const MPreferences& p) { return p.mergeMethod; }, 0},
        {"MergeMethod", 9, [](const MPreferences& p) { return p.mergeMethod; }, 1},
        {"Sort By", 4, [](const MPreferences& p) { return p.sortBy; }, 1},
        {"Letters", "AB", [](const MPreferences& p) { return p.letters.toQString(); }, "ABCDE"},
        {"NumChoices", 9, [](const MPreferences& p) { return p.numChoices; }, 5},
        {"NumChoices", 0, [](const MPreferences& p) { return p.numChoices; }, 2},
        {"Left", -100, [](const MPreferences& p) { return p.margins.left; }, 0},
        // The margins keep what the preferences dialog lets the teacher
        // enter: 8 inches left and right, 10 inches top and bottom.
        {"Bottom", 99999, [](const MPreferences& p) { return p.margins.bottom; }, 14400},
        {"Right", 99999, [](const MPreferences& p) { return p.margins.right; }, 11520},
        {"Left", 4320, [](const MPreferences& p) { return p.margins.left; }, 4320},
        {"Left", 11520, [](const MPreferences& p) { return p.margins.left; }, 11520},
        {"Top", 14400, [](const MPreferences& p) { return p.margins.top; }, 14400},
        {"LineThickness", 0, [](const MPreferences& p) { return p.lineThickness; }, 1.0},
        {"LineThickness", -50, [](const MPreferences& p) { return p.lineThickness; }, 1.0},
        {"NumChoices", "text", [](const MPreferences& p) { return p.numChoices; }, 2},
        // A heading line longer than a document holds would make files that
        // do not open again.
        {"Title", QString(MHeading::kMaxTextLength + 1, 'T'),
         [](const MPreferences& p) { return p.title.toQString(); }, "Assignment"},
        {"Title", QString(MHeading::kMaxTextLength, 'T'),
         [](const MPreferences& p) { return p.title.toQString(); },
         QString(MHeading::kMaxTextLength, 'T')},
        {"AdditionalLineLabel", QString(5000, 'A'),
         [](const MPreferences& p) { return p.additionalLineLabel.toQString(); }, ""},
    };
    for (const Case& c : cases) {
        // A fresh Store for each case, so no earlier key leaks into the next load.
        Store store;
        store.set(c.key, c.stored);
        MPreferences p;
        p.load(store.settings());
        EXPECT_EQ(c.field(p), c.expected) << c.key << " = " << c.stored.toString().toStdString();
    }
}

TEST(Preferences, UseHttpsZeroRemovesTheKey)
{
    Store store;
    store.set("UseHttps", 1);
    MPreferences p;
    p.load(store.settings());
    EXPECT_EQ(p.useHttps, 1);
    p.useHttps = 0;
    // Saving 0 removes UseHttps from the store, and a missing key loads as 0.
    p.save(store.settings());
    EXPECT_FALSE(store.has("UseHttps"));
    MPreferences again;
    again.load(store.settings());
    EXPECT_EQ(again.useHttps, 0) << "0 can be chosen again";
}

TEST(Preferences, HeadingIconsAndNames)
{
    MPreferences p;
    p.setDefaults();
    p.additionalLine = 1;
    p.versionLine = 0;
    const MHeading h = p.defaultHeading();
    EXPECT_EQ(h.Version, 1);
    EXPECT_TRUE(h.IncludeAdditional);
    EXPECT_FALSE(h.IncludeVersion);
    EXPECT_EQ(h.NameLabel, "Name");
    // Icon sizes depend on the argument and on largeToolbarIcons: 15 and 16 normally, 40 and 30
    // when large.
    EXPECT_EQ(p.toolbarIconSize(2), QSize(15, 15));
    EXPECT_EQ(p.toolbarIconSize(1), QSize(16, 16));
    p.largeToolbarIcons = 1;
    EXPECT_EQ(p.toolbarIconSize(2), QSize(40, 40));
    EXPECT_EQ(p.toolbarIconSize(1), QSize(30, 30));
    EXPECT_STREQ(greatestIntegerStyleName(2), "HollowBracket");
    // A code with no name gives "Unknown".
    EXPECT_STREQ(combinatoricsStyleName(5), "Unknown");
    EXPECT_STREQ(vectorStyleName(1), "Arrow");
    EXPECT_STREQ(frequencyName(1), "Sometimes");
}

TEST(ProgramIdentity, FiltersCodesAndTheServiceInformation)
{
    const ProgramInfo& info = appContext().programInfo();
    EXPECT_EQ(info.code(), 5);
    EXPECT_EQ(info.version().print(2), "2.52");
    EXPECT_EQ(info.extension(), "qd-trv");
    EXPECT_EQ(info.saveFilter(), info.displayNameText() + " (*.qd-trv)");
    // openFilter holds three filters separated by ";;". The first is the save filter and the last
    // matches every file.
    const QStringList filters = info.openFilter().split(";;");
    ASSERT_EQ(filters.size(), 3);
    EXPECT_EQ(filters[0], info.saveFilter());
    EXPECT_TRUE(filters[1].endsWith(" (*.qd-trv)"));
    EXPECT_EQ(filters[2], "All files (*.*)");
    EXPECT_EQ(info.productCode(), "TRX");
    const QJsonObject json = info.appInfoJson();
    // ProductVer is the version times 10000: 2.52 gives 25200.
    EXPECT_EQ(json.value("ProductVer").toInt(), 25200);
    EXPECT_EQ(json.value("Product").toString(), "TR");
    EXPECT_EQ(json.value("OS").toString(), "Win");

    ProgramInfo unknown;
    // A product code fillForProduct does not know gives the unknown name and an extension of its
    // own.
    unknown.fillForProduct(99);
    EXPECT_EQ(unknown.displayName(), "Unknown product");
    EXPECT_EQ(unknown.extension(), "qd-err");
}

} // namespace preferences_test
