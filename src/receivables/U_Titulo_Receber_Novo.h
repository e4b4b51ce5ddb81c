#pragma once

// The receivable titles: the list that owns the title record as a cached-updates
// query, with the defaults of a new title, every check before post and the writes
// after it, so these hold wherever a title is edited. Within the module the window is
// never shown: callers create it hidden, set the query's parameters and flags, then
// click B_Novo or B_Altera (which open the detail) or show the detail themselves, and
// release the list afterwards.

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_EntryGrid2.h"

class TF_Titulo_Receber_Novo : public TF_EntryGrid2 {
public:
    explicit TF_Titulo_Receber_Novo(QWidget* owner = nullptr);

    db::Query Q_Titulo_Receber;
    db::DataSource DS_Titulo_Receber{&Q_Titulo_Receber};
    db::UpdateSQL Upd_Titulo_Receber;
    db::Query Q_Empresa;
    db::DataSource DS_Empresa{&Q_Empresa};
    // One title for the approval report (parameters CHAVE and HOJE).
    db::Query Q_RelatorioTituloReceber;

    ui::TPanel* PanelPesquisa = nullptr;
    ui::TDBLookupComboBox* DBLookupComboBox1 = nullptr;
    ui::TComboBox* ComboBox1 = nullptr;
    ui::TComboBox* ComboBox2 = nullptr;
    ui::TEdit* Word_Search = nullptr;
    ui::TRadioButton* RadioMaiuscula = nullptr;
    ui::TRadioButton* RadioMinuscula = nullptr;
    ui::TRadioButton* RadioIdentico = nullptr;
    ui::TSpeedButton* B_Pesquisa = nullptr;
    ui::TCheckBox* CheckBox1 = nullptr;
    ui::TCheckBox* CheckBox2 = nullptr;
    ui::TCheckBox* CheckBox3 = nullptr;
    ui::TDBGrid* DBGrid1 = nullptr;
    ui::TSpeedButton* b_reabertura = nullptr;
    ui::TSpeedButton* b_exportar = nullptr;

    // State that callers and the detail read and write.
    QString sql_anterior;
    bool avulsa = false;
    bool cte = false;
    double id_cte = 0;
    bool consulta = false;
    bool ConsultaParametrosCobranca = false;
    bool AdiantamentoFornecedorDetalhe = false;
    double telaAdiantamentoFornecedor = 0;
    double id_adiantamento_fornecedor = 0;
    int plano_contas_unificado = 0;
    QString CALCULO_FATURAMENTO;
    // Marks the title as coming from a goods return (the wizard's "&Título a Receber").
    bool titulo_devolucao = false;

    void FormCreate(ui::TObject* Sender) override;
    void FormShow(ui::TObject* Sender) override;
    void FormDestroy(ui::TObject* Sender) override;
    void B_NovoClick(ui::TObject* Sender);
    void B_AlteraClick(ui::TObject* Sender) override;
    void B_ExcluiClick(ui::TObject* Sender) override;
    void DBGrid1DblClick(ui::TObject* Sender);
    void B_PesquisaClick(ui::TObject* Sender);
    void DBLookupComboBox1Click(ui::TObject* Sender);
    void CliqueCheck(ui::TObject* Sender);
    void ComboBox1Change(ui::TObject* Sender);
    void Word_SearchExit(ui::TObject*) {}
    void DBGrid1DrawColumnCell(ui::TObject* Sender, ui::TColumn& Column, ui::TGridDrawState State, ui::TCellStyle& Style);

    void Q_Titulo_ReceberBeforeOpen(db::DataSet& DataSet);
    void Q_Titulo_ReceberAfterOpen(db::DataSet& DataSet);
    void Q_Titulo_ReceberAfterInsert(db::DataSet& DataSet);
    void Q_Titulo_ReceberBeforePost(db::DataSet& DataSet);
    void Q_Titulo_ReceberAfterPost(db::DataSet& DataSet);
    void Q_Titulo_ReceberAfterEdit(db::DataSet& DataSet);

    bool habilitarDataEmissao(const db::DataSet& dataSet);

    // List operations: reopening a title as a new one, the CSV export, the listing
    // print and the approval report of one title (stored as the title's attachment
    // with GeraArquivo, else previewed).
    void b_reaberturaClick(ui::TObject* Sender);
    void b_exportarClick(ui::TObject* Sender);
    void B_PrintClick(ui::TObject* Sender) override;
    void GeraRelatorio(const QVariant& Chave, const QDate& Data, bool GeraArquivo);

private:
    void CriaTela();
    void VinculaNota(const QVariant& pedido, const QVariant& nota, bool mantemExistente);
    void VinculaCte();
    void AdiantamentoFornecedor(db::DataSet& DataSet);
    void ContaContabil(db::DataSet& DataSet);
    void EntidadesAtivas(db::DataSet& DataSet);
    bool ValidaDataEmissao(db::DataSet& dataSet);
    bool RestringeTitulosUsuario();

    // The text search's section ("CRITERIO-nn") and operator, kept for later openings
    // that do not come from the search.
    QString secaoPesquisa_;
    QString operadorPesquisa_;
    // Guards the after-save's own second post (extended due date).
    bool segundaPassagem_ = false;
};

namespace receivables {

// The chooser's fields, in order; the index n switches "CRITERIO-" + n in two digits.
const QStringList& CamposPesquisaReceber();
// True for the fields searched as a number or date (only the six comparisons).
bool CampoReceberComparado(int campo);
// The operator for one of the list's fields ("" for an unknown field or a LIKE item on a
// compared field).
QString OperadorReceber(int campo, const QString& item);
// The value bound for the field from the typed text: text as it stands, a number
// (the "Borderô" and "Ordem Venda" fields take 0 for a text that is none; the others
// throw EConvertError), a date in "dd/mm/yyyy" (throws when it is none).
QVariant ValorCampoReceber(int campo, const QString& valor);
// Every optional section of the list statement, with "CRITERIO-".
const QStringList& SecoesTituloReceber();
// The grid's text colour: white on the focused selection, red for an open title due
// before today, blue for an open one not yet due, black for a settled one.
ui::TColor CorLinhaTitulo(bool selecionadoComFoco, bool baixado, const QDate& vencimento, const QDate& hoje);
// The status box to check when a click left all three unchecked: "Liquidados" (1)
// after "Abertos" (0) was unchecked, "Abertos" (0) otherwise; -1 while one is checked.
int CaixaStatusAMarcar(int clicada, bool aberto, bool liquidado, bool vencido);

}  // namespace receivables

extern TF_Titulo_Receber_Novo* F_Titulo_Receber_Novo;
