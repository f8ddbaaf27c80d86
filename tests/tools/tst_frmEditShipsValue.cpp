/*
 * Drives the frmEditShipsValue dialog through a FrmSettingsEdit opened by MainWindowFixture. It
 * checks that the dialog shows one ship setting for all eight ships with the Terrier and Weasel
 * boxes crossed, writes typed texts back into the editor's fields when it closes or steps, and
 * keeps its position in the fixture's state. Two helpers reach the dialog: shownDialog builds and
 * shows it directly, and runEditShipsValue goes through the editor's EditShipsValue and acts on
 * the modal dialog from a zero timer. Box k is the QLineEdit Text1_k and its percentage is the
 * label lAvg_k; box 8 is the read-only average.
 */
#include "EditorFixture.h"
#include "SettingField.h"
#include "Typing.h"
#include "frmEditShipsValue.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Warbird entries of ship-setting numbers 1, 2 and 84.
constexpr int InitialEnergy = 318; // no range
// Adding a catalogue offset of 0..7 reaches the other ships' fields; for example, InitialEnergy +
// 5 = 323.
constexpr int MaximumEnergy = 358;
constexpr int AntiWarpEnergy = 462; // 0..32000
constexpr int BombDamageLevel = 11; // a general setting

// Boxes are numbered 0..8, and findChild returns nullptr for a name with no box.
QLineEdit *box(QWidget *dialog, int k)
{
    return dialog->findChild<QLineEdit *>(u"Text1_%1"_s.arg(k));
}

QString percentage(QWidget *dialog, int k)
{
    return dialog->findChild<QLabel *>(u"lAvg_%1"_s.arg(k))->text();
}

QPushButton *button(QWidget *dialog, const QString &name)
{
    return dialog->findChild<QPushButton *>(name);
}

// The eight fields of a ship setting at 100, 200, ... 800 in catalogue order.
SettingValues hundredsAt(int warbird)
{
    // Every field outside the eight keeps its default; hundredsAt(318) sets fields 318..325 to
    // 100..800.
    SettingValues values = DefaultValues();
    for (int offset = 0; offset < ShipCount; ++offset)
        values[warbird + offset] = QString::number(100 * (offset + 1));
    return values;
}

// The focus events of the boxes need the dialog to be the active window. A
// dialog counts as active with its parent's window already, so QTest's own
// wait would not wait.
void waitUntilActive(QWidget *dialog)
{
    // qWaitFor keeps processing events until the condition holds or its timeout passes; a timeout
    // only warns, so the later comparisons report the failure.
    if (!QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }))
        qWarning("the dialog did not become active");
}

// The dialog as EditShipsValue shows it, without the modal loop, active.
std::unique_ptr<frmEditShipsValue> shownDialog(MainWindowFixture &fixture, FrmSettingsEdit *editor,
                                               int number)
{
    // The editor is the Qt parent, but the unique_ptr deletes the dialog, which detaches it from
    // the editor.
    auto dialog = std::make_unique<frmEditShipsValue>(*editor, fixture.state, editor);
    // The number is set before show(), so whatever the dialog does on showing already sees it.
    dialog->NumShipSetting = number;
    dialog->show();
    dialog->activateWindow();
    waitUntilActive(dialog.get());
    return dialog;
}

// Runs EditShipsValue; whileOpen acts on the modal dialog. A dialog that
// whileOpen leaves open is closed. Returns whether a dialog opened.
bool runEditShipsValue(FrmSettingsEdit *editor,
                       const std::function<void(frmEditShipsValue &)> &whileOpen)
{
    bool opened = false;
    QTimer timer;
    timer.setSingleShot(true);
    // With the editor as context object, the slot is dropped if the editor is destroyed first.
    QObject::connect(&timer, &QTimer::timeout, editor, [&] {
        // While EditShipsValue sits in its modal loop, the dialog is the active modal widget; a
        // failed cast means no dialog opened.
        auto *dialog = qobject_cast<frmEditShipsValue *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        opened = true;
        waitUntilActive(dialog);
        whileOpen(*dialog);
        // Closing ends the modal loop, so EditShipsValue can return and the helper does not hang.
        if (dialog->isVisible())
            dialog->close();
    });
    // A zero interval fires at the first event processing, which is inside the dialog's modal loop
    // when one opens.
    timer.start(0);
    editor->EditShipsValue();
    // If EditShipsValue returned without a dialog, the pending timeout fires here, finds no modal
    // widget and leaves opened false before the timer goes out of scope.
    QCoreApplication::processEvents();
    return opened;
}

