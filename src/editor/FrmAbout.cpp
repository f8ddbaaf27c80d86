/*
 * Builds a fixed-size About dialog: three caption labels and a Close button sit in a DesignFrame,
 * and the button closes the dialog.
 */
#include "FrmAbout.h"

#include "DesignColours.h"
#include "DesignFont.h"
#include "DesignFrame.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {
// Each label is parented to the frame and gets a Verdana design font at the given point size, at a
// fixed place.
QLabel *aboutLabel(QWidget *parent, const QString &name, const QString &text, qreal points,
                   const QRect &place)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(DesignFont(points, true, u"Verdana"_s));
    label->setGeometry(place);
    return label;
}
} // namespace

FrmAbout::FrmAbout(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"FrmAbout"_s);
    setWindowTitle(u"About"_s);
    // The frame below, at (8, 6) and 387 by 101, leaves 8 px to the right (403 - 395) and 6 px at
    // the bottom (113 - 107).
    setFixedSize(403, 113);
    setFont(DesignFont(8.25));
    setPalette(DesignPalette());
    setAutoFillBackground(true);

    auto *Frame1 = new DesignFrame(this);
    Frame1->setObjectName(u"Frame1"_s);
    Frame1->setGeometry(8, 6, 387, 101);

    aboutLabel(Frame1, u"Label1"_s, u"Tavrin 1.1 - Settings editor for subgame 1.34.14"_s, 9.75,
               {10, 10, 370, 22});
    aboutLabel(Frame1, u"Label2"_s, u"Written for Subspace zone operators, 2026"_s, 8.25,
               {10, 44, 290, 18});
    aboutLabel(Frame1, u"Label3"_s, u"Questions and reports: the Tavrin project"_s, 8.25,
               {10, 66, 290, 18});

    // The ampersand makes Alt+C press the button.
    bClose = new QPushButton(u"&Close"_s, Frame1);
    bClose->setObjectName(u"bClose"_s);
    bClose->setGeometry(306, 58, 72, 33);
    connect(bClose, &QPushButton::clicked, this, &FrmAbout::bClose_Click);
}

void FrmAbout::bClose_Click()
{
    close();
}
