#pragma once

// The SVG presentation properties the optimiser reasons about, with the value
// each has when nothing sets it and whether children inherit it, and the
// small lookups over the document that its passes share.

#include <QDomElement>
#include <QHash>
#include <QString>

#include <vector>

struct SvgNameEntry
{
    QString name;
    QString defaultValue;
    bool inherited;
};

// The records in their fixed order. Every pass that walks names walks this
// list, never the hash below, so that no hash order reaches the output.
const std::vector<SvgNameEntry>& svgNameEntries();

// Name to record, built from svgNameEntries() in order (a later record of a
// name replaces an earlier one).
QHash<QString, const SvgNameEntry*> buildSvgNameTable();

// The process's table, built on first use (thread-safe) and read-only after,
// so that whoever optimises first, on whatever thread, sees it whole.
const QHash<QString, const SvgNameEntry*>& svgNameTable();

// The record of a name, or null when the table does not hold it. Never
// inserts.
const SvgNameEntry* svgNameEntry(const QString& name);

// The value the node inherits for the entry's property: the nearest ancestor
// element (the node itself not consulted) that sets it, else the default.
QString inheritedValue(const QDomNode& node, const SvgNameEntry& entry);
// The same for a name the table holds.
QString inheritedValue(const QDomNode& node, const QString& name);

// An element named "text" or "textarea".
bool isTextElement(const QDomNode& node);
// Some descendant at any depth (not the node itself) is a text element.
bool containsTextElement(const QDomNode& node);
// The element children of the node's parent, less one (0 without a parent).
int siblingElementCount(const QDomNode& node);
// Equal attribute counts, and every attribute of a but `except` present on b
// with the same value.
bool sameAttributes(const QDomElement& a, const QDomElement& b, const QString& except);

// Elements named `tag` at or below `start`, in document order.
QList<QDomElement> elementsNamed(const QDomNode& start, const QString& tag);
// The names of an element's attributes, sorted by UTF-16 code units.
QStringList sortedAttributeNames(const QDomElement& element);
