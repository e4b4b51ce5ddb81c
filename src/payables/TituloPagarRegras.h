#pragma once

// The payable title's rules that need neither a window nor the database: the net value
// of a title on a given day, the clean-up of a typed title number, the status rule of
// the title list's optional criteria and the rounding of amounts to cents.

#include <QDate>
#include <QString>
#include <QStringList>

namespace payables {

// What the net value of a title depends on, as the record holds it.
struct ValoresTitulo {
    double valor = 0;
    double abatimento = 0;
    double multa = 0;
    double moraDiaria = 0;
    double valorJuros = 0;
    double desconto = 0;
    QString descTipoDesconto;  // "%" percent of the value, anything else an amount
    double descontoDiario = 0;
    double taxaBoleto = 0;
    QDate dataVencimentoOriginal;  // invalid: none
    QDate dataDesconto;            // invalid: none
    bool baixado = false;          // the title has a write-off date
};

// The title's net value as of `hoje`: the value (less a rebate), plus the fine and the
// daily interest when late and the fixed interest, less the discount in force (or the
// daily discount for the days before the due date), plus the boleto fee; a paid title
// is worth 0. Seen on a Monday, a due date on the weekend before counts from the
// Monday after it. A title without an original due date is never late. Not rounded.
double CalculaValorLiquidoHoje(const ValoresTitulo& titulo, const QDate& hoje);

// The typed title number with the characters the banks' files refuse replaced: "$",
// "@", "^", "`", "~", "ª", "º" and "´" by ".", accented vowels by their plain vowel;
// every other character (the c-cedilla too) stays.
QString LimpaNumeroTitulo(const QString& numero);

// The sections of the list's status rule switched on by the flags "S"/"N" of the
// check boxes "Abertos", "Liquidados" and "Vencidos" (names without "CRITERIO-").
QStringList SecoesStatus(const QString& aberto, const QString& liquidado, const QString& vencido);

// ---- The list's text search ----------------------------------------------------
// The field chooser's items, in order: the index n switches the section
// "CRITERIO-" + n in two digits.
const QStringList& CamposPesquisa();
// The operator chooser's nine items, in order.
const QStringList& OperadoresPesquisa();
// True for the fields compared as numbers or dates (only the six comparisons).
bool CampoPesquisaComparado(int campo);
// The operator the statement gets for a chooser item: "LIKE" for "Contendo",
// "Iniciado" and "Finalizado", the item itself for the six comparisons. Empty for
// anything else, and for a LIKE item on a field compared as number or date: the
// statement never takes an operator that is not one of the chooser's.
QString OperadorSqlPesquisa(int campo, const QString& item);
enum class CaixaPesquisa { Maiusculas, Minusculas, Identico };
// The typed text as the search binds it: trimmed and upper- or lower-cased, or as
// typed; "Contendo" wraps it in "%", "Iniciado" appends one, "Finalizado" prepends one.
QString ValorPesquisa(const QString& texto, const QString& item, CaixaPesquisa caixa);
// Puts the operator into the statement line that holds the marker: every "=" of that
// line becomes the operator. Lines without the marker stay.
void AplicaOperadorPesquisa(QStringList& sql, const QString& marcador, const QString& operadorSql);

// Rounded to `digitos` decimals, halves to the even neighbour.
double ArredondaValor(int digitos, double valor);

// The number of the `passo`-th new installment (from 1) of a title numbered `numero`.
// Read with every "/" as "-": the prefix before the first "-", the installment between
// the first and the second (or after the first; the whole number without "-"; "1" when
// empty) and the suffix after the second. The first new installment counts on from
// the title's own; one whose installment part is not a whole number starts at 2 for a
// contract (the title itself being the first) and at 1 otherwise. The number is
// prefix + "-" + counter, with "/" + suffix when there is one.
QString NumeroParcela(const QString& numero, int passo, bool contrato);

// How the due dates of new installments are set.
enum class PrazoParcela { DataFixa, DiaFixo, ProjecaoDias };

// The due date of the `passo`-th installment in the modes that need no calendar of the
// database: every installment on the base date, or `dias` more per installment.
QDate VencimentoParcela(PrazoParcela prazo, const QDate& base, int dias, int passo);

// What the payment-history summary shows of a title's currencies.
struct MoedasHistorico {
    bool temConfiguracao = false;    // the switch table has its row
    QString simboloNacional;
    QString simboloEstrangeira1;     // of the configured foreign currency 1
    int contaMoedaInternacional = 0;
    QString simboloPagamento1;       // of the title's first and second payment currencies
    QString simboloPagamento2;       // other than the national one (empty: none)
    QString cifraTitulo;             // the symbol of the title's own currency
    int indiceTitulo = 0;            // 0: none
    int moedaNacional = 0;
    int moedaEstrangeira1 = 0;
};
struct LayoutHistorico {
    QString captionNacional = QStringLiteral("Moeda Nacional");
    QString captionEstrangeiro;      // the foreign panel's caption
    bool paineisEstrangeiros = false;  // the quotation and foreign panels
    bool liquidado1 = true;          // the first and second foreign "Liquidado" lines
    bool liquidado2 = true;
    QString captionLiquidado1 = QStringLiteral("Liquidado");
    QString captionLiquidado2 = QStringLiteral("Liquidado");
    bool emAbertoSobe = false;       // "Em Aberto" takes the first foreign line's place
    bool cotacaoDia = false;         // the pair "Cotação Dia" of the document tab
};
// The panels, lines and captions of the summary, rebuilt from their design texts.
LayoutHistorico LayoutMoedas(const MoedasHistorico& moedas);

}  // namespace payables
