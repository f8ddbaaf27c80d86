/*
 * Base dialog shared by the ship copy and swap tools: two lists of all ships, a frame of seven
 * group check boxes, an action button and Cancel. The Design passed by a subclass supplies the
 * captions, the action button's name and the second list's selection mode. The subclass connects
 * the action button itself and uses selectedPosition, tickedGroups and refuse to check the choices
 * before calling the editor. Box 0 enables or disables boxes 1..6.
 */
#include "ShipGroupDialog.h"

#include "DesignFrame.h"
#include "LayoutTables.h"
#include "Prompts.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

// Top edges of the group boxes; the array's size sets how many boxes are made and so how many
// entries checks holds.
constexpr int CheckTops[7] = {18, 35, 51, 67, 83, 100, 115};

QListWidget *shipList(QWidget *parent, const QString &name, const QRect &place)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    list->setGeometry(place);
    // Row r of each list holds ship r + 1, which is why the subclasses add 1 to a list position.
    for (int s = 1; s <= ShipCount; ++s)
        list->addItem(QString::fromLatin1(ShipNames[s]));
    return list;
}

QLabel *listLabel(QWidget *parent, const QString &name, const QString &text, const QRect &place)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    return label;
}

} // namespace

ShipGroupDialog::ShipGroupDialog(const Design &design, Prompts &prompts, QWidget *parent)
    : ToolDialog(design.caption, QSize(268, 357), parent), prompts(prompts)
{
    List1 = shipList(this, u"List1"_s, {17, 28, 98, 132});
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List2 = shipList(this, u"List2"_s, {153, 28, 98, 132});
    List2->setSelectionMode(design.otherSelection);
    Label1 = listLabel(this, u"Label1"_s, design.originLabel, {17, 12, 98, 13});
    Label2 = listLabel(this, u"Label2"_s, design.otherLabel, {153, 12, 98, 13});

    Frame1 = new DesignFrame(this, design.frame);
    Frame1->setObjectName(u"Frame1"_s);
    Frame1->setGeometry(7, 171, 254, 137);
    for (int i = 0; i < int(std::size(CheckTops)); ++i) {
        QCheckBox *box =
            ToolCheckBox(Frame1, u"Check1_%1"_s.arg(i), QString::fromLatin1(ShipGroupCaptions[i]),
                         {8, CheckTops[i], 241, 13});
        // "All Settings" is ticked at opening, so the six groups are greyed out.
        box->setChecked(i == 0);
        box->setEnabled(i == 0);
        // Every box is connected, but Check1_Click acts only on box 0.
        connect(box, &QCheckBox::toggled, this, [this, i] { Check1_Click(i); });
        checks.append(box);
    }

    actionButton = ToolButton(this, design.actionName, design.actionCaption, {18, 320, 106, 28});
    bCancel = ToolButton(this, u"bCancel"_s, u"Ca&ncel"_s, {144, 320, 106, 28});
    connect(bCancel, &QPushButton::clicked, this, &ShipGroupDialog::bCancel_Click);

    // The tab order runs List1, List2, the seven boxes, the action button, then Cancel; chain
    // links each widget after the one before it.
    QWidget *previous = List1;
    const auto chain = [&previous](QWidget *next) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    };
    chain(List2);
    for (QCheckBox *box : checks)
        chain(box);
    chain(actionButton);
    chain(bCancel);
    // Without a current item, a list that takes the focus would make its
    // first ship the current one and draw it as if chosen.
    List1->setCurrentIndex({});
    List2->setCurrentIndex({});
    List1->setFocus();
}

void ShipGroupDialog::Check1_Click(int Index)
{
    if (Index != 0)
        return;
    // Ticking box 0 disables boxes 1..6 without clearing their ticks, so their earlier states stay
    // as they were.
    const bool groupsOpen = !checks[0]->isChecked();
    for (int i = 1; i < checks.size(); ++i)
        checks[i]->setEnabled(groupsOpen);
}

void ShipGroupDialog::bCancel_Click()
{
    close();
}

bool ShipGroupDialog::Form_KeyDown(const QKeyEvent &event)
{
    // Only Esc is taken; Return and every other key go on to the focused control.
    if (!isPlain(event, Qt::Key_Escape))
        return false;
    bCancel_Click();
    return true;
}

std::optional<GroupChecks> ShipGroupDialog::tickedGroups(const QString &refusal)
{
    // Chk starts at all 0 and box i writes slot i, so with box 0 ticked alone only Chk[0] is 1.
    GroupChecks Chk{};
    for (int i = 0; i < checks.size(); ++i)
        Chk[i] = checks[i]->isChecked() ? 1 : 0;
    // The refusal focuses box 0, the one box that stays enabled.
    if (std::ranges::find(Chk, 1) == Chk.end()) {
        refuse(refusal, checks[0]);
        return std::nullopt;
    }
    return Chk;
}

int ShipGroupDialog::selectedPosition(const QListWidget *list)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    // The row of the first selected item; callers use it only on lists in single-selection mode.
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

void ShipGroupDialog::refuse(const QString &message, QWidget *focus)
{
    prompts.critical(message);
    focus->setFocus(Qt::OtherFocusReason);
}
