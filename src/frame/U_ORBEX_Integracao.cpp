/*
 * Answers whether an integration is configured and runs the stored procedure configured for a
 * resource. A run goes from the enumerator to its resource name, from there to the
 * STORED_PROCEDURE text in the database, then to a checked routine name, and only then to the call
 * under a savepoint. A missing setting, a refused name and a database error during the call each
 * end in a message and false. The yes/no checks read the same settings without running anything.
 */
#include "src/frame/U_ORBEX_Integracao.h"

#include <array>

#include <QRegularExpression>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"

namespace {

// Indexed by the enumerator's value, so the order must follow TRecursoIntegracaoProtheus:
// riDESOSSA is 7 and finds "DESOSSA". An entry added to one of them in the middle shifts the names
// after it unless the other gets it in the same place.
constexpr std::array<const char*, 14> integracaoNomesRecursos{
    "GRUPO",   "FAMILIA",    "PRODUTO",    "RECEBIMENTOANIMAIS", "ACERTOPECUARISTA", "ABATE",
    "QUARTEIO", "DESOSSA",   "RECLASSIFICACAO", "REPROCESSO",    "INVENTARIO",       "ROMANEIOEXPEDICAO",
    "DEVOLUCAOFISICA", "RECEPCAOPRODUTO",
};

QString integracaoLetraOperacao(int operacao)
{
    switch (operacao) {
    case 0: return QStringLiteral("I");
    case 1: return QStringLiteral("U");
    case 2: return QStringLiteral("D");
    // The call still goes ahead with an unknown operation; the procedure then receives an empty
    // P_OPERACAO.
    default: return {};
    }
}

}  // namespace

QString NomeRecursoIntegracao(TRecursoIntegracaoProtheus recurso)
{
    // As an unsigned index a negative value becomes very large, so the single comparison below
    // covers both ends of the range.
    const auto index = static_cast<std::size_t>(recurso);
    return index < integracaoNomesRecursos.size() ? QString::fromLatin1(integracaoNomesRecursos[index]) : QString();
}

bool IntegracaoProtheusAtiva()
{
    db::Query q(db::Data_Base());
    q.SQL = QStringList{QStringLiteral(" SELECT 1 "), QStringLiteral("   FROM ORBEX_MAT.INTEGRACAO_API I "),
                        QStringLiteral("  WHERE UPPER(I.NOME) LIKE '%PROTHEUS%'  "),
                        QStringLiteral("    AND I.URL IS NOT NULL ")};
    q.Open();
    return !q.IsEmpty();
}

bool RecursoIntegracaoConfigurado(const QString& nomeApi, const QString& nomeRecurso)
{
    db::Query q(db::Data_Base());
    // STRPOS takes the API name literally, so a % or _ in it is not a wildcard as it would be with
    // LIKE.
    q.SQL = QStringList{QStringLiteral("SELECT 1"),
                        QStringLiteral("  FROM ORBEX_MAT.INTEGRACAO_RECURSO R"),
                        QStringLiteral("  JOIN ORBEX_MAT.INTEGRACAO_API A ON A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API"),
                        QStringLiteral(" WHERE UPPER(R.NOME_RECURSO) = UPPER(:NOME_RECURSO)"),
                        QStringLiteral("   AND STRPOS(UPPER(A.NOME), UPPER(:NOME_API)) > 0"),
                        QStringLiteral("   AND A.URL IS NOT NULL")};
    q.ParamByName(QStringLiteral("NOME_RECURSO")).SetAsString(nomeRecurso);
    q.ParamByName(QStringLiteral("NOME_API")).SetAsString(nomeApi);
    q.Open();
    return !q.IsEmpty();
}

