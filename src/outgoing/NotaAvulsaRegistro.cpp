/*
 * Holds the database steps behind releasing a manual invoice for reprinting, deleting it and
 * generating its taxation when the list closes. The release does its checks, update and audit
 * entry inside one transaction and reports through a LiberacaoReimpressao. For deletion,
 * ImpedimentoExclusaoNotaAvulsa only asks and ExcluiTitulosNotaAvulsa only deletes, so their order
 * is left to the caller. Each function finds its invoice by SEQUENCIAL_NOTA_SAIDA and keeps
 * nothing between calls.
 */
#include "src/outgoing/NotaAvulsaRegistro.h"

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/data/Transaction.h"

namespace outgoing {

// The result is filled from inside the transaction body: either recusa holds the reason or
// liberada is true. Every refusal returns before the UPDATE, so a refused invoice has not been
// written to.
LiberacaoReimpressao LiberaNotaParaReimpressao(db::Database& base, double sequencialNotaSaida) {
    LiberacaoReimpressao r;
    // Stores the message and returns false, so each check can refuse and leave the transaction
    // body in a single return statement.
    auto recusa = [&r](const QString& mensagem) {
        r.recusa = mensagem;
        return false;
    };
    db::RunInTransaction(base, [&] {
        db::Query direito(base);
        // The user's right is tested before the invoice is read, so a user without it never locks
        // the row.
        direito.SQL = {QStringLiteral("SELECT /*PRG# 4486*/ NVL(orbex.pkg_orbex__get_no_update(),0) NO_UPDATE FROM DUAL")};
        direito.Open();
        if (direito.FieldByName(QStringLiteral("NO_UPDATE")).AsInteger() != 0)
            return recusa(QStringLiteral("Você não tem permissão para alterar notas: a nota não foi liberada "
                                         "para nova impressão."));

        db::Query nota(base);
        // FOR UPDATE OF NS locks the invoice row but not the NF-e, which is the optional side of
        // the join. The lock lasts until the transaction ends, so SITUACAO cannot change between
        // the checks and the UPDATE.
        nota.SQL = {QStringLiteral("SELECT /*PRG# 4486*/ NS.NOTA_SAIDA, NS.ESPECIE, NS.SERIE, NS.SITUACAO,"),
                    QStringLiteral("       NF.SITUACAO SITUACAO_NFE"),
                    QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA NS"),
                    QStringLiteral("  LEFT JOIN ORBEX_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"),
                    QStringLiteral(" WHERE NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
                    QStringLiteral("   FOR UPDATE OF NS")};
        nota.ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(sequencialNotaSaida);
        nota.Open();
        if (nota.IsEmpty())
            return recusa(QStringLiteral("A nota não foi encontrada: nada foi liberado."));
        // Kept in a local so that the audit text can name the situation the invoice had before it
        // became 'G'.
        const QString situacao = nota.FieldByName(QStringLiteral("SITUACAO")).AsString();
        if (situacao == QLatin1String("C") || situacao == QLatin1String("R"))
            return recusa(QStringLiteral("A nota está cancelada ou denegada e não pode ser liberada para nova "
                                         "impressão."));
        // An invoice without an NF-e has a null here because of the LEFT JOIN; it equals neither
        // letter and so passes.
        const QString situacaoNfe = nota.FieldByName(QStringLiteral("SITUACAO_NFE")).AsString();
        if (situacaoNfe == QLatin1String("A") || situacaoNfe == QLatin1String("C"))
            return recusa(QStringLiteral("A NF-e desta nota já está autorizada ou cancelada: a nota não pode ser "
                                         "liberada para nova impressão."));

        db::Query libera(base);
        libera.SQL = {QStringLiteral("UPDATE /*PRG# 4486*/ ORBEX_MAT.NOTA_SAIDA SET SITUACAO = 'G'"),
                      QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida")};
        libera.ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(sequencialNotaSaida);
        libera.ExecSQL();

        // Runs in the same transaction body as the UPDATE, after it. If this call throws, liberada
        // is never set.
        db::StoredProc log(base, QStringLiteral("orbex.grava_log_auditoria"));
        log.AddParam(QStringLiteral("p_form")).SetAsString(QStringLiteral("F_Nota_Avulsa"));
        log.AddParam(QStringLiteral("p_action")).SetAsString(QStringLiteral("REIMPRESSAO"));
        // The arg call with several strings replaces all markers in one pass, so a "%1" inside a
        // value is not expanded again. The qint64 cast keeps the key's digits: as a double,
        // 1234567 would be written "1.23457e+06". An empty situation is logged as "vazia".
        log.AddParam(QStringLiteral("p_log"))
            .SetAsString(QStringLiteral("Nota %1 espécie %2 série %3 (sequencial %4, situação %5) liberada para "
                                        "nova impressão")
                             .arg(nota.FieldByName(QStringLiteral("NOTA_SAIDA")).AsString(),
                                  nota.FieldByName(QStringLiteral("ESPECIE")).AsString(),
                                  nota.FieldByName(QStringLiteral("SERIE")).AsString(),
                                  QString::number(qint64(sequencialNotaSaida)),
                                  situacao.isEmpty() ? QStringLiteral("vazia") : situacao));
        log.ExecProc();

        r.liberada = true;
        return true;
    });
    return r;
}

// Returns the first obstacle only: an invoice with 2 items and 1 title reports the items, and the
// title shows up on a later call once the items are gone. An empty string means neither was found.
QString ImpedimentoExclusaoNotaAvulsa(db::Database& base, double sequencialNotaSaida) {
    db::Query q(base);
    // Both counts come from one SELECT on DUAL, which gives one row even for an unknown invoice,
    // with 0 and 0. The join to TITULO_RECEBER means that a relationship row whose title no longer
    // exists does not count as a title.
    q.SQL = {QStringLiteral("SELECT /*PRG# 4486*/"),
             QStringLiteral("  (SELECT COUNT(*) FROM ORBEX_MAT.ITEM_NOTA_SERVICO I"),
             QStringLiteral("    WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida) ITENS,"),
             QStringLiteral("  (SELECT COUNT(*) FROM ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER R"),
             QStringLiteral("     JOIN ORBEX_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"),
             QStringLiteral("    WHERE R.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida) TITULOS"),
             QStringLiteral("  FROM DUAL")};
    q.ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(sequencialNotaSaida);
    q.Open();
    if (q.FieldByName(QStringLiteral("ITENS")).AsInteger() > 0)
        return QStringLiteral("Atenção. A nota possui item(ns), é necessário excluir ele(s) primeiro e depois "
                              "excluir a nota.");
    if (q.FieldByName(QStringLiteral("TITULOS")).AsInteger() > 0)
        return QStringLiteral("Atenção. A nota possui Título(s) a Receber, é necessário excluir ele(s) primeiro e "
                              "depois excluir a nota.");
    return {};
}

// The titles are found through RELACIONAMENTO_TITULO_RECEBER, so this must run while those rows
// still exist; once they are gone it deletes nothing. It opens no transaction of its own, which
// leaves grouping it with the invoice's deletion to the caller.
void ExcluiTitulosNotaAvulsa(db::Database& base, double sequencialNotaSaida) {
    db::Query titulos(base);
    titulos.SQL = {QStringLiteral("DELETE /*PRG# 4486*/ FROM ORBEX_FIN.TITULO_RECEBER"),
                   QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER"),
                   QStringLiteral("         FROM ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER R"),
                   QStringLiteral("        WHERE R.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida)")};
    titulos.ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(sequencialNotaSaida);
    titulos.ExecSQL();
}

// True means that the procedure was run, not that it produced rows. False means that there was
// nothing to do; a failure leaves as an exception.
bool GeraTributacaoAoFecharLista(db::Database& base, double sequencialNotaSaida) {
    db::Query q(base);
    // The inner joins give no row when the invoice, its company or the company's country is
    // missing, and the test below treats that as nothing to generate.
    q.SQL = {QStringLiteral("SELECT /*PRG# 4486*/ P.CODIGO_PAIS,"),
             QStringLiteral("       (SELECT COUNT(*) FROM ORBEX_FIS.TRIBUTACAO_SAIDA T"),
             QStringLiteral("         WHERE T.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) LINHAS"),
             QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA NS"),
             QStringLiteral("  JOIN ORBEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA"),
             QStringLiteral("  JOIN ORBEX_FIS.PAIS P ON P.ID_PAIS = E.ID_PAIS"),
             QStringLiteral(" WHERE NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida")};
    q.ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(sequencialNotaSaida);
    q.Open();
    // Existing TRIBUTACAO_SAIDA rows stop a second generation when the list is closed again.
    // Country "55" with 0 rows goes on; "55" with 3 rows, or another country, returns false.
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("CODIGO_PAIS")).AsString() != QLatin1String("55")
        || q.FieldByName(QStringLiteral("LINHAS")).AsInteger() > 0)
        return false;
    // Only the procedure call is inside the transaction; the query above has already run outside
    // it.
    db::RunInTransaction(base, [&] {
        db::StoredProc gera(base, QStringLiteral("orbex_fis.pkg_tributacao_saida__gera_tributacao_nota_avulsa"));
        gera.AddParam(QStringLiteral("p_sequencial_nota_saida")).SetAsFloat(sequencialNotaSaida);
        gera.ExecProc();
        return true;
    });
    return true;
}

}  // namespace outgoing
