/*
 * Runs the list of manual outgoing invoices, from filtering by company, period and status to
 * saving, deleting and printing. The checked status boxes go to ORBEX.CLAUSULA_IN just before the
 * list opens, and the list statement reads them there. The editor works on the same dataset,
 * Q_Nota_Saida, so the record rules sit in its events: defaults after insert, checks and derived
 * columns before post, removal of titles before delete. numeroCalculado_ connects the numbering by
 * category with the check before post, where it separates a computed number from a typed one.
 * FormCreate must run first, since the commands use the forms it creates.
 */
#include "src/outgoing/U_Nota_Avulsa.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Application.h"

#include "src/boleto/U_Nota_Faturada_Detalhe_Impressao.h"
#include "src/outgoing/NotaFaturadaImpressao.h"
#include "src/forms/BaseForms.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Controles.h"
#include "src/frame/U_ORBEX_Impressao.h"
#include "src/outgoing/NotaAvulsaCabecalho.h"
#include "src/outgoing/NotaAvulsaCategoria.h"
#include "src/outgoing/NotaAvulsaEDoc.h"
#include "src/outgoing/NotaAvulsaRegistro.h"
#include "src/outgoing/NotaAvulsaValidacao.h"
#include "src/outgoing/NumeracaoNotaAvulsa.h"
#include "src/outgoing/U_Nota_Avulsa_Cancela.h"
#include "src/outgoing/U_Nota_Avulsa_Detalhe.h"
#include "src/outgoing/U_nota_faturada.h"
#include "src/receivables/NotaSaidaServicos.h"

// Set by the constructor and cleared in FormDestroy, if it still names the form being destroyed.
TF_Nota_Avulsa* F_Nota_Avulsa = nullptr;

namespace {

// The list statement: one company's manual invoices of a period whose computed status
// stands under key 0 of ORBEX.CLAUSULA_IN, with the texts and codes the editor shows.
QStringList notaAvulsaSql() {
    // The status is computed in the inner SELECT, so the filter on it needs the outer one. A
    // stored SITUACAO wins; without one, a divergence record gives 'D' and its absence 'P'. The
    // end date is exclusive after adding a day: a period of 10 to 12 March takes invoices up to,
    // but not including, 13 March 00:00, so one issued on the 12th at 18:30 is listed. Company and
    // currency index are inner joins, so an invoice without them drops out. The LATERAL with LIMIT
    // 1 keeps a referenced NF-e from multiplying the row.
    return {
        QStringLiteral("SELECT /*PRG# 4486*/ * FROM ("),
        QStringLiteral("SELECT NS.*,"),
        QStringLiteral("       CASE WHEN NS.SITUACAO IS NOT NULL THEN NS.SITUACAO"),
        QStringLiteral("            WHEN EXISTS (SELECT 1 FROM ORBEX_MAT.NOTA_SAIDA_DIVERGENCIA D"),
        QStringLiteral("                          WHERE D.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) THEN 'D'"),
        QStringLiteral("            ELSE 'P' END SITUACAO_NOTA,"),
        QStringLiteral("       SUBSTR(NS.OBSERVACOES_CORPO, 1, 250) OBS_CORPO,"),
        QStringLiteral("       CL.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CL.CGC CGC_CLIENTE, CL.UF ESTADO_CLIENTE,"),
        QStringLiteral("       CL.ENDERECO ENDERECO_CLIENTE, CL.CIDADE CIDADE_CLIENTE, CL.BAIRRO BAIRRO_CLIENTE, CL.CEP CEP_CLIENTE,"),
        QStringLiteral("       NVL(NS.ID_CUPOM, 0) NOTA_PDV,"),
        QStringLiteral("       CP.OPERACAO, CP.DESCRICAO DESCRICAO_CATEGORIA, NVL(CP.NOTA_COMPLEMENTO, 0) NOTA_COMPLEMENTO,"),
        QStringLiteral("       NVL(CP.NFE_PRODUTOR_RURAL, 0) NFE_PRODUTOR_RURAL,"),
        QStringLiteral("       CPG.CODIGO_CONDICAO_PAGAMENTO, CPG.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,"),
        QStringLiteral("       PE.NUMERO_PEDIDO, PE.DATA_EMISSAO EMISSAO_PEDIDO,"),
        QStringLiteral("       (SELECT COUNT(*) FROM ORBEX_MAT.TRANSFERENCIA T"),
        QStringLiteral("         WHERE T.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) TRANSFERENCIA,"),
        QStringLiteral("       NR.NOTA_SAIDA NUMERO_NOTA_REFERENCIADA, NR.ESPECIE ESPECIE_REFERENCIADA,"),
        QStringLiteral("       NR.SERIE SERIE_REFERENCIADA, NR.DATA_EMISSAO DATA_EMISSAO_REFERENCIADA,"),
        QStringLiteral("       NVL(EM.INCIDE_ISS, 0) INCIDE_ISS, EM.RAMO_ATIVIDADE,"),
        QStringLiteral("       SUBSTR(CASE WHEN NF.ID_NOTA_FISCAL IS NOT NULL AND NF.EMITENTE = 0"),
        QStringLiteral("                   THEN ORBEX_NFE.DESCRICAO_SITUACAO(NF.SITUACAO, 'NF')"),
        QStringLiteral("                   ELSE ORBEX_NFE.DESCRICAO_SITUACAO(NS.SITUACAO, 'NS') END, 1, 255) DESC_SITUACAO,"),
        QStringLiteral("       CASE WHEN NF.ID_NOTA_FISCAL IS NOT NULL AND NF.EMITENTE = 0"),
        QStringLiteral("            THEN ORBEX_NFE.DESCRICAO_FORMA_EMISSAO(NVL(NF.FORMA_EMISSAO, 1)) END DESC_FORMA_EMISSAO,"),
        QStringLiteral("       CASE WHEN NF.ID_NOTA_FISCAL IS NOT NULL THEN MNF.CODIGO ELSE MCP.CODIGO END MODELO_DOCUMENTO,"),
        QStringLiteral("       NVL(CASE WHEN NF.ID_NOTA_FISCAL IS NOT NULL THEN MNF.VALIDA_CFOP ELSE MCP.VALIDA_CFOP END, 0) VALIDA_CFOP,"),
        QStringLiteral("       CASE WHEN NF.ID_NOTA_FISCAL IS NOT NULL"),
        QStringLiteral("            THEN NF.USUARIO_CRIACAO || ' ' || TO_CHAR(NF.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI') END CRIACAO,"),
        QStringLiteral("       TR.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA, PR.DESCRICAO, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,"),
        QStringLiteral("       I.DESCRICAO DESCRICAO_INDICE, PDV.CODIGO_PDV, PDV.NOME_PDV,"),
        QStringLiteral("       CA.DESCRICAO DESCRICAO_COD_ATIVIDADE, PO.DESCRICAO DESC_PORTO, FO.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA NS"),
        QStringLiteral("  JOIN ORBEX_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = NS.CODIGO_EMPRESA"),
        QStringLiteral("  JOIN ORBEX_FIN.INDICE I ON I.CODIGO_INDICE = NS.CODIGO_INDICE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.TRANSPORTADORA TR ON TR.SEQUENCIAL_TRANSPORTADORA = NS.SEQUENCIAL_TRANSPORTADORA"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = NS.ID_PROPRIEDADE_RURAL"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.CONDICAO_PAGAMENTO CPG"),
        QStringLiteral("         ON CPG.SEQUENCIAL_CONDICAO_PAGAMENTO = NS.SEQUENCIAL_CONDICAO_PAGAMENTO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = NS.ID_ESPECIE_COBRANCA"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.FORNECEDOR FO ON FO.CODIGO_FORNECEDOR = NS.CODIGO_FORNECEDOR"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.PDV PDV ON PDV.SEQUENCIAL_PDV = NS.SEQUENCIAL_PDV"),
        QStringLiteral("  LEFT JOIN ORBEX_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.MODELO_DOCUMENTO_EFD MNF ON MNF.CODIGO = NF.MODELO_DOCUMENTO"),
        QStringLiteral("  LEFT JOIN LATERAL (SELECT X.NOTA_SAIDA, X.ESPECIE, X.SERIE, X.DATA_EMISSAO FROM ORBEX_MAT.NOTA_SAIDA X"),
        QStringLiteral("                      WHERE X.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL_REFERENCIA"),
        QStringLiteral("                      ORDER BY X.SEQUENCIAL_NOTA_SAIDA LIMIT 1) NR ON 1 = 1"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.CODIGO_ATIVIDADE CA ON TO_CHAR(CA.CODIGO_ATIVIDADE) = NS.CODIGO_ATIVIDADE_SERVICO"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.PORTO PO ON PO.SEQUENCIAL_PORTO = NS.SEQUENCIAL_PORTO"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.MODELO_DOCUMENTO_EFD MCP ON MCP.ID_MODELO_DOCUMENTO_EFD = CP.ID_MODELO_DOCUMENTO_EFD"),
        QStringLiteral(" WHERE NS.ORIGEM = 'M' AND NS.CODIGO_EMPRESA = :EMPRESA"),
        QStringLiteral("   AND NS.DATA_EMISSAO >= TRUNC(CAST(:DATA_INICIAL AS TIMESTAMP))"),
        QStringLiteral("   AND NS.DATA_EMISSAO < TRUNC(CAST(:DATA_FINAL AS TIMESTAMP)) + INTERVAL '1 day'"),
        QStringLiteral(") NOTAS"),
        QStringLiteral(" WHERE NOTAS.SITUACAO_NOTA IN (SELECT C.CARACTER FROM ORBEX.CLAUSULA_IN C WHERE C.CHAVE = 0)"),
        QStringLiteral(" /* Clausula ORDER BY */ ORDER BY NOTAS.DATA_EMISSAO DESC, NOTAS.NOTA_SAIDA DESC"),
    };
}

// The columns the update object writes, in its insert's order (the update writes all
// but the key).
const QStringList& colunasNota() {
    // The key must stay first, because the constructor builds the UPDATE by skipping position 0. A
    // name added here goes into both the INSERT and the UPDATE, so it has to be a column of
    // NOTA_SAIDA and a field of the list. Joined or computed columns such as RAZAO_SOCIAL_CLIENTE
    // or SITUACAO_NOTA are left out and are therefore not written.
    static const QStringList colunas{
        QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), QStringLiteral("SEQUENCIAL_LANCAMENTO"), QStringLiteral("NOTA_SAIDA"),
        QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("CODIGO_FORNECEDOR"), QStringLiteral("CODIGO_EMPRESA"),
        QStringLiteral("ESPECIE"), QStringLiteral("SERIE"), QStringLiteral("DATA_SAIDA"), QStringLiteral("DATA_EMISSAO"),
        QStringLiteral("TOTAL_PRODUTOS"), QStringLiteral("VALOR_TOTAL"), QStringLiteral("OBSERVACOES"),
        QStringLiteral("DESCONTO"), QStringLiteral("FRETE"), QStringLiteral("DESPESAS_ACESSORIAS"),
        QStringLiteral("OBSERVACOES_LIVROS_FISCAIS"), QStringLiteral("OBSERVACOES_CORPO"),
        QStringLiteral("OBSERVACOES_ADICIONAIS"), QStringLiteral("QUANTIDADE_VOLUMES"), QStringLiteral("ESPECIE_VOLUMES"),
        QStringLiteral("MARCA"), QStringLiteral("SITUACAO"), QStringLiteral("PRORROGACAO_VENCIMENTO"),
        QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("TIPO_FRETE"), QStringLiteral("SEQUENCIAL_TIPO_TRANSFERENCIA"),
        QStringLiteral("NUMERO_LIVROS"), QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("CODIGO_EMPRESA_ORIGEM"),
        QStringLiteral("SEQUENCIAL_DISPLAY"), QStringLiteral("DATA_CANCELAMENTO"), QStringLiteral("USUARIO_CANCELAMENTO"),
        QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral("PESO_BRUTO"), QStringLiteral("PESO_LIQUIDO"), QStringLiteral("ORIGEM"),
        QStringLiteral("PLACA_VEICULO"), QStringLiteral("UF_PLACA"), QStringLiteral("ID_PROPRIEDADE_RURAL"),
        QStringLiteral("NOTA_MANUAL"), QStringLiteral("VALOR_IPI"), QStringLiteral("ALIQUOTA_FRETE"),
        QStringLiteral("ID_ESPECIE_COBRANCA"), QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), QStringLiteral("SELO_FISCAL"),
        QStringLiteral("UF"), QStringLiteral("NUMERO_COMPLEMENTO"), QStringLiteral("CODIGO_INDICE"),
        QStringLiteral("ID_NOTA_FISCAL_REFERENCIA"), QStringLiteral("SEQUENCIAL_PDV"), QStringLiteral("NUMERO_CUPOM_FISCAL"),
        QStringLiteral("DATA_EMISSAO_CUPOM_FISCAL"), QStringLiteral("CHAVE_ACESSO_NFE"),
        QStringLiteral("CODIGO_ATIVIDADE_SERVICO"), QStringLiteral("ID_PESAGEM"), QStringLiteral("FINALIDADE_EMISSAO"),
        QStringLiteral("DESCONTO_VALOR"), QStringLiteral("SEQUENCIAL_PORTO"),
    };
    return colunas;
}

