#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The line kinds of the bookmark source files, one element per line, nesting shown by leading
// tabs. Lines are Windows-1252 bytes (one byte a character); tokens are matched with exact case.
// A malformed line gives a shortened or empty name or address, never a failure.
namespace scentry::SourceLines {

bool isHeading(QByteArrayView line);
// The text between "<H1>" and the five-character closing tag.
QString headingName(QByteArrayView line);

int depth(QByteArrayView line);

bool isFolder(QByteArrayView line);
// The text after the first "3>" up to the next "<".
QString folderName(QByteArrayView line);

bool isSite(QByteArrayView line);
struct Site
{
    QString address;
    QString title;
};
// The address in the quotation marks after "A HREF=", the title after the ">" that follows.
Site site(QByteArrayView line);

bool isListMarker(QByteArrayView line);

bool isDescription(QByteArrayView line);
// Everything after the first "<DD>".
QString description(QByteArrayView line);

// The line without its trailing blanks, then without anything from its first NUL on.
QByteArrayView cleaned(QByteArrayView line);

} // namespace scentry::SourceLines
