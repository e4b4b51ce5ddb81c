#pragma once

// The older boleto print of outgoing invoices: the outgoing-invoice screens open it
// for one manual invoice or for the invoices of a shipping list. It lists the
// invoices whose receivable titles are still open and prints the boletos of the
// selected ones, the way the company chose (IMPRIME_BOLETO_LASER of ORBEX_FIN.
// PARAMETROS): on laser printers through the boleto classes (or, for accounts of the
// other component, through it), title by title with its nosso número; or on
// dot-matrix printers through the printing routine that the bank registry names for
// the bank (PROCEDURE_IMPRIME_BOLETO), looked up among the routines the module
// registers (U_ORBEX_Impressao) and handed the title query and the text printer.
//
// The laser print shares the generation form's machinery: its queries, nosso número,
// range warning and fill (the invoice copy of PreencheBoleto), so this form derives
// from it. The invoices travel under ORBEX.CLAUSULA_IN key 0, bound, for every line
// of business.

#include <QString>
#include <QStringList>

#include "platform/data/DataSet.h"
#include "platform/data/Query.h"
#include "platform/report/RDprint.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/EditCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/boleto/U_EdocImpressaoBoleto.h"

class TF_Nota_Faturada_Detalhe_Impressao : public TF_eDocImpressaoBoleto {
public:
    explicit TF_Nota_Faturada_Detalhe_Impressao(QWidget* owner = nullptr);
    ~TF_Nota_Faturada_Detalhe_Impressao() override;

    // b_Sair ("&Sair") and B_ImpressaoLaser ("Impressão a &Laser") come with the base.
    ui::TSpeedButton* b_imprime = nullptr;  // "&Imprimir"
    ui::TCheckBox* CheckBox1 = nullptr;     // "Selecionar Todos"
    ui::TDBGrid* DBGrid1 = nullptr;
    ui::TLabel* Label1 = nullptr;  // "Banco"
    ui::TCurrencyEdit* CurrencyEdit1 = nullptr;
    ui::TSpeedButton* b_banco = nullptr;  // "Pesquisa Bancos"
    ui::TLabel* L_NomeBanco = nullptr;
    ui::TLabel* Label2 = nullptr;  // "Data Base"
    ui::TDateEdit* DataBase = nullptr;
    ui::TLabel* Label3 = nullptr;  // "Nro. 1º Boleto"
    ui::TCurrencyEdit* CurrencyEdit2 = nullptr;
    ui::TLabel* Label4 = nullptr;  // "Confirme Nro. 1º Boleto"
    ui::TCurrencyEdit* CurrencyEdit3 = nullptr;

    db::Query Q_Nota;
    db::Query Q_NotaMarchant;
    db::Query Q_Nota_Avulsa;
    db::DataSource DS_Nota;
    db::Query Q_Impressao_Boleto;
    db::Query Q_Impressao_Boleto_Avulsa;
    db::Query Q_Indice;
    db::Query Q_SequenciaBoleto;
    report::TRDprint RDprint;

    QString RamoAtividade;
    double banco = 0;
    QStringList sql_impressao_boleto;

    // Handlers.
    void FormCreate();
    void FormShow();
    void Q_NotaAfterOpen(db::DataSet& DataSet);
    void b_SairClick(ui::TObject* Sender);
    void CheckBox1Click(ui::TObject* Sender);
    void CurrencyEdit1Exit(ui::TObject* Sender);
    void b_bancoClick(ui::TObject* Sender);
    void CurrencyEdit1KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState Shift);
    void B_ImpressaoLaserClick(ui::TObject* Sender);
    void b_imprimeClick(ui::TObject* Sender);

private:
    // The selected invoices under ORBEX.CLAUSULA_IN key 0 (cleared first); `banco`
    // becomes the bank of the grid's last row.
    void ColetaNotasSelecionadas();
    void ReabreNotas();
    bool LinhaFrigorifico() const;
};

// The dot-matrix printing routine of a bank, as the module registers it under the
// name of PROCEDURE_IMPRIME_BOLETO (RegistraRotinaImpressao): it receives the title
// query with its SQL and parameters set, not opened, and the form's text printer, and
// opens and prints the query itself.
using TRotinaImpressaoBoleto = void(db::Query& Titulos, report::TRDprint& Impressora);

// The openers of the outgoing-invoice screens, as they create, set, show and release
// the form (until those screens come into the module, the tests, the pictures and the
// host's menu open it through these):
// - one manual invoice (the manual-invoice list's "Imprime Boleto"): the company chosen
//   in the list and the invoice's key;
// - the invoices of a shipping list (the shipping-list invoices' "Imprime Boleto"): the
//   invoice's company and the shipping list; its marchant lists take Q_NotaMarchant.
// `Prepara...` leaves the form prepared and not shown (the caller shows and releases it);
// the manual invoice's leaves its list registered (nota_saida::RegistraNotaAvulsa), as
// the form reads it while it lives.
TF_Nota_Faturada_Detalhe_Impressao* PreparaImpressaoBoletosNotaAvulsa(double Empresa, double SequencialNotaSaida);
TF_Nota_Faturada_Detalhe_Impressao* PreparaImpressaoBoletosRomaneio(double Empresa, double SequencialRomaneio);
void ImprimeBoletosNotaAvulsa(double Empresa, double SequencialNotaSaida);
void ImprimeBoletosRomaneio(double Empresa, double SequencialRomaneio);
