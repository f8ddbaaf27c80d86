/*
 * Tests the settings editor window through its widgets. It covers which pairs each page button
 * shows, where pairs stand, and how typed and pasted text is filtered and cut. It also covers how
 * changes mark the caption and recompute ship averages, how focus fills the remark line and menus,
 * keyboard order, and how the editor copes with an extreme catalogue record. Every test builds a
 * fresh MainWindowFixture and opens an editor, mostly over the default values. A few pass their
 * own values or a changed ModMain to set up a specific case.
 */
#include "EditorFixture.h"
#include "MasterCatalogueLoader.h"
#include "MasterFileRecord.h"
#include "PairLabel.h"
#include "SettingField.h"
#include "ShipAverages.h"
#include "Typing.h"

#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace {
constexpr int WarbirdEnergy = 318; // ship-setting number 1, Warbird entry
// The ship fields of one setting are consecutive, Warbird first, so the Javelin's is 318 + 1.
constexpr int JavelinEnergy = 319;
// The average ship's field for the same setting. Its pair stands where the Warbird pair stands.
constexpr int AverageEnergy = 961;
constexpr int BombDamageLevel = 11; // general, no range
constexpr int BombSafety = 17;      // general, 0..1, one character
constexpr int SettingName = 1;      // text setting
constexpr int RewardPoints = 173;   // general, -500..1000
constexpr int CloakStatus = 406;    // Warbird, 0..2

QPushButton *pageButton(FrmSettingsEdit *editor, const QString &name)
{
    return editor->findChild<QPushButton *>(name);
}

QList<int> visibleFields(FrmSettingsEdit *editor)
{
    QList<int> shown;
    // A field counts as shown only when both its box and its label are visible.
    for (int i = 1; i <= FieldCount; ++i)
        if (editor->Text1(i)->isVisible() && editor->Label1(i)->isVisible())
            shown.append(i);
    return shown;
}
} // namespace

class tst_FrmSettingsEdit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shouldShowEachPairOnExactlyOnePage();
    void shouldShowThePageOfItsButton_data();
    void shouldShowThePageOfItsButton();
    void shouldKeepTheShownPageAndEmptyTheRemarkOnASwitch();
    void shouldPlacePairsOnTheGrid();
    void shouldFilterTypedKeys_data();
    void shouldFilterTypedKeys();
    void shouldFilterCharactersWhateverCarriesThem_data();
    void shouldFilterCharactersWhateverCarriesThem();
    void shouldCutAPasteToTheTypingLimit_data();
    void shouldCutAPasteToTheTypingLimit();
    void shouldCutAPasteToTheLongestValueWithoutATypingLimit();
    void shouldMarkTheCaptionOnAChange();
    void shouldRecomputeOnlyTheChangedShipFieldAndItsAverage();
    void shouldIgnoreChangesWhileLoading();
    void shouldFillTheRemarkLineAndMenusOnFocus_data();
    void shouldFillTheRemarkLineAndMenusOnFocus();
    void shouldClearTheRemarkLineAndMenusWhenTheFocusLeaves();
    void shouldFocusTheFieldOfAClickedLabel();
    void shouldTakeTheFocusBackWithTheWindowAsNoChange();
    void shouldTabThroughTheFieldsInKeyboardOrder();
    void shouldLetShortcutsAndAccessKeysThroughAField_data();
    void shouldLetShortcutsAndAccessKeysThroughAField();
    void shouldEditUnderACatalogueWithExtremePageAndColumn();
    void shouldHoldEveryPairOfAPageNeverShown_data();
    void shouldHoldEveryPairOfAPageNeverShown();
    void shouldShowAChangeMadeBeforeItsPageWasShown();
    void shouldTabThroughAPageFirstShownAfterAnotherEditorOpened();
    void shouldKeepTheButtonsAndTitleOverEveryPage();
};

void tst_FrmSettingsEdit::shouldShowEachPairOnExactlyOnePage()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    // Index 0 is unused, since fields run 1..FieldCount.
    QList<int> timesShown(FieldCount + 1, 0);
    // Every push button is clicked in turn. The test passes only if each field is visible after
    // exactly one click, so pairs left showing from an earlier click would count twice.
    for (QPushButton *button : editor->findChildren<QPushButton *>()) {
        button->click();
        for (int field : visibleFields(editor))
            ++timesShown[field];
    }
    for (int field = 1; field <= FieldCount; ++field)
        QVERIFY2(timesShown[field] == 1, qPrintable(u"field %1"_s.arg(field)));
}

