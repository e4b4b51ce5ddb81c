/*
 * Generates, stores, announces and prints the boletos of open receivable titles. GerarBoleto opens
 * the title query and walks its rows: a title's stored PDF is reused, or NumeraTituloAtual draws
 * its bank number and GravaNovoBoleto fills, checks, draws and stores a new one; the files are
 * then merged into one print. The steps share the query's current row and the members
 * NumeraTituloAtual sets, so numbering comes before the fill and the cursor moves on after both.
 * Accounts marked for the CobreBemX component take a separate path, and the form also builds the
 * duplicata report.
 */
#include "src/boleto/U_EdocImpressaoBoleto.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <optional>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Format.h"
#include "platform/data/Transaction.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

#include "src/boleto/NotificacaoEnvioBoleto.h"
#include "src/boleto/U_MensagemNossoNumero.h"
#include "src/boleto/U_Rel_DivergenciaHomologacao.h"
#include "src/boleto/U_ValidacaoHomologacaoBoleto.h"
#include "src/boleto/classes/gbBoleto.h"
#include "src/edoc/U_eDoc.h"
#include "src/forms/BaseForms.h"
#include "src/frame/Rotinas.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Arquivos.h"
#include "src/frame/U_ORBEX_Texto.h"

TF_eDocImpressaoBoleto* F_eDocImpressaoBoleto = nullptr;

