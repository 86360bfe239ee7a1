/*
 * Fills the program's identity from a product table holding this program's single row. initialize
 * sets the product code and version, then fillForProduct looks the code up to set the names,
 * extension, update paths and file dialog filters, and only then are the organization, application
 * name and domain handed to the toolkit, because the application name is read from the display
 * name that fillForProduct sets. productCode and appInfoJson build the identifiers the online
 * service receives from the same row and the version.
 */
#include "document/ProgramInfo.h"

#include "document/MAppContext.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace {

// The organization under which the settings store keeps the program's
// settings, and the web host of the update page and update check.
const char* const kOrganization = "Worksheets";
const char* const kWebDomain = "worksheets.example.org";
const char* const kWebHost = "https://worksheets.example.org";

// One row of the product table.
struct ProductRow
{
    int code;
    const char* displayName;
    const char* shortName;
    const char* twoLetterCode;
    const char* extension;
    const char* olderExtension; // null when there is none
    const char* updateCheckPath;
    const char* updatePage;
};

// Only this program's row.
const ProductRow kProducts[] = {
    {ProgramInfo::kProductCode, "Worksheets", "Precalculus", "TR", "qd-trv", nullptr,
     "/updates/TRV-X.txt", "/update/trvsingleupdates.html"},
};

const ProductRow* rowFor(int code)
{
    for (const ProductRow& row : kProducts) {
        if (row.code == code)
            return &row;
    }
    return nullptr;
}

} // namespace

ProgramInfo::ProgramInfo() : m_version(0, 0, 0, 1) {}

QString ProgramInfo::tr(const char* source, const char* disambiguation, int n)
{
    return QCoreApplication::translate("ProgramInfo", source, disambiguation, n);
}

void ProgramInfo::initialize()
{
    setProductAndVersion();
    // Reads the m_code that setProductAndVersion has just set.
    fillForProduct(m_code);
    QCoreApplication::setOrganizationName(QString::fromLatin1(kOrganization));
    QCoreApplication::setApplicationName(m_displayName.toQString());
    QCoreApplication::setOrganizationDomain(QString::fromLatin1(kWebDomain));
}

void ProgramInfo::setProductAndVersion()
{
    m_code = kProductCode;
    m_version.set(2, 52, 0, 0);
}

void ProgramInfo::fillForProduct(int code)
{
    m_code = code;
    // A code without a row gets the fixed names "Unknown product" and the extension "qd-err"
    // instead of a row's fields.
    if (const ProductRow* row = rowFor(code)) {
        m_displayName = row->displayName;
        m_shortName = row->shortName;
        m_extension = QString::fromLatin1(row->extension);
        m_updateCheckPath = QString::fromLatin1(row->updateCheckPath);
        m_updatePage = QString::fromLatin1(kWebHost) + QString::fromLatin1(row->updatePage);
    } else {
        m_displayName = "Unknown product";
        m_shortName = "Unknown product";
        m_extension = QStringLiteral("qd-err");
        m_updateCheckPath.clear();
    }
    // Translated in the "ProgramInfo" context; the untranslated CStrings are kept beside them.
    m_displayNameText = tr(m_displayName.constData());
    m_shortNameText = tr(m_shortName.constData());

    // The single and open filters of every row, this program's first.
    QString ownSingle;
    QString ownOpen;
    QStringList others;
    for (const ProductRow& row : kProducts) {
        const QString name = tr(row.displayName);
        // For the shown row this gives "Worksheets (*.qd-trv)", and since its olderExtension is
        // null, the open filter equals it.
        const QString single = name + " (*." + QString::fromLatin1(row.extension) + ")";
        const QString open = row.olderExtension
                                 ? name + " (*." + QString::fromLatin1(row.extension) + " *." +
                                       QString::fromLatin1(row.olderExtension) + ")"
                                 : single;
        if (row.code == code) {
            ownSingle = single;
            ownOpen = open;
        } else {
            others << single;
        }
    }
    // Only true when the code has no row; the filter is then built from the fallback fields, e.g.
    // "Unknown product (*.qd-err)" when untranslated.
    if (ownSingle.isEmpty()) {
        ownSingle = m_displayNameText + " (*." + m_extension + ")";
        ownOpen = ownSingle;
    }
    m_saveFilter = ownSingle;
    m_openFilter = ownOpen;
    for (const QString& other : others)
        m_openFilter += ";;" + other;

    QStringList patterns;
    // Matches "*." followed by characters other than space and parentheses, i.e. each extension
    // pattern in the filters built above.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.[^ ()]+"));
    for (int from = 0;;) {
        const QRegularExpressionMatch match = pattern.match(m_openFilter, from);
        if (!match.hasMatch())
            break;
        patterns << match.captured();
        // Searching again from one past the match's start moves past its '*', so the next match
        // begins further on; the loop ends when nothing more matches.
        from = match.capturedStart() + 1;
    }
    // With only the shown row the result is "Worksheets (*.qd-trv);;All Worksheets files
    // (*.qd-trv);;All files (*.*)", untranslated.
    m_openFilter += ";;" + tr("All %1 files").arg(QString::fromLatin1(kOrganization)) + " (" +
                    patterns.join(' ') + ")";
    m_openFilter += ";;" + tr("All files") + " (*.*)";
}

CString ProgramInfo::productCode() const
{
    const ProductRow* row = rowFor(m_code);
    // "TR" + "X" gives "TRX"; a code without a row gives just "X".
    return CString(row ? row->twoLetterCode : "") + "X";
}

QJsonObject ProgramInfo::appInfoJson() const
{
    QJsonObject info;
    info.insert(QStringLiteral("OS"), appContext().platform());
    info.insert(QStringLiteral("Product"), productCode().Left(2).toQString());
    info.insert(QStringLiteral("ProductVer"),
                m_version.part(0) * 10000 + m_version.part(1) * 100 + m_version.part(2));
    return info;
}

QString ProgramInfo::onlineServiceName() const
{
    return tr("Worksheets Online");
}

QString ProgramInfo::helpPage(int topic) const
{
    const QString home = QString::fromLatin1(kWebHost) + QStringLiteral("/help/");
    // Topic 0 or below gives the help home page; topic 7 gives the home address followed by
    // "topic7.html".
    return topic <= 0 ? home : home + QStringLiteral("topic%1.html").arg(topic);
}
