#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace scentry::test {

// A received mail as a real mail reader sees it: parsed by Python's email package under its
// strict policy (support/read_mail.py).
struct ReadMail
{
    // Non-empty when the reader refused the mail.
    QString error;
    // The message's defects and, as "Header: defect", each header's.
    QStringList defects;
    QDateTime date;
    bool dateHasZone = false;
    QString subject;
    QString body;
};

inline ReadMail readMail(const QByteArray& content)
{
    QProcess reader;
    reader.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(SCENTRY_READ_MAIL_SCRIPT)});
    reader.write(content);
    reader.closeWriteChannel();
    ReadMail mail;
    if (!reader.waitForFinished(30'000) || reader.exitCode() != 0) {
        mail.error = QStringLiteral("the mail reader did not run: ") +
                     QString::fromLocal8Bit(reader.readAllStandardError());
        return mail;
    }
    const QJsonObject found = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
    mail.error = found.value(QStringLiteral("error")).toString();
    for (const QJsonValue& defect : found.value(QStringLiteral("defects")).toArray())
        mail.defects.append(defect.toString());
    const QJsonObject headers = found.value(QStringLiteral("headerDefects")).toObject();
    for (auto it = headers.begin(); it != headers.end(); ++it) {
        for (const QJsonValue& defect : it.value().toArray())
            mail.defects.append(it.key() + QStringLiteral(": ") + defect.toString());
    }
    mail.date = QDateTime::fromString(found.value(QStringLiteral("date")).toString(), Qt::ISODate);
    mail.dateHasZone = found.value(QStringLiteral("dateHasZone")).toBool();
    mail.subject = found.value(QStringLiteral("subject")).toString();
    mail.body = found.value(QStringLiteral("body")).toString();
    return mail;
}

} // namespace scentry::test
