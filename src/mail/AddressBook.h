#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace scentry {

// The address book "data/jobmail.dat": one address per line, Windows-1252, every line ended by
// CR LF. It is read two ways: line by line for the right-click menus, and as comma-separated
// items for the Send Email window's To box and the duplicate tests.
class AddressBook
{
public:
    explicit AddressBook(QString path);

    bool exists() const;
    // Each whole line one entry; empty when the book does not exist yet.
    QStringList lines() const;
    // Each line cut at its commas: an item in double quotes loses them (and keeps its commas),
    // blanks at an item's start are dropped, empty items are skipped.
    QStringList items() const;
    // Whether an item is the address, compared in capitals without surrounding blanks.
    bool contains(const QString& address) const;

    // Adds the address as a new last line, making the book when missing. False when it could
    // not be written.
    bool append(const QString& address) const;
    // Replaces the book whole, one address per line, through a temporary file and a rename.
    bool rewrite(const QStringList& addresses) const;
    // A new book holds one address: the default one.
    bool createIfMissing(const QString& defaultAddress) const;

private:
    QString m_path;
};

// A mailbox of the maker's at the maker's web host without its "www.": the address a new book
// starts with ("friends") and the one for priority support ("support").
QString makerMailbox(const QString& makerHost, QStringView localPart);

// The lines as the right-click menus list them.
QStringList readAddressLines(const QString& path);

} // namespace scentry