void typeInto(QLineEdit *target, const QString &keys)
{
    // Focusing first lets the box's focus handling run before any key arrives.
    target->setFocus();
    QTest::keyClicks(target, keys);
}

} // namespace

class tst_frmEditShipsValue : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shouldOpenOnTheFocusedSettingAndFocusThePagesBox_data();
    void shouldOpenOnTheFocusedSettingAndFocusThePagesBox();
    void shouldNotOpenForAFieldOfNoShipSetting();
    void shouldShowTheSettingWithTerrierAndWeaselCrossed_data();
    void shouldShowTheSettingWithTerrierAndWeaselCrossed();
    void shouldShowTheEditorsAverageWithoutRecomputingIt();
    void shouldWriteTerrierAndWeaselBackCrossed();
    void shouldStepWithWrapAfterWritingBack_data();
    void shouldStepWithWrapAfterWritingBack();
    void shouldCloseAndWriteBackOnlyOnPlainEscOrEnter_data();
    void shouldCloseAndWriteBackOnlyOnPlainEscOrEnter();
    void shouldWriteBackWhenClosedByButtonOrCloseBox_data();
    void shouldWriteBackWhenClosedByButtonOrCloseBox();
    void shouldLeaveTheDocumentUnmarkedWithoutTyping();
    void shouldMarkTheDocumentAndUpdateTheAverageOnAChange();
    void shouldOpenWhereItWasLastClosed();
    void shouldFilterTypedKeysAndStopAtTen_data();
    void shouldFilterTypedKeysAndStopAtTen();
    void shouldShowALongerFieldTextWhole();
};

void tst_frmEditShipsValue::shouldOpenOnTheFocusedSettingAndFocusThePagesBox_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("focusBox");
    // Each row gives the page, the focused field, the expected setting number and the box that
    // gets focus. The Terrier page's field at offset 5 focuses box 4 because of the crossing, and
    // field 1044 on the average page opens setting 84 at box 8.
    QTest::newRow("Spider page") << u"bSpider"_s << InitialEnergy + 2 << 1 << 2;
    QTest::newRow("Spider page, last setting") << u"bSpider"_s << AntiWarpEnergy + 2 << 84 << 2;
    QTest::newRow("Terrier page") << u"bTerrier"_s << InitialEnergy + 5 << 1 << 4;
    QTest::newRow("Shark page") << u"bShark"_s << MaximumEnergy + 7 << 2 << 7;
    QTest::newRow("average page") << u"bAverageShip"_s << 1044 << 84 << 8;
}

void tst_frmEditShipsValue::shouldOpenOnTheFocusedSettingAndFocusThePagesBox()
{
    QFETCH(QString, page);
    QFETCH(int, field);
    QFETCH(int, number);
    QFETCH(int, focusBox);

    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    editor->findChild<QPushButton *>(page)->click();
    editor->Text1(field)->setFocus();
    // This guards the precondition that focusing a field recorded it, since the expected setting
    // number depends on it.
    QCOMPARE(editor->Text1_SelectedIndex, field);

    int shownNumber = 0;
    QString focused;
    // The values are copied out because the helper closes the dialog once the lambda returns.
    QVERIFY(runEditShipsValue(editor, [&](frmEditShipsValue &dialog) {
        shownNumber = dialog.NumShipSetting;
        focused = dialog.focusWidget() ? dialog.focusWidget()->objectName() : QString();
    }));
    QCOMPARE(shownNumber, number);
    QCOMPARE(focused, u"Text1_%1"_s.arg(focusBox));
}

void tst_frmEditShipsValue::shouldNotOpenForAFieldOfNoShipSetting()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    editor->Text1(BombDamageLevel)->setFocus();
    QCOMPARE(editor->Text1_SelectedIndex, BombDamageLevel);

    // A general setting belongs to no ship setting, so EditShipsValue returns without a modal
    // dialog and the helper reports false.
    QVERIFY(!runEditShipsValue(editor, [](frmEditShipsValue &) {}));
}

void tst_frmEditShipsValue::shouldShowTheSettingWithTerrierAndWeaselCrossed_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("warbird");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("range");
    QTest::newRow("no range") << 1 << InitialEnergy << u"InitialEnergy"_s << QString();
    QTest::newRow("with range") << 84 << AntiWarpEnergy << u"AntiWarpEnergy"_s
                                << u"(Low:0  High:32000) "_s;
}

