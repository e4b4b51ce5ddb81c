#pragma once

// The payable title's rules that need neither a window nor the database: the net value
// of a title on a given day, the clean-up of a typed title number, the status rule of
// the title list's optional criteria and the rounding of amounts to cents.

#include <QDate>
#include <QString>
#include <QStringList>

#include "src/frame/PesquisaTitulos.h"

namespace payables {

// The rules this list shares with the receivable titles' list.
using titulos::AplicaOperadorPesquisa;
using titulos::CaixaPesquisa;
using titulos::NumeroParcela;
using titulos::OperadoresPesquisa;
using titulos::PrazoParcela;
using titulos::SecoesStatus;
using titulos::ValorPesquisa;
using titulos::VencimentoParcela;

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

// ---- The list's text search ----------------------------------------------------
// The field chooser's items, in order: the index n switches the section
// "CRITERIO-" + n in two digits.
const QStringList& CamposPesquisa();
// True for the fields compared as numbers or dates (only the six comparisons).
bool CampoPesquisaComparado(int campo);
// The shared operator rule for one of this list's fields; empty for an unknown field.
QString OperadorSqlPesquisa(int campo, const QString& item);

// Rounded to `digitos` decimals, halves to the even neighbour.
double ArredondaValor(int digitos, double valor);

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
