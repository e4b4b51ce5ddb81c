#pragma once

// "Liquidação de Títulos": settles open receivable titles. The first tab finds open
// titles by one of six criteria, stages one row per chosen title in the session's
// ORBEX_FIN.WORK_RECEBIMENTO with its amounts at the base date, and settles them by
// the write-off type's letter: one title through the receipt detail, several by one
// bank movement, by post-dated cheques or by conversion into new titles. The second
// tab lists what was settled in a period, changes a receipt's accounts, cancels a
// settlement or takes one title out of a bank movement, and prints the promissory
// notes of a conversion. The receipt dialogs work on this screen's datasets through
// F_Recebimento_Titulo.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/EditCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_Form.h"
#include "src/receivables/RecebimentoTituloRegras.h"

class TF_Recebimento_Titulo : public TF_Single_Form {
public:
    explicit TF_Recebimento_Titulo(QWidget* owner = nullptr);
    ~TF_Recebimento_Titulo() override;

    // Datasets shared with the receipt dialogs.
    db::Query Q_Titulo_Aberto;
    db::DataSource DS_Titulo_Aberto{&Q_Titulo_Aberto};
    db::Query Q_Recebimento_Titulo;
    db::DataSource DS_Recebimento_Titulo{&Q_Recebimento_Titulo};
    db::UpdateSQL Upd_Recebimento_Titulo;
    db::Query Q_Local;
    db::DataSource DS_Local{&Q_Local};
    db::Query Q_Empresa;
    db::DataSource DS_Empresa{&Q_Empresa};
    db::Query Q_Movimento;
    db::DataSource DS_Movimento{&Q_Movimento};
    db::UpdateSQL Upd_Movimento;
    db::Query Q_Cheque_Pre;
    db::DataSource DS_Cheque_Pre{&Q_Cheque_Pre};
    db::UpdateSQL Upd_Cheque_Pre;
    db::Query Q_Parametros;
    // Second tab.
    db::Query Q_Baixa;
    db::DataSource DS_Baixa{&Q_Baixa};
    db::Query Q_Recebimento_Fatura;
    db::Query Q_Recebimento;
    db::Query Q_Recebimento_Titulo_Cheque;
    db::Query Q_Recebimento_Conversao;
    db::DataSource DS_Detalhe;
    db::Query Q_Tipo_Baixa;
    db::DataSource DS_Tipo_Baixa{&Q_Tipo_Baixa};
    // The account change's update objects (the work query pointed at a receipt table).
    db::UpdateSQL Upd_Conta_Fatura;
    db::UpdateSQL Upd_Conta_Movimento;
    db::UpdateSQL Upd_Conta_Cheque;

    ui::TSpeedButton* B_Detalhes = nullptr;
    ui::TSpeedButton* B_Baixar = nullptr;
    ui::TSpeedButton* B_Imprime = nullptr;
    ui::TPageControl* PageControl1 = nullptr;
    ui::TTabSheet* TabSheet1 = nullptr;
    ui::TTabSheet* TabSheet2 = nullptr;
    // First tab.
    ui::TDBLookupComboBox* DBLookupComboBox_Local = nullptr;
    ui::TDBLookupComboBox* DBLookupComboBox_Empresa = nullptr;
    ui::TDateEdit* DataBase = nullptr;
    ui::TComboBox* ComboBox1 = nullptr;
    ui::TLabel* Label_Pesquisa = nullptr;
    ui::TNumEdit* Edit_Chave = nullptr;
    ui::TEdit* Edit_Texto = nullptr;
    ui::TNumEdit* Edit_Codigo = nullptr;
    ui::TSpeedButton* B_Codigo = nullptr;
    ui::TLabel* Label_Nome = nullptr;
    ui::TLabel* Label_Mes = nullptr;
    ui::TNumEdit* Edit_Mes = nullptr;
    ui::TDateEdit* DataInicial = nullptr;
    ui::TLabel* Label_Ate = nullptr;
    ui::TDateEdit* DataFinal = nullptr;
    ui::TSpeedButton* B_Executa = nullptr;
    ui::TEdit* Edit3 = nullptr;  // write-off type code
    ui::TSpeedButton* B_Tipo_Baixa = nullptr;
    ui::TLabel* Label_Tipo_Baixa = nullptr;
    ui::TDBGrid* DBGrid3 = nullptr;
    // Second tab.
    ui::TDateEdit* DataInicial2 = nullptr;
    ui::TDateEdit* DataFinal2 = nullptr;
    ui::TDBLookupComboBox* DBLookupComboBox_Tipo = nullptr;
    ui::TSpeedButton* B_Executa2 = nullptr;
    ui::TGroupBox* GroupBox_Movimento = nullptr;
    ui::TDBGrid* DBGrid_Baixa = nullptr;
    ui::TSpeedButton* B_Cancelar = nullptr;
    ui::TSpeedButton* B_Imprime_Conversao = nullptr;
    ui::TLabel* Label_Quantidade = nullptr;
    ui::TLabel* Label_Valor_Total = nullptr;
    ui::TGroupBox* GroupBox_Detalhe = nullptr;
    ui::TDBGrid* DBGrid_Detalhe = nullptr;
    ui::TSpeedButton* B_Cancelar_Detalhe = nullptr;
    ui::TSpeedButton* B_Modifica = nullptr;
    ui::TPopupMenu* PopupMenu_Liquidados = nullptr;

