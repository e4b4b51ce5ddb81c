#pragma once

// Small pieces the receivable screens share: reading a setting that may be missing,
// the older global search over a statement, the account a bank offers a title, and
// showing a report in the preview.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

class QWidget;
namespace report {
class ReportLayout;
}

namespace receivables {

// A column of ORBEX.CONFIG_ORBEX; a setting the table lacks reads as empty, as the
// plant's screens guard it.
QVariant ConfiguracaoReceber(const QString& coluna);

// The older search dialog (F_PesquisaGlobal) over `sql`, words searched on
// :wordsearch when `palavra`, `params` bound by name; the chosen row's column
// `resultado` (from 1), Null when cancelled.
QVariant PesquisaReceber(const QStringList& sql, int resultado, bool palavra,
                         const std::vector<std::pair<QString, QVariant>>& params = {});

// The account a bank offers a receivable title when its bank edit is left: with the
// setting CONTA_CORRENTE_TITULO_RECEBER at 1 and a bank other than the one held when
// the edit was entered, the bank's default account (ORBEX_FIN.BANCO's
// SEQUENCIAL_CONTA_CORRENTE) when it has a number; with `restringeEmpresa` only an
// account of `codigoEmpresa` or of a head office it is a branch of. None otherwise.
struct ContaPadraoBanco {
    QVariant sequencial;
    QString numero;
    QString nome;
};
std::optional<ContaPadraoBanco> ContaOferecidaPeloBanco(double novoBanco, double antigoBanco, const QVariant& codigoEmpresa,
                                                        bool restringeEmpresa);

// The report in the preview window owned by `dono`, released afterwards (also when
// showing fails).
void MostraPreviewReceber(QWidget* dono, report::ReportLayout& relatorio);

}  // namespace receivables
