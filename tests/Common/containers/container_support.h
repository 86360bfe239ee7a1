#pragma once

// Archive and layout helpers shared by the container tests.

#include "Common/MMathList.h"
#include "Common/MMathObject.h"
#include "object/CArchive.h"
#include "object/MException.h"

#include <QBuffer>
#include <QByteArray>

#include <string>
#include <vector>

template <class T> QByteArray storeRecord(T& object)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, CArchive::store);
    object.Serialize(ar);
    ar.Close();
    return buffer.data();
}

// Reads one record; archive exceptions pass to the caller.
template <class T> void loadRecord(const QByteArray& bytes, T& object)
{
    QByteArray copy(bytes);
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    object.Serialize(ar);
    ar.Close();
}

template <class T> bool tryLoadRecord(const QByteArray& bytes, T& object)
{
    try {
        loadRecord(bytes, object);
        return true;
    } catch (const MException&) {
        return false;
    }
}

inline MMathObject textItem(const char* text, int colour = 0, int weight = 400)
{
    MMathObject item(text);
    item.setTextColor(colour);
    item.setFontWeight(weight);
    return item;
}

// The lines of a list: itself when it is a single line.
inline std::vector<const MMathList*> linesOf(MMathList& list)
{
    std::vector<const MMathList*> lines;
    if (list.getCount() == 1 && list.getAt(0)->verticalList()) {
        for (int i = 0; i < list.lineCount(); ++i) {
            lines.push_back(list.line(i));
        }
    } else {
        lines.push_back(&list);
    }
    return lines;
}

inline std::string str(const CString& text)
{
    return std::string(text.constData(), static_cast<size_t>(text.GetLength()));
}
