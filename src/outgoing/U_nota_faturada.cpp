/*
 * Lists the invoices billed for one shipping list in a grid and lets the user add, change, delete,
 * release and annotate them, with totals in the footer. FormCreate builds the editors, FormShow
 * reads the configuration and the company's branch to decide which buttons and print queries
 * apply, and Ativa_Query loads the rows. From then on the dataset events carry the rules:
 * AfterScroll sets the buttons for the current invoice, AfterInsert fills defaults, BeforePost
 * validates and AfterPost stores what no editor will. The button clicks log, call the editor and
 * reload the list, also after a failure. The shipping list itself comes from the shared
 * RomaneioCorrente, which must be filled before the form is shown. Two small dialogs, one for
 * volumes and one for the observation text, work on the same dataset.
 */
#include "src/outgoing/U_nota_faturada.h"

#include <QDate>

#include <algorithm>
#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Format.h"
#include "platform/ui/Application.h"

#include "src/forms/BaseForms.h"
#include "src/frame/NumeracaoNota.h"
#include "src/frame/U_ORBEX.h"
#include "src/outgoing/NotaFaturadaRegistro.h"
#include "src/outgoing/RomaneioCorrente.h"
#include "src/outgoing/U_Faturamento_Nota_Saida.h"
#include "src/receivables/NotaSaidaServicos.h"

// Points to the latest list created, and moves back to the one before it when that list goes. The
// observation dialog finds its invoices through this pointer, so it must not outlive the form it
// names.
TF_Nota_Faturada* F_Nota_Faturada = nullptr;
// Set only while b_altera_obsClick has the dialog open, and null again afterwards.
TF_AtualizaObservacaoNota* F_AtualizaObservacaoNota = nullptr;

namespace {

const QString kForm = QStringLiteral("F_Nota_Faturada");
const QString kSemSelecao = QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !");
// Shared by the legend label in the footer and the row drawing, so that both show a denied invoice
// in the same colour.
constexpr ui::TColor kCorDenegada = 10853917;

// The invoices of one shipping list that are not manual ones, with what the list, its
// rules and the printing routines read of their order, category, customer, carrier and
// company. The employee row of the login is part of the join: a login without one sees
// no invoice.
QStringList notaFiscalSql() {
    // The window functions sit outside the DISTINCT subquery so that they run over the final rows.
    // LINHA repeats the row count on each row, and MAIOR_NOTA the highest number in the list: with
    // invoices 101, 102 and 103 it is 103 everywhere, and undo is offered only on the row whose
    // own number equals it. NVL on ORIGEM keeps rows without an origin, since a plain comparison
    // with null would drop them.
    return {
        QStringLiteral("SELECT /*PRG# 4492*/ X.*, COUNT(*) OVER () LINHA, MAX(X.NOTA_SAIDA) OVER () MAIOR_NOTA FROM ("),
        QStringLiteral("SELECT DISTINCT P.NUMERO_PEDIDO, NVL(P.TIPO_MERCADO, 'I') TIPO_MERCADO, NS.*,"),
        QStringLiteral("       SUBSTR(TO_CHAR(ORBEX_VEN.CODIGO_NATUREZA(NS.SEQUENCIAL_NOTA_SAIDA)), 1, 20) CODIGO_NATUREZA_OPERACAO,"),
        QStringLiteral("       SUBSTR(ORBEX_VEN.DESCRICAO_NATUREZA(NS.SEQUENCIAL_NOTA_SAIDA), 1, 20) DESCRICAO_NATUREZA_OPERACAO,"),
        QStringLiteral("       CP.DESCRICAO DESCRICAO_CATEGORIA, CP.OPERACAO OPERACAO_PEDIDO, CP.SERIE SERIE_CATEGORIA,"),
        QStringLiteral("       CP.ESPECIE ESPECIE_CATEGORIA, NVL(CP.GERA_DOC_SEM_VALIDADE_FISCAL, 0) GERA_DOC_SEM_VALIDADE_FISCAL,"),
        QStringLiteral("       TR.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA, C.RAZAO_SOCIAL, EN.NOME_FANTASIA NOME_FANTAZIA,"),
        QStringLiteral("       CASE NS.SITUACAO WHEN 'G' THEN 'Gerada' WHEN 'I' THEN 'Impressa' WHEN 'C' THEN 'Cancelada'"),
        QStringLiteral("                        WHEN 'R' THEN 'Denegada' ELSE '' END DESCRICAO_SITUACAO,"),
        QStringLiteral("       CASE WHEN EC.TIPO = 'CO' THEN 'Sim' ELSE 'Não' END BOLETO,"),
        QStringLiteral("       CASE WHEN EC.TIPO = 'CA' THEN 'Sim' ELSE 'Não' END DUPLICATA,"),
        QStringLiteral("       NVL(F.ALTERAR_NOTA_SAIDA, 0) ALTERAR_NOTA_SAIDA, PA.CODIGO_PAIS,"),
        QStringLiteral("       REGEXP_REPLACE(E.CGC, '[^0-9]', '', 'g') CNPJ, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.SIF,"),
        QStringLiteral("       (SELECT COUNT(*) FROM ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER RT"),
        QStringLiteral("         WHERE RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("           AND RT.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO) EXISTE_TITULO"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA NS"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.TRANSPORTADORA TR ON TR.SEQUENCIAL_TRANSPORTADORA = NS.SEQUENCIAL_TRANSPORTADORA"),
        QStringLiteral("  JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = C.ID_ENTIDADE"),
        QStringLiteral("  JOIN ORBEX_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral("  JOIN ORBEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA"),
        QStringLiteral("  JOIN ORBEX_FIS.PAIS PA ON PA.ID_PAIS = E.ID_PAIS"),
        QStringLiteral("  JOIN ORBEX_RH.FUNCIONARIO F ON F.USERNAME = UPPER(SESSION_USER::TEXT)"),
        QStringLiteral(" WHERE NS.SEQUENCIAL_ROMANEIO = :romaneio AND :romaneio > 0"),
        QStringLiteral("   AND NS.SEQUENCIAL_NOTA_SAIDA > 0 AND NVL(NS.ORIGEM, ' ') <> 'M'"),
        QStringLiteral(") X"),
        QStringLiteral(" /* Clausula ORDER BY */ ORDER BY X.NOTA_SAIDA"),
    };
}

// The columns the update object writes besides the key and the number.
const QStringList& colunasGravadas() {
    // The constructor builds the insert and the update from this one list, so a column added here
    // is written by both. It must be a real column of NOTA_SAIDA; joined or computed ones such as
    // RAZAO_SOCIAL, BOLETO or DESCRICAO_SITUACAO would make the statements fail.
    static const QStringList colunas{
        QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("ESPECIE"),
        QStringLiteral("SERIE"), QStringLiteral("DATA_SAIDA"), QStringLiteral("DATA_EMISSAO"),
        QStringLiteral("TOTAL_PRODUTOS"), QStringLiteral("VALOR_TOTAL"), QStringLiteral("QUANTIDADE_VOLUMES"),
        QStringLiteral("ESPECIE_VOLUMES"), QStringLiteral("MARCA"), QStringLiteral("SITUACAO"),
        QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("PESO_LIQUIDO"), QStringLiteral("PESO_BRUTO"),
        QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), QStringLiteral("TIPO_FRETE"),
        QStringLiteral("FRETE"), QStringLiteral("OBSERVACOES"), QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral("OBSERVACOES_CORPO"), QStringLiteral("SELO_FISCAL"), QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
        QStringLiteral("ALIQUOTA_FRETE"), QStringLiteral("SELO_FISCAL_NUMERO"), QStringLiteral("SELO_FISCAL_DIGITO"),
        QStringLiteral("SELO_FISCAL_SERIE"),
    };
    return colunas;
}

// The dates go without their time.
QString valorGravado(const QString& coluna) {
    // The result goes into the SQL text, not into a value: DATA_SAIDA gives
    // "TRUNC(CAST(:DATA_SAIDA AS TIMESTAMP))" while MARCA gives ":MARCA".
    if (coluna == QLatin1String("DATA_SAIDA") || coluna == QLatin1String("DATA_EMISSAO"))
        return QStringLiteral("TRUNC(CAST(:%1 AS TIMESTAMP))").arg(coluna);
    return QLatin1Char(':') + coluna;
}

// The lists alive, in the order they were created: the latest one is F_Nota_Faturada
// (the manual-invoice list's hidden one and a shown one may live together).
std::vector<TF_Nota_Faturada*>& listasVivas() {
    // The pointers are not owned. A list is added by its constructor and taken out by FormDestroy
    // or, failing that, by the destructor; the last element is the one F_Nota_Faturada falls back
    // to.
    static std::vector<TF_Nota_Faturada*> listas;
    return listas;
}

QString texto(const db::DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)).AsString(); }

QString dataDoServidor() { return DataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy")); }

// A column of width 0 is not shown at all.
void largura(ui::TColumn* coluna, int l) {
    coluna->SetWidth(l);
    coluna->SetVisible(l > 0);
}

}  // namespace

