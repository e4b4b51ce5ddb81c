/*
 * Shows a prepared report one page at a time as an image and lets the user page, zoom, print and
 * export it. The viewer holds the report, the page number and the zoom state; page, zoom and size
 * changes end in refresh(), which renders the current page again at the resolution the zoom asks
 * for. The window's buttons, shortcuts and page field call the viewer, and the viewer reports page
 * changes back through onPageChange, from which the window updates its field and buttons. The
 * window must set that callback before it hands over the report, since setReport() already calls
 * it.
 */
#include "platform/report/PreviewWindow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "platform/report/ReportError.h"
#include "platform/report/ReportRender.h"
#include "platform/ui/Dialogs.h"

namespace report {

namespace {

constexpr int kMinimumZoom = 10;
constexpr int kMaximumZoom = 400;
// Must stay in ascending order: zoomIn() takes the first step above the current zoom, and
// zoomOut() searches the same list from its end. The first and last steps equal the zoom limits.
constexpr int kZoomSteps[] = {10, 25, 50, 75, 100, 125, 150, 200, 300, 400};

// The zoom list of the window, in its order; fixed percentages after the fit modes.
struct ZoomChoice {
    const char* text;
    ZoomMode mode;
    // Read only when the mode is Percent; the fit modes compute their own value, so their 0 is
    // never applied.
    int percent;
};
const ZoomChoice kZoomChoices[] = {
    {"Largura da Página", ZoomMode::PageWidth, 0}, {"Página Inteira", ZoomMode::WholePage, 0},
    {"Tamanho Normal", ZoomMode::Percent, 100},     {"50%", ZoomMode::Percent, 50},
    {"75%", ZoomMode::Percent, 75},                 {"100%", ZoomMode::Percent, 100},
    {"150%", ZoomMode::Percent, 150},               {"200%", ZoomMode::Percent, 200},
};

}  // namespace

// --- PageViewer ---

PageViewer::PageViewer(QWidget* parent) : QScrollArea(parent), pageLabel_(new QLabel) {
    setObjectName(QStringLiteral("PageViewer"));
    pageLabel_->setAlignment(Qt::AlignCenter);
    pageLabel_->setBackgroundRole(QPalette::Base);
    // The scroll area takes ownership of the label here. It is not made resizable, so the label
    // keeps the size that refresh() gives it and scroll bars appear when the page is larger than
    // the viewport.
    setWidget(pageLabel_);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setBackgroundRole(QPalette::Dark);
}

PageViewer::~PageViewer() = default;

void PageViewer::setReport(const PreparedReport& report) {
    report_ = report;
    // Page 0 stands for an empty report; refresh() and goToPage() both rely on it never occurring
    // while there are pages.
    page_ = report_.pageCount() > 0 ? 1 : 0;
    refresh();
    if (onPageChange) onPageChange(page_);
}

void PageViewer::firstPage() { goToPage(1); }
void PageViewer::priorPage() { goToPage(page_ - 1); }
void PageViewer::nextPage() { goToPage(page_ + 1); }
void PageViewer::lastPage() { goToPage(pageCount()); }

void PageViewer::goToPage(int page) {
    // Without this return the clamp below would get an upper bound of 0 under its lower bound of
    // 1, which std::clamp does not allow.
    if (pageCount() == 0) return;
    const int target = std::clamp(page, 1, pageCount());
    // Asking for the page already shown neither renders nor calls onPageChange. On page 1,
    // priorPage() asks for 0, which is clamped to 1 and ends here.
    if (target == page_) return;
    page_ = target;
    refresh();
    verticalScrollBar()->setValue(0);
    if (onPageChange) onPageChange(page_);
}

// Percentage at which the page fits the viewport, less 24 pixels in each direction. A page of 595
// x 842 points is about 793 x 1123 pixels at 100 %; in a viewport of 1024 x 624 the width gives
// 1000 / 793, about 126 %, and the height 600 / 1123, about 53 %. Page width mode uses the first,
// whole page mode the smaller of the two.
double PageViewer::fitPercent(bool wholePage) const {
    const QSizeF points = report_.pageSizePoints();
    // An empty page size would lead to a division by zero below.
    if (points.isEmpty()) return 100;
    // 100 % is the paper's real size on a 96-dpi screen.
    const double widthAt100 = points.width() * 96.0 / 72.0;
    const double heightAt100 = points.height() * 96.0 / 72.0;
    const QSize room = viewport()->size() - QSize(24, 24);
    double percent = room.width() * 100.0 / widthAt100;
    if (wholePage) percent = std::min(percent, room.height() * 100.0 / heightAt100);
    // A viewport smaller than the 24-pixel margin gives a negative percentage, which the clamp
    // raises to the minimum.
    return std::clamp(percent, double(kMinimumZoom), double(kMaximumZoom));
}

// The fit modes are worked out from the present viewport at each call, so the result can change
// without any zoom call; percent_ counts only in Percent mode.
int PageViewer::zoomPercent() const {
    switch (zoomMode_) {
    case ZoomMode::PageWidth: return static_cast<int>(std::lround(fitPercent(false)));
    case ZoomMode::WholePage: return static_cast<int>(std::lround(fitPercent(true)));
    case ZoomMode::Percent: return percent_;
    }
    return percent_;
}

// The fit modes leave percent_ untouched, so going back to ZoomMode::Percent through here restores
// the last fixed zoom.
void PageViewer::setZoomMode(ZoomMode mode) {
    zoomMode_ = mode;
    refresh();
}

void PageViewer::setZoomPercent(int percent) {
    percent_ = std::clamp(percent, kMinimumZoom, kMaximumZoom);
    zoomMode_ = ZoomMode::Percent;
    refresh();
}

// Starts from the zoom in force, so it also works from a fit mode: a fitted 126 % goes to 150 %
// here and to 125 % in zoomOut(). Either call ends the fit mode, because setZoomPercent() switches
// to Percent.
void PageViewer::zoomIn() {
    const int now = zoomPercent();
    for (int step : kZoomSteps)
        if (step > now) {
            setZoomPercent(step);
            return;
        }
    setZoomPercent(kMaximumZoom);
}

void PageViewer::zoomOut() {
    const int now = zoomPercent();
    for (auto it = std::rbegin(kZoomSteps); it != std::rend(kZoomSteps); ++it)
        if (*it < now) {
            setZoomPercent(*it);
            return;
        }
    setZoomPercent(kMinimumZoom);
}

void PageViewer::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    // Only the fit modes depend on the viewport size; a fixed percentage needs no new rendering
    // when the window is resized.
    if (zoomMode_ != ZoomMode::Percent) refresh();
}

