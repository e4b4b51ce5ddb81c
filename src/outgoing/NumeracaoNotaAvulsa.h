#pragma once

// The numbering of the manual outgoing invoices (the plant's own, origin 'M'): the
// numbering by maximum that every routine of them shares, each with the
// restrictions it names, and the species, series and number a category gives a
// new invoice (the list's ValidarCategoria_ComValidacao and _SemValidacao). The
// settlement's return invoices number through the same maximum.
//
// Reading a maximum does not reserve it: the save confirms the number under the
// range's lock (ConfirmaNumeroNotaAvulsa) and the unique index on the plant's manual
// invoices is the last guard.

#include <QString>
#include <QStringList>

namespace db {
class Database;
}

namespace outgoing {

// The restrictions of one numbering by maximum: the greatest NOTA_SAIDA of the
// company's outgoing invoices of the species (upper case; any when empty), and of
// the series too when `porSerie`; and the greatest NOTA_ENTRADA of its incoming
// invoices of origin 'D' or 'F', of the first species and the series when
// `entradaPelaFaixa`, of the company alone otherwise.
struct FaixaMaximo {
    double empresa = 0;
    QStringList especies;
    bool porSerie = false;
    QString serie;
    bool entradaPelaFaixa = false;
};

// Both sides' greatest number plus one (0 + 1 without any), past a million boundary
// (PulaNumeroMilhao: 1000000 becomes 1000001). Database errors propagate.
double ProximoNumeroMaximo(db::Database& base, const FaixaMaximo& faixa);

// The maximum of one species and series on both sides: the controlled numbering, the
// documents without fiscal validity and the editor's change of species or series.
FaixaMaximo FaixaEspecieSerie(double empresa, const QString& especie, const QString& serie);

// What a category's numbering reads.
struct EntradaNumeracaoCategoria {
    double empresa = 0;              // the list's company
    double sequencialNotaSaida = 0;  // the row's key
    double categoria = 0;            // SEQUENCIAL_CATEGORIA_PEDIDO
    // the company's ORBEX_VEN.PARAMETROS
    QString especieParametros;
    QString serieParametros;         // empty when null
    QString especieNfse;
    QString serieNfse;
    int controlaNumeracaoNota = 0;
    // the category as the editor recorded it
    int notaServicoEletronica = 0;
    int nfeProdutorRural = 0;
    // the list's and the configuration's
    int utilizaNfe = 0;
    int tipoAmbiente = 0;
    QString ramoAtividade;
    QString calculoFaturamento;
};

// What the category routine writes on the row: each of species, series and number
// only when its flag is set (in this order, so that a refusal leaves the species
// already written), and the refusal that aborts it.
struct NumeracaoCategoria {
    bool escreveEspecie = false;
    QString especie;
    bool escreveSerie = false;
    QString serie;
    bool escreveNumero = false;
    double numero = 0;
    QString recusa;
};

// ValidarCategoria_ComValidacao: the category's specific series through the NF-e
// generator, the parameters' series with the generator under NF-e ("NFS" service,
// "NSP" rural producer, "NS"), the key under "METODO_A" / "METODO_I", the controlled
// maximum of the parameters' species and series, or the maximum of species "NF".
NumeracaoCategoria ValidarCategoriaComValidacao(db::Database& base, const EntradaNumeracaoCategoria& e);

// ValidarCategoria_SemValidacao: the category's own species and series, numbered by
// their maximum.
NumeracaoCategoria ValidarCategoriaSemValidacao(db::Database& base, double empresa, double categoria);

// NumeraNotaPorEspecieSerie (the editor's species or series left under controlled
// numbering): back at the species and series the invoice was last saved with, its
// number then (no query); otherwise the maximum of the new species and series.
double NumeraNotaPorEspecieSerie(db::Database& base, double empresa, const QString& especie, const QString& serie,
                                 const QString& especieInicial, const QString& serieInicial, double notaInicial);

// The number a new or renumbered invoice is stored with, inside the save's
// transaction: the range's lock (company, series and species of `faixa`: the one the
// return invoices take) is taken and held until the transaction ends. A computed
// number that another invoice of the range took meanwhile is replaced by the next
// one by the same rule; a typed one is refused with `recusa`.
struct NumeroConfirmado {
    double numero = 0;
    QString recusa;
};
NumeroConfirmado ConfirmaNumeroNotaAvulsa(db::Database& base, const FaixaMaximo& faixa, double numero,
                                          double sequencialNotaSaida, bool digitado);

}  // namespace outgoing
