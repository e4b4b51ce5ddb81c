#pragma once

// The record editor of one manual outgoing invoice ("Detalhes da Nota Fiscal de Saída
// Manual"). It owns no dataset of the invoice: its controls stand on the list's
// DS_Nota_Saida, so the list's record rules run inside its saves. The header, the
// body and the carrier tabs, the reference-invoice and fiscal-coupon panels of the
// body are here; the items, titles, referenced documents and containers, tax lines
// and divergences tabs list what the invoice has.

#include <QString>

#include <functional>

#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid2.h"

namespace outgoing {
struct NotaReferenciada;
}

class TF_Nota_Avulsa_Detalhe : public TF_DetailGrid2 {
public:
    explicit TF_Nota_Avulsa_Detalhe(QWidget* owner = nullptr);

    db::Query Q_Parametros;
    db::Query Q_ModalidadeFrete;
    db::DataSource DS_ModalidadeFrete{&Q_ModalidadeFrete};
    db::Query Q_UF;
    // The invoice's items, cached: the item editor edits its current row and its save
    // applies them.
    db::Query Q_Item_Servico;
    db::DataSource DS_Item_Servico{&Q_Item_Servico};
    db::UpdateSQL Upd_Item_Servico;
    db::Query Q_Titulos;
    db::DataSource DS_Titulos{&Q_Titulos};
    db::Query Q_Tributacao;
    db::DataSource DS_Tributacao{&Q_Tributacao};
    db::Query Q_Referenciados;
    db::DataSource DS_Referenciados{&Q_Referenciados};
    db::Query Q_Divergencias;
    db::DataSource DS_Divergencias{&Q_Divergencias};

    // Header.
    ui::TPanel* PanelCabecalho = nullptr;
    ui::TDBEdit* DBEditEspecie = nullptr;
    ui::TDBEdit* DBEditSerie = nullptr;
    ui::TDBEdit* DBEditNota = nullptr;
    ui::TDBEdit* DBEditChaveAcesso = nullptr;
    ui::TDBCheckBox* DBCheckBoxNotaManual = nullptr;
    ui::TLabel* LabelComplemento = nullptr;
    ui::TDBEdit* DBEditComplemento = nullptr;
    ui::TDBEdit* DBEditCategoria = nullptr;
    ui::TSpeedButton* b_categoria = nullptr;
    ui::TDBEdit* DBEditDescricaoCategoria = nullptr;
    ui::TDBEdit* DBEditCliente = nullptr;
    ui::TSpeedButton* b_cliente = nullptr;
    ui::TDBEdit* DBEditRazaoCliente = nullptr;
    ui::TLabel* LabelPropriedade = nullptr;
    ui::TDBEdit* DBEditPropriedade = nullptr;
    ui::TSpeedButton* b_propriedade = nullptr;
    ui::TDBEdit* DBEditDescricaoPropriedade = nullptr;
    ui::TLabel* LabelPedido = nullptr;
    ui::TDBEdit* DBEditPedido = nullptr;
    ui::TSpeedButton* b_pedido = nullptr;
    ui::TDBEdit* DBEditEmissaoPedido = nullptr;
    ui::TPanel* PanelServico = nullptr;
    ui::TDBEdit* DBEditAtividade = nullptr;
    ui::TSpeedButton* b_atividade = nullptr;
    ui::TDBEdit* DBEditDescricaoAtividade = nullptr;
    ui::TSpeedButton* b_conferir_nota = nullptr;
    ui::TSpeedButton* B_Cancela = nullptr;
    ui::TMenuItem* Fechar1 = nullptr;

