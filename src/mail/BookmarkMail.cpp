/*
 * Turns the mail options and one bookmark into a BookmarkMail value that only describes what to
 * do; nothing is opened or sent here. mailModeOf ranks the options, and the three builders pick
 * route, recipient, subject and text by its answer. The selected bookmark takes the Send Email
 * window in every mode, while the two menu builders can also answer with a quick send or with
 * nothing.
 */
#include "mail/BookmarkMail.h"

#include "core/AppState.h"

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

const QString CrLf = u"\r\n"_s;

// The automatic message, an empty-looking line, then what is mailed.
QString withMessage(const SettingsCopies& settings, const QString& rest)
{
    return settings.qickmess + CrLf + u' ' + CrLf + rest;
}

// The body that goes with the automatic subject: the bare address, unless the automatic
// message is wanted too.
QString subjectModeBody(const SettingsCopies& settings, const QString& mailed,
                        const QString& address)
{
    // qmess is tested again because mailModeOf stops at qsub: with both set to 1 the mode is
    // QuickSubject, and only this test brings the automatic message in.
    return settings.qmess == 1 ? withMessage(settings, mailed) : address;
}

} // namespace

MailMode mailModeOf(const SettingsCopies& settings)
{
    // The first option equal to 1 wins, so promptsub = 1 with qsub = 1 gives Prompt.
    if (settings.promptsub == 1)
        return MailMode::Prompt;
    if (settings.qsub == 1)
        return MailMode::QuickSubject;
    if (settings.qmess == 1)
        return MailMode::QuickMessage;
    return MailMode::None;
}

BookmarkMail selectedBookmarkMail(const SettingsCopies& settings, const QString& name,
                                  const QString& address)
{
    const QString named = name + CrLf + address;
    QString body = address;
    // Prompt and None both keep the bare address, so name "A" and address "B" give "A", CR LF,
    // "B".
    if (mailModeOf(settings) == MailMode::QuickSubject)
        body = subjectModeBody(settings, named, address);
    else if (mailModeOf(settings) == MailMode::QuickMessage)
        body = withMessage(settings, named);
    return {BookmarkMail::Route::SendEmailWindow, {}, {}, name + CrLf + body};
}

BookmarkMail directoryBookmarkMail(const SettingsCopies& settings, const QString& recipient,
                                   const QString& name, const QString& address)
{
    const QString named = name + CrLf + address;
    switch (mailModeOf(settings)) {
    case MailMode::Prompt:
        return {BookmarkMail::Route::SendEmailWindow, recipient, {}, named};
    case MailMode::QuickSubject:
        return {BookmarkMail::Route::QuickSend, recipient, settings.qicksub,
                subjectModeBody(settings, named, address)};
    case MailMode::QuickMessage:
        return {BookmarkMail::Route::QuickSend, recipient, {}, withMessage(settings, named)};
    case MailMode::None:
        break;
    }
    // With no option set the default route, Nothing, is returned with empty texts.
    return {};
}

BookmarkMail hotDogMail(const SettingsCopies& settings, const QString& recipient,
                        const QString& address)
{
    switch (mailModeOf(settings)) {
    case MailMode::Prompt:
        return {BookmarkMail::Route::SendEmailWindow, recipient, {}, address};
    case MailMode::QuickSubject:
        return {BookmarkMail::Route::QuickSend, recipient, settings.qicksub,
                subjectModeBody(settings, address, address)};
    case MailMode::QuickMessage:
        return {BookmarkMail::Route::QuickSend, recipient, {}, withMessage(settings, address)};
    case MailMode::None:
        break;
    }
    return {};
}

} // namespace scentry
