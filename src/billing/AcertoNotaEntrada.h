#pragma once

// The incoming invoice a settlement writes, as rules of its data: which number,
// series and species a new invoice takes, and the header values of a new or an
// altered invoice. The billing detail's save binds them into its statements.

#include <QString>

// How a new settlement invoice is numbered.
struct NumeracaoNotaAcerto {
    bool proximoNumero = false;  // the next invoice number (ProximoNumeroNF); otherwise the invoice key
    bool materiaPrima = false;   // series and species of the raw-material numbering (ORBEX_VEN.PARAMETROS);
                                 // otherwise the cattle parameters' series and species "NF"
};

// What the choice reads.
struct EntradaNumeracaoNotaAcerto {
    QString calculoFaturamento;   // CALCULO_FATURAMENTO of the configuration
    int utilizaNfe = 0;
    int tipoAmbiente = 0;         // 1 production, 2 homologation
    QString serieParametros;      // SERIE of the cattle parameters
    int controlaNumeracaoNota = 0;
    double contabilizaCategoria = 0;
};

// "METODO_C" outside NF-e production numbers by the cattle series (series "3" takes
// the key); otherwise an accounted category under numbering control or NF-e in
// production takes the raw-material numbering; anything else takes the key.
NumeracaoNotaAcerto EscolheNumeracaoNotaAcerto(const EntradaNumeracaoNotaAcerto& e);

// The settlement values the invoice header is made of.
struct EntradaCabecalhoNotaAcerto {
    double valorBruto = 0;        // B
    double valorLiquido = 0;      // L
    double funrural = 0;          // F
    double bonusFidelidade = 0;   // BF
    double bonusQualidade = 0;    // BQ
    double icmsOrigem = 0;        // IO
    double icmsOrigemFrete = 0;   // IOF
    double debitoComplemento = 0; // D, debit occurrences that make a complement invoice
    int destacaFunrural = 0;      // S: 2 highlights the Funrural on the invoice
    double deduzAdiantamento = 0; // X: advances deducted in the invoice when not 0
    bool rateiaDespesas = false;  // R: accessory expenses printed and the ICMS not spread over the items
};

struct CabecalhoNotaAcerto {
    double valorTotal = 0;
    double totalProdutos = 0;
    double despesasAcessorias = 0;
    double descontos = 0;
    double valorIcms = 0;
};

// The header of a new invoice, or of an existing one whose settlement was
// recalculated (`alterada`): the complement debit then comes off the totals.
CabecalhoNotaAcerto CalculaCabecalhoNotaAcerto(const EntradaCabecalhoNotaAcerto& e, bool alterada);
