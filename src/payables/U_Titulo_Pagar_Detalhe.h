#pragma once

// The record editor of one payable title: the current row of the payable list's
// Q_TituloPagar, which it never owns. Its header and "Documento" tab carry the origin,
// the values with the net value of the day, the dates and the coded fields with their
// lookups; the enabling rules follow the opening mode (AtivaOuDesativa), the approval
// state and the origin. The other tabs are laid out for the satellite editors.

#include <QDate>
#include <QString>

#include <functional>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid2.h"

class TF_Titulo_Pagar_Detalhe : public TF_DetailGrid2 {
public:
    explicit TF_Titulo_Pagar_Detalhe(QWidget* owner = nullptr);
    // Freed before its list (the module's end frees every window), it leaves no
    // global behind for the list to free again.
    ~TF_Titulo_Pagar_Detalhe() override;

    db::DataSource DS_TituloPagar;
    db::Query Q_Baixa;
    db::DataSource DS_Baixa{&Q_Baixa};
    db::Query Q_Custo_Titulo_Pagar;
    db::DataSource DS_Custo_Titulo_Pagar{&Q_Custo_Titulo_Pagar};
    db::Query Q_Total;
    db::Query Q_NotaEntrada;
    db::DataSource DS_NotaEntrada{&Q_NotaEntrada};
    db::Query Q_ValorAtualizado;
    db::Query Q_Cotacao;
    db::Query Q_Conversao;
    // The title's payment modalities, edited one at a time in the modality editor.
    db::Query Q_Titulo_Modalidade{db::Data_Base()};
    db::DataSource DS_Titulo_Modalidade{&Q_Titulo_Modalidade};
    db::UpdateSQL Upd_Titulo_Modalidade{db::Data_Base()};
    db::Query Q_Total_Modalidade{db::Data_Base()};

    ui::TPanel* Panel1;
    ui::TLabel* Label1;
    ui::TDBText* DBText1;
    ui::TDBEdit* DBEdit13;
    ui::TSpeedButton* B_Local;
    ui::TDBText* DBText16;
    ui::TDBEdit* DBEdit20;
    ui::TSpeedButton* b_Empresa;
    ui::TDBText* DBText2;
    ui::TDBEdit* DBEdit15;
    ui::TSpeedButton* B_Especie;
    ui::TDBText* DBText3;
    ui::TDBEdit* DBEdit1;
    ui::TDBEdit* DBEdit2;
    ui::TSpeedButton* b_Fornecedor;
    ui::TDBText* DBText4;
    ui::TDBText* DBText25;
    ui::TLabel* Label40;
    ui::TDBEdit* DBEdit18;
    ui::TSpeedButton* B_Contrato;
    ui::TLabel* lblDocumento;
    ui::TDBEdit* dbdtDocumento;
    ui::TSpeedButton* b_Matricula;
    ui::TDBRadioGroup* RG_Origem;
    ui::TDBText* DBText32;
    ui::TPageControl* PageControl1;
    ui::TTabSheet* TabSheet1;
    ui::TLabel* Label6;
    ui::TDBDateEdit* DBDateEdit1;
    ui::TDBDateEdit* DBDateEdit2;
    ui::TDBDateEdit* DBDateEdit3;
    ui::TDBEdit* DBEdit7;
    ui::TDBEdit* AdrockDBCalcEdit4;
    ui::TDBComboBox* DBComboBox1;
    ui::TDBDateEdit* DBDateEdit4;
    ui::TDBEdit* DBEdit16;
    ui::TDBEdit* DBEdit8;
    ui::TDBEdit* dbMultaPerc;
    ui::TDBEdit* DBEdit9;
    ui::TDBEdit* dbMoraPerc;
    ui::TDBEdit* DBEdit12;
    ui::TDBEdit* DBEdit14;
    ui::TDBEdit* dbEdtTaxaBoleto;
    ui::TDBEdit* DBEdit11;
    ui::TDBEdit* DBEdit4;
    ui::TSpeedButton* b_indice;
    ui::TDBText* DBText5;
    ui::TDBEdit* DBEdit10;
    ui::TSpeedButton* b_Banco;
    ui::TDBText* DBText6;
    ui::TDBText* DBText7;
    ui::TDBText* DBText26;
    ui::TLabel* Label45;
    ui::TDBText* DBText28;
    ui::TGroupBox* GroupBox4;
    ui::TPageControl* pgcObservacao;
    ui::TTabSheet* tabObservacao;
    ui::TTabSheet* tabObservacaoPagEletronico;
    ui::TDBMemo* edmObservacao;
    ui::TDBMemo* edmObservacaoPagEletronico;
    ui::TTabSheet* TabSheet2;
    ui::TSpeedButton* b_adiciona;
    ui::TSpeedButton* b_modifica;
    ui::TSpeedButton* b_exclui;
    ui::TDBGrid* DBGrid2;
    ui::TTabSheet* tbFavorecido;
    ui::TTabSheet* TabSheet4;
    ui::TSpeedButton* SpeedButton1;
    ui::TSpeedButton* SpeedButton3;
    ui::TSpeedButton* SpeedButton2;
    ui::TDBGrid* DBGrid3;
    ui::TDBText* DBText_ValorCarteira;
    ui::TTabSheet* TabSheet3;
    ui::TDBGrid* DBGrid1;
    ui::TTabSheet* TabSheet5;
    ui::TSpeedButton* b_add_ocorrencia;
    ui::TSpeedButton* b_del_ocorrencia;
    ui::TPopupMenu* PopupMenuOcorrencia = nullptr;
    ui::TMenuItem* Adiciona2 = nullptr;
    ui::TMenuItem* Exclui2 = nullptr;
    ui::TTabSheet* tabAnexos;
    ui::TTabSheet* TabSheet6;
    ui::TTabSheet* TabSheet7;
    ui::TTabSheet* tbs_Conversao;
    ui::TTabSheet* tabTitulosAdiantamento;
    ui::TTabSheet* tbHistoricoCancelamentoBaixa;
    ui::TSpeedButton* b_parcela;