void tst_FrmSettingsEdit::shouldShowThePageOfItsButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("pageCode");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("pairs");
    QTest::addColumn<int>("oneOfThem");
    // Columns: the button, the expected PagAct code, the title, the count of visible pairs, and
    // one field that must be among them. For example, the Warbird page is code 4 with 84 pairs.
    QTest::newRow("general 1") << u"bPag1"_s << 1 << u"General Settings 1"_s << 94 << 958;
    QTest::newRow("general 2") << u"bPag2"_s << 2 << u"General Settings 2"_s << 95 << 92;
    QTest::newRow("general 3") << u"bPag3"_s << 3 << u"General Settings 3"_s << 99 << 285;
    QTest::newRow("Warbird") << u"bWarbird"_s << 4 << u"Warbird"_s << 84 << WarbirdEnergy;
    QTest::newRow("Terrier") << u"bTerrier"_s << 8 << u"Terrier"_s << 84 << 323;
    QTest::newRow("Weasel") << u"bWeasel"_s << 9 << u"Weasel"_s << 84 << 322;
    QTest::newRow("Shark") << u"bShark"_s << 11 << u"Shark"_s << 84 << 325;
    // 1044 is 961 + 83, the end of a run of 84 fields starting at AverageEnergy.
    QTest::newRow("average") << u"bAverageShip"_s << 12 << u"Average Ship"_s << 84 << 1044;
}

void tst_FrmSettingsEdit::shouldShowThePageOfItsButton()
{
    QFETCH(QString, button);
    QFETCH(int, pageCode);
    QFETCH(QString, title);
    QFETCH(int, pairs);
    QFETCH(int, oneOfThem);

    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    QCOMPARE(editor->PagAct, 1);
    // Spider is shown first, so every row's button changes the page instead of clicking the page
    // already shown.
    pageButton(editor, u"bSpider"_s)->click();
    pageButton(editor, button)->click();

    QCOMPARE(editor->PagAct, pageCode);
    QCOMPARE(editor->lTitle->text(), title);
    const QList<int> shown = visibleFields(editor);
    QCOMPARE(shown.size(), pairs);
    QVERIFY(shown.contains(oneOfThem));
}

void tst_FrmSettingsEdit::shouldKeepTheShownPageAndEmptyTheRemarkOnASwitch()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    editor->Text1(BombDamageLevel)->setFocus();
    const QString remark = editor->lRemark->text();
    QVERIFY(!remark.isEmpty());

    // Clicking the button of the page already shown is no switch, so the remark and the 94 pairs
    // stay.
    pageButton(editor, u"bPag1"_s)->click();
    QCOMPARE(editor->lRemark->text(), remark);
    QCOMPARE(visibleFields(editor).size(), 94);

    // A real switch to another page empties the remark line.
    pageButton(editor, u"bPag2"_s)->click();
    QCOMPARE(editor->lRemark->text(), QString());

    editor->PagAct = 0; // the next page operation redraws, even its own page
    // Field 92 is on page 2, so focusing it fills the remark again while page 2 is shown.
    editor->Text1(92)->setFocus();
    QVERIFY(!editor->lRemark->text().isEmpty());
    // With PagAct zeroed, the click counts as a switch again: the remark empties and PagAct comes
    // back to 2.
    pageButton(editor, u"bPag2"_s)->click();
    QCOMPARE(editor->lRemark->text(), QString());
    QCOMPARE(editor->PagAct, 2);
}

void tst_FrmSettingsEdit::shouldPlacePairsOnTheGrid()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    // Flag:RandomFlags stands in row 1 of column 4.
    QCOMPARE(editor->Text1(74)->geometry(), QRect(967, 80, 57, 19));
    // Column 4 gives x = 256 × 3 = 768 and row 1 gives y = 80. The label stands at y + 3 = 83 and
    // is 196 wide, and the box stands at x + 199 = 967.
    QCOMPARE(editor->Label1(74)->geometry(), QRect(768, 83, 196, 13));
    // right() is left + width − 1, so 967 + 57 − 1 = 1023.
    QCOMPARE(editor->Text1(74)->geometry().right(), 1023);
    // An average pair stands where its Warbird pair stands.
    QCOMPARE(editor->Text1(AverageEnergy)->geometry(), editor->Text1(WarbirdEnergy)->geometry());
    QCOMPARE(editor->Label1(AverageEnergy)->text(), editor->Label1(WarbirdEnergy)->text());
    // The average label's tooltip is the bare remark, with no percentage in front.
    QCOMPARE(editor->Label1(AverageEnergy)->toolTip(),
             u"Energy capacity the ship has when it spawns."_s);
    QVERIFY(editor->Text1(AverageEnergy)->isReadOnly());
    // General pairs are captioned Section:Key, and ship pairs by Key alone.
    QCOMPARE(editor->Label1(BombDamageLevel)->text(), u"Bomb:BombDamageLevel"_s);
    QCOMPARE(editor->Label1(JavelinEnergy)->text(), u"InitialEnergy"_s);
}

