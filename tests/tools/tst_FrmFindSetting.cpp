/*
 * Tests the find dialog FrmFindSetting against the ModMain state it reads and writes. The fixture
 * seeds FindText, the three FindIn options and FindCancelled, shows the dialog and waits for focus
 * in tFind. A successful find stores the trimmed text and the ticked boxes and clears
 * FindCancelled. Closing leaves FindCancelled at 1 and the stored values untouched.
 * ScriptedPrompts collects the messages the dialog raises, which are read back through texts() and
 * shown.
 */
#include "FrmFindSetting.h"
#include "ScriptedPrompts.h"
#include "SettingField.h"
#include "TestCatalogue.h"
#include "Typing.h"

#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The find options in the order of the three boxes: section, key, remark.
using Boxes = QList<qint32>;

// The default boxes {0,1,0} tick only the key box. FindCancelled is stored as 0 before show(), so
// the opening test proves the dialog itself sets it to 1.
struct FindDialogFixture {
    FindDialogFixture(const QString &text = {}, const Boxes &boxes = {0, 1, 0})
    {
        state.FindText = text;
        state.FindInSection = boxes[0];
        state.FindInKey = boxes[1];
        state.FindInRemark = boxes[2];
        state.FindCancelled = 0;
        dialog.show();
        if (!QTest::qWaitFor([this] { return QApplication::focusWidget() == dialog.tFind; }))
            qWarning("the find dialog did not get the focus");
    }

    // options() reads the stored qint32 values and ticked() reads the check boxes as 0 or 1, so
    // the two lists compare directly.
    Boxes options() const { return {state.FindInSection, state.FindInKey, state.FindInRemark}; }
    Boxes ticked() const
    {
        return {dialog.chGroup->isChecked(), dialog.chName->isChecked(),
                dialog.chRemark->isChecked()};
    }
    // Only a 1 ticks a box; any other value leaves it unticked.
    void tick(const Boxes &boxes)
    {
        dialog.chGroup->setChecked(boxes[0] == 1);
        dialog.chName->setChecked(boxes[1] == 1);
        dialog.chRemark->setChecked(boxes[2] == 1);
    }

    // state and prompts are declared before dialog so that both exist when the dialog is built
    // from references to them.
    ModMain state = TestModMain();
    ScriptedPrompts prompts;
    FrmFindSetting dialog{state, prompts};
};

// FindButton and Enter run a find; the last three close the dialog.
enum class Trigger { FindButton, Enter, CloseButton, Esc, CloseBox };

// Enter and Esc go to whichever widget holds the focus, as a user's key press would.
void act(FrmFindSetting &dialog, Trigger trigger)
{
    switch (trigger) {
    case Trigger::FindButton:
        dialog.bFind->click();
        break;
    case Trigger::Enter:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        break;
    case Trigger::CloseButton:
        dialog.bClose->click();
        break;
    case Trigger::Esc:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        break;
    case Trigger::CloseBox:
        dialog.close();
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Trigger)

class tst_FrmFindSetting : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shouldShowTheRememberedOptionsOnOpening_data();
    void shouldShowTheRememberedOptionsOnOpening();
    void shouldStoreTheTrimmedTextAndTheBoxesOnFind_data();
    void shouldStoreTheTrimmedTextAndTheBoxesOnFind();
    void shouldRefuseAFindWithoutTextOrPlace_data();
    void shouldRefuseAFindWithoutTextOrPlace();
    void shouldCloseWithoutStoringAnything_data();
    void shouldCloseWithoutStoringAnything();
    void shouldIgnoreEnterAndEscWithAModifierHeld_data();
    void shouldIgnoreEnterAndEscWithAModifierHeld();
    void shouldTakeTypedCharactersUpToForty_data();
    void shouldTakeTypedCharactersUpToForty();
    void shouldTabThroughTheControlsInOrder();
};

void tst_FrmFindSetting::shouldShowTheRememberedOptionsOnOpening_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Boxes>("boxes");
    QTest::newRow("first opening") << QString() << Boxes{0, 1, 0};
    QTest::newRow("after a find") << u"ship  speed"_s << Boxes{1, 0, 1};
}

// Opening shows the stored text fully selected in a focused tFind and ticks the stored options. It
// also sets FindCancelled to 1, so a dialog closed without finding counts as cancelled.
void tst_FrmFindSetting::shouldShowTheRememberedOptionsOnOpening()
{
    QFETCH(QString, text);
    QFETCH(Boxes, boxes);
    FindDialogFixture fixture(text, boxes);

    QCOMPARE(fixture.dialog.tFind->text(), text);
    QCOMPARE(fixture.dialog.tFind->selectedText(), text);
    QCOMPARE(QApplication::focusWidget(), fixture.dialog.tFind);
    QCOMPARE(fixture.ticked(), boxes);
    QCOMPARE(fixture.state.FindCancelled, 1);
}

void tst_FrmFindSetting::shouldStoreTheTrimmedTextAndTheBoxesOnFind_data()
{
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Boxes>("boxes");
    QTest::addColumn<QString>("stored");
    QTest::newRow("Find") << Trigger::FindButton << u"  ship  speed  "_s << Boxes{1, 0, 1}
                          << u"ship  speed"_s;
    QTest::newRow("Enter") << Trigger::Enter << u"Energy "_s << Boxes{0, 1, 0} << u"Energy"_s;
}

