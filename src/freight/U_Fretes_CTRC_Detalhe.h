#pragma once

// The editor of one road freight bill ("Detalhes Fretes"): parties, vehicle, freight
// composition and taxes on page "&CTRC", collection and delivery, remarks and insurance
// on "Dados Adicionais", and the transported goods and invoices on "&Nota Fiscal
// Transportada". It has no dataset of its own: every control follows the freight-bill
// list's Q_Fretes, which the list hands over through NovoRegistro and AlteraRegistro;
// the record's defaults and save checks are the list's and run whichever screen posts.
// A new bill takes its key, number, series and date here; the number is confirmed at
// the save under a lock so that two workstations never keep the same number.

#include <functional>

#include <QString>
#include <QVariant>

#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid2.h"
#include "src/freight/FreteCTRCNotas.h"

// The invoicing-mode values an outside caller fills on the freight-bill list before it
// opens the editor (no screen of this module does): a new bill takes them.
struct FaturamentoFreteCTRC {
    bool Ativo = false;  // the list's Faturamento
    QVariant Empresa;
    QVariant Emissao;
    QVariant Qtd_Volumes;
    QVariant Especie;
    QVariant Peso_Fatura;
    QVariant Total_Fatura;
    QVariant Placa;
    QVariant Peso_Frete;
    QVariant Ent_Remetente;
    QVariant Quem_Paga;
    QVariant Tipo_Preco;
};

// The numbering of a company's bills as the company's parameters set it up.
struct NumeracaoFreteCTRC {
    QVariant Empresa;
    QVariant ControlaEmpresa;  // CONTROLA_CTRC_EMPRESA: 1 numbers per company
    QVariant UtilizaCte;       // UTILIZA_CTE
    QVariant Ambiente;         // IDENTIFICACAO_AMBIENTE_CTE: 1 production, 2 homologation
};

// The next bill number: the CT-e number of the database in production, otherwise the
// highest number plus one among the bills of the company (own numbering) or of every
// company that shares the numbering. A company without CT-e or environment numbers as in
// homologation.
double ProximoNumeroCTRC(const NumeracaoFreteCTRC& numeracao);
// The same on a query of the numbering statement (SqlNumeroCTRC).
double ProximoNumeroCTRC(db::Query& Q_NumeroCTRC, const NumeracaoFreteCTRC& numeracao);
QStringList SqlNumeroCTRC();
// Locks the numbering of the bill's company (or of the shared numbering) for the rest
// of the open transaction and tells whether another bill already holds the number.
bool NumeroCTRCEmUso(const NumeracaoFreteCTRC& numeracao, const QVariant& numero, const QVariant& idFrete);

class TF_Fretes_CTRC_Detalhe : public TF_DetailGrid2 {
public:
    // Page indexes of PageControl1, as the record checks name them.
    static constexpr int PaginaCTRC = 0;
    static constexpr int PaginaDadosAdicionais = 1;
    static constexpr int PaginaNotaTransportada = 2;

    explicit TF_Fretes_CTRC_Detalhe(QWidget* owner = nullptr);
    ~TF_Fretes_CTRC_Detalhe() override;

    // Set by the list before NovoRegistro / AlteraRegistro: its selected company and the
    // invoicing-mode values; ReabreLista reopens and shows the list after a save or an
    // exit in invoicing mode.
    QVariant Empresa;
    FaturamentoFreteCTRC Faturamento;
    std::function<void()> ReabreLista;

    // Editor state.
    int InicForm = 0;
    double Valor_Frete = 0;
    QVariant v_old_id_preco_frete;
    QVariant v_old_natureza_carga;
    QVariant v_new_natureza_carga;

    // The record check of a column failed: shows the page holding the column's control
    // and focuses it (nothing when no control of the editor shows that column).
    void MostraCampo(const QString& coluna);
    // The page and the control of a column (-1 and null when none).
    int PaginaDoCampo(const QString& coluna) const;
    ui::TControl* ControleDoCampo(const QString& coluna) const;

    db::DataSource DS_Fretes;
    db::Query Q_Parametros;
    db::Query Q_NumeroCTRC;
    db::Query Q_Parametro_Categoria;
    db::Query Q_PrecoFrete;
    db::Query Q_NaturezaOperacaoFrete;
    db::Query Q_ProdutosTransportados;
    db::Query Q_Entidade;
    db::Query Q_Propriedade;
    db::Query Q_Cidade;
    db::Query Q_Veiculo;
    db::MemTable M_ResponsavelSeguro;
    db::MemTable M_UnidadeMedida;
    db::DataSource DS_ResponsavelSeguro{&M_ResponsavelSeguro};
    db::DataSource DS_UnidadeMedida{&M_UnidadeMedida};

