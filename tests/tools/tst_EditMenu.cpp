/*
 * Opens the editor of a MainWindowFixture, shows a page and triggers each Edit menu shortcut from
 * a focused field, or double-clicks a field or its label. It then checks which modal dialog opened
 * by its object name. closeNextDialog must be armed before the key or click: its zero-delay timer
 * runs inside the dialog's own event loop, records the name and closes the dialog so the test can
 * go on.
 */
#include "EditorFixture.h"
#include "PairLabel.h"
#include "SettingField.h"

#include <QClipboard>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
constexpr int SettingName = 1;     // text setting
constexpr int WarbirdEnergy = 318; // ship setting
} // namespace

// Every item of the Edit menu, by its shortcut from a focused field, and the
// double click, reach their tool on the active editor.
class tst_EditMenu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shouldOpenTheToolOfEachShortcut_data();
    void shouldOpenTheToolOfEachShortcut();
    void shouldOpenTheToolOfADoubleClickedField_data();
    void shouldOpenTheToolOfADoubleClickedField();

private:
    // Notes the name of the next modal dialog and closes it.
    static void closeNextDialog(QString *name)
    {
        // If no modal dialog is active when the timer fires, the name is left unchanged.
        QTimer::singleShot(0, [name] {
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                *name = dialog->objectName();
                dialog->close();
            }
        });
    }
};

// F8 is pressed in a ship field and the rest in the text field of page 1, so the ship tools on F2
// and F4 are reached from a general page as well.
void tst_EditMenu::shouldOpenTheToolOfEachShortcut_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("F8") << WarbirdEnergy << u"bWarbird"_s << QKeySequence(Qt::Key_F8)
                        << u"frmEditShipsValue"_s;
    QTest::newRow("F1") << SettingName << u"bPag1"_s << QKeySequence(Qt::Key_F1)
                        << u"FrmEditAlphanum"_s;
    QTest::newRow("F2") << SettingName << u"bPag1"_s << QKeySequence(Qt::Key_F2)
                        << u"FrmSwapShipSettings"_s;
    QTest::newRow("F4") << SettingName << u"bPag1"_s << QKeySequence(Qt::Key_F4)
                        << u"FrmCopyShipSettings"_s;
    QTest::newRow("Ctrl+F") << SettingName << u"bPag1"_s << QKeySequence(u"Ctrl+F"_s)
                            << u"FrmFindSetting"_s;
    QTest::newRow("Ctrl+E") << SettingName << u"bPag1"_s << QKeySequence(u"Ctrl+E"_s)
                            << u"FrmExportSettings"_s;
    QTest::newRow("Ctrl+I") << SettingName << u"bPag1"_s << QKeySequence(u"Ctrl+I"_s)
                            << u"FrmImportSettings"_s;
}

void tst_EditMenu::shouldOpenTheToolOfEachShortcut()
{
    QFETCH(int, field);
    QFETCH(QString, page);
    QFETCH(QKeySequence, shortcut);
    QFETCH(QString, dialog);

    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    // Clicking the page button shows the page that holds the field before the field takes the
    // focus.
    editor->findChild<QPushButton *>(page)->click();
    editor->Text1(field)->setFocus();
    QGuiApplication::clipboard()->setText(u"Notes:Maker:someone"_s);

    QString opened;
    closeNextDialog(&opened);
    QTest::keySequence(editor->Text1(field), shortcut);
    QCOMPARE(opened, dialog);
    // Opening and closing a tool must leave the document unmarked as changed.
    QVERIFY(!editor->SwChanges);
}

// Text settings open the text editor, and ship settings open the all-ships editor, including field
// 961 on the average page, whether the field or its label is clicked. A general number field opens
// no dialog, so the recorded name stays empty.
void tst_EditMenu::shouldOpenTheToolOfADoubleClickedField_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("onLabel");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("text field") << SettingName << u"bPag1"_s << false << u"FrmEditAlphanum"_s;
    QTest::newRow("text label") << SettingName << u"bPag1"_s << true << u"FrmEditAlphanum"_s;
    QTest::newRow("ship field") << WarbirdEnergy << u"bWarbird"_s << false
                                << u"frmEditShipsValue"_s;
    QTest::newRow("average label") << 961 << u"bAverageShip"_s << true << u"frmEditShipsValue"_s;
    QTest::newRow("general number") << 11 << u"bPag1"_s << false << QString();
}

void tst_EditMenu::shouldOpenTheToolOfADoubleClickedField()
{
    QFETCH(int, field);
    QFETCH(QString, page);
    QFETCH(bool, onLabel);
    QFETCH(QString, dialog);

    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    editor->findChild<QPushButton *>(page)->click();

    QString opened;
    closeNextDialog(&opened);
    if (onLabel)
        QTest::mouseDClick(editor->Label1(field), Qt::LeftButton);
    else
        QTest::mouseDClick(editor->Text1(field), Qt::LeftButton);
    QCOMPARE(opened, dialog);
}

QTEST_MAIN(tst_EditMenu)
#include "tst_EditMenu.moc"
