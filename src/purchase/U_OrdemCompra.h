#pragma once

// The cattle purchase-order list: the owner of the one dataset through which every
// purchase order is read and stored (MainTable, its update object and the company's
// parameter datasets). The order's record editor works on this list's current row,
// so the list exists, under its global instance, whenever the editor is open; the
// incoming billing creates it hidden for exactly one order (AbreOrdemCompra below).
// What runs here works whether the list is shown or not.

#include <QIcon>
#include <QImage>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

#include "platform/data/Query.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/EditCtrls.h"
#include "platform/ui/Planner.h"

#include "src/purchase/C_OrdemCompra.h"

class TF_OrdemCompraDetalhe;
class TF_OrdemCompraPesquisa;

class TF_OrdemCompra : public TCF_OrdemCompra {
public:
    explicit TF_OrdemCompra(QWidget* owner = nullptr);
    ~TF_OrdemCompra() override;

    ui::TLabel* Label2;
    ui::TDateEdit* cxDatePeriodo;
    ui::TSpeedButton* b_enviar;
    ui::TSpeedButton* btnReprogramar;
    ui::TSpeedButton* btnFecharPrevisao;
    // The slaughter calendar: one column per day around the base date, one item per
    // order on its slaughter day.
    ui::TDBPlanner* DBPlanner2;
    ui::TDBPeriodSource DBPeriodSource1;
    // The legend of the situations, in the calendar's font colours.
    ui::TLabel* Label7;
    ui::TLabel* lblPendentes;
    ui::TLabel* lblFechadas;
    ui::TLabel* lblAprovadas;
    ui::TLabel* lblRecebidas;
    ui::TLabel* lblCalculadas;
    ui::TLabel* lblCanceladas;
    // The pictures of the bottom toolbar; the undo one stands for any undoing.
    QIcon ImageFechar, ImageCancelar, ImageCalcular, ImageAprovar, ImageRetorna;
    // Count, heads and value of the orders listed, under MainTable's parameters.
    db::Query Q_TotalOrdemCompra;
    db::DataSource DS_TotalOrdemCompra{&Q_TotalOrdemCompra};
    db::Query Q_Empresa;
    db::DataSource DS_Linha{&Q_Empresa};
    db::Query Q_Parametro_Compra;
    db::DataSource DS_Parametro_Compra{&Q_Parametro_Compra};
    db::Query Q_Parametros;
    db::Query Q_Permissao;
    db::Query QPrecoOriginacao;
    db::Query Q_VerificaSituacao;
    // The order's documents: one row per item of one order, and its advances.
    db::Query Q_Relatorio;
    db::Query Q_RelatorioAdiantamento;
    // The order print (preview, future-market PDF, e-mail) and the approval layout.
    report::ReportLayout ppReport1;
    report::ReportLayout ppReportAnexo;

    // 'O' when the list was shown as a screen, 'F' when another window opened it for
    // one order.
    QString form;
    // Recentre the calendar at the next Localiza.
    bool reposicionar_calendario = false;

    // Shown as a screen: the base date from the server's clock, the approver's right,
    // the first line, and the calendar around today.
    void FormShow(ui::TObject* Sender) override;
    // Reloads the orders whose slaughter falls in the 29-day window around the base date.
    void B_LocalizaClick(ui::TObject* Sender) override;
    // Centres the calendar on the base date.
    void ReposicionarCalendario();
    // The bottom toolbar by the row's situation, and the forecast button's caption.
    void AtivaBotoes(db::DataSet& tabela);
    // Fechar, Cancelar and Aprovar of the bottom toolbar, each through the editor's
    // operation, mirrored in the row.
    void SpeedButton1Click(ui::TObject* Sender);
    void SpeedButton2Click(ui::TObject* Sender);
    void SpeedButton4Click(ui::TObject* Sender);
    void btnFecharPrevisaoClick(ui::TObject* Sender);
    void btnReprogramarClick(ui::TObject* Sender);
    void B_Pesquisa_PrincipalClick(ui::TObject* Sender);
    void DBPeriodSource1FieldsToItem(ui::TDBPeriodSource& Sender, ui::TPlannerItem& Item);
    void DBPlanner2ItemDblClick(ui::TObject* Sender, const ui::TPlannerItem& Item);
    // The totals of the orders listed, for the parameters MainTable has now.
    void AbreTotais();

    void B_NovoClick(ui::TObject* Sender);
    void B_AlteraClick(ui::TObject* Sender) override;
    void B_ExcluiClick(ui::TObject* Sender) override;
    void MainTableAfterOpen(db::DataSet& DataSet) override;
    void MainTableAfterInsert(db::DataSet& DataSet);
    // One approval-history row, in the current transaction state.
    void InsereLog(double ordem_compra, const QString& tipo);
    // Closes the current row (or approves it at once when the workflow approves prices
    // within the table); an item above the table asks why first. Leaves the row in edit;
    // a close that fails leaves it with its stored values.
    void fecharOrdemCompraGado();
    // Whether the current order may still be changed; refusals show their own box.
    bool VerificaSituacao(bool validar_recebimento);

