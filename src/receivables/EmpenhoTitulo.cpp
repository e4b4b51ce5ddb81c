#include "src/receivables/EmpenhoTitulo.h"

#include "platform/data/Database.h"
#include "platform/data/Query.h"

namespace receivables {

bool EmpenhoDeReceita(const QVariant& codigoEmpenho) {
    db::Query grupo(db::Data_Base());
    grupo.SQL = {QStringLiteral("SELECT /*PRG #4049*/ COUNT(*) QTDE FROM ORBEX_GER.EMPENHO E"),
                 QStringLiteral("  JOIN ORBEX_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO"),
                 QStringLiteral(" WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO AND G.TIPO IN ('R', 'I')")};
    grupo.ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(codigoEmpenho);
    grupo.Open();
    return grupo.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0;
}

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

}  // namespace receivables
