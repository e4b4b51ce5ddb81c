/*
 * Shows a text report one page at a time in a modal dialog and tells the caller whether the user
 * asked to print. Moving through the pages ends in refresh(), which redraws the text, the page
 * label and the buttons from the current page number. Printing is not done here: the request is
 * only recorded, and execute() returns it once the window has closed. The printer class reaches
 * this window through a hook that installTextPreviewWindow() sets.
 */
#include "platform/report/TextPreviewWindow.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/report/RDprint.h"
#include "platform/report/TextPrinter.h"
#include "platform/ui/Dialogs.h"

namespace report {

TextPreviewWindow::TextPreviewWindow(TRDprint& printer, const TextDocument& document, QWidget* parent)
    : QDialog(parent), printer_(printer), document_(document) {
    setObjectName(QStringLiteral("TextPreviewWindow"));
    setWindowTitle(printer.TituloRelatorio.isEmpty() ? QStringLiteral("Visualização")
                                                     : QStringLiteral("Visualização - ") + printer.TituloRelatorio);
    // Gives each button an object name as well as its text, so that it can be found by name with
    // findChild or from a style sheet.
    auto tool = [this](const char* name, const QString& text) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        return b;
    };
    firstButton_ = tool("BtnPrimeira", QStringLiteral("|<"));
    priorButton_ = tool("BtnAnterior", QStringLiteral("<"));
    nextButton_ = tool("BtnProxima", QStringLiteral(">"));
    lastButton_ = tool("BtnUltima", QStringLiteral(">|"));
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("LblPagina"));
    printButton_ = new QPushButton(QStringLiteral("Imprimir"), this);
    printButton_->setObjectName(QStringLiteral("BtnImprimir"));
    setupButton_ = new QPushButton(QStringLiteral("Configurar"), this);
    setupButton_->setObjectName(QStringLiteral("BtnConfigurar"));
    auto* close = new QPushButton(QStringLiteral("Fechar"), this);
    close->setObjectName(QStringLiteral("BtnFechar"));
    // The caller's options hide these buttons rather than leave them out, so both pointers are
    // always valid.
    printButton_->setVisible(printer.OpcoesPreview.BotaoImprimir);
    setupButton_->setVisible(printer.OpcoesPreview.BotaoSetup);

    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("TextoPagina"));
    text_->setReadOnly(true);
    // Report columns are lined up with spaces: wrapping would break the rows, and a proportional
    // font would shift the columns.
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    auto* bar = new QHBoxLayout;
    // The casts give the list one common element type, which the loop needs because the label and
    // the buttons differ in class.
    for (QWidget* w : {static_cast<QWidget*>(firstButton_), static_cast<QWidget*>(priorButton_),
                       static_cast<QWidget*>(pageLabel_), static_cast<QWidget*>(nextButton_), static_cast<QWidget*>(lastButton_)})
        bar->addWidget(w);
    bar->addStretch();
    bar->addWidget(setupButton_);
    bar->addWidget(printButton_);
    bar->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(text_);
    resize(900, 640);

    connect(firstButton_, &QToolButton::clicked, this, [this] { firstPage(); });
    connect(priorButton_, &QToolButton::clicked, this, [this] { priorPage(); });
    connect(nextButton_, &QToolButton::clicked, this, [this] { nextPage(); });
    connect(lastButton_, &QToolButton::clicked, this, [this] { lastPage(); });
    connect(printButton_, &QPushButton::clicked, this, [this] { print(); });
    connect(setupButton_, &QPushButton::clicked, this, [this] { setup(); });
    connect(close, &QPushButton::clicked, this, [this] { done(ui::mrCancel); });
    // Must come last, since it writes to the text box, the label and the four page buttons.
    refresh();
}

int TextPreviewWindow::pageCount() const { return document_.pageCount(); }

void TextPreviewWindow::goToPage(int page) {
    // Page numbers start at 1. With 3 pages, 9 becomes 3 and 0 becomes 1. The inner max keeps the
    // upper limit at 1 for an empty document, because std::clamp needs a limit not below the lower
    // one.
    page_ = std::clamp(page, 1, std::max(1, pageCount()));
    refresh();
}

QString TextPreviewWindow::pageText() const { return text_->toPlainText(); }

void TextPreviewWindow::setup() {
    // The hook may be unset, and then the button does nothing.
    if (TRDprint::SetupDialog) TRDprint::SetupDialog(printer_);
}

void TextPreviewWindow::print() {
    // Set before closing, because execute() reads this flag and not the dialog's result.
    printRequested_ = true;
    done(ui::mrOk);
}

void TextPreviewWindow::refresh() {
    // Every line of the page, so the page's length shows.
    QStringList lines = document_.pageLines(page_);
    while (lines.size() < document_.setup().lines) lines.append(QString());
    text_->setPlainText(lines.join(QLatin1Char('\n')));
    pageLabel_->setText(QStringLiteral("Página %1 de %2").arg(page_).arg(pageCount()));
    // On a single page all four buttons are disabled.
    firstButton_->setEnabled(page_ > 1);
    priorButton_->setEnabled(page_ > 1);
    nextButton_->setEnabled(page_ < pageCount());
    lastButton_->setEnabled(page_ < pageCount());
}

// The window lives on the stack, which works because ShowModal returns only after it has closed.
bool TextPreviewWindow::execute(TRDprint& printer, const TextDocument& document) {
    TextPreviewWindow window(printer, document);
    ui::ShowModal(window);
    return window.printRequested();
}

// Call this before the first preview. The signature of execute must keep matching the hook's type.
void installTextPreviewWindow() { TRDprint::PreviewDialog = &TextPreviewWindow::execute; }

}  // namespace report
