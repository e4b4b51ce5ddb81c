#pragma once

// The write-off's arithmetic, as functions of their data: what a staged title takes of
// its fine, interest, early-payment discount and rebate by the finance parameters'
// switches, and the receipt detail's gross and net amounts. Amounts are worked in
// whole cents.

#include <QDate>
#include <QString>

namespace receivables {

// The eight switches of ORBEX_FIN.PARAMETROS (1 = on): which surcharge takes the fine
// and the interest, which discount takes the early-payment discount and the rebate.
struct ChavesBaixa {
    bool acrescimo1Multa = false;
    bool acrescimo1Mora = false;
    bool acrescimo2Multa = false;
    bool acrescimo2Mora = false;
    bool desconto1DescontoAte = false;
    bool desconto1Abatimento = false;
    bool desconto2DescontoAte = false;
    bool desconto2Abatimento = false;
};

// What the open-title list gives of one title at the base date.
struct TituloAberto {
    int diasAtraso = 0;
    double valorMulta = 0;
    double valorMora = 0;
    double valorAberto = 0;    // the staged gross amount
    QDate dataDesconto;        // invalid: no early-payment discount
    double desconto = 0;       // percentage of the gross amount
    double abatimento = 0;
};

struct Encargos {
    double acrescimo1 = 0;
    double acrescimo2 = 0;
    double desconto1 = 0;
    double desconto2 = 0;
};

// A late title (days late above 0) takes its fine and interest into the surcharges
// whose switches are on, each switch on its own, so a fine switched on for both is
// counted in both. Paid on or before its discount date, it takes the percentage of its
// gross amount into the discounts so switched; the rebate goes in whatever the date.
Encargos CalculaEncargos(const TituloAberto& titulo, const ChavesBaixa& chaves, const QDate& dataBase);

// The amounts of one receipt. With the gross amount as the one typed, the net is
// gross + surcharges - discounts; with the net typed, the gross is net - surcharges +
// discounts.
struct ValoresRecebimento {
    double bruto = 0;
    double liquido = 0;
    double acrescimo1 = 0;
    double acrescimo2 = 0;
    double desconto1 = 0;
    double desconto2 = 0;
};
void AtualizaValor(ValoresRecebimento& valores, bool peloBruto);

// Two totals compared as the user reads them: both formatted to the cent.
bool TotaisIguais(double a, double b);

// The write-off paths by the type's letter.
enum class CaminhoBaixa { Invalido, UmTitulo, Banco, Cheque, Conversao };
CaminhoBaixa CaminhoPorLetra(const QString& letra);

}  // namespace receivables
