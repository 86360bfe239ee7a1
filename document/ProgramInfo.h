#pragma once

#include "object/CString.h"
#include "object/MVersion.h"

#include <QJsonObject>
#include <QString>

// What identifies this program to its users, its files and the online
// service: the product code and version, the display and short names, the
// document extension, the filters of the file dialogs and the update paths.
// Filled once at start-up (initialize), constant afterwards.
class ProgramInfo
{
public:
    // This program's product code, row of the product table.
    static constexpr int kProductCode = 5;

    // Product code 0, empty texts, version 0.0.0.1: nothing valid before
    // initialize.
    ProgramInfo();

    // The product and version, the fields of its row, and the toolkit's
    // organization and application names (where the settings live).
    void initialize();
    void setProductAndVersion();
    // Names, extension, filters and update paths of the code's row; a code
    // without a row gives "Unknown product" and the extension "qd-err".
    void fillForProduct(int code);
    // The code the online service knows: the row's two letters and "X".
    CString productCode() const;
    // "OS", "Product" and "ProductVer" for the online service.
    QJsonObject appInfoJson() const;
    // The name under which teachers know the online assignment service.
    QString onlineServiceName() const;

    static QString tr(const char* source, const char* disambiguation = nullptr, int n = -1);

    int code() const { return m_code; }
    const CString& displayName() const { return m_displayName; }
    const QString& displayNameText() const { return m_displayNameText; }
    const CString& shortName() const { return m_shortName; }
    const QString& shortNameText() const { return m_shortNameText; }
    const MVersion& version() const { return m_version; }
    const QString& openFilter() const { return m_openFilter; }
    const QString& saveFilter() const { return m_saveFilter; }
    const QString& extension() const { return m_extension; }
    const QString& updateCheckPath() const { return m_updateCheckPath; }
    const QString& updatePage() const { return m_updatePage; }
    // The address of the web help's page of a topic; 0 is its home page.
    QString helpPage(int topic) const;

private:
    qint32 m_code = 0;
    CString m_displayName;
    QString m_displayNameText;
    CString m_shortName;
    QString m_shortNameText;
    MVersion m_version;
    QString m_openFilter;
    QString m_saveFilter;
    QString m_extension;
    QString m_updateCheckPath;
    QString m_updatePage;
};
