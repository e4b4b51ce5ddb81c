#pragma once

// The weighing romaneio's data read from the database: the order editor's slip
// datasets (Q_PesagemCarcaca, Q_Principal and the summaries), kept as one unit the
// editor owns and reopens on every lot focus change, and the work queries of the
// e-mail's print, which count the typification and quality tables per head.

#include <QDateTime>
#include <QString>

#include <map>
#include <memory>

#include "platform/data/Query.h"
#include "platform/report/RDprint.h"
#include "src/weighing/RomaneioDados.h"

namespace db {
class Database;
}

namespace weighing {

class TRomaneioDados : public FonteRomaneio {
public:
    // `porCabeca`: the e-mail's tables (one row per carcass under its own
    // typification and quality); otherwise each carcass counts as two halves.
    explicit TRomaneioDados(db::Database& database, bool porCabeca = false);
    ~TRomaneioDados() override;

    db::Query Q_PesagemCarcaca;
    db::Query Q_Principal;
    db::Query Q_Totalizacao;
    db::Query Q_TotalEspecie;
    db::Query Q_CalcTotalClassif;
    db::Query Q_TotalTipificacao;
    db::Query Q_TotalQualidade;
    db::Query Q_TotalLayout_D;

    QDateTime data_abate;
    double primeira_cabeca = 0;
    double ultima_cabeca = 0;
    report::TRDprint RDprint1;

    // The lot focus changed: the header and the weighing list follow the lot.
    void ReabrePesagemCarcaca(double idLoteAbate);
    // Q_PrincipalBeforeOpen: the list's form follows LAYOUT_ROMANEIO_ORDEM_COMPRA
    // (only registered slaughters under "LAYOUT_I", every weighing otherwise).
    void Q_PrincipalBeforeOpen(const QString& layoutRomaneio);
    // Reopens the weighing list on the current lot (closing it first).
    void ReabrePrincipal(const QString& layoutRomaneio);

    // The company whose name heads layout A (the order list's current company).
    double CodigoEmpresa = 0;
    // The carcass layout as configured (layout_pesagem_carcaca); read from the
    // configuration when empty at the first print.
    QString LayoutCarcaca;
    bool LayoutCarcacaLido = false;

    // FonteRomaneio
    QString nomeEmpresa() override;
    QString layoutCarcaca() override;
    CabecalhoLote cabecalho() override;
    std::vector<PesagemLinha> pesagens() override;
    Totalizacao totalizacao(double especie, const FaixaPesagens& faixa) override;
    std::vector<EspecieTotal> totalEspecie(const FaixaPesagens& faixa) override;
    std::vector<LinhaResumo> totalClassificacao(double especie, const FaixaPesagens& faixa) override;
    std::vector<LinhaResumo> totalTipificacao(double especie, const FaixaPesagens& faixa) override;
    std::vector<LinhaResumo> totalQualidade(double especie, const FaixaPesagens& faixa) override;
    std::vector<LinhaLayoutD> totalLayoutD(const FaixaPesagens& faixa) override;
    std::optional<QString> siglaTipificacao(double idTipificacao) override;
    int quantidadeEspecies(const FaixaPesagens& faixa) override;
    std::vector<LinhaPrecoClassificacao> precosClassificacao(double especie, const FaixaPesagens& faixa) override;

private:
    void parametros(db::Query& q, double especie, const FaixaPesagens& faixa, const char* lote = "ID_LOTE_ABATE");
    std::vector<LinhaResumo> resumo(db::Query& q);

    db::Database& database_;
    bool porCabeca_;
    double lote_ = 0;
    std::map<double, std::optional<QString>> siglas_;
};

}  // namespace weighing
