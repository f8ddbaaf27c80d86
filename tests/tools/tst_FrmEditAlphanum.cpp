/*
 * Drives the text-setting dialog FrmEditAlphanum inside a real editor window. Each test opens a
 * FrmSettingsEdit from a MainWindowFixture, shows the dialog for one setting index, then types,
 * clicks or presses keys in its box tSetting. Results are read back from the editor's field Text1,
 * its SwChanges flag and its caption ending in " *". Tests that enter through the editor's
 * EditAlphanum post their checks on a zero-delay timer, because the modal dialog is open while
 * that call runs. The Trigger enum with act() lets one data-driven test cover buttons, keys and
 * the close box alike.
 */
#include "EditorFixture.h"
#include "FrmEditAlphanum.h"
#include "SettingField.h"
#include "Typing.h"

#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

constexpr int SettingName = 1; // Notes, text, typing limit 99
constexpr int OwnerName = 166; // Owner, text, typing limit 31

// An editor whose setting is being edited in a shown dialog.
struct EditDialogFixture {
    // Members are built in declaration order, so fixture exists before open() creates the editor,
    // and the dialog is built from that editor and fixture.state. A missing focus only warns; the
    // tests' own comparisons then report the failure.
    explicit EditDialogFixture(int index, const SettingValues &values = DefaultValues())
        : editor(fixture.open(values)), dialog(*editor, fixture.state)
    {
        dialog.SettingIndex = index;
        dialog.show();
        if (!QTest::qWaitFor([this] { return QApplication::focusWidget() == dialog.tSetting; }))
            qWarning("the dialog did not get the focus");
    }

    // Reads the editor's field for the edited setting, which is what the dialog wrote back, not
    // the dialog's own box.
    QString field() const { return editor->Text1(dialog.SettingIndex)->text(); }

    MainWindowFixture fixture;
    FrmSettingsEdit *editor;
    FrmEditAlphanum dialog;
};

// The first two triggers accept and the last three cancel, matching how the accept and cancel
// tests split them.
enum class Trigger { AcceptButton, Enter, CancelButton, Esc, CloseBox };

// Enter and Esc go to tSetting, the box that holds the focus. CloseBox calls close(), as the
// window's close button would.
void act(FrmEditAlphanum &dialog, Trigger trigger)
{
    switch (trigger) {
    case Trigger::AcceptButton:
        dialog.bAccept->click();
        break;
    case Trigger::Enter:
        QTest::keyClick(dialog.tSetting, Qt::Key_Return);
        break;
    case Trigger::CancelButton:
        dialog.bCancel->click();
        break;
    case Trigger::Esc:
        QTest::keyClick(dialog.tSetting, Qt::Key_Escape);
        break;
    case Trigger::CloseBox:
        dialog.close();
        break;
    }
}

} // namespace

// Lets Trigger values travel in QTest data columns and come back through QFETCH.
Q_DECLARE_METATYPE(Trigger)

class tst_FrmEditAlphanum : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shouldShowTheFocusedSettingAndItsTrimmedRemark();
    void shouldShowTheRemarkTooltipOverTheFrameOnly();
    void shouldWriteTheBoxThroughTheFieldOnAccept_data();
    void shouldWriteTheBoxThroughTheFieldOnAccept();
    void shouldLeaveTheDocumentUnchangedWhenAcceptedAsItWas();
    void shouldWriteNothingWhenCancelled_data();
    void shouldWriteNothingWhenCancelled();
    void shouldIgnoreEnterAndEscWithAModifierHeld_data();
    void shouldIgnoreEnterAndEscWithAModifierHeld();
    void shouldFilterTypedCharacters();
    void shouldFilterModifiedAndComposedCharacters_data();
    void shouldFilterModifiedAndComposedCharacters();
    void shouldStopTypingAtNinetyNineCharacters();
    void shouldKeepTextsBeyondATypingLimitWhole();
    void shouldOpenNothingBeforeAnyFieldHadTheFocus();
};

