#pragma once

// The weighing report "RELATORIO DE PESAGENS": every carcass of a lot in two
// columns per page in product order, then a summary per product for normal and
// for condemned carcasses. ImprimeRelatorioPesagens writes into the document the
// dispatch opened (66 x 80); ImprimeRelatorioPesagensEmail frames itself and
// prints or writes a text file.

#include <QDate>
#include <QString>

#include <vector>

#include "platform/report/RDprint.h"

namespace weighing {

struct CabecalhoRelatorioPesagens {
    QDate dataAbate;
    QString assessor;
    QString pecuarista;
    double lote = 0;       // the lot's numero_lote
    QString horaInicio;    // "HH:MM" or empty
    QString horaFim;
};

// A carcass of the list, already in product order.
struct CarcacaRelatorio {
    double numeroCarcaca = 0;
    QString especie;       // the product text, 20 characters
    double peso = 0;
    double peso2 = 0;
    double total = 0;
};

// A summary row with its section and overall sums, as the summary query gives them.
struct ResumoRelatorio {
    QString especie;
    bool condenado = false;
    double quantidade = 0, peso = 0, media = 0;
    int totalLinha = 0;    // rows of its section
    double quantidadeGrupo = 0, pesoGrupo = 0, mediaGrupo = 0;
    double quantidadeTotal = 0, pesoTotal = 0, mediaTotal = 0;
};

class FonteRelatorioPesagens {
public:
    virtual ~FonteRelatorioPesagens() = default;
    virtual CabecalhoRelatorioPesagens cabecalho() = 0;
    virtual std::vector<CarcacaRelatorio> carcacas() = 0;
    virtual std::vector<ResumoRelatorio> resumo() = 0;
};

void ImprimeRelatorioPesagens(report::TRDprint& rdprint, FonteRelatorioPesagens& fonte);

void ImprimeRelatorioPesagensEmail(report::TRDprint& rdprint, bool paraImpressora, const QString& arquivo,
                                   FonteRelatorioPesagens& fonte);

}  // namespace weighing