// Gives the SQL expression that stands for a column's value in the INSERT and the UPDATE. Most
// columns use the plain parameter, for example :SERIE; the two amounts tested first store 0 in
// place of null.
QString valorColunaNota(const QString& coluna) {
    const QString p = QLatin1Char(':') + coluna;
    if (coluna == QLatin1String("PRORROGACAO_VENCIMENTO") || coluna == QLatin1String("VALOR_IPI"))
        return QStringLiteral("NVL(CAST(%1 AS NUMERIC), 0)").arg(p);
    // These values can arrive as text, and an empty text cannot be cast to a number. NULLIF turns
    // it into NULL first: '1' is stored as 1 and '' as NULL.
    if (coluna == QLatin1String("FINALIDADE_EMISSAO") || coluna == QLatin1String("NUMERO_CUPOM_FISCAL"))
        return QStringLiteral("CAST(NULLIF(CAST(%1 AS VARCHAR), '') AS NUMERIC)").arg(p);
    return p;
}

// The status boxes in the Part's order: the code of the filter and the one the legend
// procedure takes.
struct CaixaStatus {
    // Component name of the box; without its first three letters it also serves as the caption
    // until FormShow puts the legend text there.
    const char* nome;
    // Compared with SITUACAO_NOTA, both when the list is filtered and when a row's colour is
    // looked up.
    const char* filtro;
    // Not interchangeable with the filter code: the first box filters on 'P' but asks for the
    // legend of 'D', while the second filters on 'D' and asks for 'I'.
    const char* legenda;
    bool marcada;
};
// The position of an entry ties it to its check box. CriaTela and CaixaDaSituacao each keep an
// array of boxes in this same order and loop over six entries, so a change of order or number here
// must be made in those two as well.
constexpr CaixaStatus kCaixas[] = {
    {"CkbAbertas", "P", "D", true},    {"CkbDivergentes", "D", "I", true}, {"CkbEmEmissao", "G", "E", true},
    {"CkbEmitidas", "I", "A", false},  {"CkbCanceladas", "C", "C", false}, {"CkbDenegadas", "R", "R", false},
};

QString campoTexto(const db::DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)).AsString(); }

}  // namespace

