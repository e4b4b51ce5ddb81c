/*
 * Reads one ORBEX_VEN.CATEGORIA_PEDIDO row and turns it into settings, panel choices and refusal
 * texts for a manual invoice. LeCategoriaNota fills a CategoriaNota from the database, and
 * AplicaConfiguracaoCategoria derives the panels from that struct alone, so the read has to come
 * first. The two Recusa functions query the table again for themselves and rely on nothing read
 * earlier; they answer with an empty string when the category passes.
 */
#include "src/outgoing/NotaAvulsaCategoria.h"

#include "platform/data/Database.h"
#include "platform/data/Query.h"

namespace outgoing {

namespace {

bool semCategoria(const QVariant& categoria) {
    return categoria.isNull() || categoria.toString().trimmed().isEmpty();
}

}  // namespace

// A blank category and an unknown one both give the default struct with encontrada false. An
// inactive category still gives encontrada true, with its flags filled and only the description
// empty.
CategoriaNota LeCategoriaNota(db::Database& base, const QVariant& categoria) {
    CategoriaNota c;
    if (semCategoria(categoria))
        return c;
    db::Query q(base);
    // The CASE has no ELSE, so PERMITE_NOTA_AVULSA 1 with ATIVA 0 yields a null DESCRICAO while
    // the row itself is still returned. NVL turns unset flags into 0, which the "== 1" tests then
    // read as off.
    q.SQL = {
        QStringLiteral("SELECT /*PRG# 4488*/ CASE WHEN PERMITE_NOTA_AVULSA = 1 AND ATIVA = 1 THEN DESCRICAO END DESCRICAO,"),
        QStringLiteral("       OPERACAO, SUB_OPERACAO, NVL(NOTA_COMPLEMENTO, 0) NOTA_COMPLEMENTO,"),
        QStringLiteral("       NVL(NOTA_SERVICO_ELETRONICA, 0) NOTA_SERVICO_ELETRONICA,"),
        QStringLiteral("       NVL(CUPOM_FISCAL_REFERENCIADO, 0) CUPOM_FISCAL_REFERENCIADO,"),
        QStringLiteral("       NVL(INFORMAR_REF_NFE, 0) INFORMAR_REF_NFE, NVL(OBRIGATORIO_TITULO_RECEBER, 0) OBRIGATORIO_TITULO_RECEBER,"),
        QStringLiteral("       NVL(NFE_PRODUTOR_RURAL, 0) NFE_PRODUTOR_RURAL, NVL(NOTA_TRANSFERENCIA_ICMS, 0) NOTA_TRANSFERENCIA_ICMS,"),
        QStringLiteral("       NVL(GERA_DOC_SEM_VALIDADE_FISCAL, 0) GERA_DOC_SEM_VALIDADE_FISCAL,"),
        QStringLiteral("       NVL(NFE_TRANSMITIDA_FORA_SISTEMA, 0) NFE_TRANSMITIDA_FORA_SISTEMA,"),
        QStringLiteral("       NVL(INFORMAR_OS_TERCEIRO, 0) INFORMAR_OS_TERCEIRO"),
        QStringLiteral("  FROM ORBEX_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :categoria")};
    q.ParamByName(QStringLiteral("categoria")).SetAsFloat(categoria.toDouble());
    q.Open();
    if (q.IsEmpty())
        return c;
    auto inteiro = [&q](const char* coluna) { return q.FieldByName(QString::fromLatin1(coluna)).AsInteger(); };
    c.encontrada = true;
    c.descricaoPermitida = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    c.operacao = q.FieldByName(QStringLiteral("OPERACAO")).AsString();
    c.subOperacao = q.FieldByName(QStringLiteral("SUB_OPERACAO")).AsString();
    c.notaComplemento = inteiro("NOTA_COMPLEMENTO");
    c.notaServicoEletronica = inteiro("NOTA_SERVICO_ELETRONICA");
    c.cupomFiscalReferenciado = inteiro("CUPOM_FISCAL_REFERENCIADO");
    c.informarRefNfe = inteiro("INFORMAR_REF_NFE");
    c.obrigatorioTituloReceber = inteiro("OBRIGATORIO_TITULO_RECEBER");
    c.nfeProdutorRural = inteiro("NFE_PRODUTOR_RURAL");
    c.notaTransferenciaIcms = inteiro("NOTA_TRANSFERENCIA_ICMS");
    c.geraDocSemValidadeFiscal = inteiro("GERA_DOC_SEM_VALIDADE_FISCAL");
    c.nfeTransmitidaForaSistema = inteiro("NFE_TRANSMITIDA_FORA_SISTEMA");
    c.informarOsTerceiro = inteiro("INFORMAR_OS_TERCEIRO");
    return c;
}

// The order of the tests decides when several flags are set: with notaComplemento and
// cupomFiscalReferenciado both 1, the result is referencia true, cupom false, altura 700 and
// limpaCupom true.
PaineisCategoria AplicaConfiguracaoCategoria(const CategoriaNota& categoria) {
    PaineisCategoria p;
    // Stands outside the chain below, so the service panel can accompany any of its three
    // outcomes.
    p.mostraServico = categoria.notaServicoEletronica == 1;
    if (categoria.notaComplemento == 1) {
        p.referencia = true;
        p.altura = 700;
        p.limpaCupom = true;
    } else if (categoria.cupomFiscalReferenciado == 1) {
        p.cupom = true;
        p.altura = 700;
    } else {
        // altura keeps its default of 660 here. informarRefNfe is looked at only in this branch,
        // so it has no effect on a complement or coupon category.
        p.limpaCupom = true;
        p.abaReferenciados = categoria.informarRefNfe == 1;
    }
    return p;
}

// A blank category passes here but is refused by RecusaCategoriaDaEmpresa, so a missing category
// is reported with that function's message.
QString RecusaCategoriaSemNotaAvulsa(db::Database& base, const QVariant& categoria) {
    if (semCategoria(categoria))
        return {};
    db::Query q(base);
    q.SQL = {QStringLiteral("SELECT /*PRG# 4486*/ NVL(PERMITE_NOTA_AVULSA, 0) PERMITE_NOTA_AVULSA"),
             QStringLiteral("  FROM ORBEX_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :categoria")};
    q.ParamByName(QStringLiteral("categoria")).SetAsFloat(categoria.toDouble());
    q.Open();
    // An unknown category is refused with the same text as one whose flag is 0.
    if (!q.IsEmpty() && q.FieldByName(QStringLiteral("PERMITE_NOTA_AVULSA")).AsInteger() == 1)
        return {};
    return QStringLiteral("Categoria informada não permite fazer nota avulsa.");
}

QString RecusaCategoriaDaEmpresa(db::Database& base, const QVariant& categoria, double empresa) {
    const QString recusa = QStringLiteral("Categoria não encontrada ou não permitida para a Empresa da Nota!");
    if (semCategoria(categoria))
        return recusa;
    db::Query q(base);
    // PERMISSAO_EMPRESA null or 0 opens the category to every company; 1 requires a
    // CATEGORIA_PEDIDO_EMPRESA row for this company. Any other value, such as 2, satisfies neither
    // side of the OR and is refused.
    q.SQL = {QStringLiteral("SELECT /*PRG# 4486*/ COUNT(*) QUANTIDADE FROM ORBEX_VEN.CATEGORIA_PEDIDO C"),
             QStringLiteral(" WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = :categoria AND C.PERMITE_NOTA_AVULSA = 1"),
             QStringLiteral("   AND (NVL(C.PERMISSAO_EMPRESA, 0) = 0"),
             QStringLiteral("     OR (C.PERMISSAO_EMPRESA = 1 AND EXISTS (SELECT 1 FROM ORBEX_VEN.CATEGORIA_PEDIDO_EMPRESA E"),
             QStringLiteral("          WHERE E.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO"),
             QStringLiteral("            AND E.CODIGO_EMPRESA = :codigo_empresa)))")};
    q.ParamByName(QStringLiteral("categoria")).SetAsFloat(categoria.toDouble());
    q.ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(empresa);
    q.Open();
    // COUNT(*) without GROUP BY returns one row even when nothing matches, so the field can be
    // read without an IsEmpty test.
    return q.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() > 0 ? QString() : recusa;
}

}  // namespace outgoing
