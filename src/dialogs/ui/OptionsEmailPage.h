#pragma once

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTextEdit;

namespace scentry {

class TwipsPlacer;

// The " Email " page: the mail server and address, how a mailed bookmark gets its subject and
// message, and what happens after sending. Its three mail modes keep each other consistent:
// the two automatic texts exclude the prompt, whether the user or the program ticks them.
class OptionsEmailPage : public QWidget
{
    Q_OBJECT

public:
    OptionsEmailPage(const TwipsPlacer& placer, QWidget* parent);

    // Whether the boxes (all but the message box) take part in the Tab order.
    void setTabStops(bool on);
    // Whether at least one way of giving a mailed bookmark its subject and message is ticked.
    bool hasMailMode() const;

    QGroupBox* serverFrame;
    QLabel* serverLabel;
    QLineEdit* Text8;
    QLabel* addressLabel;
    QLineEdit* Text2;
    QGroupBox* sendingFrame;
    QCheckBox* Check3;
    QLineEdit* Text4;
    QCheckBox* Check4;
    QTextEdit* Text5;
    QCheckBox* Check1;
    QGroupBox* afterFrame;
    QCheckBox* Check2;
    QCheckBox* Check5;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createServerFrame();
    void createSendingFrame();
    void createAfterFrame();
    void place(const TwipsPlacer& placer);
    void connectModeRules();
};

} // namespace scentry
