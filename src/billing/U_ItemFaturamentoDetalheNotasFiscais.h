#pragma once

// The invoice-line dialog of a settlement ("Detalhes do Acerto - Notas Fiscais"): one
// line of the settlement detail's Q_AcertoNotaFiscal, an invoice the farmer issued
// (chosen among the order's producer invoices), the farmer's complement invoice or the
// plant's own NF-e, with the species lines of a complement or own invoice. Its
// data-aware controls edit the settlement detail's line; the checks before the line is
// posted and what runs after it are the settlement detail's.

#include <QString>

#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid5.h"

class TF_ItemFaturamentoDetalhe;
class TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento;

class TF_ItemFaturamentoDetalheNotasFiscais : public TF_DetailGrid5 {
public:
    explicit TF_ItemFaturamentoDetalheNotasFiscais(TF_ItemFaturamentoDetalhe& detalhe, QWidget* owner = nullptr);
    ~TF_ItemFaturamentoDetalheNotasFiscais() override;

    ui::TPanel* Panel1;
    ui::TDBRadioGroup* cxDBRadioTipoNota;
    ui::TLabel* Label1;
    ui::TDBLookupComboBox* DBLookupComboBox1;
    ui::TLabel* Label2;
    ui::TDBEdit* DBEditNotaFiscal;
    ui::TSpeedButton* b_NumeroNota;
    ui::TLabel* Label3;
    ui::TDBEdit* DBEditSerie;
    ui::TLabel* Label4;
    ui::TDBEdit* DBEditEspecie;
    ui::TPanel* pnlChaveAcesso;
    ui::TLabel* Label5;
    ui::TDBEdit* DBEdit10ChaveAcesso;
    ui::TPanel* pnlDatas;
    ui::TLabel* Label6;
    ui::TDBDateEdit* cxDBDateEdit1;
    ui::TLabel* Label7;
    ui::TDBDateEdit* cxDBDateEdit2;
    ui::TPanel* pnlICMS;
    ui::TLabel* Label8;
    ui::TDBEdit* DBEditBaseCalculo;
    ui::TLabel* Label9;
    ui::TDBEdit* DBEditAliquota;
    ui::TLabel* Label10;
    ui::TDBEdit* DBEditValor;
    ui::TPanel* pnlCategoria;
    ui::TLabel* Label11;
    ui::TDBEdit* DBEditCategoria;
    ui::TSpeedButton* b_CategoriaEntrada;
    ui::TDBText* DBText1;
    ui::TPanel* pnlCategoriaComplemento;
    ui::TLabel* Label12;
    ui::TDBEdit* DBEditCategoriaComplemento;
    ui::TSpeedButton* btnCategoriaComplemento;
    ui::TDBText* DBText2;
    ui::TLabel* Label13;
    ui::TDBMemo* DBMemo1;
    ui::TGroupBox* GroupBoxEspecies;
    ui::TDBGrid* cxGridEspecies;
    ui::TSpeedButton* b_adicionaEspecie;
    ui::TSpeedButton* b_alteraEspecie;
    ui::TSpeedButton* b_excluiEspecie;

    db::Query Q_ModeloDocumento;
    db::DataSource DS_ModeloDocumento{&Q_ModeloDocumento};
    db::Query Q_AcertoEspecieComplemento;
    db::UpdateSQL UPD_AcertoEspecieComplemento;
    db::DataSource DS_AcertoEspecieComplemento{&Q_AcertoEspecieComplemento};

    TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento* F_Especie = nullptr;

    // The access key of the producer invoice last chosen with the search ("" without).
    QString chaveAcessoNotaProdutor;
    // The dialog is being left through Sair.
    bool saindoPeloSair = false;

    void FormShow(ui::TObject* Sender) override;
    void FormCreate(ui::TObject* Sender) override;
    void FormDestroy(ui::TObject* Sender);
    void FormCloseQuery(ui::TObject* Sender, bool& CanClose);
    void B_GravaClick(ui::TObject* Sender) override;
    void B_NovoClick(ui::TObject* Sender) override;
    void B_SairClick(ui::TObject* Sender) override;
    void cxDBRadioTipoNotaClick(ui::TObject* Sender);
    void DBLookupComboBox1CloseUp(ui::TObject* Sender);
    void DBLookupComboBox1Exit(ui::TObject* Sender);
    void b_NumeroNotaClick(ui::TObject* Sender);
    void DBEditNotaFiscalKeyDown(ui::TObject* Sender, int& Key, ui::TShiftState Shift);
    void DBEdit10ChaveAcessoExit(ui::TObject* Sender);
    void DBEditBaseCalculoEnter(ui::TObject* Sender);
    void DBEditValorEnter(ui::TObject* Sender);
    void DBEditCategoriaExit(ui::TObject* Sender);
    void DBEditCategoriaKeyPress(ui::TObject* Sender, QChar& Key);
    void b_CategoriaEntradaClick(ui::TObject* Sender);
    void DBEditCategoriaComplementoExit(ui::TObject* Sender);
    void DBEditCategoriaComplementoKeyPress(ui::TObject* Sender, QChar& Key);
    void btnCategoriaComplementoClick(ui::TObject* Sender);
    void b_adicionaEspecieClick(ui::TObject* Sender);
    void b_alteraEspecieClick(ui::TObject* Sender);
    void b_excluiEspecieClick(ui::TObject* Sender);
    void Q_AcertoEspecieComplementoAfterInsert(db::DataSet& DataSet);
    void Q_AcertoEspecieComplementoAfterOpen(db::DataSet& DataSet);
    void PesquisaNotaFiscalAfterOpen(db::DataSet& DataSet);

    // The active input categories (codigo 0: the statement unopened, for the search).
    std::unique_ptr<db::Query> qPesquisaCategoriaEntrada(int codigo);
    std::unique_ptr<db::Query> qPesquisaCategoriaComplemento(int codigo);
    void atualizaNotafiscalProdutor(const QString& chave_acesso, const QString& especie, double modelo_documento_fiscal,
                                    double id_nota_fiscal_produtor);
    bool ValidaValorNota();

    TF_ItemFaturamentoDetalhe& Detalhe() const { return detalhe_; }

private:
    void CriaComponentes();
    db::Query& Linha() const;
    void AbreEspecies();
    double SomaEspecies() const;

    TF_ItemFaturamentoDetalhe& detalhe_;
};

extern TF_ItemFaturamentoDetalheNotasFiscais* F_ItemFaturamentoDetalheNotasFiscais;
