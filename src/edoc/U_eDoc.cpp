#include "src/edoc/U_eDoc.h"

#include "platform/data/Database.h"
#include "platform/ui/Dialogs.h"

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

}  // namespace

TF_eDoc::TF_eDoc(QWidget* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_eDoc")),
      Q_OrdemCompra(db::Data_Base()),
      DS_OrdemCompra(&Q_OrdemCompra) {
    F_eDoc = this;

    Q_OrdemCompra.Name = QStringLiteral("Q_OrdemCompra");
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

    SetCaption(QStringLiteral("Gerenciador e-Doc"));
    SetBorderStyle(ui::bsSizeable);
    SetClientSize(997, 607);

    PageControl1 = new ui::TPageControl(this, QStringLiteral("PageControl1"));
    PageControl1->SetAlign(ui::alClient);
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

    Panel4 = new ui::TPanel(this, QStringLiteral("Panel4"));
    Panel4->SetAlign(ui::alBottom);
    Panel4->SetHeight(30);
    Panel4->SetCaption({});
    Panel4->SetVisible(false);

    DBTVOrdemCompra = new ui::TDBGrid(TabSheetOrdemCompra, QStringLiteral("DBTVOrdemCompra"));
    DBTVOrdemCompra->SetAlign(ui::alClient);
    DBTVOrdemCompra->SetDataSource(&DS_OrdemCompra);
    DBTVOrdemCompra->AddColumn(QStringLiteral("SEL"), QString(), 24);
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {
        {"TIPO", "Tipo", 34},           {"MODELO", "Mod", 34},
        {"ESPECIE", "Esp", 40},         {"SERIE", "Série", 40},
        {"NUMERO_DOCUMENTO", "Documento", 80}, {"Situacao_nota", "Situação", 110},
        {"Modo", "Modo", 80},           {"CATEGORIA", "Categoria", 65},
        {"id_entidade_Dest", "Fornecedor", 70}, {"NOME_DEST", "Razão Social", 220},
        {"DATA_EMISSAO", "Data Emissão", 80}, {"Data_Saida_Entrada", "Data Saída/Entrada", 80},
        {"VALOR_TOTAL", "Valor Total", 90}, {"CRIACAO", "Criação", 160},
        {"ID_NOTA_FISCAL", "ID", 60},   {"CHAVE_ACESSO", "Chave de Acesso", 280},
    };
    // The tick is the only column the user changes.
    for (const auto& c : colunas)
        DBTVOrdemCompra->AddColumn(QString::fromUtf8(c.campo), QString::fromUtf8(c.titulo), c.largura)->SetReadOnly(true);
}

void TF_eDoc::Q_NFeAfterOpen(db::DataSet& DataSet) {
    if (DataSet.FindField(QStringLiteral("VALOR_TOTAL")) != nullptr)
        DataSet.FieldByName(QStringLiteral("VALOR_TOTAL")).DisplayFormat = QStringLiteral("#,0.00");
    // Document numbers read as typed, without thousands separators.
    if (DataSet.FindField(QStringLiteral("NUMERO_DOCUMENTO")) != nullptr)
        DataSet.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).DisplayFormat = QStringLiteral("0");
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

void TF_eDoc::gerenciarOrdemCompra(int id_ordem_compra) {
    // 1.
    for (ui::TTabSheet* folha : {TabSheetMDFe, TabSheetCTe, TabSheetNFSe, TabSheetRomaneio, TabSheetViagem, TabSheetNFe})
        folha->SetTabVisible(false);
    TabSheetOrdemCompra->SetTabVisible(true);
    PageControl1->SetActivePage(TabSheetOrdemCompra);
    if (ui::TColumn* id = DBTVOrdemCompra->ColumnByField(QStringLiteral("ID_NOTA_FISCAL"))) id->SetVisible(false);
    // 2.
    Q_OrdemCompra.Close();
    Q_OrdemCompra.ParamByName(QStringLiteral("id_ordem_compra_gado")).SetAsInteger(id_ordem_compra);
    Q_OrdemCompra.Open();
    V_ValidaSigSifApuracaoFechamentoAbate = false;
    Panel4->SetVisible(true);
    // 3.
    if (Q_OrdemCompra.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), ui::MsgDlgType::Warning,
                       ui::mbOK);
    } else {
        // 5.
        V_ValidaSigSifApuracaoFechamentoAbate = sigsifApuracaoFechada(id_ordem_compra);
        // 7.
        ShowModal();
    }
    // 8.
    V_ValidaSigSifApuracaoFechamentoAbate = false;
}
