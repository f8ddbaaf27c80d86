#include "FrmSettingsEdit.h"

#include "DesignColours.h"
#include "DesignFont.h"
#include "EditorSubWindow.h"
#include "KeyFilters.h"
#include "MDIForm1.h"
#include "ModMain.h"
#include "MousePointer.h"
#include "NumberRules.h"
#include "PageButton.h"
#include "PairLabel.h"
#include "Prompts.h"
#include "SaveValidation.h"
#include "SettingField.h"
#include "SettingsFileReader.h"
#include "SettingsFileWriter.h"
#include "ShipAverages.h"
#include "ShipPictures.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

#include <limits>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The layout is drawn for a client area of 1024 x 768 pixels.
constexpr int DesignWidth = 1024;
constexpr int DesignHeight = 768;
constexpr int LabelWidth = 196;
constexpr int LabelHeight = 13;
constexpr int FieldWidth = 57;
constexpr int FieldHeight = 19;

struct PageButtonDesign {
    const char *name;
    const char *caption;
    int left;
    int width;
};

// By page code 1..12.
constexpr PageButtonDesign PageButtonDesigns[PageCode::AverageShip] = {
    {"bPag1", "General &1", 1, 69},        {"bPag2", "General &2", 71, 69},
    {"bPag3", "General &3", 141, 69},      {"bWarbird", "War&bird", 211, 91},
    {"bJavelin", "&Javelin", 303, 91},     {"bSpider", "Spi&der", 396, 91},
    {"bLeviathan", "&Leviathan", 489, 91}, {"bTerrier", "&Terrier", 582, 91},
    {"bWeasel", "Wea&sel", 675, 91},       {"bLancaster", "La&ncaster", 768, 91},
    {"bShark", "Shar&k", 861, 91},         {"bAverageShip", "A&verage Ship", 953, 66},
};

QString escapedForTitle(const QString &text)
{
    // "[*]" in a window title is a placeholder; doubled it stands for itself.
    QString escaped = text;
    return escaped.replace(u"[*]"_s, u"[*][*]"_s);
}

} // namespace

FrmSettingsEdit::FrmSettingsEdit(MDIForm1 &mainWindow)
    : mainWindow(mainWindow), state(mainWindow.state()), prompts(mainWindow.prompts()),
      shipSettingNumbers(mainWindow.shipSettingNumbers()), texts(FieldCount + 1),
      tooltips(FieldCount + 1), pageMembers(state.Catalogue, state.Layout),
      fields(FieldCount + 1, nullptr), labels(FieldCount + 1, nullptr)
{
    setObjectName(u"FrmSettingsEdit"_s);
    setFont(DesignFont(8.25));
    setPalette(DesignPalette());
    setWindowIcon(QIcon(ShipPicture(1)));
    Form_Load();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { focusMoved(now); });
}

FrmSettingsEdit::~FrmSettingsEdit()
{
    // The page shown goes with the window's children; the others are ours.
    for (QWidget *page : pages)
        if (page && !page->parentWidget())
            delete page;
}

void FrmSettingsEdit::Form_Load()
{
    MousePointer::busy();

    // A page joins the window only while it is shown (showPage); its font is
    // its own, so that leaving and joining changes nothing in its pairs.
    for (int code = PageCode::General1; code <= PageCode::AverageShip; ++code) {
        pages[code] = new QWidget;
        pages[code]->setObjectName(u"page%1"_s.arg(code));
        pages[code]->setFont(font());
        pages[code]->setGeometry(0, 0, DesignWidth, DesignHeight);
    }

    lTitle = new QLabel(this);
    lTitle->setObjectName(u"lTitle"_s);
    lTitle->setGeometry(278, 41, 465, 25);
    lTitle->setAlignment(Qt::AlignCenter);
    lTitle->setFont(DesignFont(15, true));

    lRemark = new QLabel(this);
    lRemark->setObjectName(u"lRemark"_s);
    lRemark->setGeometry(8, 655, 1005, 33);
    lRemark->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lRemark->setWordWrap(true);
    lRemark->setTextFormat(Qt::PlainText);
    lRemark->setFont(DesignFont(8.25, true));
    QPalette remarkColour = DesignPalette();
    remarkColour.setColor(QPalette::WindowText, RemarkTextColour);
    lRemark->setPalette(remarkColour);

    createPageButtons();

    // The pairs themselves are built with their page; until then a pair is its
    // text and tooltip.
    for (int index = 1; index <= FieldCount; ++index)
        tooltips[index] = SettingTooltip(PairEntry(index));
}