QString RotinaRecursoIntegracao(const QString& storedProcedure)
{
    // Anchored at both ends: two or three names joined by dots, each starting with a letter or
    // underscore. Blanks inside, quotes, brackets or a fourth part make the whole text fail.
    static const QRegularExpression qualified(
        QStringLiteral(R"(^([A-Za-z_][A-Za-z0-9_]*)\.([A-Za-z_][A-Za-z0-9_]*)(?:\.([A-Za-z_][A-Za-z0-9_]*))?$)"));
    const auto match = qualified.match(storedProcedure.trimmed());
    if (!match.hasMatch())
        return {};
    const QString schema = match.captured(1).toLower();
    // The third group is optional and comes back empty when it took no part: "ORBEX_MAT.PROC"
    // gives "orbex_mat.proc".
    if (match.captured(3).isEmpty())
        return schema + QLatin1Char('.') + match.captured(2).toLower();
    return schema + QLatin1Char('.') + match.captured(2).toLower() + QStringLiteral("__") + match.captured(3).toLower();
}

bool ExecutaRecursoIntegracao(TRecursoIntegracaoProtheus recurso, const QString& chave, int operacao,
                              const QString& extra)
{
    const QString nome = NomeRecursoIntegracao(recurso);

    QString storedProcedure;
    {
        // The query lives only in this block, so it is gone before the savepoint is opened.
        db::Query q(db::Data_Base());
        // NOME_RECURSO is compared with its case here, so the row must spell the name exactly as
        // integracaoNomesRecursos does.
        q.SQL = QStringList{QStringLiteral(" SELECT IR.STORED_PROCEDURE "),
                            QStringLiteral("   FROM ORBEX_MAT.INTEGRACAO_RECURSO IR "),
                            QStringLiteral("   JOIN ORBEX_MAT.INTEGRACAO_API IA ON IA.ID_INTEGRACAO_API = IR.ID_INTEGRACAO_API "),
                            QStringLiteral("  WHERE IR.NOME_RECURSO = :NOME_RECURSO "),
                            QStringLiteral("    AND UPPER(IA.NOME) LIKE '%PROTHEUS%' "),
                            QStringLiteral("    AND IA.URL IS NOT NULL ")};
        q.ParamByName(QStringLiteral("NOME_RECURSO")).SetAsString(nome);
        q.Open();
        if (q.IsEmpty()) {
            ui::MessageDlg(QStringLiteral("Recurso (") + nome +
                               QStringLiteral(") não lozalizado no Console de Integração. Por favor verifique."),
                           ui::MsgDlgType::Information, ui::mbOK);
            return false;
        }
        storedProcedure = q.FieldByName(QStringLiteral("STORED_PROCEDURE")).AsString();
    }

    // The name comes from a table that users maintain: it is the one part of the
    // call that cannot be bound, so only a plain routine name gets through.
    const QString rotina = RotinaRecursoIntegracao(storedProcedure);
    // An empty STORED_PROCEDURE ends here too, since the pattern needs at least two names.
    if (rotina.isEmpty()) {
        ui::MessageDlg(QStringLiteral("Procedimento configurado para o recurso (") + nome +
                           QStringLiteral(") no Console de Integração é inválido: \"") + storedProcedure +
                           QStringLiteral("\". Informe o nome do procedimento no formato ESQUEMA.PACOTE.PROCEDIMENTO. "
                                          "Por favor verifique."),
                       ui::MsgDlgType::Information, ui::mbOK);
        return false;
    }

    // Oracle-style statement atomicity inside the caller's transaction: a failing
    // procedure must not leave the whole transaction aborted on this server.
    db::Database& database = db::Data_Base();
    // Declared outside the try so that the handler can still roll it back.
    db::Savepoint savepoint(database);
    try {
        db::StoredProc proc(database, rotina);
        proc.AddParam(QStringLiteral("P_CHAVE")).SetAsString(chave);
        proc.AddParam(QStringLiteral("P_OPERACAO")).SetAsString(integracaoLetraOperacao(operacao));
        // For the other resources `extra` is ignored and the call carries two parameters.
        if (recurso == riRECLASSIFICACAO)
            proc.AddParam(QStringLiteral("P_EXTRA")).SetAsString(extra);
        proc.ExecProc();
        // Releasing keeps the procedure's changes inside the caller's transaction; nothing is
        // committed here, so a later rollback by the caller undoes them as well.
        savepoint.Release();
    } catch (const db::EDatabaseError& e) {
        // Undone before the message waits for the user, not after.
        savepoint.Rollback();
        ui::MessageDlg(e.Message(), ui::MsgDlgType::Information, ui::mbOK);
        return false;
    }
    return true;
}
