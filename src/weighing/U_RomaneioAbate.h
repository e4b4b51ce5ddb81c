#pragma once

// The slaughter romaneio "ROMANEIO DE ABATE": the lot's carcasses in slaughter
// order with their bands, and a summary per species, destination and class.
// ImprimeRomaneioAbateDestino (layout J) shows the discounted weights, the
// destination and the weight loss; ImprimeRomaneioAbate (layout I) drops them and
// shows the gross weight in arrobas. Both frame themselves (66 x 90 at 12 cpi) and
// print or write a text file.

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

#include "platform/report/RDprint.h"

namespace weighing {

struct CabecalhoRomaneioAbate {
    QString razaoEmpresa;
    double lote = 0;        // numero_lote
    QDate dataImpressa;     // the server's date
    QDate dataAbate;
    QString pecuarista;
    QString usuario;
    QString assessor;
    QString fazenda;
    QString cidade;
    QString contrato;       // the order identifier as text
};

struct CarcacaAbate {
    double sequenciaAbate = 0;  // 0 without a slaughter register
    QString especie;
    double peso1 = 0, peso2 = 0, pesoTotal = 0;
    double peso1Descontado = 0, peso2Descontado = 0, pesoTotalDescontado = 0;
    double pesoArroba = 0;
    QString classificacao;  // the typification, printed under "DESTINO"
    QString faixaPeso;      // the weighing class, printed under "CLASSIFICACAO"
};

struct ResumoAbate {
    QString especie, destino, classificacao;
    double qtdeCabecas = 0, pesoBruto = 0, quebraPeso = 0, pesoLiquido = 0, mediaKg = 0, mediaKgArroba = 0;
};

struct TotaisAbate {
    double qtdeCabecas = 0, pesoBruto = 0, quebraPeso = 0, pesoLiquido = 0, mediaKg = 0;
};

class FonteRomaneioAbate {
public:
    virtual ~FonteRomaneioAbate() = default;
    virtual CabecalhoRomaneioAbate cabecalho() = 0;
    virtual std::vector<CarcacaAbate> carcacas() = 0;
    virtual std::vector<ResumoAbate> resumo() = 0;
    virtual TotaisAbate totais() = 0;
};

// Farmer, farm and city of the order editor's current lot header, which layout I
// prints in place of its own query's when the editor is open.
struct CabecalhoDoDetalhe {
    QString pecuarista, propriedade, cidade;
};

void ImprimeRomaneioAbateDestino(report::TRDprint& rdprint, bool paraImpressora, const QString& arquivo,
                                 FonteRomaneioAbate& fonte);

// Without `detalhe` (the e-mail sent from the billing window, no editor open) the
// header's own farmer, farm and city are printed.
void ImprimeRomaneioAbate(report::TRDprint& rdprint, bool paraImpressora, const QString& arquivo,
                          FonteRomaneioAbate& fonte, const std::optional<CabecalhoDoDetalhe>& detalhe);

}  // namespace weighing
