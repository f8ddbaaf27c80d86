#pragma once

#include "FieldEvents.h"
#include "PageLayout.h"
#include "PageMembers.h"
#include "ShipGroups.h"

#include <QWidget>

#include <array>
#include <vector>

class MDIForm1;
class PairLabel;
class Prompts;
class QLabel;
class QPushButton;
class SettingField;
struct ModMain;

// The editor window of one settings file, and its document: the values of the
// 960 settings live in its fields.
//
// A page's pairs are built the first time the page is shown or one of its
// controls is asked for, so a pair is in one of three states:
// - not built: the window holds its text and tooltip (texts, tooltips), and
//   every read and write of the value goes there;
// - built, on a page outside the window: its widgets show the text, and each
//   change of it comes back to texts at once;
// - on the page shown, the one page container inside the window.
// Tab stays inside the window: the frame's window takes Tab round its own
// controls only, and of the pages only the one shown is among them, after the
// page buttons.
class FrmSettingsEdit : public QWidget, private FieldEvents {
    Q_OBJECT
public:
    explicit FrmSettingsEdit(MDIForm1 &mainWindow);
    ~FrmSettingsEdit() override;

    qint32 Text1_SelectedIndex = 0; // field that last got the focus
    qint32 PagAct = 0;              // page shown; 0 makes the next page operation redraw
    QString strFile;
    qint32 NumEditor = 0; // slot in the main window's editor table
    bool SwChanges = false;
    bool SwLoading = false; // the program is filling fields: changes are not tracked

    // Reads a settings file into the fields; "" on success, else the failure
    // the user has been told of. A failed read leaves the window as it was.
    QString OpenFile(const QString &File);
    void bPag1_Click();
    void CalculateAverageShipPage();
    QString SaveFile();
    void SaveFileAs();

    // The tools of the Edit menu, each on this document.
    void mSwapSettings();
    void SwapShipSettings(int Ship1, int Ship2, const GroupChecks &Chk);
    void mCopySettings();
    void CopyShipSettings(int Ship1, const DestinationShips &Ship2, const GroupChecks &Chk);
    void EditShipsValue();
    int GetWarbirdSettingIndex(int NumShipSetting) const;
    QString GetRemark(int SettingIndex) const;
    QString GetSettingName(int SettingIndex) const;
    void ExportSettingsToClipboard();
    void ImportSettingsFromClipboard();
    void FindSetting();
    void FindNextSetting();
    void EditAlphanum();

    // Activation by the main window: from the second one on, redraws the page.
    void Form_Activate();
    // Another window became the active one: a field that kept the focus while
    // an icon or the menus borrowed it has lost it.
    void Form_Deactivate();
    // The caption: the path, and " *" while there are unsaved changes.
    void UpdateCaption();
    // The text of a field 1..1044 and the caption of its label, whether or
    // not its page has been built.
    QString FieldText(int Index) const;
    QString LabelCaption(int Index) const;
    // The texts of the 960 setting fields, by setting index.
    SettingValues SettingTexts() const;
    // The program's write into a field: a text equal to the field's is no
    // change; any other runs the field's change handling unless SwLoading is
    // set, and the field shows the value from its start.
    void SetFieldText(int Index, const QString &text);

    // The controls, by their index in the window; asking for one builds its page.
    SettingField *Text1(int Index);
    PairLabel *Label1(int Index);
    QLabel *lTitle;
    QLabel *lRemark;

    // The design size of the client area: the normal size of the window, so
    // that a cascaded or restored window shows its page.
    QSize sizeHint() const override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void Form_Load();
    void createPageButtons();
    void buildPage(int pageCode);
    void createPair(int Index, QWidget *page);
    // The catalogue entry whose place, caption and limits a pair takes: its
    // own, or for an average pair the Warbird entry of its ship setting.
    const MasterSetting &PairEntry(int Index) const;

    // Shows a page: the page operations of the twelve buttons.
    void showPage(int pageCode);
    void bPag2_Click() { showPage(PageCode::General2); }
    void bPag3_Click() { showPage(PageCode::General3); }
    void bWarbird_Click() { showPage(PageCode::FirstShip); }
    void bJavelin_Click() { showPage(PageCode::FirstShip + 1); }
    void bSpider_Click() { showPage(PageCode::FirstShip + 2); }
    void bLeviathan_Click() { showPage(PageCode::FirstShip + 3); }
    void bTerrier_Click() { showPage(PageCode::FirstShip + 4); }
    void bWeasel_Click() { showPage(PageCode::FirstShip + 5); }
    void bLancaster_Click() { showPage(PageCode::FirstShip + 6); }
    void bShark_Click() { showPage(PageCode::LastShip); }
    void bAverageShip_Click() { showPage(PageCode::AverageShip); }
    void ShowSettingPage(int Index);
    // Shows a found setting's page and focuses its field.
    void MoveToSetting(int Index);

    void Text1_Change(int Index);
    void Text1_KeyPress(int Index, qint16 &KeyAscii) override;
    void Text1_GotFocus(int Index) override;
    void Text1_LostFocus(int Index) override;
    void Text1_DblClick(int Index) override;
    void Label1_Click(int Index) override;
    void Label1_DblClick(int Index) override;
    bool FocusIsOn(int Index) const override;
    bool FocusParked() const override;
    void focusMoved(QWidget *now);
    void UpdateAverage(int number);
    // How far a ship field lies from the average of its ship setting, as text.
    QString ShipPercentagePiece(int field, int number) const;
    QString ShipFieldTooltip(int field, int number) const;
    void SetPairToolTip(int Index, const QString &tooltip);

    QString WriteSettingsFile(const QString &FileName);

    MDIForm1 &mainWindow;
    ModMain &state;
    Prompts &prompts;
    const ShipSettingNumbers &shipSettingNumbers;

    bool SwFocus = false;
    bool SwActivated = false;
    bool SwPaging = false;

    // The document: the text of every field and the tooltip of every pair,
    // numbered 1..1044 (element 0 unused). The pairs of a page that has not
    // been built yet exist only here; a built field shows its text and hands
    // every change of it back at once, so this stays the one current copy.
    std::vector<QString> texts;
    std::vector<QString> tooltips;
    // The lines of the file read last that set no setting, each ended by CR
    // LF: not shown, but saved after the settings.
    QByteArray keptLines;
    const PageMembers pageMembers;
    std::vector<SettingField *> fields; // null until the page is built
    std::vector<PairLabel *> labels;
    // One container per page code 1..12, so a page switch hides one container
    // and shows another instead of hiding and showing every pair. Only the
    // container shown is a child of the window.
    std::array<QWidget *, PageCode::AverageShip + 1> pages{};
    std::array<bool, PageCode::AverageShip + 1> pageBuilt{};
    std::array<QPushButton *, PageCode::AverageShip + 1> pageButtons{};

    // What the Save As dialog of this window keeps from one use to the next.
    QString saveDialogFileName;
    int saveDialogFilterIndex = 0;
};
