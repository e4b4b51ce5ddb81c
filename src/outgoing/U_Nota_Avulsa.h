#pragma once

// The manual outgoing invoices of one company over a period, filtered by status
// ("Nota Fiscal de Saída Manual"). Its dataset Q_Nota_Saida is the invoice record
// itself: the invoice editor edits the list's current row, so the defaults, the
// checks before post, the issued step after post, the deletion's title removal and
// the update error below are the record's rules wherever an invoice is saved.
//
// Callers that only need the record (the billing detail and the return invoice of a
// settlement) create the list without showing it, wrap the browse text with the
// invoice's key, open it and click B_Altera.

#include <QDate>
#include <QPointer>
#include <QString>

#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EditCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_EntryGrid2.h"

class TF_Nota_Avulsa_Detalhe;
class TF_Nota_Faturada;

namespace outgoing {
struct NumeracaoCategoria;
}

class TF_Nota_Avulsa : public TF_EntryGrid2 {
public:
    explicit TF_Nota_Avulsa(QWidget* owner = nullptr);

    db::Query Q_Nota_Saida;
    db::DataSource DS_Nota_Saida{&Q_Nota_Saida};
    db::UpdateSQL Upd_Nota_Saida;
    db::Query Q_Empresa;
    db::DataSource DS_Empresa{&Q_Empresa};
    db::Query Q_Parametros;
    db::Query Q_VerificaCliente;
    db::Query Q_buscaNumeroAtual;
    db::StoredProc SP_DESCRICAO_SITUACAO_TELAS;

    ui::TPanel* Panel1 = nullptr;
    ui::TLabel* Label1 = nullptr;
    ui::TDBLookupComboBox* combo_empresas = nullptr;
    ui::TLabel* Label2 = nullptr;
    ui::TDateEdit* ADTDataInicial = nullptr;
    ui::TLabel* Label3 = nullptr;
    ui::TDateEdit* ADTDataFinal = nullptr;
    ui::TSpeedButton* B_Localiza = nullptr;
    ui::TGroupBox* GroupBox1 = nullptr;
    ui::TCheckBox* CkbAbertas = nullptr;
    ui::TCheckBox* CkbDivergentes = nullptr;
    ui::TCheckBox* CkbEmEmissao = nullptr;
    ui::TCheckBox* CkbEmitidas = nullptr;
    ui::TCheckBox* CkbCanceladas = nullptr;
    ui::TCheckBox* CkbDenegadas = nullptr;
    ui::TSpeedButton* b_eDoc = nullptr;
    ui::TDBGrid* DBGrid1 = nullptr;
    ui::TMenuItem* Localiza1 = nullptr;
    ui::TMenuItem* eDoc1 = nullptr;

    // The company's sales parameters read when the list is shown (environment 1 is
    // production), the current row's ISS flag and the list statement as designed.
    int utiliza_nfe = 0;
    int tipo_ambiente = 0;
    int tipo_emissor = 0;
    int Incide_ISS = 0;
    QString sql_q_nota_saida;
    // The hidden shipping-list invoices (F_Nota_Faturada) whose duplicate printing the
    // list borrows; created and released with the list.
    QPointer<TF_Nota_Faturada> NotaFaturada;

    void FormCreate(ui::TObject* Sender) override;
    void FormShow(ui::TObject* Sender) override;
    void FormDestroy(ui::TObject* Sender) override;
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action);
    void B_LocalizaClick(ui::TObject* Sender);
    void Localiza1Click(ui::TObject* Sender);
    void B_NovoClick(ui::TObject* Sender);
    void B_AlteraClick(ui::TObject* Sender) override;
    void B_ExcluiClick(ui::TObject* Sender) override;
    void DBGrid1DblClick(ui::TObject* Sender);
    void DBGrid1DrawColumnCell(ui::TObject* Sender, ui::TColumn& Column, ui::TGridDrawState State, ui::TCellStyle& Style);
    void b_eDocClick(ui::TObject* Sender);
    void eDoc1Click(ui::TObject* Sender);
    // The operations no control of the list is bound to.
    void b_cancelaClick(ui::TObject* Sender);
    void b_imprime_boletoClick(ui::TObject* Sender);
    void b_imprime_duplicataClick(ui::TObject* Sender);
    void SpeedButton1Click(ui::TObject* Sender);

    void Q_Nota_SaidaBeforeOpen(db::DataSet& DataSet);
    void Q_Nota_SaidaAfterOpen(db::DataSet& DataSet);
    void Q_Nota_SaidaAfterScroll(db::DataSet& DataSet);
    void Q_Nota_SaidaAfterInsert(db::DataSet& DataSet);
    void Q_Nota_SaidaBeforePost(db::DataSet& DataSet);
    void Q_Nota_SaidaAfterPost(db::DataSet& DataSet);
    void Q_Nota_SaidaBeforeDelete(db::DataSet& DataSet);

    // Species, series and number of the current row for its category (called by the
    // editor when the category is entered).
    void ValidarCategoria_ComValidacao();
    void ValidarCategoria_SemValidacao();
    // Closes and reopens the list, back on the current row when it is still listed.
    void AtualizaLista();

private:
    // The number the category's routine gave the row: any other number was typed.
    double numeroCalculado_ = -1;
    void CriaTela();
    void RegistraNotaCorrente();
    ui::TCheckBox* CaixaDaSituacao(const QString& situacao) const;
    void EscreveNumeracao(const outgoing::NumeracaoCategoria& n);
    void ConfirmaNumero(db::DataSet& DataSet);
    [[noreturn]] void Recusa(const QString& mensagem, ui::MsgDlgType tipo, ui::TControl* foco, bool mostraCorpo = false);
    void ExcluiTitulosPorNovoValor(db::DataSet& DataSet);
};

extern TF_Nota_Avulsa* F_Nota_Avulsa;
