#ifndef ORVANE_TOOL_LISTING_H
#define ORVANE_TOOL_LISTING_H

#include <QString>
#include <QTextStream>

// Writes one line per category: its name, number of units and default unit.
void listCategories(QTextStream &out);

// Writes the units of the category named categoryName, one per line, with
// symbol, description and the names they can be typed as. The name may
// differ from the category's in case and spaces. False if no category has it.
bool listCategory(QTextStream &out, const QString &categoryName);

#endif
