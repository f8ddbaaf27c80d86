/*
 * Shows one ship setting for all eight ships at once, plus their average, in a modal dialog over
 * the settings editor. ReadShipsValues loads the eight ship boxes from the editor's fields for the
 * current setting number and finds the average field by its caption. WriteShipsValues puts the
 * boxes back before each Previous, Next or close. While the boxes are being filled, SwFilling
 * keeps Text1_Change idle; after that, each edit recomputes the average box and the percentage
 * labels. The window position is kept in twips in the shared state between openings.
 */
#include "frmEditShipsValue.h"

#include "AllShipsValues.h"
#include "DesignColours.h"
#include "DesignFont.h"
#include "DesignFrame.h"
#include "FrmSettingsEdit.h"
#include "KeyFilters.h"
#include "ModMain.h"
#include "PairLabel.h"
#include "SettingField.h"
#include "ShipAverages.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The average is the ninth box, index 8, after ship boxes 0..7.
constexpr int AverageBox = ShipCount;
constexpr int RowPitch = 20;
constexpr int TypingLimit = 10;

QString rowCaption(int box)
{
    // ShipNames is used from index 1, so box 0 takes entry 1.
    return box == AverageBox ? u"Average"_s : QString::fromLatin1(ShipNames[box + 1]);
}

int twipsToPixels(qint32 twips, qint32 twipsPerPixel)
{
    // Rounds to the nearest pixel. For example, 1500 twips at 15 twips per pixel gives 100.
    return int(std::lround(double(twips) / twipsPerPixel));
}

// A value the program puts in a box shows from its start.
void showValue(SettingField *box, const QString &text)
{
    box->setText(text);
    // setText leaves the cursor at the end, which would scroll a long value so its start is
    // hidden.
    box->setCursorPosition(0);
}

} // namespace

frmEditShipsValue::frmEditShipsValue(FrmSettingsEdit &editor, ModMain &state, QWidget *parent)
    : ToolDialog(u"Edit Setting For All Ships"_s, QSize(234, 308), parent), editor(editor),
      state(state)
{
    setObjectName(u"frmEditShipsValue"_s);

    Frame1 = new DesignFrame(this, {}, DesignFrame::CaptionWeight::Bold);
    Frame1->setObjectName(u"Frame1"_s);
    Frame1->setGeometry(7, 7, 221, 256);

    // Created in tab order: the nine boxes, Previous, Next, Close.
    for (int k = 0; k <= AverageBox; ++k) {
        // All three widgets of a row move down by RowPitch per k. For example, k = 3 puts the box
        // top at 24 + 60 = 84 and the label top at 87.
        const int top = RowPitch * k;
        auto *label = new QLabel(rowCaption(k), Frame1);
        label->setObjectName(u"Label1_%1"_s.arg(k));
        label->setGeometry(22, 27 + top, 56, 13);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setFont(DesignFont(8.25, k != AverageBox));

        auto *box = new SettingField(k, *this, Frame1);
        box->setObjectName(u"Text1_%1"_s.arg(k));
        box->setGeometry(82, 24 + top, 57, 19);
        // Only typing is limited; a longer text from the editor is shown whole.
        box->setMaxLength(std::numeric_limits<int>::max());
        if (k != AverageBox)
            box->setTypingLimit(TypingLimit);
        // k is captured by value, so each box reports its own index.
        connect(box, &QLineEdit::textChanged, this, [this, k] { Text1_Change(k); });
        Text1.append(box);

        if (k != AverageBox) {
            auto *percentage = new QLabel(Frame1);
            percentage->setObjectName(u"lAvg_%1"_s.arg(k));
            percentage->setGeometry(143, 27 + top, 76, 11);
            percentage->setTextFormat(Qt::PlainText);
            lAvg.append(percentage);
        }
    }

    auto *bPreviousSetting =
        ToolButton(Frame1, u"bPreviousSetting"_s, u"&Previous"_s, {20, 218, 82, 26});
    auto *bNextSetting = ToolButton(Frame1, u"bNextSetting"_s, u"&Next"_s, {121, 218, 82, 26});
    auto *bClose = ToolButton(this, u"bClose"_s, u"&Close"_s, {64, 273, 106, 28});
    connect(bPreviousSetting, &QPushButton::clicked, this, [this] { bPreviousSetting_Click(); });
    connect(bNextSetting, &QPushButton::clicked, this, [this] { bNextSetting_Click(); });
    connect(bClose, &QPushButton::clicked, this, [this] { bClose_Click(); });

    Form_Load();
}

void frmEditShipsValue::Form_Load()
{
    // EditShipsLeft and EditShipsTop are in twips. Dividing by the screen's twips per pixel
    // restores the pixel position that Form_QueryUnload saved.
    move(twipsToPixels(state.EditShipsLeft, state.Screen.TwipsPerPixelX),
         twipsToPixels(state.EditShipsTop, state.Screen.TwipsPerPixelY));
}

void frmEditShipsValue::showEvent(QShowEvent *event)
{
    ToolDialog::showEvent(event);
    // The modal dialog becomes the active window once, when it is shown; a
    // spontaneous show is the window coming back, not a new activation.
    if (!event->spontaneous())
        Form_Activate();
}

void frmEditShipsValue::Form_Activate()
{
    // This runs on every activation, so the average box never takes typing and always shows the
    // locked palette.
    SettingField *average = Text1[AverageBox];
    average->setReadOnly(true);
    average->setPalette(LockedBoxPalette());

    // NumShipSetting is public and read here, so the setting shown is whatever it holds at
    // activation, 1 unless it was changed.
    ReadShipsValues(NumShipSetting);

    // On a general page there is no box of the page: the focus stays where
    // ReadShipsValues put it.
    if (editor.PagAct >= PageCode::FirstShip && editor.PagAct <= PageCode::LastShip)
        Text1[editor.PagAct - PageCode::FirstShip]->setFocus();
    else if (editor.PagAct == PageCode::AverageShip)
        average->setFocus();
}