// Prepares statements, parameters and events and then builds the screen, without opening a query.
// The list can be opened only after CriaTela, because its BeforeOpen handler reads the check boxes
// and the date edits.
TF_Nota_Avulsa::TF_Nota_Avulsa(QWidget* owner)
    : TF_EntryGrid2(owner, QStringLiteral("F_Nota_Avulsa")),
      Q_Nota_Saida(db::Data_Base()),
      Upd_Nota_Saida(db::Data_Base()),
      Q_Empresa(db::Data_Base()),
      Q_Parametros(db::Data_Base()),
      Q_VerificaCliente(db::Data_Base()),
      Q_buscaNumeroAtual(db::Data_Base()),
      SP_DESCRICAO_SITUACAO_TELAS(db::Data_Base(), QStringLiteral("ORBEX_NFE.DESCRICAO_SITUACAO_TELAS")) {
    F_Nota_Avulsa = this;
    SetCaption(QStringLiteral("Nota Fiscal de Saída Manual"));

    Q_Nota_Saida.Name = QStringLiteral("Q_Nota_Saida");
    Q_Nota_Saida.SQL = notaAvulsaSql();
    // With cached updates a post keeps the row in memory, and the statements of the update object
    // run when the updates are applied. The list joins many tables, so those statements name
    // NOTA_SAIDA and its columns explicitly.
    Q_Nota_Saida.CachedUpdates = true;
    Q_Nota_Saida.UpdateObject = &Upd_Nota_Saida;
    {
        QStringList insercao{QStringLiteral("INSERT INTO /*PRG# 4486*/ ORBEX_MAT.NOTA_SAIDA (")};
        QStringList valores{QStringLiteral("VALUES (")};
        QStringList alteracao{QStringLiteral("UPDATE /*PRG# 4486*/ ORBEX_MAT.NOTA_SAIDA SET")};
        const QStringList& colunas = colunasNota();
        // One pass builds three statements. For columns A, B and C the INSERT lists A, B, C with
        // their values, and the UPDATE sets B and C only. The last column gets no comma, which
        // works for the UPDATE too because it ends on the same column.
        for (int i = 0; i < colunas.size(); ++i) {
            const QString fim = i + 1 < colunas.size() ? QStringLiteral(",") : QString();
            insercao << QStringLiteral("  ") + colunas[i] + fim;
            valores << QStringLiteral("  ") + valorColunaNota(colunas[i]) + fim;
            if (i > 0) alteracao << QStringLiteral("  %1 = %2").arg(colunas[i], valorColunaNota(colunas[i])) + fim;
        }
        insercao << QStringLiteral(")");
        valores << QStringLiteral(")");
        // The OLD_ parameter carries the key as it was read, so the row is found by its stored
        // key.
        alteracao << QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :OLD_SEQUENCIAL_NOTA_SAIDA");
        Upd_Nota_Saida.InsertSQL = insercao + valores;
        Upd_Nota_Saida.ModifySQL = alteracao;
        Upd_Nota_Saida.DeleteSQL = {QStringLiteral(
            "DELETE /*PRG# 4486*/ FROM ORBEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :OLD_SEQUENCIAL_NOTA_SAIDA")};
    }

    Q_Empresa.Name = QStringLiteral("Q_Empresa");
    // Offers the companies the permission function accepts. The code is put in front of the name
    // with two digits, so company 7 shows as "(07) " and its name, and sorting by this text sorts
    // by that code first.
    Q_Empresa.SQL = {
        QStringLiteral("SELECT /*PRG# 4486*/ CODIGO_EMPRESA, RAZAO_SOCIAL FROM ("),
        QStringLiteral("  SELECT CODIGO_EMPRESA, '(' || LPAD(TO_CHAR(CODIGO_EMPRESA), 2, '0') || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL"),
        QStringLiteral("    FROM ORBEX_FIS.EMPRESA WHERE ORBEX.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1) E"),
        QStringLiteral(" ORDER BY RAZAO_SOCIAL COLLATE \"C\""),
    };
    Q_Parametros.SQL = {QStringLiteral("SELECT /*PRG# 4486*/ P.* FROM ORBEX_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA")};
    Q_buscaNumeroAtual.SQL = {QStringLiteral(
        "SELECT /*PRG# 4486*/ NOTA_SAIDA FROM ORBEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA")};
    // The same parameter takes the status code in and brings its description back, so it has to be
    // set again before each call.
    SP_DESCRICAO_SITUACAO_TELAS.AddParam(QStringLiteral("SITUACAO"), db::ParamDirection::InputOutput);
    SP_DESCRICAO_SITUACAO_TELAS.AddParam(QStringLiteral("COR_LABEL"), db::ParamDirection::Output);

    Q_Nota_Saida.BeforeOpen = [this](db::DataSet& d) { Q_Nota_SaidaBeforeOpen(d); };
    Q_Nota_Saida.AfterOpen = [this](db::DataSet& d) { Q_Nota_SaidaAfterOpen(d); };
    Q_Nota_Saida.AfterScroll = [this](db::DataSet& d) { Q_Nota_SaidaAfterScroll(d); };
    Q_Nota_Saida.AfterInsert = [this](db::DataSet& d) { Q_Nota_SaidaAfterInsert(d); };
    Q_Nota_Saida.BeforePost = [this](db::DataSet& d) { Q_Nota_SaidaBeforePost(d); };
    Q_Nota_Saida.AfterPost = [this](db::DataSet& d) { Q_Nota_SaidaAfterPost(d); };
    Q_Nota_Saida.BeforeDelete = [this](db::DataSet& d) { Q_Nota_SaidaBeforeDelete(d); };
    // A failed write of the cached row reaches the error window with the database's
    // own message: no retry, no skip.
    Q_Nota_Saida.OnUpdateError = [](db::DataSet&, const db::EDatabaseError& e, db::UpdateKind, db::UpdateAction&) {
        throw db::EDatabaseError(e.Message(), e.SqlState(), e.Statement());
    };
    CriaTela();
}

// Creates the filter panel, the grid and the extra toolbar and menu items, and then attaches the
// handlers. The handlers reach for the controls by pointer, so they are attached once the controls
// exist.
void TF_Nota_Avulsa::CriaTela() {
    SetClientSize(1100, 600);
    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetAlign(ui::alTop);
    Panel1->SetHeight(70);
    Panel1->SetCaption({});
    QWidget* p = Panel1->ClientWidget();
    Label1 = forms::CriaRotulo(p, QStringLiteral("Label1"), QStringLiteral("Empresa"), 8, 4);
    combo_empresas = new ui::TDBLookupComboBox(p, QStringLiteral("combo_empresas"));
    combo_empresas->SetBounds(8, 20, 300, 21);
    combo_empresas->SetListSource(&DS_Empresa);
    combo_empresas->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    combo_empresas->SetListField(QStringLiteral("RAZAO_SOCIAL"));
    Label2 = forms::CriaRotulo(p, QStringLiteral("Label2"), QStringLiteral("Emissão de"), 320, 4);
    ADTDataInicial = new ui::TDateEdit(p, QStringLiteral("ADTDataInicial"));
    ADTDataInicial->SetBounds(320, 20, 100, 21);
    Label3 = forms::CriaRotulo(p, QStringLiteral("Label3"), QStringLiteral("até"), 428, 4);
    ADTDataFinal = new ui::TDateEdit(p, QStringLiteral("ADTDataFinal"));
    ADTDataFinal->SetBounds(428, 20, 100, 21);
    B_Localiza = new ui::TSpeedButton(p, QStringLiteral("B_Localiza"));
    B_Localiza->SetBounds(536, 18, 80, 25);
    B_Localiza->SetCaption(QStringLiteral("&Localiza"));
    GroupBox1 = new ui::TGroupBox(p, QStringLiteral("GroupBox1"));
    GroupBox1->SetBounds(624, 2, 468, 64);
    GroupBox1->SetCaption(QStringLiteral("Situação"));
    // Addresses of the members, in the order of kCaixas, so that the loop can fill each member
    // from the entry at the same position.
    ui::TCheckBox** caixas[] = {&CkbAbertas, &CkbDivergentes, &CkbEmEmissao, &CkbEmitidas, &CkbCanceladas, &CkbDenegadas};
    for (int i = 0; i < 6; ++i) {
        auto* c = new ui::TCheckBox(GroupBox1->ClientWidget(), QString::fromLatin1(kCaixas[i].nome));
        // Three boxes to a row. Box 4, for instance, falls in column 1 of row 1, which gives left
        // 8 + 152 = 160 and top 18 + 22 = 40.
        c->SetBounds(8 + (i % 3) * 152, 18 + (i / 3) * 22, 148, 19);
        c->SetCaption(QString::fromLatin1(kCaixas[i].nome).mid(3));
        c->SetChecked(kCaixas[i].marcada);
        *caixas[i] = c;
    }

    DBGrid1 = new ui::TDBGrid(this, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(ui::alClient);
    DBGrid1->SetReadOnly(true);
    // Several rows can be selected, and b_eDocClick hands the selected invoices on together.
    DBGrid1->SetOptions(DBGrid1->Options() | ui::dgMultiSelect | ui::dgRowSelect);
    DBGrid1->SetDataSource(&DS_Nota_Saida);
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {
        {"MODELO_DOCUMENTO", "Mod.", 40},  {"ESPECIE", "Esp.", 40},        {"SERIE", "Série", 40},
        {"NOTA_SAIDA", "Documento", 75},   {"DESC_SITUACAO", "Situação", 110}, {"DESC_FORMA_EMISSAO", "Modo", 80},
        {"DESCRICAO_CATEGORIA", "Categoria", 140}, {"CODIGO_CLIENTE", "Destinatário", 75},
        {"RAZAO_SOCIAL_CLIENTE", "Razão Social", 200}, {"DATA_EMISSAO", "Emissão", 75}, {"DATA_SAIDA", "Saída", 75},
        {"VALOR_TOTAL", "Valor Total", 90}, {"CRIACAO", "Criação", 140},
    };
    // Field names are plain ASCII, but the titles carry accents stored as UTF-8. Reading a title
    // such as "Série" as Latin-1 would turn the accented letter into two wrong characters.
    for (const auto& c : colunas) DBGrid1->AddColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura);
    Grid = DBGrid1;

    forms::CriaSeparadorBarra(ToolBar1, QStringLiteral("ToolButton1"), 6);
    b_eDoc = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("b_eDoc"), QStringLiteral("e&Doc"),
                                   QStringLiteral("Documento eletrônico da nota"), forms::Glifo::Detalhe, 6);
    Localiza1 = forms::CriaItemMenu(PopupMenu1, QStringLiteral("Localiza1"), QStringLiteral("Localiza"),
                                    ui::ShortCut('L', ui::ssCtrl), [this](ui::TObject* s) { Localiza1Click(s); });
    eDoc1 = forms::CriaItemMenu(PopupMenu1, QStringLiteral("eDoc1"), QStringLiteral("eDoc"), ui::ShortCut('D', ui::ssCtrl),
                                [this](ui::TObject* s) { eDoc1Click(s); });

    B_Novo->OnClick = [this](ui::TObject* s) { B_NovoClick(s); };
    B_Localiza->OnClick = [this](ui::TObject* s) { B_LocalizaClick(s); };
    b_eDoc->OnClick = [this](ui::TObject* s) { b_eDocClick(s); };
    // The list takes its company from the current row of Q_Empresa and not from the combo. Without
    // this step a newly chosen company would not reach the query, and the next search would still
    // list the previous one.
    combo_empresas->OnCloseUp = [this](ui::TObject*) {
        Q_Empresa.Locate(QStringLiteral("CODIGO_EMPRESA"), combo_empresas->KeyValue());
    };
    DBGrid1->OnDblClick = [this](ui::TObject* s) { DBGrid1DblClick(s); };
    DBGrid1->OnDrawColumnCell = [this](ui::TObject* s, ui::TColumn& c, ui::TGridDrawState st, ui::TCellStyle& cs) {
        DBGrid1DrawColumnCell(s, c, st, cs);
    };
    OnClose = [this](ui::TObject* s, ui::TCloseAction& a) { FormClose(s, a); };
}

