/*
 * Edits one text setting of the editor in a box wider than its field. SettingIndex must be set
 * before showing, because each show reloads the frame title from the catalogue's section and key,
 * the remark as tooltip and editor label, and the box from the editor's current field text.
 * Accept, or Return, writes the box back through the editor and closes; Cancel or Esc rejects
 * without writing.
 */
#include "FrmEditAlphanum.h"

#include "DesignFrame.h"
#include "FrmSettingsEdit.h"
#include "KeyFilters.h"
#include "ModMain.h"
#include "SettingField.h"
#include "TrimSpaces.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Caps what can be typed into the box; its maximum length is left unbounded.
constexpr int ValueTypingLimit = 99;

} // namespace

FrmEditAlphanum::FrmEditAlphanum(FrmSettingsEdit &editor, const ModMain &state, QWidget *parent)
    : ToolDialog(u"Edit Alphanumeric Setting"_s, QSize(752, 109), parent), editor(editor),
      state(state)
{
    setObjectName(u"FrmEditAlphanum"_s);

    // Created in keyboard order: tSetting, Accept, Cancel.
    Frame1 = new DesignFrame(this, {}, DesignFrame::CaptionWeight::Bold);
    Frame1->setObjectName(u"Frame1"_s);
    Frame1->setGeometry(7, 5, 739, 54);

    tSetting = new SettingField(0, *this, Frame1);
    tSetting->setObjectName(u"tSetting"_s);
    tSetting->setGeometry(9, 21, 719, 19);
    // Only typing is limited; a longer value from the field is shown whole.
    tSetting->setMaxLength(std::numeric_limits<int>::max());
    tSetting->setTypingLimit(ValueTypingLimit);

    bAccept = ToolButton(this, u"bAccept"_s, u"&Accept"_s, {260, 72, 106, 28});
    bCancel = ToolButton(this, u"bCancel"_s, u"Ca&ncel"_s, {386, 72, 106, 28});
    connect(bAccept, &QPushButton::clicked, this, &FrmEditAlphanum::bAccept_Click);
    connect(bCancel, &QPushButton::clicked, this, &FrmEditAlphanum::bCancel_Click);

    tSetting->setFocus();
}

void FrmEditAlphanum::showEvent(QShowEvent *event)
{
    ToolDialog::showEvent(event);
    Form_Activate();
}

void FrmEditAlphanum::Form_Activate()
{
    // Runs on every show, so a reused dialog picks up a new SettingIndex and the field's current
    // text.
    const MasterSetting &entry = state.Catalogue.MasterSettings[SettingIndex];
    const QString remark = TrimSpaces(entry.Remark);
    Frame1->setTitle(entry.Section + u':' + entry.Key);
    Frame1->setToolTip(remark);
    editor.lRemark->setText(remark);
    tSetting->setText(editor.FieldText(SettingIndex));
}

void FrmEditAlphanum::Text1_GotFocus(int)
{
    // The whole text is selected when the box takes the focus, so typing replaces it.
    tSetting->setSelection(0, int(tSetting->text().size()));
}

void FrmEditAlphanum::Text1_KeyPress(int, qint16 &KeyAscii)
{
    // Each key typed into the box goes through FilterTextKey before the box takes it.
    FilterTextKey(KeyAscii);
}

void FrmEditAlphanum::bAccept_Click()
{
    // The field's own change handling marks the document and updates its average.
    editor.SetFieldText(SettingIndex, tSetting->text());
    accept();
}

void FrmEditAlphanum::bCancel_Click()
{
    reject();
}

bool FrmEditAlphanum::Form_KeyDown(const QKeyEvent &event)
{
    // Esc and Return are consumed here; other keys return false and go on to the focused control.
    if (isPlain(event, Qt::Key_Escape)) {
        bCancel_Click();
        return true;
    }
    if (isPlain(event, Qt::Key_Return)) {
        bAccept_Click();
        return true;
    }
    return false;
}

bool FrmEditAlphanum::eventFilter(QObject *watched, QEvent *event)
{
    // The frame's tooltip is the frame's own: the box inside it shows none.
    if (watched == tSetting && event->type() == QEvent::ToolTip)
        return true;
    return ToolDialog::eventFilter(watched, event);
}
