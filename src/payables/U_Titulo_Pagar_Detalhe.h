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
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid2.h"

class TF_Titulo_Pagar_Detalhe : public TF_DetailGrid2 {
public:
    explicit TF_Titulo_Pagar_Detalhe(QWidget* owner = nullptr);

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
    ui::TSpeedButton* SpeedButton3;
    ui::TSpeedButton* SpeedButton2;
    ui::TTabSheet* TabSheet3;
    ui::TDBGrid* DBGrid1;
    ui::TTabSheet* TabSheet5;
    ui::TSpeedButton* b_add_ocorrencia;
    ui::TSpeedButton* b_del_ocorrencia;
    ui::TTabSheet* tabAnexos;
    ui::TTabSheet* TabSheet6;
    ui::TTabSheet* TabSheet7;
    ui::TTabSheet* tbs_Conversao;
    ui::TTabSheet* tabTitulosAdiantamento;
    ui::TTabSheet* tbHistoricoCancelamentoBaixa;
    ui::TSpeedButton* b_parcela;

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
    void Q_HistoricoOcorrenciaAfterInsert(db::DataSet& DataSet);
    void Q_HistoricoOcorrenciaBeforePost(db::DataSet& DataSet);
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

    void AtivaDesativaControle();
    void Gravar(db::Query& dataSet);
    void RecarregaTitulo();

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
};

QDate DataEstacao();

extern TF_Titulo_Pagar_Detalhe* F_Titulo_Pagar_Detalhe;
