/*
 * Decides whether a boleto may be printed, reading the database without changing it and warning
 * the user about most refusals. The check for an invoice picks one title per group and runs the
 * check for a title on it, which in turn asks for the homologation before it looks at the NF-e.
 * Both title queries choose the account through the same COALESCE expression, so the groups formed
 * for an invoice match the pairs that are then checked.
 */
#include "src/frame/U_ORBEX_Boleto.h"

#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Format.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"

namespace {

const QString boletoCaptionAdvertencia = QStringLiteral(".:: Advertência ::.");

// The current account of a title's boleto: its correspondent account, else its own,
// else its bank's default account.
constexpr const char* boletoContaDoTitulo =
    "COALESCE(T.SEQ_CONTA_CORRESPONDENTE, T.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE)";

}  // namespace

// A row for the pair is all that is asked for; the values of the selected columns do not enter the
// decision. `conta` serves only the message, while the search uses the two ids.
bool BoletoHomologado(const QString& conta, qint64 sequencialContaCorrente, qint64 idEspecieCobranca)
{
    db::Query q(db::Data_Base());
    q.SQL = QStringList{QStringLiteral("SELECT H.VERSAO_PATCH, NVL(H.HOMOLOGADO, '0') HOMOLOGADO, H.CHAVE_BOLETO"),
                        QStringLiteral("  FROM ORBEX_FIN.HOMOLOGACAO_BOLETO H"),
                        QStringLiteral(" WHERE H.ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA"),
                        QStringLiteral("   AND H.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE")};
    q.ParamByName(QStringLiteral("ID_ESPECIE_COBRANCA")).SetAsInteger(idEspecieCobranca);
    q.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetAsInteger(sequencialContaCorrente);
    q.Open();
    if (!q.IsEmpty())
        return true;

    QString mensagem = QStringLiteral("ATENÇÃO: Não está homologada a impressão de boleto para a conta ") + conta +
                       QStringLiteral(", espécie de cobrança ") +
                       db::FormatFloat(QStringLiteral("00000"), double(idEspecieCobranca)) +
                       QStringLiteral(" #VERSAO_SISTEMA") +
                       QStringLiteral(" e não será possível a emissão do boleto, por favor, contacte o "
                                      "administrador do sistema!");
    // The system's version is not known to the module; the marker goes away.
    mensagem.replace(QStringLiteral("#VERSAO_SISTEMA"), QString());
    ui::MessageBox(mensagem, boletoCaptionAdvertencia, ui::MB_OK | ui::MB_ICONWARNING);
    return false;
}

// Runs in two stages, and a refusal in the first ends the check, so one title shows at most one
// warning.
bool PodeImprimirBoleto(qint64 sequencialTituloReceber)
{
    qint64 especie = 0;
    qint64 contaCorrente = 0;
    QString conta;
    {
        // The inner block ends this query before BoletoHomologado opens its own and may keep a
        // message box on screen. The three values are therefore copied to locals that outlive it.
        db::Query q(db::Data_Base());
        // Both joins are inner, so a title without a bank yields no row even when it has an
        // account of its own. With no correspondent account, own account 15 and bank default 3,
        // COALESCE picks 15; a correspondent account 7 would win over both.
        q.SQL = QStringList{
            QStringLiteral("SELECT T.ID_ESPECIE_COBRANCA,"),
            QStringLiteral("       ") + QLatin1String(boletoContaDoTitulo) + QStringLiteral(" SEQUENCIAL_CONTA_CORRENTE,"),
            QStringLiteral("       CONCAT(C.NUMERO_CONTA, '-', C.DIGITO) CONTA"),
            QStringLiteral("  FROM ORBEX_FIN.TITULO_RECEBER T"),
            QStringLiteral("  JOIN ORBEX_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO"),
            QStringLiteral("  JOIN ORBEX_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = ") +
                QLatin1String(boletoContaDoTitulo),
            QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER")};
        q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsInteger(sequencialTituloReceber);
        q.Open();
        if (q.IsEmpty())
            return false;
        especie = q.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsInteger();
        contaCorrente = q.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsInteger();
        conta = q.FieldByName(QStringLiteral("CONTA")).AsString();
    }

    if (!BoletoHomologado(conta, contaCorrente, especie))
        return false;

    db::Query q(db::Data_Base());
    q.SQL = QStringList{QStringLiteral("SELECT NF.SITUACAO, NF.FORMA_EMISSAO"),
                        QStringLiteral("  FROM ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER R"),
                        QStringLiteral("  JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA"),
                        QStringLiteral("  JOIN ORBEX_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"),
                        QStringLiteral(" WHERE R.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER")};
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsInteger(sequencialTituloReceber);
    q.Open();
    // The empty result is tested first, so no field is read without a row. Any one of the three
    // conditions allows printing: situation "P" with emission form 2 passes, while "P" with form 1
    // goes on to the warning.
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("A") ||
        q.FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() != 1)
        return true;

    ui::MessageBox(QStringLiteral("ATENÇÃO: o boleto só poderá ser impresso após a transmissão da nota !"),
                   boletoCaptionAdvertencia, ui::MB_OK | ui::MB_ICONWARNING);
    return false;
}

// An invoice without titles leaves the list empty and gives true.
bool PodeImprimirBoletosNota(qint64 sequencialNotaSaida)
{
    std::vector<qint64> titulos;
    {
        // The ids are collected before any check starts, so this query is closed while the checks
        // run theirs and show messages.
        db::Query q(db::Data_Base());
        // MIN picks one title to stand for each group: titles 101 and 102 with species 1 and
        // account 7, and 103 with species 2 and account 7, give 101 and 103. The LEFT JOIN keeps
        // titles without a bank in the list, so that PodeImprimirBoleto can refuse them.
        q.SQL = QStringList{
            QStringLiteral(" select /*PRG# 4405*/ MIN(T.SEQUENCIAL_TITULO_RECEBER) SEQUENCIAL_TITULO_RECEBER"),
            QStringLiteral("   FROM ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER R"),
            QStringLiteral("   JOIN ORBEX_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"),
            QStringLiteral("   LEFT JOIN ORBEX_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO"),
            QStringLiteral("  WHERE R.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
            QStringLiteral("  GROUP BY T.ID_ESPECIE_COBRANCA, ") + QLatin1String(boletoContaDoTitulo),
            QStringLiteral("  ORDER BY 1")};
        q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsInteger(sequencialNotaSaida);
        q.Open();
        for (; !q.Eof(); q.Next())
            titulos.push_back(q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsInteger());
    }

    bool todos = true;
    for (const qint64 titulo : titulos)
        todos = PodeImprimirBoleto(titulo) && todos;
    return todos;
}
