/*
 * Find dialog that reads and writes the search options kept in the shared state. Each show sets
 * FindCancelled to 1 and loads the stored text and the three place options into the controls. Only
 * a Find that passes both checks stores the options and clears the flag; presetting the flag on
 * show is what makes every other way out count as cancelled.
 */
#include "FrmFindSetting.h"

#include "DesignFrame.h"
#include "ModMain.h"
#include "Prompts.h"
#include "SettingField.h"
#include "TrimSpaces.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// The box accepts at most 40 characters of search text.
constexpr int FindTextLimit = 40;

// The options are stored as 1 or 0, since the search counts an option only when it is exactly 1.
qint32 boxValue(const QCheckBox *box)
{
    return box->isChecked() ? 1 : 0;
}

} // namespace

FrmFindSetting::FrmFindSetting(ModMain &state, Prompts &prompts, QWidget *parent)
    : ToolDialog(u"Find Setting"_s, QSize(312, 144), parent), state(state), prompts(prompts)
{
    setObjectName(u"FrmFindSetting"_s);

    // Created in keyboard order: tFind, the three boxes, Find, Close.
    Frame1 = new DesignFrame(this);
    Frame1->setObjectName(u"Frame1"_s);
    Frame1->setGeometry(5, -1, 302, 141);

    Label1 = new QLabel(u"Find:"_s, Frame1);
    Label1->setObjectName(u"Label1"_s);
    Label1->setGeometry(19, 22, 24, 13);

    tFind = new SettingField(0, *this, Frame1);
    tFind->setObjectName(u"tFind"_s);
    tFind->setGeometry(50, 19, 232, 19);
    tFind->setMaxLength(FindTextLimit);

    Frame2 = new DesignFrame(Frame1, u"Search"_s);
    Frame2->setObjectName(u"Frame2"_s);
    Frame2->setGeometry(19, 48, 113, 83);
    chGroup = ToolCheckBox(Frame2, u"chGroup"_s, u"Setting Section"_s, {9, 17, 101, 13});
    chName = ToolCheckBox(Frame2, u"chName"_s, u"Setting Key"_s, {9, 40, 101, 13});
    chRemark = ToolCheckBox(Frame2, u"chRemark"_s, u"Setting Remark"_s, {9, 63, 101, 13});

    bFind = ToolButton(Frame1, u"bFind"_s, u"&Find"_s, {155, 54, 127, 30});
    bClose = ToolButton(Frame1, u"bClose"_s, u"&Close"_s, {155, 100, 127, 30});
    connect(bFind, &QPushButton::clicked, this, &FrmFindSetting::bFind_Click);
    connect(bClose, &QPushButton::clicked, this, &FrmFindSetting::bClose_Click);

    tFind->setFocus();
}

void FrmFindSetting::showEvent(QShowEvent *event)
{
    ToolDialog::showEvent(event);
    Form_Activate();
}

void FrmFindSetting::Form_Activate()
{
    // Set first, so that closing by the window frame, which calls neither button handler, still
    // counts as cancelled.
    state.FindCancelled = 1;
    tFind->setText(state.FindText);
    // Only a stored value of exactly 1 ticks a box.
    chGroup->setChecked(state.FindInSection == 1);
    chName->setChecked(state.FindInKey == 1);
    chRemark->setChecked(state.FindInRemark == 1);
}

void FrmFindSetting::Text1_GotFocus(int)
{
    // The whole search text is selected when the box takes the focus, so typing replaces it.
    tFind->setSelection(0, int(tFind->text().size()));
}

void FrmFindSetting::bFind_Click()
{
    // Both the empty check and the stored text use the TrimSpaces form of the box, so text that it
    // reduces to nothing is refused.
    const QString text = TrimSpaces(tFind->text());
    if (text.isEmpty()) {
        prompts.information(u"Insert text to find"_s);
        tFind->setFocus();
        return;
    }
    // At least one place to search must be ticked; on refusal the focus goes to the key box.
    if (!chGroup->isChecked() && !chName->isChecked() && !chRemark->isChecked()) {
        prompts.information(u"Select where to search"_s);
        chName->setFocus();
        return;
    }
    // The state changes only after both checks pass, so a refused Find leaves the earlier options
    // untouched.
    state.FindText = text;
    state.FindInSection = boxValue(chGroup);
    state.FindInKey = boxValue(chName);
    state.FindInRemark = boxValue(chRemark);
    state.FindCancelled = 0;
    accept();
}

void FrmFindSetting::bClose_Click()
{
    state.FindCancelled = 1;
    reject();
}

// Esc acts as Close and Return as Find.
bool FrmFindSetting::Form_KeyDown(const QKeyEvent &event)
{
    if (isPlain(event, Qt::Key_Escape)) {
        bClose_Click();
        return true;
    }
    if (isPlain(event, Qt::Key_Return)) {
        bFind_Click();
        return true;
    }
    return false;
}
