/*
 * Checks and searches the EMPENHO code of a title against the database. SituacaoEmpenhoTitulo
 * classifies a code and AvisoEmpenhoTitulo turns that result into the message for the user, so
 * both need the same planoUnificado. With the unified plan a code must also have an account in
 * CONTA_CONTABIL that belongs to the company. Each function opens its own query and keeps nothing
 * between calls.
 */
#include "src/receivables/EmpenhoTitulo.h"

#include "platform/data/Database.h"
#include "platform/data/Query.h"

#include "src/receivables/ReceberComum.h"

namespace receivables {

// COUNT(*) returns one row even without a match, so an unknown or null code reads as 0 and gives
// false.
bool EmpenhoDeReceita(const QVariant& codigoEmpenho) {
    db::Query grupo(db::Data_Base());
    grupo.SQL = {QStringLiteral("SELECT /*PRG #4049*/ COUNT(*) QTDE FROM ORBEX_GER.EMPENHO E"),
                 QStringLiteral("  JOIN ORBEX_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO"),
                 QStringLiteral(" WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO AND G.TIPO IN ('R', 'I')")};
    grupo.ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(codigoEmpenho);
    grupo.Open();
    return grupo.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0;
}

// True when the code is active, enabled for financial use and has at least one account of the
// company without child accounts. Several matching accounts count the same as one.
bool ContaContabilDaEmpresa(const QVariant& codigoEmpenho, const QVariant& codigoEmpresa) {
    db::Query valida(db::Data_Base());
    valida.SQL = {
        QStringLiteral("SELECT /*PRG #4049*/ COUNT(*) QTDE FROM ORBEX_GER.EMPENHO E"),
        QStringLiteral("  JOIN ORBEX_FIS.CONTA_CONTABIL C ON C.CONTA = E.CODIGO_EMPENHO"),
        QStringLiteral(" WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1"),
        QStringLiteral("   AND ORBEX_FIN.PERTENCE_EMPRESA(C.CODIGO_EMPRESA, :CODIGO_EMPRESA)"),
        QStringLiteral("   AND ORBEX_FIS.PKG_CONTA_CONTABIL__POSSUI_FILHOS(C.CONTA) = 0"),
    };
    valida.ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(codigoEmpenho);
    valida.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(codigoEmpresa);
    valida.Open();
    return valida.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0;
}

// EMPRESA is bound only in the unified branch, the one whose statement has that parameter.
SituacaoEmpenho SituacaoEmpenhoTitulo(const QVariant& codigoEmpenho, const QVariant& codigoEmpresa, bool planoUnificado) {
    db::Query q(db::Data_Base());
    if (planoUnificado) {
        q.SQL = {QStringLiteral("SELECT /*PRG #4050*/ ORBEX_FIS.PKG_CONTA_CONTABIL__POSSUI_FILHOS(C.CONTA) POSSUI_FILHOS, E.ATIVO,"),
                 QStringLiteral("       E.TIPO_EMPENHO_FINANCEIRO FROM ORBEX_GER.EMPENHO E"),
                 QStringLiteral("  JOIN ORBEX_FIS.CONTA_CONTABIL C ON C.CONTA = E.CODIGO_EMPENHO"),
                 QStringLiteral(" WHERE E.CODIGO_EMPENHO = :CODIGO AND ORBEX_FIN.PERTENCE_EMPRESA(C.CODIGO_EMPRESA, :EMPRESA) LIMIT 1")};
        q.ParamByName(QStringLiteral("EMPRESA")).SetValue(codigoEmpresa);
    } else {
        q.SQL = {QStringLiteral("SELECT /*PRG #4050*/ ATIVO, TIPO_EMPENHO_FINANCEIRO FROM ORBEX_GER.EMPENHO WHERE CODIGO_EMPENHO = :CODIGO")};
    }
    q.ParamByName(QStringLiteral("CODIGO")).SetValue(codigoEmpenho);
    q.Open();
    // The order of the tests decides which problem is reported: an account with children that is
    // also inactive comes out as NaoUltimoNivel. The IsEmpty test keeps the field from being read
    // without a row.
    if (planoUnificado && !q.IsEmpty() && q.FieldByName(QStringLiteral("POSSUI_FILHOS")).AsInteger() == 1)
        return SituacaoEmpenho::NaoUltimoNivel;
    // No row counts as deactivated, which in the unified plan includes an existing code without an
    // account in the company. A code with ATIVO = 0 and TIPO_EMPENHO_FINANCEIRO = 0 also ends
    // here, not as NaoFinanceiro.
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("ATIVO")).AsInteger() == 0) return SituacaoEmpenho::Desativado;
    if (q.FieldByName(QStringLiteral("TIPO_EMPENHO_FINANCEIRO")).AsInteger() == 0) return SituacaoEmpenho::NaoFinanceiro;
    return SituacaoEmpenho::Valido;
}

// An empty text means there is nothing to warn about. digitado appears only in the NaoUltimoNivel
// message, which SituacaoEmpenhoTitulo can cause only with the unified plan.
QString AvisoEmpenhoTitulo(SituacaoEmpenho situacao, bool planoUnificado, const QString& digitado) {
    switch (situacao) {
    case SituacaoEmpenho::Valido:
        return {};
    case SituacaoEmpenho::NaoUltimoNivel:
        return QStringLiteral("Não pode haver lançamentos para conta ") + digitado + QStringLiteral(" porque ela não é do Ultimo Nível");
    case SituacaoEmpenho::Desativado:
        return planoUnificado ? QStringLiteral("Conta Contábil Desativada!!") : QStringLiteral("Empenho Desativado!!");
    case SituacaoEmpenho::NaoFinanceiro:
        return planoUnificado ? QStringLiteral("Conta Contábil não ativada para Financeiro!!")
                              : QStringLiteral("Empenho não ativado para Financeiro!!");
    }
    // Reached only by a value outside the four cases.
    return {};
}

// Offers codes of group types R and I, as EmpenhoDeReceita accepts, that are active and enabled
// for financial use. :wordsearch is not among params, so PesquisaReceber has to supply it; only
// the description is upper-cased, so the pattern must come in upper case to match letters.
QVariant PesquisaEmpenhoTitulo(bool planoUnificado, const QVariant& codigoEmpresa) {
    QStringList sql{
        QStringLiteral("SELECT /*PRG #4050*/ E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\" FROM ORBEX_GER.EMPENHO E"),
        QStringLiteral("  JOIN ORBEX_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO"),
        QStringLiteral(" WHERE G.TIPO IN ('R', 'I') AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1"),
        QStringLiteral("   AND UPPER(E.DESCRICAO) LIKE :wordsearch"),
    };
    std::vector<std::pair<QString, QVariant>> params;
    if (planoUnificado) {
        // A code with an account in the company and in its head office is listed once.
        sql << QStringLiteral("   AND EXISTS (SELECT 1 FROM ORBEX_FIS.CONTA_CONTABIL C WHERE C.CONTA = E.CODIGO_EMPENHO")
            << QStringLiteral("                AND ORBEX_FIN.PERTENCE_EMPRESA(C.CODIGO_EMPRESA, :CODIGO_EMPRESA)")
            << QStringLiteral("                AND ORBEX_FIS.PKG_CONTA_CONTABIL__POSSUI_FILHOS(C.CONTA) = 0)");
        // Added together with the EXISTS clause that uses it; otherwise params stays empty.
        params.emplace_back(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    }
    // Sorts by the second output column, the code, and must follow the optional EXISTS condition.
    sql << QStringLiteral(" ORDER BY 2");
    return PesquisaReceber(sql, 2, true, params);
}

}  // namespace receivables