void tst_FrmSettingsEdit::shouldFilterTypedKeys_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // Of "1a2 -+.,3", the letters, space, plus, point and comma are dropped; digits and minus
    // pass.
    QTest::newRow("numeric") << BombDamageLevel << u"bPag1"_s << u"1a2 -+.,3"_s << u"12-3"_s;
    // Bomb safety has room for one character, so the second digit is refused.
    QTest::newRow("numeric limited to its length") << BombSafety << u"bPag1"_s << u"12"_s << u"1"_s;
    // A text field keeps printable ASCII and drops the two characters beyond ASCII.
    QTest::newRow("text") << SettingName << u"bPag1"_s << u"Ab :~\u00e9\u20ac"_s << u"Ab :~"_s;
    QTest::newRow("ship") << JavelinEnergy << u"bJavelin"_s << u"9x9"_s << u"99"_s;
}

void tst_FrmSettingsEdit::shouldFilterTypedKeys()
{
    QFETCH(int, field);
    QFETCH(QString, page);
    QFETCH(QString, typed);
    QFETCH(QString, expected);

    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    pageButton(editor, page)->click();
    SettingField *box = editor->Text1(field);
    box->setFocus();
    for (QChar c : typed) {
        // ASCII characters go in as key clicks. Others go in as events that carry only the text,
        // with no key code.
        if (c.unicode() < 128)
            QTest::keyClick(box, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QCOMPARE(box->text(), expected);

    QGuiApplication::clipboard()->setText(u"777"_s);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); // Ctrl+V types code 22: swallowed
    // Backspace removes one character, so the result equals expected minus its last character only
    // if the paste added nothing.
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), expected.chopped(1));
}

void tst_FrmSettingsEdit::shouldFilterCharactersWhateverCarriesThem_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<Typing>("typing");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // Alt+q and Alt+. are taken by no menu item or access key.
    QTest::newRow("numeric, Alt") << BombDamageLevel << AltHeld << u"q.5"_s << u"750"_s;
    QTest::newRow("numeric, Meta") << BombDamageLevel << MetaHeld << u"q5"_s << u"750"_s;
    // Under Ctrl+Alt, characters still go through the numeric filter: only the 5 is added.
    QTest::newRow("numeric, Ctrl+Alt")
        << BombDamageLevel << CtrlAltHeld << u"@\u20ac5"_s << u"7505"_s;
    QTest::newRow("numeric, composed")
        << BombDamageLevel << Composed << u"\u00e95-"_s << u"7505-"_s;
    // At the one-character limit nothing more fits, so the value stays 1.
    QTest::newRow("numeric at its limit, Ctrl+Alt")
        << BombSafety << CtrlAltHeld << u"0"_s << u"1"_s;
    QTest::newRow("numeric at its limit, composed") << BombSafety << Composed << u"0"_s << u"1"_s;
    QTest::newRow("text, Alt") << SettingName << AltHeld << u"qx"_s << QString();
    QTest::newRow("text, Meta") << SettingName << MetaHeld << u"qx"_s << QString();
    // A text field keeps @ and { under Ctrl+Alt but drops the character beyond ASCII.
    QTest::newRow("text, Ctrl+Alt") << SettingName << CtrlAltHeld << u"@\u20ac{"_s << u"@{"_s;
    QTest::newRow("text, composed")
        << SettingName << Composed << u"\u00e9o\u00f4\u20ac"_s << u"o"_s;
}

void tst_FrmSettingsEdit::shouldFilterCharactersWhateverCarriesThem()
{
    QFETCH(int, field);
    QFETCH(Typing, typing);
    QFETCH(QString, typed);
    QFETCH(QString, expected);

    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    SettingField *box = editor->Text1(field);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End); // keeps the value instead of typing over it
    typing.into(box, typed);
    QCOMPARE(box->text(), expected);
}

