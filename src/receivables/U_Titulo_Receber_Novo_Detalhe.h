/*
 * Declares an editor form whose related data sits in queries held by value, built on the shared
 * connection db::Data_Base(), while its widgets are raw pointers that start null. The title's own
 * query is not among the members: Titulo() hands it out by reference, and DS_Titulo_Receber has to
 * be linked to it. Control arrives through the form overrides, through widget handlers that take a
 * Sender, and through data set hooks that take the DataSet. Handlers return little, so they share
 * results through the queries and the plain state fields. The widgets must be built before any
 * handler or hook that touches them can run.
 */
#pragma once

// The record editor of one receivable title: the current row of the list's
// Q_Titulo_Receber, which it never owns. The header and the "Documento" and "Lucros e
// Perdas" tabs are bound to the list's row; the other tabs load the title's related
// rows at the opening or when entered. Saving posts the list's row, whose save rules
// and after-save writes run inside the editor's transaction.

#include <QString>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid2.h"

// A forward declaration is enough because the class holds just a pointer to this type. A source
// file that creates the follow-up editor or calls into it must include its full header.
class TF_Acompanhamento_Titulo_Receber;

// The five overrides plug into the life cycle of TF_DetailGrid2. The other handlers are ordinary
// members, so declaring one does not connect it: it runs when it is assigned to an event or called
// directly.
class TF_Titulo_Receber_Novo_Detalhe : public TF_DetailGrid2 {
public:
    // Marked explicit because the default argument makes this a one-argument constructor; without
    // it a bare QWidget pointer could convert silently into an editor.
    explicit TF_Titulo_Receber_Novo_Detalhe(QWidget* owner = nullptr);

    // The one data source here declared without a data set. The title query lives outside this
    // form, so the link has to be made at run time, before the bound header controls can show a
    // row.
    db::DataSource DS_Titulo_Receber;
    // No SQL is given at the declaration, so a query is usable once its text has been assigned and
    // it has been opened. The initialisers run once per editor object, not once per opening.
    db::Query Q_Documento{db::Data_Base()};
    db::Query Q_Parametros{db::Data_Base()};
    db::Query Q_Parametro{db::Data_Base()};
    db::Query Q_ParametrosVenda{db::Data_Base()};
    db::Query Q_ContaContabil{db::Data_Base()};
    db::Query Q_Baixa{db::Data_Base()};
    // Each data source that names its query is declared after it. Members are destroyed in reverse
    // order, so the source goes first and is not left pointing at a destroyed query; keep that
    // order when adding a pair.
    db::DataSource DS_Baixa{&Q_Baixa};
    db::Query Q_Resumo{db::Data_Base()};
    db::DataSource DS_Resumo{&Q_Resumo};
    db::Query Q_ConfigOrbex{db::Data_Base()};
    db::Query Q_Bordero{db::Data_Base()};
    db::DataSource DS_Bordero{&Q_Bordero};
    db::Query Q_Instrucao{db::Data_Base()};
    db::DataSource DS_Instrucao{&Q_Instrucao};
    // The update objects exist for three sets: instructions, remarks and comments. The declaration
    // ties them just to the connection; the link to the matching query has to be made in code.
    db::UpdateSQL Upd_Instrucao{db::Data_Base()};
    db::Query qryTituloReceberBoleto{db::Data_Base()};
    db::DataSource DS_TituloReceberBoleto{&qryTituloReceberBoleto};
    db::Query Q_Observacao{db::Data_Base()};
    db::DataSource DS_Observacao{&Q_Observacao};
    db::UpdateSQL Upd_Observacao{db::Data_Base()};
    db::Query Q_Comentario{db::Data_Base()};
    db::DataSource DS_Comentario{&Q_Comentario};
    db::UpdateSQL Upd_Comentario{db::Data_Base()};
    db::Query Q_Conversao{db::Data_Base()};
    db::Query Q_Origem{db::Data_Base()};
    db::DataSource DS_Origem{&Q_Origem};
    db::Query Q_Destino{db::Data_Base()};
    db::DataSource DS_Destino{&Q_Destino};
    db::Query Q_OrigemSerasa{db::Data_Base()};
    db::DataSource DS_OrigemSerasa{&Q_OrigemSerasa};
    db::Query Q_BoletoSerasa{db::Data_Base()};
    db::DataSource DS_BoletoSerasa{&Q_BoletoSerasa};
    db::Query Q_Comissao{db::Data_Base()};
    db::DataSource DS_Comissao{&Q_Comissao};
    // No data source is declared for this query, so its result has to be read by code and copied
    // to a widget, not shown through a bound control. The same goes for the other queries here
    // without a DS_ partner.
    db::Query Q_Comissao_Transferida{db::Data_Base()};
    db::Query Q_HistCancelamentoBaixa{db::Data_Base()};
    db::DataSource DS_HistCancelamentoBaixa{&Q_HistCancelamentoBaixa};
    db::Query Q_Cotacao{db::Data_Base()};
    db::DataSource DS_Cotacao{&Q_Cotacao};
    db::Query Q_InstrucaoValor{db::Data_Base()};
    db::Query Q_VerficaConversao{db::Data_Base()};
    db::Query Q_RetiradaBanco{db::Data_Base()};

