#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTextBrowser>
#include <QUrl>

namespace scentry {

class InertDocument;

// A page as rich text, read-only and without navigation of its own.
class PageView final : public QTextBrowser
{
public:
    explicit PageView(QWidget* parent);

    void showHtml(const QString& html, const QUrl& base);
    void showNothing();

    QUrl base() const;
    // The target window a link in the page names (empty when none).
    QString targetOf(const QUrl& link) const;

    // The pictures the page names, each once and only up to a bound.
    QStringList pictureNames() const;
    void addPicture(const QString& name, const QImage& picture);

private:
    InertDocument* m_document;
    QHash<QUrl, QString> m_targets;
};

} // namespace scentry
