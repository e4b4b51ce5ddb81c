#pragma once

// The weighing report's and the slaughter romaneio's queries by lot: each print
// creates its queries on the shared session, opens them and frees them.

#include "src/weighing/U_RelatorioPesagens.h"
#include "src/weighing/U_RomaneioAbate.h"

namespace db {
class Database;
}

namespace weighing {

class FonteRelatorioPesagensBanco : public FonteRelatorioPesagens {
public:
    FonteRelatorioPesagensBanco(db::Database& database, double idLoteAbate);
    CabecalhoRelatorioPesagens cabecalho() override;
    std::vector<CarcacaRelatorio> carcacas() override;
    std::vector<ResumoRelatorio> resumo() override;

private:
    db::Database& database_;
    double lote_;
};

class FonteRomaneioAbateBanco : public FonteRomaneioAbate {
public:
    FonteRomaneioAbateBanco(db::Database& database, double idLoteAbate);
    CabecalhoRomaneioAbate cabecalho() override;
    std::vector<CarcacaAbate> carcacas() override;
    std::vector<ResumoAbate> resumo() override;
    TotaisAbate totais() override;

private:
    db::Database& database_;
    double lote_;
    bool resumoLido_ = false;
    TotaisAbate totais_;
};

}  // namespace weighing