// Creates the two helper forms, registers the current-invoice callback and gives the filters
// usable values, so the list can also be opened by a caller that does not show the form.
void TF_Nota_Avulsa::FormCreate(ui::TObject* Sender) {
    TF_EntryGrid2::FormCreate(Sender);
    MainTable = &Q_Nota_Saida;
    F_Nota_Avulsa_Detalhe = ui::Create<TF_Nota_Avulsa_Detalhe>(this);
    NotaFaturada = ui::Create<TF_Nota_Faturada>(this);
    RegistraNotaCorrente();
    Q_Empresa.Open();
    if (!EmpresaAtual().isNull()) Q_Empresa.Locate(QStringLiteral("CODIGO_EMPRESA"), EmpresaAtual());
    // A caller that opens the list without showing it lists today's invoices unless
    // it sets the period itself.
    const QDate hoje = DataHoraServidor().date();
    // The period runs from 30 days back through the current server date: on 31 March it starts on
    // 1 March. FormShow sets the same period again.
    ADTDataInicial->SetDate(hoje.addDays(-30));
    ADTDataFinal->SetDate(hoje);
    sql_q_nota_saida = Q_Nota_Saida.SQLText();
}

// The receivable titles of a manual invoice link to the list's current invoice.
void TF_Nota_Avulsa::RegistraNotaCorrente() {
    // The function is evaluated when it is called, so one registration follows the list's cursor
    // from row to row. A closed or empty list gives an invalid value, meaning no current invoice.
    // It captures this form and must be withdrawn before the form goes away.
    nota_saida::RegistraNotaAvulsa([this]() -> QVariant {
        if (!Q_Nota_Saida.Active() || Q_Nota_Saida.IsEmpty()) return {};
        return Q_Nota_Saida.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value();
    });
}

void TF_Nota_Avulsa::FormDestroy(ui::TObject* Sender) {
    TF_EntryGrid2::FormDestroy(Sender);
    // The pointers are set to null after Free because other methods test them; a null detail form
    // makes the checks before post skip what depends on its panels.
    if (F_Nota_Avulsa_Detalhe != nullptr) {
        F_Nota_Avulsa_Detalhe->Free();
        F_Nota_Avulsa_Detalhe = nullptr;
    }
    if (NotaFaturada != nullptr) {
        NotaFaturada->Free();
        NotaFaturada = nullptr;
    }
    // Only the form the global still names withdraws the callback. An older form destroyed later
    // must not remove the registration of a newer one.
    if (F_Nota_Avulsa == this) {
        nota_saida::RegistraNotaAvulsa(nullptr);
        F_Nota_Avulsa = nullptr;
    }
}

// Refreshes what may have changed since the last showing: the legend texts and colours, the NF-e
// settings of the current company, the list of companies and the period. The base class runs last,
// when these values are in place.
void TF_Nota_Avulsa::FormShow(ui::TObject* Sender) {
    for (const CaixaStatus& c : kCaixas) {
        SP_DESCRICAO_SITUACAO_TELAS.ParamByName(QStringLiteral("SITUACAO")).SetAsString(QString::fromLatin1(c.legenda));
        SP_DESCRICAO_SITUACAO_TELAS.ExecProc();
        ui::TCheckBox* caixa = CaixaDaSituacao(QString::fromLatin1(c.filtro));
        const QString legenda = SP_DESCRICAO_SITUACAO_TELAS.ParamByName(QStringLiteral("SITUACAO")).AsString();
        // A caption set again to the same text would lay the box out again for nothing.
        if (caixa->Caption() != legenda) caixa->SetCaption(legenda);
        // This colour does double duty, since the grid paints each invoice in the font colour of
        // its status box.
        caixa->SetFontColor(ui::StringToColor(SP_DESCRICAO_SITUACAO_TELAS.ParamByName(QStringLiteral("COR_LABEL")).AsString(),
                                              ui::clWindowText));
    }
    const QVariant empresa = EmpresaAtual();
    db::Query ven(db::Data_Base());
    ven.SQL = {
        QStringLiteral("SELECT /*PRG# 4486*/ NVL(UTILIZA_NFE, 0) UTILIZA_NFE, NVL(IDENTIFICACAO_AMBIENTE_NFE, 0) AMBIENTE,"),
        QStringLiteral("       NVL(TIPO_EMISSOR, 0) TIPO_EMISSOR FROM ORBEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")};
    ven.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
    ven.Open();
    // A company without a parameter row counts as 0 in all three settings. The table lock on
    // insert and the redirection of cancellations to the Emissor Orbex both ask for 1, so neither
    // applies to such a company.
    utiliza_nfe = ven.IsEmpty() ? 0 : ven.FieldByName(QStringLiteral("UTILIZA_NFE")).AsInteger();
    tipo_ambiente = ven.IsEmpty() ? 0 : ven.FieldByName(QStringLiteral("AMBIENTE")).AsInteger();
    tipo_emissor = ven.IsEmpty() ? 0 : ven.FieldByName(QStringLiteral("TIPO_EMISSOR")).AsInteger();
    sql_q_nota_saida = Q_Nota_Saida.SQLText();
    // Reopening picks up changed companies and permissions but loses the position, so the current
    // company is located again before its key goes to the combo.
    Q_Empresa.Close();
    Q_Empresa.Open();
    Q_Empresa.Locate(QStringLiteral("CODIGO_EMPRESA"), empresa);
    combo_empresas->SetKeyValue(empresa);
    const QDate hoje = DataHoraServidor().date();
    ADTDataInicial->SetDate(hoje.addDays(-30));
    ADTDataFinal->SetDate(hoje);
    TF_EntryGrid2::FormShow(Sender);
}

// Finds the box whose filter code equals the status. A code outside the table falls back to the
// cancelled box, so a caller can use the result without a null test.
ui::TCheckBox* TF_Nota_Avulsa::CaixaDaSituacao(const QString& situacao) const {
    ui::TCheckBox* const caixas[] = {CkbAbertas, CkbDivergentes, CkbEmEmissao, CkbEmitidas, CkbCanceladas, CkbDenegadas};
    for (int i = 0; i < 6; ++i)
        if (situacao == QLatin1String(kCaixas[i].filtro)) return caixas[i];
    return CkbCanceladas;
}

void TF_Nota_Avulsa::Q_Nota_SaidaBeforeOpen(db::DataSet&) {
    // The old codes are removed first; otherwise a status unticked since the last search would
    // still be listed. With no box ticked nothing is inserted, and the list comes back empty.
    LimpaClausulaIn(0);
    for (const CaixaStatus& c : kCaixas) {
        const QString situacao = QString::fromLatin1(c.filtro);
        if (CaixaDaSituacao(situacao)->Checked()) InsereClausulaIn(0, situacao);
    }
    // The row chosen in Q_Empresa decides. The current company steps in only while that query is
    // closed or has no rows, as when the user has permission for no company.
    Q_Nota_Saida.ParamByName(QStringLiteral("EMPRESA"))
        .SetValue(Q_Empresa.Active() && !Q_Empresa.IsEmpty() ? Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()
                                                             : EmpresaAtual());
    // Both limits are sent as midnight of their day. The statement itself extends the end to cover
    // the whole last day.
    Q_Nota_Saida.ParamByName(QStringLiteral("DATA_INICIAL")).SetAsDateTime(ADTDataInicial->Date().startOfDay());
    Q_Nota_Saida.ParamByName(QStringLiteral("DATA_FINAL")).SetAsDateTime(ADTDataFinal->Date().startOfDay());
}

// Amounts show two decimals, while weights and freight show three. The formats affect display
// only; the stored values keep their precision.
void TF_Nota_Avulsa::Q_Nota_SaidaAfterOpen(db::DataSet& DataSet) {
    for (const char* campo : {"TOTAL_PRODUTOS", "DESCONTO", "VALOR_TOTAL", "VALOR_IPI", "ALIQUOTA_FRETE", "DESPESAS_ACESSORIAS",
                              "VALOR_ICMS_ST"})
        DataSet.FieldByName(QString::fromLatin1(campo)).DisplayFormat = QStringLiteral("##,###,##0.00");
    for (const char* campo : {"PESO_LIQUIDO", "PESO_BRUTO", "FRETE"})
        DataSet.FieldByName(QString::fromLatin1(campo)).DisplayFormat = QStringLiteral("##,###,##0.000");
}

void TF_Nota_Avulsa::B_LocalizaClick(ui::TObject*) {
    ui::WaitCursor ampulheta;
    // An open query has to be closed before it runs again with new filters. Opening fires the
    // BeforeOpen handler, which reads the boxes, the company and the dates as they stand now.
    Q_Nota_Saida.Close();
    Q_Nota_Saida.Open();
}

void TF_Nota_Avulsa::Localiza1Click(ui::TObject*) { B_Localiza->Click(); }

void TF_Nota_Avulsa::DBGrid1DrawColumnCell(ui::TObject*, ui::TColumn&, ui::TGridDrawState State, ui::TCellStyle& Style) {
    if (!Q_Nota_Saida.Active() || Q_Nota_Saida.IsEmpty()) return;
    // A selected row in the focused grid is drawn in white and keeps no status colour. When the
    // grid loses the focus, the status colour is used for that row too.
    if ((State & ui::gdSelected) != 0 && DBGrid1->Focused()) {
        Style.FontColor = ui::clWhite;
        return;
    }
    Style.FontColor = CaixaDaSituacao(Q_Nota_Saida.FieldByName(QStringLiteral("SITUACAO_NOTA")).AsString())->FontColor();
}

