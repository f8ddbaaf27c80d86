/*
 * Opens each tool dialog over the editor of a MainWindowFixture, after setting a dark application
 * palette, and checks what the user sees. It compares grabbed pixels and widget palettes with the
 * design colours, checks check box positions and indicator fit, and checks the ship lists' first
 * focus and selection. makeDialog builds a dialog from its row name, pixelAt reads the grab at a
 * child's point and where labels failures.
 */
#include "DarkPalette.h"
#include "DesignColours.h"
#include "EditorFixture.h"
#include "FrmAbout.h"
#include "FrmCopyShipSettings.h"
#include "FrmEditAlphanum.h"
#include "FrmExportSettings.h"
#include "FrmFindSetting.h"
#include "FrmImportSettings.h"
#include "FrmSwapShipSettings.h"
#include "frmEditShipsValue.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Every dialog is parented to the editor; a name matching no tool, such as "about", gives the
// About box.
std::unique_ptr<QDialog> makeDialog(const QString &name, MainWindowFixture &fixture,
                                    FrmSettingsEdit *editor)
{
    if (name == u"copy")
        return std::make_unique<FrmCopyShipSettings>(*editor, fixture.prompts, editor);
    if (name == u"swap")
        return std::make_unique<FrmSwapShipSettings>(*editor, fixture.prompts, editor);
    if (name == u"all-ships")
        return std::make_unique<frmEditShipsValue>(*editor, fixture.state, editor);
    if (name == u"export")
        return std::make_unique<FrmExportSettings>(fixture.state, fixture.prompts, editor);
    if (name == u"import")
        return std::make_unique<FrmImportSettings>(fixture.state, fixture.prompts, editor);
    if (name == u"find")
        return std::make_unique<FrmFindSetting>(fixture.state, fixture.prompts, editor);
    if (name == u"text-setting")
        return std::make_unique<FrmEditAlphanum>(*editor, fixture.state, editor);
    return std::make_unique<FrmAbout>(editor);
}

void addDialogRows(const QStringList &names)
{
    QTest::addColumn<QString>("dialog");
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name;
}

// The grab covers the whole dialog, so a point local to a child is mapped into dialog coordinates
// before reading.
QColor pixelAt(const QImage &image, const QWidget *dialog, const QWidget *widget, QPoint point)
{
    return image.pixelColor(widget->mapTo(dialog, point));
}

// Object name and class name, printed when a check on that widget fails.
QString where(const QWidget *widget)
{
    return widget->objectName() + u' ' + QString::fromLatin1(widget->metaObject()->className());
}

} // namespace

// The dialogs as the user sees them, on a desktop with a dark colour scheme.
class tst_DialogLook : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void shouldDrawTheDesignColours_data();
    void shouldDrawTheDesignColours();
    void shouldDrawEveryCheckBoxWholeInItsPlace_data();
    void shouldDrawEveryCheckBoxWholeInItsPlace();
    void shouldOpenTheShipListsWithNothingLookingChosen_data();
    void shouldOpenTheShipListsWithNothingLookingChosen();
};

// Set before any dialog exists, so the checks show the dialogs' own colours overriding a dark
// desktop palette.
void tst_DialogLook::initTestCase()
{
    QApplication::setPalette(DarkPalette());
}

void tst_DialogLook::shouldDrawTheDesignColours_data()
{
    addDialogRows({u"copy"_s, u"swap"_s, u"all-ships"_s, u"export"_s, u"import"_s, u"find"_s,
                   u"text-setting"_s, u"about"_s});
}

