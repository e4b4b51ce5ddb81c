#include "src/edoc/U_eDoc.h"

#include <exception>

#include "platform/data/Database.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/manager/EndpointsManager.h"
#include "src/frame/U_ORBEX.h"

TF_eDoc* F_eDoc = nullptr;

namespace {

// One source of the order's documents: its kind, the NF-e, the category, the
// partner's code, the entry or exit date and whether its settlement is closed.
QStringList fonteEntrada(const QString& juncao, const QString& condicao = {}) {
    QStringList sql{
        QStringLiteral("        SELECT 'E' TIPO, NE.ID_NOTA_FISCAL, NE.SEQUENCIAL_CATEGORIA_ENTRADA CATEGORIA,"),
        QStringLiteral("               NE.CODIGO_FORNECEDOR CODIGO_ENTIDADE, NE.DATA_ENTRADA DATA_SAIDA_ENTRADA, A.ENCERRADO"),
        QStringLiteral("          FROM ORBEX_PEC.ACERTO A"),
    };
    sql << juncao;
    sql << QStringLiteral("         WHERE A.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado") + condicao;
    return sql;
}

QStringList fonteSaida(const QString& juncao) {
    return {
        QStringLiteral("        SELECT 'S', NS.ID_NOTA_FISCAL, NS.SEQUENCIAL_CATEGORIA_PEDIDO, NS.CODIGO_CLIENTE, NS.DATA_SAIDA,"),
        QStringLiteral("               A.ENCERRADO"),
        QStringLiteral("          FROM ORBEX_PEC.ACERTO A"),
        juncao,
        QStringLiteral("         WHERE A.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado"),
    };
}

struct Coluna {
    const char* campo;
    const char* titulo;
    int largura;
};

// The tick column first (the only one the user changes), then the read-only columns.
void colunasLista(ui::TDBGrid* grade, std::initializer_list<Coluna> colunas) {
    grade->AddColumn(QStringLiteral("SEL"), QString(), 24)->SetCheckBox(QStringLiteral("1"), QStringLiteral("0"));
    for (const auto& c : colunas)
        grade->AddColumn(QString::fromUtf8(c.campo), QString::fromUtf8(c.titulo), c.largura)->SetReadOnly(true);
}

ui::TButton* botao(QWidget* pai, const char* nome, const char* titulo, int topo) {
    auto* b = new ui::TButton(pai, QString::fromLatin1(nome));
    b->SetCaption(QString::fromUtf8(titulo));
    b->SetBounds(8, topo, 124, 25);
    return b;
}

ui::TLabel* rotulo(QWidget* pai, const char* nome, const QString& titulo, int esquerda, int topo) {
    auto* l = new ui::TLabel(pai, QString::fromLatin1(nome));
    l->SetCaption(titulo);
    l->SetBounds(esquerda, topo, 80, 13);
    return l;
}

}  // namespace

QString sqlMarchantRomaneio() {
    return QStringLiteral("       (SELECT COUNT(*) FROM ORBEX_VEN.PEDIDO P2"
                          "          JOIN ORBEX_FIN.REPRESENTANTE RP ON RP.CODIGO_REPRESENTANTE = P2.CODIGO_REPRESENTANTE"
                          "          JOIN ORBEX_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = RP.ID_TIPO_COMISSAO"
                          "          JOIN ORBEX_FIN.CLIENTE C2 ON C2.CODIGO_CLIENTE = P2.CODIGO_CLIENTE"
                          "         WHERE P2.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND RP.ID_ENTIDADE = C2.ID_ENTIDADE"
                          "           AND TC.COMPOSICAO = 'R') MARCHANT,");
}