TF_Nota_Faturada::TF_Nota_Faturada(QWidget* owner)
    : TF_EntryGrid2(owner, QStringLiteral("F_Nota_Faturada")),
      Q_Nota_Fiscal(db::Data_Base()),
      Upd_Nota_Fiscal(db::Data_Base()),
      Q_Total(db::Data_Base()),
      Q_Peso_Romaneio(db::Data_Base()),
      Q_Parametros(db::Data_Base()),
      Q_Romaneio(db::Data_Base()),
      Q_VerificaFreteCTRC(db::Data_Base()),
      Q_VerificaMarchant(db::Data_Base()),
      Q_VerificaDistribuicao(db::Data_Base()),
      Q_Distribuido(db::Data_Base()),
      Q_ItemPedidoLote(db::Data_Base()),
      Q_VerificaBExcluir(db::Data_Base()),
      Q_Exportacao_Frete_Pelcano(db::Data_Base()),
      Q_Somas(db::Data_Base()),
      Q_Imprime_Nota(db::Data_Base()),
      Q_Impressao_Duplicata(db::Data_Base()),
      Q_Impressao_Duplicata_MetodoC(db::Data_Base()),
      Q_DuplicataSemTitulo(db::Data_Base()),
      Q_Duplicata_Marchant(db::Data_Base()) {
    // The newest list takes the global at once, before it is shown. The push that follows keeps
    // the earlier ones findable, so that they can take over again.
    F_Nota_Faturada = this;
    listasVivas().push_back(this);
    SetCaption(QStringLiteral("Notas Faturadas"));

    Q_Nota_Fiscal.Name = QStringLiteral("Q_Nota_Fiscal");
    Q_Nota_Fiscal.SQL = notaFiscalSql();
    // Posted rows stay in the cache until ApplyUpdates runs the three statements of
    // Upd_Nota_Fiscal. They are written by hand because the select joins several tables and only
    // NOTA_SAIDA may be changed through it.
    Q_Nota_Fiscal.CachedUpdates = true;
    Q_Nota_Fiscal.UpdateObject = &Upd_Nota_Fiscal;
    {
        // The three statements grow side by side in one loop, which keeps the column list and the
        // value list of the insert in the same order. For MARCA the loop adds "MARCA,", ":MARCA,"
        // and "MARCA = :MARCA,".
        QStringList insercao{QStringLiteral("INSERT INTO /*PRG# 4492*/ ORBEX_MAT.NOTA_SAIDA ("),
                             QStringLiteral("  SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA,")};
        QStringList valores{QStringLiteral("VALUES ("), QStringLiteral("  :SEQUENCIAL_NOTA_SAIDA, :NOTA_SAIDA,")};
        // The key and NOTA_SAIDA are left out of the update, so an invoice number is stored by the
        // insert alone and later changes to a row don't rewrite it.
        QStringList alteracao{QStringLiteral("UPDATE /*PRG# 4492*/ ORBEX_MAT.NOTA_SAIDA SET")};
        const QStringList& colunas = colunasGravadas();
        for (int i = 0; i < colunas.size(); ++i) {
            // No comma after the last column, or the closing parenthesis and the WHERE would
            // follow a dangling one.
            const QString fim = i + 1 < colunas.size() ? QStringLiteral(",") : QString();
            insercao << QStringLiteral("  ") + colunas[i] + fim;
            valores << QStringLiteral("  ") + valorGravado(colunas[i]) + fim;
            alteracao << QStringLiteral("  %1 = %2").arg(colunas[i], valorGravado(colunas[i])) + fim;
        }
        insercao << QStringLiteral(")");
        valores << QStringLiteral(")");
        alteracao << QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :OLD_SEQUENCIAL_NOTA_SAIDA");
        Upd_Nota_Fiscal.InsertSQL = insercao + valores;
        Upd_Nota_Fiscal.ModifySQL = alteracao;
        Upd_Nota_Fiscal.DeleteSQL = {QStringLiteral(
            "DELETE /*PRG# 4492*/ FROM ORBEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :OLD_SEQUENCIAL_NOTA_SAIDA")};
    }

    // Cancelled (C) and denied (R) invoices don't count towards the value. SUM over no rows gives
    // null, not zero, and still returns one row.
    Q_Total.SQL = {QStringLiteral("SELECT /*PRG# 4492*/ SUM(VALOR_TOTAL) TOTAL FROM ORBEX_MAT.NOTA_SAIDA"),
                   QStringLiteral(" WHERE SEQUENCIAL_ROMANEIO = :romaneio AND SEQUENCIAL_NOTA_SAIDA > 0"),
                   QStringLiteral("   AND NVL(ORIGEM, ' ') <> 'M' AND NVL(SITUACAO, ' ') NOT IN ('C', 'R')")};
    // The weight is summed from the product items rather than from the weight columns of the
    // invoices, so it can differ from the PESO_LIQUIDO that Q_Somas adds up.
    Q_Peso_Romaneio.SQL = {QStringLiteral("SELECT /*PRG# 4492*/ NVL(SUM(I.PESO), 0) PESO FROM ORBEX_VEN.ITEM_SAIDA_PRODUTO I"),
                           QStringLiteral("  JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"),
                           QStringLiteral(" WHERE NS.SEQUENCIAL_ROMANEIO = :romaneio AND NVL(NS.ORIGEM, ' ') <> 'M'"),
                           QStringLiteral("   AND NVL(NS.SITUACAO, ' ') NOT IN ('C', 'R')")};
    Q_Parametros.SQL = {
        QStringLiteral("SELECT /*PRG# 4492*/ IMPRIME_FRETE_NOTA, UTILIZA_SELO_FISCAL, PERCENTUAL_BASE, SERIE, IMPRIME_TIPO_NOTA,"),
        QStringLiteral("       IMPRIME_IPI_NOTA, DESCONTO_FRETE_ITEM, CFOP_FRETE_DE, CFOP_FRETE_FE, FORNECEDOR_FRETE,"),
        QStringLiteral("       TRAVAR_FAT_VALOR_DIVERGENTE, SEQUENCIAL_TRANSPORTADORA"),
        QStringLiteral("  FROM ORBEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :codigo_empresa")};
    // Returns a row only when the carrier of the shipping list is also registered as a company of
    // branch TRAN. The two tax numbers are compared by digits alone, so "12.345/6" and "123456"
    // match. FormShow asks only whether a row came back.
    Q_Romaneio.SQL = {QStringLiteral("SELECT /*PRG# 4492*/ R.* FROM ORBEX_VEN.ROMANEIO R"),
                      QStringLiteral("  JOIN ORBEX_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA"),
                      QStringLiteral(" WHERE R.SEQUENCIAL_ROMANEIO = :romaneio"),
                      QStringLiteral("   AND EXISTS (SELECT 1 FROM ORBEX_FIS.EMPRESA E WHERE E.RAMO_ATIVIDADE = 'TRAN'"),
                      QStringLiteral("                AND REGEXP_REPLACE(E.CGC, '[^0-9]', '', 'g') = REGEXP_REPLACE(T.CGC, '[^0-9]', '', 'g'))")};
    // Returns the live invoices that have no freight record yet. One such row is enough to turn
    // the freight button's caption into "Gerar CTRC".
    Q_VerificaFreteCTRC.SQL = {
        QStringLiteral("SELECT /*PRG# 4492*/ NS.SEQUENCIAL_NOTA_SAIDA FROM ORBEX_MAT.NOTA_SAIDA NS"),
        QStringLiteral(" WHERE NS.SEQUENCIAL_ROMANEIO = :romaneio AND NVL(NS.SITUACAO, ' ') NOT IN ('C', 'R')"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM ORBEX_PEC.FRETE_CTRC F WHERE F.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)")};
    // A COUNT without grouping returns exactly one row, which is why QUANTIDADE is read without
    // asking first whether the query is empty. The same holds for Q_Distribuido.
    Q_VerificaMarchant.SQL = {
        QStringLiteral("SELECT /*PRG# 4492*/ COUNT(*) QUANTIDADE FROM ORBEX_VEN.PEDIDO P"),
        QStringLiteral("  JOIN ORBEX_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE"),
        QStringLiteral(" WHERE P.SEQUENCIAL_ROMANEIO = :romaneio AND R.ID_TIPO_COMISSAO = 3")};
    Q_VerificaDistribuicao.SQL = {QStringLiteral(
        "SELECT /*PRG# 4492*/ 1 DISTRIBUIDO FROM ORBEX_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :romaneio AND DISTRIBUIR = 'C'")};
    // Counts the lots already marked as distributed and tied to an invoice item. Zero is the case
    // that matters: FormShow then lets the user's right to change invoices decide on adding and
    // deleting.
    Q_Distribuido.SQL = {QStringLiteral("SELECT /*PRG# 4492*/ COUNT(*) QUANTIDADE FROM ORBEX_VEN.ITEM_PEDIDO_LOTE L"),
                         QStringLiteral("  JOIN ORBEX_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO"),
                         QStringLiteral("  JOIN ORBEX_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO"),
                         QStringLiteral(" WHERE P.SEQUENCIAL_ROMANEIO = :romaneio AND L.DISTRIBUIDO = 1"),
                         QStringLiteral("   AND L.ID_ITEM_SAIDA_PRODUTO IS NOT NULL")};
    Q_ItemPedidoLote.SQL = {QStringLiteral("SELECT /*PRG# 4492*/ COUNT(*) QUANTIDADE FROM ORBEX_VEN.ITEM_PEDIDO_LOTE L"),
                            QStringLiteral("  JOIN ORBEX_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO"),
                            QStringLiteral("  JOIN ORBEX_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO"),
                            QStringLiteral(" WHERE P.SEQUENCIAL_ROMANEIO = :romaneio")};
    // A row here means the order already has a cancelled or denied invoice, and AfterScroll then
    // keeps the delete button off for the order's other invoices.
    Q_VerificaBExcluir.SQL = {QStringLiteral("SELECT /*PRG# 4492*/ SEQUENCIAL_NOTA_SAIDA FROM ORBEX_MAT.NOTA_SAIDA"),
                              QStringLiteral(" WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido AND SITUACAO IN ('C', 'R')")};
    Q_Exportacao_Frete_Pelcano.SQL = {
        QStringLiteral("SELECT /*PRG# 4492*/ NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA, NS.SERIE, NS.DATA_EMISSAO, NS.VALOR_TOTAL,"),
        QStringLiteral("       NS.PESO_BRUTO, NS.PESO_LIQUIDO, NS.QUANTIDADE_VOLUMES, C.RAZAO_SOCIAL, C.CGC"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA NS JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"),
        QStringLiteral(" WHERE NS.SEQUENCIAL_ROMANEIO = :romaneio AND NVL(NS.SITUACAO, ' ') NOT IN ('C', 'R')"),
        QStringLiteral(" ORDER BY NS.NOTA_SAIDA")};
    Q_Somas.SQL = {QStringLiteral("SELECT /*PRG# 4492*/ NVL(SUM(NS.PESO_BRUTO), 0) PESO_BRUTO, NVL(SUM(NS.PESO_LIQUIDO), 0) PESO_LIQUIDO,"),
                   QStringLiteral("       NVL(SUM(NS.QUANTIDADE_VOLUMES), 0) VOLUMES, NVL(SUM(NS.VALOR_TOTAL), 0) VALOR_TOTAL"),
                   QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA NS"),
                   QStringLiteral(" WHERE NS.SEQUENCIAL_ROMANEIO = :romaneio AND NVL(NS.SITUACAO, ' ') NOT IN ('C', 'R')")};

    // The handlers capture this. The query is a member of the form, so it can't call them after
    // the form is gone.
    Q_Nota_Fiscal.AfterOpen = [this](db::DataSet& d) { Q_Nota_FiscalAfterOpen(d); };
    Q_Nota_Fiscal.AfterScroll = [this](db::DataSet& d) { Q_Nota_FiscalAfterScroll(d); };
    Q_Nota_Fiscal.AfterInsert = [this](db::DataSet& d) { Q_Nota_FiscalAfterInsert(d); };
    Q_Nota_Fiscal.BeforePost = [this](db::DataSet& d) { Q_Nota_FiscalBeforePost(d); };
    Q_Nota_Fiscal.AfterPost = [this](db::DataSet& d) { Q_Nota_FiscalAfterPost(d); };
    Q_Nota_Fiscal.BeforeDelete = [this](db::DataSet& d) { Q_Nota_FiscalBeforeDelete(d); };
    Q_Nota_Fiscal.AfterDelete = [this](db::DataSet& d) { Q_Nota_FiscalAfterDelete(d); };
    // Throwing from here makes ApplyUpdates fail as a whole, so the caller's catch block runs and
    // rolls back. The SQL state and the statement travel along in the new exception.
    Q_Nota_Fiscal.OnUpdateError = [](db::DataSet&, const db::EDatabaseError& e, db::UpdateKind, db::UpdateAction&) {
        throw db::EDatabaseError(e.Message(), e.SqlState(), e.Statement());
    };
    ConsultasImpressao();
    CriaTela();
}

// Leaves the register of living lists for a form that never went through FormDestroy.
TF_Nota_Faturada::~TF_Nota_Faturada() {
    // A list freed without its destruction step is forgotten all the same.
    std::vector<TF_Nota_Faturada*>& vivas = listasVivas();
    // After FormDestroy the pointer is no longer in the vector, remove finds nothing and erase
    // gets an empty range.
    vivas.erase(std::remove(vivas.begin(), vivas.end(), this), vivas.end());
    if (F_Nota_Faturada == this) {
        F_Nota_Faturada = vivas.empty() ? nullptr : vivas.back();
        if (F_Nota_Faturada == nullptr) nota_saida::RegistraNotaFaturada(nullptr);
    }
}

// Builds the window from small tables. Each table entry holds the address of the member pointer
// that receives the control, so a new button needs an entry and a member, plus its OnClick in the
// last block. Buttons must exist before that block, because it dereferences them.
void TF_Nota_Faturada::CriaTela() {
    SetClientSize(1100, 600);
    // The buttons and menu items inherited from the base form are hidden, since this list has its
    // own set for the same actions.
    for (ui::TControl* b : std::initializer_list<ui::TControl*>{B_Novo, B_Altera, B_Exclui, B_Filtro, B_Print}) b->SetVisible(false);
    for (ui::TMenuItem* m : {Novo1, Altera1, Exclui1, Filtro1, Imprime1}) m->SetVisible(false);

    struct Botao {
        ui::TSpeedButton** alvo;
        const char* nome;
        const char* caption;
        const char* dica;
        forms::Glifo glifo;
    };
    const Botao barra[] = {
        {&b_imprime_nota, "b_imprime_nota", "&Nota Fiscal", "Imprime as notas selecionadas", forms::Glifo::Imprime},
        {&b_imprime_boleto, "b_imprime_boleto", "&Boleto", "Imprime os boletos das notas", forms::Glifo::Imprime},
        {&b_imprime_duplicata, "b_imprime_duplicata", "&Duplicata", "Imprime as duplicatas das notas selecionadas", forms::Glifo::Imprime},
        {&b_cancela, "b_cancela", "&Cancela", "Cancela a nota", forms::Glifo::Cancela},
        {&b_desfazer, "b_desfazer", "&Desfazer", "Desfaz o faturamento do romaneio", forms::Glifo::Exclui},
        {&b_seleciona_todos, "b_seleciona_todos", "Selecionar &Todos", "Seleciona todas as notas", forms::Glifo::OK},
        {&b_volumes, "b_volumes", "&Alterar Volumes", "Altera os volumes das notas", forms::Glifo::Altera},
        {&b_altera_obs, "b_altera_obs", "Alterar Obs", "Altera a observação das notas selecionadas", forms::Glifo::Altera},
        {&b_libera_notas, "b_libera_notas", "Liberar Notas", "Libera as notas selecionadas para nova impressão", forms::Glifo::Novo},
        {&b_ctrc, "b_ctrc", "CTRC", "Conhecimentos de transporte das notas", forms::Glifo::Detalhe},
        {&b_ordem_entrega, "b_ordem_entrega", "&Ordem Entrega", "Imprime a ordem de entrega", forms::Glifo::Imprime},
    };
    // Gives the toolbar position, from 10 for b_imprime_nota to 20 for b_ordem_entrega. Moving an
    // entry in the table moves the button.
    int ordem = 10;
    for (const Botao& b : barra)
        *b.alvo = forms::CriaBotaoBarra(ToolBar1, QString::fromLatin1(b.nome), QString::fromUtf8(b.caption),
                                        QString::fromUtf8(b.dica), b.glifo, ordem++);
    b_seleciona_todos->SetWidth(102);
    b_volumes->SetWidth(102);
    b_libera_notas->SetWidth(90);
    b_ordem_entrega->SetWidth(95);
    b_ctrc->SetWidth(75);

    Panel_Botoes = new ui::TPanel(this, QStringLiteral("Panel_Botoes"));
    Panel_Botoes->SetAlign(ui::alLeft);
    Panel_Botoes->SetWidth(104);
    Panel_Botoes->SetCaption({});
    QWidget* lateral = Panel_Botoes->ClientWidget();
    const Botao lado[] = {
        {&b_adiciona, "b_adiciona", "&Adiciona", "Adiciona uma nota ao romaneio", forms::Glifo::Novo},
        {&b_modifica, "b_modifica", "&Modifica", "Modifica a nota", forms::Glifo::Altera},
        {&b_exclui, "b_exclui", "&Exclui", "Exclui a nota", forms::Glifo::Exclui},
        {&b_receituario, "b_receituario", "&Receituário", "Emite e imprime os receituários agronômicos", forms::Glifo::Detalhe},
    };
    // Matched by index with the entries of lado. The first and last values return as 31 and 120 in
    // FormShow and AfterScroll, where the prescription button moves up when the manual buttons are
    // hidden, so a change here has to be made there too.
    const int topos[] = {31, 60, 89, 120};
    for (int i = 0; i < 4; ++i) {
        auto* b = new ui::TSpeedButton(lateral, QString::fromLatin1(lado[i].nome));
        b->SetBounds(4, topos[i], 96, 27);
        b->SetCaption(QString::fromUtf8(lado[i].caption));
        b->SetHint(QString::fromUtf8(lado[i].dica));
        *lado[i].alvo = b;
    }

    Panel_Rodape = new ui::TPanel(this, QStringLiteral("Panel_Rodape"));
    Panel_Rodape->SetAlign(ui::alBottom);
    Panel_Rodape->SetHeight(30);
    Panel_Rodape->SetCaption({});
    QWidget* r = Panel_Rodape->ClientWidget();
    Label_Quantidade = forms::CriaRotulo(r, QStringLiteral("Label_Quantidade"), QStringLiteral("Quantidade"), 8, 8);
    L_Quantidade = forms::CriaRotulo(r, QStringLiteral("L_Quantidade"), {}, 72, 8);
    // With automatic sizing off, a growing number can't push into the next label: this one ends at
    // 72 + 50 = 122 and the next starts at 130. The value and weight labels follow the same
    // pattern.
    L_Quantidade->SetAutoSize(false);
    L_Quantidade->SetWidth(50);
    Label_Valor_Total = forms::CriaRotulo(r, QStringLiteral("Label_Valor_Total"), QStringLiteral("Valor Total"), 130, 8);
    L_Total = forms::CriaRotulo(r, QStringLiteral("L_Total"), {}, 196, 8);
    L_Total->SetAutoSize(false);
    L_Total->SetWidth(110);
    Label_Peso_Total = forms::CriaRotulo(r, QStringLiteral("Label_Peso_Total"), QStringLiteral("Peso Total"), 316, 8);
    L_Peso = forms::CriaRotulo(r, QStringLiteral("L_Peso"), {}, 380, 8);
    L_Peso->SetAutoSize(false);
    L_Peso->SetWidth(110);
    struct Legenda {
        ui::TLabel** alvo;
        const char* nome;
        const char* caption;
        ui::TColor cor;
    };
    const Legenda legendas[] = {{&L_Gerada, "L_Gerada", "Gerada", ui::clGreen},
                                {&L_Impressa, "L_Impressa", "Impressa", ui::clBlack},
                                {&L_Cancelada, "L_Cancelada", "Cancelada", ui::clGray},
                                {&L_Denegada, "L_Denegada", "Denegada", kCorDenegada}};
    // The legend labels land at 700, 790, 880 and 970, to the right of the totals, which end at
    // 490.
    int esquerda = 700;
    for (const Legenda& l : legendas) {
        *l.alvo = forms::CriaRotulo(r, QString::fromLatin1(l.nome), QString::fromUtf8(l.caption), esquerda, 8);
        (*l.alvo)->SetFontColor(l.cor);
        esquerda += 90;
    }

    DBGrid1 = new ui::TDBGrid(this, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(ui::alClient);
    // Multiple selection is added to the existing options. Releasing invoices and changing their
    // observation both work on SelectedRows.
    DBGrid1->SetOptions(DBGrid1->Options() | ui::dgMultiSelect);
    DBGrid1->SetDataSource(&DS_Nota_Fiscal);
    // The last value marks columns open to editing, but it takes effect only while the grid as a
    // whole is not read-only, which AfterScroll decides. Width 0 still creates the column, hidden,
    // because FormShow later looks up the seal and trade-name columns by field and changes their
    // width.
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
        bool editavel;
    } colunas[] = {
        {"NUMERO_PEDIDO", "Pedido", 60, false},
        {"SEQUENCIAL_CATEGORIA_PEDIDO", "Categoria", 60, true},
        {"NOTA_SAIDA", "Nota Fiscal", 70, false},
        {"CODIGO_CLIENTE", "Cliente", 55, false},
        {"RAZAO_SOCIAL", "Razão Social", 225, false},
        {"NOME_FANTAZIA", "Fantasia", 0, false},
        {"VALOR_TOTAL", "Valor", 85, false},
        {"DESCRICAO_SITUACAO", "Situação", 65, false},
        {"BOLETO", "Boleto", 45, false},
        {"DUPLICATA", "Duplicata", 55, false},
        {"SELO_FISCAL_NUMERO", "Selo Fiscal", 0, true},
        {"SELO_FISCAL_DIGITO", "Díg.", 30, true},
        {"SELO_FISCAL_SERIE", "Serie", 35, true},
        {"DATA_EMISSAO", "Emissão", 75, true},
        {"DATA_SAIDA", "Saída", 75, true},
    };
    for (const auto& c : colunas) {
        ui::TColumn* coluna = DBGrid1->AddColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura);
        coluna->SetReadOnly(!c.editavel);
        coluna->SetVisible(c.largura > 0);
    }
    Grid = DBGrid1;

    const auto item = [this](const char* nome, const char* caption, const ui::TShortCut& atalho, ui::TNotifyEvent acao) {
        return forms::CriaItemMenu(PopupMenu1, QString::fromLatin1(nome), QString::fromUtf8(caption), atalho, std::move(acao));
    };
    // The menu items don't call the handlers directly. They press the matching button, so a
    // shortcut such as Ctrl+Delete obeys the state that FormShow and AfterScroll gave that button.
    Adiciona1 = item("Adiciona1", "&Adiciona", ui::ShortCut(ui::VK_INSERT, 0), [this](ui::TObject*) { ClicaSeHabilitado(b_adiciona); });
    Modifica1 = item("Modifica1", "&Modifica", ui::ShortCut(ui::VK_RETURN, 0), [this](ui::TObject*) { ClicaSeHabilitado(b_modifica); });
    ExcluiNota1 = item("ExcluiNota1", "&Exclui", ui::ShortCut(ui::VK_DELETE, ui::ssCtrl),
                       [this](ui::TObject*) { ClicaSeHabilitado(b_exclui); });
    Cancela1 = item("Cancela1", "&Cancela", ui::ShortCut('C', ui::ssAlt), [this](ui::TObject*) { ClicaSeHabilitado(b_cancela); });
    NotaFiscal1 = item("NotaFiscal1", "&Nota Fiscal", ui::ShortCut('N', ui::ssAlt),
                       [this](ui::TObject*) { ClicaSeHabilitado(b_imprime_nota); });
    Boleto1 = item("Boleto1", "&Boleto", ui::ShortCut('B', ui::ssAlt), [this](ui::TObject*) { ClicaSeHabilitado(b_imprime_boleto); });
    Duplicata1 = item("Duplicata1", "&Duplicata", ui::ShortCut('D', ui::ssAlt),
                      [this](ui::TObject*) { ClicaSeHabilitado(b_imprime_duplicata); });
    SelecionarTodos1 = item("SelecionarTodos1", "Selecionar &Todos", ui::ShortCut('T', ui::ssAlt),
                            [this](ui::TObject*) { ClicaSeHabilitado(b_seleciona_todos); });
    Legenda1 = item("Legenda1", "&Legenda", ui::ShortCut('L', ui::ssAlt), nullptr);

    b_adiciona->OnClick = [this](ui::TObject* s) { b_adicionaClick(s); };
    b_modifica->OnClick = [this](ui::TObject* s) { b_modificaClick(s); };
    b_exclui->OnClick = [this](ui::TObject* s) { b_excluiClick(s); };
    b_seleciona_todos->OnClick = [this](ui::TObject* s) { b_seleciona_todosClick(s); };
    b_volumes->OnClick = [this](ui::TObject* s) { b_volumesClick(s); };
    b_altera_obs->OnClick = [this](ui::TObject* s) { b_altera_obsClick(s); };
    b_libera_notas->OnClick = [this](ui::TObject* s) { b_libera_notasClick(s); };
    // The printing, cancellation, undo, prescription, delivery-order and freight buttons
    // are connected by the files of those operations.
    b_imprime_nota->OnClick = [this](ui::TObject* s) { b_imprime_notaClick(s); };
    b_imprime_boleto->OnClick = [this](ui::TObject* s) { b_imprime_boletoClick(s); };
    b_imprime_duplicata->OnClick = [this](ui::TObject* s) { b_imprime_duplicataClick(s); };
    b_cancela->OnClick = [this](ui::TObject* s) { b_cancelaClick(s); };
    b_desfazer->OnClick = [this](ui::TObject* s) { b_desfazerClick(s); };
    b_receituario->OnClick = [this](ui::TObject* s) { b_receituarioClick(s); };
    b_ordem_entrega->OnClick = [this](ui::TObject* s) { b_ordem_entregaClick(s); };
    b_ctrc->OnClick = [this](ui::TObject* s) { b_ctrcClick(s); };
    DBGrid1->OnDblClick = [this](ui::TObject* s) { DBGrid1DblClick(s); };
    DBGrid1->OnDrawColumnCell = [this](ui::TObject* s, ui::TColumn& c, ui::TGridDrawState st, ui::TCellStyle& cs) {
        DBGrid1DrawColumnCell(s, c, st, cs);
    };
}

// Does nothing for a missing, disabled or hidden button. Hidden counts as well because some
// buttons are switched off through visibility alone, such as the manual ones.
void TF_Nota_Faturada::ClicaSeHabilitado(ui::TSpeedButton* botao) {
    if (botao != nullptr && botao->Enabled() && botao->Visible()) botao->Click();
}

// Prepares what must exist before the first show. The original print SQL is kept aside, the
// invoice editor and the volumes form are created for this list, and the list registers itself as
// the source of the current invoice.
void TF_Nota_Faturada::FormCreate(ui::TObject* Sender) {
    TF_EntryGrid2::FormCreate(Sender);
    MainTable = &Q_Nota_Fiscal;
    sql_impressao = Q_Imprime_Nota.SQLText();
    Faturamento_ = ui::Create<TF_Faturamento_Nota_Saida>(this);
    F_Faturamento_Nota_Saida = Faturamento_;
    nota_saida::RegistraFaturamentoNotaSaida();
    F_Nota_Faturada_Volumes = ui::Create<TF_Nota_Faturada_Volumes>(this);
    // The volumes form edits the very rows of this list, so its posts run through the same dataset
    // events as the editor's.
    F_Nota_Faturada_Volumes->SetFonte(&DS_Nota_Fiscal);
    RegistraNotaCorrente();
}

// The receivable titles saved while the list exists link to its current invoice.
void TF_Nota_Faturada::RegistraNotaCorrente() {
    // The function is asked for the invoice each time, so it follows the cursor rather than
    // freezing today's row. It returns an empty value for a closed or empty list. As it captures
    // this, it must be replaced before the form goes, which FormDestroy does.
    nota_saida::RegistraNotaFaturada([this]() -> QVariant {
        if (!Q_Nota_Fiscal.Active() || Q_Nota_Fiscal.IsEmpty()) return {};
        return Q_Nota_Fiscal.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value();
    });
}

void TF_Nota_Faturada::FormDestroy(ui::TObject* Sender) {
    // Frees the two helper forms, leaves the register and hands the role of current list to the
    // one created before it.
    TF_EntryGrid2::FormDestroy(Sender);
    if (F_Nota_Faturada_Volumes != nullptr) {
        F_Nota_Faturada_Volumes->Free();
        F_Nota_Faturada_Volumes = nullptr;
    }
    if (Faturamento_ != nullptr) {
        // The global may already belong to the editor of a later list, so it is cleared only when
        // it still names this one.
        if (F_Faturamento_Nota_Saida == Faturamento_) F_Faturamento_Nota_Saida = nullptr;
        Faturamento_->Free();
        Faturamento_ = nullptr;
    }
    std::vector<TF_Nota_Faturada*>& vivas = listasVivas();
    vivas.erase(std::remove(vivas.begin(), vivas.end(), this), vivas.end());
    if (F_Nota_Faturada == this) {
        // The list created before this one, when there is one, counts again.
        F_Nota_Faturada = vivas.empty() ? nullptr : vivas.back();
        // The registered function still refers to the form being destroyed. Either the earlier
        // list registers its own or the slot is emptied; skipping this step would leave a call
        // into a freed object.
        if (F_Nota_Faturada != nullptr)
            F_Nota_Faturada->RegistraNotaCorrente();
        else
            nota_saida::RegistraNotaFaturada(nullptr);
    }
}

TF_Faturamento_Nota_Saida* TF_Nota_Faturada::Faturamento() const { return Faturamento_.data(); }

// Read from the shared context at each call instead of being stored in the form, so the list
// follows the context when it changes.
double TF_Nota_Faturada::RomaneioDoContexto() const { return RomaneioCorrente.romaneio.SEQUENCIAL_ROMANEIO; }

// Takes the company of the current invoice, or that of the context while the list is closed or
// empty. The branch is kept together with the company it belongs to, so scrolling through ten
// invoices of one company looks it up once, and an invoice of another company triggers a new
// lookup. Without a company it returns an empty text, which matches no branch.
QString TF_Nota_Faturada::RamoAtividade() const {
    QVariant empresa = RomaneioCorrente.empresa.CODIGO_EMPRESA;
    if (Q_Nota_Fiscal.Active() && !Q_Nota_Fiscal.IsEmpty()) empresa = Q_Nota_Fiscal.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    if (empresa.isNull()) return {};
    if (!ramoEmpresa_.isValid() || ramoEmpresa_ != empresa) {
        ramoEmpresa_ = empresa;
        ramo_ = RamoAtividadeEmpresa(empresa.toDouble());
    }
    return ramo_;
}

// Two branches, FRIG and SOAP, share the packing-company rules: numbering by series, deleting
// items and titles with the invoice, and the release button. The answer can change with the
// current row, as it rests on RamoAtividade.
bool TF_Nota_Faturada::EmpresaFrigorifico() const {
    const QString ramo = RamoAtividade();
    return ramo == QLatin1String("FRIG") || ramo == QLatin1String("SOAP");
}

// Runs both checks again for the current shipping list. Closing first matters because a new
// parameter value has no effect on rows already fetched.
void TF_Nota_Faturada::AbreContagens() {
    const double romaneio = RomaneioDoContexto();
    for (db::Query* q : {&Q_VerificaMarchant, &Q_VerificaDistribuicao}) {
        q->Close();
        q->ParamByName(QStringLiteral("romaneio")).SetAsFloat(romaneio);
        q->Open();
    }
}

// Sets up the whole screen for the current shipping list. The parameter is given before the base
// class's FormShow so that the query already has its shipping list if that step opens it. Later
// steps build on earlier ones: the seal setting comes before the loading, the branch after it, and
// the final pass over the buttons last.
void TF_Nota_Faturada::FormShow(ui::TObject* Sender) {
    const double romaneio = RomaneioDoContexto();
    Q_Nota_Fiscal.ParamByName(QStringLiteral("romaneio")).SetAsFloat(romaneio);
    TF_EntryGrid2::FormShow(Sender);
    // 1
    {
        db::Query ven(db::Data_Base());
        ven.SQL = {QStringLiteral("SELECT /*PRG# 4492*/ NVL(UTILIZA_NFE, 0) UTILIZA_NFE, NVL(IDENTIFICACAO_AMBIENTE_NFE, 0) AMBIENTE,"),
                   QStringLiteral("       NVL(TIPO_EMISSOR, 0) TIPO_EMISSOR FROM ORBEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :codigo_empresa")};
        ven.ParamByName(QStringLiteral("codigo_empresa")).SetValue(EmpresaAtual());
        ven.Open();
        // A company without a parameter row gets 0 for the three settings, as though electronic
        // invoicing were off.
        utiliza_nfe = ven.IsEmpty() ? 0 : ven.FieldByName(QStringLiteral("UTILIZA_NFE")).AsInteger();
        tipo_ambiente = ven.IsEmpty() ? 0 : ven.FieldByName(QStringLiteral("AMBIENTE")).AsInteger();
        tipo_emissor = ven.IsEmpty() ? 0 : ven.FieldByName(QStringLiteral("TIPO_EMISSOR")).AsInteger();
    }
    // Closes the door for inserts: AfterInsert refuses a new row until b_adicionaClick sets this
    // to 1.
    novo_registro = 0;
    controla_formulario = BuscaConfiguracao(QStringLiteral("controla_formulario")).toDouble();
    forma_faturamento = BuscaConfiguracao(QStringLiteral("forma_faturamento")).toString();
    // 2
    SetCaption(QStringLiteral("Notas Faturadas  -  Romaneio: ") + QString::number(qint64(romaneio)));
    // 3
    Q_Parametros.Close();
    // These parameters go by the company of the shipping list, not by EmpresaAtual() as the three
    // settings above do.
    Q_Parametros.ParamByName(QStringLiteral("codigo_empresa")).SetValue(RomaneioCorrente.empresa.CODIGO_EMPRESA);
    Q_Parametros.Open();
    utiliza_selo_fiscal_ = Q_Parametros.IsEmpty() ? 0 : Q_Parametros.FieldByName(QStringLiteral("UTILIZA_SELO_FISCAL")).AsInteger();
    ui::TColumn* selo = DBGrid1->ColumnByField(QStringLiteral("SELO_FISCAL_NUMERO"));
    largura(selo, utiliza_selo_fiscal_ == 1 ? 70 : 0);
    // AfterOpen sets the same mask, but a query opened before the seal setting was read has missed
    // it.
    if (utiliza_selo_fiscal_ == 1) Q_Nota_Fiscal.FieldByName(QStringLiteral("SELO_FISCAL_NUMERO")).EditMask = QStringLiteral("0000000 0");
    // 4
    b_desfazer->SetVisible(forma_faturamento == QLatin1String("P"));
    // Adding, changing and deleting by hand are offered only under this setting. Buttons and menu
    // items are switched together.
    const bool manual = BuscaConfiguracao(QStringLiteral("faturamento_manual")).toInt() == 1;
    for (ui::TSpeedButton* b : {b_adiciona, b_modifica, b_exclui}) b->SetVisible(manual);
    for (ui::TMenuItem* m : {Adiciona1, Modifica1, ExcluiNota1}) m->SetVisible(manual);
    // 5
    L_Quantidade->SetCaption({});
    L_Total->SetCaption({});
    // Opening the query fires AfterOpen and AfterScroll while some of their inputs, such as
    // Permite_Cancelar, are not yet known. The button states it leaves behind are provisional
    // until the last line of this method.
    Ativa_Query(romaneio);
    Q_ItemPedidoLote.Close();
    Q_ItemPedidoLote.ParamByName(QStringLiteral("romaneio")).SetAsFloat(romaneio);
    Q_ItemPedidoLote.Open();
    Q_Nota_Fiscal.First();
    // 6
    const QString ramo = RamoAtividade();
    const bool outr = ramo == QLatin1String("OUTR");
    b_volumes->SetVisible(outr);
    // A hidden button is also narrowed to one pixel; the freight button below gets the same
    // treatment.
    b_volumes->SetWidth(outr ? 102 : 1);
    // 7
    SQL_Exportacao = Q_Exportacao_Frete_Pelcano.SQLText();
    SQL_Somas = Q_Somas.SQLText();
    // 8
    Q_Romaneio.Close();
    Q_Romaneio.ParamByName(QStringLiteral("romaneio")).SetAsFloat(romaneio);
    Q_Romaneio.Open();
    // The freight button appears through the setting or, without it, when the carrier is one of
    // the system's own transport companies.
    const bool frete = BuscaConfiguracao(QStringLiteral("EXPORTACAO_FRETE")).toInt() == 1 || !Q_Romaneio.IsEmpty();
    b_ctrc->SetVisible(frete);
    b_ctrc->SetWidth(frete ? 75 : 1);
    if (frete) AtualizaCaptionFrete();
    // 9
    AbreContagens();
    const bool frigorifico = EmpresaFrigorifico();
    ui::TColumn* razao = DBGrid1->ColumnByField(QStringLiteral("RAZAO_SOCIAL"));
    ui::TColumn* fantasia = DBGrid1->ColumnByField(QStringLiteral("NOME_FANTAZIA"));
    if (!frigorifico) {
        // 10
        largura(razao, 225);
        largura(fantasia, 0);
        b_libera_notas->SetVisible(false);
        sql_impressao_duplicata = Q_Impressao_Duplicata.SQLText();
    } else {
        // 11
        if (RomaneioCorrente.TravaAdicao) b_adiciona->SetEnabled(false);
        largura(razao, 0);
        // The trade name replaces the legal name here, and gives up 33 pixels when the seal column
        // is shown next to it.
        largura(fantasia, utiliza_selo_fiscal_ == 1 ? 192 : 225);
        // Visible only with form control on and not all three electronic-invoice settings at 1.
        // With form control 1 and settings 1, 2, 1 the button shows; with 1, 1, 1 it is hidden,
        // and with form control 0 it is hidden whatever the rest.
        b_libera_notas->SetVisible(!(controla_formulario != 1 || (utiliza_nfe == 1 && tipo_ambiente == 1 && tipo_emissor == 1)));
        if (!RomaneioCorrente.MarchantOuDistribuido()) {
            // The default for packing companies. It is replaced just below when the shipping list
            // has orders of the representatives that Q_VerificaMarchant counts; an empty list
            // keeps this one.
            sql_impressao_duplicata = Q_Impressao_Duplicata_MetodoC.SQLText();
            if (!Q_Nota_Fiscal.IsEmpty()) {
                // Asked again with the shipping list stored in the invoice itself, read from the
                // first row, where the cursor was put after loading.
                Q_VerificaMarchant.Close();
                Q_VerificaMarchant.ParamByName(QStringLiteral("romaneio"))
                    .SetValue(Q_Nota_Fiscal.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).Value());
                Q_VerificaMarchant.Open();
                if (Q_VerificaMarchant.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() > 0)
                    sql_impressao_duplicata = Q_DuplicataSemTitulo.SQLText();
            }
        } else {
            sql_impressao_duplicata = Q_Duplicata_Marchant.SQLText();
            Q_Distribuido.Close();
            Q_Distribuido.ParamByName(QStringLiteral("romaneio")).SetAsFloat(romaneio);
            Q_Distribuido.Open();
            if (Q_Distribuido.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() == 0) {
                // The right to change invoices comes from the login's employee row joined into the
                // query, so it is the same on each row and the first will do. An empty list offers
                // no row to read it from and counts as no right.
                const bool altera = !Q_Nota_Fiscal.IsEmpty() && PrimeiraNota("ALTERAR_NOTA_SAIDA").toInt() == 1;
                b_adiciona->SetEnabled(altera);
                b_exclui->SetEnabled(altera);
            }
        }
    }
    // 12
    CalculaPeso();
    {
        // A separate query, because the right to cancel must be known even when the list has no
        // invoice to carry it.
        db::Query direito(db::Data_Base());
        direito.SQL = {QStringLiteral("SELECT /*PRG# 4492*/ NVL(CANCELAR_PEDIDO, 0) CANCELAR_PEDIDO FROM ORBEX_RH.FUNCIONARIO"),
                       QStringLiteral(" WHERE USERNAME = :usuario")};
        direito.ParamByName(QStringLiteral("usuario")).SetAsString(UsuarioBanco().trimmed());
        direito.Open();
        // A login without an employee row can't cancel.
        Permite_Cancelar = !direito.IsEmpty() && direito.FieldByName(QStringLiteral("CANCELAR_PEDIDO")).AsInteger() == 1;
    }
    const QString primeiraSituacao = Q_Nota_Fiscal.IsEmpty() ? QString() : PrimeiraNota("SITUACAO").toString();
    b_cancela->SetEnabled(primeiraSituacao == QLatin1String("I") && Permite_Cancelar);
    // 13
    if (ramo != QLatin1String("AGRI")) {
        b_receituario->SetVisible(false);
        b_ordem_entrega->SetVisible(false);
    } else {
        b_ordem_entrega->SetVisible(true);
        b_receituario->SetVisible(primeiraSituacao == QLatin1String("I") &&
                                  PrimeiraNota("OPERACAO_PEDIDO").toString() != QLatin1String("R"));
        // Takes the place under the three manual buttons, or the top one when they are hidden.
        b_receituario->SetTop(b_adiciona->Visible() ? 120 : 31);
    }
    // Repeats the button logic now that the cancellation right, the visible buttons and the
    // distribution count are in place. The run during loading could not know them.
    if (!Q_Nota_Fiscal.IsEmpty()) Q_Nota_FiscalAfterScroll(Q_Nota_Fiscal);
}

