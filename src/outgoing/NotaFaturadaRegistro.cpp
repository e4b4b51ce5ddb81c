/*
 * Reads and changes the stored rows behind a shipping list's invoices through short queries, with
 * the connection handed in by the caller and nothing kept between calls. The yes/no checks select
 * a constant and look only at whether a row came back. Numbering goes in two steps: a number is
 * first calculated without a lock, then confirmed under one when the invoice is saved. The removal
 * helpers open no transaction of their own and count on the caller's, while the observation update
 * and the release for a new print each wrap their whole list of invoices in one.
 */
#include "src/outgoing/NotaFaturadaRegistro.h"

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/data/Transaction.h"

#include "src/frame/NumeracaoNota.h"
#include "src/outgoing/NotaAvulsaRegistro.h"

namespace outgoing {

namespace {

// An aggregate without GROUP BY gives exactly one row even when nothing matches, so the field can
// be read without an emptiness test. NVL turns the null maximum of an unused series into 0: no
// invoices gives 1, a highest number of 119 gives 120.
double maximoDaSerie(db::Database& base, const QString& serie) {
    db::Query q(base);
    q.SQL = {QStringLiteral("SELECT /*PRG# 4492*/ NVL(MAX(NOTA_SAIDA), 0) + 1 NUMERO FROM ORBEX_MAT.NOTA_SAIDA"),
             QStringLiteral(" WHERE SERIE = :serie")};
    q.ParamByName(QStringLiteral("serie")).SetAsString(serie);
    q.Open();
    return q.FieldByName(QStringLiteral("NUMERO")).AsFloat();
}

}  // namespace

QString TipoCobrancaPedido(db::Database& base, const QVariant& sequencialPedido) {
    // Without an order there is nothing to look up, so the query is skipped.
    if (sequencialPedido.isNull()) return {};
    db::Query q(base);
    q.SQL = {QStringLiteral("SELECT /*PRG# 4492*/ EC.TIPO FROM ORBEX_VEN.PEDIDO P"),
             QStringLiteral("  JOIN ORBEX_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA"),
             QStringLiteral(" WHERE P.SEQUENCIAL_PEDIDO = :sequencial_pedido")};
    q.ParamByName(QStringLiteral("sequencial_pedido")).SetValue(sequencialPedido);
    q.Open();
    // The inner join yields no row both for an unknown order and for one whose collection kind is
    // missing, so the two cases end in the same empty text. Trimming removes padding that would
    // defeat a comparison with a two-letter code.
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("TIPO")).AsString().trimmed();
}

// The invoice's own key is left out of the search, so saving an already printed invoice again does
// not collide with its own stamp. The same stamp on an invoice in a situation other than 'I' does
// not count.
bool SeloFiscalImpresso(db::Database& base, const QString& seloFiscal, double sequencialNotaSaida) {
    db::Query q(base);
    q.SQL = {QStringLiteral("SELECT /*PRG# 4492*/ 1 FROM ORBEX_MAT.NOTA_SAIDA"),
             QStringLiteral(" WHERE SELO_FISCAL = :selo_fiscal AND SITUACAO = 'I'"),
             QStringLiteral("   AND SEQUENCIAL_NOTA_SAIDA <> :sequencial_nota_saida")};
    q.ParamByName(QStringLiteral("selo_fiscal")).SetAsString(seloFiscal);
    q.ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(sequencialNotaSaida);
    q.Open();
    return !q.IsEmpty();
}

// Every join is an inner one, so an order without a representative, a commission type or a
// customer answers false. A null ID_ENTIDADE on either side also answers false, because in SQL
// null equals nothing.
bool PedidoMarchant(db::Database& base, double sequencialPedido) {
    db::Query q(base);
    q.SQL = {QStringLiteral("SELECT /*PRG# 4492*/ 1 FROM ORBEX_VEN.PEDIDO P"),
             QStringLiteral("  JOIN ORBEX_FIN.REPRESENTANTE RP ON RP.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE"),
             QStringLiteral("  JOIN ORBEX_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = RP.ID_TIPO_COMISSAO"),
             QStringLiteral("  JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"),
             QStringLiteral(" WHERE P.SEQUENCIAL_PEDIDO = :sequencial_pedido AND RP.ID_ENTIDADE = C.ID_ENTIDADE"),
             QStringLiteral("   AND TC.COMPOSICAO = 'R'")};
    q.ParamByName(QStringLiteral("sequencial_pedido")).SetAsFloat(sequencialPedido);
    q.Open();
    return !q.IsEmpty();
}