void tst_FrmSettingsEdit::shouldCutAPasteToTheTypingLimit_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<bool>("textSelected"); // else the cursor stands at its end
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");
    const QString emoji = u"\U0001F600"_s; // two UTF-16 units
    // The selected value is replaced and the paste is cut to the limit of 1, leaving "7".
    QTest::newRow("over the selected value") << BombSafety << 1 << true << u"789"_s << u"7"_s;
    // With the cursor after the one allowed character, nothing of the paste goes in.
    QTest::newRow("no room left") << BombSafety << 1 << false << u"789"_s << u"1"_s;
    // Nine digits plus a two-unit emoji make 11 units, over the limit of 10. The emoji is not
    // split, so only the nine digits remain.
    QTest::newRow("an emoji at the cut")
        << SettingName << 10 << false << u"123456789"_s + emoji + u"z"_s << u"123456789"_s;
    // Eight digits plus the emoji make exactly 10 units, so the emoji fits and only the z is cut.
    QTest::newRow("an emoji that fits whole")
        << SettingName << 10 << false << u"12345678"_s + emoji + u"z"_s << u"12345678"_s + emoji;
}

void tst_FrmSettingsEdit::shouldCutAPasteToTheTypingLimit()
{
    QFETCH(int, field);
    QFETCH(int, maxLength);
    QFETCH(bool, textSelected);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);
    ModMain state = TestModMain();
    // The typing limit comes from the catalogue entry's MaxLength, set here before the editor is
    // built.
    state.Catalogue.MasterSettings[field].MaxLength = maxLength;
    MainWindowFixture fixture(state);
    FrmSettingsEdit *editor = fixture.open();
    SettingField *box = editor->Text1(field);
    box->setFocus();
    if (!textSelected)
        QTest::keyClick(box, Qt::Key_End);
    QGuiApplication::clipboard()->setText(pasted);

    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier); // pasting is not filtered

    QCOMPARE(box->text(), expected);
}

void tst_FrmSettingsEdit::shouldCutAPasteToTheLongestValueWithoutATypingLimit()
{
    ModMain state = TestModMain();
    // A MaxLength of 0 sets no typing limit, yet a paste one character longer than
    // LongestSettingValue is still cut to that length.
    state.Catalogue.MasterSettings[SettingName].MaxLength = 0;
    MainWindowFixture fixture(state);
    FrmSettingsEdit *editor = fixture.open();
    SettingField *box = editor->Text1(SettingName);
    box->setFocus();
    QGuiApplication::clipboard()->setText(QString(LongestSettingValue + 1, u'x'));

    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);

    QCOMPARE(box->text().size(), LongestSettingValue);
}

void tst_FrmSettingsEdit::shouldMarkTheCaptionOnAChange()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    const QString path = fixture.path(u"zone.set"_s);
    // An unchanged editor's caption is the bare file path.
    QCOMPARE(editor->windowTitle(), path);
    const QString averages = editor->Text1(AverageEnergy)->text();
    editor->Text1(BombDamageLevel)->setFocus();
    const QString remark = editor->lRemark->text();

    // A change adds " *" to the caption. It leaves the remark line alone and, for a general field,
    // the ship averages too.
    editor->Text1(BombDamageLevel)->setText(u"5"_s);
    QVERIFY(editor->SwChanges);
    QCOMPARE(editor->windowTitle(), path + u" *"_s);
    QCOMPARE(editor->lRemark->text(), remark);
    QCOMPARE(editor->Text1(AverageEnergy)->text(), averages);

    // Reset by hand, so the repeat below can show that it sets no flag.
    editor->SwChanges = false;
    editor->Text1(BombDamageLevel)->setText(u"5"_s); // the same text is no change
    QVERIFY(!editor->SwChanges);
}