void tst_frmEditShipsValue::shouldShowTheSettingWithTerrierAndWeaselCrossed()
{
    QFETCH(int, number);
    QFETCH(int, warbird);
    QFETCH(QString, key);
    QFETCH(QString, range);

    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open(hundredsAt(warbird));
    auto dialog = shownDialog(fixture, editor, number);

    // Boxes 4 and 5 show 600 and 500: box 4 holds the field at offset 5 and box 5 the field at
    // offset 4.
    const QStringList shipBoxes{u"100"_s, u"200"_s, u"300"_s, u"400"_s,
                                u"600"_s, u"500"_s, u"700"_s, u"800"_s};
    for (int k = 0; k < ShipCount; ++k)
        QCOMPARE(box(dialog.get(), k)->text(), shipBoxes[k]);
    // (100 + 200 + … + 800) / 8 = 3600 / 8 = 450.
    QCOMPARE(box(dialog.get(), 8)->text(), u"450"_s);
    QVERIFY(box(dialog.get(), 8)->isReadOnly());
    // Each percentage is the box relative to the average: 600 / 450 = 1.3333 gives +33.33%, and
    // 500 / 450 gives +11.11%.
    QCOMPARE(percentage(dialog.get(), 4), u"+33.33%"_s);
    QCOMPARE(percentage(dialog.get(), 5), u"+11.11%"_s);

    auto *frame = dialog->findChild<QGroupBox *>(u"Frame1"_s);
    QCOMPARE(frame->title(), key);
    // The title is the catalogue key; the tooltip and the editor's remark line both show the range
    // prefix followed by the remark, and an empty range leaves only the remark.
    const QString rangeAndRemark = range + TestCatalogue().MasterSettings[warbird].Remark;
    QCOMPARE(frame->toolTip(), rangeAndRemark);
    QCOMPARE(editor->lRemark->text(), rangeAndRemark);
}

void tst_frmEditShipsValue::shouldShowTheEditorsAverageWithoutRecomputingIt()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open(); // InitialEnergy 1000 for every ship
    // Field 961 holds the average that box 8 shows.
    editor->Text1(961)->setText(u"800"_s);
    auto dialog = shownDialog(fixture, editor, 1);

    QCOMPARE(box(dialog.get(), 8)->text(), u"800"_s);
    // 1000 / 800 = 1.25 gives +25%, measured against the editor's 800 and not the 1000 that eight
    // boxes of 1000 would give.
    QCOMPARE(percentage(dialog.get(), 0), u"+25%"_s);
}

void tst_frmEditShipsValue::shouldWriteTerrierAndWeaselBackCrossed()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    auto dialog = shownDialog(fixture, editor, 1);

    // The crossing also applies on the way back: "44" from box 4 lands in InitialEnergy + 5, and
    // "55" from box 5 in InitialEnergy + 4.
    typeInto(box(dialog.get(), 4), u"44"_s);
    typeInto(box(dialog.get(), 5), u"55"_s);
    button(dialog.get(), u"bClose"_s)->click();

    QCOMPARE(editor->Text1(InitialEnergy + 5)->text(), u"44"_s);
    QCOMPARE(editor->Text1(InitialEnergy + 4)->text(), u"55"_s);
}

void tst_frmEditShipsValue::shouldStepWithWrapAfterWritingBack_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("fromWarbird");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("toWarbird");
    // Stepping wraps around: Previous on 1 goes to 84, and Next on 84 goes to 1.
    QTest::newRow("Previous on 1")
        << 1 << InitialEnergy << u"bPreviousSetting"_s << 84 << AntiWarpEnergy;
    QTest::newRow("Next on 84") << 84 << AntiWarpEnergy << u"bNextSetting"_s << 1 << InitialEnergy;
    QTest::newRow("Next on 1") << 1 << InitialEnergy << u"bNextSetting"_s << 2 << MaximumEnergy;
}

void tst_frmEditShipsValue::shouldStepWithWrapAfterWritingBack()
{
    QFETCH(int, from);
    QFETCH(int, fromWarbird);
    QFETCH(QString, step);
    QFETCH(int, to);
    QFETCH(int, toWarbird);

    MainWindowFixture fixture;
    // The values are set at the target setting, so after the step box 3 (offset 3, not crossed)
    // shows 400 rather than a default.
    FrmSettingsEdit *editor = fixture.open(hundredsAt(toWarbird));
    auto dialog = shownDialog(fixture, editor, from);
    typeInto(box(dialog.get(), 3), u"7"_s);
    QTest::mouseClick(button(dialog.get(), step), Qt::LeftButton);

    // The typed "7" reached the old setting's field before the dialog moved on.
    QCOMPARE(editor->Text1(fromWarbird + 3)->text(), u"7"_s);
    QCOMPARE(dialog->NumShipSetting, to);
    QCOMPARE(box(dialog.get(), 3)->text(), u"400"_s);
    QCOMPARE(dialog->findChild<QGroupBox *>(u"Frame1"_s)->title(),
             TestCatalogue().MasterSettings[toWarbird].Key);
    // After the step, focus stays on the same box index.
    QCOMPARE(dialog->focusWidget(), box(dialog.get(), 3));
}