TF_eDoc::TF_eDoc(QWidget* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_eDoc")),
      TimerStandBy(this),
      TimerAtualizaStatus(this),
      Q_NFe(db::Data_Base()),
      DS_NFe(&Q_NFe),
      Q_OrdemCompra(db::Data_Base()),
      DS_OrdemCompra(&Q_OrdemCompra),
      Q_Romaneio(db::Data_Base()),
      DS_Romaneio(&Q_Romaneio),
      Q_Parametros(db::Data_Base()),
      Q_ParametrosVendas(db::Data_Base()),
      Q_NFeSelecionada(db::Data_Base()) {
    F_eDoc = this;

    // ---- Datasets ----
    Q_NFe.Name = QStringLiteral("Q_NFe");
    Q_NFe.CachedUpdates = true;
    Q_NFe.SQL = {
        QStringLiteral("SELECT NF.*, 1 SEL, V.EMIT_CNPJ,"),
        QStringLiteral("       CASE WHEN NVL(NF.TIPO_DOCUMENTO, V.TIPO_DOCUMENTO) = 1 THEN 'Saída' ELSE 'Entrada' END TIPO,"),
        QStringLiteral("       SUBSTR(ORBEX_NFE.DESCRICAO_SITUACAO(NF.SITUACAO, 'NF'), 1, 100) SITUACAO_NOTA,"),
        QStringLiteral("       SUBSTR(ORBEX_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO), 1, 100) MODO,"),
        QStringLiteral("       NF.NUMERO_PROTOCOLO || ' - ' || TO_CHAR(NF.DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS') PROTOCOLO,"),
        QStringLiteral("       NF.PROTOCOLO_CANCELAMENTO || ' - ' || TO_CHAR(NF.DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS')"),
        QStringLiteral("         PROTOCOLO_CANCELAMENTO_NOTA,"),
        QStringLiteral("       ORBEX_NFE.PKG_NOTA_FISCAL__LINHA_DIGITAVEL_NOTA(NF.ID_NOTA_FISCAL) LINHA_DIGITAVEL"),
        QStringLiteral("  FROM ORBEX_NFE.NOTA_FISCAL NF"),
        QStringLiteral("  JOIN ORBEX_NFE.VW_NFE2 V ON V.ID_NOTA = NF.ID_NOTA_FISCAL"),
        QStringLiteral(" WHERE NF.ID_NOTA_FISCAL = :id_nota_fiscal"),
        QStringLiteral("   AND (V.VISUALIZAR = 1 OR (SELECT CODIGO_PAIS_EMPRESA FROM ORBEX.CONFIG_ORBEX LIMIT 1) = 5860)"),
    };
    Q_NFe.AfterOpen = [this](db::DataSet& d) { Q_NFeAfterOpen(d); };

    Q_OrdemCompra.Name = QStringLiteral("Q_OrdemCompra");
    Q_OrdemCompra.CachedUpdates = true;
    QStringList sql{
        QStringLiteral("SELECT CASE WHEN NF.SITUACAO IN ('P', 'D') THEN 1 ELSE 0 END SEL, D.TIPO,"),
        QStringLiteral("       NVL(NF.MODELO_DOCUMENTO, MC.CODIGO) MODELO, NF.ESPECIE, NF.SERIE, NF.NUMERO_DOCUMENTO,"),
        QStringLiteral("       SUBSTR(ORBEX_NFE.DESCRICAO_SITUACAO(NF.SITUACAO, 'NF'), 1, 100) \"Situacao_nota\","),
        QStringLiteral("       SUBSTR(ORBEX_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO), 1, 100) \"Modo\","),
        QStringLiteral("       D.CATEGORIA, E.ID_ENTIDADE \"id_entidade_Dest\", E.NOME NOME_DEST, NF.DATA_EMISSAO,"),
        QStringLiteral("       D.DATA_SAIDA_ENTRADA \"Data_Saida_Entrada\", NF.VALOR_TOTAL,"),
        QStringLiteral("       NF.USUARIO_CRIACAO || ' ' || TO_CHAR(NF.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI:SS') CRIACAO,"),
        QStringLiteral("       NF.ID_NOTA_FISCAL, NF.CHAVE_ACESSO, NF.SITUACAO, NF.CODIGO_EMPRESA,"),
        QStringLiteral("       CASE D.TIPO WHEN 'S' THEN 1 ELSE 0 END TIPO_DOCUMENTO, NF.FORMA_EMISSAO"),
        QStringLiteral("  FROM ("),
    };
    // The farmer's and the plant's invoices of the settlements.
    sql << fonteEntrada(QStringLiteral("          JOIN ORBEX_PEC.ACERTO_NOTA_FISCAL ANF ON ANF.ID_ACERTO = A.ID_ACERTO"
                                       " AND ANF.TIPO_NOTA IN ('F', 'P')"
                                       " JOIN ORBEX_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = ANF.SEQUENCIAL_NOTA_ENTRADA"));
    sql << QStringLiteral("        UNION ALL");
    sql << fonteSaida(QStringLiteral("          JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = A.SEQ_NOTA_SAIDA_DEVOLUCAO"));
    sql << QStringLiteral("        UNION ALL");
    sql << fonteSaida(QStringLiteral("          JOIN ORBEX_PEC.ACERTO_NOTA_CANCELADA C ON C.ID_ACERTO = A.ID_ACERTO"
                                     " JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = C.SEQUENCIAL_NOTA_SAIDA"));
    sql << QStringLiteral("        UNION ALL");
    sql << fonteEntrada(QStringLiteral("          JOIN ORBEX_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = A.SEQ_NOTA_ENTRADA_DEVOLUCAO"));
    sql << QStringLiteral("        UNION ALL");
    sql << fonteEntrada(QStringLiteral("          JOIN ORBEX_PEC.ACERTO_NOTA_FISCAL ANF ON ANF.ID_ACERTO = A.ID_ACERTO AND ANF.TIPO_NOTA = 'F'"
                                       " JOIN ORBEX_MAT.NOTA_ENTRADA NF0 ON NF0.SEQUENCIAL_NOTA_ENTRADA = ANF.SEQUENCIAL_NOTA_ENTRADA"
                                       " JOIN ORBEX_MAT.NOTA_ENTRADA NE ON NE.NOTA_COMPLEMENTO = NF0.NOTA_ENTRADA"
                                       " AND NE.SERIE_COMPLEMENTO = NF0.SERIE AND NE.CODIGO_FORNECEDOR = NF0.CODIGO_FORNECEDOR"
                                       " AND NE.CODIGO_EMPRESA = NF0.CODIGO_EMPRESA"));
    sql << QStringLiteral("        UNION ALL");
    sql << fonteEntrada(QStringLiteral("          JOIN ORBEX_PEC.ACERTO_NOTA_CANCELADA C ON C.ID_ACERTO = A.ID_ACERTO"
                                       " JOIN ORBEX_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA"));
    sql << QStringList{
        QStringLiteral("       ) D"),
        QStringLiteral("  JOIN ORBEX_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = D.ID_NOTA_FISCAL"),
        // The recipient: the supplier of an incoming invoice, the customer of an outgoing one.
        QStringLiteral("  LEFT JOIN ORBEX_MAT.FORNECEDOR FO ON D.TIPO = 'E' AND FO.CODIGO_FORNECEDOR = D.CODIGO_ENTIDADE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CLIENTE CL ON D.TIPO = 'S' AND CL.CODIGO_CLIENTE = D.CODIGO_ENTIDADE"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = NVL(FO.ID_ENTIDADE, CL.ID_ENTIDADE)"),
        // A document without a model shows its category's.
        QStringLiteral("  LEFT JOIN ORBEX_MAT.CATEGORIA_NOTA_ENTRADA CE ON D.TIPO = 'E' AND CE.SEQUENCIAL_CATEGORIA_ENTRADA = D.CATEGORIA"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.CATEGORIA_PEDIDO CP ON D.TIPO = 'S' AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = D.CATEGORIA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.MODELO_DOCUMENTO_EFD MC"),
        QStringLiteral("    ON MC.ID_MODELO_DOCUMENTO_EFD = NVL(CE.ID_MODELO_DOCUMENTO_EFD, CP.ID_MODELO_DOCUMENTO_EFD)"),
        QStringLiteral(" WHERE D.ENCERRADO = 1 OR NF.SITUACAO IN ('A', 'C', 'G')"),
        QStringLiteral(" ORDER BY D.TIPO, NF.ID_NOTA_FISCAL"),
    };
    Q_OrdemCompra.SQL = sql;
    Q_OrdemCompra.AfterOpen = [this](db::DataSet& d) { Q_NFeAfterOpen(d); };

    Q_Romaneio.Name = QStringLiteral("Q_Romaneio");
    Q_Romaneio.CachedUpdates = true;
    Q_Romaneio.SQL = {
        QStringLiteral("SELECT CASE WHEN NF.SITUACAO IN ('P', 'D') THEN 1 ELSE 0 END SEL,"),
        QStringLiteral("       NVL(NF.MODELO_DOCUMENTO, MC.CODIGO) MODELO, NF.ESPECIE, NF.SERIE, NF.NUMERO_DOCUMENTO,"),
        QStringLiteral("       SUBSTR(ORBEX_NFE.DESCRICAO_SITUACAO(NF.SITUACAO, 'NF'), 1, 100) \"Situacao_nota\","),
        QStringLiteral("       SUBSTR(ORBEX_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO), 1, 100) \"Modo\","),
        QStringLiteral("       P.SEQUENCIAL_CATEGORIA_PEDIDO CATEGORIA, E.ID_ENTIDADE \"id_entidade_Dest\","),
        QStringLiteral("       CL.CODIGO_CLIENTE CODIGO_ENTIDADE_DEST, E.NOME NOME_DEST, NF.DATA_EMISSAO,"),
        QStringLiteral("       NS.DATA_SAIDA \"Data_Saida_Entrada\", NF.VALOR_TOTAL,"),
        // The charging species and bank of the note's titles, else of its order's.
        QStringLiteral("       COALESCE((SELECT MAX(EC.DESCRICAO) FROM ORBEX_FIN.TITULO_RECEBER T"),
        QStringLiteral("              JOIN ORBEX_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA"),
        QStringLiteral("             WHERE T.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA), ECP.DESCRICAO) ESPECIE_COBRANCA,"),
        QStringLiteral("       (SELECT MAX(T.CODIGO_BANCO) FROM ORBEX_FIN.TITULO_RECEBER T"),
        QStringLiteral("         WHERE T.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) BANCO,"),
        QStringLiteral("       NF.USUARIO_CRIACAO || ' ' || TO_CHAR(NF.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI:SS') CRIACAO,"),
        QStringLiteral("       NF.ID_NOTA_FISCAL, NF.CHAVE_ACESSO, NF.SITUACAO, NF.CODIGO_EMPRESA, 1 TIPO_DOCUMENTO,"),
        QStringLiteral("       NF.FORMA_EMISSAO, NS.PESO_BRUTO, R.CODIGO_EMPRESA CODIGO_EMPRESA_ROMANEIO, R.SEQUENCIAL_ROMANEIO,"),
        QStringLiteral("       R.DISTRIBUIR,"),
        sqlMarchantRomaneio(),
        QStringLiteral("       CASE WHEN ECP.TIPO = 'CA' THEN 'S' ELSE 'N' END DUPLICATA,"),
        QStringLiteral("       NS.SEQUENCIAL_NOTA_SAIDA, P.SEQUENCIAL_PEDIDO, E.NOME RAZAO, TR.RAZAO_SOCIAL NOME_TRANSPORTADORA,"),
        QStringLiteral("       '' LINHA_DIGITAVEL, CASE WHEN NVL(P.REENTREGA, 0) = 1 THEN 'Sim' ELSE 'Não' END REENTREGA,"),
        QStringLiteral("       COUNT(CASE WHEN NVL(P.REENTREGA, 0) = 1 THEN 1 END) OVER () QTDE_REENTREGA, P.NUMERO_PEDIDO"),
        QStringLiteral("  FROM ORBEX_VEN.ROMANEIO R"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("  JOIN ORBEX_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"),
        // A note's order: its remittance-on-order order when it has one.
        QStringLiteral("  JOIN ORBEX_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NVL(NS.SEQUENCIAL_PEDIDO_REMESSA, NS.SEQUENCIAL_PEDIDO)"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = CL.ID_ENTIDADE"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.TRANSPORTADORA TR ON TR.SEQUENCIAL_TRANSPORTADORA = NS.SEQUENCIAL_TRANSPORTADORA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.ESPECIE_COBRANCA ECP ON ECP.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.MODELO_DOCUMENTO_EFD MC ON MC.ID_MODELO_DOCUMENTO_EFD = CP.ID_MODELO_DOCUMENTO_EFD"),
        QStringLiteral(" WHERE R.SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 14)"),
        // A re-delivery is listed only on the list that its finished control names.
        QStringLiteral("   AND (NVL(P.REENTREGA, 0) <> 1 OR EXISTS (SELECT 1 FROM ORBEX_VEN.CONTROLE_PEDIDO_ENTREGAS CE"),
        QStringLiteral("         WHERE CE.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND CE.SITUACAO = 'F'"),
        QStringLiteral("           AND CE.SEQUENCIAL_ROMANEIO_REENTREGA = R.SEQUENCIAL_ROMANEIO))"),
        QStringLiteral(" ORDER BY NF.NUMERO_DOCUMENTO, NF.ID_NOTA_FISCAL"),
    };
    Q_Romaneio.AfterOpen = [this](db::DataSet& d) { Q_RomaneioAfterOpen(d); };
    Q_Romaneio.AfterScroll = [this](db::DataSet& d) { Q_RomaneioAfterScroll(d); };

    Q_Parametros.Name = QStringLiteral("Q_Parametros");
    Q_Parametros.SQL = {
        QStringLiteral("SELECT P.EDOC_USUARIO, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_SENHA, P.EDOC_SERIE_SCAN,"),
        QStringLiteral("       P.EDOC_MOTIVOS_CONTINGENCIA, P.EDOC_DELIMITADOR, ORBEX.SO_NUMERO(E.CGC) CNPJ, P.IMPRESSORAS_EDOC,"),
        QStringLiteral("       P.VERSAO_CTE_MODAL,"),
        QStringLiteral("       CASE WHEN E.UF IN ('AC', 'AL', 'AP', 'DF', 'ES', 'MG', 'PB', 'RJ', 'RN', 'RO', 'RR', 'RS', 'SC',"),
        QStringLiteral("                          'SE', 'SP', 'TO') THEN 'SVC-AN' ELSE 'SVC-RS' END SVC,"),
        QStringLiteral("       NVL(P.QTD_DIAS_NOTIFICACAO, 50) QTD_DIAS_NOTIFICACAO, E.CIDADE,"),
        QStringLiteral("       NVL(F.ENVIAR_EMAIL_BOLETO, 0) ENVIAR_EMAIL_BOLETO, P.CODIGO_EMPRESA,"),
        QStringLiteral("       NVL(V.IDENTIFICACAO_AMBIENTE_NFE, 2) IDENTIFICACAO_AMBIENTE_NFE, P.ID_CSRT_RESP_TECNICO,"),
        QStringLiteral("       NVL(P.ENVIA_HASH_RESP_TECNICO, 0) ENVIA_HASH_RESP_TECNICO, NVL(P.ATIVA_CONTROLE_EPEC, 0) ATIVA_CONTROLE_EPEC,"),
        QStringLiteral("       NVL(P.CONTROLE_EPEC_INTERVALO, 0) CONTROLE_EPEC_INTERVALO"),
        QStringLiteral("  FROM ORBEX_NFE.PARAMETROS P"),
        QStringLiteral("  JOIN ORBEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.PARAMETROS F ON F.CODIGO_EMPRESA = P.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.PARAMETROS V ON V.CODIGO_EMPRESA = P.CODIGO_EMPRESA"),
        QStringLiteral(" WHERE P.CODIGO_EMPRESA = :codigo_empresa"),
    };

    Q_ParametrosVendas.Name = QStringLiteral("Q_ParametrosVendas");
    Q_ParametrosVendas.SQL = {
        QStringLiteral("SELECT CASE WHEN P.UTILIZA_MONITORAMENTO_VIAGEM = 1 AND P.LAYOUT_INTEGRACAO = 'R' THEN 1 ELSE 0 END"),
        QStringLiteral("         UTILIZA_MONITORAMENTO_VIAGEM,"),
        QStringLiteral("       P.IMPRIME_RECIBO_PGTO_ENTREGA, P.UTILIZA_NFE, P.INTEGRA_SAFE_TRACE, P.NAO_ENVIAR_TRANSP_OP_INTERMUN,"),
        QStringLiteral("       P.ID_DOCUMENTO_TERMO_COMPROMISSO, E.TIPO_PESSOA"),
        QStringLiteral("  FROM ORBEX_VEN.PARAMETROS P"),
        QStringLiteral("  JOIN ORBEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"),
        QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };

    Q_NFeSelecionada.Name = QStringLiteral("Q_NFeSelecionada");
    Q_NFeSelecionada.CachedUpdates = true;
    Q_NFeSelecionada.SQL = {
        QStringLiteral("SELECT NF.ID_NOTA_FISCAL, NF.SERIE, NF.ESPECIE, NF.NUMERO_DOCUMENTO, NF.SITUACAO, NF.CHAVE_ACESSO,"),
        QStringLiteral("       SUBSTR(ORBEX_NFE.DESCRICAO_SITUACAO(NF.SITUACAO, 'NF'), 1, 100) \"Situacao_nota\","),
        QStringLiteral("       SUBSTR(ORBEX_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO), 1, 100) \"Modo\","),
        QStringLiteral("       NF.ID_ENTIDADE_DEST \"id_entidade_Dest\", NF.NOME_DEST, NF.SEQUENCIAL_NOTA,"),
        // A note that does not carry its direction takes its invoice's.
        QStringLiteral("       NVL(NF.TIPO_DOCUMENTO, CASE WHEN NS.SEQUENCIAL_NOTA_SAIDA IS NOT NULL THEN 1 ELSE 0 END) TIPO_DOCUMENTO,"),
        QStringLiteral("       NF.FORMA_EMISSAO, E.RAZAO_SOCIAL NOME_EMPRESA, E.CIDADE || ' - ' || E.UF CIDADE, NF.CODIGO_EMPRESA,"),
        QStringLiteral("       NVL(V.NFE_TARJA_CANCELADA, 0) NFE_TARJA_CANCELADA, V.IMPRIME_DOCUMENTO_PDF,"),
        QStringLiteral("       ORBEX_NFE.PKG_NOTA_FISCAL__LINHA_DIGITAVEL_NOTA(NF.ID_NOTA_FISCAL) LINHA_DIGITAVEL,"),
        QStringLiteral("       0 CTE_IMPORTADO_TERCEIRO, 0 ID_RECEPCAO_PRODUTO, 0 SEQUENCIAL_PEDIDO_DESTINO,"),
        QStringLiteral("       0 FINALIZADA_TRANFERENCIA_PEDIDO, 0 BOTAO_TRANFERENCIA_PEDIDO,"),
        QStringLiteral("       (SELECT COUNT(*) FROM ORBEX_VEN.ITEM_SAIDA_PRODUTO IP"),
        QStringLiteral("         WHERE IP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND IP.MODO_EMBARQUE = 'L') QTD_ITENS_LEITOR,"),
        QStringLiteral("       CASE WHEN NVL(P.REENTREGA, 0) = 1 THEN 'Sim' ELSE 'Não' END \"Reentrega\", NS.SEQUENCIAL_PEDIDO"),
        QStringLiteral("  FROM ORBEX_NFE.NOTA_FISCAL NF"),
        QStringLiteral("  JOIN ORBEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.PARAMETROS V ON V.CODIGO_EMPRESA = NF.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"),
        QStringLiteral(" WHERE NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 1)"),
        QStringLiteral(" ORDER BY NF.DATA_CRIACAO, NF.SERIE, NF.ESPECIE, NF.NUMERO_DOCUMENTO"),
    };

    // ---- Components ----
    SetCaption(QStringLiteral("Gerenciador e-Doc"));
    SetBorderStyle(ui::bsSizeable);
    SetClientSize(997, 607);
    criaFaixas();
    criaAbas();
    criaOperacoes();
    criaGerenciador();
    criaImpressao();
    TimerStandBy.SetEnabled(false);
    // The hold starts with the first status query, which the show of the form runs.
    TimerAtualizaStatus.SetInterval(180000);
    TimerAtualizaStatus.SetEnabled(false);

    // ---- Connections ----
    b_SelecionarTodos->OnClick = [this](ui::TObject* s) { b_SelecionarTodosClick(s); };
    b_DesmarcarTodos->OnClick = [this](ui::TObject* s) { b_DesmarcarTodosClick(s); };
    b_InverterSelecao->OnClick = [this](ui::TObject* s) { b_InverterSelecaoClick(s); };
    OnClose = [this](ui::TObject* s, ui::TCloseAction& a) { FormClose(s, a); };
    btnEnvia->OnClick = [this](ui::TObject* s) { btnEnviaClick(s); };
    btnResolve->OnClick = [this](ui::TObject* s) { btnResolveClick(s); };
    btnAtualizaStatus->OnClick = [this](ui::TObject* s) { btnAtualizaStatusClick(s); };
    TimerAtualizaStatus.OnTimer = [this](ui::TObject* s) { TimerAtualizaStatusTimer(s); };
    configurarComboModo();
    criaAcoes();
    criaNFSe();
    criaCancelamento();
    criaObservacoes();
    criaContingenciaEPEC();
    criaPagamentos();
    criaTermoCompromisso();
    criaCTe();
    criaImpressaoLayout();
    criaDocumentosNota();
    criaServicosRomaneio();
    criaDesfazerFaturamento();
    criaExpedicao();
    criaMDFe();
    criaDocumentosTransporte();
}

void TF_eDoc::criaFaixas() {
    pnlAlerta = new ui::TPanel(this, QStringLiteral("pnlAlerta"));
    pnlAlerta->SetAlign(ui::alTop);
    pnlAlerta->SetHeight(26);
    pnlAlerta->SetCaption({});
    btnContingencia = new ui::TSpeedButton(pnlAlerta, QStringLiteral("btnContingencia"));
    btnContingencia->SetCaption(QStringLiteral("Transmitir"));
    btnContingencia->SetBounds(4, 2, 80, 22);
    lblContingencia = new ui::TLabel(pnlAlerta, QStringLiteral("lblContingencia"));
    lblContingencia->SetBounds(92, 6, 400, 13);
    lblContingencia->SetFontColor(ui::clRed);
    lblContingencia->SetCaption(QStringLiteral("Documentos em Contingência não Autorizados: %s (Transmitir)"));

    pnlVerificaCertificado = new ui::TPanel(this, QStringLiteral("pnlVerificaCertificado"));
    pnlVerificaCertificado->SetAlign(ui::alTop);
    pnlVerificaCertificado->SetHeight(22);
    pnlVerificaCertificado->SetCaption({});
    lblInfoCertificado = new ui::TLabel(pnlVerificaCertificado, QStringLiteral("lblInfoCertificado"));
    lblInfoCertificado->SetAutoSize(false);
    lblInfoCertificado->SetAlign(ui::alClient);
    lblInfoCertificado->SetAlignment(ui::taCenter);
    lblInfoCertificado->SetLayout(ui::tlCenter);
    lblInfoCertificado->SetFontColor(ui::clRed);
    lblInfoCertificado->SetFontStyle(ui::fsBold);
    lblInfoCertificado->SetCaption({});
}

void TF_eDoc::criaAbas() {
    PageControl1 = new ui::TPageControl(this, QStringLiteral("PageControl1"));
    PageControl1->SetAlign(ui::alTop);
    PageControl1->SetHeight(225);
    auto aba = [this](const char* nome, const char* titulo) {
        auto* folha = new ui::TTabSheet(PageControl1, QString::fromLatin1(nome));
        folha->SetCaption(QString::fromUtf8(titulo));
        return folha;
    };
    TabSheetNFe = aba("TabSheetNFe", "NFe");
    TabSheetCTe = aba("TabSheetCTe", "CTe");
    TabSheetNFSe = aba("TabSheetNFSe", "NFSe");
    TabSheetRomaneio = aba("TabSheetRomaneio", "Romaneio");
    TabSheetOrdemCompra = aba("TabSheetOrdemCompra", "Ordem de Compra");
    TabSheetViagem = aba("TabSheetViagem", "Viagem");
    TabSheetMDFe = aba("TabSheetMDFe", "MDFe");

    // The NF-e tab shows its one note field by field.
    const struct {
        const char* titulo;
        const char* campo;
        int coluna;
        int linha;
        int largura;
    } campos[] = {
        {"ID", "ID_NOTA_FISCAL", 0, 0, 120},          {"Tipo", "TIPO", 1, 0, 120},
        {"Documento", "NUMERO_DOCUMENTO", 2, 0, 120}, {"Entidade", "ID_ENTIDADE_DEST", 0, 1, 120},
        {"Razão Social", "NOME_DEST", 1, 1, 420},     {"Data Emissão", "DATA_EMISSAO", 0, 2, 120},
        {"Valor", "VALOR_TOTAL", 1, 2, 120},          {"Chave de Acesso", "CHAVE_ACESSO", 0, 3, 420},
        {"Situação", "SITUACAO_NOTA", 0, 4, 120},     {"Modo", "MODO", 1, 4, 120},
        {"Protocolo", "PROTOCOLO", 0, 5, 300},        {"Feito por", "USUARIO_CRIACAO", 2, 5, 120},
    };
    for (const auto& c : campos) {
        const int esquerda = 8 + c.coluna * 260;
        const int topo = 10 + c.linha * 26;
        auto* titulo = new ui::TLabel(TabSheetNFe, QStringLiteral("Label_") + QString::fromLatin1(c.campo));
        titulo->SetCaption(QString::fromUtf8(c.titulo));
        titulo->SetBounds(esquerda, topo, 90, 13);
        auto* valor = new ui::TDBText(TabSheetNFe, QStringLiteral("DBText_") + QString::fromLatin1(c.campo));
        valor->SetAutoSize(false);
        valor->SetBounds(esquerda + 95, topo, c.largura, 13);
        valor->SetDataSource(&DS_NFe);
        valor->SetDataField(QString::fromLatin1(c.campo));
        valor->SetFontStyle(ui::fsBold);
    }
    GroupCancelamento = new ui::TGroupBox(TabSheetNFe, QStringLiteral("GroupCancelamento"));
    GroupCancelamento->SetCaption(QStringLiteral("Cancelamento"));
    GroupCancelamento->SetBounds(528, 60, 450, 56);
    GroupCancelamento->SetVisible(false);
    const struct {
        const char* titulo;
        const char* campo;
        int esquerda;
    } cancelamento[] = {{"Protocolo", "PROTOCOLO_CANCELAMENTO_NOTA", 8}, {"Feito por", "USUARIO_CANCELAMENTO", 290}};
    for (const auto& c : cancelamento) {
        auto* titulo = new ui::TLabel(GroupCancelamento, QStringLiteral("Label_") + QString::fromLatin1(c.campo));
        titulo->SetCaption(QString::fromUtf8(c.titulo));
        titulo->SetBounds(c.esquerda, 26, 60, 13);
        auto* valor = new ui::TDBText(GroupCancelamento, QStringLiteral("DBText_") + QString::fromLatin1(c.campo));
        valor->SetAutoSize(false);
        valor->SetBounds(c.esquerda + 62, 26, c.esquerda == 8 ? 210 : 90, 13);
        valor->SetDataSource(&DS_NFe);
        valor->SetDataField(QString::fromLatin1(c.campo));
        valor->SetFontStyle(ui::fsBold);
    }

    DBTVOrdemCompra = new ui::TDBGrid(TabSheetOrdemCompra, QStringLiteral("DBTVOrdemCompra"));
    DBTVOrdemCompra->SetAlign(ui::alClient);
    DBTVOrdemCompra->SetDataSource(&DS_OrdemCompra);
    colunasLista(DBTVOrdemCompra, {
                                      {"TIPO", "Tipo", 34},
                                      {"MODELO", "Mod", 34},
                                      {"ESPECIE", "Esp", 40},
                                      {"SERIE", "Série", 40},
                                      {"NUMERO_DOCUMENTO", "Documento", 80},
                                      {"Situacao_nota", "Situação", 110},
                                      {"Modo", "Modo", 80},
                                      {"CATEGORIA", "Categoria", 65},
                                      {"id_entidade_Dest", "Fornecedor", 70},
                                      {"NOME_DEST", "Razão Social", 220},
                                      {"DATA_EMISSAO", "Data Emissão", 120},
                                      {"Data_Saida_Entrada", "Data Saída/Entrada", 125},
                                      {"VALOR_TOTAL", "Valor Total", 90},
                                      {"CRIACAO", "Criação", 160},
                                      {"ID_NOTA_FISCAL", "ID", 60},
                                      {"CHAVE_ACESSO", "Chave de Acesso", 280},
                                  });

    DBTVRomaneio = new ui::TDBGrid(TabSheetRomaneio, QStringLiteral("DBTVRomaneio"));
    DBTVRomaneio->SetAlign(ui::alClient);
    DBTVRomaneio->SetDataSource(&DS_Romaneio);
    colunasLista(DBTVRomaneio, {
                                   {"ID_NOTA_FISCAL", "ID", 60},
                                   {"MODELO", "Mod", 34},
                                   {"ESPECIE", "Esp", 40},
                                   {"SERIE", "Série", 40},
                                   {"NUMERO_DOCUMENTO", "Documento", 80},
                                   {"Situacao_nota", "Situação", 110},
                                   {"Modo", "Modo", 80},
                                   {"REENTREGA", "Reentrega", 65},
                                   {"NUMERO_PEDIDO", "Pedido", 70},
                                   {"CODIGO_ENTIDADE_DEST", "Cliente", 60},
                                   {"NOME_DEST", "Razão Social", 220},
                                   {"DATA_EMISSAO", "Data Emissão", 120},
                                   {"VALOR_TOTAL", "Valor Total", 90},
                                   {"PESO_BRUTO", "Peso Bruto", 80},
                                   {"ESPECIE_COBRANCA", "Espécie Cobrança", 120},
                                   {"BANCO", "Banco", 50},
                                   {"NOME_TRANSPORTADORA", "Transportadora", 160},
                                   {"SEQUENCIAL_ROMANEIO", "Romaneio", 70},
                                   {"CRIACAO", "Criação", 160},
                                   {"CHAVE_ACESSO", "Chave de Acesso", 280},
                               });

    Panel4 = new ui::TPanel(this, QStringLiteral("Panel4"));
    Panel4->SetAlign(ui::alTop);
    Panel4->SetHeight(30);
    Panel4->SetCaption({});
    Panel4->SetVisible(false);
    auto barra = [this](const char* nome, const char* titulo, int esquerda, int largura) {
        auto* b = new ui::TSpeedButton(Panel4, QString::fromLatin1(nome));
        b->SetCaption(QString::fromUtf8(titulo));
        b->SetBounds(esquerda, 3, largura, 24);
        return b;
    };
    b_InverterSelecao = barra("b_InverterSelecao", "Inverter Seleção", 4, 120);
    b_DesmarcarTodos = barra("b_DesmarcarTodos", "Desmarcar Todos", 128, 120);
    b_SelecionarTodos = barra("b_SelecionarTodos", "Selecionar Todos", 252, 120);
    btnExportaRomaneioExcel = barra("btnExportaRomaneioExcel", "Exportar para Excel", 376, 140);
    btnExportaRomaneioExcel->SetVisible(false);
    btnObservacoesRomaneio = barra("btnObservacoesRomaneio", "Observações", 520, 100);
    btnObservacoesOrdemCompra = barra("btnObservacoesOrdemCompra", "Observações", 520, 100);
}

void TF_eDoc::criaOperacoes() {
    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetAlign(ui::alClient);
    Panel1->SetCaption({});
    auto grupo = [this](const char* nome, const char* titulo, int esquerda) {
        auto* g = new ui::TGroupBox(Panel1, QString::fromLatin1(nome));
        g->SetCaption(QString::fromUtf8(titulo));
        g->SetBounds(esquerda, 4, 140, 170);
        return g;
    };
    GroupBoxOperacoes = grupo("GroupBoxOperacoes", "Operações", 4);
    GroupBoxDanfe = grupo("GroupBoxDanfe", "", 148);
    GroupBoxExtras = grupo("GroupBoxExtras", "Extras", 292);
    GroupBoxExtras->SetHeight(200);
    LblDanfeDacte = new ui::TLabel(GroupBoxDanfe, QStringLiteral("LblDanfeDacte"));
    LblDanfeDacte->SetCaption(QStringLiteral("DANFE"));
    LblDanfeDacte->SetBounds(8, 2, 60, 13);
    btnEnvia = botao(GroupBoxOperacoes, "btnEnvia", "Envia", 20);
    btnResolve = botao(GroupBoxOperacoes, "btnResolve", "Resolve", 47);
    btnCancela = botao(GroupBoxOperacoes, "btnCancela", "Cancela", 74);
    btnInutiliza = botao(GroupBoxOperacoes, "btnInutiliza", "Inutiliza", 101);
    btnEncerra = botao(GroupBoxOperacoes, "btnEncerra", "Encerra", 128);
    btnEncerra->SetVisible(false);
    btnImprime = botao(GroupBoxDanfe, "btnImprime", "Imprime", 20);
    btnPreview = botao(GroupBoxDanfe, "btnPreview", "Preview", 47);
    btnReenvia = botao(GroupBoxDanfe, "btnReenvia", "Reenvia Email", 74);
    btnExporta = botao(GroupBoxDanfe, "btnExporta", "Exporta XML", 101);
    btnDocumentos = botao(GroupBoxExtras, "btnDocumentos", "Documentos", 20);
    BtnCertificados = botao(GroupBoxExtras, "BtnCertificados", "Certificados", 47);
    btnComprovante = botao(GroupBoxExtras, "btnComprovante", "Comprovantes", 74);
    BtnMonitoramento = botao(GroupBoxExtras, "BtnMonitoramento", "Monitoramento", 101);
    btnTermoCompromisso = botao(GroupBoxExtras, "btnTermoCompromisso", "Termo Compromisso", 128);
}

void TF_eDoc::criaGerenciador() {
    pnlGerenciador = new ui::TPanel(Panel1, QStringLiteral("pnlGerenciador"));
    // Flush with the operation groups' right edge and as tall as the panel it sits on.
    pnlGerenciador->SetWidth(561);
    pnlGerenciador->SetAlign(ui::alRight);
    pnlGerenciador->SetBevelOuter(ui::bvNone);
    pnlGerenciador->SetCaption({});

    pnlStatusComunicacaoManager = new ui::TPanel(pnlGerenciador, QStringLiteral("pnlStatusComunicacaoManager"));
    pnlStatusComunicacaoManager->SetAlign(ui::alClient);
    pnlStatusComunicacaoManager->SetCaption({});
    pnlStatusComunicacaoManager->SetVisible(false);
    MemoMensagemFalhaComunicacao = new ui::TMemo(pnlStatusComunicacaoManager, QStringLiteral("MemoMensagemFalhaComunicacao"));
    MemoMensagemFalhaComunicacao->SetAlign(ui::alClient);
    MemoMensagemFalhaComunicacao->SetReadOnly(true);
    MemoMensagemFalhaComunicacao->SetFontColor(ui::clRed);

    GroupBoxGerenciador = new ui::TGroupBox(pnlGerenciador, QStringLiteral("GroupBoxGerenciador"));
    GroupBoxGerenciador->SetCaption(QStringLiteral("Gerenciador e-Doc"));
    GroupBoxGerenciador->SetAlign(ui::alRight);
    GroupBoxGerenciador->SetWidth(290);
    rotulo(GroupBoxGerenciador, "Label_Ambiente", QStringLiteral("Ambiente"), 8, 20);
    lblAmbiente = rotulo(GroupBoxGerenciador, "lblAmbiente", {}, 96, 20);
    rotulo(GroupBoxGerenciador, "Label_Modo", QStringLiteral("Modo"), 8, 42);
    comboModo = new ui::TComboBox(GroupBoxGerenciador, QStringLiteral("comboModo"));
    comboModo->SetStyle(ui::csDropDownList);
    comboModo->SetItems({QStringLiteral("Normal"), QStringLiteral("FS-DA"), QStringLiteral("SCAN"), QStringLiteral("EPEC")});
    comboModo->SetBounds(96, 38, 109, 21);
    btnAtualizaStatus = new ui::TButton(GroupBoxGerenciador, QStringLiteral("btnAtualizaStatus"));
    btnAtualizaStatus->SetCaption(QStringLiteral("Atualiza"));
    btnAtualizaStatus->SetHint(QStringLiteral("Consulta e Atualiza Status Serviço"));
    btnAtualizaStatus->SetBounds(210, 37, 72, 23);
    rotulo(GroupBoxGerenciador, "Label_Sefaz", QStringLiteral("Situação SEFAZ"), 8, 66);
    lblSefaz = rotulo(GroupBoxGerenciador, "lblSefaz", {}, 96, 66);
    rotulo(GroupBoxGerenciador, "Label_Scan", QStringLiteral("Situação SCAN"), 8, 86);
    lblScan = rotulo(GroupBoxGerenciador, "lblScan", {}, 96, 86);
    LBLSituacao = rotulo(GroupBoxGerenciador, "LBLSituacao", {}, 8, 106);
    GroupBoxMotivoContingencia = new ui::TGroupBox(GroupBoxGerenciador, QStringLiteral("GroupBoxMotivoContingencia"));
    GroupBoxMotivoContingencia->SetCaption(QStringLiteral("Motivo Contingência"));
    GroupBoxMotivoContingencia->SetBounds(8, 124, 274, 48);
    ComboBoxMotivoContingencia = new ui::TComboBox(GroupBoxMotivoContingencia, QStringLiteral("ComboBoxMotivoContingencia"));
    ComboBoxMotivoContingencia->SetBounds(8, 18, 258, 21);
    CheckUtilizaImpressaoEdoc = new ui::TCheckBox(GroupBoxGerenciador, QStringLiteral("CheckUtilizaImpressaoEdoc"));
    CheckUtilizaImpressaoEdoc->SetCaption(QStringLiteral("Utilizar Gerenciador eDoc"));
    CheckUtilizaImpressaoEdoc->SetBounds(8, 178, 200, 17);
    ComboBoxImpressoras = new ui::TComboBox(GroupBoxGerenciador, QStringLiteral("ComboBoxImpressoras"));
    ComboBoxImpressoras->SetStyle(ui::csDropDownList);
    ComboBoxImpressoras->SetItems({QStringLiteral("Impressora Padrão eDoc")});
    ComboBoxImpressoras->SetItemIndex(0);
    ComboBoxImpressoras->SetBounds(8, 200, 274, 21);

    GroupBoxProgresso = new ui::TGroupBox(pnlGerenciador, QStringLiteral("GroupBoxProgresso"));
    GroupBoxProgresso->SetCaption(QStringLiteral("Progresso"));
    GroupBoxProgresso->SetAlign(ui::alClient);
    RichProgresso = new ui::TRichEdit(GroupBoxProgresso, QStringLiteral("RichProgresso"));
    RichProgresso->SetAlign(ui::alClient);
    RichProgresso->SetReadOnly(true);
}

void TF_eDoc::criaImpressao() {
    Pnl_Impressao = new ui::TPanel(this, QStringLiteral("Pnl_Impressao"));
    Pnl_Impressao->SetAlign(ui::alBottom);
    Pnl_Impressao->SetHeight(40);
    Pnl_Impressao->SetCaption({});
    Pnl_Impressao->SetVisible(false);
    auto b = [this](const char* nome, const char* titulo, int esquerda) {
        auto* x = new ui::TButton(Pnl_Impressao, QString::fromLatin1(nome));
        x->SetCaption(QString::fromUtf8(titulo));
        x->SetBounds(esquerda, 8, 100, 25);
        return x;
    };
    btnImprimeNota = b("btnImprimeNota", "Imprime", 8);
    BtnCancelaIntegral = b("BtnCancelaIntegral", "Integral", 112);
    BtnCancelaFormulario = b("BtnCancelaFormulario", "Formulário", 216);
    btnComprovanteNota = b("btnComprovanteNota", "Comprovante", 320);
    btnDocumentosNota = b("btnDocumentosNota", "Documentos", 424);
    rotulo(Pnl_Impressao, "Label_DataCertificado", QStringLiteral("Data Certificado"), 540, 14);
    lblInfoDataCertificado = rotulo(Pnl_Impressao, "lblInfoDataCertificado", {}, 640, 14);
    lblInfoDataCertificado->SetWidth(140);
}

// ---- Entries ----------------------------------------------------------------------------

void TF_eDoc::gerenciarOrdemCompra(int id_ordem_compra) {
    // 1.
    for (ui::TTabSheet* folha : {TabSheetMDFe, TabSheetCTe, TabSheetNFSe, TabSheetRomaneio, TabSheetViagem})
        folha->SetTabVisible(false);
    TabSheetOrdemCompra->SetTabVisible(true);
    PageControl1->SetActivePage(TabSheetOrdemCompra);
    btnExportaRomaneioExcel->SetVisible(false);
    TabSheetNFe->SetTabVisible(false);
    btnComprovante->SetVisible(false);
    if (ui::TColumn* id = DBTVOrdemCompra->ColumnByField(QStringLiteral("ID_NOTA_FISCAL"))) id->SetVisible(false);
    btnObservacoesRomaneio->SetVisible(false);
    // 2.
    Q_OrdemCompra.Close();
    Q_OrdemCompra.ParamByName(QStringLiteral("id_ordem_compra_gado")).SetAsInteger(id_ordem_compra);
    Q_OrdemCompra.Open();
    V_ValidaSigSifApuracaoFechamentoAbate = false;
    Panel4->SetVisible(true);
    V_ExistGuiaRecolhimento = false;
    // 3.
    if (Q_OrdemCompra.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), ui::MsgDlgType::Warning,
                       ui::mbOK);
    } else {
        // 4.
        carregarParametrosEdoc(QVariant());
        VerificaVencimentoCertificado(QStringLiteral("nfe"));
        carregarMotivosContingencia(Q_Parametros.FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")).AsString());
        carregarModosNFe();
        // 5.
        V_ValidaSigSifApuracaoFechamentoAbate = sigsifApuracaoFechada(id_ordem_compra);
        // 6.
        V_ExistGuiaRecolhimento =
            existeGuiaRecolhimentoICMS(id_ordem_compra, Q_OrdemCompra.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
        // 7.
        ShowModal();
    }
    // 8.
    V_ValidaSigSifApuracaoFechamentoAbate = false;
    V_ExistGuiaRecolhimento = false;
}

TNFe TF_eDoc::gerenciarNFe(int id_nota_fiscal) {
    TNFe nfe;
    // 1.
    for (ui::TTabSheet* folha : {TabSheetMDFe, TabSheetCTe, TabSheetNFSe, TabSheetOrdemCompra, TabSheetViagem, TabSheetRomaneio})
        folha->SetTabVisible(false);
    btnExportaRomaneioExcel->SetVisible(false);
    TabSheetNFe->SetTabVisible(true);
    PageControl1->SetActivePage(TabSheetNFe);
    Panel4->SetVisible(false);
    btnComprovante->SetVisible(true);
    // 2.
    Q_NFe.Close();
    Q_NFe.ParamByName(QStringLiteral("id_nota_fiscal")).SetAsInteger(id_nota_fiscal);
    Q_NFe.Open();
    abrirParametros(Q_Parametros);
    abrirParametros(Q_ParametrosVendas);
    utilizaSistemaMonitoramento = Q_ParametrosVendas.FieldByName(QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM")).AsInteger() == 1;
    utilizaIntegracaoSafeTrace = Q_ParametrosVendas.FieldByName(QStringLiteral("INTEGRA_SAFE_TRACE")).AsInteger() == 1;
    // 3.
    if (Q_NFe.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), ui::MsgDlgType::Warning,
                       ui::mbOK);
        V_ExistGuiaRecolhimento = false;
        return nfe;
    }
    // 4.
    GroupCancelamento->SetVisible(Q_NFe.FieldByName(QStringLiteral("SITUACAO")).AsString() == u"C");
    // 5.
    if (Q_ParametrosVendas.FieldByName(QStringLiteral("UTILIZA_NFE")).AsInteger() != 1) {
        Panel1->SetVisible(false);
        pnlVerificaCertificado->SetVisible(false);
        Pnl_Impressao->SetVisible(true);
        SetHeight(607 - Panel1->Height());
        BtnCancelaFormulario->SetEnabled(false);
    } else {
        carregarParametrosEdoc(QVariant());
        VerificaVencimentoCertificado(QStringLiteral("nfe"));
        pnlVerificaCertificado->SetVisible(true);
        carregarMotivosContingencia(Q_Parametros.FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")).AsString());
        carregarModosNFe();
        Panel1->SetVisible(true);
        Pnl_Impressao->SetVisible(false);
        SetHeight(605);
    }
    // 6.
    V_ExistGuiaRecolhimento = false;
    if (Q_NFe.FieldByName(QStringLiteral("ORIGEM")).AsString() == u"FE") {
        db::Query q(db::Data_Base());
        q.SQL = {
            QStringLiteral("SELECT A.ID_ORDEM_COMPRA_GADO"),
            QStringLiteral("  FROM ORBEX_PEC.ACERTO_NOTA_FISCAL ANF"),
            QStringLiteral("  JOIN ORBEX_PEC.ACERTO A ON A.ID_ACERTO = ANF.ID_ACERTO"),
            QStringLiteral(" WHERE ANF.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA"),
        };
        q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA")).SetValue(Q_NFe.FieldByName(QStringLiteral("SEQUENCIAL_NOTA")).Value());
        q.Open();
        if (!q.IsEmpty())
            V_ExistGuiaRecolhimento =
                existeGuiaRecolhimentoICMS(q.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).AsFloat(),
                                           Q_NFe.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
    }
    // 7.
    ShowModal();
    // 8.
    nfe.id_nota = Q_NFe.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
    nfe.situacao = Q_NFe.FieldByName(QStringLiteral("SITUACAO")).AsString();
    nfe.descricao_situacao = Q_NFe.FieldByName(QStringLiteral("SITUACAO_NOTA")).AsString();
    V_ExistGuiaRecolhimento = false;
    return nfe;
}

void TF_eDoc::gerenciarRomaneio() {
    // 1.
    for (ui::TTabSheet* folha : {TabSheetMDFe, TabSheetCTe, TabSheetNFSe, TabSheetOrdemCompra, TabSheetViagem, TabSheetNFe})
        folha->SetTabVisible(false);
    TabSheetRomaneio->SetTabVisible(true);
    PageControl1->SetActivePage(TabSheetRomaneio);
    btnExportaRomaneioExcel->SetVisible(true);
    btnComprovante->SetVisible(true);
    btnObservacoesOrdemCompra->SetVisible(false);
    // 2.
    Q_Romaneio.Close();
    Q_Romaneio.Open();
    Panel4->SetVisible(true);
    abrirParametros(Q_Parametros);
    abrirParametros(Q_ParametrosVendas);
    utilizaSistemaMonitoramento = Q_ParametrosVendas.FieldByName(QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM")).AsInteger() == 1;
    utilizaIntegracaoSafeTrace = Q_ParametrosVendas.FieldByName(QStringLiteral("INTEGRA_SAFE_TRACE")).AsInteger() == 1;
    // 3.
    if (!Q_Romaneio.IsEmpty()) {
        if (Q_ParametrosVendas.FieldByName(QStringLiteral("UTILIZA_NFE")).AsInteger() != 1) {
            Panel1->SetVisible(false);
            pnlVerificaCertificado->SetVisible(false);
            Pnl_Impressao->SetVisible(true);
            SetHeight(607 - Panel1->Height());
            BtnCancelaFormulario->SetEnabled(false);
        } else {
            pnlVerificaCertificado->SetVisible(true);
            carregarParametrosEdoc(QVariant());
            VerificaVencimentoCertificado(QStringLiteral("nfe"));
            carregarMotivosContingencia(Q_Parametros.FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")).AsString());
            carregarModosNFe();
            Panel1->SetVisible(true);
            Pnl_Impressao->SetVisible(false);
            SetHeight(600);
        }
        verificarViagemRomaneio(Q_Romaneio.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat());
        verificaMDFeRomaneioViagem(Q_Romaneio.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(), 0);
        ShowModal();
    }
    // 4.
    LimpaClausulaIn(14);
}

// ---- Settings, certificate, log ---------------------------------------------------------

db::Query* TF_eDoc::queryAtiva(db::Query* padrao) {
    ui::TTabSheet* pagina = PageControl1->ActivePage();
    if (pagina == TabSheetNFe) return &Q_NFe;
    if (pagina == TabSheetRomaneio) return &Q_Romaneio;
    if (pagina == TabSheetOrdemCompra) return &Q_OrdemCompra;
    if (pagina == TabSheetNFSe) return &Q_NFSe;
    if (pagina == TabSheetCTe) return &Q_Cte;
    if (pagina == TabSheetViagem) return &Q_Viagem;
    if (pagina == TabSheetMDFe) return &Q_MDFe;
    return padrao;
}

void TF_eDoc::abrirParametros(db::Query& q) {
    q.Close();
    db::Query* ativa = queryAtiva();
    q.GetParams().Items(0).SetValue(ativa != nullptr && ativa->Active() && !ativa->IsEmpty()
                                    ? ativa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()
                                    : QVariant());
    q.Open();
}

void TF_eDoc::carregarParametrosEdoc(const QVariant& cnpj) {
    try {
        // 1.
        abrirParametros(Q_Parametros);
        // 2.
        for (const auto& o : edoc::kCamposObrigatoriosManager)
            if (Q_Parametros.IsEmpty() || Q_Parametros.FieldByName(QString::fromLatin1(o.campo)).IsNull())
                throw std::runtime_error(o.mensagem);
        // 3.
        const QString documento =
            cnpj.isNull() ? Q_Parametros.FieldByName(QStringLiteral("CNPJ")).AsString() : cnpj.toString();
        // 4. to 6.
        IdHTTP1.ServerURL = edoc::EnderecoManager(Q_Parametros.FieldByName(QStringLiteral("EDOC_HOST")).AsString(),
                                                  Q_Parametros.FieldByName(QStringLiteral("EDOC_PORTA")).AsString());
        IdHTTP1.DefineCookie(edoc::LinhaCookie(documento, Q_Parametros.FieldByName(QStringLiteral("EDOC_GRUPO")).AsString(),
                                               Q_Parametros.FieldByName(QStringLiteral("EDOC_USUARIO")).AsString(),
                                               Q_Parametros.FieldByName(QStringLiteral("EDOC_SENHA")).AsString()));
        delimitador_ = Q_Parametros.FieldByName(QStringLiteral("EDOC_DELIMITADOR")).AsString();
    } catch (const std::exception& e) {
        // 7. A company without complete settings must not reach the manager of the
        // company loaded before, with that company's credentials.
        IdHTTP1.Limpa();
        delimitador_.clear();
        ui::MessageBox(QStringLiteral("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\r") +
                           QString::fromUtf8(e.what()),
                       Caption(), ui::MB_ICONERROR);
    }
}

void TF_eDoc::VerificaVencimentoCertificado(const QString& tipo) {
    try {
        // 1.
        lblInfoCertificado->SetCaption({});
        const int dias = Q_Parametros.FieldByName(QStringLiteral("QTD_DIAS_NOTIFICACAO")).AsInteger();
        // 2.
        const QString retorno = IdHTTP1.Get(edoc::endpoint::vencimentoCertificado(
            tipo, Q_Parametros.FieldByName(QStringLiteral("EDOC_GRUPO")).AsString(),
            Q_Parametros.FieldByName(QStringLiteral("CNPJ")).AsString(),
            Q_Parametros.FieldByName(QStringLiteral("CIDADE")).AsString()));
        edoc::validaException(retorno, delimitador_);
        // 3.
        if (retorno.trimmed().isEmpty()) {
            lblInfoCertificado->SetCaption(QStringLiteral("Data de Validade do Certificado não encontrada!"));
            return;
        }
        // 4.
        lblInfoDataCertificado->SetCaption(retorno.trimmed());
        db::Query q(db::Data_Base());
        q.SQL = {QStringLiteral("SELECT CAST(TO_DATE(:VENCIMENTO, 'DD/MM/YYYY HH24:MI:SS') AS DATE) - CAST(SYSDATE() AS DATE) DIAS FROM DUAL")};
        q.ParamByName(QStringLiteral("VENCIMENTO")).SetAsString(retorno.trimmed());
        q.Open();
        const int restantes = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("DIAS")).AsInteger();
        // 5.
        QString aviso;
        if (restantes > 0 && restantes < dias)
            aviso = QStringLiteral("Faltam %1 Dia(s) para vencer o Certificado Digital!").arg(restantes);
        else if (restantes == 0)
            aviso = QStringLiteral("O Certificado Digital Vence Hoje!");
        else if (restantes < 0)
            aviso = QStringLiteral("O Certificado Digital expirou!");
        lblInfoCertificado->SetCaption(aviso);
        if (!aviso.isEmpty()) lblInfoDataCertificado->SetFontColor(ui::clRed);
    } catch (const std::exception& e) {
        // 6.
        ui::MessageDlg(QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique o cadastro no "
                                      "Manager eDoc!\r") +
                           QString::fromUtf8(e.what()),
                       ui::MsgDlgType::Error, ui::mbOK);
    }
}

void TF_eDoc::exibirLog(const QString& texto, ui::TColor cor) {
    // 1., 2. and 4.: the log's line writer, shared with the trip-monitoring and
    // traceability logs.
    RichProgresso->AddLogLine(texto, cor);
    // 3.
    if (!texto.isEmpty() && BuscaConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860)
        ui::MessageDlg(QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro "
                                      "retornado.\r") +
                           texto,
                       ui::MsgDlgType::Warning, ui::mbOK);
}

void TF_eDoc::reselecionarNotas(db::DataSet& notas) {
    try {
        db::Query* ativa = queryAtiva();
        if (ativa == nullptr) return;
        ativa->Close();
        ativa->Open();
        for (notas.First(); !notas.Eof(); notas.Next()) {
            if (ativa->Locate(QStringLiteral("ID_NOTA_FISCAL"), notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value())) {
                ativa->Edit();
                ativa->FieldByName(QStringLiteral("SEL")).SetAsInteger(1);
                ativa->Post();
            }
        }
        if (PageControl1->ActivePage() == TabSheetNFe)
            GroupCancelamento->SetVisible(Q_NFe.FieldByName(QStringLiteral("SITUACAO")).AsString() == u"C");
    } catch (const std::exception& e) {
        exibirLog(QString::fromUtf8(e.what()), ui::clBlack);
    }
}

void TF_eDoc::HabilitarControleContingenciaEPEC(bool Habilitar) {
    // 1.
    if (!Q_Parametros.Active()) abrirParametros(Q_Parametros);
    // 2.
    if (Q_Parametros.FieldByName(QStringLiteral("ATIVA_CONTROLE_EPEC")).AsInteger() == 1) {
        const int intervalo = Q_Parametros.FieldByName(QStringLiteral("CONTROLE_EPEC_INTERVALO")).AsInteger();
        if (intervalo == 0) {
            TimerStandBy.SetEnabled(false);
            ui::MessageDlg(QStringLiteral("Intervalo para o Controle de Contingência EPEC não configurado nos Parametros "
                                          "da NFe. Por favor Verique!"),
                           ui::MsgDlgType::Warning, ui::mbOK);
            throw db::EAbort();
        }
        TimerStandBy.SetInterval(intervalo * 60000);
        TimerStandBy.SetEnabled(Habilitar);
        return;
    }
    // 3.
    TimerStandBy.SetEnabled(false);
}

bool TF_eDoc::existeGuiaRecolhimentoICMS(double id_ordem_compra, double codigo_empresa) {
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT NVL(INFORMAR_GUIA_RECOLHIMENTO, 0) INFORMAR_GUIA_RECOLHIMENTO"),
        QStringLiteral("  FROM ORBEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO"),
        QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(codigo_empresa);
    q.Open();
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("INFORMAR_GUIA_RECOLHIMENTO")).AsInteger() != 1) return false;
    q.Close();
    q.SQL = {
        QStringLiteral("SELECT COUNT(*) QUANTIDADE"),
        QStringLiteral("  FROM ORBEX_PEC.ORDEM_COMPRA_GUIA_REC_ICMS"),
        QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("   AND NUMERO_GUIA IS NOT NULL"),
    };
    q.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsFloat(id_ordem_compra);
    q.Open();
    return q.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() > 0;
}

bool TF_eDoc::sigsifApuracaoFechada(int id_ordem_compra) {
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT COUNT(*) QUANTIDADE"),
        QStringLiteral("  FROM ORBEX_PEC.ACERTO A"),
        QStringLiteral("  JOIN ORBEX_PEC.ACERTO_LOTE AL ON AL.ID_ACERTO = A.ID_ACERTO"),
        QStringLiteral("  JOIN ORBEX_PEC.LOTE_ABATE LA ON LA.ID_LOTE_ABATE = AL.ID_LOTE_ABATE"),
        QStringLiteral("  JOIN ORBEX_PCP.SIGSIF_APURACAO_ABATE S ON S.DATA_ABATE = LA.DATA"),
        QStringLiteral("  JOIN ORBEX_PCP.SIGSIF_APURACAO_ABATE_LOTE SL ON SL.ID_SIGSIF_APURACAO_ABATE = S.ID_SIGSIF_APURACAO_ABATE"),
        QStringLiteral("                                           AND SL.ID_LOTE_ABATE = LA.ID_LOTE_ABATE"),
        QStringLiteral(" WHERE A.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado"),
        QStringLiteral("   AND S.FECHAMENTO_DATA IS NOT NULL AND NVL(S.SITUACAO, ' ') <> 'A'"),
    };
    q.ParamByName(QStringLiteral("id_ordem_compra_gado")).SetAsInteger(id_ordem_compra);
    q.Open();
    return q.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() > 0;
}

