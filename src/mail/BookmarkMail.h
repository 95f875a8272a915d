#pragma once

#include <QString>

namespace scentry {

struct SettingsCopies;

// How a bookmark is mailed, by the user's mail options, tested in the order "promptsub",
// "qsub", "qmess".
enum class MailMode
{
    // The Send Email window opens with the text filled in.
    Prompt,
    // Sent at once with the automatic subject (and the automatic message when "qmess" is set).
    QuickSubject,
    // Sent at once with the automatic message and no subject.
    QuickMessage,
    // No option set.
    None
};

MailMode mailModeOf(const SettingsCopies& settings);

// What mailing a bookmark comes to: the Send Email window filled in, or a quick send.
struct BookmarkMail
{
    enum class Route
    {
        SendEmailWindow,
        QuickSend,
        Nothing
    };

    Route route = Route::Nothing;
    QString to;
    QString subject;
    QString message;

    bool operator==(const BookmarkMail&) const = default;
};

// "&Email selected bookmark": the Send Email window, its text the name and the body of the mode.
BookmarkMail selectedBookmarkMail(const SettingsCopies& settings, const QString& name,
                                  const QString& address);
// An address of the directory views' and the Boneyard's "Email Bookmark" menu.
BookmarkMail directoryBookmarkMail(const SettingsCopies& settings, const QString& recipient,
                                   const QString& name, const QString& address);
// An address of the Hot Dogs' "Email Bookmark" menu: the bookmark's name is not mailed.
BookmarkMail hotDogMail(const SettingsCopies& settings, const QString& recipient,
                        const QString& address);

} // namespace scentry
