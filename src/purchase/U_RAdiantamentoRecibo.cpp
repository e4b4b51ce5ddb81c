/*
 * Fills the advance receipt by binding named report items to functions that read the order
 * editor's advance and company queries and the order list's current row. The constructor only
 * wires these bindings and sets the logo; the values are read when the report asks for them, so
 * both forms and their queries must outlive the receipt. Visualiza then hands the report to a
 * preview window.
 */
#include "src/purchase/U_RAdiantamentoRecibo.h"

#include <QDateTime>

#include "platform/data/Format.h"
#include "platform/ui/Forms.h"

#include "src/forms/BaseForms.h"
#include "src/forms/U_Preview.h"
#include "src/frame/U_ORBEX.h"
#include "src/purchase/U_OrdemCompra.h"
#include "src/purchase/U_OrdemCompraDetalhe.h"

TF_RAdiantamentoRecibo* F_RAdiantamentoRecibo = nullptr;

TF_RAdiantamentoRecibo::TF_RAdiantamentoRecibo() {
    F_RAdiantamentoRecibo = this;
    TF_OrdemCompraDetalhe* detalhe = F_OrdemCompraDetalhe;
    db::Query& adiantamento = detalhe->Q_Adiantamento;
    db::Query& empresa = detalhe->Q_Empresa;
    db::Query& ordem = F_OrdemCompra->MainTable;
    auto liga = [this](const char* nome, std::function<QVariant()> valor) {
        Relatorio.bindCalc(QString::fromLatin1(nome), [valor](const report::PrintContext&) { return valor(); });
    };
    // Keeps a reference to the query and the bare column-name pointer, so campo must be a string
    // literal. An empty query yields a null value instead of reading a field from no row.
    auto de = [](db::Query& q, const char* campo) {
        return [&q, campo]() -> QVariant { return q.IsEmpty() ? QVariant() : q.FieldByName(QString::fromUtf8(campo)).Value(); };
    };
    // Both amount items share this text: 1234.5 is shown with grouped thousands and two decimals,
    // and 0.5 keeps its leading zero.
    auto valor = [&adiantamento]() -> QVariant {
        return db::FormatFloat(QStringLiteral("#,##0.00"), adiantamento.FieldByName(QStringLiteral("Valor")).AsFloat());
    };
    liga(kEmpresa, de(empresa, "RAZAO_SOCIAL"));
    liga(kFilial, de(empresa, "Filial"));
    liga(kEndereco, de(empresa, "Endereço"));
    liga(kInscricao, de(empresa, "INSCRICAO_ESTADUAL"));
    liga(kFone, de(empresa, "FAX"));
    liga(kCnpj, de(empresa, "CGC"));
    liga(kValor, valor);
    liga(kValorCorpo, valor);
    liga(kFirma, de(empresa, "RAZAO_SOCIAL"));
    liga(kExtenso, [detalhe, &adiantamento]() -> QVariant {
        return QStringLiteral("(") + detalhe->Extenso.Extenso(adiantamento.FieldByName(QStringLiteral("Valor")).AsFloat()).toUpper() +
               QStringLiteral(")");
    });
    liga(kReferente, [] { return QVariant(QStringLiteral("adiantamento para compras futuras")); });
    liga(kPecuarista, de(ordem, "Pecuarista"));
    liga(kInscricaoPecuarista, de(ordem, "RG_INSCRICAO"));
    liga(kUf, de(ordem, "UF"));
    liga(kLocalData, [&empresa, &ordem]() -> QVariant {
        return (empresa.IsEmpty() ? QString() : empresa.FieldByName(QStringLiteral("CIDADE")).AsString()) + QStringLiteral(", ") +
               ordem.FieldByName(QStringLiteral("Emissão")).AsString();
    });
    liga(kNome, de(ordem, "Pecuarista"));
    liga(kEnderecoPecuarista, de(ordem, "Propriedade Rural"));
    liga(kCidade, de(ordem, "Cidade"));
    liga(kDocumento, de(ordem, "CPF_CNPJ"));
    // One logo for both copies; a receipt without it still prints.
    if (report::Item* logo = Relatorio.titleBand.findItem(QString::fromLatin1(kLogotipo))) logo->image = LogotipoEmpresa();
}

TF_RAdiantamentoRecibo::~TF_RAdiantamentoRecibo() {
    // Cleared only while it still points here, so destroying an older receipt leaves the pointer
    // to a newer one alone.
    if (F_RAdiantamentoRecibo == this) F_RAdiantamentoRecibo = nullptr;
}

void TF_RAdiantamentoRecibo::Visualiza(QWidget* dono) {
    auto* preview = ui::Create<TF_Preview>(dono);
    forms::ExecutaEDepois([&] { preview->Execute(Relatorio); }, [&] { preview->Free(); });
}