// Reads one field of the first row and puts the cursor back. Both moves scroll the dataset, so
// AfterScroll may run on the way. The callers check for an empty list beforehand, as there would
// be no row to read.
QVariant TF_Nota_Faturada::PrimeiraNota(const char* campo) {
    const db::Bookmark marca = Q_Nota_Fiscal.GetBookmark();
    Q_Nota_Fiscal.First();
    const QVariant v = Q_Nota_Fiscal.FieldByName(QString::fromLatin1(campo)).Value();
    // Without a valid bookmark the cursor simply stays on the first row.
    if (Q_Nota_Fiscal.BookmarkValid(marca)) Q_Nota_Fiscal.GotoBookmark(marca);
    return v;
}

// The caption tells whether work is left: "Gerar CTRC" while a live invoice lacks its freight
// record, "CTRC" otherwise, also for a list without invoices.
void TF_Nota_Faturada::AtualizaCaptionFrete() {
    Q_VerificaFreteCTRC.Close();
    Q_VerificaFreteCTRC.ParamByName(QStringLiteral("romaneio")).SetAsFloat(RomaneioDoContexto());
    Q_VerificaFreteCTRC.Open();
    const QString caption = Q_VerificaFreteCTRC.IsEmpty() ? QStringLiteral("CTRC") : QStringLiteral("Gerar CTRC");
    // Set only when it differs, because this runs on each scroll and the toolbar would otherwise
    // be updated for nothing.
    if (b_ctrc->Caption() != caption) b_ctrc->SetCaption(caption);
}

