#include "EditorFixture.h"
#include "FrmFindSetting.h"
#include "SettingField.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

constexpr int SettingName = 1; // Notes:SettingName, the only key with "settingname"
constexpr int Maker = 2;       // Notes:Maker
constexpr int CoMaker = 3;     // Notes:CoMaker
constexpr int BombDamageLevel = 11;
constexpr int AverageField = 961;
// The InitialEnergy entries in keyboard order: Terrier comes before Weasel.
const QList<int> InitialEnergyHits = {318, 319, 320, 321, 323, 322, 324, 325};

// Fills in and confirms the find dialog that the next operation opens.
void answerFindDialog(const QString &text, bool inSection, bool inKey, bool inRemark)
{
    QTimer::singleShot(0, [=] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *dialog = qobject_cast<FrmFindSetting *>(modal);
        if (!dialog) {
            if (modal)
                modal->close();
            QFAIL("no find dialog");
        }
        dialog->tFind->setText(text);
        dialog->chGroup->setChecked(inSection);
        dialog->chName->setChecked(inKey);
        dialog->chRemark->setChecked(inRemark);
        dialog->bFind->click();
    });
}

void closeFindDialog()
{
    QTimer::singleShot(0, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            qobject_cast<FrmFindSetting *>(modal)->bClose->click();
    });
}

// Gives the activation back to the main window, as the window manager does
// once the dialog is gone, and waits for the focus to land in this widget.
bool focusReturnsTo(MainWindowFixture &fixture, const QWidget *widget)
{
    fixture.window->activateWindow();
    return QTest::qWaitFor([widget] { return QApplication::focusWidget() == widget; });
}

void focusField(FrmSettingsEdit *editor, int index, const QString &page = u"bPag1"_s)
{
    editor->findChild<QPushButton *>(page)->click();
    editor->Text1(index)->setFocus();
}

} // namespace

class tst_FindCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shouldMoveToTheFirstHitOnItsPageWhereverTheFocusWas_data();
    void shouldMoveToTheFirstHitOnItsPageWhereverTheFocusWas();
    void shouldSayStringNotFoundAndStayPut();
    void shouldDoNothingWhenTheDialogIsClosed();
    void shouldDoNothingOnFindNextWithoutStoredTextOrHit_data();
    void shouldDoNothingOnFindNextWithoutStoredTextOrHit();
    void shouldVisitEveryHitInKeyboardOrderAndStartAgain();
    void shouldStartFindNextAfterAFocusedSettingElseAtTheFirst_data();
    void shouldStartFindNextAfterAFocusedSettingElseAtTheFirst();
    void shouldFindTheOnlyHitAgain();
};

void tst_FindCommands::shouldMoveToTheFirstHitOnItsPageWhereverTheFocusWas_data()
{
    QTest::addColumn<QString>("section"); // of the Warbird entry
    QTest::newRow("as the catalogue has it") << u"Warbird"_s;
    // The hit is shown on the page that holds its field, whatever its section says.
    QTest::newRow("another ship's name") << u"Shark"_s;
    QTest::newRow("no ship's name") << u"warbird"_s;
}

void tst_FindCommands::shouldMoveToTheFirstHitOnItsPageWhereverTheFocusWas()
{
    QFETCH(QString, section);
    ModMain state = TestModMain();
    state.Catalogue.MasterSettings[318].Section = section;
    MainWindowFixture fixture(state);
    FrmSettingsEdit *editor = fixture.open();
    // A file of the real catalogue names the entry under its own section: the
    // file counts as incomplete.
    fixture.prompts.shown.clear();
    fixture.prompts.unexpected.clear();
    focusField(editor, 323, u"bTerrier"_s);

    answerFindDialog(u"  INITIALenergy "_s, false, true, false);
    editor->FindSetting();

    QVERIFY(focusReturnsTo(fixture, editor->Text1(318)));
    QCOMPARE(editor->PagAct, 4);
    QCOMPARE(editor->Text1_SelectedIndex, 318);
    QVERIFY(!editor->lRemark->text().isEmpty());
    QCOMPARE(fixture.state.FindText, u"INITIALenergy"_s);
    QCOMPARE(fixture.prompts.texts(), QStringList());
}

void tst_FindCommands::shouldSayStringNotFoundAndStayPut()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    // A text that stands only in a value of the document is not searched.
    editor->Text1(SettingName)->setText(u"Zzqq zone"_s);
    focusField(editor, BombDamageLevel);

    answerFindDialog(u"zzqq"_s, true, true, true);
    editor->FindSetting();

    QCOMPARE(fixture.prompts.texts(), QStringList{u"String not found"_s});
    QCOMPARE(fixture.prompts.shown.first().icon, PromptIcon::Information);
    QVERIFY(focusReturnsTo(fixture, editor->Text1(BombDamageLevel)));
    QCOMPARE(editor->PagAct, 1);
    QCOMPARE(editor->Text1_SelectedIndex, BombDamageLevel);
}

