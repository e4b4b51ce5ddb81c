#pragma once

// The preview window of the report screens ("Visualização"): the pages the engine
// prepared, drawn by the routine that prints them, with first, prior, next and last
// page, the page field, the zoom list and printing. The report is produced the first
// time the page field gets the focus (or the window is activated, whichever comes
// first), so the window is on screen while a long report is prepared.

#include <functional>

#include "platform/report/PreviewWindow.h"
#include "platform/ui/EditCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace report {
class ReportLayout;
}
namespace forms {
class TRelatorioBase;
}

// The page area as a control of the form.
class TppViewer : public ui::TWidgetControl<report::PageViewer> {
public:
    TppViewer(QWidget* parent, const QString& name);
    ui::ControlKind Kind() const override { return ui::ControlKind::ScrollBox; }
};

class TF_Preview : public ui::TForm {
public:
    explicit TF_Preview(QWidget* owner = nullptr, const QString& name = QStringLiteral("F_Preview"));

    TppViewer* ppViewer1 = nullptr;
    ui::TPanel* Panel1 = nullptr;
    ui::TLabel* L_Status = nullptr;
    ui::TPanel* Panel_ToolBar = nullptr;
    ui::TPanel* Panel_TopToolBar = nullptr;
    ui::TToolBar* ToolBar1 = nullptr;
    ui::TBevel* Bevel_Panel = nullptr;
    ui::TSpeedButton* B_Sair = nullptr;
    ui::TSpeedButton* B_Imprime = nullptr;
    ui::TToolButton* ToolButton1 = nullptr;
    ui::TSpeedButton* SpeedButton3 = nullptr;
    ui::TSpeedButton* SpeedButton4 = nullptr;
    ui::TSpeedButton* SpeedButton5 = nullptr;
    ui::TSpeedButton* SpeedButton6 = nullptr;
    ui::TLabel* Label1 = nullptr;
    ui::TNumEdit* NumEdit1 = nullptr;
    ui::TLabel* Label2 = nullptr;
    ui::TComboBox* AdrockComboBox1 = nullptr;
    ui::TPopupMenu* PopupMenu1 = nullptr;
    ui::TMenuItem* Imprime1 = nullptr;
    ui::TMenuItem* Irparapgina1 = nullptr;
    ui::TMenuItem* Zoom1 = nullptr;
    ui::TMenuItem* Sair1 = nullptr;

    // Attaches the report and shows the window modally through the seam; the report
    // is not copied and must outlive the call.
    void Execute(report::ReportLayout& Report);
    void Execute(forms::TRelatorioBase& Report);

    virtual void FormShow(ui::TObject* Sender);
    virtual void FormActivate(ui::TObject* Sender);
    virtual void NumEdit1Enter(ui::TObject* Sender);
    virtual void NumEdit1Exit(ui::TObject* Sender);
    virtual void NumEdit1KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState Shift);
    virtual void ppViewer1PageChange(ui::TObject* Sender);
    virtual void ppViewer1StatusChange(ui::TObject* Sender);
    virtual void SpeedButton3Click(ui::TObject* Sender);
    virtual void SpeedButton4Click(ui::TObject* Sender);
    virtual void SpeedButton5Click(ui::TObject* Sender);
    virtual void SpeedButton6Click(ui::TObject* Sender);
    virtual void AdrockComboBox1Change(ui::TObject* Sender);
    virtual void B_ImprimeClick(ui::TObject* Sender);
    virtual void Imprime1Click(ui::TObject* Sender);
    virtual void B_SairClick(ui::TObject* Sender);
    virtual void Sair1Click(ui::TObject* Sender);
    virtual void Irparapgina1Click(ui::TObject* Sender);
    virtual void Zoom1Click(ui::TObject* Sender);
    virtual void SpeedButton1Click(ui::TObject* Sender);
    virtual void SpeedButton2Click(ui::TObject* Sender);

private:
    void ProduzRelatorio();
    void MostraRelatorio(std::function<report::PreparedReport()> produz);

    std::function<report::PreparedReport()> relatorio_;
    bool Executed = false;
};

extern TF_Preview* F_Preview;
