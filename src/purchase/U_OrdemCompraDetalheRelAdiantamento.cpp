/*
 * Builds, previews, prints and e-mails the settlement of a cattle purchase order, in layout A or B
 * as the company's LAYOUT_ACERTO parameter says. The constructor sets the SQL and lays out both
 * reports over the form's queries. Each of the three buttons copies the dialog's options, runs
 * PreparaRelatorio and asks RelatorioDoLeiaute for the layout, and that order matters because the
 * layout letter and the report callbacks read what PreparaRelatorio opened and stored. Sending
 * also stores the files with a notification in the database. The functions at the end work out the
 * Funrural rate of a farmer or an order.
 */
#include "src/purchase/U_OrdemCompraDetalheRelAdiantamento.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Field.h"
#include "platform/data/Format.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportRender.h"
#include "platform/ui/Dialogs.h"
#include "src/forms/U_Preview.h"
#include "src/frame/U_ORBEX.h"
#include "src/weighing/U_RomaneioDespacho.h"
#include "src/weighing/U_RomaneioRelatorio.h"

namespace {

// Ids travel as doubles here. The cast drops any fraction and gives plain digits, while
// QString::number on the double itself would use six significant digits and turn 1234567 into
// 1.23457e+06, which would spoil a file name or a subject.
QString inteiro(double valor) { return QString::number(static_cast<qint64>(valor)); }

// Reads the whole file into memory and throws when it cannot be opened. EnviarEmail calls it
// before it starts its transaction, so an unreadable attachment stops the sending with nothing
// stored.
QByteArray leArquivo(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw report::EReportError(QStringLiteral("Não foi possível ler o arquivo ") + caminho + QStringLiteral("."));
    return f.readAll();
}

}  // namespace