void FrmSettingsEdit::createPageButtons()
{
    const QFont captionFont = DesignFont(8.25, true);
    for (int code = PageCode::General1; code <= PageCode::AverageShip; ++code) {
        const PageButtonDesign &design = PageButtonDesigns[code - 1];
        auto *button = new PageButton(QString::fromLatin1(design.caption), this);
        button->setObjectName(QString::fromLatin1(design.name));
        button->setGeometry(design.left, 1, design.width, 33);
        button->setFont(captionFont);
        if (code >= PageCode::FirstShip && code <= PageCode::LastShip) {
            button->setIcon(QIcon(ShipPicture(code - PageCode::FirstShip + 1)));
            button->setIconSize(QSize(32, 32));
        }
        connect(button, &QPushButton::clicked, this, [this, code] {
            if (code == PageCode::General1)
                bPag1_Click();
            else
                showPage(code);
        });
        pageButtons[code] = button;
    }
}

void FrmSettingsEdit::buildPage(int pageCode)
{
    if (pageCode == PageCode::None || pageBuilt[pageCode])
        return;
    pageBuilt[pageCode] = true;
    // Created in keyboard order, the fields stand in the page's focus chain
    // in that order; the page joins the window's chain, after the page
    // buttons, only while it is shown.
    for (int index : pageMembers.inKeyboardOrder(pageCode))
        createPair(index, pages[pageCode]);
}

const MasterSetting &FrmSettingsEdit::PairEntry(int Index) const
{
    const int entry = Index < FirstAverageField
                          ? Index
                          : state.Layout.ShipSettingIdx[1][Index - FirstAverageField + 1].Index;
    return state.Catalogue.MasterSettings[entry];
}

void FrmSettingsEdit::createPair(int Index, QWidget *page)
{
    const MasterSetting &entry = PairEntry(Index);
    const GridPlace place = GridPlacement(entry.Row, entry.Column, LabelWidth, FieldWidth);
    const bool average = Index >= FirstAverageField;

    auto *label = new PairLabel(Index, *this, page);
    label->setObjectName(u"Label1_%1"_s.arg(Index));
    label->setGeometry(QRect(place.label, QSize(LabelWidth, LabelHeight)));
    label->setText(LabelCaption(Index));
    label->setToolTip(tooltips[Index]);
    labels[Index] = label;

    auto *field = new SettingField(Index, *this, page);
    field->setObjectName(u"Text1_%1"_s.arg(Index));
    field->setGeometry(QRect(place.field, QSize(FieldWidth, FieldHeight)));
    // The field's own limit would cut a longer value read from a file; typing
    // is limited by the setting's maximum length instead.
    field->setMaxLength(std::numeric_limits<int>::max());
    // Values are Latin-1, which needs no shaping; shaped, a long run of soft
    // hyphens would take seconds to lay out.
    QFont unshaped;
    unshaped.setStyleStrategy(QFont::PreferNoShaping);
    field->setFont(unshaped);
    field->setToolTip(tooltips[Index]);
    if (average) {
        field->setPalette(LockedBoxPalette());
        field->setReadOnly(true);
    } else {
        field->setTypingLimit(entry.MaxLength);
    }
    field->setText(texts[Index]);
    field->setCursorPosition(0);
    connect(field, &QLineEdit::textChanged, this, [this, Index](const QString &text) {
        texts[Index] = text;
        Text1_Change(Index);
    });
    fields[Index] = field;
}

SettingField *FrmSettingsEdit::Text1(int Index)
{
    buildPage(pageMembers.pageOf(Index));
    return fields[Index];
}

PairLabel *FrmSettingsEdit::Label1(int Index)
{
    buildPage(pageMembers.pageOf(Index));
    return labels[Index];
}

void FrmSettingsEdit::bPag1_Click()
{
    showPage(PageCode::General1);
}