    ui::TPageControl* PageControl1 = nullptr;
    // "Corpo da Nota"
    ui::TTabSheet* TabCorpo = nullptr;
    ui::TDBEdit* DBEditIndice = nullptr;
    ui::TSpeedButton* b_indice = nullptr;
    ui::TDBEdit* DBEditDescricaoIndice = nullptr;
    ui::TDBDateEdit* DBDateSaida = nullptr;
    ui::TDBDateEdit* DBDateEmissao = nullptr;
    ui::TDBEdit* DBEditTotalProdutos = nullptr;
    ui::TDBEdit* DBEditValorTotal = nullptr;
    ui::TDBEdit* DBEditFrete = nullptr;
    ui::TDBEdit* DBEditAliquotaFrete = nullptr;
    ui::TDBEdit* DBEditDespesas = nullptr;
    ui::TDBEdit* DBEditIpi = nullptr;
    ui::TDBEdit* DBEditIcmsSt = nullptr;
    ui::TLabel* LabelDesconto = nullptr;
    ui::TDBEdit* DBEditDesconto = nullptr;
    ui::TLabel* LabelSelo = nullptr;
    ui::TDBEdit* DBEditSelo = nullptr;
    ui::TDBEdit* DBEditCondicao = nullptr;
    ui::TSpeedButton* b_condicao = nullptr;
    ui::TDBEdit* DBEditDescricaoCondicao = nullptr;
    ui::TDBEdit* DBEditEspecieCobranca = nullptr;
    ui::TSpeedButton* b_especie_cobranca = nullptr;
    ui::TDBEdit* DBEditDescricaoEspecieCobranca = nullptr;
    ui::TDBMemo* DBMemoCorpo = nullptr;
    ui::TDBMemo* DBMemoAdicionais = nullptr;
    // "Nota Referenciada"
    ui::TGroupBox* PanelReferencia = nullptr;
    ui::TDBEdit* DBEditEspecieReferencia = nullptr;
    ui::TDBEdit* DBEditSerieReferencia = nullptr;
    ui::TDBEdit* DBEditNumeroReferencia = nullptr;
    ui::TSpeedButton* B_Nota_Referencia = nullptr;
    ui::TDBEdit* DBEditDataReferencia = nullptr;
    ui::TDBRadioGroup* DBRadioFinalidade = nullptr;
    // "Cupom Fiscal Referenciado"
    ui::TGroupBox* PanelCupom = nullptr;
    ui::TDBEdit* DBEditCodigoPdv = nullptr;
    ui::TSpeedButton* b_ecf = nullptr;
    ui::TDBEdit* DBEditNomePdv = nullptr;
    ui::TDBEdit* DBEditNumeroCupom = nullptr;
    ui::TSpeedButton* btnPesquisaCupom = nullptr;
    ui::TDBDateEdit* DBDateCupom = nullptr;
    // "Transportador/Volumes"
    ui::TTabSheet* TabTransportador = nullptr;
    ui::TDBEdit* DBEditTransportadora = nullptr;
    ui::TSpeedButton* b_transportadora = nullptr;
    ui::TDBEdit* DBEditRazaoTransportadora = nullptr;
    ui::TDBLookupComboBox* DBLookupModalidade = nullptr;
    ui::TDBEdit* DBEditPesagem = nullptr;
    ui::TSpeedButton* b_pesagem = nullptr;
    ui::TDBEdit* DBEditPlaca = nullptr;
    ui::TDBEdit* DBEditUfPlaca = nullptr;
    ui::TDBEdit* DBEditQuantidadeVolumes = nullptr;
    ui::TDBEdit* DBEditEspecieVolumes = nullptr;
    ui::TDBEdit* DBEditPesoLiquido = nullptr;
    ui::TDBEdit* DBEditPesoBruto = nullptr;
    ui::TPanel* PanelPorto = nullptr;
    ui::TDBEdit* DBEditPorto = nullptr;
    ui::TSpeedButton* b_porto = nullptr;
    ui::TDBEdit* DBEditDescricaoPorto = nullptr;
    // The other tabs.
    ui::TTabSheet* TabItens = nullptr;
    ui::TPanel* PanelBotoesItens = nullptr;
    ui::TButton* B_Adiciona = nullptr;
    ui::TButton* B_Modifica = nullptr;
    ui::TButton* B_Exclui = nullptr;
    ui::TDBGrid* DBGridItens = nullptr;
    ui::TTabSheet* TabTitulos = nullptr;
    ui::TDBGrid* DBGridTitulos = nullptr;
    ui::TTabSheet* TabReferenciados = nullptr;
    ui::TDBGrid* DBGridReferenciados = nullptr;
    ui::TTabSheet* TabTributacao = nullptr;
    ui::TDBGrid* DBGridTributacao = nullptr;
    ui::TTabSheet* TabDivergencias = nullptr;
    ui::TDBGrid* DBGridDivergencias = nullptr;

