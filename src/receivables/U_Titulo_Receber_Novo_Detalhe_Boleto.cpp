#include "src/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"

#include <optional>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Field.h"
#include "platform/data/Transaction.h"
#include "platform/ui/Dialogs.h"

#include "src/boleto/U_EdocImpressaoBoleto.h"
#include "src/boleto/U_PlugBoleto.h"
#include "src/frame/U_ORBEX.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"

TF_Titulo_Receber_Novo_Detalhe_Boleto* F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr;

namespace {

void avisaImpressao(const QString& texto) { ui::MessageDlg(texto, ui::MsgDlgType::Warning, ui::mbOK); }
void informaImpressao(const QString& texto) { ui::MessageDlg(texto, ui::MsgDlgType::Information, ui::mbOK); }

// The document number a bank prints: the linked order's or invoice's number when the
// bank asks for it, else (and when there is none) the title's.
QString NumeroDocumento()
{
    return QStringLiteral("       CASE B.NUMERO_DOCUMENTO_BOLETO WHEN 'P' THEN NVL(CAST(NS.NUMERO_PEDIDO AS VARCHAR), T.NUMERO_TITULO)"
                          " WHEN 'N' THEN NVL(CAST(NS.NOTA_SAIDA AS VARCHAR), T.NUMERO_TITULO) ELSE T.NUMERO_TITULO END");
}

}  // namespace