namespace {

// The boleto row of one open receivable title (see the unit's comment). Both texts
// share it; they differ in how the title's invoice is reached (the main text through
// the sales order of the title relation, outer-joined; the other through the invoice
// the relation names, with the bank inner-joined), in the instructions a bank must
// not receive, the payer's document and where the DAYCOVAL codes come from.
// Each title gives one row: the title relation is read once per title (its first
// link), and the client's collection instructions, whose complement no fill reads,
// are not joined at all, so a client with several of them no longer prints each of
// its titles once per instruction.
// `nota`: the older row of the invoice boleto print (TextoBoletosNota).
QStringList TextoBoletos(bool avulso, bool nota = false)
{
    // The number printed as the document follows the bank's setting: P takes the sales order, N
    // the invoice, anything else the title. NVL falls back to the title number when the relation
    // gives no order or invoice. With N, title 5501 of invoice 880 prints 880; without an invoice
    // it prints 5501.
    const QString numeroDocumento = QStringLiteral(
        "               CASE B.NUMERO_DOCUMENTO_BOLETO WHEN 'P' THEN NVL(CAST(R.NUMERO_PEDIDO AS VARCHAR), T.NUMERO_TITULO)"
        " WHEN 'N' THEN NVL(CAST(R.NOTA_SAIDA AS VARCHAR), T.NUMERO_TITULO) ELSE T.NUMERO_TITULO END");
    // The outer T is the finished row, so its VALOR is the amount chosen by OPCAO_VALOR, while
    // inside the subquery T.VALOR is the title's own amount. For a title of 1000 with 600 open,
    // option 1, 5% discount and 2% fine, VALOR_DESCONTO is 30.00 and VALOR_MULTA is 20.00.
    // VENCIMENTO_JULIANO joins the day of the year to the last digit of the year: 15/02/2025 gives
    // 0465. Account columns come from A, which is the title's account or, failing that, the bank's
    // default one.
    QStringList sql = {
        QStringLiteral("SELECT /*PRG# 4400*/ T.*, ROUND(T.VALOR * T.DESCONTO / 100, 2) VALOR_DESCONTO"),
        QStringLiteral("  FROM (SELECT T.SEQUENCIAL_TITULO_RECEBER, T.CODIGO_BANCO, T.BANCO_CORRESPONDENTE, T.SEQ_CONTA_CORRESPONDENTE,"),
        QStringLiteral("               A.SEQUENCIAL_CONTA_CORRENTE SEQ_CONTA_CORRENTE_DEFAULT, A.NUMERO_CONTA CONTA_CORRENTE_DEFAULT,"),
        QStringLiteral("               A.DIGITO DIGITO_CONTA_CORRENTE_DEFAULT, A.ID_TIPO_CONTA TIPO_CONTA,"),
        numeroDocumento + QStringLiteral(" NUMERO_TITULO,"),
        numeroDocumento + QStringLiteral(" NUMERO_DOCUMENTO,"),
        QStringLiteral("               B.NUMERO_DOCUMENTO_BOLETO, E.IMPRESSAO_VENCIMENTO_FAT, T.DATA_EMISSAO, V.DATA_VENCIMENTO, V.VALOR,"),
        QStringLiteral("               T.DESCONTO, T.DATA_DESCONTO, T.MORA_DIARIA, E.MULTA, E.PERCENTUAL_MORA_DIARIA,"),
        QStringLiteral("               ROUND(T.VALOR * T.MULTA / 100, 2) VALOR_MULTA, CTR.DIAS_PROTESTO,"),
        QStringLiteral("               CASE WHEN CTR.DIAS_PROTESTO > 0 THEN TO_CHAR(V.DATA_VENCIMENTO + CAST(CTR.DIAS_PROTESTO AS INTEGER),"
                       " 'DD/MM/YYYY') END DATA_PROTESTO,"),
        QStringLiteral("               TO_CHAR(V.DATA_VENCIMENTO, 'DDD') || SUBSTR(TO_CHAR(V.DATA_VENCIMENTO, 'YYYY'), 4, 1) VENCIMENTO_JULIANO,"),
        avulso || nota ? QStringLiteral("               ORBEX_FIN.PARCELA(T.SEQUENCIAL_TITULO_RECEBER) PARCELA,")
               : QStringLiteral("               CASE WHEN T.CODIGO_BANCO = 756 THEN '001' ELSE ORBEX_FIN.PARCELA(T.SEQUENCIAL_TITULO_RECEBER) END PARCELA,"),
        QStringLiteral("               NVL(E.TIPO_IDENTIFICADOR_BOLETO, 4) TIPO_IDENTIFICADOR_BOLETO, NVL(E.COBRANCA_REGISTRADA, 1) COBRANCA_REGISTRADA,"),
        QStringLiteral("               CASE WHEN T.SEQ_CONTA_CORRESPONDENTE IS NOT NULL THEN BTC.LOCAL_PAGAMENTO ELSE B.LOCAL_PAGAMENTO END LOCAL_PAGAMENTO,"),
        QStringLiteral("               E.CODIGO_CARTEIRA CARTEIRA, CTR.CARTEIRA_IMPRESSAO, CTR.ESPECIE_BOLETO,"
                       " NVL(CTR.TIPO_COBRANCA_CARTEIRA, 0) TIPO_COBRANCA_CARTEIRA,"),
        QStringLiteral("               A.NOME_CEDENTE, A.NOME_BENEFICIARIO, A.IMPRIME_ENDERECO_CEDENTE,"),
        QStringLiteral("               CASE WHEN A.IMPRIME_ENDERECO_CEDENTE = 1"),
        QStringLiteral("                    THEN CONCAT(A.ENDERECO, ',', A.NUMERO, ' - ', A.BAIRRO, ' - ', A.CIDADE, ' - ', A.UF, ' - CEP: ', A.CEP)"),
        QStringLiteral("                    WHEN ECT.ENDERECO IS NOT NULL THEN CONCAT(ECT.ENDERECO, ', ', ECT.NUMERO, ' ', ECT.BAIRRO)"),
        QStringLiteral("                    ELSE CONCAT(EMP.ENDERECO, ', ', EMP.NUMERO, ' ', EMP.BAIRRO) END ENDERECO_CEDENTE,"),
        QStringLiteral("               CASE WHEN ECT.CEP IS NOT NULL THEN CONCAT(ECT.CEP, ' ', ECT.CIDADE, ' ', ECT.UF)"),
        QStringLiteral("                    ELSE CONCAT(EMP.CEP, ' ', EMP.CIDADE, ' ', EMP.UF) END COMPLEMENTO_CEDENTE,"),
        QStringLiteral("               CASE WHEN B.TIPO_NUMERACAO_BOLETO = 'B' THEN B.CODIGO_EMPRESA_BANCO ELSE A.CODIGO_CEDENTE END CODIGO_CEDENTE,"),
        QStringLiteral("               CASE WHEN B.TIPO_NUMERACAO_BOLETO = 'B' THEN B.DIGITO_EMPRESA_BANCO ELSE A.DIGITO_CEDENTE END DIGITO_CEDENTE,"),
        QStringLiteral("               ORBEX_FIN.PKG_REMESSA__FORMATA_CODIGO_CEDENTE(T.CODIGO_BANCO,"),
        QStringLiteral("                   CASE WHEN B.TIPO_NUMERACAO_BOLETO = 'B' THEN CONCAT(B.CODIGO_EMPRESA_BANCO, B.DIGITO_EMPRESA_BANCO)"),
        QStringLiteral("                        ELSE CONCAT(A.CODIGO_CEDENTE, A.DIGITO_CEDENTE) END) CODIGO_CEDENTE_FORMATADO,"),
        QStringLiteral("               A.CODIGO_EMPRESA_BANCO, A.IDENTIFICACAO_EMPRESA_COBRANCA, A.USO_BANCO_COBRANCA, A.IMPRIME_DIGITO_VERIFICADOR,"),
        QStringLiteral("               A.NOSSO_NUMERO_REGRA_PADRAO, A.ACEITE_COBRANCA, A.LINHA_DIGITAVEL_RECIB_PAGADOR,"
                       " NVL(A.UTILIZA_COBREBEMX, 0) UTILIZA_COBREBEMX,"),
        QStringLiteral("               A.VALOR_MINIMO_BOLETO, A.TAXA_ADICIONAL, NVL(A.CIP, '000') CIP,"),
        QStringLiteral("               CASE WHEN CTC.SEQUENCIAL_CONTA_CORRENTE IS NOT NULL THEN CTC.BOLETO_RESPONSABILIDADE"),
        QStringLiteral("                    ELSE NVL(A.BOLETO_RESPONSABILIDADE, 'B') END BOLETO_RESPONSABILIDADE,"),
        QStringLiteral("               CASE WHEN CTC.SEQUENCIAL_CONTA_CORRENTE IS NOT NULL THEN CTC.IMPRIME_SACADOR_AVALISTA"
                       " ELSE A.IMPRIME_SACADOR_AVALISTA END IMPRIME_SACADOR_AVALISTA,"),
        QStringLiteral("               CASE WHEN CTC.SEQUENCIAL_CONTA_CORRENTE IS NOT NULL THEN CTC.SACADOR_AVALISTA"
                       " ELSE A.SACADOR_AVALISTA END SACADOR_AVALISTA,"),
        QStringLiteral("               NVL(CASE WHEN CTC.SEQUENCIAL_CONTA_CORRENTE IS NOT NULL THEN CTC.CPF_CNPJ_AVALISTA"
                       " ELSE A.CPF_CNPJ_AVALISTA END, EMP.CGC) SACADOR_AVALISTA_CNPJ,"),
        QStringLiteral("               CT.CODIGO_CONVENIO_PAGAMENTO,"),
        avulso ? QStringLiteral("               NVL(PCT.CODIGO_OPERACAO, PCC.CODIGO_OPERACAO) OPERACAO_DAYCOVAL,"
                                " NVL(PCT.CODIGO_CEDENTE, PCC.CODIGO_CEDENTE) CODIGO_CEDENTE_DAYCOVAL,"
                                " NVL(PCT.DIGITO_CEDENTE, PCC.DIGITO_CEDENTE) DIGITO_CEDENTE_DAYCOVAL,")
               : QStringLiteral("               CT.CODIGO_OPERACAO OPERACAO_DAYCOVAL, NVL(CT.CODIGO_CEDENTE, CC.CODIGO_CEDENTE) CODIGO_CEDENTE_DAYCOVAL,"
                                " NVL(CT.DIGITO_CEDENTE, CC.DIGITO_CEDENTE) DIGITO_CEDENTE_DAYCOVAL,"),
        nota ? QStringLiteral("               NVL((SELECT SUM(")
             : QStringLiteral("               NVL((SELECT SUM(CASE WHEN IC.TIPO_MODIFICACAO = 'S' THEN -1 ELSE 1 END *"),
        QStringLiteral("                               CASE WHEN REPLACE(IT.COMPLEMENTO, ' ', '') ~ '^[0-9]+([.,][0-9]+)?$'"),
        QStringLiteral("                                    THEN CAST(REPLACE(REPLACE(IT.COMPLEMENTO, ' ', ''), ',', '.') AS NUMERIC) ELSE 0 END)"),
        QStringLiteral("                      FROM ORBEX_FIN.INSTRUCAO_TITULO IT"),
        QStringLiteral("                      JOIN ORBEX_FIN.INSTRUCAO_COBRANCA IC ON IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA"),
        QStringLiteral("                     WHERE IT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"),
        nota && avulso ? QStringLiteral("                       AND IC.CAMPO_MODIFICACAO = 'A'")
                       : QStringLiteral("                       AND IC.CAMPO_MODIFICACAO = 'A' AND IC.TIPO_COMPLEMENTO = 'N'"),
    };
    // Goes inside the still open deduction subselect, so it must be added before the piece that
    // closes it. That sum takes a complement just when it is a plain number: 10,5 counts as 10.5,
    // while 1.234,56 does not match the pattern and counts as 0. Outside the invoice print, an
    // instruction of type S is subtracted.
    if (!avulso && !nota)
        sql << QStringLiteral("                       AND NOT EXISTS (SELECT 1 FROM ORBEX_FIN.INSTRUCAO_BANCO IB"
                              " WHERE IB.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA AND IB.CODIGO_BANCO = T.CODIGO_BANCO"
                              " AND IB.NAO_ENVIAR = 1)");
    // NVL turns the empty sum of a title without instructions into 0. The client's billing address
    // replaces the main one as a block: ENDERECO_COBRANCA being filled decides street, district,
    // postal code and, through CEP, the city. Four joins read accounts: CC is the bank's default,
    // CT the title's own, A the first of CT and CC, and CTC the correspondent's, whose agency
    // leads to the bank BTC.
    sql << QStringLiteral("                   ), 0) DESCONTO_ABATIMENTO,")
        << QStringLiteral("               CLI.RAZAO_SOCIAL NOME_CLIENTE, CLI.TIPO_PESSOA TIPO_INSCRICAO,")
        << (avulso || nota ? QStringLiteral("               CLI.CGC CNPJ_CLIENTE,")
                   : QStringLiteral("               TRANSLATE(CLI.CGC, './-', '') CNPJ_CLIENTE,"))
        << QStringLiteral("               CASE WHEN CLI.ENDERECO_COBRANCA IS NOT NULL THEN CONCAT(CLI.ENDERECO_COBRANCA, ' ', CLI.NUMERO_COBRANCA)")
        << QStringLiteral("                    ELSE CONCAT(CLI.ENDERECO, ' ', CLI.NUMERO) END ENDERECO,")
        << QStringLiteral("               CASE WHEN CLI.ENDERECO_COBRANCA IS NOT NULL THEN CLI.BAIRRO_COBRANCA ELSE CLI.BAIRRO END BAIRRO,")
        << QStringLiteral("               ORBEX.SO_NUMERO(CASE WHEN CLI.ENDERECO_COBRANCA IS NOT NULL THEN CLI.CEP_COBRANCA ELSE CLI.CEP END) CEP,")
        << QStringLiteral("               CID.DESCRICAO CIDADE, CID.UF,")
        << QStringLiteral("               CONCAT(T.CODIGO_CLIENTE, '/', T.CODIGO_REPRESENTANTE) CODIGO_CLIENTE_REPRESENTANTE,")
        << QStringLiteral("               R.NOTA_SAIDA, R.SEQUENCIAL_NOTA_SAIDA,")
        << QStringLiteral("               T.CODIGO_EMPRESA, T.CODIGO_EMPRESA_LOCAL EMPRESA_LOCAL, EMP.CGC CNPJ, EMP.RAZAO_SOCIAL NOME_EMPRESA,"
                          " EMP.EMAIL_FINANCEIRO,")
        << QStringLiteral("               E.ID_ESPECIE_COBRANCA, T.SUPPLIER_CODIGO_AUTORIZACAO, NVL(T.SITUACAO_APROVACAO, 'A') SITUACAO_APROVACAO,")
        << QStringLiteral("               NVL(E.NAO_EMITE_BOLETO_FATURAMENTO, 0) NAO_EMITE_BOLETO_FATURAMENTO,")
        << QStringLiteral("               A.NOSSO_NUMERO_INI, A.NOSSO_NUMERO_FIM, A.PREFIXO_BOLETO, A.QUANTIDADE_RESTA_MSG, A.FLAG_MENSAGEM")
        << QStringLiteral("          FROM ORBEX_FIN.TITULO_RECEBER T")
        << QStringLiteral("          JOIN ORBEX_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA")
        << (avulso ? QStringLiteral("          JOIN ORBEX_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO")
                   : QStringLiteral("          LEFT JOIN ORBEX_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO"))
        << QStringLiteral("          LEFT JOIN ORBEX_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE")
        << QStringLiteral("          LEFT JOIN ORBEX_FIN.CONTA_CORRENTE CT ON CT.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE")
        << QStringLiteral("          LEFT JOIN ORBEX_FIN.CONTA_CORRENTE A")
        << QStringLiteral("                 ON A.SEQUENCIAL_CONTA_CORRENTE = NVL(T.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE)")
        << QStringLiteral("          LEFT JOIN ORBEX_FIN.CONTA_CORRENTE CTC ON CTC.SEQUENCIAL_CONTA_CORRENTE = T.SEQ_CONTA_CORRESPONDENTE")
        << QStringLiteral("          LEFT JOIN ORBEX_FIN.AGENCIA AGC ON AGC.SEQUENCIAL_AGENCIA = CTC.SEQUENCIAL_AGENCIA")
        << QStringLiteral("          LEFT JOIN ORBEX_FIN.BANCO BTC ON BTC.CODIGO_BANCO = AGC.CODIGO_BANCO")
        << QStringLiteral("          LEFT JOIN ORBEX_FIN.CARTEIRA CTR ON CTR.CODIGO_CARTEIRA = E.CODIGO_CARTEIRA")
        << QStringLiteral("          LEFT JOIN ORBEX_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = T.CODIGO_CLIENTE")
        << QStringLiteral("          LEFT JOIN ORBEX_FIN.CEP CP")
        << QStringLiteral("                 ON CP.CEP = CASE WHEN CLI.ENDERECO_COBRANCA IS NOT NULL THEN CLI.CEP_COBRANCA ELSE CLI.CEP END")
        << QStringLiteral("          LEFT JOIN ORBEX_FIN.CIDADE CID ON CID.CODIGO_CIDADE = CP.CODIGO_CIDADE")
        << QStringLiteral("          LEFT JOIN ORBEX_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = T.CODIGO_EMPRESA")
        << QStringLiteral("          LEFT JOIN ORBEX_FIS.EMPRESA ECT ON ECT.CODIGO_EMPRESA = CT.CODIGO_EMPRESA");
    // Either branch leaves the LATERAL subselect open for the shared WHERE, ORDER BY and LIMIT
    // added next. With the inner join, a title without a link to an invoice gives no row; with the
    // left join it still gives one, with order and invoice null. PCT and PCC exist in the first
    // branch alone, where the DAYCOVAL columns are read from them.
    if (avulso)
        sql << QStringLiteral("          LEFT JOIN ORBEX_FIN.PARAMETROS_COBRANCA PCT ON PCT.SEQUENCIAL_CONTA_CORRENTE = CT.SEQUENCIAL_CONTA_CORRENTE")
            << QStringLiteral("          LEFT JOIN ORBEX_FIN.PARAMETROS_COBRANCA PCC ON PCC.SEQUENCIAL_CONTA_CORRENTE = CC.SEQUENCIAL_CONTA_CORRENTE")
            << QStringLiteral("          JOIN LATERAL (SELECT P.NUMERO_PEDIDO, NS.NOTA_SAIDA, NS.SEQUENCIAL_NOTA_SAIDA")
            << QStringLiteral("                          FROM ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER RT")
            << QStringLiteral("                          JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA")
            << QStringLiteral("                          LEFT JOIN ORBEX_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = RT.SEQUENCIAL_PEDIDO");
    else
        sql << QStringLiteral("          LEFT JOIN LATERAL (SELECT P.NUMERO_PEDIDO, NS.NOTA_SAIDA, NS.SEQUENCIAL_NOTA_SAIDA")
            << QStringLiteral("                               FROM ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER RT")
            << QStringLiteral("                               LEFT JOIN ORBEX_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = RT.SEQUENCIAL_PEDIDO")
            << QStringLiteral("                               LEFT JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = RT.SEQUENCIAL_PEDIDO");
    // V computes due date and amount once, for the columns above to share. Option 0 is the title's
    // amount, 1 the open balance and 2 the balance updated to DATA_BASE, which then is the printed
    // due date too. For the other options, IMPRESSAO_VENCIMENTO_FAT = O prints the original due
    // date. Option 1 measures an indexed title at DATA_BASE and others at the server's present
    // time. A null amount becomes 0, and titles with DATA_BAIXA filled are left out.
    sql << QStringLiteral("                         WHERE RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER")
        << QStringLiteral("                         ORDER BY RT.ID_RELACIONAMENTO_TITULO_RECEB, NS.SEQUENCIAL_NOTA_SAIDA")
        << QStringLiteral("                         LIMIT 1) R ON TRUE")
        << QStringLiteral("          CROSS JOIN LATERAL (SELECT CASE WHEN :OPCAO_VALOR = 2 THEN CAST(:DATA_BASE AS TIMESTAMP(0))")
        << QStringLiteral("                                          WHEN E.IMPRESSAO_VENCIMENTO_FAT = 'O' THEN T.DATA_VENCIMENTO_ORIGINAL")
        << QStringLiteral("                                          ELSE T.DATA_VENCIMENTO END DATA_VENCIMENTO,")
        << (nota ? QStringLiteral("                                     NVL(CASE WHEN :OPCAO_VALOR = 0 THEN T.VALOR *"
                                  " CASE WHEN NVL(T.CODIGO_INDICE, 1) <> 1"
                                  " THEN ORBEX_FIN.VALOR_INDICE(T.CODIGO_INDICE, CAST(:DATA_BASE AS TIMESTAMP(0))) ELSE 1 END")
                 : QStringLiteral("                                     NVL(CASE WHEN :OPCAO_VALOR = 0 THEN T.VALOR"))
        << QStringLiteral("                                              WHEN :OPCAO_VALOR = 1 AND NVL(T.CODIGO_INDICE, 1) <> 1")
        << QStringLiteral("                                              THEN ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER,"
                          " CAST(:DATA_BASE AS TIMESTAMP(0)))")
        << QStringLiteral("                                              WHEN :OPCAO_VALOR = 1")
        << QStringLiteral("                                              THEN ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER,"
                          " LOCALTIMESTAMP(0))")
        << QStringLiteral("                                              ELSE ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER,"
                          " CAST(:DATA_BASE AS TIMESTAMP(0)))")
        << QStringLiteral("                                         END, 0) VALOR) V")
        << QStringLiteral("         WHERE T.DATA_BAIXA IS NULL");
    // Zero in :BANCO switches the bank filter off. The text ends right after the derived table T,
    // so a condition the caller adds can name the row's output columns.
    if (nota) {
        // The caller appends its own WHERE on the row's columns.
        sql << QStringLiteral("           AND E.TIPO = 'CO'")
            << QStringLiteral("           AND (:BANCO = 0 OR T.CODIGO_BANCO = :BANCO)) T");
        return sql;
    }
    // WHERE 1 = 1 lets the criterion sections, which both begin with AND, be switched on or off
    // without leaving broken SQL. A run must leave one of them on; with both off, the query would
    // return the open titles of the whole table.
    sql << QStringLiteral("           AND E.TIPO = 'CO') T")
        << QStringLiteral(" WHERE 1 = 1") << CriteriosTitulosClausula();
    return sql;
}

// A text column read as a number; a text that is not one fails as the conversion did
// on the plant's workstations.
double NumeroTexto(const QString& texto)
{
    // Spaces around the number are ignored, but the message quotes the text as it came. Throwing
    // stops the boleto: an assignor code or correspondent that is not a number would otherwise end
    // up in the barcode data as something else.
    const std::optional<double> numero = db::StrToFloat(texto.trimmed());
    if (!numero)
        throw EConvertError(QStringLiteral("'%1' não é um valor numérico válido").arg(texto));
    return *numero;
}

QString Zeros(double numero, int digitos)
{
    // Builds a mask of as many zeros as digits asked for, so 12345 with 9 digits becomes
    // 000012345.
    return db::FormatFloat(QString(digitos, QLatin1Char('0')), numero);
}

void Erro(const QString& texto) { ui::MessageDlg(texto, ui::MsgDlgType::Error, ui::mbOK); }

// Text after the date placeholders: "dd/mm/yyyy" when the column's text is a date,
// empty when the column is, the placeholder left in place otherwise.
QString SubstituiData(const QString& texto, const QString& marcador, const QString& data)
{
    if (!texto.contains(marcador))
        return texto;
    if (data.trimmed().isEmpty())
        return SubstituiTexto(texto, marcador, QString());
    // Ten characters are enough for either date form and cut off a time that follows: 2025-03-15
    // 00:00:00 is read as 2025-03-15 and printed as 15/03/2025. The Brazilian order is tried
    // first, the ISO one when that fails.
    QDate lida = QDate::fromString(data.trimmed().left(10), QStringLiteral("dd/MM/yyyy"));
    if (!lida.isValid())
        lida = QDate::fromString(data.trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
    if (!lida.isValid())
        return texto;
    return SubstituiTexto(texto, marcador, lida.toString(QStringLiteral("dd/MM/yyyy")));
}

}  // namespace

// Gives other units the older row without exposing the two flags. The criterion sections are not
// in this text, so it cannot be run through AbreQueryBoletos, which switches them.
QStringList TextoBoletosNota(bool avulso) { return TextoBoletos(avulso, true); }

// Both sections read their ids from ORBEX.CLAUSULA_IN, titles under key 10 and invoices under key
// 9, so the caller has to fill that table before the query opens; with no rows there, no title is
// selected. The comment marks around a section are what AlternaSecoesSQL looks for, and both marks
// must stay in the same form as the names used in AbreQueryBoletos.
QStringList CriteriosTitulosClausula()
{
    return {
        QStringLiteral("/*CRITERIO-00(I)*/ AND T.SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 10)"
                       " /*CRITERIO-00(F)*/"),
        QStringLiteral("/*CRITERIO-01(I)*/ AND T.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 9)"
                       " /*CRITERIO-01(F)*/"),
    };
}

// The starting point of a boleto, built anew by PreencheBoleto for the title at hand. A field that
// the fill sets under a condition keeps the value given here when the condition fails: the species
// stays edRecibo unless the title's species or the billing method changes it.
std::unique_ptr<TgbTitulo> BoletoValoresProjeto()
{
    auto boleto = std::make_unique<TgbTitulo>();
    boleto->TipoOcorrencia = toRemessaRegistrar;
    boleto->LocalPagamento = QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");
    // The cast gives the braces a single element type, which the loop needs in order to treat
    // assignor, payer and guarantor alike.
    for (TgbPessoa* pessoa : {static_cast<TgbPessoa*>(&boleto->Cedente), &boleto->Sacado, &boleto->SacadoAvalista}) {
        pessoa->TipoInscricao = tiPessoaFisica;
        pessoa->ContaBancaria.ImprimirDigitoBoleto = 0;
        pessoa->ContaBancaria.NossoNumeroRegraPadrao = 0;
    }
    boleto->Cedente.Cedente7posicoes = false;
    boleto->AceiteDocumento = adNao;
    boleto->ImprimeComprovanteEntrega = aNao;
    boleto->ImprimeFichaRegistro = tNao;
    boleto->EspecieDocumento = edRecibo;
    boleto->EmissaoBoleto = ebClienteEmite;
    boleto->TipoIdentificadorBoleto = 4;
    boleto->CobrancaRegistrada = 1;
    return boleto;
}

TF_eDocImpressaoBoleto::TF_eDocImpressaoBoleto(QWidget* owner)
    : TFilter(owner, QStringLiteral("F_eDocImpressaoBoleto")),
      Q_Impressao_Boleto_Laser(db::Data_Base()),
      Q_Impressao_Boleto_Avulsa_Laser(db::Data_Base()),
      Q_AgenciaBoleto(db::Data_Base()),
      Q_DadosCedente(db::Data_Base()),
      Q_Observacao_Banco(db::Data_Base()),
      Q_Parametros(db::Data_Base()),
      Q_ParametrosFinanceiro(db::Data_Base()),
      Q_Duplicata(db::Data_Base()),
      gbBoleto(BoletoValoresProjeto())
{
    // The duplicata report is built here as well, on its own query; it takes no part in the boleto
    // run.
    criaDuplicata();
    Q_Impressao_Boleto_Laser.SQL = TextoBoletos(false);
    Q_Impressao_Boleto_Avulsa_Laser.SQL = TextoBoletos(true);
    // DUAL supplies the base row and both accounts are left-joined, so one row comes back even
    // when an account or its agency is not found. The fields are then null and the fill reads them
    // as empty text. The D aliases belong to the account charged, the C aliases to the
    // correspondent's.
    Q_AgenciaBoleto.SQL = {
        QStringLiteral("SELECT /*PRG# 4400*/ AD.NUMERO_AGENCIA CODIGO_AGENCIA_DEFAULT, AD.DIGITO DIGITO_AGENCIA_DEFAULT,"),
        QStringLiteral("       CD.NUMERO_CONTA NUMERO_CONTA_DEFAULT, CD.DIGITO DIGITO_CONTA_DEFAULT, CD.PREFIXO_BOLETO PREFIXO_BOLETO_DEFAULT,"),
        QStringLiteral("       AC.NUMERO_AGENCIA CODIGO_AGENCIA_CORRESPONDENTE, AC.DIGITO DIGITO_AGENCIA_CORRESPONDENTE,"),
        QStringLiteral("       CC.NUMERO_CONTA NUMERO_CONTA_CORRESPONDENTE, CC.DIGITO DIGITO_CONTA_CORRESPONDENTE,"),
        QStringLiteral("       CC.PREFIXO_BOLETO PREFIXO_BOLETO_CORRESPONDENTE,"),
        QStringLiteral("       GREATEST(CD.POSTO_AGENCIA, CC.POSTO_AGENCIA) POSTO_AGENCIA"),
        QStringLiteral("  FROM DUAL"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CONTA_CORRENTE CD ON CD.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.AGENCIA AD ON AD.SEQUENCIAL_AGENCIA = CD.SEQUENCIAL_AGENCIA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = :SEQ_CONTA_CORRESPONDENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.AGENCIA AC ON AC.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"),
    };
    // Under METODO_E the assignor's data of companies 1 and 2 come from companies 3 and 4, as
    // :EMPRESA + 2 shows. Company 5, or company 1 under another method, reads its own row.
    Q_DadosCedente.SQL = {
        QStringLiteral("SELECT /*PRG# 4400*/ E.RAZAO_SOCIAL CEDENTE, E.CGC, E.ENDERECO, E.CEP, E.BAIRRO, E.CIDADE, E.UF"),
        QStringLiteral("  FROM ORBEX_FIS.EMPRESA E"),
        QStringLiteral(" WHERE E.CODIGO_EMPRESA = CASE WHEN (SELECT C.CALCULO_FATURAMENTO FROM ORBEX.CONFIG_ORBEX C) = 'METODO_E'"),
        QStringLiteral("                               AND :EMPRESA IN (1, 2) THEN :EMPRESA + 2 ELSE :EMPRESA END"),
    };
    // The account's text wins when its flag is 1 and the text is filled; otherwise the bank's is
    // used. The standard-sentence switch looks at the flag alone, so an account with flag 1 and no
    // text prints the bank's text with the account's switch. A bank code not on file gives no row,
    // hence no observation.
    Q_Observacao_Banco.SQL = {
        QStringLiteral("SELECT /*PRG# 4400*/ CASE WHEN C.UTILIZA_OBSERVACAO_BOLETO = 1 AND C.OBSERVACAO_BOLETO IS NOT NULL"),
        QStringLiteral("                          THEN C.OBSERVACAO_BOLETO ELSE B.OBSERVACAO_BOLETO END OBSERVACAO_BOLETO,"),
        QStringLiteral("       CASE WHEN C.UTILIZA_OBSERVACAO_BOLETO = 1 THEN NVL(C.GERAR_OBS_PADRAO_VARIAVEIS, 0) ELSE 0 END"
                       " GERAR_OBS_PADRAO_VARIAVEIS"),
        QStringLiteral("  FROM ORBEX_FIN.BANCO B"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral(" WHERE B.CODIGO_BANCO = :BANCO"),
    };
    Q_Parametros.SQL = {QStringLiteral("SELECT /*PRG# 4400*/ P.DESCONTO_ABATIMENTO_BOLETO FROM ORBEX_VEN.PARAMETROS P"
                                       " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA")};
    Q_ParametrosFinanceiro.SQL = {QStringLiteral("SELECT /*PRG# 4400*/ P.IMPRIME_COMPROVANTE_ENTREGA, P.CAMINHO_IMAGENS_COBREBEMX"
                                                 " FROM ORBEX_FIN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA")};

    SetCaption(QStringLiteral("Detalhe Nota Faturada"));
    B_OK->SetVisible(false);
    B_Cancela->SetVisible(false);
    b_Sair = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("b_Sair"), QStringLiteral("&Sair"), {}, forms::Glifo::Sair, 0);
    B_ImpressaoLaser = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_ImpressaoLaser"), QStringLiteral("&Impressão"), {},
                                             forms::Glifo::Imprime, 1);
    // The batch print of the invoices' boletos is complete but reached by no screen.
    B_ImpressaoLaser->SetVisible(false);

    b_Sair->OnClick = [this](ui::TObject* s) { b_SairClick(s); };
    B_ImpressaoLaser->OnClick = [this](ui::TObject* s) { B_ImpressaoLaserClick(s); };
    OnShow = [this](ui::TObject*) { FormShow(); };

    // Has to be the last step: it copies the two title texts assigned above, and the runs start
    // from those copies.
    FormCreate();
}

TF_eDocImpressaoBoleto::~TF_eDocImpressaoBoleto()
{
    // The global is cleared just when it still names this form. If another instance has taken its
    // place, that one stays reachable.
    if (F_eDocImpressaoBoleto == this)
        F_eDocImpressaoBoleto = nullptr;
}

void TF_eDocImpressaoBoleto::FormCreate()
{
    AvisoNotificacaoExibido = false;
    Empresa = 0;
    ID_SERASA_PEFIN_ITEM = 0;
    Imprimir = 1;
    Faturamento = 0;
    // Clean copies of both texts, with both criterion sections in place. The runs rewrite the
    // query's SQL, switching sections and appending an ORDER BY, and must begin from these copies
    // and not from what the last run left.
    sql_boleto_laser = Q_Impressao_Boleto_Laser.SQL;
    sql_boleto_avulso = Q_Impressao_Boleto_Avulsa_Laser.SQL;
    LeMetodosFaturamento();
}

// Loads the settings that steer the fill's branches. They are read here and kept, so a change in
// the configuration reaches this form when the method runs again.
void TF_eDocImpressaoBoleto::LeMetodosFaturamento()
{
    {
        db::Query q(db::Data_Base());
        q.SQL = {QStringLiteral("SELECT CALCULO_FATURAMENTO FROM ORBEX.CONFIG_ORBEX")};
        q.Open();
        // Without a configuration row the method is empty, which matches none of the METODO_
        // branches: no standard lines are added and the title's discount is filled as a dated
        // discount.
        Metodo_Faturamento = q.Eof() ? QString() : q.FieldByName(QStringLiteral("CALCULO_FATURAMENTO")).AsString();
    }
    // METODO_C in the first setting makes MORA_DIARIA a percentage instead of an amount. METODO_A
    // in the second does the same for MULTA in the CobreBemX document.
    Calculo_Mora = BuscaConfiguracao(QStringLiteral("calculo_mora")).toString();
    Calculo_Multa = BuscaConfiguracao(QStringLiteral("calculo_multa")).toString();
}

void TF_eDocImpressaoBoleto::FormShow() { ObservacaoDiasProtesto = 0; }

void TF_eDocImpressaoBoleto::b_SairClick(ui::TObject*) { Close(); }

// With 1, GerarBoleto leaves titles that already have a stored boleto out of the final print; with
// another value, that test is not made.
void TF_eDocImpressaoBoleto::SetEnviaBoletoApenasSeNaoExistir(int valor) { FEnviaBoletoApenasSeNaoExistir = valor; }

// Tells whether the user is working in the document console, which decides between the two title
// texts. GerarBoleto counts the NFS-e page as well; the laser batch asks for the NF-e page alone.
// The null and visibility tests come first because the page control is reached through the
// console's form.
bool TF_eDocImpressaoBoleto::ConsoleNotaVisivel(bool nfse) const
{
    if (F_eDoc == nullptr || !F_eDoc->Visible())
        return false;
    ui::TTabSheet* pagina = F_eDoc->PageControl1->ActivePage();
    return pagina == F_eDoc->TabSheetNFe || (nfse && pagina == F_eDoc->TabSheetNFSe);
}

// Forgets the agency and observation kept from the previous run. Without this, an account or a
// text edited between two runs would go on printing its old data while the keys stayed the same.
void TF_eDocImpressaoBoleto::LimpaEstadoExecucao()
{
    agenciaExecucao_ = AgenciaExecucao();
    observacaoExecucao_ = ObservacaoExecucao();
}

// Opens the titles of one run. The avulso text runs through the same query object as the main one,
// so the fill, the numbering and the checks can read a single cursor whichever text was chosen.
void TF_eDocImpressaoBoleto::AbreQueryBoletos(const QString& Origem, int OpcaoValor, const QDate& DataBase, bool avulso,
                                              const QString& Ordem)
{
    LimpaEstadoExecucao();
    Q_Impressao_Boleto_Laser.Close();
    Q_Impressao_Boleto_Laser.SQL.clear();
    Q_Impressao_Boleto_Laser.SQL = avulso ? sql_boleto_avulso : sql_boleto_laser;
    // Both sections are switched off before one is switched on, so exactly one filter applies.
    // Origin A selects by invoice (CRITERIO-01, key 9); other origins, such as M, select by title
    // (CRITERIO-00, key 10). The parameters are set after this, on the finished text.
    AlternaSecoesSQL(Q_Impressao_Boleto_Laser, {QStringLiteral("CRITERIO-00"), QStringLiteral("CRITERIO-01")}, false);
    AlternaSecoesSQL(Q_Impressao_Boleto_Laser,
                     {Origem == QLatin1String("A") ? QStringLiteral("CRITERIO-01") : QStringLiteral("CRITERIO-00")}, true);
    Q_Impressao_Boleto_Laser.SQL << Ordem;
    // The base date is taken at midnight, so a value updated to it does not depend on the hour of
    // the run.
    Q_Impressao_Boleto_Laser.ParamByName(QStringLiteral("DATA_BASE")).SetAsDateTime(QDateTime(DataBase, QTime(0, 0)));
    Q_Impressao_Boleto_Laser.ParamByName(QStringLiteral("OPCAO_VALOR")).SetAsInteger(OpcaoValor);
    Q_Impressao_Boleto_Laser.Open();
    Q_Impressao_Boleto_Laser.First();
}

// Looks at the first row alone, before anything is numbered or stored. An empty result, a title
// without a bank and a title without an account each show their message and abort. The generation
// lets a Supplier-authorised first title through; the laser batch, which prints no stored file,
// does not.
void TF_eDocImpressaoBoleto::VerificaPrimeiroTitulo(bool supplierDispensa)
{
    db::Query& Q = Q_Impressao_Boleto_Laser;
    if (Q.Eof()) {
        Erro(QStringLiteral("Não há boletos a serem impressos!"));
        db::Abort();
    }
    // A title the Supplier Pay service authorised reuses its stored boleto: it needs
    // no bank or account of its own.
    if (supplierDispensa && !Q.FieldByName(QStringLiteral("SUPPLIER_CODIGO_AUTORIZACAO")).AsString().trimmed().isEmpty())
        return;
    if (Q.FieldByName(QStringLiteral("CODIGO_BANCO")).IsNull()) {
        Erro(QStringLiteral("O título referente a nota ") + Q.FieldByName(QStringLiteral("nota_saida")).AsString() +
             QStringLiteral(" não esta relacionado a nenhum banco!"));
        db::Abort();
    }
    if (Q.FieldByName(QStringLiteral("Conta_Corrente_Default")).IsNull()) {
        Erro(QStringLiteral("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"));
        db::Abort();
    }
}

// Needs the title query open and standing on a row, since the companies come from it. The
// parameters go by CODIGO_EMPRESA and the assignor's data by EMPRESA_LOCAL; the two can differ.
void TF_eDocImpressaoBoleto::AbreParametrosEmpresa()
{
    const QVariant empresa = Q_Impressao_Boleto_Laser.FieldByName(QStringLiteral("codigo_empresa")).AsVariant();
    for (db::Query* q : {&Q_ParametrosFinanceiro, &Q_Parametros}) {
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
        q->Open();
    }
    Q_DadosCedente.Close();
    Q_DadosCedente.ParamByName(QStringLiteral("EMPRESA"))
        .SetValue(Q_Impressao_Boleto_Laser.FieldByName(QStringLiteral("EMPRESA_LOCAL")).AsVariant());
    Q_DadosCedente.Open();
}

// Prepares the members the fill depends on: title, bank, correspondent, agency, bank number and
// its range. Both components need it, so it runs before PreencheBoleto and before
// ImprimeTituloCobreBemX. It draws a number through the database, so it belongs to the path that
// makes a new boleto and is not called when a stored one is reused.
void TF_eDocImpressaoBoleto::NumeraTituloAtual()
{
    db::Query& Q = Q_Impressao_Boleto_Laser;
    Seq_Titulo = Q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat();
    Codigo_Banco = Q.FieldByName(QStringLiteral("CODIGO_BANCO")).AsFloat();
    Banco_Correspondente = Q.FieldByName(QStringLiteral("BANCO_CORRESPONDENTE")).AsVariant();
    conta_correspondente = Q.FieldByName(QStringLiteral("seq_conta_correspondente")).AsVariant();
    AbreAgenciaBoleto();
    NumeroBoletoTitulo = GeraNossoNumeroTitulo();
    // The range is the correspondent's when the title is charged through one.
    if (!Banco_Correspondente.isNull()) {
        // For a title of bank 341 charged through correspondent 320 with account 77, the range is
        // bank 320, account 77. Without a correspondent it is bank 341 and the title's default
        // account. The invoice copy's observation also reads sequencial_conta.
        banco_NN = Banco_Correspondente.toDouble();
        sequencial_conta = conta_correspondente.toDouble();
    } else {
        banco_NN = Codigo_Banco;
        sequencial_conta = Q.FieldByName(QStringLiteral("seq_conta_corrente_default")).AsFloat();
    }
    AcabouFaixaNN(banco_NN, sequencial_conta);
}

void TF_eDocImpressaoBoleto::ImprimeTituloCobreBemX(CopiaPreenchimento Copia)
{
    // The component takes Caixa's nosso número without its leading digit.
    if (Codigo_Banco == 104)
        NumeroBoletoTitulo = NumeroBoletoTitulo.mid(1);
    // For bank 104 the member itself has just been shortened: 12345678 is now 2345678. The next
    // NumeraTituloAtual refills it, so this method must run once per numbering; a second call
    // would drop another digit.
    ImprimeBoletoCobreBemX(Copia);
}

// Leaves Q_AgenciaBoleto on the row of the current title's accounts. Consecutive titles with the
// same pair of accounts share one reading: fifty titles on account 12 without a correspondent have
// the key 12 and - throughout, and the query opens once.
void TF_eDocImpressaoBoleto::AbreAgenciaBoleto()
{
    const db::Field& conta = Q_Impressao_Boleto_Laser.FieldByName(QStringLiteral("seq_conta_corrente_default"));
    const db::Field& correspondente = Q_Impressao_Boleto_Laser.FieldByName(QStringLiteral("seq_conta_correspondente"));
    // An account's number as the key of the run's agency; a blank one is told apart.
    auto chave = [](const db::Field& campo) { return campo.IsNull() ? QStringLiteral("-") : campo.AsString(); };
    // The query must still be open as well: matching keys say nothing about its state if something
    // closed it in between.
    if (agenciaExecucao_.lida && Q_AgenciaBoleto.Active() && agenciaExecucao_.conta == chave(conta) &&
        agenciaExecucao_.correspondente == chave(correspondente)) {
        Q_AgenciaBoleto.First();
        return;
    }
    Q_AgenciaBoleto.Close();
    Q_AgenciaBoleto.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetValue(conta.AsVariant());
    Q_AgenciaBoleto.ParamByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).SetValue(correspondente.AsVariant());
    Q_AgenciaBoleto.Open();
    // The key is stored after Open, so a failed reading does not leave a key that claims the data
    // are there.
    agenciaExecucao_ = {true, chave(conta), chave(correspondente)};
}

