/*
 * Tests how the settings editor looks under a dark application palette. It checks that every
 * caption fits its label and that labels and fields draw the design's text and background colours.
 * It also checks that a long value shows from its first character after it is written by loading,
 * importing, or either tool dialog. Each test opens a fresh editor through MainWindowFixture. Tool
 * dialogs are driven by a zero-delay timer that finds the active modal widget once the tool has
 * opened its dialog.
 */
#include "DarkPalette.h"
#include "DesignColours.h"
#include "EditorFixture.h"
#include "PairLabel.h"
#include "SettingField.h"

#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {
constexpr int SettingName = 1;     // text setting
constexpr int WarbirdEnergy = 318; // ship setting
// Long enough not to fit a field, so a value shown from its end would leave the cursor away from
// 0.
const QString LongText = u"Sheep successfully cloned, hello Dolly"_s;

enum class Writer { Read, Import, TextSettingEditor, AllShipsEditor };

// The darkest colour drawn inside a widget, over what lies behind it; a
// border of two pixels is left out.
QColor darkest(FrmSettingsEdit *editor, QWidget *widget)
{
    // Grabbing the editor, not the widget alone, takes in whatever the editor paints behind the
    // widget.
    const QRect inside =
        QRect(widget->mapTo(editor, QPoint()), widget->size()).adjusted(2, 2, -2, -2);
    const QImage image = editor->grab(inside).toImage();
    // Starting from white means any darker pixel replaces it. An area with nothing darker returns
    // white.
    QColor found = Qt::white;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.lightness() < found.lightness())
                found = colour;
        }
    return found;
}

// Within the little an edge loses to smoothing.
bool near(const QColor &drawn, const QColor &expected)
{
    // Each channel may differ by up to 40 of 255. For example, a drawn (30, 30, 30) still counts
    // as black.
    return qAbs(drawn.red() - expected.red()) <= 40 &&
           qAbs(drawn.green() - expected.green()) <= 40 &&
           qAbs(drawn.blue() - expected.blue()) <= 40;
}

// Runs a tool of the editor; `steps` act on its dialog and close it.
void runTool(const std::function<void()> &tool, const std::function<void(QWidget *)> &steps)
{
    // The timer fires from the event loop, so by then the tool's dialog is the active modal
    // widget. If no modal widget is active, the steps are skipped.
    QTimer::singleShot(0, [steps] {
        if (QWidget *dialog = QApplication::activeModalWidget())
            steps(dialog);
    });
    // The timer is armed first because tool() may not return until its dialog has closed.
    tool();
}

template <typename Control> Control *control(QWidget *dialog, const QString &name)
{
    return dialog->findChild<Control *>(name);
}
} // namespace

Q_DECLARE_METATYPE(Writer)

// The editor window as the user sees it, on a desktop with a dark colour
// scheme: the design's colours and every caption whole.
class tst_EditorLook : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void shouldFitEveryCaptionInItsLabel();
    void shouldDrawTheDesignColours_data();
    void shouldDrawTheDesignColours();
    void shouldShowAWrittenValueFromItsStart_data();
    void shouldShowAWrittenValueFromItsStart();
};

void tst_EditorLook::initTestCase()
{
    // Set once, before any editor is built, so every window starts from the dark palette.
    QApplication::setPalette(DarkPalette());
}

void tst_EditorLook::shouldFitEveryCaptionInItsLabel()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    for (int i = 1; i <= FieldCount; ++i) {
        const PairLabel *label = editor->Label1(i);
        // Measured with the label's own font, so bold or resized text is taken into account.
        const int width = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(width <= label->width(),
                 qPrintable(u"\"%1\" is %2 pixels wide in %3 %4px"_s.arg(
                     label->text(), QString::number(width), QFontInfo(label->font()).family(),
                     QString::number(QFontInfo(label->font()).pixelSize()))));
    }
}

