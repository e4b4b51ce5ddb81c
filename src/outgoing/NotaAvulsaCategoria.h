#pragma once

// The order category of a manual invoice, without a window: the settings the editor
// reads when the category is entered or left, the panels they show
// (AplicaConfiguracaoCategoria), and the record's two category checks before post.

#include <QString>
#include <QVariant>

namespace db {
class Database;
}

namespace outgoing {

struct CategoriaNota {
    bool encontrada = false;
    // The description as the editor shows it: empty unless the category allows manual
    // invoices and is active.
    QString descricaoPermitida;
    QString operacao;
    QString subOperacao;  // "EXP" shows the boarding-port panel
    int notaComplemento = 0;
    int notaServicoEletronica = 0;
    int cupomFiscalReferenciado = 0;
    int informarRefNfe = 0;
    int obrigatorioTituloReceber = 0;  // 2: the invoice takes no receivable titles
    int nfeProdutorRural = 0;
    int notaTransferenciaIcms = 0;
    int geraDocSemValidadeFiscal = 0;
    int nfeTransmitidaForaSistema = 0;
    int informarOsTerceiro = 0;
};
CategoriaNota LeCategoriaNota(db::Database& base, const QVariant& categoria);

// What the category's settings make of the editor: the reference-invoice panel for a
// complement category, else the fiscal-coupon panel for a coupon one, else neither
// (and then the referenced-documents tab when the category asks for NF-e references);
// the coupon fields are cleared (in insert or edit) unless the coupon panel shows. The
// service-activity panel is shown for an electronic service invoice and never hidden
// here.
struct PaineisCategoria {
    bool referencia = false;
    bool cupom = false;
    bool abaReferenciados = false;
    bool mostraServico = false;
    bool limpaCupom = false;
    int altura = 660;
};
PaineisCategoria AplicaConfiguracaoCategoria(const CategoriaNota& categoria);

// The checks before post: a category given must allow manual invoices
// ("Categoria informada não permite fazer nota avulsa."), and the category must exist,
// allow them and be open to the invoice's company, by its company permission
// ("Categoria não encontrada ou não permitida para a Empresa da Nota!"; a null
// category fails). Empty when the check passes.
QString RecusaCategoriaSemNotaAvulsa(db::Database& base, const QVariant& categoria);
QString RecusaCategoriaDaEmpresa(db::Database& base, const QVariant& categoria, double empresa);

}  // namespace outgoing