// Takes a title to its file in one of two ways: with regerar false the stored PDF is reused and a
// new one is made just when none can be loaded; with regerar true a new one is made at once.
// Operacao N sends the notice for a reused file, other values do not. OpcaoValor and DataBase
// choose the amount as in the query. The files gathered on the way go to a single merged print at
// the end.
bool TF_eDocImpressaoBoleto::GerarBoleto(const QString& Origem, const QString& Operacao, int OpcaoValor,
                                         const QDate& DataBase, const QString& Justificativa, bool regerar,
                                         bool Enviar, bool SomenteLinhaDigitavel)
{
    bool resultado = true;
    bool imprimir = false;
    QStringList boletos;
    db::Query& Q = Q_Impressao_Boleto_Laser;
    VDivergenciaHomologacao = false;

    const bool origemFaturamento = Origem == QLatin1String("A");
    AbreQueryBoletos(Origem, OpcaoValor, DataBase, ConsoleNotaVisivel(true),
                     origemFaturamento ? QStringLiteral(" ORDER BY t.nota_saida, t.sequencial_titulo_receber ")
                                       : QStringLiteral(" ORDER BY t.sequencial_titulo_receber "));
    VerificaPrimeiroTitulo(true);
    // The PDF merge is the module's own (MesclaPDFs): no library to load or register.
    AbreParametrosEmpresa();

    while (!Q.Eof()) {
        const double titulo = Q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat();
        // A title without a situation counts as A in the query. The first title that is not
        // approved ends the whole run, so the later ones are not reached, while those before it
        // have already been through their own step. Asking for the typeable line alone skips this
        // test.
        if (Q.FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString() != QLatin1String("A") && !SomenteLinhaDigitavel) {
            Erro(QStringLiteral("Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída "
                                "não autorizada!"));
            db::Abort();
        }

        // Remembered so that a title printed by the other component can undo its effect on the
        // final print.
        const bool imprimirAntes = imprimir;
        bool enviar = false;
        bool adicionar = false;
        // A collection species marked not to emit at billing is neither sent nor added to the
        // print, yet the title goes on through the steps below, so its boleto is still generated
        // and stored when there is none.
        if (origemFaturamento && Enviar && Q.FieldByName(QStringLiteral("NAO_EMITE_BOLETO_FATURAMENTO")).AsInteger() == 1) {
            enviar = false;
            adicionar = false;
        } else {
            enviar = Enviar;
            // Has to be asked before the generation below: once GravaNovoBoleto has stored its
            // row, the title would count as already having a boleto and drop out of the print.
            adicionar = FEnviaBoletoApenasSeNaoExistir == 1 ? !ExisteBoletoTitulo(titulo) : true;
            if (adicionar)
                imprimir = true;
        }

        // These members describe one title. A leftover observation would be the worst of them:
        // PreencheBoleto takes a filled V_ObservacaoBoleto as proof that the current title has
        // one, and would then add blank instruction lines and skip standard ones.
        V_DadosAgenciaBoleto.clear();
        V_PostoAgencia.clear();
        V_ObservacaoBoleto.clear();
        if (!Q.FieldByName(QStringLiteral("SUPPLIER_CODIGO_AUTORIZACAO")).AsString().trimmed().isEmpty())
            regerar = false;

        QString caminho;
        bool gerar = regerar;
        if (!regerar) {
            caminho = carregarBoleto(titulo);
            // An empty path stands for several cases: no stored row, a row without its PDF, or a
            // file that could not be written. In each of them the title falls through to a new
            // boleto.
            if (caminho.isEmpty()) {
                gerar = true;
            } else if (Operacao == QLatin1String("N")) {
                // The short form passes no path and leaves the file to be loaded from the
                // database. Here enviar is already false for species that do not emit at billing.
                if (GerarNotificacaoEnvioBoleto(titulo, enviar)) {
                    resultado = true;
                } else {
                    imprimir = false;
                    resultado = false;
                }
            } else {
                resultado = true;
            }
        }

        if (gerar) {
            // 10.1 to 10.3: the title's nosso número and its range.
            NumeraTituloAtual();
            if (Q.FieldByName(QStringLiteral("UTILIZA_COBREBEMX")).AsInteger() == 1) {
                // The other component prints the title itself and leaves no file: the
                // title adds nothing to the final print, and the run goes on with the
                // next title (the plant's run ended here, leaving the later titles
                // without their boletos).
                ImprimeTituloCobreBemX();
                imprimir = imprimirAntes;
                Q.Next();
                continue;
            }

            // 10.4 to 10.7: the fill, the homologation, the PDF, its row and the notice.
            caminho = GravaNovoBoleto(Origem, OpcaoValor, Justificativa);
            // Empty when the homologation check refused the title. The user has then seen the
            // reason, nothing joins the print for this title, and the run moves on to the next.
            if (!caminho.isEmpty()) {
                resultado = true;
                // Outside billing the notice gets the path just written and its outcome does not
                // touch the print. At billing the file is taken from the store, and a failed
                // notice clears the print flag.
                if (!origemFaturamento) {
                    GerarNotificacaoEnvioBoleto(titulo, caminho, enviar);
                } else if (!GerarNotificacaoEnvioBoleto(titulo, enviar)) {
                    imprimir = false;
                    resultado = false;
                }
            }
        }

        // Both conditions matter: a title can have a file and still be kept out of the print, and
        // one that should be printed can end without a file.
        if (adicionar && !caminho.isEmpty())
            boletos << caminho;
        Q.Next();
    }

    // A non-zero Faturamento, set by the calling screen, keeps this step out: the boletos are
    // stored and announced but not merged or printed here. When the step runs, its result replaces
    // the one gathered in the loop.
    if (imprimir && Faturamento == 0)
        resultado = ImprimeBoletosGerados(boletos);
    return resultado;
}