void FrmSettingsEdit::showPage(int pageCode)
{
    if (PagAct == pageCode)
        return;
    buildPage(pageCode);
    lRemark->clear();
    // The Spider page hides the other pages before it starts ignoring focus
    // events, so a focused field that disappears is handled as usual.
    const bool focusHandledWhileHiding = pageCode == PageCode::FirstShip + 2;
    if (!focusHandledWhileHiding)
        SwPaging = true;
    for (int code = PageCode::General1; code <= PageCode::AverageShip; ++code) {
        if (code == pageCode || !pages[code]->parentWidget())
            continue;
        pages[code]->hide();
        // Out of the window, a page's pairs are not among the widgets the
        // frame goes through on every change of a window's state.
        pages[code]->setParent(nullptr);
    }
    SwPaging = true;
    if (!pages[pageCode]->parentWidget()) {
        pages[pageCode]->setParent(this);
        pages[pageCode]->lower(); // below the buttons and titles
    }
    pages[pageCode]->show();
    SwPaging = false;
    lTitle->setText(PageTitle(pageCode));
    PagAct = pageCode;
}

void FrmSettingsEdit::ShowSettingPage(int Index)
{
    // The page that holds the field, where the caller then focuses it.
    const int pageCode = pageMembers.pageOf(Index);
    if (pageCode == PageCode::General1)
        bPag1_Click();
    else if (pageCode != PageCode::None)
        showPage(pageCode);
}

void FrmSettingsEdit::Form_Activate()
{
    if (SwActivated) {
        const int shown = PagAct;
        PagAct = PageCode::None;
        if (shown == PageCode::None || shown == PageCode::General1)
            bPag1_Click();
        else if (shown > PageCode::General1 && shown <= PageCode::AverageShip)
            showPage(shown);
    }
    SwActivated = true;
    mainWindow.ActiveEditor = NumEditor;
    // A click into a field of the window gives the field the focus before
    // the window is activated; the redraw has emptied its remark line since.
    if (SwFocus && fields[Text1_SelectedIndex] && fields[Text1_SelectedIndex]->hasFocus())
        Text1_GotFocus(Text1_SelectedIndex);
}

QString FrmSettingsEdit::FieldText(int Index) const
{
    return texts[Index];
}

SettingValues FrmSettingsEdit::SettingTexts() const
{
    SettingValues texts = EmptySettingValues();
    for (int index = 1; index <= SettingCount; ++index)
        texts[index] = FieldText(index);
    return texts;
}

void FrmSettingsEdit::SetFieldText(int Index, const QString &text)
{
    if (texts[Index] == text)
        return;
    if (fields[Index]) {
        fields[Index]->setText(text); // the change comes back through textChanged
        fields[Index]->setCursorPosition(0);
        return;
    }
    texts[Index] = text;
    Text1_Change(Index);
}

QString FrmSettingsEdit::LabelCaption(int Index) const
{
    // A caption never changes, so a pair not built yet has it too.
    const MasterSetting &entry = PairEntry(Index);
    return Index >= FirstAverageField ? entry.Key : SettingCaption(entry);
}

void FrmSettingsEdit::SetPairToolTip(int Index, const QString &tooltip)
{
    tooltips[Index] = tooltip;
    if (labels[Index]) {
        labels[Index]->setToolTip(tooltip);
        fields[Index]->setToolTip(tooltip);
    }
}

void FrmSettingsEdit::UpdateCaption()
{
    setWindowTitle(escapedForTitle(strFile) + (SwChanges ? u" *"_s : QString()));
}

void FrmSettingsEdit::UpdateAverage(int number)
{
    std::array<QString, ShipCount> shipTexts;
    for (int s = 1; s <= ShipCount; ++s)
        shipTexts[s - 1] = FieldText(state.Layout.ShipSettingIdx[s][number].Index);
    SetFieldText(FirstAverageField - 1 + number, NumberText(ShipAverage(shipTexts)));
}

QString FrmSettingsEdit::ShipPercentagePiece(int field, int number) const
{
    const QString averageText = FieldText(FirstAverageField - 1 + number);
    const double percentage =
        ShipPercentage(LeadingNumber(FieldText(field)), NumberFromText(averageText));
    return PercentagePiece(percentage, averageText);
}

QString FrmSettingsEdit::ShipFieldTooltip(int field, int number) const
{
    return ShipTooltip(ShipPercentagePiece(field, number), state.Catalogue.MasterSettings[field]);
}

