#pragma once

#include "core/Services.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace scentry {

// Help > About: the product picture, the version and the date of the last bookmark update,
// with a button to the local information page.
class About final : public QDialog
{
    Q_OBJECT

public:
    explicit About(const Services& services, QWidget* parent = nullptr);

    // Opens a new box, which forgets itself when closed.
    static About* showAbout(const Services& services, QWidget* parent);

    QLabel* Label7;
    QLabel* Label6;
    std::array<QPushButton*, 2> Command1;

private:
    void placeControls();
    void openMoreInfo();

    Services m_services;
    QLabel* m_picture;
};

} // namespace scentry
