#pragma once

// The preview of a text-mode document ("Visualização"): one page at a time in a
// fixed-pitch face, with first, prior, next and last page, and the print and setup
// buttons that the component's caller switches (TRDprint::OpcoesPreview). Driven by
// plain methods, so tests page through it headless; shown through the modal seam
// (target platform_report_ui).

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace report {

class TextDocument;
class TRDprint;

class TextPreviewWindow : public QDialog {
public:
    // The window keeps a reference to `document`, which must outlive it.
    TextPreviewWindow(TRDprint& printer, const TextDocument& document, QWidget* parent = nullptr);

    int pageCount() const;
    int currentPage() const { return page_; }  // 1-based
    void firstPage() { goToPage(1); }
    void priorPage() { goToPage(page_ - 1); }
    void nextPage() { goToPage(page_ + 1); }
    void lastPage() { goToPage(pageCount()); }
    // Out-of-range numbers go to the nearest page.
    void goToPage(int page);
    // The page's text as shown.
    QString pageText() const;

    // "Configurar": the component's print dialog (TRDprint::Setup's dialog).
    void setup();
    // "Imprimir": closes the window asking for the pages to be printed.
    void print();
    bool printRequested() const { return printRequested_; }

    QPushButton* printButton() const { return printButton_; }
    QPushButton* setupButton() const { return setupButton_; }

    // Shows the window through the modal seam; true when "Imprimir" was pressed.
    static bool execute(TRDprint& printer, const TextDocument& document);

private:
    void refresh();

    TRDprint& printer_;
    const TextDocument& document_;
    int page_ = 1;
    bool printRequested_ = false;
    QPlainTextEdit* text_;
    QLabel* pageLabel_;
    QToolButton* firstButton_;
    QToolButton* priorButton_;
    QToolButton* nextButton_;
    QToolButton* lastButton_;
    QPushButton* printButton_;
    QPushButton* setupButton_;
};

// Makes TextPreviewWindow the preview of every TRDprint.
void installTextPreviewWindow();

}  // namespace report