void tst_FrmSettingsEdit::shouldRecomputeOnlyTheChangedShipFieldAndItsAverage()
{
    SettingValues values = DefaultValues();
    // Seven ships at 1600 and the Warbird at 1500 give an average of (1500 + 7 × 1600) / 8 = 12700
    // / 8 = 1587.5.
    for (int s = 0; s < ShipCount; ++s)
        values[WarbirdEnergy + s] = u"1600"_s;
    values[WarbirdEnergy] = u"1500"_s;
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open(values);

    QCOMPARE(editor->Text1(AverageEnergy)->text(), u"1587.5"_s);
    // Warbird: (1500 − 1587.5) / 1587.5 = −5.51%. Javelin: 12.5 / 1587.5 = +0.79%.
    QVERIFY(editor->Text1(WarbirdEnergy)->toolTip().startsWith(u"(-5.51%  Avg:1587.5) "_s));
    QVERIFY(editor->Label1(JavelinEnergy)->toolTip().startsWith(u"(+0.79%  Avg:1587.5) "_s));

    // Raising the Javelin to 1700 adds 100, so the average is 12800 / 8 = 1600 and the Javelin is
    // (1700 − 1600) / 1600 = +6.25%.
    editor->Text1(JavelinEnergy)->setText(u"1700"_s);
    QCOMPARE(editor->Text1(AverageEnergy)->text(), u"1600"_s);
    const QString javelin = editor->Text1(JavelinEnergy)->toolTip();
    QVERIFY(javelin.startsWith(u"(+6.25%  Avg:1600) "_s));
    QCOMPARE(editor->Label1(JavelinEnergy)->toolTip(), javelin);
    QCOMPARE(editor->lRemark->text(), javelin);
    // The other ships keep their percentages until the next full computation.
    QVERIFY(editor->Text1(WarbirdEnergy)->toolTip().startsWith(u"(-5.51%  Avg:1587.5) "_s));
    QVERIFY(editor->SwChanges);

    // The full computation gives the Warbird (1500 − 1600) / 1600 = −6.25% and leaves SwLoading
    // false afterwards.
    editor->CalculateAverageShipPage();
    QVERIFY(editor->Text1(WarbirdEnergy)->toolTip().startsWith(u"(-6.25%  Avg:1600) "_s));
    QVERIFY(!editor->SwLoading);
}

void tst_FrmSettingsEdit::shouldIgnoreChangesWhileLoading()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    const QString caption = editor->windowTitle();
    const QString average = editor->Text1(AverageEnergy)->text();
    const QString tooltip = editor->Text1(JavelinEnergy)->toolTip();

    // With SwLoading set, the change handling does nothing: no change flag, caption mark, average
    // or tooltip update.
    editor->SwLoading = true;
    editor->Text1(JavelinEnergy)->setText(u"99999"_s);
    editor->SwLoading = false;

    QVERIFY(!editor->SwChanges);
    QCOMPARE(editor->windowTitle(), caption);
    QCOMPARE(editor->Text1(AverageEnergy)->text(), average);
    QCOMPARE(editor->Text1(JavelinEnergy)->toolTip(), tooltip);
}

void tst_FrmSettingsEdit::shouldFillTheRemarkLineAndMenusOnFocus_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("remarkStart"); // followed by the remark of `entry`
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("allShips");
    QTest::addColumn<bool>("alphanumeric");
    // Columns: the field, the page to show, the text before the remark, the catalogue entry whose
    // remark follows, and whether the all-ships and alphanumeric menus are enabled.
    QTest::newRow("general without range")
        << BombDamageLevel << u"bPag1"_s << QString() << BombDamageLevel << false << false;
    QTest::newRow("general with range") << RewardPoints << u"bPag2"_s << u"(Low:-500  High:1000) "_s
                                        << RewardPoints << false << false;
    QTest::newRow("text setting") << SettingName << u"bPag1"_s << QString() << SettingName << false
                                  << true;
    QTest::newRow("last general setting")
        << 285 << u"bPag3"_s << QString() << 285 << false << false;
    // The 0 typed for the Warbird against an average of 0.25 gives (0 − 0.25) / 0.25 = −100%,
    // followed by the range.
    QTest::newRow("ship with range")
        << CloakStatus << u"bWarbird"_s << u"(-100%  Avg:0.25) (Low:0  High:2) "_s << CloakStatus
        << true << false;
    // +0% because the Javelin's value equals the average of 1000.
    QTest::newRow("ship without range") << JavelinEnergy << u"bJavelin"_s << u"(+0%  Avg:1000) "_s
                                        << JavelinEnergy << true << false;
    // The average field has no percentage and takes its remark from the Warbird entry.
    QTest::newRow("average: no percentage")
        << AverageEnergy << u"bAverageShip"_s << QString() << WarbirdEnergy << true << false;
}