void tst_EditorLook::shouldDrawTheDesignColours_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background"); // invalid: the window's picture shows through
    const QColor black = Qt::black;
    // Each row first presses a page button, so the widget under test is visible.
    QTest::newRow("label") << u"bPag1"_s << u"Label1_11"_s << black << QColor();
    QTest::newRow("page title") << u"bPag1"_s << u"lTitle"_s << black << QColor();
    QTest::newRow("remark line") << u"bPag1"_s << u"lRemark"_s << RemarkTextColour << QColor();
    QTest::newRow("field") << u"bPag1"_s << u"Text1_11"_s << black << QColor(Qt::white);
    QTest::newRow("ship field") << u"bWarbird"_s << u"Text1_318"_s << black << QColor(Qt::white);
    QTest::newRow("average field")
        << u"bAverageShip"_s << u"Text1_961"_s << black << QColor(232, 232, 232);
}

void tst_EditorLook::shouldDrawTheDesignColours()
{
    QFETCH(QString, page);
    QFETCH(QString, name);
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    editor->findChild<QPushButton *>(page)->click();
    // The remark line is empty until a field has the focus. Giving it text gives darkest something
    // to find.
    editor->lRemark->setText(u"Remark"_s);
    auto *widget = editor->findChild<QWidget *>(name);
    QVERIFY(widget && widget->isVisible());

    // The darkest pixel should be the text colour, whatever the dark palette would give.
    const QColor drawn = darkest(editor, widget);
    QVERIFY2(near(drawn, text), qPrintable(drawn.name()));
    if (background.isValid()) {
        const QImage image = widget->grab().toImage();
        // Sampled four pixels in from the right edge, halfway down: to the right of short text but
        // still inside the frame.
        QCOMPARE(image.pixelColor(image.width() - 4, image.height() / 2), background);
    }
}

void tst_EditorLook::shouldShowAWrittenValueFromItsStart_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<int>("field");
    QTest::newRow("read") << Writer::Read << SettingName;
    QTest::newRow("import") << Writer::Import << SettingName;
    QTest::newRow("text-setting editor") << Writer::TextSettingEditor << SettingName;
    QTest::newRow("all-ships editor") << Writer::AllShipsEditor << WarbirdEnergy;
}

void tst_EditorLook::shouldShowAWrittenValueFromItsStart()
{
    QFETCH(Writer, writer);
    QFETCH(int, field);
    MainWindowFixture fixture;
    SettingValues values = DefaultValues();
    // Only the Read case puts the long text into the file's values. The other cases start from the
    // defaults and write it later.
    if (writer == Writer::Read)
        values[field] = LongText;
    FrmSettingsEdit *editor = fixture.open(values);
    // The two editors work on the field that has the focus.
    if (field == WarbirdEnergy)
        editor->findChild<QPushButton *>(u"bWarbird"_s)->click();
    if (writer == Writer::TextSettingEditor || writer == Writer::AllShipsEditor)
        editor->Text1(field)->setFocus();

    switch (writer) {
    case Writer::Read:
        break;
    case Writer::Import:
        QGuiApplication::clipboard()->setText(u"Notes:SettingName:"_s + LongText);
        runTool([editor] { editor->ImportSettingsFromClipboard(); },
                [](QWidget *dialog) { control<QPushButton>(dialog, u"bImport"_s)->click(); });
        break;
    case Writer::TextSettingEditor:
        runTool([editor] { editor->EditAlphanum(); },
                [](QWidget *dialog) {
                    control<QLineEdit>(dialog, u"tSetting"_s)->setText(LongText);
                    control<QPushButton>(dialog, u"bAccept"_s)->click();
                });
        break;
    case Writer::AllShipsEditor:
        runTool([editor] { editor->EditShipsValue(); },
                [](QWidget *dialog) {
                    // Box 0 is filled, and closing the dialog writes the boxes back into the
                    // editor's fields, so Text1(field) should then hold LongText.
                    control<QLineEdit>(dialog, u"Text1_0"_s)->setText(LongText);
                    dialog->close();
                });
        break;
    }
    QCOMPARE(editor->Text1(field)->text(), LongText);
    // Position 0 means the start of the value is what shows.
    QCOMPARE(editor->Text1(field)->cursorPosition(), 0);
}

QTEST_MAIN(tst_EditorLook)
#include "tst_EditorLook.moc"
