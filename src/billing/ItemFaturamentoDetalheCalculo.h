#pragma once

// The settlement calculation without its window: the Funrural rate rule and the
// statements that add up a settlement's batches (sub-total, in-state and
// out-of-state totals, the item count the ICMS advance is shared over). The
// settlement detail opens them on its datasets; tests open them on fixtures.

#include <QString>
#include <QtGlobal>
#include <QStringList>
#include <QVariant>

#include <vector>

#include "platform/data/Errors.h"

namespace db {
class Database;
}

// A writer step of the settlement invoice that failed, its message already prefixed
// with the step ("Erro ao ..."): the save undoes the invoice for these and lets any
// other failure reach the poster as it came.
class EErroItemNota : public db::EDatabaseError {
    using EDatabaseError::EDatabaseError;
};
class EErroFormaPagamentoAcerto : public db::EDatabaseError {
    using EDatabaseError::EDatabaseError;
};

// What the Funrural rate of a calculation run depends on.
struct EntradaAliquotaFunrural {
    int utilizaAliquotaDesconto = 0;  // the company's UTILIZA_ALIQUOTA_DESCONTO
    QString tipoEntidade;             // the farmer's TIPO_ENTIDADE ("F" natural person)
    QString situacaoAcerto;           // "N" while the settlement has no invoice
    double aliquotaCadastro = 0;      // the farmer's registered rate (AliquotaFunruralCadastro)
    double aliquotaAcerto = 0;        // the rate the settlement already carries
    int funruralLivre = 0;            // the order's FUNRURAL_LIVRE
};

// The rate of the run. A company that uses the discount rate, and a natural person's
// settlement still without invoice, take the registered rate; any other legal entity
// pays none; a settlement that has its invoice keeps the rate it was invoiced with;
// an exempt order pays none. A tax rate is never drawn or typed here: two runs on
// the same data give the same rate.
double AliquotaFunruralAcerto(const EntradaAliquotaFunrural& entrada);

// The farmer's registered rate for the company: by incidence 'R' (the default) the
// company's rate for natural persons or for legal entities, by any other incidence
// the farmer's own rate; 0 without a row. Database errors propagate.
double AliquotaFunruralCadastro(db::Database& base, const QVariant& empresa, const QVariant& codigoEntidade);

// The statements of the run. Parameters as the settlement detail binds them.
//
// Sub-total of the settlement's batches plus the chosen one (:ID_LOTE_ABATE,
// :ALIQUOTA_FUNRURAL, :SITUACAO, :DESPESA, :UF, :ADIANTAMENTO_ICMS, :QUANTIDADE_ITEM,
// :ID_ACERTO, :VALOR_INCENTIVO, :CODIGO_EMPRESA, :RATEAR_ITENS_VALOR_UN): one row of
// SUBTOTAL_NOTA, subtotalSemAdianta, QUANTIDADE_CABECAS_LOTE, QUANTIDADE_CABECAS_NOTA,
// FUNRURAL, VALOR_INCENTIVO; no row when nothing is priced.
QStringList SqlCalculaSubTotal();
// The base of the farmer bonus: the batch being added (when the settlement does not
// hold it yet), each item net of its Funrural rounded to cents, plus the returns the
// company adds to the invoice; SUBTOTAL_NOTA (null when there is nothing). Same
// parameters as the sub-total but :VALOR_INCENTIVO and :RATEAR_ITENS_VALOR_UN.
QStringList SqlCalculaSubTotalBonus();
// Totals of a farm in the state, one row per ICMS rate of the order's producer
// invoices (:ID_LOTE_ABATE, :ALIQUOTA_FUNRURAL, :VALOR_INCENTIVO, :SUBTOTAL_NOTA,
// :FUNRURAL, :ADIANTAMENTO, :BONUS_FIDELIDADE, :BONUS_QUALIDADE, :CODIGO_EMPRESA,
// :FORA_ESTADO).
QStringList SqlCalculaAcerto();
// Totals of a farm out of the state (the same without incentive and ICMS, with
// "ICMS Frete"; :ID_ACERTO not 0 restricts to the invoices linked to it).
QStringList SqlForaDoEstado();
// How many item lines the ICMS advance is shared over (:ID_LOTE_ABATE, :ID_ACERTO).
QStringList SqlQuantidadeItens();

// Incentive amounts are kept in ten-thousandths, so that adding a batch's incentive
// and taking it back are exact.
using Incentivo4 = qint64;
Incentivo4 ParaIncentivo4(double valor);
double DeIncentivo4(Incentivo4 valor);

// The precocious-animal incentive still to be paid for the batch (lote above 0) or
// for every batch of the settlement (lote 0): batches of precocious animals with an
// incentive above 0 not used yet, when the company pays the incentive.
Incentivo4 BuscaValorIncentivoPrecoce(db::Database& base, double empresa, double acerto, double lote);

// The settlement's incentive once a removed batch gives its own back: never below 0.
Incentivo4 IncentivoSemOLote(Incentivo4 acerto, Incentivo4 lote);

// One payment term of the purchase order, as the settlement's payment lines copy it.
struct PrazoPagamentoAcerto {
    QVariant codigoFormaPagamento;
    QVariant especieTitulo;
    QVariant vencimento;      // the term's due date
    double porcentagem = 0;
    QVariant empenho;         // the commitment the line carries
};

// What the payment lines of a settlement are written from.
struct LinhasPagamentoAcerto {
    double acerto = 0;
    double notaEntrada = 0;
    double valorLiquido = 0;
    double valorAdiantamento = 0;
    double ocorrencia = 0;    // credits minus debits of the settlement's occurrences
    int geraFinanceiro = 1;   // the entry category's switch
};