void tst_FrmSettingsEdit::shouldFillTheRemarkLineAndMenusOnFocus()
{
    QFETCH(int, field);
    QFETCH(QString, page);
    QFETCH(QString, remarkStart);
    QFETCH(int, entry);
    QFETCH(bool, allShips);
    QFETCH(bool, alphanumeric);

    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    pageButton(editor, page)->click();
    editor->Text1(field)->setFocus();

    QCOMPARE(editor->lRemark->text(),
             remarkStart + fixture.state.Catalogue.MasterSettings[entry].Remark);
    // Focus selects the whole text, and Text1_SelectedIndex records the field.
    QCOMPARE(editor->Text1(field)->selectedText(), editor->Text1(field)->text());
    QCOMPARE(fixture.window->mEditAllShipsValue->isEnabled(), allShips);
    QCOMPARE(fixture.window->mEditAlphanumericSetting->isEnabled(), alphanumeric);
    QCOMPARE(editor->Text1_SelectedIndex, field);
}

void tst_FrmSettingsEdit::shouldClearTheRemarkLineAndMenusWhenTheFocusLeaves()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    editor->Text1(SettingName)->setFocus();
    QVERIFY(fixture.window->mEditAlphanumericSetting->isEnabled());

    // Moving the focus to a page button empties the remark and disables the alphanumeric menu.
    // Text1_SelectedIndex still names the last field.
    pageButton(editor, u"bPag3"_s)->setFocus();
    QCOMPARE(editor->lRemark->text(), QString());
    QVERIFY(!fixture.window->mEditAlphanumericSetting->isEnabled());
    QCOMPARE(editor->Text1_SelectedIndex, SettingName);
}

void tst_FrmSettingsEdit::shouldFocusTheFieldOfAClickedLabel()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    // Clicking a label passes the focus to its box, so the same focus handling runs.
    QTest::mouseClick(editor->Label1(BombSafety), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), editor->Text1(BombSafety));
    QCOMPARE(editor->Text1_SelectedIndex, BombSafety);
}

void tst_FrmSettingsEdit::shouldTakeTheFocusBackWithTheWindowAsNoChange()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    editor->Text1(BombDamageLevel)->setFocus();
    QWidget other;
    // Activates another window, runs meanwhile while the editor is inactive, then activates the
    // editor's window again.
    const auto switchAwayAndBack = [&](const std::function<void()> &meanwhile) {
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        meanwhile();
        fixture.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fixture.window.get()));
    };

    // When no other field takes the focus, neither lost-focus nor got-focus handling runs, so the
    // text put in the remark line survives.
    switchAwayAndBack([&] { editor->lRemark->setText(u"kept"_s); });
    QCOMPARE(editor->lRemark->text(), u"kept"_s); // no lost or got focus on the way
    QCOMPARE(editor->Text1_SelectedIndex, BombDamageLevel);

    // A field the program focuses while the window is inactive gets its focus
    // handling when the window comes back.
    switchAwayAndBack([&] { editor->Text1(BombSafety)->setFocus(); });
    QCOMPARE(editor->Text1_SelectedIndex, BombSafety);
    QCOMPARE(editor->lRemark->text(),
             u"(Low:0  High:1) "_s + fixture.state.Catalogue.MasterSettings[BombSafety].Remark);
    // Going back to the first field works the same way.
    switchAwayAndBack([&] { editor->Text1(BombDamageLevel)->setFocus(); });
    QCOMPARE(editor->Text1_SelectedIndex, BombDamageLevel);
}

void tst_FrmSettingsEdit::shouldTabThroughTheFieldsInKeyboardOrder()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    const MasterCatalogue &catalogue = fixture.state.Catalogue;
    pageButton(editor, u"bPag2"_s)->click();
    pageButton(editor, u"bAverageShip"_s)->setFocus();
    // bAverageShip is the last page button: the first field of page 2 in
    // keyboard order comes next, then the second.
    QList<int> expected;
    // Walks the catalogue's TabOrder and keeps the first two fields in 92..186, the 95 fields of
    // page 2.
    for (int n = 1; n <= SettingCount && expected.size() < 2; ++n)
        if (catalogue.TabOrder[n] >= 92 && catalogue.TabOrder[n] <= 186)
            expected.append(catalogue.TabOrder[n]);

    // Tab from the last page button must reach those two fields in turn.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), editor->Text1(expected[0]));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), editor->Text1(expected[1]));
}

void tst_FrmSettingsEdit::shouldLetShortcutsAndAccessKeysThroughAField_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("taken");
    // Each row names what the key must reach: the save-as request, the File menu, or the Warbird
    // page.
    QTest::newRow("Ctrl+A: Save As")
        << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ControlModifier) << u"save as"_s;
    QTest::newRow("Alt+F: File menu")
        << int(Qt::Key_F) << Qt::KeyboardModifiers(Qt::AltModifier) << u"file menu"_s;
    QTest::newRow("Alt+B: Warbird page")
        << int(Qt::Key_B) << Qt::KeyboardModifiers(Qt::AltModifier) << u"Warbird page"_s;
}