// The remark's outer blanks are trimmed for both the frame tooltip and the editor's remark label.
// The value keeps its blanks and arrives fully selected, and the frame title joins the section and
// key.
void tst_FrmEditAlphanum::shouldShowTheFocusedSettingAndItsTrimmedRemark()
{
    ModMain state = TestModMain();
    state.Catalogue.MasterSettings[SettingName].Remark = u"  Title of the zone  "_s;
    MainWindowFixture fixture(state);
    SettingValues values = DefaultValues();
    values[SettingName] = u"  My zone  "_s;
    FrmSettingsEdit *editor = fixture.open(values);
    editor->Text1(SettingName)->setFocus();

    // The checks are posted to run inside the modal dialog's event loop. QFAIL there only leaves
    // this lambda.
    QTimer::singleShot(0, [editor] {
        auto *dialog = qobject_cast<FrmEditAlphanum *>(QApplication::activeModalWidget());
        if (!dialog)
            QFAIL("no text-setting dialog");
        // inspect is its own lambda because a failing QVERIFY or QCOMPARE returns from the
        // enclosing function. A failed check therefore still reaches the Cancel click below, and
        // the modal loop ends.
        const auto inspect = [editor, dialog] {
            QVERIFY(QTest::qWaitFor(
                [dialog] { return QApplication::focusWidget() == dialog->tSetting; }));
            QCOMPARE(dialog->SettingIndex, SettingName);
            QCOMPARE(dialog->Frame1->title(), u"Notes:SettingName"_s);
            QCOMPARE(dialog->Frame1->toolTip(), u"Title of the zone"_s);
            QCOMPARE(editor->lRemark->text(), u"Title of the zone"_s);
            QCOMPARE(dialog->tSetting->text(), u"  My zone  "_s);
            QCOMPARE(dialog->tSetting->selectedText(), u"  My zone  "_s);
        };
        inspect();
        dialog->bCancel->click();
    });
    // Opens the dialog for the field focused above; the posted timer runs while this call waits
    // for the dialog to close.
    editor->EditAlphanum();

    // The remark stays, also when the focus comes back to the field with its
    // window, until the editor's own field handling writes the line.
    fixture.window->activateWindow();
    QVERIFY(QTest::qWaitFor(
        [editor] { return QApplication::focusWidget() == editor->Text1(SettingName); }));
    QCOMPARE(editor->lRemark->text(), u"Title of the zone"_s);
}

// The remark appears only as the frame's tooltip. A ToolTip help event sent to the box yields an
// empty QToolTip text, while the one sent to Frame1 yields the catalogue remark.
void tst_FrmEditAlphanum::shouldShowTheRemarkTooltipOverTheFrameOnly()
{
    EditDialogFixture test(SettingName);
    const QString remark = test.fixture.state.Catalogue.MasterSettings[SettingName].Remark;
    // Sends a synthetic ToolTip help event at (2,2) inside the widget and reads what QToolTip
    // shows afterwards.
    const auto tooltipOver = [](QWidget *widget) {
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(widget, &help);
        return QToolTip::text();
    };
    QCOMPARE(tooltipOver(test.dialog.tSetting), QString());
    QCOMPARE(tooltipOver(test.dialog.Frame1), remark);
}

void tst_FrmEditAlphanum::shouldWriteTheBoxThroughTheFieldOnAccept_data()
{
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("Accept") << Trigger::AcceptButton << u"Zone: 1"_s << u"Zone: 1"_s;
    // The Enter row also shows that leading and trailing blanks reach the field unchanged, unlike
    // the trimmed remark.
    QTest::newRow("Enter") << Trigger::Enter << u" blanks kept "_s << u" blanks kept "_s;
}

// The default Notes value is empty, so the box starts empty and focused. A typed value is then
// written to the field, sets SwChanges and adds " *" to the caption.
void tst_FrmEditAlphanum::shouldWriteTheBoxThroughTheFieldOnAccept()
{
    QFETCH(Trigger, trigger);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    EditDialogFixture test(SettingName);
    QCOMPARE(test.dialog.tSetting->text(), QString());
    QCOMPARE(QApplication::focusWidget(), test.dialog.tSetting);

    QTest::keyClicks(test.dialog.tSetting, typed);
    act(test.dialog, trigger);

    QVERIFY(!test.dialog.isVisible());
    QCOMPARE(test.field(), written);
    QVERIFY(test.editor->SwChanges);
    QVERIFY(test.editor->windowTitle().endsWith(u" *"_s));
}

// Accepting the text as it was writes the same value back without setting SwChanges or altering
// the caption, so a plain accept counts as no change.
void tst_FrmEditAlphanum::shouldLeaveTheDocumentUnchangedWhenAcceptedAsItWas()
{
    SettingValues values = DefaultValues();
    values[SettingName] = u"My zone"_s;
    EditDialogFixture test(SettingName, values);
    const QString caption = test.editor->windowTitle();

    test.dialog.bAccept->click();

    QCOMPARE(test.field(), u"My zone"_s);
    QVERIFY(!test.editor->SwChanges);
    QCOMPARE(test.editor->windowTitle(), caption);
}

void tst_FrmEditAlphanum::shouldWriteNothingWhenCancelled_data()
{
    QTest::addColumn<Trigger>("trigger");
    QTest::newRow("Cancel") << Trigger::CancelButton;
    QTest::newRow("Esc") << Trigger::Esc;
    QTest::newRow("close box") << Trigger::CloseBox;
}

// The typed "Other zone" replaces the selected text in the box, but each cancel path throws it
// away and the field keeps "My zone".
void tst_FrmEditAlphanum::shouldWriteNothingWhenCancelled()
{
    QFETCH(Trigger, trigger);
    SettingValues values = DefaultValues();
    values[SettingName] = u"My zone"_s;
    EditDialogFixture test(SettingName, values);
    const QString caption = test.editor->windowTitle();
    QTest::keyClicks(test.dialog.tSetting, u"Other zone"_s);

    act(test.dialog, trigger);

    QVERIFY(!test.dialog.isVisible());
    QCOMPARE(test.field(), u"My zone"_s);
    QVERIFY(!test.editor->SwChanges);
    QCOMPARE(test.editor->windowTitle(), caption);
}

