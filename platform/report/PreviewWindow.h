#pragma once

// The preview of prepared reports (target platform_report_ui).
//
// PageViewer is the page area alone: it shows the pages that the engine
// prepared, drawn by the same routine that prints them, with page navigation and
// zoom; a screen's own preview form can embed it. PreviewWindow is the ready
// window around it ("Visualização"): first, prior, next and last page, the page
// field, zoom, print and save as PDF. Both are driven by plain methods, so tests
// page through them headless; the window is shown through the modal seam.

#include <QDialog>
#include <QScrollArea>

#include <functional>

#include "platform/report/ReportEngine.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QToolButton;

namespace report {

enum class ZoomMode { PageWidth, WholePage, Percent };

class PageViewer : public QScrollArea {
public:
    explicit PageViewer(QWidget* parent = nullptr);
    ~PageViewer() override;

    void setReport(const PreparedReport& report);
    const PreparedReport& report() const { return report_; }

    int pageCount() const { return report_.pageCount(); }
    int currentPage() const { return page_; }  // 1-based; 0 without pages
    void firstPage();
    void priorPage();
    void nextPage();
    void lastPage();
    // Out-of-range numbers go to the nearest page.
    void goToPage(int page);

    ZoomMode zoomMode() const { return zoomMode_; }
    // The zoom in force, in percent of the page's real size (fit modes included).
    int zoomPercent() const;
    void setZoomMode(ZoomMode mode);
    void setZoomPercent(int percent);  // 10 to 400
    void zoomIn();
    void zoomOut();

    // Told after every page change (the new 1-based page).
    std::function<void(int)> onPageChange;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    double fitPercent(bool wholePage) const;

    PreparedReport report_;
    QLabel* pageLabel_;
    int page_ = 0;
    ZoomMode zoomMode_ = ZoomMode::PageWidth;
    int percent_ = 100;
};

class PreviewWindow : public QDialog {
public:
    explicit PreviewWindow(const PreparedReport& report, QWidget* parent = nullptr);
    ~PreviewWindow() override;

    PageViewer& viewer() { return *viewer_; }

    void firstPage() { viewer_->firstPage(); }
    void priorPage() { viewer_->priorPage(); }
    void nextPage() { viewer_->nextPage(); }
    void lastPage() { viewer_->lastPage(); }
    int currentPage() const { return viewer_->currentPage(); }
    int pageCount() const { return viewer_->pageCount(); }

    // Asks for the printer and the pages through the modal seam, then prints.
    // Failures are shown through the seam.
    void print();
    // Asks for a file name through the seam (".pdf" is added when missing) and
    // writes the PDF. Failures are shown through the seam.
    void saveAsPdf();

    // Shows the report in a new window through the modal seam and returns when
    // the window is closed.
    static int execute(const PreparedReport& report, QWidget* parent = nullptr);

private:
    void updatePageField();
    void applyZoomChoice(int index);

    PageViewer* viewer_;
    QToolButton* firstButton_;
    QToolButton* priorButton_;
    QToolButton* nextButton_;
    QToolButton* lastButton_;
    QLineEdit* pageField_;
    QLabel* pageTotal_;
    QComboBox* zoomChoice_;
};

}  // namespace report