bool frmEditShipsValue::Form_KeyDown(const QKeyEvent &event)
{
    // Plain Esc and plain Enter both close the dialog, which also saves. Any other press goes on
    // to the control.
    if (!isPlain(event, Qt::Key_Escape) && !isPlain(event, Qt::Key_Return))
        return false;
    bClose_Click();
    return true;
}

void frmEditShipsValue::closeEvent(QCloseEvent *event)
{
    // Saving runs before the base close handling, so the boxes reach the editor whichever way the
    // dialog is closed.
    Form_QueryUnload();
    ToolDialog::closeEvent(event);
}

void frmEditShipsValue::Form_QueryUnload()
{
    WriteShipsValues();
    const QPoint outerTopLeft = pos();
    // Turns pixels back into twips, the inverse of Form_Load. pos() is the frame's top left, which
    // is also what move() sets.
    state.EditShipsLeft = outerTopLeft.x() * state.Screen.TwipsPerPixelX;
    state.EditShipsTop = outerTopLeft.y() * state.Screen.TwipsPerPixelY;
}

void frmEditShipsValue::bPreviousSetting_Click()
{
    // The boxes must go back before the number changes, because shipField uses the WarbirdIndex of
    // the setting just read.
    WriteShipsValues();
    // Wraps around: Previous from setting 1 goes to ShipSettingCount, and Next from the last
    // setting goes back to 1.
    NumShipSetting = NumShipSetting > 1 ? NumShipSetting - 1 : ShipSettingCount;
    ReadShipsValues(NumShipSetting);
}

void frmEditShipsValue::bNextSetting_Click()
{
    WriteShipsValues();
    NumShipSetting = NumShipSetting < ShipSettingCount ? NumShipSetting + 1 : 1;
    ReadShipsValues(NumShipSetting);
}

void frmEditShipsValue::bClose_Click()
{
    close();
}

void frmEditShipsValue::Text1_GotFocus(int Index)
{
    SettingField *box = Text1[Index];
    // The whole text is selected so typing replaces it. FocusShip lets ReadShipsValues put the
    // focus back on this box after a step.
    box->setSelection(0, int(box->text().size()));
    FocusShip = Index;
}

void frmEditShipsValue::Text1_KeyPress(int, qint16 &KeyAscii)
{
    FilterNumericKey(KeyAscii);
}

void frmEditShipsValue::Text1_Change(int)
{
    // Filling sets the boxes one at a time. Recomputing in between would mix old and new values.
    if (SwFilling)
        return;
    // A new average is itself a change of the average box; that second run
    // finds the same text and so changes nothing more.
    const QString averageText = AllShipsAverageText(shipBoxTexts());
    if (Text1[AverageBox]->text() != averageText)
        showValue(Text1[AverageBox], averageText);
    showPercentages();
}

ShipBoxTexts frmEditShipsValue::shipBoxTexts() const
{
    ShipBoxTexts boxTexts;
    for (int k = 0; k < ShipCount; ++k)
        boxTexts[k] = Text1[k]->text();
    return boxTexts;
}

void frmEditShipsValue::showPercentages()
{
    const ShipBoxTexts percentages =
        AllShipsPercentageTexts(shipBoxTexts(), Text1[AverageBox]->text());
    for (int k = 0; k < ShipCount; ++k)
        lAvg[k]->setText(percentages[k]);
}

int frmEditShipsValue::shipField(int box) const
{
    // WarbirdIndex is the Warbird's field. Adding ShipOffset, used from index 1 like ShipNames,
    // gives another ship's field for the same setting.
    return WarbirdIndex + ShipOffset[box + 1];
}

void frmEditShipsValue::ReadShipsValues(int n)
{
    SwFilling = true;
    // This must be set before shipField is called below.
    WarbirdIndex = editor.GetWarbirdSettingIndex(n);
    for (int k = 0; k < ShipCount; ++k)
        showValue(Text1[k], editor.FieldText(shipField(k)));

    // The average field is the one whose label shows the setting's Key; of
    // several, the last.
    const QString key = editor.GetSettingName(WarbirdIndex);
    // The scan does not stop at a match. With no match, the average box keeps the text it had
    // before.
    for (int j = 1; j <= ShipSettingCount; ++j) {
        const int averageField = state.Layout.ShipSettingIdx[AverageShipNumber][j].Index;
        if (editor.LabelCaption(averageField) == key)
            showValue(Text1[AverageBox], editor.FieldText(averageField));
    }
    // Called here because SwFilling made every textChanged handler above return early.
    showPercentages();

    Frame1->setTitle(key);
    const QString rangeAndRemark =
        RangePiece(state.Catalogue.MasterSettings[WarbirdIndex]) + editor.GetRemark(WarbirdIndex);
    Frame1->setToolTip(rangeAndRemark);
    editor.lRemark->setText(rangeAndRemark);

    // Puts the focus on the box used last, which is box 0 on the first read.
    Text1[FocusShip]->setFocus();
    // Cleared only after setFocus, so any change raised above is still ignored.
    SwFilling = false;
}

void frmEditShipsValue::WriteShipsValues()
{
    // Nothing is checked here: saving validates the fields.
    for (int k = 0; k < ShipCount; ++k)
        editor.SetFieldText(shipField(k), Text1[k]->text());
}