// Reloads the rows, the count and the total, and tries to stay on the same invoice. The key is
// read before closing, since the row is gone afterwards. Pending cached changes must be applied or
// cancelled before calling this.
void TF_Nota_Faturada::Ativa_Query(double Sequencial_Romaneio) {
    const QVariant atual = Q_Nota_Fiscal.Active() && !Q_Nota_Fiscal.IsEmpty()
                               ? Q_Nota_Fiscal.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value()
                               : QVariant();
    Q_Nota_Fiscal.Close();
    Q_Nota_Fiscal.ParamByName(QStringLiteral("romaneio")).SetAsFloat(Sequencial_Romaneio);
    Q_Nota_Fiscal.Open();
    if (!atual.isNull()) Q_Nota_Fiscal.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), atual);
    Q_Total.Close();
    Q_Total.ParamByName(QStringLiteral("romaneio")).SetAsFloat(Sequencial_Romaneio);
    Q_Total.Open();
    // LINHA holds the count on each row, so whichever is current serves. It includes cancelled and
    // denied invoices, while the total skips them: three invoices of 100.00, one of them
    // cancelled, show 3 and 200.00.
    L_Quantidade->SetCaption(Q_Nota_Fiscal.IsEmpty() ? QStringLiteral("0") : texto(Q_Nota_Fiscal, "LINHA"));
    L_Total->SetCaption(db::FormatFloat(QStringLiteral("###,###,##0.00"), Q_Total.FieldByName(QStringLiteral("TOTAL")).AsFloat()));
}

