#include "MainDlg.h"

#include "AboutDialog.h"
#include "ChartWindow.h"
#include "ControlIds.h"
#include "DialogUnits.h"
#include "DisplayPath.h"
#include "FileChooser.h"
#include "FileMove.h"
#include "HyperLink.h"
#include "MessageBox.h"
#include "PeriodListCommands.h"
#include "PeriodMembership.h"
#include "ProgramIcon.h"
#include "ReportFileName.h"
#include "SettingsLocation.h"
#include "TrafficCount.h"
#include "WindowTexts.h"
#include "ui_MainDlg.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <filesystem>
#include <utility>

namespace korvid::ui {

namespace {

// The first local file of a drop; anything else (web addresses, text) is not a report.
std::optional<std::string> FirstDroppedFile(const QMimeData* mimeData) {
    if (!mimeData || !mimeData->hasUrls())
        return std::nullopt;
    const QList<QUrl> urls = mimeData->urls();
    for (const QUrl& url : urls) {
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            return EncodedPath(url.toLocalFile());
    }
    return std::nullopt;
}

// The system's reason for a failed file call, in the user's language where Qt's translation or the
// C library's messages for the locale have it.
QString SystemReason(int code) {
    return qt_error_string(code);
}

// Qt reads "[*]" in a caption as the place of the modified mark; doubled, it stands for itself.
QString LiteralCaption(QString caption) {
    return caption.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
}

// Enter, also the keypad's, with no modifier: with one, the result box takes it as a line break.
bool IsPlainEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool IsDragEvent(const QEvent* event) {
    return event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove || event->type() == QEvent::Drop;
}

// The data exchanges of one control kind each.
void ExchangeText(bool save, QLineEdit* edit, QString& member) {
    if (save)
        member = edit->text();
    else
        edit->setText(member);
}

// The member keeps the text's "\r\n" line ends; the box works with "\n".
void ExchangeText(bool save, QPlainTextEdit* edit, QString& member) {
    if (save) {
        member = edit->toPlainText();
        member.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    } else {
        QString text = member;
        edit->setPlainText(text.replace(QLatin1String("\r\n"), QLatin1String("\n")));
    }
}

void ExchangeText(bool save, QLabel* label, QString& member) {
    if (save)
        member = label->text();
    else
        label->setText(member);
}

template <typename Control> void ExchangeControl(Control* found, Control*& member) {
    if (!member)
        member = found;
}

} // namespace

CMainDlg::CMainDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::CMainDlg>()) {
    m_ui->setupUi(this);
    DialogUnits::placeForm(this);
    // A window of its own with a taskbar button, a minimise box and no maximise box.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    connect(DlgItem<QPushButton>(MainDlgId::OpenButton), &QPushButton::clicked, this, &CMainDlg::OnOpen);
    connect(DlgItem<QPushButton>(MainDlgId::RenameByDateButton), &QPushButton::clicked, this,
            &CMainDlg::OnRenameByDate);
    connect(DlgItem<QPushButton>(MainDlgId::Cancel), &QPushButton::clicked, this, &CMainDlg::reject);
    connect(DlgItem<QPushButton>(MainDlgId::ChartButton), &QPushButton::clicked, this, &CMainDlg::OnChart);
    DlgItem(MainDlgId::ChartButton)->setEnabled(false);
}

CMainDlg::~CMainDlg() = default;

void CMainDlg::SetReportPath(std::string reportPath) {
    m_reportPath = std::move(reportPath);
}

void CMainDlg::UseSettingsPath(std::string settingsPath) {
    m_givenSettingsFile = SettingsFile{std::move(settingsPath), false};
}

void CMainDlg::UseSettingsFile(SettingsFile settingsFile) {
    m_givenSettingsFile = std::move(settingsFile);
}

template <typename Control> Control* CMainDlg::DlgItem(int id) const {
    return FindControl<Control>(this, id);
}

int CMainDlg::DoModal() {
    // Shown first, so that a message of the first scan stands over the window it concerns.
    show();
    if (OnInitDialog())
        FocusFirstTabStop();
    return exec();
}

