#pragma once

#include "Common/MPrintable.h"
#include "object/CObject.h"
#include "object/CString.h"

class CArchive;
class MMFCDocument;

// The block at the top of a worksheet's first page: two title lines on the
// left and, on the right, the lines for the student's name, the date, the
// period and one more item, with an optional version number.
class MHeading : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MHeading)

public:
    // Six empty texts, version 0, every flag off.
    MHeading();
    MHeading(const MHeading& other);
    MHeading& operator=(const MHeading& other);
    ~MHeading() override;

    // The texts byte for byte, the version and the flags as truth values.
    bool operator==(const MHeading& other) const;
    bool operator!=(const MHeading& other) const { return !(*this == other); }

    // The texts, the document version and the include values (not 0) of an
    // older document.
    void fromOldDocument(const MMFCDocument& old);

    // The most characters a heading line holds: what its line edit in the
    // "Modify Heading" dialog takes. A line longer than a page is never shown
    // whole, and every line is shaped as one run each time a page is laid out.
    static constexpr int kMaxTextLength = 1024;
    // Raises MArchiveTextTooLong for a heading text read from a file that is
    // longer than kMaxTextLength characters.
    static void checkStoredText(const CString& text);

    // Version 1, then a keyed list of the twelve fields. A missing key
    // leaves its field; a newer version or a text longer than
    // kMaxTextLength raises before anything changes.
    void Serialize(CArchive& ar) override;

    // Measures and, unless measureOnly, draws the heading at the top of the
    // printable rectangle (layout units, y up); the extent has descent 0.
    MExtent drawIn(QPainter* painter, const CRect& printableRect, bool measureOnly) const;
    // MPrintable: drawIn at the top of the open document's printable area;
    // the position is not used.
    MExtent draw(QPainter* painter, CPoint& position, bool measureOnly) const override;

    // The name line's text: the label and 35 underscores, then the version
    // identifier.
    QString nameText() const;
    // The date, period and additional labels with their underscores on one
    // line.
    QString dateText() const;

    CString Subtitle;
    CString Title;
    CString NameLabel;
    CString DateLabel;
    CString PeriodLabel;
    CString AdditionalLabel;
    qint32 Version = 0;
    bool IncludeName = false;
    bool IncludeDate = false;
    bool IncludePeriod = false;
    bool IncludeAdditional = false;
    bool IncludeVersion = false;
};