bool PedidoNoRomaneio(db::Database& base, double sequencialPedido, double sequencialRomaneio) {
    db::Query q(base);
    q.SQL = {QStringLiteral("SELECT /*PRG# 4492*/ 1 FROM ORBEX_VEN.PEDIDO"),
             QStringLiteral(" WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido AND SEQUENCIAL_ROMANEIO = :romaneio")};
    q.ParamByName(QStringLiteral("sequencial_pedido")).SetAsFloat(sequencialPedido);
    q.ParamByName(QStringLiteral("romaneio")).SetAsFloat(sequencialRomaneio);
    q.Open();
    return !q.IsEmpty();
}

double ProximoNumeroSerie(db::Database& base, const QString& serie) { return maximoDaSerie(base, serie); }

// Keeps the calculated number if it is still free, otherwise hands out the series' current next
// one. With 120 calculated and 119 still the highest, the next is 120 and 120 stays; if another
// save stored 120 meanwhile, the next is 121 and 121 is returned.
double ConfirmaNumeroSerie(db::Database& base, double empresa, const QString& serie, const QString& especie,
                           double numeroCalculado, double sequencialNotaSaida) {
    FaixaNumeracaoNota faixa;
    faixa.empresa = empresa;
    faixa.serie = serie;
    faixa.especie = especie;
    // The lock has to come before the maximum is read: two saves reading first would both see the
    // same highest number and both keep the same next one.
    TravaNumeracaoNota(base, faixa);
    const double proximo = maximoDaSerie(base, serie);
    // A calculated number above the next one is accepted too, as long as it is not in use, so 125
    // survives when the series stands at 119.
    if (proximo <= numeroCalculado && !NumeroNotaEmUso(base, faixa, numeroCalculado, 0, sequencialNotaSaida))
        return numeroCalculado;
    return proximo;
}

// Both keys restrict the item delete, so rows of the list's other invoices stay. The titles are
// found by the invoice alone.
void ExcluiItensETitulosNotaFaturada(db::Database& base, double sequencialRomaneio, double sequencialNotaSaida) {
    db::Query itens(base);
    itens.SQL = {QStringLiteral("DELETE /*PRG# 4492*/ FROM ORBEX_VEN.ITEM_ROMANEIO"),
                 QStringLiteral(" WHERE SEQUENCIAL_ROMANEIO = :romaneio AND SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida")};
    itens.ParamByName(QStringLiteral("romaneio")).SetAsFloat(sequencialRomaneio);
    itens.ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(sequencialNotaSaida);
    itens.ExecSQL();
    ExcluiTitulosNotaAvulsa(base, sequencialNotaSaida);
}

// The lots are reached through the invoice's ITEM_SAIDA_PRODUTO rows, so this must run while those
// rows still exist; once they are deleted the subquery finds nothing and the lots stay marked as
// distributed.
void LiberaLotesDistribuidos(db::Database& base, double sequencialNotaSaida) {
    db::Query lotes(base);
    lotes.SQL = {QStringLiteral("UPDATE /*PRG# 4492*/ ORBEX_VEN.ITEM_PEDIDO_LOTE SET DISTRIBUIDO = 0, ID_ITEM_SAIDA_PRODUTO = NULL"),
                 QStringLiteral(" WHERE DISTRIBUIDO = 1 AND ID_ITEM_SAIDA_PRODUTO IN (SELECT I.ID_ITEM_SAIDA_PRODUTO"),
                 QStringLiteral("         FROM ORBEX_VEN.ITEM_SAIDA_PRODUTO I WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida)")};
    lotes.ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(sequencialNotaSaida);
    lotes.ExecSQL();
}