    ui::TPageControl* PageControl1 = nullptr;
    ui::TTabSheet* TabSheet1 = nullptr;  // "&CTRC"
    ui::TTabSheet* TabSheet3 = nullptr;  // "Dados Adicionais"
    ui::TTabSheet* TabSheet2 = nullptr;  // "&Nota Fiscal Transportada"

    // Page "&CTRC".
    ui::TDBEdit* DBEditChave = nullptr;
    ui::TDBEdit* DBEdit1 = nullptr;  // number
    ui::TDBEdit* DBEditFormulario = nullptr;
    ui::TDBDateEdit* DBDateEmissao = nullptr;
    ui::TDBDateEdit* DBDateRetorno = nullptr;
    ui::TDBDateEdit* DBDatePrevisao = nullptr;
    ui::TDBEdit* DBEdit6 = nullptr;  // series
    ui::TDBRadioGroup* DBRadioFrete = nullptr;         // QUEMPAGA
    ui::TDBRadioGroup* DBRadioTipoPreco = nullptr;     // TIPO_PRECO
    ui::TDBRadioGroup* DBRadioTipoViagem = nullptr;    // TIPO_VIAGEM
    ui::TDBRadioGroup* DBRadioTipoServico = nullptr;   // TIPO_SERVICO

    ui::TGroupBox* GroupRemetente = nullptr;
    ui::TDBNumEdit* DBNumEdit6 = nullptr;  // sender
    ui::TSpeedButton* B_Remetente = nullptr;
    ui::TLabel* LabelNomeRemetente = nullptr;
    ui::TLabel* LabelEnderecoRemetente = nullptr;
    ui::TLabel* LabelCidadeRemetente = nullptr;
    ui::TLabel* LabelUFRemetente = nullptr;
    ui::TLabel* LabelCnpjRemetente = nullptr;
    ui::TLabel* LabelInscricaoRemetente = nullptr;
    ui::TDBCheckBox* DBCheckRuralRemetente = nullptr;
    ui::TDBEdit* DBEdit3 = nullptr;  // sender's property
    ui::TSpeedButton* B_PropriedadeRemetente = nullptr;

    ui::TGroupBox* GroupDestinatario = nullptr;
    ui::TDBNumEdit* DBNumEdit8 = nullptr;  // recipient
    ui::TSpeedButton* B_Destinatario = nullptr;
    ui::TLabel* LabelNomeDestinatario = nullptr;
    ui::TDBEdit* DBEdit14 = nullptr;  // ENDERECO_DESTINATARIO
    ui::TDBEdit* DBEdit15 = nullptr;  // CIDADE_DESTINATARIO
    ui::TDBEdit* DBEdit17 = nullptr;  // UF_DESTINATARIO
    ui::TLabel* LabelCnpjDestinatario = nullptr;
    ui::TLabel* LabelInscricaoDestinatario = nullptr;
    ui::TDBCheckBox* DBCheckRuralDestinatario = nullptr;
    ui::TDBEdit* DBEdit4 = nullptr;  // recipient's property
    ui::TSpeedButton* B_PropriedadeDestinatario = nullptr;

    ui::TGroupBox* GroupVeiculo = nullptr;
    ui::TDBEdit* DBEdit22 = nullptr;  // vehicle
    ui::TSpeedButton* B_Veiculo = nullptr;
    ui::TLabel* LabelDescricaoVeiculo = nullptr;
    ui::TDBEdit* DBEdit2 = nullptr;   // brand
    ui::TDBEdit* DBEdit5 = nullptr;   // plate
    ui::TDBEdit* DBEdit9 = nullptr;   // plate state
    ui::TSpeedButton* B_UFPlaca = nullptr;
    ui::TDBEdit* DBEdit8 = nullptr;   // plate city
    ui::TSpeedButton* B_CidadePlaca = nullptr;
    ui::TLabel* LabelCidadePlaca = nullptr;
    ui::TLabel* LabelUFCidadePlaca = nullptr;
    ui::TDBEdit* DBEdit11 = nullptr;  // trailer plate
    ui::TDBEdit* DBEdit7 = nullptr;   // carrier
    ui::TSpeedButton* B_Transportadora = nullptr;
    ui::TLabel* LabelTransportadora = nullptr;
    ui::TDBEdit* DBEdit12 = nullptr;  // driver
    ui::TSpeedButton* B_Motorista = nullptr;
    ui::TLabel* LabelMotorista = nullptr;
    ui::TDBEdit* DBEdit13 = nullptr;  // trip
    ui::TSpeedButton* B_Viagem = nullptr;