// The fixture starts with "old" selected, so the typed text replaces it. The stored text loses its
// outer blanks but keeps inner double spaces, and no prompt is raised.
void tst_FrmFindSetting::shouldStoreTheTrimmedTextAndTheBoxesOnFind()
{
    QFETCH(Trigger, trigger);
    QFETCH(QString, typed);
    QFETCH(Boxes, boxes);
    QFETCH(QString, stored);
    FindDialogFixture fixture(u"old"_s, {1, 1, 1});
    QTest::keyClicks(fixture.dialog.tFind, typed);
    fixture.tick(boxes);

    act(fixture.dialog, trigger);

    QCOMPARE(fixture.state.FindText, stored);
    QCOMPARE(fixture.options(), boxes);
    QCOMPARE(fixture.state.FindCancelled, 0);
    QVERIFY(!fixture.dialog.isVisible());
    QCOMPARE(fixture.prompts.texts(), QStringList());
}

void tst_FrmFindSetting::shouldRefuseAFindWithoutTextOrPlace_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Boxes>("boxes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("no text") << QString() << Boxes{0, 1, 0} << u"Insert text to find"_s
                             << u"tFind"_s;
    QTest::newRow("only spaces") << u"   "_s << Boxes{1, 1, 1} << u"Insert text to find"_s
                                 << u"tFind"_s;
    QTest::newRow("no box") << u"energy"_s << Boxes{0, 0, 0} << u"Select where to search"_s
                            << u"chName"_s;
    QTest::newRow("neither: the text first")
        << QString() << Boxes{0, 0, 0} << u"Insert text to find"_s << u"tFind"_s;
}

// Enter pressed on chRemark still runs the find, which lets the test see where a refusal moves the
// focus. The text is checked before the boxes, so with neither only the text message shows. After
// a refusal nothing is stored and FindCancelled stays 1.
void tst_FrmFindSetting::shouldRefuseAFindWithoutTextOrPlace()
{
    QFETCH(QString, typed);
    QFETCH(Boxes, boxes);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    FindDialogFixture fixture;
    QTest::keyClicks(fixture.dialog.tFind, typed);
    fixture.tick(boxes);
    fixture.dialog.chRemark->setFocus(); // so that a move of the focus shows

    QTest::keyClick(fixture.dialog.chRemark, Qt::Key_Return);

    QCOMPARE(fixture.prompts.texts(), QStringList{message});
    QCOMPARE(fixture.prompts.shown.first().icon, PromptIcon::Information);
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    QVERIFY(fixture.dialog.isVisible());
    QCOMPARE(fixture.state.FindText, QString());
    QCOMPARE(fixture.options(), (Boxes{0, 1, 0}));
    QCOMPARE(fixture.state.FindCancelled, 1);
}

void tst_FrmFindSetting::shouldCloseWithoutStoringAnything_data()
{
    QTest::addColumn<Trigger>("trigger");
    QTest::newRow("Close") << Trigger::CloseButton;
    QTest::newRow("Esc") << Trigger::Esc;
    QTest::newRow("close box") << Trigger::CloseBox;
}

// The new text and ticks are discarded on each close path, and the stored "old" and {0,1,0}
// remain.
void tst_FrmFindSetting::shouldCloseWithoutStoringAnything()
{
    QFETCH(Trigger, trigger);
    FindDialogFixture fixture(u"old"_s, {0, 1, 0});
    QTest::keyClicks(fixture.dialog.tFind, u"new"_s);
    fixture.tick({1, 1, 1});

    act(fixture.dialog, trigger);

    QVERIFY(!fixture.dialog.isVisible());
    QCOMPARE(fixture.state.FindCancelled, 1);
    QCOMPARE(fixture.state.FindText, u"old"_s);
    QCOMPARE(fixture.options(), (Boxes{0, 1, 0}));
}

void tst_FrmFindSetting::shouldIgnoreEnterAndEscWithAModifierHeld_data()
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

// A modified Enter or Esc neither finds nor closes, and nothing is stored.
void tst_FrmFindSetting::shouldIgnoreEnterAndEscWithAModifierHeld()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    FindDialogFixture fixture;
    QTest::keyClicks(fixture.dialog.tFind, u"energy"_s);

    QTest::keyClick(fixture.dialog.tFind, Qt::Key(key), modifiers);

    QVERIFY(fixture.dialog.isVisible());
    QCOMPARE(fixture.state.FindCancelled, 1);
    QCOMPARE(fixture.state.FindText, QString());
    QCOMPARE(fixture.dialog.tFind->text(), u"energy"_s);
}

void tst_FrmFindSetting::shouldTakeTypedCharactersUpToForty_data()
{
    QTest::addColumn<Typing>("typing");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("typed") << Typing{} << QString(45, u'x') << QString(40, u'x');
    QTest::newRow("composed") << Composed << QString(45, u'x') << QString(40, u'x');
    // The box has no filter; a character outside Latin-1 is swallowed as in every box.
    QTest::newRow("composed accents") << Composed << u"\u00e9\u20ac"_s << u"\u00e9"_s;
    QTest::newRow("Alt") << AltHeld << u"qx"_s << QString();
}

// Typing stops at 40 characters whether the text is typed or composed. A composed é is kept and €
// is dropped, and Alt-held typing enters nothing.
void tst_FrmFindSetting::shouldTakeTypedCharactersUpToForty()
{
    QFETCH(Typing, typing);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    FindDialogFixture fixture;
    typing.into(fixture.dialog.tFind, typed);
    QCOMPARE(fixture.dialog.tFind->text(), shown);
}

// Six Tab presses from tFind visit the three boxes, then both buttons, and wrap back to tFind.
void tst_FrmFindSetting::shouldTabThroughTheControlsInOrder()
{
    FindDialogFixture fixture;
    const FrmFindSetting &dialog = fixture.dialog;
    const QList<QWidget *> order = {dialog.chGroup, dialog.chName, dialog.chRemark,
                                    dialog.bFind,   dialog.bClose, dialog.tFind};
    for (QWidget *next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

QTEST_MAIN(tst_FrmFindSetting)
#include "tst_FrmFindSetting.moc"