    // Header.
    ui::TPanel* Panel1 = nullptr;
    // Widget pointers are null until the building methods have run. A hook that can fire earlier,
    // such as one triggered by opening a query during construction, must not dereference them.
    ui::TDBText* DBText_Chave = nullptr;
    ui::TDBEdit* DBEdit11 = nullptr;
    ui::TSpeedButton* b_Local = nullptr;
    ui::TDBEdit* DBEdit30 = nullptr;
    ui::TSpeedButton* b_empresa = nullptr;
    ui::TDBEdit* DBEdit12 = nullptr;
    ui::TSpeedButton* B_Especie = nullptr;
    ui::TDBEdit* DBEdit1 = nullptr;
    ui::TDBEdit* DBEdit2 = nullptr;
    ui::TSpeedButton* b_cliente = nullptr;
    ui::TLabel* LabelCNPJ = nullptr;
    ui::TDBEdit* DBEdit14 = nullptr;
    ui::TSpeedButton* b_emitente = nullptr;
    ui::TDBEdit* DBEdit16 = nullptr;
    ui::TSpeedButton* b_representante = nullptr;
    ui::TLabel* LabelEmpenho = nullptr;
    ui::TDBEdit* DBEdit3 = nullptr;
    ui::TSpeedButton* b_empenho = nullptr;
    ui::TLabel* LabelObjetoCusto = nullptr;
    ui::TDBEdit* DBEdit15 = nullptr;
    ui::TSpeedButton* b_objeto_custo = nullptr;
    ui::TDBText* DBTextObjetoCusto = nullptr;
    ui::TDBEdit* DBEdit8 = nullptr;
    ui::TSpeedButton* b_Especie_Cobranca = nullptr;
    ui::TDBEdit* DBEdit27 = nullptr;
    ui::TSpeedButton* b_banco = nullptr;
    ui::TLabel* LabelConta = nullptr;
    ui::TDBEdit* DBEdit17 = nullptr;
    ui::TSpeedButton* b_conta_corrente = nullptr;
    ui::TDBText* DBTextConta = nullptr;
    ui::TLabel* LabelDocumentoOrigem = nullptr;
    ui::TLabel* LabelNumeroDocumento = nullptr;
    ui::TDBRadioGroup* AdrockDBRadioGroup1 = nullptr;
    ui::TLabel* LabelUsuarioCriacao = nullptr;
    ui::TLabel* LabelUsuarioAprovacao = nullptr;
    ui::TPanel* Panel8 = nullptr;
    ui::TPanel* pnlSituacaoAprovacao = nullptr;
    ui::TLabel* Label36 = nullptr;
    ui::TDBText* DBText_DESCRICAO_SITUACAO = nullptr;
    ui::TSpeedButton* b_parcela = nullptr;
    ui::TSpeedButton* B_EnviarAprovacao = nullptr;

