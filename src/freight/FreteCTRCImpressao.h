#pragma once

// The text printouts of the road freight bills: the bill itself on the pre-printed
// freight-bill form (48 lines of 100 columns, one page per bill) and the cargo manifest
// of a bill (51 lines of 170 columns, 33 invoices a page), both on the text printer.
// The layouts take their values from datasets, so the freight-bill list and the
// manifest list print through the same code.

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace db {
class DataSet;
class Database;
}  // namespace db
namespace report {
class TRDprint;
}

class TF_Fretes_CTRC;

namespace freight {

// The printing routine that the configuration column `imprime_ctrc` may name: called
// with the freight-bill list, whose selected bills it prints.
using TRotinaImpressaoCTRC = void(TF_Fretes_CTRC&);
// The list's message when that routine cannot be found.
inline constexpr const char* kFalhaImpressaoCTRC =
    "Não foi possível executar a impressão do(s) Conhecimento(s) de Transportes Rodoviário de Cargas!";

// A rural property that stands as sender or recipient of a bill: its description, the
// city and state of its postal code, its address, the producer registration and the
// property's CNPJ (or, without one, the owner entity's CPF/CNPJ).
struct PropriedadeRuralFrete {
    QString Propriedade;
    QString Cidade;
    QString UF;
    QString Endereco;
    QString Inscricao;
    QString CPF;
};

// The rural property of that key; nullopt when there is none.
std::optional<PropriedadeRuralFrete> BuscaPropriedadeRural(db::Database& base, double idPropriedade);

// Sets the freight-bill printer up: 48 lines of 100 columns, six lines per inch, 10
// characters per inch, titled "Emissão dos Fretes".
void ConfiguraImpressoraFrete(report::TRDprint& RDprint1);

// The remark block's text: the remark, the carrier registration, the insurer, policy
// and endorsement, and the party responsible for the insurance, in one trimmed line.
QString ObservacaoFrete(const db::DataSet& Q_Fretes);

// Prints the current bill of `Q_Fretes` on the current page of the open printer.
// `cidadeEmpresa` is the city of the company selected on the list; the properties are
// those of a sender or recipient that is a rural property.
void ImprimeFreteCTRC(report::TRDprint& RDprint1, const db::DataSet& Q_Fretes, const QString& cidadeEmpresa,
                      const std::optional<PropriedadeRuralFrete>& remetente,
                      const std::optional<PropriedadeRuralFrete>& destinatario);

// Prints the current bill looking its rural properties up in `base`.
void ImprimeFreteCTRC(report::TRDprint& RDprint1, db::Database& base, const db::DataSet& Q_Fretes, const QString& cidadeEmpresa);

// The manifest rows of one freight bill (`:ID_FRETE_CTRC`): one row per item of every
// manifest of the bill, in any state, with the bill, the invoice, its company and client;
// by invoice number.
QStringList SqlRelatorioManifesto();

// Sets the manifest printer up: 51 lines of 170 columns, six lines per inch, condensed
// 20 characters per inch, titled "Manifesto de Carga".
void ConfiguraImpressoraManifesto(report::TRDprint& RDprint);

// Prints the rows of `Q_Relatorio` (open, on its first row) in the manifest layout on
// the open printer: header, 33 rows a page from line 9, footer with `cidadeEmpresa` and
// `hoje`. Every text in bold when `negrito`. Gives the number of rows printed.
int ImprimeManifestoCarga(report::TRDprint& RDprint, db::DataSet& Q_Relatorio, const QString& cidadeEmpresa,
                          const QDate& hoje, bool negrito);

// What printing the manifests of a bill did.
struct ResultadoManifesto {
    int linhas = 0;        // invoice rows printed
    bool enviado = false;  // the print job completed
    int marcados = 0;      // manifests marked printed
};

// The whole manifest print of a bill: opens the printer (set up by the caller), prints
// the bill's manifest rows and closes the printer, also after a failure. Only when the
// print job completed are manifests marked printed ('I'): the manifest `idManifesto`
// when given, else every manifest of the bill; a cancelled manifest stays cancelled.
ResultadoManifesto ImprimeManifestosFrete(report::TRDprint& RDprint, db::Database& base, double idFrete,
                                          std::optional<double> idManifesto, const QString& cidadeEmpresa,
                                          const QDate& hoje, bool negrito);

}  // namespace freight