    ui::TGroupBox* GroupComposicao = nullptr;
    ui::TDBNumEdit* DBNumEditPesoFrete = nullptr;
    ui::TDBNumEdit* DBNumEditValorFrete = nullptr;  // VALOR_SUBTOTAL
    ui::TDBNumEdit* DBNumEdit7 = nullptr;           // price
    ui::TSpeedButton* B_PrecoFrete = nullptr;
    ui::TLabel* LabelPrecoFrete = nullptr;
    ui::TLabel* LabelValorTonelada = nullptr;
    ui::TDBNumEdit* DBNumEditSecCat = nullptr;
    ui::TDBNumEdit* DBNumEditDespesas = nullptr;
    ui::TDBNumEdit* DBNumEditPedagio = nullptr;
    ui::TDBNumEdit* DBNumEditOutros = nullptr;
    ui::TDBNumEdit* DBNumEditBase = nullptr;
    ui::TDBNumEdit* DBNumEditAliquota = nullptr;
    ui::TDBNumEdit* DBNumEditIcms = nullptr;
    ui::TDBEdit* DBEdit23 = nullptr;  // ICMS tax situation
    ui::TSpeedButton* B_SituacaoTributaria = nullptr;
    ui::TDBNumEdit* DBNumEdit3 = nullptr;  // reduction rate
    ui::TDBNumEdit* DBNumEditTotal = nullptr;
    ui::TDBEdit* DBEdit10 = nullptr;  // CFOP
    ui::TSpeedButton* B_CFOP = nullptr;

    ui::TGroupBox* GroupConsignatario = nullptr;
    ui::TDBEdit* DBEdit28 = nullptr;  // consignee
    ui::TSpeedButton* B_Consignatario = nullptr;
    ui::TDBEdit* DBEditNomeConsignatario = nullptr;
    ui::TDBEdit* DBEditEnderecoConsignatario = nullptr;
    ui::TDBEdit* DBEditCnpjConsignatario = nullptr;
    ui::TDBEdit* DBEditCidadeConsignatario = nullptr;
    ui::TDBEdit* DBEditInscricaoConsignatario = nullptr;
    ui::TDBEdit* DBEditUFConsignatario = nullptr;

    // Page "Dados Adicionais".
    ui::TDBNumEdit* DBNumEdit20 = nullptr;  // collection city
    ui::TSpeedButton* B_CidadeColeta = nullptr;
    ui::TLabel* LabelCidadeColeta = nullptr;
    ui::TLabel* LabelUFColeta = nullptr;
    ui::TDBNumEdit* DBNumEdit21 = nullptr;  // delivery city
    ui::TSpeedButton* B_CidadeEntrega = nullptr;
    ui::TLabel* LabelCidadeEntrega = nullptr;
    ui::TLabel* LabelUFEntrega = nullptr;
    ui::TDBMemo* DBMemo1 = nullptr;
    ui::TSpeedButton* B_InsereObservacao = nullptr;
    ui::TSpeedButton* B_CondicoesEspeciais = nullptr;
    ui::TGroupBox* GroupSeguradora = nullptr;
    ui::TDBEdit* DBEditRNTRC = nullptr;
    ui::TDBEdit* DBEditSeguradora = nullptr;
    ui::TDBEdit* DBEditApolice = nullptr;
    ui::TDBEdit* DBEditAverbacao = nullptr;
    ui::TDBLookupComboBox* DBLookupResponsavelSeguro = nullptr;