void tst_FrmSettingsEdit::shouldLetShortcutsAndAccessKeysThroughAField()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, taken);
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    SettingField *box = editor->Text1(BombDamageLevel);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End);

    QTest::keyClick(box, Qt::Key(key), modifiers);

    if (taken == u"save as"_s)
        QCOMPARE(fixture.prompts.saveRequests.size(), 1);
    else if (taken == u"file menu"_s)
        QVERIFY(QTest::qWaitFor([&] { return fixture.window->mFile->isVisible(); }));
    else
        QCOMPARE(editor->PagAct, int(PageCode::FirstShip));
    // Closes the File menu whichever way the row went, so it cannot stay open.
    fixture.window->mFile->close();
    // The field still holds 750: none of these keys typed into it.
    QCOMPARE(box->text(), u"750"_s);
}

void tst_FrmSettingsEdit::shouldEditUnderACatalogueWithExtremePageAndColumn()
{
    // A copy of mset.dat whose record 1 has its Page and Column at the ends of
    // their range: the arithmetic on them must stay defined (the sanitizer
    // build aborts otherwise).
    QByteArray bytes = FileBytes(QString::fromUtf8(TAVRIN_MSET_DAT));
    // The file must have the size the loader expects, so the record is patched in place.
    QCOMPARE(bytes.size(), MasterFile::FileSize);
    MasterFileRecord record = MasterFileRecord::fromBytes(bytes.constData());
    record.Page = std::numeric_limits<qint32>::min();
    record.Column = std::numeric_limits<qint32>::max();
    // Record 1 takes up the first MasterFileRecord::Size bytes.
    bytes.replace(0, MasterFileRecord::Size, record.toBytes());
    QTemporaryDir folder;
    const QString damaged = folder.filePath(u"mset.dat"_s);
    QFile file(damaged);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    ModMain state = TestModMain();
    QVERIFY(LoadMasterCatalogue(damaged, state.Catalogue).ok());
    // Record 1 is the entry of field SettingName, whose Page now holds the minimum value.
    QCOMPARE(state.Catalogue.MasterSettings[SettingName].Page, record.Page);

    MainWindowFixture fixture(state);
    FrmSettingsEdit *editor = fixture.open();
    QVERIFY(editor);
    // A change to the misplaced field must still mark the document.
    editor->Text1(SettingName)->setText(u"Renamed"_s);

    QVERIFY(editor->SwChanges);
    QVERIFY(editor->Text1(SettingName)->x() > editor->width()); // misplaced, nothing worse
}

void tst_FrmSettingsEdit::shouldHoldEveryPairOfAPageNeverShown_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("entry"); // whose place and caption the pair takes
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tooltip");
    const QString energyRemark = u"Energy capacity the ship has when it spawns."_s;
    // Field 216 of page 3, which is never shown, still gets its Section:Key caption and its range
    // before the remark.
    QTest::newRow("general page 3")
        << 216 << 216 << u"77"_s << QString()
        << u"(Low:0  High:1024) Width in pixels of the neutral strip between blinded radar zones."_s;
    // Seven ships at 1600 and the Javelin at 1700 give 12900 / 8 = 1612.5, and the Javelin is 87.5
    // / 1612.5 = +5.43%.
    QTest::newRow("ship page") << JavelinEnergy << JavelinEnergy << u"1700"_s << u"InitialEnergy"_s
                               << u"(+5.43%  Avg:1612.5) "_s + energyRemark;
    QTest::newRow("average page") << AverageEnergy << WarbirdEnergy << u"1612.5"_s
                                  << u"InitialEnergy"_s << energyRemark;
}