    // State read at opening and at the category's exit (the list's record rules read
    // several of them).
    int utiliza_nfe = 0;
    int tipo_ambiente = 0;
    int valida_cfop = 0;
    QString serie_inicial;
    QString especie_inicial;
    double nota_inicial = 0;
    double OldCategoria = 0;
    double NewCategoria = 0;
    double NOTA_SERVICO_ELETRONICA = 0;
    double NFE_PRODUTOR_RURAL = 0;
    int vCategoria = 0;
    double NFE_transferencia_icms = 0;
    int vObrigatorioTituloReceber = 0;
    double pesagemAnterior = 0;
    int nfeTransmitidaForaSistema = 0;
    int informaOsTerceiro = 0;

    void FormCreate(ui::TObject* Sender) override;
    void FormShow(ui::TObject* Sender) override;
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action) override;
    void B_GravaClick(ui::TObject* Sender) override;
    void B_NovoClick(ui::TObject* Sender) override;
    void PageControl1Change(ui::TObject* Sender);

    void AplicaConfiguracaoCategoria();
    void habilita_campos_transportadora();
    bool NFeTrasmitidaForaSistema() const { return nfeTransmitidaForaSistema == 1; }
    // Situations "G", "I", "C" and "R" lock the invoice's controls.
    void AtivaDesativaTela(bool ativa);

    // Field exits and searches.
    void DBEditCategoriaEnter(ui::TObject* Sender);
    void DBEditCategoriaExit(ui::TObject* Sender);
    void DBEditClienteExit(ui::TObject* Sender);
    void DBEditPropriedadeExit(ui::TObject* Sender);
    void DBEditPedidoExit(ui::TObject* Sender);
    void DBEditCondicaoExit(ui::TObject* Sender);
    void DBEditEspecieCobrancaExit(ui::TObject* Sender);
    void DBEditIndiceExit(ui::TObject* Sender);
    void DBEditTransportadoraExit(ui::TObject* Sender);
    void DBEditPortoExit(ui::TObject* Sender);
    void DBEditAtividadeExit(ui::TObject* Sender);
    void DBEditPesagemEnter(ui::TObject* Sender);
    void DBEditPesagemExit(ui::TObject* Sender);
    void NumeraNotaPorEspecieSerie(ui::TObject* Sender);
    void b_clienteClick(ui::TObject* Sender);
    void b_propriedadeClick(ui::TObject* Sender);
    void b_categoriaClick(ui::TObject* Sender);
    void b_pedidoClick(ui::TObject* Sender);
    void b_condicaoClick(ui::TObject* Sender);
    void b_especie_cobrancaClick(ui::TObject* Sender);
    void b_indiceClick(ui::TObject* Sender);
    void b_transportadoraClick(ui::TObject* Sender);
    void b_portoClick(ui::TObject* Sender);
    void b_atividadeClick(ui::TObject* Sender);
    void b_pesagemClick(ui::TObject* Sender);

    // The item commands: the header saved and back in edit, then the item editor on
    // Q_Item_Servico with the commit hook installed for the command's length.
    void B_AdicionaClick(ui::TObject* Sender);
    void B_ModificaClick(ui::TObject* Sender);
    void B_ExcluiClick(ui::TObject* Sender);
    void DBGridItensDblClick(ui::TObject* Sender);
    // What the item editor's save or deletion runs before its commit (the invoice's
    // refresh after an item); empty until the items grid installs it.
    std::function<void(bool Exclusao)> AtualizaNotaAposItem;
    static void ComitItemVazio(bool) {}

    // The reference invoice and the fiscal coupon.
    void B_Nota_ReferenciaClick(ui::TObject* Sender);
    void DBEditNumeroReferenciaExit(ui::TObject* Sender);
    void b_ecfClick(ui::TObject* Sender);
    void DBEditCodigoPdvExit(ui::TObject* Sender);
    void btnPesquisaCupomClick(ui::TObject* Sender);
    void DBEditNumeroCupomKeyPress(ui::TObject* Sender, QChar& Key);
    void DBEditNumeroCupomExit(ui::TObject* Sender);

private:
    void CriaCabecalho();
    void CriaCorpo();
    void CriaReferencias();
    void CriaTransportador();
    void CriaOutrasAbas();
    void LigaEventos();
    db::Query& Nota() const;
    bool EmEdicao() const;
    void ReabreDetalhes();
    void TravaNumeracao();
    void EscreveReferencia(const outgoing::NotaReferenciada& r);
    enum class ComandoItem { Adiciona, Modifica, Exclui };
    void ExecutaComandoItem(ComandoItem comando);
};

extern TF_Nota_Avulsa_Detalhe* F_Nota_Avulsa_Detalhe;