    // Cost apportionment ("Distribuição Financeira") and the favoured party.
    db::UpdateSQL Upd_Custo_Titulo_Pagar;
    db::Query Q_Total_Custo;
    db::DataSource DS_Total_Custo{&Q_Total_Custo};
    ui::TDBText* DBText_ValorTitulo;
    ui::TDBText* DBText13;
    ui::TDBText* DBText12;
    ui::TPanel* Panel12;
    ui::TEdit* Edit2;
    ui::TSpeedButton* SpeedButton4;
    ui::TLabel* Label44;
    ui::TSpeedButton* SpeedButton5;
    ui::TDBEdit* edtFavorecido;
    ui::TSpeedButton* btnFavorecido;
    ui::TLabel* lblCNPJ;
    ui::TDBText* DBText_RazaoFavorecido;
    ui::TDBText* DBText_CgcFavorecido;
    ui::TDBText* DBText_BancoFavorecido;
    ui::TDBText* DBText_AgenciaFavorecido;
    ui::TDBText* DBText_ContaFavorecido;

    // Currency and payment history.
    db::Query Q_ConfigOrbex;
    db::Query Q_Resumo;
    db::DataSource DS_Resumo{&Q_Resumo};
    ui::TPanel* Panel3;
    ui::TPanel* pLegenda;
    ui::TPanel* pMoedaNacional;
    ui::TPanel* pCotacao;
    ui::TPanel* pMoedaEstrangeira;
    ui::TLabel* lbMoedaNacional;
    ui::TLabel* lbMoedaEstrangeira;
    ui::TLabel* LbNacional;
    ui::TLabel* LbEstrangeira1;
    ui::TLabel* LbEstrangeira2;
    ui::TLabel* Label42;
    ui::TDBText* DBText11;
    ui::TDBText* DBText_Liquidado1;
    ui::TDBText* DBText_Liquidado2;
    ui::TPanel* pnlFechamentoCambio;
    ui::TDBDateEdit* DBDateEdit_FechamentoCambio;
    ui::TDBEdit* DBEdit_FechamentoCambio;
    ui::TSpeedButton* b_imprimir;
    report::ReportLayout RB_Relatorio;