// Sets what may be done with the invoice the cursor reaches. 'C' and 'R' allow neither change nor
// deletion. 'I' keeps the change button, which then opens the invoice for viewing, and allows
// deletion only when NOTA_MANUAL is 1. Other statuses, including none, allow both. NO_Delete
// blocks deletion whatever the status.
void TF_Nota_Avulsa::Q_Nota_SaidaAfterScroll(db::DataSet& DataSet) {
    B_Altera->SetEnabled(true);
    Altera1->SetEnabled(true);
    const QString situacao = campoTexto(DataSet, "SITUACAO");
    bool altera = true;
    bool exclui = true;
    if (situacao == QLatin1String("I")) {
        exclui = DataSet.FieldByName(QStringLiteral("NOTA_MANUAL")).AsInteger() == 1;
    } else if (situacao == QLatin1String("C") || situacao == QLatin1String("R")) {
        altera = exclui = false;
    }
    B_Altera->SetEnabled(altera);
    Altera1->SetEnabled(altera);
    B_Exclui->SetEnabled(exclui && !NO_Delete);
    Exclui1->SetEnabled(exclui && !NO_Delete);
    // Kept as a member so that it follows the current invoice; an empty list resets it to 0.
    Incide_ISS = DataSet.IsEmpty() ? 0 : DataSet.FieldByName(QStringLiteral("INCIDE_ISS")).AsInteger();
}

// Gives a new invoice its key, its defaults and the columns the list would normally compute.
void TF_Nota_Avulsa::Q_Nota_SaidaAfterInsert(db::DataSet& DataSet) {
    auto campo = [&DataSet](const char* nome) -> db::Field& { return DataSet.FieldByName(QString::fromLatin1(nome)); };
    campo("ORIGEM").SetAsString(QStringLiteral("M"));
    // The key is drawn when the row is created, so it is known before the row is saved. An insert
    // that is cancelled leaves a gap in the sequence.
    campo("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_MAT.SQ_NOTA_SAIDA")));
    // The server's date is used so that a wrong clock on the workstation cannot date the invoice,
    // and the time is cut to midnight.
    const QDateTime hoje(DataHoraServidor().date(), QTime(0, 0));
    campo("DATA_SAIDA").SetAsDateTime(hoje);
    campo("DATA_EMISSAO").SetAsDateTime(hoje);
    campo("CODIGO_EMPRESA").SetValue(Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    campo("TIPO_FRETE").SetAsString(QStringLiteral("C"));
    campo("FINALIDADE_EMISSAO").SetAsString(QStringLiteral("1"));
    campo("SITUACAO").Clear();
    // SITUACAO_NOTA is computed by the list statement, which has not run for this row. It is set
    // here to what the statement would give for an invoice with no status and no divergence.
    campo("SITUACAO_NOTA").SetAsString(QStringLiteral("P"));
    for (const char* c : {"TOTAL_PRODUTOS", "VALOR_TOTAL", "PESO_LIQUIDO", "PESO_BRUTO", "NOTA_MANUAL", "ALIQUOTA_FRETE"})
        campo(c).SetAsFloat(0);
    campo("CODIGO_INDICE").SetValue(BuscaConfiguracao(QStringLiteral("MOEDA_NACIONAL")));
    campo("NOTA_PDV").SetAsFloat(0);
    campo("NFE_PRODUTOR_RURAL").SetAsFloat(0);
}

// Does not return: Abort leaves by exception. The checks before post rely on this and go straight
// on after the call, without a return of their own.
void TF_Nota_Avulsa::Recusa(const QString& mensagem, ui::MsgDlgType tipo, ui::TControl* foco, bool mostraCorpo) {
    TF_Nota_Avulsa_Detalhe* d = F_Nota_Avulsa_Detalhe;
    // The page has to be brought forward before the focus is set, since a control on a hidden page
    // cannot take it.
    if (mostraCorpo && d != nullptr) d->PageControl1->SetActivePage(d->TabCorpo);
    ui::MessageDlg(mensagem, tipo, ui::mbOK);
    if (foco != nullptr && foco->CanFocus()) foco->SetFocus();
    db::Abort();
}