void PageViewer::refresh() {
    if (page_ == 0) {
        pageLabel_->setPixmap(QPixmap());
        pageLabel_->resize(0, 0);
        return;
    }
    const double ratio = devicePixelRatioF();
    // The image is rendered in device pixels: at 150 % on a screen with ratio 2 that is 96 * 1.5 *
    // 2 = 288 dpi. Setting the same ratio on the image makes Qt lay it out at 144 dots per logical
    // inch, so the page keeps its size and gains sharpness.
    const double dpi = 96.0 * zoomPercent() / 100.0 * ratio;
    // page_ counts from 1, the renderer's index from 0.
    QImage image = renderPageImage(report_, page_ - 1, dpi);
    image.setDevicePixelRatio(ratio);
    pageLabel_->setPixmap(QPixmap::fromImage(image));
    // The size hint follows the new pixmap, and the scroll bar ranges follow the label's size, so
    // this has to come after setPixmap().
    pageLabel_->resize(pageLabel_->sizeHint());
}

// --- PreviewWindow ---

PreviewWindow::PreviewWindow(const PreparedReport& report, QWidget* parent)
    : QDialog(parent), viewer_(new PageViewer) {
    setObjectName(QStringLiteral("PreviewWindow"));
    setWindowTitle(QStringLiteral("Visualização"));
    setWindowState(Qt::WindowMaximized);
    resize(900, 700);

    auto makeButton = [this](const QString& name, const QString& text, const QString& hint) {
        auto* button = new QToolButton(this);
        button->setObjectName(name);
        button->setText(text);
        button->setToolTip(hint);
        button->setAutoRaise(true);
        return button;
    };
    auto* closeButton = makeButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));
    auto* printButton =
        makeButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"), QStringLiteral("Imprimir o relatório"));
    auto* pdfButton =
        makeButton(QStringLiteral("B_SalvaPDF"), QStringLiteral("Salvar &PDF"), QStringLiteral("Salvar o relatório em PDF"));
    firstButton_ = makeButton(QStringLiteral("B_Primeira"), QStringLiteral("|<"), QStringLiteral("Primeira página"));
    priorButton_ = makeButton(QStringLiteral("B_Anterior"), QStringLiteral("<"), QStringLiteral("Página anterior"));
    nextButton_ = makeButton(QStringLiteral("B_Proxima"), QStringLiteral(">"), QStringLiteral("Próxima página"));
    lastButton_ = makeButton(QStringLiteral("B_Ultima"), QStringLiteral(">|"), QStringLiteral("Última página"));
    auto* zoomOutButton = makeButton(QStringLiteral("B_ZoomMenos"), QStringLiteral("-"), QStringLiteral("Diminuir o zoom"));
    auto* zoomInButton = makeButton(QStringLiteral("B_ZoomMais"), QStringLiteral("+"), QStringLiteral("Aumentar o zoom"));

    pageField_ = new QLineEdit(this);
    pageField_->setObjectName(QStringLiteral("E_Pagina"));
    pageField_->setAlignment(Qt::AlignCenter);
    pageField_->setMaximumWidth(60);
    pageField_->setToolTip(QStringLiteral("Ir para a página ..."));
    pageField_->setValidator(new QIntValidator(1, 99999, pageField_));
    pageTotal_ = new QLabel(this);

    zoomChoice_ = new QComboBox(this);
    zoomChoice_->setObjectName(QStringLiteral("CB_Zoom"));
    // The combo index is later used directly as an index into kZoomChoices, so entries must be
    // added in table order with nothing in between.
    for (const ZoomChoice& choice : kZoomChoices) zoomChoice_->addItem(QString::fromUtf8(choice.text));

    auto* bar = new QHBoxLayout;
    bar->addWidget(closeButton);
    bar->addWidget(printButton);
    bar->addWidget(pdfButton);
    bar->addSpacing(16);
    bar->addWidget(firstButton_);
    bar->addWidget(priorButton_);
    bar->addWidget(new QLabel(QStringLiteral("Página"), this));
    bar->addWidget(pageField_);
    bar->addWidget(pageTotal_);
    bar->addWidget(nextButton_);
    bar->addWidget(lastButton_);
    bar->addSpacing(16);
    bar->addWidget(new QLabel(QStringLiteral("Zoom"), this));
    bar->addWidget(zoomOutButton);
    bar->addWidget(zoomChoice_);
    bar->addWidget(zoomInButton);
    bar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    // The viewer was created without a parent; adding it to the window's layout makes it a child
    // of the window, which then deletes it.
    layout->addWidget(viewer_, 1);

    viewer_->onPageChange = [this](int) { updatePageField(); };
    connect(closeButton, &QToolButton::clicked, this, [this] { reject(); });
    connect(printButton, &QToolButton::clicked, this, [this] { print(); });
    connect(pdfButton, &QToolButton::clicked, this, [this] { saveAsPdf(); });
    connect(firstButton_, &QToolButton::clicked, this, [this] { firstPage(); });
    connect(priorButton_, &QToolButton::clicked, this, [this] { priorPage(); });
    connect(nextButton_, &QToolButton::clicked, this, [this] { nextPage(); });
    connect(lastButton_, &QToolButton::clicked, this, [this] { lastPage(); });
    connect(zoomInButton, &QToolButton::clicked, this, [this] { viewer_->zoomIn(); });
    connect(zoomOutButton, &QToolButton::clicked, this, [this] { viewer_->zoomOut(); });
    // activated is emitted for the user's choice only, and also when the same entry is picked
    // again, which brings back a fit mode after the zoom buttons were used.
    connect(zoomChoice_, &QComboBox::activated, this, [this](int index) { applyZoomChoice(index); });
    // The field is rewritten even when the page stays the same. On page 12 of 12, typing 99999 is
    // clamped to 12, goToPage() returns without a callback, and only this call replaces the typed
    // number.
    connect(pageField_, &QLineEdit::editingFinished, this,
            [this] { viewer_->goToPage(pageField_->text().toInt()); updatePageField(); });

    const auto shortcut = [this](const QKeySequence& keys, auto action) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, action);
    };
    shortcut(QKeySequence(Qt::Key_PageDown), [this] { nextPage(); });
    shortcut(QKeySequence(Qt::Key_PageUp), [this] { priorPage(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { firstPage(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_End), [this] { lastPage(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_P), [this] { print(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_G), [this] { pageField_->setFocus(); pageField_->selectAll(); });

    viewer_->setReport(report);
    updatePageField();
}

PreviewWindow::~PreviewWindow() = default;

// On page 1 of 3 only the next and last buttons are enabled. An empty report shows 0 of 0 and
// disables all four, since neither comparison holds.
void PreviewWindow::updatePageField() {
    const int page = viewer_->currentPage();
    const int count = viewer_->pageCount();
    pageField_->setText(QString::number(page));
    pageTotal_->setText(QStringLiteral("de %1").arg(count));
    firstButton_->setEnabled(page > 1);
    priorButton_->setEnabled(page > 1);
    nextButton_->setEnabled(page < count);
    lastButton_->setEnabled(page < count);
}

void PreviewWindow::applyZoomChoice(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(kZoomChoices))) return;
    const ZoomChoice& choice = kZoomChoices[index];
    if (choice.mode == ZoomMode::Percent) viewer_->setZoomPercent(choice.percent);
    else viewer_->setZoomMode(choice.mode);
}

void PreviewWindow::print() {
    const PreparedReport& report = viewer_->report();
    if (report.pageCount() == 0) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(report.title);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    dialog.setWindowTitle(QStringLiteral("Imprimir"));
    dialog.setMinMax(1, report.pageCount());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (ui::ShowModal(dialog) != ui::mrOk) return;
    // Both stay 0 unless the dialog chose a page range or the current page.
    int from = 0;
    int to = 0;
    if (printer.printRange() == QPrinter::PageRange) {
        from = printer.fromPage();
        to = printer.toPage();
    } else if (printer.printRange() == QPrinter::CurrentPage) {
        from = to = viewer_->currentPage();
    }
    try {
        printReport(report, printer, from, to);
    } catch (const EReportError& error) {
        ui::MessageDlg(error.message(), ui::MsgDlgType::Error, ui::mbOK);
    }
}

void PreviewWindow::saveAsPdf() {
    ui::FileDialogOptions options;
    options.title = QStringLiteral("Salvar como PDF");
    options.filter = QStringLiteral("Arquivo PDF (*.pdf)|*.pdf");
    options.defaultExt = QStringLiteral("pdf");
    options.save = true;
    QString path = ui::SaveFileDialog(options);
    if (path.isEmpty()) return;
    // The comparison ignores case, so "lista.PDF" is kept and "lista" becomes "lista.pdf".
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
    try {
        exportPdf(viewer_->report(), path);
    } catch (const EReportError& error) {
        ui::MessageDlg(error.message(), ui::MsgDlgType::Error, ui::mbOK);
    }
}

int PreviewWindow::execute(const PreparedReport& report, QWidget* parent) {
    // The window lives on the stack and is destroyed with its viewer once the modal call returns.
    PreviewWindow window(report, parent);
    return ui::ShowModal(window);
}

}  // namespace report
