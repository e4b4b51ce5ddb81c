#pragma once

// The slaughter-lot romaneios drawn as reports (layouts H and M of the lot panel's
// print button): their datasets and their bands. The order editor previews them;
// the e-mail and the tests prepare them without a window. Each report reads the
// lot given to Abre and nothing of the editor.

#include <QImage>
#include <QString>

#include <functional>

#include "platform/data/Query.h"
#include "platform/report/ReportLayout.h"

namespace db {
class Database;
}

namespace weighing {

// What the page bands show that no dataset holds: the logo, the user and the caption.
struct RodapeRomaneio {
    std::function<QImage()> logotipo;  // LogotipoEmpresa unless a caller gives another source
    QString usuario;                   // UsuarioBanco unless given
};

// Layout H: one line per carcass with its band numbers and weights and its class's
// weight range, then the summary by species, typification and class, and by species.
class TRomaneioLayoutH {
public:
    explicit TRomaneioLayoutH(db::Database& database, RodapeRomaneio rodape = {});

    db::Query Q_RomaneioAbate;
    db::Query Q_ResumoRomaneioAbate;
    db::Query Q_ResumoRomaneioAbate2;
    report::ReportLayout rbRelatorioRomaneioAbate;

    // Reopens the carcasses of the lot and, after them, both summaries; false when the
    // lot has no carcass (nothing to preview).
    bool Abre(double idLoteAbate);

private:
    void Q_RomaneioAbateAfterOpen();
    void MontaRelatorio();
    RodapeRomaneio rodape_;
};

// Layout M: the carcasses by species with their arrobas, then per species the class
// table with the lot's prices, the typification and quality tables, the value of the
// lot per species and the condemned carcasses.
class TRomaneioLayoutM {
public:
    explicit TRomaneioLayoutM(db::Database& database, RodapeRomaneio rodape = {});

    db::Query Q_LayoutM;
    db::Query Q_TotalGeral;
    db::Query Q_Classificacao;
    db::Query Q_Tipificacao;
    db::Query Q_Qualidade;
    db::Query Q_TotalGeral_Classi;
    db::Query Q_Animais_Detalhe;
    db::Query Q_Condenados;
    report::ReportLayout ppLayout_M;

    // Reopens Q_LayoutM (and with it the lot's class totals, values and condemned
    // carcasses) and Q_TotalGeral over its range; false when the lot has no carcass.
    bool Abre(double idLoteAbate);

private:
    void Q_LayoutMAfterOpen();
    // Before each species of the second part: its class, typification and quality tables.
    void ReabreTabelasEspecie(double idEspecieGado);
    void MontaRelatorio();
    RodapeRomaneio rodape_;
    bool logotipoCarregado_ = false;
};

}  // namespace weighing