// Checks and completes the row in numbered steps; a refusal leaves by exception and the post does
// not happen. Several steps write fields or change other tables, and later ones read what earlier
// ones wrote, so the order matters. The detail form may be null, and the conditions drawn from its
// panels and edits then do not apply.
void TF_Nota_Avulsa::Q_Nota_SaidaBeforePost(db::DataSet& DataSet) {
    auto campo = [&DataSet](const char* nome) -> db::Field& { return DataSet.FieldByName(QString::fromLatin1(nome)); };
    TF_Nota_Avulsa_Detalhe* d = F_Nota_Avulsa_Detalhe;
    const bool insercao = DataSet.State() == db::DataSetState::Insert;
    // Null is compared separately from the value, so going from null to 0 or from 0 to null counts
    // as a change.
    const auto alterado = [&](const char* nome) {
        const db::Field& f = campo(nome);
        return f.OldValue().isNull() != f.IsNull() || f.OldValue() != f.Value();
    };
    const double chave = campo("SEQUENCIAL_NOTA_SAIDA").AsFloat();

    // 1, 2
    const outgoing::RecusaCampo obrigatorio = outgoing::RecusaCamposObrigatorios(
        campo("DATA_EMISSAO").Value(), campo("DATA_SAIDA").Value(), campo("TOTAL_PRODUTOS").Value(), campo("CODIGO_INDICE").Value());
    if (obrigatorio.recusada()) Recusa(obrigatorio.mensagem, ui::MsgDlgType::Error, nullptr);
    const outgoing::RecusaCampo serie =
        outgoing::RecusaSerieProdutorRural(d != nullptr && d->NFE_PRODUTOR_RURAL == 1, campo("SERIE").AsString());
    if (serie.recusada()) Recusa(serie.mensagem, ui::MsgDlgType::Error, d != nullptr ? d->DBEditSerie : nullptr);
    // 3, 4
    if (!campo("NUMERO_CUPOM_FISCAL").IsNull() && campo("NUMERO_CUPOM_FISCAL").AsFloat() == 0) campo("NUMERO_CUPOM_FISCAL").Clear();
    Q_buscaNumeroAtual.Close();
    Q_buscaNumeroAtual.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(chave);
    Q_buscaNumeroAtual.Open();
    if (!Q_buscaNumeroAtual.IsEmpty()) campo("NOTA_SAIDA").SetValue(Q_buscaNumeroAtual.FieldByName(QStringLiteral("NOTA_SAIDA")).Value());
    // 5
    if ((insercao || alterado("SEQUENCIAL_CATEGORIA_PEDIDO")) && !CategoriaPedidoAtiva(campo("SEQUENCIAL_CATEGORIA_PEDIDO").AsFloat())) {
        if (d != nullptr && d->DBEditCategoria->CanFocus()) d->DBEditCategoria->SetFocus();
        db::Abort();
    }
    // 6, 7
    if (d != nullptr && d->PanelReferencia->Visible() && campo("ID_NOTA_FISCAL_REFERENCIA").AsString().trimmed().isEmpty())
        Recusa(QStringLiteral("Nota Referencia deve ser informada."), ui::MsgDlgType::Information, d->DBEditNumeroReferencia, true);
    if (d != nullptr && d->PanelCupom->Visible()) {
        if (d->DBEditCodigoPdv->Text().trimmed().isEmpty())
            Recusa(QStringLiteral("ATENÇÃO: É necessário informar o Equipamento ECF. Por favor verifique!"),
                   ui::MsgDlgType::Information, d->DBEditCodigoPdv, true);
        if (d->DBEditNumeroCupom->Text().trimmed().isEmpty()) {
            d->PageControl1->SetActivePage(d->TabCorpo);
            if (d->DBEditNumeroCupom->CanFocus()) d->DBEditNumeroCupom->SetFocus();
            // Here the message travels with the exception instead of a dialog, so the page and the
            // focus are set before the throw.
            throw db::EDatabaseError(QStringLiteral("ATENÇÃO: É necessário informar o Número do Cupom Fiscal. Por favor verifique!"));
        }
        if (d->DBDateCupom->IsEmpty())
            Recusa(QStringLiteral("ATENÇÃO: É necessário informar a Data de Emissão do Cupom Fiscal. Por favor verifique!"),
                   ui::MsgDlgType::Information, d->DBDateCupom, true);
    }
    // 8
    if (campo("OPERACAO").AsString() == QLatin1String("V") && outgoing::ClienteBloqueado(db::Data_Base(), campo("CODIGO_CLIENTE").AsFloat())) {
        ui::MessageBox(outgoing::kClienteBloqueado, outgoing::kTituloClienteBloqueado, ui::MB_OK | ui::MB_ICONERROR);
        db::Abort();
    }
    // 9
    campo("FINALIDADE_EMISSAO")
        .SetAsString(outgoing::FinalidadeEmissao(d != nullptr && d->PanelReferencia->Visible(), campo("FINALIDADE_EMISSAO").AsString(),
                                                 d != nullptr && d->NFE_transferencia_icms == 1));
    // 10
    campo("SEQUENCIAL_CONDICAO_PAGAMENTO")
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                             QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), {}, campo("CODIGO_CONDICAO_PAGAMENTO").Value()));
    // 11
    if (!campo("NUMERO_PEDIDO").AsString().trimmed().isEmpty()) {
        db::Query pedido(db::Data_Base());
        pedido.SQL = {QStringLiteral("SELECT /*PRG# 4486*/ SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO FROM ORBEX_VEN.PEDIDO"),
                      QStringLiteral(" WHERE NUMERO_PEDIDO = :NUMERO_PEDIDO AND CODIGO_EMPRESA = :CODIGO_EMPRESA")};
        pedido.ParamByName(QStringLiteral("NUMERO_PEDIDO")).SetAsFloat(campo("NUMERO_PEDIDO").AsFloat());
        pedido.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(campo("CODIGO_EMPRESA").Value());
        pedido.Open();
        if (pedido.IsEmpty()) Recusa(outgoing::kPedidoInexistente, ui::MsgDlgType::Error, d != nullptr ? d->DBEditPedido : nullptr);
        campo("SEQUENCIAL_PEDIDO").SetValue(pedido.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value());
        campo("SEQUENCIAL_ROMANEIO").SetValue(pedido.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).Value());
    } else {
        campo("SEQUENCIAL_PEDIDO").Clear();
        campo("SEQUENCIAL_ROMANEIO").Clear();
    }
    // 12
    const QString metodo = BuscaConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString();
    // For these two calculation methods the state comes from the rural property, through its
    // postal code and that code's city. Postal code and city are left joins: a property without a
    // known one still gives a row, and UF becomes null.
    if ((metodo == QLatin1String("METODO_C") || metodo == QLatin1String("METODO_F")) && d != nullptr &&
        !d->DBEditPropriedade->Text().trimmed().isEmpty()) {
        db::Query uf(db::Data_Base());
        uf.SQL = {QStringLiteral("SELECT /*PRG# 4486*/ CI.UF FROM ORBEX_PEC.PROPRIEDADE_RURAL P"),
                  QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE"),
                  QStringLiteral("  LEFT JOIN ORBEX_FIN.CEP C ON C.CEP = P.CEP"),
                  QStringLiteral("  LEFT JOIN ORBEX_FIN.CIDADE CI ON CI.CODIGO_CIDADE = C.CODIGO_CIDADE"),
                  QStringLiteral(" WHERE P.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL")};
        uf.ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetAsFloat(campo("ID_PROPRIEDADE_RURAL").AsFloat());
        uf.Open();
        campo("UF").SetValue(uf.IsEmpty() ? QVariant() : uf.FieldByName(QStringLiteral("UF")).Value());
    }
    // 13
    if (!insercao && alterado("VALOR_TOTAL")) ExcluiTitulosPorNovoValor(DataSet);
    // 14
    if (!campo("SEQUENCIAL_CATEGORIA_PEDIDO").IsNull()) {
        const QString recusa = outgoing::RecusaCategoriaSemNotaAvulsa(db::Data_Base(), campo("SEQUENCIAL_CATEGORIA_PEDIDO").Value());
        if (!recusa.isEmpty()) Recusa(recusa, ui::MsgDlgType::Error, d != nullptr ? d->DBEditCategoria : nullptr);
    }
    // 15: no other connection writes invoices until this save ends.
    if (utiliza_nfe == 1 && tipo_ambiente == 1 && insercao) {
        db::Query trava(db::Data_Base());
        trava.SQL = {QStringLiteral("LOCK TABLE /*PRG# 4486*/ ORBEX_MAT.NOTA_SAIDA, ORBEX_MAT.NOTA_ENTRADA IN EXCLUSIVE MODE")};
        trava.ExecSQL();
    }
    // 16
    {
        const QString recusa = outgoing::RecusaCategoriaDaEmpresa(db::Data_Base(), campo("SEQUENCIAL_CATEGORIA_PEDIDO").Value(),
                                                                  campo("CODIGO_EMPRESA").AsFloat());
        if (!recusa.isEmpty()) Recusa(recusa, ui::MsgDlgType::Error, d != nullptr ? d->DBEditCategoria : nullptr);
    }
    // 17
    if (d != nullptr && d->PanelPorto->Visible() && campo("SEQUENCIAL_PORTO").IsNull() && campo("SITUACAO").AsString() != QLatin1String("F"))
        Recusa(QStringLiteral("Categoria informada define que se trata de uma nota de Exportação, portanto é obrigatório informar o "
                              "Porto Embarque da aba transportes! Por favor verifique!"),
               ui::MsgDlgType::Error, d->DBEditPorto);
    // 18, 19
    if (!campo("CODIGO_CLIENTE").IsNull() && campo("CODIGO_CLIENTE").AsFloat() != 0) {
        const QVariant entidade = BuscaCampo(QStringLiteral("ORBEX_FIN.CLIENTE"), QStringLiteral("ID_ENTIDADE"),
                                             QStringLiteral("CODIGO_CLIENTE"), {}, campo("CODIGO_CLIENTE").Value());
        if (EntidadeAtiva(entidade.toDouble()) == 0) Recusa(outgoing::kClienteInativo, ui::MsgDlgType::Error, nullptr);
    }
    if (!campo("SEQUENCIAL_TRANSPORTADORA").IsNull() && campo("SEQUENCIAL_TRANSPORTADORA").AsFloat() != 0) {
        const QVariant entidade = BuscaCampo(QStringLiteral("ORBEX_VEN.TRANSPORTADORA"), QStringLiteral("ID_ENTIDADE"),
                                             QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), {}, campo("SEQUENCIAL_TRANSPORTADORA").Value());
        if (EntidadeAtiva(entidade.toDouble()) == 0)
            Recusa(QStringLiteral("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "),
                   ui::MsgDlgType::Error, nullptr);
    }
    // Comes after the refusals above, so an invoice they turn down does not get as far as locking
    // the number range.
    ConfirmaNumero(DataSet);
    // The issued step of an invoice printed by hand: 'I' goes with the row itself, in
    // this save's transaction, so a save that fails leaves no 'I' behind. A row that
    // stops being printed by hand before its first successful save gives it back; the
    // closing of an invoice whose NF-e another system transmits issues it too.
    if (campo("NOTA_MANUAL").AsInteger() == 1) {
        campo("SITUACAO").SetAsString(QStringLiteral("I"));
    } else if (campo("SITUACAO").AsString() == QLatin1String("I") && campo("SITUACAO").OldValue().toString() != QLatin1String("I") &&
               outgoing::LeCategoriaNota(db::Data_Base(), campo("SEQUENCIAL_CATEGORIA_PEDIDO").Value()).nfeTransmitidaForaSistema != 1) {
        campo("SITUACAO").SetValue(campo("SITUACAO").OldValue());
    }
}

// Two workstations never store one number: the range is locked until the save ends and
// a computed number another invoice took meanwhile is computed again; a typed one is
// refused.
void TF_Nota_Avulsa::ConfirmaNumero(db::DataSet& DataSet) {
    auto campo = [&DataSet](const char* nome) -> db::Field& { return DataSet.FieldByName(QString::fromLatin1(nome)); };
    // An invoice without a number has nothing to confirm, and an existing one needs a new test
    // only when its number, ESPECIE or SERIE differs from what was read.
    if (campo("NOTA_SAIDA").IsNull()) return;
    const bool insercao = DataSet.State() == db::DataSetState::Insert;
    const auto mudou = [&](const char* nome) { return campo(nome).OldValue() != campo(nome).Value(); };
    if (!insercao && !mudou("NOTA_SAIDA") && !mudou("ESPECIE") && !mudou("SERIE")) return;
    // Numbers are counted per company, ESPECIE and SERIE, so 120 in one series does not clash with
    // 120 in another.
    const outgoing::FaixaMaximo faixa =
        outgoing::FaixaEspecieSerie(campo("CODIGO_EMPRESA").AsFloat(), campo("ESPECIE").AsString(), campo("SERIE").AsString());
    // A number equal to the last computed one counts as computed. If 120 was computed and left
    // alone, it may be replaced when another invoice has taken it; if the user typed 150, that
    // number is refused instead of being changed silently.
    const bool digitado = campo("NOTA_SAIDA").AsFloat() != numeroCalculado_;
    const outgoing::NumeroConfirmado n = outgoing::ConfirmaNumeroNotaAvulsa(
        db::Data_Base(), faixa, campo("NOTA_SAIDA").AsFloat(), campo("SEQUENCIAL_NOTA_SAIDA").AsFloat(), digitado);
    if (!n.recusa.isEmpty())
        Recusa(n.recusa, ui::MsgDlgType::Error, F_Nota_Avulsa_Detalhe != nullptr ? F_Nota_Avulsa_Detalhe->DBEditNota : nullptr);
    // The confirmed number can differ from the one shown until now, so it is written back to the
    // row.
    campo("NOTA_SAIDA").SetAsFloat(n.numero);
}