void tst_DialogLook::shouldDrawTheDesignColours()
{
    QFETCH(QString, dialog);
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    // Declared after the fixture, so the dialog is destroyed first, while its parent editor still
    // exists.
    const std::unique_ptr<QDialog> window = makeDialog(dialog, fixture, editor);
    const QImage image = window->grab().toImage();

    // Pixel (1, 1) lies on the dialog's background. A group box is sampled 4 pixels in from its
    // left and 5 up from its bottom, inside its frame. A line edit is sampled 4 pixels from its
    // right end at mid-height.
    QCOMPARE(image.pixelColor(1, 1), DialogBackground);
    for (const QGroupBox *frame : window->findChildren<QGroupBox *>())
        QVERIFY2(pixelAt(image, window.get(), frame, {4, frame->height() - 5}) == DialogBackground,
                 qPrintable(where(frame)));
    for (const QLineEdit *box : window->findChildren<QLineEdit *>())
        QVERIFY2(pixelAt(image, window.get(), box, {box->width() - 4, box->height() / 2}) ==
                     QColor(Qt::white),
                 qPrintable(where(box)));
    for (const QListWidget *list : window->findChildren<QListWidget *>()) {
        QCOMPARE(list->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(list->palette().color(QPalette::Text), QColor(Qt::black));
    }
    // Labels and check boxes are judged by WindowText and push buttons by ButtonText, both in the
    // Active group.
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        if (qobject_cast<const QLabel *>(control) || qobject_cast<const QCheckBox *>(control))
            QVERIFY2(control->palette().color(QPalette::Active, QPalette::WindowText) ==
                         QColor(Qt::black),
                     qPrintable(where(control)));
        if (qobject_cast<const QPushButton *>(control))
            QVERIFY2(control->palette().color(QPalette::Active, QPalette::ButtonText) ==
                         QColor(Qt::black),
                     qPrintable(where(control)));
    }
}

void tst_DialogLook::shouldDrawEveryCheckBoxWholeInItsPlace_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QList<QPoint>>("places");
    // Expected positions relative to each box's parent, in the order findChildren returns the
    // boxes.
    const QList<QPoint> groups{{8, 18}, {8, 35}, {8, 51}, {8, 67}, {8, 83}, {8, 100}, {8, 115}};
    QTest::newRow("copy") << u"copy"_s << groups;
    QTest::newRow("swap") << u"swap"_s << groups;
    QTest::newRow("find") << u"find"_s << QList<QPoint>{{9, 17}, {9, 40}, {9, 63}};
}

void tst_DialogLook::shouldDrawEveryCheckBoxWholeInItsPlace()
{
    QFETCH(QString, dialog);
    QFETCH(QList<QPoint>, places);
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    const std::unique_ptr<QDialog> window = makeDialog(dialog, fixture, editor);

    const QList<QCheckBox *> boxes = window->findChildren<QCheckBox *>();
    QCOMPARE(boxes.size(), places.size());
    for (int i = 0; i < boxes.size(); ++i) {
        const QCheckBox *box = boxes[i];
        QCOMPARE(box->pos(), places[i]);
        QStyleOptionButton option;
        option.initFrom(box);
        // The indicator square the style draws must fit inside the box's own rectangle, or part of
        // it would be clipped.
        const QRect tick = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        QVERIFY2(box->rect().contains(tick), qPrintable(where(box)));
        // The tick square stays clear of the frame's border.
        QVERIFY(box->y() > box->parentWidget()->fontMetrics().height() / 2 + 1);
    }
}

void tst_DialogLook::shouldOpenTheShipListsWithNothingLookingChosen_data()
{
    addDialogRows({u"copy"_s, u"swap"_s});
}

// After show, the focus must reach List1 and Tab must move it to List2. Neither list may have a
// current index or a selected item, so no row looks chosen.
void tst_DialogLook::shouldOpenTheShipListsWithNothingLookingChosen()
{
    QFETCH(QString, dialog);
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    const std::unique_ptr<QDialog> window = makeDialog(dialog, fixture, editor);
    auto *List1 = window->findChild<QListWidget *>(u"List1"_s);
    auto *List2 = window->findChild<QListWidget *>(u"List2"_s);
    window->show();
    QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget() == List1; }));

    QVERIFY(!List1->currentIndex().isValid());
    QTest::keyClick(List1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), List2);
    QVERIFY(!List2->currentIndex().isValid());
    QVERIFY(List1->selectedItems().isEmpty() && List2->selectedItems().isEmpty());
}

QTEST_MAIN(tst_DialogLook)
#include "tst_DialogLook.moc"
