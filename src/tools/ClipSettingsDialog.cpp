/*
 * Builds the shared export/import window and fills List1 with entries 1 onward of the list, all of
 * them selected, so row r stands for entry r + 1. Changes to the selection refresh the "Selected"
 * counter, while SwFilling holds back the refresh during bulk changes. The confirming button
 * copies each row's selection into its entry's Selected field and sets cancelled to 0. Cancel and
 * Escape set it to 1.
 */
#include "ClipSettingsDialog.h"

#include "ClipboardSettings.h"
#include "DesignFrame.h"
#include "MousePointer.h"
#include "Prompts.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;

ClipSettingsDialog::ClipSettingsDialog(const Wording &wording, std::vector<ClipSetting> &list,
                                       qint32 &cancelled, Prompts &prompts, QWidget *parent)
    : ToolDialog(wording.caption, QSize(369, 481), parent), list(list), cancelled(cancelled),
      prompts(prompts), noneSelected(wording.noneSelected)
{
    Frame1 = new DesignFrame(this, wording.frameCaption);
    Frame1->setObjectName(u"Frame1"_s);
    Frame1->setGeometry(6, 9, 358, 407);

    List1 = new QListWidget(Frame1);
    List1->setObjectName(u"List1"_s);
    List1->setGeometry(9, 16, 337, 355);
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);

    bSelectAll = ToolButton(Frame1, u"bSelectAll"_s, u"Select &All"_s, {9, 379, 86, 18});
    bSelectNone = ToolButton(Frame1, u"bSelectNone"_s, u"Select &None"_s, {104, 379, 86, 18});

    Label1 = new QLabel(Frame1);
    Label1->setObjectName(u"Label1"_s);
    // Right-aligned up to the frame's edge, as designed, but reaching left to
    // the Select None button, so that six-digit counts show whole.
    Label1->setGeometry(196, 381, 150, 12);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    bConfirm = ToolButton(this, wording.confirmName, wording.confirmCaption, {67, 441, 106, 28});
    bCancel = ToolButton(this, u"bCancel"_s, u"&Cancel"_s, {194, 441, 106, 28});

    setTabOrder(List1, bSelectAll);
    setTabOrder(bSelectAll, bSelectNone);
    setTabOrder(bSelectNone, bConfirm);
    setTabOrder(bConfirm, bCancel);
    List1->setFocus();

    connect(List1, &QListWidget::itemSelectionChanged, this, [this] { List1_Click(); });
    connect(bSelectAll, &QPushButton::clicked, this, [this] { bSelectAll_Click(); });
    connect(bSelectNone, &QPushButton::clicked, this, [this] { bSelectNone_Click(); });
    connect(bConfirm, &QPushButton::clicked, this, [this] { confirm(); });
    connect(bCancel, &QPushButton::clicked, this, [this] { bCancel_Click(); });

    Form_Load();
}

void ClipSettingsDialog::Form_Load()
{
    // Set to 1 at load, so any close other than confirming leaves the flag at 1.
    cancelled = 1;
    SwFilling = true;
    for (std::size_t i = 1; i < list.size(); ++i)
        List1->addItem(ClipSettingListLine(list[i]));
    List1->selectAll();
    // NoUpdate puts the cursor on the first row without undoing the full selection. An empty list
    // has no row to mark.
    if (List1->count() > 0)
        List1->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    SwFilling = false;
    // One refresh once the list is filled, for example "Selected: 5/5".
    List1_Click();
}

void ClipSettingsDialog::showEvent(QShowEvent *event)
{
    // The list has laid out its lines by now: the busy pointer of its
    // building ends as the dialog comes up.
    ToolDialog::showEvent(event);
    MousePointer::normal();
}

void ClipSettingsDialog::List1_Click()
{
    if (SwFilling)
        return;
    Label1->setText(u"Selected: %1/%2"_s.arg(List1->selectedItems().size()).arg(List1->count()));
}

void ClipSettingsDialog::bSelectAll_Click()
{
    SwFilling = true;
    List1->selectAll();
    SwFilling = false;
    List1_Click();
}

void ClipSettingsDialog::bSelectNone_Click()
{
    SwFilling = true;
    List1->clearSelection();
    SwFilling = false;
    List1_Click();
}

void ClipSettingsDialog::confirm()
{
    bool anySelected = false;
    for (std::size_t i = 1; i < list.size(); ++i) {
        // Relies on the list keeping the length it had at load: row i − 1 belongs to entry i.
        list[i].Selected = List1->item(int(i) - 1)->isSelected();
        anySelected = anySelected || list[i].Selected;
    }
    // With nothing selected the dialog stays open, focus returns to the list, and cancelled stays
    // at 1.
    if (!anySelected) {
        prompts.critical(noneSelected);
        List1->setFocus();
        return;
    }
    cancelled = 0;
    accept();
}

void ClipSettingsDialog::bCancel_Click()
{
    cancelled = 1;
    reject();
}

bool ClipSettingsDialog::Form_KeyDown(const QKeyEvent &event)
{
    // Only a plain Escape, as isPlain judges it, cancels. Any other key returns false.
    if (!isPlain(event, Qt::Key_Escape))
        return false;
    bCancel_Click();
    return true;
}
