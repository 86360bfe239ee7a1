#pragma once

#include "object/CGeometry.h"
#include "object/CObject.h"
#include "object/CPtrList.h"
#include "object/CString.h"

class CArchive;

// The reader of the two older layouts of a worksheet file and the writer of
// the second. The first layout is a plain archive of the question sets and
// the page and heading settings; the second is the file's four magic
// numbers, serial version 1 and a keyed list. Opening a file tries this
// reader first, quietly; the document then takes over the sets, heading and
// paper (MDocument::adoptOldDocument). Lengths are in layout units.
//
// The fields are the record; the document reads them directly.
class MMFCDocument : public CObject
{
    M_DECLARE_SERIAL(MMFCDocument)

public:
    // The defaults: a letter page, margins and heading from the preferences.
    MMFCDocument();
    // Deletes every set still in the list.
    ~MMFCDocument() override;

    // Loading: true when one of the layouts was read. A first layout whose
    // version is not 1, or a stream that starts with the magic numbers and a
    // serial version other than 1 (the current layout), is not this reader's
    // and gives false without a message. A damaged stream gives false after
    // its log line and, unless silent, a message. Storing writes the second
    // layout; false when the archive fails.
    bool loadOrStore(CArchive& ar, bool silent, bool noReadOnlyNotice);

    CObList sets;
    qint32 firstNumber = 0;
    qint32 startNum = 1;
    CSize physicalPageSize{12240, 15840};
    CSize pageSize;
    qint16 paperSizeCode = 1;
    qint16 orientation = 1;
    CRect desiredMargins;
    CRect minMargins{360, 360, 360, 360};
    CString subtitle;
    CString title;
    CString nameLabel;
    CString dateLabel;
    CString periodLabel;
    CString additionalLabel;
    qint32 docVersion = 1;
    qint32 includeNameLine = 0;
    qint32 includeDateLine = 0;
    qint32 includePeriodLine = 0;
    qint32 includeAdditionalField = 0;
    qint32 includeVersion = 0;
    // Not stored in either layout: after a read, whether the first set shows
    // its answers (1 without sets).
    qint32 answersRevealed = 1;

private:
    bool load(CArchive& ar, bool silent, bool noReadOnlyNotice);
    bool store(CArchive& ar);
    bool readFirstLayout(CArchive& ar, const char* source, int level, bool silent);
    bool readSecondLayout(CArchive& ar, const char* source, int level, bool silent);
    void takeSets(CObList& list);
};