// Replaces the settlement's payment lines (but those of complement occurrences): one
// per term, P% of the net value, when the net value is above 0 and the category
// generates payables. The database makes each line's payable title. A failed insert
// raises EErroFormaPagamentoAcerto ("Erro ao Incluir A forma de pagamento do acerto: ")
// with the transaction still usable (the insert runs under a savepoint), so the caller
// can undo the invoice; other errors propagate. The key of the last line written, 0
// when none.
double GravaLinhasPagamentoAcerto(const LinhasPagamentoAcerto& dados, const std::vector<PrazoPagamentoAcerto>& prazos);

// Puts the cents the percentages lost on the line of the lowest payable-title key of
// each invoice of the settlement (main and complement), so that its titles add up to
// the net value plus the occurrence balance; the difference is rounded to the cent,
// halves to even. Nothing when the category generates no payables.
void AjustaArredondamentoTitulos(double acerto, double valorLiquido, double ocorrencia, int geraFinanceiro);

// The batches a settlement may still take (:ID_PROPRIEDADE_RURAL,
// :ID_ORDEM_COMPRA_GADO): released for billing, slaughtered ('C'), received on the
// property (or on no pen at all), and either whole and held by no live settlement, or
// partial and already held by one; QTDE (their number, on every row) and
// ID_LOTE_ABATE.
QStringList SqlContaLotes();
// The batch search of a settlement (:ID_ORDEM_COMPRA_GADO, :ID_PROPRIEDADE_RURAL):
// "Lote", "Data Abate", "Especie" and "Quantidade" (the heads received over all the
// rows) of the order's released batches that are free (SqlLoteLivre).
QStringList SqlPesquisaLotes();
// The condition under which a batch is offered for settling, over the alias `lote` of
// ORBEX_PEC.LOTE_ABATE in the statement: no live (not cancelled) settlement holds it.
// Every batch offer of a settlement, in the settlement detail or in the incoming
// invoice's settlement data, takes its batches by this rule.
QString SqlLoteLivre(const QString& lote);
// Locks the batch's row (in the caller's transaction) and tells whether a live
// billing settlement already holds it whole: linking it again would settle it twice.
// A partial batch (INTEGRAL 0) may be shared, and so is never held.
bool LoteDeOutroAcerto(db::Database& base, const QVariant& lote);
// The refusal shown when it is: "Atenção! O Lote Abatido N já pertence ...".
QString MensagemLoteDeOutroAcerto(const QVariant& lote);

// The species items of the settlement invoice (:ID_ACERTO, :ID_LOTE_ABATE,
// :ALIQUOTA_FUNRURAL, :SITUACAO, :DESTACA_FUNRURAL, :DESPESA, :UF, :ADIANTAMENTO_ICMS,
// :VALOR_OCORRENCIA, :CODIGO_EMPRESA): one row per species and unit with ESPECIE,
// ESPECIE_GADO, UNIDADE_MEDIDA_NOTA_ENTRADA, QUANTIDADE, SUBTOTAL and "VALOR UNITARIO";
// a complement debit is shared by quantity and the first row takes what the rounded
// shares leave, so the discounts add up to the debit.
QStringList SqlCalculaItensNota();

namespace db {
class DataSet;
}

// How the species items reach the invoice: a new invoice gets every row; an existing
// one has its item of each species overwritten (or added), and loses the items of
// species no longer settled (a batch removed), the incentive item always kept.
enum class ModoItensNota { Novo, Alteracao };

// Writes the invoice's species items from the open rows of SqlCalculaItensNota, each
// insert followed by the invoice's taxes. A failed insert raises "Erro ao gerar o
// Item da Nota de Entrada: " and the database's message (EErroItemNota); the caller
// rolls back.
void GravaItensEspecieNota(db::DataSet& itens, double notaEntrada, double empresa, ModoItensNota modo);
// One item from the current row of those rows, then the invoice's taxes.
void InsereItemEspecieNota(db::DataSet& itens, double notaEntrada, double empresa);

// Deletes a settlement's invoice and complement with what hangs on them, in this
// order: species items, deducted advances, the settlement's invoice lines of the
// invoice, the order's advance titles unlinked (they stay), the other payable titles,
// the settlements' links, the invoices. Runs in the caller's transaction, or in one of
// its own that it commits; a key of 0 or null deletes nothing of its kind.
void ExcluiNotaAcerto(double notaEntrada, double notaComplemento, const QVariant& ordem);

// The species items grouped by unit price, for a company that invoices by the
// kilogram and groups its items (:ID_ACERTO, :ID_LOTE_ABATE, :CODIGO_EMPRESA):
// ID_ESPECIE_GADO_NOTA, VALOR_UNITARIO, UNIDADE_MEDIDA_NOTA_ENTRADA, VALOR_TOTAL,
// QUANTIDADE_NOTA and QUANTIDADE_CABECA; the returns join them a head each.
QStringList SqlCalculaItensNotaValorUnitario();

// Writes the grouped items: all of them on a new invoice; an altered one is rebuilt
// from scratch.
void GravaItensAgrupadosNota(db::DataSet& itens, double notaEntrada, ModoItensNota modo);

// The farmer bonus of the batch being added (:ID_ACERTO, :VALOR_BRUTO_NOTA,
// :ID_LOTE_ABATE): BONUS_FIDELIDADE (loyalty and UE amounts), BONUS_QUALIDADE
// (weight, finish and age), PERC_BONUS_FIDELIDADE and PERC_BONUS_QUALIDADE, each
// amount a percentage of the invoice value rounded to cents, plus what the settlement
// already carries when it holds other batches; all 0 unless the order takes part in
// the programme.
QStringList SqlBonus();