void FrmSettingsEdit::CalculateAverageShipPage()
{
    SwLoading = true;
    for (int n = 1; n <= ShipSettingCount; ++n)
        UpdateAverage(n);
    for (int s = 1; s <= ShipCount; ++s) {
        for (int n = 1; n <= ShipSettingCount; ++n) {
            const int field = state.Layout.ShipSettingIdx[s][n].Index;
            SetPairToolTip(field, ShipFieldTooltip(field, n));
        }
    }
    SwLoading = false;
}

void FrmSettingsEdit::Text1_Change(int Index)
{
    if (SwLoading)
        return;
    if (GetShipNumber(Index, state.Catalogue) != 0) {
        // A caption that names no ship setting leaves the averages alone.
        if (const int number = shipSettingNumbers.of(LabelCaption(Index))) {
            UpdateAverage(number);
            const QString tooltip = ShipFieldTooltip(Index, number);
            SetPairToolTip(Index, tooltip);
            lRemark->setText(tooltip);
        }
    }
    SwChanges = true;
    UpdateCaption();
}

void FrmSettingsEdit::Text1_KeyPress(int Index, qint16 &KeyAscii)
{
    if (PagAct >= PageCode::AverageShip)
        return;
    if (state.Catalogue.MasterSettings[Index].isText())
        FilterTextKey(KeyAscii);
    else
        FilterNumericKey(KeyAscii);
}

void FrmSettingsEdit::Text1_GotFocus(int Index)
{
    if (SwPaging)
        return;
    SettingField *field = Text1(Index);
    field->setSelection(0, int(field->text().size()));
    lRemark->clear();

    const MasterCatalogue &catalogue = state.Catalogue;
    auto rangeAndRemark = [&](const MasterSetting &entry) {
        if (!entry.Remark.isEmpty())
            lRemark->setText(RangePiece(entry) + entry.Remark);
    };
    const int number = shipSettingNumbers.of(LabelCaption(Index));
    if (PagAct <= PageCode::General3) {
        if (Index <= SettingCount)
            rangeAndRemark(catalogue.MasterSettings[Index]);
    } else if (PagAct <= PageCode::LastShip) {
        if (Index <= SettingCount)
            rangeAndRemark(catalogue.MasterSettings[Index]);
        if (number != 0) {
            lRemark->setText(ShipPercentagePiece(Index, number) + lRemark->text());
        }
    } else if (number != 0) {
        rangeAndRemark(catalogue.MasterSettings[state.Layout.ShipSettingIdx[1][number].Index]);
    }

    mainWindow.mEditAllShipsValue->setEnabled(AllShipsToolApplies(Index));
    mainWindow.mEditAlphanumericSetting->setEnabled(AlphanumericToolApplies(Index, catalogue));
    Text1_SelectedIndex = Index;
    SwFocus = true;
}

bool FrmSettingsEdit::FocusIsOn(int Index) const
{
    return SwFocus && Text1_SelectedIndex == Index;
}

bool FrmSettingsEdit::FocusParked() const
{
    const EditorSubWindow *window = EditorSubWindow::containing(parentWidget());
    return window && window->isMinimized();
}

void FrmSettingsEdit::Form_Deactivate()
{
    if (SwFocus)
        Text1_LostFocus(Text1_SelectedIndex);
}

void FrmSettingsEdit::focusMoved(QWidget *now)
{
    // The menu bar may keep a field's focus and hand it to another control of
    // this window; that is when the field loses it.
    if (SwFocus && !SwPaging && now && isAncestorOf(now) && now != fields[Text1_SelectedIndex])
        Text1_LostFocus(Text1_SelectedIndex);
}

void FrmSettingsEdit::Text1_LostFocus(int)
{
    if (SwPaging)
        return;
    mainWindow.mEditAllShipsValue->setEnabled(false);
    mainWindow.mEditAlphanumericSetting->setEnabled(false);
    lRemark->clear();
    SwFocus = false;
}

void FrmSettingsEdit::Text1_DblClick(int)
{
    // The text-setting editor wins over the all-ships editor for a text
    // setting that is also a ship setting.
    if (mainWindow.mEditAlphanumericSetting->isEnabled())
        mainWindow.mEditAlphanumericSetting->trigger();
    else if (mainWindow.mEditAllShipsValue->isEnabled())
        mainWindow.mEditAllShipsValue->trigger();
}

void FrmSettingsEdit::Label1_Click(int Index)
{
    Text1(Index)->setFocus(Qt::MouseFocusReason);
}

