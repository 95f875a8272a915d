#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace scentry {

// The address book "data/jobmail.dat": one address per line, Windows-1252, every line ended by
// CR LF. It is read two ways: line by line for the right-click menus, and as comma-separated
// items for the Send Email window's To box and the duplicate tests. Every call reads the file
// afresh, so that what another window added meanwhile is never lost.
class AddressBook
{
public:
    // A book of addresses this large is damaged: it is neither read nor changed, never in part.
    static constexpr qint64 MaxBookBytes = qint64{64} * 1024 * 1024;

    enum class Removal
    {
        Removed,
        NotFound,
        TooLarge,
        NotWritten
    };

    explicit AddressBook(QString path);

    bool exists() const;
    // Larger than MaxBookBytes.
    bool isTooLarge() const;
    // Each whole line one entry; empty when the book does not exist yet or is too large.
    QStringList lines() const;
    // Each line cut at its commas: an item in double quotes loses them (and keeps its commas),
    // blanks at an item's start are dropped, empty items are skipped.
    QStringList items() const;
    // Whether an item is the address, compared in capitals without surrounding blanks.
    bool contains(const QString& address) const;

    // Adds the address as a new last line, making the book when missing. False when it could
    // not be written.
    bool append(const QString& address) const;
    // Takes out the first item that is the address: its whole line when it stands alone, else
    // just the item, the rest of its line kept as written. The book is read afresh and replaced
    // through a temporary file and a rename.
    Removal remove(const QString& address) const;
    // Replaces the book whole, one address per line, through a temporary file and a rename.
    bool rewrite(const QStringList& addresses) const;
    // A new book holds one address: the default one.
    bool createIfMissing(const QString& defaultAddress) const;

private:
    std::optional<QByteArray> read() const;

    QString m_path;
};

// Whether the book's 8-bit text can hold every letter of the address, and what the user is told
// when it cannot.
bool fitsAddressBook(const QString& address);
inline constexpr QStringView AddressLettersRefusal =
    u"The address book cannot keep the letters of this address; please type it in plain letters.";

// A mailbox of the maker's at the maker's web host without its "www.": the address a new book
// starts with ("friends") and the one for priority support ("support").
QString makerMailbox(const QString& makerHost, QStringView localPart);

// The lines as the right-click menus list them.
QStringList readAddressLines(const QString& path);

} // namespace scentry