// Binds the queries to the shared database and sets their SQL, but opens none of them. FormShow
// opens the advance query, EnviarEmail the e-mail parameters, PreparaRelatorio the queries of the
// chosen layout, and the group callbacks of layout B its summaries while the report is being
// produced.
TF_OrdemCompraDetalheRelAdiantamento::TF_OrdemCompraDetalheRelAdiantamento(QWidget* owner, const QString& name)
    : TF_Print_Form5(owner, name), Q_Parametros(db::Data_Base()), Q_Parametro_Compra(db::Data_Base()),
      Q_Adiantamento(db::Data_Base()), Q_ParametrosEmail(db::Data_Base()), Q_RelatorioA(db::Data_Base()),
      Q_AcertoFormaPagamento(db::Data_Base()), Q_AcertoContasBancarias(db::Data_Base()),
      Q_AllContasBancarias2(db::Data_Base()), Q_PesagemFeto(db::Data_Base()), Q_RelatorioB(db::Data_Base()),
      Q_ResumoQualidadeB(db::Data_Base()), Q_ResumoIdadeB(db::Data_Base()) {
    SetCaption(QStringLiteral("Adiantamento"));
    SetBounds(0, 0, 380, 190);
    edtValorAdiantamento = new ui::TCurrencyEdit(this, QStringLiteral("edtValorAdiantamento"));
    edtValorAdiantamento->SetBounds(180, 60, 120, 21);
    edtValorAdiantamento->SetHint(QStringLiteral("Informe o Valor do Adiantamento"));
    // Keeps the field in step with the control while the user types. CopiaOpcoes reads the control
    // once more before each output.
    edtValorAdiantamento->OnChange = [this](ui::TObject*) { vVALOR_ADIANTAMENTO = edtValorAdiantamento->Value(); };
    ckbInformaValorAdiantamento = new ui::TCheckBox(this, QStringLiteral("ckbInformaValorAdiantamento"));
    ckbInformaValorAdiantamento->SetBounds(20, 62, 150, 17);
    ckbInformaValorAdiantamento->SetCaption(QStringLiteral("Valor do Adiantamento"));
    // FormShow also calls this handler directly, so it must not depend on a real click or on its
    // argument.
    ckbInformaValorAdiantamento->OnClick = [this](ui::TObject* s) { ckbInformaValorAdiantamentoClick(s); };
    chkRomaneioDoAbate = new ui::TCheckBox(this, QStringLiteral("chkRomaneioDoAbate"));
    chkRomaneioDoAbate->SetBounds(20, 90, 260, 17);
    chkRomaneioDoAbate->SetCaption(QStringLiteral("Enviar o Romaneio do Abate por e-mail"));
    ckbImprimirGraxaria = new ui::TCheckBox(this, QStringLiteral("ckbImprimirGraxaria"));
    ckbImprimirGraxaria->SetBounds(20, 116, 150, 17);
    ckbImprimirGraxaria->SetCaption(QStringLiteral("Imprimir Graxaria"));
    B_Envia->SetVisible(true);
    B_Envia->OnClick = [this](ui::TObject* s) { B_EnviaClick(s); };

    // The parameters are those of the company that owns the order, reached through the order
    // itself and not through the session's current company. LAYOUT_ACERTO picks the report, the
    // description and flag columns drive labels and visibility in layout A's summary, and
    // CODIGO_EMPRESA feeds the next query and the notification row.
    Q_Parametros.SQL = {
        QStringLiteral("SELECT P.CODIGO_EMPRESA, P.IMPRIME_INSS, P.IMPR_FRETE_COMISS_DESPESA_GTA, P.DESCRICAO_FUNRURAL,"),
        QStringLiteral("       P.DESCRICAO_CAMPO_FUNDEPEC, P.DESCRICAO_CAMPO_FUNDEINFRA, P.LAYOUT_ACERTO, P.DIGITA_FUNRURAL_ORDEM_COMPRA"),
        QStringLiteral("  FROM ORBEX_PEC.PARAMETROS P"),
        QStringLiteral("  JOIN ORBEX_PEC.ORDEM_COMPRA_GADO O ON O.CODIGO_EMPRESA = P.CODIGO_EMPRESA"),
        QStringLiteral(" WHERE O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
    };
    // Its key is the CODIGO_EMPRESA found by Q_Parametros, so it can only be opened after that
    // query. CONTA_BANCARIA_FAVORECIDO decides whether payee accounts are looked up, and
    // PROGRAMA_BONUS whether the bonus lines show.
    Q_Parametro_Compra.SQL = {
        QStringLiteral("SELECT CODIGO_EMPRESA, CONTA_BANCARIA_FAVORECIDO, PROGRAMA_BONUS, ACERTO_POR_IDADE_ANIMAL"),
        QStringLiteral("  FROM ORBEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
    // Sums the advances of the order's settlements that are not cancelled and stand at situation
    // C, a null CANCELADO counting as not cancelled. Advances of 1000 and 500 give 1500. A SUM
    // without GROUP BY returns one row even when nothing matches, and COALESCE makes it 0, so
    // FormShow reads the field without testing for an empty result. Both report queries apply the
    // same conditions when they work out the advance themselves.
    Q_Adiantamento.SQL = {
        QStringLiteral("SELECT COALESCE(SUM(VALOR_ADIANTAMENTO), 0) VALOR_ADIANTAMENTO FROM ORBEX_PEC.ACERTO"),
        QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND COALESCE(CANCELADO, 0) = 0 AND SITUACAO_ACERTO = 'C'"),
    };
    // The left join keeps the process row, and with it the default sender, when no text template
    // exists. Several templates give several rows; EnviarEmail reads only the first, so the lowest
    // ID_AUTO_TEXTO is the one used.
    Q_ParametrosEmail.SQL = {
        QStringLiteral("SELECT P.REMETENTE_DEFAULT EMAIL_REMETENTE, P.ID_PROCESSO_NOTIFICACAO, T.ASSUNTO, T.NOME, T.MENSAGEM"),
        QStringLiteral("  FROM ORBEX.PROCESSO_NOTIFICACAO P"),
        QStringLiteral("  LEFT JOIN ORBEX.AUTO_TEXTO T ON T.ID_PROCESSO_NOTIFICACAO = P.ID_PROCESSO_NOTIFICACAO"),
        QStringLiteral(" WHERE P.ID_PROCESSO_NOTIFICACAO = 8"),
        QStringLiteral(" ORDER BY T.ID_AUTO_TEXTO"),
    };

    // What the e-mail reads from the first row of either layout: the company's name,
    // city, state and purchasing address, and the farmer's general address followed by
    // his personal ones, one list.
    const QString camposEmail = QStringLiteral(
        "       EM.NOME_FANTASIA NOME_FANTASIA_EMPRESA, EM.CIDADE CIDADE_EMPRESA, EM.UF UF_EMPRESA, EM.E_MAIL_COMPRADOR,"
        "       NULLIF(CONCAT_WS(';', NULLIF(REPLACE(TRIM(EP.E_MAIL), ',', ';'), ''),"
        "                        (SELECT STRING_AGG(TRIM(EE.EMAIL), ';' ORDER BY EE.ID_ENTIDADE_EMAIL)"
        "                           FROM ORBEX_VEN.ENTIDADE_EMAIL EE"
        "                          WHERE EE.ID_ENTIDADE = EP.ID_ENTIDADE AND EE.TIPO_MAIL = 'PE')), '') E_MAIL_PECUARISTA,");

    // Lines and totals of layout A. The parameters enter once, in PR; the lot set is
    // key 1 of ORBEX.CLAUSULA_IN or the whole order. A settlement that carries Funrural
    // shares it among its lots by their totals, its lowest lot taking the cent left
    // over, so a set of some of its lots shows their part and the whole set its value.
    Q_RelatorioA.SQL = {
        QStringLiteral("WITH PR AS (SELECT CAST(:ORDEM AS numeric) ORDEM, CAST(:FILTRA_LOTE AS numeric) FILTRA,"),
        QStringLiteral("                   CAST(:INFORMA_ADTO AS numeric) INFORMA, CAST(:ADIANTAMENTO AS numeric) ADIANTAMENTO,"),
        QStringLiteral("                   CAST(:ALIQUOTA_FUNRURAL AS numeric) ALIQUOTA, CAST(:IMPRIME_GRAXARIA AS numeric) GRAXARIA),"),
        QStringLiteral("O AS (SELECT O.ID_ORDEM_COMPRA_GADO, O.CODIGO_EMPRESA, O.PESO_MORTO, O.CODIGO_INDICE, O.ID_ENTIDADE_PROPRIETARIO,"),
        QStringLiteral("             O.ID_ENTIDADE_ACESSOR, O.DATA_ABATE, PR.FILTRA, PR.INFORMA, PR.ADIANTAMENTO, PR.ALIQUOTA, PR.GRAXARIA,"),
        QStringLiteral("             O.PARTICIPA_PROGRAMA_BONUS, O.DATA_COMPRA,"),
        QStringLiteral("             (SELECT CI.UF FROM ORBEX_PEC.PROPRIEDADE_RURAL PF JOIN ORBEX_FIN.CEP CP ON CP.CEP = PF.CEP"),
        QStringLiteral("                JOIN ORBEX_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CP.CODIGO_CIDADE"),
        QStringLiteral("               WHERE PF.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL) UF_FAZENDA,"),
        QStringLiteral("             CASE WHEN ORBEX_PEC.PKG_PARAM_ORDEM_COMPRA_GADO__UNIDADE_COMPRA(O.CODIGO_EMPRESA) IN ('@', 'A')"),
        QStringLiteral("                  THEN 15 ELSE 1 END DIVISOR"),
        QStringLiteral("        FROM ORBEX_PEC.ORDEM_COMPRA_GADO O CROSS JOIN PR WHERE O.ID_ORDEM_COMPRA_GADO = PR.ORDEM),"),
        QStringLiteral("TODOS AS (SELECT P.ID_LOTE_ABATE, P.QUANTIDADE, P.PESO, P.PESO_LIQUIDO, P.VALOR_UNITARIO, P.ID_ESPECIE_GADO,"),
        QStringLiteral("                 P.ID_CLASSIFICACAO_PESAGEM, P.ID_TIPIFICACAO_GADO, P.ID_QUALIDADE_CARCACA, P.ID_IDADE,"),
        QStringLiteral("                 COALESCE(P.DESCONTO, TG.DESCONTO) DESCONTO, TG.SIGLA, TG.DESCRICAO TIPIFICACAO,"),
        QStringLiteral("                 ROUND(P.PESO_LIQUIDO * P.VALOR_UNITARIO / O.DIVISOR, 4) TOTAL, L.HABILITADO_UE,"),
        QStringLiteral("                 COALESCE((SELECT PG.VALOR FROM ORBEX_PEC.PAUTA_COMPRA_GADO PG"),
        QStringLiteral("                            WHERE PG.UF = O.UF_FAZENDA AND PG.ID_ESPECIE_GADO = P.ID_ESPECIE_GADO"),
        QStringLiteral("                              AND COALESCE(PG.DATA_INICIO, DATE '1900-01-01') <= COALESCE(O.DATA_COMPRA, LOCALTIMESTAMP)"),
        QStringLiteral("                            ORDER BY PG.DATA_INICIO DESC NULLS LAST LIMIT 1), 0) * P.QUANTIDADE PAUTA,"),
        QStringLiteral("                 O.FILTRA = 0 OR P.ID_LOTE_ABATE IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 1) NO_CONJUNTO"),
        QStringLiteral("            FROM ORBEX_PEC.LOTE_ABATE_PRECO P"),
        QStringLiteral("            JOIN ORBEX_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = P.ID_LOTE_ABATE"),
        QStringLiteral("            JOIN O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("            LEFT JOIN ORBEX_PEC.TIPIFICACAO_GADO TG ON TG.ID_TIPIFICACAO_GADO = P.ID_TIPIFICACAO_GADO"),
        QStringLiteral("           WHERE P.TIPO_PESO = CASE WHEN O.PESO_MORTO = 1 THEN 'M' ELSE 'V' END AND P.QUANTIDADE > 0"),
        QStringLiteral("             AND (O.GRAXARIA = 1 OR COALESCE(TG.GRAXARIA, 0) <> 1)),"),
        QStringLiteral("PRECOS AS (SELECT * FROM TODOS WHERE NO_CONJUNTO),"),
        QStringLiteral("LOTES AS (SELECT L.* FROM ORBEX_PEC.LOTE_ABATE L JOIN O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("           WHERE (O.FILTRA = 0 OR L.ID_LOTE_ABATE IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 1))"),
        // A dead-weight lot on the line with no carcass counted yet is not part of the settlement.
        QStringLiteral("             AND NOT (O.PESO_MORTO = 1 AND L.DATA_INICIO IS NOT NULL"),
        QStringLiteral("                      AND NOT EXISTS (SELECT 1 FROM ORBEX_PEC.LOTE_ABATE_PRECO P WHERE P.ID_LOTE_ABATE = L.ID_LOTE_ABATE"),
        QStringLiteral("                                         AND P.TIPO_PESO = 'M' AND P.QUANTIDADE > 0))),"),
        QStringLiteral("ACERTOS AS (SELECT A.* FROM ORBEX_PEC.ACERTO A"),
        QStringLiteral("             WHERE COALESCE(A.CANCELADO, 0) = 0 AND A.SITUACAO_ACERTO = 'C' AND A.ID_ACERTO IN (SELECT AL.ID_ACERTO FROM ORBEX_PEC.ACERTO_LOTE AL"),
        QStringLiteral("                                                     JOIN LOTES ON LOTES.ID_LOTE_ABATE = AL.ID_LOTE_ABATE)),"),
        // The taxes withheld come from the settlements' invoices, the farmer's complement
        // invoices excepted.
        QStringLiteral("NOTAS_IMPOSTO AS (SELECT SEQUENCIAL_NOTA_ENTRADA FROM ACERTOS WHERE SEQUENCIAL_NOTA_ENTRADA IS NOT NULL"),
        QStringLiteral("                  UNION SELECT AN.SEQUENCIAL_NOTA_ENTRADA FROM ORBEX_PEC.ACERTO_NOTA_FISCAL AN"),
        QStringLiteral("                         JOIN ACERTOS A ON A.ID_ACERTO = AN.ID_ACERTO WHERE AN.TIPO_NOTA <> 'C'"),
        QStringLiteral("                  EXCEPT SELECT AN.SEQUENCIAL_NOTA_ENTRADA FROM ORBEX_PEC.ACERTO_NOTA_FISCAL AN"),
        QStringLiteral("                          JOIN ACERTOS A ON A.ID_ACERTO = AN.ID_ACERTO WHERE AN.TIPO_NOTA = 'C'),"),
        QStringLiteral("TOTAL_LOTE AS (SELECT ID_LOTE_ABATE, SUM(TOTAL) TOTAL, SUM(QUANTIDADE) QUANTIDADE FROM TODOS GROUP BY ID_LOTE_ABATE),"),
        QStringLiteral("FUNRURAL_LOTE AS ("),
        QStringLiteral("  SELECT AL.ID_LOTE_ABATE, ROUND(T.TOTAL * A.ALIQUOTA_FUNRURAL / 100, 2) +"),
        QStringLiteral("         CASE WHEN AL.ID_LOTE_ABATE = MIN(AL.ID_LOTE_ABATE) OVER (PARTITION BY A.ID_ACERTO)"),
        QStringLiteral("              THEN A.VALOR_FUNRURAL - SUM(ROUND(T.TOTAL * A.ALIQUOTA_FUNRURAL / 100, 2)) OVER (PARTITION BY A.ID_ACERTO)"),
        QStringLiteral("              ELSE 0 END VALOR"),
        QStringLiteral("    FROM ACERTOS A JOIN ORBEX_PEC.ACERTO_LOTE AL ON AL.ID_ACERTO = A.ID_ACERTO"),
        QStringLiteral("    JOIN TOTAL_LOTE T ON T.ID_LOTE_ABATE = AL.ID_LOTE_ABATE"),
        QStringLiteral("   WHERE A.VALOR_FUNRURAL > 0),"),
        QStringLiteral("PAUTA_ACERTO AS ("),
        QStringLiteral("  SELECT A.ID_ACERTO, COALESCE(NULLIF((SELECT SUM(IEN.VALOR_PAUTA * IEN.QUANTIDADE) FROM ORBEX_PEC.ITEM_ESPECIE_NOTA IEN"),
        QStringLiteral("           WHERE IEN.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("              OR IEN.SEQUENCIAL_NOTA_ENTRADA IN (SELECT AN.SEQUENCIAL_NOTA_ENTRADA FROM ORBEX_PEC.ACERTO_NOTA_FISCAL AN"),
        QStringLiteral("                                                  WHERE AN.ID_ACERTO = A.ID_ACERTO)), 0),"),
        QStringLiteral("         (SELECT SUM(P.PAUTA) FROM TODOS P JOIN ORBEX_PEC.ACERTO_LOTE AL ON AL.ID_LOTE_ABATE = P.ID_LOTE_ABATE"),
        QStringLiteral("           WHERE AL.ID_ACERTO = A.ID_ACERTO), 0) PAUTA"),
        QStringLiteral("    FROM ACERTOS A),"),
        // The bonus programme: only where the company runs it and the order takes part.
        QStringLiteral("BONUS AS ("),
        QStringLiteral("  SELECT CASE WHEN POC.PROGRAMA_BONUS = 1 AND O.PARTICIPA_PROGRAMA_BONUS = 1 THEN 1 ELSE 0 END ATIVO,"),
        QStringLiteral("         COALESCE((SELECT MAX(BP.BONUS_FIDELIDADE) FROM ORBEX_PEC.BONUS_PECUARISTA BP"),
        QStringLiteral("                    WHERE BP.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO), 0) PERC_BONUS_FIDELIDADE,"),
        QStringLiteral("         COALESCE((SELECT MAX(BL.BONUS_UE) FROM ORBEX_PEC.BONUS_PECUARISTA_LOTE BL"),
        QStringLiteral("                    WHERE BL.ID_LOTE_ABATE IN (SELECT ID_LOTE_ABATE FROM LOTES)), 0) PERC_BONUS_UE,"),
        QStringLiteral("         COALESCE((SELECT MAX(COALESCE(BL.BONUS_PESO, 0) + COALESCE(BL.BONUS_ACABAMENTO, 0) + COALESCE(BL.BONUS_IDADE, 0))"),
        QStringLiteral("                     FROM ORBEX_PEC.BONUS_PECUARISTA_LOTE BL"),
        QStringLiteral("                    WHERE BL.ID_LOTE_ABATE IN (SELECT ID_LOTE_ABATE FROM LOTES)), 0) PERC_BONUS_QUALIDADE"),
        QStringLiteral("    FROM O LEFT JOIN ORBEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO POC ON POC.CODIGO_EMPRESA = O.CODIGO_EMPRESA),"),
        QStringLiteral("BASE_BONUS AS ("),
        QStringLiteral("  SELECT P.TOTAL - CASE WHEN PA.IMPRIME_INSS = 1 THEN ROUND(P.TOTAL * O.ALIQUOTA / 100, 2) ELSE 0 END BASE,"),
        QStringLiteral("         COALESCE((SELECT MAX(BL.BONUS_UE) FROM ORBEX_PEC.BONUS_PECUARISTA_LOTE BL WHERE BL.ID_LOTE_ABATE = P.ID_LOTE_ABATE"),
        QStringLiteral("                      AND P.HABILITADO_UE = 1), 0) PERC_UE,"),
        QStringLiteral("         COALESCE((SELECT MAX(COALESCE(BL.BONUS_PESO, 0) + COALESCE(BL.BONUS_ACABAMENTO, 0) + COALESCE(BL.BONUS_IDADE, 0))"),
        QStringLiteral("                     FROM ORBEX_PEC.BONUS_PECUARISTA_LOTE BL WHERE BL.ID_LOTE_ABATE = P.ID_LOTE_ABATE), 0) PERC_QUALIDADE"),
        QStringLiteral("    FROM PRECOS P CROSS JOIN O CROSS JOIN BONUS B JOIN ORBEX_PEC.PARAMETROS PA ON PA.CODIGO_EMPRESA = O.CODIGO_EMPRESA"),
        QStringLiteral("   WHERE B.ATIVO = 1),"),
        QStringLiteral("TOTAIS AS ("),
        QStringLiteral("  SELECT (SELECT COALESCE(SUM(QUANTIDADE), 0) FROM PRECOS) QUANTIDADE_TOTAL,"),
        QStringLiteral("         (SELECT COALESCE(SUM(TOTAL), 0) FROM PRECOS) TOTAL_GERAL,"),
        QStringLiteral("         (SELECT COALESCE(SUM(PESO_LIQUIDO), 0) FROM PRECOS) PESO_LIQUIDO_TOTAL,"),
        QStringLiteral("         (SELECT COALESCE(SUM(VALOR_DESPESAS), 0) FROM ACERTOS) DESPESAS,"),
        QStringLiteral("         CASE WHEN O.INFORMA = 1 THEN O.ADIANTAMENTO"),
        QStringLiteral("              ELSE (SELECT COALESCE(SUM(A.VALOR_ADIANTAMENTO), 0) FROM ORBEX_PEC.ACERTO A"),
        QStringLiteral("                     WHERE A.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO AND COALESCE(A.CANCELADO, 0) = 0 AND A.SITUACAO_ACERTO = 'C') END"),
        QStringLiteral("           VALOR_ADIANTAMENTO,"),
        QStringLiteral("         (SELECT COALESCE(SUM(F.VALOR), 0) FROM FUNRURAL_LOTE F"),
        QStringLiteral("           WHERE F.ID_LOTE_ABATE IN (SELECT ID_LOTE_ABATE FROM LOTES)) +"),
        QStringLiteral("         (SELECT COALESCE(SUM(ROUND(P.TOTAL * O.ALIQUOTA / 100, 2)), 0) FROM PRECOS P"),
        QStringLiteral("           WHERE P.ID_LOTE_ABATE NOT IN (SELECT ID_LOTE_ABATE FROM FUNRURAL_LOTE)) VALOR_FUNRURAL,"),
        QStringLiteral("         (SELECT COALESCE(MAX(NE.DESCONTO_TFSA), 0) FROM ORBEX_MAT.NOTA_ENTRADA NE"),
        QStringLiteral("           WHERE NE.SEQUENCIAL_NOTA_ENTRADA IN (SELECT SEQUENCIAL_NOTA_ENTRADA FROM ACERTOS)) DESCONTO_TFSA,"),
        QStringLiteral("         (SELECT COALESCE(SUM(ROUND(T.QUANTIDADE * A.VALOR_FUNDESA_CABECA, 2)), 0)"),
        QStringLiteral("            FROM ACERTOS A JOIN ORBEX_PEC.ACERTO_LOTE AL ON AL.ID_ACERTO = A.ID_ACERTO"),
        QStringLiteral("            JOIN LOTES ON LOTES.ID_LOTE_ABATE = AL.ID_LOTE_ABATE"),
        QStringLiteral("            JOIN TOTAL_LOTE T ON T.ID_LOTE_ABATE = AL.ID_LOTE_ABATE) VALOR_FUNDESA,"),
        QStringLiteral("         (SELECT COALESCE(SUM(TE.IMPOSTO_CREDITADO), 0) FROM ORBEX_MAT.TRIBUTACAO_ENTRADA TE"),
        QStringLiteral("           WHERE TE.SEQUENCIAL_NOTA_ENTRADA IN (SELECT SEQUENCIAL_NOTA_ENTRADA FROM NOTAS_IMPOSTO)"),
        QStringLiteral("             AND TE.CODIGO_TIPO_IMPOSTO = 5 AND TE.CODIGO_TIPO_TRIBUTACAO = 1) VALOR_IRRF,"),
        QStringLiteral("         (SELECT COALESCE(SUM(TE.IMPOSTO_CREDITADO), 0) FROM ORBEX_MAT.TRIBUTACAO_ENTRADA TE"),
        QStringLiteral("           WHERE TE.SEQUENCIAL_NOTA_ENTRADA IN (SELECT SEQUENCIAL_NOTA_ENTRADA FROM NOTAS_IMPOSTO)"),
        QStringLiteral("             AND TE.CODIGO_TIPO_IMPOSTO = 11 AND TE.CODIGO_TIPO_TRIBUTACAO = 1) VALOR_CSLL,"),
        // The state levies: from the price list before any settlement, afterwards from
        // the species items of the settlements' invoices (the price list when these hold
        // none), at the settlement's own rate.
        QStringLiteral("         CASE WHEN NOT EXISTS (SELECT 1 FROM ACERTOS)"),
        QStringLiteral("              THEN GREATEST(ROUND((SELECT COALESCE(SUM(PAUTA), 0) FROM PRECOS) * PA.ALIQUOTA_FUNDEPEC / 100, 2), 0)"),
        QStringLiteral("              ELSE (SELECT COALESCE(SUM(GREATEST(ROUND(NA.PAUTA * A.ALIQUOTA_FUNDEPEC / 100, 2), 0)), 0)"),
        QStringLiteral("                      FROM ACERTOS A JOIN PAUTA_ACERTO NA ON NA.ID_ACERTO = A.ID_ACERTO) END VALOR_FUNDEPEC,"),
        QStringLiteral("         CASE WHEN NOT EXISTS (SELECT 1 FROM ACERTOS)"),
        QStringLiteral("              THEN GREATEST(ROUND((SELECT COALESCE(SUM(PAUTA), 0) FROM PRECOS) * PA.ALIQUOTA_FUNDEINFRA / 100, 2), 0)"),
        QStringLiteral("              ELSE (SELECT COALESCE(SUM(GREATEST(ROUND(NA.PAUTA * A.ALIQUOTA_FUNDEINFRA / 100, 2), 0)), 0)"),
        QStringLiteral("                      FROM ACERTOS A JOIN PAUTA_ACERTO NA ON NA.ID_ACERTO = A.ID_ACERTO) END VALOR_FUNDEINFRA,"),
        QStringLiteral("         CASE WHEN PA.IMPR_FRETE_COMISS_DESPESA_GTA = 1 THEN (SELECT COALESCE(SUM(G.VALOR_GTA), 0)"),
        QStringLiteral("              FROM ORBEX_PEC.GTA G WHERE G.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO) ELSE 0 END VALOR_GTA,"),
        // The broker's commission and the carrier's freight still owed on this purchase:
        // the current-account entries not yet invoiced, credits less debits.
        QStringLiteral("         CASE WHEN PA.IMPR_FRETE_COMISS_DESPESA_GTA = 1 THEN (SELECT COALESCE(SUM(CASE EC.OPERACAO WHEN 'C' THEN CC.VALOR"),
        QStringLiteral("                                                                            ELSE -CC.VALOR END), 0)"),
        QStringLiteral("              FROM ORBEX_VEN.CONTA_CORRENTE_ENTIDADE CC"),
        QStringLiteral("              JOIN ORBEX_FIN.ESPECIE_COMISSAO EC ON EC.ID_ESPECIE_COMISSAO = CC.ID_ESPECIE_COMISSAO"),
        QStringLiteral("             WHERE CC.TIPO = 'CG' AND CC.TIPO_ENTIDADE = 10 AND CC.FATURADO = 0"),
        QStringLiteral("               AND CC.ID_ACERTO IN (SELECT ID_ACERTO FROM ACERTOS)) ELSE 0 END VALOR_COMISSAO,"),
        QStringLiteral("         CASE WHEN PA.IMPR_FRETE_COMISS_DESPESA_GTA = 1 THEN (SELECT COALESCE(SUM(CASE EC.OPERACAO WHEN 'C' THEN CC.VALOR"),
        QStringLiteral("                                                                            ELSE -CC.VALOR END), 0)"),
        QStringLiteral("              FROM ORBEX_VEN.CONTA_CORRENTE_ENTIDADE CC"),
        QStringLiteral("              JOIN ORBEX_FIN.ESPECIE_COMISSAO EC ON EC.ID_ESPECIE_COMISSAO = CC.ID_ESPECIE_COMISSAO"),
        QStringLiteral("             WHERE CC.TIPO = 'FG' AND CC.TIPO_ENTIDADE = 7 AND CC.FATURADO = 0"),
        QStringLiteral("               AND (CC.DOCUMENTO IN (SELECT CAST(R.ID_RECEBIMENTO_GADO AS varchar) FROM ORBEX_PEC.RECEBIMENTO_GADO R"),
        QStringLiteral("                                      WHERE R.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO)"),
        QStringLiteral("                    OR CC.DOCUMENTO IN (SELECT CAST(NE.NOTA_ENTRADA AS varchar) FROM ORBEX_MAT.NOTA_ENTRADA NE"),
        QStringLiteral("                                         WHERE NE.SEQUENCIAL_NOTA_ENTRADA IN (SELECT SEQUENCIAL_NOTA_ENTRADA FROM ACERTOS)"),
        QStringLiteral("                                            OR NE.SEQUENCIAL_NOTA_ENTRADA IN (SELECT AN.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("                                                 FROM ORBEX_PEC.ACERTO_NOTA_FISCAL AN"),
        QStringLiteral("                                                WHERE AN.ID_ACERTO IN (SELECT ID_ACERTO FROM ACERTOS)))))"),
        QStringLiteral("              ELSE 0 END VALOR_FRETE,"),
        QStringLiteral("         B.PERC_BONUS_FIDELIDADE, B.PERC_BONUS_UE, B.PERC_BONUS_QUALIDADE,"),
        QStringLiteral("         (SELECT COALESCE(SUM(ROUND(BB.BASE * B.PERC_BONUS_FIDELIDADE / 100, 2)), 0) FROM BASE_BONUS BB) BONUS_FIDELIDADE,"),
        QStringLiteral("         (SELECT COALESCE(SUM(ROUND(BB.BASE * BB.PERC_UE / 100, 2)), 0) FROM BASE_BONUS BB) BONUS_UE,"),
        QStringLiteral("         (SELECT COALESCE(SUM(ROUND(BB.BASE * BB.PERC_QUALIDADE / 100, 2)), 0) FROM BASE_BONUS BB) BONUS_QUALIDADE,"),
        QStringLiteral("         (SELECT MIN(ID_LOTE_ABATE) FROM LOTES) ID_LOTE_ABATE,"),
        QStringLiteral("         (SELECT STRING_AGG(DISTINCT CAST(NUMERO_LOTE AS varchar), ', ') FROM LOTES) NUMERO_LOTE,"),
        QStringLiteral("         (SELECT MIN(DATA_INICIO) FROM LOTES) DATA_INICIO,"),
        QStringLiteral("         (SELECT STRING_AGG(OBSERVACOES_ACERTO, ' ' ORDER BY ID_LOTE_ABATE) FROM LOTES) OBSERVACOES_ACERTO"),
        QStringLiteral("    FROM O JOIN ORBEX_PEC.PARAMETROS PA ON PA.CODIGO_EMPRESA = O.CODIGO_EMPRESA CROSS JOIN BONUS B),"),
        QStringLiteral("LINHAS AS ("),
        QStringLiteral("  SELECT E.DESCRICAO ESPECIE_PESAGEM, C.DESCRICAO CLASSIFICACAO, P.TIPIFICACAO TIPIFICACAO_NORMAL, P.SIGLA,"),
        QStringLiteral("         Q.DESCRICAO QUALIDADE, I.DESCRICAO ID_IDADE, P.DESCONTO DESCONTO_EFETUADO, P.VALOR_UNITARIO,"),
        QStringLiteral("         SUM(P.QUANTIDADE) QUANTIDADE, SUM(P.PESO) PESO, SUM(P.PESO_LIQUIDO) PESO_LIQUIDO, SUM(P.TOTAL) TOTAL"),
        QStringLiteral("    FROM PRECOS P"),
        QStringLiteral("    LEFT JOIN ORBEX_PEC.CLASSIFICACAO_PESAGEM C ON C.ID_CLASSIFICACAO_PESAGEM = P.ID_CLASSIFICACAO_PESAGEM"),
        QStringLiteral("    LEFT JOIN ORBEX_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = COALESCE(C.ID_ESPECIE_GADO, P.ID_ESPECIE_GADO)"),
        QStringLiteral("    LEFT JOIN ORBEX_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = P.ID_QUALIDADE_CARCACA"),
        QStringLiteral("    LEFT JOIN ORBEX_PEC.IDADE I ON I.ID_IDADE = P.ID_IDADE"),
        QStringLiteral("   GROUP BY E.DESCRICAO, C.DESCRICAO, P.TIPIFICACAO, P.SIGLA, Q.DESCRICAO, I.DESCRICAO, P.DESCONTO, P.VALOR_UNITARIO)"),
        QStringLiteral("SELECT LN.*, T.*, O.ID_ORDEM_COMPRA_GADO, O.DATA_ABATE, O.ID_ENTIDADE_PROPRIETARIO ID_PECUARISTA,"),
        QStringLiteral("       COALESCE(ORBEX_PEC.PKG_LOTE_ABATE__NOME_PECUARISTA_LOTE(T.ID_LOTE_ABATE), EP.NOME) PECUARISTA,"),
        QStringLiteral("       EA.NOME ASSESSOR, ORBEX_PEC.PKG_LOTE_ABATE__PROPRIEDADE_RURAL_LOTE(T.ID_LOTE_ABATE) PROPRIEDADE_RURAL,"),
        QStringLiteral("       CI.DESCRICAO CIDADE, CI.UF NOMEUF, IX.DESCRICAO DESCRICAO_MOEDA, POC.PROGRAMA_BONUS,"),
        QStringLiteral("       TO_CHAR(T.DATA_INICIO, 'DD/MM/YYYY') DATA, TO_CHAR(T.DATA_INICIO, 'HH24:MI:SS') HORA,"),
        camposEmail,
        QStringLiteral("       CASE WHEN PA.IMPRIME_INSS = 1 THEN T.VALOR_FUNRURAL ELSE 0 END FUNRURAL_DESCONTADO,"),
        QStringLiteral("       ROUND(T.TOTAL_GERAL - T.DESPESAS - T.VALOR_ADIANTAMENTO"),
        QStringLiteral("             - CASE WHEN PA.IMPRIME_INSS = 1 THEN T.VALOR_FUNRURAL ELSE 0 END - T.VALOR_IRRF - T.VALOR_CSLL"),
        QStringLiteral("             + T.BONUS_FIDELIDADE + T.BONUS_UE + T.BONUS_QUALIDADE + T.VALOR_COMISSAO + T.VALOR_FRETE + T.VALOR_GTA"),
        QStringLiteral("             - T.DESCONTO_TFSA, 2) - T.VALOR_FUNDEPEC - T.VALOR_FUNDESA - T.VALOR_FUNDEINFRA VALOR_TOTAL_GERAL,"),
        QStringLiteral("       CASE WHEN T.VALOR_FUNDESA > 0 THEN T.VALOR_FUNDESA ELSE T.VALOR_FUNDEPEC END FUNDEPEC_IMPRESSO,"),
        QStringLiteral("       CASE WHEN T.PESO_LIQUIDO_TOTAL > 0 THEN ROUND(T.TOTAL_GERAL / T.PESO_LIQUIDO_TOTAL, 4) * O.DIVISOR END"),
        QStringLiteral("         VALOR_UNITARIO_MEDIO"),
        QStringLiteral("  FROM LINHAS LN CROSS JOIN TOTAIS T CROSS JOIN O"),
        QStringLiteral("  JOIN ORBEX_PEC.PARAMETROS PA ON PA.CODIGO_EMPRESA = O.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO POC ON POC.CODIGO_EMPRESA = O.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = O.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE EP ON EP.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE EA ON EA.ID_ENTIDADE = O.ID_ENTIDADE_ACESSOR"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.INDICE IX ON IX.CODIGO_INDICE = O.CODIGO_INDICE"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.RECEBIMENTO_GADO RG ON RG.ID_RECEBIMENTO_GADO = (SELECT MIN(R.ID_RECEBIMENTO_GADO)"),
        QStringLiteral("       FROM ORBEX_PEC.RECEBIMENTO_GADO R WHERE R.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO)"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.PROPRIEDADE_RURAL PRR ON PRR.ID_PROPRIEDADE_RURAL = RG.ID_PROPRIEDADE_RURAL"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CEP CP ON CP.CEP = PRR.CEP"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CP.CODIGO_CIDADE"),
        QStringLiteral(" ORDER BY LN.SIGLA, LN.TIPIFICACAO_NORMAL, LN.ESPECIE_PESAGEM DESC, LN.CLASSIFICACAO, LN.VALOR_UNITARIO"),
    };
    // Joins the different due-date texts of the lots into one string, so two lots with the same
    // text show it once. The filter follows the rule of the report query: 0 takes the whole order,
    // otherwise the lots under key 1. With no matching lot the single row holds null.
    Q_AcertoFormaPagamento.SQL = {
        QStringLiteral("SELECT STRING_AGG(DISTINCT ORBEX_PEC.PKG_LOTE_ABATE__VENCIMENTO_ACERTO(L.ID_LOTE_ABATE), ', ') VENCIMENTO"),
        QStringLiteral("  FROM ORBEX_PEC.LOTE_ABATE L"),
        QStringLiteral(" WHERE L.ID_ORDEM_COMPRA_GADO = :ORDEM"),
        QStringLiteral("   AND (:FILTRA_LOTE = 0 OR L.ID_LOTE_ABATE IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 1))"),
    };
    // Shared head of the two account queries, so that both return the same column names and one
    // table of columns in MontaRelatorioA serves both sections. The %1 is the expression for the
    // payee's name, which differs between them. TIPO_CONTA 1 reads as Corrente and any other
    // value, null included, as Poupança.
    const QString contas = QStringLiteral(
        "SELECT C.CODIGO_BANCO BANCO, C.AGENCIA, C.DIGITO_AGENCIA, C.CONTA, C.DIGITO_CONTA,"
        "       CASE WHEN C.TIPO_CONTA = 1 THEN 'Corrente' ELSE 'Poupança' END TIPO_CONTA, %1 FAVORECIDO,"
        "       C.CNPJ_CPF_FAVORECIDO"
        "  FROM ORBEX_FIN.CONTA_CORRENTE_ENTIDADE C");
    // The accounts linked to this order, in the order in which the links are numbered. The payee
    // is the name of the entity that owns the account.
    Q_AcertoContasBancarias.SQL = {
        contas.arg(QStringLiteral("E.NOME")),
        QStringLiteral("  JOIN ORBEX_PEC.ACERTO_CONTA_BANCARIA A ON A.ID_CONTA_CORRENTE_ENTIDADE = C.ID_CONTA_CORRENTE_ENTIDADE"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE"),
        QStringLiteral(" WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral(" ORDER BY A.ID_ACERTO_CONTA_BANCARIA"),
    };
    // All the farmer's accounts, opened only when the order has none linked. A null ATIVA counts
    // as active, so only accounts marked with another value than 1 are left out. The payee is the
    // name stored on the account itself.
    Q_AllContasBancarias2.SQL = {
        contas.arg(QStringLiteral("C.NOME")),
        QStringLiteral(" WHERE C.ID_ENTIDADE = :ID_PECUARISTA AND COALESCE(C.ATIVA, 1) = 1"),
        QStringLiteral(" ORDER BY C.ID_CONTA_CORRENTE_ENTIDADE"),
    };
    // PESO is the net weight, so the gross is found by adding the tare: 12.5 net and 1.5 tare give
    // 14. Reversed weighings, those with DATA_ESTORNO filled, are left out. The left join keeps a
    // weighing that has no slaughter record, with an empty sequence.
    Q_PesagemFeto.SQL = {
        QStringLiteral("SELECT R.SEQUENCIA_ABATE, F.PESO, F.TARA, F.PESO + F.TARA PESO_BRUTO"),
        QStringLiteral("  FROM ORBEX_PEC.PESAGEM_FETO F"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.REGISTRO_ABATE R ON R.ID_REGISTRO_ABATE = F.ID_REGISTRO_ABATE"),
        QStringLiteral(" WHERE F.ID_LOTE_ABATE = :ID_LOTE_ABATE AND F.DATA_ESTORNO IS NULL"),
        QStringLiteral(" ORDER BY R.SEQUENCIA_ABATE, F.ID_PESAGEM_FETO"),
    };

    // Layout B: one line per price row of the lot set. GRUPO is what the report groups
    // on: 0 for a single receipt, else the lot itself (two lots of an order may share
    // a sequence number, and each is settled on its own).
    const QString conjuntoB = QStringLiteral(
        "WITH PR AS (SELECT CAST(:ORDEM AS numeric) ORDEM, CAST(:FILTRA_LOTE AS numeric) FILTRA,"
        "                   CAST(:RECIBO_UNICO AS numeric) UNICO, CAST(:IMPRIME_GRAXARIA AS numeric) GRAXARIA),"
        "LOTES AS (SELECT L.ID_LOTE_ABATE, L.NUMERO_LOTE, L.SEQUENCIA, L.DATA, L.OBSERVACOES_ACERTO,"
        "                 CASE WHEN PR.UNICO = 1 THEN 0 ELSE L.ID_LOTE_ABATE END GRUPO"
        "            FROM ORBEX_PEC.LOTE_ABATE L CROSS JOIN PR"
        "           WHERE L.ID_ORDEM_COMPRA_GADO = PR.ORDEM"
        "             AND (PR.FILTRA = 0 OR L.ID_LOTE_ABATE IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 1)))");
    // Prices here are per arroba of 15 kg, whatever the company's purchase unit, while layout A
    // takes its divisor from that unit. A row of 3000 kg, 10 head and 300 per arroba gives 200
    // arrobas, 20 per head and a total of 60000. POR_LOTE works out the levies of each lot and
    // GRUPOS adds them up by receipt, while SOMAS does the same for value, weight and head. These
    // group figures repeat on every line of the group, which lets the footer print them as plain
    // fields.
    Q_RelatorioB.SQL = {
        conjuntoB + QStringLiteral(","),
        QStringLiteral("O AS (SELECT O.*, CAST(:INFORMA_ADTO AS numeric) INFORMA, CAST(:ADIANTAMENTO AS numeric) ADIANTAMENTO_DIGITADO"),
        QStringLiteral("        FROM ORBEX_PEC.ORDEM_COMPRA_GADO O CROSS JOIN PR WHERE O.ID_ORDEM_COMPRA_GADO = PR.ORDEM),"),
        QStringLiteral("LINHAS AS ("),
        QStringLiteral("  SELECT LT.GRUPO, LT.ID_LOTE_ABATE, LT.NUMERO_LOTE, LT.SEQUENCIA LOTE_SEQUENCIA, LT.DATA DATA_ABATE,"),
        QStringLiteral("         LT.OBSERVACOES_ACERTO OBSERVACAO, EPA.DESCRICAO ESPECIE, C.DESCRICAO CLASSIFICACAO, C.PESO_INICIAL,"),
        QStringLiteral("         TG.DESCRICAO TIPIFICACAO, Q.DESCRICAO QUALIDADE, I.DESCRICAO IDADE, P.QUANTIDADE, P.PESO_LIQUIDO,"),
        QStringLiteral("         ROUND(P.PESO_LIQUIDO / 15, 2) ARROBA,"),
        QStringLiteral("         ROUND(P.PESO_LIQUIDO / 15 / NULLIF(P.QUANTIDADE, 0), 2) ARROBA_MEDIA, P.VALOR_UNITARIO,"),
        QStringLiteral("         ROUND(P.PESO_LIQUIDO / 15 * P.VALOR_UNITARIO, 4) VALOR_TOTAL"),
        QStringLiteral("    FROM ORBEX_PEC.LOTE_ABATE_PRECO P"),
        QStringLiteral("    JOIN LOTES LT ON LT.ID_LOTE_ABATE = P.ID_LOTE_ABATE"),
        QStringLiteral("    CROSS JOIN O CROSS JOIN PR"),
        QStringLiteral("    LEFT JOIN ORBEX_PEC.TIPIFICACAO_GADO TG ON TG.ID_TIPIFICACAO_GADO = P.ID_TIPIFICACAO_GADO"),
        QStringLiteral("    LEFT JOIN ORBEX_PEC.ESPECIE_GADO EPA ON EPA.ID_ESPECIE_GADO = COALESCE(P.ESPECIE_PAUTA, P.ID_ESPECIE_GADO_NOTA, P.ID_ESPECIE_GADO)"),
        QStringLiteral("    LEFT JOIN ORBEX_PEC.CLASSIFICACAO_PESAGEM C ON C.ID_CLASSIFICACAO_PESAGEM = P.ID_CLASSIFICACAO_PESAGEM"),
        QStringLiteral("    LEFT JOIN ORBEX_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = P.ID_QUALIDADE_CARCACA"),
        QStringLiteral("    LEFT JOIN ORBEX_PEC.IDADE I ON I.ID_IDADE = P.ID_IDADE"),
        QStringLiteral("   WHERE P.TIPO_PESO = CASE WHEN O.PESO_MORTO = 1 THEN 'M' ELSE 'V' END AND P.QUANTIDADE > 0"),
        QStringLiteral("     AND (PR.GRAXARIA = 1 OR COALESCE(TG.GRAXARIA, 0) <> 1)),"),
        QStringLiteral("ACERTOS AS (SELECT AL.ID_LOTE_ABATE, A.* FROM ORBEX_PEC.ACERTO A"),
        QStringLiteral("             JOIN ORBEX_PEC.ACERTO_LOTE AL ON AL.ID_ACERTO = A.ID_ACERTO"),
        QStringLiteral("            WHERE COALESCE(A.CANCELADO, 0) = 0 AND A.SITUACAO_ACERTO = 'C' AND AL.ID_LOTE_ABATE IN (SELECT ID_LOTE_ABATE FROM LOTES)),"),
        QStringLiteral("TOTAL_LOTE AS (SELECT ID_LOTE_ABATE, SUM(VALOR_TOTAL) TOTAL, SUM(QUANTIDADE) QUANTIDADE FROM LINHAS GROUP BY ID_LOTE_ABATE),"),
        // The state levies of a settled lot from the species items of its settlement's
        // invoices that stand (not cancelled or returned).
        QStringLiteral("PAUTA_ACERTO AS (SELECT AC.ID_ACERTO, SUM(IEN.VALOR_PAUTA * IEN.QUANTIDADE) PAUTA"),
        QStringLiteral("                   FROM ORBEX_PEC.ACERTO_NOTA_FISCAL AC"),
        QStringLiteral("                   JOIN ORBEX_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = AC.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("                    AND COALESCE(NE.SITUACAO, ' ') NOT IN ('C', 'R')"),
        QStringLiteral("                   JOIN ORBEX_PEC.ITEM_ESPECIE_NOTA IEN ON IEN.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("                  GROUP BY AC.ID_ACERTO),"),
        QStringLiteral("POR_LOTE AS ("),
        QStringLiteral("  SELECT T.ID_LOTE_ABATE,"),
        QStringLiteral("         COALESCE((SELECT SUM(ROUND(T.TOTAL * A.ALIQUOTA_FUNRURAL / 100, 2)) FROM ACERTOS A"),
        QStringLiteral("                    WHERE A.ID_LOTE_ABATE = T.ID_LOTE_ABATE AND A.VALOR_FUNRURAL > 0), 0) FUNRURAL,"),
        QStringLiteral("         COALESCE((SELECT SUM(ROUND(T.QUANTIDADE * A.VALOR_FUNDESA_CABECA, 2)) FROM ACERTOS A"),
        QStringLiteral("                    WHERE A.ID_LOTE_ABATE = T.ID_LOTE_ABATE), 0) FUNDESA,"),
        QStringLiteral("         COALESCE((SELECT SUM(GREATEST(ROUND(PA.PAUTA * A.ALIQUOTA_FUNDEPEC / 100, 2), 0)) FROM ACERTOS A"),
        QStringLiteral("                     JOIN PAUTA_ACERTO PA ON PA.ID_ACERTO = A.ID_ACERTO"),
        QStringLiteral("                    WHERE A.ID_LOTE_ABATE = T.ID_LOTE_ABATE), 0) FUNDEPEC,"),
        QStringLiteral("         COALESCE((SELECT SUM(GREATEST(ROUND(PA.PAUTA * A.ALIQUOTA_FUNDEINFRA / 100, 2), 0)) FROM ACERTOS A"),
        QStringLiteral("                     JOIN PAUTA_ACERTO PA ON PA.ID_ACERTO = A.ID_ACERTO"),
        QStringLiteral("                    WHERE A.ID_LOTE_ABATE = T.ID_LOTE_ABATE), 0) FUNDEINFRA"),
        QStringLiteral("    FROM TOTAL_LOTE T),"),
        QStringLiteral("ADTO AS (SELECT CASE WHEN O.INFORMA = 1 THEN O.ADIANTAMENTO_DIGITADO"),
        QStringLiteral("                     ELSE (SELECT COALESCE(SUM(A.VALOR_ADIANTAMENTO), 0) FROM ORBEX_PEC.ACERTO A"),
        QStringLiteral("                            WHERE A.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO AND COALESCE(A.CANCELADO, 0) = 0 AND A.SITUACAO_ACERTO = 'C')"),
        QStringLiteral("                END ADIANTAMENTO FROM O),"),
        QStringLiteral("GRUPOS AS ("),
        QStringLiteral("  SELECT L.GRUPO, SUM(PL.FUNRURAL) FUNRURAL, SUM(PL.FUNDESA) FUNDESA, SUM(PL.FUNDEPEC) FUNDEPEC_CALCULADO,"),
        QStringLiteral("         SUM(PL.FUNDEINFRA) FUNDEINFRA, MIN(L.ID_LOTE_ABATE) LOTE_FETO,"),
        QStringLiteral("         STRING_AGG(CAST(L.NUMERO_LOTE AS varchar), ', ' ORDER BY L.NUMERO_LOTE) NUMEROS,"),
        QStringLiteral("         STRING_AGG(L.OBSERVACOES_ACERTO, ' ' ORDER BY L.ID_LOTE_ABATE) OBSERVACOES"),
        QStringLiteral("    FROM LOTES L JOIN POR_LOTE PL ON PL.ID_LOTE_ABATE = L.ID_LOTE_ABATE GROUP BY L.GRUPO),"),
        QStringLiteral("SOMAS AS (SELECT GRUPO, SUM(VALOR_TOTAL) VALOR_TOTAL, SUM(PESO_LIQUIDO) PESO, SUM(QUANTIDADE) QUANTIDADE"),
        QStringLiteral("            FROM LINHAS GROUP BY GRUPO)"),
        QStringLiteral("SELECT LN.GRUPO SEQUENCIA_GRUPO, CASE WHEN PR.UNICO = 1 THEN 0 ELSE LN.LOTE_SEQUENCIA END SEQUENCIA,"),
        QStringLiteral("       CASE WHEN PR.UNICO = 1 THEN G.NUMEROS ELSE LN.NUMERO_LOTE || ' / ' || LN.LOTE_SEQUENCIA END LOTE,"),
        QStringLiteral("       EA.NOME ASSESSOR, COALESCE(ORBEX_PEC.PKG_LOTE_ABATE__NOME_PECUARISTA_LOTE(LN.ID_LOTE_ABATE), EP.NOME) PECUARISTA,"),
        QStringLiteral("       ORBEX_PEC.PKG_LOTE_ABATE__PROPRIEDADE_RURAL_LOTE(LN.ID_LOTE_ABATE) PROPRIEDADE, CI.DESCRICAO CIDADE, CI.UF,"),
        QStringLiteral("       LN.DATA_ABATE, TO_CHAR(LOCALTIMESTAMP, 'HH24:MI:SS') HORA, LN.ESPECIE, LN.CLASSIFICACAO, LN.TIPIFICACAO,"),
        QStringLiteral("       LN.QUALIDADE, LN.QUANTIDADE, LN.IDADE, LN.PESO_LIQUIDO, LN.ARROBA, LN.ARROBA_MEDIA, LN.VALOR_UNITARIO,"),
        camposEmail,
        QStringLiteral("       LN.VALOR_TOTAL, LN.ID_LOTE_ABATE, G.LOTE_FETO, G.FUNRURAL, A.ADIANTAMENTO, G.OBSERVACOES OBSERVACAO, G.FUNDESA,"),
        QStringLiteral("       G.FUNDEINFRA, CASE WHEN G.FUNDESA > 0 THEN G.FUNDESA ELSE G.FUNDEPEC_CALCULADO END VALOR_FUNDEPEC,"),
        QStringLiteral("       (SELECT MAX(COALESCE(F.DATA_VENCIMENTO, F.DATA + COALESCE(F.DIAS, 0)))"),
        QStringLiteral("          FROM ORBEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA F WHERE F.ID_ORDEM_COMPRA_GADO = PR.ORDEM) VENCIMENTO,"),
        QStringLiteral("       S.VALOR_TOTAL - G.FUNRURAL - G.FUNDEPEC_CALCULADO - G.FUNDESA - A.ADIANTAMENTO - G.FUNDEINFRA VALOR_LIQUIDO,"),
        QStringLiteral("       CASE WHEN S.QUANTIDADE > 0 THEN ROUND(S.PESO / S.QUANTIDADE / 15, 2) END TOTAL_ARROBA,"),
        QStringLiteral("       CASE WHEN S.PESO > 0 THEN ROUND(S.VALOR_TOTAL / (S.PESO / 15), 4) END MEDIA_VALOR_UNITARIO"),
        QStringLiteral("  FROM LINHAS LN CROSS JOIN PR CROSS JOIN O CROSS JOIN ADTO A"),
        QStringLiteral("  JOIN GRUPOS G ON G.GRUPO = LN.GRUPO JOIN SOMAS S ON S.GRUPO = LN.GRUPO"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE EP ON EP.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE EA ON EA.ID_ENTIDADE = O.ID_ENTIDADE_ACESSOR"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = O.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.PROPRIEDADE_RURAL PRR ON PRR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CEP CP ON CP.CEP = PRR.CEP"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CP.CODIGO_CIDADE"),
        QStringLiteral(" ORDER BY LN.GRUPO, LN.ESPECIE, LN.PESO_INICIAL DESC, LN.QUALIDADE"),
    };
    // The summaries of a group: its lots, or the whole set for a single receipt.
    const QString lotesDoGrupo = QStringLiteral("(SELECT ID_LOTE_ABATE FROM LOTES WHERE GRUPO = CAST(:GRUPO AS numeric))");
    // PERCENTUAL is the share of the head, not of the weight: the inner SUM counts one quality and
    // the window SUM over it counts the whole group, so 30 head out of 40 give 75. It is rounded
    // to a whole number. Rows whose classification is flagged GRAXARIA are left out here even when
    // the dialog asks for them in the lines.
    Q_ResumoQualidadeB.SQL = {
        conjuntoB,
        QStringLiteral("SELECT Q.DESCRICAO QUALIDADE, SUM(P.QUANTIDADE) QUANTIDADE, SUM(P.PESO_LIQUIDO) PESO_LIQUIDO,"),
        QStringLiteral("       ROUND(SUM(P.QUANTIDADE) * 100.0 / NULLIF(SUM(SUM(P.QUANTIDADE)) OVER (), 0)) PERCENTUAL,"),
        QStringLiteral("       ROUND(SUM(P.PESO_LIQUIDO) / NULLIF(SUM(P.QUANTIDADE), 0), 2) MEDIA_PESO,"),
        QStringLiteral("       ROUND(SUM(P.PESO_LIQUIDO) / 15 / NULLIF(SUM(P.QUANTIDADE), 0), 2) MEDIA_ARROBA"),
        QStringLiteral("  FROM ORBEX_PEC.LOTE_ABATE_PRECO P"),
        QStringLiteral("  JOIN ORBEX_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = P.ID_LOTE_ABATE"),
        QStringLiteral("  JOIN ORBEX_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.TIPIFICACAO_GADO TG ON TG.ID_TIPIFICACAO_GADO = P.ID_TIPIFICACAO_GADO"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = P.ID_QUALIDADE_CARCACA"),
        QStringLiteral(" WHERE P.ID_LOTE_ABATE IN ") + lotesDoGrupo,
        QStringLiteral("   AND P.TIPO_PESO = CASE WHEN O.PESO_MORTO = 1 THEN 'M' ELSE 'V' END AND P.QUANTIDADE > 0"),
        QStringLiteral("   AND COALESCE(TG.GRAXARIA, 0) <> 1"),
        QStringLiteral(" GROUP BY Q.DESCRICAO ORDER BY Q.DESCRICAO"),
    };
    // Counts slaughter records and not price rows, one head for each record. The weight is PESO1
    // plus PESO2, a missing one counting as 0, so two records of 130 + 128 and 126 + 126 give 510
    // kg, 255 kg and 17 arrobas on average. Records without an age drop out through the inner
    // join, and one without a weighing still counts in the averages. The order follows the age in
    // months, not its description.
    Q_ResumoIdadeB.SQL = {
        conjuntoB,
        QStringLiteral("SELECT I.DESCRICAO IDADE, COUNT(*) QUANTIDADE, SUM(COALESCE(W.PESO1, 0) + COALESCE(W.PESO2, 0)) PESO_LIQUIDO,"),
        QStringLiteral("       ROUND(SUM(COALESCE(W.PESO1, 0) + COALESCE(W.PESO2, 0)) / COUNT(*), 2) MEDIA_PESO,"),
        QStringLiteral("       ROUND(SUM(COALESCE(W.PESO1, 0) + COALESCE(W.PESO2, 0)) / 15 / COUNT(*), 2) MEDIA_ARROBA"),
        QStringLiteral("  FROM ORBEX_PEC.REGISTRO_ABATE R"),
        QStringLiteral("  JOIN ORBEX_PEC.IDADE I ON I.ID_IDADE = R.ID_IDADE"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.CARCACA_PESAGEM W ON W.ID_CARCACA_PESAGEM = R.ID_CARCACA_PESAGEM"),
        QStringLiteral(" WHERE R.ID_LOTE_ABATE IN ") + lotesDoGrupo,
        QStringLiteral(" GROUP BY I.DESCRICAO, I.MESES_INICIAL ORDER BY I.MESES_INICIAL"),
    };
    // The layouts keep pointers to this form's queries and callbacks that capture the form, so the
    // form has to outlive any report made from them.
    MontaRelatorioA();
    MontaRelatorioB();
}

// Closes first so that the new lot takes effect. Layout A calls it once from PreparaRelatorio, for
// the first lot of the set; layout B calls it for each group while the report is being produced.
void TF_OrdemCompraDetalheRelAdiantamento::AbrePesagemFeto(double lote) {
    Q_PesagemFeto.Close();
    Q_PesagemFeto.ParamByName(QStringLiteral("ID_LOTE_ABATE")).SetAsFloat(lote);
    Q_PesagemFeto.Open();
}

// Name of the settlement's PDF, both in the temporary folder and on the stored attachment: order
// 1234 gives ACERTO_OC1234.PDF.
QString TF_OrdemCompraDetalheRelAdiantamento::NomeArquivoAcerto(double ordem) {
    return QStringLiteral("ACERTO_OC") + inteiro(ordem) + QStringLiteral(".PDF");
}

// Used when one slaughter list covers the whole lot set: order 1234 gives
// ROMANEIO_DE_ABATE_ACERTO_OC1234.PDF.
QString TF_OrdemCompraDetalheRelAdiantamento::NomeArquivoRomaneio(double ordem) {
    return QStringLiteral("ROMANEIO_DE_ABATE_ACERTO_OC") + inteiro(ordem) + QStringLiteral(".PDF");
}

// Used when each lot has a slaughter list of its own: order 1234 and lot 56 give
// ROMANEIO_DE_ABATE_ACERTO_OC1234LOTE_56.txt. The lot id keeps the names apart, since the files of
// one sending share a folder.
QString TF_OrdemCompraDetalheRelAdiantamento::NomeArquivoRomaneioLote(double ordem, double lote) {
    return QStringLiteral("ROMANEIO_DE_ABATE_ACERTO_OC") + inteiro(ordem) + QStringLiteral("LOTE_") + inteiro(lote) +
           QStringLiteral(".txt");
}

// Brings the dialog back to its starting state each time it is shown. The caller sets
// vORDEM_COMPRA beforehand, because the advance offered to the user is looked up by it.
void TF_OrdemCompraDetalheRelAdiantamento::FormShow(ui::TObject* Sender) {
    TF_Print_Form5::FormShow(Sender);
    ckbInformaValorAdiantamento->SetChecked(true);
    // Called directly so that the control's state and vINFORMA_ADTO are right whether or not
    // SetChecked raises the click event. It has to come before the value is loaded, as the handler
    // may reset the amount.
    ckbInformaValorAdiantamentoClick(ckbInformaValorAdiantamento);
    ckbImprimirGraxaria->SetChecked(false);
    Q_Adiantamento.Close();
    Q_Adiantamento.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsFloat(vORDEM_COMPRA);
    Q_Adiantamento.Open();
    // Offers the advance already settled as the starting amount. As the box is ticked, this typed
    // amount is what the report uses, unless the user changes it or unticks the box.
    edtValorAdiantamento->SetValue(Q_Adiantamento.FieldByName(QStringLiteral("VALOR_ADIANTAMENTO")).AsFloat());
    // Copied here as well, so the field does not depend on SetValue raising OnChange.
    vVALOR_ADIANTAMENTO = edtValorAdiantamento->Value();
    // Drops the names left by an earlier sending from the same form.
    nomeArquivoRomaneio.clear();
    nomeArquivoRomaneioLotes.clear();
}

// Switches between a typed advance and the one in the database. With vINFORMA_ADTO at 1 the report
// queries take the typed amount; at 0 they ignore it and sum the advances of the order's
// settlements. The zero shown after unticking is therefore not the amount printed. Ticking again
// makes the field editable but does not bring back the amount loaded by FormShow.
void TF_OrdemCompraDetalheRelAdiantamento::ckbInformaValorAdiantamentoClick(ui::TObject*) {
    const bool informa = ckbInformaValorAdiantamento->Checked();
    if (!informa) edtValorAdiantamento->SetValue(0);
    edtValorAdiantamento->SetReadOnly(!informa);
    edtValorAdiantamento->SetColor(informa ? ui::clWindow : ui::clBtnFace);
    vINFORMA_ADTO = informa ? 1 : 0;
}

// Moves the choices from the controls to the fields that PreparaRelatorio's callers pass on. Each
// button handler runs it first. vINFORMA_ADTO is not copied here because the check box handler
// keeps it up to date, and the lot filter and single receipt choices have no control on this form.
void TF_OrdemCompraDetalheRelAdiantamento::CopiaOpcoes() {
    vVALOR_ADIANTAMENTO = edtValorAdiantamento->Value();
    vIMPRIME_GRAXARIA = ckbImprimirGraxaria->Checked() ? 1 : 0;
}

// Uses a query of its own and the company given by EmpresaAtual, so it can be called when none of
// the form's queries is open. A company without a parameter row gives false.
bool TF_OrdemCompraDetalheRelAdiantamento::AcertoPorIdadeAnimal() {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT ACERTO_POR_IDADE_ANIMAL FROM ORBEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO WHERE CODIGO_EMPRESA = :EMPRESA")};
    q.ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(EmpresaAtual().toDouble());
    q.Open();
    return !q.IsEmpty() && q.FieldByName(QStringLiteral("ACERTO_POR_IDADE_ANIMAL")).AsInteger() == 1;
}

// Reduces the parameter to its first letter in upper case, so "a" and "A4" both mean A. The result
// is empty while Q_Parametros is closed or when it found no row, and RelatorioDoLeiaute then warns
// the user. Whoever needs the letter has to run PreparaRelatorio first.
QString TF_OrdemCompraDetalheRelAdiantamento::Leiaute() const {
    return Q_Parametros.Active() && !Q_Parametros.IsEmpty()
               ? Q_Parametros.FieldByName(QStringLiteral("LAYOUT_ACERTO")).AsString().left(1).toUpper()
               : QString();
}

// Opens all the chosen layout needs before it is rendered. The choices arrive as arguments and not
// from the form's fields, with one exception: the Funrural rate is read from v_aliquota_funrural,
// which has to be set before the call. Only the queries of the chosen layout are run again. When
// filtraLote is not 0, the lots must already be under key 1 of ORBEX.CLAUSULA_IN.
void TF_OrdemCompraDetalheRelAdiantamento::PreparaRelatorio(double ordem, double valorAdiantamento, int filtraLote,
                                                             int informaAdto, int reciboUnico, int imprimeGraxaria) {
    // This query has to be opened first: it gives the company for the next one and the letter that
    // Leiaute returns below.
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsFloat(ordem);
    Q_Parametros.Open();
    Q_Parametro_Compra.Close();
    Q_Parametro_Compra.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(Q_Parametros.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
    Q_Parametro_Compra.Open();
    // Kept because the callbacks of layout B run later, while the report is being produced, when
    // these arguments are gone. They bind the same order, lot filter and receipt choice to the
    // group summaries, so that the summaries cover the lots of the lines.
    ultimaOrdem_ = ordem;
    filtroLote_ = filtraLote;
    reciboUnico_ = reciboUnico;
    // Read once here and then used by the column callbacks of both layouts, which would otherwise
    // query the database for every band printed.
    idadeVisivel_ = AcertoPorIdadeAnimal();
    // Layout B needs nothing more opened here. Its due date comes with the lines, it prints no
    // bank accounts, and the fetus weighings and summaries are opened group by group.
    if (Leiaute() == QLatin1String("B")) {
        Q_RelatorioB.Close();
        // With 1, every lot falls into group 0 and one receipt covers them all. With any other
        // value each lot forms its own group, with its own header, deductions and net value.
        Q_RelatorioB.ParamByName(QStringLiteral("RECIBO_UNICO")).SetAsInteger(reciboUnico);
        Q_RelatorioB.ParamByName(QStringLiteral("INFORMA_ADTO")).SetAsInteger(informaAdto);
        Q_RelatorioB.ParamByName(QStringLiteral("ADIANTAMENTO")).SetAsFloat(valorAdiantamento);
        Q_RelatorioB.ParamByName(QStringLiteral("ORDEM")).SetAsFloat(ordem);
        Q_RelatorioB.ParamByName(QStringLiteral("IMPRIME_GRAXARIA")).SetAsInteger(imprimeGraxaria);
        Q_RelatorioB.ParamByName(QStringLiteral("FILTRA_LOTE")).SetAsInteger(filtraLote);
        Q_RelatorioB.Open();
        return;
    }
    // With any other letter the report queries stay as they were, perhaps with the data of an
    // earlier order. Callers therefore check RelatorioDoLeiaute for null before they use a layout.
    if (Leiaute() != QLatin1String("A")) return;
    // The line totals of this query are net weight times unit price over a divisor of 15 when the
    // company buys by the arroba, or 1 otherwise: 3000 kg at 300 per arroba and 3000 kg at 20 per
    // kg both give 60000. Rows equal in species, classification, quality, age, discount and price
    // are added into one line. The order's totals are repeated on every line, so the first row is
    // enough for code that needs them.
    Q_RelatorioA.Close();
    Q_RelatorioA.ParamByName(QStringLiteral("ADIANTAMENTO")).SetAsFloat(valorAdiantamento);
    // At 1 the typed advance above is deducted; at any other value the query sums the advances of
    // the order's settlements instead, over the whole order even when only some lots are chosen.
    Q_RelatorioA.ParamByName(QStringLiteral("INFORMA_ADTO")).SetAsInteger(informaAdto);
    Q_RelatorioA.ParamByName(QStringLiteral("ORDEM")).SetAsFloat(ordem);
    Q_RelatorioA.ParamByName(QStringLiteral("FILTRA_LOTE")).SetAsInteger(filtraLote);
    // This rate applies only to lots whose settlement carries no Funrural. The others share the
    // settlement's own value: at 1.5%, two lots of 1000.30 each come to 15.00, and if the
    // settlement holds 30.01 the lot with the lowest id takes 15.01 so that the parts add up.
    Q_RelatorioA.ParamByName(QStringLiteral("ALIQUOTA_FUNRURAL")).SetAsFloat(v_aliquota_funrural);
    // At 1, rows whose classification is flagged GRAXARIA enter the lines and the totals.
    // Otherwise they are left out of both, so this choice changes the amount settled and not just
    // what is listed. A row without a classification counts as not flagged.
    Q_RelatorioA.ParamByName(QStringLiteral("IMPRIME_GRAXARIA")).SetAsInteger(imprimeGraxaria);
    Q_RelatorioA.Open();
    Q_AcertoFormaPagamento.Close();
    Q_AcertoFormaPagamento.ParamByName(QStringLiteral("ORDEM")).SetAsFloat(ordem);
    Q_AcertoFormaPagamento.ParamByName(QStringLiteral("FILTRA_LOTE")).SetAsInteger(filtraLote);
    Q_AcertoFormaPagamento.Open();
    // Both are closed before the test below, so that accounts found for an earlier order cannot
    // print with this one.
    Q_AcertoContasBancarias.Close();
    Q_AllContasBancarias2.Close();
    if (Q_Parametro_Compra.FieldByName(QStringLiteral("CONTA_BANCARIA_FAVORECIDO")).AsInteger() == 1) {
        Q_AcertoContasBancarias.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsFloat(ordem);
        Q_AcertoContasBancarias.Open();
        // The farmer's full list is a fallback for an order with no linked account, so at most one
        // of the two queries has rows. The farmer's id comes from the report query, which is why
        // that query is opened earlier and must not be empty.
        if (Q_AcertoContasBancarias.IsEmpty() && !Q_RelatorioA.IsEmpty()) {
            Q_AllContasBancarias2.ParamByName(QStringLiteral("ID_PECUARISTA")).SetAsFloat(
                Q_RelatorioA.FieldByName(QStringLiteral("ID_PECUARISTA")).AsFloat());
            Q_AllContasBancarias2.Open();
        }
    }
    // ID_LOTE_ABATE is the lowest lot of the set and is the same on every line, so the current row
    // will do. With no lines the query is still opened, with lot 0.
    AbrePesagemFeto(Q_RelatorioA.IsEmpty() ? 0 : Q_RelatorioA.FieldByName(QStringLiteral("ID_LOTE_ABATE")).AsFloat());
}

// Compares the currency's name without regard to case or outer spaces. Dollars get a USD prefix
// and two to four decimals; guaranis get GS and no decimals, so 1500.4 prints as 1500 with its
// thousands separator. Any other name, an empty one included, gives the number alone with two to
// four decimals.
QString TF_OrdemCompraDetalheRelAdiantamento::FormataMoeda(const QString& moeda, double valor) {
    const QString m = moeda.trimmed().toUpper();
    if (m == QLatin1String("DOLAR")) return QStringLiteral("USD ") + db::FormatFloat(QStringLiteral("#,##0.00##"), valor);
    if (m == QLatin1String("GUARANI")) return QStringLiteral("GS ") + db::FormatFloat(QStringLiteral("#,##0"), valor);
    return db::FormatFloat(QStringLiteral("#,##0.00##"), valor);
}

// The pointer returned refers to a member of the form, so the caller does not free it. Null means
// that the letter is neither A nor B and that the user has already been told, so callers simply
// stop. It shows a message box, so call it once for each action.
report::ReportLayout* TF_OrdemCompraDetalheRelAdiantamento::RelatorioDoLeiaute() {
    const QString leiaute = Leiaute();
    if (leiaute == QLatin1String("A")) return &ppRelatorioA;
    if (leiaute == QLatin1String("B")) return &ppRelatorioB;
    ui::MessageDlg(QStringLiteral("O leiaute de acerto \"") + leiaute +
                       QStringLiteral("\" configurado nos parâmetros da empresa não existe. Informe \"A\" ou \"B\"."),
                   ui::MsgDlgType::Warning, ui::mbOK);
    return nullptr;
}

// The options are copied before the queries run, and the layout is chosen after them, because its
// letter comes from the parameters that PreparaRelatorio opens.
void TF_OrdemCompraDetalheRelAdiantamento::B_VisualizaClick(ui::TObject*) {
    CopiaOpcoes();
    PreparaRelatorio(vORDEM_COMPRA, vVALOR_ADIANTAMENTO, vFILTRA_LOTE_ABATE, vINFORMA_ADTO, vIMPRIME_RECIBO_UNICO, vIMPRIME_GRAXARIA);
    if (report::ReportLayout* r = RelatorioDoLeiaute()) Preview(nullptr, *r);
}

// Follows the same steps as the preview, so that what is printed matches it for the same options.
// The queries run again, which picks up changes made to the order since a preview.
void TF_OrdemCompraDetalheRelAdiantamento::B_ImprimeClick(ui::TObject*) {
    CopiaOpcoes();
    PreparaRelatorio(vORDEM_COMPRA, vVALOR_ADIANTAMENTO, vFILTRA_LOTE_ABATE, vINFORMA_ADTO, vIMPRIME_RECIBO_UNICO, vIMPRIME_GRAXARIA);
    if (report::ReportLayout* r = RelatorioDoLeiaute()) report::printReport(report::prepareReport(*r), QString());
}

// EnviarEmail reads the fields and not the controls, so the options have to be copied first.
void TF_OrdemCompraDetalheRelAdiantamento::B_EnviaClick(ui::TObject*) {
    CopiaOpcoes();
    EnviarEmail();
}

// Writes the slaughter lists into the given folder and returns their names without the path, ready
// to serve as attachment names. Layout H gives one PDF for the whole lot set; the other layouts
// give one text file for each lot. An order with no matching lot gives an empty list on the second
// path.
QStringList TF_OrdemCompraDetalheRelAdiantamento::GeraArquivosRomaneio(const QString& pasta) {
    QStringList nomes;
    const QString leiaute = BuscaConfiguracao(QStringLiteral("LAYOUT_ROMANEIO_ORDEM_COMPRA")).toString().toUpper();
    if (leiaute == QLatin1String("LAYOUT_H")) {
        // The slaughter list of layout H over every carcass of the lot set, its two
        // summaries over the same set: each lot condition reads the set of the order.
        weighing::TRomaneioLayoutH h(db::Data_Base());
        // Turns a condition on one lot into one on a set. The text "= :id_lote_abate" becomes an
        // IN over the lots of an order, and the parameter keeps its name but now carries the
        // order's id. The replacement contains the searched text itself, so it has to be applied
        // only once to each query.
        const QString conjunto =
            QStringLiteral("IN (SELECT L2.ID_LOTE_ABATE FROM ORBEX_PEC.LOTE_ABATE L2 WHERE L2.ID_ORDEM_COMPRA_GADO = :id_lote_abate") +
            (vFILTRA_LOTE_ABATE == 1
                 ? QStringLiteral(" AND L2.ID_LOTE_ABATE IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 1))")
                 : QStringLiteral(")"));
        // The list and its two summaries must all be changed, and before Abre runs them; one left
        // out would take the order's id for a lot's id and show other data than the rest.
        for (db::Query* q : {&h.Q_RomaneioAbate, &h.Q_ResumoRomaneioAbate, &h.Q_ResumoRomaneioAbate2})
            SubstituiTextoSQL(*q, QStringLiteral("= :id_lote_abate"), conjunto);
        // Receives the order's id in place of a lot's id, which is right only after the
        // replacement above.
        h.Abre(vORDEM_COMPRA);
        nomeArquivoRomaneio = NomeArquivoRomaneio(vORDEM_COMPRA);
        report::exportPdf(report::prepareReport(h.rbRelatorioRomaneioAbate), QDir(pasta).filePath(nomeArquivoRomaneio));
        nomes << nomeArquivoRomaneio;
        return nomes;
    }
    // The set follows the same filter as the report: the whole order at 0, otherwise the lots
    // under key 1. The company comes along because one of the routines below needs it.
    db::Query lotes(db::Data_Base());
    lotes.SQL = {
        QStringLiteral("SELECT L.ID_LOTE_ABATE, O.CODIGO_EMPRESA FROM ORBEX_PEC.LOTE_ABATE L"),
        QStringLiteral("  JOIN ORBEX_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral(" WHERE L.ID_ORDEM_COMPRA_GADO = :ORDEM"),
        QStringLiteral("   AND (:FILTRA = 0 OR L.ID_LOTE_ABATE IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 1))"),
        QStringLiteral(" ORDER BY L.ID_LOTE_ABATE"),
    };
    lotes.ParamByName(QStringLiteral("ORDEM")).SetAsFloat(vORDEM_COMPRA);
    lotes.ParamByName(QStringLiteral("FILTRA")).SetAsInteger(vFILTRA_LOTE_ABATE);
    lotes.Open();
    for (; !lotes.Eof(); lotes.Next()) {
        const double lote = lotes.FieldByName(QStringLiteral("ID_LOTE_ABATE")).AsFloat();
        // The field is overwritten for each lot and ends with the name of the last one. The
        // complete set of names is in the returned list.
        nomeArquivoRomaneioLotes = NomeArquivoRomaneioLote(vORDEM_COMPRA, lote);
        const QString arquivo = QDir(pasta).filePath(nomeArquivoRomaneioLotes);
        // Layouts I, J and G each have their own routine. Any other setting, an empty one
        // included, goes to the last branch, the only one of the four that also takes the company.
        // A new layout needs its own test before that branch.
        if (leiaute == QLatin1String("LAYOUT_I"))
            weighing::ImprimeRomaneioAbate(RDprint1, false, arquivo, lote);
        else if (leiaute == QLatin1String("LAYOUT_J"))
            weighing::ImprimeRomaneioAbateDestino(RDprint1, false, arquivo, lote);
        else if (leiaute == QLatin1String("LAYOUT_G"))
            weighing::ImprimeRelatorioPesagensEmail(RDprint1, false, arquivo, lote);
        else
            weighing::ImprimeRomaneioPesagemEmail(RDprint1, false, arquivo, lote,
                                                  lotes.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
        nomes << nomeArquivoRomaneioLotes;
    }
    return nomes;
}

// Checks everything first, then produces the files, then stores the notification, so an early stop
// leaves nothing behind. It does not send the message itself: it stores a row with ENVIADO at 0,
// together with its attachments. It uses the option fields as they stand, which B_EnviaClick has
// just copied from the controls.
void TF_OrdemCompraDetalheRelAdiantamento::EnviarEmail() {
    // Asked before any query runs, so a refusal has no effect.
    if (ui::MessageBox(QStringLiteral("Deseja enviar o acerto para o email do Pecuarista?"), QStringLiteral("Atenção"),
                       ui::MB_YESNO | ui::MB_ICONWARNING) != ui::IDYES)
        return;
    Q_ParametrosEmail.Close();
    Q_ParametrosEmail.Open();
    PreparaRelatorio(vORDEM_COMPRA, vVALOR_ADIANTAMENTO, vFILTRA_LOTE_ABATE, vINFORMA_ADTO, vIMPRIME_RECIBO_UNICO, vIMPRIME_GRAXARIA);
    report::ReportLayout* relatorio = RelatorioDoLeiaute();
    if (relatorio == nullptr) return;
    // From here on the code does not care which layout is in use. Both queries return the farmer,
    // the slaughter date and the block of company and e-mail columns under the same names, and a
    // column read through this reference has to exist in both.
    db::Query& dados = relatorio == &ppRelatorioB ? Q_RelatorioB : Q_RelatorioA;
    // The addresses and the texts come from the first line, so without lines there is nothing to
    // build the message from.
    if (dados.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Não há linhas de acerto nos lotes escolhidos desta ordem de compra."), ui::MsgDlgType::Warning,
                       ui::mbOK);
        return;
    }
    // Reads the current row, which is the first one as the query has just been opened. The values
    // are copied into strings before the report is exported, so the message does not depend on
    // where the export leaves the query.
    auto campo = [&dados](const char* nome) { return dados.FieldByName(QString::fromLatin1(nome)).AsString().trimmed(); };
    // A missing slaughter date becomes an empty text, and its mark then simply disappears from the
    // message.
    const QString dataAbate = dados.FieldByName(QStringLiteral("DATA_ABATE")).IsNull()
                                  ? QString()
                                  : db::FormatDateTime(QStringLiteral("dd/mm/yyyy"), dados.FieldByName(QStringLiteral("DATA_ABATE")).AsDateTime());
    // Without a process row the templates read as empty texts. The subject then falls back to a
    // default, the sender to the company's purchasing address, and the message body stays empty.
    const bool temModelo = !Q_ParametrosEmail.IsEmpty();
    auto modelo = [&](const char* nome) {
        return temModelo ? Q_ParametrosEmail.FieldByName(QString::fromLatin1(nome)).AsString() : QString();
    };
    QString assunto = modelo("ASSUNTO");
    // A blank subject, from a missing template or one holding only spaces, is replaced: order 1234
    // gives "Acerto da Ordem de Compra 1234".
    if (assunto.trimmed().isEmpty()) assunto = QStringLiteral("Acerto da Ordem de Compra ") + inteiro(vORDEM_COMPRA);
    QString mensagem = modelo("MENSAGEM");
    // Marks that can appear in both the subject and the message. A mark whose value is empty is
    // replaced by nothing.
    const std::pair<const char*, QString> marcas[] = {{"<DATA_ABATE>", dataAbate},
                                                      {"<NOME_FANTASIA_EMPRESA>", campo("NOME_FANTASIA_EMPRESA")},
                                                      {"<CIDADE_EMPRESA>", campo("CIDADE_EMPRESA")},
                                                      {"<UF_EMPRESA>", campo("UF_EMPRESA")}};
    for (const auto& [marca, valor] : marcas) {
        assunto = SubstituiTexto(assunto, QString::fromLatin1(marca), valor);
        mensagem = SubstituiTexto(mensagem, QString::fromLatin1(marca), valor);
    }
    // The farmer's name is replaced only in the message, so this mark has no effect in a subject.
    mensagem = SubstituiTexto(mensagem, QStringLiteral("<NOME_PECUARISTA>"), campo("PECUARISTA"));

    // The sender set for the notification process comes first, then the company's purchasing
    // address. With neither, the sending stops with a message saying where to set it up.
    QString remetente = modelo("EMAIL_REMETENTE").trimmed();
    if (remetente.isEmpty()) remetente = campo("E_MAIL_COMPRADOR");
    if (remetente.isEmpty()) {
        ui::MessageDlg(QStringLiteral("É necessário configurar o e-mail do Setor de Compras. (Cadastro Empresa -> Parâmetros "
                                      "Internet ->  E-Mail Setor Compras)"),
                       ui::MsgDlgType::Error, ui::mbOK);
        return;
    }
    // One text that may hold several addresses separated by semicolons. It is stored as it is in a
    // single notification, so all of them share one message. The query gives null when the farmer
    // has neither a general nor a personal address, which reads as empty here.
    const QString destinatario = campo("E_MAIL_PECUARISTA");
    if (destinatario.isEmpty()) {
        ui::MessageDlg(QStringLiteral("Não existe e-mail cadastrado no cadastro do pecuarista! Verifique o e-mail configurado\n"
                                      "nos Dados Gerais da Entidade ou então e-mail do tipo \"Pessoal\" na relação de e-mails\n"
                                      "cadastrados."),
                       ui::MsgDlgType::Error, ui::mbOK);
        return;
    }

    // Every file is produced in a folder of this sending only, and the notification is
    // stored with all its files in one transaction: the sender never takes an e-mail
    // whose attachments are missing.
    QTemporaryDir pasta(QDir(QDir::tempPath()).filePath(QStringLiteral("orbex-acerto-XXXXXX")));
    if (!pasta.isValid())
        throw report::EReportError(QStringLiteral("Não foi possível criar a pasta temporária dos anexos do acerto."));
    // The contents are held in memory, as the folder and its files are removed when pasta goes out
    // of scope, and the inserts below work from these bytes.
    std::vector<std::pair<QString, QByteArray>> anexos;
    const QString nomeAcerto = NomeArquivoAcerto(vORDEM_COMPRA);
    report::exportPdf(report::prepareReport(*relatorio), pasta.filePath(nomeAcerto));
    anexos.emplace_back(nomeAcerto, leArquivo(pasta.filePath(nomeAcerto)));
    // The slaughter lists are optional and come after the settlement in the list of attachments.
    // An error while producing them leaves the function before the transaction starts.
    if (chkRomaneioDoAbate->Checked()) {
        // Stays empty when the lists are made lot by lot, since only layout H fills it.
        nomeArquivoRomaneio.clear();
        for (const QString& nome : GeraArquivosRomaneio(pasta.path())) anexos.emplace_back(nome, leArquivo(pasta.filePath(nome)));
    }

    db::Database& banco = db::Data_Base();
    // A transaction already open belongs to the caller. In that case this function neither commits
    // nor rolls back, and the rows stand or fall with the caller's work.
    const bool propria = !banco.InTransaction();
    if (propria) banco.StartTransaction();
    try {
        // The id is taken first because both the notification and each of its attachments carry
        // it.
        const double id = ProximaSequencia(QStringLiteral("ORBEX.SQ_NOTIFICACAO"));
        db::Query insere(banco);
        insere.SQL = {
            QStringLiteral("INSERT INTO ORBEX.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, TIPO,"),
            QStringLiteral("       REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)"),
            QStringLiteral("VALUES (:ID, :PROCESSO, TRUNC(SYSDATE()), :USUARIO, 'E', :REMETENTE, :DESTINATARIO, :ASSUNTO, :MENSAGEM,"),
            QStringLiteral("        0, 'ORBEX_PEC.LOTE_ABATE', '0', :EMPRESA)"),
        };
        insere.ParamByName(QStringLiteral("ID")).SetAsFloat(id);
        // Without a process row the id falls back to 8, the same process that Q_ParametrosEmail
        // looks for.
        insere.ParamByName(QStringLiteral("PROCESSO")).SetAsFloat(temModelo ? Q_ParametrosEmail.FieldByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).AsFloat() : 8);
        insere.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco().trimmed());
        insere.ParamByName(QStringLiteral("REMETENTE")).SetAsString(remetente);
        insere.ParamByName(QStringLiteral("DESTINATARIO")).SetAsString(destinatario);
        insere.ParamByName(QStringLiteral("ASSUNTO")).SetAsString(assunto);
        insere.ParamByName(QStringLiteral("MENSAGEM")).SetAsString(mensagem);
        // The company of the order, as found by Q_Parametros, and not the one the session is
        // working with.
        insere.ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(Q_Parametros.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
        insere.ExecSQL();
        db::Query anexo(banco);
        anexo.SQL = {
            QStringLiteral("INSERT INTO ORBEX.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO, NOME_ARQUIVO)"),
            QStringLiteral("VALUES (NEXTVAL('ORBEX.SQ_NOTIFICACAO_ANEXO'), :ID, :ANEXO, :NOME)"),
        };
        // One statement serves all the files. Its three parameters are bound again on each pass,
        // the notification's id included.
        for (const auto& [nome, bytes] : anexos) {
            anexo.ParamByName(QStringLiteral("ID")).SetAsFloat(id);
            anexo.ParamByName(QStringLiteral("ANEXO")).SetAsBytes(bytes);
            anexo.ParamByName(QStringLiteral("NOME")).SetAsString(nome);
            anexo.ExecSQL();
        }
        // Reached only after the last attachment is stored, so that the message and its files
        // become visible together.
        if (propria) banco.Commit();
    } catch (const std::exception& e) {
        // The second test covers an error after which the transaction is no longer open, where a
        // rollback would itself fail. The error is shown to the user and not passed on, so the
        // function returns normally.
        if (propria && banco.InTransaction()) banco.Rollback();
        ui::MessageDlg(QStringLiteral("Erro ao gerar Notificação. Erro: ") + QString::fromUtf8(e.what()), ui::MsgDlgType::Error, ui::mbOK);
    }
}

// Lays out report A once, from the constructor. Data reach it through pointers to the queries and
// through field names; what depends on the order or the company is decided in the beforePrint
// callbacks. Those look items up by the names given with named(), so a name changed here has to
// change in the callback too.
void TF_OrdemCompraDetalheRelAdiantamento::MontaRelatorioA() {
    report::ReportLayout& r = ppRelatorioA;
    r.title = QStringLiteral("Acerto");
    r.page.size = QPageSize::A4;
    r.page.margins = QMarginsF(8, 8, 8, 8);
    const double largura = r.printableWidth();
    db::DataSet* d = &Q_RelatorioA;
    const QString peso = QStringLiteral("#,##0.00");
    const QString valor = QStringLiteral("#,##0.00##");

    report::Band& cab = r.pageHeader;
    cab.height = 40;
    // An empty image that only reserves the place. The company's logo is loaded each time the band
    // prints.
    cab.addImage(QImage(), QRectF(0, 0, 40, 14)).named(QStringLiteral("Logotipo"));
    cab.addLabel(QStringLiteral("Acerto"), QRectF(largura - 60, 0, 60, 9)).bold().size(16).alignRight();
    cab.addLine(QLineF(0, 15, largura, 15));
    struct Rotulo {
        const char* texto;
        const char* campo;
        double x, y, w;
    };
    // Each entry gives a label, its field, the position and the field's width. The label takes 29
    // units, so the field starts at x + 29: "Data:" at 130 puts its value at 159. The label's item
    // is named after the field with R_ in front, which is how the callback finds the currency
    // pair.
    const Rotulo rotulos[] = {{"Ordem Compra:", "ID_ORDEM_COMPRA_GADO", 0, 16, 40},  {"Data:", "DATA", 130, 16, 30},
                              {"Pecuarista:", "PECUARISTA", 0, 20, 100},              {"Hora:", "HORA", 130, 20, 30},
                              {"Propriedade:", "PROPRIEDADE_RURAL", 0, 24, 100},      {"Lote:", "NUMERO_LOTE", 130, 24, 45},
                              {"Cidade:", "CIDADE", 0, 28, 70},                       {"UF:", "NOMEUF", 130, 28, 30},
                              {"Assessor Pecuário:", "ASSESSOR", 0, 32, 100},         {"Moneda:", "DESCRICAO_MOEDA", 130, 32, 40}};
    for (const Rotulo& l : rotulos) {
        const QString campo = QString::fromLatin1(l.campo);
        cab.addLabel(QString::fromUtf8(l.texto), QRectF(l.x, l.y, 29, 4)).bold().size(7).named(QStringLiteral("R_") + campo);
        // The order number gets the format "0" so that it prints as a whole number without
        // separators. The other header fields use their own text.
        cab.addField(campo, QRectF(l.x + 29, l.y, l.w, 4), campo == QLatin1String("ID_ORDEM_COMPRA_GADO") ? QStringLiteral("0") : QString())
            .size(7)
            .from(d)
            .named(campo);
    }
    // "Moneda:" is for plants outside Brazil (the country's code read either way).
    cab.beforePrint = [](report::Band::Event& e) {
        e.item(QStringLiteral("Logotipo")).image = LogotipoEmpresa();
        // A setting that is not a number converts to 0 and so counts as outside Brazil, which
        // makes the currency show.
        const int pais = BuscaConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt();
        const bool exterior = pais != 55 && pais != 1058;
        e.item(QStringLiteral("R_DESCRICAO_MOEDA")).visible = exterior;
        e.item(QStringLiteral("DESCRICAO_MOEDA")).visible = exterior;
    };

    struct Coluna {
        const char* titulo;
        const char* campo;
        double x, w;
        const char* formato;
    };
    // The columns touch each other: each x is the x before it plus its width, as in 16 + 32 = 48,
    // and the last one takes what is left of the page. Changing a width means moving all the
    // columns after it, and also the totals further down, which repeat the positions 99, 126, 143
    // and 160.
    const Coluna colunas[] = {{"Espécie", "ESPECIE_PESAGEM", 0, 16, ""},       {"Classificação", "CLASSIFICACAO", 16, 32, ""},
                              {"Tipificação", "TIPIFICACAO_NORMAL", 48, 18, ""}, {"Qualidade", "QUALIDADE", 66, 17, ""},
                              {"Idade", "ID_IDADE", 83, 16, ""},               {"Qtde.", "QUANTIDADE", 99, 9, "#,##0"},
                              {"Desconto(%)", "DESCONTO_EFETUADO", 108, 18, "#,##0.00"}, {"Bruto", "PESO", 126, 17, "#,##0.00"},
                              {"Líquido", "PESO_LIQUIDO", 143, 17, "#,##0.00"}, {"Unitário", "VALOR_UNITARIO", 160, 14, "#,##0.00##"},
                              {"Total", "TOTAL", 174, largura - 174, "#,##0.00##"}};
    report::Section& s = r.addSection(d, QStringLiteral("Linhas"));
    s.columnHeader.height = 6;
    s.detail.height = 4;
    for (const Coluna& c : colunas) {
        // A column with a format is a number and is aligned right, title and value alike. An empty
        // format marks text.
        const bool numero = *c.formato != 0;
        report::Item& t = s.columnHeader.addLabel(QString::fromUtf8(c.titulo), QRectF(c.x, 0.5, c.w, 5)).bold().size(7);
        report::Item& f = s.detail.addField(QString::fromLatin1(c.campo), QRectF(c.x, 0, c.w, 4), QString::fromLatin1(c.formato)).size(7);
        t.named(QStringLiteral("T_") + QString::fromLatin1(c.campo));
        f.named(QString::fromLatin1(c.campo));
        if (numero) {
            t.alignRight();
            f.alignRight();
        }
    }
    // The age column shows only where the company settles by the animals' age.
    s.columnHeader.beforePrint = [this](report::Band::Event& e) { e.item(QStringLiteral("T_ID_IDADE")).visible = idadeVisivel_; };
    s.detail.beforePrint = [this](report::Band::Event& e) { e.item(QStringLiteral("ID_IDADE")).visible = idadeVisivel_; };

    // The fetus weighings of the set's first lot.
    report::Section& feto = r.addSection(&Q_PesagemFeto, QStringLiteral("Feto"));
    // With no weighing the whole section is left out, so its title does not appear alone.
    feto.printWhenEmpty = false;
    feto.header.height = 10;
    feto.header.addLabel(QStringLiteral("Pesagem Feto"), QRectF(0, 1, 60, 4)).bold().size(7);
    feto.detail.height = 4;
    feto.footer.height = 5;
    struct ColunaFeto {
        const char* titulo;
        const char* campo;
        double x;
    };
    // The sequence column is 24 wide and the weights are 20, each weight starting where the one
    // before it ends. The footer sums the three weights but not the sequence, whose sum would mean
    // nothing.
    for (const ColunaFeto& c : {ColunaFeto{"Sequência Carcaça", "SEQUENCIA_ABATE", 0}, ColunaFeto{"Peso Líquido", "PESO", 26},
                                ColunaFeto{"Peso Bruto", "PESO_BRUTO", 46}, ColunaFeto{"Tara", "TARA", 66}}) {
        const QString campo = QString::fromLatin1(c.campo);
        const bool sequencia = campo == QLatin1String("SEQUENCIA_ABATE");
        report::Item& titulo = feto.header.addLabel(QString::fromUtf8(c.titulo), QRectF(c.x, 5.5, sequencia ? 24 : 20, 4)).bold().size(7);
        if (!sequencia) titulo.alignRight();
        feto.detail.addField(campo, QRectF(c.x, 0, sequencia ? 24 : 20, 4), sequencia ? QStringLiteral("0") : peso).size(7).alignRight();
        if (!sequencia)
            feto.footer.addAggregate(report::AggregateKind::Sum, campo, QRectF(c.x, 0.5, 20, 4), peso).size(7).bold().alignRight();
    }

    // The payee accounts: those linked to the order, else all the farmer's.
    for (db::Query* q : {&Q_AllContasBancarias2, &Q_AcertoContasBancarias}) {
        // The same section is laid out for both account queries. PreparaRelatorio leaves rows in
        // at most one of them, and printWhenEmpty hides the other, so the heading prints once at
        // most.
        report::Section& c = r.addSection(q, q == &Q_AcertoContasBancarias ? QStringLiteral("ContasVinculadas") : QStringLiteral("Contas"));
        c.printWhenEmpty = false;
        c.header.height = 10;
        c.header.addLabel(QStringLiteral("Contas Bancárias:"), QRectF(0, 1, 60, 4)).bold().size(7);
        c.detail.height = 4;
        struct ColunaConta {
            const char* titulo;
            const char* campo;
            double x, w;
        };
        for (const ColunaConta& k : {ColunaConta{"Banco", "BANCO", 0, 12}, ColunaConta{"Agência", "AGENCIA", 12, 16},
                                     ColunaConta{"DV", "DIGITO_AGENCIA", 28, 6}, ColunaConta{"Conta", "CONTA", 34, 22},
                                     ColunaConta{"DV", "DIGITO_CONTA", 56, 6}, ColunaConta{"Tipo", "TIPO_CONTA", 62, 18},
                                     ColunaConta{"Favorecido", "FAVORECIDO", 80, 70}, ColunaConta{"CNPJ/CPF", "CNPJ_CPF_FAVORECIDO", 150, 40}}) {
            c.header.addLabel(QString::fromUtf8(k.titulo), QRectF(k.x, 5.5, k.w, 4)).bold().size(7);
            c.detail.addField(QString::fromLatin1(k.campo), QRectF(k.x, 0, k.w, 4)).size(7);
        }
    }

    // The deductions down to the net amount; labels follow the company's parameters.
    report::Band& sum = r.summary;
    // Takes the footer of the first section, which is right only while the lines are the first
    // section added to the report. A section placed before them would receive these totals
    // instead.
    report::Band& tot = r.sections.front().footer;
    tot.height = 6;
    tot.addLine(QLineF(0, 0.5, largura, 0.5));
    tot.addLabel(QStringLiteral("Totais"), QRectF(0, 1, 30, 4)).bold().size(7);
    // The sums sit under their columns, so they use the same x and width as in the table of
    // columns above.
    tot.addAggregate(report::AggregateKind::Sum, QStringLiteral("QUANTIDADE"), QRectF(99, 1, 9, 4), QStringLiteral("#,##0")).size(7).bold().alignRight();
    tot.addAggregate(report::AggregateKind::Sum, QStringLiteral("PESO"), QRectF(126, 1, 17, 4), peso).size(7).bold().alignRight();
    tot.addAggregate(report::AggregateKind::Sum, QStringLiteral("PESO_LIQUIDO"), QRectF(143, 1, 17, 4), peso).size(7).bold().alignRight();
    // A calculated item, because the amount needs the prefix and decimals of the order's currency,
    // which a plain number format cannot choose. The value is the total that the query repeats on
    // each line, so it is read from the current row and not added up again.
    tot.addCalc(QStringLiteral("TOTAL_GERAL"), QRectF(160, 1, largura - 160, 4),
                [this](const report::PrintContext&) -> QVariant {
                    return FormataMoeda(Q_RelatorioA.FieldByName(QStringLiteral("DESCRICAO_MOEDA")).AsString(),
                                        Q_RelatorioA.FieldByName(QStringLiteral("TOTAL_GERAL")).AsFloat());
                })
        .size(7)
        .bold()
        .alignRight();
    struct Linha {
        const char* rotulo;
        const char* nome;
        const char* campo;
    };
    // Label, name of the label's item, and field. The texts for expenses, Funrural, Fundepec and
    // Fundeinfra are only starting values, replaced before printing. The fields are columns of the
    // totals, so they are the same on every line.
    const Linha linhas[] = {{"Despesas", "L_DESPESAS", "DESPESAS"},
                            {"Adiantamento", "L_ADIANTAMENTO", "VALOR_ADIANTAMENTO"},
                            {"IRRF", "L_IRRF", "VALOR_IRRF"},
                            {"CSLL", "L_CSLL", "VALOR_CSLL"},
                            {"Funrural", "L_FUNRURAL", "VALOR_FUNRURAL"},
                            {"Fundepec", "L_FUNDEPEC", "FUNDEPEC_IMPRESSO"},
                            {"Fundeinfra", "L_FUNDEINFRA", "VALOR_FUNDEINFRA"},
                            {"Bônus U.E.", "L_BONUS_UE", "BONUS_UE"},
                            {"Bônus Qualidade", "L_BONUS_QUALIDADE", "BONUS_QUALIDADE"},
                            {"Bônus Fidelidade", "L_BONUS_FIDELIDADE", "BONUS_FIDELIDADE"},
                            {"Valor GTA", "L_GTA", "VALOR_GTA"},
                            {"Valor Comissão", "L_COMISSAO", "VALOR_COMISSAO"},
                            {"Valor Frete", "L_FRETE", "VALOR_FRETE"},
                            {"Média Unitário", "L_MEDIO", "VALOR_UNITARIO_MEDIO"}};
    // The 14 rows start at 8 and take 4.5 each, which ends them at 71. The total, the due dates
    // and the remarks follow, the remarks starting at 83. What is left up to 101 is room for the
    // remarks to wrap, so an added row needs a taller band to keep it.
    sum.height = 101;
    double y = 8;
    for (const Linha& l : linhas) {
        const QString campo = QString::fromLatin1(l.campo);
        sum.addLabel(QString::fromUtf8(l.rotulo), QRectF(110, y, 35, 4)).size(7).bold().named(QString::fromLatin1(l.nome));
        sum.addField(campo, QRectF(150, y, largura - 150, 4), valor).size(7).alignRight().from(d).named(campo);
        // A bonus row also shows its percentage, taken from the column named PERC_ plus the
        // field's name, as BONUS_UE and PERC_BONUS_UE. A new bonus needs both columns in the query
        // and its name in the list of the callback below.
        if (campo.startsWith(QLatin1String("BONUS_"))) {
            sum.addLabel(QStringLiteral("%"), QRectF(137, y, 3, 4)).size(7).named(QStringLiteral("P_") + campo);
            sum.addField(QStringLiteral("PERC_") + campo, QRectF(140, y, 10, 4), QStringLiteral("#,##0.00")).size(7).alignRight().from(d)
                .named(QStringLiteral("PERC_") + campo);
        }
        y += 4.5;
    }
    sum.addLabel(QStringLiteral("Total Geral"), QRectF(110, y + 1, 40, 4)).size(8).bold().named(QStringLiteral("L_TOTAL_GERAL"));
    sum.addLine(QLineF(110, y + 0.5, largura, y + 0.5)).named(QStringLiteral("LinhaTotalGeral"));
    // The net amount worked out by the query. Expenses, advance, withheld taxes and state levies
    // are subtracted; bonuses, commission, freight and GTA are added. With a total of 60000, an
    // advance of 10000, Funrural of 900, Fundepec of 100 and the rest at zero, it prints 49000.
    sum.addField(QStringLiteral("VALOR_TOTAL_GERAL"), QRectF(150, y + 1, largura - 150, 4), valor).size(8).bold().alignRight().from(d)
        .named(QStringLiteral("VALOR_TOTAL_GERAL"));
    y += 7;
    sum.addLabel(QStringLiteral("Vencimento(s):"), QRectF(0, y, 25, 4)).size(7).bold();
    // Comes from a query of its own with one row for the whole set, which is why it names another
    // data source than its neighbours.
    sum.addField(QStringLiteral("VENCIMENTO"), QRectF(25, y, largura - 25, 4)).size(7).wrap().from(&Q_AcertoFormaPagamento);
    sum.addLabel(QStringLiteral("Observações:"), QRectF(0, y + 5, 25, 4)).size(7).bold();
    sum.addField(QStringLiteral("OBSERVACOES_ACERTO"), QRectF(25, y + 5, largura - 25, 4)).size(7).wrap().from(d);
    // Applies the company's parameters each time the summary prints, so one layout serves
    // companies with different settings. It needs the two parameter queries that PreparaRelatorio
    // opens.
    sum.beforePrint = [this](report::Band::Event& e) {
        const db::DataSet& p = Q_Parametros;
        auto param = [&p](const char* n) -> const db::Field& { return p.FieldByName(QString::fromLatin1(n)); };
        e.item(QStringLiteral("L_DESPESAS")).text =
            param("DIGITA_FUNRURAL_ORDEM_COMPRA").AsInteger() == 1 ? QStringLiteral("Descontos") : QStringLiteral("Despesas");
        // Hides the Funrural label and value together. The query uses the same parameter and
        // leaves the amount out of the net value when it is not 1, so the printed deductions still
        // lead to the printed result.
        const bool inss = param("IMPRIME_INSS").AsInteger() == 1;
        e.item(QStringLiteral("L_FUNRURAL")).text = param("DESCRICAO_FUNRURAL").AsString();
        e.item(QStringLiteral("L_FUNRURAL")).visible = inss;
        e.item(QStringLiteral("VALOR_FUNRURAL")).visible = inss;
        // Tested for an open query with rows first, because the summary can be reached with no
        // lines. The test has to match the query's own: when Fundesa is above 0 the printed column
        // holds Fundesa and not Fundepec, and the label must say the same.
        const bool fundesa = Q_RelatorioA.Active() && !Q_RelatorioA.IsEmpty() &&
                             Q_RelatorioA.FieldByName(QStringLiteral("VALOR_FUNDESA")).AsFloat() > 0;
        e.item(QStringLiteral("L_FUNDEPEC")).text = fundesa ? QStringLiteral("Fundesa") : param("DESCRICAO_CAMPO_FUNDEPEC").AsString();
        e.item(QStringLiteral("L_FUNDEINFRA")).text = param("DESCRICAO_CAMPO_FUNDEINFRA").AsString();
        // With the parameter off, the query also gives 0 for GTA, commission and freight, so the
        // hidden rows do not change the net value.
        const bool gta = param("IMPR_FRETE_COMISS_DESPESA_GTA").AsInteger() == 1;
        for (const char* n : {"L_GTA", "VALOR_GTA", "L_COMISSAO", "VALOR_COMISSAO", "L_FRETE", "VALOR_FRETE"})
            e.item(QString::fromLatin1(n)).visible = gta;
        // This follows the company's setting alone. The query also asks that the order take part
        // in the programme, so for an order outside it the bonus rows print with amounts of zero.
        const bool bonus = Q_Parametro_Compra.Active() && !Q_Parametro_Compra.IsEmpty() &&
                           Q_Parametro_Compra.FieldByName(QStringLiteral("PROGRAMA_BONUS")).AsInteger() == 1;
        // Hides the total's label and rule together with the bonuses. The amount beside them is a
        // separate item, which this callback does not touch.
        e.item(QStringLiteral("L_TOTAL_GERAL")).visible = bonus;
        e.item(QStringLiteral("LinhaTotalGeral")).visible = bonus;
        // Each bonus is made of four items: its label, its amount, the percent sign and the
        // percentage.
        for (const char* b : {"BONUS_UE", "BONUS_QUALIDADE", "BONUS_FIDELIDADE"})
            for (const QString& nome : {QStringLiteral("L_") + QString::fromLatin1(b), QString::fromLatin1(b),
                                        QStringLiteral("P_") + QString::fromLatin1(b), QStringLiteral("PERC_") + QString::fromLatin1(b)})
                e.item(nome).visible = bonus;
    };

    r.pageFooter.height = 6;
    r.pageFooter.addLine(QLineF(0, 0.5, largura, 0.5));
    r.pageFooter.addLabel(QStringLiteral("Orbex - Compra de Gado"), QRectF(0, 1.5, 50, 4)).size(7);
    r.pageFooter.addSystem(QStringLiteral("Emissão: {DATETIME}"), QRectF(55, 1.5, 55, 4)).size(7);
    r.pageFooter.addSystem(QStringLiteral("Pag.: {PAGE} de {PAGES}"), QRectF(110, 1.5, 30, 4)).size(7);
    r.pageFooter.addLabel(QString(), QRectF(largura - 50, 1.5, 50, 4)).size(7).alignRight().named(QStringLiteral("Usuario"));
    // Read when the page prints and not when the layout is built, since the layout is made only
    // once.
    r.pageFooter.beforePrint = [](report::Band::Event& e) { e.item(QStringLiteral("Usuario")).text = UsuarioBanco(); };
}

// Lays out report B once, from the constructor, as a series of receipts. Each group has its own
// header, column titles, lines, deductions and summaries, whereas layout A prints one settlement
// for the whole set. The callbacks use the order, filter and receipt choice stored by the last
// PreparaRelatorio.
void TF_OrdemCompraDetalheRelAdiantamento::MontaRelatorioB() {
    report::ReportLayout& r = ppRelatorioB;
    r.title = QStringLiteral("Acerto");
    r.page.size = QPageSize::A4;
    r.page.margins = QMarginsF(8, 8, 8, 8);
    const double largura = r.printableWidth();
    db::DataSet* d = &Q_RelatorioB;
    const QString kg = QStringLiteral("#,##0.00");
    const QString valor = QStringLiteral("#,##0.00##");

    r.titleBand.height = 16;
    r.titleBand.addImage(QImage(), QRectF(0, 0, 40, 14)).named(QStringLiteral("Logotipo"));
    r.titleBand.addLabel(QStringLiteral("Acerto"), QRectF(largura - 60, 0, 60, 9)).bold().size(16).alignRight();
    r.titleBand.beforePrint = [](report::Band::Event& e) { e.item(QStringLiteral("Logotipo")).image = LogotipoEmpresa(); };

    report::Section& s = r.addSection(d, QStringLiteral("Linhas"));
    // A new receipt starts when SEQUENCIA_GRUPO changes, which works because the query sorts by
    // that value first. For a single receipt it is 0 on all lines, so there is only one group.
    report::Group& g = s.addGroup(QStringLiteral("Grupo"), {QStringLiteral("SEQUENCIA_GRUPO")});
    g.header.height = 30;
    // Keeps the header from being left alone at the foot of a page, apart from its first line.
    g.header.keepWithNext = true;
    g.header.addLine(QLineF(0, 0.5, largura, 0.5));
    struct Rotulo {
        const char* texto;
        const char* campo;
        double x, y, w;
        const char* formato;
    };
    // The entry without a field is the order number. The query of layout B does not return it, so
    // the loop prints it from ultimaOrdem_ instead.
    const Rotulo rotulos[] = {{"Ordem Compra:", "", 0, 1, 40, ""},           {"Data:", "DATA_ABATE", 130, 1, 30, "dd/mm/yyyy"},
                              {"Assessor Pecuário:", "ASSESSOR", 0, 5, 100, ""}, {"Hora:", "HORA", 130, 5, 30, ""},
                              {"Pecuarista:", "PECUARISTA", 0, 9, 100, ""},      {"Lote / Sequencia:", "LOTE", 130, 9, 45, ""},
                              {"Propriedade:", "PROPRIEDADE", 0, 13, 100, ""},   {"UF:", "UF", 130, 13, 30, ""},
                              {"Cidade:", "CIDADE", 0, 17, 100, ""}};
    for (const Rotulo& l : rotulos) {
        g.header.addLabel(QString::fromUtf8(l.texto), QRectF(l.x, l.y, 29, 4)).bold().size(7);
        if (*l.campo)
            g.header.addField(QString::fromLatin1(l.campo), QRectF(l.x + 29, l.y, l.w, 4), QString::fromLatin1(l.formato)).size(7);
        else
            g.header.addCalc(QStringLiteral("ORDEM"), QRectF(l.x + 29, l.y, l.w, 4),
                             [this](const report::PrintContext&) -> QVariant { return inteiro(ultimaOrdem_); })
                .size(7);
    }
    struct Coluna {
        const char* titulo;
        const char* campo;
        double x, w;
        const char* formato;
    };
    // The titles go into the group's header, so they are repeated with each receipt. The footer
    // sums further down use the same x and width as these columns and have to move with them. The
    // age comes last and takes the remaining width.
    const Coluna colunas[] = {{"Espécie", "ESPECIE", 0, 18, ""},           {"Classificação", "CLASSIFICACAO", 18, 32, ""},
                              {"Tipificação", "TIPIFICACAO", 50, 20, ""},   {"Qualidade", "QUALIDADE", 70, 18, ""},
                              {"Qtde.", "QUANTIDADE", 88, 10, "#,##0"},      {"Líquido", "PESO_LIQUIDO", 98, 17, "#,##0.00"},
                              {"Unitário", "VALOR_UNITARIO", 115, 15, "#,##0.00##"}, {"@ Total", "ARROBA", 130, 15, "#,##0.00"},
                              {"Total", "VALOR_TOTAL", 145, 20, "#,##0.00##"}, {"@ Média", "ARROBA_MEDIA", 166, 13, "#,##0.00"},
                              {"Idade", "IDADE", 181, largura - 181, ""}};
    s.detail.height = 4;
    for (const Coluna& c : colunas) {
        // As in layout A, a format marks a number and aligns both title and value to the right.
        const bool numero = *c.formato != 0;
        const QString campo = QString::fromLatin1(c.campo);
        report::Item& t = g.header.addLabel(QString::fromUtf8(c.titulo), QRectF(c.x, 24, c.w, 5)).bold().size(7);
        t.named(QStringLiteral("T_") + campo);
        report::Item& f = s.detail.addField(campo, QRectF(c.x, 0, c.w, 4), QString::fromLatin1(c.formato)).size(7);
        f.named(campo);
        if (numero) {
            t.alignRight();
            f.alignRight();
        }
    }
    // The age title and its value are in different bands, so each is hidden by its own callback.
    g.header.beforePrint = [this](report::Band::Event& e) { e.item(QStringLiteral("T_IDADE")).visible = idadeVisivel_; };
    s.detail.beforePrint = [this](report::Band::Event& e) { e.item(QStringLiteral("IDADE")).visible = idadeVisivel_; };

    // The group's sums and its deductions down to the net value.
    report::Band& f = g.footer;
    f.height = 26;
    f.addLine(QLineF(0, 0.5, largura, 0.5));
    f.addAggregate(report::AggregateKind::Sum, QStringLiteral("QUANTIDADE"), QRectF(88, 1, 10, 4), QStringLiteral("#,##0")).size(7).bold().alignRight();
    f.addAggregate(report::AggregateKind::Sum, QStringLiteral("PESO_LIQUIDO"), QRectF(98, 1, 17, 4), kg).size(7).bold().alignRight();
    // A field and not an aggregate, because averaging the lines' prices would ignore their
    // weights. With 100 arrobas at 300 and 300 arrobas at 280 the query gives 114000 / 400 = 285,
    // where the plain mean of the two prices would be 290.
    f.addField(QStringLiteral("MEDIA_VALOR_UNITARIO"), QRectF(115, 1, 15, 4), valor).size(7).bold().alignRight();
    f.addAggregate(report::AggregateKind::Sum, QStringLiteral("ARROBA"), QRectF(130, 1, 15, 4), kg).size(7).bold().alignRight();
    f.addAggregate(report::AggregateKind::Sum, QStringLiteral("VALOR_TOTAL"), QRectF(145, 1, 20, 4), valor).size(7).bold().alignRight();
    // In spite of its name the column holds the group's average per head, in arrobas, and so it
    // stands under the average column: 3000 kg over 10 head gives 20.
    f.addField(QStringLiteral("TOTAL_ARROBA"), QRectF(166, 1, 13, 4), kg).size(7).bold().alignRight();
    struct Linha {
        const char* rotulo;
        const char* campo;
        double y;
    };
    // The positions are written out here, and the last row ends at 22 + 4 = 26, the full height of
    // the band. Another deduction needs a taller band, and has to enter the net value in the query
    // as well.
    const Linha linhas[] = {{"Funrural:", "FUNRURAL", 6},       {"Adiantamento", "ADIANTAMENTO", 10},
                            {"FundePec:", "VALOR_FUNDEPEC", 14}, {"FundeInfra", "FUNDEINFRA", 18},
                            {"Valor Líquido:", "VALOR_LIQUIDO", 22}};
    for (const Linha& l : linhas) {
        // Every label gets a name, but only the Fundepec one is looked up, to change its text.
        f.addLabel(QString::fromUtf8(l.rotulo), QRectF(110, l.y, 35, 4)).size(7).bold().named(QStringLiteral("L_") + QString::fromLatin1(l.campo));
        f.addField(QString::fromLatin1(l.campo), QRectF(145, l.y, 32, 4), valor).size(7).alignRight();
    }
    f.beforePrint = [](report::Band::Event& e) {
        // Guards against a band printed without a data set. The condition repeats the one in the
        // query, where an amount of Fundesa above 0 takes the place of Fundepec in the printed
        // column, so the two have to change together.
        const bool fundesa = e.context.dataSet != nullptr && e.context.dataSet->FieldByName(QStringLiteral("FUNDESA")).AsFloat() > 0;
        e.item(QStringLiteral("L_VALOR_FUNDEPEC")).text = fundesa ? QStringLiteral("Fundesa") : QStringLiteral("FundePec:");
    };

    // After each group: the fetus weighings of its lot, its quality and age summaries.
    report::Section& feto = g.addSubReport(&Q_PesagemFeto, QStringLiteral("Feto"));
    feto.printWhenEmpty = false;
    // Runs before the sub-report of each group and loads the weighings of LOTE_FETO, the lowest
    // lot id in that group. For a receipt with one lot that is the lot itself.
    feto.prepare = [this](const report::PrintContext& c) { AbrePesagemFeto(c.dataSet->FieldByName(QStringLiteral("LOTE_FETO")).AsFloat()); };
    // Gives the three sub-reports the same look: hidden when empty, a title, a row of column
    // titles and one row per record. It captures local variables by reference, which holds only
    // because it is called before this function returns and is not stored anywhere.
    auto resumo = [&](report::Section& sec, const QString& titulo, std::initializer_list<Coluna> cols) {
        sec.printWhenEmpty = false;
        sec.header.height = 10;
        sec.header.addLabel(titulo, QRectF(0, 1, 100, 4)).bold().size(7);
        sec.detail.height = 4;
        for (const Coluna& c : cols) {
            const bool numero = *c.formato != 0;
            report::Item& t = sec.header.addLabel(QString::fromUtf8(c.titulo), QRectF(c.x, 5.5, c.w, 4)).bold().size(7);
            report::Item& v = sec.detail.addField(QString::fromLatin1(c.campo), QRectF(c.x, 0, c.w, 4), QString::fromLatin1(c.formato)).size(7);
            if (numero) {
                t.alignRight();
                v.alignRight();
            }
        }
    };
    resumo(feto, QStringLiteral("Pesagem Feto"),
           {{"Sequência Carcaça", "SEQUENCIA_ABATE", 0, 25, "0"}, {"Peso Líquido", "PESO", 26, 20, "#,##0.00"},
            {"Tara", "TARA", 45, 20, "#,##0.00"}, {"Peso Bruto", "PESO_BRUTO", 65, 20, "#,##0.00"}});
    // Builds the callback that loads a summary for the current group. It keeps a reference to the
    // query it is given and runs when the report is produced, long after this function has ended,
    // so it must be given a query that belongs to the form and not a local one.
    auto preparaResumo = [this](db::Query& q) {
        return [this, &q](const report::PrintContext& c) {
            q.Close();
            // The same order, lot filter and receipt choice as the lines. If they differed, the
            // group numbers would be worked out in another way and the summary would cover other
            // lots.
            q.ParamByName(QStringLiteral("ORDEM")).SetAsFloat(ultimaOrdem_);
            q.ParamByName(QStringLiteral("FILTRA_LOTE")).SetAsInteger(filtroLote_);
            q.ParamByName(QStringLiteral("RECIBO_UNICO")).SetAsInteger(reciboUnico_);
            // The shared head of the queries names this parameter, so it has to be bound, but
            // neither summary reads it. The 0 therefore has no effect on their figures.
            q.ParamByName(QStringLiteral("IMPRIME_GRAXARIA")).SetAsInteger(0);
            // The number the lines were grouped by goes back in as the filter: 0 brings in the
            // whole set for a single receipt, otherwise it is the id of one lot.
            q.ParamByName(QStringLiteral("GRUPO")).SetAsFloat(c.dataSet->FieldByName(QStringLiteral("SEQUENCIA_GRUPO")).AsFloat());
            q.Open();
        };
    };
    report::Section& qualidade = g.addSubReport(&Q_ResumoQualidadeB, QStringLiteral("ResumoQualidade"));
    // Each sub-report is paired with the query it prints, so the query given to preparaResumo must
    // be the one passed to addSubReport.
    qualidade.prepare = preparaResumo(Q_ResumoQualidadeB);
    resumo(qualidade, QStringLiteral("Resumo por Acabamento de Carcaça"),
           {{"Qualidade", "QUALIDADE", 0, 40, ""}, {"Qtde.", "QUANTIDADE", 40, 15, "#,##0"}, {"%", "PERCENTUAL", 55, 12, "0"},
            {"Líquido", "PESO_LIQUIDO", 67, 20, "#,##0.00"}, {"Média kg", "MEDIA_PESO", 87, 18, "#,##0.00"},
            {"Média @", "MEDIA_ARROBA", 105, 18, "#,##0.00"}});
    report::Section& idade = g.addSubReport(&Q_ResumoIdadeB, QStringLiteral("ResumoIdade"));
    // This summary prints for any company that has ages recorded, since idadeVisivel_ hides only
    // the age column of the lines.
    idade.prepare = preparaResumo(Q_ResumoIdadeB);
    resumo(idade, QStringLiteral("Resumo por Idade do Animal"),
           {{"Idade", "IDADE", 0, 40, ""}, {"Qtde.", "QUANTIDADE", 40, 15, "#,##0"}, {"Líquido", "PESO_LIQUIDO", 67, 20, "#,##0.00"},
            {"Média kg", "MEDIA_PESO", 87, 18, "#,##0.00"}, {"Média @", "MEDIA_ARROBA", 105, 18, "#,##0.00"}});

    r.summary.height = 12;
    r.summary.addLabel(QStringLiteral("Vencimento:"), QRectF(0, 1, 25, 4)).bold().size(7);
    // The latest due date among the order's payment terms, the same on every line. A term without
    // a due date of its own counts from its date plus its days, so the 1st with 30 days gives the
    // 31st in a month that has one.
    r.summary.addField(QStringLiteral("VENCIMENTO"), QRectF(25, 1, 40, 4), QStringLiteral("dd/mm/yyyy")).size(7).from(d);
    r.summary.addLabel(QStringLiteral("Observações:"), QRectF(0, 6, 25, 4)).bold().size(7);
    r.summary.addField(QStringLiteral("OBSERVACAO"), QRectF(25, 6, largura - 25, 4)).size(7).wrap().from(d);

    r.pageFooter.height = 6;
    r.pageFooter.addLine(QLineF(0, 0.5, largura, 0.5));
    r.pageFooter.addLabel(QStringLiteral("Orbex - Compra de Gado"), QRectF(0, 1.5, 50, 4)).size(7);
    r.pageFooter.addLabel(QString(), QRectF(55, 1.5, 40, 4)).size(7).named(QStringLiteral("Usuario"));
    r.pageFooter.addSystem(QStringLiteral("{DATE} {TIME}"), QRectF(100, 1.5, 40, 4)).size(7);
    r.pageFooter.addSystem(QStringLiteral("Pag.: {PAGE} de {PAGES}"), QRectF(largura - 30, 1.5, 30, 4)).size(7).alignRight();
    // The user's name is filled in while printing, as the label is created empty.
    r.pageFooter.beforePrint = [](report::Band::Event& e) { e.item(QStringLiteral("Usuario")).text = UsuarioBanco(); };
}

namespace ordem_compra {

// Finds the Funrural rate to withhold from a farmer, in percent. An empty result means that
// nothing applies: the farmer is not registered, DESTACA_FUNRURAL is not 1, or the incidence is
// neither R nor F. That differs from a rate of 0, which a farmer with an individual rate can have.
// With 1.5 and 2 passed in and incidence R, an individual gets 1.5 and a company gets 2.
std::optional<double> AliquotaFunruralPecuarista(const QVariant& idEntidade, double pessoaFisica, double pessoaJuridica) {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT /*PRG# 3356*/ DESTACA_FUNRURAL, TIPO_PESSOA, NVL(INCIDENCIA_FUNRURAL, 'R') INCIDENCIA_FUNRURAL,"),
             QStringLiteral("       NVL(ALIQUOTA_FUNRURAL, 0) ALIQUOTA_FUNRURAL"),
             QStringLiteral("  FROM ORBEX_PEC.PECUARISTA WHERE ID_ENTIDADE = :ID_ENTIDADE")};
    // A null id matches no row, so an order without an owner leads to the empty result.
    q.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(idEntidade);
    q.Open();
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("DESTACA_FUNRURAL")).AsFloat() != 1) return std::nullopt;
    // The query turns a missing incidence into R, so farmers who were never given one follow the
    // company's general rates.
    const QString incidencia = q.FieldByName(QStringLiteral("INCIDENCIA_FUNRURAL")).AsString();
    if (incidencia == QLatin1String("R"))
        return q.FieldByName(QStringLiteral("TIPO_PESSOA")).AsString() == QLatin1String("F") ? pessoaFisica : pessoaJuridica;
    // This F is a kind of incidence, the farmer's own rate, and has nothing to do with the F that
    // marks an individual in TIPO_PESSOA above.
    if (incidencia == QLatin1String("F")) return q.FieldByName(QStringLiteral("ALIQUOTA_FUNRURAL")).AsFloat();
    return std::nullopt;
}

// Gives the rate for an order from its owner and the parameters of the order's company. Here the
// cases in which nothing applies all become 0, so the result can go straight into a calculation,
// but it no longer tells a missing rate from a zero one.
double AliquotaFunruralOrdem(double ordem) {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT O.ID_ENTIDADE_PROPRIETARIO, P.IMPRIME_INSS, P.FUNRURAL_PESSOA_FISICA, P.FUNRURAL_PESSOA_JURIDICA"),
             QStringLiteral("  FROM ORBEX_PEC.ORDEM_COMPRA_GADO O"),
             QStringLiteral("  JOIN ORBEX_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = O.CODIGO_EMPRESA"),
             QStringLiteral(" WHERE O.ID_ORDEM_COMPRA_GADO = :ORDEM")};
    q.ParamByName(QStringLiteral("ORDEM")).SetAsFloat(ordem);
    q.Open();
    // An unknown order and a company that does not print the deduction both give 0, without
    // looking at the farmer.
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("IMPRIME_INSS")).AsFloat() != 1) return 0;
    // The company supplies the two general rates, and the farmer's own record decides whether one
    // of them, an individual rate or none is used.
    return AliquotaFunruralPecuarista(q.FieldByName(QStringLiteral("ID_ENTIDADE_PROPRIETARIO")).Value(),
                                      q.FieldByName(QStringLiteral("FUNRURAL_PESSOA_FISICA")).AsFloat(),
                                      q.FieldByName(QStringLiteral("FUNRURAL_PESSOA_JURIDICA")).AsFloat())
        .value_or(0);
}

}  // namespace ordem_compra