    // Linked documents and histories.
    db::Query Q_TipoBaixa;
    db::DataSource DS_TipoBaixa{&Q_TipoBaixa};
    db::Query Q_TitulosAdiantamento;
    db::DataSource DS_TitulosAdiantamento{&Q_TitulosAdiantamento};
    db::Query Q_ConversaoOrigem;
    db::DataSource DS_ConversaoOrigem{&Q_ConversaoOrigem};
    db::Query Q_ConversaoDestino;
    db::DataSource DS_ConversaoDestino{&Q_ConversaoDestino};
    db::Query Q_HistoricoCancelamento;
    db::DataSource DS_HistoricoCancelamento{&Q_HistoricoCancelamento};
    ui::TGroupBox* gbTipoBaixa;
    ui::TDBGrid* DBGrid_NotaEntrada;
    ui::TSpeedButton* SpeedButton6;
    ui::TSpeedButton* B_AnexosNotaEntrada;
    ui::TPopupMenu* PopupMenuNotaEntrada;
    ui::TMenuItem* Vencimentos1;
    ui::TDBGrid* DBGrid_TipoBaixa;
    ui::TDBGrid* DBGrid_TitulosAdiantamento;
    ui::TDBText* DBText_TotalPago;
    ui::TDBText* DBText_Conversao;
    ui::TDBText* DBText_DataConversao;
    ui::TDBText* DBText_ValorConversao;
    ui::TGroupBox* gb_Origem;
    ui::TDBGrid* DBGrid_ConversaoOrigem;
    ui::TGroupBox* gb_Destino;
    ui::TDBGrid* DBGrid_ConversaoDestino;
    ui::TDBGrid* DBGrid_HistoricoCancelamento;
    // An advance's balance under its invoices, and the cancelled electronic payments.
    db::DataSource DS_Total{&Q_Total};
    ui::TPanel* p_Total;
    ui::TDBText* DBText_ValorAdiantamento;
    ui::TDBText* DBText_Compensado;
    ui::TDBText* DBText_Ressarcido;
    ui::TDBText* DBText_Saldo;
    db::Query Q_HistoricoCancelamentoPagFor{db::Data_Base()};
    db::DataSource DS_HistoricoCancelamentoPagFor{&Q_HistoricoCancelamentoPagFor};
    ui::TDBGrid* DBGrid_HistoricoCancelamentoPagFor;

    // Occurrences and attachments of the title (U_Titulo_Pagar_Detalhe_Ocorrencia.cpp,
    // U_Titulo_Pagar_Detalhe_Anexos.cpp).
    db::Query Q_HistoricoOcorrencia{db::Data_Base()};
    db::UpdateSQL Upd_HistoricoOcorrencia{db::Data_Base()};
    db::DataSource DS_HistoricoOcorrencia{&Q_HistoricoOcorrencia};
    ui::TDBGrid* DBGridOcorrencia = nullptr;
    db::Query Q_TituloPagarAnexos{db::Data_Base()};
    db::UpdateSQL UPD_TituloPagarAnexos{db::Data_Base()};
    db::DataSource DS_TituloPagarAnexos{&Q_TituloPagarAnexos};
    ui::TSpeedButton* B_AdicionaAnexos = nullptr;
    ui::TSpeedButton* B_ModificaAnexos = nullptr;
    ui::TSpeedButton* B_ExcluiAnexos = nullptr;
    ui::TDBGrid* cxGridAnexos = nullptr;
    void CriaOcorrencias();
    void AbreOcorrencias();
    void b_add_ocorrenciaClick(ui::TObject* Sender);
    void b_del_ocorrenciaClick(ui::TObject* Sender);
    // A click on an occurrence's description shows its whole observation.
    void DBGrid4CellClick(ui::TObject* Sender);
    void Q_HistoricoOcorrenciaAfterInsert(db::DataSet& DataSet);
    void Q_HistoricoOcorrenciaBeforePost(db::DataSet& DataSet);
    void Q_HistoricoOcorrenciaAfterPost(db::DataSet& DataSet);
    void Q_HistoricoOcorrenciaBeforeDelete(db::DataSet& DataSet);
    void MostraObservacaoOcorrencia();
    void CriaAnexos();
    void tabAnexosShow(ui::TObject* Sender);
    void B_AdicionaAnexosClick(ui::TObject* Sender);
    void B_ModificaAnexosClick(ui::TObject* Sender);
    void B_ExcluiAnexosClick(ui::TObject* Sender);
    void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(ui::TObject* Sender);
    void Q_TituloPagarAnexosAfterOpen(db::DataSet& DataSet);
    void Q_TituloPagarAnexosAfterInsert(db::DataSet& DataSet);
    void Q_TituloPagarAnexosBeforePost(db::DataSet& DataSet);
    // Saves an unsettled title that is being edited or inserted before a child row
    // refers to it, and puts it back into edit.
    void GravaTituloAntesDoFilho();