// ---- Selection --------------------------------------------------------------------------

// Rows are taken as the grid shows them (the dataset's order and filter) and each is
// ticked where it stands: an invoice and its return of equal numbers are two rows,
// each toggled once.
void TF_eDoc::marcar(db::Query& q, int valor, int limite) {
    q.DisableControls();
    try {
        q.Close();
        q.Open();
        int marcadas = 0;
        for (q.First(); !q.Eof(); q.Next()) {
            const int novo = limite > 0 && marcadas >= limite ? 0 : valor;
            q.Edit();
            q.FieldByName(QStringLiteral("SEL")).SetAsInteger(novo);
            q.Post();
            marcadas += novo == 1 ? 1 : 0;
        }
        q.First();
    } catch (...) {
        q.EnableControls();
        throw;
    }
    q.EnableControls();
}

void TF_eDoc::inverter(db::Query& q) {
    q.DisableControls();
    try {
        const db::Bookmark marca = q.GetBookmark();
        for (q.First(); !q.Eof(); q.Next()) {
            const int atual = q.FieldByName(QStringLiteral("SEL")).AsInteger();
            q.Edit();
            q.FieldByName(QStringLiteral("SEL")).SetAsInteger(atual == 1 ? 0 : 1);
            q.Post();
        }
        if (q.BookmarkValid(marca)) q.GotoBookmark(marca);
    } catch (...) {
        q.EnableControls();
        throw;
    }
    q.EnableControls();
}

