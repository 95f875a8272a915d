#pragma once

#include <QTextDocument>

namespace scentry {

// Never loads anything by itself: the default would read local files that a page names as its
// pictures or style sheets. Pictures reach it only through addResource().
class InertDocument final : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};

} // namespace scentry