    // Tabs.
    ui::TPageControl* PageControl1 = nullptr;
    // The numbers in the tab names do not follow the order of declaration: TabSheet5 comes second
    // and TabSheet2 fifth. Compare the active page with these pointers instead of deriving a page
    // from a number.
    ui::TTabSheet* TabSheet1 = nullptr;
    ui::TTabSheet* TabSheet5 = nullptr;
    ui::TTabSheet* TabBoleto = nullptr;
    ui::TTabSheet* TabSheet4 = nullptr;
    ui::TTabSheet* TabSheet2 = nullptr;
    ui::TTabSheet* TabConversao = nullptr;
    ui::TTabSheet* TabSerasa = nullptr;
    ui::TTabSheet* TabSheet7 = nullptr;
    ui::TTabSheet* TabSheet3 = nullptr;
    ui::TTabSheet* TabSheet6 = nullptr;
    ui::TTabSheet* TabSheet8 = nullptr;
    ui::TTabSheet* TabSheet9 = nullptr;
    // "Documento".
    ui::TLabel* LabelEmissao = nullptr;
    ui::TDBDateEdit* AdrockDBDateTimeEdit1 = nullptr;
    ui::TDBDateEdit* AdrockDBDateTimeEdit2 = nullptr;
    ui::TDBDateEdit* AdrockDBDateTimeEdit3 = nullptr;
    ui::TDBEdit* DBEdit13 = nullptr;
    ui::TSpeedButton* b_indice = nullptr;
    ui::TDBEdit* DBEdit4 = nullptr;
    ui::TDBEdit* DBEdit5 = nullptr;
    ui::TDBEdit* DBEdit6 = nullptr;
    ui::TDBEdit* DBEdit7 = nullptr;
    ui::TDBDateEdit* AdrockDBDateTimeEdit4 = nullptr;
    ui::TDBEdit* DBEdit9 = nullptr;
    ui::TDBEdit* DBEdit10 = nullptr;
    ui::TDBText* DBTextValorAtualizado = nullptr;
    ui::TLabel* LabelCifraAbatimento = nullptr;
    ui::TLabel* LabelCifraAtualizado = nullptr;
    ui::TDBEdit* DBEditNumeroBanco = nullptr;
    ui::TDBMemo* DBMemo1 = nullptr;
    ui::TLabel* LabelCotacaoDia = nullptr;
    ui::TDBText* DBTextCotacaoDia = nullptr;
    ui::TDBEdit* DBEditNotaSaida = nullptr;
    ui::TDBEdit* DBEditEspecieNota = nullptr;
    ui::TDBEdit* DBEditSerieNota = nullptr;
    // Other tabs.
    ui::TDBGrid* DBGrid2 = nullptr;  // instructions
    ui::TSpeedButton* b_adiciona_instrucao = nullptr;
    ui::TSpeedButton* b_exclui_instrucao = nullptr;
    ui::TSpeedButton* b_modifica_instrucao = nullptr;
    ui::TPopupMenu* PopupMenuInstrucao = nullptr;
    ui::TMenuItem* Adiciona2 = nullptr;
    ui::TMenuItem* Exclui2 = nullptr;
    ui::TDBGrid* DBGridBoleto = nullptr;
    ui::TSpeedButton* btnVisualizaBoleto = nullptr;
    ui::TSpeedButton* btnEnvia = nullptr;
    ui::TSpeedButton* btnNovoBoleto = nullptr;
    ui::TSpeedButton* btnSubstituirBoleto = nullptr;
    ui::TSpeedButton* btnComplementar = nullptr;
    ui::TPanel* PanelBoleto = nullptr;
    ui::TDBGrid* DBGridBordero = nullptr;
    ui::TCheckBox* cbRetornadoCarteira = nullptr;
    ui::TRadioButton* rbBanco = nullptr;
    ui::TRadioButton* rbFactoring = nullptr;
    ui::TDBGrid* DBGrid1 = nullptr;  // receipts
    ui::TLabel* LabelMoedaNacional = nullptr;
    ui::TLabel* LabelLiquidado1 = nullptr;
    ui::TLabel* LabelLiquidado2 = nullptr;
    ui::TLabel* LabelMoedaEstrangeira = nullptr;
    ui::TPanel* pnlMoedaEstrangeira = nullptr;
    ui::TDBGrid* DBGridOrigem = nullptr;
    ui::TDBGrid* DBGridDestino = nullptr;
    ui::TDBGrid* DBGridOrigemSerasa = nullptr;
    ui::TDBGrid* DBGridBoletoSerasa = nullptr;
    ui::TSpeedButton* btnVisualizaBoletoSerasa = nullptr;
    ui::TDBDateEdit* DBDateLucroPerda = nullptr;
    ui::TDBLookupComboBox* DBLookupComboBox3 = nullptr;
    ui::TDBEdit* DBEditValorLucroPerda = nullptr;
    // Value panels of the "Documento" tab: national currency, the day's quotation and the
    // value converted, the last two for a title in a foreign currency.
    ui::TPanel* pnlMoedaNacional = nullptr;
    ui::TPanel* pnlCotacao = nullptr;
    ui::TPanel* pnlValorConvertido = nullptr;
    ui::TLabel* LabelCifraConvertido = nullptr;
    ui::TDBGrid* DBGrid3 = nullptr;  // remark lines
    ui::TSpeedButton* b_add_pagar = nullptr;
    ui::TSpeedButton* b_modifica_pagar = nullptr;
    ui::TSpeedButton* b_exclui_pagar = nullptr;
    ui::TDBGrid* DBGrid4 = nullptr;  // comments
    ui::TSpeedButton* b_add_adiciona = nullptr;
    ui::TSpeedButton* b_Mod_Comentario = nullptr;
    ui::TSpeedButton* b_exclui_comentario = nullptr;
    ui::TDBGrid* DBGridComissao = nullptr;
    ui::TPanel* pnlComissaoTransferida = nullptr;
    ui::TLabel* LabelComissaoTransferida = nullptr;
    ui::TDBGrid* DBGridCancelamento = nullptr;

