#pragma once

// The guard of the plant's own invoice numbers. Every caller that gives an incoming
// or outgoing invoice a number of the plant (the settlement's invoice, the incoming
// invoice editor, the settlements' return invoices, any outgoing invoice) takes the
// lock of the number's range before it reads the number and keeps it until its
// transaction ends, so that a second workstation reads the number only after the
// first one's invoice is stored (or rolled back).
//
// A range is per company where the company issues NF-e in production (its one
// electronic numbering over every document), otherwise per company, series and
// species (the species in any case). Incoming and outgoing invoices of a range share
// its numbers.

#include <QString>

namespace db {
class Database;
}

struct FaixaNumeracaoNota {
    double empresa = 0;
    bool nfeProducao = false;  // the company issues NF-e in production: the whole company is one range
    QString serie;
    QString especie;
};

// A computed number of more than six digits ending in six zeros starts a range the
// emitter refuses, so the next one is taken: 2000000 becomes 2000001, 1500000 and
// 999999 stay.
double PulaNumeroMilhao(double numero);

// Takes the range's lock in the session's open transaction, waiting while another
// session holds it; it ends with the transaction (outside one, with the statement:
// callers number and store in one transaction). Database errors propagate.
void TravaNumeracaoNota(db::Database& base, const FaixaNumeracaoNota& faixa);

// True when `numero` is already the number of another of the plant's invoices of the
// range: an incoming one of origin "F" or "D" that is not a legal entity's own
// (`sequencialNotaEntrada` excepted) or an outgoing one (`sequencialNotaSaida`
// excepted; 0 excepts none). Read under the range's lock, the answer holds until the
// caller commits.
bool NumeroNotaEmUso(db::Database& base, const FaixaNumeracaoNota& faixa, double numero, double sequencialNotaEntrada,
                     double sequencialNotaSaida);