// The situation test sits in the UPDATE itself, so an invoice that has left 'G' matches no row and
// adds 0 to the count. An empty list returns 0. When appending, each occurrence of a key adds the
// text and counts once more.
int AtualizaObservacaoNotas(db::Database& base, const std::vector<double>& notas, const QString& texto, bool acrescenta) {
    int alteradas = 0;
    db::RunInTransaction(base, [&] {
        for (const double nota : notas) {
            db::Query q(base);
            // In Oracle an empty string is null and concatenating null adds nothing, so appending
            // to an empty observation stores the text with a leading blank.
            q.SQL = {QStringLiteral("UPDATE /*PRG# 6320*/ ORBEX_MAT.NOTA_SAIDA"),
                     acrescenta ? QStringLiteral("   SET OBSERVACOES_CORPO = NVL(OBSERVACOES_CORPO, '') || ' ' || :observacao")
                                : QStringLiteral("   SET OBSERVACOES_CORPO = :observacao"),
                     QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND SITUACAO = 'G'")};
            q.ParamByName(QStringLiteral("observacao")).SetAsString(texto);
            q.ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(nota);
            q.ExecSQL();
            alteradas += q.RowsAffected();
        }
        return true;
    });
    return alteradas;
}

// Works invoice by invoice: lock and read the row, test it, renumber it, log it. Returning false
// from the callback gives up the whole batch, including invoices already handled in the loop,
// which is why the refusal texts say that none was released.
LiberacaoNotasFaturadas LiberaNotasFaturadas(db::Database& base, const std::vector<double>& notas) {
    LiberacaoNotasFaturadas r;
    db::RunInTransaction(base, [&] {
        // The user's right is checked before any invoice is touched. A null from the package
        // function counts as 0, and any other value than 0 stops the release.
        db::Query direito(base);
        direito.SQL = {QStringLiteral("SELECT /*PRG# 4492*/ NVL(orbex.pkg_orbex__get_no_update(),0) NO_UPDATE FROM DUAL")};
        direito.Open();
        if (direito.FieldByName(QStringLiteral("NO_UPDATE")).AsInteger() != 0) {
            r.recusa = QStringLiteral("Você não tem permissão para alterar notas: nenhuma nota foi liberada para nova impressão.");
            return false;
        }
        for (const double chave : notas) {
            db::Query nota(base);
            // The left join keeps an invoice that has no NF-e: its SITUACAO_NFE is null, reads as
            // neither 'A' nor 'C', and so does not block the release. Reading with FOR UPDATE
            // keeps the tested situation from changing before the update below.
            nota.SQL = {QStringLiteral("SELECT /*PRG# 4492*/ NS.NOTA_SAIDA, NS.ESPECIE, NS.SERIE, NS.SITUACAO, NF.SITUACAO SITUACAO_NFE"),
                        QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA NS"),
                        QStringLiteral("  LEFT JOIN ORBEX_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"),
                        QStringLiteral(" WHERE NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
                        QStringLiteral("   FOR UPDATE OF NS")};
            nota.ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(chave);
            nota.Open();
            // A key whose row no longer exists is passed over without a refusal and is not
            // counted.
            if (nota.IsEmpty()) continue;
            const QString numero = nota.FieldByName(QStringLiteral("NOTA_SAIDA")).AsString();
            const QString situacao = nota.FieldByName(QStringLiteral("SITUACAO")).AsString();
            if (situacao == QLatin1String("C") || situacao == QLatin1String("R")) {
                r.recusa = QStringLiteral("A nota %1 está cancelada ou denegada e não pode ser liberada para nova impressão: "
                                          "nenhuma nota foi liberada.")
                               .arg(numero);
                return false;
            }
            const QString situacaoNfe = nota.FieldByName(QStringLiteral("SITUACAO_NFE")).AsString();
            if (situacaoNfe == QLatin1String("A") || situacaoNfe == QLatin1String("C")) {
                r.recusa = QStringLiteral("A NF-e da nota %1 já está autorizada ou cancelada: nenhuma nota foi liberada para "
                                          "nova impressão.")
                               .arg(numero);
                return false;
            }
            // The number is raised relative to the stored value, so 1500 becomes 2500, and each
            // occurrence of a key in the list adds another 1000.
            db::Query libera(base);
            libera.SQL = {QStringLiteral("UPDATE /*PRG# 4492*/ ORBEX_MAT.NOTA_SAIDA SET NOTA_SAIDA = NOTA_SAIDA + 1000, SITUACAO = 'G'"),
                          QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida")};
            libera.ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(chave);
            libera.ExecSQL();

            // The log call sits in the same loop step as the update, so each counted invoice has
            // its own audit entry.
            db::StoredProc log(base, QStringLiteral("orbex.grava_log_auditoria"));
            log.AddParam(QStringLiteral("p_form")).SetAsString(QStringLiteral("F_Nota_Faturada"));
            log.AddParam(QStringLiteral("p_action")).SetAsString(QStringLiteral("REIMPRESSAO"));
            // The old number and situation come from the row read before the update, so the new
            // number is worked out again here with the same + 1000; change both together. Going
            // through qint64 avoids the exponent form QString gives large doubles. Passing all
            // values to one arg call keeps a '%' inside a species or series from being taken as a
            // placeholder.
            log.AddParam(QStringLiteral("p_log"))
                .SetAsString(QStringLiteral("Nota %1 espécie %2 série %3 (sequencial %4, situação %5) liberada para nova "
                                            "impressão com o número %6")
                                 .arg(numero, nota.FieldByName(QStringLiteral("ESPECIE")).AsString(),
                                      nota.FieldByName(QStringLiteral("SERIE")).AsString(), QString::number(qint64(chave)),
                                      situacao.isEmpty() ? QStringLiteral("vazia") : situacao,
                                      QString::number(qint64(nota.FieldByName(QStringLiteral("NOTA_SAIDA")).AsFloat()) + 1000)));
            log.ExecProc();
            ++r.liberadas;
        }
        return true;
    });
    return r;
}

}  // namespace outgoing
