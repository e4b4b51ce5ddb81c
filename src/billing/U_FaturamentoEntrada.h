#pragma once

// The incoming-billing main window that the host opens through Ex_F_Faturamento: the
// cattle purchase orders of one company released for billing, with their totals, a
// colour per order that tells how far its settlements have gone, the entry into an
// order's billing detail and the consultation of its carcasses. Its global instance and
// the current row of its list are what the settlement screens read.

#include <QPointer>
#include <QString>

#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/purchase/C_OrdemCompra.h"

class TF_FaturamentoPesquisa;

class TF_FaturamentoEntrada : public TCF_OrdemCompra {
public:
    explicit TF_FaturamentoEntrada(QWidget* owner = nullptr);

    ui::TCheckBox* CheckBox1;
    ui::TLabel* Label7;
    ui::TDBText* DBText5;
    ui::TGroupBox* GroupBox1;
    ui::TLabel* Label8;
    ui::TLabel* Label9;
    ui::TLabel* Label10;
    ui::TLabel* Label11;
    // The list's statement as the search starts from it, with its filter markers.
    db::Query MainTableOld;
    db::Query Q_TotalOrdemCompra;
    db::DataSource DS_TotalOrdemCompra{&Q_TotalOrdemCompra};
    db::Query Q_TotalOrdemCompraOld;
    db::Query Q_TotalGeral;
    db::DataSource DS_TotalGeral{&Q_TotalGeral};
    db::Query Q_TotalGeralOld;
    db::Query Q_Empresa;
    db::DataSource DS_Empresa{&Q_Empresa};
    db::Query Q_Parametros;
    db::Query Q_ParametrosMateriais;

    // The window's mode letter: "F" (billing) once it has been shown; other screens
    // compare it.
    QString form;

    void FormCreate(ui::TObject* Sender) override;
    void FormShow(ui::TObject* Sender) override;
    void FormDestroy(ui::TObject* Sender) override;
    void MainTableAfterOpen(db::DataSet& DataSet) override;
    void MainTableAfterScroll(db::DataSet& DataSet);
    void Q_TotalOrdemCompraAfterOpen(db::DataSet& DataSet);
    void Q_TotalGeralAfterOpen(db::DataSet& DataSet);
    void DBLookupComboBox1CloseUp(ui::TObject* Sender);
    void CheckBox1Click(ui::TObject* Sender);
    void B_AlteraClick(ui::TObject* Sender) override;
    void B_PrintClick(ui::TObject* Sender) override;
    void B_Pesquisa_PrincipalClick(ui::TObject* Sender);
    void DBGrid1TitleClick(ui::TColumn* Column);
    void DBGrid1DrawColumnCell(ui::TObject* Sender, ui::TColumn& Column, ui::TGridDrawState State,
                               ui::TCellStyle& Style);

    // The search panel of this window (the global F_FaturamentoPesquisa names the newest).
    TF_FaturamentoPesquisa* Pesquisa() const;

private:
    void CriaConsultas();
    void CriaComponentes();
    void AbreParametros();
    // Freed with the window, or before it when the application closes every window.
    QPointer<TF_FaturamentoPesquisa> pesquisa_;
};

// Colour of "Cancelada/Denegada" (a dark orange, red 145, green 61, blue 4).
inline constexpr ui::TColor kCorCanceladaDenegada = 277905;

// The colour of an order's row, from its settlements: black "Pendente" (none, or none
// with a net value or a batch), kCorCanceladaDenegada when every invoice was cancelled,
// green "Impressa" when every one is printed or cancelled, blue "Faturada" otherwise.
ui::TColor CorDaOrdem(qint64 ordensCompra, double valorLiquido, qint64 lotesAbate, qint64 impressas,
                      qint64 canceladas);

// The newest main window; the settlement screens read it. Set before the window's
// create handler runs.
extern TF_FaturamentoEntrada* F_FaturamentoEntrada;
