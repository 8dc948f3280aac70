/*
 * Turns an index refused by an RtfTable into an RtfError whose text names the table, number and
 * count.
 */
#include "filters/RtfTables.h"

void RejectIndex(RtfError::Number table, int number, int count) {
    const char* entry = table == RtfError::FontIndex    ? "font"
                        : table == RtfError::ColorIndex ? "color"
                                                        : "style";
    throw RtfError(table, QString("Invalid %1 index %2 -> %3").arg(entry).arg(number).arg(count));
}