// Kept apart from Ativa_Query, so a method that changes invoices has to call both to bring the
// whole footer up to date.
void TF_Nota_Faturada::CalculaPeso() {
    Q_Peso_Romaneio.Close();
    Q_Peso_Romaneio.ParamByName(QStringLiteral("romaneio")).SetAsFloat(RomaneioDoContexto());
    Q_Peso_Romaneio.Open();
    L_Peso->SetCaption(db::FormatFloat(QStringLiteral("###,###,##0.000"), Q_Peso_Romaneio.FieldByName(QStringLiteral("PESO")).AsFloat()));
}

// Runs at each opening, so the display formats and the seal mask are applied again after each
// reload. All the fields named here must stay in the select.
void TF_Nota_Faturada::Q_Nota_FiscalAfterOpen(db::DataSet& DataSet) {
    for (const char* campo : {"VALOR_TOTAL", "FRETE", "QUANTIDADE_VOLUMES", "PESO_BRUTO", "PESO_LIQUIDO", "TOTAL_PRODUTOS"})
        DataSet.FieldByName(QString::fromLatin1(campo)).DisplayFormat = QStringLiteral(",0.00");
    if (utiliza_selo_fiscal_ == 1) DataSet.FieldByName(QStringLiteral("SELO_FISCAL_NUMERO")).EditMask = QStringLiteral("0000000 0");
}

