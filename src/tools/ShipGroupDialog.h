#pragma once

#include "ShipGroups.h"
#include "ToolDialog.h"

#include <QAbstractItemView>
#include <QList>

#include <optional>

class Prompts;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

// What the copy and swap dialogs share: the two ship lists with their labels,
// the frame of group boxes, the action button and Cancel, the opening state,
// and Esc as Cancel.
class ShipGroupDialog : public ToolDialog {
    Q_OBJECT
public:
    QListWidget *List1;
    QListWidget *List2;
    QCheckBox *Check1(int Index) const { return checks[Index]; }
    QLabel *Label1;
    QLabel *Label2;
    QGroupBox *Frame1;
    QPushButton *bCancel;

    void Check1_Click(int Index);
    void bCancel_Click();

protected:
    struct Design {
        QString caption;
        QString originLabel;
        QString otherLabel;
        QAbstractItemView::SelectionMode otherSelection;
        QString frame;
        QString actionName;
        QString actionCaption;
    };
    ShipGroupDialog(const Design &design, Prompts &prompts, QWidget *parent);

    bool Form_KeyDown(const QKeyEvent &event) override;

    // The values of the seven boxes, disabled ones included; when none is
    // ticked, refuses with this message and returns nothing.
    std::optional<GroupChecks> tickedGroups(const QString &refusal);
    // The list position selected in a single-selection list; -1 when none.
    static int selectedPosition(const QListWidget *list);
    // Shows a refusal and moves the focus to the control it concerns.
    void refuse(const QString &message, QWidget *focus);

    QPushButton *actionButton;

private:
    QList<QCheckBox *> checks;
    Prompts &prompts;
};