void TF_eDoc::marcarOrdemCompra(int valor) { marcar(Q_OrdemCompra, valor, 0); }

void TF_eDoc::inverterOrdemCompra() { inverter(Q_OrdemCompra); }

void TF_eDoc::marcarRomaneio(int valor) {
    int limite = 0;
    if (valor == 1 && Q_Romaneio.Active() && Q_Romaneio.RecordCount() > 50 &&
        ui::MessageBox(QStringLiteral("Deseja selecionar apenas as 50 primeiras NFe´s ?"), QStringLiteral("Atenção"),
                       ui::MB_YESNO | ui::MB_ICONQUESTION) == ui::IDYES)
        limite = 50;
    marcar(Q_Romaneio, valor, limite);
}

void TF_eDoc::inverterRomaneio() { inverter(Q_Romaneio); }

void TF_eDoc::b_SelecionarTodosClick(ui::TObject*) {
    if (PageControl1->ActivePage() == TabSheetOrdemCompra) marcarOrdemCompra(1);
    else if (PageControl1->ActivePage() == TabSheetRomaneio) marcarRomaneio(1);
    else if (PageControl1->ActivePage() == TabSheetNFSe) marcar(Q_NFSe, 1, 0);
    else if (PageControl1->ActivePage() == TabSheetCTe) marcarCTe(Q_Cte, 1);
    else if (PageControl1->ActivePage() == TabSheetViagem) marcarCTe(Q_Viagem, 1);
    else if (verificaAbaMDFe()) marcarSelecaoMDFe(1);
}