void tst_frmEditShipsValue::shouldCloseAndWriteBackOnlyOnPlainEscOrEnter_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("closes");
    const QString aBox = u"Text1_0"_s;
    QTest::newRow("Esc") << aBox << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << true;
    QTest::newRow("Enter") << aBox << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true;
    // Keypad Enter arrives as Key_Enter with KeypadModifier and still counts as plain.
    QTest::newRow("keypad Enter") << aBox << int(Qt::Key_Enter)
                                  << Qt::KeyboardModifiers(Qt::KeypadModifier) << true;
    // Enter on the Next button closes the dialog instead of stepping, which is why the number
    // stays 1 below.
    QTest::newRow("Enter on the Next button")
        << u"bNextSetting"_s << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true;
    // Shift, Ctrl or Alt with these keys leaves the dialog open and writes nothing back.
    QTest::newRow("Shift+Esc") << aBox << int(Qt::Key_Escape)
                               << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
    QTest::newRow("Ctrl+Enter") << aBox << int(Qt::Key_Return)
                                << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
    QTest::newRow("Alt+Enter") << aBox << int(Qt::Key_Return)
                               << Qt::KeyboardModifiers(Qt::AltModifier) << false;
}

void tst_frmEditShipsValue::shouldCloseAndWriteBackOnlyOnPlainEscOrEnter()
{
    QFETCH(QString, target);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, closes);

    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    auto dialog = shownDialog(fixture, editor, 1);
    typeInto(box(dialog.get(), 0), u"77"_s);
    auto *focused = dialog->findChild<QWidget *>(target);
    focused->setFocus();
    QTest::keyClick(focused, Qt::Key(key), modifiers);

    QCOMPARE(dialog->isVisible(), !closes);
    QCOMPARE(dialog->NumShipSetting, 1);
    // The typed "77" replaced the default 1000 only when the dialog closed.
    QCOMPARE(editor->Text1(InitialEnergy)->text(), closes ? u"77"_s : u"1000"_s);
}

void tst_frmEditShipsValue::shouldWriteBackWhenClosedByButtonOrCloseBox_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Close button") << false;
    QTest::newRow("close box") << true;
}

void tst_frmEditShipsValue::shouldWriteBackWhenClosedByButtonOrCloseBox()
{
    QFETCH(bool, closeBox);

    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    auto dialog = shownDialog(fixture, editor, 1);
    typeInto(box(dialog.get(), 7), u"18"_s);
    // close() delivers the same close event that the window's close box sends.
    if (closeBox)
        dialog->close();
    else
        QTest::mouseClick(button(dialog.get(), u"bClose"_s), Qt::LeftButton);

    QVERIFY(!dialog->isVisible());
    // Box 7 is not crossed, so it writes to InitialEnergy + 7.
    QCOMPARE(editor->Text1(InitialEnergy + 7)->text(), u"18"_s);
}

void tst_frmEditShipsValue::shouldLeaveTheDocumentUnmarkedWithoutTyping()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    editor->findChild<QPushButton *>(u"bWarbird"_s)->click();
    editor->Text1(InitialEnergy)->setFocus();

    QVERIFY(runEditShipsValue(editor, [](frmEditShipsValue &dialog) {
        QTest::mouseClick(button(&dialog, u"bNextSetting"_s), Qt::LeftButton);
        // Stepping and closing with no typed change must neither set SwChanges nor add the " *"
        // title mark.
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
    }));
    QVERIFY(!editor->SwChanges);
    QVERIFY(!editor->windowTitle().endsWith(u" *"_s));
}