void tst_FrmSettingsEdit::shouldHoldEveryPairOfAPageNeverShown()
{
    QFETCH(int, field);
    QFETCH(int, entry);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QFETCH(QString, tooltip);

    SettingValues values = DefaultValues();
    for (int s = 0; s < ShipCount; ++s)
        values[WarbirdEnergy + s] = u"1600"_s;
    values[JavelinEnergy] = u"1700"_s;
    values[216] = u"77"_s;
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open(values);
    const MasterSetting &setting = fixture.state.Catalogue.MasterSettings[entry];

    SettingField *box = editor->Text1(field);
    QCOMPARE(box->text(), text);
    QCOMPARE(editor->Label1(field)->text(),
             caption.isEmpty() ? setting.Section + u':' + setting.Key : caption);
    QCOMPARE(box->toolTip(), tooltip);
    QCOMPARE(editor->Label1(field)->toolTip(), tooltip);
    // The same placement as the grid test: 256 pixels per column and 20 per row, from a top of 80.
    const int x = 256 * (setting.Column - 1);
    const int y = 80 + 20 * (setting.Row - 1);
    QCOMPARE(box->geometry(), QRect(x + 199, y, 57, 19));
    QCOMPARE(editor->Label1(field)->geometry(), QRect(x, y + 3, 196, 13));
    QCOMPARE(box->isReadOnly(), field == AverageEnergy);
    // Fields use the editor's font with text shaping turned off.
    QFont unshaped = editor->font();
    unshaped.setStyleStrategy(QFont::PreferNoShaping);
    QCOMPARE(box->font(), unshaped);

    // Reaching the pair shows nothing and switches no page.
    QVERIFY(!box->isVisible());
    QCOMPARE(editor->PagAct, 1);
    QCOMPARE(editor->lTitle->text(), u"General Settings 1"_s);
}

void tst_FrmSettingsEdit::shouldShowAChangeMadeBeforeItsPageWasShown()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    // The Javelin page exists from here on; the average page does not yet.
    editor->Text1(JavelinEnergy)->setText(u"2000"_s);
    QVERIFY(editor->SwChanges);
    QVERIFY(editor->windowTitle().endsWith(u" *"_s));

    pageButton(editor, u"bAverageShip"_s)->click();
    QVERIFY(editor->Text1(AverageEnergy)->isVisible());
    // The Javelin's default 1000 is part of an average of 1000. Raising it by 1000 adds 1000 / 8 =
    // 125, giving 1125.
    QCOMPARE(editor->Text1(AverageEnergy)->text(), u"1125"_s);

    // A change of the shown field reaches the document.
    editor->SwLoading = true;
    editor->Text1(BombDamageLevel)->setText(u"42"_s);
    editor->SwLoading = false;
    // The text was set under SwLoading, so no change handling ran, yet the document still holds
    // 42.
    QCOMPARE(editor->SettingTexts()[BombDamageLevel], u"42"_s);
}

void tst_FrmSettingsEdit::shouldTabThroughAPageFirstShownAfterAnotherEditorOpened()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *first = fixture.open(DefaultValues(), u"first.set"_s);
    fixture.open(DefaultValues(), u"second.set"_s);
    // Brings the first editor back after the second one opened, before its page 3 has ever been
    // shown.
    fixture.window->activateEditor(1);
    pageButton(first, u"bPag3"_s)->click();
    pageButton(first, u"bAverageShip"_s)->setFocus();

    const MasterCatalogue &catalogue = fixture.state.Catalogue;
    int last = 0;
    for (int n = 1; n <= SettingCount; ++n) {
        const int field = catalogue.TabOrder[n];
        // Only fields 187..285, the 99 fields of page 3, are visited in catalogue TabOrder. Each
        // Tab must reach the next of them.
        if (field < 187 || field > 285)
            continue;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), first->Text1(field));
        last = field;
    }
    // Backwards from the first page button: the page's last field.
    pageButton(first, u"bPag1"_s)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), first->Text1(last));
}

void tst_FrmSettingsEdit::shouldKeepTheButtonsAndTitleOverEveryPage()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    for (const QString &page : {u"bPag2"_s, u"bWarbird"_s, u"bPag1"_s, u"bAverageShip"_s}) {
        QTest::mouseClick(pageButton(editor, page), Qt::LeftButton);
        // childAt at the title's centre must find the title itself, so no page's pairs cover it.
        QCOMPARE(editor->childAt(editor->lTitle->geometry().center()), editor->lTitle);
    }
    QTest::mouseClick(pageButton(editor, u"bPag3"_s), Qt::LeftButton);
    QCOMPARE(editor->PagAct, 3);
    // The same holds for the first page button while page 3 is shown.
    QCOMPARE(editor->childAt(pageButton(editor, u"bPag1"_s)->geometry().center()),
             pageButton(editor, u"bPag1"_s));
    // Field 285, the last general setting, must take the focus through its label on page 3.
    QTest::mouseClick(editor->Label1(285), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), editor->Text1(285));
}

QTEST_MAIN(tst_FrmSettingsEdit)
#include "tst_FrmSettingsEdit.moc"
