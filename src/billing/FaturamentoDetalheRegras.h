#pragma once

// The rules of the billing detail that need no window: the payment-means check of an
// NF-e, which numbering an incoming invoice takes, the numbering itself under its
// lock, and the text that lists written-off titles.

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace db {
class Database;
}

// The messages the SEFAZ payment means earns, in the order the user reads them; empty
// when it passes. Only code "99" ("Outros") needs a description: at least two
// characters and not "OUTROS"/"OUTRAS" (which ends the check at once).
QStringList MensagensFormaPgtoSefaz(const QString& codigo, const QString& descricao);

// How the next incoming-invoice number is found.
enum class NumeracaoNF {
    Propria,  // the greatest number of the series and species over incoming and outgoing invoices
    Serie,    // the greatest incoming number of the series of the cattle parameters
};

// The plant numbers its cattle invoices itself unless the invoicing method is
// "METODO_C" with numbering control off, and it does not issue NF-e in production
// (NF-e in homologation keeps the series numbering).
NumeracaoNF EscolheNumeracaoNF(const QString& calculoFaturamento, int controlaNumeracaoNota, int utilizaNfe,
                               int tipoAmbiente);

// What the numbering reads.
struct ParametrosNumeracaoNF {
    double empresa = 0;
    NumeracaoNF numeracao = NumeracaoNF::Propria;
    QString serieMateriaPrima;    // series and species of the plant's own numbering
    QString especieMateriaPrima;
    QString serieParametros;      // series of the series numbering
    bool nfeProducao = false;     // NF-e in production: the number comes from GERAR_NUMERO_NFE
};

// The next number, read as MAX + 1 (1 for the first invoice of a series). Two
// sessions reading MAX at once would get the same number, so the read takes the lock
// of the number's range (TravaNumeracaoNota: the company in NF-e production, else
// company, series and species) that lasts until the caller's transaction ends: the
// caller numbers and inserts in one transaction (outside one the lock ends with the
// statement). Database errors propagate.
double ProximoNumeroNotaEntrada(db::Database& base, const ParametrosNumeracaoNF& parametros);

// One written-off title of a settlement.
struct TituloBaixado {
    QString chave;
    QString dataBaixa;
};
// The warning that lists them: a heading, then each title's key and write-off date.
QString MensagemTitulosBaixados(const std::vector<TituloBaixado>& titulos);