void TF_eDoc::b_DesmarcarTodosClick(ui::TObject*) {
    if (PageControl1->ActivePage() == TabSheetOrdemCompra) marcarOrdemCompra(0);
    else if (PageControl1->ActivePage() == TabSheetRomaneio) marcarRomaneio(0);
    else if (PageControl1->ActivePage() == TabSheetNFSe) marcar(Q_NFSe, 0, 0);
    else if (PageControl1->ActivePage() == TabSheetCTe) marcarCTe(Q_Cte, 0);
    else if (PageControl1->ActivePage() == TabSheetViagem) marcarCTe(Q_Viagem, 0);
    else if (verificaAbaMDFe()) marcarSelecaoMDFe(0);
}

void TF_eDoc::b_InverterSelecaoClick(ui::TObject*) {
    if (PageControl1->ActivePage() == TabSheetOrdemCompra) inverterOrdemCompra();
    else if (PageControl1->ActivePage() == TabSheetRomaneio) inverterRomaneio();
    else if (PageControl1->ActivePage() == TabSheetNFSe) inverter(Q_NFSe);
    else if (PageControl1->ActivePage() == TabSheetCTe) marcarCTe(Q_Cte, -1);
    else if (PageControl1->ActivePage() == TabSheetViagem) marcarCTe(Q_Viagem, -1);
    else if (verificaAbaMDFe()) inverterSelecaoMDFe();
}