    // State.
    bool PesquisarConta = false;
    // Bank and account codes are kept as double, the type in which keys travel through this form.
    // Whole numbers are exact in a double up to 2^53, so equality tests between codes work as long
    // as no arithmetic is done on them.
    double OldCodBanco = 0;
    double NewCodBanco = 0;
    // These are separate fields from OldCodBanco and NewCodBanco, despite the near-equal names.
    // Writing one pair does not change the other, so check which pair a handler reads before
    // updating a bank code.
    double old_banco = 0;
    double new_banco = 0;
    double old_conta = 0;
    double new_conta = 0;
    double mora = 0;
    double multa = 0;
    // These int fields start at 0 when the object is created, not when the form is shown. If one
    // editor object serves several openings, a value left by one title stays until code resets it.
    int gerou_parcela = 0;
    int gerou_abatimento_integral = 0;
    int plano_contas_unificado = 0;
    int nUtilizaEmpresaLocal = 0;
    // The follow-up editor of this opening (a new one each time, owned by the detail).
    TF_Acompanhamento_Titulo_Receber* F_Acompanhamento = nullptr;

    // The override keyword on these five makes the compiler refuse a signature that has drifted
    // from the base form. Without it a mismatch would quietly declare a new method that the base
    // class does not call.
    void FormCreate(ui::TObject* Sender) override;
    void FormShow(ui::TObject* Sender) override;
    // Action is passed by reference, so the handler can change what closing does by assigning to
    // it before it returns.
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action) override;
    void B_NovoClick(ui::TObject* Sender) override;
    void B_GravaClick(ui::TObject* Sender) override;
    void PageControl1Change(ui::TObject* Sender);
    void DBGrid2DblCick(ui::TObject* Sender);
    void b_add_adicionaClick(ui::TObject* Sender);
    // Data set hooks receive the data set that fired them, not a widget. They run on each opening
    // of the query, including reopenings after a refresh, so their work must be repeatable.
    void Q_ResumoAfterOpen(db::DataSet& DataSet);

    // Instructions tab.
    void b_adiciona_instrucaoClick(ui::TObject* Sender);
    void b_modifica_instrucaoClick(ui::TObject* Sender);
    void b_exclui_instrucaoClick(ui::TObject* Sender);
    void Q_InstrucaoAfterOpen(db::DataSet& DataSet);
    void Q_InstrucaoAfterScroll(db::DataSet& DataSet);
    void Q_InstrucaoAfterInsert(db::DataSet& DataSet);
    // The Before hooks run ahead of the write and the After hooks once it is done. An exception
    // thrown from a Before hook leaves the operation before anything is written, which makes it
    // the place for a refusal; in AfterPost the row has already been posted.
    void Q_InstrucaoBeforePost(db::DataSet& DataSet);
    void Q_InstrucaoAfterPost(db::DataSet& DataSet);
    void Q_InstrucaoBeforeDelete(db::DataSet& DataSet);
    void HabilitaBotoesInstrucao();

    // Boleto and Serasa/PEFIN tabs.
    void btnVisualizaBoletoClick(ui::TObject* Sender);
    void btnNovoBoletoClick(ui::TObject* Sender);
    void btnEnviaClick(ui::TObject* Sender);
    void btnSubstituirBoletoClick(ui::TObject* Sender);
    void btnComplementarClick(ui::TObject* Sender);
    void btnVisualizaBoletoSerasaClick(ui::TObject* Sender);
    // False (after its message) when the title's electronic invoice is not authorised.
    bool VerificaSituacaoNota(double p_sequencial_titulo_receber);
    // The Boleto tab's five buttons by the title's charging species and origin.
    void HabilitaBotoesBoleto();
    // A title of the Supplier Pay service keeps only "Visualiza" and "Envia".
    void HabilitaBotoesBoletoSupplier();
    // The Serasa/PEFIN tab's item and origin titles, and its button.
    void AbreSerasa();

    // Approval request of a manual title.
    void B_EnviarAprovacaoClick(ui::TObject* Sender);
    void AtualizaCorSituacaoAprovacao();

    // Secondary tabs.
    void b_add_pagarClick(ui::TObject* Sender);
    void b_modifica_pagarClick(ui::TObject* Sender);
    void b_exclui_pagarClick(ui::TObject* Sender);
    void b_Mod_ComentarioClick(ui::TObject* Sender);
    void DBGrid4DblClick(ui::TObject* Sender);
    void b_exclui_comentarioClick(ui::TObject* Sender);
    void Q_BorderoAfterOpen(db::DataSet& DataSet);
    void Q_CotacaoBeforeOpen(db::DataSet& DataSet);
    void Q_CotacaoAfterOpen(db::DataSet& DataSet);
    void ExibePaineisMoeda(bool exibe);
    void HabilitaDataEmissao();

    void HabilitaCampos(bool flag);
    void FocaPrimeiroCampo();
    void ControlaBotaoAprovacao();

    // Account and accounting checks.
    void ValidaContaCorrente();
    // Takes the code as a plain double, which cannot express a null. A caller holding an empty
    // field has to decide beforehand whether to call at all, since 0 would arrive as an ordinary
    // code.
    void verifica_conta_contabil(double codigo_empenho);
    bool BuscarDadosConta(double SEQUENCIAL_CONTA_CORRENTE);
    QVariant pesquisaContaCorrente(int colunaRetorno);
    void AtualizaTituloReceber();
    // The argument defaults to false, so a plain call means a reload that does not follow a
    // deletion. A caller that has just deleted something must pass true explicitly.
    void RecarregaTituloReceber(bool exclusao = false);
    void LimpaContaTitulo();
    void b_empenhoClick(ui::TObject* Sender);
    void DBEdit3Exit(ui::TObject* Sender);
    void b_objeto_custoClick(ui::TObject* Sender);
    void DBEdit15Exit(ui::TObject* Sender);
    void b_bancoClick(ui::TObject* Sender);
    // Enter runs before the user types and Exit after, so together they can tell a changed code
    // from a mere pass through the field. DBEdit7 has the same pair.
    void DBEdit27Enter(ui::TObject* Sender);
    void DBEdit27Exit(ui::TObject* Sender);
    void b_conta_correnteClick(ui::TObject* Sender);
    // DBEdit17 is the one edit here with a Change handler as well as an Exit handler. Change can
    // run many times while a value is being entered, so lookups and messages fit better in Exit.
    void DBEdit17Change(ui::TObject* Sender);
    void DBEdit17Exit(ui::TObject* Sender);

    // Header fields.
    void DBEdit11Exit(ui::TObject* Sender);
    void DBEdit30Exit(ui::TObject* Sender);
    void DBEdit12Exit(ui::TObject* Sender);
    void DBEdit2Exit(ui::TObject* Sender);
    void DBEdit14Exit(ui::TObject* Sender);
    void DBEdit16Exit(ui::TObject* Sender);
    void DBEdit8Exit(ui::TObject* Sender);
    void DBEdit13Exit(ui::TObject* Sender);
    void DBEdit4Exit(ui::TObject* Sender);
    void DBEdit7Enter(ui::TObject* Sender);
    void DBEdit7Exit(ui::TObject* Sender);
    void AdrockDBDateTimeEdit2Exit(ui::TObject* Sender);
    void DBLookupComboBox3Exit(ui::TObject* Sender);
    void AdrockDBRadioGroup1Change(ui::TObject* Sender);
    void b_parcelaClick(ui::TObject* Sender);
    void ControlaDataDesconto();
    void HabilitaDesconto(bool flag);
    void HabilitaEmpresaLocal(bool flag);
    bool ExisteInstrucaoCampo(const QString& letra);
    // The index comes as a QVariant so that the field's value can be passed as it is, null
    // included. The result is a bare double, so it cannot mark "no quotation" apart from a number.
    double ValorIndiceHoje(const QVariant& indice);
    QString BuscaCifra(const QVariant& indice);

    // Called by the list.
    void AbreHistoricosLista();
    // The company is likewise a QVariant, which lets the list pass the field of a row that has no
    // company yet.
    void ReabreParametros(const QVariant& empresa);
    void OrigemAposEdicao(const QString& origem);
    // The origin group's code for an item and back ("Mensalidades" only with the
    // academic setting).
    int IndiceOrigem(const QString& origem) const;