    // Page "&Nota Fiscal Transportada".
    ui::TGroupBox* GroupMercadoria = nullptr;
    ui::TDBNumEdit* DBNumEdit9 = nullptr;  // nature of cargo
    ui::TSpeedButton* B_NaturezaCarga = nullptr;
    ui::TLabel* LabelNaturezaCarga = nullptr;
    ui::TDBNumEdit* DBNumEditQtdeVolumes = nullptr;
    ui::TDBEdit* DBEditEspecie = nullptr;
    ui::TDBNumEdit* DBNumEditPesoFatura = nullptr;
    ui::TDBNumEdit* DBNumEditM3 = nullptr;
    ui::TDBNumEdit* DBNumEditTotalFatura = nullptr;
    ui::TDBLookupComboBox* DBLookupUnidadeMedida = nullptr;
    freight::FreteCTRCNotas* Notas = nullptr;

    void FormCreate(ui::TObject* Sender) override;
    void FormShow(ui::TObject* Sender) override;
    void Grava() override;
    void B_GravaClick(ui::TObject* Sender) override;
    void B_SairClick(ui::TObject* Sender) override;

    // Look-ups on leaving a field.
    void RemetenteExit(ui::TObject* Sender);
    void DestinatarioExit(ui::TObject* Sender);
    void ConsignatarioExit(ui::TObject* Sender);
    void PropriedadeRemetenteExit(ui::TObject* Sender);
    void PropriedadeDestinatarioExit(ui::TObject* Sender);
    void RuralRemetenteClick(ui::TObject* Sender);
    void RuralDestinatarioClick(ui::TObject* Sender);
    void CidadeColetaExit(ui::TObject* Sender);
    void CidadeEntregaExit(ui::TObject* Sender);
    void CidadePlacaExit(ui::TObject* Sender);
    // False when the state is unknown (the message was shown).
    bool UFPlacaExit(ui::TObject* Sender);
    void TransportadoraExit(ui::TObject* Sender);
    void MotoristaExit(ui::TObject* Sender);
    void VeiculoExit(ui::TObject* Sender);
    // False when the exit was refused (message shown, focus kept).
    bool NaturezaCargaExit(ui::TObject* Sender);
    // CFOP by sender and recipient states and who pays; false on a refused derivation.
    bool Frete_Natureza_Operacao();
    void PrecoFreteEnter(ui::TObject* Sender);
    bool PrecoFreteExit(ui::TObject* Sender);
    void ValorFreteEnter(ui::TObject* Sender);
    void AliquotaExit(ui::TObject* Sender);
    void SituacaoTributariaExit(ui::TObject* Sender);
    void DataEmissaoExit(ui::TObject* Sender);
    void Calcula_Total();

    // Searches (F3 in their fields).
    void PesquisaEntidade(ui::TDBEdit* campo);
    void PesquisaEntidade(ui::TDBNumEdit* campo);
    void PesquisaPropriedade(ui::TDBEdit* campo, const QString& colunaEntidade);
    void PesquisaCidade(ui::TDBEdit* campo);
    void PesquisaCidade(ui::TDBNumEdit* campo);
    void PesquisaUF();
    void PesquisaTransportadora();
    void PesquisaMotorista();
    void PesquisaViagem();
    void PesquisaVeiculo();
    void PesquisaNaturezaCarga();
    void PesquisaPrecoFrete();
    void PesquisaCFOP();
    void PesquisaSituacaoTributaria();

    // Remark buttons.
    void B_InsereObservacaoClick(ui::TObject* Sender);
    void B_CondicoesEspeciaisClick(ui::TObject* Sender);

    // Key, number, series and date of a new bill.
    void IniciaNovoFrete();
    // The bill read-only (released for issue) or not.
    void SomenteLeitura(bool somenteLeitura);

private:
    void AbreParametros();
    void HabilitaVeiculo(bool habilitado);
    void HabilitaReducao();
    db::Field& Campo(const QString& nome) const;
    QVariant valorCampo(const QString& nome) const;
    void mostraEntidade(const QVariant& id, ui::TLabel* nome, ui::TLabel* endereco, ui::TLabel* cidade, ui::TLabel* uf,
                        ui::TLabel* cnpj, ui::TLabel* inscricao);
    void aposGravar();
    NumeracaoFreteCTRC numeracao() const;
    bool editavel() const;
    // Confirms the bill's number inside the save's transaction.
    void confirmaNumero();

    // The recipient, consignee and recipient's property the bill had when it was read.
    QVariant destinatarioLido_;
    QVariant consignatarioLido_;
    QVariant propriedadeDestinatarioLida_;
};

extern TF_Fretes_CTRC_Detalhe* F_Fretes_CTRC_Detalhe;
