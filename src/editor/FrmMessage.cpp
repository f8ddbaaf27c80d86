#include "FrmMessage.h"

#include "DesignFont.h"
#include "Prompts.h"
#include "ScreenCheck.h"

#include <QLabel>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
constexpr int ClientHeight = 80;

QLabel *messageLabel(QWidget *parent, const QString &text, int left, int top)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(DesignFont(8.25, true));
    label->adjustSize();
    label->move(left, top);
    return label;
}

// The wider label decides, the first one when both are as wide; its left
// margin is repeated on its right.
int outerWidth(const QLabel *lMessage1, const QLabel *lMessage2)
{
    const QLabel *wider = lMessage1->width() >= lMessage2->width() ? lMessage1 : lMessage2;
    return 2 * wider->x() + wider->width();
}
} // namespace

FrmMessage::FrmMessage(const ScreenMetrics &screen, const QString &path, QWidget *parent)
    : QDialog(parent), screen(screen)
{
    setObjectName(u"FrmMessage"_s);
    setWindowTitle(ProgramTitle);
    setModal(true);
    lMessage1 = messageLabel(this, u"File saved:"_s, 15, 16);
    lMessage1->setObjectName(u"lMessage1"_s);
    lMessage2 = messageLabel(this, path, 16, 45);
    lMessage2->setObjectName(u"lMessage2"_s);
    setFixedSize(outerWidth(lMessage1, lMessage2), ClientHeight);

    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &FrmMessage::Timer1_Timer);
}

void FrmMessage::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The rule sets the outer width, so the borders come off the client area;
    // they are known only once the window is shown.
    const int borders = frameGeometry().width() - width();
    setFixedWidth(outerWidth(lMessage1, lMessage2) - borders);
    // Centred on the screen by the window's outer size, even when that is wider
    // than the screen.
    const QSize outer = frameGeometry().size();
    move(screen.ScreenWidthPx / 2 - outer.width() / 2,
         screen.ScreenHeightPx / 2 - outer.height() / 2);
    Form_Activate();
}

void FrmMessage::Form_Activate()
{
    if (Timer1->interval() == 0)
        Timer1->setInterval(1000);
    Timer1->start();
}

void FrmMessage::Timer1_Timer()
{
    accept();
}