QStringList TextoParametrosPlugBoleto(bool somenteCobranca)
{
    QStringList sql = {
        QStringLiteral("SELECT /*PRG# 9070*/ T.SEQUENCIAL_TITULO_RECEBER, T.DATA_EMISSAO, T.NUMERO_TITULO_BANCO, T.DESCONTO, T.DATA_DESCONTO,"),
        QStringLiteral("       T.MORA_DIARIA, T.SEQ_CONTA_CORRESPONDENTE, T.BANCO_CORRESPONDENTE, T.ID_INTEGRACAO_PLUGBOLETO,"),
        QStringLiteral("       T.CODIGO_EMPRESA_LOCAL EMPRESA_LOCAL,"),
        NumeroDocumento() + QStringLiteral(" NUMERO_TITULO,"),
        NumeroDocumento() + QStringLiteral(" NUMERO_DOCUMENTO,"),
        QStringLiteral("       V.DATA_VENCIMENTO, TO_CHAR(V.VENCIMENTO, 'DDMMYY') DATA_VENCIMENTO_HSBC, V.VALOR,"),
        QStringLiteral("       ROUND(V.VALOR * T.DESCONTO / 100, 2) VALOR_DESCONTO, ROUND(T.VALOR * T.MULTA / 100, 2) VALOR_MULTA,"),
        QStringLiteral("       TO_CHAR(V.DATA_VENCIMENTO, 'DDD') || SUBSTR(TO_CHAR(V.DATA_VENCIMENTO, 'YYYY'), 4, 1) VENCIMENTO_JULIANO,"),
        QStringLiteral("       CLI.RAZAO_SOCIAL, CLI.RAZAO_SOCIAL NOME_CLIENTE, T.CODIGO_CLIENTE, CLI.TIPO_PESSOA TIPO_INSCRICAO,"),
        QStringLiteral("       TRANSLATE(CLI.CGC, './-', '') CNPJ_CLIENTE,"),
        QStringLiteral("       CONCAT(CLI.ENDERECO, ' ', CLI.NUMERO, ' - ', CLI.BAIRRO) ENDERECO_BAIRRO_CLIENTE,"),
        QStringLiteral("       CONCAT('CEP: ', CLI.CEP_COBRANCA, ' - ', CIDC.DESCRICAO) CEP_CIDADE_CLIENTE,"),
        QStringLiteral("       CASE WHEN TRIM(CLI.ENDERECO_COBRANCA) IS NOT NULL THEN CONCAT(CLI.ENDERECO_COBRANCA, ' ', CLI.NUMERO_COBRANCA)"),
        QStringLiteral("            ELSE CONCAT(CLI.ENDERECO, ' ', CLI.NUMERO) END ENDERECO,"),
        QStringLiteral("       CASE WHEN TRIM(CLI.ENDERECO_COBRANCA) IS NOT NULL THEN CLI.BAIRRO_COBRANCA ELSE CLI.BAIRRO END BAIRRO,"),
        QStringLiteral("       ORBEX.SO_NUMERO(CASE WHEN TRIM(CLI.ENDERECO_COBRANCA) IS NOT NULL THEN CLI.CEP_COBRANCA ELSE CLI.CEP END) CEP,"),
        QStringLiteral("       CID.UF, CID.DESCRICAO CIDADE,"),
        QStringLiteral("       CONCAT(T.CODIGO_CLIENTE, '/', NS.CODIGO_REPRESENTANTE) CODIGO_CLIENTE_REPRESENTANTE, NS.CODIGO_REPRESENTANTE,"),
        QStringLiteral("       NS.NOTA_SAIDA, NS.SEQUENCIAL_NOTA_SAIDA,"),
        QStringLiteral("       T.CODIGO_EMPRESA, EMP.CGC CNPJ, EMP.RAZAO_SOCIAL NOME_EMPRESA, EMP.EMAIL_FINANCEIRO,"),
        QStringLiteral("       CASE WHEN ECT.CEP IS NOT NULL THEN CONCAT(ECT.CEP, ' ', ECT.CIDADE, ' ', ECT.UF)"),
        QStringLiteral("            ELSE CONCAT(EMP.CEP, ' ', EMP.CIDADE, ' ', EMP.UF) END COMPLEMENTO_CEDENTE,"),
        QStringLiteral("       A.VALOR_MINIMO_BOLETO, A.TAXA_ADICIONAL, E.MULTA, E.ID_ESPECIE_COBRANCA, E.CODIGO_CARTEIRA CARTEIRA,"),
        QStringLiteral("       NVL(E.NAO_EMITE_BOLETO_FATURAMENTO, 0) NAO_EMITE_BOLETO_FATURAMENTO,"),
        QStringLiteral("       NVL(E.TIPO_IDENTIFICADOR_BOLETO, 4) TIPO_IDENTIFICADOR_BOLETO, NVL(E.COBRANCA_REGISTRADA, 1) COBRANCA_REGISTRADA,"),
        QStringLiteral("       E.PERCENTUAL_MORA_DIARIA / 100 MORA, ' ' INSTRUCAO, ' ' OBSERVACAO_ESPECIE, T.CODIGO_BANCO,"),
        QStringLiteral("       CASE WHEN T.SEQ_CONTA_CORRESPONDENTE IS NOT NULL THEN BTC.LOCAL_PAGAMENTO ELSE B.LOCAL_PAGAMENTO END LOCAL_PAGAMENTO,"),
        QStringLiteral("       CTR.CARTEIRA_IMPRESSAO, CTR.ESPECIE_BOLETO, CTR.DIAS_PROTESTO, NVL(CTR.TIPO_COBRANCA_CARTEIRA, 0) TIPO_COBRANCA_CARTEIRA,"),
        QStringLiteral("       A.NOME NOME_CEDENTE, A.IMPRIME_ENDERECO_CEDENTE, A.USO_BANCO_COBRANCA, A.IMPRIME_DIGITO_VERIFICADOR,"),
        QStringLiteral("       A.NOSSO_NUMERO_REGRA_PADRAO, A.ACEITE_COBRANCA, A.CODIGO_EMPRESA_BANCO, A.IDENTIFICACAO_EMPRESA_COBRANCA,"),
        QStringLiteral("       A.UTILIZA_COBREBEMX, A.LINHA_DIGITAVEL_RECIB_PAGADOR,"),
        QStringLiteral("       A.SEQUENCIAL_CONTA_CORRENTE SEQ_CONTA_CORRENTE_DEFAULT, A.NUMERO_CONTA CONTA_CORRENTE_DEFAULT,"),
        QStringLiteral("       A.DIGITO DIGITO_CONTA_CORRENTE_DEFAULT, A.ID_TIPO_CONTA TIPO_CONTA, NVL(A.CIP, '000') CIP,"),
        QStringLiteral("       CASE WHEN A.IMPRIME_ENDERECO_CEDENTE = 1"),
        QStringLiteral("            THEN CONCAT(A.ENDERECO, ',', A.NUMERO, ' - ', A.BAIRRO, ' - ', A.CIDADE, ' - ', A.UF, ' - CEP: ', A.CEP)"),
        QStringLiteral("            WHEN ECT.ENDERECO IS NOT NULL THEN CONCAT(ECT.ENDERECO, ', ', ECT.NUMERO, ' ', ECT.BAIRRO)"),
        QStringLiteral("            ELSE CONCAT(EMP.ENDERECO, ', ', EMP.NUMERO, ' ', EMP.BAIRRO) END ENDERECO_CEDENTE,"),
        QStringLiteral("       CASE WHEN B.TIPO_NUMERACAO_BOLETO = 'B' THEN B.CODIGO_EMPRESA_BANCO ELSE A.CODIGO_CEDENTE END CODIGO_CEDENTE,"),
        QStringLiteral("       CASE WHEN B.TIPO_NUMERACAO_BOLETO = 'B' THEN B.DIGITO_EMPRESA_BANCO ELSE A.DIGITO_CEDENTE END DIGITO_CEDENTE,"),
        QStringLiteral("       ORBEX_FIN.PKG_REMESSA__FORMATA_CODIGO_CEDENTE(T.CODIGO_BANCO,"),
        QStringLiteral("           CASE WHEN B.TIPO_NUMERACAO_BOLETO = 'B' THEN CONCAT(B.CODIGO_EMPRESA_BANCO, B.DIGITO_EMPRESA_BANCO)"),
        QStringLiteral("                ELSE CONCAT(A.CODIGO_CEDENTE, A.DIGITO_CEDENTE) END) CODIGO_CEDENTE_FORMATADO,"),
        QStringLiteral("       CASE WHEN CTC.SEQUENCIAL_CONTA_CORRENTE IS NOT NULL THEN CTC.IMPRIME_SACADOR_AVALISTA"
                       " ELSE A.IMPRIME_SACADOR_AVALISTA END IMPRIME_SACADOR_AVALISTA,"),
        QStringLiteral("       CASE WHEN CTC.SEQUENCIAL_CONTA_CORRENTE IS NOT NULL THEN CTC.SACADOR_AVALISTA ELSE A.SACADOR_AVALISTA END SACADOR_AVALISTA,"),
        QStringLiteral("       NVL(CASE WHEN CTC.SEQUENCIAL_CONTA_CORRENTE IS NOT NULL THEN CTC.BOLETO_RESPONSABILIDADE"
                       " ELSE A.BOLETO_RESPONSABILIDADE END, 'B') BOLETO_RESPONSABILIDADE,"),
        QStringLiteral("       NVL(CC.TIPO_IMPRESSAO_PLUGBOLETO, 0) TIPO_IMPRESSAO_PLUGBOLETO, CT.CODIGO_CONVENIO_PAGAMENTO,"),
        QStringLiteral("       CAST(NULL AS VARCHAR) COMPLEMENTO, 'Brasil' \"SacadoEnderecoPais\","),
        QStringLiteral("       CASE WHEN T.CODIGO_BANCO = 756 THEN '001' ELSE ORBEX_FIN.PARCELA(T.SEQUENCIAL_TITULO_RECEBER) END PARCELA,"),
        QStringLiteral("       NVL((SELECT SUM(CASE WHEN IC.TIPO_MODIFICACAO = 'S' THEN -1 ELSE 1 END *"),
        QStringLiteral("                       CASE WHEN REPLACE(IT.COMPLEMENTO, ' ', '') ~ '^[0-9]+([.,][0-9]+)?$'"),
        QStringLiteral("                            THEN CAST(REPLACE(REPLACE(IT.COMPLEMENTO, ' ', ''), ',', '.') AS NUMERIC) ELSE 0 END)"),
        QStringLiteral("              FROM ORBEX_FIN.INSTRUCAO_TITULO IT"),
        QStringLiteral("              JOIN ORBEX_FIN.INSTRUCAO_COBRANCA IC ON IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA"),
        QStringLiteral("             WHERE IT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("               AND IC.CAMPO_MODIFICACAO = 'A' AND IC.TIPO_COMPLEMENTO = 'N'"),
        QStringLiteral("               AND NOT EXISTS (SELECT 1 FROM ORBEX_FIN.INSTRUCAO_BANCO IB WHERE IB.CODIGO_INSTRUCAO_COBRANCA ="
                       " IT.CODIGO_INSTRUCAO_COBRANCA AND IB.CODIGO_BANCO = T.CODIGO_BANCO AND IB.NAO_ENVIAR = 1)), 0) DESCONTO_ABATIMENTO"),
        QStringLiteral("  FROM ORBEX_FIN.TITULO_RECEBER T"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CONTA_CORRENTE CT ON CT.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CONTA_CORRENTE A"),
        QStringLiteral("         ON A.SEQUENCIAL_CONTA_CORRENTE = NVL(T.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE)"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CONTA_CORRENTE CTC ON CTC.SEQUENCIAL_CONTA_CORRENTE = T.SEQ_CONTA_CORRESPONDENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.AGENCIA AGC ON AGC.SEQUENCIAL_AGENCIA = CTC.SEQUENCIAL_AGENCIA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.BANCO BTC ON BTC.CODIGO_BANCO = AGC.CODIGO_BANCO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CARTEIRA CTR ON CTR.CODIGO_CARTEIRA = E.CODIGO_CARTEIRA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = T.CODIGO_CLIENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CEP CP"),
        QStringLiteral("         ON CP.CEP = CASE WHEN TRIM(CLI.ENDERECO_COBRANCA) IS NOT NULL THEN CLI.CEP_COBRANCA ELSE CLI.CEP END"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CIDADE CID ON CID.CODIGO_CIDADE = CP.CODIGO_CIDADE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CEP CPC ON CPC.CEP = CLI.CEP_COBRANCA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CIDADE CIDC ON CIDC.CODIGO_CIDADE = CPC.CODIGO_CIDADE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = T.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.EMPRESA ECT ON ECT.CODIGO_EMPRESA = CT.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN LATERAL (SELECT P.NUMERO_PEDIDO, P.CODIGO_REPRESENTANTE, N.NOTA_SAIDA, N.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("                       FROM ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER RT"),
        QStringLiteral("                       LEFT JOIN ORBEX_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = RT.SEQUENCIAL_PEDIDO"),
        QStringLiteral("                       LEFT JOIN ORBEX_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("                      WHERE RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("                      ORDER BY RT.ID_RELACIONAMENTO_TITULO_RECEB LIMIT 1) NS ON TRUE"),
        QStringLiteral("  CROSS JOIN LATERAL (SELECT CASE WHEN E.IMPRESSAO_VENCIMENTO_FAT = 'O' THEN T.DATA_VENCIMENTO_ORIGINAL"),
        QStringLiteral("                                  ELSE T.DATA_VENCIMENTO END VENCIMENTO) VO"),
        QStringLiteral("  CROSS JOIN LATERAL (SELECT CASE WHEN :OPCAO_VALOR = 2 THEN CAST(:DATA_BASE AS TIMESTAMP(0)) ELSE VO.VENCIMENTO END"
                       " DATA_VENCIMENTO, VO.VENCIMENTO,"),
        QStringLiteral("                             NVL(CASE WHEN :OPCAO_VALOR = 0 THEN T.VALOR"),
        QStringLiteral("                                      WHEN :OPCAO_VALOR = 1 AND NVL(T.CODIGO_INDICE, 1) <> 1"),
        QStringLiteral("                                      THEN ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER,"
                       " CAST(:DATA_BASE AS TIMESTAMP(0)))"),
        QStringLiteral("                                      WHEN :OPCAO_VALOR = 1"),
        QStringLiteral("                                      THEN ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER,"
                       " LOCALTIMESTAMP(0))"),
        QStringLiteral("                                      ELSE ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER,"
                       " CAST(:DATA_BASE AS TIMESTAMP(0))) END, 0) VALOR) V"),
        QStringLiteral(" WHERE T.DATA_BAIXA IS NULL AND T.SEQUENCIAL_TITULO_RECEBER = :TITULO_RECEBER"),
    };
    if (somenteCobranca)
        sql << QStringLiteral("   AND E.TIPO = 'CO'");
    return sql;
}

QStringList TextoObservacaoBancoPlugBoleto()
{
    return {
        QStringLiteral("SELECT CASE WHEN C.UTILIZA_OBSERVACAO_BOLETO = 1 THEN C.OBSERVACAO_BOLETO ELSE B.OBSERVACAO_BOLETO END OBSERVACAO_BOLETO"),
        QStringLiteral("  FROM ORBEX_FIN.BANCO B"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral(" WHERE B.CODIGO_BANCO = :BANCO"),
    };
}

QString TipoRemessaTitulo(double sequencialTitulo)
{
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT C.TIPO_REMESSA FROM ORBEX_FIN.TITULO_RECEBER T"),
             QStringLiteral("  JOIN ORBEX_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE"),
             QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER = :TITULO")};
    q.ParamByName(QStringLiteral("TITULO")).SetAsFloat(sequencialTitulo);
    q.Open();
    return q.Eof() ? QString() : q.FieldByName(QStringLiteral("TIPO_REMESSA")).AsString().trimmed();
}

bool RemessaPlugBoleto(const QString& tipoRemessa)
{
    return tipoRemessa == QLatin1String("PM") || tipoRemessa == QLatin1String("PA");
}

TF_Titulo_Receber_Novo_Detalhe_Boleto::TF_Titulo_Receber_Novo_Detalhe_Boleto(QWidget* owner)
    : TF_Print_Form5(owner, QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Boleto")),
      qryParametrosFinanceiro(db::Data_Base()),
      Q_SolicitaPlugBoleto(db::Data_Base()),
      Q_Obs_Banco(db::Data_Base()),
      Q_ParametrosPlugBoleto(db::Data_Base())
{
    SetCaption(QStringLiteral("Impressão Boleto"));
    SetClientSize(540, 250);
    Label1 = new ui::TLabel(this, QStringLiteral("Label1"));
    Label1->SetCaption(QStringLiteral("Data Base"));
    Label1->SetBounds(12, 52, 80, 15);
    edtDataBase = new ui::TDateEdit(this, QStringLiteral("edtDataBase"));
    edtDataBase->SetBounds(12, 68, 110, 21);
    rdgValorDocumento = new ui::TRadioGroup(this, QStringLiteral("rdgValorDocumento"));
    rdgValorDocumento->SetCaption(QStringLiteral("Valor Documento"));
    rdgValorDocumento->SetItems({QStringLiteral("Valor Original"), QStringLiteral("Valor Em Aberto"), QStringLiteral("Valor Atualizado")});
    rdgValorDocumento->SetColumns(3);
    rdgValorDocumento->SetBounds(134, 48, 394, 44);
    Label2 = new ui::TLabel(this, QStringLiteral("Label2"));
    Label2->SetCaption(QStringLiteral("Justificativa"));
    Label2->SetBounds(12, 98, 100, 15);
    mmJustificativa = new ui::TMemo(this, QStringLiteral("mmJustificativa"));
    mmJustificativa->SetBounds(12, 114, 516, 124);
    mmJustificativa->SetMaxLength(500);

    B_Envia->SetHint(QStringLiteral("Enviar E-mail"));
    B_Envia->OnClick = [this](ui::TObject* s) { B_EnviaClick(s); };
    rdgValorDocumento->OnClick = [this](ui::TObject* s) { rdgValorDocumentoClick(s); };

    qryParametrosFinanceiro.SQL = {
        QStringLiteral("SELECT P.ENVIAR_EMAIL_BOLETO FROM ORBEX_FIN.PARAMETROS P"),
        QStringLiteral("  JOIN ORBEX_FIN.TITULO_RECEBER T ON T.CODIGO_EMPRESA = P.CODIGO_EMPRESA"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber"),
    };
    Q_SolicitaPlugBoleto.SQL = {
        QStringLiteral("SELECT SEQUENCIAL_TITULO_RECEBER, VALOR, ID_INTEGRACAO_PLUGBOLETO FROM ORBEX_FIN.TITULO_RECEBER"),
        QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO_RECEBER"),
    };
    Q_Obs_Banco.SQL = TextoObservacaoBancoPlugBoleto();
    Q_ParametrosPlugBoleto.SQL = TextoParametrosPlugBoleto(false);
    FSQLPlugBoleto = Q_ParametrosPlugBoleto.SQL;
    Q_ParametrosPlugBoleto.BeforeOpen = [this](db::DataSet&) {
        const QDate base = edtDataBase->IsEmpty() ? QDate() : edtDataBase->Date();
        Q_ParametrosPlugBoleto.ParamByName(QStringLiteral("DATA_BASE")).SetAsDateTime(base.isValid() ? QDateTime(base, QTime(0, 0)) : QDateTime());
        Q_ParametrosPlugBoleto.ParamByName(QStringLiteral("OPCAO_VALOR")).SetAsInteger(rdgValorDocumento->ItemIndex());
        Q_ParametrosPlugBoleto.ParamByName(QStringLiteral("TITULO_RECEBER")).SetAsFloat(SequencialTitulo);
    };
    Q_SolicitaPlugBoleto.BeforeOpen = [this](db::DataSet&) {
        Q_SolicitaPlugBoleto.ParamByName(QStringLiteral("TITULO_RECEBER")).SetAsFloat(SequencialTitulo);
    };
    Q_Obs_Banco.BeforeOpen = [this](db::DataSet&) {
        const bool linha = Q_ParametrosPlugBoleto.Active() && !Q_ParametrosPlugBoleto.IsEmpty();
        Q_Obs_Banco.ParamByName(QStringLiteral("BANCO"))
            .SetValue(linha ? Q_ParametrosPlugBoleto.FieldByName(QStringLiteral("CODIGO_BANCO")).Value() : QVariant());
        Q_Obs_Banco.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
            .SetValue(linha ? Q_ParametrosPlugBoleto.FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).Value() : QVariant());
    };

    geracao = ui::Create<TF_eDocImpressaoBoleto>(this);
    F_eDocImpressaoBoleto = geracao;
}

TF_Titulo_Receber_Novo_Detalhe_Boleto::~TF_Titulo_Receber_Novo_Detalhe_Boleto()
{
    if (F_Titulo_Receber_Novo_Detalhe_Boleto == this)
        F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr;
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::setSequencialTitulo(double vSequencialTitulo)
{
    SequencialTitulo = vSequencialTitulo;
    LimpaClausulaIn(10);
    InsereClausulaIn(10, vSequencialTitulo);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::habilitaOpcaoValorDocumento(bool habilitar)
{
    if (habilitar) {
        edtDataBase->SetText(QString());
        edtDataBase->SetColor(ui::clBtnFace);
        edtDataBase->SetTabStop(false);
        edtDataBase->SetReadOnly(true);
        rdgValorDocumento->SetItemIndex(0);
        rdgValorDocumento->SetEnabled(false);
        return;
    }
    edtDataBase->SetDate(DataHoraServidor().date());
    edtDataBase->SetReadOnly(false);
    edtDataBase->SetColor(ui::clWindow);
    edtDataBase->SetTabStop(true);
    rdgValorDocumento->SetItemIndex(0);
    rdgValorDocumento->SetEnabled(true);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::FormShow(ui::TObject* Sender)
{
    TF_Print_Form5::FormShow(Sender);
    edtDataBase->SetDate(DataHoraServidor().date());
    mmJustificativa->Clear();
    rdgValorDocumento->SetItemIndex(0);
    qryParametrosFinanceiro.Close();
    qryParametrosFinanceiro.ParamByName(QStringLiteral("sequencial_titulo_receber")).SetAsFloat(SequencialTitulo);
    qryParametrosFinanceiro.Open();
    const bool email = !qryParametrosFinanceiro.IsEmpty() &&
                       qryParametrosFinanceiro.FieldByName(QStringLiteral("ENVIAR_EMAIL_BOLETO")).AsInteger() == 1;
    B_Envia->SetVisible(email);
    B_Envia->SetEnabled(email);
}

QDate TF_Titulo_Receber_Novo_Detalhe_Boleto::VencimentoOriginal() const
{
    if (F_Titulo_Receber_Novo != nullptr && F_Titulo_Receber_Novo->Q_Titulo_Receber.Active() &&
        !F_Titulo_Receber_Novo->Q_Titulo_Receber.IsEmpty())
        return F_Titulo_Receber_Novo->Q_Titulo_Receber.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).AsDateTime().date();
    return BuscaCampo(QStringLiteral("ORBEX_FIN.TITULO_RECEBER"), QStringLiteral("DATA_VENCIMENTO_ORIGINAL"),
                      QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), {}, SequencialTitulo)
        .toDateTime()
        .date();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::rdgValorDocumentoClick(ui::TObject*)
{
    if (rdgValorDocumento->ItemIndex() != 2)
        return;
    const QDate hoje = DataHoraServidor().date();
    const QDate vencimento = VencimentoOriginal();
    edtDataBase->SetDate(vencimento.isValid() && vencimento >= hoje ? vencimento : hoje);
}

bool TF_Titulo_Receber_Novo_Detalhe_Boleto::DataBaseInformada()
{
    if (!edtDataBase->IsEmpty())
        return true;
    avisaImpressao(QStringLiteral("ATENÇÃO: É necessário informar a Data Base. Por favor verifique."));
    return false;
}

bool TF_Titulo_Receber_Novo_Detalhe_Boleto::ValidaDataBase()
{
    const QDate hoje = DataHoraServidor().date();
    const QDate vencimento = VencimentoOriginal();
    const QDate base = edtDataBase->Date();
    if (vencimento.isValid() && vencimento >= hoje) {
        if (base < vencimento) {
            informaImpressao(QStringLiteral("A Data Base não pode ser menor que a data de vencimento!"));
            return false;
        }
    } else if (base < hoje) {
        informaImpressao(QStringLiteral("A Data Base não pode ser menor que a data corrente!"));
        return false;
    }
    return true;
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_VisualizaClick(ui::TObject*) { VisualizaImprime(false); }

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_ImprimeClick(ui::TObject*) { VisualizaImprime(true); }

void TF_Titulo_Receber_Novo_Detalhe_Boleto::ReabrePlugBoleto()
{
    Q_ParametrosPlugBoleto.Close();
    Q_ParametrosPlugBoleto.SQL = FSQLPlugBoleto;
    Q_ParametrosPlugBoleto.Open();
    Q_Obs_Banco.Close();
    Q_Obs_Banco.Open();
    Q_SolicitaPlugBoleto.Close();
    Q_SolicitaPlugBoleto.Open();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::GeraNossoNumero(double titulo)
{
    try {
        db::Transaction transacao(db::Data_Base());
        {
            std::optional<db::Savepoint> ponto;
            if (!transacao.Owner())
                ponto.emplace(db::Data_Base());
            db::StoredProc proc(db::Data_Base(), QStringLiteral("orbex_fin.pkg_titulo_receber__geranossonumero"));
            proc.AddParam(QStringLiteral("p_sequencial_titulo_receber")).SetAsInteger(static_cast<qint64>(titulo));
            proc.ExecProc();
            if (ponto)
                ponto->Release();
        }
        transacao.Commit();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // Without its number the boleto cannot be registered: nothing is sent.
        ui::MessageDlg(QStringLiteral("Não foi possível gerar o nosso número do título %1. Nenhum boleto foi enviado. Erro: ")
                               .arg(static_cast<qint64>(titulo)) +
                           QString::fromUtf8(e.what()),
                       ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::VisualizaImprime(bool imprime)
{
    geracao->Imprimir = imprime ? 1 : 0;
    if (!DataBaseInformada())
        return;
    if (mmJustificativa->Text().size() < 10) {
        avisaImpressao(QStringLiteral("ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique."));
        return;
    }
    if (rdgValorDocumento->ItemIndex() == 2 && !ValidaDataBase())
        return;
    const QString justificativa = mmJustificativa->Text();
    if (RemessaPlugBoleto(TipoRemessaTitulo(SequencialTitulo))) {
        ReabrePlugBoleto();
        bool semNumero = false;
        for (Q_ParametrosPlugBoleto.First(); !Q_ParametrosPlugBoleto.Eof(); Q_ParametrosPlugBoleto.Next()) {
            const QString numero = Q_ParametrosPlugBoleto.FieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).AsString().trimmed();
            semNumero = semNumero || numero.isEmpty() || numero == QLatin1String(".");
        }
        if (semNumero) {
            for (Q_ParametrosPlugBoleto.First(); !Q_ParametrosPlugBoleto.Eof(); Q_ParametrosPlugBoleto.Next())
                GeraNossoNumero(Q_ParametrosPlugBoleto.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat());
            ReabrePlugBoleto();
        }
        IncluirBoletosPlugBoleto(Q_ParametrosPlugBoleto, Q_Obs_Banco, nullptr);
        Q_SolicitaPlugBoleto.Close();
        Q_SolicitaPlugBoleto.Open();
        BaixarPdfBoletoPlugBoleto(Q_SolicitaPlugBoleto, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"), justificativa);
        ImprimirLotePlugBoleto(Q_SolicitaPlugBoleto, imprime ? QStringLiteral("Print") : QStringLiteral("Open"), QString(), nullptr);
        if (ListaBoletosDetalhe != nullptr) {
            ListaBoletosDetalhe->Close();
            ListaBoletosDetalhe->Open();
        }
    } else if (NovoBoletoGerado) {
        geracao->ImprimeBoletoGerado(SequencialTitulo, !imprime);
    } else {
        NovoBoletoGerado = geracao->GerarBoleto(QStringLiteral("M"), imprime ? QStringLiteral("I") : QStringLiteral("V"),
                                                rdgValorDocumento->ItemIndex(), edtDataBase->Date(), justificativa, true, true, false);
    }
    rdgValorDocumento->SetEnabled(false);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_EnviaClick(ui::TObject*)
{
    if (!B_Envia->Enabled())
        return;
    auto notifica = [this](const QString& falha) {
        if (geracao->GerarNotificacaoEnvioBoleto(SequencialTitulo, true))
            informaImpressao(QStringLiteral("Notificação de Envio de E-mail gerado com sucesso!"));
        else
            ui::MessageDlg(falha, ui::MsgDlgType::Error, ui::mbOK);
    };
    if (NovoBoletoGerado) {
        notifica(QStringLiteral("Não foi possível gerar a notificação. Verifique se o email do destinatário para o tipo Financeiro "
                                "está preenchido!"));
        return;
    }
    if (!DataBaseInformada())
        return;
    if (mmJustificativa->Text().size() < 10) {
        avisaImpressao(QStringLiteral("ATENÇÃO: Ajustificativa deverá conter ao menos dez (10) caracteres. Por favor verifique."));
        return;
    }
    NovoBoletoGerado = geracao->GerarBoleto(QStringLiteral("M"), QStringLiteral("N"), rdgValorDocumento->ItemIndex(), edtDataBase->Date(),
                                            mmJustificativa->Text(), true, true, false);
    if (NovoBoletoGerado)
        notifica(QStringLiteral("Falha ao gerar Notificação de Envio de E-mail."));
}