// ---- Form events ------------------------------------------------------------------------

void TF_eDoc::FormCreate(ui::TObject* Sender) {
    TF_Single_Form5::FormCreate(Sender);
    FSemControle_ = false;
    vParametroDataFaturamento = 0;
    vDataFaturamento.clear();
    V_ValidaSigSifApuracaoFechamentoAbate = false;
    V_ExistGuiaRecolhimento = false;
}

void TF_eDoc::FormShow(ui::TObject* Sender) {
    // 1.
    TF_Single_Form5::FormShow(Sender);
    pnlAlerta->SetVisible(false);
    pnlAlerta->SetEnabled(false);
    // 2.
    verificarComunicacaoManager();
    // 3.
    ui::TTabSheet* pagina = PageControl1->ActivePage();
    BtnCertificados->SetVisible(pagina == TabSheetNFe && Q_NFe.Active() && !Q_NFe.IsEmpty() &&
                                Q_NFe.FieldByName(QStringLiteral("ORIGEM")).AsString() == u"A" &&
                                Q_NFe.FieldByName(QStringLiteral("SITUACAO")).AsString() == u"A");
    btnDocumentos->SetVisible(pagina == TabSheetNFe || pagina == TabSheetRomaneio || pagina == TabSheetViagem ||
                              pagina == TabSheetCTe || pagina == TabSheetNFSe);
    btnTermoCompromisso->SetVisible(pagina == TabSheetRomaneio);
    // 4.
    btnImprimeNota->SetEnabled(true);
    BtnMonitoramento->SetVisible(utilizaSistemaMonitoramento);
    // 5.
    HabilitarControleContingenciaEPEC(true);
    {
        edoc::TFormaEmissao forma;
        formaEmissaoSelecionada(forma);
        TrataIndicadoresContingencia(forma);
    }
    carregarPreferenciasUsuario();
    // 6.
    db::Query* ativa = queryAtiva();
    vPermiteContigenciaFSDA = ativa != nullptr && ativa->Active() && !ativa->IsEmpty() &&
                              permiteContingenciaFSDA(ativa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
}

bool TF_eDoc::permiteContingenciaFSDA(double codigo_empresa) {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT NVL(PERMITE_CONTIGENCIA_FSDA, 1) PERMITE FROM ORBEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")};
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(codigo_empresa);
    q.Open();
    return q.IsEmpty() || q.FieldByName(QStringLiteral("PERMITE")).AsInteger() == 1;
}

void TF_eDoc::FormClose(ui::TObject*, ui::TCloseAction&) {
    TimerStandBy.SetEnabled(false);
    gravarPreferenciasUsuario();
    RichProgresso->Clear();
}

void TF_eDoc::verificarComunicacaoManager() {
    try {
        // 1.
        const bool cte = contextoCTe();
        QString modoCTe;
        if (cte) {
            IdHTTP1.Get(edoc::endpoint::modo(edoc::endpoint::cte));
            modoCTe = retornaModoCTe();
        } else {
            IdHTTP1.Get(edoc::endpoint::modo(edoc::endpoint::nfe));
        }
        // 2.
        exibirFalhaComunicacao(false, {});
        // 3.
        if (!cte || modoCTe == u"NORMAL") atualizarStatusFacade();
    } catch (const std::exception&) {
        // 4.
        FSemControle_ = true;
        exibirFalhaComunicacao(true, QStringLiteral("Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo."));
    }
}

void TF_eDoc::exibirFalhaComunicacao(bool exibir, const QString& texto) {
    if (texto.size() > 99) {
        MemoMensagemFalhaComunicacao->SetFontSize(8);
        MemoMensagemFalhaComunicacao->SetFontStyle(0);
        MemoMensagemFalhaComunicacao->SetAlignment(ui::taLeftJustify);
        MemoMensagemFalhaComunicacao->SetText(texto);
    } else {
        MemoMensagemFalhaComunicacao->SetFontSize(12);
        MemoMensagemFalhaComunicacao->SetFontStyle(ui::fsBold);
        MemoMensagemFalhaComunicacao->SetAlignment(ui::taCenter);
        MemoMensagemFalhaComunicacao->SetText(QStringLiteral("\r\n\r\n") + texto);
    }
    pnlStatusComunicacaoManager->SetVisible(exibir);
    habilitaBotoes(!exibir, false);
    GroupBoxProgresso->SetVisible(!exibir);
    GroupBoxGerenciador->SetVisible(!exibir);
}

// ---- Selection and guards -----------------------------------------------------------------

db::Query& TF_eDoc::selecionarNFe() {
    // 1.
    LimpaClausulaIn(1);
    LimpaClausulaIn(10);
    ui::TTabSheet* pagina = PageControl1->ActivePage();
    if (pagina == TabSheetNFe && TabSheetNFe->TabVisible()) {
        // 2.
        if (Q_NFe.Active() && !Q_NFe.IsEmpty()) InsereClausulaIn(1, Q_NFe.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value());
    } else if (pagina == TabSheetNFSe && TabSheetNFSe->TabVisible()) {
        // 3. The current NFS-e and its receivable title.
        if (Q_NFSe.Active() && !Q_NFSe.IsEmpty()) {
            InsereClausulaIn(1, Q_NFSe.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value());
            if (!Q_NFSe.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).IsNull())
                InsereClausulaIn(10, Q_NFSe.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value());
        }
    } else if (pagina == TabSheetOrdemCompra || pagina == TabSheetRomaneio) {
        // 4. and 5.
        db::Query& q = pagina == TabSheetOrdemCompra ? Q_OrdemCompra : Q_Romaneio;
        if (pagina == TabSheetRomaneio) V_QtdeReentradaSelecionado = 0;
        if (q.Active()) {
            q.DisableControls();
            const db::Bookmark marca = q.GetBookmark();
            for (q.First(); !q.Eof(); q.Next()) {
                if (q.FieldByName(QStringLiteral("SEL")).AsString() != u"1") continue;
                InsereClausulaIn(1, q.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value());
                if (pagina == TabSheetRomaneio && q.FieldByName(QStringLiteral("REENTREGA")).AsString() == u"Sim")
                    ++V_QtdeReentradaSelecionado;
            }
            if (q.BookmarkValid(marca)) q.GotoBookmark(marca);
            q.EnableControls();
        }
    }
    // 7.
    Q_NFeSelecionada.Close();
    Q_NFeSelecionada.Open();
    return Q_NFeSelecionada;
}