void CMainDlg::FocusFirstTabStop() {
    for (QWidget* widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && widget->isVisible()) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool CMainDlg::OnInitDialog() {
    UpdateData(false);

    // The window menu is the window manager's, so the About item goes where a program can put it:
    // first in the window's context menu, and on F1.
    m_aboutAction = new QAction(QStringLiteral("&About Korvid..."), this);
    m_aboutAction->setShortcut(QKeySequence(Qt::Key_F1));
    m_aboutAction->setShortcutContext(Qt::WindowShortcut);
    // Queued: the about box opens once the context menu has closed and the click or key that chose
    // the item has been handled.
    connect(m_aboutAction, &QAction::triggered, this, &CMainDlg::showAbout, Qt::QueuedConnection);
    addAction(m_aboutAction);
    m_chartAction = new QAction(QStringLiteral("График..."), this);
    m_chartAction->setEnabled(false);
    connect(m_chartAction, &QAction::triggered, this, &CMainDlg::OnChart, Qt::QueuedConnection);

    m_hIcon = ProgramIcon();
    setWindowIcon(m_hIcon);

    m_adLink->setUrl(AdUrl());
    m_adLink->setColors(m_linkColor, m_visitedColor, m_hoverColor);
    m_operatorLink->setUrl(OperatorUrl());
    m_operatorLink->setColors(m_linkColor, m_visitedColor, m_hoverColor);

    m_adText = AdText();
    m_infoText = ExplanatoryText();

    m_settingsFile = m_givenSettingsFile ? *m_givenSettingsFile : SettingsFileOfThisProgram();
    PeriodListCommands::Controls periodControls;
    periodControls.list = DlgItem<QListWidget>(MainDlgId::PeriodList);
    periodControls.usePeriods = DlgItem<QCheckBox>(MainDlgId::UsePeriodsCheck);
    periodControls.addButton = DlgItem<QPushButton>(MainDlgId::AddPeriodButton);
    periodControls.editButton = DlgItem<QPushButton>(MainDlgId::EditPeriodButton);
    periodControls.deleteButton = DlgItem<QPushButton>(MainDlgId::DeletePeriodButton);
    m_periodList = new PeriodListCommands(periodControls, m_settingsFile, this);
    setAcceptDrops(true);
    WatchChildren();
    DlgItem(MainDlgId::RenameByDateButton)->setEnabled(false);
    if (!m_reportPath.empty())
        ProcessReport();
    UpdateData(false);
    return true;
}

void CMainDlg::DoDataExchange(bool saveAndValidate) {
    ExchangeText(saveAndValidate, DlgItem<QLineEdit>(MainDlgId::PathEdit), m_pathText);
    ExchangeText(saveAndValidate, DlgItem<QPlainTextEdit>(MainDlgId::ResultEdit), m_resultText);
    ExchangeControl(DlgItem<HyperLink>(MainDlgId::AdLink), m_adLink);
    ExchangeControl(DlgItem<HyperLink>(MainDlgId::OperatorLink), m_operatorLink);
    ExchangeText(saveAndValidate, DlgItem<QLabel>(MainDlgId::AdText), m_adText);
    ExchangeText(saveAndValidate, DlgItem<QLabel>(MainDlgId::InfoText), m_infoText);
}

bool CMainDlg::UpdateData(bool saveAndValidate) {
    DoDataExchange(saveAndValidate);
    return true;
}

void CMainDlg::ProcessReport() {
    setWindowTitle(LiteralCaption(QStringLiteral("Korvid - ") + DecodedPath(FileNamePart(m_reportPath))));
    m_pathText = DecodedPath(m_reportPath);
    CountTraffic();
}

void CMainDlg::CountTraffic() {
    m_daySpan.clear();
    // The membership test keeps its working values in the records it is given.
    PeriodList periods = m_periodList->periods();
    PeriodMembership membership(periods);
    TrafficCount count = CountReportTraffic(m_reportPath, m_periodList->usePeriods(), membership);
    m_resultText = QString::fromStdString(count.totals.ResultText());
    if (count.totals.HasDays())
        m_daySpan = count.totals.DaySpan();
    DlgItem(MainDlgId::RenameByDateButton)->setEnabled(!m_daySpan.empty());
    DlgItem(MainDlgId::ChartButton)->setEnabled(!m_daySpan.empty());
    m_chartAction->setEnabled(!m_daySpan.empty());
    m_lastTotals = std::make_shared<const TrafficTotals>(std::move(count.totals));
    if (m_chartWindow)
        m_chartWindow->showReport(m_reportPath, m_lastTotals);
    UpdateData(false);

    // Zero totals alone would read as an empty report.
    if (count.failure) {
        MessageBox::Show(this, QStringLiteral("Невозможно открыть файл\n(%1).").arg(FullDisplayPath(m_reportPath)));
    }
}

void CMainDlg::showAbout() {
    AboutDialog about(this);
    about.exec();
}

void CMainDlg::contextMenuEvent(QContextMenuEvent* event) {
    if (!m_aboutAction) {
        QDialog::contextMenuEvent(event);
        return;
    }
    // Shown without a modal loop of its own, so the click that opened it is done with at once.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(m_aboutAction);
    menu->addAction(m_chartAction);
    menu->popup(event->globalPos());
}

void CMainDlg::OnOpen() {
    UpdateData(true);
    const FileChooser::Request request{
        QStringLiteral("Открыть"),
        m_reportPath.empty() ? QStringLiteral(".") : m_pathText,
        {QStringLiteral("HTML Files (*.htm*)"), QStringLiteral("All (*.*)")},
    };
    const std::optional<QString> chosen = FileChooser::GetOpenFileName(this, request);
    if (!chosen)
        return;
    m_pathText = *chosen;
    m_reportPath = EncodedPath(m_pathText);
    ProcessReport();
}

void CMainDlg::dragEnterEvent(QDragEnterEvent* event) {
    if (FirstDroppedFile(event->mimeData()))
        event->acceptProposedAction();
}

void CMainDlg::dropEvent(QDropEvent* event) {
    const std::optional<std::string> dropped = FirstDroppedFile(event->mimeData());
    if (!dropped)
        return;
    event->acceptProposedAction();
    OnDropFiles(*dropped);
}

void CMainDlg::WatchChildren() {
    const QList<QWidget*> children = findChildren<QWidget*>();
    for (QWidget* child : children)
        child->installEventFilter(this);
}

bool CMainDlg::TakeFileDrag(QEvent* event) {
    auto* drag = static_cast<QDropEvent*>(event);
    const std::optional<std::string> dropped = FirstDroppedFile(drag->mimeData());
    if (!dropped)
        return false;
    drag->acceptProposedAction();
    if (event->type() == QEvent::Drop)
        OnDropFiles(*dropped);
    return true;
}

bool CMainDlg::eventFilter(QObject* watched, QEvent* event) {
    // A report dropped anywhere on the window is opened; the edits would insert its address as
    // text. Plain text dropped into an edit stays text.
    if (IsDragEvent(event) && watched != this && acceptDrops())
        return TakeFileDrag(event);
    // The result box is multi-line but takes no Enter, which presses the default button as in every
    // other field of the window.
    if (IsPlainEnter(event) && watched == DlgItem(MainDlgId::ResultEdit)) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CMainDlg::OnDropFiles(const std::string& droppedPath) {
    UpdateData(true);
    m_reportPath = droppedPath;
    ProcessReport();
}

void CMainDlg::OnChart() {
    if (!m_lastTotals)
        return;
    if (!m_chartWindow) {
        m_chartWindow = new ChartWindow(m_settingsFile, this);
        m_chartWindow->setAttribute(Qt::WA_DeleteOnClose);
        m_chartWindow->showReport(m_reportPath, m_lastTotals);
        // Closed with the main window, which only hides when it ends.
        connect(this, &QDialog::finished, m_chartWindow.data(), &QWidget::close);
    }
    m_chartWindow->show();
    m_chartWindow->raise();
    m_chartWindow->activateWindow();
}

void CMainDlg::OnReportHandedOver(const std::string& reportPath) {
    if (!reportPath.empty())
        m_handedOverReport = reportPath;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    // An editor or a message of this window stays above it, where the user can answer it.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this) {
        modal->raise();
        modal->activateWindow();
    }
    OpenHandedOverReport();
}

void CMainDlg::OpenHandedOverReport() {
    if (!m_handedOverReport)
        return;
    // An editor, a message or the file dialog is open: a scan now would change the window under it.
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != this) {
        QTimer::singleShot(250, this, &CMainDlg::OpenHandedOverReport);
        return;
    }
    const std::string reportPath = *std::exchange(m_handedOverReport, std::nullopt);
    OnDropFiles(reportPath);
}

void CMainDlg::OnRenameByDate() {
    const std::optional<std::string> renamed = RenamedReportPath(m_reportPath, m_daySpan);
    if (!renamed)
        return;
    // A second press after a rename: the file could only be refused as its own "existing" target.
    if (*renamed == m_reportPath) {
        MessageBox::Show(this,
                         QStringLiteral("Файл уже называется «%1».").arg(DecodedPath(FileNamePart(m_reportPath))));
        return;
    }
    if (const FileMoveResult failure = MoveFileNoReplace(m_reportPath, *renamed)) {
        MessageBox::Show(this, QStringLiteral("Невозможно переименовать файл.\nЛибо файл с таким именем уже "
                                              "существует\n(%1),\nлибо диск защищен от записи.\n(%2)")
                                   .arg(FullDisplayPath(*renamed), SystemReason(failure->code)));
        return;
    }
    m_reportPath = *renamed;
    ProcessReport();
}

} // namespace korvid::ui