// Decides what the user may do with the current invoice. General rules are set first and the block
// by status then overrides them, so the order counts: the add button, for one, is set up to three
// times and the last one stands. Since it runs on each move, the queries in it are limited to the
// cases that need them.
void TF_Nota_Faturada::Q_Nota_FiscalAfterScroll(db::DataSet& DataSet) {
    const bool vazia = DataSet.IsEmpty();
    const QString situacao = vazia ? QString() : texto(DataSet, "SITUACAO");
    const QString descricao = vazia ? QString() : texto(DataSet, "DESCRICAO_SITUACAO");
    const bool altera = !vazia && DataSet.FieldByName(QStringLiteral("ALTERAR_NOTA_SAIDA")).AsInteger() == 1;
    const bool frigorifico = EmpresaFrigorifico();
    // 1
    b_altera_obs->SetEnabled(situacao == QLatin1String("G"));
    // 2
    if (utiliza_selo_fiscal_ != 1) {
        // Without fiscal seals the list is not edited in place; changes go through the editor.
        DBGrid1->SetReadOnly(true);
    } else {
        // With seals in use, numbers can be typed straight into the grid, except for an invoice
        // already printed.
        DBGrid1->SetReadOnly(situacao == QLatin1String("I"));
        if (situacao != QLatin1String("I")) DataSet.FieldByName(QStringLiteral("SELO_FISCAL_NUMERO")).EditMask = QStringLiteral("0000000 0");
    }
    // 3
    b_desfazer->SetEnabled(situacao != QLatin1String("I") && !vazia &&
                           DataSet.FieldByName(QStringLiteral("NOTA_SAIDA")).AsFloat() == DataSet.FieldByName(QStringLiteral("MAIOR_NOTA")).AsFloat());
    // 4
    if (b_ctrc->Visible()) {
        // The caption costs a query, so it is refreshed only while the button can be seen.
        AtualizaCaptionFrete();
        b_ctrc->SetEnabled(situacao != QLatin1String("C") && situacao != QLatin1String("R"));
    }
    // 5
    b_adiciona->SetEnabled(altera);
    if (frigorifico) {
        b_libera_notas->SetEnabled(situacao == QLatin1String("I"));
        // Has to come after the general rule above, which would enable the button by the user's
        // right alone.
        if (RomaneioCorrente.TravaAdicao) b_adiciona->SetEnabled(false);
    }
    // 6 to 8
    if (descricao == QLatin1String("Cancelada") || descricao == QLatin1String("Denegada")) {
        // Cancelled and denied are final states: nothing can be changed, printed or cancelled any
        // more. The print menu item is switched along with its button.
        for (ui::TSpeedButton* b : {b_cancela, b_modifica, b_exclui, b_imprime_nota}) b->SetEnabled(false);
        NotaFiscal1->SetEnabled(false);
    } else if (descricao == QLatin1String("Impressa")) {
        b_modifica->SetEnabled(false);
        b_exclui->SetEnabled(false);
        b_cancela->SetEnabled(Permite_Cancelar);
        NotaFiscal1->SetEnabled(true);
        // With form control off, a printed invoice can be printed again directly. Otherwise it
        // first has to be released through b_libera_notasClick.
        b_imprime_nota->SetEnabled(controla_formulario == 0);
    } else if (descricao == QLatin1String("Gerada")) {
        b_imprime_nota->SetEnabled(true);
        NotaFiscal1->SetEnabled(true);
        // Cancelling is for printed invoices. One that was only generated is removed by deleting
        // or undoing instead.
        b_cancela->SetEnabled(false);
        if (altera) {
            b_modifica->SetEnabled(true);
            // Looks at the order of the current invoice, hence a new run for each generated row.
            // The delete button is on only if the order has no cancelled or denied invoice.
            Q_VerificaBExcluir.Close();
            Q_VerificaBExcluir.ParamByName(QStringLiteral("sequencial_pedido"))
                .SetValue(DataSet.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value());
            Q_VerificaBExcluir.Open();
            b_exclui->SetEnabled(Q_VerificaBExcluir.IsEmpty());
            // Q_Distribuido is opened by FormShow, and only in the matching branch. The Active
            // test covers the scroll events that come before that, when there would be no count to
            // read.
            if (RomaneioCorrente.MarchantOuDistribuido() && Q_Distribuido.Active() &&
                Q_Distribuido.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() == 0)
                b_adiciona->SetEnabled(altera);
        } else {
            b_modifica->SetEnabled(false);
            b_exclui->SetEnabled(false);
        }
    }
    // 9
    if (!frigorifico) b_imprime_duplicata->SetEnabled(!vazia && texto(DataSet, "DUPLICATA") == QLatin1String("Sim"));
    // 10
    if (vazia) b_imprime_nota->SetEnabled(false);
    // 11
    if (RamoAtividade() == QLatin1String("AGRI")) {
        // Prescriptions are offered for generated and printed invoices alike, but not for an order
        // whose category has operation R.
        b_receituario->SetVisible(situacao != QLatin1String("C") && situacao != QLatin1String("R") &&
                                  texto(DataSet, "OPERACAO_PEDIDO") != QLatin1String("R"));
        b_receituario->SetTop(b_adiciona->Visible() ? 120 : 31);
    } else {
        b_receituario->SetVisible(false);
    }
}

// Colours a row by its status unless it is selected, in which case the highlight colours win and
// the method ends early. It reads the status from the dataset's current record, so it relies on
// the grid having placed the cursor on the row being painted.
void TF_Nota_Faturada::DBGrid1DrawColumnCell(ui::TObject*, ui::TColumn&, ui::TGridDrawState State, ui::TCellStyle& Style) {
    if (!Q_Nota_Fiscal.Active() || Q_Nota_Fiscal.IsEmpty()) return;
    bool naSelecao = false;
    if (DBGrid1->SelectedRowsCount() > 0) {
        // Rows are compared by bookmark id, which tells whether the one being painted belongs to a
        // multiple selection. The state flag alone covers just the focused row.
        const db::Bookmark linha = Q_Nota_Fiscal.GetBookmark();
        for (const db::Bookmark marca : DBGrid1->SelectedRows())
            if (marca.id == linha.id) naSelecao = true;
    }
    if (((State & ui::gdSelected) != 0 && DBGrid1->Focused()) || naSelecao) {
        Style.Color = ui::clHighlight;
        Style.FontColor = ui::clWhite;
        return;
    }
    const QString descricao = texto(Q_Nota_Fiscal, "DESCRICAO_SITUACAO");
    if (descricao == QLatin1String("Cancelada"))
        Style.FontColor = ui::clGray;
    else if (descricao == QLatin1String("Denegada"))
        Style.FontColor = kCorDenegada;
    else if (descricao == QLatin1String("Impressa"))
        Style.FontColor = ui::clBlack;
    else if (descricao == QLatin1String("Gerada"))
        Style.FontColor = ui::clGreen;
}

void TF_Nota_Faturada::DBGrid1DblClick(ui::TObject*) {
    if (b_modifica->Enabled() && b_modifica->Visible()) b_modifica->Click();
}

// Fills a new invoice with its defaults, and refuses rows that don't come from the add button,
// such as one started from within the grid.
void TF_Nota_Faturada::Q_Nota_FiscalAfterInsert(db::DataSet& DataSet) {
    // 1: invoices are added only through the add button.
    if (novo_registro != 1) {
        // The half-made row is cancelled before Abort stops the operation; in the other order it
        // would stay in the dataset.
        DataSet.Cancel();
        db::Abort();
    }
    auto campo = [&DataSet](const char* nome) -> db::Field& { return DataSet.FieldByName(QString::fromLatin1(nome)); };
    // 2
    campo("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_MAT.SQ_NOTA_SAIDA")));
    campo("SEQUENCIAL_ROMANEIO").SetAsFloat(RomaneioCorrente.romaneio.SEQUENCIAL_ROMANEIO);
    campo("CODIGO_EMPRESA").SetValue(RomaneioCorrente.romaneio.CODIGO_EMPRESA);
    campo("TIPO_FRETE").SetAsString(QStringLiteral("C"));
    campo("ESPECIE").SetAsString(QStringLiteral("NF"));
    // Without parameters for the company the series is empty, and the user has to supply one in
    // the editor.
    const QString serie = Q_Parametros.Active() && !Q_Parametros.IsEmpty() ? texto(Q_Parametros, "SERIE") : QString();
    campo("SERIE").SetAsString(serie);
    campo("FRETE").SetAsFloat(0);
    campo("SITUACAO").SetAsString(QStringLiteral("G"));
    // This and the two columns below are computed by the select, so a new row would have them
    // empty until the next reload. AfterScroll and the row drawing read them. They aren't among
    // the written columns and don't reach the table.
    campo("DESCRICAO_SITUACAO").SetAsString(QStringLiteral("Gerada"));
    campo("BOLETO").SetAsString(QStringLiteral("Não"));
    campo("DUPLICATA").SetAsString(QStringLiteral("Não"));
    // Midnight, so the new row carries a plain date like the stored ones.
    const QDateTime hoje(QDate::currentDate(), QTime(0, 0));
    campo("DATA_EMISSAO").SetAsDateTime(hoje);
    campo("DATA_SAIDA").SetAsDateTime(hoje);
    campo("ALIQUOTA_FRETE").SetAsFloat(0);
    // 3
    numeroCalculado_ = -1;
    if (EmpresaFrigorifico()) {
        // The next number of the series is only a proposal at this point. It is remembered so that
        // BeforePost can tell it from one typed by the user. For other branches the memory stays
        // at -1 and no number is confirmed.
        numeroCalculado_ = outgoing::ProximoNumeroSerie(db::Data_Base(), serie);
        campo("NOTA_SAIDA").SetAsFloat(numeroCalculado_);
        campo("SEQUENCIAL_TRANSPORTADORA")
            .SetValue(BuscaCampo(QStringLiteral("ORBEX_VEN.PARAMETROS"), QStringLiteral("SEQUENCIAL_TRANSPORTADORA"),
                                 QStringLiteral("CODIGO_EMPRESA"), {}, RomaneioCorrente.romaneio.CODIGO_EMPRESA));
        // Zero instead of null marks the invoice as having no order yet.
        campo("SEQUENCIAL_PEDIDO").SetAsFloat(0);
        campo("ESPECIE_VOLUMES").SetAsString(QStringLiteral("CARNE BOVINA"));
    }
    // 4
    largura(DBGrid1->ColumnByField(QStringLiteral("SELO_FISCAL_NUMERO")), utiliza_selo_fiscal_ == 1 ? 70 : 0);
    if (utiliza_selo_fiscal_ == 1) campo("SELO_FISCAL_NUMERO").EditMask = QStringLiteral("0000000 0");
}