    bool AtivaOuDesativa = true;
    bool v_nota_entrada_fechado = false;
    bool altera_distribuicao = false;
    bool aprovacao = false;
    int plano_contas_unificado = 0;
    int gerou_parcela = 0;
    // Set by the advance screens: the origin "Adiantamento" may be chosen.
    bool AdiantamentoFornecedorDetalhe = false;

    void FormCreate(ui::TObject* Sender) override;
    void FormShow(ui::TObject* Sender) override;
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action) override;
    void B_GravaClick(ui::TObject* Sender) override;
    void B_NovoClick(ui::TObject* Sender) override;
    void PageControl1Change(ui::TObject* Sender);
    // The current invoice's due dates and its attachments (the invoice tab's buttons).
    void SpeedButton6Click(ui::TObject* Sender);
    void B_AnexosNotaEntradaClick(ui::TObject* Sender);
    void Q_NotaEntradaAfterScroll(db::DataSet& DataSet);

    void AtivaDesativaControle();
    // Stores the title with its pending cost and occurrence rows in one transaction (a
    // transaction already open is joined and left to its owner); afterwards the title
    // is put back into edit unless `reedita` is false (the save that closes the editor).
    void Gravar(db::Query& dataSet, bool reedita = true);
    // Set by a goods return that raises this title: runs inside every save of the
    // title's transaction, after the title's rows and before the commit, so what it
    // writes is stored with the title or not at all; an exception undoes both.
    std::function<void(db::Query& titulo)> AoGravarDevolucao;
    void RecarregaTitulo();
    // The current title's row as the database holds it, taken into the cache unchanged.
    void LeTituloGravado();

    // Origin group.
    int IndiceOrigem(const QString& origem) const;
    void RG_OrigemEnter(ui::TObject* Sender);
    void RG_OrigemClick(ui::TObject* Sender);
    void RG_OrigemChange(ui::TObject* Sender);
    void RG_OrigemExit(ui::TObject* Sender);
    void desabilita_origem_avulso();
    void habilita_origem_previsao();
    void SugereLocalCobranca();

    // Values and dates.
    void DBEdit7Exit(ui::TObject* Sender);
    void dbMultaPercExit(ui::TObject* Sender);
    void dbMoraPercExit(ui::TObject* Sender);
    void DBEdit12Exit(ui::TObject* Sender);
    void DBEdit9Exit(ui::TObject* Sender);
    void DBEdit8Exit(ui::TObject* Sender);
    void DBEdit16Exit(ui::TObject* Sender);
    void AdrockDBCalcEdit4Exit(ui::TObject* Sender);
    void DBComboBox1Exit(ui::TObject* Sender);
    void dbEdtTaxaBoletoExit(ui::TObject* Sender);
    void DBDateEdit2Exit(ui::TObject* Sender);
    void DBDateEdit3Exit(ui::TObject* Sender);
    void DBEdit1Exit(ui::TObject* Sender);
    void Calcula_Valor_Liquido();
    double CalculaValorLiquidoHoje();
    double TotalBaixasSemModalidade();
    double ArredondaValor(int digitos, double valor);
    double ValorIndiceHoje(const QVariant& indice);
    void VerificaEmpresaPermitida(const QVariant& codigo);

    // Lookups and searches.
    void DBEdit20Exit(ui::TObject* Sender);
    void DBEdit13Exit(ui::TObject* Sender);
    void DBEdit15Exit(ui::TObject* Sender);
    void DBEdit2Exit(ui::TObject* Sender);
    void DBEdit10Exit(ui::TObject* Sender);
    void DBEdit18Exit(ui::TObject* Sender);
    void b_EmpresaClick(ui::TObject* Sender);
    void B_LocalClick(ui::TObject* Sender);
    void B_EspecieClick(ui::TObject* Sender);
    void b_FornecedorClick(ui::TObject* Sender);
    void b_indiceClick(ui::TObject* Sender);
    void b_BancoClick(ui::TObject* Sender);
    void B_ContratoClick(ui::TObject* Sender);
    void b_MatriculaClick(ui::TObject* Sender);

    // Payment modalities: the tab, its buttons and the record's handlers.
    void CriaAbaModalidade();
    void AbreModalidades();
    void Q_Titulo_ModalidadeAfterOpen(db::DataSet& DataSet);
    void Q_Titulo_ModalidadeAfterInsert(db::DataSet& DataSet);
    void Q_Titulo_ModalidadeBeforePost(db::DataSet& DataSet);
    void SpeedButton1Click(ui::TObject* Sender);
    void SpeedButton2Click(ui::TObject* Sender);
    void SpeedButton3Click(ui::TObject* Sender);
    // Cost apportionment.
    void Q_Custo_Titulo_PagarAfterOpen(db::DataSet& DataSet);
    void Q_Custo_Titulo_PagarAfterInsert(db::DataSet& DataSet);
    void Q_Custo_Titulo_PagarBeforePost(db::DataSet& DataSet);
    void Q_Custo_Titulo_PagarAfterPost(db::DataSet& DataSet);
    void Q_Custo_Titulo_PagarBeforeDelete(db::DataSet& DataSet);
    void Q_Custo_Titulo_PagarAfterScroll(db::DataSet& DataSet);
    void Q_Total_CustoAfterOpen(db::DataSet& DataSet);
    void Verifica_Rateio();
    void GeraCustoTituloPagar();
    // The list's after post runs inside the title's save: the generation waits for the
    // save to have stored the title, and runs in its transaction.
    void GeraCustoAposGravar();
    void AbreTotalCusto();
    void AbreCustoTituloPagar(const QVariant& chave);

    // Distribution and favoured-party tabs.
    bool VerificaPermissaoDistribuicao(int tipo);
    void b_adicionaClick(ui::TObject* Sender);
    void b_modificaClick(ui::TObject* Sender);
    void b_excluiClick(ui::TObject* Sender);
    void SpeedButton4Click(ui::TObject* Sender);
    void Edit2Exit(ui::TObject* Sender);
    void SpeedButton5Click(ui::TObject* Sender);
    void btnFavorecidoClick(ui::TObject* Sender);
    void edtFavorecidoExit(ui::TObject* Sender);
    void MascaraFavorecido(const QString& tipoPessoa);

    // Installments.
    void b_parcelaClick(ui::TObject* Sender);

    // Currency and payment history.
    QString CifraIndice(const QVariant& indice);
    void AjustaPaineisHistorico(bool mostra);
    void LayoutMoedas();
    void DBEdit4Exit(ui::TObject* Sender);
    void AtualizaFechamentoCambio();
    void AbreHistorico();
    void Q_BaixaAfterOpen(db::DataSet& DataSet);
    void Q_ResumoAfterOpen(db::DataSet& DataSet);
    void DBGrid1DrawColumnCell(ui::TObject* Sender, ui::TColumn& Column, ui::TGridDrawState State, ui::TCellStyle& Style);
    void b_imprimirClick(ui::TObject* Sender);
    // The printout "Histórico Pagamento" of the title on screen, declared afresh.
    void MontaRelatorio();

    // Linked documents and histories.
    void AbreDocumentosVinculados();
    void DBGridConversaoDrawColumnCell(ui::TDBGrid* grid, db::Query& q, ui::TGridDrawState State, ui::TCellStyle& Style);

    // The Part's due-date moment of the net value: the workstation's day, fixed by tests.
    static void setDataEstacao(std::function<QDate()> relogio);

private:
    void CriaCabecalho();
    void CriaAbaDocumento();
    void CriaOutrasAbas();
    void LigaEventos();
    ui::TDBText* texto(QWidget* pai, const QString& nome, const QString& campo, int left, int top, int width);
    db::Query& Titulo() const { return *MainTable; }
    bool Editando() const;
    void Colore(ui::TControl* controle);
    void AbaNotaEntradaPorOrigem(const QString& origem);
    void Pesquisa(ui::TDBEdit* edit, const QString& sql, int resultado, bool palavra, const QString& campo,
                  void (TF_Titulo_Pagar_Detalhe::*saida)(ui::TObject*));
    QString sql_baixa;
    int oldOrigem = -1;
    bool PrecisaGerarCusto();
    bool DistribuicaoDaNota();
    void ExecutaGeraCusto();
    void CriaAbaDistribuicao();
    void CriaAbaHistorico();
    void CriaAbasVinculadas();
    bool geraCustoPendente = false;
};

QDate DataEstacao();

extern TF_Titulo_Pagar_Detalhe* F_Titulo_Pagar_Detalhe;