    // Fields of the screen.
    QStringList sql_anterior;
    QStringList sql_anterior_titulo;
    QStringList sql_anterior_cheque;
    // Title keys gathered by the key, number and bar-code searches (bound as a list).
    std::vector<qint64> clausula_in_titulo;
    QDate v_data_base;
    QString v_tipo_baixa;
    int v_total_cheques_inserido = 0;
    int permite_cancelar = 0;
    bool devolucao = false;
    bool devolucao_integral = false;
    // Return mode: the open-title statement the goods-return flow supplies (it ends
    // inside its WHERE clause, with :DATA_BASE, :EMPRESA and :LOCAL).
    QStringList sql_devolucao;
    // The cheque receipt's account field while that dialog exists (it sets and clears
    // it): a new cheque takes that account.
    ui::TEdit* ContaDialogoCheque = nullptr;

    // The dialogs of the cheque and conversion roads and the promissory note, opened
    // by the write-off and by the second tab (their units set them at start-up).
    static std::function<void(TF_Recebimento_Titulo&)> AbreRecebimentoCheque;
    static std::function<void(TF_Recebimento_Titulo&)> AbreRecebimentoConversao;
    static std::function<void()> ImprimeNotaPromissoria;

    void FormShow(ui::TObject* Sender) override;
    void Reativa_Sql(ui::TObject* Sender);
    // The local company: the "Local" combo's, or the current open title's in the
    // return mode.
    QVariant EmpresaLocal() const;
    // The return mode as the goods-return flow opens it (before showing).
    void PreparaDevolucao(qint64 codigoCliente, const QString& nomeCliente, const QStringList& sqlTitulos, bool integral);

    void ComboBox1Change(ui::TObject* Sender);
    void Edit_ChaveExit(ui::TObject* Sender);
    void Edit_TextoExit(ui::TObject* Sender);
    void Edit_CodigoExit(ui::TObject* Sender);
    void B_CodigoClick(ui::TObject* Sender);
    void B_ExecutaClick(ui::TObject* Sender);
    void DataBaseEnter(ui::TObject* Sender);
    void DataBaseExit(ui::TObject* Sender);
    void LocalCloseUp(ui::TObject* Sender);
    void B_Tipo_BaixaClick(ui::TObject* Sender);
    void Edit3Exit(ui::TObject* Sender);
    void B_BaixarClick(ui::TObject* Sender);
    void B_DetalhesClick(ui::TObject* Sender);
    void PageControl1Change(ui::TObject* Sender);

    void Q_Titulo_AbertoAfterOpen(db::DataSet& DataSet);
    void Q_Recebimento_TituloAfterOpen(db::DataSet& DataSet);
    void Q_Recebimento_TituloBeforePost(db::DataSet& DataSet);
    void Q_Cheque_PreBeforeInsert(db::DataSet& DataSet);
    void Q_Cheque_PreAfterInsert(db::DataSet& DataSet);
    void Q_Cheque_PreBeforePost(db::DataSet& DataSet);
    void Q_MovimentoAfterInsert(db::DataSet& DataSet);

    // Second tab.
    void TabSheet2Show(ui::TObject* Sender);
    void B_Executa2Click(ui::TObject* Sender);
    void Q_BaixaAfterScroll(db::DataSet& DataSet);
    void B_ModificaClick(ui::TObject* Sender);
    void B_CancelarClick(ui::TObject* Sender);
    void B_Cancelar_DetalheClick(ui::TObject* Sender);
    void B_Imprime_ConversaoClick(ui::TObject* Sender);

    // The kind of the current settlement row of the second tab.
    enum class TipoLiquidacao { Nenhum, Fatura, Movimento, Cheque, Conversao };
    TipoLiquidacao TipoAtual() const;

    // Staging (item 7) of the current open title into the work query, posted and
    // written; `integral` stages a row of zeros (full goods return).
    void InsereTrabalho(bool integral);
    // The work query's text with an extra condition, opened.
    void AbreTrabalho(const QStringList& extra);

private:
    void CriaPrimeiraAba();
    void CriaSegundaAba();
    void CriaDatasets();
    void CriaDatasetsLiquidados();
    void AdicionaTitulo(const QString& sql, const QVariant& valor, const QString& mensagem, ui::TControl* campo);
    void AbreTitulosPorChaves();
    void AbreTitulos(const QStringList& texto, const std::function<void(db::Query&)>& parametros);
    void MostraEntradasCriterio();
    bool LeParametros();
    receivables::ChavesBaixa Chaves() const;
    void BaixaUmTitulo();
    void BaixaVariosTitulos(const QString& letra);
    QVariant CodigoConta(const QVariant& conta) const;
    bool CodigoTipoZero() const;
    void TrocaCursorDetalhe(db::Query* detalhe);
    void ReabreLiquidados();

    // The account codes already looked up in this write-off, by visible number and
    // company: a write-off of many titles stages the same four accounts on each.
    mutable std::map<std::pair<QString, QString>, QVariant> codigosConta_;
};

extern TF_Recebimento_Titulo* F_Recebimento_Titulo;