bool TF_eDoc::validarSelecaoNFe(const QString& operacao) {
    bool valido = true;
    const bool envio = operacao == u"E";
    // 1.
    if (Q_NFeSelecionada.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "), ui::MsgDlgType::Warning, ui::mbOK);
        valido = false;
    }
    // 2.
    if (envio && Q_NFeSelecionada.RecordCount() > 50) {
        ui::MessageDlg(QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 NFe´s"), ui::MsgDlgType::Warning,
                       ui::mbOK);
        valido = false;
    } else {
        // 3.
        db::Query q(db::Data_Base());
        q.SQL = {
            QStringLiteral("SELECT COUNT(*) QUANTIDADE FROM ORBEX_NFE.NOTA_FISCAL"),
            QStringLiteral(" WHERE ID_NOTA_FISCAL IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 1)"),
            QStringLiteral("   AND NVL(SITUACAO, ' ') <> :SITUACAO"),
        };
        q.ParamByName(QStringLiteral("SITUACAO")).SetAsString(envio ? QStringLiteral("D") : QStringLiteral("P"));
        q.Open();
        if (q.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() > 0) {
            ui::MessageDlg(envio ? QStringLiteral("Atenção! Somente é permitido enviar NFe em Digitação!\r\nUtilize o botão "
                                                  "resolver caso tenha NFe em Processamento.")
                                 : QStringLiteral("Atenção! Somente é permitido resolver NFe em Processamento!\r\nUtilize o "
                                                  "botão enviar caso tenha NFe em Digitação."),
                           ui::MsgDlgType::Warning, ui::mbOK);
            valido = false;
        }
    }
    // 4.
    if (envio && comboModo->ItemIndex() > 0 && ComboBoxMotivoContingencia->Text().trimmed().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "), ui::MsgDlgType::Warning,
                       ui::mbOK);
        valido = false;
    }
    return valido;
}

