#pragma once

// The return invoices of a settlement as rules of their data: how a new incoming or
// outgoing return invoice is numbered, the observation of a value return, and which
// situations of a return invoice keep the returns from changing.

#include <QDate>
#include <QString>

namespace db {
class Database;
}

// How a new incoming return invoice is numbered.
struct NumeracaoNotaEntradaDevolucao {
    bool proximoNumero = false;  // the next incoming number (ProximoNumeroNF); otherwise the invoice key
    bool materiaPrima = false;   // raw-material series and species; otherwise the cattle series and "NF"
};

// "METODO_C" outside NF-e production numbers by the cattle series (series "3" takes the
// key); otherwise numbering control or NF-e in production takes the raw-material
// numbering; anything else takes the key.
NumeracaoNotaEntradaDevolucao EscolheNumeracaoNotaEntradaDevolucao(const QString& calculoFaturamento, int utilizaNfe,
                                                                   int tipoAmbiente, int controlaNumeracaoNota,
                                                                   const QString& serieParametros);

// How a new outgoing return invoice is numbered.
enum class NumeracaoNotaSaidaDevolucao {
    NFe,           // NF-e in production: the company's next NF-e number
    Chave,         // "METODO_A" / "METODO_I": the invoice's key
    EspecieSerie,  // numbering control: the greatest number of the return species and series + 1
    NF,            // the greatest number of species "NF" (and its series, when it has one) + 1
};
NumeracaoNotaSaidaDevolucao EscolheNumeracaoNotaSaidaDevolucao(int utilizaNfe, int tipoAmbiente,
                                                               const QString& calculoFaturamento,
                                                               int controlaNumeracaoNota);

// The numbering by "NF" keeps to the return series when the company's line of business
// is "FRIG" or "SOAP" or no invoicing method is configured.
bool NumeraPelaSerieDevolucao(const QString& ramoAtividade, const QString& calculoFaturamento);

// What the outgoing numbering reads.
struct ParametrosNumeracaoSaidaDevolucao {
    double empresa = 0;
    NumeracaoNotaSaidaDevolucao numeracao = NumeracaoNotaSaidaDevolucao::NF;
    QString especie;             // the return species and series (ORBEX_VEN.PARAMETROS)
    QString serie;
    QString serieDevolucao;      // SERIE_DEVOLUCAO_ENTRADA, for the numbering by "NF"
    bool porSerieDevolucao = false;
    double sequencialNotaSaida = 0;  // the new invoice's key
};

// The number of a new outgoing return invoice. Reading MAX + 1 takes the lock of the
// number's range that every numbering of the range takes (TravaNumeracaoNota), held
// until the caller's transaction ends, so that two sessions never draw the same
// number; in NF-e production the range is the company's, shared with its settlement
// and incoming invoices; the unique index on the plant's manual outgoing invoices is
// the last guard. Only the NF-e branch draws from GERAR_NUMERO_NFE (a drawn number
// that is not used would have to be voided). Database errors propagate.
double ProximoNumeroNotaSaidaDevolucao(db::Database& base, const ParametrosNumeracaoSaidaDevolucao& p);

// "DEVOLUCAO DE VALOR REF. NF. " + number + " DO DIA " + day/month/two-digit year.
QString ObservacaoDevolucaoValor(const QString& numero, const QDate& emissao);

// The refusal a return invoice in `situacao` gives when the returns are changed
// (`exclusao` false) or deleted: printed or in process ('A...', 'P...'), cancelled
// ('C') or denied ('G'); empty when it does not refuse.
QString MensagemNotaDevolucaoBloqueada(const QString& situacao, const QString& nota, bool exclusao);