void tst_FindCommands::shouldDoNothingWhenTheDialogIsClosed()
{
    ModMain state = TestModMain();
    state.FindText = u"initialenergy"_s;
    MainWindowFixture fixture(state);
    FrmSettingsEdit *editor = fixture.open();
    focusField(editor, BombDamageLevel);

    closeFindDialog();
    editor->FindSetting();

    QCOMPARE(fixture.state.FindCancelled, 1);
    QCOMPARE(fixture.prompts.texts(), QStringList());
    QVERIFY(focusReturnsTo(fixture, editor->Text1(BombDamageLevel)));
    QCOMPARE(editor->PagAct, 1);
}

void tst_FindCommands::shouldDoNothingOnFindNextWithoutStoredTextOrHit_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("before any find") << QString();
    QTest::newRow("no hit") << u"zzqq"_s;
}

void tst_FindCommands::shouldDoNothingOnFindNextWithoutStoredTextOrHit()
{
    QFETCH(QString, stored);
    ModMain state = TestModMain();
    state.FindText = stored;
    state.FindInSection = state.FindInKey = state.FindInRemark = 1;
    MainWindowFixture fixture(state);
    FrmSettingsEdit *editor = fixture.open();
    focusField(editor, 92, u"bPag2"_s);
    const QString remark = editor->lRemark->text();

    editor->FindNextSetting();

    QCOMPARE(fixture.prompts.texts(), QStringList());
    QCOMPARE(QApplication::focusWidget(), editor->Text1(92));
    QCOMPARE(editor->PagAct, 2);
    QCOMPARE(editor->lRemark->text(), remark);
}

void tst_FindCommands::shouldVisitEveryHitInKeyboardOrderAndStartAgain()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    focusField(editor, BombDamageLevel);
    answerFindDialog(u"initialenergy"_s, false, true, false);
    editor->FindSetting();
    QVERIFY(focusReturnsTo(fixture, editor->Text1(InitialEnergyHits[0])));

    for (int n = 1; n <= InitialEnergyHits.size(); ++n) {
        const int expected = InitialEnergyHits[n % InitialEnergyHits.size()];
        editor->FindNextSetting();
        QCOMPARE(QApplication::focusWidget(), editor->Text1(expected));
        QCOMPARE(editor->Text1_SelectedIndex, expected);
        QCOMPARE(editor->PagAct, fixture.state.Catalogue.MasterSettings[expected].Page);
    }
    QCOMPARE(fixture.prompts.texts(), QStringList());
}

void tst_FindCommands::shouldStartFindNextAfterAFocusedSettingElseAtTheFirst_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("focused"); // 0: a page button has the focus
    QTest::addColumn<int>("expected");
    QTest::newRow("a setting focused") << u"bPag1"_s << CoMaker << 960;
    QTest::newRow("a page button focused") << u"bPag1"_s << 0 << Maker;
    QTest::newRow("an average field focused") << u"bAverageShip"_s << AverageField << Maker;
}

void tst_FindCommands::shouldStartFindNextAfterAFocusedSettingElseAtTheFirst()
{
    QFETCH(QString, page);
    QFETCH(int, focused);
    QFETCH(int, expected);
    ModMain state = TestModMain();
    state.FindText = u"maker"_s; // keys of 2, 3 and 960, in this keyboard order
    MainWindowFixture fixture(state);
    FrmSettingsEdit *editor = fixture.open();
    // The last field to have the focus is a setting after the first hit.
    focusField(editor, CoMaker);
    if (focused == 0)
        editor->findChild<QPushButton *>(page)->setFocus();
    else
        focusField(editor, focused, page);

    editor->FindNextSetting();

    QCOMPARE(QApplication::focusWidget(), editor->Text1(expected));
    QCOMPARE(editor->PagAct, 1);
}

void tst_FindCommands::shouldFindTheOnlyHitAgain()
{
    ModMain state = TestModMain();
    state.FindText = u"settingname"_s;
    MainWindowFixture fixture(state);
    FrmSettingsEdit *editor = fixture.open();
    focusField(editor, SettingName);
    editor->lRemark->clear();

    editor->FindNextSetting();

    // The focus went to the page button and back, so the field's focus
    // handling filled the remark line again.
    QCOMPARE(QApplication::focusWidget(), editor->Text1(SettingName));
    QCOMPARE(editor->lRemark->text(), fixture.state.Catalogue.MasterSettings[SettingName].Remark);
}

QTEST_MAIN(tst_FindCommands)
#include "tst_FindCommands.moc"
