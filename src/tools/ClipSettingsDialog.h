#pragma once

#include "ClipSetting.h"
#include "ToolDialog.h"

#include <vector>

class Prompts;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

// The window shared by the export and the import dialog: every entry of a
// 1-based ClipSetting list as one line, all selected at first, for the user
// to choose from. The choice comes back in the entries' Selected fields and
// in the cancelled flag: 1 unless the confirming button closed the dialog.
class ClipSettingsDialog : public ToolDialog {
    Q_OBJECT
public:
    // The texts and name that tell the two dialogs apart.
    struct Wording {
        QString caption;
        QString frameCaption;
        QString confirmName;
        QString confirmCaption;
        QString noneSelected; // the refusal of an empty selection
    };

    ClipSettingsDialog(const Wording &wording, std::vector<ClipSetting> &list, qint32 &cancelled,
                       Prompts &prompts, QWidget *parent);

    void bSelectAll_Click();
    void bSelectNone_Click();
    void bCancel_Click();

    QGroupBox *Frame1;
    QListWidget *List1;
    QPushButton *bSelectAll;
    QPushButton *bSelectNone;
    QLabel *Label1;
    QPushButton *bCancel;

protected:
    // What the confirming button does: the selection goes to the list, and
    // the dialog closes unless nothing is selected.
    void confirm();
    QPushButton *confirmButton() const { return bConfirm; }

    bool Form_KeyDown(const QKeyEvent &event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Form_Load();
    void List1_Click();

    std::vector<ClipSetting> &list;
    qint32 &cancelled;
    Prompts &prompts;
    QString noneSelected;
    QPushButton *bConfirm;
    // Set while the dialog changes the selection itself, so the counter is
    // refreshed once afterwards instead of at every line.
    bool SwFilling = false;
};