// Makes one new boleto for the current row and returns its path, or an empty text when the
// homologation refuses it. NumeraTituloAtual must have run for the same row. The fill happens
// before the transaction opens, so the work done under it is the check, the PDF and the writes.
QString TF_eDocImpressaoBoleto::GravaNovoBoleto(const QString& Origem, int OpcaoValor, const QString& Justificativa)
{
    db::Query& Q = Q_Impressao_Boleto_Laser;
    PreencheBoleto(CopiaPreenchimento::Geracao, OpcaoValor);
    const QString linhaDigitavel = gbBoleto->CodigoBarra()->LinhaDigitavel();
    // Seventy characters is also the limit LinhasInstrucao puts on an instruction line. The cut
    // applies to the stored copy; the boleto drawn keeps the full text.
    const QString localPagamento = gbBoleto->LocalPagamento.left(70);
    // Read after the fill, because LinhasInstrucao works on the observation and the instructions
    // PreencheBoleto has just set.
    const QStringList linhas = LinhasInstrucao();

    // The homologation key and its history, the stored boleto and the title's typeable
    // line are written together: a failure on the way stores none of them.
    db::Transaction transacao(db::Data_Base());
    if (HomologacaoRecusada()) {
        // A refusal is still committed, so that the key and history the check wrote survive
        // although no boleto follows.
        transacao.Commit();
        return {};
    }
    // Passed to the drawing and then stored as the row's full message, so it has to be declared
    // before the PDF and used after it.
    QStringList mensagemInstrucao;
    const QString caminho = gbBoleto->GerarPDF(QStringLiteral("X"), Origem, mensagemInstrucao);
    // This call opens a transaction of its own on the same database, inside the one above. Its
    // commit does not end the work here; the commit below does.
    GravaBoletoGerado(caminho, Origem, Q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat(),
                      Q.FieldByName(QStringLiteral("VALOR")).AsFloat(), Justificativa, linhaDigitavel, linhas,
                      localPagamento, mensagemInstrucao);
    transacao.Commit();
    return caminho;
}

// Has three outcomes: false lets the boleto go on, true means the refusal and the divergence
// report were shown, and an exception from the check passes through to end the run.
// VDivergenciaHomologacao is cleared first, so it speaks of the last title checked.
bool TF_eDocImpressaoBoleto::HomologacaoRecusada()
{
    const QString recusa =
        QStringLiteral("Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!");
    VDivergenciaHomologacao = false;
    try {
        ValidarHomologacaoBoleto(*this);
    } catch (...) {
        // The check's own failure ends the run; the user still reads the refusal when
        // it had recorded divergences before failing.
        bool divergencias = false;
        // Counting can fail too, for instance when the database is what failed. That second error
        // is swallowed so that the throw below passes on the first one, which tells the cause.
        try {
            divergencias = ContarDivergenciasHomologacao();
        } catch (const std::exception&) {
        }
        if (divergencias)
            Erro(recusa);
        throw;
    }
    if (!DivergenciasUltimaVerificacao())
        return false;
    Erro(recusa);
    // The report is kept in its global while it runs and in a local pointer for the release, which
    // sets the global back to null. Later code can then test the global without touching a freed
    // form.
    F_Rel_DivergenciaHomologacao = ui::Create<TF_Rel_DivergenciaHomologacao>(this);
    TF_Rel_DivergenciaHomologacao* relatorio = F_Rel_DivergenciaHomologacao;
    auto libera = [relatorio] {
        relatorio->Free();
        F_Rel_DivergenciaHomologacao = nullptr;
    };
    // The release must happen on both ways out, and the printing error still reaches the caller
    // afterwards.
    try {
        relatorio->Pr_ImprimeDivergenciaHomologacao();
    } catch (...) {
        libera();
        throw;
    }
    libera();
    // Set once the report has been shown; a failure while printing it leaves the flag false.
    VDivergenciaHomologacao = true;
    return true;
}

// The entry for screens that work with the documents chosen in the console. It asks for the
// title's own amount (option 0) and for reuse of a stored boleto, with no justification text.
bool TF_eDocImpressaoBoleto::GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel)
{
    QString origem = QStringLiteral("A");
    QString operacao = QStringLiteral("N");
    // Viewing turns the operation into I, so a reused boleto sends no notice. On the NFS-e page it
    // also turns the origin into M, which makes the query select by title ids (key 10) instead of
    // invoice ids (key 9). The other operations keep A and N.
    if (Operacao == opVisualizar) {
        operacao = QStringLiteral("I");
        if (F_eDoc != nullptr && F_eDoc->Visible() && F_eDoc->PageControl1->ActivePage() == F_eDoc->TabSheetNFSe)
            origem = QStringLiteral("M");
    }
    return GerarBoleto(origem, operacao, 0, QDate::currentDate(), QString(), false, Enviar, SomenteLinhaDigitavel);
}

// Used when a stored row has no file name. Title 1234 at 05/03/2025 14:07:09 gives
// Tit123405032025140709.pdf. The time goes down to the second, so two calls for one title within
// the same second give the same name.
QString TF_eDocImpressaoBoleto::NomeArquivoBoletoPadrao(double SequencialTitulo)
{
    const QString agora = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    return QStringLiteral("Tit") + db::FloatToStr(SequencialTitulo) + SomenteNumeros(agora) + QStringLiteral(".pdf");
}

