#pragma once

#include "core/Services.h"

#include <QPixmap>
#include <QWidget>

namespace scentry {

// The splash shown while the main window finishes starting; the main window's timer closes it.
class frmSplash : public QWidget
{
    Q_OBJECT

public:
    explicit frmSplash(const Services& services, QWidget* parent = nullptr);
    ~frmSplash() override;

    // The size the splash takes on a screen of the given twips per pixel, in twips.
    static QSizeF sizeInTwips(bool standardScreen);

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Services m_services;
    QPixmap m_picture;
};

} // namespace scentry