void FrmSettingsEdit::Label1_DblClick(int Index)
{
    Text1(Index)->setFocus(Qt::MouseFocusReason);
    Text1_DblClick(Index);
}

QString FrmSettingsEdit::OpenFile(const QString &File)
{
    MousePointer::busy();
    const MasterCatalogue &catalogue = state.Catalogue;
    // The whole file is read before the window changes, so a refused file,
    // also on a reload, leaves the window as it was.
    SettingsFileRead read = ReadSettingsFile(File, catalogue);
    if (!read.ok()) {
        MousePointer::normal();
        prompts.critical(read.message(File));
        return read.result();
    }
    if (read.lacksSettings()) {
        MousePointer::normal();
        FillMissingSettings(read, catalogue, prompts.askYesNo(IncompleteFileQuestion(File)));
    }

    SwLoading = true;
    for (int index = 1; index <= SettingCount; ++index)
        SetFieldText(index, read.values[index]);
    SwLoading = false;
    keptLines = std::move(read.keptLines);
    mainWindow.setFileMenusEnabled(true);
    SwChanges = false;
    UpdateCaption();
    CalculateAverageShipPage();
    mainWindow.AddRecentFile(File);
    MousePointer::normal();
    return {};
}

QString FrmSettingsEdit::SaveFile()
{
    return WriteSettingsFile(strFile);
}

void FrmSettingsEdit::SaveFileAs()
{
    // The first one starts where the file is, so that a name typed alone
    // saves beside it.
    const SaveDialogResult chosen =
        prompts.saveDialog({u"Save As"_s, saveDialogFileName, saveDialogFilterIndex,
                            QFileInfo(strFile).absolutePath()});
    if (!chosen.accepted)
        return;
    saveDialogFileName = chosen.fileName;
    saveDialogFilterIndex = chosen.filterIndex;
    if (!WriteSettingsFile(chosen.fileName).isEmpty())
        return;
    strFile = chosen.fileName;
    UpdateCaption();
    mainWindow.AddRecentFile(strFile);
}

QString FrmSettingsEdit::WriteSettingsFile(const QString &FileName)
{
    MousePointer::busy();
    const SettingValues values = SettingTexts();
    const SaveCheck check = CheckSettingValues(values, state.Catalogue);
    if (!check.ok()) {
        // Close All asks to save windows that may be icons.
        mainWindow.activateEditor(NumEditor);
        ShowSettingPage(check.index);
        MousePointer::normal();
        prompts.critical(check.message);
        Text1(check.index)->setFocus(Qt::OtherFocusReason);
        return check.status;
    }

    const SettingsFileWrite write = SaveSettingsFile(FileName, values, state.Catalogue, keptLines);
    if (!write.ok()) {
        MousePointer::normal();
        prompts.critical(write.message(FileName));
        return write.errorDescription;
    }
    SwChanges = false;
    UpdateCaption();
    MousePointer::normal();
    prompts.saveNotice(FileName);
    return {};
}

QSize FrmSettingsEdit::sizeHint() const
{
    return {DesignWidth, DesignHeight};
}

void FrmSettingsEdit::closeEvent(QCloseEvent *event)
{
    if (SwChanges) {
        const PromptAnswer answer = prompts.askYesNoCancel(
            u"File not saved\r\n\r\nDo you want to save changes for file "_s + strFile + u'?');
        const bool refused = answer == PromptAnswer::Cancel ||
                             (answer == PromptAnswer::Yes && !SaveFile().isEmpty());
        if (refused) {
            if (answer == PromptAnswer::Cancel)
                mainWindow.activateEditor(NumEditor);
            mainWindow.SwCloseCancelled = true;
            event->ignore();
            return;
        }
    }
    mainWindow.releaseSlot(NumEditor);
    event->accept();
}

void FrmSettingsEdit::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, DesignHeight - 1);
    gradient.setColorAt(0, QColor(213, 213, 255));
    gradient.setColorAt(1, QColor(192, 192, 255));
    painter.fillRect(QRect(0, 0, DesignWidth, DesignHeight), gradient);
    painter.setPen(Qt::white);
    painter.drawLine(0, 68, DesignWidth - 1, 68);   // Line1
    painter.drawLine(0, 650, DesignWidth - 1, 650); // Line2
}
