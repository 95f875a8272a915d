#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

namespace scentry {

// The text with every blank removed: turns " 12" into the "12" of a key, cleans addresses.
QString removeSpaces(QStringView text);

// A number as written into text files: a leading blank for a non-negative number (the sign's
// place) and no trailing blank: " 12", "-3".
QString signedNumberText(qint64 number);

// A number as printed into a text file between other items: " 12 ", "-3 ".
QString printedNumber(qint64 number);

// The numeric value at the start of a text, as the program reads counts from files: leading
// blanks skipped, an optional sign, the digits up to the first other character; 0 when there are
// none. Saturates at the 32-bit range.
qint32 leadingNumber(QStringView text);

// A whole number stored as text that must be one (a check box "0"/"1"): throws
// Failure::typeMismatch when it is not a number, Failure::overflow outside 16 bits.
qint16 toInt16(QStringView text);

// A yes-or-no setting as the settings file keeps it: "1" or "0".
QString flagText(bool on);

// The platform's general date-and-time text: short date, a blank, the time with seconds.
QString generalDateText(const QDateTime& when);
// The format generalDateText writes in, for reading such a text back with the system locale.
QString generalDateFormat();

// The text without leading and trailing blanks (only blanks, as the data files pad with them).
QString trimBlanks(QStringView text);

} // namespace scentry