void tst_FrmEditAlphanum::shouldIgnoreEnterAndEscWithAModifierHeld_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return)
                                << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Alt+Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("Shift+Esc") << int(Qt::Key_Escape) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Ctrl+Esc") << int(Qt::Key_Escape) << Qt::KeyboardModifiers(Qt::ControlModifier);
}

// A modified Enter or Esc neither accepts nor cancels: the dialog stays up, the box keeps its
// text, and the editor field stays empty.
void tst_FrmEditAlphanum::shouldIgnoreEnterAndEscWithAModifierHeld()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    EditDialogFixture test(SettingName);
    QTest::keyClicks(test.dialog.tSetting, u"My zone"_s);

    QTest::keyClick(test.dialog.tSetting, Qt::Key(key), modifiers);

    QVERIFY(test.dialog.isVisible());
    QCOMPARE(test.dialog.tSetting->text(), u"My zone"_s);
    QCOMPARE(test.field(), QString());
    QVERIFY(!test.editor->SwChanges);
}

// Characters outside the accepted set are dropped as they are typed. This covers é and € sent as
// bare key text, and Ctrl+V, so the clipboard's "pasted" never arrives. Backspace is still handled
// and removes the last character.
void tst_FrmEditAlphanum::shouldFilterTypedCharacters()
{
    EditDialogFixture test(SettingName);
    SettingField *box = test.dialog.tSetting;
    QTest::keyClicks(box, u"A: b~"_s);
    for (const QString &outside : {u"\u00e9"_s, u"\u20ac"_s})
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, outside, Qt::NoModifier);
    QGuiApplication::clipboard()->setText(u"pasted"_s);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); // types code 22: swallowed
    QCOMPARE(box->text(), u"A: b~"_s);

    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), u"A: b"_s);
}

void tst_FrmEditAlphanum::shouldFilterModifiedAndComposedCharacters_data()
{
    QTest::addColumn<Typing>("typing");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Typing.h helpers send text with modifiers held or as composed input. Alt and Meta drop every
    // character, and Ctrl+Alt keeps @ and | but not €. Composed input keeps only o from é, o and
    // €, and still stops at 99 characters.
    QTest::newRow("Alt") << AltHeld << u"qx"_s << QString();
    QTest::newRow("Meta") << MetaHeld << u"qx"_s << QString();
    QTest::newRow("Ctrl+Alt") << CtrlAltHeld << u"@\u20ac|"_s << u"@|"_s;
    QTest::newRow("composed") << Composed << u"\u00e9o\u20ac"_s << u"o"_s;
    QTest::newRow("composed, 99 at most") << Composed << QString(100, u'x') << QString(99, u'x');
}

void tst_FrmEditAlphanum::shouldFilterModifiedAndComposedCharacters()
{
    QFETCH(Typing, typing);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    EditDialogFixture test(SettingName);
    typing.into(test.dialog.tSetting, typed);
    QCOMPARE(test.dialog.tSetting->text(), shown);
}

// After 100 clicks the box holds 99 characters, because it refuses further typing at its limit.
void tst_FrmEditAlphanum::shouldStopTypingAtNinetyNineCharacters()
{
    EditDialogFixture test(SettingName);
    QTest::keyClicks(test.dialog.tSetting, QString(100, u'x'));
    QCOMPARE(test.dialog.tSetting->text(), QString(99, u'x'));
}

// A typing limit bounds only what typing enters. 60 characters typed in the box reach the Owner
// field whole, and a stored 120-character value is shown uncut in the box.
void tst_FrmEditAlphanum::shouldKeepTextsBeyondATypingLimitWhole()
{
    // Longer than the 31 characters the field takes by typing.
    EditDialogFixture owner(OwnerName);
    QTest::keyClicks(owner.dialog.tSetting, QString(60, u'o'));
    owner.dialog.bAccept->click();
    QCOMPARE(owner.field(), QString(60, u'o'));

    // Longer than the 99 characters the box takes by typing.
    SettingValues values = DefaultValues();
    values[SettingName] = QString(120, u'n');
    EditDialogFixture name(SettingName, values);
    QCOMPARE(name.dialog.tSetting->text(), QString(120, u'n'));
}

// With Text1_SelectedIndex at 0 no field has had the focus, so EditAlphanum opens no dialog. The
// timer closes any modal it finds and only records whether one appeared.
void tst_FrmEditAlphanum::shouldOpenNothingBeforeAnyFieldHadTheFocus()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    editor->Text1_SelectedIndex = 0;
    bool opened = false;
    QTimer::singleShot(0, [&opened] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            opened = true;
            modal->close();
        }
    });

    editor->EditAlphanum();
    QTest::qWait(10); // lets the timer run when no dialog did

    QVERIFY(!opened);
}

QTEST_MAIN(tst_FrmEditAlphanum)
#include "tst_FrmEditAlphanum.moc"