void TF_eDoc::habilitaBotoes(bool habilitar, bool liberarDocumentos) {
    for (QWidget* b : std::initializer_list<QWidget*>{btnEnvia, btnResolve, btnCancela, btnImprime, btnPreview, btnReenvia,
                                                      btnExporta, btnInutiliza, btnEncerra, btnAtualizaStatus,
                                                      btnObservacoesRomaneio, btnDocumentos, btnTermoCompromisso,
                                                      btnObservacoesOrdemCompra, btnComprovante, btnObservacoesViagem})
        if (b != nullptr) b->setEnabled(habilitar);
    // "Atualiza" stays held while its 180-second timer runs.
    if (TimerAtualizaStatus.Enabled()) btnAtualizaStatus->setEnabled(false);
    if (liberarDocumentos)
        for (QWidget* b : std::initializer_list<QWidget*>{btnObservacoesRomaneio, btnObservacoesOrdemCompra, btnDocumentos,
                                                          btnTermoCompromisso, btnComprovante, btnObservacoesViagem})
            if (b != nullptr) b->setEnabled(true);
}

void TF_eDoc::exibirRetornoNota(const edoc::TRetornoManager& retorno, const QString& prefixo) {
    const QString simples = prefixo + QStringLiteral(": ") + retorno.numero_documento + QStringLiteral(" : ") + retorno.descricaoRetorno;
    const QString comCodigo = prefixo + QStringLiteral(": ") + retorno.numero_documento + QStringLiteral(" : Código ") +
                              retorno.codigoRetorno.trimmed() + QStringLiteral("  ") + retorno.descricaoRetorno;
    const QString& s = retorno.situacao;
    const QString& forma = retorno.descricaoFormaEmissao;
    const bool contingencia = forma == u"FS-DA" || forma == u"DPEC" || forma == u"SCAN" || forma == u"EPEC";
    if (s == u"C" || (s == u"P" && contingencia))
        exibirLog(simples, ui::clGreen);
    else if (s == u"P" || s == u"D" || s == u"G")
        exibirLog(comCodigo, ui::clRed);
    else if (s != u"A")
        exibirLog(comCodigo, ui::clBlack);
    else
        exibirLog(simples, ui::clGreen);
}

ui::TDBGrid* TF_eDoc::gridAtiva() {
    if (PageControl1->ActivePage() == TabSheetOrdemCompra) return DBTVOrdemCompra;
    if (PageControl1->ActivePage() == TabSheetRomaneio) return DBTVRomaneio;
    if (PageControl1->ActivePage() == TabSheetNFSe) return DBTVNFSe;
    if (PageControl1->ActivePage() == TabSheetCTe) return DBTVCTe;
    if (PageControl1->ActivePage() == TabSheetViagem) return DBTVViagem;
    return nullptr;
}

void TF_eDoc::Q_NFeAfterOpen(db::DataSet& DataSet) {
    if (DataSet.FindField(QStringLiteral("VALOR_TOTAL")) != nullptr)
        DataSet.FieldByName(QStringLiteral("VALOR_TOTAL")).DisplayFormat = QStringLiteral("#,0.00");
    // Document numbers and ids read as typed, without thousands separators.
    for (const char* campo : {"NUMERO_DOCUMENTO", "ID_NOTA_FISCAL"})
        if (DataSet.FindField(QString::fromLatin1(campo)) != nullptr)
            DataSet.FieldByName(QString::fromLatin1(campo)).DisplayFormat = QStringLiteral("0");
}

void TF_eDoc::Q_RomaneioAfterOpen(db::DataSet& DataSet) {
    Q_NFeAfterOpen(DataSet);
    DataSet.FieldByName(QStringLiteral("PESO_BRUTO")).DisplayFormat = QStringLiteral("#,0.000");
    if (!DataSet.IsEmpty())
        v_sequencial_romaneio_selecionado = DataSet.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat();
}

void TF_eDoc::Q_RomaneioAfterScroll(db::DataSet& DataSet) {
    // The trip and manifest of a shipping list are looked up only when the list changes.
    if (DataSet.IsEmpty()) return;
    const double romaneio = DataSet.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat();
    if (romaneio == v_sequencial_romaneio_selecionado) return;
    v_sequencial_romaneio_selecionado = romaneio;
    verificarViagemRomaneio(romaneio);
    verificaMDFeRomaneioViagem(romaneio, 0);
}

QString TF_eDoc::modeloDocumentoNota(double id_nota) {
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT NVL(M.CODIGO, '55') MODELO"),
        QStringLiteral("  FROM ORBEX_NFE.NOTA_FISCAL NF"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.MODELO_DOCUMENTO_EFD M ON M.CODIGO = NF.MODELO_DOCUMENTO"),
        QStringLiteral(" WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"),
    };
    q.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(id_nota);
    q.Open();
    return q.IsEmpty() ? QStringLiteral("55") : q.FieldByName(QStringLiteral("MODELO")).AsString();
}

double TF_eDoc::tipoDocumentoNota(double id_nota) {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT TIPO_DOCUMENTO FROM ORBEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL")};
    q.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(id_nota);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("TIPO_DOCUMENTO")).AsFloat();
}

// ---- Shared routines ----------------------------------------------------------------------

bool TF_eDoc::verificarCertificadoVencido(const QString& retorno) {
    const qsizetype pos = retorno.toUpper().indexOf(QStringLiteral("CERTIFICADO VENCIDO EM"));
    if (pos >= 0) {
        exibirFalhaComunicacao(true, QStringLiteral("Atenção! ") + retorno.mid(pos, 43));
        return true;
    }
    exibirFalhaComunicacao(false, {});
    return false;
}

void TF_eDoc::gravarTX2NFe(double id_nota_fiscal, const QStringList& linhas) {
    try {
        // Inside a caller's transaction a failed update must not leave the whole
        // transaction aborted on this server: only the copy of the text is lost.
        db::Savepoint ponto(db::Data_Base());
        db::Query q(db::Data_Base());
        q.SQL = {QStringLiteral("UPDATE ORBEX_NFE.NOTA_FISCAL SET ARQUIVO_TX2 = :ARQUIVO WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL")};
        q.ParamByName(QStringLiteral("ARQUIVO")).SetAsString(linhas.join(QStringLiteral("\r\n")));
        q.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(id_nota_fiscal);
        q.ExecSQL();
        ponto.Release();
    } catch (const std::exception&) {
        // The text is a copy for support; the send goes on without it.
    }
}

void TF_eDoc::atualizarNumeracaoNota(db::DataSet& notas) {
    const QVariant id = notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value();
    // 1.
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT NUMERO_DOCUMENTO, SERIE, CHAVE_ACESSO FROM ORBEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID")};
    q.ParamByName(QStringLiteral("ID")).SetValue(id);
    q.Open();
    if (q.IsEmpty()) return;
    auto copia = [&q](db::DataSet& d) {
        d.Edit();
        d.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).SetAsInteger(q.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsInteger());
        d.FieldByName(QStringLiteral("SERIE")).SetAsInteger(q.FieldByName(QStringLiteral("SERIE")).AsInteger());
        d.FieldByName(QStringLiteral("CHAVE_ACESSO")).SetAsString(q.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString());
        d.Post();
    };
    // 2.
    db::Query* ativa = queryAtiva();
    if (ativa != nullptr && ativa != &notas && ativa->Active()) {
        const db::Bookmark marca = ativa->GetBookmark();
        if (ativa->Locate(QStringLiteral("ID_NOTA_FISCAL"), id)) copia(*ativa);
        if (ativa->BookmarkValid(marca)) ativa->GotoBookmark(marca);
    }
    // 3.
    copia(notas);
    // 4.
    ui::ProcessMessages();
}

int TF_eDoc::geraDocumentoSemValidadeFiscal(double id_nota_fiscal) {
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT NVL(CP.GERA_DOC_SEM_VALIDADE_FISCAL, 0) GERA"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA NS"),
        QStringLiteral("  JOIN ORBEX_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral(" WHERE NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"),
    };
    q.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(id_nota_fiscal);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("GERA")).AsInteger();
}