void tst_frmEditShipsValue::shouldMarkTheDocumentAndUpdateTheAverageOnAChange()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    editor->findChild<QPushButton *>(u"bJavelin"_s)->click();
    editor->Text1(InitialEnergy + 1)->setFocus();

    QString averageWhileOpen;
    QString javelinWhileOpen;
    QString warbirdWhileOpen;
    QVERIFY(runEditShipsValue(editor, [&](frmEditShipsValue &dialog) {
        // The Javelin page focused box 1, and "1800" replaces its selected 1000.
        QTest::keyClicks(dialog.focusWidget(), u"1800"_s);
        averageWhileOpen = box(&dialog, 8)->text();
        javelinWhileOpen = percentage(&dialog, 1);
        warbirdWhileOpen = percentage(&dialog, 0);
        button(&dialog, u"bClose"_s)->click();
    }));
    // (7 × 1000 + 1800) / 8 = 1100; 1800 / 1100 gives +63.64%, and 1000 / 1100 gives -9.09%.
    QCOMPARE(averageWhileOpen, u"1100"_s);
    QCOMPARE(javelinWhileOpen, u"+63.64%"_s);
    QCOMPARE(warbirdWhileOpen, u"-9.09%"_s);

    QCOMPARE(editor->Text1(InitialEnergy + 1)->text(), u"1800"_s);
    // The recomputed average is also written back to the editor's field 961.
    QCOMPARE(editor->Text1(961)->text(), u"1100"_s);
    QVERIFY(editor->SwChanges);
    QVERIFY(editor->windowTitle().endsWith(u" *"_s));
}

void tst_frmEditShipsValue::shouldOpenWhereItWasLastClosed()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    editor->findChild<QPushButton *>(u"bWarbird"_s)->click();
    editor->Text1(InitialEnergy)->setFocus();

    QPoint firstPlace;
    QVERIFY(runEditShipsValue(editor, [&](frmEditShipsValue &dialog) {
        firstPlace = dialog.pos();
        dialog.move(300, 210);
        button(&dialog, u"bClose"_s)->click();
    }));
    // At 15 twips per pixel, 6120 / 15 = 408 and 2205 / 15 = 147.
    QCOMPARE(firstPlace, QPoint(408, 147)); // 6120, 2205 twips
    // The moved position 300, 210 is stored as 300 × 15 = 4500 and 210 × 15 = 3150 twips.
    QCOMPARE(fixture.state.EditShipsLeft, 4500);
    QCOMPARE(fixture.state.EditShipsTop, 3150);

    QPoint secondPlace;
    QVERIFY(
        runEditShipsValue(editor, [&](frmEditShipsValue &dialog) { secondPlace = dialog.pos(); }));
    // The second opening places the dialog from the stored twips.
    QCOMPARE(secondPlace, QPoint(300, 210));
}

void tst_frmEditShipsValue::shouldFilterTypedKeysAndStopAtTen_data()
{
    QTest::addColumn<Typing>("typing");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Only digits and minus are kept, and a minus is accepted anywhere and more than once.
    QTest::newRow("digits and minus only") << Typing{} << u"1a+.-2 ,x-"_s << u"1-2-"_s;
    QTest::newRow("ten characters at most") << Typing{} << u"123456789012"_s << u"1234567890"_s;
    // Nothing reaches the box here, so it keeps the default 1000.
    QTest::newRow("Alt") << AltHeld << u"q5"_s << u"1000"_s;
    // The '@' is dropped and the 7 replaces the selected 1000.
    QTest::newRow("Ctrl+Alt") << CtrlAltHeld << u"@7"_s << u"7"_s;
    // The composed 'é' is dropped, while the digit and the minus get through.
    QTest::newRow("composed") << Composed << u"\u00e95-"_s << u"5-"_s;
    QTest::newRow("composed, ten at most") << Composed << u"123456789012"_s << u"1234567890"_s;
}

void tst_frmEditShipsValue::shouldFilterTypedKeysAndStopAtTen()
{
    QFETCH(Typing, typing);
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    auto dialog = shownDialog(fixture, editor, 1);
    // The focus selects the box's text, so typing replaces it.
    QLineEdit *spider = box(dialog.get(), 2);
    spider->setFocus();
    typing.into(spider, typed);
    QCOMPARE(spider->text(), shown);
}

void tst_frmEditShipsValue::shouldShowALongerFieldTextWhole()
{
    // Fifteen characters, more than typing would allow.
    const QString longText = u"123456789012345"_s;
    SettingValues values = DefaultValues();
    values[InitialEnergy] = longText;
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open(values);
    auto dialog = shownDialog(fixture, editor, 1);

    QLineEdit *warbird = box(dialog.get(), 0);
    QCOMPARE(warbird->text(), longText);
    warbird->setFocus();
    // The text is already longer than ten, so the typed 9 is refused and the whole text stays.
    QTest::keyClick(warbird, Qt::Key_End);
    QTest::keyClicks(warbird, u"9"_s);
    QCOMPARE(warbird->text(), longText);
}

// QTEST_MAIN creates the application object that the widgets need.
QTEST_MAIN(tst_frmEditShipsValue)
#include "tst_frmEditShipsValue.moc"