    // The guard of every post of an order row: refuses (message, focus, silent abort)
    // what the farmer, the farm, the schedule, the billing or the company forbid, and
    // fills the calendar row and caption and the price table of the row.
    void MainTableBeforePost(db::DataSet& DataSet);
    // Clears the order's change-request rows before the order goes.
    void MainTableBeforeDelete(db::DataSet& DataSet);
    // The farm belongs to the owner; otherwise tells the user and answers false.
    bool ValidaPropriedade(double propriedade, double proprietario);
    // The reason that blocks a farm (its latest history row of type 'B', not
    // approved), or nothing. Leaves the history in Q_VerificaSituacao.
    std::optional<QString> MotivoBloqueioPropriedade(const QVariant& propriedade);
    // False when the row slaughters on behalf of a farmer who has no warehouse of
    // third-party stock. Shows nothing.
    bool validarOCTerceiro();
    // The order's slaughter scale is closed (a lot with DATA_FECHAMENTO).
    bool VerificaExisteEscalaAbate();
    // Some carcass of the order's lots has entered stock.
    bool VerificaExisteAbate();
    // The order has no settlement; false also when the query fails.
    bool ValidaSeExistenciaAcerto();
    // A receipt of the order still carries the farm and owner of the row before the
    // edit; false also when the query fails.
    bool ValidaNecessidadeAtualizaRecebimento();
    // An incoming invoice belongs to the order; false also when the query fails.
    bool ValidaNecessidadeAtualizaNotaFiscal();
    // The order's payment terms reach 100 %; otherwise tells the user and aborts.
    void validaFormaPagamento(double ordem_compra);
    // No finished transport plan keeps the closed order from being reopened.
    bool ValidaPlanejamentos();
    // The company's approval switches agree with the automatic approval of prices
    // within the tolerance.
    bool validarParametrizacaoAprovacaoPrecoAcimaTabela();

    // The order print of the current row in the preview.
    void B_PrintClick(ui::TObject* Sender) override;
    // Mails the order print to the farmer from the buyer's mailbox.
    void b_enviarClick(ui::TObject* Sender);
    // Stores the approval layout of the current row as the order's one workflow
    // attachment, when the company approves its orders.
    void gerarAnexoParaAprovacao();
    // Stores the order print in the order row, as the document the farmer accepts.
    void gravaPDFOrdemCompra(double AIdOrdemCompraGado);
    // A new folder only this user can enter, with its trailing "/"; empty when it
    // cannot be made. The caller removes it once its document is stored or sent.
    QString RetornaPastaTemporaria();

private:
    void fechaOrdemCompraGado();
    void CriaRelatorios();
    void MontaRelatorioOrdem();
    void MontaRelatorioAnexo();
    // Opens Q_Relatorio and Q_RelatorioAdiantamento for the order and puts the
    // company's logo (read once per list) into both layouts.
    void AbreRelatorio(const QVariant& ordem);
    void FechaRelatorio();
    QImage logotipo_;
    TF_OrdemCompraPesquisa* pesquisa_ = nullptr;
    bool logotipoCarregado_ = false;

    bool existeOuFalsoAcimaTabela(const QVariant& ordem);
    void CriaConsultas();
    // The farm's latest block history row, in Q_VerificaSituacao.
    void AbreVerificaSituacao(const QVariant& propriedade);
    // The reason that blocks the farm of the open history row (type 'B', not
    // approved), or nothing.
    std::optional<QString> MotivoBloqueio() const;
    // The open history row blocks the farm: the Atenção box and the silent abort.
    void RecusaPropriedadeBloqueada();
    // The company selected in the list (else the row's).
    QVariant EmpresaSelecionada() const;
    void CriaComponentes();
    void CriaCalendario();
    // MainTable's parameters as Localiza gives them.
    void ParametrosLocaliza();
    // The company of the line selected (Q_Empresa's row).
    QVariant EmpresaDaLinha() const;
    // The editor created hidden for one operation of the bottom toolbar, freed after it.
    void OperacaoDetalhe(const std::function<void(TF_OrdemCompraDetalhe&)>& operacao);
    // The row takes the values an operation of the order package already stored.
    void EspelhaNaLinha(const std::function<void()>& altera);
    // Creates the editor, runs one of its operations on MainTable and frees it.
    void AbreDetalhe(int acao);
};

// The signature check of the procedência (ID_DESTINO_ABATE) of an order row: a
// destination that requires it may be set only when every receipt of the order had
// its documents accepted. Tells the user and answers false otherwise.
bool ValidaConferenciaAssinatura(db::DataSet& ordem);

// The list in use; the order's editor and its dialogs read it.
extern TF_OrdemCompra* F_OrdemCompra;

// Whether items may be added to an order already approved or received: the list's
// row is 'AP' or 'RE' and the company validates its purchase quota or the species
// negotiated. Without the detail's parameters open, only the purchase switch counts.
bool habilitaBotaoInclui();

// Opens one received order in its editor from another window, as the incoming
// billing does: the list is created hidden, owned by `owner`, restricted to that
// order and freed when the editor closes. An order that is not received ('RE')
// opens nothing: the user reads why.
void AbreOrdemCompra(QWidget* owner, const QVariant& idOrdemCompra, const QVariant& codigoEmpresa,
                     const QVariant& idLinhaProducao);
