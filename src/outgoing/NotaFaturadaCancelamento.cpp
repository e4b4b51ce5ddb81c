/*
 * Tells how an invoice of a shipping list may be taken back, and undoes the billing of an order.
 * The first two functions are plain tests on the values given. DesfazFaturamentoPedido locks the
 * list's invoices, checks the chosen one against them and only then calls the package and commits.
 */
#include "src/outgoing/NotaFaturadaCancelamento.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/data/Transaction.h"
#include "platform/ui/Dialogs.h"

namespace outgoing {

bool CancelamentoPeloPacote(const QString& ramoAtividade, const QString& calculoFaturamento) {
    // Outer blanks and case are ignored, so " frig" counts as "FRIG".
    const QString ramo = ramoAtividade.trimmed().toUpper();
    return ramo == u"FRIG" || ramo == u"SOAP" || ramo == u"AGRI" || calculoFaturamento.trimmed().toUpper() == u"METODO_B";
}

bool ReimpressaoPermitida(const QString& situacao, const QString& calculoFaturamento) {
    const QString metodo = calculoFaturamento.trimmed().toUpper();
    // situacao is compared exactly as given, unlike the method; an empty method is no obstacle.
    return situacao == u"I" && metodo != u"METODO_B" && metodo != u"METODO_H";
}

void DesfazFaturamentoPedido(db::Database& sessao, double sequencialRomaneio, double sequencialPedido, double sequencialNotaSaida) {
    db::Transaction transacao(sessao);
    // Every invoice of the list is locked: a second workstation that prints, adds or
    // undoes in the meantime waits, and what the list showed is checked again here.
    db::Query notas(sessao);
    // NVL keeps the invoices whose ORIGEM is null, since comparing null with 'M' would drop them.
    notas.SQL = {
        QStringLiteral("SELECT /*PRG# 4492*/ SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SITUACAO"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA"),
        QStringLiteral(" WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND SEQUENCIAL_NOTA_SAIDA > 0 AND NVL(ORIGEM, ' ') <> 'M'"),
        QStringLiteral("   FOR UPDATE"),
    };
    notas.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(sequencialRomaneio);
    notas.Open();
    double maior = 0;
    double numero = -1;
    QString situacao;
    bool achada = false;
    for (; !notas.Eof(); notas.Next()) {
        const double n = notas.FieldByName(QStringLiteral("NOTA_SAIDA")).AsFloat();
        if (n > maior) maior = n;
        if (notas.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat() == sequencialNotaSaida) {
            achada = true;
            numero = n;
            situacao = notas.FieldByName(QStringLiteral("SITUACAO")).AsString();
        }
    }
    notas.Close();
    // The highest number is known only after the whole loop: with 101 and 102 on the list,
    // choosing 101 ends here, because maior is 102.
    if (!achada || situacao == u"I" || numero != maior) {
        ui::MessageDlg(QStringLiteral("Atenção! As notas do romaneio foram alteradas por outra estação; o faturamento não foi desfeito."),
                       ui::MsgDlgType::Warning, ui::mbOK);
        // The exception leaves before the package is called, so neither the undo nor the commit
        // runs.
        db::Abort();
    }
    db::Query desfaz(sessao);
    desfaz.SQL = {QStringLiteral("CALL ORBEX_VEN.PKG_NOTA_SAIDA__DESFAZER_FATURAMENTO(:seq_romaneio, :sequencial_pedido)")};
    desfaz.ParamByName(QStringLiteral("seq_romaneio")).SetAsFloat(sequencialRomaneio);
    desfaz.ParamByName(QStringLiteral("sequencial_pedido")).SetAsFloat(sequencialPedido);
    desfaz.ExecSQL();
    transacao.Commit();
}

}  // namespace outgoing