// Writes the title's newest stored PDF into the private folder and returns its path. An empty path
// is the answer to every kind of failure, never an exception, and callers read it as no boleto to
// use.
QString TF_eDocImpressaoBoleto::carregarBoleto(double SequencialTitulo)
{
    try {
        db::Query q(db::Data_Base());
        // The newest row wins because a regenerated boleto is added beside the old one. Creation
        // times are stored without fractions of a second, so the id decides between two rows of
        // the same second.
        q.SQL = {QStringLiteral("SELECT BOLETO_IMPRESSO, NOME_ARQUIVO FROM ORBEX_FIN.TITULO_RECEBER_BOLETO"),
                 QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"),
                 QStringLiteral(" ORDER BY DATA_CRIACAO DESC, ID_TITULO_RECEBER_BOLETO DESC")};
        q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(SequencialTitulo);
        q.Open();
        if (q.Eof())
            return {};
        // The stored name decides only the base name: a name that carries folders or
        // starts with dots can put nothing outside the module's private folder.
        QString nome = q.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString().trimmed();
        nome = nome.isEmpty() ? NomeArquivoBoletoPadrao(SequencialTitulo) : NomeArquivoSeguro(nome);
        // A row without its file (kept before the files were stored) is no boleto to reuse.
        const QByteArray bytes = q.FieldByName(QStringLiteral("BOLETO_IMPRESSO")).AsBytes();
        if (bytes.isEmpty())
            return {};
        const QString caminho = QDir(PastaArquivosPrivados()).filePath(nome);
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        // A short write, as on a full disk, counts as no boleto, so a truncated PDF is not handed
        // on to the print.
        if (arquivo.write(bytes) != bytes.size())
            return {};
        arquivo.close();
        // The payer's data are in the file, so reading and writing are limited to its owner.
        QFile::setPermissions(caminho, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return caminho;
    } catch (const std::exception&) {
        // A database or file error ends here as an empty path. In GerarBoleto this leads to a new
        // boleto being made.
        return {};
    }
}

// Opens or prints the stored boleto of one title without generating anything. False means that
// there was no usable file or that opening or printing it threw; the user gets no message from
// here.
bool TF_eDocImpressaoBoleto::ImprimeBoletoGerado(double SequencialTitulo, bool Visualizar)
{
    try {
        const QString caminho = carregarBoleto(SequencialTitulo);
        if (caminho.isEmpty())
            return false;
        if (Visualizar)
            AbreArquivo(caminho);
        else
            ImprimeArquivo(caminho);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The leading :: picks the free function of the same name; without it the call would look among
// the members. The lambda lends that function the form's own loader, with which it can fetch the
// stored PDF by title number. It captures this and so must not outlive the form.
bool TF_eDocImpressaoBoleto::GerarNotificacaoEnvioBoleto(double SequencialTitulo, const QString& Caminho, bool Enviar)
{
    return ::GerarNotificacaoEnvioBoleto(this, SequencialTitulo, Caminho, Enviar,
                                         [this](double titulo) { return carregarBoleto(titulo); });
}

// The empty path marks that the caller has no file at hand.
bool TF_eDocImpressaoBoleto::GerarNotificacaoEnvioBoleto(double SequencialTitulo, bool Enviar)
{
    return GerarNotificacaoEnvioBoleto(SequencialTitulo, QString(), Enviar);
}

// Turns a guarantor's document into a number of at least 14 digits. A CPF such as 123.456.789-09
// becomes 00012345678909, and a CNPJ such as 12.345.678/0001-95 becomes 12345678000195. A text
// without digits gives a row of zeros instead of an empty field.
QString TF_eDocImpressaoBoleto::FormataCnpjAvalista(const QString& Texto)
{
    const QString digitos = SomenteNumeros(Texto);
    if (digitos.isEmpty())
        return QStringLiteral("000000000000000");
    // Read as a number (leading zeros go) and written with at least 14 digits.
    QString semZeros = digitos;
    // The size test keeps the last digit, so a text of nothing but zeros ends as 0 and is padded
    // again. Padding does not cut: a number with more than 14 digits after this loop keeps them.
    while (semZeros.size() > 1 && semZeros.startsWith(QLatin1Char('0')))
        semZeros.remove(0, 1);
    return semZeros.rightJustified(14, QLatin1Char('0'));
}

// Gives exactly eight lines of at most 70 characters for the LINHA_INSTRUCAO columns. It reads
// what PreencheBoleto left in observacaoTitulo_ and gbBoleto, so it belongs after the fill of the
// same title.
QStringList TF_eDocImpressaoBoleto::LinhasInstrucao() const
{
    QStringList linhas;
    // An observation is cut at its full stops, not at its line breaks. From "Pagar ate o
    // vencimento. Cobrar multa. Obs" the first two lines are "Pagar ate o vencimento." and "Cobrar
    // multa.", and the other six are empty.
    if (!observacaoTitulo_.trimmed().isEmpty()) {
        QString texto = observacaoTitulo_;
        texto.remove(QLatin1Char('\r'));
        texto.remove(QLatin1Char('\n'));
        // The loop runs its eight turns even when the text is used up, adding empty lines, so the
        // caller can rely on the count. Sentences beyond the eighth are not stored.
        for (int i = 0; i < 8; ++i) {
            const qsizetype ponto = texto.indexOf(QLatin1Char('.'));
            if (ponto < 0) {
                // Text after the last full stop is not kept, as the plant's boletos always did.
                texto.clear();
                linhas << QString();
                continue;
            }
            linhas << texto.left(ponto + 1).trimmed().left(70);
            texto.remove(0, ponto + 1);
        }
    } else {
        // Without an observation, the lines are the standard instructions of the fill, one for
        // one, including the blank spacers among them. Missing ones are filled with empty text.
        for (int i = 0; i < 8; ++i)
            linhas << (i < gbBoleto->Instrucoes.size() ? gbBoleto->Instrucoes.at(i).left(70) : QString());
    }
    return linhas;
}

// Stores the finished PDF in one of two places. With ID_SERASA_PEFIN_ITEM set, that item's row is
// updated and the title is left alone; otherwise a new row joins the title's stored boletos and
// the title receives the typeable line. It returns true or throws, so a failure also undoes the
// caller's transaction in GravaNovoBoleto.
bool TF_eDocImpressaoBoleto::GravaBoletoGerado(const QString& Arquivo, const QString& Origem, double SequencialTitulo,
                                               double Valor, const QString& Justificativa, const QString& LinhaDigitavel,
                                               const QStringList& Linhas, const QString& LocalPagamento,
                                               const QStringList& MensagemInstrucao)
{
    // Read in full before the transaction opens: a file that cannot be opened raises an error
    // naming just the file, not its folder, and no row has been touched.
    QFile arquivo(Arquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Não foi possível ler o arquivo do boleto \"%1\".")
                                     .arg(QFileInfo(Arquivo).fileName())
                                     .toStdString());
    const QByteArray bytes = arquivo.readAll();
    const QString nome = QFileInfo(Arquivo).fileName();

    db::Transaction transacao(db::Data_Base());
    db::Query q(db::Data_Base());
    // FormCreate sets this to 0, the ordinary case. The two statements do not carry the same
    // facts: the item takes the typeable line and the place of payment, the stored boleto takes
    // origin, amount, full message and justification.
    if (ID_SERASA_PEFIN_ITEM != 0) {
        q.SQL = {QStringLiteral("UPDATE ORBEX_FIN.SERASA_PEFIN_ITEM"),
                 QStringLiteral("   SET BOLETO_IMPRESSO = :BOLETO_IMPRESSO, NOME_ARQUIVO = :NOME_ARQUIVO, LINHA_DIGITAVEL = :LINHA_DIGITAVEL,"),
                 QStringLiteral("       LINHA_INSTRUCAO_1 = :L1, LINHA_INSTRUCAO_2 = :L2, LINHA_INSTRUCAO_3 = :L3, LINHA_INSTRUCAO_4 = :L4,"),
                 QStringLiteral("       LINHA_INSTRUCAO_5 = :L5, LINHA_INSTRUCAO_6 = :L6, LINHA_INSTRUCAO_7 = :L7, LINHA_INSTRUCAO_8 = :L8,"),
                 QStringLiteral("       LOCAL_PAGAMENTO = :LOCAL_PAGAMENTO"),
                 QStringLiteral(" WHERE ID_SERASA_PEFIN_ITEM = :ID_SERASA_PEFIN_ITEM")};
        q.ParamByName(QStringLiteral("LINHA_DIGITAVEL")).SetAsString(LinhaDigitavel);
        q.ParamByName(QStringLiteral("LOCAL_PAGAMENTO")).SetAsString(LocalPagamento);
        q.ParamByName(QStringLiteral("ID_SERASA_PEFIN_ITEM")).SetAsFloat(ID_SERASA_PEFIN_ITEM);
    } else {
        // Inserts and does not update, so earlier boletos of the title stay on record.
        // carregarBoleto and ExisteBoletoTitulo look for rows of this table; user and creation
        // time come from the database session.
        q.SQL = {QStringLiteral("INSERT INTO ORBEX_FIN.TITULO_RECEBER_BOLETO"),
                 QStringLiteral("  (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO, BOLETO_IMPRESSO, USUARIO_CRIACAO,"),
                 QStringLiteral("   DATA_CRIACAO, ORIGEM, VALOR_BOLETO, LINHA_INSTRUCAO_1, LINHA_INSTRUCAO_2, LINHA_INSTRUCAO_3,"),
                 QStringLiteral("   LINHA_INSTRUCAO_4, LINHA_INSTRUCAO_5, LINHA_INSTRUCAO_6, LINHA_INSTRUCAO_7, LINHA_INSTRUCAO_8,"),
                 QStringLiteral("   MENSAGEM_COMPLETA, JUSTIFICATIVA)"),
                 QStringLiteral("VALUES (NEXTVAL('ORBEX_FIN.SQ_TITULO_RECEBER_BOLETO'), :SEQUENCIAL_TITULO_RECEBER, :NOME_ARQUIVO,"),
                 QStringLiteral("        :BOLETO_IMPRESSO, UPPER(SESSION_USER), LOCALTIMESTAMP(0), :ORIGEM, :VALOR_BOLETO, :L1, :L2, :L3, :L4, :L5, :L6, :L7, :L8,"),
                 QStringLiteral("        :MENSAGEM_COMPLETA, :JUSTIFICATIVA)")};
        q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(SequencialTitulo);
        q.ParamByName(QStringLiteral("ORIGEM")).SetAsString(Origem);
        q.ParamByName(QStringLiteral("VALOR_BOLETO")).SetAsFloat(Valor);
        q.ParamByName(QStringLiteral("MENSAGEM_COMPLETA")).SetAsString(MensagemInstrucao.join(QStringLiteral("\r\n")));
        q.ParamByName(QStringLiteral("JUSTIFICATIVA")).SetAsString(Justificativa);
    }
    // From here on the parameters are common to both statements, which use the same names for the
    // file, its name and L1 to L8. A change to one statement must keep these names.
    q.ParamByName(QStringLiteral("BOLETO_IMPRESSO")).SetAsBytes(bytes);
    q.ParamByName(QStringLiteral("NOME_ARQUIVO")).SetAsString(nome);
    // value(i) gives an empty text for an index past the end, so a shorter list clears the
    // remaining columns and does not fail.
    for (int i = 0; i < 8; ++i)
        q.ParamByName(QStringLiteral("L%1").arg(i + 1)).SetAsString(Linhas.value(i));
    q.ExecSQL();

    // The inserted row has no column for the typeable line, so it goes to the title. It follows
    // the newest boleto: a regenerated one overwrites it.
    if (ID_SERASA_PEFIN_ITEM == 0) {
        db::Query t(db::Data_Base());
        t.SQL = {QStringLiteral("UPDATE ORBEX_FIN.TITULO_RECEBER SET LINHA_DIGITAVEL_BOLETO = :LINHA_DIGITAVEL"),
                 QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER")};
        t.ParamByName(QStringLiteral("LINHA_DIGITAVEL")).SetAsString(LinhaDigitavel);
        t.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(SequencialTitulo);
        t.ExecSQL();
    }
    transacao.Commit();
    return true;
}

// ---- Laser batch, nosso número, stored boletos and the merged print --------------

void TF_eDocImpressaoBoleto::B_ImpressaoLaserClick(ui::TObject*)
{
    // Prints a batch directly from the component: no PDF, no stored row, no homologation check and
    // no notice. The titles are those of the invoices under key 9, at their own amount (option 0).
    db::Query& Q = Q_Impressao_Boleto_Laser;
    LimpaEstadoExecucao();
    Q.Close();
    Q.SQL.clear();
    const bool avulso = ConsoleNotaVisivel(false);
    Q.SQL = avulso ? sql_boleto_avulso : sql_boleto_laser;
    // Same switching as in AbreQueryBoletos, fixed on the invoice criterion. The base date here is
    // the server's date and time.
    AlternaSecoesSQL(Q, {QStringLiteral("CRITERIO-00"), QStringLiteral("CRITERIO-01")}, false);
    AlternaSecoesSQL(Q, {QStringLiteral("CRITERIO-01")}, true);
    Q.SQL << QStringLiteral(" ORDER BY t.nota_saida ");
    Q.ParamByName(QStringLiteral("DATA_BASE")).SetAsDateTime(DataHoraServidor());
    Q.ParamByName(QStringLiteral("OPCAO_VALOR")).SetAsInteger(0);
    Q.Open();
    Q.First();
    // With false, a first title needs its bank and account even if it has a Supplier
    // authorisation, because this batch draws the boleto anew.
    VerificaPrimeiroTitulo(false);
    AbreParametrosEmpresa();

    while (!Q.Eof()) {
        // Draws a number for the title before either component is chosen, since both print it.
        NumeraTituloAtual();
        if (Q.FieldByName(QStringLiteral("UTILIZA_COBREBEMX")).AsInteger() == 1) {
            // As in the generation, a title of the other component no longer ends the
            // batch: the titles after it are printed too.
            ImprimeTituloCobreBemX();
        } else {
            PreencheBoleto(CopiaPreenchimento::Laser, 0);
            // Imprimir starts as 1 in FormCreate; 0 shows the boletos on screen. The same member
            // is read when the merged file is printed.
            if (Imprimir != 0)
                gbBoleto->Imprimir();
            else
                gbBoleto->Visualizar();
        }
        Q.Next();
    }
}

// Has the database draw the title's number and returns it as text. The procedure writes it on the
// title, from where it is read back. An empty text means that the title still has none.
QString TF_eDocImpressaoBoleto::GeraNossoNumeroTitulo()
{
    // Taken from the title query, so that the savepoint and the procedure share one connection.
    db::Database& base = Q_Impressao_Boleto_Laser.GetDatabase();
    const double titulo = Q_Impressao_Boleto_Laser.FieldByName(QStringLiteral("sequencial_titulo_receber")).AsFloat();
    // Outside a transaction the draw is one statement that commits by itself, so the
    // counter's row is not held while the boleto is drawn. Inside a caller's
    // transaction only the caller commits: the draw runs under a savepoint, and a
    // failure undoes the draw alone.
    {
        db::Savepoint ponto(base);
        db::StoredProc proc(base, QStringLiteral("orbex_fin.pkg_titulo_receber__geranossonumero"));
        proc.AddParam(QStringLiteral("p_sequencial_titulo_receber")).SetAsFloat(titulo);
        proc.ExecProc();
        // Releasing marks the draw as good. Leaving the block by an exception skips this line, and
        // the savepoint then undoes the draw.
        ponto.Release();
    }
    const QVariant numero = BuscaCampo(QStringLiteral("ORBEX_FIN.TITULO_RECEBER"), QStringLiteral("NUMERO_TITULO_BANCO"),
                                       QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QString(), titulo);
    return numero.isNull() ? QString() : numero.toString();
}

// Any row counts, with or without its PDF. This is looser than carregarBoleto, which wants the
// bytes: a title whose row has no file exists here and is still regenerated there.
bool TF_eDocImpressaoBoleto::ExisteBoletoTitulo(double SequencialTitulo)
{
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT 1 FROM ORBEX_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = :SEQ_BOLETO")};
    q.ParamByName(QStringLiteral("SEQ_BOLETO")).SetAsFloat(SequencialTitulo);
    q.Open();
    return !q.Eof();
}

// Merges the gathered files and opens or prints the result. An empty list ends in a message and
// still counts as success; an exception gives false, which GerarBoleto returns as its own result.
bool TF_eDocImpressaoBoleto::ImprimeBoletosGerados(const QStringList& Boletos)
{
    try {
        // The employee's setting V turns printing into viewing. A user without an employee row, or
        // with another value, prints unless Imprimir is 0.
        bool somenteVisualiza = false;
        {
            db::Query q(db::Data_Base());
            q.SQL = {QStringLiteral("SELECT MODO_EMISSAO_DOCUMENTO_EDOC FROM ORBEX_RH.FUNCIONARIO"),
                     QStringLiteral(" WHERE TRIM(UPPER(USERNAME)) = TRIM(:USUARIO)")};
            q.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco().trimmed());
            q.Open();
            somenteVisualiza = !q.Eof() && q.FieldByName(QStringLiteral("MODO_EMISSAO_DOCUMENTO_EDOC")).AsString() ==
                                               QLatin1String("V");
        }
        const QString mesclado = MesclaPDFs(Boletos, QStringLiteral("Merge.pdf"));
        if (mesclado.isEmpty())
            ui::MessageDlg(QStringLiteral("Nenhum Boleto a Ser Impresso!"), ui::MsgDlgType::Information, ui::mbOK);
        else if (somenteVisualiza || Imprimir == 0)
            AbreArquivo(mesclado);
        else
            ImprimeArquivo(mesclado);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// ---- The other boleto component -------------------------------------------------

QString TF_eDocImpressaoBoleto::HtmlBoletoBanco(double CodigoBanco)
{
    // Null becomes an empty text, which PreencheDocumentoCobreBemX takes as the sign to use the
    // component's ready layout.
    const QVariant html = BuscaCampo(QStringLiteral("ORBEX_FIN.BANCO"), QStringLiteral("HTML_BOLETO_COBREBEMX"),
                                     QStringLiteral("CODIGO_BANCO"), QString(), CodigoBanco);
    return html.isNull() ? QString() : html.toString();
}

void TF_eDocImpressaoBoleto::ImprimeBoletoCobreBemX(CopiaPreenchimento Copia)
{
    // A new component per title, so neither account settings nor documents of the previous title
    // remain. The account comes first, then the document, which relies on settings of that
    // account, and the print closes the sequence without a preview.
    CobreBemX = std::make_unique<cobrebemx::TContaCorrente>();
    ConfiguraContaCobreBemX();
    PreencheDocumentoCobreBemX(Copia);
    CobreBemX->ImprimeBoletosSemPreview();
}

void TF_eDocImpressaoBoleto::ConfiguraContaCobreBemX()
{
    db::Query& Q = Q_Impressao_Boleto_Laser;
    // A missing parameter row and an empty path are treated alike: the barcode images and the logo
    // come from that folder, so the run is aborted before anything is printed.
    if (Q_ParametrosFinanceiro.Eof() || Q_ParametrosFinanceiro.FieldByName(QStringLiteral("CAMINHO_IMAGENS_COBREBEMX")).IsNull()) {
        Erro(QStringLiteral("É necessário informar o caminho das imagens nos Parâmetros Financeiro! "));
        db::Abort();
    }
    // After NumeraTituloAtual this is normally answered from the kept row; it makes the method
    // independent of that call for the agency.
    AbreAgenciaBoleto();
    cobrebemx::TContaCorrente& conta = *CobreBemX;
    conta.Banco = Q.FieldByName(QStringLiteral("CODIGO_BANCO")).AsString();
    conta.Carteira = Q.FieldByName(QStringLiteral("CARTEIRA_IMPRESSAO")).IsNull() ? Q.FieldByName(QStringLiteral("CARTEIRA")).AsString()
                                                                                 : Q.FieldByName(QStringLiteral("CARTEIRA_IMPRESSAO")).AsString();
    conta.CodigoAgencia = Q_AgenciaBoleto.FieldByName(QStringLiteral("CODIGO_AGENCIA_DEFAULT")).AsString();
    const QString digitoAgencia = Q_AgenciaBoleto.FieldByName(QStringLiteral("DIGITO_AGENCIA_DEFAULT")).AsString();
    // Agency 1234 with digit 5 becomes 1234-5; without a digit it stays 1234. The account below
    // gets its hyphen in any case.
    if (!digitoAgencia.trimmed().isEmpty())
        conta.CodigoAgencia += QStringLiteral("-") + digitoAgencia;
    conta.NumeroContaCorrente = Q.FieldByName(QStringLiteral("conta_corrente_default")).AsString() + QStringLiteral("-") +
                                Q.FieldByName(QStringLiteral("digito_conta_corrente_default")).AsString();
    conta.CodigoCedente = Q.FieldByName(QStringLiteral("CODIGO_CEDENTE_FORMATADO")).AsString().trimmed();
    // These bounds are fixed settings of the component. The number that is printed is the one
    // drawn for the title, set on the document in PreencheDocumentoCobreBemX.
    conta.InicioNossoNumero = QStringLiteral("1");
    conta.FimNossoNumero = QStringLiteral("4");
    conta.ProximoNossoNumero = QStringLiteral("2");

    // The component never sends e-mail for the module: it gets no login for a server.
    cobrebemx::TPadroesBoletoEmail& email = conta.PadroesBoleto.PadroesBoletoEmail;
    email.SMTP.Servidor = QStringLiteral("localhost");
    email.SMTP.Porta = 25;
    email.PadroesEmail.Assunto = QStringLiteral("Boleto de Cobrança");
    email.PadroesEmail.EmailFrom.Endereco = Q.FieldByName(QStringLiteral("EMAIL_FINANCEIRO")).AsString();
    email.PadroesEmail.EmailFrom.Nome = Q.FieldByName(QStringLiteral("NOME_EMPRESA")).AsString();
    email.PadroesEmail.FormaEnvio = 0;

    CaminhoExe = Q_ParametrosFinanceiro.FieldByName(QStringLiteral("CAMINHO_IMAGENS_COBREBEMX")).AsString();
    // The separator is needed because the logo's name is appended directly: C:\img gives
    // C:\img\BannerCBX.gif, with or without the final backslash in the parameter.
    if (!CaminhoExe.endsWith(QLatin1Char('\\')))
        CaminhoExe += QLatin1Char('\\');
    conta.PadroesBoleto.PadroesBoletoImpresso.CaminhoImagensCodigoBarras = CaminhoExe;
    conta.PadroesBoleto.PadroesBoletoImpresso.ArquivoLogotipo = CaminhoExe + QStringLiteral("BannerCBX.gif");
    conta.PadroesBoleto.PadroesBoletoImpresso.MargemSuperior = 3;
}

// Adds the current title as the component's one document. ConfiguraContaCobreBemX must have
// prepared the account, and NumeroBoletoTitulo must hold the title's number. Dates go in as
// dd/MM/yyyy text, as this component's fields are strings.
void TF_eDocImpressaoBoleto::PreencheDocumentoCobreBemX(CopiaPreenchimento Copia)
{
    db::Query& Q = Q_Impressao_Boleto_Laser;
    const bool nota = Copia == CopiaPreenchimento::Nota;
    cobrebemx::TContaCorrente& conta = *CobreBemX;
    conta.DocumentosCobranca.Clear();
    const QString html = HtmlBoletoBanco(Q.FieldByName(QStringLiteral("CODIGO_BANCO")).AsFloat());
    // A bank with its own HTML needs both settings, the customised layout and the text; setting
    // one without the other would not pair up.
    if (!html.isEmpty()) {
        conta.PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto = QStringLiteral("PadraoReciboPersonalizado");
        conta.PadroesBoleto.PadroesBoletoImpresso.HTMLReciboPersonalizado = html;
    } else {
        conta.PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto = QStringLiteral("CarnetReciboTopo");
    }
    cobrebemx::TDocumentoCobranca& documento = conta.DocumentosCobranca.Add();
    documento.NumeroDocumento = nota ? Q.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString()
                                     : NomeArquivoValido(Q.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString());
    documento.NomeSacado = Q.FieldByName(QStringLiteral("NOME_CLIENTE")).AsString();
    // F marks a person and fills the CPF; any other value, an empty one too, fills the CNPJ.
    if (Q.FieldByName(QStringLiteral("TIPO_INSCRICAO")).AsString() != QLatin1String("F"))
        documento.CNPJSacado = Q.FieldByName(QStringLiteral("CNPJ_CLIENTE")).AsString();
    else
        documento.CPFSacado = Q.FieldByName(QStringLiteral("CNPJ_CLIENTE")).AsString();
    documento.EnderecoSacado = Q.FieldByName(QStringLiteral("ENDERECO")).AsString();
    documento.BairroSacado = Q.FieldByName(QStringLiteral("BAIRRO")).AsString();
    documento.CidadeSacado = Q.FieldByName(QStringLiteral("CIDADE")).AsString();
    documento.EstadoSacado = Q.FieldByName(QStringLiteral("UF")).AsString();
    documento.CepSacado = Q.FieldByName(QStringLiteral("CEP")).AsString();

    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    documento.DataDocumento = hoje;
    // A null due date leaves the field unset, where formatting it would yield a meaningless text.
    if (!Q.FieldByName(QStringLiteral("DATA_VENCIMENTO")).IsNull())
        documento.DataVencimento =
            Q.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    documento.DataProcessamento = hoje;
    documento.ValorDocumento = Q.FieldByName(QStringLiteral("VALOR")).AsFloat();
    // The rate of METODO_C is kept: the plant's fill wrote the percentage a second time
    // with zero, so no boleto of that method ever showed its interest.
    if (Calculo_Mora == QLatin1String("METODO_C"))
        documento.PercentualJurosDiaAtraso = Q.FieldByName(QStringLiteral("MORA_DIARIA")).AsFloat();
    else
        documento.ValorJurosDiaAtraso = Q.FieldByName(QStringLiteral("MORA_DIARIA")).AsFloat();
    // MULTA goes in as a rate under METODO_A and as an amount otherwise. The two fields are
    // separate in the component, so just one of them is filled for a title.
    if (Calculo_Multa == QLatin1String("METODO_A"))
        documento.PercentualMultaAtraso = Q.FieldByName(QStringLiteral("MULTA")).AsFloat();
    else
        documento.valorMultaAtraso = Q.FieldByName(QStringLiteral("MULTA")).AsFloat();

    // Cleared before the observation is built, because that call sets them and the deduction below
    // depends on the first.
    ObservacaoValorAbatimento = 0;
    ObservacaoDiasProtesto = 0;
    const QString observacao = ObservacaoBoletoTitulo(0, Copia);
    const bool descontoAbatimento = !Q_Parametros.Eof() &&
                                    Q_Parametros.FieldByName(QStringLiteral("DESCONTO_ABATIMENTO_BOLETO")).AsInteger() == 1;
    // When the observation text already names the deduction, the amount is not given again as a
    // discount, or the payer could take it twice. The invoice copy keeps the amount regardless.
    // The company must also have the deduction switched on.
    documento.ValorDesconto = descontoAbatimento && (nota || ObservacaoValorAbatimento == 0)
                                  ? Q.FieldByName(QStringLiteral("DESCONTO_ABATIMENTO")).AsFloat()
                                  : 0;
    documento.ValorOutrosAcrescimos = 0;
    documento.PadroesBoleto.Demonstrativo.clear();
    documento.PadroesBoleto.InstrucoesCaixa = observacao;
    documento.EnderecosEmailSacado.push_back({documento.NomeSacado, QString()});
    documento.ControleProcessamentoDocumento = {0, 0, 0};

    documento.NossoNumero = NumeroBoletoTitulo;
    // A number no longer than the component's mask lacks its check digit, so the component is told
    // to work it out. With a mask of 10, a number of 10 characters gets one and a number of 11 is
    // taken as complete.
    if (!documento.NossoNumero.isEmpty() && documento.NossoNumero.size() < conta.MascaraNossoNumero + 1)
        documento.CalculaDacNossoNumero = true;
    const std::optional<double> numero = db::StrToFloat(documento.NossoNumero);
    // An empty number and one worth zero show a message and abort; a text that is not a number
    // fails with the conversion error further down. Either way no boleto is printed without a
    // usable number.
    if (documento.NossoNumero.isEmpty() || (numero && *numero == 0)) {
        Erro(QStringLiteral("Nosso Número em branco ou Inválido (") + documento.NossoNumero + QStringLiteral(")"));
        db::Abort();
    }
    if (!numero)
        throw EConvertError(QStringLiteral("'%1' não é um valor numérico válido").arg(documento.NossoNumero));
}

// ---- The fill ------------------------------------------------------------------

QString TF_eDocImpressaoBoleto::SubstituiNumeroNota(const QString& Texto, double SequencialTitulo)
{
    // The test spares a query for texts without the tag. The first linked invoice by relation id
    // is used; a title without one gets the tag replaced by nothing, while a database error leaves
    // the tag in the text.
    if (!Texto.contains(QLatin1String("<numero nota>")))
        return Texto;
    try {
        db::Query q(db::Data_Base());
        q.SQL = {QStringLiteral("SELECT N.NOTA_SAIDA FROM ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER R"),
                 QStringLiteral("  JOIN ORBEX_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA"),
                 QStringLiteral(" WHERE R.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"),
                 QStringLiteral(" ORDER BY R.ID_RELACIONAMENTO_TITULO_RECEB")};
        q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(SequencialTitulo);
        q.Open();
        return SubstituiTexto(Texto, QStringLiteral("<numero nota>"),
                              q.Eof() ? QString() : q.FieldByName(QStringLiteral("NOTA_SAIDA")).AsString());
    } catch (const std::exception&) {
        return Texto;
    }
}

QString TF_eDocImpressaoBoleto::SubstituiNumeroPedido(const QString& Texto, double SequencialTitulo)
{
    // Works like the invoice number above, through the sales order of the relation, with the same
    // results for a missing order and for an error.
    if (!Texto.contains(QLatin1String("<numero pedido>")))
        return Texto;
    try {
        db::Query q(db::Data_Base());
        q.SQL = {QStringLiteral("SELECT P.NUMERO_PEDIDO FROM ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER R"),
                 QStringLiteral("  JOIN ORBEX_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO"),
                 QStringLiteral(" WHERE R.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"),
                 QStringLiteral(" ORDER BY R.ID_RELACIONAMENTO_TITULO_RECEB")};
        q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(SequencialTitulo);
        q.Open();
        return SubstituiTexto(Texto, QStringLiteral("<numero pedido>"),
                              q.Eof() ? QString() : q.FieldByName(QStringLiteral("NUMERO_PEDIDO")).AsString());
    } catch (const std::exception&) {
        return Texto;
    }
}

QString TF_eDocImpressaoBoleto::SubstituiCodigoClienteAgente(const QString& Texto, double SequencialTitulo)
{
    // One query serves both tags, so it is skipped just when neither is there. On an error the
    // text is returned as far as it had been changed.
    if (!Texto.contains(QLatin1String("<codigo cliente>")) && !Texto.contains(QLatin1String("<codigo agente>")))
        return Texto;
    QString texto = Texto;
    try {
        db::Query q(db::Data_Base());
        q.SQL = {QStringLiteral("SELECT T.CODIGO_CLIENTE, T.CODIGO_REPRESENTANTE FROM ORBEX_FIN.TITULO_RECEBER T"),
                 QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER")};
        q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(SequencialTitulo);
        q.Open();
        texto = SubstituiTexto(texto, QStringLiteral("<codigo cliente>"),
                               q.Eof() ? QString() : q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsString());
        texto = SubstituiTexto(texto, QStringLiteral("<codigo agente>"),
                               q.Eof() ? QString() : q.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).AsString());
        return texto;
    } catch (const std::exception&) {
        return texto;
    }
}

// Besides replacing the tag, this records in ObservacaoValorAbatimento whether the text had one.
// The callers then leave the deduction out of the boleto's own discount field, so the tag has an
// effect beyond the text.
QString TF_eDocImpressaoBoleto::SubstituiValorAbatimento(const QString& Texto, int PadraoVariaveis, double Valor,
                                                         int OpcaoValor)
{
    const QString marcador = QStringLiteral("<valor abatimento>");
    if (!Texto.contains(marcador)) {
        ObservacaoValorAbatimento = 0;
        return Texto;
    }
    ObservacaoValorAbatimento = 1;
    QString valor;
    // With the standard sentences on, a deduction of 0 or an amount option other than 0 makes the
    // tag vanish; otherwise a whole sentence takes its place. With them off, the bare amount goes
    // in, even when it is zero, because the text around it was written for a number.
    if (PadraoVariaveis == 1) {
        if (Valor > 0 && OpcaoValor == 0)
            valor = QStringLiteral(" Conceder Abatimento de R$") + db::FormatFloat(QStringLiteral("#,0.00"), Valor) +
                    QStringLiteral(" sobre o Valor do Título");
    } else {
        valor = db::FormatFloat(QStringLiteral("#,0.00"), Valor);
    }
    return SubstituiTexto(Texto, marcador, valor);
}

QString TF_eDocImpressaoBoleto::SubstituiValorMulta(const QString& Texto, double Valor)
{
    // This tag has an underscore; the one with a space is handled by SubstituiMulta. Both
    // spellings occur as separate tags, so neither replacement makes the other superfluous.
    return SubstituiTexto(Texto, QStringLiteral("<valor_multa>"), db::FormatFloat(QStringLiteral("####0.00"), Valor));
}

// Records in ObservacaoDiasProtesto whether the text speaks of protest. With 5 days the standard
// form gives "Sujeito a Protesto após 5 dias do Vencimento" and the plain form gives 5. With 0
// days the standard form gives nothing and the plain form gives 0.
QString TF_eDocImpressaoBoleto::SubstituiDiasProtesto(const QString& Texto, int PadraoVariaveis, double Dias)
{
    const QString marcador = QStringLiteral("<dias protesto>");
    if (!Texto.contains(marcador)) {
        ObservacaoDiasProtesto = 0;
        return Texto;
    }
    ObservacaoDiasProtesto = 1;
    QString valor;
    if (PadraoVariaveis == 1) {
        if (Dias > 0)
            valor = QStringLiteral("Sujeito a Protesto após ") + db::FloatToStr(Dias) + QStringLiteral(" dias do Vencimento");
    } else {
        valor = db::FloatToStr(Dias);
    }
    return SubstituiTexto(Texto, marcador, valor);
}

QString TF_eDocImpressaoBoleto::SubstituiMulta(const QString& Texto, double Valor, double Percentual)
{
    // The fine's amount and its rate have different tags, and the rate answers to two of them. The
    // angle brackets keep them apart: <multa> does not occur inside <valor multa>, so the order of
    // the replacements does not matter.
    QString texto = SubstituiTexto(Texto, QStringLiteral("<valor multa>"), db::FormatFloat(QStringLiteral("####0.00"), Valor));
    texto = SubstituiTexto(texto, QStringLiteral("<multa>"), db::FormatFloat(QStringLiteral("####0.00"), Percentual));
    return SubstituiTexto(texto, QStringLiteral("<percentual multa>"), db::FormatFloat(QStringLiteral("####0.00"), Percentual));
}

QString TF_eDocImpressaoBoleto::SubstituiMoraDiaria(const QString& Texto, double Valor, double Percentual)
{
    // Valor and Percentual come from different columns, MORA_DIARIA and PERCENTUAL_MORA_DIARIA;
    // neither is worked out from the other here.
    const QString texto =
        SubstituiTexto(Texto, QStringLiteral("<valor mora diaria>"), db::FormatFloat(QStringLiteral("####0.00"), Valor));
    return SubstituiTexto(texto, QStringLiteral("<percentual mora diaria>"),
                          db::FormatFloat(QStringLiteral("####0.00"), Percentual));
}

QString TF_eDocImpressaoBoleto::SubstituiDesconto(const QString& Texto, double Valor, double Percentual)
{
    const QString texto =
        SubstituiTexto(Texto, QStringLiteral("<valor desconto>"), db::FormatFloat(QStringLiteral("####0.00"), Valor));
    return SubstituiTexto(texto, QStringLiteral("<percentual desconto>"),
                          db::FormatFloat(QStringLiteral("####0.00"), Percentual));
}

// The date comes first and the text second, the other way round from the amount replacements
// above; both are strings, so the compiler would not notice a swap. The same goes for the protest
// date below.
QString TF_eDocImpressaoBoleto::SubstituiDataDesconto(const QString& Data, const QString& Texto)
{
    return SubstituiData(Texto, QStringLiteral("<data desconto>"), Data);
}

QString TF_eDocImpressaoBoleto::SubstituiDataProtesto(const QString& Data, const QString& Texto)
{
    return SubstituiData(Texto, QStringLiteral("<data protesto>"), Data);
}

// Returns the observation of the current title with its tags replaced, or an empty text when bank
// and account have none. It also leaves the untouched text in V_ObservacaoBoleto and sets the two
// flags, which PreencheBoleto reads afterwards. It needs Codigo_Banco, Banco_Correspondente and,
// for the invoice copy, sequencial_conta from the numbering.
QString TF_eDocImpressaoBoleto::ObservacaoBoletoTitulo(int OpcaoValor, CopiaPreenchimento Copia)
{
    db::Query& Q = Q_Impressao_Boleto_Laser;
    const bool nota = Copia == CopiaPreenchimento::Nota;
    const QString correspondente = Banco_Correspondente.isNull() ? QString() : Banco_Correspondente.toString();
    // The invoice print asks the bank only for correspondent 320, and the account of the
    // title's nosso-número range; the others the correspondent and the default account.
    double banco = 0;
    QVariant conta;
    if (nota) {
        // For a title of bank 341 with correspondent 237, the invoice copy looks up bank 341 and
        // the other copies bank 237. With correspondent 320 both look up 320.
        banco = correspondente == QLatin1String("320") ? 320 : Codigo_Banco;
        conta = sequencial_conta;
    } else {
        banco = correspondente.isEmpty() ? Codigo_Banco : NumeroTexto(correspondente);
        conta = Q.FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).AsVariant();
    }
    const QString chaveConta = conta.isNull() ? QStringLiteral("-") : conta.toString();
    ObservacaoExecucao& observacao = observacaoExecucao_;
    // The text with its tags still in place is kept for the run, as the tags depend on the title
    // and the text does not. Bank and account must both match, since either of them can supply the
    // text.
    if (!observacao.lida || observacao.banco != banco || observacao.conta != chaveConta) {
        Q_Observacao_Banco.Close();
        Q_Observacao_Banco.ParamByName(QStringLiteral("BANCO")).SetAsFloat(banco);
        Q_Observacao_Banco.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetValue(conta);
        Q_Observacao_Banco.Open();
        // Written before the result is examined, with existe false, so a bank without an
        // observation is remembered as well and not asked again for the next title.
        observacao = {true, banco, chaveConta, false, QString(), 0};
        if (!Q_Observacao_Banco.Eof() && !Q_Observacao_Banco.FieldByName(QStringLiteral("OBSERVACAO_BOLETO")).IsNull()) {
            observacao.existe = true;
            observacao.texto = Q_Observacao_Banco.FieldByName(QStringLiteral("OBSERVACAO_BOLETO")).AsString();
            // The invoice print's own statement has no standard-lines switch.
            if (const db::Field* padrao = Q_Observacao_Banco.FindField(QStringLiteral("GERAR_OBS_PADRAO_VARIAVEIS")))
                observacao.padrao = padrao->AsInteger();
        }
        Q_Observacao_Banco.Close();
    }
    QString texto;
    if (observacao.existe) {
        texto = observacao.texto;
        // Kept before the replacements: a text that consists of one tag can end up empty, and the
        // title would then seem to have no observation at all.
        V_ObservacaoBoleto = texto;
        const double titulo = Q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat();
        texto = SubstituiNumeroNota(texto, titulo);
        texto = SubstituiNumeroPedido(texto, titulo);
        texto = SubstituiCodigoClienteAgente(texto, titulo);
        if (nota) {
            // Always the standard sentence; the fine as a plain number.
            texto = SubstituiValorAbatimento(texto, 1, Q.FieldByName(QStringLiteral("DESCONTO_ABATIMENTO")).AsFloat(), 0);
            // The invoice copy stops here. The tags for protest, interest, discount and dates are
            // not handled for it and stay as they were typed.
            return SubstituiTexto(texto, QStringLiteral("<valor_multa>"),
                                  db::FloatToStr(Q.FieldByName(QStringLiteral("VALOR_MULTA")).AsFloat()));
        }
        const int padrao = observacao.padrao;
        // PreencheBoleto sets this to 0 before it calls, so the value stands for the title being
        // filled and not for an earlier one.
        gbBoleto->GeraObsevacaoPadraoVariaveis = padrao;
        texto = SubstituiValorAbatimento(texto, padrao, Q.FieldByName(QStringLiteral("DESCONTO_ABATIMENTO")).AsFloat(), OpcaoValor);
        texto = SubstituiValorMulta(texto, Q.FieldByName(QStringLiteral("VALOR_MULTA")).AsFloat());
        texto = SubstituiDiasProtesto(texto, padrao, Q.FieldByName(QStringLiteral("DIAS_PROTESTO")).AsFloat());
        texto = SubstituiMulta(texto, Q.FieldByName(QStringLiteral("VALOR_MULTA")).AsFloat(),
                               Q.FieldByName(QStringLiteral("MULTA")).AsFloat());
        texto = SubstituiMoraDiaria(texto, Q.FieldByName(QStringLiteral("MORA_DIARIA")).AsFloat(),
                                    Q.FieldByName(QStringLiteral("PERCENTUAL_MORA_DIARIA")).AsFloat());
        texto = SubstituiDesconto(texto, Q.FieldByName(QStringLiteral("VALOR_DESCONTO")).AsFloat(),
                                  Q.FieldByName(QStringLiteral("DESCONTO")).AsFloat());
        // A title without a discount date gives an invalid date, hence an empty text, and the tag
        // disappears from the sentence.
        const QDateTime dataDesconto = Q.FieldByName(QStringLiteral("DATA_DESCONTO")).AsDateTime();
        texto = SubstituiDataDesconto(
            dataDesconto.isValid() ? dataDesconto.date().toString(QStringLiteral("dd/MM/yyyy")) : QString(), texto);
        // DATA_PROTESTO arrives as text already formatted by the query, and is empty unless the
        // portfolio has protest days above zero. A portfolio with 5 days and a due date of
        // 10/03/2025 gives 15/03/2025.
        texto = SubstituiDataProtesto(Q.FieldByName(QStringLiteral("DATA_PROTESTO")).AsString(), texto);
    }
    return texto;
}

// Copies the current title into a new gbBoleto in numbered steps. Geracao makes the PDF to be
// stored, Laser the batch print and Nota the invoice print; they differ in the columns they can
// read and in some lines. NumeraTituloAtual's members and its agency row must belong to the same
// title. The order counts in places: the observation decides the standard lines and the deduction
// that follow it.
void TF_eDocImpressaoBoleto::PreencheBoleto(CopiaPreenchimento Copia, int OpcaoValor)
{
    db::Query& Q = Q_Impressao_Boleto_Laser;
    auto campo = [&Q](const char* nome) -> db::Field& { return Q.FieldByName(QString::fromLatin1(nome)); };
    const bool geracao = Copia == CopiaPreenchimento::Geracao;
    // The invoice copy reads the older boleto row (TextoBoletosNota), which lacks the
    // payer's receipt line, the default nosso-número rule, the responsibility, the
    // payment agreement and the agency's post.
    const bool nota = Copia == CopiaPreenchimento::Nota;

    // Every title starts from the component's design values: what one title sets
    // under a condition (guarantor, assignor address, species...) never carries over
    // to the next client's boleto. The two observation flags describe this title only.
    gbBoleto = BoletoValoresProjeto();
    // Taken after the new object is in place; a reference bound before that would point at the
    // boleto just destroyed. ObservacaoBoletoTitulo writes through gbBoleto to this same object.
    TgbTitulo& boleto = *gbBoleto;
    ObservacaoValorAbatimento = 0;
    ObservacaoDiasProtesto = 0;
    observacaoTitulo_.clear();
    const int banco = int(Codigo_Banco);

    // 1-3
    if (!nota)
        boleto.Cedente.LinhaDigitavelRecibPagador = campo("LINHA_DIGITAVEL_RECIB_PAGADOR").AsString();
    // The text of the correspondent's bank or the title's bank comes first. Without one, bank 341
    // gets its fixed sentence and other banks the city of the payer's address, which replaces the
    // default sentence of the new boleto.
    if (!campo("LOCAL_PAGAMENTO").IsNull())
        boleto.LocalPagamento = campo("LOCAL_PAGAMENTO").AsString();
    else if (banco == 341)
        boleto.LocalPagamento = QStringLiteral("APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ");
    else
        boleto.LocalPagamento = campo("CIDADE").AsString();
    boleto.DataVencimento = campo("DATA_VENCIMENTO").AsDateTime();
    boleto.DataJuliana = campo("VENCIMENTO_JULIANO").AsString();
    boleto.Parcela = campo("PARCELA").AsString();
    boleto.TipoIdentificadorBoleto = int(campo("TIPO_IDENTIFICADOR_BOLETO").AsInteger());
    boleto.CobrancaRegistrada = int(campo("COBRANCA_REGISTRADA").AsInteger());

    // 4: banks 107 and 741 charge through Bradesco's layout.
    TgbContaBancaria& conta = boleto.Cedente.ContaBancaria;
    // The mapping changes just the layout's bank. The local banco keeps the title's code, so the
    // rules further down for 107 and 741 still apply.
    conta.Banco.setCodigo(banco == 107 || banco == 741 ? QStringLiteral("237") : campo("CODIGO_BANCO").AsString());

    // 5: the assignor.
    boleto.Cedente.Nome = !campo("NOME_CEDENTE").AsString().isEmpty() ? campo("NOME_CEDENTE").AsString()
                                                                      : Q_DadosCedente.FieldByName(QStringLiteral("CEDENTE")).AsString();
    // Overrides the name chosen above, and does so for the stored boleto alone; the two printed
    // copies keep the assignor's name.
    if (geracao && banco == 604)
        boleto.Cedente.Nome = campo("NOME_BENEFICIARIO").AsString();
    if (campo("IMPRIME_ENDERECO_CEDENTE").AsInteger() == 1)
        boleto.Cedente.EnderecoCedente = campo("ENDERECO_CEDENTE").AsString();
    const QString codigoCedente = campo("CODIGO_CEDENTE").AsString();
    // Bank 707 has its code, digit and agreement in the DAYCOVAL columns. Bank 224 keeps the
    // ordinary code and digit and takes just the agreement from there. A code that is not a number
    // ends the fill with the conversion error.
    if (geracao && banco == 707) {
        boleto.Cedente.CodigoCedente = Zeros(NumeroTexto(campo("CODIGO_CEDENTE_DAYCOVAL").AsString()), 9);
        boleto.Cedente.DigitoCodigoCedente = campo("DIGITO_CEDENTE_DAYCOVAL").AsString();
        boleto.Cedente.CodigoConvenio = campo("OPERACAO_DAYCOVAL").AsString();
    } else if (geracao && banco == 224) {
        boleto.Cedente.CodigoCedente = Zeros(NumeroTexto(codigoCedente), 9);
        boleto.Cedente.DigitoCodigoCedente = campo("DIGITO_CEDENTE").AsString();
        boleto.Cedente.CodigoConvenio = campo("OPERACAO_DAYCOVAL").AsString();
    } else {
        // In the generation, bank 33 prints a code of up to seven characters with seven digits:
        // 12345 gives 0012345. A longer code, another bank or another copy gets nine: 000012345.
        const int digitos = geracao && banco == 33 && codigoCedente.size() <= 7 ? 7 : 9;
        boleto.Cedente.CodigoCedente = Zeros(NumeroTexto(codigoCedente), digitos);
        boleto.Cedente.DigitoCodigoCedente = campo("DIGITO_CEDENTE").AsString();
        // For banks 246 and 643 this agreement is replaced in step 7, except in the invoice copy.
        boleto.Cedente.CodigoConvenio = campo("CODIGO_EMPRESA_BANCO").AsString();
    }
    boleto.Cedente.IdentificacaoEmpresa = campo("IDENTIFICACAO_EMPRESA_COBRANCA").AsString();
    if (!nota)
        boleto.Cedente.CodigoEmpresaBanco = campo("CODIGO_EMPRESA_BANCO").AsString();
    if (geracao)
        boleto.Cedente.Cedente7posicoes = banco == 104 && codigoCedente.size() == 7;

    // 6: the account.
    conta.NumeroConta = campo("CONTA_CORRENTE_DEFAULT").AsString();
    conta.DigitoConta = campo("DIGITO_CONTA_CORRENTE_DEFAULT").AsString();
    conta.TipoConta = campo("TIPO_CONTA").AsString();
    conta.BancoCorrespondente = Banco_Correspondente.isNull() ? QString() : Banco_Correspondente.toString();
    conta.UsoBanco = campo("USO_BANCO_COBRANCA").AsString();
    conta.ImprimirDigitoBoleto = int(campo("IMPRIME_DIGITO_VERIFICADOR").AsInteger());
    conta.CIP = campo("CIP").AsString();
    if (!nota) {
        conta.NossoNumeroRegraPadrao = int(campo("NOSSO_NUMERO_REGRA_PADRAO").AsInteger());
        // The default covers a correspondent's account without a responsibility: the query
        // supplies B for the title's own account but passes the correspondent's column on as it
        // is.
        conta.BoletoResponsabilidade = campo("BOLETO_RESPONSABILIDADE").IsNull() ? QStringLiteral("B")
                                                                                 : campo("BOLETO_RESPONSABILIDADE").AsString();
    }
    boleto.AceiteDocumento = campo("ACEITE_COBRANCA").AsString() == QLatin1String("S") ? adSim : adNao;

    // 7: bank rules on the assignor.
    if (!nota && (banco == 246 || banco == 643))
        boleto.Cedente.CodigoConvenio = campo("CODIGO_CONVENIO_PAGAMENTO").AsString();
    // The contract is cut from the company identification by position: two characters of type,
    // seven of number and one digit, after the first four. From 0001AB1234567X come AB, 1234567
    // and X. A shorter text gives empty parts, not an error.
    if (banco == 453) {
        const QString identificacao = campo("IDENTIFICACAO_EMPRESA_COBRANCA").AsString();
        conta.TipoContrato = identificacao.mid(4, 2);
        conta.NumeroContrato = identificacao.mid(6, 7);
        conta.DigitoContrato = identificacao.mid(13, 1);
    }

    // 8: correspondent 320 and unregistered 399.
    if (conta.BancoCorrespondente == QLatin1String("320")) {
        // With this correspondent the boleto also carries the assignor's full identity, taken from
        // Q_DadosCedente, which AbreParametrosEmpresa opened.
        boleto.Cedente.RazaoSocial = Q_DadosCedente.FieldByName(QStringLiteral("CEDENTE")).AsString();
        boleto.Cedente.NumeroCPFCGC = FormataNumero15(Q_DadosCedente.FieldByName(QStringLiteral("CGC")).AsString());
        boleto.Cedente.Endereco.Rua = Q_DadosCedente.FieldByName(QStringLiteral("ENDERECO")).AsString();
        boleto.Cedente.Endereco.setCEP(Q_DadosCedente.FieldByName(QStringLiteral("CEP")).AsString());
        boleto.Cedente.Endereco.Bairro = Q_DadosCedente.FieldByName(QStringLiteral("BAIRRO")).AsString();
        boleto.Cedente.Endereco.Cidade = Q_DadosCedente.FieldByName(QStringLiteral("CIDADE")).AsString();
        boleto.Cedente.Endereco.setEstado(Q_DadosCedente.FieldByName(QStringLiteral("UF")).AsString());
    }
    // The test is on the layout's code set in step 4. Under an unregistered collection the
    // assignor's address is printed as the two ready-made lines of the query.
    if (conta.Banco.Codigo() == QLatin1String("399") && campo("COBRANCA_REGISTRADA").AsInteger() == 0) {
        boleto.Cedente.Endereco.Rua = campo("ENDERECO_CEDENTE").AsString();
        boleto.Cedente.Endereco.Complemento = campo("COMPLEMENTO_CEDENTE").AsString();
    }

    // 9: the agency.
    auto agencia = [this](const char* nome) { return Q_AgenciaBoleto.FieldByName(QString::fromLatin1(nome)).AsString(); };
    // Q_AgenciaBoleto holds one row for the title's pair of accounts, so no test for an empty
    // result is needed; without a correspondent its four fields are empty.
    conta.CodigoAgencia = agencia("CODIGO_AGENCIA_DEFAULT");
    conta.DigitoAgencia = agencia("DIGITO_AGENCIA_DEFAULT");
    conta.CodigoAgenciaCorrespondente = agencia("CODIGO_AGENCIA_CORRESPONDENTE");
    conta.DigitoAgenciaCorrespondente = agencia("DIGITO_AGENCIA_CORRESPONDENTE");
    conta.NumeroContaCorrespondente = agencia("NUMERO_CONTA_CORRESPONDENTE");
    conta.DigitoContaCorrespondente = agencia("DIGITO_CONTA_CORRESPONDENTE");
    if (!nota)
        conta.PostoAgencia = agencia("POSTO_AGENCIA");
    if (geracao) {
        V_PostoAgencia = conta.PostoAgencia;
        // Agency 1234-5 without a correspondent gives 1234|5||||. The separators stay for empty
        // parts, so a value cannot be mistaken for its neighbour. The homologation check that
        // follows the fill receives the form and with it these members.
        V_DadosAgenciaBoleto = QStringList{conta.CodigoAgencia, conta.DigitoAgencia, conta.CodigoAgenciaCorrespondente,
                                           conta.DigitoAgenciaCorrespondente, conta.NumeroContaCorrespondente,
                                           conta.DigitoContaCorrespondente}
                                   .join(QLatin1Char('|'));
    }

    // 10: the document.
    boleto.DataDocumento = campo("DATA_EMISSAO").AsDateTime();
    boleto.NumeroDocumento = NomeArquivoValido(campo("NUMERO_TITULO").AsString());
    boleto.DataProcessamento = QDateTime::currentDateTime();
    // The number drawn by NumeraTituloAtual, not a column of the row: the query was opened before
    // the draw and does not show it.
    boleto.NossoNumero = NumeroBoletoTitulo;

    // 11: the portfolio.
    const bool registrada = campo("COBRANCA_REGISTRADA").AsInteger() == 1;
    const qint64 tipoCobranca = campo("TIPO_COBRANCA_CARTEIRA").AsInteger();
    // The portfolio for printing wins over the bank's rules, except for bank 741, which gets 19 in
    // either branch, and for bank 399 with collection type 0. So bank 399, registered, prints CSB
    // without a print portfolio; with one and type 1 it prints that portfolio.
    if (campo("CARTEIRA_IMPRESSAO").IsNull()) {
        if (banco == 453)
            boleto.Carteira = QStringLiteral("CS-46");
        else if (banco == 422 && Metodo_Faturamento == QLatin1String("METODO_H"))
            boleto.Carteira = QStringLiteral("02");
        else if (banco == 399)
            boleto.Carteira = registrada ? QStringLiteral("CSB") : QStringLiteral("CNR");
        else if (banco == 741)
            boleto.Carteira = QStringLiteral("19");
        else
            boleto.Carteira = campo("CARTEIRA").AsString();
    } else if (banco == 741) {
        boleto.Carteira = QStringLiteral("19");
    } else if (banco == 399 && registrada && tipoCobranca == 0) {
        boleto.Carteira = QStringLiteral("CSB");
    } else if (banco == 399 && campo("COBRANCA_REGISTRADA").AsInteger() == 0 && tipoCobranca == 0) {
        // The test is for 0 itself and not for the lack of registration, so a value other than 0
        // and 1 falls through to the print portfolio.
        boleto.Carteira = QStringLiteral("CNR");
    } else {
        boleto.Carteira = campo("CARTEIRA_IMPRESSAO").AsString();
    }

    // 12: the values; the updated value (option 2) carries its interest and
    // deductions already.
    const double valor = campo("VALOR").AsFloat();
    boleto.ValorDocumento = Currency(valor);
    // Under option 2 the fields for discount and interest stay at their initial values in the
    // generated boleto; filling them would count both a second time on top of the updated amount.
    if (!(geracao && OpcaoValor == 2)) {
        if (Metodo_Faturamento == QLatin1String("METODO_C") || Metodo_Faturamento == QLatin1String("METODO_H") ||
            Metodo_Faturamento == QLatin1String("METODO_E")) {
            // Three billing methods give the title's discount as a deduction, the others as a
            // discount with its limit date. METODO_E is the one that dates the deduction.
            boleto.ValorAbatimento = Currency(campo("VALOR_DESCONTO").AsFloat());
            if (Metodo_Faturamento == QLatin1String("METODO_E"))
                boleto.DataAbatimento = campo("DATA_DESCONTO").AsDateTime();
        } else {
            boleto.DataDesconto = campo("DATA_DESCONTO").AsDateTime();
            boleto.ValorDesconto = Currency(campo("VALOR_DESCONTO").AsFloat());
        }
        // Under METODO_C the daily interest is a percentage of the boleto's amount: 1000 at 0.1
        // gives 1.00 a day. Under other methods the column is already an amount.
        boleto.ValorMoraJuros = Calculo_Mora == QLatin1String("METODO_C")
                                    ? Currency(valor * campo("MORA_DIARIA").AsFloat() / 100)
                                    : Currency(campo("MORA_DIARIA").AsFloat());
    }

    // 13: the observation.
    boleto.GeraObsevacaoPadraoVariaveis = 0;
    boleto.Instrucoes.clear();
    // The printed copies ask with option 0, whatever the caller passed; the option matters for the
    // deduction sentence.
    observacaoTitulo_ = ObservacaoBoletoTitulo(geracao ? OpcaoValor : 0, Copia);
    // The untouched text set by the call just above answers this, not the text with its tags
    // replaced, which may be empty.
    const bool temObservacao = !V_ObservacaoBoleto.isEmpty();
    if (temObservacao) {
        if (conta.BancoCorrespondente != QLatin1String("320"))
            boleto.Instrucoes << QStringLiteral("  ");
        boleto.Instrucoes << observacaoTitulo_;
    }
    // The generation keeps the text for its check and clears it in GerarBoleto before the next
    // title. The other copies do not pass through there, so it is cleared here or the next title
    // would seem to have an observation.
    if (!geracao)
        V_ObservacaoBoleto.clear();

    // 14: the species.
    const QString especie = campo("ESPECIE_BOLETO").AsString().trimmed();
    // A species other than these two leaves the value from BoletoValoresProjeto, which step 15 may
    // still turn into edFatura.
    if (especie == QLatin1String("DM"))
        boleto.EspecieDocumento = edDuplicataMercantil;
    else if (especie == QLatin1String("DMI"))
        boleto.EspecieDocumento = edDuplicataMercantialIndicacao;

    // 15: the standard lines of the billing method.
    const bool semLinhasMulta = geracao && OpcaoValor == 2;
    const QString multa = db::FloatToStr(campo("MULTA").AsFloat());
    // The branches are tried in order and one at most applies. The lines are for the company with
    // local number 1 under METODO_B; the other two methods add theirs mainly when there is no
    // observation that could already say the same.
    if (Metodo_Faturamento == QLatin1String("METODO_B") && campo("EMPRESA_LOCAL").AsInteger() == 1) {
        boleto.Instrucoes << QStringLiteral("  ");
        if (geracao || nota) {
            // The limit belongs to the longer term: 300.00 is protested after 20 days, 300.01
            // after 5. The laser copy leaves this line out.
            boleto.Instrucoes << (valor > 300 ? QStringLiteral("PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO")
                                              : QStringLiteral("PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO"))
                              << QStringLiteral("  ");
        }
        boleto.Instrucoes << QStringLiteral("C.N.P.J./CEDENTE - ") + Q_DadosCedente.FieldByName(QStringLiteral("CGC")).AsString()
                          << QStringLiteral("  ");
        // Two blank lines take the place of the missing observation, so the client and invoice
        // line that follows sits lower on the slip.
        if (!temObservacao)
            boleto.Instrucoes << QStringLiteral("  ") << QStringLiteral("  ");
        boleto.Instrucoes << QStringLiteral("(") + campo("CODIGO_CLIENTE_REPRESENTANTE").AsString() + QStringLiteral(") (NF: ") +
                                 db::FloatToStr(campo("NOTA_SAIDA").AsFloat()) + QStringLiteral(")");
    } else if (Metodo_Faturamento == QLatin1String("METODO_E") && !temObservacao && banco == 453) {
        // Bank 453 has to be tested before the general METODO_E branch, which would also accept it
        // and print other lines.
        boleto.EspecieDocumento = edFatura;
        if (!semLinhasMulta)
            boleto.Instrucoes << QStringLiteral("Apos o vencimento cobrar ") + multa + QStringLiteral("%");
        boleto.Instrucoes << QStringLiteral("Sujeito a protesto apos 05 dias do vencimento");
    } else if (Metodo_Faturamento == QLatin1String("METODO_E") && !temObservacao && conta.BancoCorrespondente != QLatin1String("320")) {
        boleto.EspecieDocumento = edFatura;
        if (nota) {
            // The three copies say much the same in a different order and, for some, with a
            // different set of lines; a change of wording has to be made in each of them.
            boleto.Instrucoes << QStringLiteral("Apos o vencimento cobrar ") + multa + QStringLiteral("%")
                              << QStringLiteral("Sujeito a protesto apos 03 dias do vencimento")
                              << QStringLiteral("***Ordem de pagamento nao quita o boleto***");
        } else if (!geracao) {
            boleto.Instrucoes << QStringLiteral("Apos o vencimento cobrar ") + multa + QStringLiteral("%");
            if (ObservacaoDiasProtesto != 1)
                boleto.Instrucoes << QStringLiteral("Sujeito a protesto apos 03 dias do vencimento");
            boleto.Instrucoes << QStringLiteral("***Ordem de pagamento nao quita o boleto***");
        } else if (banco != 1) {
            // A generated boleto of bank 1 becomes an edFatura without these lines. Under option 2
            // the fine is left out, because the updated amount already includes it.
            if (!semLinhasMulta)
                boleto.Instrucoes << QStringLiteral("Apos o vencimento cobrar ") + multa + QStringLiteral("%");
            boleto.Instrucoes << QStringLiteral("***Ordem de pagamento nao quita o boleto***");
            if (ObservacaoDiasProtesto != 1)
                boleto.Instrucoes << QStringLiteral("Sujeito a protesto apos 03 dias do vencimento");
        }
    } else if (Metodo_Faturamento == QLatin1String("METODO_H") && banco == 107) {
        // Here MULTA acts as a factor on the amount: 0.002 on 500.00 prints 1.00 a day.
        boleto.EspecieDocumento = edFatura;
        if (!semLinhasMulta)
            boleto.Instrucoes << QStringLiteral("Após o vencimento cobrar R$") +
                                     db::FormatFloat(QStringLiteral("#,0.00"), campo("MULTA").AsFloat() * valor) +
                                     QStringLiteral(" diários, referentes a mora.");
        boleto.Instrucoes << QStringLiteral("Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto.");
    }
    // Comes after the method's lines and does not depend on the method, so a generated boleto with
    // an updated amount has these two sentences last.
    if (geracao && OpcaoValor == 2)
        boleto.Instrucoes << QStringLiteral("ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO.")
                          << QStringLiteral("VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS.");

    // 16: the payer.
    boleto.Sacado.Nome = campo("NOME_CLIENTE").AsString();
    // Any type other than F is treated as a company, whose document goes through FormataNumero15.
    // A person's document does so in the invoice copy alone. TipoInscricao is set in both
    // branches, since the new boleto starts as a person.
    if (campo("TIPO_INSCRICAO").AsString() == QLatin1String("F")) {
        boleto.Sacado.TipoInscricao = tiPessoaFisica;
        boleto.Sacado.NumeroCPFCGC = nota ? FormataNumero15(campo("CNPJ_CLIENTE").AsString()) : campo("CNPJ_CLIENTE").AsString();
    } else {
        boleto.Sacado.TipoInscricao = tiPessoaJuridica;
        boleto.Sacado.NumeroCPFCGC = FormataNumero15(campo("CNPJ_CLIENTE").AsString());
    }
    // Street, postal code, district, city and state have been chosen by the query, which takes the
    // billing address when the client has one.
    boleto.Sacado.Endereco.Rua = campo("ENDERECO").AsString();
    boleto.Sacado.Endereco.setCEP(campo("CEP").AsString());
    boleto.Sacado.Endereco.Bairro = campo("BAIRRO").AsString();
    boleto.Sacado.Endereco.Cidade = campo("CIDADE").AsString();
    boleto.Sacado.Endereco.setEstado(campo("UF").AsString());

    // 17: the deduction, unless the observation text already states it.
    const bool descontoAbatimento =
        !Q_Parametros.Eof() && Q_Parametros.FieldByName(QStringLiteral("DESCONTO_ABATIMENTO_BOLETO")).AsInteger() == 1;
    // Depends on the flag set in step 13: if the observation held the deduction tag, the field
    // stays at zero. The invoice copy fills it regardless. A company without parameters counts as
    // having the deduction off.
    boleto.DescontoAbatimento = descontoAbatimento && (nota || ObservacaoValorAbatimento == 0)
                                    ? Currency(campo("DESCONTO_ABATIMENTO").AsFloat())
                                    : Currency();

    // 18: the guarantor.
    if (!Banco_Correspondente.isNull() || campo("IMPRIME_SACADOR_AVALISTA").AsInteger() == 1) {
        // A correspondent brings in the guarantor even when the account does not ask for one. The
        // invoice copy identifies it by the company's own CNPJ, the others by the guarantor's
        // document.
        boleto.SacadoAvalista.Nome = campo("SACADOR_AVALISTA").AsString();
        boleto.SacadoAvalista.NumeroCPFCGC = nota ? FormataNumero15(campo("CNPJ").AsString())
                                                  : FormataCnpjAvalista(campo("SACADOR_AVALISTA_CNPJ").AsString());
    }

    // 19: the delivery receipt (the laser copy reads the title's own company).
    if (!geracao) {
        // The generation uses the parameters opened once for the run by AbreParametrosEmpresa. The
        // other copies ask again for the title at hand, whose company may differ from that of the
        // first row.
        Q_ParametrosFinanceiro.Close();
        Q_ParametrosFinanceiro.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(campo("CODIGO_EMPRESA").AsVariant());
        Q_ParametrosFinanceiro.Open();
    }
    // Without a parameter row the value from BoletoValoresProjeto, aNao, stays in force.
    if (!Q_ParametrosFinanceiro.Eof())
        boleto.ImprimeComprovanteEntrega =
            Q_ParametrosFinanceiro.FieldByName(QStringLiteral("IMPRIME_COMPROVANTE_ENTREGA")).AsInteger() == 1 ? aSim : aNao;
}

// ---- Duplicates of the notes of key 8 ----------------------------------------------------------

void TF_eDocImpressaoBoleto::criaDuplicata()
{
    // Builds the duplicata report once, from the constructor. Printing it needs the invoice ids in
    // ORBEX.CLAUSULA_IN under key 8, apart from keys 9 and 10 of the boletos. An invoice with
    // three titles gives three rows and so three duplicatas, in order of invoice and due date.
    Q_Duplicata.Name = QStringLiteral("Q_Duplicata");
    Q_Duplicata.SQL = {
        QStringLiteral("SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.VALOR,"),
        QStringLiteral("       NS.NOTA_SAIDA, NS.SERIE, NS.DATA_EMISSAO DATA_EMISSAO_NOTA, NS.VALOR_TOTAL VALOR_NOTA,"),
        QStringLiteral("       EN.NOME NOME_SACADO, C.CIDADE || ' - ' || C.UF PRACA_PAGAMENTO,"),
        QStringLiteral("       E.RAZAO_SOCIAL NOME_EMPRESA, ORBEX.EXTENSO(T.VALOR) VALOR_EXTENSO"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA NS"),
        QStringLiteral("  JOIN ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("  JOIN ORBEX_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("  JOIN ORBEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = C.ID_ENTIDADE"),
        QStringLiteral(" WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 8)"),
        QStringLiteral(" ORDER BY NS.NOTA_SAIDA, T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_RECEBER"),
    };
    ppRpDuplicata.title = QStringLiteral("Duplicata");
    report::Section& duplicata = ppRpDuplicata.addSection(&Q_Duplicata, QStringLiteral("Q_Duplicata"));
    report::Band& d = duplicata.detail;
    d.height = 80;
    d.addField(QStringLiteral("NOME_EMPRESA"), {0, 0, 130, 7}).bold().size(11);
    d.addLabel(QStringLiteral("DUPLICATA"), {140, 0, 50, 7}).bold().size(14).alignRight();
    // One entry describes a caption together with its column, its left and top position, width and
    // format, so a box is added or moved by changing one line. The widest row ends at 190, the
    // same right edge as the closing line.
    const struct {
        const char* titulo;
        const char* campo;
        double esquerda;
        double topo;
        double largura;
        const char* formato;
    } campos[] = {
        {"Fatura", "NOTA_SAIDA", 0, 12, 38, "0"},           {"Valor da Fatura", "VALOR_NOTA", 40, 12, 38, "#,##0.00"},
        {"Duplicata", "NUMERO_TITULO", 80, 12, 38, ""},     {"Valor", "VALOR", 120, 12, 38, "#,##0.00"},
        {"Vencimento", "DATA_VENCIMENTO", 160, 12, 30, "dd/mm/yyyy"},
        {"Emissão", "DATA_EMISSAO_NOTA", 0, 26, 38, "dd/mm/yyyy"}, {"Sacado", "NOME_SACADO", 40, 26, 150, ""},
        {"Praça de Pagamento", "PRACA_PAGAMENTO", 0, 40, 150, ""},
    };
    for (const auto& c : campos) {
        // The caption stands at the entry's top and the value 5 below it: for the due date, the
        // caption is at 12 and the date at 17. The captions contain accented letters and are read
        // as UTF-8; the column names are plain ASCII.
        d.addLabel(QString::fromUtf8(c.titulo), {c.esquerda, c.topo, c.largura, 5}).size(7);
        d.addField(QString::fromLatin1(c.campo), {c.esquerda, c.topo + 5, c.largura, 6}, QString::fromLatin1(c.formato)).bold();
    }
    d.addLabel(QStringLiteral("Valor por extenso"), {0, 54, 60, 5}).size(7);
    // The amount in words can need several lines. From 65, where its first line ends, down to the
    // rule at 78 there is free room for the wrapped text, within a band 80 high.
    d.addField(QStringLiteral("VALOR_EXTENSO"), {0, 59, 190, 6}).wrap();
    d.addLine({0, 78, 190, 78});
}