// Completes and checks the row just before it enters the cache. A failed check shows its message
// and aborts, which leaves the row in editing so that the user can correct it. The number is
// confirmed last, so that a row refused by a check doesn't draw one.
void TF_Nota_Faturada::Q_Nota_FiscalBeforePost(db::DataSet& DataSet) {
    auto campo = [&DataSet](const char* nome) -> db::Field& { return DataSet.FieldByName(QString::fromLatin1(nome)); };
    // Taken once at the start, as both the seal check and the numbering depend on whether the row
    // is new.
    const bool insercao = DataSet.State() == db::DataSetState::Insert;
    // 1
    const QString tipo = outgoing::TipoCobrancaPedido(db::Data_Base(), campo("SEQUENCIAL_PEDIDO").Value());
    // Both flags follow the billing type of the order: CO gives Sim and Não, CA gives Não and Sim,
    // anything else gives Não twice. The reload would compute the same; setting them here keeps
    // the cached row in line.
    campo("BOLETO").SetAsString(tipo == QLatin1String("CO") ? QStringLiteral("Sim") : QStringLiteral("Não"));
    campo("DUPLICATA").SetAsString(tipo == QLatin1String("CA") ? QStringLiteral("Sim") : QStringLiteral("Não"));
    // 2
    if (utiliza_selo_fiscal_ == 1 && !insercao && !campo("SELO_FISCAL").AsString().isEmpty() &&
        outgoing::SeloFiscalImpresso(db::Data_Base(), campo("SELO_FISCAL").AsString(), campo("SEQUENCIAL_NOTA_SAIDA").AsFloat())) {
        // Reached only when an existing invoice is changed and has a seal; a new one is not
        // checked here.
        ui::MessageDlg(QStringLiteral("Este número de Selo Fiscal já foi impresso em outra nota! Informe o número correto! "),
                       ui::MsgDlgType::Information, ui::mbOK);
        db::Abort();
    }
    // 3
    if (!campo("SEQUENCIAL_PEDIDO").IsNull() && outgoing::PedidoMarchant(db::Data_Base(), campo("SEQUENCIAL_PEDIDO").AsFloat()) &&
        (campo("SEQUENCIAL_CONDICAO_PAGAMENTO").IsNull() || campo("SEQUENCIAL_CONDICAO_PAGAMENTO").AsFloat() == 0)) {
        // The editor's text box holds the code the user typed, whereas the invoice stores the key
        // of the payment condition. The code is therefore looked up first.
        const QString codigo = Faturamento_ != nullptr ? Faturamento_->EditCondicao->Text() : QString();
        bool numero = false;
        // Text that is blank, not a number or zero leaves the condition as it was. With "30"
        // typed, the condition whose code is 30 is searched and its key is stored.
        const double condicao = codigo.trimmed().toDouble(&numero);
        if (numero && condicao != 0)
            campo("SEQUENCIAL_CONDICAO_PAGAMENTO")
                .SetValue(BuscaCampo(QStringLiteral("ORBEX_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                                     QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), {}, condicao));
    }
    // 4
    if (!campo("SEQUENCIAL_PEDIDO").IsNull() &&
        !outgoing::PedidoNoRomaneio(db::Data_Base(), campo("SEQUENCIAL_PEDIDO").AsFloat(), RomaneioDoContexto())) {
        // An order was given but belongs to another shipping list. An invoice without an order
        // skips this check.
        ui::MessageDlg(QStringLiteral("O Pedido digitado não consta no Romaneio a ser Faturado !"), ui::MsgDlgType::Information,
                       ui::mbOK);
        db::Abort();
    }
    // A packing company's number is the highest of the series plus one: confirmed under
    // the range's lock, so a second workstation adding at once draws the next one.
    if (insercao && EmpresaFrigorifico() && !campo("NOTA_SAIDA").IsNull() && campo("NOTA_SAIDA").AsFloat() == numeroCalculado_) {
        // A number the user changed no longer equals the proposed one and is kept as typed. An
        // unchanged proposal of 1201 comes back as 1201, or as a later one if somebody else has
        // used it meanwhile.
        const double numero =
            outgoing::ConfirmaNumeroSerie(db::Data_Base(), campo("CODIGO_EMPRESA").AsFloat(), campo("SERIE").AsString(),
                                          campo("ESPECIE").AsString(), numeroCalculado_, campo("SEQUENCIAL_NOTA_SAIDA").AsFloat());
        campo("NOTA_SAIDA").SetAsFloat(numero);
        // If the save fails after this point and the user posts again, the row still counts as
        // having a proposed number and is confirmed once more.
        numeroCalculado_ = numero;
    }
}

// Logs the post and then settles the row. A new row without a number is deleted, which fires the
// delete events, and a row posted outside a transaction is written at once. Inside a transaction
// nothing is applied here, as the commit belongs to whoever started it.
void TF_Nota_Faturada::Q_Nota_FiscalAfterPost(db::DataSet& DataSet) {
    Log_Orbex = QStringLiteral("(Gravação) -  Nota Saída: ") + texto(DataSet, "NOTA_SAIDA") + QStringLiteral(" - Valor Total: ") +
                texto(DataSet, "VALOR_TOTAL") + QStringLiteral(" - Usuário: ") + UsuarioBanco() + QStringLiteral(" - Data: ") +
                dataDoServidor();
    GravaLogAuditoria(Log_Orbex, QStringLiteral("update"), kForm);
    // A new row posted without a number goes again at once; a stored invoice is never
    // deleted (with its titles) for a number left empty.
    if (DataSet.FieldByName(QStringLiteral("NOTA_SAIDA")).IsNull() && DataSet.RowUpdateStatus() == db::UpdateStatus::Inserted)
        DataSet.Delete();
    // The editor's save applies the posted row in its own transaction; a row posted in
    // the grid itself has no save after it and is stored here.
    db::Database& base = Q_Nota_Fiscal.GetDatabase();
    // An open transaction is the sign that the editor is saving. Applying here as well would write
    // its rows ahead of its own step.
    if (!base.InTransaction() && Q_Nota_Fiscal.UpdatesPending()) {
        base.StartTransaction();
        try {
            Q_Nota_Fiscal.ApplyUpdates();
            base.Commit();
        } catch (...) {
            // The commit itself may fail with the transaction already closed, so its state is
            // checked before rolling back. The exception goes on to the caller.
            if (base.InTransaction()) base.Rollback();
            throw;
        }
        // The cache forgets the changes only after the commit. Done earlier, a failed commit would
        // lose them from both places.
        Q_Nota_Fiscal.CommitUpdates();
    }
}

// Keeps the key for AfterDelete, when the row is no longer the current one. For packing companies
// the items and titles go first, while the invoice they refer to still exists.
void TF_Nota_Faturada::Q_Nota_FiscalBeforeDelete(db::DataSet& DataSet) {
    numero_nota = DataSet.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat();
    if (!EmpresaFrigorifico()) return;
    outgoing::ExcluiItensETitulosNotaFaturada(db::Data_Base(), RomaneioDoContexto(),
                                              DataSet.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
}

// Works with the key saved in BeforeDelete, because the dataset has already moved to another row.
// The lots are set free only after the invoice is out of the dataset.
void TF_Nota_Faturada::Q_Nota_FiscalAfterDelete(db::DataSet&) {
    if (!EmpresaFrigorifico() || !RomaneioCorrente.MarchantOuDistribuido()) return;
    outgoing::LiberaLotesDistribuidos(db::Data_Base(), numero_nota);
}

// Logs the attempt, opens the door for AfterInsert and hands over to the editor. The entry is
// written before the insert, so a cancelled or failed one leaves its trace too.
void TF_Nota_Faturada::b_adicionaClick(ui::TObject*) {
    Log_Orbex = QStringLiteral("(Inclusão) - Usuário: ") + UsuarioBanco() + QStringLiteral(" - Data: ") + dataDoServidor();
    GravaLogAuditoria(Log_Orbex, QStringLiteral("insert"), kForm);
    novo_registro = 1;
    // Resets the flag on each way out, exceptions included. A plain assignment at the end would be
    // skipped by a throw, and the grid would then accept new rows.
    struct Fim {
        TF_Nota_Faturada* lista;
        ~Fim() { lista->novo_registro = 0; }
    } fim{this};
    try {
        Faturamento_->NovoRegistro(Q_Nota_Fiscal);
    } catch (...) {
        // The list is brought back to the database's state first, and the exception is then passed
        // on so that the user still sees the cause.
        ReabreAposFalha();
        throw;
    }
    // Reloading fills the joined columns of the new row and refreshes the count and total.
    Ativa_Query(RomaneioDoContexto());
    CalculaPeso();
}

// The log is written before the editor opens and so records the invoice number and value as they
// were. AfterPost adds an entry with the new ones.
void TF_Nota_Faturada::b_modificaClick(ui::TObject*) {
    if (!Q_Nota_Fiscal.Active() || Q_Nota_Fiscal.IsEmpty()) return;
    Log_Orbex = QStringLiteral("(Alteração) - Nota Saída: ") + texto(Q_Nota_Fiscal, "NOTA_SAIDA") + QStringLiteral(" - Valor Total: ") +
                texto(Q_Nota_Fiscal, "VALOR_TOTAL") + QStringLiteral(" - Usuário: ") + UsuarioBanco() + QStringLiteral(" - Data: ") +
                dataDoServidor();
    GravaLogAuditoria(Log_Orbex, QStringLiteral("update"), kForm);
    try {
        Faturamento_->AlteraRegistro(Q_Nota_Fiscal);
    } catch (...) {
        ReabreAposFalha();
        throw;
    }
    Ativa_Query(RomaneioDoContexto());
    // The reload has run AfterScroll, whose branch for generated invoices may enable adding by the
    // user's right, so the lock is applied once more.
    if (EmpresaFrigorifico() && RomaneioCorrente.TravaAdicao) b_adiciona->SetEnabled(false);
    CalculaPeso();
}

// Logs, deletes through the editor and reloads. The invoice number goes into the log beforehand,
// as there is no row to take it from later.
void TF_Nota_Faturada::b_excluiClick(ui::TObject*) {
    if (!Q_Nota_Fiscal.Active() || Q_Nota_Fiscal.IsEmpty()) return;
    Log_Orbex = QStringLiteral("(Exclusão) - Nota Saída: ") + texto(Q_Nota_Fiscal, "NOTA_SAIDA") + QStringLiteral(" - Usuário: ") +
                UsuarioBanco() + QStringLiteral(" - Data: ") + dataDoServidor();
    GravaLogAuditoria(Log_Orbex, QStringLiteral("delete"), kForm);
    // BeforeDelete sets the same field from the row it is given; here it is already known before
    // the editor starts.
    numero_nota = Q_Nota_Fiscal.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat();
    try {
        Faturamento_->ExcluiRegistro(Q_Nota_Fiscal);
    } catch (...) {
        ReabreAposFalha();
        throw;
    }
    // The list shows what the database holds after the delete.
    Ativa_Query(RomaneioDoContexto());
    if (EmpresaFrigorifico() && RomaneioCorrente.TravaAdicao) b_adiciona->SetEnabled(false);
    CalculaPeso();
}

// A save or delete that failed was rolled back: the list drops what its cache still
// holds of it and shows the database again.
void TF_Nota_Faturada::ReabreAposFalha() {
    if (!Q_Nota_Fiscal.Active()) return;
    // An unfinished edit has to be dropped first, because CancelUpdates deals with rows already
    // posted to the cache.
    if (Q_Nota_Fiscal.State() != db::DataSetState::Browse) Q_Nota_Fiscal.Cancel();
    // Without this the failed change would stay pending, and the next ApplyUpdates would try to
    // write it again.
    Q_Nota_Fiscal.CancelUpdates();
    Ativa_Query(RomaneioDoContexto());
    CalculaPeso();
}

void TF_Nota_Faturada::b_seleciona_todosClick(ui::TObject*) {
    if (!Q_Nota_Fiscal.Active()) return;
    {
        // Display updates are suspended while the rows are selected. The inner block ends the
        // suspension before First, so that the move to the top is shown.
        db::ControlesDesligados suspenso(Q_Nota_Fiscal);
        DBGrid1->SelectAll();
    }
    Q_Nota_Fiscal.First();
}

void TF_Nota_Faturada::b_volumesClick(ui::TObject*) {
    if (!Q_Nota_Fiscal.Active() || Q_Nota_Fiscal.IsEmpty()) return;
    // Hands over the list's own dataset, so the changed volumes are posted as invoice updates and
    // stored by AfterPost or by the form's save.
    F_Nota_Faturada_Volumes->AlteraRegistro(Q_Nota_Fiscal);
}

// The dialog takes its rows from F_Nota_Faturada, the latest list, and from the rows selected
// there.
void TF_Nota_Faturada::b_altera_obsClick(ui::TObject*) {
    F_AtualizaObservacaoNota = ui::Create<TF_AtualizaObservacaoNota>(this);
    // Frees the dialog also when ShowModal throws, and clears the pointer so that nobody reaches a
    // freed form.
    struct Libera {
        ~Libera() {
            F_AtualizaObservacaoNota->Free();
            F_AtualizaObservacaoNota = nullptr;
        }
    } libera;
    F_AtualizaObservacaoNota->ShowModal();
}

// Releases the selected invoices for another printing. It asks for a selection that includes the
// current row, collects the keys, asks for confirmation and leaves the decision to
// LiberaNotasFaturadas.
void TF_Nota_Faturada::b_libera_notasClick(ui::TObject*) {
    // 1
    if (DBGrid1->SelectedRowsCount() == 0 || !DBGrid1->CurrentRowSelected()) {
        ui::MessageDlg(kSemSelecao, ui::MsgDlgType::Information, ui::mbOK);
        if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
        db::Abort();
    }
    // 2
    std::vector<double> notas;
    {
        // Reading the keys moves the cursor through the selected rows, so the user's position is
        // kept and restored below.
        const db::Bookmark atual = Q_Nota_Fiscal.GetBookmark();
        // List 0 is emptied first, or keys from an earlier selection would mix with these. It then
        // receives the same keys as the vector.
        LimpaClausulaIn(0);
        for (const db::Bookmark marca : DBGrid1->SelectedRows()) {
            Q_Nota_Fiscal.GotoBookmark(marca);
            const double chave = Q_Nota_Fiscal.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat();
            InsereClausulaIn(0, chave);
            notas.push_back(chave);
        }
        Q_Nota_Fiscal.GotoBookmark(atual);
    }
    // 3
    if (ui::MessageDlg(QStringLiteral("Deseja liberar as Notas Selecionadas para uma nova impressão? "), ui::MsgDlgType::Confirmation,
                       ui::mbYesNo) != ui::mrYes)
        return;
    const outgoing::LiberacaoNotasFaturadas r = outgoing::LiberaNotasFaturadas(db::Data_Base(), notas);
    // A refusal comes back as text, not as an exception. It is shown, and the list is left as it
    // is.
    if (!r.recusa.isEmpty()) {
        ui::MessageDlg(r.recusa, ui::MsgDlgType::Warning, ui::mbOK);
        return;
    }
    ui::MessageDlg(QStringLiteral("Processo concluído com sucesso!"), ui::MsgDlgType::Information, ui::mbOK);
    // The status of the released invoices is part of the rows, so they are read again; this also
    // resets the buttons.
    Ativa_Query(RomaneioDoContexto());
}

// ---- Volumes ---------------------------------------------------------------------

TF_Nota_Faturada_Volumes::TF_Nota_Faturada_Volumes(QWidget* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Nota_Faturada_Volumes")) {
    SetCaption(QStringLiteral("Alterar Volumes Nota Fiscal Saída"));
    SetClientSize(560, 380);
    // Volumes are changed on existing invoices only, so the inherited way of adding a row is
    // hidden.
    B_Novo->SetVisible(false);
    Novo1->SetVisible(false);
    DBGrid1 = new ui::TDBGrid(this, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(ui::alClient);
    // Only the volume can be edited. The other columns are there to recognise the invoice.
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
        bool editavel;
    } colunas[] = {{"NUMERO_PEDIDO", "No. Pedido", 80, false},
                   {"NOTA_SAIDA", "No. Nota", 80, false},
                   {"RAZAO_SOCIAL", "Razão Social Cliente", 260, false},
                   {"QUANTIDADE_VOLUMES", "Volume", 80, true}};
    for (const auto& c : colunas)
        DBGrid1->AddColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura)->SetReadOnly(!c.editavel);
    FirstTabField = DBGrid1;
}

// The grid has no rows until this is called. The source belongs to the invoice list, so moving
// here also moves the cursor there.
void TF_Nota_Faturada_Volumes::SetFonte(db::DataSource* fonte) { DBGrid1->SetDataSource(fonte); }

void TF_Nota_Faturada_Volumes::FormShow(ui::TObject* Sender) {
    FirstTabField = DBGrid1;
    TF_DetailGrid2::FormShow(Sender);
}

// ---- Observation -----------------------------------------------------------------

TF_AtualizaObservacaoNota::TF_AtualizaObservacaoNota(QWidget* owner) : TFilter(owner, QStringLiteral("F_AtualizaObservacaoNota")) {
    SetCaption(QStringLiteral("Atualizar Observação das Notas "));
    SetClientSize(520, 300);
    auto* corpo = new ui::TPanel(this, QStringLiteral("Panel1"));
    corpo->SetAlign(ui::alClient);
    corpo->SetCaption({});
    QWidget* p = corpo->ClientWidget();
    Label1 = forms::CriaRotulo(p, QStringLiteral("Label1"), QStringLiteral("Observação Corpo"), 8, 6);
    Memo1 = new ui::TMemo(p, QStringLiteral("Memo1"));
    Memo1->SetBounds(8, 24, 390, 220);
    Memo1->SetMaxLength(4000);
    RadioGroup1 = new ui::TRadioGroup(p, QStringLiteral("RadioGroup1"));
    RadioGroup1->SetBounds(406, 24, 106, 70);
    RadioGroup1->SetCaption(QStringLiteral("Opção"));
    // The order of the items has a meaning: B_OKClick takes index 1 as "append" and anything else
    // as "overwrite". Overwriting is preselected.
    RadioGroup1->SetItems({QStringLiteral("Sobrepor"), QStringLiteral("Acrescentar")});
    RadioGroup1->SetItemIndex(0);
    OnShow = [this](ui::TObject* s) { FormShow(s); };
}

// Starts with the text of the current invoice. With several selected, the others' texts are not
// shown, and overwriting replaces them with what stands here. A null observation leaves the box
// empty.
void TF_AtualizaObservacaoNota::FormShow(ui::TObject*) {
    TF_Nota_Faturada* lista = F_Nota_Faturada;
    if (lista == nullptr || !lista->Q_Nota_Fiscal.Active() || lista->Q_Nota_Fiscal.IsEmpty()) return;
    const db::Field& obs = lista->Q_Nota_Fiscal.FieldByName(QStringLiteral("OBSERVACOES_CORPO"));
    if (!obs.IsNull()) Memo1->SetText(obs.AsString());
}

// Applies the text to the selected invoices and then lets the base class finish the dialog. The
// keys are collected first and written in one call, and the cursor ends on the last selected row.
void TF_AtualizaObservacaoNota::B_OKClick(ui::TObject* Sender) {
    TF_Nota_Faturada* lista = F_Nota_Faturada;
    if (lista != nullptr && lista->Q_Nota_Fiscal.Active()) {
        std::vector<double> notas;
        for (const db::Bookmark marca : lista->DBGrid1->SelectedRows()) {
            lista->Q_Nota_Fiscal.GotoBookmark(marca);
            // Only generated invoices are changed. If the selection holds a generated, a printed
            // and another generated one, two keys are passed on and the printed one is skipped
            // without a message.
            if (texto(lista->Q_Nota_Fiscal, "SITUACAO") == QLatin1String("G"))
                notas.push_back(lista->Q_Nota_Fiscal.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
        }
        outgoing::AtualizaObservacaoNotas(db::Data_Base(), notas, Memo1->Text(), RadioGroup1->ItemIndex() == 1);
    }
    TFilter::B_OKClick(Sender);
}