private:
    void CriaCabecalho();
    void CriaAbaDocumento();
    void CriaOutrasAbas();
    void CriaPaineisMoeda();
    void PreparaAbas();
    void LigaEventos();
    void LigaPesquisas();
    // The last parameter is a pointer to a member function with the signature of the Exit
    // handlers, so it is called as (this->*saida)(sender). It lets one search routine serve many
    // fields and then run the same checks as if the user had typed the code and left the field.
    // Handlers passed here must keep that exact signature.
    void PesquisaCampo(ui::TDBEdit* edit, const QStringList& sql, int resultado, bool palavra, const QString& campo,
                       void (TF_Titulo_Receber_Novo_Detalhe::*saida)(ui::TObject*));
    void CaptionsResumo();
    void RestauraCaptionsResumo();
    void HabilitaPorInstrucao();
    void HabilitaMoedaNacional();
    void AbreConversao();
    void PreparaAbasBoleto();
    // The complementary-title dialog of "Substituir" ("S") or "Complementar" ("C"), and
    // the title refreshed after it.
    void AbreComplementar(const QString& origemProcesso);
    bool TituloPossuiRecebimento();
    // The first refusals of "Substituir" and "Complementar" (no stored boleto, the
    // invoice, a title itself born of such a boleto); `tipo` names the boleto.
    bool BoletoDeNovoTitulo(const QString& tipo);
    bool TituloOrigemBoleto();
    // Returns an int, unlike the neighbouring checks that return bool. Compare the value
    // explicitly, because a test against true would match 1 and no other non-zero result.
    int PossuiRetiradaBanco();
    // A const method can return a modifiable query here because the query is not a member of this
    // object. Edits made through the reference act directly on the list's row. A reference cannot
    // be null, so the list has to exist before this is called.
    db::Query& Titulo() const;
    bool Editando() const;
    // The "Mensalidades" item depends on a setting, so an item's position is not a fixed number.
    // Go through IndiceOrigem and this list instead of writing an index into the code.
    QStringList origens_;
    QString captionLiquidado_;
};

// This is just the declaration; one source file must define the pointer. It is shared by the whole
// program, so test it for null before using it from outside the form.
extern TF_Titulo_Receber_Novo_Detalhe* F_Titulo_Receber_Novo_Detalhe;