// Removes the invoice's receivable titles because they carry the old total. A settled title or an
// instruction entered by hand stops the whole save by exception.
void TF_Nota_Avulsa::ExcluiTitulosPorNovoValor(db::DataSet& DataSet) {
    const double chave = DataSet.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat();
    db::Query titulos(db::Data_Base());
    // FOR UPDATE holds the titles until the transaction ends, so another session cannot settle one
    // between the test and the deletion.
    titulos.SQL = {QStringLiteral("SELECT /*PRG# 4486*/ T.SEQUENCIAL_TITULO_RECEBER, T.DATA_BAIXA,"),
                   QStringLiteral("       (SELECT COUNT(*) FROM ORBEX_FIN.INSTRUCAO_TITULO I"),
                   QStringLiteral("         WHERE I.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND I.ORIGEM = 'M') MANUAIS"),
                   QStringLiteral("  FROM ORBEX_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
                   QStringLiteral(" ORDER BY T.SEQUENCIAL_TITULO_RECEBER FOR UPDATE OF T")};
    titulos.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(chave);
    titulos.Open();
    // The titles are all tested for settlement before the second loop deletes anything: with one
    // open and one settled title, neither is touched.
    for (titulos.First(); !titulos.Eof(); titulos.Next())
        if (!titulos.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull())
            throw db::EDatabaseError(QStringLiteral(
                "A Atualização do valor do Titulo não será permitida, pois existem títulos Baixados para esta Nota"));
    for (titulos.First(); !titulos.Eof(); titulos.Next()) {
        // Instructions of origin 'M' stop the save, while those of origin 'A' are deleted with the
        // title. The test is made title by title, so deletions for an earlier title are undone
        // only by rolling back the transaction.
        if (titulos.FieldByName(QStringLiteral("MANUAIS")).AsInteger() > 0)
            throw db::EDatabaseError(QStringLiteral(
                "A Atualização do valor do Titulo não será permitida, pois existem instruções cadastras para este Título"));
        db::Query automaticas(db::Data_Base());
        automaticas.SQL = {QStringLiteral("DELETE /*PRG# 4486*/ FROM ORBEX_FIN.INSTRUCAO_TITULO"),
                           QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO AND ORIGEM = 'A'")};
        automaticas.ParamByName(QStringLiteral("TITULO")).SetValue(titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value());
        automaticas.ExecSQL();
    }
    // The relationships are found through the titles, so they must be deleted first. Once the
    // titles are gone, the subquery would return no keys and the relationships would remain.
    for (const char* sql : {"DELETE /*PRG# 4486*/ FROM ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN"
                            " (SELECT T.SEQUENCIAL_TITULO_RECEBER FROM ORBEX_FIN.TITULO_RECEBER T"
                            "   WHERE T.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA)",
                            "DELETE /*PRG# 4486*/ FROM ORBEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"}) {
        db::Query apaga(db::Data_Base());
        apaga.SQL = {QString::fromLatin1(sql)};
        apaga.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(chave);
        apaga.ExecSQL();
    }
}

void TF_Nota_Avulsa::Q_Nota_SaidaAfterPost(db::DataSet&) {
    // The issued status of an invoice printed by hand is written with the row (see the
    // end of the checks before post), inside the editor's transaction.
}

void TF_Nota_Avulsa::Q_Nota_SaidaBeforeDelete(db::DataSet& DataSet) {
    // The titles refer to the invoice by its key, so they are dealt with before the invoice itself
    // goes.
    outgoing::ExcluiTitulosNotaAvulsa(db::Data_Base(), DataSet.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
}

void TF_Nota_Avulsa::B_NovoClick(ui::TObject*) {
    TF_Nota_Avulsa_Detalhe* d = F_Nota_Avulsa_Detalhe;
    // The detail form is reused, and an earlier viewing or a transfer invoice may have left its
    // controls disabled, so they are enabled again for a new invoice.
    HabilitaControles(d, true);
    for (ui::TMenuItem* m : {d->Novo1, d->Grava1, d->Fechar1}) m->SetEnabled(true);
    d->B_Grava->SetEnabled(true);
    d->B_Novo->SetEnabled(true);
    // No number has been computed for the new invoice yet. -1 stands for that and will not match
    // an ordinary number, so one typed before the numbering runs counts as typed.
    numeroCalculado_ = -1;
    d->NovoRegistro(Q_Nota_Saida);
}

// Opens the current invoice in one of three ways: issued ones for viewing, those of a single stock
// transfer with a few fields open, and the rest for full editing.
void TF_Nota_Avulsa::B_AlteraClick(ui::TObject* Sender) {
    TF_EntryGrid2::B_AlteraClick(Sender);
    TF_Nota_Avulsa_Detalhe* d = F_Nota_Avulsa_Detalhe;
    if (Q_Nota_Saida.IsEmpty()) return;
    // The stored number counts as computed. If the user changes only the ESPECIE or SERIE and that
    // number is taken in the new range, another is computed instead of the save being refused.
    numeroCalculado_ = Q_Nota_Saida.FieldByName(QStringLiteral("NOTA_SAIDA")).AsFloat();
    const auto menus = [d](bool habilita) {
        for (ui::TMenuItem* m : {d->Novo1, d->Grava1, d->Fechar1}) m->SetEnabled(habilita);
        d->B_Grava->SetEnabled(habilita);
        d->B_Novo->SetEnabled(habilita);
    };
    if (campoTexto(Q_Nota_Saida, "SITUACAO") == QLatin1String("I")) {
        HabilitaControles(d, false);
        d->B_Sair->SetEnabled(true);
        menus(false);
        // Shown as it stands: the row never enters edit.
        d->MainTable = &Q_Nota_Saida;
        d->ShowModal();
        // The detail form outlives this showing, so the menu items and buttons disabled for
        // viewing are enabled again for the next use.
        menus(true);
        return;
    }
    // TRANSFERENCIA is a count, not a flag: 0 transfers and 2 transfers both take the normal
    // branch, and only exactly 1 restricts the editor.
    if (Q_Nota_Saida.FieldByName(QStringLiteral("TRANSFERENCIA")).AsInteger() != 1) {
        HabilitaControles(d, true);
        menus(true);
    } else {
        // An invoice of exactly one stock transfer: only its number and notes change.
        HabilitaControles(d, false);
        for (ui::TDBEdit* e : {d->DBEditNota}) {
            e->SetReadOnly(false);
            e->SetEnabled(true);
        }
        for (ui::TDBMemo* m : {d->DBMemoCorpo, d->DBMemoAdicionais}) {
            m->SetReadOnly(false);
            m->SetEnabled(true);
        }
        d->B_Sair->SetEnabled(true);
        d->B_Grava->SetEnabled(true);
        d->Grava1->SetEnabled(true);
        d->Novo1->SetEnabled(false);
        d->Fechar1->SetEnabled(false);
        d->B_Novo->SetEnabled(false);
        // Called after the general disabling, which would otherwise undo what it enables.
        d->habilita_campos_transportadora();
    }
    // The state of the button was set when the cursor reached this row, so a status that forbids
    // changes opens the invoice for consultation.
    if (B_Altera->Enabled())
        d->AlteraRegistro(Q_Nota_Saida);
    else
        d->ConsultaRegistro(Q_Nota_Saida);
}

void TF_Nota_Avulsa::DBGrid1DblClick(ui::TObject*) {
    if (B_Altera->Enabled()) B_Altera->Click();
}

void TF_Nota_Avulsa::B_ExcluiClick(ui::TObject*) {
    if (Q_Nota_Saida.IsEmpty()) return;
    // The reason is looked up before the editor is asked to delete; an empty text means that
    // nothing stands in the way. The titles go later, in the BeforeDelete handler.
    const QString impedimento =
        outgoing::ImpedimentoExclusaoNotaAvulsa(db::Data_Base(), Q_Nota_Saida.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    if (!impedimento.isEmpty()) {
        ui::MessageDlg(impedimento, ui::MsgDlgType::Information, ui::mbOK);
        db::Abort();
    }
    F_Nota_Avulsa_Detalhe->ExcluiRegistro(Q_Nota_Saida);
}

void TF_Nota_Avulsa::b_eDocClick(ui::TObject*) {
    // Filled before the loop over the selection, because visiting the bookmarks moves the cursor
    // and the current invoice would no longer be the one the user was on.
    outgoing::NotaAvulsaEDoc atual;
    if (Q_Nota_Saida.Active() && !Q_Nota_Saida.IsEmpty()) {
        atual.idNotaFiscal = Q_Nota_Saida.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value();
        atual.especie = campoTexto(Q_Nota_Saida, "ESPECIE");
        atual.nfeTransmitidaForaSistema =
            BuscaCampo(QStringLiteral("ORBEX_VEN.CATEGORIA_PEDIDO"), QStringLiteral("NVL(NFE_TRANSMITIDA_FORA_SISTEMA,0)"),
                       QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), {},
                       Q_Nota_Saida.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).Value())
                .toInt();
    }
    QList<QVariant> selecionados;
    for (const db::Bookmark marca : DBGrid1->SelectedRows()) {
        Q_Nota_Saida.GotoBookmark(marca);
        selecionados << Q_Nota_Saida.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value();
    }
    // With no rows selected the command works on the current invoice, provided the list had one.
    if (selecionados.isEmpty() && atual.idNotaFiscal.isValid()) selecionados << atual.idNotaFiscal;
    // A true result has the list read again, so that changed statuses show. The reopening does not
    // restore the position.
    if (outgoing::AbreEDocNotaAvulsa(atual, selecionados)) {
        Q_Nota_Saida.Close();
        Q_Nota_Saida.Open();
    }
}

void TF_Nota_Avulsa::eDoc1Click(ui::TObject*) { b_eDoc->Click(); }

void TF_Nota_Avulsa::b_cancelaClick(ui::TObject*) {
    if (Q_Nota_Saida.IsEmpty()) return;
    db::Query papel(db::Data_Base());
    papel.SQL = {QStringLiteral("SELECT /*PRG# 4486*/ orbex_mat.pkg_nota_saida__imprime_nota_avulsa_papel(:SEQUENCIAL_NOTA_SAIDA) PAPEL FROM DUAL")};
    papel.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetValue(Q_Nota_Saida.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
    papel.Open();
    // Cancellation is sent to the Emissor Orbex only if all three settings are 1 and the database
    // function returns 0 for this invoice. If one of these conditions fails, the cancellation form
    // opens here.
    if (utiliza_nfe == 1 && tipo_ambiente == 1 && tipo_emissor == 1 && papel.FieldByName(QStringLiteral("PAPEL")).AsInteger() == 0) {
        ui::MessageDlg(QStringLiteral("Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Orbex."), ui::MsgDlgType::Information,
                       ui::mbOK);
        return;
    }
    F_Nota_Avulsa_Cancela = ui::Create<TF_Nota_Avulsa_Cancela>(this);
    // The destructor frees the form and clears its global even when ShowModal ends in an
    // exception. The form's life is tied to this block and not to reaching the last line.
    struct Libera {
        ~Libera() {
            F_Nota_Avulsa_Cancela->Free();
            F_Nota_Avulsa_Cancela = nullptr;
        }
    } libera;
    F_Nota_Avulsa_Cancela->ShowModal();
    AtualizaLista();
}

void TF_Nota_Avulsa::b_imprime_boletoClick(ui::TObject*) {
    if (Q_Nota_Saida.IsEmpty()) return;
    // The company in the combo is preferred; when nothing is chosen there, the current row of
    // Q_Empresa supplies it.
    ImprimeBoletosNotaAvulsa(combo_empresas->KeyValue().isNull() ? Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat()
                                                                 : combo_empresas->KeyValue().toDouble(),
                             Q_Nota_Saida.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    // The print form named its own invoice; the list's current one counts again.
    RegistraNotaCorrente();
}

// The duplicates of the current invoice through the hidden shipping-list invoices: their
// key lists hold the invoice alone, their duplicate data is the method-C one, and the
// routine configured as "imprime_duplicata" receives that form.
void TF_Nota_Avulsa::b_imprime_duplicataClick(ui::TObject*) {
    TF_Nota_Faturada* faturada = NotaFaturada;
    if (faturada == nullptr) return;
    // The hidden form has to hold the method-C statement before the routine runs, because the
    // routine receives this form and not the list.
    faturada->sql_impressao_duplicata = faturada->Q_Impressao_Duplicata_MetodoC.SQLText();
    const double chave = Q_Nota_Saida.Active() && !Q_Nota_Saida.IsEmpty()
                             ? Q_Nota_Saida.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat()
                             : 0;
    // The routine is passed as a function, so ImprimeDuplicataNotaAvulsa decides whether and when
    // it runs. Without a current invoice the key passed is 0.
    const bool impressa = outgoing::ImprimeDuplicataNotaAvulsa(chave, faturada->clausula_in, faturada->VerificouCondEspeciais,
                                                               [faturada] { return outgoing::ExecutaRotinaDuplicatas(*faturada); });
    // Nothing to print ends the command, as the message said.
    if (!impressa && faturada->clausula_in.isEmpty()) db::Abort();
}

void TF_Nota_Avulsa::SpeedButton1Click(ui::TObject*) {
    if (Q_Nota_Saida.IsEmpty()) return;
    if (ui::MessageDlg(QStringLiteral("Deseja liberar as Notas Selecionadas para uma nova impressão? "), ui::MsgDlgType::Confirmation,
                       ui::mbYesNo) != ui::mrYes)
        return;
    const outgoing::LiberacaoReimpressao r =
        outgoing::LiberaNotaParaReimpressao(db::Data_Base(), Q_Nota_Saida.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    // A refusal brings its own text, which is shown as it comes, and the list is left as it was.
    if (!r.liberada) {
        ui::MessageDlg(r.recusa, ui::MsgDlgType::Warning, ui::mbOK);
        return;
    }
    ui::MessageDlg(QStringLiteral("Processo concluído com sucesso!"), ui::MsgDlgType::Information, ui::mbOK);
    AtualizaLista();
}

// Reads the list again and tries to return to the same invoice. The row may no longer pass the
// filters, for example an invoice just cancelled while the cancelled box is unticked; the bookmark
// is then not valid and the cursor stays where the opening put it.
void TF_Nota_Avulsa::AtualizaLista() {
    const db::Bookmark marca = Q_Nota_Saida.Active() ? Q_Nota_Saida.GetBookmark() : db::Bookmark{};
    Q_Nota_Saida.Close();
    Q_Nota_Saida.Open();
    if (Q_Nota_Saida.BookmarkValid(marca)) Q_Nota_Saida.GotoBookmark(marca);
}

void TF_Nota_Avulsa::FormClose(ui::TObject*, ui::TCloseAction&) {
    if (!Q_Nota_Saida.Active() || Q_Nota_Saida.IsEmpty()) return;
    // Closing the list passes on only the invoice the cursor is on; with a closed or empty list
    // there is nothing to pass.
    outgoing::GeraTributacaoAoFecharLista(db::Data_Base(), Q_Nota_Saida.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
}

// Copies the result of the category numbering into the current row, which must already be in
// insert or edit. Parts not flagged for writing keep their value.
void TF_Nota_Avulsa::EscreveNumeracao(const outgoing::NumeracaoCategoria& n) {
    db::Query& q = Q_Nota_Saida;
    // ESPECIE is written even when the numbering is refused. The refusal then aborts, so the
    // series, the number and numeroCalculado_ keep their earlier values.
    if (n.escreveEspecie) q.FieldByName(QStringLiteral("ESPECIE")).SetAsString(n.especie);
    if (!n.recusa.isEmpty()) {
        ui::MessageDlg(n.recusa, ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
    if (n.escreveSerie) q.FieldByName(QStringLiteral("SERIE")).SetAsString(n.serie);
    if (n.escreveNumero) {
        q.FieldByName(QStringLiteral("NOTA_SAIDA")).SetAsFloat(n.numero);
        // Remembered so that ConfirmaNumero can tell at save time whether the user replaced this
        // number.
        numeroCalculado_ = n.numero;
    }
}

// Collects the company's parameters, the category's traits from the detail form and the NF-e
// settings into one structure, hands it to the numbering rules and writes back what they decide.
void TF_Nota_Avulsa::ValidarCategoria_ComValidacao() {
    TF_Nota_Avulsa_Detalhe* d = F_Nota_Avulsa_Detalhe;
    const QVariant empresa = Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
    Q_Parametros.Open();
    outgoing::EntradaNumeracaoCategoria e;
    e.empresa = empresa.toDouble();
    e.sequencialNotaSaida = Q_Nota_Saida.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat();
    e.categoria = Q_Nota_Saida.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).AsFloat();
    // A company without a parameter row leaves these entries at the defaults of the structure.
    if (!Q_Parametros.IsEmpty()) {
        e.especieParametros = Q_Parametros.FieldByName(QStringLiteral("ESPECIE")).AsString();
        e.serieParametros = Q_Parametros.FieldByName(QStringLiteral("SERIE")).AsString();
        e.especieNfse = Q_Parametros.FieldByName(QStringLiteral("ESPECIE_NFSE")).AsString();
        e.serieNfse = Q_Parametros.FieldByName(QStringLiteral("SERIE_NFSE")).AsString();
        e.controlaNumeracaoNota = Q_Parametros.FieldByName(QStringLiteral("CONTROLA_NUMERACAO_NOTA")).AsInteger();
    }
    e.notaServicoEletronica = d != nullptr ? int(d->NOTA_SERVICO_ELETRONICA) : 0;
    e.nfeProdutorRural = d != nullptr ? int(d->NFE_PRODUTOR_RURAL) : 0;
    e.utilizaNfe = utiliza_nfe;
    e.tipoAmbiente = tipo_ambiente;
    e.ramoAtividade = RamoAtividadeEmpresa(e.empresa);
    e.calculoFaturamento = BuscaConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString();
    EscreveNumeracao(outgoing::ValidarCategoriaComValidacao(db::Data_Base(), e));
}

// The short way: company and category alone determine the numbering, and the parameters and NF-e
// settings are not consulted here. The result is written by the same method, so a refusal is
// handled alike in both.
void TF_Nota_Avulsa::ValidarCategoria_SemValidacao() {
    EscreveNumeracao(outgoing::ValidarCategoriaSemValidacao(db::Data_Base(),
                                                            Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(),
                                                            Q_Nota_Saida.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).AsFloat()));
}
